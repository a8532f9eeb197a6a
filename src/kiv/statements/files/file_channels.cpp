/*
 * Keeps one stdio stream per channel with its mode and record length, and reads and writes through
 * it. Opening a channel replaces whatever it held; the line and value methods then turn down a
 * channel that is closed or in another mode. Positioned transfers share one path: positioned()
 * checks the channel, seek() moves and notes where the transfer starts, and endTransfer() leaves
 * the stream ready for the next record. Channel numbers index the array directly, so callers must
 * pass 0 to Count - 1.
 */
#include "kiv/statements/files/file_channels.h"

namespace kiv {

FileChannels::Opening FileChannels::opening(ChannelMode mode, bool onlyExisting)
{
    // onlyExisting matters for output, binary and random access; append and input fail on a
    // missing file either way.
    const auto missing = onlyExisting ? base::IfMissing::Fail : base::IfMissing::Create;
    switch (mode) {
    case ChannelMode::Output:
        return { base::OpenFor::Writing, missing };
    case ChannelMode::Append:
        return { base::OpenFor::Appending, base::IfMissing::Fail };
    case ChannelMode::Input:
        return { base::OpenFor::Reading, base::IfMissing::Fail };
    case ChannelMode::Binary:
    case ChannelMode::Random:
        break;
    }
    return { base::OpenFor::Updating, missing };
}

bool FileChannels::open(int channel, ChannelMode mode, base::FileDescriptor file)
{
    close(channel);
    // Binary and random channels keep this mode, which reads and writes without emptying the file.
    const char* flags = "r+b";
    switch (mode) {
    case ChannelMode::Output:
        flags = "wb";
        break;
    case ChannelMode::Append:
        flags = "ab";
        break;
    case ChannelMode::Input:
        flags = "rb";
        break;
    case ChannelMode::Binary:
    case ChannelMode::Random:
        break;
    }
    // The mode and record length are set even when no stream results, so a channel counts as open
    // by its file alone.
    Channel& entry = m_channels[channel];
    entry.file = base::streamOver(std::move(file), flags);
    entry.mode = mode;
    // With a length of 1, the record arithmetic in seek() counts bytes.
    entry.recordLength = 1;
    return entry.file != nullptr;
}

bool FileChannels::openRandom(int channel, int recordLength, base::FileDescriptor file)
{
    if (!open(channel, ChannelMode::Random, std::move(file)))
        return false;
    // Set after open(), which puts the length back to 1.
    m_channels[channel].recordLength = recordLength;
    return true;
}

void FileChannels::close(int channel)
{
    m_channels[channel].file.reset();
}

void FileChannels::closeAll()
{
    for (int i = 0; i < Count; ++i)
        close(i);
}

bool FileChannels::isOpen(int channel) const
{
    return m_channels[channel].file != nullptr;
}

bool FileChannels::writeLine(int channel, base::TextView text)
{
    Channel& entry = m_channels[channel];
    if (!entry.file || (entry.mode != ChannelMode::Output && entry.mode != ChannelMode::Append))
        return false;
    const std::string line = std::string(text.bytes()) + "\r\n"; // the file's contents
    // Flushing after each line hands it to the system at once and lets a failed write show in the
    // answer.
    return std::fwrite(line.data(), 1, line.size(), entry.file.get()) == line.size() && std::fflush(entry.file.get()) == 0;
}

std::optional<std::string> FileChannels::readLine(int channel)
{
    Channel& entry = m_channels[channel];
    if (!entry.file || entry.mode != ChannelMode::Input)
        return std::nullopt;
    std::FILE* file = entry.file.get();
    // The first byte is read apart from the rest so that the end of the file gives nothing, while
    // an empty line gives an empty string.
    int c = std::fgetc(file);
    if (c == EOF)
        return std::nullopt;
    std::string line;
    // Only a carriage return ends a line: a lone line feed stays in the text, and a last line
    // without an ending is still returned.
    while (c != EOF && c != '\r') {
        line += static_cast<char>(c);
        c = std::fgetc(file);
    }
    if (c == '\r') {
        // A line feed after the carriage return belongs to the ending; another byte starts the
        // next line and goes back. "a\rb" thus reads as "a", then "b".
        const int next = std::fgetc(file);
        if (next != '\n' && next != EOF)
            std::ungetc(next, file);
    }
    return line;
}

bool FileChannels::hasMoreData(int channel)
{
    Channel& entry = m_channels[channel];
    if (!entry.file || entry.mode != ChannelMode::Input)
        return false;
    const int c = std::fgetc(entry.file.get());
    if (c == EOF)
        return false;
    // The byte was read only to look ahead, so it goes back for the next readLine().
    std::ungetc(c, entry.file.get());
    return true;
}

FileChannels::Channel* FileChannels::positioned(int channel)
{
    Channel& entry = m_channels[channel];
    if (!entry.file || (entry.mode != ChannelMode::Binary && entry.mode != ChannelMode::Random))
        return nullptr;
    return &entry;
}

bool FileChannels::seek(Channel& channel, std::int64_t position, long& recordStart)
{
    std::FILE* file = channel.file.get();
    if (position > 0) {
        // Positions count from 1: record 3 of 128 bytes starts at offset 256, and byte 3 of a
        // binary channel at offset 2.
        const long offset = static_cast<long>((position - 1) * channel.recordLength);
        if (std::fseek(file, offset, SEEK_SET) != 0)
            return false;
    } else if (std::fseek(file, 0, SEEK_CUR) != 0) { // switches between reading and writing
        return false;
    }
    // Asked of the stream because position 0 gives no offset to compute from; endTransfer() needs
    // the start.
    recordStart = std::ftell(file);
    return recordStart >= 0;
}

void FileChannels::endTransfer(Channel& channel, long recordStart)
{
    // A random channel moves on by a whole record however few bytes were transferred: from 256
    // with length 128 to 384. A binary channel stays just behind the last byte.
    if (channel.mode == ChannelMode::Random)
        std::fseek(channel.file.get(), recordStart + channel.recordLength, SEEK_SET);
}

bool FileChannels::writeText(int channel, std::int64_t position, base::TextView text)
{
    Channel* entry = positioned(channel);
    if (!entry)
        return false;
    std::string bytes(text.bytes()); // the file's contents
    if (entry->mode == ChannelMode::Random) {
        // In a random record the text follows its length in two bytes, low byte first: 300 is
        // stored as 2C 01. The two bytes count towards the record length that writeValue() checks.
        const auto length = static_cast<std::uint16_t>(text.size());
        bytes = std::string { static_cast<char>(length & 0xFF), static_cast<char>(length >> 8) } + bytes;
    }
    return writeValue(channel, position, bytes);
}

bool FileChannels::writeValue(int channel, std::int64_t position, std::string_view bytes)
{
    Channel* entry = positioned(channel);
    long start = 0;
    // A value longer than the record would run into the next one. The seek comes last, so a
    // refused value leaves the position where it was.
    if (!entry || (entry->mode == ChannelMode::Random && static_cast<long>(bytes.size()) > entry->recordLength)
        || !seek(*entry, position, start))
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), entry->file.get()) == bytes.size()
        && std::fflush(entry->file.get()) == 0;
    endTransfer(*entry, start);
    return written;
}

std::string FileChannels::readText(int channel, std::int64_t position)
{
    Channel* entry = positioned(channel);
    long start = 0;
    // A binary channel reads the characters of an empty text: none.
    if (!entry || entry->mode != ChannelMode::Random || !seek(*entry, position, start))
        return {};
    unsigned char size[2];
    std::string text;
    if (std::fread(size, 1, 2, entry->file.get()) == 2) {
        // The inverse of writeText(): 2C 01 gives 44 + 256 = 300.
        const std::size_t length = size[0] | (size[1] << 8);
        text.resize(length);
        // Cuts the text to the bytes really read when the file ends early.
        text.resize(std::fread(text.data(), 1, length, entry->file.get()));
    }
    endTransfer(*entry, start);
    return text;
}

std::optional<std::string> FileChannels::readValue(int channel, std::int64_t position, std::size_t width)
{
    Channel* entry = positioned(channel);
    long start = 0;
    if (!entry || !seek(*entry, position, start))
        return std::nullopt;
    std::string bytes(width, '\0');
    const bool read = std::fread(bytes.data(), 1, width, entry->file.get()) == width;
    // Runs before the result is tested, so a short read also moves a random channel to its next
    // record.
    endTransfer(*entry, start);
    if (!read)
        return std::nullopt;
    return bytes;
}

} // namespace kiv

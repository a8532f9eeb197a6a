/*
 * Converts between a list of block texts and the compressed file that holds them. Writing builds
 * the whole text in memory, compresses it and hands it on to replace the file; reading checks the
 * size, loads, expands under the same limit and parses. The parser goes through the text once with
 * a TextReader, whose position passes number lines and counted block texts in turn. The first step
 * that does not fit ends the work with a status and a message.
 */
#include "kiv/compiler/program_file.h"

#include "base/compression.h"
#include "base/replacing_file.h"
#include "base/text_encoding.h"

#include <charconv>
#include <optional>

namespace kiv {

namespace {

// A number as the system writes it on a line of its own: a blank in the
// place of a plus sign, the digits, a blank.
std::string numberLine(long number)
{
    const std::string digits = std::to_string(number);
    // std::to_string gives a negative number its minus sign, so 5 becomes " 5 \r\n" and -5 becomes
    // "-5 \r\n".
    return (number < 0 ? digits : " " + digits) + " \r\n";
}

class TextReader {
public:
    explicit TextReader(std::string_view text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_position >= m_text.size(); }

    std::optional<long> numberLine()
    {
        if (atEnd())
            return std::nullopt;
        size_t end = m_text.find('\n', m_position);
        if (end == std::string_view::npos)
            end = m_text.size();
        std::string_view line = m_text.substr(m_position, end - m_position);
        // After a last line without a line feed this is size + 1, a position that atEnd and take
        // both allow for.
        m_position = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        long value = 0;
        const auto [last, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        // The number must fill the trimmed line: an empty line, "12x", "+5" or a value too large
        // for long gives nothing. The line is used up even then.
        if (error != std::errc() || last != line.data() + line.size())
            return std::nullopt;
        return value;
    }

    std::optional<std::string_view> take(size_t count)
    {
        // The position is capped first, since from size + 1 the unsigned subtraction would wrap to
        // a huge remainder. Comparing with what remains also avoids a sum that could overflow.
        if (count > m_text.size() - std::min(m_position, m_text.size()))
            return std::nullopt;
        std::string_view taken = m_text.substr(m_position, count);
        m_position += count;
        return taken;
    }

private:
    std::string_view m_text;
    size_t m_position = 0;
};

ProgramFileResult failure(ProgramFileStatus status, std::string message)
{
    ProgramFileResult result;
    result.status = status;
    result.message = std::move(message);
    return result;
}

}

std::string formatProgramText(const std::vector<std::string>& blocks, int version)
{
    std::string text = numberLine(version) + numberLine(static_cast<long>(blocks.size()));
    for (const std::string& block : blocks) {
        text += numberLine(static_cast<long>(block.size()) + 2);
        text += block;
        text += "\r\n";
    }
    text += "fin\r\n";
    return text;
}

ProgramFileResult parseProgramText(std::string_view text)
{
    TextReader reader(text);
    const std::optional<long> version = reader.numberLine();
    if (!version || *version < -32768 || *version > 32767)
        return failure(ProgramFileStatus::Malformed, "no version line");
    const std::optional<long> count = reader.numberLine();
    if (!count)
        return failure(ProgramFileStatus::Malformed, "no block count");

    ProgramFileResult result;
    result.program.version = static_cast<int>(*version);
    result.program.blockCount = *count;
    for (long i = 1; i <= *count; ++i) {
        const std::optional<long> length = reader.numberLine();
        if (!length)
            return failure(ProgramFileStatus::Malformed, "no length line for block " + std::to_string(i));
        // This also stops a negative length before the cast to size_t would make it huge, and lets
        // the two bytes be cut off below without wrapping.
        if (*length < 2)
            return failure(ProgramFileStatus::Malformed, "block " + std::to_string(i) + " has a length below 2");
        const std::optional<std::string_view> block = reader.take(static_cast<size_t>(*length));
        if (!block)
            return failure(ProgramFileStatus::Malformed, "block " + std::to_string(i) + " runs past the end of the file");
        // The last two bytes are dropped without being compared with CR LF; a length of 2 gives an
        // empty block.
        result.program.blocks.emplace_back(block->substr(0, block->size() - 2));
    }
    return result;
}

ProgramFileResult readProgramFile(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A failed size query is not an error yet: the read below decides whether the file can be
    // read.
    if (!error && size > MaxProgramTextSize)
        return failure(ProgramFileStatus::TooLarge, base::pathUtf8(file).bytes() + " is larger than a program can be");
    std::string compressed;
    if (!base::readWholeFile(file, compressed))
        return failure(ProgramFileStatus::Unreadable, "cannot read " + base::pathUtf8(file).bytes());
    std::string text;
    const auto expanded = base::expandBytes(compressed, text, MaxProgramTextSize);
    // Asked before the general test, so that this case keeps its own status instead of being
    // reported as NotCompressed.
    if (expanded.status == base::CompressionStatus::TooLarge)
        return failure(ProgramFileStatus::TooLarge, base::pathUtf8(file).bytes() + " expands to more than a program can hold");
    if (!expanded)
        return failure(ProgramFileStatus::NotCompressed, base::pathUtf8(file).bytes() + " is not a complete program file");
    return parseProgramText(text);
}

bool writeProgramFile(const std::filesystem::path& file, const std::vector<std::string>& blocks, std::string* error)
{
    // No version is passed, so the file gets ProgramFileVersion whatever version its blocks were
    // read with.
    return base::writeWholeFile(file, base::compressBytes(formatProgramText(blocks)), error);
}

}

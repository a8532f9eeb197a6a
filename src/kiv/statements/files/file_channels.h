#pragma once
// The 21 file channels of a run: text lines (output, append, input) and values
// at byte or record positions (binary, random access).

#include "base/confined_path.h"
#include "base/text_encoding.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kiv {

enum class ChannelMode { Output = 0, Append = 1, Input = 2, Binary = 3, Random = 4 };

class FileChannels {
public:
    static constexpr int Count = 21;

    // How a file is opened for a channel of mode; onlyExisting: a missing file is not made.
    struct Opening {
        base::OpenFor use;
        base::IfMissing missing;
    };
    static Opening opening(ChannelMode mode, bool onlyExisting);

    // Puts file, opened as opening() says, on a text or binary channel as OUVRE A
    // does; true when the file is open.
    bool open(int channel, ChannelMode mode, base::FileDescriptor file);
    // Puts file on a random-access channel with records of recordLength bytes.
    bool openRandom(int channel, int recordLength, base::FileDescriptor file);
    void close(int channel);
    void closeAll();
    bool isOpen(int channel) const;

    // Text lines. writeLine only on output and append channels.
    bool writeLine(int channel, base::TextView text);
    // The next line of an input channel; nothing at the end of the file.
    std::optional<std::string> readLine(int channel);
    // True when the input channel's file has data after the current position.
    bool hasMoreData(int channel);

    // Positioned values: position 0 is the current position, n >= 1 the byte
    // (binary) or record (random access) n.
    bool writeText(int channel, std::int64_t position, base::TextView text);
    bool writeValue(int channel, std::int64_t position, std::string_view bytes);
    std::string readText(int channel, std::int64_t position);
    std::optional<std::string> readValue(int channel, std::int64_t position, std::size_t width);

private:
    struct Channel {
        base::CFile file;
        ChannelMode mode = ChannelMode::Input;
        long recordLength = 1;
    };

    Channel* positioned(int channel);
    // Moves to the position; for random access answers the start of the record.
    bool seek(Channel& channel, std::int64_t position, long& recordStart);
    void endTransfer(Channel& channel, long recordStart);

    std::array<Channel, Count> m_channels;
};

} // namespace kiv

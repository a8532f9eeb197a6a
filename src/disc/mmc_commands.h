#pragma once

// One procedure per MMC command the disc services send. Each builds a fresh
// zero-filled command block (multi-byte fields big-endian), hands it to the
// transport and answers whether the drive reported good status; the sense of
// a failed command is read afterwards from DriveTransport().
//
// Length arguments keep their MMC meaning per command: n is the allocation
// and transfer length, except for ModeSense10, GetConfiguration and ReadCD,
// where it is the highest index of the buffer (n + 1 bytes move), and Read10
// and Write10, where it is the exact byte count. A buffer too small for n
// refuses the command before anything is sent.

#include <cstdint>
#include <span>
#include <string>

namespace disc {

using Buffer = std::span<std::uint8_t>;

bool TestUnitReadyWait(const std::string& drive);
bool StartStopLoad(const std::string& drive);
bool StartStopEject(const std::string& drive);
bool PreventRemoval(const std::string& drive);
bool AllowRemoval(const std::string& drive);
// Last block address x 2048; -1 when the command fails.
double ReadCapacity(const std::string& drive);
bool Read10(const std::string& drive, std::int32_t lba, Buffer buffer, std::int32_t n, std::int32_t blocks);
bool Write10(const std::string& drive, std::int32_t lba, std::int32_t blocks, Buffer buffer, std::int32_t n);
bool SyncCache(const std::string& drive);
bool ReadTOC(const std::string& drive, std::uint8_t format, bool msf, std::uint8_t track, Buffer buffer, std::int32_t n);
bool GetConfiguration(const std::string& drive, std::uint8_t startFeature, std::uint8_t requestType, Buffer buffer, std::int32_t n);
bool GetEventStatus(const std::string& drive, std::uint8_t classMask, Buffer buffer, std::int32_t n);
bool ReadDiscInfo(const std::string& drive, Buffer buffer, std::int32_t n);
bool ReadTrackInfo(const std::string& drive, std::uint8_t addressType, std::uint8_t number, Buffer buffer, std::int32_t n);
bool ModeSelect10(const std::string& drive, Buffer buffer, std::int32_t n);
bool ModeSense10(const std::string& drive, std::uint8_t page, Buffer buffer, std::int32_t n, bool dbd, bool current);
bool CloseTrackSession(const std::string& drive, std::uint8_t closeFunction, std::uint8_t track);
bool ReadBufferCapacity(const std::string& drive, Buffer buffer, std::int32_t n);
bool BlankDisc(const std::string& drive, std::uint8_t blankType, bool wait);
bool ReadDVDStructure(const std::string& drive, std::int32_t address, std::uint8_t layer, std::uint8_t format, Buffer buffer, std::int32_t n);
bool SetCDSpeed(const std::string& drive, std::int32_t readSpeed, std::int32_t writeSpeed, std::int16_t rotation);
bool ReadCD(const std::string& drive, std::int32_t lba, std::int32_t count, Buffer buffer, std::int32_t n, std::uint8_t flags, std::uint8_t subChannel);
// INQUIRY with allocation 56 into a buffer of at least 57 bytes.
bool Inquiry(const std::string& drive, Buffer buffer);

// Write10, retried while the drive's buffer still holds unwritten data.
bool WriteWithRetry(const std::string& drive, std::int32_t lba, std::int32_t blocks, Buffer buffer, std::int32_t n);

}

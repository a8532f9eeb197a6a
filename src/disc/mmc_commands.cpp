/*
 * Turns each drive request into a command block and passes it through send() to the transport's
 * ExecCMD. Functions that take a Buffer test its size with fits() first, so a refused call returns
 * false without reaching the drive. TestUnitReadyWait and WriteWithRetry sit on top: they repeat a
 * command and decide from the sense values in DriveTransport() whether another try is worthwhile.
 * Those values have to be read before the next command goes out.
 */
#include "disc/mmc_commands.h"

#include "disc/bytes.h"
#include "disc/transport.h"
#include "disc/waiting.h"

#include <algorithm>
#include <array>

namespace disc {

namespace {

// The block starts zeroed, so each function sets just the fields it needs and reserved bytes go
// out as zero. The length is the number of block bytes sent, not the size of the array.
struct Command {
    std::array<std::uint8_t, 12> block {};
    int length;
    bool wfe;
    int direction;
    int timeout;
};

bool send(const std::string& drive, const Command& command, std::uint8_t* data = nullptr, std::uint32_t length = 0)
{
    return DriveTransport().ExecCMD(drive, command.block.data(), command.length, command.wfe, command.direction,
        data, length, command.timeout);
}

// Takes 64 bits so that callers moving n + 1 bytes can widen before adding; n = 2147483647 would
// overflow in 32 bits.
bool fits(Buffer buffer, std::int64_t bytes)
{
    return bytes >= 0 && std::uint64_t(bytes) <= buffer.size();
}

// TEST UNIT READY has opcode 0x00, so the zeroed block is already the complete command.
bool unitReady(const std::string& drive)
{
    return send(drive, Command { {}, 6, false, SRB_DIR_IN, 5 });
}

bool shortCommand(const std::string& drive, std::uint8_t opcode, std::uint8_t byte4)
{
    Command command { {}, 6, false, SRB_DIR_IN, 5 };
    command.block[0] = opcode;
    command.block[4] = byte4;
    return send(drive, command);
}

}

bool TestUnitReadyWait(const std::string& drive)
{
    pumpEvents();
    if (unitReady(drive))
        return true;
    const clsCDROM& transport = DriveTransport();
    // 0x3A means that no medium is present, which waiting would not change.
    if (transport.LastASC() == 0x3A)
        return false;
    // Two conditions are worth waiting for: 04/01, the unit is becoming ready, and sense key 6
    // with 0x28, the medium may have changed. Other failures are returned at once.
    const bool becomingReady = (transport.LastASC() == 0x04 && transport.LastASCQ() == 0x01)
        || (transport.LastSK() == 6 && transport.LastASC() == 0x28);
    if (!becomingReady)
        return false;
    for (int attempt = 0; attempt < 5; ++attempt) {
        pumpEvents();
        if (unitReady(drive))
            break;
        pause(1000);
        pumpEvents();
    }
    // The loop does not keep its outcome, so one more command gives the answer; after five failed
    // attempts it is also the last try.
    return unitReady(drive);
}

// In byte 4, bit 1 asks for the medium to be moved and bit 0 picks the direction: 0x03 loads, 0x02
// ejects.
bool StartStopLoad(const std::string& drive) { return shortCommand(drive, 0x1B, 0x03); }
bool StartStopEject(const std::string& drive) { return shortCommand(drive, 0x1B, 0x02); }
bool PreventRemoval(const std::string& drive) { return shortCommand(drive, 0x1E, 0x01); }
bool AllowRemoval(const std::string& drive) { return shortCommand(drive, 0x1E, 0x00); }

double ReadCapacity(const std::string& drive)
{
    Command command { {}, 10, false, SRB_DIR_IN, 10 };
    command.block[0] = 0x25;
    std::uint8_t reply[8] = {};
    if (!send(drive, command, reply, sizeof reply))
        return -1;
    // A 32-bit address times 2048 can pass 32 bits, hence the double. Address 999 gives 2045952,
    // the start of the last block; the block length in the reply's second half is not used.
    return double(be32(reply)) * 2048.0;
}

// n is checked against the buffer but not against blocks, so the caller keeps the two in step: 16
// blocks of 2048 bytes need n = 32768.
bool Read10(const std::string& drive, std::int32_t lba, Buffer buffer, std::int32_t n, std::int32_t blocks)
{
    if (!fits(buffer, n))
        return false;
    Command command { {}, 10, false, SRB_DIR_IN, 5 };
    command.block[0] = 0x28;
    putBe32(&command.block[2], std::uint32_t(lba));
    putBe16(&command.block[7], std::uint32_t(blocks));
    return send(drive, command, buffer.data(), std::uint32_t(n));
}

bool Write10(const std::string& drive, std::int32_t lba, std::int32_t blocks, Buffer buffer, std::int32_t n)
{
    if (!fits(buffer, n))
        return false;
    Command command { {}, 10, true, SRB_DIR_OUT, 5 };
    command.block[0] = 0x2A;
    putBe32(&command.block[2], std::uint32_t(lba));
    putBe16(&command.block[7], std::uint32_t(blocks));
    return send(drive, command, buffer.data(), std::uint32_t(n));
}

bool SyncCache(const std::string& drive)
{
    Command command { {}, 10, true, SRB_DIR_OUT, 5 };
    command.block[0] = 0x35;
    return send(drive, command);
}

bool ReadTOC(const std::string& drive, std::uint8_t format, bool msf, std::uint8_t track, Buffer buffer, std::int32_t n)
{
    if (!fits(buffer, n))
        return false;
    Command command { {}, 10, false, SRB_DIR_IN, 5 };
    command.block[0] = 0x43;
    command.block[1] = msf ? 0x02 : 0x00;
    command.block[2] = format;
    command.block[6] = track;
    putBe16(&command.block[7], std::uint32_t(n));
    return send(drive, command, buffer.data(), std::uint32_t(n));
}

bool GetConfiguration(const std::string& drive, std::uint8_t startFeature, std::uint8_t requestType, Buffer buffer, std::int32_t n)
{
    if (!fits(buffer, std::int64_t(n) + 1))
        return false;
    Command command { {}, 10, false, SRB_DIR_IN, 10 };
    command.block[0] = 0x46;
    command.block[1] = requestType;
    // startFeature is one byte wide, so a query cannot start at a feature above 255.
    putBe16(&command.block[2], startFeature);
    putBe16(&command.block[7], std::uint32_t(n + 1));
    return send(drive, command, buffer.data(), std::uint32_t(n + 1));
}

bool GetEventStatus(const std::string& drive, std::uint8_t classMask, Buffer buffer, std::int32_t n)
{
    // The length goes into byte 8 alone, so a larger n would be cut: 300 would be sent as 44.
    if (!fits(buffer, n) || n > 255)
        return false;
    Command command { {}, 10, false, SRB_DIR_IN, 5 };
    command.block[0] = 0x4A;
    // Bit 0 asks for a polled answer: the drive replies at once instead of holding the command
    // until an event occurs.
    command.block[1] = 0x01;
    command.block[4] = classMask;
    command.block[8] = std::uint8_t(n);
    return send(drive, command, buffer.data(), std::uint32_t(n));
}

bool ReadDiscInfo(const std::string& drive, Buffer buffer, std::int32_t n)
{
    if (!fits(buffer, n))
        return false;
    Command command { {}, 10, false, SRB_DIR_IN, 10 };
    command.block[0] = 0x51;
    putBe16(&command.block[7], std::uint32_t(n));
    return send(drive, command, buffer.data(), std::uint32_t(n));
}

bool ReadTrackInfo(const std::string& drive, std::uint8_t addressType, std::uint8_t number, Buffer buffer, std::int32_t n)
{
    if (!fits(buffer, n))
        return false;
    Command command { {}, 10, false, SRB_DIR_IN, 5 };
    command.block[0] = 0x52;
    command.block[1] = addressType;
    putBe32(&command.block[2], number);
    putBe16(&command.block[7], std::uint32_t(n));
    return send(drive, command, buffer.data(), std::uint32_t(n));
}

bool ModeSelect10(const std::string& drive, Buffer buffer, std::int32_t n)
{
    if (!fits(buffer, n))
        return false;
    Command command { {}, 10, true, SRB_DIR_OUT, 5 };
    command.block[0] = 0x55;
    command.block[1] = 0x10;
    putBe16(&command.block[7], std::uint32_t(n));
    return send(drive, command, buffer.data(), std::uint32_t(n));
}

bool ModeSense10(const std::string& drive, std::uint8_t page, Buffer buffer, std::int32_t n, bool dbd, bool current)
{
    if (!fits(buffer, std::int64_t(n) + 1))
        return false;
    Command command { {}, 10, false, SRB_DIR_IN, 5 };
    command.block[0] = 0x5A;
    command.block[1] = dbd ? 0x08 : 0x00;
    // The top two bits select which values are returned, 00 for current and 10 for default: page
    // 0x2A with current false becomes 0xAA.
    command.block[2] = std::uint8_t(page | (current ? 0x00 : 0x80));
    putBe16(&command.block[7], std::uint32_t(n + 1));
    return send(drive, command, buffer.data(), std::uint32_t(n + 1));
}

bool CloseTrackSession(const std::string& drive, std::uint8_t closeFunction, std::uint8_t track)
{
    Command command { {}, 10, true, SRB_DIR_OUT, 5 };
    command.block[0] = 0x5B;
    command.block[2] = closeFunction;
    command.block[5] = track;
    return send(drive, command);
}

bool ReadBufferCapacity(const std::string& drive, Buffer buffer, std::int32_t n)
{
    if (!fits(buffer, n) || n > 255)
        return false;
    Command command { {}, 10, false, SRB_DIR_IN, 5 };
    command.block[0] = 0x5C;
    command.block[8] = std::uint8_t(n);
    return send(drive, command, buffer.data(), std::uint32_t(n));
}

bool BlankDisc(const std::string& drive, std::uint8_t blankType, bool wait)
{
    Command command { {}, 12, false, SRB_DIR_OUT, 5000 };
    command.block[0] = 0xA1;
    // Bit 4 makes the drive answer at once and blank in the background, so it is set when wait is
    // false: type 1 gives 0x11 without waiting and 0x01 with it. The long timeout covers the
    // waiting case, where the command lasts as long as the blanking.
    command.block[1] = std::uint8_t((blankType & 0x07) | (wait ? 0x00 : 0x10));
    return send(drive, command);
}

bool ReadDVDStructure(const std::string& drive, std::int32_t address, std::uint8_t layer, std::uint8_t format, Buffer buffer, std::int32_t n)
{
    if (!fits(buffer, n))
        return false;
    Command command { {}, 12, false, SRB_DIR_IN, 10 };
    command.block[0] = 0xAD;
    putBe32(&command.block[2], std::uint32_t(address));
    command.block[6] = layer;
    command.block[7] = format;
    putBe16(&command.block[8], std::uint32_t(n));
    return send(drive, command, buffer.data(), std::uint32_t(n));
}

bool SetCDSpeed(const std::string& drive, std::int32_t readSpeed, std::int32_t writeSpeed, std::int16_t rotation)
{
    Command command { {}, 12, false, SRB_DIR_OUT, 5 };
    command.block[0] = 0xBB;
    command.block[1] = std::uint8_t(rotation < 0 ? -rotation : rotation);
    // The speed fields hold 16 bits, so 70000 is sent as 65535 rather than losing its high bits,
    // and a negative speed is sent as 0.
    putBe16(&command.block[2], std::uint32_t(std::clamp(readSpeed, 0, 65535)));
    putBe16(&command.block[4], std::uint32_t(std::clamp(writeSpeed, 0, 65535)));
    return send(drive, command);
}

bool ReadCD(const std::string& drive, std::int32_t lba, std::int32_t count, Buffer buffer, std::int32_t n, std::uint8_t flags, std::uint8_t subChannel)
{
    if (!fits(buffer, std::int64_t(n) + 1))
        return false;
    Command command { {}, 12, false, SRB_DIR_IN, 40 };
    command.block[0] = 0xBE;
    putBe32(&command.block[2], std::uint32_t(lba));
    putBe24(&command.block[6], std::uint32_t(count));
    command.block[9] = flags;
    command.block[10] = subChannel;
    return send(drive, command, buffer.data(), std::uint32_t(n + 1));
}

bool Inquiry(const std::string& drive, Buffer buffer)
{
    if (!fits(buffer, 57))
        return false;
    Command command { {}, 6, false, SRB_DIR_IN, 10 };
    command.block[0] = 0x12;
    command.block[4] = 0x38;
    return send(drive, command, buffer.data(), 57);
}

bool WriteWithRetry(const std::string& drive, std::int32_t lba, std::int32_t blocks, Buffer buffer, std::int32_t n)
{
    for (int attempt = 0;; ++attempt) {
        if (Write10(drive, lba, blocks, buffer, n))
            return true;
        const clsCDROM& transport = DriveTransport();
        // Sense key 3 with 0x0C is a write error on the medium, which is not retried. The test
        // stands before ReadBufferCapacity because that is a command of its own.
        if (transport.LastSK() == 3 && transport.LastASC() == 0x0C)
            return false;
        // Attempts count from 0, so at most 21 writes are sent, with 20 pauses between them.
        if (attempt == 20)
            return false;
        std::uint8_t capacity[12] = {};
        if (!ReadBufferCapacity(drive, capacity, 12))
            return false;
        const std::uint32_t total = be32(capacity + 4);
        const std::uint32_t blank = be32(capacity + 8);
        // A wholly free buffer means the write did not fail for lack of room, so it is not
        // repeated; a zero size, or more free than the size, makes the reply unusable. With total
        // 1000 and blank 400, 600 bytes still wait to be written, and the write is tried again
        // after a pause.
        if (blank == total || total == 0 || blank > total)
            return false;
        pause(50);
        pumpEvents();
    }
}

}

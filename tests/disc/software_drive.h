#pragma once

// A software MMC drive for the disc tests: it answers the commands of the
// disc services from its fields, holds a disc image in memory (burning writes
// it, reading gives it back), logs every command block, and fails a command
// with given sense codes on request.

#include "disc/bytes.h"
#include "disc/drive_bus.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace disc::testing {

struct LoggedCommand {
    Bytes cdb;
    std::uint32_t length = 0;
    bool dataIn = true;
    int timeout = 0;
    Bytes data; // what a command to the drive carried
};

struct TocTrack {
    int number = 1;
    int session = 1;
    std::int32_t start = 0; // block address
    std::uint8_t control = 0x14;
};

enum class Medium { Present, NoneTrayClosed, NoneTrayOpen, NoneUnknownTray };

class SoftwareDrive {
public:
    SoftwareDrive();

    void handle(const ScsiRequest& request, ScsiReply& reply);

    // Fails commands with this opcode (after skipping the first `skip` of
    // them) `times` times, -1 for ever.
    void failCommand(std::uint8_t opcode, int senseKey, int asc, int ascq, int skip = 0, int times = -1);
    void clearFailures() { m_failures.clear(); }
    int count(std::uint8_t opcode) const;
    const LoggedCommand* last(std::uint8_t opcode) const;

    // Makes a blank CD-R (or CD-RW) with an 80-minute ATIP.
    void loadBlankCd(bool rewritable = false);
    // Makes a closed pressed CD of one data track holding image.
    void loadPressedCd(const Bytes& image);

    std::string name = "/dev/sr0";
    ScsiAddress address { 1, 0 };
    std::string vendor = "QAROS   ";
    std::string product = "SOFT WRITER     ";
    std::string revision = "1.00";
    std::uint8_t inquiryVersionByte5 = 0;

    Medium medium = Medium::Present;
    int becomingReady = 0;       // TEST UNIT READY answers 2/04/01 so many times
    bool eventStatus = true;     // GET EVENT STATUS NOTIFICATION is supported
    std::optional<std::uint8_t> mediaEventStatus; // else follows the medium

    std::map<std::uint8_t, Bytes> pages;     // current mode pages, from the page code
    Bytes defaultWriteParams;                // page 05h as MODE SENSE with default values reports it
    int blockDescriptorLength = 0;
    std::function<bool(const Bytes& page)> acceptWriteParams = [](const Bytes&) { return true; };
    Bytes writeParams;                       // page 05h last accepted by MODE SELECT
    std::vector<Bytes> modeSelects;          // every parameter list sent

    std::uint16_t profile = 0x09;
    std::map<std::uint16_t, Bytes> features; // descriptor bytes from byte 4 on

    // Disc.
    int discStatus = 0;        // 0 empty, 1 appendable, 2 complete
    int lastSessionState = 0;
    bool erasable = false;
    int sessions = 1;
    int lastTrack = 1;
    std::uint8_t discType = 0;
    std::optional<Bytes> atip; // 28-byte reply of READ TOC format 4
    std::vector<TocTrack> tocTracks;
    std::int32_t leadOut = 0;
    std::optional<Bytes> dvdStructure;
    std::optional<std::int32_t> capacityLastBlock;
    std::map<std::int32_t, Bytes> rawSectors; // READ CD answers (2352 bytes)
    Bytes image;               // the recorded sectors, block address 0 first
    std::int32_t nextWritable = 0;

    // Burning.
    int busyPolls = 0;          // READ DISC INFORMATION answers 2/0C so many times after a sync
    std::uint32_t bufferTotal = 0;
    std::uint32_t bufferBlank = 0;
    int ejects = 0;
    int tracksClosed = 0;
    int sessionsClosed = 0;
    // Closing a written track enters it in the table of contents (a blank disc
    // loaded with loadBlankCd does).
    bool recordTracks = false;

    std::vector<LoggedCommand> log;

private:
    struct Failure {
        std::uint8_t opcode;
        int senseKey, asc, ascq;
        int skip, times;
    };

    bool failIfAsked(std::uint8_t opcode, ScsiReply& reply);
    void answer(const ScsiRequest& request, ScsiReply& reply);
    void modeSense(const std::uint8_t* cdb, Bytes& out, ScsiReply& reply);
    void modeSelect(const ScsiRequest& request, ScsiReply& reply);
    void getConfiguration(const std::uint8_t* cdb, Bytes& out);
    Bytes discInformation() const;
    Bytes fullToc() const;
    bool testWriting() const;
    bool writingAudio() const;
    Bytes rawSector(std::int32_t lba) const;

    std::vector<Failure> m_failures;
    int m_busyLeft = 0;
    std::int32_t m_trackStart = 0;
};

class SoftwareBus final : public DriveBus {
public:
    explicit SoftwareBus(std::vector<std::shared_ptr<SoftwareDrive>> drives) : m_drives(std::move(drives)) {}

    std::vector<std::string> drives() override;
    std::string driveOf(std::string_view text) override;
    bool execute(const std::string& drive, const ScsiRequest& request, ScsiReply& reply) override;
    std::optional<ScsiAddress> address(const std::string& drive) override;
    void closeAll() override { ++closes; }

    int closes = 0;

private:
    SoftwareDrive* find(std::string_view name);
    std::vector<std::shared_ptr<SoftwareDrive>> m_drives;
};

// Puts drives on the process-wide transport for one test and makes pauses
// instant (their milliseconds are added up in pausedMs).
class SoftwareDrives {
public:
    explicit SoftwareDrives(int count = 1);
    ~SoftwareDrives();

    SoftwareDrive& drive(int index = 0) { return *m_drives.at(index); }
    SoftwareBus& bus() { return *m_bus; }
    long pausedMs = 0;

private:
    std::vector<std::shared_ptr<SoftwareDrive>> m_drives;
    SoftwareBus* m_bus = nullptr;
};

}

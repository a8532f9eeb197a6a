/*
 * Plays an optical drive in memory, so that code sending SCSI commands can be tested without
 * hardware. SoftwareDrives creates the drives and hands them to the transport on a SoftwareBus,
 * which finds a drive by name and passes the request to its handle method. handle logs the
 * request, lets a scripted failure go first and otherwise leaves the reply to answer. The load
 * methods set the state of a disc; writes and close commands then move it on, and later queries
 * are answered from that same state. Tests may also set the public fields directly between
 * commands.
 */
#include "disc/software_drive.h"

#include "disc/sg_io_bus.h"
#include "disc/transport.h"
#include "disc/waiting.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace disc::testing {

namespace {

// Status 2 is CHECK CONDITION, the SCSI status that tells the caller to look at the sense values.
void setSense(ScsiReply& reply, int key, int asc, int ascq)
{
    reply.status = 2;
    reply.senseKey = key;
    reply.asc = asc;
    reply.ascq = ascq;
}

// Sector 0 lies two seconds into the disc, hence the 150 frames at 75 per second; 4500 is one
// minute. Sector 0 gives 0:02:00 and sector 359999 gives 80:01:74.
void putMsf(std::uint8_t* p, std::int32_t lba)
{
    const std::int32_t frames = lba + 150;
    p[0] = std::uint8_t(frames / 4500);
    p[1] = std::uint8_t(frames / 75 % 60);
    p[2] = std::uint8_t(frames % 75);
}

// The write parameters page: 2 header bytes and the 0x32 = 50 bytes that its length announces.
// Byte 4 holds the data block type, here mode 1, so writingAudio is false for these values.
Bytes blankWriteParams()
{
    Bytes page(52, 0);
    page[0] = 0x05;
    page[1] = 0x32;
    page[2] = 0x01;
    page[4] = 0x08;
    putBe16(&page[14], 150);
    return page;
}

Bytes capabilitiesPage()
{
    Bytes page(32, 0);
    page[0] = 0x2A;
    // The page length leaves out the two header bytes: 32 - 2.
    page[1] = 30;
    page[2] = 0x1B;       // reads CD-R, CD-RW, DVD-ROM, DVD-R
    page[3] = 0x07;       // writes CD-R, CD-RW, test writing
    page[4] = 0x81;       // audio play, underrun protection
    page[5] = 0x03;       // CD-DA commands, accurate stream
    page[6] = 0x2B;       // tray, lock supported, locked
    // Speeds are in kB/s, with 176.4 for single speed: 7056 is 40x and 5645 is 32x.
    putBe16(&page[8], 7056);
    putBe16(&page[12], 2048);
    putBe16(&page[14], 7056);
    putBe16(&page[18], 7056);
    putBe16(&page[20], 5645);
    return page;
}

}

// Leaves out page 0x05 from the pages map, because modeSense takes it from writeParams or
// defaultWriteParams.
SoftwareDrive::SoftwareDrive()
{
    pages[0x2A] = capabilitiesPage();
    Bytes cdParameters(8, 0);
    cdParameters[0] = 0x0D;
    cdParameters[1] = 6;
    cdParameters[3] = 0x05;
    pages[0x0D] = cdParameters;
    Bytes power(12, 0);
    power[0] = 0x1A;
    power[1] = 10;
    // The idle and standby timers count in tenths of a second: 60 s and 300 s.
    putBe32(&power[4], 600);
    putBe32(&power[8], 3000);
    pages[0x1A] = power;
    defaultWriteParams = blankWriteParams();
    // Only the data of a feature is kept here; getConfiguration puts the four header bytes before
    // it.
    features[0x01] = { 0, 0, 0, 2 };
    features[0x1E] = { 0x01, 0, 0, 0 };
}

// Resets what belongs to the disc. The log, the scripted failures and the write parameters
// selected earlier belong to the drive and carry over, so a test changing discs keeps its
// settings.
void SoftwareDrive::loadBlankCd(bool rewritable)
{
    medium = Medium::Present;
    discStatus = 0;
    lastSessionState = 0;
    erasable = rewritable;
    sessions = 1;
    lastTrack = 1;
    Bytes reply(28, 0);
    // The length field does not count its own two bytes: 28 - 2.
    putBe16(&reply[0], 26);
    reply[6] = rewritable ? 0x40 : 0x00;
    reply[8] = 97; reply[9] = 24; reply[10] = 1;
    // The last possible start of the lead-out, 79:59:74, which is sector 359849.
    reply[12] = 79; reply[13] = 59; reply[14] = 74;
    atip = reply;
    tocTracks.clear();
    // No capacity yet: READ CAPACITY is refused until a session is closed.
    capacityLastBlock.reset();
    image.clear();
    rawSectors.clear();
    nextWritable = 0;
    m_trackStart = 0;
    recordTracks = true;
    profile = rewritable ? 0x0A : 0x09;
}

// A finished disc with one data track. The content should be a whole number of 2048-byte sectors,
// as a read must lie fully inside the image.
void SoftwareDrive::loadPressedCd(const Bytes& content)
{
    medium = Medium::Present;
    discStatus = 2;
    lastSessionState = 3;
    erasable = false;
    sessions = 1;
    lastTrack = 1;
    atip.reset();
    rawSectors.clear();
    image = content;
    // Rounds up, so 2049 bytes count as 2 blocks.
    const std::int32_t blocks = std::int32_t((content.size() + 2047) / 2048);
    tocTracks = { TocTrack { 1, 1, 0, 0x14 } };
    leadOut = blocks;
    capacityLastBlock = blocks - 1;
    nextWritable = blocks;
    profile = 0x08;
}

// Scripts a failure: the first skip commands with this opcode pass, the next times commands fail.
// With skip 2 and times 1 the third one fails; a negative times fails without end. Several entries
// may be waiting at once.
void SoftwareDrive::failCommand(std::uint8_t opcode, int senseKey, int asc, int ascq, int skip, int times)
{
    m_failures.push_back({ opcode, senseKey, asc, ascq, skip, times });
}

// Counts refused commands too, since they are logged before being answered.
int SoftwareDrive::count(std::uint8_t opcode) const
{
    return int(std::count_if(log.begin(), log.end(), [&](const LoggedCommand& c) { return c.cdb[0] == opcode; }));
}

// The pointer leads into log, so it must not be used after the log is cleared.
const LoggedCommand* SoftwareDrive::last(std::uint8_t opcode) const
{
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->cdb[0] == opcode)
            return &*it;
    return nullptr;
}

// Takes the first entry that is due. Entries still skipping count down as they are passed, but
// those behind the one that fires do not see this command.
bool SoftwareDrive::failIfAsked(std::uint8_t opcode, ScsiReply& reply)
{
    for (Failure& failure : m_failures) {
        if (failure.opcode != opcode || failure.times == 0)
            continue;
        if (failure.skip > 0) {
            --failure.skip;
            continue;
        }
        // A negative count is left alone and therefore never runs out.
        if (failure.times > 0)
            --failure.times;
        setSense(reply, failure.senseKey, failure.asc, failure.ascq);
        return true;
    }
    return false;
}

// Data block type 0 means raw sectors of 2352 bytes. Before any MODE SELECT the page is empty and
// the answer is false.
bool SoftwareDrive::writingAudio() const
{
    return writeParams.size() > 4 && (writeParams[4] & 0x0F) == 0;
}

// Sectors written raw come back as they were written; others are built from the image. An empty
// result means there is nothing at this address, and READ CD turns it into an error.
Bytes SoftwareDrive::rawSector(std::int32_t lba) const
{
    const auto found = rawSectors.find(lba);
    if (found != rawSectors.end())
        return found->second;
    if (lba < 0 || std::int64_t(lba + 1) * 2048 > std::int64_t(image.size()))
        return {};
    // A mode 1 sector around the recorded user data (no error correction).
    Bytes sector(2352, 0);
    // The sync pattern is a zero byte, ten 0xFF and a zero byte. The address follows at 12, the
    // mode at 15 and the user data at 16.
    std::fill(sector.begin() + 1, sector.begin() + 11, 0xFF);
    putMsf(&sector[12], lba);
    sector[15] = 1;
    std::copy_n(image.begin() + std::ptrdiff_t(lba) * 2048, 2048, sector.begin() + 16);
    return sector;
}

bool SoftwareDrive::testWriting() const
{
    return writeParams.size() > 2 && (writeParams[2] & 0x10);
}

// Logging comes first, so a test also sees commands that fail.
void SoftwareDrive::handle(const ScsiRequest& request, ScsiReply& reply)
{
    LoggedCommand entry;
    entry.cdb.assign(request.cdb, request.cdb + request.cdbLength);
    entry.length = request.length;
    entry.dataIn = request.dataIn;
    entry.timeout = request.timeoutSeconds;
    // Outgoing data is copied, because the buffer belongs to the caller and may change after the
    // command.
    if (!request.dataIn && request.length)
        entry.data.assign(request.data, request.data + request.length);
    log.push_back(std::move(entry));

    // Starts from an empty reply, so no sense of an earlier command survives a success.
    reply = ScsiReply();
    if (failIfAsked(request.cdb[0], reply))
        return;
    answer(request, reply);
}

Bytes SoftwareDrive::discInformation() const
{
    Bytes info(34, 0);
    putBe16(&info[0], 32);
    // Three fields in one byte: a pressed disc gives 3 << 2 | 2 = 0x0E, a blank rewritable one
    // 0x10.
    info[2] = std::uint8_t((erasable ? 0x10 : 0) | ((lastSessionState & 3) << 2) | (discStatus & 3));
    info[3] = 1;
    info[4] = std::uint8_t(sessions);
    info[5] = 1;
    info[6] = std::uint8_t(lastTrack);
    info[8] = discType;
    if (discStatus == 2) {
        info[21] = info[22] = info[23] = 0xFF;
    } else if (atip) {
        info[21] = (*atip)[8]; info[22] = (*atip)[9]; info[23] = (*atip)[10];
    }
    return info;
}

// Builds the raw table of contents: three descriptors for the first track, the last track and the
// lead-out, then one for each track.
Bytes SoftwareDrive::fullToc() const
{
    std::vector<std::array<std::uint8_t, 11>> descriptors;
    auto add = [&](int session, std::uint8_t point, std::int32_t lba, std::uint8_t pminOverride, bool overrideMin) {
        std::array<std::uint8_t, 11> d {};
        d[0] = std::uint8_t(session);
        d[1] = 0x14;
        d[3] = point;
        putMsf(&d[8], lba);
        // Points 0xA0 and 0xA1 carry a track number where the others carry minutes, so the time
        // just written is replaced.
        if (overrideMin) {
            d[8] = pminOverride;
            d[9] = 0;
            d[10] = 0;
        }
        descriptors.push_back(d);
    };
    if (!tocTracks.empty()) {
        add(1, 0xA0, 0, std::uint8_t(tocTracks.front().number), true);
        add(1, 0xA1, 0, std::uint8_t(tocTracks.back().number), true);
        add(1, 0xA2, leadOut, 0, false);
    }
    for (const TocTrack& track : tocTracks)
        add(track.session, std::uint8_t(track.number), track.start, 0, false);
    Bytes toc(4 + descriptors.size() * 11, 0);
    // Counts the two bytes after the length field and 11 per descriptor: one track makes 4
    // descriptors, 48 bytes in all and a length of 46.
    putBe16(&toc[0], std::uint32_t(2 + descriptors.size() * 11));
    toc[2] = 1;
    toc[3] = 1;
    for (std::size_t i = 0; i < descriptors.size(); ++i)
        std::copy(descriptors[i].begin(), descriptors[i].end(), toc.begin() + 4 + i * 11);
    return toc;
}

void SoftwareDrive::modeSense(const std::uint8_t* cdb, Bytes& out, ScsiReply& reply)
{
    // The low six bits name the page and the top two say which values are wanted; 2 stands for the
    // defaults.
    const std::uint8_t page = cdb[2] & 0x3F;
    const bool defaults = (cdb[2] & 0xC0) == 0x80;
    const bool noDescriptors = cdb[1] & 0x08;
    Bytes body;
    // Until a MODE SELECT is accepted, the current write parameters are the defaults.
    if (page == 0x05)
        body = defaults || writeParams.empty() ? defaultWriteParams : writeParams;
    else if (pages.count(page))
        body = pages.at(page);
    else
        return setSense(reply, 5, 0x24, 0);
    const int descriptorLength = noDescriptors ? 0 : blockDescriptorLength;
    out.assign(8 + descriptorLength, 0);
    putBe16(&out[6], std::uint32_t(descriptorLength));
    out.insert(out.end(), body.begin(), body.end());
    // The length leaves out its own two bytes: page 0x2A without descriptors is 8 + 32 = 40 bytes,
    // given as 38.
    putBe16(&out[0], std::uint32_t(out.size() - 2));
}

void SoftwareDrive::modeSelect(const ScsiRequest& request, ScsiReply& reply)
{
    const Bytes data(request.data, request.data + request.length);
    // Kept before the checks, so a refused page can be examined too.
    modeSelects.push_back(data);
    if (data.size() < 10)
        return setSense(reply, 5, 0x1A, 0);
    // The page follows the 8-byte header and the block descriptors, whose length the caller
    // states: with 8 bytes of descriptors it starts at 16.
    const std::size_t start = 8 + be16(&data[6]);
    if (start + 2 > data.size() || (data[start] & 0x3F) != 0x05)
        return setSense(reply, 5, 0x26, 0);
    const Bytes page(data.begin() + std::ptrdiff_t(start), data.end());
    // writeParams changes after acceptance alone; a refused page leaves the former settings in
    // force.
    if (!acceptWriteParams(page))
        return setSense(reply, 5, 0x26, 0x02);
    writeParams = page;
}

// The current profile is given whatever feature is asked for. The feature itself is added for
// request type 2, and an unknown one leaves just the 8-byte header.
void SoftwareDrive::getConfiguration(const std::uint8_t* cdb, Bytes& out)
{
    const std::uint16_t feature = std::uint16_t(be16(cdb + 2));
    out.assign(8, 0);
    putBe16(&out[6], profile);
    const auto found = features.find(feature);
    if (found != features.end() && (cdb[1] & 3) == 2) {
        const Bytes& data = found->second;
        out.push_back(std::uint8_t(feature >> 8));
        out.push_back(std::uint8_t(feature));
        out.push_back(0x03);
        out.push_back(std::uint8_t(data.size()));
        out.insert(out.end(), data.begin(), data.end());
    }
    // Leaves out its own four bytes: 12 for a feature with 4 data bytes, 4 when there is none.
    putBe32(&out[0], std::uint32_t(out.size() - 4));
}

// One case for each opcode. Cases that fail, move their own data or have none return at once;
// those that fill out break, and the common copy at the end delivers it.
void SoftwareDrive::answer(const ScsiRequest& request, ScsiReply& reply)
{
    const std::uint8_t* cdb = request.cdb;
    const bool mediumMissing = medium != Medium::Present;
    auto noMedium = [&] {
        setSense(reply, 2, 0x3A, medium == Medium::NoneTrayClosed ? 1 : medium == Medium::NoneTrayOpen ? 2 : 0);
    };
    Bytes out;
    switch (cdb[0]) {
    case 0x00:
        if (mediumMissing)
            return noMedium();
        if (becomingReady > 0) {
            --becomingReady;
            return setSense(reply, 2, 0x04, 0x01);
        }
        return;
    case 0x12:
        out.assign(36, 0);
        out[0] = 0x05;
        out[5] = inquiryVersionByte5;
        // A shorter name leaves zero bytes in the rest of its field, a longer one is cut.
        std::memcpy(&out[8], vendor.data(), std::min<std::size_t>(8, vendor.size()));
        std::memcpy(&out[16], product.data(), std::min<std::size_t>(16, product.size()));
        std::memcpy(&out[32], revision.data(), std::min<std::size_t>(4, revision.size()));
        break;
    case 0x1B:
        // The load/eject bit set and the start bit clear ask for the tray to open.
        if ((cdb[4] & 3) == 2)
            ++ejects;
        return;
    case 0x1E:
    case 0xBB:
    case 0xA1:
        return;
    case 0x25:
        if (mediumMissing)
            return noMedium();
        if (!capacityLastBlock)
            return setSense(reply, 5, 0x24, 0);
        out.assign(8, 0);
        putBe32(&out[0], std::uint32_t(*capacityLastBlock));
        putBe32(&out[4], 2048);
        break;
    case 0x28: {
        const std::int64_t offset = std::int64_t(be32(cdb + 2)) * 2048;
        const std::int64_t bytes = std::int64_t(be16(cdb + 7)) * 2048;
        // The whole range must lie in the image and fit the caller's buffer, so a read is never
        // partial.
        if (mediumMissing || offset + bytes > std::int64_t(image.size()) || bytes > request.length)
            return setSense(reply, 5, 0x21, 0);
        std::memcpy(request.data, image.data() + offset, std::size_t(bytes));
        return;
    }
    case 0x2A: {
        const std::int32_t lba = std::int32_t(be32(cdb + 2));
        const std::int32_t blocks = std::int32_t(be16(cdb + 7));
        const std::int64_t blockSize = writingAudio() ? 2352 : 2048;
        const std::int64_t bytes = blocks * blockSize;
        // Writing is strictly sequential: a block anywhere but at nextWritable is refused, as is a
        // length that does not match the sector size, for example 2 audio blocks other than 4704
        // bytes.
        if (mediumMissing || discStatus == 2 || lba != nextWritable || bytes != request.length)
            return setSense(reply, 5, 0x21, 0x02);
        if (!testWriting() && writingAudio()) {
            for (std::int32_t i = 0; i < blocks; ++i)
                rawSectors[lba + i].assign(request.data + i * 2352, request.data + (i + 1) * 2352);
        } else if (!testWriting()) {
            // Growing from the sector number fills sectors skipped by an earlier audio track with
            // zeros, so data stays at its own address.
            image.resize(std::size_t(lba) * 2048 + std::size_t(bytes));
            std::memcpy(image.data() + std::size_t(lba) * 2048, request.data, std::size_t(bytes));
        }
        // A test write stores nothing but still moves on, so the next block is accepted as in a
        // real recording.
        nextWritable += blocks;
        return;
    }
    case 0x35:
        // Flushing the cache makes the next busyPolls queries for disc information answer that the
        // drive is still writing.
        m_busyLeft = busyPolls;
        return;
    case 0x43:
        if (mediumMissing)
            return noMedium();
        if (cdb[2] == 4) {
            if (!atip)
                return setSense(reply, 5, 0x24, 0);
            out = *atip;
        } else if (cdb[2] == 2) {
            if (tocTracks.empty())
                return setSense(reply, 5, 0x24, 0);
            out = fullToc();
        } else {
            return setSense(reply, 5, 0x24, 0);
        }
        break;
    case 0x46:
        getConfiguration(cdb, out);
        break;
    case 0x4A:
        if (!eventStatus)
            return setSense(reply, 5, 0x20, 0);
        out.assign(8, 0);
        putBe16(&out[0], 6);
        out[2] = 4;
        out[3] = 0x10;
        out[5] = mediaEventStatus ? *mediaEventStatus
                                  : std::uint8_t(medium == Medium::Present ? 0x02 : medium == Medium::NoneTrayOpen ? 0x01 : 0);
        break;
    case 0x51:
        if (m_busyLeft > 0) {
            --m_busyLeft;
            return setSense(reply, 2, 0x0C, 0);
        }
        if (mediumMissing)
            return noMedium();
        out = discInformation();
        break;
    case 0x52: {
        if (mediumMissing)
            return noMedium();
        // Only the last track can be asked about, and only by track number.
        if (cdb[1] != 1 || be32(cdb + 2) != std::uint32_t(lastTrack))
            return setSense(reply, 5, 0x24, 0);
        out.assign(36, 0);
        putBe16(&out[0], 34);
        out[2] = std::uint8_t(lastTrack);
        out[3] = std::uint8_t(sessions);
        putBe32(&out[12], std::uint32_t(nextWritable));
        break;
    }
    case 0x55:
        return modeSelect(request, reply);
    case 0x5A:
        modeSense(cdb, out, reply);
        if (reply.status)
            return;
        break;
    case 0x5B: {
        if (cdb[2] == 1) {
            ++tracksClosed;
            // Closing with nothing written since the last track adds no track, though tracksClosed
            // still counts the command.
            if (recordTracks && nextWritable > m_trackStart) {
                tocTracks.push_back({ lastTrack, sessions, m_trackStart, std::uint8_t(writingAudio() ? 0x00 : 0x14) });
                ++lastTrack;
                m_trackStart = nextWritable;
            }
            return;
        }
        leadOut = nextWritable;
        // Each closed track moved lastTrack on to the next free number, so it is set back to the
        // last track really recorded.
        if (recordTracks && !tocTracks.empty())
            lastTrack = tocTracks.back().number;
        ++sessionsClosed;
        // The top two bits of byte 3 set to 3 allow another session: the disc stays appendable,
        // otherwise it is complete and refuses writes.
        const bool openForNext = writeParams.size() > 3 && (writeParams[3] >> 6) == 3;
        discStatus = openForNext ? 1 : 2;
        lastSessionState = openForNext ? 0 : 3;
        capacityLastBlock = nextWritable - 1;
        return;
    }
    case 0x5C:
        out.assign(12, 0);
        putBe32(&out[4], bufferTotal);
        putBe32(&out[8], bufferBlank);
        break;
    case 0xAD:
        if (!dvdStructure)
            return setSense(reply, 5, 0x30, 0x02);
        out = *dvdStructure;
        break;
    case 0xBE: {
        const std::int32_t first = std::int32_t(be32(cdb + 2));
        const std::int32_t sectors = std::int32_t(be24(cdb + 6));
        // A count of 0 is served as one sector. One unreadable sector fails the command before any
        // data is copied.
        for (std::int32_t lba = first; lba < first + std::max(sectors, 1); ++lba) {
            const Bytes sector = rawSector(lba);
            if (sector.empty())
                return setSense(reply, 5, 0x21, 0);
            out.insert(out.end(), sector.begin(), sector.end());
        }
        break;
    }
    default:
        return setSense(reply, 5, 0x20, 0);
    }
    // Gives no more than the caller asked for; a shorter answer leaves the rest of the buffer as
    // it was.
    if (request.dataIn && request.data)
        std::memcpy(request.data, out.data(), std::min<std::size_t>(out.size(), request.length));
}

std::vector<std::string> SoftwareBus::drives()
{
    std::vector<std::string> names;
    for (const auto& drive : m_drives)
        names.push_back(drive->name);
    return names;
}

SoftwareDrive* SoftwareBus::find(std::string_view name)
{
    for (const auto& drive : m_drives)
        if (drive->name == name)
            return drive.get();
    return nullptr;
}

std::string SoftwareBus::driveOf(std::string_view text)
{
    return find(text) ? std::string(text) : std::string();
}

// False means that no drive has this name, and reply stays untouched. A command the drive refuses
// still returns true, with the reason in reply.
bool SoftwareBus::execute(const std::string& drive, const ScsiRequest& request, ScsiReply& reply)
{
    SoftwareDrive* found = find(drive);
    if (!found)
        return false;
    found->handle(request, reply);
    return true;
}

std::optional<ScsiAddress> SoftwareBus::address(const std::string& drive)
{
    SoftwareDrive* found = find(drive);
    if (!found)
        return std::nullopt;
    return found->address;
}

// Replaces the bus and the pause function for the whole process, so one object at a time should
// live.
SoftwareDrives::SoftwareDrives(int count)
{
    for (int i = 0; i < count; ++i) {
        auto drive = std::make_shared<SoftwareDrive>();
        drive->name = "/dev/sr" + std::to_string(i);
        m_drives.push_back(drive);
    }
    auto bus = std::make_unique<SoftwareBus>(m_drives);
    // The plain pointer is taken before ownership passes to the transport.
    m_bus = bus.get();
    DriveTransport().setBus(std::move(bus));
    setPause([this](int ms) { pausedMs += ms; });
}

SoftwareDrives::~SoftwareDrives()
{
    // The pause function holds a pointer to this object, so it must be removed before the object
    // goes.
    setPause(nullptr);
    DriveTransport().setBus(std::make_unique<SgIoBus>());
}

}

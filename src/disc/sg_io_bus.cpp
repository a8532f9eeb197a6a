/*
 * Finds optical drives and sends them SCSI commands through Linux's SG_IO. The paths that drives()
 * and driveOf() return name a drive in the other calls; execute() and address() turn them into
 * descriptors through handleOf(), which opens every listed drive on first use. The descriptors
 * stay in m_handles until closeAll(), after which the next call lists and opens the drives afresh.
 */
#include "disc/sg_io_bus.h"

#include "base/text_encoding.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <scsi/scsi.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace disc {

namespace {

constexpr int SenseLength = 32;

// Needs "sr" plus at least one more character, and a block device behind the path. The device is
// not opened, so this works without a disc.
bool isOpticalDevice(const std::string& path)
{
    const std::string name = base::pathUtf8(std::filesystem::path(path).filename()).bytes();
    if (name.rfind("sr", 0) != 0 || name.size() < 3)
        return false;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISBLK(info.st_mode);
}

// "\040" and the other octal escapes of /proc/self/mounts.
std::string unescapeMountField(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out += char(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// Sense data comes in two layouts: 0x72 and 0x73 keep key, ASC and ASCQ in bytes 1 to 3, the fixed
// layout in bytes 2, 12 and 13. The mask drops the top bit, so 0xF0 counts as 0x70. Fields past
// the written length become 0.
void readSense(const std::uint8_t* sense, int written, ScsiReply& reply)
{
    if (written <= 0)
        return;
    const int format = sense[0] & 0x7F;
    if (format == 0x72 || format == 0x73) {
        reply.senseKey = sense[1] & 0x0F;
        reply.asc = written > 2 ? sense[2] : 0;
        reply.ascq = written > 3 ? sense[3] : 0;
        return;
    }
    reply.senseKey = written > 2 ? sense[2] & 0x0F : 0;
    reply.asc = written > 12 ? sense[12] : 0;
    reply.ascq = written > 13 ? sense[13] : 0;
}

}

SgIoBus::SgIoBus(std::filesystem::path blockFolder, std::filesystem::path deviceFolder)
    : m_blockFolder(std::move(blockFolder))
    , m_deviceFolder(std::move(deviceFolder))
{
}

SgIoBus::~SgIoBus()
{
    closeAll();
}

std::vector<std::string> SgIoBus::drives()
{
    std::vector<std::pair<int, std::string>> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(m_blockFolder, error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        const std::string name = base::pathUtf8(entry.path().filename()).bytes();
        if (name.rfind("sr", 0) != 0 || name.size() < 3 || !std::all_of(name.begin() + 2, name.end(), ::isdigit))
            continue;
        const std::string device = base::pathUtf8(m_deviceFolder / entry.path().filename()).bytes();
        if (isOpticalDevice(device))
            found.emplace_back(std::stoi(name.substr(2)), device);
    }
    // Sorted by number rather than by name, so sr10 comes after sr2.
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (const auto& [number, device] : found)
        names.push_back(device);
    return names;
}

// Tries the text as a path with links resolved, then as a name in the device folder ("sr0"), then
// as a mount point. The result is empty when none of them leads to an optical drive.
std::string SgIoBus::driveOf(std::string_view text)
{
    if (text.empty())
        return {};
    std::error_code error;
    const std::filesystem::path given(text);
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(given, error);
    if (const std::string device = base::pathUtf8(resolved).bytes(); !error && isOpticalDevice(device))
        return device;
    if (const std::string device = base::pathUtf8(m_deviceFolder / given).bytes(); !error && isOpticalDevice(device))
        return device;

    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    std::string device;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string source, target;
        fields >> source >> target;
        std::error_code sameError;
        // Compares the directories themselves, not their spelling. The search goes on after a
        // match, so the last matching mount wins, as a later mount covers an earlier one at the
        // same place.
        if (std::filesystem::equivalent(unescapeMountField(target), given, sameError) && !sameError) {
            const std::string sourceDevice = base::pathUtf8(std::filesystem::weakly_canonical(unescapeMountField(source), sameError)).bytes();
            if (!sameError && isOpticalDevice(sourceDevice))
                device = sourceDevice;
        }
    }
    return device;
}

// The lookup is by exact path, so a link to a drive gives -1 until driveOf() has resolved it. A
// drive that appears after the first call is not found before closeAll().
int SgIoBus::handleOf(const std::string& drive)
{
    if (!m_handlesOpen) {
        for (const std::string& device : drives()) {
            // O_NONBLOCK lets the open succeed with no disc in the drive. If read-write access is
            // refused, read-only is tried; a second failure is stored as a negative handle.
            int handle = ::open(device.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (handle < 0)
                handle = ::open(device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            m_handles[device] = handle;
        }
        m_handlesOpen = true;
    }
    const auto found = m_handles.find(drive);
    return found == m_handles.end() ? -1 : found->second;
}

// False means that the drive is unknown or could not be opened, and reply is left untouched. True
// means only that the command was attempted: transportError, status and sense tell how it went.
bool SgIoBus::execute(const std::string& drive, const ScsiRequest& request, ScsiReply& reply)
{
    const int handle = handleOf(drive);
    if (handle < 0)
        return false;

    std::uint8_t sense[SenseLength] = {};
    sg_io_hdr_t header {};
    header.interface_id = 'S';
    header.cmd_len = std::uint8_t(request.cdbLength);
    header.cmdp = const_cast<std::uint8_t*>(request.cdb);
    header.mx_sb_len = SenseLength;
    header.sbp = sense;
    header.dxfer_len = request.length;
    header.dxferp = request.length ? request.data : nullptr;
    header.dxfer_direction = request.length == 0 ? SG_DXFER_NONE : (request.dataIn ? SG_DXFER_FROM_DEV : SG_DXFER_TO_DEV);
    // SG_IO counts in milliseconds: 10 seconds become 10000.
    header.timeout = unsigned(request.timeoutSeconds) * 1000u;

    reply = ScsiReply();
    if (::ioctl(handle, SG_IO, &header) < 0) {
        reply.transportError = true;
        return true;
    }
    reply.status = header.status;
    // A host or driver error can come with a SCSI status of 0; -1 keeps it from passing for
    // success.
    if (reply.status == 0 && (header.host_status != 0 || (header.driver_status & 0x0F) != 0))
        reply.status = -1;
    readSense(sense, header.sb_len_wr, reply);
    return true;
}

std::optional<ScsiAddress> SgIoBus::address(const std::string& drive)
{
    const int handle = handleOf(drive);
    if (handle < 0)
        return std::nullopt;
    struct {
        int deviceId;
        int hostUniqueId;
    } idLun {};
    if (::ioctl(handle, SCSI_IOCTL_GET_IDLUN, &idLun) < 0)
        return std::nullopt;
    // The kernel packs the target id into the lowest byte and the host number into the highest:
    // 0x02000001 gives host 2, id 1.
    return ScsiAddress { (idLun.deviceId >> 24) & 0xFF, idLun.deviceId & 0xFF };
}

void SgIoBus::closeAll()
{
    for (const auto& [device, handle] : m_handles)
        if (handle >= 0)
            ::close(handle);
    m_handles.clear();
    m_handlesOpen = false;
}

}

/*
 * Turns drive commands into requests for a replaceable DriveBus and keeps the sense values of the
 * last one ExecCMD carried out. The bus is used without a check, so it must not be null.
 * DriveTransport hands out one shared object, so a new bus or new sense values show for all its
 * callers.
 */
#include "disc/transport.h"

#include "disc/sg_io_bus.h"

namespace disc {

clsCDROM::clsCDROM(std::unique_ptr<DriveBus> bus)
    : m_bus(std::move(bus))
{
}

void clsCDROM::setBus(std::unique_ptr<DriveBus> bus)
{
    m_bus->closeAll();
    m_bus = std::move(bus);
}

// Parts keep their fixed widths, padding included: vendor and product together (flags 3) give 8 +
// 16 = 24 characters.
std::string clsCDROM::CDROMGetName(const std::string& drive, int flags)
{
    const std::uint8_t cmd[6] = { 0x12, 0, 0, 0, 0x38, 0 };
    std::uint8_t answer[57] = {};
    ExecCMD(drive, cmd, 6, true, SRB_DIR_IN, answer, sizeof answer, 5);
    std::string name;
    if (flags & NameVendor)
        name.append(reinterpret_cast<const char*>(answer + 8), 8);
    if (flags & NameProduct)
        name.append(reinterpret_cast<const char*>(answer + 16), 16);
    if (flags & NameRevision)
        name.append(reinterpret_cast<const char*>(answer + 32), 4);
    return name;
}

bool clsCDROM::IsCDROM(std::string_view drive)
{
    return !m_bus->driveOf(drive).empty();
}

// ASPI is tried first, but its probe is always false here, so forceAspi makes the choice fail and
// leaves the current kind as it was.
bool clsCDROM::ChooseInterface(bool forceAspi)
{
    if (ProbeAspi()) {
        m_aspiInUse = true;
        return true;
    }
    if (!forceAspi && ProbeSpti()) {
        m_aspiInUse = false;
        return true;
    }
    return false;
}

bool clsCDROM::InterfaceAvailable(int kind)
{
    if (kind == TransportAspi)
        return ProbeAspi();
    if (kind == TransportPassThrough)
        return ProbeSpti();
    return false;
}

// Sends TEST UNIT READY, six zero bytes, to the first drive. The SCSI status is not looked at: a
// drive without a disc still proves that commands get through.
bool clsCDROM::ProbeSpti()
{
    const auto drives = m_bus->drives();
    if (drives.empty())
        return false;
    const std::uint8_t cmd[6] = {};
    ScsiRequest request;
    request.cdb = cmd;
    request.cdbLength = 6;
    request.timeoutSeconds = 10;
    ScsiReply reply;
    return m_bus->execute(drives.front(), request, reply) && !reply.transportError;
}

bool clsCDROM::ExecCMD(const std::string& drive, const std::uint8_t* cmd, int cmdLen, bool wfe, int eDir,
    std::uint8_t* buffer, std::uint32_t bufLen, int timeout)
{
    if (!cmd || cmdLen < 6 || cmdLen > 16 || (bufLen > 0 && !buffer))
        return false;
    ScsiRequest request;
    request.cdb = cmd;
    request.cdbLength = cmdLen;
    request.dataIn = eDir == SRB_DIR_IN;
    request.data = buffer;
    request.length = bufLen;
    request.timeoutSeconds = wfe ? 9999 : (timeout == 0 ? 10 : timeout);
    ScsiReply reply;
    // A command that is refused above or fails here leaves the earlier sense values in place.
    if (!m_bus->execute(drive, request, reply))
        return false;
    m_lastSK = reply.senseKey;
    m_lastASC = reply.asc;
    m_lastASCQ = reply.ascq;
    return reply.status == 0 && !reply.transportError;
}

std::string clsCDROM::DrvIDFromDrvChr(std::string_view drive)
{
    const std::string device = m_bus->driveOf(drive);
    return device.empty() ? std::string(drive) : device;
}

// Port 0 gives a character of code 0, so go by the string's length and do not treat it as C text.
std::string clsCDROM::HAIDFromDrvChr(std::string_view drive)
{
    const auto address = m_bus->address(DrvIDFromDrvChr(drive));
    if (!address)
        return {};
    return { char(address->port), char(address->target) };
}

void clsCDROM::Goodbye()
{
    m_bus->closeAll();
}

clsCDROM& DriveTransport()
{
    static clsCDROM transport(std::make_unique<SgIoBus>());
    return transport;
}

}

// The disc services on any drive: every command a drive is sent comes back with bytes and a
// status taken from the input, and what the services make of the replies stays within what
// the command asked for. When the input is spent, every command fails.

#include "disc/cd_info.h"
#include "disc/disc_identification.h"
#include "disc/drive_info.h"
#include "disc/drive_pages.h"
#include "disc/transport.h"
#include "disc/waiting.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

const std::string Drive = "/dev/sr0";

// Plays the drive: each command takes its status, sense and data from the fuzz input in turn, so
// one input always gives the same replies to the same commands. It holds the input by reference,
// so commands may be sent only while the caller's provider lives.
class FuzzedBus final : public disc::DriveBus {
public:
    explicit FuzzedBus(FuzzedDataProvider& input) : m_input(input) { }

    std::vector<std::string> drives() override { return { Drive }; }
    std::string driveOf(std::string_view text) override { return text == Drive ? Drive : std::string(); }

    bool execute(const std::string& drive, const disc::ScsiRequest& request, disc::ScsiReply& reply) override
    {
        // Checks the services, not the input: a command must go to the one known drive and carry
        // its bytes.
        if (drive != Drive || request.cdb == nullptr || request.cdbLength <= 0)
            std::abort();
        reply = {};
        // The bound of 400 ends any service that keeps asking. Failure is told through the reply,
        // as execute returns true either way.
        if (m_input.remaining_bytes() == 0 || ++m_commands > 400) {
            reply.transportError = true;
            return true;
        }
        // Mostly good status, so that the services read on; else a check condition with sense.
        const std::uint8_t status = m_input.ConsumeIntegral<std::uint8_t>();
        // 32 of the 256 values, one in eight, report an error; the low four bits give the sense
        // key, so 0xE5 gives 5.
        if (status >= 0xE0) {
            reply.status = 2;
            reply.senseKey = status & 0x0F;
            reply.asc = m_input.ConsumeIntegral<std::uint8_t>();
            reply.ascq = m_input.ConsumeIntegral<std::uint8_t>();
        }
        if (request.dataIn && request.data != nullptr && request.length > 0) {
            // The upper end is included, so a reply may fill the buffer but not pass it.
            // ConsumeBytes gives fewer bytes when the input runs short, and the rest of the buffer
            // is left as the caller had it.
            const std::size_t wanted = m_input.ConsumeIntegralInRange<std::size_t>(0, request.length);
            const std::vector<std::uint8_t> bytes = m_input.ConsumeBytes<std::uint8_t>(wanted);
            std::copy(bytes.begin(), bytes.end(), request.data);
        }
        return true;
    }

    std::optional<disc::ScsiAddress> address(const std::string&) override { return disc::ScsiAddress { 1, 0 }; }
    void closeAll() override { }

private:
    FuzzedDataProvider& m_input;
    int m_commands = 0;
};

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Set once before the first input, so that services which wait between commands cost no time.
    disc::setPause([](int) { });
    disc::setEventPump([] { });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // A new bus for each input starts the command count at 0 again.
    disc::DriveTransport().setBus(std::make_unique<FuzzedBus>(input));

    disc::FL_DriveInfo drive;
    (void)drive.GetInfo(Drive);
    (void)drive.GetReadSpeeds(Drive);
    (void)drive.GetWriteSpeeds(Drive);
    std::vector<std::int16_t> speeds;
    (void)disc::ListWriteSpeeds(Drive, speeds);

    disc::FL_CDInfo cd;
    // The counts are signed, so a badly decoded reply could show up as a negative number.
    if (cd.GetInfo(Drive) && (cd.Tracks < 0 || cd.Sessions < 0))
        std::abort();
    const disc::DiscInfoRecord record = disc::CollectDiscInfo(Drive);
    (void)disc::GetDiscManufacturer(Drive);
    // At most three tracks, so a disc that claims 99 doesn't spend the input on repeats. A count
    // of 0 skips the loop.
    for (std::uint8_t track = 1; track <= std::min<int>(record.Tracks, 3); ++track) {
        disc::FL_TrackInfo info;
        (void)info.GetInfo(Drive, track);
        disc::TocTrackEntry entry;
        (void)disc::GetTrackFromTOC(Drive, track, entry);
    }
    (void)disc::GetSectorMode(Drive, 0);
    (void)disc::GetDVDMediaType(Drive);
    (void)disc::IsDriveLocked(Drive);
    (void)disc::GetIdleTimer(Drive);
    (void)disc::GetStandbyTimer(Drive);
    (void)disc::GetInactivityTimerCode(Drive);
    return 0;
}

// FTP: one connection to an FTP server, its current remote folder, its
// listing, and the transfers and changes of remote files and folders.

#include "kiv/statements/network/network_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/network/network_state.h"
#include "kiv/statements/shared/operand_reader.h"

#include "base/text.h"
#include "base/text_encoding.h"

#include <cmath>

namespace kiv {

namespace {

// A remote file stored as the local file the program names, or the local file sent;
// the local file is opened inside the install folder, and refused elsewhere.
bool transfer(const Engine& engine, FtpClient& connection, char option, const std::string& remote, base::TextView local)
{
    // K stores the remote file and writes locally only after a complete download; the other
    // option, L, reads the local file first, so an unreadable one sends nothing.
    if (option == 'K') {
        const auto bytes = connection.download(remote);
        return bytes && writeScriptFile(engine, local, *bytes);
    }
    std::string bytes;
    return readScriptFile(engine, local, bytes) && connection.upload(bytes, remote);
}

void storeResult(StatementOperands& in, bool succeeded)
{
    in.storeNumber(succeeded ? 1 : 0);
}

// Kind 0 refreshes both lists, 1 the files only and 2 the folders only. The list not asked for
// keeps its earlier entries.
void listFolder(StatementOperands& in, FtpState& ftp)
{
    const auto kind = in.whole(0, 2);
    if (!kind)
        return;
    if (*kind != 2)
        ftp.files.clear();
    if (*kind != 1)
        ftp.folders.clear();
    // The lists are already cleared at this point, so a failed listing leaves them empty and
    // stores 0.
    const auto entries = ftp.connection.connected() ? ftp.connection.list() : std::nullopt;
    if (entries) {
        for (const FtpEntry& entry : *entries) {
            const base::Text name = base::trimBlanks(base::fromUtf8(entry.name));
            if (name.empty())
                continue;
            if (entry.folder && *kind != 1 && name != "." && name != "..")
                ftp.folders.push_back(name);
            // A size of 3000000000 is kept as -1294967296.
            if (!entry.folder && *kind != 2)
                ftp.files.push_back({ name, static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.size)) });
        }
    }
    storeResult(in, entries.has_value());
}

} // namespace

// Operands are read in the order they stand in the program, and each is read only when the one
// before it was had; a missing one returns before the state changes. Options that change something
// or reach the server ask for the restricted mode first, while B, D, H, I, J and Q only use or set
// what is kept here.
void execFtp(Engine& engine, NetworkState& state)
{
    StatementOperands in(engine);
    FtpState& ftp = state.ftp;
    const char option = in.option();
    const auto refused = [&engine] { return refusedInRestrictedMode(engine); };
    const auto remote = [&in]() -> std::optional<std::string> {
        const auto text = in.trimmedText();
        return text ? std::optional(base::toUtf8(*text).bytes()) : std::nullopt;
    };
    switch (option) {
    case 'A': {
        if (refused())
            return;
        const auto mode = in.whole(0, 1);
        if (!mode)
            return;
        ftp.emptyListing();
        // Only the flag changes: mode 0 does not close a connection that is open.
        engine.InternetSessionOpen = static_cast<std::int16_t>(*mode);
        break;
    }
    case 'B':
        in.storeNumber(engine.InternetSessionOpen ? 1 : 0);
        break;
    case 'C': {
        if (refused())
            return;
        const auto server = in.trimmedText();
        const auto user = server ? in.trimmedText() : std::nullopt;
        const auto password = user ? in.trimmedText() : std::nullopt;
        // Each operand depends on the one before, so a password that is present means that server
        // and user are present too.
        if (!password)
            return;
        ftp.emptyListing();
        // The flag stays 1 even when the login fails; option B reports this flag, option D the
        // connection itself.
        engine.InternetSessionOpen = 1;
        // The port is kept as a signed 16-bit number, and the cast brings back the upper half:
        // -15536 connects to port 50000.
        ftp.connection.connect(base::toUtf8(*server).bytes(), static_cast<std::uint16_t>(state.ftpPort),
            base::toUtf8(*user).bytes(), base::toUtf8(*password).bytes());
        storeResult(in, ftp.connection.connected());
        break;
    }
    case 'D':
        storeResult(in, ftp.connection.connected());
        break;
    case 'E':
        if (refused())
            return;
        ftp.connection.close();
        ftp.emptyListing();
        break;
    case 'F': {
        if (refused())
            return;
        const auto folder = in.text();
        if (!folder)
            return;
        // The old listing goes even when the server refuses the new folder.
        ftp.emptyListing();
        const bool changed = ftp.connection.connected()
            && ftp.connection.changeFolder(folder->empty() ? "/" : base::toUtf8(*folder).bytes());
        storeResult(in, changed);
        break;
    }
    case 'G':
        if (refused())
            return;
        listFolder(in, ftp);
        break;
    case 'H':
        // The file count is stored only when the folder count could be, since its variable follows
        // in the program.
        if (in.storeNumber(static_cast<double>(ftp.folders.size())))
            in.storeNumber(static_cast<double>(ftp.files.size()));
        break;
    case 'I': {
        const auto index = in.whole(0, 65535);
        const auto target = index ? in.textVariable() : std::nullopt;
        if (!target)
            return;
        const auto at = static_cast<std::size_t>(*index);
        // Indexes start at 0, and one past the end stores an empty text rather than failing.
        in.storeText(*target, at < ftp.folders.size() ? ftp.folders[at] : base::Text());
        break;
    }
    case 'J': {
        const auto index = in.whole(0, 65535);
        const auto target = index ? in.textVariable() : std::nullopt;
        if (!target)
            return;
        const auto at = static_cast<std::size_t>(*index);
        const bool listed = at < ftp.files.size();
        in.storeText(*target, listed ? ftp.files[at].name : base::Text());
        // A file past the end gets size 0 beside its empty name.
        in.storeNumber(listed ? ftp.files[at].size : 0);
        break;
    }
    case 'K':
    case 'L': {
        if (refused())
            return;
        const auto name = remote();
        const auto local = name ? in.trimmedText() : std::nullopt;
        if (!local)
            return;
        storeResult(in, transfer(engine, ftp.connection, option, *name, *local));
        break;
    }
    case 'M':
    case 'O':
    case 'P': {
        if (refused())
            return;
        const auto name = remote();
        if (!name)
            return;
        const bool done = option == 'M' ? ftp.connection.remove(*name)
            : option == 'O'             ? ftp.connection.removeFolder(*name)
                                        : ftp.connection.makeFolder(*name);
        storeResult(in, done);
        break;
    }
    case 'N': {
        if (refused())
            return;
        const auto from = remote();
        // Both names must be usable operands before anything is sent; the new one is resolved like
        // the old one, against the current folder.
        const auto to = from ? remote() : std::nullopt;
        if (!to)
            return;
        storeResult(in, ftp.connection.rename(*from, *to));
        break;
    }
    case 'Q': {
        const auto port = in.number();
        if (!port)
            return;
        const double whole = std::trunc(*port);
        // The range is tested before the cast, which would be undefined outside it. A value out of
        // range, or not a number, leaves the port as it was; 21.9 sets 21. The new port counts
        // from the next option C.
        if (whole >= -32768 && whole <= 32767)
            state.ftpPort = static_cast<std::int16_t>(whole);
        break;
    }
    default:
        break;
    }
}

} // namespace kiv

/*
 * Turns the names a program gives into absolute remote paths, and listing text into entries.
 * connect has the module fill m_connection; later requests resolve their names against m_folder
 * through remotePath, then go to that connection directly or as FTP commands through command. list
 * needs no name and sends m_folder itself. Without a connection these requests give false or
 * nothing. Since the paths sent are absolute, m_folder alone decides where a relative name leads,
 * not the folder the server believes current.
 */
#include "kiv/statements/network/ftp_client.h"

#include "base/leading_number.h"
#include "base/module_entry.h"
#include "base/text.h"

#include <algorithm>
#include <limits>

namespace kiv {

namespace {

bool holdsLineBreak(std::string_view text)
{
    // A zero byte counts as well, because the texts reach libcurl as C strings and would be cut
    // there.
    return text.find_first_of("\r\n") != std::string_view::npos || text.find('\0') != std::string_view::npos;
}

// "/a/./b/../c" as "/a/c"; ".." above the root stays at the root.
std::string normalisedPath(std::string_view path)
{
    // Empty parts and "." are skipped, so the result starts with "/", has no doubled slash and
    // ends in one only when it is the root: "/a//b/" gives "/a/b".
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const auto& part : parts)
        result += "/" + part;
    return result.empty() ? "/" : result;
}

// A size fact or field: the digits it starts with; a size past 64 bits as the largest one.
std::uint64_t sizeField(std::string_view text)
{
    const double size = base::leadingNumber(text, { .blanks = base::Blanks::None, .sign = false, .fraction = false });
    constexpr double Past64Bits = 18446744073709551616.0;
    // Converting a double of 2^64 or more to the integer would be undefined, so the comparison
    // comes first. Sizes above 2^53 may be rounded on their way through the double.
    return size < Past64Bits ? static_cast<std::uint64_t>(size) : std::numeric_limits<std::uint64_t>::max();
}

// "type=dir;size=0; name": the facts, then a blank and the name.
std::optional<FtpEntry> machineEntry(std::string_view line)
{
    // The first blank ends the facts, so the name may hold blanks itself: "type=file;size=5; my
    // notes" names "my notes".
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    FtpEntry entry;
    entry.name = std::string(line.substr(blank + 1));
    // Fact names and types may come in either case, so only this part is lowered and the name
    // keeps its own.
    const std::string facts = base::lowerCase(line.substr(0, blank));
    std::size_t start = 0;
    while (start < facts.size()) {
        auto end = facts.find(';', start);
        if (end == std::string::npos)
            end = facts.size();
        const std::string_view fact = std::string_view(facts).substr(start, end - start);
        if (fact.starts_with("type=")) {
            const auto type = fact.substr(5);
            // These types stand for the listed folder itself and its parent, which are not entries
            // of it.
            if (type == "cdir" || type == "pdir")
                return std::nullopt;
            // Another type, or no type fact at all, leaves the entry a file.
            entry.folder = type == "dir";
        } else if (fact.starts_with("size=")) {
            entry.size = sizeField(fact.substr(5));
        }
        start = end + 1;
    }
    return entry;
}

// "drwxr-xr-x 2 user group 4096 Jan 1 12:00 name": eight fields, then the name.
std::optional<FtpEntry> unixEntry(std::string_view line)
{
    if (line.empty() || line.starts_with("total"))
        return std::nullopt;
    std::size_t at = 0;
    std::vector<std::string_view> fields;
    // Columns are padded with runs of blanks, so each field starts after skipping them. A line
    // that ends before the eighth field is no entry.
    while (fields.size() < 8) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        const auto end = std::min(line.find(' ', at), line.size());
        if (at >= end)
            return std::nullopt;
        fields.push_back(line.substr(at, end - at));
        at = end;
    }
    while (at < line.size() && line[at] == ' ')
        ++at;
    FtpEntry entry;
    entry.name = std::string(line.substr(at));
    entry.folder = fields[0].starts_with('d');
    // In the example above, fields[4] is "4096".
    entry.size = sizeField(fields[4]);
    // A symbolic link shows its target behind the name: "www -> /srv/www" is kept as "www". It
    // counts as a file, since its mode starts with "l" and not "d".
    if (fields[0].starts_with('l')) {
        const auto arrow = entry.name.find(" -> ");
        if (arrow != std::string::npos)
            entry.name.resize(arrow);
    }
    return entry;
}

} // namespace

FtpClient::FtpClient() = default;
FtpClient::~FtpClient() = default;

bool FtpClient::connect(std::string_view server, int port, std::string_view user, std::string_view password)
{
    // The old connection goes first, so a refused argument or login leaves none, and the current
    // folder is the root again.
    close();
    if (server.empty() || holdsLineBreak(server) || holdsLineBreak(user) || holdsLineBreak(password)
        || server.find_first_of("/@?#") != std::string_view::npos || port <= 0 || port > 65535)
        return false;
    // Loaded on the first login: a program that makes none never loads libcurl.
    static auto* const logIn = base::moduleFunction<FtpLoginFunction>(FtpModule, FtpLoginEntry);
    // The static keeps a null result as well, so a module that failed to load is not looked for
    // again by later logins.
    if (!logIn)
        return false;
    logIn({ std::string(server), port, user.empty() ? "anonymous" : std::string(user), std::string(password) }, m_connection);
    return m_connection != nullptr;
}

void FtpClient::close()
{
    m_connection.reset();
    m_folder = "/";
}

std::optional<std::string> FtpClient::remotePath(std::string_view name) const
{
    if (name.empty() || holdsLineBreak(name))
        return std::nullopt;
    // In the folder "/pub", "a" gives "/pub/a" and "../x" gives "/x". At the root the joined text
    // starts with two slashes, which the normalising reduces to one.
    return normalisedPath(name.starts_with('/') ? std::string(name) : m_folder + "/" + std::string(name));
}

bool FtpClient::command(const std::vector<std::string>& commands)
{
    return m_connection && m_connection->command(commands);
}

bool FtpClient::changeFolder(std::string_view folder)
{
    const auto path = remotePath(folder);
    // CWD serves to ask whether the server accepts the folder; on a refusal m_folder stays as it
    // was.
    if (!path || !command({ "CWD " + *path }))
        return false;
    m_folder = *path;
    return true;
}

std::optional<std::vector<FtpEntry>> FtpClient::list()
{
    if (!m_connection)
        return std::nullopt;
    // MLSD is tried first because its form is fixed; LIST follows when that request fails. An
    // empty folder gives an empty text, which still counts as a listing and ends the loop.
    for (const bool machineForm : { true, false }) {
        if (const auto listing = m_connection->list(m_folder, machineForm))
            return parseFtpListing(*listing, machineForm);
    }
    return std::nullopt;
}

std::optional<std::string> FtpClient::download(std::string_view remote)
{
    const auto path = remotePath(remote);
    if (!m_connection || !path)
        return std::nullopt;
    return m_connection->download(*path);
}

bool FtpClient::upload(std::string_view bytes, std::string_view remote)
{
    const auto path = remotePath(remote);
    return m_connection && path && m_connection->upload(*path, bytes);
}

bool FtpClient::remove(std::string_view remote)
{
    const auto path = remotePath(remote);
    return path && command({ "DELE " + *path });
}

bool FtpClient::rename(std::string_view from, std::string_view to)
{
    const auto source = remotePath(from);
    const auto target = remotePath(to);
    // The server expects RNTO directly after RNFR, so both travel in one request, and a refused
    // RNFR keeps RNTO from being sent.
    return source && target && command({ "RNFR " + *source, "RNTO " + *target });
}

bool FtpClient::makeFolder(std::string_view folder)
{
    const auto path = remotePath(folder);
    return path && command({ "MKD " + *path });
}

bool FtpClient::removeFolder(std::string_view folder)
{
    const auto path = remotePath(folder);
    return path && command({ "RMD " + *path });
}

std::vector<FtpEntry> parseFtpListing(std::string_view listing, bool machineForm)
{
    std::vector<FtpEntry> entries;
    std::size_t start = 0;
    while (start < listing.size()) {
        auto end = listing.find('\n', start);
        // The last line may lack its line break.
        if (end == std::string_view::npos)
            end = listing.size();
        std::string_view line = listing.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Lines that cannot be read as an entry are left out without failing the listing.
        if (auto entry = machineForm ? machineEntry(line) : unixEntry(line))
            entries.push_back(std::move(*entry));
        start = end + 1;
    }
    return entries;
}

} // namespace kiv

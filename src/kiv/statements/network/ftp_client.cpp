#include "kiv/statements/network/ftp_client.h"

#include "base/replacing_file.h"
#include "base/text.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

namespace kiv {

namespace {

constexpr long ConnectTimeoutSeconds = 10;
constexpr long ResponseTimeoutSeconds = 15;
constexpr long StalledSeconds = 30;

void initialiseCurl()
{
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

std::size_t appendBytes(char* data, std::size_t size, std::size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

struct UploadSource {
    std::string_view bytes;
    std::size_t sent = 0;
};

std::size_t readBytes(char* buffer, std::size_t size, std::size_t count, void* source)
{
    auto& upload = *static_cast<UploadSource*>(source);
    const std::size_t length = std::min(size * count, upload.bytes.size() - upload.sent);
    std::memcpy(buffer, upload.bytes.data() + upload.sent, length);
    upload.sent += length;
    return length;
}

// The curl list of commands, freed with it.
class CommandList {
public:
    explicit CommandList(const std::vector<std::string>& commands)
    {
        for (const auto& command : commands)
            m_list = curl_slist_append(m_list, command.c_str());
    }
    ~CommandList() { curl_slist_free_all(m_list); }
    CommandList(const CommandList&) = delete;
    CommandList& operator=(const CommandList&) = delete;
    curl_slist* get() const { return m_list; }

private:
    curl_slist* m_list = nullptr;
};

bool holdsLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos || text.find('\0') != std::string_view::npos;
}

// "/a/./b/../c" as "/a/c"; ".." above the root stays at the root.
std::string normalisedPath(std::string_view path)
{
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

std::uint64_t leadingNumber(std::string_view text)
{
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

// "type=dir;size=0; name": the facts, then a blank and the name.
std::optional<FtpEntry> machineEntry(std::string_view line)
{
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    FtpEntry entry;
    entry.name = std::string(line.substr(blank + 1));
    const std::string facts = base::lowerCase(line.substr(0, blank));
    std::size_t start = 0;
    while (start < facts.size()) {
        auto end = facts.find(';', start);
        if (end == std::string::npos)
            end = facts.size();
        const std::string_view fact = std::string_view(facts).substr(start, end - start);
        if (fact.starts_with("type=")) {
            const auto type = fact.substr(5);
            if (type == "cdir" || type == "pdir")
                return std::nullopt;
            entry.folder = type == "dir";
        } else if (fact.starts_with("size=")) {
            entry.size = leadingNumber(fact.substr(5));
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
    entry.size = leadingNumber(fields[4]);
    if (fields[0].starts_with('l')) {
        const auto arrow = entry.name.find(" -> ");
        if (arrow != std::string::npos)
            entry.name.resize(arrow);
    }
    return entry;
}

} // namespace

struct FtpClient::Session {
    CURL* handle = nullptr;
    std::string base; // "ftp://server:port"
    std::string user;
    std::string password;
    ~Session()
    {
        if (handle)
            curl_easy_cleanup(handle);
    }

    // The handle set for one request on url, the connection kept.
    CURL* prepare(const std::string& url)
    {
        curl_easy_reset(handle);
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, password.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        curl_easy_setopt(handle, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
        curl_easy_setopt(handle, CURLOPT_TRANSFERTEXT, 0L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, ResponseTimeoutSeconds);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, StalledSeconds);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        return handle;
    }

    // The address of an absolute remote path; a folder's ends in "/".
    std::string address(const std::string& path, bool folder) const
    {
        std::string url = base + "/%2F";
        std::size_t start = 1;
        while (start < path.size()) {
            auto end = path.find('/', start);
            if (end == std::string::npos)
                end = path.size();
            char* escaped = curl_easy_escape(handle, path.data() + start, static_cast<int>(end - start));
            if (escaped) {
                url += escaped;
                curl_free(escaped);
            }
            if (end < path.size())
                url += '/';
            start = end + 1;
        }
        if (folder && !url.ends_with('/') && !url.ends_with("%2F"))
            url += '/';
        return url;
    }
};

FtpClient::FtpClient() = default;
FtpClient::~FtpClient() = default;

bool FtpClient::connect(std::string_view server, int port, std::string_view user, std::string_view password)
{
    close();
    if (server.empty() || holdsLineBreak(server) || holdsLineBreak(user) || holdsLineBreak(password)
        || server.find_first_of("/@?#") != std::string_view::npos || port <= 0 || port > 65535)
        return false;
    initialiseCurl();
    auto session = std::make_unique<Session>();
    session->handle = curl_easy_init();
    if (!session->handle)
        return false;
    const std::string host(server);
    session->base = "ftp://" + (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" + std::to_string(port);
    session->user = user.empty() ? "anonymous" : std::string(user);
    session->password = std::string(password);
    CURL* handle = session->prepare(session->base + "/");
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    if (curl_easy_perform(handle) != CURLE_OK)
        return false;
    m_session = std::move(session);
    m_folder = "/";
    return true;
}

void FtpClient::close()
{
    m_session.reset();
    m_folder = "/";
}

std::optional<std::string> FtpClient::remotePath(std::string_view name) const
{
    if (name.empty() || holdsLineBreak(name))
        return std::nullopt;
    return normalisedPath(name.starts_with('/') ? std::string(name) : m_folder + "/" + std::string(name));
}

bool FtpClient::command(const std::vector<std::string>& commands)
{
    if (!m_session)
        return false;
    const CommandList list(commands);
    CURL* handle = m_session->prepare(m_session->base + "/");
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(handle, CURLOPT_QUOTE, list.get());
    return curl_easy_perform(handle) == CURLE_OK;
}

bool FtpClient::changeFolder(std::string_view folder)
{
    const auto path = remotePath(folder);
    if (!path || !command({ "CWD " + *path }))
        return false;
    m_folder = *path;
    return true;
}

std::optional<std::vector<FtpEntry>> FtpClient::list()
{
    if (!m_session)
        return std::nullopt;
    for (const bool machineForm : { true, false }) {
        std::string listing;
        CURL* handle = m_session->prepare(m_session->address(m_folder, true));
        if (machineForm)
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "MLSD");
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBytes);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &listing);
        if (curl_easy_perform(handle) == CURLE_OK)
            return parseFtpListing(listing, machineForm);
    }
    return std::nullopt;
}

bool FtpClient::download(std::string_view remote, const std::filesystem::path& local)
{
    const auto path = remotePath(remote);
    if (!m_session || !path)
        return false;
    std::string bytes;
    CURL* handle = m_session->prepare(m_session->address(*path, false));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &bytes);
    if (curl_easy_perform(handle) != CURLE_OK)
        return false;
    return base::writeWholeFile(local, bytes);
}

bool FtpClient::upload(const std::filesystem::path& local, std::string_view remote)
{
    const auto path = remotePath(remote);
    std::string bytes;
    if (!m_session || !path || !base::readWholeFile(local, bytes))
        return false;
    UploadSource source { bytes };
    CURL* handle = m_session->prepare(m_session->address(*path, false));
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, readBytes);
    curl_easy_setopt(handle, CURLOPT_READDATA, &source);
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    return curl_easy_perform(handle) == CURLE_OK;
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
        if (end == std::string_view::npos)
            end = listing.size();
        std::string_view line = listing.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (auto entry = machineForm ? machineEntry(line) : unixEntry(line))
            entries.push_back(std::move(*entry));
        start = end + 1;
    }
    return entries;
}

} // namespace kiv

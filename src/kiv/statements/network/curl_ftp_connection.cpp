// The FTP module: connections over libcurl in passive mode, binary transfers,
// TLS when the server offers it.

#include "kiv/statements/network/ftp_connection.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace kiv {

namespace {

// libcurl's options are variadic and read a long here, so these constants have that type and the
// enum values below are cast to it.
constexpr long ConnectTimeoutSeconds = 10;
constexpr long ResponseTimeoutSeconds = 15;
constexpr long StalledSeconds = 30;

void initialiseCurl()
{
    // The initialiser of a local static runs on the first call only, so later logins do not repeat
    // the global set-up.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

std::size_t appendBytes(char* data, std::size_t size, std::size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    // libcurl aborts the transfer when the count returned differs from the count it handed over.
    return size * count;
}

// The bytes are only viewed, so the caller's buffer must outlive the request that reads them.
struct UploadSource {
    std::string_view bytes;
    std::size_t sent = 0;
};

std::size_t readBytes(char* buffer, std::size_t size, std::size_t count, void* source)
{
    auto& upload = *static_cast<UploadSource*>(source);
    // The rest of the bytes caps each read: ten bytes through a buffer of four go out as 4, 4 and
    // 2, and a further call returns 0, which libcurl takes as the end of the data.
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
        // Each text is copied by the append, which returns the head of the list; with no commands
        // the list stays null.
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

class CurlFtpConnection final : public FtpConnection {
public:
    CurlFtpConnection(CURL* handle, const FtpLogin& login)
        : m_handle(handle)
        , m_base("ftp://" + (login.server.find(':') != std::string::npos ? "[" + login.server + "]" : login.server) + ":"
              + std::to_string(login.port))
        , m_user(login.user)
        , m_password(login.password)
    {
    }
    ~CurlFtpConnection() override { curl_easy_cleanup(m_handle); }
    CurlFtpConnection(const CurlFtpConnection&) = delete;
    CurlFtpConnection& operator=(const CurlFtpConnection&) = delete;

    bool logIn()
    {
        // A request without a body on the root connects and logs in but transfers nothing, so its
        // result tells whether the login worked.
        CURL* handle = prepare(m_base + "/");
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        return curl_easy_perform(handle) == CURLE_OK;
    }

    bool command(const std::vector<std::string>& commands) override
    {
        // libcurl keeps only the pointer to the list, so the list has to live until the request
        // has been performed.
        const CommandList list(commands);
        CURL* handle = prepare(m_base + "/");
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        // Quoted commands go out in order after the login; one that the server refuses fails the
        // request and the commands behind it are not sent.
        curl_easy_setopt(handle, CURLOPT_QUOTE, list.get());
        return curl_easy_perform(handle) == CURLE_OK;
    }

    std::optional<std::string> list(const std::string& folder, bool machineForm) override
    {
        std::string listing;
        CURL* handle = prepare(address(folder, true));
        // MLSD takes the place of the LIST that libcurl sends by itself for a folder address.
        if (machineForm)
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "MLSD");
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBytes);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &listing);
        if (curl_easy_perform(handle) != CURLE_OK)
            return std::nullopt;
        return listing;
    }

    std::optional<std::string> download(const std::string& path) override
    {
        std::string bytes;
        CURL* handle = prepare(address(path, false));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBytes);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &bytes);
        // Bytes received before a failure are dropped, so a caller never gets part of a file.
        if (curl_easy_perform(handle) != CURLE_OK)
            return std::nullopt;
        return bytes;
    }

    bool upload(const std::string& path, std::string_view bytes) override
    {
        UploadSource source { bytes };
        CURL* handle = prepare(address(path, false));
        curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(handle, CURLOPT_READFUNCTION, readBytes);
        curl_easy_setopt(handle, CURLOPT_READDATA, &source);
        // The announced size lets libcurl tell a complete upload from one that ended early.
        curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
        return curl_easy_perform(handle) == CURLE_OK;
    }

private:
    // The handle set for one request on url, the connection kept.
    CURL* prepare(const std::string& url)
    {
        // The reset clears the options of the previous request, such as NOBODY or UPLOAD, but
        // keeps the open connection for reuse. It clears the login and the limits too, so they are
        // set again each time.
        curl_easy_reset(m_handle);
        // libcurl copies text options, so url may be a temporary of the caller.
        curl_easy_setopt(m_handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(m_handle, CURLOPT_USERNAME, m_user.c_str());
        curl_easy_setopt(m_handle, CURLOPT_PASSWORD, m_password.c_str());
        curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(m_handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        // The full path goes into the transfer command itself, without a CWD for each folder on
        // the way.
        curl_easy_setopt(m_handle, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
        curl_easy_setopt(m_handle, CURLOPT_TRANSFERTEXT, 0L);
        curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        curl_easy_setopt(m_handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, ResponseTimeoutSeconds);
        // Together with the next option this ends a transfer that stays below one byte a second
        // for 30 seconds; a slow one that still moves may take any time.
        curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, StalledSeconds);
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        return m_handle;
    }

    // The address of an absolute remote path; a folder's ends in "/".
    std::string address(const std::string& path, bool folder) const
    {
        // An FTP address is relative to the login folder, and the encoded slash makes it start at
        // the root. The file "/a b/c" becomes "/%2Fa%20b/c" after the base.
        std::string url = m_base + "/%2F";
        std::size_t start = 1;
        while (start < path.size()) {
            auto end = path.find('/', start);
            if (end == std::string::npos)
                end = path.size();
            // Parts are escaped one by one so that the slashes between them survive. A length of 0
            // would make libcurl measure the text itself, so path must hold no empty part;
            // normalisedPath in the client leaves none.
            char* escaped = curl_easy_escape(m_handle, path.data() + start, static_cast<int>(end - start));
            if (escaped) {
                url += escaped;
                curl_free(escaped);
            }
            if (end < path.size())
                url += '/';
            start = end + 1;
        }
        // The final slash makes libcurl list a folder rather than fetch a file; the root already
        // ends in its encoded slash.
        if (folder && !url.ends_with('/') && !url.ends_with("%2F"))
            url += '/';
        return url;
    }

    CURL* m_handle;
    std::string m_base; // "ftp://server:port"
    std::string m_user;
    std::string m_password;
};

} // namespace

} // namespace kiv

extern "C" void qaros_ftp_login(const kiv::FtpLogin& login, std::unique_ptr<kiv::FtpConnection>& connection)
{
    // The loader finds this function by name alone, so this check ties its signature to the type
    // the client calls it through.
    static_assert(std::is_same_v<decltype(qaros_ftp_login), kiv::FtpLoginFunction>);
    // Emptied first, so that every early return and a failed login leave the caller without a
    // connection.
    connection.reset();
    kiv::initialiseCurl();
    CURL* handle = curl_easy_init();
    if (!handle)
        return;
    auto made = std::make_unique<kiv::CurlFtpConnection>(handle, login);
    // After a failed login made still owns the object, and its destructor frees the handle.
    if (made->logIn())
        connection = std::move(made);
}

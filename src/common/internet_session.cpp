/*
 * Downloads through the client of the HTTP module and keeps this machine's name and addresses.
 * download opens the session itself and leaves the answer in m_buffer; downloadBytes moves it out
 * and closes the session. SetIntranetAddressFor fills the three host texts together, once the name
 * resolves.
 */
#include "common/internet_session.h"

#include "base/module_entry.h"
#include "base/pinger.h"
#include "base/system_facts.h"
#include "base/text.h"
#include "common/http_client.h"

namespace common {

InternetSession::InternetSession() = default;
InternetSession::~InternetSession() = default;

void InternetSession::open(int mode)
{
    // Mode 1 makes a client or keeps the present one; another mode drops it.
    if (mode != 1) {
        m_client.reset();
        return;
    }
    // Loaded with the first session: a desktop that downloads nothing never loads Qt Network.
    static auto* const create = base::moduleFunction<HttpClientFunction>(HttpClientModule, HttpClientEntry);
    if (!m_client && create)
        m_client.reset(create());
}

bool InternetSession::download(std::string_view url)
{
    open(1);
    m_buffer.clear();
    std::string received;
    // A failed download leaves m_buffer empty, since a partial answer stays in received.
    if (!m_client || !m_client->get(base::toUtf8(url), m_timeoutMs, MaxDownloadBytes, received))
        return false;
    m_buffer = std::move(received);
    return true;
}

bool InternetSession::downloadBytes(std::string_view address, std::string& bytes)
{
    const bool fetched = download(address);
    bytes = std::move(m_buffer);
    // A moved-from string has no specified content, so it is emptied explicitly.
    m_buffer.clear();
    open(0);
    return fetched;
}

InternetSession& TheInternetSession()
{
    static InternetSession session;
    return session;
}

std::string& HostName()
{
    static std::string name;
    return name;
}

std::string& HostAddress()
{
    static std::string address;
    return address;
}

std::string& IntranetAddress()
{
    static std::string address;
    return address;
}

void InitIntranetAddress()
{
    SetIntranetAddressFor(base::hostName());
}

void SetIntranetAddressFor(std::string_view hostName)
{
    const base::Ipv4 address = base::ResolveHostAddress(hostName);
    // An unresolved name leaves all three texts as they were.
    if (!address)
        return;
    HostName() = std::string(hostName);
    HostAddress() = base::FormatDottedAddress(address);
    IntranetAddress() = "http://" + base::trimBlanks(base::TextView(HostName())).bytes();
}

base::Text CompleteFolderUrl(base::TextView url)
{
    base::Text address = base::trimBlanks(url);
    if (address.empty() || address.back() == '/')
        return address;
    const auto slash = address.rfind('/');
    // Only the part after the last slash is searched: "a.htm/b" still gains a "/".
    const std::size_t first = slash == std::string::npos ? 0 : slash;
    for (std::size_t at = address.size(); at-- > first;) {
        if (address[at] != '.')
            continue;
        // Four characters are compared, so "docs/a.html" matches ".htm" and stays, while
        // "docs/v1.2" becomes "docs/v1.2/".
        const base::Text suffix = base::lowerCase(address.substr(at, 4));
        if (suffix == ".php" || suffix == ".htm" || suffix == ".rtf" || suffix == ".pdf")
            return address;
    }
    return address + "/";
}

}

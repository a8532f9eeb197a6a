#include "common/internet_session.h"

#include "base/replacing_file.h"
#include "base/text.h"

#include <QHostAddress>
#include <QHostInfo>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace common {

InternetSession::InternetSession() = default;
InternetSession::~InternetSession() = default;

void InternetSession::open(int mode)
{
    if (mode != 1) {
        m_manager.reset();
        return;
    }
    if (!m_manager)
        m_manager = std::make_unique<QNetworkAccessManager>();
}

bool InternetSession::download(std::string_view url, const std::filesystem::path& file)
{
    open(1);
    m_buffer.clear();
    const QUrl address(QString::fromLatin1(url.data(), static_cast<qsizetype>(url.size())));
    if (!address.isValid() || address.scheme().isEmpty())
        return false;
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kiv"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_timeoutMs);

    std::unique_ptr<QNetworkReply> reply(m_manager->get(request));
    std::string received;
    bool tooLong = false;
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray block = reply->readAll();
        if (static_cast<std::int64_t>(received.size()) + block.size() > MaxDownloadBytes) {
            tooLong = true;
            reply->abort();
            return;
        }
        received.append(block.constData(), static_cast<std::size_t>(block.size()));
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const QByteArray rest = reply->readAll();
    received.append(rest.constData(), static_cast<std::size_t>(rest.size()));

    // A server that answered (whatever its status) delivered a page.
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const bool cut = reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError
        || reply->error() == QNetworkReply::RemoteHostClosedError;
    if (tooLong || !answered || cut)
        return false;
    m_buffer = std::move(received);
    if (!file.empty())
        return base::writeWholeFile(file, m_buffer);
    return true;
}

bool InternetSession::downloadToFile(std::string_view address, const std::filesystem::path& file)
{
    const bool fetched = download(address, file);
    open(0);
    m_buffer.clear();
    return fetched;
}

bool InternetSession::downloadBytes(std::string_view address, std::string& bytes)
{
    const bool fetched = download(address);
    bytes = std::move(m_buffer);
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
    const QString name = QHostInfo::localHostName();
    if (name.isEmpty())
        return;
    HostName() = name.toStdString();
    HostAddress().clear();
    for (const QHostAddress& address : QHostInfo::fromName(name).addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            HostAddress() = address.toString().toStdString();
            break;
        }
    }
    IntranetAddress() = "http://" + base::trimBlanks(HostName());
}

std::string CompleteFolderUrl(std::string_view url)
{
    std::string address = base::trimBlanks(url);
    if (address.empty() || address.back() == '/')
        return address;
    const auto slash = address.rfind('/');
    const std::size_t first = slash == std::string::npos ? 0 : slash;
    for (std::size_t at = address.size(); at-- > first;) {
        if (address[at] != '.')
            continue;
        const std::string suffix = base::lowerCase(std::string_view(address).substr(at, 4));
        if (suffix == ".php" || suffix == ".htm" || suffix == ".rtf" || suffix == ".pdf")
            return address;
    }
    return address + "/";
}

}

// The HTTP client module: downloads through Qt Network.

#include "common/http_client.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>
#include <type_traits>

namespace common {

namespace {

// Turns Qt's asynchronous request into a blocking call by running an event loop until the reply
// finishes. Other events of the calling thread are handled meanwhile, so its slots and timers can
// run before get returns.
class NetworkClient final : public HttpClient {
public:
    bool get(const base::Utf8& url, int timeoutMs, std::int64_t maxBytes, std::string& received) override;

private:
    QNetworkAccessManager m_manager;
};

bool NetworkClient::get(const base::Utf8& url, int timeoutMs, std::int64_t maxBytes, std::string& received)
{
    received.clear();
    const QUrl address = QUrl::fromEncoded(QByteArray::fromStdString(url.bytes()));
    // A text such as "host/page" parses as a valid relative URL, hence the separate test for a
    // scheme.
    if (!address.isValid() || address.scheme().isEmpty())
        return false;
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kiv"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Follows redirects, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);

    // The manager does not delete replies. The loop is declared later and destroyed first, which
    // ends the connections before the reply and the captured locals go.
    std::unique_ptr<QNetworkReply> reply(m_manager.get(request));
    bool tooLong = false;
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray block = reply->readAll();
        // Tested before appending: with 900 bytes held and a limit of 1000, a block of 100 passes
        // and one of 101 aborts.
        if (static_cast<std::int64_t>(received.size()) + block.size() > maxBytes) {
            tooLong = true;
            reply->abort();
            return;
        }
        received.append(block.constData(), static_cast<std::size_t>(block.size()));
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply already finished would not signal again, and the loop would never end.
    if (!reply->isFinished())
        loop.exec();
    const QByteArray rest = reply->readAll();
    received.append(rest.constData(), static_cast<std::size_t>(rest.size()));

    // A server that answered (whatever its status) delivered a page.
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // The status arrives before the body, so it does not prove the body complete; these errors
    // mark one that broke off.
    const bool cut = reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError
        || reply->error() == QNetworkReply::RemoteHostClosedError;
    return !tooLong && answered && !cut;
}

}

}

// C linkage keeps the name unmangled, so it can be looked up as HttpClientEntry. The caller owns
// the new client.
extern "C" common::HttpClient* qaros_create_http_client()
{
    static_assert(std::is_same_v<decltype(qaros_create_http_client), common::HttpClientFunction>);
    return new common::NetworkClient();
}

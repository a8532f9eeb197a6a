/*
 * Decides whether a page's request is blocked, loaded as it is or sent to the served folder.
 * interceptRequest takes its answer from addressToLoad, which applies the rules set on the filter;
 * with neither set, each address passes unchanged.
 */
#include "web/local_requests.h"

#include "web/served_folders.h"
#include "web/web_view.h"

#include <QDir>
#include <QUrl>

namespace web {

bool isLocalRequest(const QUrl& url, const QString& fileRoot)
{
    const QString scheme = url.scheme();
    if (scheme == "data" || scheme == "qrc" || scheme == "about" || scheme == ServedScheme)
        return true;
    if (scheme != "file" || !url.host().isEmpty())
        return false;
    // The slash added to both sides makes the match end at a folder name: under /a/b, /a/b and
    // /a/b/c pass but /a/bc does not.
    const QString root = QDir::cleanPath(fileRoot) + '/';
    return (QDir::cleanPath(url.path()) + '/').startsWith(root);
}

QUrl servedFileAddress(const QUrl& file, const QUrl& base)
{
    QUrl served = file;
    served.setScheme(base.scheme());
    served.setHost(base.host());
    return served;
}

QString fileAddressOfServed(const QString& address, const QUrl& base)
{
    const QString prefix = base.scheme() + "://" + base.host() + '/';
    return address.startsWith(prefix, Qt::CaseInsensitive) ? "file://" + address.mid(prefix.size() - 1) : address;
}

RequestFilter::RequestFilter(QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent)
{
}

void RequestFilter::setLocalOnly(const QString& fileRoot)
{
    if (!m_fileRoot)
        m_fileRoot = fileRoot;
}

void RequestFilter::checkFileAddresses(std::function<bool(const QString&)> allowed, const QUrl& servedFiles)
{
    if (m_allowed)
        return;
    m_allowed = std::move(allowed);
    m_servedFiles = servedFiles;
}

std::optional<QUrl> RequestFilter::addressToLoad(const QUrl& url) const
{
    // Both rules judge the address as requested, before it is rewritten.
    if ((m_fileRoot && !isLocalRequest(url, *m_fileRoot)) || (m_allowed && !fileAddressAllowed(url, m_allowed)))
        return std::nullopt;
    if (m_allowed && url.scheme() == QLatin1String("file"))
        return servedFileAddress(url, m_servedFiles);
    return url;
}

void RequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QUrl url = info.requestUrl();
    const std::optional<QUrl> load = addressToLoad(url);
    info.block(!load);
    // An unchanged address is let through, as a redirect to itself would only start the request
    // over.
    if (load && *load != url)
        info.redirect(*load);
}

}

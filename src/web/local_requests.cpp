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
    const QString root = QDir::cleanPath(fileRoot) + '/';
    return (QDir::cleanPath(url.path()) + '/').startsWith(root);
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

void RequestFilter::checkFileAddresses(std::function<bool(const QString&)> allowed)
{
    if (!m_allowed)
        m_allowed = std::move(allowed);
}

void RequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QUrl url = info.requestUrl();
    info.block((m_fileRoot && !isLocalRequest(url, *m_fileRoot)) || (m_allowed && !fileAddressAllowed(url, m_allowed)));
}

}

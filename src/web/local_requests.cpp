#include "web/local_requests.h"

#include "web/web_view.h"

#include <QDir>
#include <QUrl>

namespace web {

bool isLocalRequest(const QUrl& url, const QString& fileRoot)
{
    const QString scheme = url.scheme();
    if (scheme == "data" || scheme == "qrc" || scheme == "about")
        return true;
    if (scheme != "file" || !url.host().isEmpty())
        return false;
    const QString root = QDir::cleanPath(fileRoot) + '/';
    return (QDir::cleanPath(url.path()) + '/').startsWith(root);
}

LocalRequestsOnly::LocalRequestsOnly(const QString& fileRoot, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent)
    , m_fileRoot(fileRoot)
{
}

void LocalRequestsOnly::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    info.block(!isLocalRequest(info.requestUrl(), m_fileRoot));
}

FileRequestsChecked::FileRequestsChecked(std::function<bool(const QString&)> allowed, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent)
    , m_allowed(std::move(allowed))
{
}

void FileRequestsChecked::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    info.block(!fileAddressAllowed(info.requestUrl(), m_allowed));
}

}

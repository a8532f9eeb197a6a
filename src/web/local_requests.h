#pragma once

// The request filter of a page. Local-only, for pages that must not reach the
// network: only file: addresses under one folder, served folders (served_folders.h),
// data: and the engine's own qrc: and about: pages load; every other request is blocked before it is
// made. File addresses checked, for pages whose file: addresses must stay in a
// folder: each is checked by its local path, then sent to a served folder of
// "/" so that the engine opens none by name. A page may have both rules.

#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

#include <functional>
#include <optional>

namespace web {

// True when url is one of the local addresses above, fileRoot being an
// absolute folder.
bool isLocalRequest(const QUrl& url, const QString& fileRoot);

// A file: address's path and query under the base of a served folder of "/", and back: an
// address under that base as the file: address it stands for; any other address as it is.
QUrl servedFileAddress(const QUrl& file, const QUrl& base);
QString fileAddressOfServed(const QString& address, const QUrl& base);

class RequestFilter : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit RequestFilter(QObject* parent);

    // Each rule is set once; later calls change nothing.
    void setLocalOnly(const QString& fileRoot);
    void checkFileAddresses(std::function<bool(const QString&)> allowed, const QUrl& servedFiles);
    bool isLocalOnly() const { return m_fileRoot.has_value(); }
    // The address the engine loads for url: an allowed file: address checked by its
    // path goes to the served folder; nullopt when the rules block url.
    std::optional<QUrl> addressToLoad(const QUrl& url) const;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    std::optional<QString> m_fileRoot;
    std::function<bool(const QString&)> m_allowed;
    QUrl m_servedFiles;
};

}

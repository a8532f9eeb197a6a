#pragma once

// Request filters. For pages that must not reach the network: only file:
// addresses under one folder, data: and the engine's own qrc: and about:
// pages load; every other request is blocked before it is made. For pages
// whose file: addresses must stay in a folder: each is checked by its local path.

#include <QString>
#include <QWebEngineUrlRequestInterceptor>

#include <functional>

namespace web {

// True when url is one of the local addresses above, fileRoot being an
// absolute folder.
bool isLocalRequest(const QUrl& url, const QString& fileRoot);

class LocalRequestsOnly : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    LocalRequestsOnly(const QString& fileRoot, QObject* parent);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    const QString m_fileRoot;
};

class FileRequestsChecked : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    FileRequestsChecked(std::function<bool(const QString&)> allowed, QObject* parent);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    const std::function<bool(const QString&)> m_allowed;
};

}

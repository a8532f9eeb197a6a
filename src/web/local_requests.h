#pragma once

// A request filter for pages that must not reach the network: only file:
// addresses under one folder, data: and the engine's own qrc: and about:
// pages load; every other request is blocked before it is made.

#include <QString>
#include <QWebEngineUrlRequestInterceptor>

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

}

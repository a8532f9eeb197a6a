#include "web/served_folders.h"

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QStringDecoder>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <algorithm>
#include <map>
#include <mutex>

namespace web {

namespace {

// True for bytes that hold more than ASCII and are UTF-8 (a sequence cut at their end included).
bool holdsUtf8(const QByteArray& bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(bytes);
    return !decoder.hasError();
}

// The type of the file at path, by its name; a text that names no charset is read as
// UTF-8 when it is UTF-8, as the engine reads a file: page.
QByteArray contentType(const QString& path, QIODevice& file)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    // A type name is ASCII: letters, digits and "/+-.", none of which is encoded.
    QByteArray name = QUrl::toPercentEncoding(type.name(), "/+");
    if (type.inherits("text/plain") && holdsUtf8(file.peek(64 * 1024)))
        name += ";charset=utf-8";
    return name;
}

// The folders by the host of their base address.
class ServedFolders : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    QString add(ServedOpener open)
    {
        const QString host = QString("d%1").arg(++m_last);
        m_openers.emplace(host, std::move(open));
        return host;
    }
    void remove(const QString& host) { m_openers.erase(host); }

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QUrl url = job->requestUrl();
        const auto found = m_openers.find(url.host());
        const QString path = url.path(QUrl::FullyDecoded).mid(1);
        std::unique_ptr<QIODevice> file = found != m_openers.end() && !path.isEmpty() ? found->second(path) : nullptr;
        if (!file) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        const QByteArray type = contentType(path, *file);
        file->setParent(job);
        job->reply(type, file.release());
    }

private:
    std::map<QString, ServedOpener> m_openers;
    int m_last = 0;
};

// The handler of every profile that serves folders.
ServedFolders& servedFolders(QWebEngineProfile& profile)
{
    static ServedFolders* const folders = new ServedFolders(QCoreApplication::instance());
    if (!profile.urlSchemeHandler(ServedScheme))
        profile.installUrlSchemeHandler(ServedScheme, folders);
    return *folders;
}

}

void registerServedScheme()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QWebEngineUrlScheme scheme(ServedScheme);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
        scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
        QWebEngineUrlScheme::registerScheme(scheme);
    });
}

QUrl serveFolder(QWebEngineProfile& profile, ServedOpener open)
{
    QUrl base;
    base.setScheme(ServedScheme);
    base.setHost(servedFolders(profile).add(std::move(open)));
    base.setPath("/");
    return base;
}

void forgetServedFolder(QWebEngineProfile& profile, const QUrl& base)
{
    servedFolders(profile).remove(base.host());
}

}

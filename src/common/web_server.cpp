/*
 * Builds an Apache command line for the web folder and hands it to a replaceable launcher. Start
 * and stop differ in the command word and in the flag, which is set without looking at the
 * launch's outcome.
 */
#include "common/web_server.h"

#include "base/windows1252.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace common {

LocalWebServer& LocalWebServer::instance()
{
    static LocalWebServer server;
    return server;
}

LocalWebServer::LocalWebServer()
    : m_launch([](const QString& program, const QStringList& arguments, const QString& workingFolder) {
        QProcess::startDetached(program, arguments, workingFolder);
    })
{
}

void LocalWebServer::run(const char* command)
{
    const QString folder = QString::fromStdString(base::windows1252ToUtf8(LocalWebFolder));
    // The sbin folders are often not on a user's PATH, so they are searched next; failing that,
    // the bare name goes to the launcher.
    QString program = QStandardPaths::findExecutable("apache2");
    if (program.isEmpty())
        program = QStandardPaths::findExecutable("apache2", { "/usr/sbin", "/usr/local/sbin" });
    if (program.isEmpty())
        program = "apache2";
    m_launch(program, { "-d", folder, "-f", folder + "/conf/httpd.conf", "-k", QString::fromLatin1(command) }, folder);
}

void LocalWebServer::StartWebServer()
{
    if (LocalWebFolder.empty() || WebServerRunning == 1)
        return;
    run("start");
    WebServerRunning = 1;
    // Lets pending events run before the caller goes on.
    QCoreApplication::processEvents();
}

void LocalWebServer::StopWebServer()
{
    if (LocalWebFolder.empty() || WebServerRunning == 0)
        return;
    run("stop");
    WebServerRunning = 0;
    QCoreApplication::processEvents();
}

}

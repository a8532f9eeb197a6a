#include "web/script_web_server.h"

#include "web/local_web_server.h"

#include <QCoreApplication>

namespace web {

ScriptWebServer::ScriptWebServer(LocalWebServer& server, std::string iisWebRoot)
    : m_server(server)
    , m_iisWebRoot(std::move(iisWebRoot))
{
}

bool ScriptWebServer::running() const
{
    return m_server.running();
}

void ScriptWebServer::start()
{
    m_server.start();
    QCoreApplication::processEvents();
}

void ScriptWebServer::stop()
{
    m_server.stop();
    QCoreApplication::processEvents();
}

}

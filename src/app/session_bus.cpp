#include "app/session_bus.h"

#include <QDBusConnection>

namespace app {

std::future<void> connectSessionBusAhead()
{
    return std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
}

}

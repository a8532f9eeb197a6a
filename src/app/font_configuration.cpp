#include "app/font_configuration.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace app {

std::future<void> readFontConfigurationAhead()
{
    // Font configuration is safe to read on any thread; Qt finds it read.
    return std::async(std::launch::async, [] { FcInit(); });
}

std::future<void> fillFontDatabaseAhead()
{
    return std::async(std::launch::async, [] { QFontDatabase::families(); });
}

}

#include "app/font_configuration.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace app {

std::shared_future<void> readFontConfigurationAhead()
{
    // Font configuration is safe to read on any thread; Qt finds it read.
    return std::async(std::launch::async, [] { FcInit(); }).share();
}

std::future<void> fillFontDatabaseAhead(std::shared_future<void> configuration)
{
    return std::async(std::launch::async, [configuration = std::move(configuration)] {
        configuration.wait();
        QFontDatabase::families();
    });
}

}

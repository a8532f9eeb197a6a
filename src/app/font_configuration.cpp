#include "app/font_configuration.h"

#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

namespace app {

std::future<void> readFontConfigurationAhead()
{
    // Font configuration is safe to read on any thread; Qt finds it read.
    return std::async(std::launch::async, [] { FcInit(); });
}

std::future<void> resolveFontsAhead(std::vector<QFont> fonts)
{
    // The font database is shared between threads and guarded by Qt; the
    // fonts loaded here stay in this thread's own cache.
    return std::async(std::launch::async, [fonts = std::move(fonts)] {
        for (const QFont& font : fonts)
            QFontMetrics(font).height();
    });
}

}

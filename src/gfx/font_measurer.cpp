#include "gfx/font_measurer.h"

#include "base/windows1252.h"

#include <QString>

namespace gfx {

int FontMeasurer::width(std::string_view text) const
{
    return m_metrics.horizontalAdvance(QString::fromStdString(base::windows1252ToUtf8(text)));
}

}

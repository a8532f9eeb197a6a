/*
 * Measures text by converting it to a QString for QFontMetrics.
 */
#include "gfx/font_measurer.h"

#include "qttext/qt_text.h"

#include <QString>

namespace gfx {

int FontMeasurer::width(base::TextView text) const
{
    return m_metrics.horizontalAdvance(qttext::toQString(text));
}

}

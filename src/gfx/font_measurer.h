#pragma once

// Text widths in pixels in a font, for the text wrapper; texts are Windows-1252.

#include "gfx/text/text_wrap.h"

#include <QFont>
#include <QFontMetrics>

namespace gfx {

class FontMeasurer : public TextMeasurer {
public:
    explicit FontMeasurer(const QFont& font) : m_metrics(font) { }
    int width(base::TextView text) const override;
    int height() const { return m_metrics.height(); }

private:
    QFontMetrics m_metrics;
};

}

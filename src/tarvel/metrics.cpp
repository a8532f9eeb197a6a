/*
 * Reads sizes and fonts from the application's style and turns font descriptions into QFont
 * objects. GetMetrics fills the sizes and six descriptions; the font methods then look a
 * description up by its number and build from it. Made works in pixels and keeps the exact weight,
 * while FontFromDescription works in points for a given resolution and knows just bold or not
 * bold. Only FontHandle caches what it builds.
 */
#include "tarvel/metrics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <cmath>

namespace tarvel {

namespace {

constexpr int BoldWeight = 700;
constexpr int HeavyWeight = 900;

// A pixel size is used when the font has one; otherwise points are converted, so 9 points at 96
// dots per inch give 12 pixels. The height is stored as -12, the sign that marks a character
// height.
FontDescription DescriptionOf(const QFont& font, int dotsPerInchY)
{
    FontDescription description;
    const int pixels = font.pixelSize() > 0 ? font.pixelSize()
                                            : int(std::lround(font.pointSizeF() * dotsPerInchY / 72.0));
    description.height = -pixels;
    description.weight = font.weight();
    description.italic = font.italic();
    description.underline = font.underline();
    description.strikeOut = font.strikeOut();
    description.faceName = font.family();
    return description;
}

QFont Made(const FontDescription& description)
{
    QFont font(description.faceName);
    // The sign of the height is dropped, and a height of 0 becomes 1 because Qt rejects pixel
    // sizes of 0 or less.
    font.setPixelSize(std::max(1, std::abs(description.height)));
    font.setWeight(QFont::Weight(std::clamp(description.weight, 1, 1000)));
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    font.setStrikeOut(description.strikeOut);
    return font;
}

}

QFont FontFromDescription(const FontDescription& description, int dotsPerInchY)
{
    QFont font(description.faceName);
    // At 96 dots per inch a height of -12 gives 9 points, while +12 gives 12 points at any
    // resolution.
    const double points = description.height >= 1 ? description.height
                                                  : std::abs(72.0 / dotsPerInchY * description.height);
    font.setPointSizeF(std::max(points, 1.0));
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    font.setStrikeOut(description.strikeOut);
    // Weights in between are lost here: 600 becomes bold and 300 becomes normal.
    font.setBold(description.weight > 400);
    return font;
}

bool Metrics::GetMetrics()
{
    // Runs before the check below, so the cached fonts are gone even when this returns false;
    // sizes and descriptions then keep their old values.
    ClearUp();
    // The cast also fails for a plain QCoreApplication, which has no widget style to ask.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return false;
    const QStyle* style = QApplication::style();
    const int dpi = QGuiApplication::primaryScreen() ? int(QGuiApplication::primaryScreen()->logicalDotsPerInchY()) : 96;

    borderWidth_ = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    scrollWidth_ = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    scrollHeight_ = scrollWidth_;
    captionHeight_ = style->pixelMetric(QStyle::PM_TitleBarHeight);
    captionWidth_ = captionHeight_;
    QStyleOptionTitleBar toolTitle;
    toolTitle.titleBarFlags = Qt::Tool;
    smallCaptionHeight_ = style->pixelMetric(QStyle::PM_TitleBarHeight, &toolTitle);
    smallCaptionWidth_ = smallCaptionHeight_;

    const QFont menu = QApplication::font("QMenu");
    menuHeight_ = QFontMetrics(menu).height() + 2 * style->pixelMetric(QStyle::PM_MenuBarVMargin)
        + 2 * style->pixelMetric(QStyle::PM_MenuBarPanelWidth);
    menuWidth_ = menuHeight_;

    // The order must follow eFontNum, as Description looks up entry number - 1: MenuFont is 4 and
    // so the fourth entry.
    descriptions_ = {
        DescriptionOf(QFontDatabase::systemFont(QFontDatabase::GeneralFont), dpi),
        DescriptionOf(QFontDatabase::systemFont(QFontDatabase::TitleFont), dpi),
        DescriptionOf(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont), dpi),
        DescriptionOf(menu, dpi),
        DescriptionOf(QApplication::font("QStatusBar"), dpi),
        DescriptionOf(QApplication::font("QMessageBox"), dpi),
    };
    return true;
}

void Metrics::ClearUp()
{
    fonts_.fill(std::nullopt);
}

const FontDescription* Metrics::Description(int eFontNum) const
{
    if (eFontNum < 1 || eFontNum > FontCount)
        return nullptr;
    return &descriptions_[std::size_t(eFontNum - 1)];
}

const QFont& Metrics::FontHandle(int eFontNum)
{
    const FontDescription* description = Description(eFontNum);
    if (!description)
        return noFont_;
    std::optional<QFont>& cached = fonts_[std::size_t(eFontNum - 1)];
    if (!cached)
        cached = Made(*description);
    // Refers into fonts_, so the reference ends with the next ClearUp or GetMetrics; copy the font
    // to keep it longer.
    return *cached;
}

QFont Metrics::BoldenedFontHandle(int eFontNum) const
{
    const FontDescription* description = Description(eFontNum);
    if (!description)
        return noFont_;
    FontDescription heavier = *description;
    // 400 goes to 700 and 700 to 900; 900 stays at 900.
    heavier.weight = heavier.weight < BoldWeight ? BoldWeight : HeavyWeight;
    return Made(heavier);
}

QFont Metrics::Font(const QPaintDevice& lHdc, int eFontNum) const
{
    const FontDescription* description = Description(eFontNum);
    return description ? FontFromDescription(*description, lHdc.logicalDpiY()) : noFont_;
}

}

#pragma once

#include <QProxyStyle>

namespace tarvel {

class MenuSkin;

// The style of the popup menus a menu skin prepares: the skin measures and paints every item
// and the menu has no frame or margins of its own.
class MenuItemStyle final : public QProxyStyle {
public:
    explicit MenuItemStyle(MenuSkin& skin)
        : skin_(skin)
    {
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

private:
    MenuSkin& skin_;
};

}

#include "tarvel/menu_item_style.h"

#include "tarvel/colour.h"
#include "tarvel/menu_skin.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace tarvel {

void MenuItemStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item) {
        skin_.DrawMenuItem(*item, *painter, widget);
        return;
    }
    if (element == CE_MenuEmptyArea) {
        painter->fillRect(option->rect, ToQColor(std::uint32_t(std::max(TranslateOleColor(skin_.p_MenuBackgroundColor()), 0))));
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void MenuItemStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget) const
{
    if (element == PE_PanelMenu || element == PE_FrameMenu) {
        painter->fillRect(option->rect, ToQColor(std::uint32_t(std::max(TranslateOleColor(skin_.p_MenuBackgroundColor()), 0))));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QSize MenuItemStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
    const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item)
        return skin_.MeasureMenuItem(*item, widget);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int MenuItemStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuPanelWidth:
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuDesktopFrameWidth:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

}

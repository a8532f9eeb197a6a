#include "tarvel/menu_skin.h"

#include "tarvel/colour.h"
#include "tarvel/context_menus.h"
#include "tarvel/menu_item_style.h"
#include "tarvel/toolbar_menu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <array>
#include <cmath>
#include <stdexcept>

namespace tarvel {

namespace {

constexpr std::array<QEvent::Type, 2> MenuEvents { QEvent::MouseButtonPress, QEvent::MouseMove };
constexpr std::array<QEvent::Type, 3> BarEvents { QEvent::ActionAdded, QEvent::ActionChanged, QEvent::ActionRemoved };

constexpr std::int32_t MenuTextSystemColour = std::int32_t(0x80000007u);
constexpr std::int32_t HighlightTextSystemColour = std::int32_t(0x8000000Eu);
constexpr int BarTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;

QString BarItemText(const QAction* action)
{
    return action->text();
}

int RoundedHalfEven(double value)
{
    return int(std::nearbyint(value));
}

}

MenuSkin::MenuSkin()
    : menuFont_(QApplication::font("QMenu"))
    , service_(std::make_unique<GXMSubclass>())
    , itemStyle_(std::make_unique<MenuItemStyle>(*this))
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    surface_.Width(screen ? screen->size().width() : 1024);
    surface_.Height(24);
    glyphFont_ = menuFont_;
    glyphFont_.setPointSizeF(std::max(1.0, menuFont_.pointSizeF() * 1.2));
    brush_.Create();
}

MenuSkin::~MenuSkin()
{
    RestoreMenuItems();
    Detach();
    hoverTimer_.reset();
}

void* MenuSkin::QueryInterface(const QUuid& interfaceId)
{
    if (interfaceId == _clsRCMMenu::IID)
        return static_cast<_clsRCMMenu*>(this);
    if (interfaceId == _GXISubclass::IID)
        return static_cast<_GXISubclass*>(this);
    return nullptr;
}

std::int32_t MenuSkin::p_ActiveMenuForeColor() const
{
    if (activeFore_ != -1)
        return activeFore_;
    return officeXp_ ? MenuTextSystemColour : HighlightTextSystemColour;
}

std::int32_t MenuSkin::p_InActiveMenuForeColor() const
{
    return inactiveFore_ == -1 ? MenuTextSystemColour : inactiveFore_;
}

std::int32_t MenuSkin::p_IconIndex(const QString& sCaption) const
{
    const auto index = icons_ ? icons_->Find(sCaption) : std::nullopt;
    if (!index)
        throw std::out_of_range("no icon for that caption");
    return *index;
}

std::int32_t MenuSkin::p_IconIndexForIndex(std::int32_t lItem) const
{
    const auto index = icons_ ? icons_->At(lItem) : std::nullopt;
    if (!index)
        throw std::out_of_range("no icon at that position");
    return *index;
}

void MenuSkin::p_IconIndexSet(std::shared_ptr<IconIndexCollection> collection)
{
    if (collection)
        icons_ = std::move(collection);
}

std::int32_t MenuSkin::p_IconItemCount() const
{
    if (!icons_)
        throw std::out_of_range("no icon collection");
    return icons_->Count();
}

void MenuSkin::p_ImageList(const std::vector<QImage>& images)
{
    images_ = images;
    if (!images_.empty())
        imageHeight_ = images_.front().height();
}

void MenuSkin::p_MenuBarPicture(const QImage& picture)
{
    if (picture.isNull()) {
        rollOverStore_.reset();
        return;
    }
    rollOverPicture_ = picture;
    rollOverStore_.emplace();
    rollOverStore_->CreateFromPicture(picture);
}

void MenuSkin::p_MenuBgPicture(const QImage& picture)
{
    if (picture.isNull()) {
        backgroundStore_.reset();
        return;
    }
    backgroundPicture_ = picture;
    backgroundStore_.emplace();
    backgroundStore_->CreateFromPicture(picture);
}

void MenuSkin::IconItemCaptionChanged(const QString& sOldCaption, const QString& sNewCaption)
{
    if (!icons_)
        return;
    const auto index = icons_->Find(sOldCaption);
    if (!index || *index < 0)
        return;
    icons_->Remove(sOldCaption);
    icons_->Assign(sNewCaption, *index);
}

void MenuSkin::ClearIcons()
{
    icons_ = std::make_shared<IconIndexCollection>();
}

void MenuSkin::Attach(QWidget* lHwnd, bool bUseClient)
{
    clientMode_ = bUseClient;
    window_ = lHwnd;
    if (!window_)
        return;
    service_->Subclass(window_, this);
    for (QEvent::Type type : MenuEvents)
        service_->AddMessage(window_, type, MSG_BEFORE);
    // The bar is drawn again whenever its menus change.
    if (menuBar_) {
        watchedBar_ = menuBar_;
        service_->Subclass(watchedBar_, this);
        for (QEvent::Type type : BarEvents)
            service_->AddMessage(watchedBar_, type, MSG_AFTER);
    }
    tracker_ = std::make_unique<ToolbarMenu>();
    tracker_->AttachBarTracker(window_, this);
    contextMenus_ = std::make_unique<ContextMenus>(window_, *this);
    if (background_ == -1)
        background_ = activeFore_;
    if (rollOverColour_ == -1)
        rollOverColour_ = background_;
    if (rollOverStore_)
        officeXp_ = false;
}

void MenuSkin::Detach()
{
    if (tracker_) {
        tracker_->DetachBarTracker();
        tracker_.reset();
    }
    contextMenus_.reset();
    RestoreMenuItems();
    if (window_) {
        for (QEvent::Type type : MenuEvents)
            service_->DeleteMessage(window_, type, MSG_BEFORE);
        service_->UnSubclass(window_);
    }
    if (watchedBar_) {
        for (QEvent::Type type : BarEvents)
            service_->DeleteMessage(watchedBar_, type, MSG_AFTER);
        service_->UnSubclass(watchedBar_);
        watchedBar_ = nullptr;
    }
}

void MenuSkin::WndProc(bool, bool& bHandled, std::int32_t& lReturn, QWidget* lHwnd, std::int32_t uMsg, QEvent* event,
    std::int32_t&)
{
    if (lHwnd == watchedBar_) {
        RaiseBarRepaint();
        return;
    }
    switch (QEvent::Type(uMsg)) {
    case QEvent::MouseMove: {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        lReturn = service_->CallOldWndProc(lHwnd, event);
        bHandled = true;
        UpdateBarHover(global);
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || HitTestBarItem(mouse->globalPosition().toPoint()) == 0)
            break;
        lReturn = service_->CallOldWndProc(lHwnd, event);
        bHandled = true;
        BarPress(mouse->globalPosition().toPoint());
        break;
    }
    default:
        break;
    }
}

void MenuSkin::Render(const QFont& hFnt, QPainter& lHdc, std::int32_t lLeft, std::int32_t lTop, std::int32_t lWidth,
    std::int32_t lHeight, std::int32_t, bool bActiveWin, std::int32_t& lActualRight)
{
    const QPointer<QMenu> popupObject = popupObject_;
    popupObject_ = nullptr;
    QList<QAction*> entries;
    if (menuBar_)
        entries = menuBar_->actions();
    else if (popupObject)
        entries = popupObject->actions();
    else
        return;

    barRects_.clear();
    barMenus_.clear();
    if (entries.isEmpty())
        return;
    int x = 8;
    const int top = lTop + 2;
    lHdc.save();
    lHdc.setFont(hFnt);
    lHdc.translate(lLeft, top);
    lHdc.setClipRect(QRect(0, 0, lWidth, lHeight));
    const QFontMetrics metrics(hFnt);
    const std::int32_t active = Translated(activeFore_);
    const std::int32_t inactive = Translated(inactiveFore_);
    for (QAction* action : entries) {
        if (!action->menu() || !action->isVisible())
            continue;
        const QString text = BarItemText(action);
        const QRect extent = metrics.boundingRect(QRect(0, 0, 0, lHeight), BarTextFlags, text);
        const int w = extent.width();
        const int h = extent.height();
        const QRect textRect(QPoint(x, 2), QPoint(x + w - 1, 2 + h - 1));
        const QRect itemRect(QPoint(x - 2, 0), QPoint(x + w + 9 - 1, h + 4 - 1));
        const int k = int(barRects_.size()) + 1;
        const bool pressed = pressedItem_ == k;
        const bool hot = hotItem_ == k;
        const QRect fill = itemRect.adjusted(1, 1, -1, -1);
        int shift = 0;
        std::int32_t textColour = bActiveWin ? active : inactive;
        if (pressed || hot) {
            if (hot && !pressed && customRollOver_) {
                lHdc.setPen(QPen(ToQColor(0x000000), 1, Qt::DotLine));
                lHdc.drawRect(itemRect.adjusted(0, 0, -1, -1));
            }
            lHdc.fillRect(fill, ToQColor(std::uint32_t(rollOverColour_)));
            int edge = hot && !pressed ? (customRollOver_ ? 22 : EdgeRaisedInner) : (hot || customRollOver_ ? 6 : EdgeSunkenOuter);
            DrawMenuEdge(lHdc, fill, edge, FlagsRect, !customRollOver_);
            textColour = pressed && !hot ? inactive : active;
            shift = pressed && hot ? 1 : 0;
        }
        lHdc.setPen(ToQColor(std::uint32_t(textColour)));
        lHdc.drawText(textRect.translated(2 + shift, shift), BarTextFlags, text);
        barRects_.push_back(itemRect.translated(lLeft, top));
        barMenus_.emplace_back(action->menu());
        x += w + 11;
    }
    lHdc.restore();
    lActualRight = x;
}

QRect MenuSkin::BarItemRect(int item) const
{
    return item >= 1 && item <= GetBarItemCount() ? barRects_[std::size_t(item - 1)] : QRect();
}

void MenuSkin::SetHotBarItem(int item)
{
    hotItem_ = item;
    RaiseBarRepaint();
}

QMenu* MenuSkin::GetBarItemSubMenu(int item) const
{
    return item >= 1 && item <= GetBarItemCount() ? barMenus_[std::size_t(item - 1)].data() : nullptr;
}

int MenuSkin::HitTestBarItem(QPoint global) const
{
    if (!window_)
        return 0;
    const QPoint p = window_->mapFromGlobal(global) + QPoint(2, 0);
    for (int k = 1; k <= GetBarItemCount(); ++k) {
        if (barRects_[std::size_t(k - 1)].contains(p))
            return k;
    }
    return 0;
}

void MenuSkin::GetBarItemScreenRect(int item, QRect& r) const
{
    if (item < 1 || item > GetBarItemCount() || !window_)
        return;
    const QRect local = barRects_[std::size_t(item - 1)];
    r = QRect(window_->mapToGlobal(local.topLeft()), local.size());
}

void MenuSkin::SetBarItemPressed(int item, bool pressed)
{
    if (pressed)
        pressedItem_ = item;
    else if (pressedItem_ == item)
        pressedItem_ = -1;
    RaiseBarRepaint();
}

void MenuSkin::RaiseBarRepaint()
{
    if (clientMode_) {
        if (sink_)
            sink_->Repaint();
    } else if (window_) {
        // The bar is part of the frame: the frame skin draws it again on its next paint.
        window_->update();
    }
}

void MenuSkin::ThatTime()
{
    UpdateBarHover(QCursor::pos());
}

void MenuSkin::UpdateBarHover(QPoint global)
{
    const int hit = GetBarItemCount() == 0 ? 0 : HitTestBarItem(global);
    if (hit != hotItem_) {
        hotItem_ = hit;
        RaiseBarRepaint();
    }
    if (hoverTimer_)
        hoverTimer_->Interval(0);
    hoverTimer_ = std::make_unique<Timer>();
    hoverTimer_->Advise(this);
    if (hotItem_ < 1 && pressedItem_ < 1)
        return;
    if (pressedItem_ > 0 && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        pressedItem_ = 0;
        RaiseBarRepaint();
    }
    hoverTimer_->Interval(50);
}

void MenuSkin::BarPress(QPoint global)
{
    const int hit = GetBarItemCount() == 0 ? 0 : HitTestBarItem(global);
    if (hit != pressedItem_) {
        pressedItem_ = hit;
        RaiseBarRepaint();
    }
    if (pressedItem_ < 1)
        return;
    if (hoverTimer_) {
        hoverTimer_->Interval(0);
        hoverTimer_.reset();
    }
    tracker_->TrackBarPopup(pressedItem_);
    RestoreMenuItems();
}

std::int32_t MenuSkin::Translated(std::int32_t colour) const
{
    const std::int32_t rgb = TranslateOleColor(colour);
    return rgb == -1 ? 0 : rgb;
}

void MenuSkin::RGBToHLS(std::int32_t r, std::int32_t g, std::int32_t b, float& h, float& s, float& l) const
{
    const double rf = r / 255.0, gf = g / 255.0, bf = b / 255.0;
    const double max = std::max({ rf, gf, bf });
    const double min = std::min({ rf, gf, bf });
    const double lightness = (max + min) / 2;
    l = float(lightness);
    if (max == min) {
        s = 0;
        h = 0;
        return;
    }
    s = float(lightness <= 0.5 ? (max - min) / (max + min) : (max - min) / (2 - max - min));
    const double delta = max - min;
    if (rf == max)
        h = float((gf - bf) / delta);
    else if (gf == max)
        h = float(2 + (bf - rf) / delta);
    else
        h = float(4 + (rf - gf) / delta);
}

void MenuSkin::HLSToRGB(float h, float s, float l, std::int32_t& r, std::int32_t& g, std::int32_t& b) const
{
    double rf = l, gf = l, bf = l;
    if (s != 0) {
        const double min = l <= 0.5 ? (1.0 - s) * l : l - (1.0 - l) * s;
        const double max = 2.0 * l - min;
        const double span = max - min;
        if (h < 0) {
            rf = max, gf = min, bf = min - h * span;
        } else if (h < 1) {
            rf = max, gf = min + h * span, bf = min;
        } else if (h < 2) {
            rf = min - (h - 2) * span, gf = max, bf = min;
        } else if (h < 3) {
            rf = min, gf = max, bf = min + (h - 2) * span;
        } else if (h < 4) {
            rf = min, gf = min - (h - 4) * span, bf = max;
        } else {
            rf = min + (h - 4) * span, gf = min, bf = max;
        }
    }
    r = RoundedHalfEven(rf * 255);
    g = RoundedHalfEven(gf * 255);
    b = RoundedHalfEven(bf * 255);
}

void MenuSkin::GetEdgeColors(std::int32_t oColor, std::int32_t& lighter, std::int32_t& darker) const
{
    const std::int32_t colour = Translated(oColor);
    float h = 0, s = 0, l = 0;
    RGBToHLS(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, h, s, l);
    s = s * 0.9f;
    float dark = 0, light = 0;
    if (l > 0.85f) {
        dark = l - 0.5f;
        light = l - 0.2f;
    } else if (l >= 0.2f) {
        dark = std::max(l - 0.2f, 0.0f);
        light = std::min(l + 0.2f, 1.0f);
    } else {
        dark = l + 0.2f;
        light = l + 0.4f;
    }
    const auto rgb = [&](float lightness) {
        std::int32_t r = 0, g = 0, b = 0;
        HLSToRGB(h, s, lightness, r, g, b);
        return r | g << 8 | b << 16;
    };
    darker = rgb(dark);
    lighter = rgb(light);
}

std::int32_t MenuSkin::MixColours(std::int32_t a, std::int32_t b, int alpha)
{
    const std::int32_t ca = std::max(TranslateOleColor(a), 0);
    const std::int32_t cb = std::max(TranslateOleColor(b), 0);
    std::int32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double channel = ((ca >> shift) & 0xFF) * alpha / 255.0 + ((cb >> shift) & 0xFF) * (255 - alpha) / 255.0;
        result |= RoundedHalfEven(channel) << shift;
    }
    return result;
}

std::int32_t MenuSkin::LightenColour(std::int32_t colour)
{
    const std::int32_t rgb = Translated(colour);
    if (lastLightened_ && lastLightened_->first == rgb)
        return lastLightened_->second;
    float h = 0, s = 0, l = 0;
    RGBToHLS(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF, h, s, l);
    l = l > 0.99f ? l * 0.8f : std::min(l * 1.2f, 1.0f);
    std::int32_t r = 0, g = 0, b = 0;
    HLSToRGB(h, s, l, r, g, b);
    const std::int32_t result = r | g << 8 | b << 16;
    lastLightened_ = { rgb, result };
    return result;
}

void MenuSkin::FillMenuGradient(QPainter& painter, const QRect& r, std::int32_t a, std::int32_t b, bool vertical)
{
    const int extent = vertical ? r.height() : r.width();
    if (extent <= 0)
        return;
    const int band = std::max(extent / 255, 3);
    const std::int32_t start = std::max(TranslateOleColor(b), 0);
    const std::int32_t end = std::max(TranslateOleColor(a), 0);
    std::int32_t current = start;
    // Edges of the band: exclusive far edge, clamped near edge.
    int far = vertical ? r.top() + r.height() : r.left() + r.width();
    const int nearLimit = vertical ? r.top() : r.left();
    for (int remaining = extent; remaining >= 0; remaining -= band) {
        const int near = std::max(far - band, nearLimit);
        const QRect piece = vertical ? QRect(r.left(), near, r.width(), far - near) : QRect(near, r.top(), far - near, r.height());
        painter.fillRect(piece, ToQColor(std::uint32_t(current)));
        const double f = double(extent - remaining) / extent;
        far = near;
        current = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const int s = (start >> shift) & 0xFF;
            const int d = ((end >> shift) & 0xFF) - s;
            current |= std::clamp(RoundedHalfEven(s + f * d), 0, 255) << shift;
        }
    }
}

void MenuSkin::DrawMenuEdge(QPainter& painter, const QRect& r, int edge, int flags, bool flat) const
{
    // Edges in exclusive coordinates: (left, top) to (right, bottom).
    const int left = r.left(), top = r.top(), right = r.left() + r.width(), bottom = r.top() + r.height();
    const auto line = [&](const QColor& colour, std::initializer_list<QPoint> points) {
        painter.setPen(QPen(colour, 1));
        const QPoint* previous = nullptr;
        for (const QPoint& p : points) {
            if (previous && *previous != p) {
                // The end point is left out, as the classic line call does.
                const QPoint step((p.x() > previous->x()) - (p.x() < previous->x()), (p.y() > previous->y()) - (p.y() < previous->y()));
                painter.drawLine(*previous, p - step);
            }
            previous = &p;
        }
    };
    painter.save();
    if (flat) {
        const QColor colour = ToQColor(std::uint32_t(Translated(bottom > top ? std::int32_t(0x8000000Du) : std::int32_t(0x80000010u))));
        if (bottom > top)
            line(colour, { { left, top }, { right - 1, top }, { right - 1, bottom - 1 }, { left, bottom - 1 }, { left, top } });
        else
            line(colour, { { left, top }, { right - 1, top } });
    } else {
        const QColor a = ToQColor(std::uint32_t(rollOverColour_));
        const QColor b = ToQColor(std::uint32_t(lightEdge_));
        if (edge == EdgeSunkenOuter && flags == FlagsRect) {
            line(a, { { left, bottom - 1 }, { left, top }, { right - 1, top } });
            line(b, { { right - 1, top }, { right - 1, bottom - 1 }, { left, bottom - 1 } });
        } else if (edge == 22 || edge == EdgeSunkenOuter) {
            line(a, { { left, top }, { right, top } });
        } else {
            line(b, { { left, bottom - 1 }, { left, top }, { right - 1, top } });
            line(a, { { right - 1, top }, { right - 1, bottom - 1 }, { left, bottom - 1 } });
        }
    }
    painter.restore();
}

}

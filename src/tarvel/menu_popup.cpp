#include "tarvel/colour.h"
#include "tarvel/menu_skin.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace tarvel {

namespace {

constexpr std::int32_t HighlightColour = std::int32_t(0x8000000Du);
constexpr std::int32_t ButtonFaceColour = std::int32_t(0x8000000Fu);
constexpr std::int32_t ButtonShadowColour = std::int32_t(0x80000010u);
constexpr std::int32_t HighlightEdgeColour = std::int32_t(0x80000014u);
constexpr int FlagsTopBottom = 10;
constexpr int MeasureFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;
constexpr int ItemTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
constexpr int GlyphFlags = Qt::AlignCenter | Qt::TextSingleLine;

QColor Colour(std::int32_t colour)
{
    return ToQColor(std::uint32_t(std::max(TranslateOleColor(colour), 0)));
}

// An exclusive rectangle (right and bottom outside) as a Qt rectangle.
QRect Box(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

QString FullText(const QAction* action)
{
    const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
    return shortcut.isEmpty() ? action->text() : action->text() + QLatin1Char('\t') + shortcut;
}

// The icon's opaque pixels (only its darker ones when darkOnly) in one colour, the rest clear.
QImage Silhouette(const QImage& icon, const QColor& colour, bool darkOnly)
{
    const QImage source = icon.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const QRgb ink = colour.rgb();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const bool opaque = qAlpha(in[x]) >= 128;
            if (opaque && (!darkOnly || qGray(in[x]) < 192))
                line[x] = ink;
        }
    }
    return out;
}

bool IsRadio(const QAction* action)
{
    return action->actionGroup() && action->actionGroup()->isExclusive();
}

}

void MenuSkin::FillItemRecord(ItemRecord& record, QMenu* menu, int position, const QAction* action) const
{
    record.menu = menu;
    record.position = position;
    const QString text = action->isSeparator() ? QString() : FullText(action);
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    record.caption = tab < 0 ? text : text.left(tab);
    record.shortcut = tab < 0 ? QString() : text.mid(tab + 1);
    const qsizetype ampersand = record.caption.indexOf(QLatin1Char('&'));
    if (ampersand >= 0 && ampersand < record.caption.size() - 1)
        record.mnemonic = record.caption.mid(ampersand + 1, 1).toUpper();
}

const ItemRecord* MenuSkin::FindItemRecord(const QMenu* menu, int position) const
{
    for (const ItemRecord& record : records_) {
        if (record.menu == menu && record.position == position)
            return &record;
    }
    return nullptr;
}

void MenuSkin::OwnerDrawMenu(QMenu* hMenu)
{
    if (!hMenu)
        return;
    const bool isNew = std::find(prepared_.begin(), prepared_.end(), hMenu) == prepared_.end();
    if (isNew)
        prepared_.emplace_back(hMenu);
    const QFontMetrics metrics(menuFont_);
    int widestCaption = 0;
    int widestShortcut = 0;
    const QList<QAction*> actions = hMenu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        const QAction* action = actions[i];
        auto* record = const_cast<ItemRecord*>(FindItemRecord(hMenu, i));
        if (!record)
            record = &records_.emplace_back();
        FillItemRecord(*record, hMenu, i, action);
        const QRect caption = metrics.boundingRect(QRect(0, 0, 0, 0), MeasureFlags, record->caption);
        widestCaption = std::max(widestCaption, caption.width() + 1);
        int textHeight = caption.height();
        if (!record->shortcut.isEmpty()) {
            const QRect shortcut = metrics.boundingRect(QRect(0, 0, 0, 0), MeasureFlags, record->shortcut);
            widestShortcut = std::max(widestShortcut, shortcut.width() + 1);
            textHeight = shortcut.height();
        }
        itemHeight_ = std::max(textHeight + 2, imageHeight_ - 1);
        if (action->menu())
            OwnerDrawMenu(action->menu());
    }
    for (ItemRecord& record : records_) {
        if (record.menu == hMenu) {
            record.captionWidth = widestCaption;
            record.shortcutWidth = widestShortcut;
        }
    }
    if (isNew) {
        hMenu->setStyle(itemStyle_.get());
        if (transparent_)
            hMenu->setWindowOpacity((transIndex_ < 128 ? 220 : transIndex_) / 255.0);
    }
}

void MenuSkin::RestoreMenuItems()
{
    for (const QPointer<QMenu>& menu : prepared_) {
        if (menu) {
            menu->setStyle(nullptr);
            menu->setWindowOpacity(1.0);
        }
    }
    prepared_.clear();
    records_.clear();
}

QSize MenuSkin::MeasureMenuItem(const QStyleOptionMenuItem& option, const QWidget* menu) const
{
    const bool separator = option.menuItemType == QStyleOptionMenuItem::Separator;
    const ItemRecord* found = nullptr;
    for (const ItemRecord& record : records_) {
        if (record.menu == menu) {
            const QString text = record.shortcut.isEmpty() ? record.caption : record.caption + QLatin1Char('\t') + record.shortcut;
            if (separator ? text.isEmpty() : text == option.text) {
                found = &record;
                break;
            }
        }
    }
    if (!found)
        return { 0, 0 };
    int width = found->captionWidth + 30;
    if (found->shortcutWidth > 0)
        width += found->shortcutWidth + 8;
    if (officeXp_)
        width += 4;
    const int height = separator ? (officeXp_ ? 3 : 8) : itemHeight_ + 6 + (officeXp_ ? 4 : 0);
    return { width, height };
}

void MenuSkin::TileMenuBackground(QPainter& painter, int x, int y, int w, int h, int phase) const
{
    const StoreDc& store = *backgroundStore_;
    const int pw = store.Width();
    const int ph = store.Height();
    if (pw <= 0 || ph <= 0)
        return;
    int sy = (phase + y) % ph;
    int tileHeight = ph - sy;
    for (int row = y; row < y + h; row += tileHeight, sy = 0, tileHeight = ph) {
        const int height = std::min(tileHeight, y + h - row);
        int sx = x % pw;
        int tileWidth = pw - sx;
        for (int column = x; column < x + w; column += tileWidth, sx = 0, tileWidth = pw)
            painter.drawImage(QPoint(column, row), store.hdc(), QRect(sx, sy, std::min(tileWidth, x + w - column), height));
    }
}

void MenuSkin::FillIconColumn(QPainter& painter, const QRect& r) const
{
    painter.fillRect(r, Colour(MixColours(p_MenuBackgroundColor(), ButtonFaceColour, 128)));
}

void MenuSkin::DrawMenuIcon(QPainter& painter, int index, int x, int y) const
{
    if (index >= 0 && index < int(images_.size()))
        painter.drawImage(x, y, images_[std::size_t(index)]);
}

void MenuSkin::DrawMenuIconEffect(QPainter& painter, int index, int x, int y, int size, bool shadow) const
{
    if (index < 0 || index >= int(images_.size()) || size <= 0)
        return;
    const QImage icon = images_[std::size_t(index)].scaled(size, size);
    if (shadow) {
        painter.drawImage(x, y, Silhouette(icon, Colour(ButtonShadowColour), false));
        return;
    }
    // Embossed: the dark parts in the light edge colour one pixel down and right, then in the
    // shadow colour in place.
    painter.drawImage(x + 1, y + 1, Silhouette(icon, Colour(HighlightEdgeColour), true));
    painter.drawImage(x, y, Silhouette(icon, Colour(ButtonShadowColour), true));
}

void MenuSkin::DrawMenuText(QPainter& painter, const QString& text, const QRect& r, int flags, bool disabled) const
{
    if (!disabled) {
        painter.drawText(r, flags, text);
        return;
    }
    if (!officeXp_) {
        painter.save();
        painter.setPen(Colour(HighlightEdgeColour));
        painter.drawText(r.translated(1, 1), flags, text);
        painter.restore();
    }
    painter.save();
    painter.setPen(Colour(ButtonShadowColour));
    painter.drawText(r, flags, text);
    painter.restore();
}

void MenuSkin::DrawMenuItem(const QStyleOptionMenuItem& option, QPainter& painter, const QWidget* widget)
{
    const auto* menu = qobject_cast<const QMenu*>(widget);
    const int w = option.rect.width();
    const int h = option.rect.height();
    if (w <= 0 || h <= 0)
        return;
    QAction* action = menu ? menu->actionAt(option.rect.center()) : nullptr;
    const ItemRecord* record = menu && action ? FindItemRecord(menu, int(menu->actions().indexOf(action))) : nullptr;

    QImage surface(w, h, QImage::Format_RGB32);
    QPainter p(&surface);
    p.setFont(menuFont_);
    if (backgroundStore_)
        TileMenuBackground(p, 0, 0, w, h, option.rect.top());
    else
        p.fillRect(surface.rect(), Colour(background_));
    if (officeXp_)
        FillIconColumn(p, Box(0, 0, itemHeight_ + 8, h));

    int left = 0, top = 1, right = w, bottom = h;
    if (option.menuItemType == QStyleOptionMenuItem::Separator) {
        int sTop = top + (bottom - top - 2) / 2;
        if (officeXp_) {
            const int lineTop = sTop + 1;
            DrawMenuEdge(p, Box(itemHeight_ + 12, lineTop, right - 12 + 20, lineTop), EdgeSunkenOuter, FlagsTopBottom, true);
        } else {
            DrawMenuEdge(p, Box(left + 12, sTop, right - 12, sTop + 2), EdgeSunkenOuter, FlagsTopBottom, false);
        }
    } else {
        const bool radio = option.checkType == QStyleOptionMenuItem::Exclusive || (action && IsRadio(action));
        const bool disabled = !(option.state & QStyle::State_Enabled);
        const bool checked = option.checked;
        const bool highlighted = option.state & QStyle::State_Selected;
        int iconIndex = -1;
        if (record && icons_) {
            if (const auto index = icons_->Find(record->caption))
                iconIndex = *index;
        }
        const bool hasIcon = iconIndex >= 0 && iconIndex < int(images_.size());
        const int glyph = checked || hasIcon ? bottom - top + 1 : 0;
        const std::int32_t inactive = p_InActiveMenuForeColor();
        const std::int32_t active = p_ActiveMenuForeColor();

        if (highlighted && !disabled) {
            if (highlightStyle_ == ECGRADIENT) {
                p.fillRect(Box(glyph, top, glyph + bottom - top + 1, bottom), Colour(inactive));
                FillMenuGradient(p, Box(bottom - top + 1, top, right, bottom), inactive, background_, false);
            } else if (highlightStyle_ == ECBUTTON) {
            } else if (officeXp_) {
                const QRect hl = Box(left + 1, top, right - 2, bottom);
                p.fillRect(hl, Colour(MixColours(HighlightColour, p_MenuBackgroundColor(), 80)));
                DrawMenuEdge(p, hl, 0, 0, true);
            } else if (!rollOverStore_) {
                p.fillRect(Box(glyph, top, right, bottom), Colour(HighlightColour));
            } else {
                const int d = hasIcon ? glyph + 1 : glyph;
                const int width = hasIcon ? right - 1 : right;
                const QRect target(d, top, width, bottom);
                if (right > rollOverStore_->Width())
                    p.drawImage(target, rollOverStore_->hdc());
                else
                    p.drawImage(target.topLeft(), rollOverStore_->hdc(), QRect(QPoint(0, 0), target.size()));
            }
        }
        p.setPen(Colour(disabled ? HighlightEdgeColour : highlighted ? active : inactive));

        QRect c = highlightStyle_ == ECBUTTON ? Box(left + 2, top + 2, right - 2, bottom - 2) : Box(left + 1, top, right, bottom);
        c = Box(c.left(), c.top(), c.left() + c.height() - 1, c.top() + c.height());
        const auto iconCorner = [&](const QRect& box) {
            return QPoint(box.left() + (box.width() + 1 - imageHeight_) / 2, box.top() + (box.height() + 1 - imageHeight_) / 2);
        };
        if (checked) {
            if (!highlighted) {
                if (officeXp_)
                    p.fillRect(c.adjusted(1, 1, -1, -1), Colour(MixColours(HighlightColour, MixColours(background_, ButtonFaceColour, 128), 40)));
                else
                    p.fillRect(c, Colour(LightenColour(background_)));
            } else if (officeXp_) {
                p.fillRect(c.adjusted(1, 1, -1, -1), Colour(MixColours(HighlightColour, background_, 128)));
            }
            if (!disabled)
                p.setPen(Colour(highlighted ? active : inactive));
            if (officeXp_)
                DrawMenuEdge(p, c.adjusted(1, 1, -1, -1), EdgeSunkenOuter, FlagsRect, true);
            else
                DrawMenuEdge(p, c, EdgeSunkenOuter, FlagsRect, false);
            if (!hasIcon) {
                p.save();
                p.setFont(glyphFont_);
                if (highlighted && !disabled)
                    p.setPen(Colour(inactive));
                DrawMenuText(p, radio ? QStringLiteral("\u25CF") : QStringLiteral("\u2714"), c, GlyphFlags, disabled);
                p.restore();
            } else {
                const QPoint corner = iconCorner(c);
                if (disabled)
                    DrawMenuIconEffect(p, iconIndex, corner.x(), corner.y(), imageHeight_, false);
                else
                    DrawMenuIcon(p, iconIndex, corner.x(), corner.y());
            }
        } else if (hasIcon) {
            if (highlighted && !disabled && highlightStyle_ != ECBUTTON && !officeXp_)
                DrawMenuEdge(p, c, EdgeRaisedInner, FlagsRect, false);
            QPoint corner = iconCorner(c);
            if (highlightStyle_ == ECBUTTON)
                corner.rx() += 2;
            if (disabled) {
                DrawMenuIconEffect(p, iconIndex, corner.x(), corner.y(), imageHeight_, false);
            } else if (officeXp_ && highlighted) {
                DrawMenuIconEffect(p, iconIndex, corner.x() + 1, corner.y() + 1, imageHeight_, true);
                DrawMenuIcon(p, iconIndex, corner.x() - 1, corner.y() - 1);
            } else {
                DrawMenuIcon(p, iconIndex, corner.x(), corner.y());
            }
        }

        if (highlightStyle_ == ECBUTTON && !disabled)
            p.setPen(Colour(inactive));
        QRect t = Box(bottom - top + (rollOverStore_ ? 6 : 3) + (officeXp_ ? 4 : 0), top, right, bottom);
        if (record) {
            DrawMenuText(p, record->caption, t, ItemTextFlags, disabled);
            if (!record->shortcut.isEmpty()) {
                t.setLeft(t.left() + record->captionWidth + 8);
                DrawMenuText(p, record->shortcut, t, ItemTextFlags & ~Qt::TextShowMnemonic, disabled);
            }
        }
        if (option.menuItemType == QStyleOptionMenuItem::SubMenu) {
            const int mid = (top + bottom) / 2;
            const QPoint arrow[] = { { right - 10, mid - 3 }, { right - 7, mid }, { right - 10, mid + 3 } };
            p.setBrush(p.pen().color());
            p.drawPolygon(arrow, 3);
        }
        if (highlightStyle_ == ECBUTTON && highlighted && !disabled)
            DrawMenuEdge(p, Box(left + 2, top, right - 2, bottom), EdgeRaisedInner, FlagsRect, officeXp_);
    }
    p.end();
    painter.drawImage(option.rect.topLeft(), surface);
}

}

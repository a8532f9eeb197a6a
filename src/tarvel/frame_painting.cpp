/*
 * Draws the frame around the client area into an off-screen image and copies it to the window.
 * Paint lets the window paint itself first, then has ComposeSkinFrame put together caption, side
 * borders, bottom, menu bar and buttons, and clips the result to the border region. The
 * composition is also where button and menu rectangles are set, and the mouse handlers read those
 * later. Sizes such as t_, lw_ and b_ and the picture stores must have been set up by Attach.
 */
#include "tarvel/colour.h"
#include "tarvel/frame_skin.h"
#include "tarvel/menu_skin.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tarvel {

namespace {

// Handed to Transparent for the icon and the buttons; the value is the same whether read as RGB or
// BGR.
constexpr std::int32_t Magenta = 0xFF00FF;

// Text drawn centred in a single line; like the classic call, it is not clipped to the box.
constexpr int CaptionTextFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;

// What a fresh off-screen context measures text in before any font is chosen: the system font,
// bold and 16 pixels high.
QFont DefaultContextFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(16);
    font.setWeight(QFont::Bold);
    return font;
}

// A point is 1/72 inch, so 8 points at 96 dpi are 10.67 and give 11 pixels.
int PixelsOfPoints(double points)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return int(std::lround(points * dpi / 72.0));
}

}

void FrameSkin::Paint(QEvent* event)
{
    service_->CallOldWndProc(window_, event);
    // A paint that arrives while another is under way still reaches the window's own painting
    // above, but does not compose a second frame.
    if (painting_)
        return;
    painting_ = true;
    const QImage frame = ComposeSkinFrame();
    QPainter painter(window_);
    const QRect whole(0, 0, window_->width(), window_->height());
    // QRect built from two points includes both, hence the - 1: in a window 400 wide with borders
    // of 4, the client runs from x = 4 to 395. Leaving it out of the clip keeps the frame from
    // covering the content just painted.
    const QRect client(QPoint(lw_, t_), QPoint(window_->width() - rw_ - 1, window_->height() - b_ - 1));
    painter.setClipRegion(QRegion(whole).subtracted(QRegion(client)));
    if (customCaption_)
        render_.Transparent(painter, 0, 0, whole.width(), whole.height(), frame, 0, 0, frame.width(), frame.height(), 0,
            true);
    else
        render_.Blit(painter, 0, 0, whole.width(), whole.height(), frame, 0, 0);
    painting_ = false;
}

// Packs the buttons from right to left in the order close, maximize or restore, minimize; one that
// is not shown leaves no gap. With width 400, buttonOffsetX_ -5 and btnW_ 20 the rectangles span
// 374 to 395, 353 to 374 and 332 to 353, one pixel wider than the pictures.
void FrameSkin::PlaceButtons(int width)
{
    const int x0 = controlButtonPosition_ ? width + buttonOffsetX_ : 4 - t_;
    const int y0 = controlButtonPosition_ ? buttonOffsetY_ : 5;
    int x = x0;
    const std::array<bool, 3> shown { hasSysMenu_, isSizable_, hasMinBox_ };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i])
            continue;
        buttonRects_[i] = EdgeRect { x - btnW_ - 1, y0, x, y0 + btnH_ };
        x = buttonRects_[i].left;
    }
}

// Answers the position in the button strip: 2 pressed, 1 hot, 0 normal. A held button with the
// mouse elsewhere does not look pressed.
int FrameSkin::ButtonState(int index, bool pressed) const
{
    if (pressed && buttonRects_[std::size_t(index)].Contains(cursor_))
        return 2;
    return hotButton_ == index + 1 ? 1 : 0;
}

QImage FrameSkin::ComposeSkinFrame()
{
    const int w = window_ ? window_->width() : 0;
    const int h = window_ ? window_->height() : 0;
    // Never smaller than 1 x 1, since a QPainter needs a real image.
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    image.fill(Qt::black);
    if (!window_)
        return image;
    QPainter painter(&image);
    const QImage& captionPicture = captionStore_.hdc();

    if (!customCaption_) {
        render_.Stretch(painter, 0, 0, w, t_, captionPicture, 0, 0, captionStore_.Width(), captionStore_.Height());
    } else {
        // t_ includes the menu bar once Attach has set up the menu, so the bar's height is taken
        // off to get the caption alone.
        const int ch = t_ - mh_;
        const int pw = captionStore_.Width();
        // The two ends keep their width and the middle stretches. For a picture 200 wide with
        // customEndPos_ 150 and customStartPos_ 60, the right end is 50 wide, and in a window of
        // 400 the middle covers 400 - 50 - 60 = 290 pixels.
        const int rightWidth = pw - customEndPos_;
        render_.Blit(painter, 0, 0, customStartPos_, ch, captionPicture, 0, 0);
        render_.Stretch(painter, customStartPos_, 0, w - rightWidth - customStartPos_, ch, captionPicture,
            customStartPos_, 0, rightWidth, captionStore_.Height());
        render_.Blit(painter, w - rightWidth, 0, rightWidth, ch, captionPicture, customEndPos_, 0);
    }
    if (useFormCaption_)
        DrawCaptionText(painter, w);
    if (useFormIcon_ && !icon_.isNull())
        render_.Transparent(painter, lw_ + 4, 4, 16, 16, icon_, 0, 0, icon_.width(), icon_.height(), Magenta, false);

    for (const auto& [store, x, width] : { std::tuple { &leftStore_, 0, lw_ }, { &rightStore_, w - rw_, rw_ } }) {
        const int lh = store->Height();
        render_.Blit(painter, x, 0, width, t_, store->hdc(), 0, 0);
        render_.Blit(painter, x, h - b_, width, b_, store->hdc(), 0, lh - b_);
        // A border picture shorter than the top and bottom frames gives its rows in reverse, as a
        // negative stretch does; the rows of a border are alike, so they are taken as they stand.
        int sourceTop = t_;
        int sourceHeight = lh - b_ - t_;
        // For a picture 40 high with b_ 10 and t_ 35 the height is -5, which becomes 5 rows from
        // row 30.
        if (sourceHeight < 0) {
            sourceTop += sourceHeight;
            sourceHeight = -sourceHeight;
        }
        // Top and bottom parts meet exactly, which leaves no row to stretch, so a single one is
        // repeated; the clamp keeps it within the picture.
        if (sourceHeight == 0) {
            sourceTop = std::clamp(sourceTop, 0, std::max(lh - 1, 0));
            sourceHeight = 1;
        }
        render_.Stretch(painter, x, t_, width, h - t_ - b_, store->hdc(), 0, sourceTop, width, sourceHeight);
    }
    render_.Stretch(painter, lw_, h - b_, w - lw_ - rw_, b_, bottomStore_.hdc(), 0, 0, bottomStore_.Width(),
        bottomStore_.Height());

    if (menu_) {
        render_.Stretch(painter, lw_, t_ - mh_, w - rw_ - lw_, t_, menuBarStore_.hdc(), 0, 0, menuBarStore_.Width(),
            menuBarStore_.Height());
        // Works on a copy, so menuTextFont_ keeps its own weight.
        QFont barFont = menuTextFont_;
        barFont.setBold(false);
        const int top = t_ / 2 + menuOffsetY_;
        std::int32_t actualRight = 10;
        menu_->Render(barFont, painter, menuOffsetX_, top, w - menuOffsetY_, t_ - top, top - t_ + 2, true, actualRight);
        menuBarRect_ = EdgeRect { menuOffsetX_, top, menuOffsetX_, t_ };
    }

    // Must precede the drawing loop, since ButtonState compares the cursor with the rectangles set
    // here.
    PlaceButtons(w);
    const std::array<bool, 3> pressed { closePressed_, maxPressed_, minPressed_ };
    const std::array<bool, 3> shown { hasSysMenu_, isSizable_, hasMinBox_ };
    for (std::size_t i = 0; i < 3; ++i) {
        if (shown[i])
            DrawCaptionButton(painter, int(i), ButtonState(int(i), pressed[i]), buttonRects_[i]);
    }
    return image;
}

void FrameSkin::DrawCaptionText(QPainter& painter, int width)
{
    QFont font = window_->font();
    // pointSizeF() is negative for a font given in pixels; 8 points are used then. The lower limit
    // of 1 is there because setPixelSize does not accept zero.
    font.setPixelSize(std::max(1, PixelsOfPoints(font.pointSizeF() > 0 ? font.pointSizeF() : 8.0)));
    font.setWeight(QFont::Bold);
    // Measured before the caption font is chosen, in the context's own font.
    const QSize extent = QFontMetrics(DefaultContextFont()).size(Qt::TextSingleLine, captionText_);
    painter.save();
    painter.setFont(font);
    painter.setPen(ToQColor(std::uint32_t(captionColour_)));
    // A framed caption is placed by its offsets and not centred, and centring stays off after
    // this.
    if (captionFrame_)
        centerCaption_ = false;
    int top = captionOffsetY_;
    const int bottom = captionOffsetY_ + extent.height();
    int left = 0;
    int right = 0;
    if (centerCaption_) {
        // For a width of 400 and a text of 100 the box starts at 150 - 10 = 140 and ends at 250.
        left = int(std::nearbyint((width - extent.width()) / 2.0 - 10.0));
        right = left + extent.width() + 10;
    } else {
        left = captionOffsetX_ + lw_;
        right = captionOffsetX_ + extent.width();
    }
    if (captionFrame_) {
        render_.Stretch(painter, left, 1, right, captionFrameStore_.Height(), captionFrameStore_.hdc(), 0, 0,
            captionFrameStore_.Width(), captionFrameStore_.Height());
        left += 10;
        right += 10;
        top += 2;
    }
    painter.drawText(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), CaptionTextFlags, captionText_);
    painter.restore();
}

void FrameSkin::DrawCaptionButton(QPainter& painter, int index, int state, const EdgeRect& r)
{
    buttonsDrawn_ = true;
    const StoreDc* store = nullptr;
    if (index == 0 && hasSysMenu_)
        store = &closeStore_;
    else if (index == 1 && isSizable_)
        store = skinMaximized_ ? &restoreStore_ : &maxStore_;
    else if (index == 2 && hasMinBox_)
        store = &minStore_;
    if (!store)
        return;
    // The strip holds normal, hot and pressed side by side, so with btnW_ 20 they are read from x
    // = 0, 20 and 40.
    const int sourceX = state == 1 ? btnW_ : state == 2 ? 2 * btnW_ : 0;
    if (customCaption_)
        render_.Transparent(painter, r.left, r.top, btnW_, btnH_, store->hdc(), sourceX, 0, btnW_, btnH_, Magenta,
            false);
    else
        render_.Blit(painter, r.left, r.top, btnW_, btnH_, store->hdc(), sourceX, 0);
}

}

/*
 * Turns mouse events on the window into actions of the drawn frame: hover, button clicks, moving,
 * resizing and the zoom animations. The handlers first ask FrameHitTest for a code and then act on
 * it, setting handled when the window itself should not get the event. A press records state in
 * drag_ or in the pressed flags, moves follow it, and the release ends it. Button positions come
 * from buttonRects_, which PlaceButtons fills while a frame is composed, so hits refer to the last
 * frame drawn. The animations and the fade run the event loop inside a handler, so other handlers
 * can be entered before they return.
 */
#include "tarvel/frame_skin.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace tarvel {

namespace {

// Relies on the sizing codes being consecutive in EHITCONSTANTS.
bool IsSizingCode(int hit)
{
    return hit >= HTLEFT && hit <= HTBOTTOMRIGHT;
}

Qt::Edges EdgesOf(EHITCONSTANTS hit)
{
    switch (hit) {
    case HTLEFT: return Qt::LeftEdge;
    case HTRIGHT: return Qt::RightEdge;
    case HTTOP: return Qt::TopEdge;
    case HTTOPLEFT: return Qt::TopEdge | Qt::LeftEdge;
    case HTTOPRIGHT: return Qt::TopEdge | Qt::RightEdge;
    case HTBOTTOM: return Qt::BottomEdge;
    case HTBOTTOMLEFT: return Qt::BottomEdge | Qt::LeftEdge;
    case HTBOTTOMRIGHT: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

Qt::CursorShape CursorOf(EHITCONSTANTS hit)
{
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return Qt::SizeHorCursor;
    case HTTOP:
    case HTBOTTOM: return Qt::SizeVerCursor;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return Qt::SizeFDiagCursor;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundedHalfEven(double value)
{
    return int(std::nearbyint(value));
}

// Any handler may run in here, including one that ends the skinning or destroys the window, so
// callers test window_ again afterwards.
void LetEventsRun(int sleepMilliseconds)
{
    QCoreApplication::processEvents();
    QThread::msleep(sleepMilliseconds);
}

}

// Works in window coordinates and lets the first matching zone win. With a 400 x 300 window, a
// sizing frame of 4 and a system caption of 20, (2, 2) is the top left corner, (2, 150) the left
// border, and (100, 24) the caption, while (100, 25) is client area because 25 exceeds 20 + 4.
// Points outside the window count as client.
EHITCONSTANTS FrameSkin::FrameHitTest(QPoint p) const
{
    if (!window_)
        return HTNOWHERE;
    const EdgeRect menuZone { menuBarRect_.left, menuBarRect_.top, 2 * menuBarRect_.right, menuBarRect_.bottom };
    // Tested before everything else, so the menu wins where it overlaps the caption or a border.
    if (menuZone.Contains(p))
        return HTMENU;
    const int w = window_->width();
    const int h = window_->height();
    if (!EdgeRect { 0, 0, w, h }.Contains(p))
        return HTCLIENT;
    const int f = sizingFrame_;
    EHITCONSTANTS hit = HTCLIENT;
    if (p.x() <= f)
        hit = p.y() <= f ? HTTOPLEFT : p.y() >= h - f ? HTBOTTOMLEFT : HTLEFT;
    else if (p.x() >= w - f)
        hit = p.y() <= f ? HTTOPRIGHT : p.y() >= h - f ? HTBOTTOMRIGHT : HTRIGHT;
    else if (p.y() <= topSizingBorder_)
        hit = HTTOP;
    else if (p.y() >= h - bottomSizingBorder_)
        hit = HTBOTTOM;
    else if (p.y() > systemCaption_ + f)
        hit = HTCLIENT;
    else
        hit = p.x() > systemCaption_ ? HTCAPTION : HTSYSMENU;
    // On a window of fixed size the borders answer as client area, so they get neither a sizing
    // cursor nor a resize.
    if (IsSizingCode(hit) && !isSizable_)
        return HTCLIENT;
    return hit;
}

void FrameSkin::OnMouseMove(QMouseEvent* event, bool& handled)
{
    const QPoint p = event->position().toPoint();
    // During a drag that the skin follows itself, hit testing, hover and cursor changes are
    // skipped.
    if (drag_ != Drag::None) {
        FollowDrag(event->globalPosition().toPoint());
        handled = true;
        return;
    }
    cursor_ = p;
    EHITCONSTANTS hit = FrameHitTest(p);
    if (hit == HTMENU)
        hit = HTCLIENT;
    UpdateCursor(hit);
    // (-1, -1) is a point off the window that stands for no button, so leaving the caption clears
    // the hot one.
    HoverCaptionButtons(hit == HTCAPTION ? p : QPoint(-1, -1));
    // A held button looks pressed only while the mouse is over it (see ButtonState), so moves
    // repaint the frame as long as one is held.
    if (closePressed_ || maxPressed_ || minPressed_)
        RepaintFrame();
    handled = hit == HTCAPTION;
}

void FrameSkin::OnMousePress(QMouseEvent* event, bool& handled)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    cursor_ = p;
    const EHITCONSTANTS hit = FrameHitTest(p);
    if (hit == HTCAPTION) {
        // A press on a button's place must not start a move, even when PressCaptionButton did not
        // take it. A maximized window is not moved either.
        const bool onButton = std::any_of(buttonRects_.begin(), buttonRects_.end(),
            [&](const EdgeRect& r) { return r.Contains(p); });
        if (!PressCaptionButton(p) && !onButton && !skinMaximized_)
            StartMove(event->globalPosition().toPoint());
        handled = true;
    } else if (IsSizingCode(hit)) {
        StartResize(hit, event->globalPosition().toPoint());
        handled = true;
    }
}

void FrameSkin::OnMouseRelease(QMouseEvent* event, bool& handled)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    cursor_ = p;
    // Tested before the buttons, so the release that ends a drag cannot also click one.
    if (drag_ != Drag::None) {
        drag_ = Drag::None;
        RepaintFrame();
        handled = true;
        return;
    }
    // A held button claims the release wherever the mouse is, so that ResetCaptionButtons clears
    // its flag.
    if (closePressed_ || maxPressed_ || minPressed_ || FrameHitTest(p) == HTCAPTION) {
        ReleaseCaptionButton(p);
        handled = true;
    }
}

// hotButton_ is the index plus one, with 0 for none. The repaint is limited to real changes,
// because moves arrive in quick succession.
void FrameSkin::HoverCaptionButtons(QPoint p)
{
    int hot = 0;
    for (int i = 0; i < 3 && hot == 0; ++i) {
        if (buttonRects_[std::size_t(i)].Contains(p))
            hot = i + 1;
    }
    if (hot != hotButton_) {
        hotButton_ = hot;
        RepaintFrame();
    }
}

void FrameSkin::ResetCaptionButtons()
{
    closePressed_ = maxPressed_ = minPressed_ = false;
    buttonsDrawn_ = false;
    RepaintFrame();
}

bool FrameSkin::PressCaptionButton(QPoint p)
{
    bool pressed = false;
    if (hasSysMenu_ && buttonRects_[0].Contains(p))
        closePressed_ = pressed = true;
    if (skinMaximized_ && buttonRects_[1].Contains(p))
        maxPressed_ = pressed = true;
    if (hasMinBox_ && buttonRects_[2].Contains(p))
        minPressed_ = pressed = true;
    if (pressed)
        RepaintFrame();
    return pressed;
}

// Close and minimize need both the press and the release on the same button; dragging off before
// letting go cancels them. ResetCaptionButtons runs in each case and forgets the press.
void FrameSkin::ReleaseCaptionButton(QPoint p)
{
    if (hasSysMenu_ && buttonRects_[0].Contains(p) && closePressed_) {
        FadeOutWindow();
        PostSysCommand(SC_CLOSE);
    }
    if (buttonRects_[1].Contains(p)) {
        if (skinMaximized_)
            AnimateRestore();
        else
            AnimateMaximize();
    }
    if (hasMinBox_ && buttonRects_[2].Contains(p) && minPressed_)
        PostSysCommand(SC_MINIMIZE);
    ResetCaptionButtons();
}

void FrameSkin::StartMove(QPoint global)
{
    QWindow* handle = window_->windowHandle();
    // When the platform takes over the move, drag_ stays None and OnMouseMove does not interfere.
    if (handle && handle->startSystemMove())
        return;
    // No window manager takes the move: the skin follows the mouse until the button is released.
    drag_ = Drag::Move;
    dragStart_ = global;
    // pos() and not geometry().topLeft(), because FollowDrag hands the result to move(), which
    // counts any window frame in the same way.
    dragGeometry_ = QRect(window_->pos(), window_->size());
}

void FrameSkin::StartResize(EHITCONSTANTS hit, QPoint global)
{
    QWindow* handle = window_->windowHandle();
    if (handle && handle->startSystemResize(EdgesOf(hit)))
        return;
    drag_ = Drag::Resize;
    dragEdge_ = hit;
    dragStart_ = global;
    dragGeometry_ = window_->geometry();
}

void FrameSkin::FollowDrag(QPoint global)
{
    // Measured from the start of the drag and applied to the geometry of that moment, so clamping
    // or rounding in one step does not add up over the next.
    const QPoint delta = global - dragStart_;
    if (drag_ == Drag::Move) {
        window_->move(dragGeometry_.topLeft() + delta);
        return;
    }
    const Qt::Edges edges = EdgesOf(dragEdge_);
    const QSize minimum = window_->minimumSize();
    // The opposite edge stays fixed and the minimum size limits the moving one. For x from 100 to
    // 399 and a minimum width of 200, dragging the left edge by 150 asks for 250 but gets 399 + 1
    // - 200 = 200, leaving exactly 200 pixels.
    QRect r = dragGeometry_;
    if (edges & Qt::LeftEdge)
        r.setLeft(std::min(r.left() + delta.x(), r.right() + 1 - minimum.width()));
    if (edges & Qt::RightEdge)
        r.setRight(std::max(r.right() + delta.x(), r.left() + minimum.width() - 1));
    if (edges & Qt::TopEdge)
        r.setTop(std::min(r.top() + delta.y(), r.bottom() + 1 - minimum.height()));
    if (edges & Qt::BottomEdge)
        r.setBottom(std::max(r.bottom() + delta.y(), r.top() + minimum.height() - 1));
    window_->setGeometry(r);
}

QRect FrameSkin::GetPlacementRect() const
{
    const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int f = sizingFrame_;
    // Difference between the system's sizing frame and the skin's side borders. With a frame of 4
    // and borders of 3 it is 2, so the window starts 1 pixel in and is 2 narrower than the screen
    // area; borders wider than 4 make it negative and the window overhangs on both sides.
    const int d = 2 * f - lw_ - rw_;
    const int fullWidth = available.width();
    const int fullHeight = available.height() - systemCaption_;
    return { available.left() + RoundedHalfEven(d / 2.0), available.top() - 4, fullWidth - d,
        fullHeight - (systemCaption_ + f - t_ - 2 * b_) + 4 };
}

void FrameSkin::AnimateMaximize()
{
    // LetEventsRun can deliver another click on the button, which must not start a second
    // animation.
    if (animating_)
        return;
    animating_ = true;
    savedWindowRect_ = window_->geometry();
    const QRect target = GetPlacementRect();
    // Set before the loop, so frames painted during the animation already show the restore button.
    skinMaximized_ = true;
    // Steps are an eighth of the target size, and nine passes therefore suffice to reach it. From
    // 600 to 1918 the step is 240: 840, 1080 and so on up to 1800, then capped at 1918. The
    // position moves by an eighth of its old value, and the last setGeometry makes it exact.
    const int widthStep = RoundedHalfEven(target.width() / 8.0);
    const int heightStep = RoundedHalfEven(target.height() / 8.0);
    const int xStep = RoundedHalfEven(savedWindowRect_.left() / 8.0);
    const int yStep = RoundedHalfEven(savedWindowRect_.top() / 8.0);
    QRect current = savedWindowRect_;
    for (int i = 0; i < 9 && window_; ++i) {
        current = QRect(std::max(current.left() - xStep, target.left()), std::max(current.top() - yStep, target.top()),
            std::min(current.width() + widthStep, target.width()), std::min(current.height() + heightStep, target.height()));
        window_->setGeometry(current);
        LetEventsRun(5);
    }
    if (window_)
        window_->setGeometry(target);
    animating_ = false;
}

// Mirrors AnimateMaximize from the placement rectangle back to the saved one. skinMaximized_ is
// cleared at the end, so the restore button stays until the window has its old size.
void FrameSkin::AnimateRestore()
{
    if (animating_)
        return;
    animating_ = true;
    QRect current = GetPlacementRect();
    const QRect& saved = savedWindowRect_;
    const int xStep = RoundedHalfEven(saved.left() / 8.0);
    const int yStep = RoundedHalfEven(saved.top() / 8.0);
    const int widthStep = RoundedHalfEven(current.width() / 8.0);
    const int heightStep = RoundedHalfEven(current.height() / 8.0);
    for (int i = 0; i < 9 && window_; ++i) {
        current = QRect(std::min(current.left() + xStep, saved.left()), std::min(current.top() + yStep, saved.top()),
            std::max(current.width() - widthStep, saved.width()), std::max(current.height() - heightStep, saved.height()));
        window_->setGeometry(current);
        LetEventsRun(5);
    }
    if (window_)
        window_->setGeometry(saved);
    skinMaximized_ = false;
    animating_ = false;
}

void FrameSkin::FadeOutWindow()
{
    if (!fadeOut_)
        return;
    // Runs from 255 down to 11 in steps of 2, with no pause of its own.
    for (int alpha = 255; alpha >= 10 && window_; alpha -= 2) {
        window_->setWindowOpacity(alpha / 255.0);
        QCoreApplication::processEvents();
    }
}

// Queued, so the window closes or minimizes after the mouse handler has returned, and a call still
// waiting is dropped if the window is destroyed first. Commands other than these two do nothing.
void FrameSkin::PostSysCommand(ECNCMD command)
{
    QWidget* window = window_;
    if (command == SC_CLOSE) {
        // A window that refuses to close comes back from the fade.
        QMetaObject::invokeMethod(
            window, [window] { if (!window->close()) window->setWindowOpacity(1.0); }, Qt::QueuedConnection);
    } else if (command == SC_MINIMIZE) {
        QMetaObject::invokeMethod(window, [window] { window->showMinimized(); }, Qt::QueuedConnection);
    }
}

void FrameSkin::UpdateCursor(EHITCONSTANTS hit)
{
    const Qt::CursorShape shape = CursorOf(hit);
    if (shape != Qt::ArrowCursor) {
        window_->setCursor(shape);
        // Remembers that the shape is the skin's, so that unsetCursor does not take away a cursor
        // the window chose before any border was crossed.
        cursorSet_ = true;
    } else if (cursorSet_) {
        window_->unsetCursor();
        cursorSet_ = false;
    }
}

}

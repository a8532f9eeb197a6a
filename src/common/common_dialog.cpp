/*
 * Builds the borderless, application-modal window that the common dialogs rest on and runs it in
 * an event loop of its own. Showing the window enters the loop and its Hide event ends it, so
 * control returns to the caller of showModal however the window was closed. Two event filters live
 * on the stack meanwhile, one to quit the loop and one to keep the override cursor in step with
 * the pointer.
 */
#include "common/common_dialog.h"

#include "common/window_shape.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"

#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

namespace common {

namespace {

QFont arial(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

// Ends a modal loop when its window is hidden or closed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& window, QEventLoop& loop)
        : m_loop(loop)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_loop.quit();
        // False lets the event go on to the window, which is only being watched.
        return false;
    }

private:
    QEventLoop& m_loop;
};

// While the dialog waits, the pointer outside it shows that clicks there are not taken.
class WaitingPointer : public QObject {
public:
    explicit WaitingPointer(QWidget& window)
        : m_window(window)
    {
        const bool inside = window.frameGeometry().contains(QCursor::pos());
        // Puts one cursor on the override stack; Enter and Leave replace it in place, so the
        // single restore in the destructor balances it. A copy would restore twice, hence the
        // deleted copy operations.
        QGuiApplication::setOverrideCursor(inside ? Qt::ArrowCursor : Qt::ForbiddenCursor);
        window.installEventFilter(this);
    }
    ~WaitingPointer() override
    {
        m_window.removeEventFilter(this);
        QGuiApplication::restoreOverrideCursor();
    }
    WaitingPointer(const WaitingPointer&) = delete;
    WaitingPointer& operator=(const WaitingPointer&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Enter)
            QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
        else if (event->type() == QEvent::Leave)
            QGuiApplication::changeOverrideCursor(Qt::ForbiddenCursor);
        return false;
    }

private:
    QWidget& m_window;
};

}

CommonDialog::CommonDialog(const char* name, int width, int height, int frameWidth, int frameHeight)
{
    setName(name);
    setObjectName(name);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setBackColor(Background);
    setFont(arial(8.25));
    setFixedSize(toPixels(width), toPixels(height));
    centre();

    m_frame = add<controls::Cadres>("Cadres6");
    m_frame->setObjectName(QStringLiteral("Cadres6"));
    m_frame->setMDCad(1);
    place(*m_frame, 240, 240, frameWidth, frameHeight);
    m_frame->lower();
}

void CommonDialog::showModal()
{
    QEventLoop loop;
    HideWatcher watcher(*this, loop);
    show();
    // Made after show, so frameGeometry is that of the window as shown.
    const WaitingPointer pointer(*this);
    // A window hidden again during show has already sent its quit, which a loop not yet running
    // does not keep; exec would then wait for a Hide that has passed.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
}

void CommonDialog::closeDialog()
{
    runPendingMessages();
    close();
}

void CommonDialog::roundCorners()
{
    RoundFormCorners(*this, 40, 1, FormBorderColour);
}

void CommonDialog::setHeightTwips(int height)
{
    setFixedHeight(toPixels(height));
    centre();
}

void CommonDialog::place(forms::Control& control, int left, int top, int width, int height)
{
    control.setProperty("Left", left);
    control.setProperty("Top", top);
    control.setProperty("Width", width);
    control.setProperty("Height", height);
}

controls::FlatBtn* CommonDialog::addButton(const char* name, int left, int top, int width, int height)
{
    auto* button = add<controls::FlatBtn>(name);
    button->setObjectName(name);
    place(*button, left, top, width, height);
    button->setColor(0xFFFFFF);
    button->setMouseOnColor(0xFFFFFF);
    button->setButtonBackColor(0xFFFFFF);
    button->setButtonForeColor(0);
    button->setSelectedColor(0);
    button->setBcouleur(0xC0C0C0);
    button->setHColor(1);
    button->setCaptionFont(arial(8.25));
    return button;
}

void CommonDialog::centre()
{
    // Needs the final size, so it runs after each fixed size is set. On a 1920-pixel screen
    // starting at 0 the middle is 959, that of a 400-pixel dialog 199, which gives a left edge of
    // 760.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

}

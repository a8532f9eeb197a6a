/*
 * Shows the modal message box and checks its text, size, look and ways of closing. Showing the box
 * blocks until it closes, so each test first gives whenModal a callback that inspects the open
 * box, stores what it finds in local variables and closes it. The checks follow once the call has
 * returned. The box is the shared fmsgbox instance, and its text sits on the button Command1,
 * which closes it when clicked.
 */
#include "common/message_box.h"

#include "common/user_messages.h"
#include "common/window_shape.h"
#include "controls/flat_button.h"
#include "dialog_driver.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace common;
using common::test::click;
using common::test::shownPixels;
using common::test::whenModal;

// The cast is unchecked: it relies on the form having a control named Command1 that is a FlatBtn.
controls::FlatBtn& command1(forms::Form& box)
{
    return *static_cast<controls::FlatBtn*>(box.control("Command1"));
}

TEST(MessageBox, ShowsTheLanguageTextCapitalisedUntilTheButtonIsClicked)
{
    std::string shown;
    QSize size;
    whenModal("fmsgbox", [&](forms::Form& box) {
        shown = command1(box).caption().bytes();
        size = box.size();
        click(command1(box));
    });
    ShowLanguageText(595);
    EXPECT_EQ(shown, CapitalizeFirst(languageText(595)).bytes());
    EXPECT_EQ(shown.substr(0, 3), "Le ");
    // At 15 twips a pixel, 8955 / 15 = 597 and 1875 / 15 = 125.
    EXPECT_EQ(size, QSize(597, 125)); // 8955 x 1875 twips
    EXPECT_EQ(fmsgbox::instance().lemes, base::TextView(shown));
}

// Each way out closes the box: its "Fermer" button clicked, Enter, Escape.
TEST(MessageBox, ClosesByItsButtonByEnterAndByEscape)
{
    struct Way {
        const char* name;
        std::function<void(forms::Form&)> close;
    };
    const std::vector<Way> ways {
        { "Fermer", [](forms::Form& box) { click(*box.control("Command2")); } },
        { "Enter", [](forms::Form& box) { QTest::keyClick(&box, Qt::Key_Return); } },
        { "Escape", [](forms::Form& box) { QTest::keyClick(&box, Qt::Key_Escape); } },
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        std::string closeCaption;
        QRect closeButton;
        QSize size;
        bool closed = false;
        whenModal("fmsgbox", [&](forms::Form& box) {
            auto& close = *static_cast<controls::FlatBtn*>(box.control("Command2"));
            closeCaption = close.caption().bytes();
            // A hidden button is recorded as an empty rectangle, which the isEmpty check at the
            // end turns into a failure.
            closeButton = close.isVisible() ? close.geometry() : QRect();
            size = box.size();
            way.close(box);
            // A box that stays open is closed by its text, so that the test goes on.
            QTimer::singleShot(200, [shown = QPointer<forms::Form>(&box), &closed] {
                // A box already destroyed counts as closed, and so does one that is merely hidden.
                closed = !shown || !shown->isVisible();
                if (!closed)
                    click(command1(*shown));
            });
        });
        ShowMessageText("Traitement termin\xE9");
        // The box usually closes before the 200 ms timer fires. Waiting 300 ms lets the timer set
        // closed, and keeps the local variable it refers to alive until then.
        QTest::qWait(300);
        EXPECT_TRUE(closed);
        EXPECT_EQ(closeCaption, "Fermer");
        EXPECT_TRUE(QRect(QPoint(), size).contains(closeButton)) << "the button shows inside the box";
        EXPECT_FALSE(closeButton.isEmpty());
    }
}

// While the box waits, the pointer outside it says that clicks there are not taken.
TEST(MessageBox, ThePointerOutsideShowsThatTheBoxWaits)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "the pointer moves on a real X server only";
    QWidget behind;
    behind.setGeometry(0, 0, 900, 700);
    behind.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&behind));
    // Both start with the opposite of the expected shape, so the test fails if the callback never
    // runs.
    Qt::CursorShape outside = Qt::ArrowCursor;
    Qt::CursorShape inside = Qt::ForbiddenCursor;
    whenModal("fmsgbox", [&](forms::Form& box) {
        QTest::mouseMove(&behind, QPoint(5, 5));
        QCursor::setPos(behind.mapToGlobal(QPoint(5, 5)));
        QTest::qWait(100);
        // With no override cursor, outside falls back to the arrow and inside to the forbidden
        // sign. Either makes its check fail, so an override must be in force in both places.
        outside = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        QCursor::setPos(box.mapToGlobal(box.rect().center()));
        QTest::qWait(100);
        inside = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ForbiddenCursor;
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    ShowMessageText("Le logiciel est stock\xE9");
    EXPECT_EQ(outside, Qt::ForbiddenCursor);
    EXPECT_EQ(inside, Qt::ArrowCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer is given back";
}

TEST(MessageBox, AnEmptyMessageShowsAnEmptyButton)
{
    // Not empty at the start, so an empty result can only come from the callback.
    std::string shown = "x";
    whenModal("fmsgbox", [&](forms::Form& box) {
        shown = command1(box).caption().bytes();
        click(command1(box));
    });
    // The text is set directly and the box shown without ShowMessageText; three blanks end up as
    // an empty caption.
    fmsgbox::instance().lemes = base::Text("   ");
    fmsgbox::instance().Show();
    EXPECT_EQ(shown, "");
}

// The bands of rows of the picture that hold the caption's dark text: one a line shown.
int textLinesShown(const QImage& picture)
{
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool dark = false;
        // One pixel darker than mid-grey is enough to mark the row, so the scan of that row stops
        // there.
        for (int x = 0; x < picture.width() && !dark; ++x)
            dark = qGray(picture.pixel(x, y)) < 0x80;
        // Counts only the step from a light row to a dark one: dark rows 10 to 20 and 30 to 40
        // make two lines. The gap under the dot of an i doesn't split a line as long as other
        // letters cross those rows.
        if (dark && !inLine)
            ++lines;
        inLine = dark;
    }
    return lines;
}

TEST(MessageBox, ALongMessageMakesTheBoxTallEnoughForEveryLine)
{
    QSize size;
    QRect button;
    int lines = 0;
    whenModal("fmsgbox", [&](forms::Form& box) {
        size = box.size();
        button = command1(box).geometry();
        lines = textLinesShown(command1(box).grab().toImage());
        click(command1(box));
    });
    ShowMessageText("le serveur web local ne peut pas demarrer : le port 80 est pris par un autre programme.");
    EXPECT_EQ(lines, 2) << "both lines of the message show on the button";
    // 125 is the height of the box with a short message, so it has to grow for the second line.
    EXPECT_GT(size.height(), 125);
    EXPECT_LE(button.bottom(), size.height() - 10) << "the button stays inside the box";
}

TEST(MessageBox, RendersRoundedOnItsBackgroundWithTheGreyBorder)
{
    QImage pixels;
    whenModal("fmsgbox", [&](forms::Form& box) {
        // Taken while the box is still open, before the click closes it.
        pixels = shownPixels(box, "fmsgbox.png");
        click(command1(box));
    });
    ShowMessageText("le message est montr\xE9 sur le bouton");
    ASSERT_EQ(pixels.size(), QSize(597, 125));
    const int w = pixels.width(), h = pixels.height();
    // The rounding leaves the four corner pixels fully transparent, while the middle of each side
    // carries the grey border.
    for (const QPoint corner : { QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1) })
        EXPECT_EQ(qAlpha(pixels.pixel(corner)), 0);
    for (const QPoint edge : { QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1) })
        EXPECT_EQ(pixels.pixel(edge), qRgb(0xB0, 0xB0, 0xB0));
    // Eight pixels in is still the light grey background: the white frame starts at 240 / 15 = 16
    // pixels, so the sample at 24 falls inside it.
    EXPECT_EQ(pixels.pixel(8, h / 2), qRgb(0xED, 0xED, 0xED));
    // The white frame Cadres6 behind the controls, from 240 twips in.
    EXPECT_EQ(pixels.pixel(24, h / 2), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(pixels.pixel(w / 2, 4), qRgb(0xED, 0xED, 0xED));
}

}

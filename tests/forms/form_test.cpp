/*
 * Drives a window and its controls and compares what comes back. Each test builds its own Form and
 * works mainly along two paths: settings written and read by name with setProperty and property,
 * or Qt events sent to a widget, which return as named events to handlers set with on and to the
 * window's event sink. Positions pass through the window's scale, 15 units to a pixel until a test
 * sets ScaleMode to 3. Widgets need a QApplication, so one must exist before these tests run.
 */
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

#include <QApplication>
#include <QPointer>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using forms::Value;

// Names match without regard to case and can be taken once, except that array elements share a
// name and differ by index. A lookup that finds nothing gives null, as does one for an array
// element without its index.
TEST(Form, ReachesControlsByNameAndIndex)
{
    forms::Form form;
    auto* label = form.add<forms::Label>("Label1");
    ASSERT_TRUE(label);
    EXPECT_EQ(form.add<forms::Label>("label1"), nullptr); // name taken
    auto* first = form.add<forms::Label>("Lbl", 0);
    EXPECT_EQ(form.control("LABEL1"), label);
    EXPECT_EQ(form.control("Lbl", 0), first);
    EXPECT_EQ(form.control("Lbl"), nullptr);
    EXPECT_EQ(form.control("Missing"), nullptr);
    EXPECT_EQ(form.controls().size(), 2u);
    EXPECT_EQ(label->form(), &form);
    EXPECT_EQ(label->property("Name").toText(), "Label1");
    EXPECT_EQ(first->property("Index").toInt(), 0);
}

TEST(Form, SetsAndReadsBackCommonSettingsByName)
{
    forms::Form form;
    auto* label = form.add<forms::Label>("Label1");
    struct Case {
        const char* name;
        Value set;
        Value expected;
    };
    // The cases run in order on one label, so the checks after the loop see what they left.
    // Lengths snap to whole pixels of 15 units: Height 7 is 0.47 pixel and becomes 0, while 100 is
    // 6.67 pixels, becomes 7 and reads back as 7 * 15 = 105.
    const Case cases[] = {
        { "Left", 300, 300.0 },
        { "Top", 150, 150.0 },
        { "Width", 1500, 1500.0 },
        { "Height", 7, 0.0 }, // below half a pixel
        { "Height", 100, 105.0 }, // whole pixels
        { "Tag", "20:3", "20:3" },
        { "ToolTipText", "Aide", "Aide" },
        { "Visible", false, false },
        { "Enabled", false, false },
        { "BackColor", 0xEDEDED, static_cast<double>(0xEDEDED) },
        { "ForeColor", 2147483666.0, 2147483666.0 },
        { "FontName", "Arial", "Arial" },
        { "FontSize", 12, 12.0 },
        { "FontSize", -4, 1.0 }, // clamped
        { "FontBold", true, true },
        { "Caption", "Bonjour", "Bonjour" },
        { "Alignment", 7, 2 }, // clamped
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(label->setProperty(c.name, c.set)) << c.name;
        EXPECT_EQ(label->property(c.name), c.expected) << c.name;
    }
    EXPECT_EQ(label->x(), 20);
    EXPECT_EQ(label->width(), 100);
    EXPECT_FALSE(label->setProperty("NoSuchThing", 1));
    EXPECT_FALSE(label->hasProperty("NoSuchThing"));
    EXPECT_EQ(label->property("NoSuchThing"), Value());
    EXPECT_FALSE(label->setProperty("Name", "Other")); // read only
    EXPECT_EQ(label->name(), "Label1");
}

// The window's scale applies to the controls added to it. In mode 3 a Left of 33 is pixel 33; at
// 15 units to a pixel it would snap to pixel 2 and read back as 30.
TEST(Form, ScaleOfPixelsLeavesPositionsInPixels)
{
    forms::Form form;
    form.setProperty("ScaleMode", 3);
    auto* label = form.add<forms::Label>("Label1");
    label->setProperty("Left", 33);
    EXPECT_EQ(label->x(), 33);
    EXPECT_EQ(label->property("Left").toInt(), 33);
    form.setProperty("ScaleMode", 2); // not kept
    EXPECT_EQ(form.property("ScaleMode").toInt(), 3);
}

TEST(ControlArray, LoadsCopiesOfTheFirstElement)
{
    forms::Form form;
    auto* model = form.add<forms::Label>("Lbl", 0);
    model->setProperty("Caption", "modèle");
    model->setProperty("Left", 600);
    model->setProperty("Tag", "30:1");
    model->setProperty("Alignment", 2);
    forms::ControlArray array = form.controlArray("Lbl");
    // The new element takes its type, parent and settings from the first one, but starts with
    // Visible false, so the caller has to show it.
    forms::Control* copy = array.load(4);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->typeName(), "Label");
    EXPECT_EQ(copy->index(), 4);
    EXPECT_EQ(copy->property("Caption").toText(), "modèle");
    EXPECT_EQ(copy->property("Alignment").toInt(), 2);
    EXPECT_EQ(copy->property("Left").toInt(), 600);
    EXPECT_EQ(copy->property("Tag").toText(), "30:1");
    EXPECT_FALSE(copy->property("Visible").toBool());
    EXPECT_EQ(copy->parentWidget(), model->parentWidget());
    EXPECT_EQ(form.control("Lbl", 4), copy);
    // Index 4 is now in use, -1 is what add takes for a control outside an array, and 40000 is
    // beyond the accepted range. All three give null and leave the array at 0 and 4.
    EXPECT_EQ(array.load(4), nullptr);
    EXPECT_EQ(array.load(-1), nullptr);
    EXPECT_EQ(array.load(40000), nullptr);
    EXPECT_EQ(form.controlArray("Nothing").load(1), nullptr);
    EXPECT_EQ(array.indices(), (std::vector<int> { 0, 4 }));
    EXPECT_FALSE(array.unload(0));
    EXPECT_TRUE(array.unload(4));
    EXPECT_EQ(array.count(), 1);
    EXPECT_EQ(form.control("Lbl", 4), nullptr);
}

TEST(Form, EnumeratesControlsWithTheirTags)
{
    forms::Form form;
    form.add<forms::Label>("A")->setTag("NO");
    form.add<forms::PictureBox>("B")->setTag("10:2");
    std::vector<std::string> seen;
    for (forms::Control* c : form.controls())
        seen.push_back(c->typeName() + "=" + c->tag().bytes());
    EXPECT_EQ(seen, (std::vector<std::string> { "Label=NO", "PictureBox=10:2" }));
}

TEST(Events, ReachHandlersAndTheWindowSink)
{
    forms::Form form;
    auto* label = form.add<forms::Label>("Lbl", 2);
    label->resize(50, 20);
    // sendEvent delivers at once, so the log is complete when it returns. For Click, the control's
    // own handler runs before the sink.
    std::vector<std::string> log;
    label->on("Click", [&](forms::Event&) { log.push_back("handler"); });
    form.setEventSink([&](forms::Control& c, forms::Event& e) { log.push_back(c.name() + std::to_string(c.index()) + ":" + e.name); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 5), QPointF(10, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 5), QPointF(10, 5), Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    QApplication::sendEvent(label, &press);
    QApplication::sendEvent(label, &release);
    EXPECT_EQ(log, (std::vector<std::string> { "Lbl2:MouseDown", "Lbl2:MouseUp", "handler", "Lbl2:Click" }));
}

TEST(Events, MouseArgumentsComeInTheWindowScale)
{
    forms::Form form;
    auto* label = form.add<forms::Label>("Lbl");
    label->resize(50, 20);
    std::vector<Value> args;
    label->on("MouseDown", [&](forms::Event& e) { args = e.args; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 4), QPointF(10, 4), Qt::RightButton, Qt::RightButton, Qt::ControlModifier);
    QApplication::sendEvent(label, &press);
    // The arguments are button, modifier keys, x and y. The point (10, 4) in pixels arrives as 10
    // * 15 = 150 and 4 * 15 = 60.
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0].toInt(), forms::RightButton);
    EXPECT_EQ(args[1].toInt(), forms::CtrlKey);
    EXPECT_EQ(args[2].toInt(), 150);
    EXPECT_EQ(args[3].toInt(), 60);
}

TEST(Events, KeyPressHandlerCanSwallowTheKey)
{
    forms::Form form;
    auto* box = form.add<forms::PictureBox>("P");
    std::vector<int> codes;
    box->on("KeyDown", [&](forms::Event& e) { codes.push_back(e.args[0].toInt()); });
    // KeyDown carries the key code, 65 for the A key, and KeyPress the character, 97 for a. The
    // handler answers through the same argument, where 0 means the key is taken.
    box->on("KeyPress", [&](forms::Event& e) {
        codes.push_back(e.args[0].toInt());
        e.args[0] = 0;
    });
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(box, &key);
    EXPECT_EQ(codes, (std::vector<int> { 65, 97 }));
}

// Keys typed in a control reach the window's own key events first while KeyPreview is on, and a
// window that takes a key keeps it from the control.
TEST(Events, KeyPreviewRaisesTheKeysOfControlsOnTheWindowFirst)
{
    struct Case {
        bool preview;
        bool windowTakesIt;
        std::vector<std::string> log;
        const char* typed;
    };
    // With preview on, the window gets both KeyDown and KeyPress before the control gets its
    // KeyDown, so it can still hold the key back. The control then loses those two events and the
    // field stays empty, but KeyUp still reaches both.
    const Case cases[] = {
        { false, false, { "T:KeyDown", "T:KeyPress", "T:KeyUp" }, "a" },
        { true, false, { "F:KeyDown", "F:KeyPress", "T:KeyDown", "T:KeyPress", "F:KeyUp", "T:KeyUp" }, "a" },
        { true, true, { "F:KeyDown", "F:KeyPress", "F:KeyUp", "T:KeyUp" }, "" },
    };
    for (const Case& c : cases) {
        forms::Form form;
        form.setName("F");
        auto* box = form.add<forms::TextBox>("T");
        std::vector<std::string> log;
        // The form is itself a Control, so comparing addresses tells its events from those of the
        // box. Other events, such as mouse ones, would upset the log and are dropped.
        form.setEventSink([&](forms::Control& source, forms::Event& e) {
            if (e.name.rfind("Key", 0) != 0)
                return;
            log.push_back(source.name() + ":" + e.name);
            if (c.windowTakesIt && &source == &form && e.name == "KeyPress")
                e.args[0] = 0;
        });
        form.setKeyPreview(c.preview);
        EXPECT_EQ(form.property("KeyPreview").toBool(), c.preview);
        form.resize(200, 100);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        box->setFocus();
        // The key goes to the native window, so Qt routes it to the focused widget as it does real
        // typing. That is why the window must be exposed and the box focused first.
        QTest::keyClick(form.windowHandle(), Qt::Key_A);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(box->findChild<QLineEdit*>()->text().toStdString(), c.typed);
    }
}

TEST(ControlArray, AnElementCanUnloadItselfFromItsHandler)
{
    forms::Form form;
    form.add<forms::PictureBox>("P", 0);
    auto* element = form.controlArray("P").load(1);
    ASSERT_TRUE(element);
    QPointer<forms::Control> watch = element;
    // This runs inside the element's own mouse release. Destroying the widget on the spot would
    // leave that event working on a dead object, so unload has to drop the element from the array
    // and put off its destruction.
    element->on("Click", [&](forms::Event&) { form.controlArray("P").unload(1); });
    element->resize(20, 20);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(element, &press);
    QApplication::sendEvent(element, &release);
    EXPECT_EQ(form.control("P", 1), nullptr);
    // No event loop runs here, so deferred deletions have to be sent by hand. The QPointer turns
    // null once the element is destroyed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

TEST(Form, ContainersListTheirControls)
{
    forms::Form form;
    auto* box = form.add<forms::PictureBox>("P");
    auto* inside = form.add<forms::Label>("L", -1, box);
    EXPECT_EQ(box->containedControls(), (std::vector<forms::Control*> { inside }));
    EXPECT_EQ(form.containedControls(), (std::vector<forms::Control*> { box }));
}

TEST(Form, UnloadCanBeCancelled)
{
    forms::Form form;
    bool cancel = true;
    // close raises Unload, and a nonzero first argument left by the handler keeps the window open.
    // Capturing cancel by reference lets the second close pass.
    form.on("Unload", [&](forms::Event& e) { e.args[0] = cancel ? 1 : 0; });
    form.show();
    EXPECT_FALSE(form.close());
    cancel = false;
    EXPECT_TRUE(form.close());
}

TEST(PictureBox, KeepsItsDrawingAndClearsToItsColour)
{
    forms::Form form;
    auto* box = form.add<forms::PictureBox>("P");
    box->resize(20, 10);
    box->setProperty("BackColor", 0x00FF00);
    box->surface().image().setPixel(3, 3, gfx::toQRgb(0x0000FF));
    // grab paints the widget, so pixel (3, 3) shows that drawing made directly in the surface
    // image gets painted, and (8, 5) that untouched places show BackColor.
    const QImage shot = box->grab().toImage();
    EXPECT_EQ(gfx::fromQRgb(shot.pixel(3, 3)), 0x0000FFu);
    EXPECT_EQ(gfx::fromQRgb(shot.pixel(8, 5)), 0x00FF00u);
    std::vector<Value> none;
    Value result;
    EXPECT_TRUE(box->call("Cls", none, result));
    EXPECT_EQ(gfx::fromQRgb(box->surface().image().pixel(3, 3)), 0x00FF00u);
    // ScaleWidth is in the box's own scale: its 20 pixels read as 300 units, then as 20 in mode 3.
    EXPECT_EQ(box->property("ScaleWidth").toInt(), 300);
    box->setProperty("ScaleMode", 3);
    EXPECT_EQ(box->property("ScaleWidth").toInt(), 20);
    EXPECT_FALSE(box->call("NoSuchMethod", none, result));
}

}

/*
 * Drives the form controls through their property interface and checks what comes back. A test
 * builds a form, adds controls to it by name, sets properties with setProperty and reads them back
 * with property. Out-of-range settings are clamped, cut or refused depending on the control, and
 * handlers that count events show which settings raise Change or Click. Several checks depend on
 * state left by earlier lines of the same test, so the order of the settings matters.
 */
#include "forms/check_box.h"
#include "forms/form.h"
#include "forms/list_box.h"
#include "forms/menu.h"
#include "forms/scroll_bar.h"
#include "forms/shapes.h"
#include "forms/text_box.h"
#include "forms/timer.h"

#include "support/test_output.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

using forms::Value;

struct Setting {
    const char* name;
    Value set;
    Value expected;
};

// Runs the settings in order on one control, so a row starts from what the previous row left.
// setProperty must return true even where the stored value differs from the one given, as with
// MaxLength -3 read back as 0. Failures name the control type and property, and the remaining rows
// still run.
void expectSettings(forms::Control& c, std::initializer_list<Setting> settings)
{
    for (const auto& s : settings) {
        EXPECT_TRUE(c.setProperty(s.name, s.set)) << c.typeName() << "." << s.name;
        EXPECT_EQ(c.property(s.name), s.expected) << c.typeName() << "." << s.name;
    }
}

TEST(TextBox, KeepsItsTextAndRaisesChange)
{
    forms::Form form;
    auto* box = form.add<forms::TextBox>("Text1");
    int changes = 0;
    box->on("Change", [&](forms::Event&) { ++changes; });
    expectSettings(*box, {
        { "Text", "\xC9t\xE9", "\xC9t\xE9" },
        { "MaxLength", -3, 0 },
        { "Alignment", 9, 2 },
        { "Locked", true, true },
        { "PasswordChar", "*x", "*" },
        { "SelStart", 99, 3 },
    });
    // Six settings raise a single Change, the one for Text. The text has three characters, two of
    // them above 0x7F, and SelStart 99 stops at 3, so positions count characters.
    EXPECT_EQ(changes, 1);
    box->setProperty("MaxLength", 4);
    box->setProperty("Text", "abcdefgh");
    EXPECT_EQ(box->text(), "abcd");
    // Switching to several lines must carry over the text already cut to four characters.
    box->setProperty("MultiLine", true);
    EXPECT_EQ(box->text(), "abcd");
    // A limit of 0 means no limit. With 4 still in force, the six characters of the next text,
    // line break included, would be cut.
    box->setProperty("MaxLength", 0);
    box->setProperty("Text", "l1\r\nl2");
    EXPECT_EQ(box->property("Text").toText(), "l1\r\nl2");
    box->setProperty("SelStart", 1);
    box->setProperty("SelLength", 2);
    EXPECT_EQ(box->property("SelLength").toInt(), 2);
}

TEST(TextBox, TypedKeysReachKeyPressFirst)
{
    forms::Form form;
    auto* box = form.add<forms::TextBox>("Text1");
    // The handler gets the character code in args[0] and can change it before the edit inserts
    // anything; writing 0 drops the key, so "x" never arrives.
    box->on("KeyPress", [](forms::Event& e) {
        if (e.args[0].toInt() == 'x')
            e.args[0] = 0; // swallowed
    });
    auto* edit = box->findChild<QLineEdit*>();
    ASSERT_TRUE(edit);
    for (const char* t : { "a", "x", "b" }) {
        // Qt's letter keys are consecutive: 'x' - 'a' is 23, and Key_A + 23 is Key_X. sendEvent
        // delivers at once, so the text can be checked without an event loop.
        QKeyEvent key(QEvent::KeyPress, t[0] - 'a' + Qt::Key_A, Qt::NoModifier, QString::fromLatin1(t));
        QApplication::sendEvent(edit, &key);
    }
    EXPECT_EQ(box->text(), "ab");
}

TEST(ListBox, AddsSortsSelectsAndRemoves)
{
    forms::Form form;
    auto* list = form.add<forms::ListBox>("List1");
    std::vector<Value> args { "poire" };
    Value result;
    ASSERT_TRUE(list->call("AddItem", args, result));
    list->addItem("abricot");
    // Inserting at 1 gives poire, cerise, abricot. Index 9 lies beyond these three rows, so the
    // next call adds nothing and returns -1.
    list->addItem("cerise", 1);
    EXPECT_EQ(list->addItem("loin", 9), -1);
    EXPECT_EQ(list->property("ListCount").toInt(), 3);
    EXPECT_EQ(list->indexedProperty("List", 1).toText(), "cerise");
    EXPECT_EQ(list->indexedProperty("List", 7), Value());
    int clicks = 0;
    list->on("Click", [&](forms::Event&) { ++clicks; });
    list->setProperty("ListIndex", 2);
    EXPECT_EQ(list->property("Text").toText(), "abricot");
    EXPECT_EQ(clicks, 1);
    // An index past the end is accepted as a setting but leaves no row selected.
    list->setProperty("ListIndex", 99);
    EXPECT_EQ(list->property("ListIndex").toInt(), -1);
    EXPECT_TRUE(list->setIndexedProperty("ItemData", 0, 42));
    EXPECT_EQ(list->indexedProperty("ItemData", 0).toInt(), 42);
    EXPECT_FALSE(list->removeItem(5));
    EXPECT_TRUE(list->removeItem(0));
    EXPECT_EQ(list->item(0), "cerise");
    auto* sorted = form.add<forms::ListBox>("List2");
    // Order ignores case: by character code "Banane" would come before "abricot", as 'B' is 0x42
    // and 'a' is 0x61. It is added last and lands in row 1, which NewIndex reports.
    sorted->setProperty("Sorted", true);
    for (const char* fruit : { "poire", "abricot", "Banane" })
        sorted->addItem(fruit);
    EXPECT_EQ(sorted->item(0), "abricot");
    EXPECT_EQ(sorted->item(1), "Banane");
    EXPECT_EQ(sorted->property("NewIndex").toInt(), 1);
    // Array copies keep the items.
    auto* first = form.add<forms::ListBox>("L", 0);
    first->addItem("un");
    first->addItem("deux");
    // load(1) creates element 1 from the existing element 0. The cast yields null for another
    // control type, which the assertion stops before the pointer is used.
    auto* copy = dynamic_cast<forms::ListBox*>(form.controlArray("L").load(1));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->count(), 2);
    EXPECT_EQ(copy->item(1), "deux");
}

TEST(ComboBox, ListAndTextByStyle)
{
    forms::Form form;
    auto* combo = form.add<forms::ComboBox>("Combo1");
    combo->addItem("rouge");
    combo->addItem("vert");
    EXPECT_EQ(combo->property("ListIndex").toInt(), -1);
    combo->setProperty("Text", "bleu");
    EXPECT_EQ(combo->property("Text").toText(), "bleu");
    int clicks = 0;
    combo->on("Click", [&](forms::Event&) { ++clicks; });
    combo->setProperty("ListIndex", 1);
    EXPECT_EQ(combo->property("Text").toText(), "vert");
    EXPECT_EQ(clicks, 1);
    // In style 2 the text can only pick an existing row, ignoring case, and a text that matches
    // none leaves the choice alone. Before this, "bleu" was accepted freely.
    combo->setProperty("Style", 2);
    combo->setProperty("Text", "ROUGE");
    EXPECT_EQ(combo->property("ListIndex").toInt(), 0);
    combo->setProperty("Text", "jaune"); // not in the list: ignored
    EXPECT_EQ(combo->property("Text").toText(), "rouge");
    expectSettings(*combo, { { "Style", 8, 2 } });
    // Array copies keep the items, their data, the order setting and the text.
    auto* first = form.add<forms::ComboBox>("C", 0);
    first->addItem("un");
    first->addItem("deux");
    first->setIndexedProperty("ItemData", 1, 7);
    // Turning Sorted on leaves the existing rows where they are: "deux" stays in row 1 after "un",
    // together with its ItemData 7.
    first->setProperty("Sorted", true);
    first->setProperty("Text", "tape");
    auto* copy = dynamic_cast<forms::ComboBox*>(form.controlArray("C").load(1));
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->count(), 2);
    EXPECT_EQ(copy->item(1), "deux");
    EXPECT_EQ(copy->indexedProperty("ItemData", 0).toInt(), 0);
    EXPECT_EQ(copy->indexedProperty("ItemData", 1).toInt(), 7);
    EXPECT_EQ(copy->property("Text").toText(), "tape");
    // Shows that Sorted was copied: an unsorted list would append the row at 2.
    EXPECT_EQ(copy->addItem("cinq"), 0);
}

TEST(CheckAndOption, ValuesAndClicks)
{
    forms::Form form;
    auto* check = form.add<forms::CheckBox>("Check1");
    int clicks = 0;
    check->on("Click", [&](forms::Event&) { ++clicks; });
    expectSettings(*check, { { "Caption", "Oui", "Oui" }, { "Value", 1, 1 }, { "Value", 2, 2 }, { "Value", 5, 2 }, { "Value", -1, 0 } });
    // The five settings give three clicks, for 1, 2 and 0. The caption raises none, and neither
    // does 5, which is clamped to the 2 already held.
    EXPECT_EQ(clicks, 3);
    auto* a = form.add<forms::OptionButton>("Option1", 0);
    auto* b = form.add<forms::OptionButton>("Option1", 1);
    std::vector<int> clicked;
    form.setEventSink([&](forms::Control& c, forms::Event& e) {
        if (e.name == "Click" && c.typeName() == "OptionButton")
            clicked.push_back(c.index());
    });
    a->setProperty("Value", true);
    b->setProperty("Value", true);
    EXPECT_FALSE(a->property("Value").toBool());
    EXPECT_TRUE(b->property("Value").toBool());
    // Turning on the second button turns off the first without a Click from it, so the indexes
    // appear once each.
    EXPECT_EQ(clicked, (std::vector<int> { 0, 1 }));
}

TEST(ScrollBar, HoldsValueBetweenMinAndMax)
{
    forms::Form form;
    auto* bar = form.add<forms::HScrollBar>("HScroll1");
    int changes = 0;
    bar->on("Change", [&](forms::Event&) { ++changes; });
    // Max is set first so that 150 is clamped to 100. When Min becomes 50, Value is still 0 from
    // the row before and has to move up.
    expectSettings(*bar, {
        { "Max", 100, 100 }, { "Value", 150, 100 }, { "Value", -5, 0 }, { "Min", 50, 50 },
        { "Value", 70, 70 }, { "LargeChange", 10, 10 },
    });
    EXPECT_EQ(changes, 3); // 100, 0 and 70; the raise of Value to Min 50 is silent
    // Numbers the 16-bit control cannot hold are refused, with an error, and change nothing.
    for (const Setting& refused : std::initializer_list<Setting> { { "Max", 40000, 100 }, { "Min", -40000, 50 },
             { "Value", 1e9, 70 }, { "SmallChange", 0, 1 }, { "LargeChange", 32768, 10 } }) {
        // The call still returns true for a refused number; the refusal shows in lastError. 32768
        // is one more than a signed 16-bit number can hold.
        EXPECT_TRUE(bar->setProperty(refused.name, refused.set));
        EXPECT_FALSE(bar->lastError().empty()) << refused.name;
        EXPECT_EQ(bar->property(refused.name), refused.expected) << refused.name;
    }
    // Min above Max: values run between them the other way.
    bar->setProperty("Min", 10);
    bar->setProperty("Max", 0);
    bar->setProperty("Value", 7);
    EXPECT_EQ(bar->property("Value").toInt(), 7);
    // With Min 10 and Max 0 the valid values are 0 to 10, so 20 stops at Min, the larger end.
    bar->setProperty("Value", 20);
    EXPECT_EQ(bar->property("Value").toInt(), 10);
    EXPECT_EQ(form.add<forms::VScrollBar>("V")->typeName(), "VScrollBar");
}

TEST(Timer, TicksWhileEnabled)
{
    forms::Form form;
    auto* timer = form.add<forms::Timer>("Timer1");
    int ticks = 0;
    timer->on("Timer", [&](forms::Event&) { ++ticks; });
    expectSettings(*timer, { { "Interval", 70000, 65535 }, { "Interval", 5, 5 }, { "Enabled", false, false } });
    EXPECT_FALSE(timer->running());
    timer->setProperty("Enabled", true);
    QElapsedTimer clock;
    clock.start();
    // The wait ends after two seconds, so a timer that never ticks fails the check below instead
    // of hanging the test.
    while (ticks < 2 && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(ticks, 2);
    // Interval 0 stops the timer although Enabled is still true.
    timer->setProperty("Interval", 0);
    EXPECT_FALSE(timer->running());
    EXPECT_FALSE(timer->property("Visible").toBool());
}

TEST(Menu, EntriesAndSubMenusRaiseClick)
{
    forms::Form form;
    auto* file = form.add<forms::Menu>("mnuFichier");
    // The -1 stands in the place of an array index, and the last argument makes this entry a child
    // of the first menu.
    auto* quit = form.add<forms::Menu>("mnuQuitter", -1, file);
    expectSettings(*quit, { { "Caption", "&Quitter", "&Quitter" }, { "Checked", true, true }, { "Enabled", false, false }, { "Visible", false, false } });
    EXPECT_TRUE(file->subMenu()->actions().contains(quit->action()));
    int clicks = 0;
    quit->on("Click", [&](forms::Event&) { ++clicks; });
    // The settings above left the entry disabled, and a disabled QAction ignores trigger().
    quit->action()->setEnabled(true);
    quit->action()->trigger();
    EXPECT_EQ(clicks, 1);
}

TEST(Shapes, SettingsAreClampedAndDrawn)
{
    forms::Form form;
    form.setScaleMode(forms::ScaleMode::Pixels);
    auto* shape = form.add<forms::Shape>("Shape1");
    expectSettings(*shape, {
        { "Shape", 9, 5 }, { "Shape", 0, 0 }, { "BorderWidth", 0, 1 }, { "FillStyle", 0, 0 },
        { "FillColor", 0x0000FF, static_cast<double>(0x0000FF) }, { "BorderColor", 0x00FF00, static_cast<double>(0x00FF00) },
    });
    shape->resize(20, 20);
    const QImage image = shape->grab().toImage();
    // The centre shows the fill colour. The left edge, checked next, shows the border, whose width
    // of 0 was raised to 1.
    EXPECT_EQ(gfx::fromQRgb(image.pixel(10, 10)), 0x0000FFu);
    EXPECT_EQ(gfx::fromQRgb(image.pixel(0, 10)), 0x00FF00u);
    EXPECT_TRUE(shape->testAttribute(Qt::WA_TransparentForMouseEvents));

    auto* line = form.add<forms::Line>("Line1");
    expectSettings(*line, { { "X1", 10, 10.0 }, { "Y1", 5, 5.0 }, { "X2", 40, 40.0 }, { "Y2", 5, 5.0 }, { "BorderStyle", 9, 6 } });
    // The widget must span the line from x 10 to 40 and may be wider, so these are bounds, not
    // exact values.
    EXPECT_LE(line->x(), 10);
    EXPECT_GE(line->x() + line->width(), 40);

    auto* frame = form.add<forms::Frame>("Frame1");
    expectSettings(*frame, { { "Caption", "Options", "Options" }, { "BorderStyle", 3, 1 } });
    auto* inside = form.add<forms::CheckBox>("Check1", -1, frame);
    // The frame is the Qt parent, yet form() still finds the form that owns the whole tree.
    EXPECT_EQ(inside->parentWidget(), frame);
    EXPECT_EQ(inside->form(), &form);

    auto* image1 = form.add<forms::Image>("Image1");
    image1->setProperty("Picture", "/nowhere/none.png");
    EXPECT_TRUE(image1->picture().isNull());
    const auto folder = qaros::test::scratchFolder("image-control");
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(QString::fromStdString((folder / "p.bmp").string()));
    image1->setProperty("Picture", base::fileNameText(folder / "p.bmp"));
    // Without Stretch the control takes the size of the picture it loads, here 7 by 5; with
    // Stretch on, the size given by resize stays.
    EXPECT_EQ(image1->size(), QSize(7, 5));
    image1->setProperty("Stretch", true);
    image1->resize(30, 30);
    EXPECT_EQ(image1->size(), QSize(30, 30));
}

}

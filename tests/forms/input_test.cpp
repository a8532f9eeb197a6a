/*
 * Checks that one key or mouse action gives one event, raised by the control it was meant for. The
 * controls wrap Qt widgets, and Qt hands an event that a widget ignores on to its parent, so the
 * same key could be raised again by the control, its container and the window. Most tests send
 * input to the inner widget and read the totals an EventCount gathered through the window's sink.
 * The others cover picture box sizes, the Tag property and Qt warnings.
 */
#include "forms/form.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// How many times each event was raised, by control name and event name ("T:KeyPress").
struct EventCount {
    // Holds just the events raised at least once. The window has no name unless one is set, so its
    // own keys begin with the colon, as in ":KeyDown".
    std::map<std::string, int> seen;

    void watch(forms::Form& form)
    {
        form.setEventSink([this](forms::Control& c, forms::Event& e) { ++seen[c.name() + ":" + e.name]; });
    }
    // Uses find rather than the map's index operator, which would add an entry and cannot be
    // called on a const map.
    int operator()(const std::string& key) const
    {
        const auto it = seen.find(key);
        return it == seen.end() ? 0 : it->second;
    }
};

TEST(Input, KeysTheEditPassesOnAreRaisedOnce)
{
    forms::Form form;
    auto* box = form.add<forms::TextBox>("T");
    EventCount count;
    count.watch(form);
    QLineEdit* edit = box->findChild<QLineEdit*>();
    ASSERT_TRUE(edit);
    // A QLineEdit ignores Return and Enter even after acting on them, so Qt offers them to its
    // parents too, while it keeps the press of A. The counts are cleared for each key, so a total
    // of 1 belongs to that key alone.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_A }) {
        count.seen.clear();
        QTest::keyClick(edit, key);
        EXPECT_EQ(count("T:KeyDown"), 1) << key;
        EXPECT_EQ(count("T:KeyPress"), 1) << key;
        EXPECT_EQ(count("T:KeyUp"), 1) << key;
        EXPECT_EQ(count(":KeyDown") + count(":KeyPress") + count(":KeyUp"), 0) << "the window raised them";
    }
}

TEST(Input, AFreeTextBoxRaisesEnterOnce)
{
    forms::TextBox box;
    int presses = 0;
    // Without a form there is no sink, so a handler does the counting. The comparison adds 1 just
    // for code 13, the carriage return that Return gives.
    box.on("KeyPress", [&](forms::Event& e) { presses += e.args.at(0).toInt() == 13; });
    QTest::keyClick(box.findChild<QLineEdit*>(), Qt::Key_Return);
    EXPECT_EQ(presses, 1);
}

TEST(Input, AContainerDoesNotRaiseTheKeysOfItsControls)
{
    forms::Form form;
    auto* outer = form.add<forms::PictureBox>("P");
    auto* inside = form.add<forms::PictureBox>("Q", -1, outer);
    auto* box = form.add<forms::TextBox>("T", -1, outer);
    EventCount count;
    count.watch(form);
    QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Return);
    // Both keys start two levels below the window, so a repeat could come from the outer box or
    // from the window; the loop below expects zero from each.
    QTest::keyClick(inside, Qt::Key_B);
    EXPECT_EQ(count("T:KeyPress"), 1);
    EXPECT_EQ(count("Q:KeyDown"), 1);
    EXPECT_EQ(count("Q:KeyPress"), 1);
    EXPECT_EQ(count("Q:KeyUp"), 1);
    for (const char* container : { "P", "" })
        for (const char* event : { ":KeyDown", ":KeyPress", ":KeyUp" })
            EXPECT_EQ(count(container + std::string(event)), 0) << container << event;
    // Keys given to the container itself are its own.
    QTest::keyClick(outer, Qt::Key_C);
    EXPECT_EQ(count("P:KeyPress"), 1);
}

TEST(Input, APressOnTheComboBoxIsRaisedOnce)
{
    forms::Form form;
    auto* combo = form.add<forms::ComboBox>("C");
    combo->addItem("un");
    form.show();
    EventCount count;
    count.watch(form);
    auto* inner = combo->findChild<QComboBox*>();
    ASSERT_TRUE(inner);
    QTest::mousePress(inner, Qt::LeftButton, {}, QPoint(5, inner->height() / 2));
    QTest::mouseRelease(inner, Qt::LeftButton, {}, QPoint(5, inner->height() / 2));
    EXPECT_EQ(count("C:MouseDown"), 1);
    EXPECT_EQ(count("C:MouseUp"), 1);
    EXPECT_EQ(count(":MouseDown"), 0);
}

TEST(Input, KeysTypedIntoTheComboBoxAreRaisedOnce)
{
    forms::Form form;
    auto* combo = form.add<forms::ComboBox>("C");
    combo->addItem("un");
    combo->addItem("deux");
    form.show();
    EventCount count;
    count.watch(form);
    QLineEdit* edit = combo->findChild<QLineEdit*>();
    ASSERT_TRUE(edit);
    // Empties the field of any text the items put there, so that it must hold exactly "a" after
    // the key. Neither item begins with that letter, so no completion can add to it.
    edit->clear();
    int code = 0;
    combo->on("KeyPress", [&](forms::Event& e) { code = e.args.at(0).toInt(); });
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(code, 'a');
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    // Return and Down pass through the field to the list; still raised once.
    for (const Qt::Key key : { Qt::Key_B, Qt::Key_Return, Qt::Key_Down }) {
        count.seen.clear();
        QTest::keyClick(edit, key);
        EXPECT_EQ(count("C:KeyDown"), 1) << key;
        // Down has no character, so it raises KeyDown and KeyUp but no KeyPress.
        EXPECT_EQ(count("C:KeyPress"), key == Qt::Key_Down ? 0 : 1) << key;
        EXPECT_EQ(count("C:KeyUp"), 1) << key;
        EXPECT_EQ(count(":KeyDown") + count(":KeyPress") + count(":KeyUp"), 0) << "the window raised them";
    }
    // Keys given to the drop-down itself are raised once as well.
    count.seen.clear();
    // An editable QComboBox passes its keys on to its line edit, so two widgets see this one key.
    QTest::keyClick(combo->findChild<QComboBox*>(), Qt::Key_C);
    EXPECT_EQ(count("C:KeyDown"), 1);
    EXPECT_EQ(count("C:KeyPress"), 1);
    EXPECT_EQ(count("C:KeyUp"), 1);
}

TEST(Input, AKeyPressSetToZeroIsNotTypedIntoTheComboBox)
{
    forms::ComboBox combo;
    combo.on("KeyPress", [](forms::Event& e) { e.args.at(0) = 0; });
    QLineEdit* edit = combo.findChild<QLineEdit*>();
    ASSERT_TRUE(edit);
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST(PictureBox, TheInnerSizeFollowsTheSizeWhileHidden)
{
    // Hidden before the window shows, hidden after it, shown, and in a window never shown.
    for (const int order : { 0, 1, 2, 3 }) {
        forms::Form form;
        auto* box = form.add<forms::PictureBox>("P");
        box->setProperty("ScaleMode", 3);
        if (order == 0)
            box->setProperty("Visible", false);
        if (order != 3)
            form.show();
        if (order == 1)
            box->setProperty("Visible", false);
        // Qt holds back resize events from a hidden widget until it is shown, so the inner size
        // cannot depend on them. Width is in the window's units and ScaleWidth in pixels: 40 * 15
        // = 600 must read as 40, and the height of 30 * 15 = 450 as 30. The second size shows that
        // later changes are followed too.
        for (const int side : { 40, 70 }) {
            box->setProperty("Width", side * 15);
            box->setProperty("Height", (side - 10) * 15);
            EXPECT_EQ(box->property("ScaleWidth").toInt(), side) << order;
            EXPECT_EQ(box->property("ScaleHeight").toInt(), side - 10) << order;
        }
        // A picture sizes the box to itself.
        box->setProperty("AutoSize", true);
        QImage picture(24, 12, QImage::Format_RGB32);
        picture.fill(Qt::white);
        box->setPicture(picture);
        EXPECT_EQ(box->property("ScaleWidth").toInt(), 24) << order;
        EXPECT_EQ(box->property("ScaleHeight").toInt(), 12) << order;
    }
}

TEST(Input, APressOnTheWindowIsRaisedOnce)
{
    forms::Form form;
    form.resize(200, 100);
    form.show();
    EventCount count;
    count.watch(form);
    // The click goes to the client widget inside the window, yet has to be counted under the
    // window's empty name.
    QTest::mouseClick(form.client(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(count(":MouseDown"), 1);
    EXPECT_EQ(count(":MouseUp"), 1);
    EXPECT_EQ(count(":Click"), 1);
}

TEST(Tag, IsTheWidgetPropertyTheSkinsRead)
{
    forms::Form form;
    auto* combo = form.add<forms::ComboBox>("C");
    combo->setTag("NO");
    // The control has its own property method that hides Qt's, so the QObject one is named in full
    // to read what a style sheet would see.
    EXPECT_EQ(combo->QObject::property("Tag").toString(), QStringLiteral("NO"));
    // The bytes C9 and E9 are single-byte codes for É and é, not UTF-8, and must reach the Qt
    // property as those letters. Copying the settings to another control has to update its Qt
    // property as well.
    combo->setProperty("Tag", "\xC9t\xE9");
    EXPECT_EQ(combo->QObject::property("Tag").toString(), QString::fromUtf8("\u00C9t\u00E9"));
    auto* copy = form.add<forms::ComboBox>("D");
    copy->copyExtenderFrom(*combo);
    EXPECT_EQ(copy->QObject::property("Tag").toString(), QString::fromUtf8("\u00C9t\u00E9"));
}

TEST(ComboBox, IsMadeWithoutQtWarnings)
{
    // Static because a message handler is a plain function pointer, so the lambda cannot capture.
    // The list outlives the test and is therefore cleared first, in case the test is repeated.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg)
            warnings << text;
    });
    {
        // The inner scope destroys the box while the handler is still installed, so warnings from
        // its destruction are caught too.
        forms::ComboBox combo;
        combo.setProperty("Style", 2);
        combo.setProperty("Style", 0);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

}

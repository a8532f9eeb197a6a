#include "forms/form.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// How many times each event was raised, by control name and event name ("T:KeyPress").
struct EventCount {
    std::map<std::string, int> seen;

    void watch(forms::Form& form)
    {
        form.setEventSink([this](forms::Control& c, forms::Event& e) { ++seen[c.name() + ":" + e.name]; });
    }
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

TEST(Input, APressOnTheWindowIsRaisedOnce)
{
    forms::Form form;
    form.resize(200, 100);
    form.show();
    EventCount count;
    count.watch(form);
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
    EXPECT_EQ(combo->QObject::property("Tag").toString(), QStringLiteral("NO"));
    combo->setProperty("Tag", "\xC9t\xE9");
    EXPECT_EQ(combo->QObject::property("Tag").toString(), QString::fromUtf8("\u00C9t\u00E9"));
    auto* copy = form.add<forms::ComboBox>("D");
    copy->copyExtenderFrom(*combo);
    EXPECT_EQ(copy->QObject::property("Tag").toString(), QString::fromUtf8("\u00C9t\u00E9"));
}

TEST(ComboBox, IsMadeWithoutQtWarnings)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg)
            warnings << text;
    });
    {
        forms::ComboBox combo;
        combo.setProperty("Style", 2);
        combo.setProperty("Style", 0);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

}

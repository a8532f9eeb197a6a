#include "controls/flat_button.h"
#include "controls/image_lists.h"
#include "forms/form.h"

#include "support/test_output.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

using controls::FlatBtn;
using controls::blendColor;
using forms::Value;

gfx::Rgb face() { return gfx::systemColor(gfx::ButtonFace); }

// A button of w x h pixels on a window, drawn.
struct Fixture {
    forms::Form form;
    FlatBtn* button;
    explicit Fixture(int w = 80, int h = 20)
    {
        form.setScaleMode(forms::ScaleMode::Pixels);
        button = form.add<FlatBtn>("Command1");
        button->resize(w, h);
        button->refresh();
    }
    gfx::Rgb at(int x, int y) { return button->surface().pixel(x, y); }
    void mouse(QEvent::Type type, QPointF p, Qt::MouseButton b = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(b)
            : type == QEvent::MouseMove && b != Qt::NoButton                ? Qt::MouseButtons(b)
                                                                            : Qt::MouseButtons(Qt::NoButton);
        QMouseEvent e(type, p, p, type == QEvent::MouseMove ? Qt::NoButton : b, held, Qt::NoModifier);
        QApplication::sendEvent(button, &e);
    }
    void click(Qt::MouseButton b = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, { 10, 10 }, b);
        mouse(QEvent::MouseButtonRelease, { 10, 10 }, b);
    }
};

void save(FlatBtn* b, const std::string& name)
{
    b->surface().image().save(QString::fromStdString((qaros::test::outputFolder() / ("flatbtn-" + name + ".png")).string()));
}

TEST(BlendColor, MovesEachByteWithHalvesToEven)
{
    EXPECT_EQ(blendColor(0x000000, 0xFFFFFF, 0), 0x000000u);
    EXPECT_EQ(blendColor(0x000000, 0xFFFFFF, 100), 0xFFFFFFu);
    EXPECT_EQ(blendColor(0x000000, 0x050505, 50), 0x020202u); // 2.5 -> 2
    EXPECT_EQ(blendColor(0x000000, 0x070707, 50), 0x040404u); // 3.5 -> 4
    EXPECT_EQ(blendColor(0xF0F0F0, 0x000000, 10), 0xD8D8D8u);
    EXPECT_EQ(blendColor(0x000000, 0xFFFFFF, -50), 0u); // a failing blend gives 0
}

TEST(FlatBtn, NewInstanceHasItsDocumentedValues)
{
    Fixture f;
    FlatBtn& b = *f.button;
    EXPECT_EQ(b.property("Caption").toText(), "FlatBtn");
    EXPECT_EQ(b.property("Color").toColor(), blendColor(face(), 0xFFFFFF, 50));
    EXPECT_EQ(b.property("BackColor").toColor(), face());
    EXPECT_EQ(b.property("MouseOnColor").toColor(), blendColor(gfx::systemColor(gfx::Highlight), 0xFFFFFF, 50));
    EXPECT_EQ(b.property("SelectedColor").toColor(), blendColor(face(), 0xFFFFFF, 70));
    EXPECT_EQ(b.property("HColor").toInt(), 1);
    EXPECT_TRUE(b.property("Bordure").toBool());
    EXPECT_TRUE(b.property("ShowFocus").toBool());
    EXPECT_EQ(b.font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(b.font().pointSizeF(), 6.75);
    // Gradient from the button face at the top to the face colour at the bottom.
    const gfx::Rgb c = blendColor(face(), 0xFFFFFF, 50);
    EXPECT_EQ(f.at(0, 0), face());
    EXPECT_EQ(f.at(3, 10), blendColor(face(), c, 50));
    // Border darkened by a tenth, corner pixels left out.
    EXPECT_EQ(f.at(1, 0), blendColor(c, 0, 10));
    EXPECT_EQ(f.at(40, 19), blendColor(c, 0, 10));
    EXPECT_EQ(f.at(79, 10), blendColor(c, 0, 10));
    EXPECT_NE(f.at(79, 19), blendColor(c, 0, 10));
    save(&b, "new");
}

TEST(FlatBtn, SettersClampAsDocumented)
{
    Fixture f;
    struct Case {
        const char* name;
        Value set;
        int expected;
    };
    const Case cases[] = {
        { "icone", 200, 150 }, { "icone", -3, 0 }, { "talign", 7, 2 }, { "talign", -1, 0 },
        { "ticone", 5, 1 }, { "picone", 9, 2 }, { "tforme", 9, 9 }, { "HColor", 0, 0 },
        { "tforme", -2, -2 },
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(f.button->setProperty(c.name, c.set)) << c.name;
        EXPECT_EQ(f.button->property(c.name).toInt(), c.expected) << c.name;
    }
    EXPECT_FALSE(f.button->setProperty("Unknown", 3));
    EXPECT_TRUE(f.button->lastError().empty());
}

TEST(FlatBtn, ValueIsRefusedWithoutCheckBox)
{
    Fixture f;
    int redraws = 0;
    QObject::connect(f.button, &FlatBtn::propertyChanged, [&](const QString&) { ++redraws; });
    EXPECT_TRUE(f.button->setProperty("Value", true));
    EXPECT_EQ(f.button->lastError(), "Le boutton n'est pas en mode CheckBox");
    EXPECT_FALSE(f.button->value());
    EXPECT_EQ(redraws, 0);
    f.click();
    EXPECT_FALSE(f.button->value());
    f.button->setProperty("CheckBox", true);
    EXPECT_TRUE(f.button->setProperty("Value", true));
    EXPECT_TRUE(f.button->lastError().empty());
    EXPECT_TRUE(f.button->value());
}

TEST(FlatBtn, PersistsInItsOrderAndSkipsDefaults)
{
    Fixture f;
    forms::PropertyBag bag;
    f.button->setProperty("HColor", 0);
    f.button->setProperty("tforme", 6);
    f.button->writeProperties(bag);
    std::vector<std::string> names;
    for (const auto& e : bag.entries())
        names.push_back(e.name);
    // ShowFocus of a new instance (True) differs from its stored default.
    EXPECT_EQ(names, (std::vector<std::string> { "ForeColor", "SelectedColor", "Font", "Style", "ShowFocus", "Tforme", "Hcolor" }));
    FlatBtn copy;
    copy.readProperties(bag);
    EXPECT_EQ(copy.hColor(), 0);
    EXPECT_EQ(copy.tforme(), 6);
    EXPECT_EQ(copy.caption(), "FlatBtn");
    // Stored values are taken without clamps.
    forms::PropertyBag stored;
    stored.write("icone", 200);
    stored.write("talign", 7);
    stored.write("caption", "!316");
    copy.resize(40, 20);
    copy.readProperties(stored);
    EXPECT_EQ(copy.icone(), 200);
    EXPECT_EQ(copy.talign(), 7);
    EXPECT_EQ(copy.caption(), "!316");
    EXPECT_FALSE(copy.showFocus());
}

TEST(FlatBtn, FlatFaceWhenBackColorEqualsColor)
{
    Fixture f;
    f.button->setProperty("BackColor", 0x00C0FF);
    f.button->setProperty("Color", 0x00C0FF);
    f.button->setProperty("MouseOnColor", 0xFF8000);
    EXPECT_EQ(f.at(5, 2), 0x00C0FFu);
    EXPECT_EQ(f.at(5, 17), 0x00C0FFu);
    f.mouse(QEvent::MouseMove, { 10, 10 }, Qt::NoButton);
    EXPECT_EQ(f.button->buttonState(), 1);
    EXPECT_EQ(f.at(5, 2), 0xFF8000u);
    EXPECT_EQ(f.at(5, 17), 0xFF8000u);
}

TEST(FlatBtn, TwoPartGradientRunsBackHalfWay)
{
    Fixture f(60, 20);
    f.button->setProperty("Caption", "");
    f.button->setProperty("BackColor", 0x000000);
    f.button->setProperty("Color", 0xC8C8C8);
    f.button->setProperty("Bordure", false);
    f.button->setProperty("tforme", 1);
    EXPECT_EQ(f.at(5, 0), 0x000000u);
    EXPECT_EQ(f.at(5, 10), 0xC8C8C8u);
    EXPECT_EQ(f.at(5, 19), blendColor(0, 0xC8C8C8, 55));
    save(f.button, "tforme1");
}

TEST(FlatBtn, RoundedShapeClipsItsCorners)
{
    Fixture f(28, 20);
    f.button->setProperty("Caption", "");
    f.button->setProperty("BackColor", 0xFFFFFF);
    f.button->setProperty("Color", 0x3070F0);
    f.button->setProperty("bcouleur", 0xC0C0C0);
    f.button->setProperty("tforme", 6);
    EXPECT_EQ(f.at(0, 0), 0xFFFFFFu);
    EXPECT_EQ(f.at(27, 19), 0xFFFFFFu);
    EXPECT_EQ(f.at(14, 10), 0x3070F0u);
    EXPECT_EQ(f.at(14, 0), 0xC0C0C0u);
    save(f.button, "rounded");
    // Without the border a rounded button shows no face at all.
    f.button->setProperty("Bordure", false);
    EXPECT_EQ(f.at(14, 10), 0xFFFFFFu);
}

TEST(FlatBtn, BorderOnlyWhileHighlightedWithRuleOne)
{
    Fixture f;
    f.button->setProperty("Caption", "");
    f.button->setProperty("BackColor", 0xFFFFFF);
    f.button->setProperty("Color", 0xFFFFFF);
    f.button->setProperty("MouseOnColor", 0xFFFFFF);
    f.button->setProperty("bcouleur", 1);
    for (int state = 0; state < 2; ++state) {
        EXPECT_EQ(f.at(1, 0), 0xFFFFFFu) << state;
        f.mouse(QEvent::MouseMove, { 10, 10 }, Qt::NoButton);
    }
    f.button->setProperty("MouseOnColor", 0xFF0000);
    EXPECT_EQ(f.at(1, 0), blendColor(0xFF0000, 0, 10));
}

TEST(FlatBtn, CheckedFaceAtRestHoverWins)
{
    Fixture f;
    f.button->setProperty("BackColor", 0x111111);
    f.button->setProperty("Color", 0x111111);
    f.button->setProperty("SelectedColor", 0x00FF00);
    f.button->setProperty("MouseOnColor", 0x0000FF);
    f.button->setProperty("CheckBox", true);
    f.button->setProperty("Value", true);
    EXPECT_EQ(f.at(3, 10), 0x00FF00u);
    save(f.button, "checked");
    f.mouse(QEvent::MouseMove, { 10, 10 }, Qt::NoButton);
    EXPECT_EQ(f.at(3, 10), 0x0000FFu);
    save(f.button, "hover");
}

bool inkInRow(FlatBtn* b, int y)
{
    const gfx::Rgb back = b->surface().pixel(0, y);
    for (int x = 0; x < b->width(); ++x)
        if (b->surface().pixel(x, y) != back)
            return true;
    return false;
}

int firstInkColumn(FlatBtn* b)
{
    for (int x = 1; x < b->width() - 1; ++x)
        for (int y = 1; y < b->height() - 1; ++y)
            if (b->surface().pixel(x, y) == 0)
                return x;
    return -1;
}

TEST(FlatBtn, PressShiftsTheCaptionOnePixel)
{
    Fixture f(80, 24);
    f.button->setProperty("BackColor", 0xFFFFFF);
    f.button->setProperty("Color", 0xFFFFFF);
    f.button->setProperty("MouseOnColor", 0xFFFFFF);
    f.button->setProperty("Caption", "OK");
    f.button->setProperty("FontSize", 12);
    const int rest = firstInkColumn(f.button);
    ASSERT_GT(rest, 0);
    f.mouse(QEvent::MouseMove, { 10, 10 }, Qt::NoButton);
    EXPECT_EQ(firstInkColumn(f.button), rest);
    f.mouse(QEvent::MouseButtonPress, { 10, 10 });
    EXPECT_EQ(f.button->buttonState(), 2);
    EXPECT_EQ(firstInkColumn(f.button), rest + 1);
    save(f.button, "pressed");
}

TEST(FlatBtn, AmpersandIsShownAndUnknownAlignmentDrawsNoCaption)
{
    Fixture f(120, 24);
    f.button->setProperty("BackColor", 0xFFFFFF);
    f.button->setProperty("Color", 0xFFFFFF);
    f.button->setProperty("Bordure", false);
    f.button->setProperty("FontSize", 12);
    f.button->setProperty("Caption", "A");
    const int one = firstInkColumn(f.button);
    f.button->setProperty("Caption", "&A");
    // Centred: the wider text starts further left.
    EXPECT_LT(firstInkColumn(f.button), one - 2);
    forms::PropertyBag stored;
    stored.write("Talign", 5);
    stored.write("Caption", "&A");
    stored.write("Color", 0xFFFFFF);
    stored.write("BackColor", 0xFFFFFF);
    stored.write("Bordure", false);
    f.button->readProperties(stored);
    for (int y = 0; y < 24; ++y)
        EXPECT_FALSE(inkInRow(f.button, y)) << y;
}

TEST(FlatBtn, IconsComeFromTheSharedLists)
{
    Fixture f(60, 40);
    f.button->setProperty("Caption", "");
    f.button->setProperty("BackColor", 0xFFFFFF);
    f.button->setProperty("Color", 0xFFFFFF);
    f.button->setProperty("icone", 3);
    const QImage icon = controls::smallIcon(3);
    // Left placement: 5 pixels in, centred vertically.
    EXPECT_EQ(f.at(5 + 8, 12 + 8), gfx::fromQRgb(icon.pixel(8, 8)));
    save(f.button, "icon");
    f.button->setProperty("ticone", 1);
    f.button->setProperty("picone", 1);
    EXPECT_EQ(f.at(14 + 16, 4 + 16), gfx::fromQRgb(controls::largeIcon(3).pixel(16, 16)));
    // An index past the small list draws nothing, and nothing fails.
    f.button->setProperty("ticone", 0);
    f.button->setProperty("icone", 140);
    EXPECT_EQ(f.at(30, 20), 0xFFFFFFu);
    EXPECT_TRUE(controls::smallIcon(121).isNull());
    EXPECT_FALSE(controls::largeIcon(150).isNull());
}

TEST(FlatBtn, ClickTogglesACheckBoxBeforeClickIsRaised)
{
    Fixture f;
    f.button->setProperty("CheckBox", true);
    std::vector<std::string> log;
    for (const char* name : { "MouseDown", "MouseUp", "Click", "MouseOver" })
        f.button->on(name, [&, name](forms::Event&) { log.push_back(std::string(name) + (f.button->value() ? "+" : "-")); });
    f.click();
    EXPECT_EQ(log, (std::vector<std::string> { "MouseDown-", "MouseUp+", "Click+" }));
    log.clear();
    // The right button toggles through MouseUp but raises no Click.
    f.click(Qt::RightButton);
    EXPECT_EQ(log, (std::vector<std::string> { "MouseDown+", "MouseUp-" }));
}

TEST(FlatBtn, LeavingWhilePressedCancelsTheClick)
{
    Fixture f;
    std::vector<std::string> log;
    for (const char* name : { "MouseUp", "Click", "MouseOver" })
        f.button->on(name, [&, name](forms::Event&) { log.push_back(name); });
    f.mouse(QEvent::MouseMove, { 10, 10 }, Qt::NoButton);
    f.mouse(QEvent::MouseButtonPress, { 10, 10 });
    f.mouse(QEvent::MouseMove, { 200, 10 }, Qt::LeftButton);
    EXPECT_EQ(f.button->buttonState(), 0);
    f.mouse(QEvent::MouseButtonRelease, { 200, 10 });
    EXPECT_EQ(log, (std::vector<std::string> { "MouseOver" }));
}

TEST(FlatBtn, DisabledButtonIgnoresTheMouseAndDrawsTheSame)
{
    Fixture f;
    const QImage before = f.button->surface().image();
    f.button->setProperty("Enabled", false);
    EXPECT_EQ(f.button->surface().image(), before);
    int events = 0;
    for (const char* name : { "MouseDown", "MouseUp", "Click", "MouseMove" })
        f.button->on(name, [&](forms::Event&) { ++events; });
    f.mouse(QEvent::MouseMove, { 10, 10 }, Qt::NoButton);
    f.click();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(f.button->buttonState(), 0);
}

TEST(FlatBtn, ClickIsNotReentered)
{
    Fixture f;
    int clicks = 0;
    f.button->on("Click", [&](forms::Event&) {
        ++clicks;
        if (clicks == 1)
            f.click(); // arrives while the handler still runs
    });
    f.click();
    EXPECT_EQ(clicks, 1);
}

TEST(FlatBtn, ArrayElementsCopyTheStoredSettings)
{
    forms::Form form;
    auto* model = form.add<FlatBtn>("Label1", 0);
    model->setProperty("Caption", "Fermer");
    model->setProperty("tforme", 6);
    model->setProperty("Tag", "10:1");
    auto* copy = dynamic_cast<FlatBtn*>(form.controlArray("Label1").load(1));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->caption(), "Fermer");
    EXPECT_EQ(copy->tforme(), 6);
    EXPECT_EQ(copy->tag(), "10:1");
    int index = -1;
    form.setEventSink([&](forms::Control& c, forms::Event& e) {
        if (e.name == "Click")
            index = c.index();
    });
    copy->resize(40, 20);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(copy, &press);
    QApplication::sendEvent(copy, &release);
    EXPECT_EQ(index, 1);
}

}

/*
 * Checks a tab strip control: its properties and their stored form, the controls that belong to
 * its tabs, the tab rectangles, mouse and key input, and the finished drawing. Tests without a
 * window build a bare strip; StripWindow puts one in a form so that labels can be placed on it and
 * followed as tabs change. The rectangles in tab(i).hit are read or clicked after a call to
 * drawStrip, which brings them up to date for the current size. Refusals replaces a hook shared by
 * the strips, so it has to live for the length of its test.
 */
#include "controls/klbtab.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/shapes.h"

#include "support/reference_image.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using controls::KLBTab;
using forms::Value;

// Both corners are inside the rectangle: hit(3, 0, 129, 24) is 127 pixels wide and 25 high, the
// height of a new strip's tabs.
QRect hit(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

std::vector<std::string> captions(KLBTab& strip)
{
    // Takes the stored captions, not the Caption property, which puts a numbered text in place of
    // an empty one.
    std::vector<std::string> out;
    for (int i = 0; i < strip.tabs(); ++i)
        out.push_back(strip.tab(i).caption.bytes());
    return out;
}

// Shows a message box no more: the refusals are counted.
struct Refusals {
    Refusals()
    {
        saved = KLBTab::refusalPresenter();
        // The presenter is reached by reference and holds this object's address, so the object
        // must stay where it is until its destructor puts the old presenter back.
        KLBTab::refusalPresenter() = [this](QWidget*, const std::string& text) { shown.push_back(text); };
    }
    ~Refusals() { KLBTab::refusalPresenter() = saved; }
    KLBTab::RefusalPresenter saved;
    std::vector<std::string> shown;
};

TEST(KLBTab, ANewStripHasThreeNumberedTabsAndStoresWordWrapOff)
{
    KLBTab strip;
    EXPECT_EQ(captions(strip), (std::vector<std::string> { "KLBTab 1", "KLBTab 2", "KLBTab 3" }));
    EXPECT_EQ(strip.currentTab(), 0);
    EXPECT_EQ(strip.property("TabHeight").toInt(), 25);
    EXPECT_EQ(strip.property("TabColor").toColor(), 0xBBC5CBu);
    EXPECT_EQ(strip.property("BackColor").toColor(), 0x80000005u);
    forms::PropertyBag bag;
    strip.writeProperties(bag);
    // Three tabs is the default, so no entry is written for it.
    EXPECT_FALSE(bag.contains("Tabs"));
    ASSERT_TRUE(bag.contains("WordWrap"));
    // The fallback given here is true, so a missing entry would fail the test. Word wrap off must
    // be written because a bag without the entry loads as on.
    EXPECT_FALSE(bag.read("WordWrap", true).toBool());
    EXPECT_TRUE(bag.contains("BackColor")); // the window colour differs from the stored default
    EXPECT_FALSE(bag.contains("TabCaption(1)"));
}

TEST(KLBTab, TabsAndCurrentTabKeepTheirBounds)
{
    KLBTab strip;
    // The current tab is held within 0 and tabs() - 1: with three tabs -5 becomes 0 and 99 becomes
    // 2.
    strip.setProperty("CurrentTab", -5);
    EXPECT_EQ(strip.currentTab(), 0);
    strip.setProperty("CurrentTab", 99);
    EXPECT_EQ(strip.currentTab(), 2);
    strip.setProperty("Tabs", 5);
    EXPECT_EQ(captions(strip), (std::vector<std::string> { "KLBTab 1", "KLBTab 2", "KLBTab 3", "KLBTab 4", "KLBTab 5" }));
    strip.setProperty("Tabs", 2); // the current tab goes: the last one left is current
    EXPECT_EQ(strip.currentTab(), 1);
    strip.setProperty("Tabs", 3);
    // The tab added again has the numbered caption of a new tab.
    EXPECT_EQ(strip.tab(2).caption, "KLBTab 3");
    // A strip keeps at least one tab, so 0 is raised to 1.
    strip.setProperty("Tabs", 0);
    EXPECT_EQ(strip.tabs(), 1);
}

TEST(KLBTab, AnEmptyCaptionReadsByItsIndexFromZero)
{
    KLBTab strip;
    strip.setProperty("CurrentTab", 2);
    strip.setProperty("Caption", "");
    // The third tab started as "KLBTab 3", counted from one, but once emptied it reads by its
    // index, 2.
    EXPECT_EQ(strip.property("Caption").toText(), "KLBTab 2");
    strip.setProperty("Caption", "Notes");
    EXPECT_EQ(strip.property("Caption").toText(), "Notes");
}

TEST(KLBTab, StoredPropertiesLoadWithTheirDefaultsAndClamps)
{
    forms::PropertyBag bag;
    bag.write("Tabs", 3);
    // Held to the last of the three tabs, so 7 loads as 2.
    bag.write("CurrentTab", 7);
    // Entry names match whatever their case, and the index counts from zero: this is the second
    // tab's caption.
    bag.write("tabcaption(1)", "Deux");
    bag.write("Tab(0).ControlCount", 1);
    // The strip has no such control. The key is kept as text all the same and written back below.
    bag.write("Tab(0).Control(0)", "Text1(2)");
    KLBTab strip;
    strip.readProperties(bag);
    EXPECT_EQ(strip.currentTab(), 2);
    EXPECT_TRUE(strip.property("WordWrap").toBool()); // no entry: word wrap on
    EXPECT_EQ(captions(strip), (std::vector<std::string> { "KLBTab 1", "Deux", "KLBTab 3" }));
    ASSERT_EQ(strip.tab(0).controls.size(), 1u);
    EXPECT_EQ(strip.tab(0).controls[0].key, "Text1(2)");

    forms::PropertyBag saved;
    strip.writeProperties(saved);
    EXPECT_EQ(saved.read("TabCaption(1)", "").toText(), "Deux");
    EXPECT_EQ(saved.read("Tab(0).Control(0)", "").toText(), "Text1(2)");
    EXPECT_FALSE(saved.contains("WordWrap"));
}

// A window holding a strip 400 x 200 pixels with controls on it.
struct StripWindow : ::testing::Test {
    forms::Form form;
    KLBTab* strip = nullptr;

    void SetUp() override
    {
        // Made with the form's client area as parent, which frees it with the form.
        strip = new KLBTab(form.client());
        strip->setName("Onglet");
        strip->setGeometry(0, 0, 400, 200);
        form.resize(420, 220);
    }

    // Puts a label on the strip's current tab. An index of -1 means none: its key is then the bare
    // name, while index 2 gives "Text1(2)". TabStop starts true so that a test can see it taken
    // away and given back.
    forms::Control* place(const char* name, int index, int x)
    {
        auto* label = new forms::Label(strip);
        label->setName(name);
        label->setIndex(index);
        label->move(x, 40);
        label->setProperty("TabStop", true);
        return label;
    }
};

TEST_F(StripWindow, EachTabShowsOnlyItsOwnControls)
{
    forms::Control* first = place("Text1", 2, 80); // 1200 twips
    strip->setCurrentTab(1);
    // Leaving a tab records its controls and moves them 75000 twips (5000 pixels) to the left:
    // 1200 - 75000 = -73800.
    EXPECT_EQ(first->x() * 15, -73800);
    EXPECT_EQ(strip->tab(0).controls.size(), 1u);
    EXPECT_EQ(strip->tab(0).controls[0].key, "Text1(2)");
    forms::Control* second = place("Bouton", -1, 120);
    strip->setCurrentTab(0);
    EXPECT_EQ(first->x(), 80);
    EXPECT_EQ(second->x() * 15, 1800 - 75000);
    // The first control is still a child of the strip but hidden, so it must not be recorded for
    // this tab as well.
    EXPECT_EQ(strip->tab(1).controls[0].key, "Bouton");
    // The move out and the move back have to cancel, or the control would drift by 5000 pixels.
    strip->setCurrentTab(0); // the same tab: out and straight back
    EXPECT_EQ(first->x(), 80);
    EXPECT_TRUE(first->property("TabStop").toBool());
    EXPECT_FALSE(second->property("TabStop").toBool()); // run mode: hidden controls lose it
    strip->setCurrentTab(1);
    EXPECT_TRUE(second->property("TabStop").toBool());
}

TEST_F(StripWindow, ALineStaysOnEveryTabAndMissingControlsAreSkipped)
{
    auto* line = new forms::Line(strip);
    line->setName("Line1");
    line->move(30, 30);
    forms::Control* gone = place("Ancien", -1, 60);
    strip->setCurrentTab(1);
    EXPECT_EQ(line->x(), 30);
    // Its key stays in the list of tab 0, so going back there has to pass over a name that finds
    // no control.
    delete gone;
    strip->setCurrentTab(0);
    EXPECT_EQ(line->x(), 30);
    EXPECT_EQ(strip->tab(0).controls.size(), 1u); // kept until the tab is left again
}

TEST_F(StripWindow, FewerTabsAreRefusedWhileADroppedTabHoldsControls)
{
    Refusals refusals;
    strip->setCurrentTab(2);
    place("Text1", -1, 40);
    // Leaving tab 2 records the label there, and the tab dropped next is then not the current one.
    strip->setCurrentTab(0);
    strip->setProperty("Tabs", 2);
    ASSERT_EQ(refusals.shown.size(), 1u);
    // The text is in Windows-1252, where F4 is an o with a circumflex.
    EXPECT_EQ(refusals.shown[0], "Impossible de supprimer un Tab contenant des cont\xF4les");
    EXPECT_EQ(strip->tabs(), 3);
    EXPECT_EQ(strip->currentTab(), 0);
}

TEST_F(StripWindow, SavingMovesNothing)
{
    forms::Control* label = place("Text1", -1, 40);
    forms::PropertyBag bag;
    strip->writeProperties(bag);
    EXPECT_EQ(label->x(), 40);
    // The tab was not left, so saving itself has to record the current tab's controls, without
    // moving them.
    EXPECT_EQ(bag.read("Tab(0).ControlCount", 0).toInt(), 1);
}

TEST_F(StripWindow, HiddenControlsLoseTheirTabStopAtTheFirstPaint)
{
    forms::PropertyBag bag;
    bag.write("Tabs", 2);
    bag.write("Tab(1).ControlCount", 1);
    bag.write("Tab(1).Control(0)", "Bouton");
    strip->readProperties(bag);
    // The position a control of a hidden tab is stored with: 60 pixels less the 5000 of the move.
    forms::Control* hidden = place("Bouton", -1, 60 - 5000);
    form.show();
    // Grabbing paints the strip at once, without waiting for the window to be exposed.
    strip->grab();
    EXPECT_FALSE(hidden->property("TabStop").toBool());
    strip->setCurrentTab(1);
    EXPECT_EQ(hidden->x(), 60);
    EXPECT_TRUE(hidden->property("TabStop").toBool());
}

TEST(KLBTabDrawing, EqualWidthTabsShareTheWidth)
{
    KLBTab strip;
    strip.resize(400, 200);
    strip.setCurrentTab(1);
    strip.drawStrip();
    // A third of 400 is 133 pixels. The hit area leaves 3 free at both ends: 0 + 3 to 132 - 3,
    // then 136 to 262. The last tab takes the odd pixel and ends at 399 - 3 = 396.
    EXPECT_EQ(strip.tab(0).hit, hit(3, 0, 129, 24));
    EXPECT_EQ(strip.tab(1).hit, hit(136, 0, 262, 24));
    EXPECT_EQ(strip.tab(2).hit, hit(269, 0, 396, 24));

    strip.setTabs(2);
    // The second number is the last pixel column, width - 1. At 201 the halves are still 100 wide
    // and the last tab gains one pixel.
    for (const auto& [width, right] : { std::pair { 200, 199 }, { 201, 200 } }) {
        strip.resize(width, 100);
        strip.drawStrip();
        EXPECT_EQ(strip.tab(0).hit, hit(3, 0, 96, 24)) << width;
        EXPECT_EQ(strip.tab(1).hit, hit(103, 0, right - 3, 24)) << width;
    }
}

TEST(KLBTabDrawing, CaptionWidthTabsFollowTheirCaptions)
{
    KLBTab strip;
    strip.resize(400, 200);
    strip.setProperty("Style", 1);
    strip.setProperty("TabHeight", 24);
    strip.setCurrentTab(1);
    strip.drawStrip();
    // Measured in the strip's own font, so the expected widths hold whatever font the machine has.
    const QFontMetrics metrics(strip.font());
    const int w0 = metrics.horizontalAdvance("KLBTab 1") + 14;
    const int w1 = metrics.horizontalAdvance("KLBTab 2") + 16;
    const int w2 = metrics.horizontalAdvance("KLBTab 3") + 14;
    EXPECT_EQ(strip.tab(0).hit, hit(3, 3, w0 - 1, 22)); // the first tab starts 3 pixels in
    // The current tab is 2 pixels wider than its caption would give another tab, and reaches 2
    // pixels higher and 1 lower.
    EXPECT_EQ(strip.tab(1).hit, hit(w0, 1, w0 + w1 - 1, 23));
    EXPECT_EQ(strip.tab(2).hit, hit(w0 + w1, 3, w0 + w1 + w2 - 1, 22));
}

TEST(KLBTabInput, APressOnATabMakesItCurrentBeforeClick)
{
    KLBTab strip;
    strip.resize(400, 200);
    // The strip is not shown, so this call sets the rectangles that the clicks below are tested
    // against.
    strip.drawStrip();
    std::vector<std::string> events;
    int tabAtClick = -1;
    strip.on("MouseDown", [&](forms::Event&) { events.push_back("MouseDown"); });
    strip.on("Click", [&](forms::Event&) {
        events.push_back("Click");
        // Read inside the handler, as the value after the click would not tell which came first.
        tabAtClick = strip.currentTab();
    });
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(200, 12));
    EXPECT_EQ(tabAtClick, 1);
    EXPECT_EQ(events, (std::vector<std::string> { "MouseDown", "Click" }));
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(268, 12)); // the margin of tab 2
    EXPECT_EQ(strip.currentTab(), 1);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(200, 100)); // the panel
    EXPECT_EQ(strip.currentTab(), 1);
}

TEST(KLBTabInput, CtrlTabMovesRoundTheTabs)
{
    KLBTab strip;
    strip.setCurrentTab(2);
    QTest::keyClick(&strip, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(strip.currentTab(), 0);
    // Qt reports Shift+Tab as Key_Backtab. From tab 0 it goes round to the last one.
    QTest::keyClick(&strip, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(strip.currentTab(), 2);
    QTest::keyClick(&strip, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(strip.currentTab(), 2);
}

// Both looks, with the focus on the strip and tab 1 current.
QImage drawn(int style)
{
    KLBTab strip;
    strip.resize(300, 120);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the text the same at any screen resolution.
    font.setPixelSize(12);
    strip.setFont(font);
    strip.setProperty("Style", style);
    strip.setProperty("BackColor", 0xF0F0F0);
    strip.setProperty("DarkColor3D", 0x404040);
    strip.setProperty("TextColor", 0x303030);
    strip.setProperty("SelectedTextColor", 0x800000);
    // Caption belongs to the current tab, so the tab is chosen before its caption is set. Tab 1
    // comes last and stays current.
    strip.setCurrentTab(0);
    strip.setProperty("Caption", "G\xE9n\xE9ral"); // Windows-1252
    strip.setCurrentTab(2);
    strip.setProperty("Caption", "Un titre bien trop long pour son onglet");
    strip.setCurrentTab(1);
    strip.setProperty("Caption", "&Options");
    // A strip that is not shown gets no focus from the window system, so the event is sent by
    // hand.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(&strip, &focus);
    strip.drawStrip();
    return strip.surface().image();
}

TEST(KLBTabDrawing, BothLooksMatchTheirReferences)
{
    for (int style : { 0, 1 })
        qaros::test::ExpectMatchesReference(drawn(style),
            QAROS_SOURCE_DIR "/tests/controls/references/klbtab_style" + std::to_string(style) + ".png");
}

}

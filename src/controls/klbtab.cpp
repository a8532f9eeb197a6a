/*
 * Implements a tab control that keeps, for each tab, a caption and a list of keys of the controls
 * placed on it. Mouse, keyboard and property changes all go through setCurrentTab, which collects
 * the old tab's controls before showing those of the new one. There is always at least one tab and
 * m_current always points at one, and other methods index m_tabs on that basis. Settings travel
 * through a property bag under matching names in readProperties and writeProperties, and by name
 * through getOwnProperty and setOwnProperty.
 */
#include "controls/klbtab.h"

#include "controls/mouse_pointer.h"
#include "forms/property_bag.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

namespace controls {

using forms::Value;
using forms::equalsIgnoringCase;

namespace {

constexpr gfx::Rgb storedBackDefault = gfx::systemColorValue(gfx::ButtonFace);
// Windows-1252, as every text the controls show.
constexpr const char* refusal = "Impossible de supprimer un Tab contenant des cont\xF4les";

// Builds bag names: indexed("Tab(", 2, ").ControlCount") gives "Tab(2).ControlCount". For control
// keys the caller appends the second index itself, as in "Tab(2).Control(0)".
std::string indexed(const char* head, int i, const char* tail = "")
{
    return head + std::to_string(i) + tail;
}

}

// One presenter serves all instances. It is returned by reference so that a caller can assign it,
// and setTabs tests it before use because it may not be set.
KLBTab::RefusalPresenter& KLBTab::refusalPresenter()
{
    static RefusalPresenter presenter;
    return presenter;
}

KLBTab::KLBTab(QWidget* parent)
    : UserControl(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(QApplication::font());
    resize(300, 200);
    initProperties();
}

// Gives a new control its starting state. These values are not all the ones readProperties falls
// back on: the back colour starts as Window, not ButtonFace, and m_wordWrap starts as false, not
// true.
void KLBTab::initProperties()
{
    setBackColor(gfx::systemColorValue(gfx::Window));
    m_tabs.assign(3, {});
    for (int i = 0; i < 3; ++i)
        m_tabs[std::size_t(i)].caption = defaultCaption(i);
    m_current = 0;
    m_tabHeight = 25;
    m_highlight = 0xFFFFFF;
    m_lowlight = 0x808080;
    m_dark = 0;
    m_tabColor = 0xBBC5CB;
    m_selectedTabColor = 0xC8D0D4;
    m_textColor = 0;
    m_selectedTextColor = 0;
    m_showFocusRect = true;
    m_style = 0;
    m_wordWrap = false;
    update();
}

// Replaces the whole state from the bag. The fallback values match the defaults passed in
// writeProperties, so change both together. The event is raised first, before any value has been
// read.
void KLBTab::readProperties(const forms::PropertyBag& bag)
{
    raiseEvent("ReadProperties");
    setBackColor(bag.read("BackColor", storedBackDefault).toColor());
    setEnabled(bag.read("Enabled", true).toBool());
    setFont(bag.readFont("Font", font()));
    // The count is needed before the current tab can be limited to it. A stored count of 0 becomes
    // 1, and a current tab of 5 among 3 tabs becomes 2.
    const int count = std::max(1, int(bag.read("Tabs", 3).toInt16()));
    m_current = std::clamp(int(bag.read("CurrentTab", 0).toInt16()), 0, count - 1);
    m_tabs.assign(std::size_t(count), {});
    for (int i = 0; i < count; ++i) {
        TabRecord& tab = m_tabs[std::size_t(i)];
        tab.caption = bag.read(indexed("TabCaption(", i, ")"), defaultCaption(i)).toText();
        // A negative count is taken as 0, so the tab simply starts with no controls.
        const int controls = std::max(0, int(bag.read(indexed("Tab(", i, ").ControlCount"), 0).toInt16()));
        for (int j = 0; j < controls; ++j)
            tab.controls.push_back({ bag.read(indexed("Tab(", i, ").Control(") + std::to_string(j) + ")", "").toText().bytes(), false });
    }
    m_tabHeight = bag.read("TabHeight", 25).toInt16();
    m_highlight = bag.read("HighlightColor3D", 0xFFFFFF).toColor();
    m_lowlight = bag.read("LowlightColor3D", 0x808080).toColor();
    m_textColor = bag.read("TextColor", 0).toColor();
    m_selectedTextColor = bag.read("SelectedTextColor", 0).toColor();
    m_tabColor = bag.read("TabColor", 0xBBC5CB).toColor();
    m_selectedTabColor = bag.read("SelectedTabColor", 0xC8D0D4).toColor();
    m_dark = bag.read("DarkColor3D", 0).toColor();
    m_showFocusRect = bag.read("ShowFocusRect", true).toBool();
    m_style = bag.read("Style", 0).toInt();
    m_wordWrap = bag.read("WordWrap", true).toBool();
    setMouseIcon(bag.readPicture("MouseIcon"));
    m_mousePointer = bag.read("MousePointer", 0).toInt16();
    // setMouseIcon has already applied the pointer, but with the old m_mousePointer, so it has to
    // be applied again now that the new value is in.
    applyPointer();
    update();
}

// The casts are there because collecting and raising the event are not const operations. Both
// happen before the first write, so the bag receives the lists as they stand afterwards.
void KLBTab::writeProperties(forms::PropertyBag& bag) const
{
    // Saving records the current tab's controls again without moving any.
    const_cast<KLBTab*>(this)->collectTabControls(false);
    const_cast<KLBTab*>(this)->raiseEvent("WriteProperties");
    bag.write("BackColor", backColor(), storedBackDefault);
    bag.write("Enabled", isEnabledFlag(), true);
    bag.writeFont("Font", font());
    bag.write("Tabs", tabs(), 3);
    bag.write("CurrentTab", m_current, 0);
    for (int i = 0; i < tabs(); ++i) {
        const TabRecord& tab = m_tabs[std::size_t(i)];
        bag.write(indexed("TabCaption(", i, ")"), tab.caption, defaultCaption(i));
        // The reader loops up to this count, so it has to agree with the number of keys written
        // below it.
        bag.write(indexed("Tab(", i, ").ControlCount"), int(tab.controls.size()), 0);
        for (std::size_t j = 0; j < tab.controls.size(); ++j)
            bag.write(indexed("Tab(", i, ").Control(") + std::to_string(j) + ")", base::Text(tab.controls[j].key), "");
    }
    bag.write("TabHeight", m_tabHeight, 25);
    bag.write("HighlightColor3D", m_highlight, 0xFFFFFF);
    bag.write("LowlightColor3D", m_lowlight, 0x808080);
    bag.write("TextColor", m_textColor, 0);
    bag.write("SelectedTextColor", m_selectedTextColor, 0);
    bag.write("TabColor", m_tabColor, 0xBBC5CB);
    bag.write("SelectedTabColor", m_selectedTabColor, 0xC8D0D4);
    bag.write("DarkColor3D", m_dark, 0);
    bag.write("ShowFocusRect", m_showFocusRect, true);
    bag.write("Style", m_style, 0);
    bag.write("WordWrap", m_wordWrap, true);
    bag.writePicture("MouseIcon", m_mouseIcon);
    bag.write("MousePointer", m_mousePointer, 0);
}

// Common ending for property changes: announces the name and, if asked, schedules a repaint.
void KLBTab::stored(const char* name, bool repaint)
{
    notifyPropertyChanged(name);
    if (repaint)
        update();
}

// Refuses to drop a tab that still lists controls. The tabs to go are checked before anything
// changes, so a refusal leaves the control as it was. Going from 5 tabs to 3 checks tabs 3 and 4;
// when the count grows the loop has nothing to check.
void KLBTab::setTabs(int count)
{
    count = std::max(1, count);
    for (int i = count; i < tabs(); ++i) {
        if (!m_tabs[std::size_t(i)].controls.empty()) {
            // Without a presenter the request is refused silently.
            if (refusalPresenter())
                refusalPresenter()(this, refusal);
            return;
        }
    }
    const int old = tabs();
    m_tabs.resize(std::size_t(count));
    for (int i = old; i < count; ++i)
        m_tabs[std::size_t(i)].caption = defaultCaption(i);
    // With 5 tabs cut to 3 and tab 4 current, the current tab becomes 2. As it may move like this,
    // CurrentTab is announced along with Tabs.
    m_current = std::min(m_current, count - 1);
    notifyPropertyChanged("Tabs");
    stored("CurrentTab");
}

// The order matters: the controls are collected while m_current still names the tab being left,
// and shown only after it has changed. Out-of-range requests are limited, so with 3 tabs 7 selects
// tab 2 and -1 selects tab 0.
void KLBTab::setCurrentTab(int tab)
{
    collectTabControls(true);
    m_current = std::clamp(tab, 0, tabs() - 1);
    showTabControls();
    stored("CurrentTab");
}

base::Text KLBTab::caption() const
{
    const base::Text& text = m_tabs[std::size_t(m_current)].caption;
    // An empty caption is replaced on reading only; the record itself stays empty.
    return text.empty() ? base::Text("KLBTab " + std::to_string(m_current)) : text;
}

void KLBTab::setMouseIcon(const QImage& icon)
{
    m_mouseIcon = icon;
    applyPointer();
    notifyPropertyChanged("MouseIcon");
}

// Value 99 selects the control's own picture, but only if there is one; in every other case
// cursorOf decides. It has to run after a change to either the icon or the pointer value.
void KLBTab::applyPointer()
{
    if (m_mousePointer == 99 && !m_mouseIcon.isNull())
        setCursor(QCursor(QPixmap::fromImage(m_mouseIcon)));
    else
        setCursor(cursorOf(m_mousePointer));
}

bool KLBTab::call(std::string_view method, std::vector<Value>& args, Value& result)
{
    // Refresh is matched without regard to case and leaves result untouched; other methods are
    // passed to the base class.
    if (equalsIgnoringCase(method, "Refresh")) {
        update();
        return true;
    }
    return UserControl::call(method, args, result);
}

void KLBTab::resized()
{
    raiseEvent("Resize");
    update();
}

void KLBTab::paintEvent(QPaintEvent* event)
{
    // Runs at most once, at the first paint and only in user mode. The flag below is set either
    // way, so a control first painted outside user mode doesn't do this later.
    if (!m_firstPaintDone && ambientUserMode())
        prepareHiddenControls();
    m_firstPaintDone = true;
    drawStrip();
    UserControl::paintEvent(event);
}

// The font and the enabled flag can change without going through the property setters here, so the
// repaint is requested from this handler.
void KLBTab::changeEvent(QEvent* event)
{
    UserControl::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        update();
}

void KLBTab::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    for (int i = 0; i < tabs(); ++i) {
        const QRect& hit = m_tabs[std::size_t(i)].hit;
        // QRect's right() and bottom() are the last pixels inside, hence the inclusive tests. A
        // null rectangle has right() = -1 and so matches no point at or right of x = 0.
        if (at.x() >= hit.left() && at.x() <= hit.right() && at.y() >= hit.top() && at.y() <= hit.bottom()) {
            if (i != m_current) {
                setCurrentTab(i);
                update();
            }
            // The first match ends the search, so the lower index wins if two areas overlap. A
            // click on the current tab changes nothing.
            break;
        }
    }
    // The base class gets every press, and only after the switch, so whatever it does already
    // finds the new current tab.
    UserControl::mousePressEvent(event);
}

void KLBTab::keyPressEvent(QKeyEvent* event)
{
    const int shift = forms::shiftStateOf(event->modifiers());
    // Qt usually reports Tab with Shift held as Key_Backtab, so both keys have to be accepted.
    const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // The comparison is exact: with Alt held as well, the tab doesn't change.
    if (tabKey && (shift == forms::CtrlKey || shift == (forms::CtrlKey | forms::ShiftKey))) {
        // Moves one tab on with Ctrl, or one back with Ctrl and Shift, and wraps at the ends. With
        // 3 tabs, going on from tab 2 gives 3 and so 0; going back from 0 gives -1 and so 2.
        int next = shift == forms::CtrlKey ? m_current + 1 : m_current - 1;
        if (next > tabs() - 1)
            next = 0;
        if (next < 0)
            next = tabs() - 1;
        setCurrentTab(next);
        update();
    }
    UserControl::keyPressEvent(event);
}

void KLBTab::focusInEvent(QFocusEvent* event)
{
    // The flag is set before the repaint is requested, so the next paint sees the new focus state.
    m_hasFocus = true;
    update();
    UserControl::focusInEvent(event);
}

void KLBTab::focusOutEvent(QFocusEvent* event)
{
    m_hasFocus = false;
    update();
    UserControl::focusOutEvent(event);
}

// Answers by name, ignoring case. For an unknown name it returns false and leaves out untouched.
// Caption gives the substitute text when the stored caption is empty, and colours go out as
// doubles.
bool KLBTab::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    auto colour = [&](gfx::Rgb c) { out = static_cast<double>(c); };
    if (is("Tabs")) out = tabs();
    else if (is("CurrentTab")) out = m_current;
    else if (is("Caption")) out = caption();
    else if (is("TabHeight")) out = m_tabHeight;
    else if (is("HighlightColor3D")) colour(m_highlight);
    else if (is("LowlightColor3D")) colour(m_lowlight);
    else if (is("DarkColor3D")) colour(m_dark);
    else if (is("TextColor")) colour(m_textColor);
    else if (is("SelectedTextColor")) colour(m_selectedTextColor);
    else if (is("TabColor")) colour(m_tabColor);
    else if (is("SelectedTabColor")) colour(m_selectedTabColor);
    else if (is("ShowFocusRect")) out = m_showFocusRect;
    else if (is("Style")) out = m_style;
    else if (is("WordWrap")) out = m_wordWrap;
    else if (is("MousePointer")) out = m_mousePointer;
    else return false;
    return true;
}

// Counterpart of getOwnProperty for the same names. Tabs and CurrentTab go through their setters
// to get the limits and the handling of controls; the others are converted, stored and announced
// here.
bool KLBTab::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    auto colour = [&](gfx::Rgb& field, const char* notified) {
        field = v.toColor();
        stored(notified);
    };
    if (is("Tabs")) setTabs(v.toInt16());
    else if (is("CurrentTab")) setCurrentTab(v.toInt16());
    else if (is("Caption")) {
        // Caption belongs to the current tab alone, so what it changes depends on the last
        // CurrentTab set.
        m_tabs[std::size_t(m_current)].caption = v.toText();
        stored("Caption");
    } else if (is("TabHeight")) {
        m_tabHeight = v.toInt16();
        stored("TabHeight");
    } else if (is("HighlightColor3D")) colour(m_highlight, "HighlightColor3D");
    else if (is("LowlightColor3D")) colour(m_lowlight, "LowlightColor3D");
    else if (is("DarkColor3D")) colour(m_dark, "DarkColor3D");
    else if (is("TextColor")) colour(m_textColor, "TextColor");
    else if (is("SelectedTextColor")) colour(m_selectedTextColor, "SelectedTextColor");
    else if (is("TabColor")) colour(m_tabColor, "TabColor");
    else if (is("SelectedTabColor")) colour(m_selectedTabColor, "SelectedTabColor");
    else if (is("ShowFocusRect")) {
        m_showFocusRect = v.toBool();
        stored("ShowFocusRect", false);
    } else if (is("Style")) {
        m_style = v.toInt();
        stored("Style", false);
    } else if (is("WordWrap")) {
        m_wordWrap = v.toBool();
        stored("WordWrap");
    } else if (is("MousePointer")) {
        m_mousePointer = v.toInt16();
        // The cursor is switched directly, so no repaint is asked for.
        applyPointer();
        stored("MousePointer", false);
    } else return false;
    return true;
}

// Lists the names that getOwnProperty and setOwnProperty accept, so a new property has to be added
// in all three places. The views point at string literals and stay valid after the return.
std::vector<std::string_view> KLBTab::ownPropertyNames() const
{
    return { "Tabs", "CurrentTab", "Caption", "TabHeight", "HighlightColor3D", "LowlightColor3D", "TextColor",
        "SelectedTextColor", "TabColor", "SelectedTabColor", "DarkColor3D", "ShowFocusRect", "Style", "WordWrap",
        "MousePointer" };
}

}

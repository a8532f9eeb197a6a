/*
 * Runs a list of text rows with icons, its own scroll bar and an editor laid over it:
 * construction, storing of properties, changes to the items, sorting and access by name. Items and
 * their selection flags live in two vectors that run in parallel, so whatever adds or removes a
 * row changes both at the same index. After such a change the scroll bar is updated, then the
 * current index is moved, then the list is repainted. Calls and properties that arrive by name end
 * in the same methods that C++ callers use.
 */
#include "controls/cool_list.h"

#include "base/text.h"
#include "controls/mouse_pointer.h"

#include <QPainter>

#include <QEvent>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// The highest value of a signed 16-bit integer; addItem and insertItem refuse to go beyond it.
constexpr int maxItems = 32767;
// These defaults are system colour numbers with the high bit set, not plain RGB values.
// refreshResolvedColours turns them into colours to paint with.
constexpr gfx::Rgb windowColour = 0x80000005;
constexpr gfx::Rgb highlightColour = 0x8000000D;
constexpr gfx::Rgb highlightTextColour = 0x8000000E;
constexpr gfx::Rgb windowTextColour = 0x80000008;

// Colours travel as signed 32-bit numbers, so one with the high bit set turns negative: 0x80000005
// becomes -2147483643.
forms::Value colourValue(gfx::Rgb colour) { return static_cast<std::int32_t>(colour); }

// A text that reads as the number 0 (the number itself, an empty value, "0") keeps the old text.
bool readsAsZero(const forms::Value& value)
{
    if (value.isNumber())
        return value.toNumber() == 0;
    const std::string text = value.toText().bytes();
    char* end = nullptr;
    // The whole text has to be a number: "0.0" reads as zero, while "0 km" does not, because
    // strtod stops before its end.
    const double number = std::strtod(text.c_str(), &end);
    return text.empty() || (end && *end == '\0' && number == 0);
}


}

CoolList::CoolList(QWidget* parent)
    : UserControl(parent)
    , m_scroll(new QScrollBar(Qt::Vertical, this))
    , m_edit(new QTextEdit(this))
{
    m_surface = makeSurface();
    m_scroll->hide();
    // Set before the signals are connected, so it cannot call scrolled on a half-built list.
    m_scroll->setRange(0, 0);
    m_edit->hide();
    m_edit->setFrameShape(QFrame::NoFrame);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setAcceptRichText(false);
    m_edit->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    setClickOnRelease(false);
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) { scrolled(value); });
    // A drag of the thumb moves the list, then tells of the drag once more.
    connect(m_scroll, &QScrollBar::sliderMoved, this, [this](int value) {
        // Moving the value first runs scrolled through valueChanged, so the list stands at its new
        // place when the event is raised. An unchanged value sends no valueChanged.
        m_scroll->setValue(value);
        raiseEvent("Scroll");
    });
    m_autoScroll.setSingleShot(false);
    connect(&m_autoScroll, &QTimer::timeout, this, [this] { autoScrollStep(); });
    // Comes after the surface, scroll bar and editor exist, since layout and colours work on them.
    // Called from a constructor, it runs this class's version even for a derived class.
    initProperties();
    resize(120, 90);
}

// Stops the timer while the members and child widgets still exist, so no further step can reach
// them during destruction.
CoolList::~CoolList()
{
    m_buttonDown = false;
    m_autoScroll.stop();
}

// Sets the row height to that of the text and nothing current. applyFrame also lays the list out,
// and the colours are resolved from the fields' starting values.
void CoolList::initProperties()
{
    m_itemHeight = textHeight();
    m_listIndex = -1;
    applyFrame();
    refreshResolvedColours();
}

// The defaults here must agree with those in writeProperties, so that a value missing from the bag
// reads back as what it was, such as 13 for ScrollBarWidth.
void CoolList::readProperties(const forms::PropertyBag& bag)
{
    m_appearance = bag.read("Appearance", 1).toInt();
    m_borderStyle = bag.read("BorderStyle", 1).toInt();
    setEnabled(bag.read("Enabled", true).toBool());
    m_scrollBarWidth = bag.read("ScrollBarWidth", 13).toInt();
    m_scroll->setFixedWidth(m_scrollBarWidth);
    setFont(bag.readFont("Font", font()));
    m_fontNormal = bag.read("FontNormal", colourValue(windowTextColour)).toColor();
    m_fontSelected = bag.read("FontSelected", colourValue(highlightTextColour)).toColor();
    m_backNormal = bag.read("BackNormal", colourValue(windowColour)).toColor();
    m_backSelected = bag.read("BackSelected", colourValue(highlightColour)).toColor();
    m_backSelectedG1 = bag.read("BackSelectedG1", colourValue(highlightColour)).toColor();
    m_backSelectedG2 = bag.read("BackSelectedG2", colourValue(windowColour)).toColor();
    m_boxBorder = bag.read("BoxBorder", colourValue(highlightTextColour)).toColor();
    m_boxOffset = bag.read("BoxOffset", 1).toInt();
    m_boxRadius = bag.read("BoxRadius", 0).toInt();
    m_alignment = bag.read("Alignment", 0).toInt();
    m_focus = bag.read("Focus", true).toBool();
    m_hoverSelection = bag.read("HoverSelection", false).toBool();
    m_wordWrap = bag.read("WordWrap", true).toBool();
    m_itemOffset = bag.read("ItemOffset", 0).toInt();
    m_itemHeightAuto = bag.read("ItemHeightAuto", true).toBool();
    m_itemTextLeft = bag.read("ItemTextLeft", 2).toInt();
    m_orderType = bag.read("OrderType", 0).toInt();
    m_selectionPicture = bag.readPicture("SelectionPicture");
    m_selectMode = bag.read("SelectMode", 0).toInt();
    m_selectModeStyle = bag.read("SelectModeStyle", 0).toInt();
    m_mousePointer = bag.read("MousePointer", 0).toInt();
    m_mouseIcon = bag.readPicture("MouseIcon");
    // Waits until both the pointer number and the icon are read, since the choice of cursor
    // depends on both.
    applyCursor();
    // A stored row height below the font's is the font's.
    const double stored = bag.contains("ItemHeight") ? bag.read("ItemHeight", 0).toNumber() : 0;
    // With a text height of 16, a stored 20 stays 20 and a stored 10 becomes 16. A missing entry
    // counts as 0 and so also gives 16. The font is read earlier for this comparison.
    m_itemHeight = stored >= textHeight() ? static_cast<int>(stored) : textHeight();
    m_listIndex = -1;
    applyFrame();
    refreshResolvedColours();
    layoutList();
}

// Colours are written as set, not as resolved, so a list that uses system colours still does so
// after loading.
void CoolList::writeProperties(forms::PropertyBag& bag) const
{
    bag.write("Appearance", m_appearance, 1);
    bag.write("BorderStyle", m_borderStyle, 1);
    bag.write("Enabled", isEnabledFlag(), true);
    bag.write("ScrollBarWidth", m_scrollBarWidth, 13);
    bag.writeFont("Font", font());
    bag.write("FontNormal", colourValue(m_fontNormal), colourValue(windowTextColour));
    bag.write("FontSelected", colourValue(m_fontSelected), colourValue(highlightTextColour));
    bag.write("BackNormal", colourValue(m_backNormal), colourValue(windowColour));
    bag.write("BackSelected", colourValue(m_backSelected), colourValue(highlightColour));
    bag.write("BackSelectedG1", colourValue(m_backSelectedG1), colourValue(highlightColour));
    bag.write("BackSelectedG2", colourValue(m_backSelectedG2), colourValue(windowColour));
    bag.write("BoxBorder", colourValue(m_boxBorder), colourValue(highlightTextColour));
    bag.write("BoxOffset", m_boxOffset, 1);
    bag.write("BoxRadius", m_boxRadius, 0);
    bag.write("Alignment", m_alignment, 0);
    bag.write("Focus", m_focus, true);
    bag.write("HoverSelection", m_hoverSelection, false);
    bag.write("WordWrap", m_wordWrap, true);
    // The 0 is no height of its own: readProperties turns it into the text height.
    bag.write("ItemHeight", m_itemHeight, 0);
    bag.write("ItemHeightAuto", m_itemHeightAuto, true);
    bag.write("ItemOffset", m_itemOffset, 0);
    bag.write("ItemTextLeft", m_itemTextLeft, 2);
    bag.write("OrderType", m_orderType, 0);
    // An unset picture leaves no entry in the bag.
    if (!m_selectionPicture.isNull())
        bag.writePicture("SelectionPicture", m_selectionPicture);
    bag.write("SelectMode", m_selectMode, 0);
    bag.write("SelectModeStyle", m_selectModeStyle, 0);
    bag.write("MousePointer", m_mousePointer, 0);
    if (!m_mouseIcon.isNull())
        bag.writePicture("MouseIcon", m_mouseIcon);
}

// Must run after any change to a colour field, because painting values are kept apart in
// m_resolved. They are given by position, so their order has to match the members there. The
// editor gets the normal background as its base colour.
void CoolList::refreshResolvedColours()
{
    m_resolved = { gfx::resolveColor(m_backNormal), gfx::resolveColor(m_backSelected), gfx::resolveColor(m_backSelectedG1),
        gfx::resolveColor(m_backSelectedG2), gfx::resolveColor(m_boxBorder), gfx::resolveColor(m_fontNormal),
        gfx::resolveColor(m_fontSelected) };
    QPalette p = m_edit->palette();
    p.setColor(QPalette::Base, gfx::toQColor(m_resolved.backNormal));
    m_edit->setPalette(p);
}

void CoolList::setImageList(PictureSource pictures)
{
    m_pictures = std::move(pictures);
    repaintList();
}

// A full list returns false without reporting an error, unlike insertItem.
bool CoolList::addItem(base::TextView text, std::int16_t icon, std::int16_t iconSelected)
{
    if (listCount() >= maxItems)
        return false;
    m_items.push_back({ base::Text(text), icon, iconSelected });
    m_selected.push_back(false);
    updateScrollBar();
    repaintList();
    return true;
}

// An index equal to the count appends. An empty list is refused even at index 0, so the first item
// has to come through addItem.
bool CoolList::insertItem(int index, base::TextView text, std::int16_t icon, std::int16_t iconSelected)
{
    if (m_items.empty() || index < 0 || index > listCount() || listCount() >= maxItems) {
        reportError("381");
        return false;
    }
    m_items.insert(m_items.begin() + index, CoolListItem { base::Text(text), icon, iconSelected });
    // The flag goes in at the same index, or the selection would slip by one row from here on.
    m_selected.insert(m_selected.begin() + index, false);
    updateScrollBar();
    m_autoScrollOnSelect = false;
    // With row 4 current, inserting at 2 or at 4 makes it row 5; inserting at 5 leaves it at 4.
    if (m_listIndex >= 0 && m_listIndex >= index) {
        // The current item moved up with the others: it stays current.
        m_previousIndex = m_listIndex + 1;
        setListIndex(m_listIndex + 1);
    }
    repaintList();
    return true;
}

// Changes just the parts that are given: a text that reads as zero and a negative icon number
// leave the old value in place. To store such values, use the indexed properties ItemText,
// ItemIcon and ItemIconSelected.
bool CoolList::modifyItem(int index, const forms::Value& text, std::int16_t icon, std::int16_t iconSelected)
{
    if (index < 0 || index >= listCount()) {
        reportError("381");
        return false;
    }
    CoolListItem& item = m_items[std::size_t(index)];
    if (!readsAsZero(text))
        item.text = text.toText();
    if (icon >= 0)
        item.icon = icon;
    if (iconSelected >= 0)
        item.iconSelected = iconSelected;
    repaintList();
    return true;
}

bool CoolList::removeItem(int index)
{
    if (index < 0 || index >= listCount()) {
        reportError("381");
        return false;
    }
    m_items.erase(m_items.begin() + index);
    m_selected.erase(m_selected.begin() + index);
    updateScrollBar();
    m_autoScrollOnSelect = false;
    // With row 5 current, removing row 2 makes it row 4, removing row 5 leaves no current row, and
    // removing row 7 changes nothing. If nothing is current the index is -1 and neither branch
    // runs.
    if (index < m_listIndex) {
        m_previousIndex = m_listIndex - 1;
        setListIndex(m_listIndex - 1);
    } else if (index == m_listIndex) {
        m_previousIndex = -1;
        setListIndex(-1);
    }
    repaintList();
    return true;
}

// Looks from start onwards, start included, and returns the first matching index or -1. A negative
// start counts as 0, and one past the end finds nothing. Both texts are put in lower case, so case
// does not matter.
int CoolList::findFirst(base::TextView text, int start, bool startWith) const
{
    if (m_items.empty())
        return -1;
    const base::Text wanted = base::lowerCase(base::Text(text));
    for (int i = std::max(0, start); i < listCount(); ++i) {
        const base::Text itemText = base::lowerCase(m_items[std::size_t(i)].text);
        const std::size_t at = itemText.find(wanted, startWith ? 0 : 1);
        if (startWith ? at == 0 : at != base::Text::npos)
            return i;
    }
    return -1;
}

void CoolList::clear()
{
    // Closes the editor while the items are still there.
    closeEditor(false);
    m_scroll->hide();
    {
        // Narrowing the range can change the bar's value, which would call scrolled while the list
        // is being emptied. With the signals blocked, the remembered scroll value has to be reset
        // by hand below.
        const QSignalBlocker blocker(m_scroll);
        m_scroll->setRange(0, 0);
    }
    m_lastScrollValue = 0;
    // With the scroll bar hidden the surface takes the whole area inside the frame.
    m_surface->setGeometry(contentsRect());
    m_items.clear();
    m_selected.clear();
    m_listIndex = -1;
    m_previousIndex = -1;
    repaintList();
}

// Sorts the items in place, once, when called; later additions are not sorted in. An order type of
// 1 means descending, any other ascending.
void CoolList::order()
{
    const int count = listCount();
    if (count < 2)
        return;
    const bool descending = m_orderType == 1;
    // Shell sort with Knuth's gaps; texts compare by their character codes.
    int h = 1;
    // Grows the gap past the count through 1, 4, 13, 40. For 10 items it stops at 13, and the
    // passes then run with gaps 4 and 1. The last pass always has gap 1, which completes the sort.
    while (h <= count)
        h = 3 * h + 1;
    do {
        h /= 3;
        for (int i = h; i < count; ++i) {
            CoolListItem aside = m_items[std::size_t(i)];
            int j = i;
            // Tells whether an item must make room for the one set aside. In descending order
            // equal texts move as well; the loop still ends, as j drops by h until no item is left
            // before it.
            auto mustMove = [&](const CoolListItem& at) {
                const bool greater = at.text > aside.text;
                return descending ? !greater : greater;
            };
            while (j - h >= 0 && mustMove(m_items[std::size_t(j - h)])) {
                m_items[std::size_t(j)] = m_items[std::size_t(j - h)];
                j -= h;
            }
            m_items[std::size_t(j)] = std::move(aside);
        }
    } while (h > 1);
    // The flags belong to positions and were not moved with the items, so keeping them would
    // select other rows than before. The current row is dropped for the same reason.
    std::fill(m_selected.begin(), m_selected.end(), false);
    m_previousIndex = -1;
    setListIndex(-1);
    m_scroll->setValue(0);
    repaintList();
}

int CoolList::selectedCount() const { return static_cast<int>(std::count(m_selected.begin(), m_selected.end(), true)); }

// 2 pixels for the sunken border, 1 for the flat line, 0 for any border style other than 1.
// applyFrame reserves this width as margins, so paintEvent must not draw further in.
int CoolList::frameWidth() const { return m_borderStyle == 1 ? (m_appearance == 1 ? 2 : 1) : 0; }

void CoolList::applyFrame()
{
    // The frame of the control window itself: none, a flat line or a sunken border.
    const int m = frameWidth();
    setContentsMargins(m, m, m, m);
    layoutList();
    update();
}

void CoolList::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the frame lies on top.
    UserControl::paintEvent(event);
    if (frameWidth() == 0)
        return;
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    if (m_appearance == 1) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(outer.topLeft(), outer.topRight());
        painter.drawLine(outer.topLeft(), outer.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(outer.bottomLeft(), outer.bottomRight());
        painter.drawLine(outer.topRight(), outer.bottomRight());
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(outer.adjusted(1, 1, -1, -1));
    } else {
        painter.setPen(palette().color(QPalette::WindowText));
        // QPainter draws a rectangle's outline one pixel wider and higher than its size, hence the
        // shrinking above: a control of 120 x 90 passes 119 x 89 and fills pixels 0 to 119 and 0
        // to 89.
        painter.drawRect(outer);
    }
}

// Pointer 99 uses the stored icon; without an icon it is handed to cursorOf like the other
// numbers. The cursor is set on the surface, not on the scroll bar.
void CoolList::applyCursor()
{
    if (m_mousePointer == 99 && !m_mouseIcon.isNull())
        m_surface->setCursor(QCursor(QPixmap::fromImage(m_mouseIcon)));
    else
        m_surface->setCursor(cursorOf(m_mousePointer));
}

// An index out of range or an unknown name gives an empty value and no error, whereas
// setIndexedProperty reports an index out of range.
forms::Value CoolList::indexedProperty(std::string_view name, int index) const
{
    auto is = [&](const char* n) { return base::equalsIgnoringCase(name, n); };
    if (index < 0 || index >= listCount())
        return {};
    const CoolListItem& it = m_items[std::size_t(index)];
    if (is("ItemText")) return it.text;
    if (is("ItemIcon")) return int(it.icon);
    if (is("ItemIconSelected")) return int(it.iconSelected);
    if (is("ItemSelected")) return bool(m_selected[std::size_t(index)]);
    return {};
}

bool CoolList::setIndexedProperty(std::string_view name, int index, const forms::Value& value)
{
    auto is = [&](const char* n) { return base::equalsIgnoringCase(name, n); };
    // The name is checked before the index, so a property that is not handled here returns false
    // without an error being reported.
    if (!is("ItemText") && !is("ItemIcon") && !is("ItemIconSelected") && !is("ItemSelected"))
        return false;
    if (index < 0 || index >= listCount()) {
        reportError("381");
        return false;
    }
    CoolListItem& it = m_items[std::size_t(index)];
    if (is("ItemSelected"))
        return setItemSelected(index, value.toBool());
    if (is("ItemText")) it.text = value.toText();
    else if (is("ItemIcon")) it.icon = static_cast<std::int16_t>(value.toInt());
    else it.iconSelected = static_cast<std::int16_t>(value.toInt());
    repaintList();
    return true;
}

bool CoolList::call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result)
{
    auto is = [&](const char* n) { return base::equalsIgnoringCase(method, n); };
    // An argument the caller left out becomes an empty value.
    auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : forms::Value(); };
    // Converts an argument to a 16-bit icon number. The range is tested on the unrounded number,
    // so 40000 gives no value instead of wrapping round to a wrong icon.
    auto icon = [&](std::size_t i) -> std::optional<std::int16_t> {
        const double v = arg(i).toNumber();
        if (v < -32768 || v > 32767)
            return std::nullopt;
        return static_cast<std::int16_t>(std::lround(v));
    };
    if (is("AddItem") || is("InsertItem") || is("ModifyItem")) {
        // AddItem starts with the text and has its icons at 1 and 2. The other two start with an
        // index, which moves the icons to 2 and 3.
        const std::size_t first = is("AddItem") ? 0 : 1;
        const auto a = icon(first + 1);
        const auto b = icon(first + 2);
        if (!a || !b) {
            reportError("6");
            // True means that the method name was known, not that it succeeded; the list is left
            // unchanged here.
            return true;
        }
        if (is("AddItem")) addItem(arg(0).toText(), *a, *b);
        else if (is("InsertItem")) insertItem(arg(0).toInt(), arg(1).toText(), *a, *b);
        else modifyItem(arg(0).toInt(), arg(1), *a, *b);
    } else if (is("RemoveItem")) removeItem(arg(0).toInt());
    else if (is("FindFirst")) result = findFirst(arg(0).toText(), arg(1).toInt(), arg(2).toBool());
    else if (is("Clear")) clear();
    else if (is("order")) order();
    else if (is("StartEdit")) startEdit();
    else if (is("EndEdit")) endEdit(arg(0).toBool());
    else return UserControl::call(method, args, result);
    return true;
}

// Returns false for a name it does not handle and then leaves out untouched. Colours come back as
// set, not as resolved.
bool CoolList::getOwnProperty(std::string_view name, forms::Value& out) const
{
    auto is = [&](const char* n) { return base::equalsIgnoringCase(name, n); };
    if (is("Alignment")) out = m_alignment;
    else if (is("Appearance")) out = m_appearance;
    else if (is("BackNormal")) out = colourValue(m_backNormal);
    else if (is("BackSelected")) out = colourValue(m_backSelected);
    else if (is("BackSelectedG1")) out = colourValue(m_backSelectedG1);
    else if (is("BackSelectedG2")) out = colourValue(m_backSelectedG2);
    else if (is("BorderStyle")) out = m_borderStyle;
    else if (is("BoxBorder")) out = colourValue(m_boxBorder);
    else if (is("BoxOffset")) out = m_boxOffset;
    else if (is("BoxRadius")) out = m_boxRadius;
    else if (is("Focus")) out = m_focus;
    else if (is("FontNormal")) out = colourValue(m_fontNormal);
    else if (is("FontSelected")) out = colourValue(m_fontSelected);
    else if (is("HoverSelection")) out = m_hoverSelection;
    else if (is("ItemHeight")) out = m_itemHeight;
    else if (is("ItemHeightAuto")) out = m_itemHeightAuto;
    else if (is("ItemOffset")) out = m_itemOffset;
    else if (is("ItemTextLeft")) out = m_itemTextLeft;
    else if (is("ListCount")) out = listCount();
    else if (is("ListIndex")) out = m_listIndex;
    else if (is("MousePointer")) out = m_mousePointer;
    else if (is("OrderType")) out = m_orderType;
    else if (is("ScrollBarWidth")) out = m_scrollBarWidth;
    else if (is("SelectedCount")) out = selectedCount();
    else if (is("SelectMode")) out = m_selectMode;
    else if (is("SelectModeStyle")) out = m_selectModeStyle;
    else if (is("TopIndex")) out = topIndex();
    else if (is("WordWrap")) out = m_wordWrap;
    else return false;
    return true;
}

bool CoolList::setOwnProperty(std::string_view name, const forms::Value& v)
{
    auto is = [&](const char* n) { return base::equalsIgnoringCase(name, n); };
    // Shared by the colour properties: store, resolve, then repaint, because a repaint before
    // resolving would still use the old colour.
    auto colour = [&](gfx::Rgb& field) {
        field = v.toColor();
        refreshResolvedColours();
        repaintList();
    };
    if (is("Alignment")) {
        m_alignment = v.toInt();
        repaintList();
    } else if (is("Appearance")) {
        m_appearance = v.toInt();
        applyFrame();
    } else if (is("BackNormal")) colour(m_backNormal);
    else if (is("BackSelected")) colour(m_backSelected);
    else if (is("BackSelectedG1")) colour(m_backSelectedG1);
    else if (is("BackSelectedG2")) colour(m_backSelectedG2);
    else if (is("BorderStyle")) {
        m_borderStyle = v.toInt();
        applyFrame();
    } else if (is("BoxBorder")) colour(m_boxBorder);
    else if (is("BoxOffset")) {
        // A value above half the row height is ignored and the old one stays. For rows of 17 the
        // limit is 8, by integer division.
        if (v.toInt() <= m_rowHeight / 2)
            m_boxOffset = v.toInt();
        repaintList();
    } else if (is("BoxRadius")) {
        m_boxRadius = v.toInt();
        repaintList();
    } else if (is("Focus")) {
        m_focus = v.toBool();
        repaintList();
    } else if (is("FontNormal")) colour(m_fontNormal);
    else if (is("FontSelected")) colour(m_fontSelected);
    else if (is("HoverSelection")) {
        m_hoverSelection = v.toBool();
        repaintList();
    } else if (is("ItemHeight")) {
        m_itemHeight = v.toInt();
        layoutList();
    } else if (is("ItemHeightAuto")) {
        m_itemHeightAuto = v.toBool();
        layoutList();
    } else if (is("ItemOffset")) {
        if (v.toInt() <= m_rowHeight) {
            m_itemOffset = v.toInt();
            // The item rectangles are computed anew, so their right edges must again be set back
            // by the bar's width while it shows.
            computeItemRects();
            if (scrollBarShown())
                setItemRightEdges(m_scroll->width());
        }
        repaintList();
    } else if (is("ItemTextLeft")) {
        m_itemTextLeft = v.toInt();
        computeItemRects();
        if (scrollBarShown())
            setItemRightEdges(m_scroll->width());
        repaintList();
    } else if (is("ListIndex")) {
        setListIndex(v.toInt());
    } else if (is("MousePointer")) {
        m_mousePointer = v.toInt();
        applyCursor();
    } else if (is("OrderType")) {
        // Only stored; the rows stay as they are until order is called.
        m_orderType = v.toInt();
    } else if (is("ScrollBarWidth")) {
        // At least 9 pixels, then at most half the inner width, and the second limit wins. At an
        // inner width of 116, 5 becomes 9 and 80 becomes 58; at an inner width of 12 the bar gets
        // 6.
        m_scrollBarWidth = std::max(v.toInt(), 9);
        if (m_scrollBarWidth > contentsRect().width() / 2)
            m_scrollBarWidth = contentsRect().width() / 2;
        m_scroll->setFixedWidth(m_scrollBarWidth);
        // Hidden first, so that updateScrollBar decides afresh whether the bar shows at its new
        // width.
        m_scroll->hide();
        updateScrollBar();
        layoutList();
    } else if (is("SelectMode")) {
        setSelectMode(v.toInt());
    } else if (is("SelectModeStyle")) {
        m_selectModeStyle = v.toInt();
        repaintList();
    } else if (is("TopIndex")) {
        setTopIndex(v.toInt());
    } else if (is("WordWrap")) {
        m_wordWrap = v.toBool();
        repaintList();
    } else if (is("ListCount") || is("SelectedCount")) {
        // These two can be read but not set. The name still counts as handled, so the result is
        // true.
        reportError("383");
    } else return false;
    return true;
}

void CoolList::changeEvent(QEvent* event)
{
    UserControl::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The editor gets the new font explicitly, to match the rows it lies over. Calling setFont
        // in readProperties leads here too when the font differs, before the fields that follow it
        // are read.
        m_edit->setFont(font());
        layoutList();
        repaintList();
    }
}

}

/*
 * Implements a push or toggle button that paints itself into an off-screen surface in one of
 * eleven styles. Input handlers set m_buttonState and call refresh(), which may override the
 * state, then draws face, icon and caption in that order. layout() places the caption, sets the
 * window mask and ends in refresh(), so property setters call one or the other depending on
 * whether geometry is affected. The state is 1 at rest, 2 hot, 3 pressed and 4 disabled.
 * m_iconInset runs the other way: drawing sets it for the style, and the next layout() reads it.
 * While a balloon tip is up, the tip text lives in m_heldToolTip instead of the base control.
 */
#include "controls/isbutton.h"

#include "controls/isbutton_about.h"
#include "controls/isbutton_drawing.h"
#include "controls/isbutton_tip.h"
#include "controls/mouse_pointer.h"
#include "gfx/rounding.h"

#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QUrl>

#include <algorithm>

namespace controls {

using forms::Value;
using forms::equalsIgnoringCase;
using gfx::roundToInt;
using namespace isbutton;

namespace {

QFont isButtonFont()
{
    QFont font(QStringLiteral("Verdana"));
    // 8.25 points are 11 pixels at 96 dpi.
    font.setPointSizeF(8.25);
    return font;
}

}

IsButton::IsButton(QWidget* parent)
    : UserControl(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    initProperties();
}

IsButton::~IsButton() = default;

// Returns true when the method name is handled here, even if the action itself fails; other names
// go on to the base class.
bool IsButton::call(std::string_view method, std::vector<Value>& args, Value& result)
{
    if (equalsIgnoringCase(method, "About")) {
        // The panel is built on the first call and kept, so later calls show the same one.
        if (!m_about)
            m_about = std::make_unique<IsButtonAbout>();
        m_about->showPanel();
        return true;
    }
    if (equalsIgnoringCase(method, "OpenLink")) {
        const QString link = args.empty() ? QString() : qttext::toQString(args[0].toText());
        const QUrl url = QUrl::fromUserInput(link);
        // openUrl runs only for a valid, non-empty link. A missing argument becomes an empty link
        // and gives 2; 33 is returned only when openUrl reports success.
        result = url.isValid() && !link.isEmpty() && QDesktopServices::openUrl(url) ? 33 : 2;
        return true;
    }
    return UserControl::call(method, args, result);
}

// Sets the values of a button that has no saved properties. Entries missing from a bag get the
// defaults in readProperties() instead, and some differ: the style is 0 here but 3 there.
void IsButton::initProperties()
{
    m_style = 0;
    m_caption.clear();
    m_icon = QImage();
    m_iconAlign = 1;
    m_iconSize = 16;
    m_captionAlign = 0;
    m_nonThemeStyle = 0;
    m_enabled = true;
    m_showFocus = false;
    m_useCustomColors = false;
    m_backColor = gfx::systemColor(gfx::ButtonFace);
    m_highlightColor = gfx::systemColor(gfx::Highlight);
    m_fontColor = gfx::systemColor(gfx::ButtonText);
    m_fontHighlightColor = gfx::systemColor(gfx::ButtonText);
    setToolTipText("");
    m_toolTipTitle.clear();
    m_toolTipIcon = 0;
    m_toolTipType = 1;
    m_toolTipBackColor = 0;
    m_toolTipForeColor = 0;
    setFont(isButtonFont());
    m_buttonType = 0;
    m_mousePointer = 0;
    m_value = false;
    m_maskColor = 0;
    m_useMaskColor = false;
    m_roundedBordersByTheme = false;
    m_captionFormat = gfx::TextWordBreak | gfx::TextCenter;
    m_iconInset = 4;
    // Stays true until readProperties() runs, which lets attached() tell a new button from a
    // loaded one.
    m_newInstance = true;
}

void IsButton::attached()
{
    // A new instance takes its own name as caption.
    if (m_newInstance && m_caption.empty()) {
        // Sets the field directly, so unlike setCaption() it notifies no property change.
        m_caption = base::Text(name());
        layout();
    }
}

// Loads the saved state straight into the fields, without the setters, so that loading does not
// report each property as changed. What a setter would do besides, such as updating the access
// key, the cursor or the widget's enabled flag, is therefore done here by hand.
void IsButton::readProperties(const forms::PropertyBag& bag)
{
    // Cleared so that attached() leaves a loaded button's caption alone, even an empty one.
    m_newInstance = false;
    m_buttonState = 1;
    m_icon = bag.readPicture("Icon");
    m_style = bag.read("Style", 3).toInt();
    m_caption = bag.read("Caption", "isButton").toText();
    updateAccessKey();
    m_iconSize = bag.read("IconSize", 16).toInt16();
    m_captionAlign = bag.read("CaptionAlign", 0).toInt();
    m_iconAlign = bag.read("IconAlign", 1).toInt();
    m_nonThemeStyle = bag.read("iNonThemeStyle", 5).toInt();
    m_enabled = bag.read("Enabled", true).toBool();
    QWidget::setEnabled(m_enabled);
    m_showFocus = bag.read("ShowFocus", false).toBool();
    m_useCustomColors = bag.read("USeCustomColors", false).toBool();
    m_backColor = bag.read("BackColor", gfx::systemColor(gfx::ButtonFace)).toColor();
    m_highlightColor = bag.read("HighlightColor", gfx::systemColor(gfx::Highlight)).toColor();
    m_fontColor = bag.read("FontColor", gfx::systemColor(gfx::ButtonText)).toColor();
    m_fontHighlightColor = bag.read("FontHighlightColor", gfx::systemColor(gfx::ButtonText)).toColor();
    // The container's tip text and the control's own are one text here.
    setToolTipText(bag.read("ToolTipText", toolTipText()).toText());
    m_toolTipTitle = bag.read("Tooltiptitle", "").toText();
    m_toolTipIcon = bag.read("ToolTipIcon", 0).toInt();
    m_toolTipType = bag.read("ToolTipType", 1).toInt();
    m_toolTipBackColor = bag.read("ttBackColor", gfx::systemColor(gfx::InfoText)).toColor();
    m_toolTipForeColor = bag.read("ttForeColor", gfx::systemColor(gfx::InfoBackground)).toColor();
    setFont(bag.readFont("Font", font()));
    m_buttonType = bag.read("ButtonType", 0).toInt();
    m_value = bag.read("Value", false).toBool();
    m_useMaskColor = bag.read("UseMaskColor", false).toBool();
    m_maskColor = bag.read("MaskColor", 0xC0C0C0).toColor();
    m_mousePointer = bag.read("MousePointer", 0).toInt16();
    setCursor(cursorOf(m_mousePointer));
    m_roundedBordersByTheme = bag.read("RoundedBordersByTheme", true).toBool();
    // Hover effects, the balloon tip and the mouse enter and leave events depend on this flag, so
    // they stay off while the form is being designed.
    m_hoverTracking = ambientUserMode();
}

// Uses the same entry names as readProperties(), odd capitals included; renaming one on one side
// only would lose the saved value. Several differ from the names in getOwnProperty(), such as
// ttBackColor for ToolTipBackColor.
void IsButton::writeProperties(forms::PropertyBag& bag) const
{
    bag.writePicture("Icon", m_icon);
    bag.write("Style", m_style, 3);
    bag.write("Caption", m_caption, "");
    bag.write("IconSize", m_iconSize, 16);
    bag.write("IconAlign", m_iconAlign, 1);
    bag.write("CaptionAlign", m_captionAlign, 0);
    bag.write("iNonThemeStyle", m_nonThemeStyle, 5);
    bag.write("Enabled", m_enabled, true);
    bag.write("ShowFocus", m_showFocus, false);
    bag.write("USeCustomColors", m_useCustomColors, false);
    bag.write("BackColor", m_backColor, gfx::systemColor(gfx::ButtonFace));
    bag.write("HighlightColor", m_highlightColor, gfx::systemColor(gfx::Highlight));
    bag.write("FontColor", m_fontColor, gfx::systemColor(gfx::ButtonText));
    bag.write("FontHighlightColor", m_fontHighlightColor, gfx::systemColor(gfx::ButtonText));
    // While the balloon holds the text, the base control's own is empty, so the held copy is the
    // one to save.
    const base::Text tip = m_toolTipHeld ? m_heldToolTip : toolTipText();
    bag.write("ToolTipText", tip, toolTipText());
    bag.write("Tooltiptitle", m_toolTipTitle);
    bag.write("ToolTipIcon", m_toolTipIcon);
    bag.write("ToolTipType", m_toolTipType);
    bag.write("ttBackColor", m_toolTipBackColor, gfx::systemColor(gfx::InfoText));
    bag.write("ttForeColor", m_toolTipForeColor, gfx::systemColor(gfx::InfoBackground));
    bag.writeFont("Font", font());
    bag.write("ButtonType", m_buttonType, 0);
    bag.write("Value", m_value, false);
    bag.write("MaskColor", m_maskColor, 0xC0C0C0);
    bag.write("UseMaskColor", m_useMaskColor, false);
    bag.write("MousePointer", m_mousePointer, 0);
    bag.write("RoundedBordersByTheme", m_roundedBordersByTheme, true);
}

// For properties that can move the caption or change the outline. layout() ends in refresh(), so
// no separate redraw is needed.
void IsButton::changedWithLayout(const char* name)
{
    notifyPropertyChanged(name);
    layout();
}

// For properties that change only the look; the caption box from the last layout() stays in use.
void IsButton::changedWithRefresh(const char* name)
{
    notifyPropertyChanged(name);
    refresh();
}

// Going from style 0 to 10 on a shown button, the first layout places the caption with inset 3 and
// its drawing then sets 7; the second layout places it with 7.
void IsButton::setButtonStyle(int style)
{
    m_style = style;
    notifyPropertyChanged("Style");
    // Twice: the second layout uses the inset the first drawing set for the style.
    layout();
    layout();
}

void IsButton::setCaption(base::Text caption)
{
    m_caption = std::move(caption);
    updateAccessKey();
    changedWithLayout("Caption");
}

// Keeps one window shortcut in step with the caption's mnemonic: "&Save" gives Alt+S, while a
// caption without a single ampersand gives an empty sequence.
void IsButton::updateAccessKey()
{
    const QKeySequence key = QKeySequence::mnemonic(qttext::toQString(m_caption));
    if (key.isEmpty()) {
        delete m_accessKey;
        // Must be null again, as a later caption with a mnemonic tests it to decide whether to
        // build a new shortcut.
        m_accessKey = nullptr;
        return;
    }
    // Built and connected once, then only given new keys. Connecting on each caption change would
    // fire accessKeyPressed() several times for one key press.
    if (!m_accessKey) {
        m_accessKey = new QShortcut(this);
        // Window context lets the key work while another control of the window has the focus.
        m_accessKey->setContext(Qt::WindowShortcut);
        connect(m_accessKey, &QShortcut::activated, this, &IsButton::accessKeyPressed);
    }
    m_accessKey->setKey(key);
}

void IsButton::accessKeyPressed()
{
    if (!m_enabled)
        return;
    // clickHandling() acts only after a left button, so the key press poses as one.
    m_lastMouseButton = 1;
    clickHandling();
    m_buttonState = 1;
}

void IsButton::setIcon(const QImage& icon)
{
    m_icon = icon;
    changedWithLayout("Icon");
}

void IsButton::setValue(bool value)
{
    m_value = value;
    changedWithRefresh("Value");
}

// The state goes back to 1 first because refresh() sets 4 for a disabled button but does not undo
// it: without the reset, a button enabled again would still be drawn as disabled.
void IsButton::setButtonEnabled(bool enabled)
{
    m_enabled = enabled;
    m_buttonState = 1;
    refresh();
    notifyPropertyChanged("Enabled");
    QWidget::setEnabled(enabled);
}

// Wipes the whole surface, so it has to come before any other drawing of the face. The colour is
// remembered, and the next refresh() starts from it.
void IsButton::setBackground(gfx::Rgb color)
{
    m_surfaceBack = color;
    surface().clear(color);
}

// Works out the caption box and text format for the current size, font, caption and alignment,
// then sets the mask and redraws. It has to run again whenever one of these changes.
void IsButton::layout()
{
    // At least 300 twips (20 pixels) each way.
    if (width() < 20 || height() < 20)
        resizeNow(QSize(std::max(width(), 20), std::max(height(), 20)));
    const int SH = height();
    const int SW = width();
    m_faceRect = QRect(0, 0, SW, SH);
    m_captionRect = { 4, 4, SW - 4, SH - 4 };
    // Only measures the text, wrapped to the width left by a 4 pixel margin; nothing is drawn yet.
    const gfx::Box measured = gfx::measureText(qttext::toQString(m_caption), m_captionRect, gfx::TextCalcRect | gfx::TextWordBreak, font());
    const int L = measured.left, T = measured.top, R = measured.right, B = measured.bottom;
    const int I = m_iconInset;
    using namespace gfx;
    switch (m_captionAlign) {
    case 0:
        m_captionFormat = TextWordBreak | TextVCenter | TextCenter;
        break;
    case 1:
        // For example, with height 30, inset 3 and a measured box of 4, 4, 54, 18, the top is (30
        // - 18 - 4) / 2 = 4 and the bottom (30 + 18 - 4) / 2 = 22, which gives the box 3, 4, 57,
        // 22.
        m_captionRect = { I, roundToInt((SH - B - T) / 2.0), R + I, roundToInt((SH + B - T) / 2.0) };
        m_captionFormat = TextWordBreak | TextVCenter;
        break;
    case 2:
        m_captionRect = { SW - R - L - I, roundToInt((SH - B - T) / 2.0), SW - L - I, roundToInt((SH + B - T) / 2.0) };
        m_captionFormat = TextWordBreak | TextVCenter | TextRight;
        break;
    case 3:
        // Top and bottom alignment keep half the inset from the edge and use the bare text height.
        // With inset 4 and a text 14 high, the box here runs from 2 to 16; at the bottom of a
        // button 30 high it runs from 14 to 28.
        m_captionRect = { roundToInt((SW - R - L) / 2.0), roundToInt(I / 2.0), roundToInt((SW + R - L) / 2.0), roundToInt(I / 2.0 + (B - T)) };
        m_captionFormat = TextWordBreak | TextCenter;
        break;
    case 4:
        m_captionRect = { roundToInt((SW - R - L) / 2.0), roundToInt(SH - (B - T) - I / 2.0), roundToInt((SW + R - L) / 2.0), roundToInt(SH - I / 2.0) };
        m_captionFormat = TextWordBreak | TextBottom | TextCenter;
        break;
    // An unknown alignment keeps the box with 4 pixel margins and whatever format was set last.
    default:
        break;
    }
    // The mask comes before the redraw because drawing style 6 may replace it with a rounded one,
    // which this call would otherwise overwrite.
    applyWindowRegion();
    refresh();
}

void IsButton::applyWindowRegion()
{
    const int W = width();
    const int H = height();
    switch (m_style) {
    case 5: case 7: setMask(cornerRegionSmall(W, H)); break;
    case 8: case 9: setMask(cornerRegionLarge(W, H)); break;
    case 10: setMask(roundRegion(W, H)); break;
    // Setting the full rectangle also removes a rounded mask left by an earlier style.
    default: setMask(QRegion(0, 0, W, H)); break;
    }
}

// Redraws the whole surface from the current fields and schedules a repaint. The tests below run
// from weakest to strongest, so a disabled button ends in state 4 even when it is also switched
// on. They write m_buttonState itself, so the result outlasts this call.
void IsButton::refresh()
{
    surface().clear(m_surfaceBack);
    // The default for styles that set no inset of their own; drawFace() may replace it before
    // drawIcon() reads it.
    m_iconInset = 3;
    // A button that is not shown skips the drawing; showEvent() runs layout() and so catches up.
    if (!m_isShown) {
        update();
        return;
    }
    // At design time there is no hover, so every style but 5 is shown in its hot look.
    if (m_style != 5 && !ambientUserMode())
        m_buttonState = 2;
    // A toggle button that is switched on looks pressed whatever the mouse does.
    if (m_buttonType == 1 && m_value)
        m_buttonState = 3;
    if (!m_enabled) {
        m_buttonState = 4;
        setBackground(gfx::systemColor(gfx::ButtonFace));
    }
    // The face must come first, as most styles clear or fill the whole surface; the icon and then
    // the caption go on top.
    drawFace();
    drawIcon();
    drawCaption();
    update();
}

void IsButton::drawFace()
{
    gfx::Canvas& dc = surface();
    const double SW = width();
    const double SH = height();
    const int W = width();
    const int H = height();
    const gfx::Rgb FACE = gfx::systemColor(gfx::ButtonFace);
    const gfx::Rgb SHADOW = gfx::systemColor(gfx::ButtonShadow);
    const gfx::Rgb HIGHLIGHT = gfx::systemColor(gfx::Highlight);
    const gfx::Rgb WINDOW = gfx::systemColor(gfx::Window);
    const int state = m_buttonState;
    switch (m_style) {
    case 0:
        setBackground(state == 1 ? cc(m_backColor, FACE) : cc(m_highlightColor, FACE));
        drawEdgeBox(dc, 0, 0, SW, SH, state == 3 ? gfx::EdgeSunken : gfx::EdgeRaised);
        // The black frame marks a focused button if ShowFocus is on, or an unfocused one that the
        // container displays as its default.
        if ((m_hasFocus && m_showFocus) || (!m_hasFocus && ambientDisplayAsDefault()))
            frameBoxColor(dc, 0, 0, roundToInt(SW - 1), roundToInt(SH - 1), 0);
        break;
    case 1:
    case 2: {
        const gfx::Rgb back = state == 1 || state == 4 ? cc(m_backColor, FACE) : cc(m_highlightColor, FACE);
        setBackground(back);
        // Style 1 is raised at rest, style 2 only while hot. A resting style 2 button gets a frame
        // in its own background colour instead, which makes it look flat.
        const bool raised = m_style == 1 ? (state == 1 || state == 2 || state == 5) : state == 2;
        if (raised)
            drawEdgeBox(dc, 0, 0, SW, SH, gfx::RaisedInner);
        else if (state == 3)
            drawEdgeBox(dc, 0, 0, SW, SH, gfx::SunkenOuter);
        else if (m_style == 2 || state == 4)
            frameBoxColor(dc, 0, 0, roundToInt(SW - 1), roundToInt(SH - 1), back);
        break;
    }
    case 3: {
        setBackground(cc(m_backColor, FACE));
        gfx::Rgb fill = cc(m_backColor, FACE);
        if (state == 2)
            fill = cc(mixColors(m_highlightColor, m_backColor), mixColors(SHADOW, FACE));
        else if (state == 3)
            fill = cc(m_highlightColor, SHADOW);
        const QRect r = m_faceRect;
        // The far edges are left + width and top + height because QRect::right() and bottom() lie
        // one less: for a width of 100 from 0, right() is 99.
        dc.fillBox({ r.left(), r.top(), r.left() + r.width(), r.top() + r.height() }, fill);
        drawDoubleFrame(dc, r.left(), r.top(), r.width() - 1, r.height() - 1, SHADOW, WINDOW, fill);
        break;
    }
    case 4:
        if (state == 2 || state == 3) {
            const gfx::Rgb c = cc(m_highlightColor, HIGHLIGHT);
            fillBoxColor(dc, 0, 0, roundToInt(SW - 1), roundToInt(SH - 1), lightenColor(c, state == 2 ? 176 : 128));
            frameBoxColor(dc, 0, 0, roundToInt(SW - 1), roundToInt(SH - 1), c);
        } else {
            fillBoxColor(dc, 0, 0, W, H, lightenColor(cc(m_backColor, FACE), 32));
        }
        break;
    case 5:
        if (m_useCustomColors)
            paintStyle5Custom(state);
        else
            paintStyle5Standard(state);
        m_iconInset = 3;
        break;
    case 6: {
        setBackground(FACE);
        // A focused button at rest is passed as state 5, which drawThemeButton() turns into the
        // look of a default button. m_buttonState itself stays as it is.
        const int themeState = (state == 1 && m_hasFocus) || (state == 0 && !m_hasFocus) ? 5 : state;
        // Without a QStyle the fallback replaces m_style itself, so it applies from the next
        // drawing on and is also what the Style property then returns.
        if (!drawThemeButton(themeState))
            m_style = m_nonThemeStyle;
        break;
    }
    case 7:
        paintStyle7(state);
        // drawIcon() uses this inset later in the same refresh(), the caption only at the next
        // layout().
        m_iconInset = 4;
        break;
    case 8:
        paintStyle8(state);
        m_iconInset = 4;
        break;
    case 9:
        paintStyle9(state);
        m_iconInset = 6;
        break;
    case 10:
        paintStyle10(state);
        m_iconInset = 7;
        break;
    default: break;
    }
}

// Lets the current QStyle draw the button face onto the surface. Returns false only when there is
// no style, which makes the caller switch to the fallback style.
bool IsButton::drawThemeButton(int themeState)
{
    QStyle* s = style();
    if (!s)
        return false;
    // With no image to paint on there is nothing to do, but that is no reason to give up the
    // themed style, hence true.
    if (surface().image().isNull())
        return true;
    if (m_roundedBordersByTheme) {
        // The style's button shape: its face with rounded corners, one pixel larger all round.
        QPainterPath shape;
        shape.addRoundedRect(QRectF(m_faceRect.adjusted(-1, -1, 1, 1)), 6, 6);
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = m_faceRect;
    // Replaces the state that initFrom() took from the widget, so the look follows themeState
    // rather than what Qt thinks of hover or press.
    option.state = QStyle::State_Raised;
    if (themeState != 4)
        option.state |= QStyle::State_Enabled;
    if (themeState == 2)
        option.state |= QStyle::State_MouseOver;
    if (themeState == 3)
        option.state |= QStyle::State_Sunken;
    if (themeState == 5)
        option.features |= QStyleOptionButton::DefaultButton;
    if (m_hasFocus)
        option.state |= QStyle::State_HasFocus;
    QPainter p(&surface().image());
    p.setClipRect(m_faceRect);
    // The bevel element leaves out label and icon, which drawIcon() and drawCaption() add
    // afterwards.
    s->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
    return true;
}

void IsButton::drawIcon()
{
    if (m_icon.isNull() || surface().image().isNull())
        return;
    gfx::Canvas& dc = surface();
    const double SW = width();
    const double SH = height();
    const int S = m_iconSize;
    const int I = m_iconInset;
    int x = 0;
    int y = 0;
    switch (m_iconAlign) {
    // Width and height are held as doubles, so halves survive the division and are rounded only at
    // the end. An icon of 16 in a button 30 high gets y = (30 - 16) / 2 = 7.
    case 0: x = roundToInt((SW - S) / 2); y = roundToInt((SH - S) / 2); break;
    case 1: x = I; y = roundToInt((SH - S) / 2); break;
    case 2: x = roundToInt(SW - S - I); y = roundToInt((SH - S) / 2); break;
    case 3: x = roundToInt((SW - S) / 2); y = I; break;
    case 4: x = roundToInt((SW - S) / 2); y = roundToInt(SH - S - I); break;
    default: break;
    }
    // The pressed icon moves one pixel right and down.
    if (m_buttonState == 3) {
        ++x;
        ++y;
    }
    auto paintPicture = [&](int px, int py) {
        QPainter p(&dc.image());
        p.drawImage(QRect(px, py, S, S), m_icon);
    };
    if (m_buttonState == 2 && m_style == 4) {
        // The hot flat button lifts its icon over a grey shadow.
        if (m_useMaskColor) {
            // With x at 10, the grey shape goes to 11, a first copy of the picture to 9, and the
            // common code below draws the final one at 8.
            drawTransparentPicture(dc, x + 1, y + 1, S, S, m_icon, m_maskColor, true, 0x808080, false);
            drawTransparentPicture(dc, x - 1, y - 1, S, S, m_icon, m_maskColor, true, -1, false);
        } else {
            paintPicture(x, y);
            // The pixel at 1, 1 lies just inside the frame and serves as the face colour. Each
            // pixel of the icon's area that differs from it is taken as part of the picture and
            // turned grey. The picture is then drawn again, 2 pixels up and to the left, so the
            // grey shows as a shadow.
            const gfx::Rgb back = dc.pixel(1, 1);
            // The bounds are clipped to the canvas, since the icon can be larger than the button.
            for (int cx = std::max(x, 0); cx <= std::min(x + S, dc.width() - 1); ++cx)
                for (int cy = std::max(y, 0); cy <= std::min(y + S, dc.height() - 1); ++cy)
                    if (dc.pixel(cx, cy) != back)
                        dc.setPixel(cx, cy, 0x808080);
        }
        x -= 2;
        y -= 2;
    }
    // With a mask colour, the helper is told about the disabled state through its last argument;
    // without one, a disabled icon takes the separate greyscale path.
    if (m_useMaskColor)
        drawTransparentPicture(dc, x, y, S, S, m_icon, m_maskColor, true, -1, !m_enabled);
    else if (m_enabled)
        paintPicture(x, y);
    else
        paintIconGrayscale(dc, m_icon, x, y, S, S);
}

void IsButton::drawCaption()
{
    gfx::Rgb color;
    const gfx::Rgb grey = oleColorToRgb(gfx::systemColorValue(gfx::GrayText));
    // The custom font colours count only with UseCustomColors on: one at rest, the other when hot
    // or pressed. A disabled caption is grey in both cases.
    if (m_useCustomColors)
        color = m_buttonState == 1 ? m_fontColor : m_buttonState == 4 ? grey : m_fontHighlightColor;
    else
        color = m_buttonState == 4 ? grey : gfx::systemColor(gfx::ButtonText);
    // Drawing gets a copy, so the box that layout() worked out stays as it is for the next redraw.
    gfx::Box box = m_captionRect;
    surface().drawText(qttext::toQString(m_caption), box, m_captionFormat, font(), color);
}

// Performs a click if the last button was the left one, and returns false without doing anything
// otherwise. The toggle comes before the event, so a Click handler already reads the new Value.
bool IsButton::clickHandling()
{
    if (m_lastMouseButton != 1)
        return false;
    if (m_buttonType == 1)
        m_value = !m_value;
    // refresh() corrects this for a toggle button: when the click switches it on, state 2 becomes
    // 3; when it switches it off, 2 stays.
    m_buttonState = 2;
    refresh();
    raiseEvent("Click");
    return true;
}

void IsButton::showEvent(QShowEvent* event)
{
    // Must be set before layout(), whose refresh() would otherwise skip the drawing.
    m_isShown = true;
    layout();
    UserControl::showEvent(event);
}

void IsButton::hideEvent(QHideEvent* event)
{
    m_isShown = false;
    // Gives the text back to the base control, which would otherwise stay without a tip if the
    // button is hidden under the pointer.
    if (m_toolTipHeld) {
        setToolTipText(m_heldToolTip);
        m_toolTipHeld = false;
    }
    UserControl::hideEvent(event);
}

void IsButton::changeEvent(QEvent* event)
{
    // A new font changes the caption's box and is saved with the control.
    if (event->type() == QEvent::FontChange) {
        layout();
        notifyPropertyChanged("Font");
    }
    // Colour and style changes of the desktop redraw a hooked button.
    if (m_hoverTracking && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
        refresh();
    UserControl::changeEvent(event);
}

void IsButton::enterEvent(QEnterEvent* event)
{
    // m_mouseInside limits MouseEnter to one per stay, even if Qt reports entering again.
    if (m_hoverTracking && m_enabled && !m_mouseInside) {
        m_mouseInside = true;
        m_buttonState = 2;
        refresh();
        raiseEvent("MouseEnter");
        // Comes after the event, so a tip text set by the MouseEnter handler is the one shown.
        createBalloonTip();
    }
    UserControl::enterEvent(event);
}

void IsButton::createBalloonTip()
{
    // Takes the text over only once. A second call while it is held would otherwise copy the
    // emptied text of the base control and lose the real one.
    if (!m_toolTipHeld) {
        m_heldToolTip = toolTipText();
        m_toolTipHeld = true;
        setToolTipText({});
    }
    // A tip already up is replaced, so the new one reflects the current title, icon and colours.
    m_tip = std::make_unique<IsButtonTip>(this,
        IsButtonTip::Look { qttext::toQString(m_heldToolTip), qttext::toQString(m_toolTipTitle), m_toolTipIcon,
            m_toolTipType == 1, oleColorToRgb(m_toolTipForeColor), oleColorToRgb(m_toolTipBackColor) });
}

// Undoes createBalloonTip(). The flag keeps an old held text from overwriting the base control's
// when nothing is held.
void IsButton::removeBalloonTip()
{
    if (m_toolTipHeld) {
        setToolTipText(m_heldToolTip);
        m_toolTipHeld = false;
    }
    m_tip.reset();
}

void IsButton::leaveEvent(QEvent* event)
{
    // Does not test m_enabled: a button disabled under the pointer must still drop its tip and
    // pair its MouseEnter with a MouseLeave.
    if (m_hoverTracking && m_mouseInside) {
        m_mouseInside = false;
        m_buttonState = 1;
        removeBalloonTip();
        refresh();
        raiseEvent("MouseLeave");
    }
    UserControl::leaveEvent(event);
}

// Only shows the pressed look; the click itself waits for the release.
void IsButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_buttonState = 3;
        refresh();
    }
}

void IsButton::mouseReleaseEvent(QMouseEvent* event)
{
    const int button = forms::mouseButtonOf(event->button());
    if (event->button() == Qt::LeftButton) {
        // A toggle button that is still off keeps its pressed look here, because the click below
        // is about to switch it on and it would otherwise flash up in between.
        m_buttonState = m_buttonType == 1 && !m_value ? 3 : 2;
        refresh();
    }
    // Has to be stored before clickHandling(), which reads it.
    m_lastMouseButton = button;
    // A left release over the control clicks it, the one ending a double click too.
    const bool click = event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (click)
        clickHandling();
}

// Deliberately does nothing, so the base class's handling of moves does not run either.
void IsButton::mouseMoveEvent(QMouseEvent*)
{
}

// Qt sends the second press of a double click here instead of to mousePressEvent(), so the pressed
// look has to be set again.
void IsButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_lastMouseButton == 1 && event->button() == Qt::LeftButton) {
        m_buttonState = 3;
        refresh();
    }
}

void IsButton::keyPressEvent(QKeyEvent* event)
{
    // The window hears the key as it hears every control's, and may take it.
    if (forwardInput(event, this))
        return;
    switch (event->key()) {
    case Qt::Key_Space:
        // clickHandling() raises Click itself when it returns true. If it refuses because another
        // mouse button was used last, the event is raised here, so Space gives exactly one Click
        // either way.
        if (!clickHandling())
            raiseEvent("Click");
        break;
    case Qt::Key_Left: case Qt::Key_Up:
        // Arrow keys move the focus between controls, left and up backwards, right and down
        // forwards.
        focusNextPrevChild(false);
        break;
    case Qt::Key_Right: case Qt::Key_Down:
        focusNextPrevChild(true);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void IsButton::keyReleaseEvent(QKeyEvent* event)
{
    // The result is not used: unlike a key press, a release reaches QWidget in any case.
    forwardInput(event, this);
    QWidget::keyReleaseEvent(event);
}

void IsButton::focusInEvent(QFocusEvent* event)
{
    // Set before refresh(), since the face reads it for its focus frame and default look.
    m_hasFocus = true;
    refresh();
    QWidget::focusInEvent(event);
}

void IsButton::focusOutEvent(QFocusEvent* event)
{
    m_hasFocus = false;
    refresh();
    QWidget::focusOutEvent(event);
}

// Finds a property by name, ignoring case. False means the name is not one of the button's own.
bool IsButton::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    auto color = [&](gfx::Rgb c) { out = static_cast<double>(c); };
    if (is("Style")) out = m_style;
    else if (is("Caption")) out = m_caption;
    else if (is("IconAlign")) out = m_iconAlign;
    else if (is("IconSize")) out = m_iconSize;
    else if (is("CaptionAlign")) out = m_captionAlign;
    else if (is("NonThemeStyle")) out = m_nonThemeStyle;
    else if (is("Enabled")) {
        // Reading Enabled also redraws the button; the cast is needed because refresh() changes
        // the surface and the state.
        const_cast<IsButton*>(this)->refresh();
        out = m_enabled;
    } else if (is("ShowFocus")) out = m_showFocus;
    else if (is("UseCustomColors")) out = m_useCustomColors;
    else if (is("BackColor")) color(m_backColor);
    else if (is("HighlightColor")) color(m_highlightColor);
    else if (is("FontColor")) color(m_fontColor);
    else if (is("FontHighlightColor")) color(m_fontHighlightColor);
    else if (is("ToolTipText")) out = m_toolTipHeld ? m_heldToolTip : toolTipText();
    else if (is("ToolTipTitle")) out = m_toolTipTitle;
    else if (is("ToolTipIcon")) out = m_toolTipIcon;
    else if (is("ToolTipType")) out = m_toolTipType;
    else if (is("ToolTipBackColor")) color(m_toolTipBackColor);
    else if (is("ToolTipForeColor")) color(m_toolTipForeColor);
    else if (is("ButtonType")) out = m_buttonType;
    else if (is("MousePointer")) out = m_mousePointer;
    else if (is("Value")) out = m_value;
    else if (is("MaskColor")) color(m_maskColor);
    else if (is("UseMaskColor")) out = m_useMaskColor;
    else if (is("RoundedBordersByTheme")) out = m_roundedBordersByTheme;
    else if (is("Version")) out = version;
    else return false;
    return true;
}

bool IsButton::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    // Both helpers store the value before notifying, so a listener that reads the property back
    // gets the new one. This one only redraws; laidOut also places the caption again.
    auto refreshed = [&](auto& field, auto value, const char* notified) {
        field = value;
        changedWithRefresh(notified);
    };
    auto laidOut = [&](int& field, int value, const char* notified) {
        field = value;
        changedWithLayout(notified);
    };
    if (is("Style")) setButtonStyle(v.toInt());
    else if (is("Caption")) setCaption(v.toText());
    else if (is("IconAlign")) laidOut(m_iconAlign, v.toInt(), "IconAlign");
    else if (is("IconSize")) laidOut(m_iconSize, v.toInt16(), "IconSize");
    else if (is("CaptionAlign")) laidOut(m_captionAlign, v.toInt(), "CaptionAlign");
    else if (is("NonThemeStyle")) laidOut(m_nonThemeStyle, v.toInt(), "NonThemeStyle");
    else if (is("Enabled")) setButtonEnabled(v.toBool());
    else if (is("ShowFocus")) refreshed(m_showFocus, v.toBool(), "ShowFocus");
    else if (is("UseCustomColors")) refreshed(m_useCustomColors, v.toBool(), "UseCustomColors");
    else if (is("BackColor")) refreshed(m_backColor, v.toColor(), "BackColor");
    else if (is("HighlightColor")) refreshed(m_highlightColor, v.toColor(), "HighlightColor");
    else if (is("FontColor")) refreshed(m_fontColor, v.toColor(), "FontColor");
    else if (is("FontHighlightColor")) refreshed(m_fontHighlightColor, v.toColor(), "FontHighlightColor");
    else if (is("ToolTipText")) {
        // While the text is held, it must be changed in the held copy: text given to the base
        // control would be overwritten when removeBalloonTip() puts the held one back.
        if (m_toolTipHeld)
            m_heldToolTip = v.toText();
        else
            setToolTipText(v.toText());
        changedWithRefresh("ToolTipText");
        createBalloonTip();
    } else if (is("ToolTipTitle")) refreshed(m_toolTipTitle, v.toText(), "TooltipTitle");
    else if (is("ToolTipIcon")) refreshed(m_toolTipIcon, v.toInt(), "TooltipIcon");
    else if (is("ToolTipType")) refreshed(m_toolTipType, v.toInt(), "ToolTipType");
    else if (is("ToolTipBackColor")) refreshed(m_toolTipBackColor, v.toColor(), "ToolTipBackColor");
    else if (is("ToolTipForeColor")) refreshed(m_toolTipForeColor, v.toColor(), "ToolTipForeColor");
    else if (is("ButtonType")) refreshed(m_buttonType, v.toInt(), "ButtonType");
    else if (is("MousePointer")) {
        // The pointer shape is not part of the drawn button, so there is no refresh() here.
        m_mousePointer = v.toInt16();
        setCursor(cursorOf(m_mousePointer));
        notifyPropertyChanged("MousePointer");
    } else if (is("Value")) setValue(v.toBool());
    else if (is("MaskColor")) refreshed(m_maskColor, v.toColor(), "MaskColor");
    else if (is("UseMaskColor")) refreshed(m_useMaskColor, v.toBool(), "UseMaskColor");
    else if (is("RoundedBordersByTheme")) refreshed(m_roundedBordersByTheme, v.toBool(), "RoundedBordersByTheme");
    else if (is("Version")) { } // read only
    else return false;
    // Version ends here too: writing it counts as handled but changes nothing.
    return true;
}

}

/*
 * Defines the contracts between callers and the objects that skin frames, menus, combo boxes,
 * check boxes and sliders, run timers or subclass widgets. A caller holds an object by one
 * interface and asks for another through QueryInterface, passing the IID of the class it wants.
 * The frame, combo, check box and slider skins share a pattern: set p_OParentObj and the other
 * properties, then call the attaching member, which takes no arguments. Control flows back through
 * WndProc for subclassed events and through the sinks for timers and menus.
 */
#pragma once

// The abstract interfaces through which callers reach the library's objects. Members stand in
// their fixed order: a getter and its setter share the member's name (getter first where the
// property is read first). Colours are 0x00BBGGRR, -1 for "not set"; pictures are handed over
// as images, a null image meaning "nothing".

#include "tarvel/enumerations.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

class QEvent;
class QMenu;
class QMenuBar;
class QPainter;
class QWidget;

namespace tarvel {

// The root of the object interfaces. Nothing here counts references, so a pointer obtained from
// QueryInterface is another view of the same object and is valid just as long as that object
// lives.
class Unknown {
public:
    virtual ~Unknown() = default;
    // The interface of this object with that identifier, or null when it has none.
    virtual void* QueryInterface(const QUuid& interfaceId) = 0;
};

// The subclass callback: called by the subclassing service for every event its owner asked for.
class _GXISubclass : public Unknown {
public:
    // The constant a caller passes to QueryInterface. It must differ from interface to interface,
    // and changing a value cuts off callers compiled with the old one.
    static constexpr QUuid IID { 0xE9A6B14E, 0x580E, 0x4641, 0xB7, 0x7A, 0xB2, 0xD1, 0x21, 0x54, 0x8B, 0xA8 };
    // uMsg is the event's type; lReturn non-zero means "the event was processed".
    virtual void WndProc(bool bBefore, bool& bHandled, std::int32_t& lReturn, QWidget* lHwnd, std::int32_t uMsg,
        QEvent* event, std::int32_t& lParamUser)
        = 0;
};

// State is kept per widget: the members that act on a widget take it as their first argument,
// while Terminate takes none and so cannot be aimed at a single one.
class _GXMSubclass : public Unknown {
public:
    static constexpr QUuid IID { 0xAE22474B, 0xB18F, 0x4354, 0xB5, 0xFB, 0x09, 0xC7, 0x7C, 0x85, 0x6B, 0x8C };
    // Getter and setter are overloads told apart by their parameters: p_ParamUser(w) reads and
    // p_ParamUser(w, 5) writes. A class that overrides just one of a pair hides the other from
    // calls made through its own type.
    virtual std::int32_t p_ParamUser(QWidget* lHwnd) const = 0;
    virtual void p_ParamUser(QWidget* lHwnd, std::int32_t value) = 0;
    // The callback is a raw pointer and the signature transfers no ownership, so it has to outlive
    // the subclassing. A default argument is taken from the static type used in the call, not from
    // the overrider, so an override with another default for lParamUser would behave differently
    // depending on the pointer type.
    virtual bool Subclass(QWidget* lHwnd, _GXISubclass* oCallback, std::int32_t lParamUser = 0) = 0;
    virtual void AddMessage(QWidget* lHwnd, std::int32_t uMsg, std::int32_t eWhen = 0) = 0;
    virtual void DeleteMessage(QWidget* lHwnd, std::int32_t uMsg, std::int32_t eWhen = 0) = 0;
    // Runs the event through what lies below this subclass (older subclasses, then the widget).
    virtual std::int32_t CallOldWndProc(QWidget* lHwnd, QEvent* event) = 0;
    // False (invalid procedure call) for a widget this object does not hold.
    virtual bool UnSubclass(QWidget* lHwnd) = 0;
    virtual void Terminate() = 0;
};

// Events of a timer and of a menu skin: an object raises them on the one sink given to it.
class __clsTimer {
public:
    static constexpr QUuid IID { 0x53BA3FDA, 0x5E5C, 0x45BF, 0x9D, 0xE9, 0x6F, 0xAA, 0xBF, 0xFF, 0xC7, 0xED };
    virtual ~__clsTimer() = default;
    // Carries no argument, so a sink given to two timers cannot tell which of them fired.
    virtual void ThatTime() = 0;
};

class __clsRCMMenu {
public:
    static constexpr QUuid IID { 0x8489D968, 0x08E8, 0x4137, 0xBD, 0x25, 0xDF, 0x0C, 0x93, 0x41, 0x2A, 0x80 };
    virtual ~__clsRCMMenu() = default;
    virtual void Repaint() = 0;
};

class _clsTimer : public Unknown {
public:
    static constexpr QUuid IID { 0x14ACD811, 0x39E8, 0x4FC5, 0x86, 0xF3, 0xA4, 0xB3, 0xE7, 0x5A, 0xD7, 0x53 };
    virtual QVariant Item() const = 0;
    virtual void Item(const QVariant& value) = 0;
    virtual std::int32_t Interval() const = 0;
    virtual void Interval(std::int32_t milliseconds) = 0;
    virtual void PulseTimer() = 0;
    // The sink that receives ThatTime; null for none. Not owned.
    virtual void Advise(__clsTimer* sink) = 0;
};

// The menu-bar tracker has no members of its own; the menu skin reaches it inside the library.
class _clsToolbarMenu : public Unknown {
public:
    // Adds no members, but QueryInterface is still pure, so the class stays abstract and serves as
    // an identity to ask for.
    static constexpr QUuid IID { 0x612417E2, 0x4F00, 0x45C0, 0xB9, 0xC8, 0x4D, 0xC7, 0x49, 0x91, 0x42, 0x98 };
};

// A declaration is enough for the shared_ptr parameter below, since shared_ptr fixes its deleter
// when it takes over the object.
class IconIndexCollection;

// The menu skin of one window: its menu bar drawn by Render into the frame, its popup menus
// drawn item by item. The menu of a window is its QMenuBar; a popup is a QMenu.
class _clsRCMMenu : public Unknown {
public:
    static constexpr QUuid IID { 0xC80639A6, 0xA53B, 0x43A0, 0xBB, 0x1A, 0x3B, 0x01, 0x35, 0x38, 0xFD, 0xA2 };
    // The setter comes first here, while _clsRCM puts its colour getters first. Declaration order
    // decides the layout of the virtual table, so swapping or inserting members breaks binaries
    // built against the old order.
    virtual void p_ActiveMenuForeColor(std::int32_t colour) = 0;
    virtual std::int32_t p_ActiveMenuForeColor() const = 0;
    virtual void p_InActiveMenuForeColor(std::int32_t colour) = 0;
    virtual std::int32_t p_InActiveMenuForeColor() const = 0;
    virtual void p_CaptionHeight(std::int32_t pixels) = 0;
    virtual bool p_CustomRollOver() const = 0;
    virtual void p_CustomRollOver(bool on) = 0;
    virtual std::int32_t p_RollOverColor() const = 0;
    virtual void p_RollOverColor(std::int32_t colour) = 0;
    virtual ECHIGHLIGHTCONST p_HighlightStyle() const = 0;
    virtual void p_HighlightStyle(ECHIGHLIGHTCONST style) = 0;
    // Throws std::out_of_range without a collection or an entry.
    virtual std::int32_t p_IconIndex(const QString& sCaption) const = 0;
    virtual std::int32_t p_IconIndexForIndex(std::int32_t lItem) const = 0;
    // Taken as a shared_ptr so that the menu skin and its caller can hold one collection; entries
    // the caller assigns later are then seen by both.
    virtual void p_IconIndexSet(std::shared_ptr<IconIndexCollection> collection) = 0;
    virtual std::int32_t p_IconItemCount() const = 0;
    virtual void p_ImageList(const std::vector<QImage>& images) = 0;
    virtual void p_MenuBackgroundColor(std::int32_t colour) = 0;
    virtual std::int32_t p_MenuBackgroundColor() const = 0;
    virtual QImage p_MenuBarPicture() const = 0;
    virtual void p_MenuBarPicture(const QImage& picture) = 0;
    virtual QImage p_MenuBgPicture() const = 0;
    virtual void p_MenuBgPicture(const QImage& picture) = 0;
    virtual std::int32_t p_MenuOffsetY() const = 0;
    virtual void p_MenuOffsetY(std::int32_t pixels) = 0;
    virtual QMenuBar* p_MenuHandle() const = 0;
    virtual void p_MenuHandle(QMenuBar* menu) = 0;
    virtual bool p_OfficeXpStyle() const = 0;
    virtual void p_OfficeXpStyle(bool on) = 0;
    // A menu whose submenus stand for the bar items of the next Render, instead of the menu bar.
    virtual void p_PopupMenuObject(QMenu* menu) = 0;
    virtual bool p_Transparent() const = 0;
    virtual void p_Transparent(bool on) = 0;
    virtual std::uint8_t p_TransIndex() const = 0;
    virtual void p_TransIndex(std::uint8_t opacity) = 0;
    // Gives two colours back through its reference parameters. Red 255, green 128 and blue 0 pack
    // to 0x000080FF. Qt's QRgb is 0xAARRGGBB, with red and blue the other way round, so a QRgb
    // cannot be passed unchanged.
    virtual void GetEdgeColors(std::int32_t oColor, std::int32_t& lighter, std::int32_t& darker) const = 0;
    // The parameters run h, s, l, not in the order the name suggests. All three are floats, so
    // swapping two of them compiles without complaint.
    virtual void HLSToRGB(float h, float s, float l, std::int32_t& r, std::int32_t& g, std::int32_t& b) const = 0;
    // Takes the channels apart, not a packed colour. From 0x000080FF a caller passes r = value &
    // 255 = 255, g = (value >> 8) & 255 = 128 and b = (value >> 16) & 255 = 0.
    virtual void RGBToHLS(std::int32_t r, std::int32_t g, std::int32_t b, float& h, float& s, float& l) const = 0;
    // Draws through the caller's painter, which has to be active on its target. lActualRight is a
    // non-const reference, so the caller must supply a variable for it even when the value is of
    // no interest.
    virtual void Render(const QFont& hFnt, QPainter& lHdc, std::int32_t lLeft, std::int32_t lTop, std::int32_t lWidth,
        std::int32_t lHeight, std::int32_t lYoffset, bool bActiveWin, std::int32_t& lActualRight)
        = 0;
    virtual void OwnerDrawMenu(QMenu* hMenu) = 0;
    // Icon entries are keyed by caption, so a renamed item would no longer find its icon; both
    // captions are needed to carry the entry over to the new key.
    virtual void IconItemCaptionChanged(const QString& sOldCaption, const QString& sNewCaption) = 0;
    virtual void ClearIcons() = 0;
    virtual void Attach(QWidget* lHwnd, bool bUseClient) = 0;
    virtual void Detach() = 0;
    // The sink is a raw pointer and there is one at a time, so whoever supplied it has to keep it
    // alive for as long as the menu skin may raise events on it.
    virtual void Advise(__clsRCMMenu* sink) = 0;
};

// Implemented by FrameSkin. The properties starting with p_Menu or p_IMenu concern the menu, those
// starting with p_IC are pictures of the frame, and the four members at the end are actions.
class _clsRCM : public Unknown {
public:
    static constexpr QUuid IID { 0x89203DB8, 0x089E, 0x40F7, 0x81, 0x60, 0xD2, 0x67, 0x8D, 0x28, 0x74, 0xEB };
    virtual QWidget* p_OParentObj() const = 0;
    virtual void p_OParentObj(QWidget* window) = 0;
    virtual QImage p_IMenuBarBg() const = 0;
    virtual void p_IMenuBarBg(const QImage& picture) = 0;
    virtual QImage p_IMenuBg() const = 0;
    virtual void p_IMenuBg(const QImage& picture) = 0;
    virtual QImage p_IMenuRollover() const = 0;
    virtual void p_IMenuRollover(const QImage& picture) = 0;
    virtual void p_MenuImageList(const std::vector<QImage>& images) = 0;
    virtual void p_MenuIconIndex(const QString& sCaption, std::int32_t index) = 0;
    // The value -1 cannot be mistaken for a colour: as 32 bits it is 0xFFFFFFFF, while a real
    // colour has a zero top byte and ends at 0x00FFFFFF, white.
    virtual std::int32_t p_MenuActiveForeColor() const = 0;
    virtual void p_MenuActiveForeColor(std::int32_t colour) = 0;
    virtual std::int32_t p_MenuInActiveForeColor() const = 0;
    virtual void p_MenuInActiveForeColor(std::int32_t colour) = 0;
    virtual std::int32_t p_MenuBackgroundColor() const = 0;
    virtual void p_MenuBackgroundColor(std::int32_t colour) = 0;
    virtual bool p_MenuCustom() const = 0;
    virtual void p_MenuCustom(bool on) = 0;
    virtual bool p_MenuRollOver() const = 0;
    virtual void p_MenuRollOver(bool on) = 0;
    virtual std::int32_t p_MenuRollOverColor() const = 0;
    virtual void p_MenuRollOverColor(std::int32_t colour) = 0;
    virtual QFont p_MenuFont() const = 0;
    virtual void p_MenuFont(const QFont& font) = 0;
    virtual std::int32_t p_MenuOffsetX() const = 0;
    virtual void p_MenuOffsetX(std::int32_t pixels) = 0;
    virtual std::int32_t p_MenuOffsetY() const = 0;
    virtual void p_MenuOffsetY(std::int32_t pixels) = 0;
    virtual bool p_OfficeXpStyle() const = 0;
    virtual void p_OfficeXpStyle(bool on) = 0;
    virtual bool p_MenuTransparent() const = 0;
    virtual void p_MenuTransparent(bool on) = 0;
    virtual std::uint8_t p_MenuTransIdx() const = 0;
    virtual void p_MenuTransIdx(std::uint8_t opacity) = 0;
    virtual ECHIGHLIGHTCONSTEX p_MenuRollOverStyle() const = 0;
    virtual void p_MenuRollOverStyle(ECHIGHLIGHTCONSTEX style) = 0;
    virtual bool p_FadeOutEffect() const = 0;
    virtual void p_FadeOutEffect(bool on) = 0;
    virtual std::int32_t p_BottomSizingBorder() const = 0;
    virtual void p_BottomSizingBorder(std::int32_t pixels) = 0;
    virtual std::int32_t p_ButtonOffsetX() const = 0;
    virtual void p_ButtonOffsetX(std::int32_t pixels) = 0;
    virtual std::int32_t p_ButtonOffsetY() const = 0;
    virtual void p_ButtonOffsetY(std::int32_t pixels) = 0;
    virtual std::int32_t p_CaptionFntClr() const = 0;
    virtual void p_CaptionFntClr(std::int32_t colour) = 0;
    virtual bool p_CenterCaption() const = 0;
    virtual void p_CenterCaption(bool on) = 0;
    virtual bool p_CaptionFrame() const = 0;
    virtual void p_CaptionFrame(bool on) = 0;
    virtual std::int32_t p_CaptionOffsetY() const = 0;
    virtual void p_CaptionOffsetY(std::int32_t pixels) = 0;
    virtual std::int32_t p_CaptionOffsetX() const = 0;
    virtual void p_CaptionOffsetX(std::int32_t pixels) = 0;
    virtual bool p_ControlButtonPosition() const = 0;
    virtual void p_ControlButtonPosition(bool on) = 0;
    virtual std::int32_t p_CustomStartPos() const = 0;
    virtual void p_CustomStartPos(std::int32_t pixels) = 0;
    virtual std::int32_t p_CustomEndPos() const = 0;
    virtual void p_CustomEndPos(std::int32_t pixels) = 0;
    virtual bool p_CustomCaption() const = 0;
    virtual void p_CustomCaption(bool on) = 0;
    virtual bool p_UseFormIcon() const = 0;
    virtual void p_UseFormIcon(bool on) = 0;
    virtual bool p_UseFormCaption() const = 0;
    virtual void p_UseFormCaption(bool on) = 0;
    virtual QImage p_ICaption() const = 0;
    virtual void p_ICaption(const QImage& picture) = 0;
    virtual QImage p_ICBottom() const = 0;
    virtual void p_ICBottom(const QImage& picture) = 0;
    virtual QImage p_ICBoxCls() const = 0;
    virtual void p_ICBoxCls(const QImage& picture) = 0;
    virtual QImage p_ICBoxMax() const = 0;
    virtual void p_ICBoxMax(const QImage& picture) = 0;
    virtual QImage p_ICBoxMin() const = 0;
    virtual void p_ICBoxMin(const QImage& picture) = 0;
    virtual QImage p_ICBoxRst() const = 0;
    virtual void p_ICBoxRst(const QImage& picture) = 0;
    virtual QImage p_ICCapFrame() const = 0;
    virtual void p_ICCapFrame(const QImage& picture) = 0;
    virtual QImage p_ICLeft() const = 0;
    virtual void p_ICLeft(const QImage& picture) = 0;
    virtual QImage p_ICRight() const = 0;
    virtual void p_ICRight(const QImage& picture) = 0;
    virtual std::int32_t p_MinFormHeight() const = 0;
    virtual void p_MinFormHeight(std::int32_t pixels) = 0;
    virtual std::int32_t p_MinFormWidth() const = 0;
    virtual void p_MinFormWidth(std::int32_t pixels) = 0;
    virtual bool p_ThreadAccel() const = 0;
    virtual void p_ThreadAccel(bool on) = 0;
    virtual std::int32_t p_TopSizingBorder() const = 0;
    virtual void p_TopSizingBorder(std::int32_t pixels) = 0;
    // No window is passed, so p_OParentObj has to be set before this call.
    virtual void Attach() = 0;
    virtual void Draw_Rollover() = 0;
    virtual void Change_Caption(const QString& sCaption) = 0;
    virtual void Clean_Up() = 0;
};

// Used like _clsRCM: the parent goes in through p_OParentObj, then Attatch_ComboBox is called. The
// member names are part of the contract as spelled; an override under another spelling leaves the
// class abstract.
class _clsRCMCombo : public Unknown {
public:
    static constexpr QUuid IID { 0xB66FA66C, 0x3D91, 0x41AD, 0xBB, 0x34, 0x6D, 0xFE, 0xAA, 0xA5, 0xE4, 0x15 };
    virtual QWidget* p_OParentObj() const = 0;
    virtual void p_OParentObj(QWidget* window) = 0;
    virtual std::int32_t p_FrameColor() const = 0;
    virtual void p_FrameColor(std::int32_t colour) = 0;
    virtual std::int32_t p_FrameHighLite() const = 0;
    virtual void p_FrameHighLite(std::int32_t colour) = 0;
    virtual std::int32_t p_FrameStyle() const = 0;
    virtual void p_FrameStyle(std::int32_t style) = 0;
    virtual QImage p_IComboImg() const = 0;
    virtual void p_IComboImg(const QImage& picture) = 0;
    virtual std::int32_t p_TransparentColor() const = 0;
    // By the colour rule of this header -1 means that no colour is set, whereas 0 is black and a
    // real choice.
    virtual void p_TransparentColor(std::int32_t colour) = 0;
    virtual void Attatch_ComboBox() = 0;
    virtual std::int32_t GetLngColor(std::int32_t Color) const = 0;
};

class _clsRCMChkBox : public Unknown {
public:
    static constexpr QUuid IID { 0xF0EB1D85, 0xEFA7, 0x4EAE, 0xBA, 0xD7, 0x3B, 0x2A, 0x39, 0x48, 0x90, 0x31 };
    virtual QWidget* p_OParentObj() const = 0;
    virtual void p_OParentObj(QWidget* window) = 0;
    virtual QImage p_IChkImg() const = 0;
    virtual void p_IChkImg(const QImage& picture) = 0;
    virtual std::int32_t p_TransparentColor() const = 0;
    virtual void p_TransparentColor(std::int32_t colour) = 0;
    virtual void Attatch_ChkBox() = 0;
    virtual void Redraw_All() = 0;
};

// Takes four separate pictures, two for tracks and two for thumbs. Each can be null on its own, so
// an implementer has to cope with any mix of them.
class _clsRCMSlider : public Unknown {
public:
    static constexpr QUuid IID { 0xCE262BB7, 0x4131, 0x44CF, 0x95, 0xBC, 0x91, 0xDF, 0x8E, 0x96, 0x6C, 0x9E };
    virtual QWidget* p_OParentObj() const = 0;
    virtual void p_OParentObj(QWidget* window) = 0;
    virtual QImage p_ISldVTrack() const = 0;
    virtual void p_ISldVTrack(const QImage& picture) = 0;
    virtual QImage p_ISldVThumb() const = 0;
    virtual void p_ISldVThumb(const QImage& picture) = 0;
    virtual QImage p_ISldHTrack() const = 0;
    virtual void p_ISldHTrack(const QImage& picture) = 0;
    virtual QImage p_ISldHThumb() const = 0;
    virtual void p_ISldHThumb(const QImage& picture) = 0;
    virtual bool p_UseToolTips() const = 0;
    virtual void p_UseToolTips(bool on) = 0;
    virtual std::int32_t p_BackColor() const = 0;
    virtual void p_BackColor(std::int32_t colour) = 0;
    virtual void Attatch_Slider() = 0;
};

}

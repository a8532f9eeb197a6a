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

#include <cstdint>
#include <vector>

class QEvent;
class QWidget;

namespace tarvel {

class Unknown {
public:
    virtual ~Unknown() = default;
    // The interface of this object with that identifier, or null when it has none.
    virtual void* QueryInterface(const QUuid& interfaceId) = 0;
};

// The subclass callback: called by the subclassing service for every event its owner asked for.
class _GXISubclass : public Unknown {
public:
    static constexpr QUuid IID { 0xE9A6B14E, 0x580E, 0x4641, 0xB7, 0x7A, 0xB2, 0xD1, 0x21, 0x54, 0x8B, 0xA8 };
    // uMsg is the event's type; lReturn non-zero means "the event was processed".
    virtual void WndProc(bool bBefore, bool& bHandled, std::int32_t& lReturn, QWidget* lHwnd, std::int32_t uMsg,
        QEvent* event, std::int32_t& lParamUser)
        = 0;
};

class _GXMSubclass : public Unknown {
public:
    static constexpr QUuid IID { 0xAE22474B, 0xB18F, 0x4354, 0xB5, 0xFB, 0x09, 0xC7, 0x7C, 0x85, 0x6B, 0x8C };
    virtual std::int32_t p_ParamUser(QWidget* lHwnd) const = 0;
    virtual void p_ParamUser(QWidget* lHwnd, std::int32_t value) = 0;
    virtual bool Subclass(QWidget* lHwnd, _GXISubclass* oCallback, std::int32_t lParamUser = 0) = 0;
    virtual void AddMessage(QWidget* lHwnd, std::int32_t uMsg, std::int32_t eWhen = 0) = 0;
    virtual void DeleteMessage(QWidget* lHwnd, std::int32_t uMsg, std::int32_t eWhen = 0) = 0;
    // Runs the event through what lies below this subclass (older subclasses, then the widget).
    virtual std::int32_t CallOldWndProc(QWidget* lHwnd, QEvent* event) = 0;
    // False (invalid procedure call) for a widget this object does not hold.
    virtual bool UnSubclass(QWidget* lHwnd) = 0;
    virtual void Terminate() = 0;
};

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
    virtual void Attach() = 0;
    virtual void Draw_Rollover() = 0;
    virtual void Change_Caption(const QString& sCaption) = 0;
    virtual void Clean_Up() = 0;
};

class _clsRCMCombo : public Unknown {
public:
    static constexpr QUuid IID { 0xB66FA66C, 0x3D91, 0x41AD, 0xBB, 0x6C, 0x6D, 0xFE, 0xAA, 0xA5, 0xE4, 0x15 };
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

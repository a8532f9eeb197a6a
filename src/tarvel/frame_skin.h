/*
 * Keeps the settings, pictures and run-time state behind a window frame that the program paints
 * itself. Callers come in through _clsRCM: they store properties, give the window with
 * p_OParentObj and call Attach. Events come in through the other base, _GXISubclass, by way of
 * WndProc, and the private paint, mouse and drag methods work on the geometry, pressed flags and
 * drag state kept as members. The inline setters just store a value, so on their own they neither
 * repaint nor reach the menu skin.
 */
#pragma once

#include "tarvel/icon_index.h"
#include "tarvel/interfaces.h"
#include "tarvel/render.h"
#include "tarvel/store_dc.h"
#include "tarvel/subclass.h"

#include <QMargins>
#include <QMenuBar>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <array>
#include <memory>
#include <optional>

class QMouseEvent;

namespace tarvel {

// Incomplete here because the class holds it through a unique_ptr. The FrameSkin destructor
// therefore has to be defined where MenuSkin is complete, or deleting menu_ would not compile.
class MenuSkin;

// A rectangle with exclusive right and bottom edges, as the frame computes them.
struct EdgeRect {
    // All edges start at 0, which makes a default rectangle empty: Contains fails even for 0, 0,
    // because 0 < 0 is false.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // With left 10 and right 30 this covers x from 10 to 29, 20 pixels, and a neighbour that
    // starts at 30 shares no pixel with it. QRect differs: its right() is left + width - 1, here
    // 29, so conversions have to allow for that 1.
    bool Contains(QPoint p) const { return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom; }
    bool operator==(const EdgeRect&) const = default;
};

// The sizes a skinned window may take: minimum and maximum tracking size, maximised size and
// position (the maximised and maximum sizes are in twips).
struct TrackingLimits {
    // Units are mixed here, so the fields cannot be compared directly. A twip is 1/1440 inch: at
    // 96 dots per inch a pixel is 15 twips, and 800 pixels become 12000. A default QSize is -1 by
    // -1 and invalid, whereas a default QPoint is 0, 0.
    QSize minTrackSize;
    QSize maxTrackSize;
    QSize maxSize;
    QPoint maxPosition;
};

// Gives one top-level window a frame painted from pictures: caption strip, borders, caption
// buttons, caption text and, when the window has a menu bar, a skinned menu bar. The window
// becomes frameless; the skin paints the frame in the window's margins and moves, sizes,
// minimises, maximises and closes the window itself.
class FrameSkin final : public _clsRCM, public _GXISubclass {
public:
    FrameSkin();
    ~FrameSkin() override;
    // A copy could not share the objects owned through unique_ptr, and a subclassing service calls
    // back one particular object by pointer, so a copy would not be the one registered.
    FrameSkin(const FrameSkin&) = delete;
    FrameSkin& operator=(const FrameSkin&) = delete;

    // Both bases derive from Unknown without virtual inheritance, so the object holds two Unknown
    // parts and this one override serves both. A pointer has to be converted to the requested
    // interface before it becomes void, because the two bases sit at different addresses and the
    // caller casts straight back.
    void* QueryInterface(const QUuid& interfaceId) override;

    // parent_ is a QPointer, so this gives null once the widget has been destroyed.
    QWidget* p_OParentObj() const override { return parent_; }
    // Changes parent_ alone. window_ is a separate member and keeps its value, so setting a new
    // parent does not by itself move the skin to another window.
    void p_OParentObj(QWidget* window) override { parent_ = window; }
    QImage p_IMenuBarBg() const override { return menuBarBg_; }
    void p_IMenuBarBg(const QImage& picture) override { menuBarBg_ = picture; }
    QImage p_IMenuBg() const override { return menuBg_; }
    void p_IMenuBg(const QImage& picture) override;
    QImage p_IMenuRollover() const override { return menuRollover_; }
    void p_IMenuRollover(const QImage& picture) override;
    void p_MenuImageList(const std::vector<QImage>& images) override { menuImages_ = images; }
    void p_MenuIconIndex(const QString& sCaption, std::int32_t index) override;
    std::int32_t p_MenuActiveForeColor() const override { return menuActiveFore_; }
    void p_MenuActiveForeColor(std::int32_t colour) override;
    std::int32_t p_MenuInActiveForeColor() const override { return menuInactiveFore_; }
    void p_MenuInActiveForeColor(std::int32_t colour) override;
    std::int32_t p_MenuBackgroundColor() const override { return menuBackground_; }
    void p_MenuBackgroundColor(std::int32_t colour) override;
    bool p_MenuCustom() const override { return menuCustom_; }
    void p_MenuCustom(bool on) override { menuCustom_ = on; }
    bool p_MenuRollOver() const override { return menuRollOver_; }
    void p_MenuRollOver(bool on) override;
    std::int32_t p_MenuRollOverColor() const override { return menuRollOverColour_; }
    void p_MenuRollOverColor(std::int32_t colour) override;
    // Falls back to a default QFont, the application font, without storing it, so the skin can
    // still tell an unset font from a chosen one.
    QFont p_MenuFont() const override { return menuFont_.value_or(QFont()); }
    void p_MenuFont(const QFont& font) override { menuFont_ = font; }
    std::int32_t p_MenuOffsetX() const override { return menuOffsetX_; }
    void p_MenuOffsetX(std::int32_t pixels) override { menuOffsetX_ = pixels; }
    std::int32_t p_MenuOffsetY() const override { return menuOffsetY_; }
    void p_MenuOffsetY(std::int32_t pixels) override;
    bool p_OfficeXpStyle() const override { return officeXp_; }
    void p_OfficeXpStyle(bool on) override;
    bool p_MenuTransparent() const override { return menuTransparent_; }
    void p_MenuTransparent(bool on) override;
    std::uint8_t p_MenuTransIdx() const override { return menuTransIdx_; }
    void p_MenuTransIdx(std::uint8_t opacity) override;
    ECHIGHLIGHTCONSTEX p_MenuRollOverStyle() const override { return menuRollOverStyle_; }
    void p_MenuRollOverStyle(ECHIGHLIGHTCONSTEX style) override { menuRollOverStyle_ = style; }
    bool p_FadeOutEffect() const override { return fadeOut_; }
    void p_FadeOutEffect(bool on) override { fadeOut_ = on; }
    std::int32_t p_BottomSizingBorder() const override { return bottomSizingBorder_; }
    void p_BottomSizingBorder(std::int32_t pixels) override { bottomSizingBorder_ = pixels; }
    std::int32_t p_ButtonOffsetX() const override { return buttonOffsetX_; }
    void p_ButtonOffsetX(std::int32_t pixels) override { buttonOffsetX_ = pixels; }
    std::int32_t p_ButtonOffsetY() const override { return buttonOffsetY_; }
    void p_ButtonOffsetY(std::int32_t pixels) override { buttonOffsetY_ = pixels; }
    std::int32_t p_CaptionFntClr() const override { return captionColour_; }
    void p_CaptionFntClr(std::int32_t colour) override { captionColour_ = colour; }
    bool p_CenterCaption() const override { return centerCaption_; }
    void p_CenterCaption(bool on) override { centerCaption_ = on; }
    bool p_CaptionFrame() const override { return captionFrame_; }
    void p_CaptionFrame(bool on) override { captionFrame_ = on; }
    std::int32_t p_CaptionOffsetY() const override { return captionOffsetY_; }
    void p_CaptionOffsetY(std::int32_t pixels) override { captionOffsetY_ = pixels; }
    std::int32_t p_CaptionOffsetX() const override { return captionOffsetX_; }
    void p_CaptionOffsetX(std::int32_t pixels) override { captionOffsetX_ = pixels; }
    bool p_ControlButtonPosition() const override { return controlButtonPosition_; }
    void p_ControlButtonPosition(bool on) override { controlButtonPosition_ = on; }
    std::int32_t p_CustomStartPos() const override { return customStartPos_; }
    void p_CustomStartPos(std::int32_t pixels) override { customStartPos_ = pixels; }
    std::int32_t p_CustomEndPos() const override { return customEndPos_; }
    void p_CustomEndPos(std::int32_t pixels) override { customEndPos_ = pixels; }
    bool p_CustomCaption() const override { return customCaption_; }
    void p_CustomCaption(bool on) override { customCaption_ = on; }
    bool p_UseFormIcon() const override { return useFormIcon_; }
    void p_UseFormIcon(bool on) override { useFormIcon_ = on; }
    bool p_UseFormCaption() const override { return useFormCaption_; }
    void p_UseFormCaption(bool on) override { useFormCaption_ = on; }
    QImage p_ICaption() const override { return caption_; }
    void p_ICaption(const QImage& picture) override { caption_ = picture; }
    QImage p_ICBottom() const override { return bottom_; }
    void p_ICBottom(const QImage& picture) override { bottom_ = picture; }
    QImage p_ICBoxCls() const override { return boxClose_; }
    void p_ICBoxCls(const QImage& picture) override { boxClose_ = picture; }
    QImage p_ICBoxMax() const override { return boxMax_; }
    void p_ICBoxMax(const QImage& picture) override { boxMax_ = picture; }
    QImage p_ICBoxMin() const override { return boxMin_; }
    void p_ICBoxMin(const QImage& picture) override { boxMin_ = picture; }
    QImage p_ICBoxRst() const override { return boxRestore_; }
    void p_ICBoxRst(const QImage& picture) override { boxRestore_ = picture; }
    QImage p_ICCapFrame() const override { return captionFramePicture_; }
    void p_ICCapFrame(const QImage& picture) override { captionFramePicture_ = picture; }
    QImage p_ICLeft() const override { return left_; }
    void p_ICLeft(const QImage& picture) override { left_ = picture; }
    QImage p_ICRight() const override { return right_; }
    void p_ICRight(const QImage& picture) override { right_ = picture; }
    std::int32_t p_MinFormHeight() const override { return minFormHeight_; }
    void p_MinFormHeight(std::int32_t pixels) override { minFormHeight_ = pixels; }
    std::int32_t p_MinFormWidth() const override { return minFormWidth_; }
    void p_MinFormWidth(std::int32_t pixels) override { minFormWidth_ = pixels; }
    bool p_ThreadAccel() const override { return threadAccel_; }
    void p_ThreadAccel(bool on) override { threadAccel_ = on; }
    std::int32_t p_TopSizingBorder() const override { return topSizingBorder_; }
    void p_TopSizingBorder(std::int32_t pixels) override { topSizingBorder_ = pixels; }
    void Attach() override;
    void Draw_Rollover() override { }
    void Change_Caption(const QString& sCaption) override;
    void Clean_Up() override;

    // The method returns nothing; bHandled, lReturn and lParamUser are references, and results go
    // back to the service through them. The mouse handlers below take a handled flag by reference
    // in the same manner.
    void WndProc(bool bBefore, bool& bHandled, std::int32_t& lReturn, QWidget* lHwnd, std::int32_t uMsg, QEvent* event,
        std::int32_t& lParamUser) override;

    // What the frame computed, for those who look at it (window coordinates).
    QWidget* Window() const { return window_; }
    // QMargins takes left, top, right, bottom, hence the order of the members. With lw_ 4, t_ 30,
    // rw_ 5 and b_ 6, a 200 by 100 window has 191 by 64 pixels left inside the margins.
    QMargins FrameMargins() const { return { lw_, t_, rw_, b_ }; }
    QSize ButtonSize() const { return { btnW_, btnH_ }; }
    // Returns a reference into the skin: it shows later changes and must not outlive the skin.
    // Until they are filled in, the rectangles are empty and contain no point.
    const std::array<EdgeRect, 3>& ButtonRects() const { return buttonRects_; }
    const TrackingLimits& Limits() const { return limits_; }
    const QString& CaptionText() const { return captionText_; }
    // Reports the skin's own flag, not Qt's window state; the two need not agree.
    bool SkinMaximized() const { return skinMaximized_; }
    // Ownership stays with the skin. The result is null while there is no menu skin, so callers
    // have to test it.
    MenuSkin* Menu() const { return menu_.get(); }
    // The hit code of a point in window coordinates.
    EHITCONSTANTS FrameHitTest(QPoint p) const;
    // The whole frame as it is painted, window-sized; the client area is left as it is.
    QImage ComposeSkinFrame();
    // The caption zone height (the system caption plus the sizing frame) and the frame zone.
    int SizingFrame() const { return sizingFrame_; }
    int SystemCaption() const { return systemCaption_; }

private:
    // Widget settings set aside so that the window can get them back when the skin is taken off.
    // menuBar is a QPointer because the menu bar may be destroyed in the meantime; it then reads
    // as null instead of dangling.
    struct SavedWindow {
        Qt::WindowFlags flags;
        QMargins margins;
        QSize minimumSize;
        bool mouseTracking = false;
        bool visible = false;
        QPointer<QMenuBar> menuBar;
        int menuBarMaximumHeight = 0;
    };
    enum class Drag { None, Move, Resize };

    void ForwardToMenu();
    void ReadCaptionText();
    void SubclassFrame();
    void UnsubclassFrame();
    void MakeFrameless();
    void RestoreWindow();
    // Gives the window back its own frame; the properties stay.
    void Undo();
    void RepaintFrame();

    void Paint(QEvent* event);
    void DrawCaptionText(QPainter& painter, int width);
    // 2 pressed (while the cursor is on it), 1 under the mouse, 0 normal.
    int ButtonState(int index, bool pressed) const;
    void DrawCaptionButton(QPainter& painter, int index, int state, const EdgeRect& r);
    void PlaceButtons(int width);

    void OnMouseMove(QMouseEvent* event, bool& handled);
    void OnMousePress(QMouseEvent* event, bool& handled);
    void OnMouseRelease(QMouseEvent* event, bool& handled);
    void HoverCaptionButtons(QPoint p);
    void ResetCaptionButtons();
    bool PressCaptionButton(QPoint p);
    void ReleaseCaptionButton(QPoint p);
    // Drags use global coordinates because the window moves with the cursor. If the cursor goes 10
    // pixels right and the window follows, the position relative to the window is unchanged, and
    // the movement would read as zero.
    void StartMove(QPoint global);
    void StartResize(EHITCONSTANTS hit, QPoint global);
    void FollowDrag(QPoint global);
    void AnimateMaximize();
    void AnimateRestore();
    QRect GetPlacementRect() const;
    void FadeOutWindow();
    void PostSysCommand(ECNCMD command);
    void UpdateCursor(EHITCONSTANTS hit);

    QPointer<QWidget> parent_;
    QImage menuBarBg_, menuBg_, menuRollover_;
    bool menuBgPresent_ = false, menuRolloverPresent_ = false;
    std::vector<QImage> menuImages_;
    std::shared_ptr<IconIndexCollection> iconIndexes_;
    std::int32_t menuActiveFore_ = 0, menuInactiveFore_ = 0, menuBackground_ = 0, menuRollOverColour_ = 0;
    bool menuCustom_ = false, menuRollOver_ = false, officeXp_ = false, menuTransparent_ = false;
    std::optional<QFont> menuFont_;
    std::int32_t menuOffsetX_ = 0, menuOffsetY_ = 0;
    std::uint8_t menuTransIdx_ = 0;
    ECHIGHLIGHTCONSTEX menuRollOverStyle_ = ECSTANDARDEX;
    bool fadeOut_ = false;
    std::int32_t bottomSizingBorder_ = 0, topSizingBorder_ = 0;
    std::int32_t buttonOffsetX_ = 0, buttonOffsetY_ = 0;
    std::int32_t captionColour_ = 0;
    bool centerCaption_ = false, captionFrame_ = false, controlButtonPosition_ = false, customCaption_ = false;
    std::int32_t captionOffsetY_ = 0, captionOffsetX_ = 0, customStartPos_ = 0, customEndPos_ = 0;
    bool useFormIcon_ = false, useFormCaption_ = false, threadAccel_ = false;
    QImage caption_, bottom_, boxClose_, boxMax_, boxMin_, boxRestore_, captionFramePicture_, left_, right_;
    std::int32_t minFormHeight_ = 0, minFormWidth_ = 0;

    // A weak pointer as well: the window may be destroyed before the skin, so test it before use.
    QPointer<QWidget> window_;
    SavedWindow saved_;
    // Members are destroyed in reverse order of declaration, so menu_ goes before service_. When
    // reordering, keep whatever a member still uses during its destruction declared above it.
    std::unique_ptr<GXMSubclass> service_;
    std::unique_ptr<MenuSkin> menu_;
    QFont menuTextFont_;
    Render render_;
    StoreDc captionStore_, leftStore_, rightStore_, bottomStore_, minStore_, maxStore_, restoreStore_, closeStore_,
        menuBarStore_, captionFrameStore_;
    QImage icon_;
    QString captionText_;
    int t_ = 0, b_ = 0, lw_ = 0, rw_ = 0, btnW_ = 0, btnH_ = 0, mh_ = 0, mw_ = 0;
    int sizingFrame_ = 0, systemCaption_ = 0;
    bool hasSysMenu_ = false, isSizable_ = false, hasMinBox_ = false;
    TrackingLimits limits_;
    std::array<EdgeRect, 3> buttonRects_ {};
    EdgeRect menuBarRect_ {};
    bool buttonsDrawn_ = false;
    bool closePressed_ = false, maxPressed_ = false, minPressed_ = false;
    int hotButton_ = 0;
    bool skinMaximized_ = false;
    QRect savedWindowRect_;
    // Starts outside the window: no rectangle whose edges are 0 or more contains -1, -1, so no
    // button counts as under the mouse before a real position is stored.
    QPoint cursor_ { -1, -1 }; // last known cursor position in window coordinates
    Drag drag_ = Drag::None;
    EHITCONSTANTS dragEdge_ = HTNOWHERE;
    QPoint dragStart_;
    QRect dragGeometry_;
    bool painting_ = false;
    bool animating_ = false;
    bool cursorSet_ = false;
};

}

/*
 * Declares the skin for one window's menus and the records of the popup items it draws. Settings
 * arrive through the p_ methods, many of which just store a value and ask for no repaint. Widget
 * events come in through WndProc and timer ticks through ThatTime; between them the bar's state is
 * kept in hotItem_ and pressedItem_, which count items from 1 and use 0 for none. Widgets and
 * menus belong to others and are held in QPointer, while the helper objects are owned through
 * unique_ptr.
 */
#pragma once

#include "tarvel/brush.h"
#include "tarvel/icon_index.h"
#include "tarvel/interfaces.h"
#include "tarvel/render.h"
#include "tarvel/store_dc.h"
#include "tarvel/subclass.h"
#include "tarvel/timer.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRect>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QStyle;
class QStyleOptionMenuItem;

namespace tarvel {

// Edge kinds and the all-sides flags that DrawMenuEdge takes.
constexpr int EdgeSunkenOuter = 2;
constexpr int EdgeRaisedInner = 4;
// 15 is 1 + 2 + 4 + 8, the four low bits together, one bit for a side.
constexpr int FlagsRect = 15;

// Known here by name only, which is enough to hold them in a unique_ptr but not to destroy them.
class ContextMenus;
class ToolbarMenu;

// One popup item the skin draws: where it is and what its text says.
struct ItemRecord {
    // Becomes null by itself when the menu is destroyed, so a record can outlive its menu and the
    // pointer needs a test before use.
    QPointer<QMenu> menu;
    int position = 0;
    QString caption;
    QString shortcut;
    QString mnemonic;
    int captionWidth = 0;
    int shortcutWidth = 0;
};

// Skins the menus of one window: draws its menu bar into the frame (Render), follows the mouse
// over the bar, opens a bar item's popup through the tracker and paints every item of the
// popups it prepares (OwnerDrawMenu). Made by the frame skin only.
class MenuSkin final : public _clsRCMMenu, public _GXISubclass, private __clsTimer {
public:
    MenuSkin();
    // Must be defined where ToolbarMenu, ContextMenus and QStyle are complete types, since it
    // destroys the unique_ptr members that hold them.
    ~MenuSkin() override;
    // One object owns the subclass service, the tracker and the timer, so copying is ruled out;
    // pass the skin by reference or pointer.
    MenuSkin(const MenuSkin&) = delete;
    MenuSkin& operator=(const MenuSkin&) = delete;

    void* QueryInterface(const QUuid& interfaceId) override;

    void p_ActiveMenuForeColor(std::int32_t colour) override { activeFore_ = colour; }
    std::int32_t p_ActiveMenuForeColor() const override;
    void p_InActiveMenuForeColor(std::int32_t colour) override { inactiveFore_ = colour; }
    std::int32_t p_InActiveMenuForeColor() const override;
    void p_CaptionHeight(std::int32_t pixels) override { captionHeight_ = pixels; }
    bool p_CustomRollOver() const override { return customRollOver_; }
    void p_CustomRollOver(bool on) override { customRollOver_ = on; }
    // Hands out the stored value as it is, so the starting value -1 reaches the caller, unlike
    // with the background colour's getter.
    std::int32_t p_RollOverColor() const override { return rollOverColour_; }
    void p_RollOverColor(std::int32_t colour) override { rollOverColour_ = colour; }
    ECHIGHLIGHTCONST p_HighlightStyle() const override { return highlightStyle_; }
    void p_HighlightStyle(ECHIGHLIGHTCONST style) override { highlightStyle_ = style; }
    std::int32_t p_IconIndex(const QString& sCaption) const override;
    std::int32_t p_IconIndexForIndex(std::int32_t lItem) const override;
    void p_IconIndexSet(std::shared_ptr<IconIndexCollection> collection) override;
    std::int32_t p_IconItemCount() const override;
    void p_ImageList(const std::vector<QImage>& images) override;
    void p_MenuBackgroundColor(std::int32_t colour) override { background_ = colour; }
    // -1 stands for no colour set: after p_MenuBackgroundColor(-1) this returns 0x333333, while a
    // stored 0x102030 comes back unchanged. Code that reads background_ directly has to handle the
    // -1 itself.
    std::int32_t p_MenuBackgroundColor() const override { return background_ == -1 ? 0x333333 : background_; }
    // Returns the picture kept for the roll-over, which is separate from the background picture of
    // p_MenuBgPicture.
    QImage p_MenuBarPicture() const override { return rollOverPicture_; }
    void p_MenuBarPicture(const QImage& picture) override;
    QImage p_MenuBgPicture() const override { return backgroundPicture_; }
    void p_MenuBgPicture(const QImage& picture) override;
    std::int32_t p_MenuOffsetY() const override { return menuOffsetY_; }
    void p_MenuOffsetY(std::int32_t pixels) override { menuOffsetY_ = pixels; }
    QMenuBar* p_MenuHandle() const override { return menuBar_; }
    // Changes menuBar_ alone: watchedBar_, the item rectangles and the hot and pressed numbers
    // stay as they were.
    void p_MenuHandle(QMenuBar* menu) override { menuBar_ = menu; }
    bool p_OfficeXpStyle() const override { return officeXp_; }
    void p_OfficeXpStyle(bool on) override { officeXp_ = on; }
    void p_PopupMenuObject(QMenu* menu) override { popupObject_ = menu; }
    bool p_Transparent() const override { return transparent_; }
    void p_Transparent(bool on) override { transparent_ = on; }
    std::uint8_t p_TransIndex() const override { return transIndex_; }
    void p_TransIndex(std::uint8_t opacity) override { transIndex_ = opacity; }
    void GetEdgeColors(std::int32_t oColor, std::int32_t& lighter, std::int32_t& darker) const override;
    void HLSToRGB(float h, float s, float l, std::int32_t& r, std::int32_t& g, std::int32_t& b) const override;
    void RGBToHLS(std::int32_t r, std::int32_t g, std::int32_t b, float& h, float& s, float& l) const override;
    void Render(const QFont& hFnt, QPainter& lHdc, std::int32_t lLeft, std::int32_t lTop, std::int32_t lWidth,
        std::int32_t lHeight, std::int32_t lYoffset, bool bActiveWin, std::int32_t& lActualRight) override;
    void OwnerDrawMenu(QMenu* hMenu) override;
    void IconItemCaptionChanged(const QString& sOldCaption, const QString& sNewCaption) override;
    void ClearIcons() override;
    void Attach(QWidget* lHwnd, bool bUseClient) override;
    void Detach() override;
    // Keeps one sink: a second call replaces the first, and null drops it. The sink is not owned,
    // so it must stay alive until then.
    void Advise(__clsRCMMenu* sink) override { sink_ = sink; }

    // bHandled and lReturn are references, so the answer to the event goes back through them and
    // not as a return value.
    void WndProc(bool bBefore, bool& bHandled, std::int32_t& lReturn, QWidget* lHwnd, std::int32_t uMsg, QEvent* event,
        std::int32_t& lParamUser) override;

    // Used inside the library: the frame skin and the tracker.
    const QFont& MenuTextFont() const { return menuFont_; }
    void MenuTextFont(const QFont& font) { menuFont_ = font; }
    // Also the highest valid item number, since numbers start at 1: three rectangles mean items 1
    // to 3.
    int GetBarItemCount() const { return int(barRects_.size()); }
    void SetHotBarItem(int item);
    QMenu* GetBarItemSubMenu(int item) const;
    // The bar item under a point in screen coordinates, 0 for none.
    int HitTestBarItem(QPoint global) const;
    // The item's rectangle on the screen; r is left as it is for a number outside the bar.
    void GetBarItemScreenRect(int item, QRect& r) const;
    void SetBarItemPressed(int item, bool pressed);
    int HotBarItem() const { return hotItem_; }
    int PressedBarItem() const { return pressedItem_; }
    // Bar item rectangles in window coordinates, items numbered from 1.
    QRect BarItemRect(int item) const;
    // Null while there is no timer. The skin keeps ownership, so a caller must not delete the
    // pointer or hold it past the timer's life.
    const Timer* HoverTimer() const { return hoverTimer_.get(); }

    // Popup items.
    void RestoreMenuItems();
    // A reference to the live list: it shows later changes, and pointers or iterators into it can
    // go stale when records are added or removed.
    const std::vector<ItemRecord>& Records() const { return records_; }
    int ItemHeight() const { return itemHeight_; }
    const ItemRecord* FindItemRecord(const QMenu* menu, int position) const;
    QSize MeasureMenuItem(const QStyleOptionMenuItem& option, const QWidget* menu) const;
    void DrawMenuItem(const QStyleOptionMenuItem& option, QPainter& painter, const QWidget* menu);

    // Colour routines of the item drawing.
    static std::int32_t MixColours(std::int32_t a, std::int32_t b, int alpha);
    std::int32_t LightenColour(std::int32_t colour);
    // Fills bands from the far edge (colour b) towards the near edge (colour a).
    static void FillMenuGradient(QPainter& painter, const QRect& r, std::int32_t a, std::int32_t b, bool vertical);
    void DrawMenuEdge(QPainter& painter, const QRect& r, int edge, int flags, bool flat) const;

private:
    void ThatTime() override;
    void UpdateBarHover(QPoint global);
    void BarPress(QPoint global);
    void RaiseBarRepaint();
    void FillItemRecord(ItemRecord& record, QMenu* menu, int position, const QAction* action) const;
    void DrawMenuText(QPainter& painter, const QString& text, const QRect& r, int flags, bool disabled) const;
    void TileMenuBackground(QPainter& painter, int x, int y, int w, int h, int phase) const;
    void FillIconColumn(QPainter& painter, const QRect& r) const;
    void DrawMenuIcon(QPainter& painter, int index, int x, int y) const;
    // The icon as a one-colour shadow, or embossed in the disabled look, size by size.
    void DrawMenuIconEffect(QPainter& painter, int index, int x, int y, int size, bool shadow) const;
    std::int32_t Translated(std::int32_t colour) const;

    bool clientMode_ = false;
    QPointer<QWidget> window_;
    QPointer<QMenuBar> menuBar_;
    QPointer<QMenuBar> watchedBar_;
    QPointer<QMenu> popupObject_;
    std::int32_t captionHeight_ = 0;
    std::int32_t menuOffsetY_ = 0;
    std::int32_t activeFore_ = 0;
    std::int32_t inactiveFore_ = 0;
    std::int32_t background_ = -1;
    std::int32_t rollOverColour_ = -1;
    bool customRollOver_ = false;
    ECHIGHLIGHTCONST highlightStyle_ = ECSTANDARD;
    bool officeXp_ = false;
    bool transparent_ = false;
    std::uint8_t transIndex_ = 0;
    QImage backgroundPicture_, rollOverPicture_;
    std::optional<StoreDc> backgroundStore_, rollOverStore_;
    // Shared ownership: the collection stays alive while this pointer holds it, and changes made
    // through another holder are seen here too.
    std::shared_ptr<IconIndexCollection> icons_;
    std::vector<QImage> images_;
    int imageHeight_ = 0;
    QFont menuFont_;
    QFont glyphFont_;
    // A grey with three equal channels, so it reads the same in red-first and blue-first order.
    std::int32_t lightEdge_ = 0x666666;
    // Starts empty, so no colour value has to double as a sign that nothing is stored yet.
    std::optional<std::pair<std::int32_t, std::int32_t>> lastLightened_;
    StoreDc surface_;
    Brush brush_;
    std::unique_ptr<GXMSubclass> service_;
    std::unique_ptr<ToolbarMenu> tracker_;
    std::unique_ptr<ContextMenus> contextMenus_;
    // Declared after the service, the tracker and the context menus and therefore destroyed before
    // them, as members go in reverse order of declaration.
    std::unique_ptr<Timer> hoverTimer_;
    __clsRCMMenu* sink_ = nullptr;

    std::vector<QRect> barRects_;
    // An entry turns null when its popup is destroyed but keeps its place, so the positions of the
    // others do not shift.
    std::vector<QPointer<QMenu>> barMenus_;
    int hotItem_ = 0;
    int pressedItem_ = 0;

    std::vector<ItemRecord> records_;
    std::vector<QPointer<QMenu>> prepared_;
    int itemHeight_ = 0;
    // Owned here because QWidget::setStyle takes no ownership; a widget still using this style
    // must not outlive it.
    std::unique_ptr<QStyle> itemStyle_;
};

}

#pragma once

#include "tarvel/interfaces.h"
#include "tarvel/render.h"
#include "tarvel/store_dc.h"
#include "tarvel/subclass.h"

#include <QPointer>

#include <memory>
#include <vector>

class QCheckBox;
class QPainter;

namespace tarvel {

// Skins every check box of one window: its background, its caption and a glyph from a strip
// of twelve (unchecked, checked and grey, each normal, hot, pressed and disabled).
class CheckBoxSkin final : public _clsRCMChkBox, public _GXISubclass {
public:
    CheckBoxSkin() = default;
    ~CheckBoxSkin() override;
    CheckBoxSkin(const CheckBoxSkin&) = delete;
    CheckBoxSkin& operator=(const CheckBoxSkin&) = delete;

    void* QueryInterface(const QUuid& interfaceId) override;

    QWidget* p_OParentObj() const override { return parent_; }
    void p_OParentObj(QWidget* window) override { parent_ = window; }
    QImage p_IChkImg() const override { return checkImg_; }
    void p_IChkImg(const QImage& picture) override { checkImg_ = picture; }
    std::int32_t p_TransparentColor() const override { return transparentColor_; }
    void p_TransparentColor(std::int32_t colour) override { transparentColor_ = colour; }
    void Attatch_ChkBox() override;
    // Draws every skinned box again.
    void Redraw_All() override;

    void WndProc(bool bBefore, bool& bHandled, std::int32_t& lReturn, QWidget* lHwnd, std::int32_t uMsg, QEvent* event,
        std::int32_t& lParamUser) override;

    // The glyph (0 to 11) a box shows now.
    int GlyphIndex(const QCheckBox& box) const;
    int GlyphWidth() const { return glyphWidth_; }
    std::vector<QCheckBox*> Skinned() const;

private:
    void UnsubclassAll();
    bool Holds(const QWidget* window) const;
    void Paint(QCheckBox& box);
    void DrawCaption(QPainter& painter, const QCheckBox& box, bool disabled) const;

    QPointer<QWidget> parent_;
    QImage checkImg_;
    std::int32_t transparentColor_ = 0xFF00FF;
    bool attached_ = false;
    std::unique_ptr<GXMSubclass> service_;
    struct SkinnedBox {
        QPointer<QCheckBox> box;
        bool mouseTracking; // the box's own, given back at release
    };
    std::vector<SkinnedBox> skinned_;
    StoreDc store_;
    Render render_;
    std::vector<QImage> glyphs_;
    int glyphWidth_ = 0;
    int glyphHeight_ = 0;
    int hoverGlyph_ = 0;
    bool keyDown_ = false;
    bool paintBusy_ = false;
    bool releasing_ = false;
};

}

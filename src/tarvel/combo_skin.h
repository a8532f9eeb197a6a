/*
 * Declares an object that is both a settings interface and the event sink of a subclassing service
 * it owns. Several accessors merely store or return a member, so settings such as the picture and
 * the transparent colour can be given in either order. The per-control state lives in records that
 * tie a combo box to a kind and a state number. The window and the combo boxes are held through
 * QPointer, so destroying them leaves nulls and not dangling pointers.
 */
#pragma once

#include "tarvel/interfaces.h"
#include "tarvel/render.h"
#include "tarvel/store_dc.h"
#include "tarvel/subclass.h"

#include <QPointer>

#include <memory>
#include <vector>

class QComboBox;
class QPainter;

namespace tarvel {

// Skins every combo box of one window: a one-pixel frame whose colour follows the control's
// state and a drop button taken from a strip of four images (unused, normal, hot, disabled).
class ComboSkin final : public _clsRCMCombo, public _GXISubclass {
public:
    ComboSkin() = default;
    ~ComboSkin() override;
    ComboSkin(const ComboSkin&) = delete;
    ComboSkin& operator=(const ComboSkin&) = delete;

    // CreateInstance casts the returned void pointer straight to the interface asked for, so it
    // must already point at that base; the two bases of this class lie at different addresses.
    void* QueryInterface(const QUuid& interfaceId) override;

    QWidget* p_OParentObj() const override { return parent_; }
    void p_OParentObj(QWidget* window) override { parent_ = window; }
    std::int32_t p_FrameColor() const override { return frameColor_; }
    void p_FrameColor(std::int32_t colour) override;
    std::int32_t p_FrameHighLite() const override { return frameHighLite_; }
    void p_FrameHighLite(std::int32_t colour) override;
    std::int32_t p_FrameStyle() const override { return frameStyle_; }
    void p_FrameStyle(std::int32_t style) override { frameStyle_ = style; }
    QImage p_IComboImg() const override { return comboImg_; }
    void p_IComboImg(const QImage& picture) override { comboImg_ = picture; }
    std::int32_t p_TransparentColor() const override { return transparentColor_; }
    void p_TransparentColor(std::int32_t colour) override { transparentColor_ = colour; }
    void Attatch_ComboBox() override;
    std::int32_t GetLngColor(std::int32_t Color) const override;

    void WndProc(bool bBefore, bool& bHandled, std::int32_t& lReturn, QWidget* lHwnd, std::int32_t uMsg, QEvent* event,
        std::int32_t& lParamUser) override;

private:
    enum Kind { ComboBoxKind = 1, DriveListKind = 2, ImageComboKind = 4 };
    struct Skinned {
        // Turns null when the combo box is destroyed, while the record itself stays in the list;
        // test it before use.
        QPointer<QComboBox> window;
        Kind kind;
        int askedState;
    };

    void AttachControls();
    void UnsubclassAll();
    Skinned* Find(QWidget* window);
    int StateOf(const Skinned& skinned) const;
    void SetButtonState(Skinned& skinned, int asked);
    void Paint(Skinned& skinned, QEvent* event, std::int32_t& lReturn);
    void DrawButton(QPainter& painter, QComboBox* combo, int state) const;
    void DrawFrame(QPainter& painter, const QRect& client, int state) const;
    std::int32_t FrameColourOf(int state) const;

    QPointer<QWidget> parent_;
    bool attached_ = false;
    std::int32_t frameColor_ = -1;
    std::int32_t frameHighLite_ = -1;
    std::int32_t frameStyle_ = -1;
    std::int32_t transparentColor_ = -1;
    QImage comboImg_;

    std::unique_ptr<GXMSubclass> service_;
    // Growing the vector moves its elements, so a Skinned reference or pointer into it must not be
    // kept across an insertion.
    std::vector<Skinned> skinned_;
    StoreDc store_;
    Render render_;
    std::vector<QImage> stateImages_;
    int buttonWidth_ = 0;
    int buttonHeight_ = 0;
    std::int32_t frameHotColor_ = 0;
    std::int32_t frameDisabledColor_ = 0;
    bool paintBusy_ = false;
};

}

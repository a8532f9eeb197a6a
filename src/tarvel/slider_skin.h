#pragma once

#include "tarvel/interfaces.h"
#include "tarvel/render.h"
#include "tarvel/store_dc.h"
#include "tarvel/subclass.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QSlider;

namespace tarvel {

// Skins every slider of one window: over the control's own painting it draws a track of three
// picture pieces (two 3-pixel caps and a stretched middle) and a thumb from a strip of two
// images (normal, hot), on a background of one solid colour per orientation.
class SliderSkin final : public _clsRCMSlider, public _GXISubclass {
public:
    SliderSkin() = default;
    ~SliderSkin() override;
    SliderSkin(const SliderSkin&) = delete;
    SliderSkin& operator=(const SliderSkin&) = delete;

    void* QueryInterface(const QUuid& interfaceId) override;

    QWidget* p_OParentObj() const override { return parent_; }
    void p_OParentObj(QWidget* window) override { parent_ = window; }
    QImage p_ISldVTrack() const override { return vTrack_; }
    void p_ISldVTrack(const QImage& picture) override { vTrack_ = picture; }
    QImage p_ISldVThumb() const override { return vThumb_; }
    void p_ISldVThumb(const QImage& picture) override { vThumb_ = picture; }
    QImage p_ISldHTrack() const override { return hTrack_; }
    void p_ISldHTrack(const QImage& picture) override { hTrack_ = picture; }
    QImage p_ISldHThumb() const override { return hThumb_; }
    void p_ISldHThumb(const QImage& picture) override { hThumb_ = picture; }
    bool p_UseToolTips() const override { return useToolTips_; }
    void p_UseToolTips(bool on) override { useToolTips_ = on; }
    std::int32_t p_BackColor() const override { return backColor_; }
    void p_BackColor(std::int32_t colour) override;
    void Attatch_Slider() override;

    void WndProc(bool bBefore, bool& bHandled, std::int32_t& lReturn, QWidget* lHwnd, std::int32_t uMsg, QEvent* event,
        std::int32_t& lParamUser) override;

private:
    struct Skinned {
        QPointer<QSlider> window;
        bool hot;
    };

    void UnsubclassAll();
    Skinned* Find(QWidget* window);
    void MakeBackBrushes(const QSlider* slider);
    void Paint(const Skinned& skinned, QEvent* event, std::int32_t& lReturn);
    void DrawSlider(QPainter& painter, QSlider* slider, bool hot) const;

    QPointer<QWidget> parent_;
    bool attached_ = false;
    QImage vTrack_;
    QImage vThumb_;
    QImage hTrack_;
    QImage hThumb_;
    bool useToolTips_ = false;
    std::int32_t backColor_ = -1;

    std::unique_ptr<GXMSubclass> service_;
    std::vector<Skinned> skinned_;
    StoreDc vTrackStore_;
    StoreDc vThumbStore_;
    StoreDc hTrackStore_;
    StoreDc hThumbStore_;
    Render render_;
    int thumbHalfWidthV_ = 0;
    int thumbHalfWidthH_ = 0;
    std::optional<std::int32_t> backBrushV_;
    std::optional<std::int32_t> backBrushH_;
    bool thumbPressed_ = false;
};

}

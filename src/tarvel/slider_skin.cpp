#include "tarvel/slider_skin.h"

#include "tarvel/colour.h"
#include "tarvel/control_skin.h"

#include <QEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <array>

namespace tarvel {

namespace {

constexpr std::array<QEvent::Type, 6> SliderEvents {
    QEvent::Paint,
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::Leave,
    QEvent::MouseMove,
    QEvent::Enter,
};

constexpr int CapSize = 3;

QStyleOptionSlider OptionOf(const QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = slider->orientation();
    option.maximum = slider->maximum();
    option.minimum = slider->minimum();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = slider->orientation() == Qt::Horizontal
        ? slider->invertedAppearance() != (option.direction == Qt::RightToLeft)
        : !slider->invertedAppearance();
    option.direction = Qt::LeftToRight;
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

std::int32_t CornerColour(const StoreDc& store)
{
    return store.hdc().isNull() ? 0 : FromQRgb(store.hdc().pixel(0, 0));
}

}

SliderSkin::~SliderSkin()
{
    if (attached_)
        UnsubclassAll();
}

void* SliderSkin::QueryInterface(const QUuid& interfaceId)
{
    if (interfaceId == _clsRCMSlider::IID)
        return static_cast<_clsRCMSlider*>(this);
    if (interfaceId == _GXISubclass::IID)
        return static_cast<_GXISubclass*>(this);
    return nullptr;
}

void SliderSkin::p_BackColor(std::int32_t colour)
{
    backColor_ = ResolveSysColor(colour);
}

void SliderSkin::Attatch_Slider()
{
    if (!parent_ || vTrack_.isNull() || vThumb_.isNull() || hTrack_.isNull() || hThumb_.isNull())
        return;
    if (attached_)
        UnsubclassAll();
    attached_ = true;
    thumbHalfWidthV_ = StateWidth(vThumb_.width(), 2);
    thumbHalfWidthH_ = StateWidth(hThumb_.width(), 2);
    service_ = std::make_unique<GXMSubclass>();
    skinned_.clear();
    vTrackStore_ = StoreDc();
    vThumbStore_ = StoreDc();
    hTrackStore_ = StoreDc();
    hThumbStore_ = StoreDc();
    vTrackStore_.CreateFromPicture(vTrack_);
    vThumbStore_.CreateFromPicture(vThumb_);
    hTrackStore_.CreateFromPicture(hTrack_);
    hThumbStore_.CreateFromPicture(hThumb_);
    for (QWidget* control : ControlsOf(parent_)) {
        if (!ClassNameContains(control, "Slider"))
            continue;
        // The control itself, or the slider it wraps.
        auto* slider = qobject_cast<QSlider*>(control);
        if (!slider)
            slider = control->findChild<QSlider*>();
        // A slider inside a slider control belongs to it, and to its tag.
        const QWidget* wrapper = control->parentWidget();
        const bool taggedNo = IsTaggedNo(control)
            || (wrapper && wrapper != parent_ && ClassNameContains(wrapper, "Slider") && IsTaggedNo(wrapper));
        if (!slider || control == parent_ || taggedNo || Find(slider))
            continue;
        skinned_.push_back({ slider, false });
        MakeBackBrushes(slider);
        slider->setFocus();
        service_->Subclass(slider, this);
        for (QEvent::Type type : SliderEvents)
            service_->AddMessage(slider, type, MSG_BEFORE);
        slider->update();
    }
}

void SliderSkin::UnsubclassAll()
{
    for (const Skinned& skinned : skinned_) {
        if (!skinned.window)
            continue;
        for (QEvent::Type type : SliderEvents)
            service_->DeleteMessage(skinned.window, type, MSG_BEFORE);
        service_->UnSubclass(skinned.window);
        skinned.window->update();
    }
    skinned_.clear();
}

SliderSkin::Skinned* SliderSkin::Find(QWidget* window)
{
    const auto found = std::find_if(skinned_.begin(), skinned_.end(),
        [window](const Skinned& skinned) { return skinned.window && skinned.window == window; });
    return found == skinned_.end() ? nullptr : &*found;
}

void SliderSkin::MakeBackBrushes(const QSlider* slider)
{
    if (backColor_ != -1) {
        backBrushV_ = backColor_;
        backBrushH_ = backColor_;
    } else if (slider->orientation() == Qt::Vertical) {
        backBrushV_ = CornerColour(vThumbStore_);
    } else {
        backBrushH_ = CornerColour(hThumbStore_);
    }
}

void SliderSkin::WndProc(bool, bool& bHandled, std::int32_t& lReturn, QWidget* lHwnd, std::int32_t uMsg, QEvent* event,
    std::int32_t&)
{
    // A slider being destroyed is no longer one: it gets no skin.
    Skinned* skinned = qobject_cast<QSlider*>(lHwnd) ? Find(lHwnd) : nullptr;
    if (!skinned)
        return;
    if (!lHwnd->isVisible()) {
        if (SwallowedWhileHidden(uMsg)) {
            bHandled = true;
            lReturn = 1;
        }
        return;
    }
    const auto runControlFirst = [&] {
        lReturn = service_->CallOldWndProc(lHwnd, event);
        bHandled = true;
    };
    switch (QEvent::Type(uMsg)) {
    case QEvent::Paint:
        Paint(*skinned, event, lReturn);
        bHandled = true;
        return;
    case QEvent::Leave:
        runControlFirst();
        skinned->hot = false;
        break;
    case QEvent::MouseButtonPress:
        runControlFirst();
        skinned->hot = false;
        thumbPressed_ = true;
        break;
    case QEvent::MouseButtonRelease:
        runControlFirst();
        skinned->hot = false;
        thumbPressed_ = false;
        break;
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (thumbPressed_)
            return;
        runControlFirst();
        skinned->hot = true;
        break;
    default:
        return;
    }
    lHwnd->update();
}

void SliderSkin::Paint(const Skinned& skinned, QEvent* event, std::int32_t& lReturn)
{
    QSlider* slider = skinned.window;
    const std::optional<std::int32_t>& brush = slider->orientation() == Qt::Vertical ? backBrushV_ : backBrushH_;
    if (brush) {
        QPainter background(slider);
        background.fillRect(slider->rect(), ToQColor(std::uint32_t(*brush)));
    }
    // The control paints itself (ticks, focus) first; the skin then covers track and thumb.
    lReturn = service_->CallOldWndProc(slider, event);
    QPainter painter(slider);
    DrawSlider(painter, slider, skinned.hot);
}

void SliderSkin::DrawSlider(QPainter& painter, QSlider* slider, bool hot) const
{
    const QStyleOptionSlider option = OptionOf(slider);
    const QRect channel = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    const QRect thumb = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const bool vertical = slider->orientation() == Qt::Vertical;
    const StoreDc& track = vertical ? vTrackStore_ : hTrackStore_;
    const StoreDc& thumbStore = vertical ? vThumbStore_ : hThumbStore_;
    const int imageWidth = vertical ? thumbHalfWidthV_ : thumbHalfWidthH_;
    const int w = track.Width();
    const int h = track.Height();
    const QRect& r = channel;
    if (vertical) {
        render_.Stretch(painter, r.x(), r.y(), r.width(), CapSize, track.hdc(), 0, 0, w, CapSize);
        render_.Stretch(painter, r.x(), r.y() + CapSize, r.width(), r.height() - 2 * CapSize, track.hdc(), 0, CapSize,
            w, h - 2 * CapSize);
        render_.Stretch(painter, r.x(), r.y() + r.height() - CapSize, r.width(), CapSize, track.hdc(), 0, h - CapSize,
            w, CapSize);
    } else {
        render_.Stretch(painter, r.x(), r.y(), CapSize, r.height(), track.hdc(), 0, 0, CapSize, h);
        render_.Stretch(painter, r.x() + CapSize, r.y(), r.width() - 2 * CapSize, r.height(), track.hdc(), CapSize, 0,
            w - 2 * CapSize, h);
        render_.Stretch(painter, r.x() + r.width() - CapSize, r.y(), CapSize, r.height(), track.hdc(), w - CapSize, 0,
            CapSize, h);
    }
    render_.Stretch(painter, thumb.x(), thumb.y(), thumb.width(), thumb.height(), thumbStore.hdc(),
        hot ? imageWidth : 0, 0, imageWidth, thumbStore.Height());
}

}

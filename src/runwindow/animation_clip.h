#pragma once

// AnimationClip: plays an AVI clip of uncompressed or run-length coded frames, over and over.
// Methods Open(path), Play, Stop, Close; BackStyle 1 fills the control with BackColor first,
// 0 leaves what lies behind; Center draws the frames in the middle, otherwise at the top left.
// The frames count in the animation clips' memory budget: an Open past it throws std::bad_alloc.

#include "base/memory_budget.h"
#include "forms/control.h"
#include "runwindow/clips/avi_clip.h"

#include <QTimer>

#include <optional>

namespace runwindow {

class AnimationClip : public forms::Control {
    Q_OBJECT
public:
    explicit AnimationClip(QWidget* parent = nullptr);
    std::string typeName() const override { return "Animation"; }
    forms::Control* createSibling(QWidget* parent) const override { return new AnimationClip(parent); }

    bool call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result) override;

    bool isOpen() const { return m_clip.has_value(); }
    bool playing() const { return m_timer.isActive(); }
    int frameNumber() const { return m_frame; }

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void advance();

    std::optional<AviClip> m_clip;
    base::BudgetShare m_share { base::MemoryFamily::AnimationClips };
    int m_frame = 0;
    QTimer m_timer;
    int m_backStyle = 0;
    bool m_center = true;
};

}

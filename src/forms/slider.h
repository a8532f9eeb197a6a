#pragma once

// Slider: a thumb on a track with tick marks; min, max, Value (whole numbers, Value held within
// the range), TickFrequency, SmallChange, LargeChange. Raises no events of its own beyond input.

#include "forms/control.h"

class QSlider;

namespace forms {

class Slider : public Control {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

    std::string typeName() const override { return "Slider"; }
    Control* createSibling(QWidget* parent) const override { return new Slider(parent); }

    QSlider* slider() const { return m_slider; }

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    QSlider* m_slider;
};

}

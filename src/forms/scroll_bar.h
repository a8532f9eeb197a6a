#pragma once

// HScrollBar and VScrollBar: Min, Max (either may be the larger), Value
// (held between them), SmallChange, LargeChange, all within -32768..32767.
// Events: Change when Value changes, Scroll while the thumb is dragged.

#include "forms/control.h"
#include "forms/reversible_range.h"

class QScrollBar;

namespace forms {

class ScrollBar : public Control {
    Q_OBJECT
public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent);

    int value() const;
    void setValue(int value);

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    void applyRange();

    QScrollBar* m_bar;
    ReversibleRange m_range { 0, 32767, 0 };
};

class HScrollBar : public ScrollBar {
    Q_OBJECT
public:
    explicit HScrollBar(QWidget* parent = nullptr) : ScrollBar(Qt::Horizontal, parent) { }
    std::string typeName() const override { return "HScrollBar"; }
    Control* createSibling(QWidget* parent) const override { return new HScrollBar(parent); }
};

class VScrollBar : public ScrollBar {
    Q_OBJECT
public:
    explicit VScrollBar(QWidget* parent = nullptr) : ScrollBar(Qt::Vertical, parent) { }
    std::string typeName() const override { return "VScrollBar"; }
    Control* createSibling(QWidget* parent) const override { return new VScrollBar(parent); }
};

}

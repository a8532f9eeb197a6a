#pragma once

// UpDown: a pair of arrows that steps Value between min and max by Increment (whole numbers;
// min may lie above max, and the arrows then step the other way). Value is held within the
// range. Event: Change whenever Value changes.

#include "forms/control.h"
#include "forms/reversible_range.h"

class QSpinBox;

namespace forms {

class UpDown : public Control {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    std::string typeName() const override { return "UpDown"; }
    Control* createSibling(QWidget* parent) const override { return new UpDown(parent); }

    QSpinBox* spinBox() const { return m_box; }
    int value() const { return m_range.value; }
    void setValue(int value);

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    void applyRange();

    QSpinBox* m_box;
    ReversibleRange m_range { 0, 10, 0 };
    int m_increment = 1;
};

}

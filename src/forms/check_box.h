#pragma once

// CheckBox: Caption, Value (0 unchecked, 1 checked, 2 greyed), Alignment
// (0 box left, 1 box right). OptionButton: Caption, Value (True / False);
// checking one clears the other option buttons of its container. Both raise
// Click when their value changes, by the user or by code.

#include "forms/control.h"

class QCheckBox;
class QRadioButton;

namespace forms {

class CheckBox : public Control {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);

    std::string typeName() const override { return "CheckBox"; }
    Control* createSibling(QWidget* parent) const override { return new CheckBox(parent); }

    int value() const;
    void setValue(int value);

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    QCheckBox* m_box;
    base::Text m_caption;
    int m_alignment = 0;
};

class OptionButton : public Control {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);

    std::string typeName() const override { return "OptionButton"; }
    Control* createSibling(QWidget* parent) const override { return new OptionButton(parent); }

    bool value() const;
    void setValue(bool on);

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    QRadioButton* m_button;
    base::Text m_caption;
    int m_alignment = 0;
};

}

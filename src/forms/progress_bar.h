#pragma once

// ProgressBar: Min, Max and Value (0, 100, 0 by default). A Value outside Min..Max, or a Min
// not below Max, is refused and leaves the setting as it was. Orientation (0 horizontal,
// 1 vertical), Appearance (0 flat, 1 3D) and BorderStyle (0 none, 1 single); other values are
// refused.

#include "forms/control.h"

class QProgressBar;

namespace forms {

class ProgressBar : public Control {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    std::string typeName() const override { return "ProgressBar"; }
    Control* createSibling(QWidget* parent) const override { return new ProgressBar(parent); }

    QProgressBar* bar() const { return m_bar; }

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    void show();

    QProgressBar* m_bar;
    int m_orientation = 0;
    int m_appearance = 1;
    int m_borderStyle = 0;
    double m_min = 0;
    double m_max = 100;
    double m_value = 0;
};

}

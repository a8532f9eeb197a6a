#pragma once

// Timer: raises Timer every Interval milliseconds (0..65535; 0 stops it)
// while Enabled. It is never shown.

#include "forms/control.h"

#include <QTimer>

namespace forms {

class Timer : public Control {
    Q_OBJECT
public:
    explicit Timer(QWidget* parent = nullptr);

    std::string typeName() const override { return "Timer"; }
    Control* createSibling(QWidget* parent) const override { return new Timer(parent); }

    int interval() const { return m_interval; }
    bool running() const { return m_timer.isActive(); }

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    void apply();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
};

}

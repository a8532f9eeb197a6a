#pragma once

// The pale band with rounded corners behind a row of start bar icons.

#include <QWidget>

namespace desktop {

class StartBarStrip final : public QWidget {
public:
    explicit StartBarStrip(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}

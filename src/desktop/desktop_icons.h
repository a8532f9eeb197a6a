#pragma once

// The desktop icons: up to thirty programs of the icon bank, laid out in one
// to four columns between a fixed top margin and the start bar.

#include <vector>

namespace desktop {

inline constexpr int DesktopIconCount = 30;

struct DesktopIconPlace {
    int left = 0;
    int top = 0;
    int width = 0;

    bool operator==(const DesktopIconPlace&) const = default;
};

// Places of count icons, icon i at index i, for the start bar's bottom strip
// at startBarTop and a window scaleWidth twips wide; empty when even four
// columns do not fit above the strip.
std::vector<DesktopIconPlace> placeDesktopIcons(int count, int startBarTop, double scaleWidth);

}

#include "base/text_encoding.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace desktop {

// One desktop icon: its frames, the program picture, the caption and the bar
// under it. A click on the picture or the caption launches its program.
class DesktopIcon : public QWidget {
    Q_OBJECT
public:
    explicit DesktopIcon(QWidget* parent);

    void setProgram(base::TextView caption, const base::Text& fileName);
    const base::Text& fileName() const { return m_fileName; }
    QLabel* caption() const { return m_caption; }
    // Places the icon's outer frame at left, top (twips), width wide, and shows it.
    void place(const DesktopIconPlace& place);
    DesktopIconPlace placed() const { return m_place; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    base::Text m_fileName;
    DesktopIconPlace m_place;
    QLabel* m_caption = nullptr;
};

}

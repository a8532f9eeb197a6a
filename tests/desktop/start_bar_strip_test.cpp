#include "desktop/start_bar_strip.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a strip looked like when a style sheet drew it: the pixels the strip keeps.
QWidget* styleSheetStrip(QWidget* parent)
{
    auto* strip = new QWidget(parent);
    strip->setObjectName("strip");
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet("#strip { background: rgba(255, 255, 255, 70); border: 1px solid rgba(255, 255, 255, 140); "
                         "border-radius: 12px; }");
    return strip;
}

// A patterned backdrop, so that a wrong blend or a pixel off the outline shows.
class Backdrop final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, QColor(20, 60, 140));
        gradient.setColorAt(1, QColor(200, 90, 30));
        painter.fillRect(rect(), gradient);
    }
};

QImage shot(const QSize& size, const std::function<QWidget*(QWidget*)>& makeStrip)
{
    Backdrop backdrop;
    backdrop.resize(size + QSize(10, 10));
    QWidget* strip = makeStrip(&backdrop);
    strip->setGeometry(QRect(QPoint(5, 5), size));
    return backdrop.grab().toImage();
}

TEST(StartBarStrip, DrawsTheSamePixelsAsTheStyleSheet)
{
    // The three strips of a full HD desktop, odd sizes, and bands too small for their corners.
    const QSize sizes[] = { { 408, 72 }, { 200, 62 }, { 62, 300 }, { 25, 25 }, { 24, 24 }, { 23, 40 }, { 40, 23 },
        { 3, 3 }, { 1, 1 } };
    for (const QSize& size : sizes) {
        const QImage expected = shot(size, styleSheetStrip);
        const QImage drawn = shot(size, [](QWidget* parent) { return new desktop::StartBarStrip(parent); });
        ASSERT_EQ(drawn.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differing += drawn.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << size.width() << "x" << size.height();
    }
}

}

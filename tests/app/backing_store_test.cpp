/*
 * Checks app::faultInBackingStore from two sides: called before the window is first shown, it must
 * leave a store of the window's size that the first paint fills; called after a paint, it must
 * leave the pixels alone. Both tests read the store back as an image and compare it pixel for
 * pixel with a plain one, at sizes from 1x1 to 1920x1080.
 */
#include "app/backing_store.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A frameless window that paints itself in one colour.
class OneColourWindow : public QWidget {
public:
    explicit OneColourWindow(QColor colour)
        : m_colour(colour)
    {
        setWindowFlag(Qt::FramelessWindowHint);
    }
    void setColour(QColor colour) { m_colour = colour; }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

// The window's backing store as an image, opaque, at the window's size.
QImage storeImage(QWidget& window)
{
    // The cast is unchecked: it holds only where the platform's backing store paints into a
    // QImage.
    const auto* image = static_cast<const QImage*>(window.backingStore()->paintDevice());
    // Cut to the window's size and brought to the format filled() uses, so that == compares like
    // with like.
    return image->copy(QRect(QPoint(), window.size())).convertToFormat(QImage::Format_RGB32);
}

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void showPainted(QWidget& window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // repaint() paints before it returns, so the store is current when the caller reads it.
    window.repaint();
}

// Stores that end inside a page, on a page's end, and span many pages.
const QSize Sizes[] = { { 1, 1 }, { 333, 77 }, { 1024, 1 }, { 1920, 1080 } };

TEST(BackingStoreFaultIn, TheFirstPaintFillsTheStoreMadeAtTheWindowsSize)
{
    for (const QSize size : Sizes) {
        OneColourWindow window(Qt::red);
        window.resize(size);
        auto faultIn = app::faultInBackingStore(window);
        ASSERT_TRUE(faultIn.valid()) << size.width() << "x" << size.height();
        // Waits before the first paint, so that the two never overlap here.
        faultIn.wait();
        EXPECT_EQ(window.backingStore()->size(), size);
        showPainted(window);
        EXPECT_EQ(storeImage(window), filled(size, Qt::red)) << size.width() << "x" << size.height();
    }
}

TEST(BackingStoreFaultIn, LeavesWhatTheStoreHoldsAsItIs)
{
    for (const QSize size : Sizes) {
        OneColourWindow window(Qt::blue);
        window.resize(size);
        showPainted(window);
        app::faultInBackingStore(window).wait();
        EXPECT_EQ(storeImage(window), filled(size, Qt::blue)) << size.width() << "x" << size.height();
        window.setColour(Qt::green);
        // setColour() only stores the colour; the store stays blue until this paint, which shows
        // it can still be written.
        window.repaint();
        EXPECT_EQ(storeImage(window), filled(size, Qt::green)) << size.width() << "x" << size.height();
    }
}

}

#include "controls/wave_viewer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace controls {

class WavePane : public QWidget {
public:
    WavePane(WaveViewer& viewer, QWidget* parent)
        : QWidget(parent)
        , m_viewer(viewer)
    {
        setAutoFillBackground(true);
    }
    QImage picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!picture.isNull())
            painter.drawImage(0, 0, picture);
        // The selection band and the 2-pixel cursor invert what lies under them.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        const auto& s = m_viewer.selection();
        if (s.shown)
            painter.fillRect(s.left, 0, s.width, height(), Qt::black);
        if (m_viewer.cursor())
            painter.fillRect(*m_viewer.cursor(), 0, 2, height(), Qt::black);
    }
    void mousePressEvent(QMouseEvent* e) override { m_viewer.mousePressedOnPane(e->button(), int(e->position().x())); }
    void mouseMoveEvent(QMouseEvent* e) override { m_viewer.mouseDraggedOnPane(e->buttons(), int(e->position().x())); }
    void mouseDoubleClickEvent(QMouseEvent*) override { m_viewer.doubleClickedOnPane(); }

private:
    WaveViewer& m_viewer;
};

namespace {

std::int64_t even(std::int64_t v) { return v - (v & 1); }

// The pen width of the waveform, in pixels.
constexpr int traceWidth = 3;

}

WaveViewer::WaveViewer(QWidget* parent)
    : QWidget(parent)
{
    m_panes[0] = new WavePane(*this, this);
    m_panes[1] = new WavePane(*this, this);
    m_slider = new QScrollBar(Qt::Horizontal, this);
    m_slider->setRange(0, 0);
    m_slider->hide();
    connect(m_slider, &QScrollBar::valueChanged, this, [this](int value) { scrolled(value); });
    hide();
}

void WaveViewer::layoutPanes(int width, int height)
{
    const int paneHeight = std::max((height - 23) / 2, 0);
    m_panes[0]->setGeometry(0, 0, width, paneHeight);
    m_panes[1]->setGeometry(0, paneHeight, width, paneHeight);
    m_slider->setGeometry(0, height - 24, width + 16, 24);
}

void WaveViewer::placeAndReset(int left, int top, int width, int height, QColor back, QColor fore)
{
    setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, back);
    for (WavePane* pane : m_panes)
        pane->setPalette(palette);
    setPalette(palette);
    m_fore = fore;
    layoutPanes(std::max(width, 0), std::max(height, 0));
    raise();
    QWidget::show();
    const QSignalBlocker block(m_slider);
    m_slider->setValue(0);
    m_slider->setMaximum(0);
    m_slider->hide();
    m_viewValues = 0;
    m_slot.reset();
    m_zoom = 0;
    m_samplesPerPixel = 0;
}

int WaveViewer::paneWidth() const { return m_panes[0]->width(); }
int WaveViewer::sliderValue() const { return m_slider->value(); }
int WaveViewer::sliderMaximum() const { return m_slider->maximum(); }
bool WaveViewer::sliderShown() const { return !m_slider->isHidden(); }
QImage WaveViewer::panePicture(int pane) const { return m_panes[pane]->picture; }

void WaveViewer::show(int slotNumber, const audio::Samples& sound, int zoom)
{
    const std::int64_t length = audio::soundLength(sound);
    for (WavePane* pane : m_panes) {
        pane->picture = QImage();
        pane->update();
    }
    m_samplesPerPixel = 0;
    m_segments = 0;
    m_selection.shown = false;
    const QSignalBlocker block(m_slider);
    m_slider->setValue(0);
    if (zoom > 0) {
        const std::int64_t view = even(length / (zoom + 1));
        if (view <= 1) {
            m_slider->setMaximum(0);
            return;
        }
        m_slider->setMaximum(paneWidth() * zoom);
        m_viewValues = view;
        m_slot = slotNumber;
        m_zoom = zoom;
        m_slider->show();
        draw(sound, 0, view);
        return;
    }
    m_slider->setMaximum(1);
    m_slider->hide();
    m_viewValues = length;
    m_slot = slotNumber;
    m_zoom = 0;
    draw(sound, 0, length);
}

void WaveViewer::clear()
{
    m_selection.shown = false;
    m_slot.reset();
    m_zoom = 0;
    for (WavePane* pane : m_panes) {
        pane->picture = QImage();
        pane->update();
    }
    const QSignalBlocker block(m_slider);
    m_slider->setValue(0);
    m_slider->setMaximum(0);
}

void WaveViewer::draw(const audio::Samples& sound, std::int64_t start, std::int64_t count)
{
    // An empty slot, or a view past the slot's end, draws nothing.
    if (count <= 0 || start + count > audio::soundLength(sound))
        return;
    const int width = paneWidth();
    const int height = m_panes[0]->height();
    if (width <= 0 || height <= 0)
        return;
    m_samplesPerPixel = double(count) / width;
    m_segments = 0;
    const double centre = height / 2;
    const double gain = height * 2.5 / (3 * 32766.0);
    auto y = [&](std::int64_t i) { return int(std::nearbyint(centre - sound[std::size_t(i)] * gain)); };
    QImage pictures[2];
    QPainter painters[2];
    QPoint pens[2];
    std::int64_t i = even(start);
    for (int p = 0; p < 2; ++p) {
        pictures[p] = QImage(width, height, QImage::Format_ARGB32);
        pictures[p].fill(Qt::transparent);
        painters[p].begin(&pictures[p]);
        painters[p].setPen(QPen(m_fore, traceWidth));
        pens[p] = QPoint(0, y(i + p));
    }
    i += 2;
    auto lineTo = [&](int x, std::int64_t at) {
        for (int p = 0; p < 2; ++p) {
            const QPoint to(x, y(at + p));
            painters[p].drawLine(pens[p], to);
            pens[p] = to;
        }
        ++m_segments;
    };
    if (start + count <= width) {
        for (std::int64_t k = 1; k < count; ++k) {
            const int x = int(2 * k * width / count);
            if (i < start + count) {
                lineTo(x, i);
                i += 2;
            }
        }
    } else {
        for (int x = 1; x <= width; ++x) {
            const std::int64_t e = even(start + std::int64_t(x * m_samplesPerPixel));
            if (e < start + count)
                lineTo(x, e);
        }
    }
    for (int p = 0; p < 2; ++p) {
        painters[p].end();
        m_panes[p]->picture = pictures[p];
        m_panes[p]->update();
    }
}

void WaveViewer::scrolled(int value)
{
    const audio::Samples* sound = m_slot && slotSound ? slotSound(*m_slot) : nullptr;
    if (!sound)
        return;
    if (stopPlayback && m_slider->isSliderDown())
        stopPlayback();
    showSelection(false);
    if (m_viewValues <= 0)
        return;
    draw(*sound, std::int64_t(std::nearbyint(value * m_samplesPerPixel)), m_viewValues);
}

void WaveViewer::setSelection(int left, int width)
{
    m_selection.left = left;
    m_selection.width = width;
    for (WavePane* pane : m_panes)
        pane->update();
}

void WaveViewer::showSelection(bool shown)
{
    m_selection.shown = shown && m_slot.has_value();
    for (WavePane* pane : m_panes)
        pane->update();
}

std::pair<std::int64_t, std::int64_t> WaveViewer::selectedValues() const
{
    const auto start = even(std::int64_t(std::nearbyint((m_selection.left + sliderValue()) * m_samplesPerPixel)));
    const auto count = even(std::int64_t(std::nearbyint(m_selection.width * m_samplesPerPixel)));
    return { start, count };
}

void WaveViewer::showCursor(int x)
{
    m_cursor = x;
    for (WavePane* pane : m_panes)
        pane->update();
}

void WaveViewer::hideCursor()
{
    m_cursor.reset();
    for (WavePane* pane : m_panes)
        pane->update();
}

void WaveViewer::mousePressedOnPane(Qt::MouseButton button, int x)
{
    if (!m_slot)
        return;
    if (stopPlayback)
        stopPlayback();
    if (button == Qt::LeftButton) {
        if (!m_selection.shown) {
            m_selection = { x, 1, true };
            for (WavePane* pane : m_panes)
                pane->update();
        }
        m_anchor = x;
    } else if (button == Qt::RightButton && m_selection.shown) {
        m_lastRightX = x;
    }
}

void WaveViewer::mouseDraggedOnPane(Qt::MouseButtons buttons, int x)
{
    if (!m_slot || !m_selection.shown)
        return;
    if (buttons & Qt::LeftButton) {
        if (x < 0 || x > paneWidth())
            return;
        if (x > m_anchor)
            setSelection(m_anchor, x - m_anchor);
        else
            setSelection(x, m_anchor - x);
    } else if (buttons & Qt::RightButton) {
        const int width = paneWidth();
        const int left = m_selection.left + (x - m_lastRightX);
        if (x > m_lastRightX)
            setSelection(left + m_selection.width > width ? width - m_selection.width : left, m_selection.width);
        else if (x < m_lastRightX)
            setSelection(std::max(left, 0), m_selection.width);
        m_lastRightX = x;
    }
}

void WaveViewer::doubleClickedOnPane()
{
    showSelection(false);
}

}

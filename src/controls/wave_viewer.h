#pragma once

// A wave viewer of the run window: two panes (first channel above, second
// below) that show a stretch of a sound slot as a waveform, a slider that
// scrolls a zoomed view, the selection the user drags with the mouse and the
// play cursor. The panes are pictures drawn once per view.

#include "audio/sound_slots.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollBar;

namespace controls {

class WavePane;

class WaveViewer : public QWidget {
public:
    explicit WaveViewer(QWidget* parent);

    // Places the viewer and resets its view; the pictures and selection stay.
    void placeAndReset(int left, int top, int width, int height, QColor back, QColor fore);
    // Shows the slot with zoom 0..100 (0: the whole slot in one view).
    void show(int slotNumber, const audio::Samples& sound, int zoom);
    // Empties both pictures, hides the selection and returns the slider to 0.
    void clear();

    std::optional<int> shownSlot() const { return m_slot; }
    double samplesPerPixel() const { return m_samplesPerPixel; }
    int paneWidth() const;
    int sliderValue() const;
    int sliderMaximum() const;
    bool sliderShown() const;
    // The number of line segments the last drawing put into each pane.
    int segmentsDrawn() const { return m_segments; }
    QImage panePicture(int pane) const;

    // The selection in pane pixels; a shown selection that the statements read.
    struct Selection {
        int left = 0;
        int width = 0;
        bool shown = false;
    };
    const Selection& selection() const { return m_selection; }
    void setSelection(int left, int width);
    void showSelection(bool shown);
    // The selection in values: start and count, rounded and made even.
    std::pair<std::int64_t, std::int64_t> selectedValues() const;

    void showCursor(int x);
    void hideCursor();
    std::optional<int> cursor() const { return m_cursor; }

    // What the slider and the slot need to redraw a scrolled view.
    std::function<const audio::Samples*(int slot)> slotSound;
    // Called when the user's mouse or slider stops the playback.
    std::function<void()> stopPlayback;

private:
    friend class WavePane;
    void draw(const audio::Samples& sound, std::int64_t start, std::int64_t count);
    void scrolled(int value);
    void layoutPanes(int width, int height);
    void mousePressedOnPane(Qt::MouseButton button, int x);
    void mouseDraggedOnPane(Qt::MouseButtons buttons, int x);
    void doubleClickedOnPane();

    QColor m_fore = Qt::black;
    WavePane* m_panes[2] {};
    QScrollBar* m_slider = nullptr;
    std::optional<int> m_slot;
    int m_zoom = 0;
    std::int64_t m_viewValues = 0;
    double m_samplesPerPixel = 0;
    int m_segments = 0;
    Selection m_selection;
    int m_anchor = 0;     // x of the last left press
    int m_lastRightX = 0; // x of the right press or of the last right-drag move
    std::optional<int> m_cursor;
};

}

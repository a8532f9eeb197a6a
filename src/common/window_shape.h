#pragma once

// Window shape and placement: rounded windows with a thin border, clipped
// control edges, the topmost band, the task bar's place, the toolbar
// background and progress-bar colours.

#include <QRegion>

#include <cstdint>

class QWidget;

namespace common {

// The border colour every window gives RoundFormCorners.
inline constexpr std::uint32_t FormBorderColour = 0xB0B0B0;
// The background the launchers give every toolbar.
inline constexpr std::uint32_t ToolbarBackColor = 0xFFFFFF;

// Cuts inset pixels off every edge of a control, and its own frame off the
// right and bottom edges as well.
void ClipWindowBorder(QWidget& control, int inset);

// The region of a width x height window whose corners are ellipses of
// cornerSize x cornerSize pixels; pixels (0, 0) to (width - 1, height - 1).
QRegion RoundedWindowRegion(int width, int height, int cornerSize);

// Shapes the window to its rounded region and, when penWidth is not 0, draws
// a rounded border of that width and colour along its edge (kept until the
// next call with a pen). The window keeps its shape when it is resized later.
void RoundFormCorners(QWidget& window, int cornerSize, std::int16_t penWidth, std::uint32_t colour);

// Puts a window into the topmost band, or takes it out, keeping its place and
// size. A control inside a window is left as it is.
void SetWindowTopmost(QWidget& window);
void ClearWindowTopmost(QWidget& window);

struct TaskbarRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Edge = 4; // 1 top, 2 right, 3 bottom, 4 left
};

// The edge a task bar at rect stands at, on a screen of twice halfWidth by
// twice halfHeight pixels.
std::int32_t TaskbarEdge(const TaskbarRect& rect, int halfWidth, int halfHeight);

// The strip of the primary screen that the session's panels keep for
// themselves (the screen less its available area); zeros and Edge 4 when
// there is none.
TaskbarRect GetTaskbarRect();

// Paints the background of every toolbar of the process in colour.
void SetToolbarClassBackground(std::uint32_t colour);

// Colours of a progress bar: its background and its bar.
void SetProgressBarColours(QWidget& bar, std::uint32_t back, std::uint32_t fore);

}

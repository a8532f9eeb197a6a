#pragma once

// The one resolver of drawing-target numbers. Each statement numbers its surfaces its own way
// (frames, the sheet, the window, the viewport, the sprite stage, memory bitmaps, the pixel
// buffer): a table of ranges says which number names what, and resolveTarget() reads it.
//
//   const DrawingTarget t = drawingTarget(window, targets::standard, n);
//   if (t.surface) t.surface->line(...);

#include <cstdint>
#include <span>

class QImage;

namespace forms {
class Control;
class PictureSurface;
}

namespace gfx {
struct PixelArray;
}

namespace runwindow {

class StatementHost;

enum class SurfaceKind { None, Frame, Sheet, Window, Viewport, SpriteStage, MemoryDc, PixelBuffer };

// Numbers first..last name kind; the index of number n is n - first + firstIndex.
struct TargetRange {
    int first;
    int last;
    SurfaceKind kind;
    int firstIndex = 0;
};

using TargetTable = std::span<const TargetRange>;

struct ResolvedTarget {
    SurfaceKind kind = SurfaceKind::None;
    int index = 0;
    bool operator==(const ResolvedTarget&) const = default;
};

// What number n names in the table; None outside every range.
ResolvedTarget resolveTarget(TargetTable table, long long n);

namespace targets {

// 0..24 the frames, 25 the sheet, 26 the window.
inline constexpr TargetRange standard[] = { { 0, 24, SurfaceKind::Frame }, { 25, 25, SurfaceKind::Sheet },
    { 26, 26, SurfaceKind::Window } };
inline constexpr TargetRange framesOnly[] = { { 0, 24, SurfaceKind::Frame } };
inline constexpr TargetRange framesAndSheet[] = { { 0, 24, SurfaceKind::Frame }, { 25, 25, SurfaceKind::Sheet } };
// The standard surfaces, then memory bitmap n - 27 from 27 on.
inline constexpr TargetRange withMemoryDcs[] = { { 0, 24, SurfaceKind::Frame }, { 25, 25, SurfaceKind::Sheet },
    { 26, 26, SurfaceKind::Window }, { 27, 65535, SurfaceKind::MemoryDc } };
// 0 the window, 1 the viewport, 2 the sheet.
inline constexpr TargetRange windowViewportSheet[] = { { 0, 0, SurfaceKind::Window }, { 1, 1, SurfaceKind::Viewport },
    { 2, 2, SurfaceKind::Sheet } };
// 26 the sprite stage.
inline constexpr TargetRange withSpriteStage[] = { { 0, 24, SurfaceKind::Frame }, { 25, 25, SurfaceKind::Sheet },
    { 26, 26, SurfaceKind::SpriteStage } };
// 25 the pixel buffer.
inline constexpr TargetRange withPixelBuffer[] = { { 0, 24, SurfaceKind::Frame }, { 25, 25, SurfaceKind::PixelBuffer } };
// Memory bitmap k at 26 + k, after the frames and the sheet.
inline constexpr TargetRange memoryDcsAfterSheet[] = { { 0, 24, SurfaceKind::Frame }, { 25, 25, SurfaceKind::Sheet },
    { 26, 32767, SurfaceKind::MemoryDc } };
// Memory bitmap k at 25 + k, after the frames.
inline constexpr TargetRange memoryDcsAfterFrames[] = { { 0, 24, SurfaceKind::Frame }, { 25, 32767, SurfaceKind::MemoryDc } };

}

// A resolved target made concrete: the surface with drawing settings where the target has one,
// and the pixels every target has. Both null for a target that names nothing (a memory bitmap
// never made, no sprite stage, no held pixel buffer).
struct DrawingTarget {
    SurfaceKind kind = SurfaceKind::None;
    forms::Control* control = nullptr;
    forms::PictureSurface* surface = nullptr;
    QImage* image = nullptr;
    gfx::PixelArray* pixels = nullptr;
    explicit operator bool() const { return image || pixels; }
};

DrawingTarget drawingTarget(StatementHost& host, TargetTable table, long long n);

}

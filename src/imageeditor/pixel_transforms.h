#pragma once

// Whole-picture transforms. The mirrors and reflections work on surface 1's
// bytes in place; the rotation, the resize and the crop build the result in
// surface 3 at its new size (the caller then makes it the picture).

#include "imageeditor/work_surfaces.h"

#include <QImage>

#include <cstdint>

namespace imageeditor {

// Columns exchanged end for end.
void mirrorHorizontal(WorkSurface& surface);
// The left half copied mirrored over the right half.
void reflectHorizontal(WorkSurface& surface);
// Rows exchanged top for bottom.
void mirrorVertical(WorkSurface& surface);
// The lower half copied mirrored over the upper half.
void reflectVertical(WorkSurface& surface);

// A quarter turn counter-clockwise of source into target (made H x W); false when target cannot be made.
bool rotateLeft(const WorkSurface& source, WorkSurface& target);
// Bilinear resampling of source into target made at that size, anchored at the bottom-left corner.
bool scaleInto(const WorkSurface& source, WorkSurface& target, int width, int height);
// The rectangle of source (top-left origin) into target made at its size; outside the picture reads black.
bool cropInto(const WorkSurface& source, WorkSurface& target, int left, int top, int width, int height);

// Every pixel of exactly colour `from` becomes `to` (colours 0x00BBGGRR).
void replaceColour(QImage& canvas, std::uint32_t from, std::uint32_t to);

}

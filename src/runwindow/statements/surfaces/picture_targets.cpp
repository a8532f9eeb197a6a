/*
 * Turns a statement's surface number into something to draw on, in two steps: the statement's
 * table gives a kind and an index, then the kind decides which control, surface, image or pixel
 * buffer to point at. The pointers are borrowed from their owners, and a target that does not
 * exist leaves them null.
 */
#include "runwindow/statements/surfaces/picture_targets.h"

#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/surfaces/memory_dcs.h"
#include "runwindow/statements/surfaces/pixel_buffers.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/surfaces/sprite_family.h"

#include "forms/picture_box.h"

namespace runwindow {

ResolvedTarget resolveTarget(TargetTable table, long long n)
{
    // The first matching range wins, and n is narrowed to int only once it lies within a range. In
    // withMemoryDcs, 30 gives MemoryDc with index 3.
    for (const TargetRange& range : table)
        if (n >= range.first && n <= range.last)
            return { range.kind, static_cast<int>(n - range.first) + range.firstIndex };
    return {};
}

DrawingTarget drawingTarget(StatementHost& host, TargetTable table, long long n)
{
    const ResolvedTarget resolved = resolveTarget(table, n);
    DrawingTarget t;
    // Set even when nothing is found below, so callers test the target itself, not its kind.
    t.kind = resolved.kind;
    auto onPictureBox = [&t](forms::PictureBox* box) {
        if (!box)
            return;
        t.control = box;
        t.surface = &box->surface();
        t.image = &box->surface().image();
    };
    switch (resolved.kind) {
    case SurfaceKind::None:
        break;
    case SurfaceKind::Frame:
        onPictureBox(pictureFrame(host, resolved.index));
        break;
    case SurfaceKind::Sheet:
        // Goes through pictureTarget() because that first resizes the sheet's image to the sheet.
        onPictureBox(pictureTarget(host, sheetTarget));
        break;
    case SurfaceKind::Viewport:
        onPictureBox(qobject_cast<forms::PictureBox*>(host.viewport()));
        break;
    case SurfaceKind::Window:
        t.control = &host.windowControl();
        t.surface = &host.drawingSurface();
        t.image = &host.drawingSurface().image();
        break;
    case SurfaceKind::SpriteStage: {
        SpriteFamily& sprites = spriteFamily(host);
        if (sprites.stage && !sprites.stage->isNull())
            t.image = &sprites.stage->image();
        break;
    }
    case SurfaceKind::MemoryDc:
        // Gives an image without control or surface, and an empty slot is not filled on demand.
        if (gfx::GrowingBitmap* bitmap = memoryDcs(host).slot(resolved.index); bitmap && !bitmap->isNull())
            t.image = &bitmap->image();
        break;
    case SurfaceKind::PixelBuffer:
        if (PixelBuffer& buffer = pixelBuffers(host).first; buffer.held)
            t.pixels = &buffer.pixels;
        break;
    }
    return t;
}

}

/*
 * Keeps the pixels read from a picture's image together with a guarded pointer to that picture, so
 * that later writes and re-reads reach the same one until release or another capture.
 */
#include "runwindow/statements/surfaces/pixel_buffers.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/family_state.h"

#include "forms/picture_box.h"

namespace runwindow {

void PixelBuffer::capture(forms::PictureBox* target, bool withCopy)
{
    held = true;
    bitmap = target;
    pixels = target ? gfx::toPixelArray(target->surface().image()) : gfx::PixelArray();
    copy = withCopy ? pixels : gfx::PixelArray();
}

void PixelBuffer::release()
{
    pixels = copy = gfx::PixelArray();
    bitmap = nullptr;
    held = false;
}

void PixelBuffer::writeBack(const gfx::PixelArray& array) const
{
    // The QPointer turns null once the picture is destroyed, so this does nothing then.
    if (!bitmap)
        return;
    gfx::writePixelArray(array, bitmap->surface().image());
}

void PixelBuffer::reload(gfx::PixelArray& array) const
{
    if (!bitmap)
        return;
    const gfx::PixelArray fresh = gfx::toPixelArray(bitmap->surface().image());
    // A picture resized since the capture leaves the array as it was.
    if (fresh.width == array.width && fresh.height == array.height)
        array = fresh;
}

PixelBuffers& pixelBuffers(StatementHost& host)
{
    return host.familyStates().get<PixelBuffers>();
}

}

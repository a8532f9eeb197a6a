/*
 * Renders the open scene row by row into a picture frame or the window's first pixel buffer. Size
 * and camera are fixed at the start, then the tracer calls back with each row, which is converted
 * to bytes and written. Messages are handled between rows, so other statements may run in the
 * middle of a render. For that reason the scene and weights are copied, and the target is checked
 * again for each row.
 */
#include "runwindow/statements/raytracer/scene_render.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/pixel_buffers.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/raytracer/raytracer_state.h"

#include "forms/picture_box.h"
#include "forms/progress_bar.h"

#include <QPointer>
#include <QProgressBar>

#include <cmath>

namespace runwindow::raytrace {

namespace {

// A channel as a byte, halves to even; none below 0 (or not a number).
std::optional<std::uint8_t> channelByte(double v)
{
    if (!(v >= 0))
        return std::nullopt;
    // The cap comes before the cast so that the result fits a byte: 300 gives 255.
    return static_cast<std::uint8_t>(std::nearbyint(std::min(v, 255.0)));
}

}

// Returns without drawing when the scene is closed, the buffer is not held or the frame does not
// exist. Targets from 25 up mean the buffer, lower ones a frame.
void renderIntoTarget(StatementHost& host, int target)
{
    RayTracerState& state = rayTracer();
    if (!state.open())
        return;
    PixelBuffer& buffer = pixelBuffers(host).first;
    QPointer<forms::PictureBox> frame;
    int width = 0, height = 0;
    if (target >= 25) {
        if (!buffer.held)
            return;
        width = buffer.pixels.width;
        height = buffer.pixels.height;
    } else {
        frame = pictureFrame(host, target);
        if (!frame)
            return;
        base::Text ignored;
        // The scale mode is set before the size is read, because the size comes from the surface's
        // scale.
        frame->surface().setProperty("ScaleMode", 3, ignored);
        width = roundedInt16(frame->surface().scaleWidth());
        height = roundedInt16(frame->surface().scaleHeight());
    }

    const ViewSettings& view = state.view;
    // The camera takes copies of the view, so setters run by a message handler affect the next
    // render, not this one.
    raytracer::Camera camera;
    camera.eye = view.eye;
    camera.target = view.target;
    camera.roll = view.roll;
    camera.perspective = view.perspective;
    camera.depthLimit = roundedInt16(view.maxDepth);
    camera.minWeight = view.minWeight;
    camera.pixelScale = view.pixelScale;

    // A message handler may destroy the bar; the pointer then becomes null and the row callback
    // skips it.
    QPointer<forms::ProgressBar> bar = &progressBar(host);
    const bool reporting = bar->isShownFlag();
    if (reporting) {
        bar->setProperty("Value", 0);
        // The maximum is at least 1, even for a target without height.
        bar->setProperty("Max", std::max(height, 1));
    }
    // The render holds its own references: nothing a message handler drops is freed under it.
    const raytracer::Scene scene = *state.scene;
    const raytracer::BumpWeights bump = state.bump;
    // Rows and columns count from 1, while the span and the image count from 0. Returning false
    // asks the tracer to stop.
    raytracer::render(scene, bump, camera, width, height, 0, [&](int row, std::span<const raytracer::Colour> pixels) {
        if (reporting && bar)
            bar->setProperty("Value", row);
        if (target >= 25) {
            // A handler may have released or resized the buffer since the last row, and the
            // positions below hold only for the starting size.
            if (!buffer.held || buffer.pixels.width != width || buffer.pixels.height != height)
                return false;
            for (int col = 1; col <= width; ++col) {
                const raytracer::Colour& c = pixels[static_cast<std::size_t>(col - 1)];
                // Each channel stands alone here: one without a valid value leaves its old byte in
                // place. Plane 1 is blue, 2 green and 3 red.
                if (const auto b = channelByte(c.b))
                    buffer.pixels.at(1, col, row) = *b;
                if (const auto g = channelByte(c.g))
                    buffer.pixels.at(2, col, row) = *g;
                if (const auto r = channelByte(c.r))
                    buffer.pixels.at(3, col, row) = *r;
            }
        } else {
            if (!frame)
                return false;
            // The image is fetched anew for each row and its bounds tested, since a handler may
            // have changed its size.
            QImage& image = frame->surface().image();
            if (row - 1 < image.height()) {
                for (int col = 1; col <= width && col - 1 < image.width(); ++col) {
                    const raytracer::Colour& c = pixels[static_cast<std::size_t>(col - 1)];
                    const auto r = channelByte(c.r), g = channelByte(c.g), b = channelByte(c.b);
                    // Unlike the buffer, a frame keeps its whole old pixel when any one channel is
                    // invalid.
                    if (r && g && b)
                        image.setPixel(col - 1, row - 1, qRgb(*r, *g, *b));
                }
            }
        }
        // Messages are handled after the row is written and before the run is tested, so a stop
        // requested now ends the render at this row.
        host.pumpMessages();
        return host.programRunning() && !host.runFailedOrStopped(); // a run stopped or ended meanwhile stops its render
    });
}

}

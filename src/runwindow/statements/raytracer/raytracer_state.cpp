/*
 * Holds the state shared by the ray tracer statements and the lookups they use to reach it. Scene,
 * view and definition slots belong to the process, while texture pictures and the progress bar
 * belong to the window. The lookups by name answer with a position counted from 1, and 0 when the
 * scene is closed or nothing matches, so callers subtract one before indexing.
 */
#include "runwindow/statements/raytracer/raytracer_state.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/statement_io.h"

#include "base/text.h"
#include "forms/progress_bar.h"

#include <algorithm>
#include <cmath>

namespace runwindow::raytrace {

RayTracerState& rayTracer()
{
    static RayTracerState state;
    return state;
}

// Leaves the bump weights, the definition slots and the building origin alone. The origin needs no
// reset because it is used only once a new rotation has been set with it.
void initialiseRayTracerRun()
{
    RayTracerState& s = rayTracer();
    s.scene.reset();
    s.view = ViewSettings {};
    s.textureSlotLast = 0;
    s.building.reset();
    s.buildingRotation.reset();
}

void TextureSlot::setImage(const QImage& image)
{
    // The conversion gives 32-bit pixels, the layout that point relies on when it reads a scan
    // line as QRgb.
    m_image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

std::int32_t TextureSlot::point(double x, double y) const
{
    const double px = std::floor(x), py = std::floor(y);
    // Written as a negation so that NaN is refused as well. An empty picture has width 0 and
    // refuses every point.
    if (!(px >= 0 && py >= 0 && px < m_image.width() && py < m_image.height()))
        return -1;
    const QRgb c = reinterpret_cast<const QRgb*>(m_image.constScanLine(static_cast<int>(py)))[static_cast<int>(px)];
    // Red is the lowest byte: red 1, green 2, blue 3 gives 1 + 512 + 196608 = 197121. Colours are
    // never negative, so -1 can mean no pixel.
    return static_cast<std::int32_t>(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16);
}

WindowRayTracer& windowRayTracer(StatementHost& host)
{
    return host.familyStates().get<WindowRayTracer>();
}

forms::ProgressBar& progressBar(StatementHost& host)
{
    WindowRayTracer& w = windowRayTracer(host);
    // The pointer clears itself when the control is destroyed, so a later call makes or finds the
    // bar again.
    if (!w.progress) {
        if (auto* made = host.addControl<forms::ProgressBar>("XRay3d")) {
            made->setVisible(false);
            w.progress = made;
        } else {
            w.progress = qobject_cast<forms::ProgressBar*>(host.namedControl("XRay3d"));
        }
    }
    return *w.progress;
}

base::Text rayName(const base::Text& text)
{
    return base::lowerCase(kiv::trimSpaces(text));
}

int roundedInt16(double value)
{
    // NaN alone differs from itself; it becomes 0.
    if (!(value == value))
        return 0;
    return kiv::wholeInRange(std::nearbyint(value), -32768, 32767);
}

int findTextureSlot(StatementHost& host, base::TextView name)
{
    // Free slots have an empty name, so an empty name must not be searched for.
    if (name.empty() || !rayTracer().open())
        return 0;
    const auto& table = windowRayTracer(host).textures;
    // The limit belongs to the process and the table to the window, so they can differ: limit 3
    // with one slot searches slot 0 only.
    const int last = std::min(rayTracer().textureSlotLast, static_cast<int>(table.size()) - 1);
    for (int i = 0; i <= last; ++i)
        if (raytracer::nameMatches(table[static_cast<std::size_t>(i)]->tag, name))
            return i + 1;
    return 0;
}

std::shared_ptr<TextureSlot> textureNamed(StatementHost& host, base::TextView name)
{
    const int slot = findTextureSlot(host, name);
    return slot ? windowRayTracer(host).textures[static_cast<std::size_t>(slot - 1)] : nullptr;
}

int findMaterial(base::TextView name)
{
    return rayTracer().open() ? raytracer::findMaterial(*rayTracer().scene, name) : 0;
}

int findLight(base::TextView name)
{
    return rayTracer().open() ? raytracer::findLight(*rayTracer().scene, name) : 0;
}

void storeNumbers(StatementIo& io, std::initializer_list<double> values)
{
    for (const double v : values)
        if (!io.storeNumber(v))
            return;
}

}

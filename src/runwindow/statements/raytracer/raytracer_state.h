#pragma once

// The ray-traced scene as the statements build it: the scene's collections
// (present while it is open), its view settings, the bump weights, the shape
// definition slots and the free polyhedron under construction. The weights and
// the definition slots outlive runs; the rest goes back to its defaults at the
// run-time initialisation. Texture slots and the progress bar live on the run
// window.

#include "base/text_encoding.h"
#include "render3d/raytracer/pixel_source.h"
#include "render3d/raytracer/renderer.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <optional>

namespace forms {
class ProgressBar;
}

namespace runwindow {

class StatementHost;
class StatementIo;

namespace raytrace {

struct ViewSettings {
    raytracer::Vec3 eye { 8, 4, 4 };
    raytracer::Vec3 target { 0, -1, 0 };
    double roll = raytracer::ShortPi / 2;
    double perspective = 0.15;
    double maxDepth = 8;
    double minWeight = 0.01;
    double pixelScale = 100;
    double bumpFactor = 0.005;
    double bumpCount = 4;
    double bumpBase = 0.8;
};

struct SphereSlot {
    double x = 0, y = 0, z = 0, radius = 0, theta = 0, phi = 0;
    base::Text material, texture;
};

struct CylinderSlot {
    double x = 0, y = 0, z = 0, radius = 0, height = 0, a = 0, b = 0, closed = 0, phase = 0;
    base::Text material, texture;
};

struct BoxSlot {
    raytracer::Vec3 centre, bottom, angles, top;
    base::Text material, texture;
};

inline constexpr int definitionSlotLast = 64;

struct RayTracerState {
    std::optional<raytracer::Scene> scene;
    ViewSettings view;
    raytracer::BumpWeights bump;
    int textureSlotLast = 0;
    std::array<SphereSlot, definitionSlotLast + 1> spheres;
    std::array<CylinderSlot, definitionSlotLast + 1> cylinders;
    std::array<BoxSlot, definitionSlotLast + 1> boxes;
    std::shared_ptr<raytracer::Polyhedron> building;
    std::optional<raytracer::Matrix3> buildingRotation;
    raytracer::Vec3 buildingOrigin;

    bool open() const { return scene.has_value(); }
};

// The one state of the process.
RayTracerState& rayTracer();
// The run-time initialisation: no scene, default view, one texture slot, nothing under construction.
void initialiseRayTracerRun();

// A texture slot: its name (empty: free) and its picture, read by the tracer.
class TextureSlot : public raytracer::PixelSource {
public:
    base::Text tag;
    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

    double scaleWidth() const override { return m_image.width(); }
    double scaleHeight() const override { return m_image.height(); }
    std::int32_t point(double x, double y) const override;

private:
    QImage m_image;
};

struct WindowRayTracer {
    std::vector<std::shared_ptr<TextureSlot>> textures { std::make_shared<TextureSlot>() };
    QPointer<forms::ProgressBar> progress;
};

WindowRayTracer& windowRayTracer(StatementHost& host);
// The progress bar XRay3d, made hidden on first use.
forms::ProgressBar& progressBar(StatementHost& host);

// A name operand as the statements use and store it: trimmed and lower-cased.
base::Text rayName(const base::Text& text);
// Rounded to a 16-bit integer, halves to even.
int roundedInt16(double value);

// 1-based slot of that texture name while the scene is open; 0 otherwise.
int findTextureSlot(StatementHost& host, base::TextView name);
// The slot's picture, or none, for a name that finds one.
std::shared_ptr<TextureSlot> textureNamed(StatementHost& host, base::TextView name);
// 1-based position of a material or light while the scene is open; 0 otherwise.
int findMaterial(base::TextView name);
int findLight(base::TextView name);

// Stores the values in order, stopping at the first that fails.
void storeNumbers(StatementIo& io, std::initializer_list<double> values);

}

}

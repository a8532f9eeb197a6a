#pragma once

// The recursive ray tracer: one primary ray per pixel from a camera, followed
// through reflections and refractions, each hit lit by every light with
// shadows. Rows render on several threads; the result does not depend on how
// many, and finished rows reach the caller's thread in order.

#include "render3d/raytracer/scene.h"
#include "render3d/raytracer/sphere_groups.h"

#include <functional>
#include <span>

namespace raytracer {

// The deepest a reflected or refracted ray goes, whatever limit a program sets.
inline constexpr int DeepestRay = 256;

struct Camera {
    Vec3 eye { 8, 4, 4 };
    Vec3 target { 0, -1, 0 };
    double roll = ShortPi / 2;  // about the viewing direction; pi/2 gives an upright picture
    double perspective = 0.15;  // > 0: the picture plane 1/perspective in front of the eye; else parallel rays
    int depthLimit = 8;         // rays this deep spawn no secondary rays; the primary ray is depth 0
    double minWeight = 0.01;    // a secondary ray is traced only above this weight
    double pixelScale = 100;    // pixels per scene unit on the picture plane
};

// A pixel's channels on the scale 0..255, limited to 255; one below 0 (or not a number)
// cannot be drawn.
struct Colour {
    double r = 0, g = 0, b = 0;
};

// The screen axes of a viewing direction: u to the right, v down (for roll pi/2).
void cameraScreenAxes(Vec3 d, double roll, Vec3& u, Vec3& v);

// The mirror direction of d about the unit normal n.
Vec3 reflectedDirection(Vec3 d, Vec3 n);
// The direction of d refracted by eta through a surface whose unit normal n faces the ray;
// false on total internal reflection (eta^2 |d x n|^2 > 1).
bool refractedDirection(Vec3 d, Vec3 n, double eta, Vec3& t);

// Traces rays through one scene, keeping each shape's last texture point; one per thread.
class Tracer {
public:
    Tracer(const Scene& scene, const BumpWeights& bump, int depthLimit, double minWeight);
    // Adds what the ray brings to colour.
    void trace(const Ray& ray, double weight, int depth, Colour& colour);
    // The light factors 0..1 per channel at p with unit normal n.
    Colour illuminate(Vec3 p, Vec3 n);

private:
    const Scene& m_scene;
    const BumpWeights& m_bump;
    int m_depthLimit;
    double m_minWeight;
    std::vector<MapPoint> m_maps;
    SphereGroups m_groups;
};

// Called on the rendering thread for rows 1..height in order; false stops the rendering.
using RowDone = std::function<bool(int row, std::span<const Colour> pixels)>;

// Renders width x height pixels, columns and rows counted from 1, on threads threads (0: one
// per core).
void render(const Scene& scene, const BumpWeights& bump, const Camera& camera, int width, int height, unsigned threads,
    const RowDone& rowDone);

}

/*
 * Turns a scene and a camera into rows of colours. render lays out the picture plane and shares
 * the rows among threads, renderRow sends one ray through each pixel, and Tracer::trace finds the
 * nearest hit, recurses for refraction and reflection and adds the locally lit share. Each worker
 * owns a Tracer, since tracing writes its texture points; the scene is shared and must not change
 * meanwhile.
 */
#include "render3d/raytracer/renderer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace raytracer {

void cameraScreenAxes(Vec3 d, double roll, Vec3& u, Vec3& v)
{
    const Spherical angles = vectorToSpherical(d);
    const Matrix3 m = buildRotationMatrix3(angles.theta, angles.phi, roll);
    u = { m[0][0], m[0][1], m[0][2] };
    v = { m[1][0], m[1][1], m[1][2] };
}

Vec3 reflectedDirection(Vec3 d, Vec3 n)
{
    return d - 2 * dot(d, n) * n;
}

bool refractedDirection(Vec3 d, Vec3 n, double eta, Vec3& t)
{
    const Vec3 c = cross(d, n);
    // The squared sine of the refracted angle: eta 1.5 at 30 degrees gives 2.25 * 0.25 = 0.5625,
    // and root, the cosine, is then 0.66.
    const double k = eta * eta * dot(c, c);
    if (k > 1)
        return false;
    const double root = std::sqrt(1 - k);
    // n x (d x n) is the part of d along the surface; scaled by eta and joined to -root * n it
    // makes a unit vector.
    const Vec3 nc = cross(n, c);
    t = { eta * nc.x - root * n.x, eta * nc.y - root * n.y, eta * nc.z - root * n.z };
    return true;
}

// The maps and groups are built for the shapes present now and the scene is held by reference, so
// it must outlive the tracer and keep its shape list.
Tracer::Tracer(const Scene& scene, const BumpWeights& bump, int depthLimit, double minWeight)
    : m_scene(scene)
    , m_bump(bump)
    , m_depthLimit(std::min(depthLimit, DeepestRay))
    , m_minWeight(minWeight)
    , m_maps(scene.shapes.size())
    , m_groups(scene)
{
}

void Tracer::trace(const Ray& ray, double w, int depth, Colour& colour)
{
    double tMin = -1;
    Hit hit;
    std::size_t nearest = 0;
    m_groups.forEach(ray, [&](std::size_t i) {
        if (m_scene.shapes[i]->trace(ray, tMin, hit, m_maps[i], m_bump))
            nearest = i;
        return true;
    });
    if (!(tMin > 0))
        return;
    const Shape& shape = *m_scene.shapes[nearest];
    const Material* material = shape.material.get();
    double kR = material ? material->coefR : 0;
    double kT = material ? material->coefT : 0;
    const Vec3 p = hit.point;
    const Vec3 d = ray.direction;
    Vec3 n = hit.normal;

    if (depth < m_depthLimit) {
        if (w * kT > m_minWeight) {
            // s is 1 where n faces the ray and -1 on the way out; an index of 0.5 thus gives eta
            // 0.5 going in and 2 coming out, and n is turned towards the ray as refractedDirection
            // requires.
            const double s = -signOf(dot(n, d));
            n = s * n;
            Vec3 t;
            if (refractedDirection(d, n, std::pow(material->nRefrac, s), t)) {
                // Starting 0.0001 beyond the surface keeps the new ray from meeting it again at
                // once.
                trace({ p - 0.0001 * n, t }, w * kT, depth + 1, colour);
            } else {
                // Total reflection moves the refracted share to the mirror ray; the sum, and so
                // the local share below, stays the same.
                kR += kT;
                kT = 0;
            }
            n = s * n;
        }
        if (w * kR > m_minWeight) {
            trace({ p + 0.0001 * n, reflectedDirection(d, n) }, w * kR, depth + 1, colour);
        }
    }

    // Coefficients 0.3 and 0.2 leave 0.5 here even when depth or weight cut their rays off; that
    // light is then not made up for.
    const double local = (1 - kR - kT) * w;
    if (!(local > 0 && dot(p - ray.origin, n) < 0))
        return;
    const Colour light = illuminate(p, n);
    Rgb8 surface;
    if (!shape.mapTexture(m_maps[nearest], surface) && material)
        surface = { material->r, material->g, material->b };
    colour.r += (surface.r * light.r + 10) * local;
    colour.g += (surface.g * light.g + 10) * local;
    colour.b += (surface.b * light.b + 10) * local;
}

Colour Tracer::illuminate(Vec3 p, Vec3 n)
{
    Colour sum;
    for (const auto& light : m_scene.lights) {
        Vec3 l = light->position - p;
        double cosI = dot(n, l);
        // With n of unit length the distance is at least this product, so passing the test leaves
        // dist and reach above 0; a negative reach would tell trace to accept any distance.
        if (!(cosI > 0.0001))
            continue;
        const double dist = normalizeVector(l);
        cosI /= dist;
        const double reach = dist - 0.0001;
        bool visible = true;
        if (!light->transparent) {
            const Ray towards { light->position, -1 * l };
            Hit ignored;
            m_groups.forEach(towards, [&](std::size_t i) {
                double tMin = reach;
                // Each shape overwrites visible, so the walk has to end at the first one that
                // blocks the light.
                visible = !m_scene.shapes[i]->trace(towards, tMin, ignored, m_maps[i], m_bump);
                return visible;
            });
        }
        if (visible) {
            const double a = (light->k == 0 ? 1 : std::exp(-light->k * reach)) * cosI;
            sum.r += light->ir * a;
            sum.g += light->ig * a;
            sum.b += light->ib * a;
        }
    }
    sum.r = std::min(sum.r, 1.0);
    sum.g = std::min(sum.g, 1.0);
    sum.b = std::min(sum.b, 1.0);
    return sum;
}

namespace {

struct Frame {
    Vec3 centre, u, v, d, eye;
    bool perspective;
    int halfW, halfH;
    double scale;

    Ray primary(int col, int row) const
    {
        // Width 4 and scale 100 give columns 1..4 the offsets -0.01, 0, 0.01 and 0.02.
        const double sx = (col - halfW) / scale, sy = (row - halfH) / scale;
        const Vec3 q = centre + sx * u + sy * v;
        if (!perspective)
            return { q, d };
        Vec3 dir = q - eye;
        normalizeVector(dir);
        return { eye, dir };
    }
};

void renderRow(Tracer& tracer, const Frame& frame, int row, std::span<Colour> pixels)
{
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        Colour c;
        tracer.trace(frame.primary(static_cast<int>(i) + 1, row), 1, 0, c);
        c.r = std::min(c.r, 255.0);
        c.g = std::min(c.g, 255.0);
        c.b = std::min(c.b, 255.0);
        pixels[i] = c;
    }
}

}

void render(const Scene& scene, const BumpWeights& bump, const Camera& camera, int width, int height, unsigned threads,
    const RowDone& rowDone)
{
    if (width <= 0 || height <= 0)
        return;
    Frame frame;
    frame.eye = camera.eye;
    frame.d = camera.target - camera.eye;
    normalizeVector(frame.d);
    frame.perspective = camera.perspective > 0;
    frame.centre = frame.perspective ? camera.eye + Vec3 { frame.d.x / camera.perspective, frame.d.y / camera.perspective,
                                                        frame.d.z / camera.perspective }
                                     : camera.eye;
    cameraScreenAxes(frame.d, camera.roll, frame.u, frame.v);
    frame.halfW = width / 2;
    frame.halfH = height / 2;
    frame.scale = camera.pixelScale;

    const std::size_t w = static_cast<std::size_t>(width);
    std::vector<Colour> pixels(w * static_cast<std::size_t>(height));
    auto rowSpan = [&](int row) { return std::span<Colour>(pixels.data() + w * static_cast<std::size_t>(row - 1), w); };

    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min(threads, static_cast<unsigned>(height));
    if (threads == 1) {
        Tracer tracer(scene, bump, camera.depthLimit, camera.minWeight);
        for (int row = 1; row <= height; ++row) {
            renderRow(tracer, frame, row, rowSpan(row));
            if (!rowDone(row, rowSpan(row)))
                return;
        }
        return;
    }

    std::atomic<int> nextRow { 1 };
    std::atomic<bool> stop { false };
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<char> done(static_cast<std::size_t>(height) + 1, 0);
    // Declared after all that the threads use, so they are joined before the rows, flags and mutex
    // are destroyed.
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < threads; ++i) {
        workers.emplace_back([&] {
            Tracer tracer(scene, bump, camera.depthLimit, camera.minWeight);
            // The counter gives out each row once; after a stop a worker ends with the row in
            // hand, and nobody waits for the rest.
            for (int row = nextRow++; row <= height && !stop; row = nextRow++) {
                renderRow(tracer, frame, row, rowSpan(row));
                const std::lock_guard lock(mutex);
                done[static_cast<std::size_t>(row)] = 1;
                finished.notify_all();
            }
        });
    }
    for (int row = 1; row <= height; ++row) {
        {
            // The lock is released before rowDone runs, so a slow caller does not hold up workers
            // marking their rows.
            std::unique_lock lock(mutex);
            finished.wait(lock, [&] { return done[static_cast<std::size_t>(row)] != 0; });
        }
        if (!rowDone(row, rowSpan(row))) {
            stop = true;
            break;
        }
    }
}

}

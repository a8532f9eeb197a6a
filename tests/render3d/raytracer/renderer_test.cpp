#include "render3d/raytracer/renderer.h"

#include "test_pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace raytracer;

std::shared_ptr<Material> matte(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    auto m = std::make_shared<Material>();
    m->r = r;
    m->g = g;
    m->b = b;
    return m;
}

std::shared_ptr<Sphere> sphere(Vec3 centre, double radius, std::shared_ptr<Material> material)
{
    auto s = std::make_shared<Sphere>();
    s->centre = centre;
    s->radius = radius;
    s->material = std::move(material);
    return s;
}

std::shared_ptr<Light> whiteLight(Vec3 at)
{
    auto l = std::make_shared<Light>();
    l->position = at;
    l->ir = l->ig = l->ib = 1;
    return l;
}

// A parallel view along -x from (5, 0, 0): pixel (halfW, halfH) looks along the x axis, and
// each column further right moves 1/100 along +y.
Camera alongMinusX()
{
    Camera c;
    c.eye = { 5, 0, 0 };
    c.target = { 0, 0, 0 };
    c.perspective = 0;
    return c;
}

struct Picture {
    int width = 0;
    std::vector<Colour> pixels;
    std::vector<int> rows;
    const Colour& at(int col, int row) const { return pixels[static_cast<std::size_t>((row - 1) * width + col - 1)]; }
};

Picture renderScene(const Scene& scene, const Camera& camera, int w, int h, unsigned threads = 1)
{
    Picture p;
    p.width = w;
    BumpWeights bump;
    bump.build(0.005, 4, 0.8);
    render(scene, bump, camera, w, h, threads, [&](int row, std::span<const Colour> pixels) {
        p.rows.push_back(row);
        p.pixels.insert(p.pixels.end(), pixels.begin(), pixels.end());
        return true;
    });
    return p;
}

void expectColour(const Colour& c, double r, double g, double b)
{
    EXPECT_NEAR(c.r, r, 1e-9);
    EXPECT_NEAR(c.g, g, 1e-9);
    EXPECT_NEAR(c.b, b, 1e-9);
}

TEST(RayDirections, ReflectionAndRefraction)
{
    const double s = std::sqrt(0.5);
    const Vec3 r = reflectedDirection({ s, 0, -s }, { 0, 0, 1 });
    EXPECT_NEAR(r.x, s, 1e-15);
    EXPECT_NEAR(r.z, s, 1e-15);

    // The tangential part grows by eta, the whole stays unit and goes through the surface.
    const double incidence = 0.5;
    const Vec3 d { std::sin(incidence), 0, -std::cos(incidence) };
    Vec3 t;
    ASSERT_TRUE(refractedDirection(d, { 0, 0, 1 }, 1 / 1.5, t));
    EXPECT_NEAR(t.x, std::sin(incidence) / 1.5, 1e-15);
    EXPECT_NEAR(t.z, -std::sqrt(1 - std::pow(std::sin(incidence) / 1.5, 2)), 1e-15);
    EXPECT_NEAR(t.y, 0, 1e-15);
    // With eta 1.5 beyond asin(1 / 1.5), about 41.8 degrees: total internal reflection.
    EXPECT_TRUE(refractedDirection({ std::sin(0.72), 0, -std::cos(0.72) }, { 0, 0, 1 }, 1.5, t));
    EXPECT_FALSE(refractedDirection({ std::sin(0.74), 0, -std::cos(0.74) }, { 0, 0, 1 }, 1.5, t));
}

TEST(RayCamera, TheUprightAxesPointRightAndDown)
{
    Vec3 u, v;
    cameraScreenAxes({ -1, 0, 0 }, ShortPi / 2, u, v);
    EXPECT_NEAR(u.y, 1, 1e-12);
    EXPECT_NEAR(v.z, -1, 1e-12);
    // The default camera: rays through offsets -199..200 and -149..150 of a 400 x 300 frame.
    Scene empty;
    const Picture p = renderScene(empty, Camera {}, 400, 300);
    ASSERT_EQ(p.pixels.size(), 400u * 300u);
    ASSERT_EQ(p.rows.size(), 300u);
    EXPECT_EQ(p.rows.front(), 1);
    EXPECT_EQ(p.rows.back(), 300);
    for (const Colour& c : p.pixels)
        ASSERT_EQ(c.r + c.g + c.b, 0);
}

TEST(RayRenderer, AMatteSphereIsLitByTheCosineWithAnAmbientTen)
{
    Scene scene;
    scene.materials.push_back(matte(200, 100, 50));
    scene.shapes.push_back(sphere({ 0, 0, 0 }, 1, scene.materials[0]));
    scene.lights.push_back(whiteLight({ 10, 3, 0 }));
    const Picture p = renderScene(scene, alongMinusX(), 41, 41);
    // The pixel 10 columns right of the centre meets the sphere at y = 0.1.
    for (const int col : { 20, 30 }) {
        const double y = (col - 20) / 100.0;
        const Vec3 n { std::sqrt(1 - y * y), y, 0 };
        Vec3 l = Vec3 { 10, 3, 0 } - n;
        normalizeVector(l);
        const double cosine = dot(n, l);
        expectColour(p.at(col, 20), 200 * cosine + 10, 100 * cosine + 10, 50 * cosine + 10);
    }
    // Outside the sphere (the corner 1.9 units off the axis at 10 pixels a unit): the background.
    Camera wide = alongMinusX();
    wide.pixelScale = 10;
    expectColour(renderScene(scene, wide, 41, 41).at(1, 1), 0, 0, 0);

    // Turned away from the light: exactly the ambient term.
    scene.lights[0]->position = { -10, 0, 0 };
    expectColour(renderScene(scene, alongMinusX(), 41, 41).at(20, 20), 10, 10, 10);
    // Light fading with distance: e^(-k * reach).
    scene.lights[0]->position = { 10, 0, 0 };
    scene.lights[0]->k = 0.1;
    const double a = std::exp(-0.1 * (9 - 0.0001));
    expectColour(renderScene(scene, alongMinusX(), 41, 41).at(20, 20), 200 * a + 10, 100 * a + 10, 50 * a + 10);
}

TEST(RayRenderer, AShapeBetweenPointAndLightLeavesOnlyTheAmbientTerm)
{
    // Looking down on the top of a sphere lit from (10, 10, 0) past a small blocker.
    Scene scene;
    scene.materials.push_back(matte(100, 150, 200));
    scene.shapes.push_back(sphere({ 0, 0, 0 }, 1, scene.materials[0]));
    scene.lights.push_back(whiteLight({ 10, 10, 0 }));
    Camera camera;
    camera.eye = { 0, 5, 0 };
    camera.target = { 0, 0, 0 };
    camera.perspective = 0;
    const double cosine = 9 / std::sqrt(181.0);
    expectColour(renderScene(scene, camera, 21, 21).at(10, 10), 100 * cosine + 10, 150 * cosine + 10, 200 * cosine + 10);

    scene.shapes.push_back(sphere({ 5, 5.5, 0 }, 0.5, scene.materials[0]));
    expectColour(renderScene(scene, camera, 21, 21).at(10, 10), 10, 10, 10);
    // A light that casts no shadows lights it through the blocker.
    scene.lights[0]->transparent = true;
    expectColour(renderScene(scene, camera, 21, 21).at(10, 10), 100 * cosine + 10, 150 * cosine + 10, 200 * cosine + 10);
}

TEST(RayRenderer, AMirrorShowsWhatItReflectsUpToTheDepthLimit)
{
    Scene scene;
    auto mirror = matte(255, 255, 255);
    mirror->coefR = 1;
    scene.materials.push_back(mirror);
    scene.materials.push_back(matte(200, 20, 0));
    scene.shapes.push_back(sphere({ 0, 0, 0 }, 1, mirror));
    // Behind the eye, seen only in the mirror, lit straight on from (4, 0, 0).
    scene.shapes.push_back(sphere({ 8, 0, 0 }, 1, scene.materials[1]));
    scene.lights.push_back(whiteLight({ 4, 0, 0 }));
    Camera camera = alongMinusX();
    expectColour(renderScene(scene, camera, 41, 41).at(20, 20), 210, 30, 10);
    // Depth 0: the mirror's share is lost, and it has no colour of its own.
    camera.depthLimit = 0;
    expectColour(renderScene(scene, camera, 41, 41).at(20, 20), 0, 0, 0);
    // A mirror facing a mirror with a huge limit still ends, at the deepest ray.
    scene.shapes[1] = sphere({ 8, 0, 0 }, 1, mirror);
    camera.depthLimit = 32767;
    camera.minWeight = 0;
    expectColour(renderScene(scene, camera, 41, 41).at(20, 20), 0, 0, 0);
}

TEST(RayRenderer, GlassPassesLightAndChannelsStopAt255)
{
    Scene scene;
    auto glass = matte(0, 0, 0);
    glass->coefT = 0.9;
    glass->nRefrac = 1.0;
    scene.materials.push_back(glass);
    scene.materials.push_back(matte(255, 255, 255));
    scene.shapes.push_back(sphere({ 0, 0, 0 }, 1, glass));
    scene.shapes.push_back(sphere({ -5, 0, 0 }, 1, scene.materials[1]));
    // Inside the glass, casting no shadows; a red intensity of 5 still lights by at most 1.
    scene.lights.push_back(whiteLight({ 0, 0, 0 }));
    scene.lights[0]->transparent = true;
    scene.lights[0]->ir = 5;
    // Index 1: straight through both walls to the white sphere, lit head on, with 0.9 * 0.9 of
    // the weight. The front wall keeps 0.1 for itself, unlit (the light is behind it): 0.1 * 10.
    // The back wall, seen from inside, adds nothing of its own.
    const double expected = 0.1 * 10 + 0.81 * (255 + 10);
    expectColour(renderScene(scene, alongMinusX(), 41, 41).at(20, 20), expected, expected, expected);

    // The white sphere alone, head on: 255 + 10 is limited to 255.
    scene.shapes.erase(scene.shapes.begin());
    scene.lights[0]->position = { 10, 0, 0 };
    expectColour(renderScene(scene, alongMinusX(), 41, 41).at(20, 20), 255, 255, 255);
}

TEST(RayRenderer, AnyNumberOfThreadsGivesTheSamePicture)
{
    Scene scene;
    auto shiny = matte(40, 200, 90);
    shiny->coefR = 0.3;
    shiny->coefT = 0.4;
    shiny->nRefrac = 1.3;
    scene.materials.push_back(shiny);
    auto textured = sphere({ 0, -1.5, 0 }, 1, shiny);
    textured->texture = std::make_shared<test::TestPicture>(16, 8, [](int x, int y) { return (x * 16) | (y * 30) << 8; });
    scene.shapes.push_back(textured);
    auto box = std::make_shared<Polyhedron>();
    buildBox(*box, BoxKind::Centred, { 0, 1.5, 0 }, { 1.5, 1.5, 1.5 }, { 1, 1, 1 }, { 0.3, 0.2, 0.1 });
    box->material = shiny;
    box->bumpMap = std::make_shared<test::TestPicture>(8, 8, [](int x, int y) { return test::grey((x * y * 37) % 256); });
    scene.shapes.push_back(box);
    auto tube = std::make_shared<Cylinder>();
    tube->radius = 0.5;
    tube->height = 3;
    tube->closedEnds = true;
    tube->rotation(1, 0.5);
    tube->material = scene.materials[0];
    tube->texture = textured->texture;
    scene.shapes.push_back(tube);
    scene.lights.push_back(whiteLight({ 6, 2, 5 }));
    scene.lights.push_back(whiteLight({ 3, -4, 2 }));
    Camera camera;
    camera.eye = { 8, 1, 2 };
    camera.target = { 0, 0, 0 };
    const Picture one = renderScene(scene, camera, 64, 48, 1);
    const Picture many = renderScene(scene, camera, 64, 48, 7);
    ASSERT_EQ(one.pixels.size(), many.pixels.size());
    int lit = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        ASSERT_EQ(one.pixels[i].r, many.pixels[i].r) << i;
        ASSERT_EQ(one.pixels[i].g, many.pixels[i].g) << i;
        ASSERT_EQ(one.pixels[i].b, many.pixels[i].b) << i;
        lit += one.pixels[i].g > 0;
    }
    EXPECT_GT(lit, 500);
    EXPECT_EQ(many.rows.size(), 48u);
    for (std::size_t i = 0; i < many.rows.size(); ++i)
        EXPECT_EQ(many.rows[i], static_cast<int>(i) + 1);
}

TEST(RayRenderer, AScaleOfZeroMeetsNothing)
{
    Scene scene;
    scene.materials.push_back(matte(200, 100, 50));
    scene.shapes.push_back(sphere({ 0, 0, 0 }, 1, scene.materials[0]));
    auto tube = std::make_shared<Cylinder>();
    tube->radius = 1;
    tube->height = 1;
    tube->closedEnds = true;
    tube->rotation(0, 0);
    scene.shapes.push_back(tube);
    scene.lights.push_back(whiteLight({ 10, 0, 0 }));
    Camera camera = alongMinusX();
    camera.pixelScale = 0;
    for (const Colour& c : renderScene(scene, camera, 5, 5).pixels)
        EXPECT_FALSE(c.r > 0 || c.g > 0 || c.b > 0);
}

TEST(RayRenderer, StoppingAfterARowRendersNoMore)
{
    Scene scene;
    BumpWeights bump;
    int rows = 0;
    render(scene, bump, Camera {}, 10, 50, 4, [&](int, std::span<const Colour>) { return ++rows < 3; });
    EXPECT_EQ(rows, 3);
}

}

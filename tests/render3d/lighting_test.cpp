#include "render3d/lighting.h"
#include "render3d/object_table.h"

#include "scene_fixture.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

using namespace render3d;
using render3d::test::openScene;

namespace {

struct LitFace {
    Scene scene = openScene();
    int face = 0;
    LitFace(MeshColour colour, float shade)
    {
        const int n = NewMeshObject(scene, 0, 1);
        face = scene.object(n).faces.first;
        scene.MeshFaces[face].colour = colour;
        scene.MeshFaces[face].shade = shade;
    }
    // The point (0, 0, 0) lit with the normal n; the camera and its light sit at (0, 0, -400).
    MeshColour at(Vec3 n, Vec3 p = {}) { return LightScenePoint(scene, p, n, face, 1); }
};

void expectColour(MeshColour c, int red, int green, int blue)
{
    EXPECT_EQ(c.red, red);
    EXPECT_EQ(c.green, green);
    EXPECT_EQ(c.blue, blue);
}

}

TEST(SceneLighting, TheFaceColourMixesWithTheLightByItsShade)
{
    LitFace lit({ 200, 0, 0 }, 0.5f);
    expectColour(lit.at({ 0, 0, -1 }), 228, 128, 128);
    expectColour(lit.at({ 0, 0, 1 }), 100, 0, 0);
    expectColour(lit.at({}), 100, 0, 0);
    LitFace unlit({ 200, 0, 0 }, 0);
    expectColour(unlit.at({ 0, 0, 1 }), 200, 0, 0);
}

TEST(SceneLighting, LightsAddUpAndClamp)
{
    LitFace lit({ 200, 0, 0 }, 1);
    NewSceneLight(lit.scene); // no second slot
    lit.scene.SceneLights.resize(3);
    lit.scene.SceneLights[2] = lit.scene.SceneLights[1];
    ++lit.scene.SceneLightRange.count;
    expectColour(lit.at({ 0, 0, -1 }), 255, 255, 255);
    lit.scene.SceneLights[1].on = 0;
    lit.scene.SceneLights[2].on = 0;
    expectColour(lit.at({ 0, 0, -1 }), 0, 0, 0);
    lit.scene.SceneCameras[1].useFaceColourDiffuse = True;
    lit.scene.SceneCameras[1].fadeColour = { 10, 20, 30 };
    expectColour(lit.at({ 0, 0, -1 }), 0, 0, 0);
}

TEST(SceneLighting, FaceColourDiffuseCarriesTheFaceAndTheSpecularTheLight)
{
    LitFace lit({ 200, 100, 0 }, 0.5f);
    SceneCamera& camera = lit.scene.SceneCameras[1];
    camera.useFaceColourDiffuse = True;
    expectColour(lit.at({ 0, 0, -1 }), 200, 100, 0);
    camera.useSpecular = True;
    // The light at the eye reflects straight back: highlight 1 x shade 0.5 of white.
    expectColour(lit.at({ 0, 0, -1 }), 255, 228, 128);
}

TEST(SceneLighting, DistanceFadesTheLightAndThenTowardsTheFadeColour)
{
    LitFace lit({ 0, 0, 0 }, 1);
    SceneCamera& camera = lit.scene.SceneCameras[1];
    camera.useDistanceFade = True;
    camera.fadeColour = { 0, 0, 255 };
    lit.scene.SceneLights[1].position = { 0, 0, 0 };
    camera.position = { 0, 0, 0 };
    // 800.5 from the light and the camera: a = 0.5, then halfway to the fade colour.
    const MeshColour c = lit.at({ 0, 0, 1 }, { 0, 0, -800.5f });
    expectColour(c, 64, 64, 192);
    expectColour(lit.at({ 0, 0, -1 }, { 0, 0, -1700 }), 0, 0, 255);
}

TEST(SceneLighting, ASpotShinesOnlyInsideItsCone)
{
    LitFace lit({ 0, 0, 0 }, 1);
    SceneLight& light = lit.scene.SceneLights[1];
    light.position = { 0, 0, -400 }; // pointing along +z, at the face
    light.spotOuterCos = 0.9f;
    light.spotInnerCos = 0.95f;
    expectColour(lit.at({ 0, 0, -1 }), 255, 255, 255);
    expectColour(lit.at({ 0, 0, -1 }, { 400, 0, 0 }), 0, 0, 0);
}

TEST(SceneLighting, TheShortFormForOnePlainLightGivesWhatTheGeneralFormDoes)
{
    // One light and nothing else takes the short form; a second light that is black, off
    // its own axis and fading nowhere changes nothing but sends every point the general way.
    LitFace one({ 0, 0, 0 }, 0);
    LitFace two({ 0, 0, 0 }, 0);
    two.scene.SceneLights.resize(3);
    two.scene.SceneLights[2] = two.scene.SceneLights[1];
    two.scene.SceneLights[2].colour = {};
    ++two.scene.SceneLightRange.count;
    std::uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    auto unit = [&] { return static_cast<float>(next()) / 16777216.0f; };
    for (LitFace* lit : { &one, &two }) {
        lit->scene.SceneLights[1].colour = { 250, 128, 7 };
        lit->scene.SceneCameras[1].fadeColour = { 1, 2, 3 };
    }
    for (int i = 0; i < 20000; ++i) {
        const MeshColour colour { static_cast<std::int16_t>(next() % 256), static_cast<std::int16_t>(next() % 256),
            static_cast<std::int16_t>(next() % 256) };
        const float shade = i % 10 == 0 ? static_cast<float>(i % 20 == 0) : unit();
        // A normal so short that 1 / length is infinite, turned to the light: an infinite diffuse.
        const float tiny = std::ldexp(1.0f, -130);
        const bool shortNormal = i % 97 == 0;
        const Vec3 n = shortNormal ? Vec3 { tiny, tiny, tiny } : Vec3 { unit() * 2 - 1, unit() * 2 - 1, unit() * 2 - 1 };
        Vec3 p = i % 89 == 0 ? Vec3 { 0, 0, -400 } : Vec3 { unit() * 600 - 300, unit() * 600 - 300, unit() * 600 - 300 };
        if (shortNormal)
            p = { -100, -100, -500 };
        for (LitFace* lit : { &one, &two }) {
            lit->scene.MeshFaces[lit->face].colour = colour;
            lit->scene.MeshFaces[lit->face].shade = shade;
        }
        const MeshColour a = one.at(n, p), b = two.at(n, p);
        ASSERT_EQ(a.red, b.red) << i;
        ASSERT_EQ(a.green, b.green) << i;
        ASSERT_EQ(a.blue, b.blue) << i;
    }
}

#include "render3d/lighting.h"

#include <algorithm>

namespace render3d {

namespace {

// (far - distance) / (far - near) held to 0..1; 1 when the two distances are equal.
float distanceFactor(float fadeNear, float fadeFar, float distance)
{
    if (fadeFar == fadeNear)
        return 1;
    return std::clamp((fadeFar - distance) / (fadeFar - fadeNear), 0.0f, 1.0f);
}

// CosAngleBetween(a, b) with b already made a unit vector, or zero when b was zero.
float cosToUnit(Vec3 a, Vec3 unitB, bool unitBZero)
{
    if (unitBZero || Vec3Equal(a, {}))
        return 0;
    return DotVec3(NormalizeVec3(a), unitB);
}

bool plainChannel(std::int16_t c) { return c >= 0 && c <= 255; }
bool plainColour(MeshColour c) { return plainChannel(c.red) && plainChannel(c.green) && plainChannel(c.blue); }

// RoundToInt16 of a value known to lie well inside the 16-bit range.
std::int16_t roundInRange(float value)
{
    constexpr float shift = 12582912.0f;
    return static_cast<std::int16_t>(static_cast<std::int32_t>((value + shift) - shift));
}

}

SceneLighting::SceneLighting(const Scene& scene, int cameraIndex)
    : scene(scene)
{
    const SceneCamera& camera = scene.SceneCameras[cameraIndex];
    cameraPosition = camera.position;
    fadeNear = camera.fadeNear;
    fadeFar = camera.fadeFar;
    fadeColour = camera.fadeColour;
    specular = camera.useSpecular == True;
    distanceFade = camera.useDistanceFade == True;
    faceColourDiffuse = camera.useFaceColourDiffuse == True;
    for (int i = scene.SceneLightRange.first; i <= RangeLast(scene.SceneLightRange); ++i) {
        const SceneLight& light = scene.SceneLights[i];
        if (light.on == True)
            lights.push_back({ light.position, light.colour, light.fadeNear, light.fadeFar, light.spotInnerCos,
                light.spotOuterCos, NormalizeVec3(DirectionFromAngles(light.roll, light.pitch, light.yaw)) });
    }
    plain = lights.size() == 1 && !(lights.front().spotOuterCos > 0) && plainColour(lights.front().colour)
        && plainColour(fadeColour) && !specular && !distanceFade && !faceColourDiffuse;
}

MeshColour SceneLighting::at(Vec3 p, Vec3 n, int faceIndex) const
{
    const MeshFace& face = scene.MeshFaces[faceIndex];
    if (!plain || !plainColour(face.colour) || !(face.shade >= 0 && face.shade <= 1))
        return general(p, n, face);
    // The general form below, worked out for one light with its colour, the face colour and
    // the fade colour in 0..255 and the shade in 0..1, none of specular, spot and fades: the
    // light adds its colour x diffuse, which stays in 0..255 while the diffuse is at most 1
    // and a little (it is infinite only for vectors so short that their inverse length is),
    // and needs no clamping; the shade mixes that with the face colour, ending between the
    // two; the fade by 1 leaves it as it is.
    const Light& light = lights.front();
    const Vec3 unitN = NormalizeVec3(n);
    const float diffuse = std::max(0.0f, cosToUnit(SubtractVec3(light.position, p), unitN, Vec3Equal(unitN, {})));
    if (!(diffuse <= 1.5f))
        return general(p, n, face);
    const float shade = face.shade;
    auto channel = [diffuse, shade](std::int16_t lightChannel, std::int16_t faceChannel) {
        const std::int16_t lit = roundInRange(static_cast<float>(lightChannel) * diffuse);
        return roundInRange(static_cast<float>(faceChannel) + static_cast<float>(lit - faceChannel) * shade);
    };
    return { channel(light.colour.red, face.colour.red), channel(light.colour.green, face.colour.green),
        channel(light.colour.blue, face.colour.blue) };
}

MeshColour SceneLighting::general(Vec3 p, Vec3 n, const MeshFace& face) const
{
    const MeshColour faceColour = face.colour;
    const float shade = face.shade;
    const Vec3 unitN = NormalizeVec3(n);
    const bool unitNZero = Vec3Equal(unitN, {});
    MeshColour sum;
    for (const Light& light : lights) {
        float spot = 1;
        if (light.spotOuterCos > 0) {
            const float c = std::max(
                0.0f, cosToUnit(SubtractVec3(p, light.position), light.spotAxis, Vec3Equal(light.spotAxis, {})));
            spot = c;
            if (light.spotOuterCos != light.spotInnerCos)
                spot = std::clamp((light.spotOuterCos - c) / (light.spotOuterCos - light.spotInnerCos), 0.0f, 1.0f);
        }
        const float diffuse = std::max(0.0f, cosToUnit(SubtractVec3(light.position, p), unitN, unitNZero));
        float specularCos = 0;
        if (specular)
            specularCos = std::max(0.0f,
                CosAngleBetween(ReflectVec3(SubtractVec3(p, light.position), n), SubtractVec3(cameraPosition, p)));
        const float attenuation
            = distanceFade ? distanceFactor(light.fadeNear, light.fadeFar, DistanceVec3(p, light.position)) : 1.0f;
        if (faceColourDiffuse) {
            const MeshColour lit
                = AddMeshColour(ScaleMeshColour(faceColour, diffuse), ScaleMeshColour(light.colour, specularCos * shade));
            sum = AddMeshColour(sum, ScaleMeshColour(lit, attenuation * spot));
        } else {
            sum = AddMeshColour(sum, ScaleMeshColour(light.colour, (specularCos * shade + diffuse) * attenuation * spot));
        }
    }
    sum = { std::min<std::int16_t>(sum.red, 255), std::min<std::int16_t>(sum.green, 255),
        std::min<std::int16_t>(sum.blue, 255) };
    const float fade = distanceFade ? distanceFactor(fadeNear, fadeFar, DistanceVec3(p, cameraPosition)) : 1.0f;
    if (faceColourDiffuse)
        return LerpMeshColour(fadeColour, sum, fade);
    return LerpMeshColour(fadeColour, LerpMeshColour(faceColour, sum, shade), fade);
}

MeshColour LightScenePoint(const Scene& scene, Vec3 p, Vec3 n, int face, int camera)
{
    return SceneLighting(scene, camera).at(p, n, face);
}

}

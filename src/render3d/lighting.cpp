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
float cosToUnit(Vec3 a, Vec3 unitB)
{
    if (Vec3Equal(a, {}) || Vec3Equal(unitB, {}))
        return 0;
    return DotVec3(NormalizeVec3(a), unitB);
}

}

SceneLighting::SceneLighting(const Scene& scene, int cameraIndex)
    : scene(scene)
    , camera(scene.SceneCameras[cameraIndex])
{
    for (int i = scene.SceneLightRange.first; i <= RangeLast(scene.SceneLightRange); ++i) {
        const SceneLight& light = scene.SceneLights[i];
        if (light.on == True)
            lights.push_back({ &light, NormalizeVec3(DirectionFromAngles(light.roll, light.pitch, light.yaw)) });
    }
}

MeshColour SceneLighting::at(Vec3 p, Vec3 n, int faceIndex) const
{
    const MeshFace& face = scene.MeshFaces[faceIndex];
    const bool faceColourDiffuse = camera.useFaceColourDiffuse == True;
    const bool distanceFade = camera.useDistanceFade == True;
    const Vec3 unitN = NormalizeVec3(n);
    MeshColour sum;
    for (const Light& prepared : lights) {
        const SceneLight& light = *prepared.light;
        float spot = 1;
        if (light.spotOuterCos > 0) {
            const float c = std::max(0.0f, cosToUnit(SubtractVec3(p, light.position), prepared.spotAxis));
            spot = c;
            if (light.spotOuterCos != light.spotInnerCos)
                spot = std::clamp((light.spotOuterCos - c) / (light.spotOuterCos - light.spotInnerCos), 0.0f, 1.0f);
        }
        const float diffuse = std::max(0.0f, cosToUnit(SubtractVec3(light.position, p), unitN));
        float specular = 0;
        if (camera.useSpecular == True)
            specular = std::max(0.0f,
                CosAngleBetween(ReflectVec3(SubtractVec3(p, light.position), n), SubtractVec3(camera.position, p)));
        const float attenuation
            = distanceFade ? distanceFactor(light.fadeNear, light.fadeFar, DistanceVec3(p, light.position)) : 1.0f;
        if (faceColourDiffuse) {
            const MeshColour lit
                = AddMeshColour(ScaleMeshColour(face.colour, diffuse), ScaleMeshColour(light.colour, specular * face.shade));
            sum = AddMeshColour(sum, ScaleMeshColour(lit, attenuation * spot));
        } else {
            sum = AddMeshColour(sum, ScaleMeshColour(light.colour, (specular * face.shade + diffuse) * attenuation * spot));
        }
    }
    sum = { std::min<std::int16_t>(sum.red, 255), std::min<std::int16_t>(sum.green, 255),
        std::min<std::int16_t>(sum.blue, 255) };
    const float fade
        = distanceFade ? distanceFactor(camera.fadeNear, camera.fadeFar, DistanceVec3(p, camera.position)) : 1.0f;
    if (faceColourDiffuse)
        return LerpMeshColour(camera.fadeColour, sum, fade);
    return LerpMeshColour(camera.fadeColour, LerpMeshColour(face.colour, sum, face.shade), fade);
}

MeshColour LightScenePoint(const Scene& scene, Vec3 p, Vec3 n, int face, int camera)
{
    return SceneLighting(scene, camera).at(p, n, face);
}

}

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

}

MeshColour LightScenePoint(const Scene& scene, Vec3 p, Vec3 n, int faceIndex, int cameraIndex)
{
    const MeshFace& face = scene.MeshFaces[faceIndex];
    const SceneCamera& camera = scene.SceneCameras[cameraIndex];
    const bool faceColourDiffuse = camera.useFaceColourDiffuse == True;
    const bool distanceFade = camera.useDistanceFade == True;
    MeshColour sum;
    for (int i = scene.SceneLightRange.first; i <= RangeLast(scene.SceneLightRange); ++i) {
        const SceneLight& light = scene.SceneLights[i];
        if (light.on != True)
            continue;
        float spot = 1;
        if (light.spotOuterCos > 0) {
            const float c = std::max(0.0f,
                CosAngleBetween(DirectionFromAngles(light.roll, light.pitch, light.yaw), SubtractVec3(p, light.position)));
            spot = c;
            if (light.spotOuterCos != light.spotInnerCos)
                spot = std::clamp((light.spotOuterCos - c) / (light.spotOuterCos - light.spotInnerCos), 0.0f, 1.0f);
        }
        const float diffuse = std::max(0.0f, CosAngleBetween(SubtractVec3(light.position, p), n));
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

}

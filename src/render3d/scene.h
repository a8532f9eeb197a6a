#pragma once

// One polygon scene: the shared vertex, face and object tables, the camera and
// light tables, the work tables each render fills, and the used ranges of each.
// Everything is addressed by 16-bit index; index 0 is never used, so 0 means none.
// Objects occupy consecutive slots from 1; each owns one block of vertices and one
// of faces, blocks never overlap and gaps between them are free space.

#include "base/text_encoding.h"
#include "render3d/block_index.h"
#include "render3d/maths.h"

#include <cstdint>
#include <vector>

namespace render3d {

struct IndexRange {
    std::int16_t first = 0;
    std::int16_t count = 0;
};

// first + count - 1: an empty range ends before its first index.
inline int RangeLast(IndexRange r) { return r.first + r.count - 1; }

struct MeshFace {
    std::int16_t corner1 = 0, corner2 = 0, corner3 = 0; // absolute vertex indexes, 0 = none
    MeshColour colour;
    float shade = 0;
};

struct MeshObject {
    IndexRange vertices;
    IndexRange faces;
    Vec3 scale;
    float roll = 0, pitch = 0, yaw = 0;
    Vec3 position;
    std::int16_t parent = 0;
    std::int16_t changed = 0;
    Matrix4 matrix;
    std::int16_t visible = 0;
    base::Text name;
};

struct SceneCamera {
    float fovTan = 0;
    float near = 0, far = 0;
    float fadeNear = 0, fadeFar = 0;
    float roll = 0, pitch = 0, yaw = 0;
    Vec3 position;
    std::int16_t changed = 0;
    Matrix4 matrix;
    std::int16_t drawBackFaces = 0;
    std::int16_t useSpecular = 0;
    std::int16_t useDistanceFade = 0;
    std::int16_t useFaceColourDiffuse = 0;
    MeshColour fadeColour;
    std::int16_t renderMode = 0;
    std::int16_t orthographic = 0;
    float orthoScale = 0;
    base::Text name;
};

struct SceneLight {
    MeshColour colour;
    float fadeNear = 0, fadeFar = 0;
    float roll = 0, pitch = 0, yaw = 0;
    Vec3 position;
    float spotInnerCos = 0, spotOuterCos = 0;
    std::int16_t on = 0;
    base::Text name;
};

// Upper bounds of the tables when a scene opens.
struct Scene3DLimits {
    std::int32_t MeshVertexLimit = 32768;
    std::int32_t MeshFaceLimit = 10000;
    std::int32_t MeshObjectLimit = 100;
};

// The highest index a 16-bit range can reach.
constexpr int HighestIndex = 32767;

struct Scene {
    IndexRange SceneObjectRange;
    IndexRange SceneCameraRange;
    IndexRange SceneLightRange;

    std::vector<Vec3> MeshVertices;
    std::vector<MeshFace> MeshFaces;
    std::vector<MeshObject> MeshObjects;
    std::vector<SceneCamera> SceneCameras;
    std::vector<SceneLight> SceneLights;
    std::vector<Vec3> WorldVertices;
    std::vector<Vec3> CameraVertices;
    std::vector<Vec3> ScreenVertices;
    std::vector<float> FaceSortKeys;
    std::vector<std::int16_t> FaceDrawOrder;
    // World normal and centre of each face listed in FaceDrawOrder, as the last cull found them.
    std::vector<Vec3> FaceNormals;
    std::vector<Vec3> FaceCentroids;
    std::vector<Vec3> VertexNormals;
    std::vector<MeshColour> VertexColours;
    std::vector<MeshColour> FaceColours;

    // Sizes every table, all zero, from the limits; a bound above 32767 is served up to 32767.
    void size(const Scene3DLimits& limits);
    // Releases every table and empties the ranges.
    void release();

    // Upper bounds (highest valid index) of the tables.
    int vertexBound() const { return static_cast<int>(MeshVertices.size()) - 1; }
    int faceBound() const { return static_cast<int>(MeshFaces.size()) - 1; }
    int objectBound() const { return static_cast<int>(MeshObjects.size()) - 1; }
    int lastObject() const { return RangeLast(SceneObjectRange); }

    MeshObject& object(int n) { return MeshObjects[n]; }
    const MeshObject& object(int n) const { return MeshObjects[n]; }

    // Every change of an object's blocks goes through these two, which keep the block indexes.
    void setObjectBlocks(int n, IndexRange vertices, IndexRange faces);
    // Later objects move down a slot and the last slot is cleared.
    void eraseObject(int n);

    // The vertex and face blocks of the object slots.
    BlockIndex VertexBlocks;
    BlockIndex FaceBlocks;
};

}

/*
 * Turns the scene's objects into a depth-sorted list of faces and has them painted. Vertices pass
 * through tables with the same indexing, from mesh to world to camera to screen positions, and
 * each stage reads what an earlier one stored, so RenderScene3D must keep its order. Objects and
 * cameras carry a changed flag that has to be set when their placement is altered, since their
 * matrices are rebuilt only then. Hidden objects are still moved to world and camera space but are
 * neither projected nor listed.
 */
#include "render3d/pipeline.h"

#include "render3d/cameras_lights.h"
#include "render3d/face_drawing.h"
#include "render3d/face_geometry.h"
#include "render3d/object_table.h"
#include "render3d/vector_state.h"

#include <cmath>

namespace render3d {

namespace {

Matrix4 placement(float roll, float pitch, float yaw, Vec3 position)
{
    // The leftmost factor applies first: roll, pitch, yaw, then the translation. Translating
    // earlier would make the rotations swing the object round the origin.
    Matrix4 m = MultiplyMatrix4(IdentityMatrix4(), RotationMatrix4(3, roll));
    m = MultiplyMatrix4(m, RotationMatrix4(1, pitch));
    m = MultiplyMatrix4(m, RotationMatrix4(2, yaw));
    return MultiplyMatrix4(m, TranslationMatrix4(position));
}

}

void UpdateObjectMatrices(Scene& scene)
{
    const int first = scene.SceneObjectRange.first, last = scene.lastObject();
    // Marks are handed down in a pass of their own, because the next loop clears a parent's flag
    // before a child behind it could read it. Rising order carries a mark down a whole chain if
    // each parent stands before its child.
    for (int i = first; i <= last; ++i) {
        const int parent = scene.object(i).parent;
        if (parent >= 0 && parent <= scene.objectBound() && scene.object(parent).changed == True)
            scene.object(i).changed = True;
    }
    for (int i = first; i <= last; ++i) {
        MeshObject& o = scene.object(i);
        if (o.changed == True) {
            o.changed = False;
            Matrix4 m = MultiplyMatrix4(IdentityMatrix4(), ScaleMatrix4(o.scale));
            m = MultiplyMatrix4(m, placement(o.roll, o.pitch, o.yaw, o.position));
            if (o.parent >= 0 && o.parent <= scene.objectBound()) {
                // A parent at a lower index already has its new matrix here. An all-zero matrix is
                // left out, as multiplying by it would wipe out the object's own.
                const Matrix4& parentMatrix = scene.object(o.parent).matrix;
                if (!MatricesEqual(parentMatrix, ZeroMatrix4()))
                    m = MultiplyMatrix4(m, parentMatrix);
            }
            o.matrix = m;
        }
        // World positions are recomputed for unchanged objects too, so edited vertices show
        // without the flag.
        for (int v = o.vertices.first; v <= RangeLast(o.vertices); ++v)
            scene.WorldVertices[v] = TransformPoint(scene.MeshVertices[v], o.matrix);
    }
}

void TransformToCameraSpace(Scene& scene, int c)
{
    SceneCamera& camera = scene.SceneCameras[c];
    for (int i = scene.SceneObjectRange.first; i <= scene.lastObject(); ++i) {
        // Clearing the flag on the first pass means one inversion per change; with no objects the
        // loop does not run and the flag stays set for a later call.
        if (camera.changed == True) {
            camera.changed = False;
            camera.matrix = InverseMatrix4(placement(camera.roll, camera.pitch, camera.yaw, camera.position));
        }
        const IndexRange block = scene.object(i).vertices;
        for (int v = block.first; v <= RangeLast(block); ++v)
            scene.CameraVertices[v] = TransformPoint(scene.WorldVertices[v], camera.matrix);
    }
}

Matrix4 ProjectionMatrix4(float k, float n, float f, float sx, float sy, float cx, float cy, bool orthographic, float o)
{
    Matrix4 m;
    if (n <= 0 || n >= f)
        return m;
    // A point gets w = t * z, so after the division its x is cx + sx * x / (t * z) and its depth f
    // * (z - n) / (z * (f - n)), which is 0 at n and 1 at f. With n 1 and f 100, z 2 already gives
    // about 0.505; the orthographic depth below is linear and gives about 0.01.
    if (!orthographic) {
        const float t = k / n;
        m.at(1, 1) = sx;
        m.at(2, 2) = -sy;
        m.at(3, 1) = t * cx;
        m.at(3, 2) = t * cy;
        m.at(3, 3) = k * f / (n * (f - n));
        m.at(3, 4) = t;
        m.at(4, 3) = -k * f / (f - n);
        return m;
    }
    m.at(1, 1) = o;
    m.at(2, 2) = -o;
    m.at(3, 3) = 1 / (f - n);
    m.at(4, 1) = cx;
    m.at(4, 2) = cy;
    m.at(4, 3) = -n / (f - n);
    m.at(4, 4) = 1;
    return m;
}

void ProjectVertices(Scene& scene, int width, int height, int c)
{
    const SceneCamera& camera = scene.SceneCameras[c];
    const float halfW = static_cast<float>(width) / 2, halfH = static_cast<float>(height) / 2;
    // The larger half scales both axes, which keeps proportions: a picture of 800 by 600 uses 400,
    // so the square view spans x 0 to 800 and y -100 to 700.
    const float s = halfW > halfH ? halfW : halfH;
    const Matrix4 p = ProjectionMatrix4(camera.fovTan * camera.near, camera.near, camera.far, s, s, halfW, halfH,
        camera.orthographic != 0, camera.orthoScale);
    for (int i = scene.SceneObjectRange.first; i <= scene.lastObject(); ++i) {
        const MeshObject& o = scene.object(i);
        if (o.visible != True)
            continue;
        for (int v = o.vertices.first; v <= RangeLast(o.vertices); ++v) {
            const Vec4 h = TransformPoint4(scene.CameraVertices[v], p);
            if (h.w != 0)
                scene.ScreenVertices[v] = ScaleVec3(Vec4ToVec3(h), 1 / h.w);
        }
    }
}

int CullAndSortFaces(Scene& scene, int c)
{
    const SceneCamera& camera = scene.SceneCameras[c];
    const Vec3 forward = DirectionFromAngles(camera.roll, camera.pitch, camera.yaw);
    const Vec3 back = SubtractVec3(camera.position, forward);
    // The camera's settings and the tables, read once: the stores below are floats too,
    // which the compiler could not otherwise tell apart from the camera's.
    const Vec3 eye = camera.position;
    const float fovTan = camera.fovTan;
    const bool orthographic = camera.orthographic == True, perspective = camera.orthographic != True;
    const bool allFacing = camera.drawBackFaces == True;
    const MeshFace* const faces = scene.MeshFaces.data();
    const Vec3* const world = scene.WorldVertices.data();
    const Vec3* const cameraSpace = scene.CameraVertices.data();
    const Vec3* const screen = scene.ScreenVertices.data();
    float* const keys = scene.FaceSortKeys.data();
    std::int16_t* const order = scene.FaceDrawOrder.data();
    Vec3* const normals = scene.FaceNormals.data();
    Vec3* const centroids = scene.FaceCentroids.data();
    const int bound = scene.vertexBound();
    auto indexable = [bound](int v) { return v >= 0 && v <= bound; };
    int n = 0;
    for (int i = scene.SceneObjectRange.first; i <= scene.lastObject(); ++i) {
        const MeshObject& o = scene.object(i);
        if (o.visible != True)
            continue;
        for (int f = o.faces.first; f <= RangeLast(o.faces); ++f) {
            const MeshFace& face = faces[f];
            const int v1 = face.corner1, v2 = face.corner2, v3 = face.corner3;
            if (!(indexable(v1) && indexable(v2) && indexable(v3)))
                continue;
            // Nothing is clipped: a face is dropped whole if one corner lies on or beyond the near
            // or far plane or, in perspective, outside the square view.
            const float z1 = screen[v1].z, z2 = screen[v2].z, z3 = screen[v3].z;
            if (!(z1 > 0 && z1 < 1 && z2 > 0 && z2 < 1 && z3 > 0 && z3 < 1))
                continue;
            if (perspective) {
                auto inView = [fovTan](Vec3 q) { return fovTan * q.z > std::fabs(q.x) && fovTan * q.z > std::fabs(q.y); };
                if (!(inView(cameraSpace[v1]) && inView(cameraSpace[v2]) && inView(cameraSpace[v3])))
                    continue;
            }
            const Vec3 a = world[v1], b = world[v2], d = world[v3];
            const Vec3 normal = TriangleNormal(a, b, d);
            const Vec3 centroid = TriangleCentroid(a, b, d);
            const bool facing = allFacing || CosAngleBetweenPositive(SubtractVec3(eye, centroid), normal)
                || (orthographic && CosAngleBetweenPositive(back, normal));
            if (!facing)
                continue;
            // The sum is negated so that rising keys run from far to near: three depths of 0.9
            // give -2.7, ahead of -1.5 for three of 0.5. Keys and order are packed by n, normals
            // and centroids stay indexed by face.
            keys[n] = -(z1 + z2 + z3);
            order[n] = static_cast<std::int16_t>(f);
            normals[f] = normal;
            centroids[f] = centroid;
            ++n;
        }
    }
    // A 0 ends the list, and DrawSceneFaces is not passed the count. Going from 10 faces to 6
    // clears entries 6 to 9 and stops at the old end.
    for (std::size_t k = n; k < scene.FaceDrawOrder.size() && scene.FaceDrawOrder[k] != 0; ++k)
        scene.FaceDrawOrder[k] = 0;
    QuickSortFaceKeys(scene.FaceSortKeys.data(), scene.FaceDrawOrder.data(), 0, n - 1);
    return n;
}

void RenderScene3D(Scene& scene, FacePainter& picture, int camera, std::int32_t wireColour)
{
    ClearUpperVectorState();
    UpdateObjectMatrices(scene);
    TransformToCameraSpace(scene, camera);
    ProjectVertices(scene, picture.width(), picture.height(), camera);
    CullAndSortFaces(scene, camera);
    DrawSceneFaces(scene, picture, camera, wireColour);
}

void PlaceSceneCamera(Scene& scene, int c, Vec3 target, float distance, float azimuth, float elevation)
{
    SceneCamera& camera = scene.SceneCameras[c];
    camera.pitch = elevation;
    camera.yaw = -azimuth;
    // Stepping back from the target along the viewing direction leaves the target straight ahead.
    // The camera's roll is not changed.
    camera.position = SubtractVec3(target, ScaleVec3(DirectionFromAngles(0, elevation, -azimuth), distance));
    camera.changed = True;
}

void ClearScene3D(Scene& scene, int keepObject, int keepCamera, int keepLight)
{
    DeleteMeshObjectsExcept(scene, keepObject);
    DeleteSceneCamerasExcept(scene, keepCamera);
    DeleteSceneLightsExcept(scene, keepLight);
}

}

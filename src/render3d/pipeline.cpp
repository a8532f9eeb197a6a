#include "render3d/pipeline.h"

#include "render3d/cameras_lights.h"
#include "render3d/face_drawing.h"
#include "render3d/face_geometry.h"
#include "render3d/object_table.h"

#include <cmath>

namespace render3d {

namespace {

Matrix4 placement(float roll, float pitch, float yaw, Vec3 position)
{
    Matrix4 m = MultiplyMatrix4(IdentityMatrix4(), RotationMatrix4(3, roll));
    m = MultiplyMatrix4(m, RotationMatrix4(1, pitch));
    m = MultiplyMatrix4(m, RotationMatrix4(2, yaw));
    return MultiplyMatrix4(m, TranslationMatrix4(position));
}

bool cornersIndexable(const Scene& scene, const MeshFace& face)
{
    const int bound = scene.vertexBound();
    return face.corner1 >= 0 && face.corner1 <= bound && face.corner2 >= 0 && face.corner2 <= bound
        && face.corner3 >= 0 && face.corner3 <= bound;
}

}

void UpdateObjectMatrices(Scene& scene)
{
    const int first = scene.SceneObjectRange.first, last = scene.lastObject();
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
                const Matrix4& parentMatrix = scene.object(o.parent).matrix;
                if (!MatricesEqual(parentMatrix, ZeroMatrix4()))
                    m = MultiplyMatrix4(m, parentMatrix);
            }
            o.matrix = m;
        }
        for (int v = o.vertices.first; v <= RangeLast(o.vertices); ++v)
            scene.WorldVertices[v] = TransformPoint(scene.MeshVertices[v], o.matrix);
    }
}

void TransformToCameraSpace(Scene& scene, int c)
{
    SceneCamera& camera = scene.SceneCameras[c];
    for (int i = scene.SceneObjectRange.first; i <= scene.lastObject(); ++i) {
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
    int n = 0;
    for (int i = scene.SceneObjectRange.first; i <= scene.lastObject(); ++i) {
        const MeshObject& o = scene.object(i);
        if (o.visible != True)
            continue;
        for (int f = o.faces.first; f <= RangeLast(o.faces); ++f) {
            const MeshFace& face = scene.MeshFaces[f];
            if (!cornersIndexable(scene, face))
                continue;
            const int corners[] = { face.corner1, face.corner2, face.corner3 };
            bool kept = true;
            for (int v : corners) {
                const float depth = scene.ScreenVertices[v].z;
                if (!(depth > 0 && depth < 1))
                    kept = false;
            }
            if (kept && camera.orthographic != True) {
                for (int v : corners) {
                    const Vec3 q = scene.CameraVertices[v];
                    if (!(camera.fovTan * q.z > std::fabs(q.x) && camera.fovTan * q.z > std::fabs(q.y)))
                        kept = false;
                }
            }
            if (!kept)
                continue;
            const Vec3 a = scene.WorldVertices[corners[0]], b = scene.WorldVertices[corners[1]],
                       c = scene.WorldVertices[corners[2]];
            const Vec3 normal = TriangleNormal(a, b, c);
            const Vec3 centroid = TriangleCentroid(a, b, c);
            const bool facing = camera.drawBackFaces == True
                || CosAngleBetween(SubtractVec3(camera.position, centroid), normal) > 0
                || (camera.orthographic == True && CosAngleBetween(back, normal) > 0);
            if (!facing)
                continue;
            scene.FaceSortKeys[n] = -(scene.ScreenVertices[corners[0]].z + scene.ScreenVertices[corners[1]].z
                + scene.ScreenVertices[corners[2]].z);
            scene.FaceDrawOrder[n] = static_cast<std::int16_t>(f);
            scene.FaceNormals[f] = normal;
            scene.FaceCentroids[f] = centroid;
            ++n;
        }
    }
    for (std::size_t k = n; k < scene.FaceDrawOrder.size() && scene.FaceDrawOrder[k] != 0; ++k)
        scene.FaceDrawOrder[k] = 0;
    QuickSortFaceKeys(scene.FaceSortKeys.data(), scene.FaceDrawOrder.data(), 0, n - 1);
    return n;
}

void RenderScene3D(Scene& scene, FacePainter& picture, int camera, std::int32_t wireColour)
{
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

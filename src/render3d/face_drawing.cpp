/*
 * Paints one frame from what culling and sorting left in the scene. DrawSceneFaces sets up the
 * picture for the camera's mode, fills FaceColours where the mode needs it, and then paints the
 * faces in FaceDrawOrder. Smooth mode instead works out VertexNormals and VertexColours in the
 * scene and paints gradients. Marks come last, so they lie over the faces. The colour arrays are
 * scratch space in the scene, which is why it is passed as non-const.
 */
#include "render3d/face_drawing.h"

#include "render3d/lighting.h"
#include "render3d/vector_state.h"

#include <array>
#include <bit>
#include <cstdint>

namespace render3d {

namespace {

constexpr int copyPen = 13, mergePen = 15, invert = 6;

// The list ends at its first 0; entries behind that are not part of the frame.
template <class Visit>
void forEachDrawnFace(const Scene& scene, Visit visit)
{
    for (const std::int16_t f : scene.FaceDrawOrder) {
        if (f == 0)
            break;
        visit(f);
    }
}

// Each face FaceDrawOrder lists once, in table order rather than drawing order: what is
// worked out for one face does not depend on the others, and in table order the face
// tables are read front to back instead of all over.
template <class Visit>
void forEachDrawnFaceInTableOrder(const Scene& scene, Visit visit)
{
    constexpr int wordBits = 64;
    // One bit per face index: face 130 sets bit 2 of word 2. HighestIndex + 1 has to be a multiple
    // of 64, or the highest faces would have no word.
    std::array<std::uint64_t, (HighestIndex + 1) / wordBits> listed {};
    forEachDrawnFace(scene, [&](int f) {
        if (f > 0)
            listed[f / wordBits] |= std::uint64_t { 1 } << (f % wordBits);
    });
    // Clearing the lowest set bit each time yields the faces in rising order and skips empty
    // words: bit 2 of word 2 gives 2 * 64 + 2 = 130 again.
    for (std::size_t word = 0; word < listed.size(); ++word)
        for (std::uint64_t bits = listed[word]; bits != 0; bits &= bits - 1)
            visit(static_cast<int>(word * wordBits) + std::countr_zero(bits));
}

ScreenPoint screenPointOf(const Scene& scene, int v) { return Vec3ToScreenPoint(scene.ScreenVertices[v]); }

std::uint16_t gradientChannel(std::int16_t component)
{
    // 255 becomes 65280, which still fits in 16 bits, while 256 would not. Values out of range
    // turn to 0 and are not clamped.
    return component >= 0 && component <= 255 ? static_cast<std::uint16_t>(component * 256) : 0;
}

// Works in separate passes over the same faces because corners are shared: a vertex needs the
// normals of all its drawn faces before it is lit, and its final colour before any triangle using
// it is painted.
void drawSmoothFaces(Scene& scene, FacePainter& picture, int camera)
{
    // Only corners of listed faces are cleared, as only those are summed and read below.
    forEachDrawnFace(scene, [&](int f) {
        const MeshFace& face = scene.MeshFaces[f];
        for (int v : { face.corner1, face.corner2, face.corner3 })
            scene.VertexNormals[v] = {};
    });
    forEachDrawnFace(scene, [&](int f) {
        const MeshFace& face = scene.MeshFaces[f];
        const Vec3 normal = scene.FaceNormals[f];
        for (int v : { face.corner1, face.corner2, face.corner3 })
            scene.VertexNormals[v] = AddVec3(scene.VertexNormals[v], normal);
    });
    const SceneLighting lighting(scene, camera);
    forEachDrawnFace(scene, [&](int f) {
        const MeshFace& face = scene.MeshFaces[f];
        // A shared vertex is lit once for each face that uses it, and the last face in drawing
        // order leaves the colour that all of them are painted with.
        for (int v : { face.corner1, face.corner2, face.corner3 })
            scene.VertexColours[v] = lighting.at(scene.MeshVertices[v], scene.VertexNormals[v], f);
    });
    forEachDrawnFace(scene, [&](int f) {
        const MeshFace& face = scene.MeshFaces[f];
        picture.gradientTriangle({ GradientCorner(scene.ScreenVertices[face.corner1], scene.VertexColours[face.corner1]),
            GradientCorner(scene.ScreenVertices[face.corner2], scene.VertexColours[face.corner2]),
            GradientCorner(scene.ScreenVertices[face.corner3], scene.VertexColours[face.corner3]) });
    });
}

void drawMarkObjects(const Scene& scene, FacePainter& picture)
{
    for (int i = scene.SceneObjectRange.first; i <= scene.lastObject(); ++i) {
        const MeshObject& o = scene.object(i);
        // One face alone does not make a mark: an object with a single real triangle also gets
        // this far, but its three vertices match no case below.
        if (o.visible != True || o.faces.count != 1)
            continue;
        const int v = o.vertices.first;
        const float depth = scene.ScreenVertices[v].z;
        // The first vertex decides for the whole mark. Written as a negation, the test also skips
        // a depth that is not a number.
        if (!(depth > 0 && depth < 1))
            continue;
        const ScreenPoint at = screenPointOf(scene, v);
        const std::int32_t colour = MeshColourToLong(scene.MeshFaces[o.faces.first].colour);
        switch (o.vertices.count) {
        case 1:
            if (o.name.empty())
                break;
            if (o.name.front() == '-') {
                picture.setDrawMode(copyPen);
                picture.pixel(at, colour);
            } else {
                picture.setForeColor(colour);
                picture.text(at, o.name);
            }
            break;
        case 2:
        case 4:
            // Every mark sets what it needs itself, because the face modes leave other settings
            // behind; modes 2 and 3, for example, end with outlines switched off, which would hide
            // a line.
            picture.setDrawMode(copyPen);
            picture.setDrawStyle(0);
            picture.setForeColor(colour);
            if (o.vertices.count == 2)
                picture.line(at, screenPointOf(scene, v + 1));
            else
                picture.bezier({ at, screenPointOf(scene, v + 1), screenPointOf(scene, v + 2), screenPointOf(scene, v + 3) });
            break;
        default:
            break;
        }
    }
}

}

GradientVertex GradientCorner(Vec3 screen, MeshColour colour)
{
    return { RoundToInt32(screen.x), RoundToInt32(screen.y), gradientChannel(colour.red), gradientChannel(colour.green),
        gradientChannel(colour.blue) };
}

void DrawSceneFaces(Scene& scene, FacePainter& picture, int camera, std::int32_t wireColour)
{
    const int mode = scene.SceneCameras[camera].renderMode;
    switch (mode) {
    case 0:
    case 1:
        picture.setDrawMode(copyPen);
        picture.setDrawStyle(0);
        // Modes 0 and 1 differ only here and in the colours: transparent for the bare wire frame,
        // solid for the flat fill.
        picture.setFillStyle(mode == 0 ? 1 : 0);
        picture.setForeColor(wireColour);
        break;
    case 2:
    case 3:
        picture.setDrawMode(mode == 2 ? copyPen : mergePen);
        picture.setDrawStyle(5);
        picture.setFillStyle(0);
        break;
    case 4:
        picture.setDrawMode(invert);
        picture.setDrawStyle(0);
        picture.setFillStyle(1);
        break;
    case 5:
        picture.setDrawMode(copyPen);
        break;
    default:
        break;
    }
    // The picture's settings may have run code that leaves the vector state for the lighting.
    ClearUpperVectorState();
    // Modes 0 and 4 leave FaceColours as it was. The polygon loop still passes those values on,
    // but with a transparent fill they do not show.
    if (mode == 1)
        forEachDrawnFaceInTableOrder(scene, [&](int f) { scene.FaceColours[f] = scene.MeshFaces[f].colour; });
    if (mode == 2 || mode == 3) {
        const SceneLighting lighting(scene, camera);
        // Table order is fine for the colours because each face writes only its own entry; the
        // painting below has to keep the far-to-near order.
        forEachDrawnFaceInTableOrder(
            scene, [&](int f) { scene.FaceColours[f] = lighting.at(scene.FaceCentroids[f], scene.FaceNormals[f], f); });
    }
    // A mode outside 0 to 5 paints no faces, yet the marks are still drawn.
    if (mode == 5)
        drawSmoothFaces(scene, picture, camera);
    else if (mode >= 0 && mode <= 4)
        forEachDrawnFace(scene, [&](int f) {
            const MeshFace& face = scene.MeshFaces[f];
            picture.polygon({ screenPointOf(scene, face.corner1), screenPointOf(scene, face.corner2),
                                screenPointOf(scene, face.corner3) },
                MeshColourToLong(scene.FaceColours[f]));
        });
    drawMarkObjects(scene, picture);
}

}

/*
 * Runs small hand-made scenes through the render pipeline and checks both what it leaves in the
 * scene tables and what it sends to the picture. Most tests place triangles, lines or points, call
 * RenderScene3D with a RecordingPainter, then read the screen vertices, FaceDrawOrder, the colours
 * and the recorded fills, gradients or marks. Picking works from the screen data of an earlier
 * render, and the geometry checks need UpdateObjectMatrices first, because they read world corners
 * and not mesh corners.
 */
#include "render3d/builders.h"
#include "render3d/face_drawing.h"
#include "render3d/face_geometry.h"
#include "render3d/lighting.h"
#include "render3d/object_editing.h"
#include "render3d/object_table.h"
#include "render3d/pipeline.h"

#include "recording_painter.h"
#include "scene_fixture.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

using namespace render3d;
using render3d::test::openScene;
using render3d::test::RecordingPainter;

namespace {

// One triangle with the given corners as an object of its own, coloured.
int triangleAt(Scene& scene, Vec3 a, Vec3 b, Vec3 c, MeshColour colour = { 200, 0, 0 })
{
    // Vertices and faces of different objects share the scene's tables, so the new object's ranges
    // say where its three corners and one face go.
    const int n = NewMeshObject(scene, 3, 1);
    const int first = scene.object(n).vertices.first;
    scene.MeshVertices[first] = a;
    scene.MeshVertices[first + 1] = b;
    scene.MeshVertices[first + 2] = c;
    MeshFace& face = scene.MeshFaces[scene.object(n).faces.first];
    // Corners are stored as indexes into the whole vertex table, not counted from the object's
    // first vertex, and are narrowed to 16 bits.
    face.corner1 = static_cast<std::int16_t>(first);
    face.corner2 = static_cast<std::int16_t>(first + 1);
    face.corner3 = static_cast<std::int16_t>(first + 2);
    face.colour = colour;
    face.shade = 0.5f;
    return n;
}

// Counts the entries of FaceDrawOrder before the first 0, which ends the list; entries 7, 4, 0
// give 2. The size check comes first so that a list filled to its end without a 0 is not read
// past.
int listedFaces(const Scene& scene)
{
    int n = 0;
    while (n < static_cast<int>(scene.FaceDrawOrder.size()) && scene.FaceDrawOrder[n] != 0)
        ++n;
    return n;
}

}

TEST(RenderPipeline, TheDefaultCameraProjectsTheOriginToThePictureCentre)
{
    Scene scene = openScene();
    const int n = triangleAt(scene, { 0, 0, 0 }, { 100, 0, 0 }, { 0, -50, 0 });
    RecordingPainter picture(400, 300);
    RenderScene3D(scene, picture, 1, 0);
    const int first = scene.object(n).vertices.first;
    const Vec3 origin = scene.ScreenVertices[first];
    EXPECT_NEAR(origin.x, 200, 1e-3f);
    EXPECT_NEAR(origin.y, 150, 1e-3f);
    // With the eye 400 away, near at 1 and far at 1600, this is far * (400 - near) / ((far - near)
    // * 400), about 0.9981. Depth is therefore not linear in distance and lies close to 1 even at
    // a quarter of the range.
    EXPECT_NEAR(origin.z, 1600.0 * 399 / (1599.0 * 400), 1e-5);
    // Half the picture width over tan(30 degrees) is 346.4 pixels, and a corner 100 to the side at
    // distance 400 lands 346.4 * 100 / 400 = 86.6 right of the centre.
    EXPECT_NEAR(scene.ScreenVertices[first + 1].x, 286.6f, 0.05f);
    EXPECT_TRUE(Vec3Equal(scene.SceneCameras[1].position, { 0, 0, -400 }));
    // Rendering a scene with a face clears the flag; the next test shows the case where it stays.
    EXPECT_EQ(scene.SceneCameras[1].changed, 0);
}

TEST(RenderPipeline, AnEmptySceneDrawsNothingAndKeepsTheCameraFlagged)
{
    Scene scene = openScene();
    RecordingPainter picture(400, 300);
    RenderScene3D(scene, picture, 1, 0);
    EXPECT_TRUE(picture.polygons.empty());
    // With no object to draw, the camera's pending change stays on record for a later frame.
    EXPECT_EQ(scene.SceneCameras[1].changed, True);
}

TEST(RenderPipeline, OnlyFacesTurnedToTheCameraAndWhollyInViewAreListed)
{
    Scene scene = openScene();
    PlaceSceneCamera(scene, 1, { 0, 0, 400 }, 400, 0, 0); // at the origin looking along +z
    // Centre, up, right runs clockwise on the picture, which is the winding of a face turned to
    // the camera.
    const int front = triangleAt(scene, { 0, 0, 10 }, { 0, 1, 10 }, { 1, 0, 10 });
    triangleAt(scene, { 0, 0, 10 }, { 1, 0, 10 }, { 0, 1, 10 }); // anticlockwise on the picture
    triangleAt(scene, { 0, 0, 0.5f }, { 0, 1, 10 }, { 1, 0, 10 }); // a corner nearer than near
    triangleAt(scene, { 0, 0, 10 }, { 0, 1, 10 }, { 100, 0, 10 }); // a corner outside the pyramid
    triangleAt(scene, { 0, 0, 10 }, { 0, 1, 10 }, { 1, 0, 2000 }); // a corner past far
    // The side of the view pyramid lies 30 degrees off the axis, so at depth 10 it is 5.77 from
    // the centre. A corner exactly there counts as outside.
    const float edge = static_cast<float>(10 * std::tan(std::numbers::pi / 6));
    triangleAt(scene, { 0, 0, 10 }, { 0, 1, 10 }, { edge, 0, 10 }); // a corner on the pyramid
    RecordingPainter picture(400, 300);
    RenderScene3D(scene, picture, 1, 0);
    ASSERT_EQ(listedFaces(scene), 1);
    EXPECT_EQ(scene.FaceDrawOrder[0], scene.object(front).faces.first);

    scene.SceneCameras[1].drawBackFaces = True;
    // Culls again from the vertices the render already computed. The anticlockwise face now joins
    // the front one, while the three faces with a corner out of view stay out, since the back-face
    // setting does not relax that test.
    CullAndSortFaces(scene, 1);
    EXPECT_EQ(listedFaces(scene), 2);
}

TEST(RenderPipeline, FacesArePaintedFarthestFirstAndHiddenObjectsNotAtAll)
{
    Scene scene = openScene();
    // The near triangle is made before the far one, so painting in table order would give the
    // wrong result. From the eye at z = -400 their distances are 400 and 700.
    const int near = triangleAt(scene, { 0, 0, 0 }, { 0, 50, 0 }, { 50, 0, 0 }, { 0, 0, 255 });
    const int far = triangleAt(scene, { 0, 0, 300 }, { 0, 50, 300 }, { 50, 0, 300 }, { 255, 0, 0 });
    const int hidden = triangleAt(scene, { 0, 0, 100 }, { 0, 50, 100 }, { 50, 0, 100 });
    scene.object(hidden).visible = 0;
    scene.SceneCameras[1].renderMode = 1;
    RecordingPainter picture(400, 300);
    RenderScene3D(scene, picture, 1, 0x00FF00);
    ASSERT_EQ(picture.fills.size(), 2u);
    // Red sits in the low byte of a packed colour and blue in the third, so 255 is the far red
    // face and 255 << 16 the near blue one. Mode 1 passes the face colours on without lighting,
    // despite the shade of 0.5.
    EXPECT_EQ(picture.fills[0], 255);
    EXPECT_EQ(picture.fills[1], 255 << 16);
    EXPECT_EQ(scene.FaceDrawOrder[0], scene.object(far).faces.first);
    EXPECT_EQ(scene.FaceDrawOrder[1], scene.object(near).faces.first);
    // The last argument of RenderScene3D ends up as the picture's foreground colour.
    EXPECT_EQ(picture.foreColor, 0x00FF00);
    EXPECT_EQ(picture.fillStyle, 0);
    // The hidden object still gets world vertices.
    EXPECT_FLOAT_EQ(scene.WorldVertices[scene.object(hidden).vertices.first].z, 100);
}

TEST(RenderPipeline, EachModeSetsThePictureAndColoursItsFaces)
{
    // One row holds the picture settings expected after a render in that mode, and whether the
    // face arrives as a polygon or as a gradient.
    struct Case {
        int mode, drawMode, drawStyle, fillStyle;
        bool polygons, gradients;
    };
    const Case cases[] = { { 0, 13, 0, 1, true, false }, { 1, 13, 0, 0, true, false }, { 2, 13, 5, 0, true, false },
        { 3, 15, 5, 0, true, false }, { 4, 6, 0, 1, true, false }, { 5, 13, -1, -1, false, true } };
    // Scene and painter are made anew for each mode, so settings left by one case cannot satisfy
    // the next.
    for (const Case& c : cases) {
        Scene scene = openScene();
        triangleAt(scene, { -50, 0, 0 }, { 0, 50, 0 }, { 50, 0, 0 });
        scene.SceneCameras[1].renderMode = static_cast<std::int16_t>(c.mode);
        RecordingPainter picture(400, 300);
        RenderScene3D(scene, picture, 1, 0);
        EXPECT_EQ(picture.drawMode, c.drawMode) << c.mode;
        EXPECT_EQ(picture.drawStyle, c.drawStyle) << c.mode;
        EXPECT_EQ(picture.fillStyle, c.fillStyle) << c.mode;
        EXPECT_EQ(picture.polygons.size(), c.polygons ? 1u : 0u) << c.mode;
        EXPECT_EQ(picture.gradients.size(), c.gradients ? 1u : 0u) << c.mode;
        if (c.mode == 2) { // the light at the eye faces it head on: (228, 128, 128)
            // The numbers fit an even blend of the face colour with white at shade 0.5: 200 / 2 +
            // 255 / 2 = 227.5 gives 228, and 0 + 127.5 gives 128.
            EXPECT_EQ(picture.fills[0], 228 + 128 * 256 + 128 * 65536);
        }
    }
}

TEST(RenderPipeline, SmoothShadingSharesCornersLitFromTheNearestFace)
{
    Scene scene = openScene();
    scene.SceneCameras[1].renderMode = 5;
    const int n = NewMeshObject(scene, 4, 2);
    const int v = scene.object(n).vertices.first, f = scene.object(n).faces.first;
    scene.MeshVertices[v] = { -50, 0, 0 };
    scene.MeshVertices[v + 1] = { 0, 50, 0 };
    scene.MeshVertices[v + 2] = { 50, 0, 0 };
    // Sets the second face's centre at z = -10 / 3, a little nearer to the eye than the first face
    // at z = 0, so it is handled last and its colour stays in the two shared corners.
    scene.MeshVertices[v + 3] = { 0, -50, -10 };
    scene.MeshFaces[f] = { static_cast<std::int16_t>(v), static_cast<std::int16_t>(v + 1), static_cast<std::int16_t>(v + 2), { 255, 0, 0 }, 0 };
    scene.MeshFaces[f + 1] = { static_cast<std::int16_t>(v), static_cast<std::int16_t>(v + 2), static_cast<std::int16_t>(v + 3), { 0, 0, 255 }, 0 };
    RecordingPainter picture(400, 300);
    RenderScene3D(scene, picture, 1, 0);
    ASSERT_EQ(picture.gradients.size(), 2u);
    // Shade 0 shows the face colour itself; the shared corners take the nearer, blue face's.
    EXPECT_EQ(scene.VertexColours[v].blue, 255);
    // This corner belongs to the red face alone, so nothing overwrites it.
    EXPECT_EQ(scene.VertexColours[v + 1].red, 255);
    EXPECT_EQ(picture.gradients[1][0].blue, 255 * 256);
    // A channel is scaled by 256 and behaves as a sixteen-bit value: 255 becomes 65280, while 256
    // would be 65536 and wraps to 0.
    EXPECT_EQ(GradientCorner({}, { 256, 255, 0 }).red, 0);
    EXPECT_EQ(GradientCorner({}, { 256, 255, 0 }).green, 65280);
}

TEST(RenderPipeline, MarksAreDrawnOverTheFacesByTheirVertexCount)
{
    Scene scene = openScene();
    BuildMeshPoint(scene, { 0, 0, 0 });
    scene.object(1).name = base::Text("-P");
    BuildMeshNamedPoint(scene, "Nord", { 0, 0, 0 });
    BuildMeshNamedPoint(scene, "", { 0, 0, 0 });
    // The second end lies behind the eye at z = -400, yet the line is drawn, because its first
    // vertex decides.
    BuildMeshLine(scene, { 0, 0, 0 }, { 0, 0, -1000 });
    BuildMeshLine(scene, { 0, 0, -1000 }, { 0, 0, 0 }); // its first vertex behind the camera
    RecordingPainter picture(400, 300);
    RenderScene3D(scene, picture, 1, 0);
    ASSERT_EQ(picture.marks.size(), 3u);
    EXPECT_EQ(picture.marks[0], "pixel 200,150 0");
    EXPECT_EQ(picture.marks[1], "text 200,150 Nord");
    // Just the start is compared; the other end comes from a point behind the camera.
    EXPECT_EQ(picture.marks[2].substr(0, 13), "line 200,150 ");
}

TEST(RenderPipeline, TheCameraOrbitsItsTarget)
{
    Scene scene = openScene();
    // The angle swings the eye round the target: angle 0 puts it at z = -400, a quarter turn at x
    // = 400.
    PlaceSceneCamera(scene, 1, {}, 400, static_cast<float>(std::numbers::pi / 2), 0);
    const Vec3 p = scene.SceneCameras[1].position;
    EXPECT_NEAR(p.x, 400, 1e-3f);
    EXPECT_NEAR(p.z, 0, 1e-3f);
    const SceneCamera& camera = scene.SceneCameras[1];
    const Vec3 forward = DirectionFromAngles(camera.roll, camera.pitch, camera.yaw);
    // The stored angles turn the view back towards the target, here along -x.
    EXPECT_NEAR(forward.x, -1, 1e-6f);
    ClearScene3D(scene, 0, 0, 0);
    EXPECT_EQ(scene.SceneCameraRange.count, 0);
    EXPECT_EQ(scene.SceneLightRange.count, 0);
    // After clearing, the first request gets camera 1; the same request again gets 0, which means
    // no camera.
    EXPECT_EQ(NewSceneCamera(scene, 1), 1);
    EXPECT_EQ(NewSceneCamera(scene, 1), 0);
    EXPECT_LT(scene.SceneCameras[1].fovTan, 0); // tan(30 radians)
}

TEST(FacePicking, TheNearestFaceUnderThePointIsPicked)
{
    Scene scene = openScene();
    EXPECT_EQ(PickMeshFaceAtPoint(scene, { 200, 150 }), 0);
    const int far = triangleAt(scene, { -100, -100, 100 }, { -100, 100, 100 }, { 100, -100, 100 });
    const int near = triangleAt(scene, { -50, -50, 0 }, { -50, 50, 0 }, { 50, -50, 0 });
    RecordingPainter picture(400, 300);
    RenderScene3D(scene, picture, 1, 0);
    // Both triangles cover this point, so distance decides.
    EXPECT_EQ(PickMeshFaceAtPoint(scene, { 190, 160 }), scene.object(near).faces.first);
    // The near triangle's left side projects to x = 156.7 and the far one's to 130.7, so at x =
    // 140 just the far one is hit.
    EXPECT_EQ(PickMeshFaceAtPoint(scene, { 140, 200 }), scene.object(far).faces.first);
    EXPECT_EQ(PickMeshFaceAtPoint(scene, { 5, 5 }), 0);
    EXPECT_FALSE(PointOnRightOfEdge({ 0, 0 }, { 10, 0 }, { 5, 0 }));

    // Screen corners (0, 0), (10, 0), (0, 10): (2, 2) is inside, an edge point is not.
    Scene flat = openScene();
    const int n = NewMeshObject(flat, 3, 1);
    const int v = flat.object(n).vertices.first;
    // Screen corners are written directly, which tests the inside check without any projection.
    flat.ScreenVertices[v] = { 0, 0, 0.5f };
    flat.ScreenVertices[v + 1] = { 10, 0, 0.5f };
    flat.ScreenVertices[v + 2] = { 0, 10, 0.5f };
    MeshFace& face = flat.MeshFaces[flat.object(n).faces.first];
    face = { static_cast<std::int16_t>(v), static_cast<std::int16_t>(v + 1), static_cast<std::int16_t>(v + 2), {}, 0 };
    const int f = flat.object(n).faces.first;
    EXPECT_TRUE(IsPointInMeshFace(flat, { 2, 2 }, f));
    EXPECT_FALSE(IsPointInMeshFace(flat, { 5, 0 }, f));
    // Swapping two corners reverses the winding, and the same point no longer counts as inside.
    std::swap(face.corner2, face.corner3);
    EXPECT_FALSE(IsPointInMeshFace(flat, { 2, 2 }, f));
}

TEST(FaceGeometry, CentroidAndNormalComeFromTheWorldCorners)
{
    Scene scene = openScene();
    const int n = triangleAt(scene, { 0, 0, 0 }, { 3, 0, 0 }, { 0, 3, 0 });
    scene.object(n).position = { 1, 1, 1 };
    UpdateObjectMatrices(scene);
    const int f = scene.object(n).faces.first;
    const Vec3 centre = FaceCentroid(scene, f);
    // The corners' x values 1, 4 and 1 average to 2 once the object's position is added.
    EXPECT_FLOAT_EQ(centre.x, 2);
    EXPECT_FLOAT_EQ(centre.z, 1);
    // The normal is the plain cross product of two edges, (3, 0, 0) and (0, 3, 0), and is not
    // scaled to length 1.
    EXPECT_TRUE(Vec3Equal(FaceNormal(scene, f), { 0, 0, 9 }));
    // Two equal corners leave the face without area; its normal is then the zero vector.
    scene.MeshVertices[scene.object(n).vertices.first + 2] = { 3, 0, 0 };
    UpdateObjectMatrices(scene);
    EXPECT_TRUE(Vec3Equal(FaceNormal(scene, f), {}));
}

TEST(RenderPipeline, EveryListedFaceIsLitOnceFromItsNormalAndCentre)
{
    // Faces are lit in table order, away from the drawing order; each listed face gets the
    // colour of its own centre and normal, and the faces left out keep theirs.
    Scene scene = openScene();
    const int sphere = BuildMeshSphere(scene, 120, 24, 16);
    const int box = BuildMeshBox(scene, { 60, 60, 60 });
    scene.object(box).position = { 100, 50, -150 };
    scene.object(box).changed = True;
    for (int n : { sphere, box })
        for (int f = scene.object(n).faces.first; f <= RangeLast(scene.object(n).faces); ++f) {
            // Colour and shade vary with the face number, so a face lit with a neighbour's data
            // would show up.
            scene.MeshFaces[f].colour = { static_cast<std::int16_t>(f % 256), static_cast<std::int16_t>(f * 7 % 256), 90 };
            scene.MeshFaces[f].shade = static_cast<float>(f % 11) / 10;
            // -1 marks a face that lighting has not written.
            scene.FaceColours[f] = { -1, -1, -1 };
        }
    scene.SceneCameras[1].renderMode = 2;
    RecordingPainter picture(400, 300);
    RenderScene3D(scene, picture, 1, 0);
    const int listed = listedFaces(scene);
    // Guards against a pass on an almost empty list.
    ASSERT_GT(listed, 100);
    ASSERT_EQ(picture.fills.size(), static_cast<std::size_t>(listed));
    std::vector<bool> seen(scene.MeshFaces.size());
    for (int k = 0; k < listed; ++k) {
        const int f = scene.FaceDrawOrder[k];
        seen[f] = true;
        const MeshColour lit = LightScenePoint(scene, scene.FaceCentroids[f], scene.FaceNormals[f], f, 1);
        EXPECT_EQ(MeshColourToLong(scene.FaceColours[f]), MeshColourToLong(lit)) << f;
        // Fills are recorded in drawing order, so fill k belongs to entry k of the list.
        EXPECT_EQ(picture.fills[k], MeshColourToLong(lit)) << f;
    }
    for (int n : { sphere, box })
        for (int f = scene.object(n).faces.first; f <= RangeLast(scene.object(n).faces); ++f)
            if (!seen[f]) {
                EXPECT_EQ(scene.FaceColours[f].red, -1) << f;
            }
}

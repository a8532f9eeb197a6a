// Renders a scene of 20,000 faces into a 640 x 480 picture frame and prints frames per
// second against the floor of painting the same projected triangles with QPainter alone,
// and the ratio of times per frame: the lit flat mode (filled faces, no outline) against
// filling them, the flat-colour mode (filled and outlined) against filling and outlining.
// Then renders scenes of 1,000, 10,000 and 20,000 faces (a grid is built beside its copy, so
// larger grids do not fit 32,767 faces) and prints the time per face at each.
//
//   build/benchmarks/scene3d_benchmark [frames]

#include "render3d/builders.h"
#include "render3d/cameras_lights.h"
#include "render3d/face_painter.h"
#include "render3d/object_editing.h"
#include "render3d/pipeline.h"
#include "render3d/subdivision.h"
#include "runwindow/statements/scene3d/scene_painter.h"

#include "forms/picture_surface.h"
#include "gfx/color.h"

#include <QGuiApplication>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// Grids of cellsAcross x cellsDeep cells turned to the camera, one above the other, in
// random colours: two faces a cell.
render3d::Scene gridScene(int grids = 2, int cellsAcross = 100, int cellsDeep = 50)
{
    render3d::Scene scene;
    scene.size({ 32767, 32767, 10 });
    render3d::ResetSceneRanges(scene);
    render3d::NewSceneCamera(scene, std::numbers::pi / 180);
    render3d::NewSceneLight(scene);
    render3d::PlaceSceneCamera(scene, 1, {}, 400, 0, 0);
    scene.SceneLights[1].position = scene.SceneCameras[1].position;
    for (int g = 0; g < grids; ++g) {
        const float height = grids == 1 ? 0.0f : 150.0f * static_cast<float>(g) / static_cast<float>(grids - 1) - 75.0f;
        const int grid = render3d::BuildMeshGrid(scene, 400, 300.0f / static_cast<float>(grids), cellsAcross, cellsDeep, false);
        if (grid == 0) {
            std::fprintf(stderr, "the grid does not fit the scene\n");
            std::exit(1);
        }
        render3d::TransformMeshObject(scene, grid, render3d::RotationMatrix4(1, static_cast<float>(-std::numbers::pi / 2)));
        render3d::CentreMeshObject(scene, grid);
        render3d::TransformMeshObject(scene, grid, render3d::TranslationMatrix4({ 0, height, 0 }));
        render3d::RandomizeMeshColours(scene, grid);
    }
    return scene;
}

// Seconds per frame of `frames` frames.
double secondsPerFrame(int frames, const auto& frame)
{
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i)
        frame();
    return std::chrono::duration<double>(Clock::now() - start).count() / frames;
}

// The best seconds per frame of each of the two over seven rounds that take them in turn, so
// that a busy machine disturbs both alike.
std::pair<double, double> bestSecondsPerFrame(int frames, const auto& first, const auto& second)
{
    first();
    second();
    double bestFirst = 1e9, bestSecond = 1e9;
    for (int round = 0; round < 7; ++round) {
        bestFirst = std::min(bestFirst, secondsPerFrame(frames, first));
        bestSecond = std::min(bestSecond, secondsPerFrame(frames, second));
    }
    return { bestFirst, bestSecond };
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    render3d::Scene scene = gridScene();
    forms::PictureSurface surface;
    surface.resize(640, 480);

    auto engineFrame = [&](int mode) {
        scene.SceneCameras[1].renderMode = static_cast<std::int16_t>(mode);
        return [&scene, &surface, mode] {
            surface.cls();
            runwindow::ScenePainter painter(surface);
            render3d::RenderScene3D(scene, painter, 1, 0);
        };
    };

    // The floor: the triangles of the last render in the same order and colours, filled and
    // outlined in black when `outlined`.
    auto floorFrame = [&](bool outlined) {
        surface.cls();
        QPainter painter(&surface.image());
        painter.setPen(outlined ? QPen(Qt::black, 0) : QPen(Qt::NoPen));
        for (const std::int16_t f : scene.FaceDrawOrder) {
            if (f == 0)
                break;
            const render3d::MeshFace& face = scene.MeshFaces[f];
            QPoint points[3];
            int k = 0;
            for (int v : { face.corner1, face.corner2, face.corner3 }) {
                const render3d::ScreenPoint p = render3d::Vec3ToScreenPoint(scene.ScreenVertices[v]);
                points[k++] = QPoint(p.x, p.y);
            }
            painter.setBrush(gfx::toQColor(static_cast<gfx::Rgb>(render3d::MeshColourToLong(scene.FaceColours[f]))));
            painter.drawPolygon(points, 3);
        }
    };

    int drawn = 0;
    std::printf("%-34s %10s %10s\n", "20,000 faces, 640 x 480", "frames/s", "ratio");
    for (int mode : { 2, 1 }) {
        const bool outlined = mode == 1;
        const auto [engine, floor] = bestSecondsPerFrame(frames, engineFrame(mode), [&] { floorFrame(outlined); });
        drawn = 0;
        while (drawn < static_cast<int>(scene.FaceDrawOrder.size()) && scene.FaceDrawOrder[drawn] != 0)
            ++drawn;
        std::printf("%-34s %10.1f\n", outlined ? "QPainter, filled and outlined" : "QPainter, filled", 1 / floor);
        std::printf("%-34s %10.1f %10.2f\n", outlined ? "  engine, flat colours (mode 1)" : "  engine, lit flat faces (mode 2)",
            1 / engine, engine / floor);
    }
    std::printf("faces painted per frame: %d\n", drawn);

    struct Size {
        int faces, grids, across, deep;
    };
    for (const Size size : { Size { 1000, 1, 25, 20 }, Size { 10000, 1, 100, 50 }, Size { 20000, 2, 100, 50 } }) {
        render3d::Scene sized = gridScene(size.grids, size.across, size.deep);
        sized.SceneCameras[1].renderMode = 2;
        const double seconds = secondsPerFrame(frames, [&] {
            runwindow::ScenePainter painter(surface);
            render3d::RenderScene3D(sized, painter, 1, 0);
        });
        std::printf("%6d faces, lit flat (mode 2): %6.3f us per face\n", size.faces, seconds / size.faces * 1e6);
    }
    return 0;
}

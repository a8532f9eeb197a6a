// One scene of several objects in each render mode, in a run window captured as a person sees
// it: from the screen under an X server.

#include "window_run.h"

#include "render3d/maths.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/scene3d/scene3d_state.h"

#include "forms/picture_box.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

// One scene of several objects in each render mode, kept as a capture per mode. The frame's
// back colour shows where nothing is drawn; the box's front face, turned to the camera,
// shows its colour at its centroid.
struct Scene3DCapture : ::testing::Test, test::WindowRun {
    static constexpr QRgb background = qRgb(0x33, 0x33, 0x33);

    bool start(std::initializer_list<std::string> lines)
    {
        std::string text = "!\tKIV\r\nPAGE(A,640,480)\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        return WindowRun::start({ text + "TERMINE(B)\r\n" });
    }
    Scene3DState& state() { return scene3DState(); }
    ~Scene3DCapture() override
    {
        if (state().open())
            state().close();
        state().resetForRun();
    }

    // The picture of the mode, as the run window shows it.
    QImage render(int mode)
    {
        EXPECT_TRUE(start({ "IMAGE(A,2,10,10,320,240,0,0,0,3355443,0,0)", "SCENE3D(A,2)",
            "OBJET3D(A,boite,120,120,120,255,b)", "OBJET3D(C,boule,40,12,8,65280,s)", "OBJET3D(U,s,120,40,0)",
            "OBJET3D(J,tore,50,12,16,8,16711680,t)", "OBJET3D(U,t,-110,-60,40)", "OBJET3D(M,Nord,0,90,0,16777215,n)",
            "OBJET3D(L,axe,-150,-100,0,150,-100,0,65535,l)", "SCENE3D(K,16777215)", "SCENE3D(D,10,20,400)",
            "SCENE3D(G," + std::to_string(mode) + ")", "SCENE3D(C)" }));
        window->show();
        QApplication::processEvents();
        const bool onScreen = QGuiApplication::platformName() == "xcb";
        if (onScreen) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        const QImage shot = onScreen ? window->screen()->grabWindow(window->winId()).toImage() : window->grab().toImage();
        const QString out = qEnvironmentVariable("QAROS_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(out);
        EXPECT_TRUE(shot.save(out + QString("/scene3d_mode_%1.png").arg(mode)));
        return pictureFrame(*window, 2)->surface().image();
    }

    // The nearest face of the box and the pixel at the centre of its projected corners.
    std::pair<int, QPoint> boxFrontFace()
    {
        const render3d::Scene& scene = state().scene;
        int nearest = 0;
        for (const std::int16_t f : scene.FaceDrawOrder) {
            if (f == 0)
                break;
            if (f <= render3d::RangeLast(scene.object(1).faces))
                nearest = f;
        }
        const render3d::MeshFace& face = scene.MeshFaces[nearest];
        float x = 0, y = 0;
        for (int v : { face.corner1, face.corner2, face.corner3 }) {
            x += scene.ScreenVertices[v].x / 3;
            y += scene.ScreenVertices[v].y / 3;
        }
        return { nearest, QPoint(static_cast<int>(x), static_cast<int>(y)) };
    }
};

TEST_F(Scene3DCapture, EachRenderModePaintsTheScene)
{
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        const QImage picture = render(mode);
        ASSERT_EQ(picture.size(), QSize(320, 240));
        EXPECT_EQ(picture.pixel(2, 2) | 0xFF000000u, background);
        const auto [face, centre] = boxFrontFace();
        ASSERT_NE(face, 0);
        const QRgb atCentre = picture.pixel(centre) | 0xFF000000u;
        const render3d::MeshColour lit = state().scene.FaceColours[face];
        switch (mode) {
        case 0:
        case 4: // outlines only
            EXPECT_EQ(atCentre, background);
            break;
        case 1:
            EXPECT_EQ(atCentre, qRgb(255, 0, 0));
            break;
        case 2:
            EXPECT_EQ(atCentre, qRgb(lit.red, lit.green, lit.blue));
            break;
        case 3: // merged into the back colour
            EXPECT_EQ(atCentre, qRgb(lit.red | 0x33, lit.green | 0x33, lit.blue | 0x33));
            break;
        case 5:
            EXPECT_NE(atCentre, background);
            EXPECT_GT(qRed(atCentre), qGreen(atCentre));
            break;
        }
        int drawn = 0;
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4)
                drawn += (picture.pixel(x, y) | 0xFF000000u) != background;
        EXPECT_GT(drawn, 40);
        window.reset();
    }
}

}

/*
 * Opens the file manager, the table builder and the gadget window one after the other, saves a
 * picture of each and checks that something was drawn. The checks are coarse: a minimum number of
 * different colours, plus dark pixels where the file manager has its title. Each window is closed
 * before the next is shown, because under X the pictures are read from the screen.
 */
#include "filemanager/file_manager.h"
#include "gadget/gadget_window.h"
#include "tablebuilder/table_builder.h"

#include "base/keyword_table.h"
#include "editor/program_engine.h"
#include "kiv/engine/engine.h"
#include "support/test_output.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <fstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// What the window shows, from the screen under a real X server; saved under name.
QImage capture(QWidget& window, const char* name)
{
    window.show();
    window.raise();
    // An unexposed window has nothing on the screen yet. The short wait that follows leaves time
    // for painting.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    QImage shot = window.grab().toImage();
    if (QGuiApplication::platformName() == "xcb")
        shot = window.screen()->grabWindow(0, window.x(), window.y(), window.width(), window.height()).toImage();
    shot.save(QString::fromStdString((qaros::test::outputFolder() / name).string()));
    return shot;
}

// Tells a drawn window from a blank one, which would give a single colour. Every third pixel in
// both directions is read, so a 90 by 90 picture needs 900 reads instead of 8100.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

TEST(Screens, FileManagerTableBuilderAndGadgetWindow)
{
    const fs::path root = qaros::test::scratchFolder("tool_screens");
    const fs::path install = root / "qaros";
    fs::create_directories(install / "projets" / "Bank-D");
    fs::copy(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "ani1.gif", install / "ani1.gif");
    for (const char* name : { "lettre.txt", "photo.jpg", "notes.rtf" })
        std::ofstream(root / name) << name;
    fs::create_directories(root / "documents");
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    editor::CompilerEngine engine { kivEngine, keywords };
    std::string desktopFolder = "projets";
    // Holds the addresses of the locals above. They are declared before the windows, so they are
    // destroyed after them.
    const launcher::LaunchContext launch { &engine, nullptr, &keywords, &desktopFolder, &kivEngine.RestrictedMode, {} };

    filemanager::FileManagerServices services;
    services.installFolder = install;
    // A fixed area, so it does not vary with the screen of the machine.
    services.workArea = QRect(0, 0, 1600, 900);
    services.startFolder = base::fileNameText(root);
    services.launch = launch;
    filemanager::FileManagerWindow manager(services);
    manager.loadWindow();
    const QImage shot = capture(manager, "screen-file-manager.png");
    EXPECT_GT(colourCount(shot), 8);
    // The window's title, in the tab of the top left frame above the first pane.
    int dark = 0;
    // Scans 330 by 22 pixels at fixed window coordinates; moving the title means changing these
    // bounds.
    for (int y = 8; y < 30; ++y)
        for (int x = 20; x < 350; ++x)
            dark += qGray(shot.pixel(x, y)) < 96;
    EXPECT_GT(dark, 100) << "the title \"GESTION DE FICHIER\" is drawn";
    manager.close();

    tablebuilder::Frmtb1 fields;
    fields.arlin2 = base::fileNameText(root) + "/";
    fields.services.installFolder = install;
    tablebuilder::TableBuilderWindow builder(fields);
    builder.loadDialog();
    // The layout is applied after loading and before the picture is taken, so the picture shows
    // layout 2.
    builder.applyLayout(2);
    EXPECT_GT(colourCount(capture(builder, "screen-table-builder.png")), 8);
    builder.close();

    gadget::GadgetWindow bar({ install, launch, {} });
    bar.loadWindow();
    EXPECT_GT(colourCount(capture(bar, "screen-gadget.png")), 4);
    bar.close();
}

}

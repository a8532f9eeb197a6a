// The editor's file commands on pictures whose names hold accents, symbols and capitals, in an
// install folder under such a path, driven through its menu and the picture chooser on the screen:
// each name is listed, opened and stored as itself, and a store replaces the file it opened.

#include "editor_fixture.h"

#include "../common/dialog_driver.h"

#include "controls/flat_button.h"
#include "forms/list_box.h"
#include "gfx/picture.h"
#include "imageeditor/editor_dialogs.h"
#include "imageeditor/opener.h"
#include "qttext/qt_text.h"
#include "support/list_rows.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace imageeditor;
using common::test::click;
using common::test::whenModal;
namespace fs = std::filesystem;

struct PictureName {
    const char* utf8;
    int format; // a gfx::PictureFormat, 0 for a compressed picture
};

const PictureName names[] = {
    { "\u00c9t\u00e9.png", gfx::Png },
    { "Th\u00e9\u00e2tre \u00c9t\u00e9.bmp", gfx::Bmp },
    { "Mon Caf\u00e9.jpg", gfx::Jpeg },
    { "\u0153uvre.gif", gfx::Gif },
    { "prix \u20ac.cbm", 0 },
    { "\u00abcitation\u00bb.png", gfx::Png },
    { "Photo \u00c9t\u00e9.JPG", gfx::Jpeg },
    { "MAJUSCULES.PNG", gfx::Png },
};

// Red on the left, blue on the right: mirrored, the left turns blue, in every format.
QImage halves()
{
    QImage picture(40, 24, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, x < picture.width() / 2 ? qRgb(230, 20, 20) : qRgb(20, 20, 230));
    return picture;
}

bool leftIsBlue(const QImage& picture)
{
    const QRgb left = picture.pixel(3, picture.height() / 2);
    return qBlue(left) > 180 && qRed(left) < 80;
}

void writePicture(const fs::path& file, int format)
{
    ASSERT_TRUE(format == 0 ? gfx::saveCompressedPicture(halves(), file) : gfx::savePicture(halves(), file, format, 95));
}

std::set<std::string> entries(const fs::path& folder)
{
    std::set<std::string> all;
    for (const auto& entry : fs::directory_iterator(folder))
        all.insert(entry.path().filename());
    return all;
}

// A click on the main menu's entry, on the screen.
void chooseMenuEntry(ImageEditorWindow& window, const std::string& key)
{
    QMenu* menu = window.mainMenu();
    menu->popup(window.mainMenuButton()->mapToGlobal(QPoint(0, window.mainMenuButton()->height())));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QAction* entry = window.mainMenuEntry(key);
    ASSERT_NE(entry, nullptr) << key;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

// In the picture chooser: the rows the file list shows, then a click on the row of name and on the
// confirming button.
void pickInChooser(const QString& name, QStringList& shown)
{
    whenModal("Frmfichier2", [name, &shown](forms::Form& form) {
        QListView* files = listViewOf(*form.control("File1"));
        for (int row = 0; row < files->model()->rowCount(); ++row)
            shown << rowText(*files, row);
        const int row = static_cast<int>(shown.indexOf(name));
        if (row >= 0)
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, rowCenter(*files, row));
        click(*form.control("Label1", 2));
    });
}

TEST(EditorScreens, PicturesOfEveryNameOpenAndAreStoredUnderTheirOwnName)
{
    test::EditorFixture f("Marie \u00c9lo\u00efse/Dossier \u00c9t\u00e9");
    const fs::path folder = f.install / "image";
    fs::create_directories(folder);
    std::set<std::string> written;
    for (const PictureName& name : names) {
        writePicture(folder / name.utf8, name.format);
        written.insert(name.utf8);
    }
    LaunchContext launch;
    launch.installFolder = f.install;
    editorPicture() = {};
    ImageEditorWindow::state().CurrentPictureFolder.clear();
    CommonEditorDialogs dialogs(launch, nullptr);
    ImageEditorWindow w(ImageEditorSettings { launch, QRect(0, 0, 1280, 800), &dialogs, {} }, 1);
    w.setGeometry(0, 0, 1280, 800);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const PictureName& name : names) {
        SCOPED_TRACE(name.utf8);
        const QString shownName = QString::fromUtf8(name.utf8);
        const fs::path file = folder / name.utf8;
        QStringList listed;
        pickInChooser(shownName, listed);
        chooseMenuEntry(w, "charge");
        EXPECT_TRUE(listed.contains(shownName)) << listed.join('|').toStdString();
        EXPECT_EQ(ImageEditorWindow::state().CurrentPictureName, qttext::fromQString(shownName));
        ASSERT_EQ(w.surfaces()[1].width(), 40);
        EXPECT_FALSE(leftIsBlue(w.surfaces()[1].image()));
        // Mirrored, then stored in place: "Dans le répertoire".
        w.toolMenuClick("miroir horizontal");
        whenModal("Frmopt1", [](forms::Form& choice) { click(*choice.control("Command1")); });
        chooseMenuEntry(w, "stocke");
        EXPECT_EQ(entries(folder), written);
        EXPECT_TRUE(leftIsBlue(name.format == 0 ? gfx::loadCompressedPicture(file) : gfx::loadPicture(file)));
        // Opened again, the editor shows what was stored.
        listed.clear();
        pickInChooser(shownName, listed);
        chooseMenuEntry(w, "charge");
        EXPECT_TRUE(leftIsBlue(w.surfaces()[1].image()));
    }
    EXPECT_EQ(entries(folder), written);
    w.close();
}

}

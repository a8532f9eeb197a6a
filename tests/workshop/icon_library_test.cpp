/*
 * Checks the icon library panel, whose sets come either from lists built into the program or from
 * picture folders of the install. The pictures of a folder set also go into an image list on the
 * shared frmTol window, so the tests count that list along with the view. A last test settles when
 * the panel opens at all.
 */
#include "workshop/icon_library_panel.h"

#include "common/host_window.h"
#include "support/test_output.h"
#include "workshop_fixture.h"

#include <QImage>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(IconLibrary, ShowsTheBuiltInListsAndTheFolderSets)
{
    workshop::test::WorkshopFixture f("icon_library");
    const fs::path folder = f.install / "ressources" / "icones" / "32";
    fs::create_directories(folder);
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::green);
    // The names cover three cases: ".jpg" is dropped from the caption, even twice over, but ".JPG"
    // stays. The first letter is shown as a capital.
    for (const char* name : { "maison.jpg", "Auto.JPG", "double.jpg.jpg" })
        icon.save(QString::fromStdString((folder / name).string()), "JPG");
    // A file that can't be read as a picture must be left out, so three icons are expected from
    // four files.
    workshop::test::writeFile(folder / "casse.jpg", "not a picture");

    f.workshop->chooseEntry("icones");
    auto& icons = *f.workshop->icons();
    ASSERT_EQ(f.workshop->shownPanel(), &icons);
    EXPECT_EQ(icons.view()->count(), 0); // filled only by the set buttons

    icons.showIconSet(4);
    QStringList captions;
    for (int i = 0; i < icons.view()->count(); ++i)
        captions << icons.view()->item(i)->text();
    EXPECT_EQ(captions, (QStringList { "Auto.JPG", "Double", "Maison" }));
    // The item carries a second name beside its caption, made of "ico" and that caption.
    EXPECT_EQ(icons.view()->item(2)->data(Qt::UserRole).toString(), "icoMaison");
    EXPECT_EQ(common::frmTol::instance().ImageL.count(), 3);

    icons.showIconSet(0);
    EXPECT_EQ(icons.view()->count(), common::frmTol::instance().ImageList1.count());
    EXPECT_EQ(icons.view()->item(0)->text(), "1");
    // Going over to a built-in set empties the shared list of the folder's pictures.
    EXPECT_EQ(common::frmTol::instance().ImageL.count(), 0);

    icons.showIconSet(2); // a folder without pictures
    EXPECT_EQ(icons.view()->count(), 0);
    f.workshop->panelClosed();
    EXPECT_EQ(icons.view()->count(), 0);
}

TEST(IconLibrary, NeedsAChosenProgram)
{
    workshop::test::WorkshopFixture f("icon_library_no_program");
    f.programName = "  ";
    f.workshop->chooseEntry("icones");
    EXPECT_EQ(f.workshop->shownPanel(), nullptr);
    // Here a name that is not blank is enough, even when no such program exists.
    f.programName = "sans fichier"; // the program file is not looked for
    f.workshop->chooseEntry("icones");
    EXPECT_EQ(f.workshop->shownPanel(), f.workshop->icons());
}

}

/*
 * Checks how pictures are numbered, listed, previewed, chosen and deleted. The PictureNames tests
 * call the naming and scroll bar functions directly. The PicturePicker tests each build a Picker,
 * which fills a folder with sample files and loads the window on it, then press the window's
 * buttons by index and read the answer from the shared fields.
 */
#include "tablebuilder/picture_picker.h"

#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"
#include "support/list_rows.h"
#include "support/test_output.h"
#include "tablebuilder/picture_names.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <QIcon>
#include <QListView>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace tablebuilder;

void savePicture(const fs::path& file, int width = 40, int height = 30)
{
    if (file.extension() == ".gif") {
        // Qt reads GIF but does not write it: a one-pixel red GIF.
        static const unsigned char gif[] = { 'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
            0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B };
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(gif), sizeof gif);
        return;
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    // A failed assertion returns from this helper only; the calling test goes on, marked as
    // failed.
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), file.extension() == ".JPG" ? "JPG" : nullptr));
}

TEST(PictureNames, NumbersOfNumberedPictures)
{
    // The prefix counts in either case. No digits after it gives 1, a number too large is held to
    // 300 (999 becomes 300), and a name without the whole prefix gives 0.
    const std::pair<const char*, int> cases[] = { { "objet5.jpg", 5 }, { "objet.jpg", 1 }, { "objetab.gif", 1 }, { "objet999.png", 300 },
        { "Objet12.gif", 12 }, { "objet123.jpg", 123 }, { "photo.jpg", 0 }, { "obj", 0 } };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(pictureNumber(name), number) << name;
    // Numbers below ten are padded to two digits.
    EXPECT_EQ(numberedPictureName(4, ".jpg"), "objet04.jpg");
    EXPECT_EQ(numberedPictureName(13, ".png"), "objet13.png");
}

TEST(PictureNames, TheFreeNumberNeverNamesAnExistingPicture)
{
    const auto site = qaros::test::scratchFolder("picture_numbers");
    EXPECT_EQ(freePictureNumber(site, ".jpg"), 1);
    for (const char* name : { "objet01.jpg", "objet02.gif", "objet03.png", "objet05.jpg" })
        std::ofstream(site / name) << "x";
    // A number is taken whatever the extension: 2 belongs to a .gif and 3 to a .png, yet both are
    // passed over for a .jpg.
    EXPECT_EQ(freePictureNumber(site, ".jpg"), 4);
    // A file the picture lists do not show still keeps its name.
    std::ofstream(site / "objet04.jpg.txt") << "x";
    std::ofstream(site / "objet04.jpg") << "x";
    // 4 has just been taken and 5 was taken before, so the next free number is 6.
    EXPECT_EQ(freePictureNumber(site, ".gif"), 6);
}

TEST(PictureNames, ScrollBarsShowOnlyWhereThePictureIsLarger)
{
    // The view is 600 by 360 and a bar is 12 thick. The picture's 900 exceeds 600 by 300, the
    // scroll range, while its height of 100 fits.
    const auto wide = fitPreviewScrollBars(600, 360, 900, 100, 12);
    EXPECT_TRUE(wide.horizontal);
    EXPECT_FALSE(wide.vertical);
    EXPECT_EQ(wide.horizontalWidth, 600);
    EXPECT_EQ(wide.horizontalMax, 300);
    // With both bars each one shortens the other: 600 - 12 = 588 and 360 - 12 = 348. The vertical
    // range is then 500 - 348 = 152.
    const auto both = fitPreviewScrollBars(600, 360, 900, 500, 12);
    EXPECT_TRUE(both.vertical);
    EXPECT_EQ(both.horizontalWidth, 588);
    EXPECT_EQ(both.verticalHeight, 348);
    EXPECT_EQ(both.verticalMax, 152);
    EXPECT_FALSE(fitPreviewScrollBars(600, 360, 40, 30, 12).horizontal);
}

// The window writes its answer into fields, so fields is declared before window and outlives it.
struct Picker {
    fs::path site = qaros::test::scratchFolder("picture_picker");
    Frmedi fields;
    std::unique_ptr<PicturePickerWindow> window;

    Picker()
    {
        // Deleted pictures go to a trash of the test's own.
        setenv("XDG_DATA_HOME", qaros::test::scratchFolder("picture_picker_data").c_str(), 1);
        // The only sample wider than the 600 of the scroll bar cases, and low, so that one bar is
        // enough.
        savePicture(site / "photo.jpg", 900, 50);
        savePicture(site / "b.gif");
        savePicture(site / "c.png");
        savePicture(site / "D.JPG");
        // Neither this file nor the next belongs in the list; the first test expects just the four
        // pictures above.
        std::ofstream(site / "e.jpeg") << "x";
        std::ofstream(site / "f.txt") << "x";
        fields.jkk1 = 1000;
        // ochemin goes in as the site folder and comes back as the chosen file name.
        fields.ochemin = base::fileNameText(site);
        fields.installFolder = site;
        window = std::make_unique<PicturePickerWindow>(fields);
        window->loadDialog();
        window->show();
    }

    // Gives the position in listedNames(), which previewItem() takes. An unlisted name gives the
    // count of names, one past the last position.
    int indexOf(base::TextView name) const
    {
        const auto& names = window->listedNames();
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }
};

TEST(PicturePicker, ListsTheSitesPicturesAndReturnsTheChosenNameUnchanged)
{
    Picker p;
    auto& w = *p.window;
    // The order ignores case: D.JPG stands between c.png and photo.jpg.
    EXPECT_EQ(w.listedNames(), (std::vector<base::Text> { base::Text("b.gif"), base::Text("c.png"), base::Text("D.JPG"), base::Text("photo.jpg") }));
    ASSERT_EQ(w.list().count(), 4);
    // The row shows a capital first letter, but the answer below must keep the file's own
    // spelling, or the path would not exist where case matters.
    EXPECT_EQ(w.list().item(3), "Photo.jpg");
    const auto* items = listViewOf(w.list());
    ASSERT_NE(items, nullptr);
    for (int i = 0; i < items->model()->rowCount(); ++i)
        EXPECT_FALSE(rowIndex(*items, i).data(Qt::DecorationRole).value<QIcon>().isNull()) << i;

    w.previewItem(p.indexOf("photo.jpg"));
    EXPECT_EQ(w.preview().width(), 900);
    EXPECT_TRUE(w.horizontalBar().isShownFlag());
    EXPECT_FALSE(w.verticalBar().isShownFlag());
    w.pressButton(5);
    EXPECT_EQ(p.fields.okk5, 1);
    EXPECT_EQ(p.fields.ochemin, "photo.jpg");
    EXPECT_TRUE(fs::exists(p.site / base::fileNamePath(p.fields.ochemin)));
}

TEST(PicturePicker, FiltersEmptyTheSelectionAndCloseAnswersNothing)
{
    Picker p;
    auto& w = *p.window;
    w.previewItem(p.indexOf("c.png"));
    // This filter keeps .jpg names in either case. It clears the selection but leaves the picture
    // in the preview, so button 5 then answers with an empty name.
    w.pressButton(0);
    EXPECT_EQ(w.listedNames(), (std::vector<base::Text> { base::Text("D.JPG"), base::Text("photo.jpg") }));
    EXPECT_EQ(w.selectedPicture(), "");
    EXPECT_FALSE(w.preview().picture().isNull());
    w.pressButton(5);
    EXPECT_EQ(p.fields.ochemin, "");

    // The same scratch name is used again, so this empties and refills the folder that p was
    // opened on.
    Picker again;
    again.window->pressButton(4);
    EXPECT_EQ(again.fields.okk5, 0);
    EXPECT_EQ(again.fields.ochemin, base::fileNameText(again.site));
}

TEST(PicturePicker, DeletesTheChosenPictureAfterTheQuestion)
{
    Picker p;
    auto& w = *p.window;
    w.previewItem(p.indexOf("b.gif"));
    std::string asked;
    // The handler is set before the press, because the question is asked and answered while
    // pressButton() runs. Closing the question instead of clicking Command1 must leave the file in
    // place.
    common::test::whenModal("Frmopt1", [&](forms::Form& window) {
        asked = static_cast<controls::FlatBtn*>(window.control("Command1"))->caption().bytes();
        window.close();
    });
    w.pressButton(7);
    EXPECT_EQ(asked, "Supprimer : B.gif");
    EXPECT_TRUE(fs::exists(p.site / "b.gif"));

    w.previewItem(p.indexOf("b.gif"));
    common::test::whenModal("Frmopt1", [](forms::Form& window) { common::test::click(*window.control("Command1")); });
    w.pressButton(7);
    EXPECT_FALSE(fs::exists(p.site / "b.gif"));
    EXPECT_EQ(w.list().count(), 3);
}

}

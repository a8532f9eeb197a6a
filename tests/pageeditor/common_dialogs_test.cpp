// The page editor's own dialogs open the picture picker and the table builder on the
// install folder they were given, where those keep their work files.

#include "pageeditor/page_editor_dialogs.h"

#include "support/test_output.h"
#include "tablebuilder/table_builder.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Closes each modal window as soon as it shows.
struct ModalCloser {
    QTimer timer;
    ModalCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        timer.start(5);
    }
};

TEST(CommonPageEditorDialogs, ThePictureAndTableToolsWorkInTheInstallFolder)
{
    const fs::path install = qaros::test::scratchFolder("page_editor_common_dialogs");
    const fs::path site = install / "web" / "site1";
    fs::create_directories(site);
    pageeditor::CommonPageEditorDialogs dialogs(install);
    const ModalCloser closer;

    EXPECT_EQ(dialogs.choosePicture(base::fileNameText(site)), std::nullopt);
    EXPECT_TRUE(fs::is_directory(install / "temp"));

    EXPECT_FALSE(dialogs.buildTable(base::fileNameText(site)));
    EXPECT_EQ(tablebuilder::Frmtb1::instance().services.installFolder, install);
}

}

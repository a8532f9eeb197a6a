/*
 * Copies the real guide into a scratch install folder, triggers the window's documentation entry
 * and checks the text the viewer shows. The viewer is modal, so a timer started beforehand reads
 * and closes it from inside its event loop.
 */
#include "imageeditor/image_editor_window.h"

#include "editor_fixture.h"
#include "help/help_viewer.h"
#include "richtext/rich_text_box.h"

#include <QAction>
#include <QApplication>
#include <QTextEdit>
#include <QTimer>

#include <filesystem>
#include <gtest/gtest.h>

namespace imageeditor::test {
namespace {

namespace fs = std::filesystem;

// The menu's "Documentation" shows the viewer on the guide's walk through the image editor.
TEST(EditorDocumentation, TheEntryOpensTheImageEditorPage)
{
    EditorFixture f("editor-documentation");
    fs::copy(fs::path(QAROS_SOURCE_DIR) / "resources/install/documentation", f.install / "documentation", fs::copy_options::recursive);
    f.openNewSheet();
    // The window with its own dialogs, the common ones.
    ImageEditorWindow w(ImageEditorSettings { { .installFolder = f.install }, QRect(0, 0, 1280, 800), nullptr, {} }, 1);
    w.show();
    QString shown;
    QTimer poll;
    poll.setInterval(5);
    // Runs while trigger() is still waiting on the modal viewer. The text is copied before
    // reject(), which lets trigger() return; if no viewer appears, shown stays empty and the
    // checks below fail.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* viewer = qobject_cast<help::HelpViewer*>(QApplication::activeModalWidget())) {
            shown = viewer->textBox()->editor()->toPlainText();
            viewer->reject();
        }
    });
    poll.start();
    w.mainMenuEntry("documentation")->trigger();
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("L'éditeur d'images"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains("bouton droit")) << shown.toStdString();
}

}
}

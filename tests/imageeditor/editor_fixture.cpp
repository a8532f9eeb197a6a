/*
 * Supplies the editor tests with scripted dialogs, windows over a scratch folder and pictures in a
 * common format. Questions are recorded and answered from queues in order, and a missing answer
 * counts as a dialog left unconfirmed. Opening a window first fills the shared editorPicture(),
 * then builds the window that reads the launch settings.
 */
#include "editor_fixture.h"

#include "imageeditor/opener.h"

#include "gfx/picture.h"
#include "support/test_output.h"

#include <QPainter>

namespace imageeditor::test {

int ScriptedDialogs::choose(const ChoiceButtons& buttons)
{
    asked.push_back(buttons);
    if (choices.empty())
        return 0;
    // Each answer is used once, so a test queues as many as the questions it will cause.
    const int answer = choices.front();
    choices.pop_front();
    return answer;
}

std::optional<base::Text> ScriptedDialogs::prompt(base::TextView label, base::TextView initial)
{
    prompts.push_back((base::Text(label) + "|" + initial).bytes());
    if (entries.empty())
        return std::nullopt;
    auto answer = entries.front();
    entries.pop_front();
    return answer;
}

std::optional<ChosenFile> ScriptedDialogs::choosePicture(base::TextView folder, base::TextView, base::TextView)
{
    chooserFolder = std::string(folder.bytes());
    if (files.empty())
        return std::nullopt;
    auto answer = files.front();
    files.pop_front();
    return answer;
}

void ScriptedDialogs::designTextArt(QImage& canvas, QFont& canvasFont, int x, int y)
{
    if (textArt)
        return textArt(canvas, canvasFont, x, y);
    QPainter(&canvas).fillRect(x, y, 4, 4, Qt::red);
}

EditorFixture::EditorFixture(std::string_view name)
    : install(qaros::test::scratchFolder(name))
{
}

ImageEditorWindow& EditorFixture::openNewSheet(LaunchContext launch)
{
    launch.installFolder = install;
    // Shared by windows, so a picture named by an earlier one is cleared before this one is built.
    editorPicture() = {};
    // Replaces the window held before, which ends references returned by earlier calls.
    window = std::make_unique<ImageEditorWindow>(ImageEditorSettings { launch, QRect(0, 0, 1280, 800), &dialogs, {} }, 1);
    return *window;
}

ImageEditorWindow& EditorFixture::openPicture(const std::filesystem::path& file, LaunchContext launch)
{
    launch.installFolder = install;
    editorPicture() = { base::fileNameText(file), base::fileNameText(file.parent_path()) + "/", base::fileNameText(file.filename()) };
    window = std::make_unique<ImageEditorWindow>(ImageEditorSettings { launch, QRect(0, 0, 1280, 800), &dialogs, {} }, 0);
    return *window;
}

std::filesystem::path EditorFixture::writePicture(const std::string& name, const QImage& picture)
{
    const auto path = install / name;
    // PNG is lossless, so tests can compare pixels exactly after loading.
    gfx::savePicture(picture, path, gfx::Png);
    return path;
}

QImage patternPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, ((x ^ y) * 29) % 256));
    return picture;
}

QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage surface1(const ImageEditorWindow& window)
{
    return rgb(window.surfaces()[1].image());
}

EditorState& state()
{
    return ImageEditorWindow::state();
}

}

/*
 * Drives the host's media player and the panel that shows it, one option letter per statement. The
 * panel is made by the first option that needs it and found by name afterwards, while the player
 * carries the path last opened in a property of its own. Options A, G and H stop and close the
 * current file and bring that property into line with what is loaded. Option J works apart from
 * all this, in a separate window with its own player.
 */
#include "runwindow/statements/pictures/video_statement.h"

#include "base/number_text.h"
#include "qttext/qt_text.h"
#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/install_folder.h"
#include "forms/picture_box.h"
#include "media/media_player.h"


#include <filesystem>

namespace runwindow {

namespace {

// The property sits on the player because a Video object lasts for one statement only.
constexpr const char* openedTag = "mediaTag";

// The error_code form makes a path that cannot be examined count as no file instead of throwing.
// Folders are refused, and a link to a regular file is accepted.
bool mediaFile(const std::filesystem::path& file)
{
    std::error_code error;
    return !file.empty() && std::filesystem::is_regular_file(file, error);
}

// The full player: a window of its own outside the run window, closed by the user.
void openPlayerWindow(base::FileDescriptor opened, const std::filesystem::path& file)
{
    // The window has no parent and no pointer to it is kept, so WA_DeleteOnClose is what frees it.
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(qttext::pathToQString(file.filename()));
    auto* player = new media::MediaPlayer(media::MediaPlayer::Output::Device, window);
    QWidget* screen = player->screen(window);
    window->resize(640, 480);
    screen->resize(window->size());
    player->setFile(std::move(opened), file);
    window->show();
}

struct Video {
    StatementIo& io;
    StatementHost& host;
    // Initialised from host, so host has to stay declared above it.
    media::MediaPlayer& player = host.mediaPlayer();

    // A new panel starts hidden, so an option that merely asks about it, such as E, does not make
    // it appear. The result is null when the control could not be added.
    forms::Control* panel()
    {
        if (forms::Control* p = host.namedControl("Pvideo1", 0))
            return p;
        auto* p = host.addControl<forms::PictureBox>("Pvideo1", 0, host.clientArea());
        if (!p)
            return nullptr;
        p->setProperty("BorderStyle", 0);
        p->setVisible(false);
        QWidget* screen = player.screen(p);
        screen->move(0, 0);
        // The picture fills the player's size.
        player.setKeepsAspectRatio(false);
        return p;
    }

    base::Text tag() const { return qttext::fromQString(player.property(openedTag).toString()); }
    void setTag(base::TextView text) { player.setProperty(openedTag, qttext::toQString(text)); }

    void stopAndClose()
    {
        player.stop();
        player.close();
    }

    // A and B read the same four numbers: left, top, width and height. B ends after moving the
    // panel, with tag and playback untouched; A goes on to show it, fit the screen to it and close
    // the file.
    void place(bool open)
    {
        const auto p = io.numbers(4, true);
        if (!p)
            return;
        forms::Control* box = panel();
        if (open)
            setTag("");
        setProperty(box, "Left", (*p)[0]);
        setProperty(box, "Top", (*p)[1]);
        setProperty(box, "Width", (*p)[2]);
        setProperty(box, "Height", (*p)[3]);
        if (!open || !box)
            return;
        zOrder(box, 0);
        // Takes the size the box has now, so it must follow the setting of Width and Height.
        player.screen(box)->resize(box->size());
        setProperty(box, "Visible", true);
        stopAndClose();
    }

    void openFile()
    {
        const auto text = io.text();
        if (!text)
            return;
        // The operand is read first, so a failed read leaves the current file open. From here on
        // the old file is closed even if the new one does not exist.
        stopAndClose();
        const base::Text path = kiv::trimSpaces(*text);
        const std::filesystem::path file = io.filePath(path);
        if (!mediaFile(file)) {
            setTag("");
            return;
        }
        setTag(path);
        // Called for its effect: the player has its screen in the panel before it gets the file.
        panel();
        player.setFile(io.openFoundFile(file), file);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': place(true); return;
        case 'B': place(false); return;
        case 'C': storePlace(io, host, Layer::Fixed, panel()); return;
        case 'D':
            if (const auto n = io.number())
                setProperty(panel(), "Visible", kiv::wholeInRange(*n, 0, 1) == 1);
            return;
        case 'E': {
            const forms::Control* box = panel();
            io.storeNumber(box && box->isShownFlag() ? 1 : 0);
            return;
        }
        case 'F':
            if (const auto n = io.number())
                zOrder(panel(), kiv::wholeInRange(*n, 0, 1));
            return;
        case 'G': openFile(); return;
        case 'H':
            // The panel is not touched and stays shown or hidden as it was.
            stopAndClose();
            setTag("");
            return;
        case 'I': io.storeText(kiv::trimSpaces(tag())); return;
        case 'J':
            // The window is built only when the file exists and could be opened; otherwise nothing
            // happens.
            if (const auto text = io.text(); text && mediaFile(io.filePath(*text)))
                if (base::FileDescriptor file = io.openFoundFile(io.filePath(*text)))
                    openPlayerWindow(std::move(file), io.filePath(*text));
            return;
        case 'K':
            if (const auto n = io.number()) {
                // 0 stops, 1 pauses and 2 plays.
                const int command = kiv::wholeInRange(*n, 0, 2);
                command == 0 ? player.stop() : command == 1 ? player.pause() : player.play();
            }
            return;
        case 'L':
            if (const auto n = io.number())
                player.setVolume(kiv::wholeInRange(*n, 0, 100));
            return;
        case 'M': io.storeNumber(player.volume()); return;
        case 'N': io.storeNumber(player.playState()); return;
        case 'O':
            if (const auto n = io.number())
                player.setFullScreen(kiv::wholeInRange(*n, 0, 1) == 1);
            return;
        case 'P': io.storeNumber(player.fullScreen() ? 1 : 0); return;
        default: return;
        }
    }
};

}

void execVideo(StatementIo& io, StatementHost& host)
{
    Video { io, host }.run(io.option());
}

}

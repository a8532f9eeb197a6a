// The controls that record-field attachments are stored from and loaded into: rich-text boxes,
// picture frames, picture boxes and images; and the media player that plays attached sounds and videos.

#include "runwindow/attachment_controls.h"
#include "runwindow/run_window.h"

#include "runwindow/file_facts.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "base/text.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "gfx/picture.h"
#include "media/media_player.h"
#include "richtext/rich_text_box.h"

#include <QPainter>

namespace runwindow {

namespace {

bool isArray(std::string_view array, const char* name)
{
    return base::equalsIgnoringCase(array, name);
}

}

// No value means there is no rich-text box there: dynamic_cast gives null both for a null control
// and for one of another kind. A box that holds no text still yields a value.
std::optional<std::string> RunWindow::richText(std::string_view array, int element)
{
    const auto* box = dynamic_cast<richtext::RichTextBox*>(control(array, element));
    return box ? std::optional<std::string>(box->rtf()) : std::nullopt;
}

// Takes any StatementHost, so the lookup goes through the host's namedControl; the file is read
// only once a rich-text box is found.
bool loadRichTextInto(StatementHost& host, std::string_view array, int element, const base::FileDescriptor& file,
    const std::filesystem::path& name)
{
    auto* box = dynamic_cast<richtext::RichTextBox*>(host.namedControl(array, element));
    return box && box->loadFile(file, name);
}

bool RunWindow::loadRichText(std::string_view array, int element, const base::FileDescriptor& file, const std::filesystem::path& name)
{
    return loadRichTextInto(*this, array, element, file, name);
}

// The frame's drawing as JPEG bytes at the size asked for; an empty string without the frame or
// with a width or height below 1. Proportions are not kept: a 400 x 300 frame stored as 200 x 200
// is squeezed.
std::string RunWindow::pictureFrameJpeg(int frame, int width, int height)
{
    forms::PictureBox* source = pictureFrame(*this, frame);
    if (!source || width <= 0 || height <= 0)
        return {};
    // At the frame's own size the surface is encoded as it is, with no resampling.
    const QImage& image = source->surface().image();
    if (width == source->width() && height == source->height())
        return gfx::encodedPicture(image, gfx::Jpeg, 75);
    // Reduced: the frame's visible rectangle stretched onto the stored size.
    QImage reduced(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; white shows wherever the drawing is transparent or does
    // not reach.
    reduced.fill(Qt::white);
    {
        // The inner block ends the painter before the image it paints on is encoded.
        QPainter painter(&reduced);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, width, height), image, QRect(0, 0, source->width(), source->height()));
    }
    return gfx::encodedPicture(reduced, gfx::Jpeg, 75);
}

bool loadPictureInto(StatementHost& host, std::string_view array, int element, const base::FileDescriptor& file,
    const std::filesystem::path& name)
{
    // Elements of OPicture are found as picture frames by number, those of other arrays by name.
    // Either way the target must prove to be a picture box or an image before the file is touched.
    forms::Control* target = isArray(array, "OPicture") ? pictureFrame(host, element) : host.namedControl(array, element);
    auto* box = dynamic_cast<forms::PictureBox*>(target);
    auto* image = dynamic_cast<forms::Image*>(target);
    if (!box && !image)
        return false;
    QImage picture;
    // With an empty name the picture stays null, and setting it clears the control. A file that
    // fails to load returns before the control is changed, so the former picture stays.
    if (!name.empty()) {
        picture = gfx::loadPicture(file, name);
        if (picture.isNull())
            return false;
    }
    if (box)
        box->setPicture(picture);
    else
        image->setPicture(picture);
    return true;
}

bool RunWindow::setControlPicture(std::string_view array, int element, const base::FileDescriptor& file, const std::filesystem::path& name)
{
    return loadPictureInto(*this, array, element, file, name);
}

// The player is made on first use and found again by its object name among the window's direct
// children. As a child it is deleted with the window. The volume is set only at creation, so a
// later change of it outlasts the next file.
media::MediaPlayer& RunWindow::mediaPlayer()
{
    auto* player = findChild<media::MediaPlayer*>("video1", Qt::FindDirectChildrenOnly);
    if (!player) {
        player = new media::MediaPlayer(media::MediaPlayer::Output::Device, this);
        player->setObjectName("video1");
        player->setVolume(50);
    }
    return *player;
}

void RunWindow::giveWayToFullScreenVideo()
{
    // Looked up directly, since mediaPlayer() would create a player just to ask whether it fills
    // the screen.
    const auto* player = findChild<media::MediaPlayer*>("video1", Qt::FindDirectChildrenOnly);
    QWidget* screen = player && player->fullScreen() ? player->screen() : nullptr;
    if (!screen)
        return;
    screen->raise();
    screen->activateWindow();
}

void RunWindow::playMedia(base::FileDescriptor file, const std::filesystem::path& name)
{
    media::MediaPlayer& player = mediaPlayer();
    // The former file is let go before the name is looked at, so an empty name simply ends what
    // was playing.
    player.stop();
    player.close();
    if (!name.empty())
        player.setFile(std::move(file), name);
}

void RunWindow::showFileFacts(const std::filesystem::path& file)
{
    // Qualified because the plain name would find this member function instead of the namespace's
    // one.
    runwindow::showFileFacts(file, this);
}

}

/*
 * Runs the image-list statement: an option letter selects an action that reads its operands from
 * io, gets a list through the host and stores any result back through io. Operands are read in a
 * fixed sequence and a failed read ends the action at once; several actions read their text even
 * when the list or picture turns out unusable. Picture numbers start at 1, and 0 is the result of
 * a failed add or removal. Loading a folder handles window messages between pictures, so the list
 * has to be checked again before each one.
 */
#include "runwindow/statements/images/objet_statement.h"

#include "base/number_text.h"
#include "runwindow/image_list_control.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/control_pool.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/confined_path.h"
#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "gfx/picture.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

namespace runwindow {

namespace {

constexpr std::array<std::string_view, 8> pictureExtensions { "jpg", "gif", "png", "bmp", "cbm", "ico", "wmf", "dib" };
constexpr std::array<std::string_view, 5> folderPatterns { "*.jpg", "*.bmp", "*.gif", "*.png", "*.cbm" };
constexpr std::array<std::string_view, 7> iconSetSizes { "16", "22", "32", "48", "64", "96", "128" };

// Compares the last three characters in lower case, without looking for a dot: photo.JPG gives jpg
// and passes, while photo.jpeg gives peg and is refused.
bool acceptedPictureName(const base::Text& path)
{
    // With fewer than three characters, size() - 3 would wrap round to a huge position.
    if (path.size() < 3)
        return false;
    const base::Text last = base::lowerCase(path.substr(path.size() - 3));
    return std::any_of(pictureExtensions.begin(), pictureExtensions.end(), [&](std::string_view extension) { return last == extension; });
}

struct Objet {
    StatementIo& io;
    StatementHost& host;

    ImageListControl* list(double n) { return qobject_cast<ImageListControl*>(host.ensuredElement(kind::ImageL, toInt32(n))); }

    QImage load(const std::filesystem::path& file) const
    {
        return gfx::loadPicture(io.openFoundFile(file), file);
    }

    // The list and a picture number that is not 0 and not above its count.
    struct Pick {
        ImageListControl* list = nullptr;
        int picture = 0;
        bool valid() const { return list && picture >= 1 && picture <= list->count(); }
    };
    // Reads count numbers, the first two being the list and the picture, and hands them all back
    // in rest for actions that need a further one. An empty result means the read failed; a Pick
    // that is not valid means the numbers were read but name no picture.
    std::optional<Pick> pick(int count, std::vector<double>& rest)
    {
        const auto v = io.numbers(count, true);
        if (!v)
            return std::nullopt;
        rest = *v;
        return Pick { list((*v)[0]), toInt32((*v)[1]) };
    }

    void addFile()
    {
        const auto n = io.number();
        if (!n)
            return;
        ImageListControl* images = list(truncated(*n));
        const auto text = io.text();
        if (!text)
            return;
        const base::Text path = kiv::trimSpaces(*text);
        std::error_code ignored;
        const std::filesystem::path file = io.filePath(path);
        // Both operands have been read by now, so a bad path, a refused extension and a missing
        // list can share the same answer, 0.
        if (path.empty() || !std::filesystem::is_regular_file(file, ignored) || !acceptedPictureName(path) || !images) {
            io.storeNumber(0);
            return;
        }
        const int before = images->count();
        images->add(load(file));
        // The new count is also the new picture's number: with 4 pictures before, a successful add
        // stores 5. An add that leaves the count unchanged stores 0.
        io.storeNumber(images->count() > before ? images->count() : 0);
    }

    void removePicture()
    {
        std::vector<double> v;
        const auto p = pick(2, v);
        if (!p)
            return;
        bool removed = false;
        if (p->valid()) {
            const int before = p->list->count();
            p->list->remove(p->picture);
            // Success is judged by the count going down, so a removal that changes nothing stores
            // 0.
            removed = p->list->count() < before;
        }
        io.storeNumber(removed ? 1 : 0);
    }

    // The third number selects the holder, and its meaning depends on the option: E a picture
    // frame, F a Vignette element, G an Obimage element. A picture number out of range, or a
    // holder that is not there, ends the action without storing anything.
    void copyTo(char holder)
    {
        std::vector<double> v;
        const auto p = pick(3, v);
        if (!p || !p->valid())
            return;
        const QImage picture = p->list->picture(p->picture);
        if (holder == 'E') {
            if (forms::PictureBox* frame = pictureFrame(host, kiv::wholeInRange(v[2], 0, pictureFrameCount - 1)))
                frame->setPicture(picture);
        } else if (holder == 'F') {
            if (auto* image = qobject_cast<forms::Image*>(host.ensuredElement(kind::Vignette, toInt32(v[2]))))
                image->setPicture(picture);
        } else {
            // The floor of 0 keeps the range passed below from being inverted if the pool reports
            // a negative upper bound.
            const int highest = std::max<int>(host.pool().upperBoundOfKind(kind::Obimage), 0);
            if (auto* box = qobject_cast<forms::PictureBox*>(host.element(kind::Obimage, kiv::wholeInRange(v[2], 0, highest))))
                box->setPicture(picture);
        }
    }

    void setTag()
    {
        std::vector<double> v;
        const auto p = pick(2, v);
        if (!p)
            return;
        const auto text = io.text();
        // The text is read before the pick is tested, so the operand is used up even when there is
        // no picture to tag.
        if (text && p->valid())
            p->list->setTag(p->picture, kiv::trimSpaces(*text));
    }

    void readTag()
    {
        std::vector<double> v;
        const auto p = pick(2, v);
        if (!p)
            return;
        // Without a valid picture the text operand is still read and its value dropped, and
        // nothing is stored.
        if (p->valid())
            io.storeText(p->list->tag(p->picture));
        else
            io.text();
    }

    void loadFolder()
    {
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        // One number gives both sides of the square image size; the next one picks the mask, so 3
        // selects *.png.
        const int size = kiv::wholeInRange((*v)[1], 16, 1024);
        const std::string_view pattern = folderPatterns[std::size_t(kiv::wholeInRange((*v)[2], 0, 4))];
        const auto text = io.text();
        if (!text)
            return;
        // Held through QPointer because pumpMessages may run code that destroys the control. The
        // pointer then turns null, and the loop below stops instead of using a dead object.
        QPointer<ImageListControl> images = list((*v)[0]);
        base::Text name = kiv::trimSpaces(*text);
        if (!name.empty() && (name.back() == '\\' || name.back() == '/'))
            name.pop_back();
        // The folder is listed once opened beneath the install folder held open, so that a folder
        // swapped for a link leading outside is never listed.
        const std::filesystem::path folder = io.filePath(name);
        const base::ConfinedFolder& root = io.heldFolder();
        if (name.empty() || folder.empty() || !root.openOnDisk(folder, base::OpenFor::Facts, base::IfMissing::Fail) || !images) {
            io.storeNumber(0);
            return;
        }
        images->setImageSize({ size, size });
        host.pumpMessages();
        std::vector<std::filesystem::path> found;
        for (const base::ConfinedListing& entry : root.listOnDisk(folder))
            if (entry.kind == base::ConfinedListing::Kind::File && base::matchesFileMask(base::fileNameText(entry.name), pattern))
                found.push_back(folder / entry.name);
        // One picture after the other, letting the window answer between them.
        for (const std::filesystem::path& file : found) {
            if (!images)
                break;
            images->add(load(file));
            host.pumpMessages();
        }
        // Counts the files that matched the mask, whatever the list made of each of them.
        io.storeNumber(static_cast<double>(found.size()));
    }

    void iconSet()
    {
        const auto n = io.number();
        if (!n)
            return;
        // The range 0 to 6 matches the seven entries of iconSetSizes: 2 leads to
        // ressources/icones/32, and 6 to the folder 128.
        const std::filesystem::path folder
            = host.installFolder() / "ressources" / "icones" / std::string(iconSetSizes[std::size_t(kiv::wholeInRange(*n, 0, 6))]);
        std::error_code ignored;
        // An empty text tells the program that the icon folder does not exist.
        io.storeText(std::filesystem::is_directory(folder, ignored) ? base::fileNameText(folder) : base::Text());
    }

    void run(char option)
    {
        switch (option) {
        case 'A':
            if (const auto n = io.number(); n)
                if (ImageListControl* images = list(truncated(*n)))
                    images->clear();
            return;
        case 'B':
            // The operands are the height and then the width, while QSize takes the width first:
            // 48 and 64 make pictures 64 wide and 48 high.
            if (const auto v = io.numbers(3, true); v)
                if (ImageListControl* images = list((*v)[0]))
                    images->setImageSize({ kiv::wholeInRange((*v)[2], 8, 2048), kiv::wholeInRange((*v)[1], 8, 2048) });
            return;
        case 'C': addFile(); return;
        case 'D': removePicture(); return;
        case 'E':
        case 'F':
        case 'G': copyTo(option); return;
        case 'H':
            if (const auto n = io.number(); n) {
                const ImageListControl* images = list(truncated(*n));
                io.storeNumber(images ? images->count() : 0);
            }
            return;
        case 'I': setTag(); return;
        case 'J': readTag(); return;
        case 'K': loadFolder(); return;
        case 'L':
            if (const auto n = io.number(); n) {
                const ImageListControl* images = list(truncated(*n));
                // A default QSize is -1 by -1, so a missing list stores -1 for both values. The
                // height goes first, as in option B, and the width follows only if the first store
                // succeeded.
                const QSize size = images ? images->imageSize() : QSize();
                if (io.storeNumber(size.height()))
                    io.storeNumber(size.width());
            }
            return;
        case 'M': iconSet(); return;
        default: return;
        }
    }
};

}

void execObjet(StatementIo& io, StatementHost& host)
{
    Objet { io, host }.run(io.option());
}

}

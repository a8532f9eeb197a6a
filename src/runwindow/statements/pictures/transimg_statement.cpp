/*
 * Runs one picture statement per call: the option letter picks a handler, which reads its operands
 * in order, resolves the paths and, for the options that report, stores a result number. Options B
 * and E turn one file into another through a shared table of conversions, while C, D, F and G move
 * an image between a picture target and a file. An operand that cannot be read ends the handler
 * with nothing stored. The one thing this code itself keeps from statement to statement is the
 * JPEG quality.
 */
#include "runwindow/statements/pictures/transimg_statement.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/confined_path.h"
#include "base/file_operations.h"
#include "base/number_text.h"
#include "base/text.h"
#include "forms/picture_box.h"
#include "gfx/picture.h"
#include "gfx/picture_path.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <sys/stat.h>


namespace runwindow {

// Hands out a reference to a single value for the whole process: option A writes through it and
// later JPEG conversions read it.
int& transimgJpegQuality()
{
    static int quality = 75;
    return quality;
}

namespace {
namespace transimg {

namespace fs = std::filesystem;

// ToJpeg and CbmToJpeg, and likewise the PNG and GIF pairs, differ in their source but run the
// same call in convert.
enum class Conversion { ToBmp, ExpandCbm, ToJpeg, CbmToJpeg, ToPng, CbmToPng, ToGif, CbmToGif, CompressBmp, ToCbm };

struct ConversionKind {
    std::string_view source;
    std::string_view target;
    Conversion conversion;
};

// The order is part of the statement: option B uses its operand as an index, so 4 means .bmp to
// .jpg and 19 means .gif to .cbm. Option E searches just the first 16 entries, so the four with a
// .cbm target must stay at the end. The extensions are in lower case with their dot, as
// extension() returns them.
constexpr std::array<ConversionKind, 20> kinds { {
    { ".jpg", ".bmp", Conversion::ToBmp }, { ".png", ".bmp", Conversion::ToBmp }, { ".gif", ".bmp", Conversion::ToBmp },
    { ".cbm", ".bmp", Conversion::ExpandCbm }, { ".bmp", ".jpg", Conversion::ToJpeg }, { ".png", ".jpg", Conversion::ToJpeg },
    { ".gif", ".jpg", Conversion::ToJpeg }, { ".cbm", ".jpg", Conversion::CbmToJpeg }, { ".bmp", ".png", Conversion::ToPng },
    { ".jpg", ".png", Conversion::ToPng }, { ".gif", ".png", Conversion::ToPng }, { ".cbm", ".png", Conversion::CbmToPng },
    { ".bmp", ".gif", Conversion::ToGif }, { ".jpg", ".gif", Conversion::ToGif }, { ".png", ".gif", Conversion::ToGif },
    { ".cbm", ".gif", Conversion::CbmToGif }, { ".bmp", ".cbm", Conversion::CompressBmp }, { ".jpg", ".cbm", Conversion::ToCbm },
    { ".png", ".cbm", Conversion::ToCbm }, { ".gif", ".cbm", Conversion::ToCbm },
} };

// The last four characters of a path, in lower case.
base::Text extension(const base::Text& path)
{
    // Four characters cover a dot and three letters: "A.PNG" gives ".png", while "a.jpeg" gives
    // "jpeg" and fits no kind. A shorter path is taken whole, which keeps the start position from
    // falling below zero.
    return base::lowerCase(path.size() >= 4 ? path.substr(path.size() - 4) : path);
}

// The entry at a path on disk, opened for its facts beneath the install folder held open; no
// descriptor when it is missing or leads outside.
base::FileDescriptor entryFacts(const base::ConfinedFolder& root, const fs::path& path)
{
    return path.empty() ? base::FileDescriptor() : root.openOnDisk(path, base::OpenFor::Facts, base::IfMissing::Fail);
}

// Device and inode numbers are compared instead of paths, so two spellings or two hard links of
// one file count as the same. An empty descriptor gives false, which lets a target that does not
// exist yet pass the check.
bool sameFile(const base::FileDescriptor& a, const base::FileDescriptor& b)
{
    struct stat one {};
    struct stat other {};
    return a && b && ::fstat(a.get(), &one) == 0 && ::fstat(b.get(), &other) == 0 && one.st_dev == other.st_dev
        && one.st_ino == other.st_ino;
}

// Every file is read, written and removed beneath the install folder held open, so that a
// folder swapped for a link leading outside is never followed.
struct Transimg {
    StatementIo& io;
    StatementHost& host;
    // Initialised from io, so io has to stay declared above it; execTransimg supplies just the
    // first two members.
    const base::ConfinedFolder& root = io.heldFolder();

    fs::path tempFolder() const { return host.installFolder() / "temp"; }

    bool convert(Conversion conversion, const fs::path& source, const fs::path& target)
    {
        // Read at the moment of the conversion, so the latest option A counts. The BMP, PNG and
        // GIF calls pass a fixed 75 instead.
        const int quality = transimgJpegQuality();
        switch (conversion) {
        case Conversion::ToBmp: return gfx::convertPictureFile(root, source, target, gfx::Bmp, 75);
        case Conversion::ExpandCbm: return gfx::expandCbmFile(root, source, target);
        case Conversion::ToJpeg:
        case Conversion::CbmToJpeg: return gfx::convertPictureFile(root, source, target, gfx::Jpeg, quality);
        case Conversion::ToPng:
        case Conversion::CbmToPng: return gfx::convertPictureFile(root, source, target, gfx::Png, 75);
        case Conversion::ToGif:
        case Conversion::CbmToGif: return gfx::convertPictureFile(root, source, target, gfx::Gif, 75);
        case Conversion::CompressBmp: return gfx::compressBmpFile(root, source, target);
        case Conversion::ToCbm: return gfx::saveCbmFile(root, source, target, tempFolder());
        }
        return false;
    }

    // An empty optional means that the operand could not be read, which differs from an empty
    // text: callers stop on the first and go on with the second.
    std::optional<base::Text> trimmedText()
    {
        const auto text = io.text();
        if (!text)
            return std::nullopt;
        return kiv::trimSpaces(*text);
    }

    // The fraction is cut off towards zero before a caller applies its range, so 2.9 becomes 2.
    std::optional<double> whole()
    {
        const auto n = io.number();
        if (!n)
            return std::nullopt;
        return std::trunc(*n);
    }

    // n and the path of options C, D, F and G: the target 0..25 and the path as written.
    std::optional<std::pair<forms::PictureBox*, base::Text>> targetAndPath()
    {
        const auto n = whole();
        if (!n)
            return std::nullopt;
        const auto text = trimmedText();
        if (!text)
            return std::nullopt;
        // The pointer can be null although both operands were read, so callers test r->first as
        // well as r.
        return std::pair(pictureTarget(host, kiv::wholeInRange(*n, 0, sheetTarget)), *text);
    }

    // B: the conversion the kind names, when the paths end as the kind says.
    void byKind()
    {
        // Each operand is read only if the one before it was, which keeps the order kind, source,
        // target, erase and stops at the first failure.
        const auto kind = whole();
        const auto source = kind ? trimmedText() : std::nullopt;
        const auto target = source ? trimmedText() : std::nullopt;
        const auto erase = target ? whole() : std::nullopt;
        if (!erase)
            return;
        const fs::path from = io.filePath(*source), to = io.filePath(*target);
        const base::FileDescriptor there = entryFacts(root, from);
        // A target that is the source would take the source with it: refused.
        if (!there || sameFile(there, entryFacts(root, to))) {
            io.storeNumber(0);
            return;
        }
        // Removed only once the source has been found and the two paths are known to be different
        // files.
        root.removeFileOnDisk(to);
        const ConversionKind& k = kinds[std::size_t(kiv::wholeInRange(*kind, 0, 19))];
        // convert runs only when both extensions fit the kind: kind 4 converts a.bmp to b.jpg, but
        // with a.png as the source it stores 0.
        const bool converted = extension(*source) == k.source && extension(*target) == k.target && convert(k.conversion, from, to);
        // The source is erased only after a conversion that succeeded.
        if (converted && kiv::wholeInRange(*erase, 0, 1) == 1)
            root.removeFileOnDisk(from);
        io.storeNumber(converted ? 1 : 0);
    }

    // E: the conversion the two extensions name, or a copy between equal extensions.
    void byExtensions()
    {
        const auto source = trimmedText();
        const auto target = source ? trimmedText() : std::nullopt;
        if (!target)
            return;
        const fs::path from = io.filePath(*source), to = io.filePath(*target);
        const base::FileDescriptor there = entryFacts(root, from);
        if (!there || sameFile(there, entryFacts(root, to))) {
            io.storeNumber(0);
            return;
        }
        if (root.removeFileOnDisk(to))
            QCoreApplication::processEvents();
        const base::Text a = extension(*source), b = extension(*target);
        // Kinds 16 to 19 lie outside the search, so a .cbm target named with a source of another
        // format is not found here; option B reaches those.
        const auto found = std::find_if(kinds.begin(), kinds.begin() + 16,
            [&](const ConversionKind& k) { return k.source == a && k.target == b; });
        // Stays false when no kind fits and the extensions differ. Equal extensions, listed in the
        // table or not, lead to a plain copy, but only from a regular file, so a folder as the
        // source gives 0.
        bool made = false;
        if (found != kinds.begin() + 16)
            made = convert(found->conversion, from, to);
        else if (a == b)
            made = base::isRegularFile(there) && base::copyIntoHeld(root.entryOnDisk(from), root.entryOnDisk(to));
        QCoreApplication::processEvents();
        io.storeNumber(made ? 1 : 0);
    }

    void saveBmp()
    {
        const auto r = targetAndPath();
        if (!r)
            return;
        const fs::path file = io.filePath(r->second);
        // Tested before the old file is removed, so a wrong extension or a missing target stores 0
        // and leaves the file alone.
        if (extension(r->second) != ".bmp" || !r->first) {
            io.storeNumber(0);
            return;
        }
        root.removeFileOnDisk(file);
        const std::string bytes = gfx::encodedPicture(r->first->surface().image(), gfx::Bmp);
        // An empty encoding counts as a failure and is not written, so it cannot leave an empty
        // file.
        io.storeNumber(!bytes.empty() && io.writeFoundFile(file, bytes) ? 1 : 0);
    }

    void loadBmp()
    {
        const auto r = targetAndPath();
        if (!r)
            return;
        const fs::path file = io.filePath(r->second);
        // Loading stores no result: a wrong extension, a missing target or an unreadable picture
        // leaves the target showing what it had.
        if (extension(r->second) != ".bmp" || !r->first)
            return;
        const QImage picture = gfx::loadPicture(io.openFoundFile(file), file);
        if (!picture.isNull())
            r->first->setPicture(picture);
    }

    void saveCbm()
    {
        const auto r = targetAndPath();
        if (!r)
            return;
        const fs::path file = io.filePath(r->second);
        if (extension(r->second) != ".cbm" || !r->first) {
            io.storeNumber(0);
            return;
        }
        // Without the work picture nothing is saved, and the old file stays.
        const bool saved = gfx::saveCbmThroughWorkFile(root, r->first->surface().image(), file, tempFolder());
        QCoreApplication::processEvents();
        // The work picture goes whether or not the save succeeded, and only after the save is done
        // with it.
        root.removeFileOnDisk(gfx::workBmpPath(tempFolder()));
        io.storeNumber(saved ? 1 : 0);
    }

    void loadCbm()
    {
        const auto r = targetAndPath();
        if (!r)
            return;
        const fs::path file = io.filePath(r->second);
        if (extension(r->second) != ".cbm" || !r->first)
            return;
        // Expanded in memory: no work file is left behind.
        const QImage picture = gfx::loadPicture(io.openFoundFile(file), file);
        QCoreApplication::processEvents();
        if (!picture.isNull())
            r->first->setPicture(picture);
    }

    void run(char option)
    {
        // B, C, E and F write files, so restricted mode stops them before an operand is read or a
        // file is touched; A, D and G stay available.
        if (std::string_view("BCEF").find(option) != std::string_view::npos && io.refusedInRestrictedMode())
            return;
        switch (option) {
        case 'A':
            if (const auto q = whole())
                transimgJpegQuality() = kiv::wholeInRange(*q, 10, 100);
            return;
        case 'B': byKind(); return;
        case 'C': saveBmp(); return;
        case 'D': loadBmp(); return;
        case 'E': byExtensions(); return;
        case 'F': saveCbm(); return;
        case 'G': loadCbm(); return;
        default: return;
        }
    }
};

}
}

void execTransimg(StatementIo& io, StatementHost& host)
{
    transimg::Transimg statement { io, host };
    statement.run(io.option());
}

}

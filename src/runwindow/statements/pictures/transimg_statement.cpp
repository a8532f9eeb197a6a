#include "runwindow/statements/pictures/transimg_statement.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/compression.h"
#include "base/install_folder.h"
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

namespace runwindow {

int& transimgJpegQuality()
{
    static int quality = 75;
    return quality;
}

namespace {
namespace transimg {

namespace fs = std::filesystem;

enum class Conversion { ToBmp, ExpandCbm, ToJpeg, CbmToJpeg, ToPng, CbmToPng, ToGif, CbmToGif, CompressBmp, ToCbm };

struct ConversionKind {
    std::string_view source;
    std::string_view target;
    Conversion conversion;
};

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
    return base::lowerCase(path.size() >= 4 ? path.substr(path.size() - 4) : path);
}

bool fileThere(const fs::path& path)
{
    std::error_code ignored;
    return !path.empty() && fs::exists(path, ignored);
}

void removeFile(const fs::path& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code ignored;
    return fs::equivalent(a, b, ignored);
}

struct Transimg {
    StatementIo& io;
    StatementHost& window;

    fs::path tempFolder() const { return window.installFolder() / "temp"; }

    void convert(Conversion conversion, const fs::path& source, const fs::path& target)
    {
        const int quality = transimgJpegQuality();
        switch (conversion) {
        case Conversion::ToBmp: gfx::convertPictureFile(source, target, gfx::Bmp, 75); return;
        case Conversion::ExpandCbm: base::expandFile(source, target, gfx::maxBmpBytes); return;
        case Conversion::ToJpeg: gfx::convertPictureFile(source, target, gfx::Jpeg, quality); return;
        case Conversion::CbmToJpeg: gfx::convertCbmFile(source, target, gfx::Jpeg, quality); return;
        case Conversion::ToPng: gfx::convertPictureFile(source, target, gfx::Png, 75); return;
        case Conversion::CbmToPng: gfx::convertCbmFile(source, target, gfx::Png, 75); return;
        case Conversion::ToGif: gfx::convertPictureFile(source, target, gfx::Gif, 75); return;
        case Conversion::CbmToGif: gfx::convertCbmFile(source, target, gfx::Gif, 75); return;
        case Conversion::CompressBmp: base::compressFile(source, target); return;
        case Conversion::ToCbm: gfx::saveCbmFile(source, target, tempFolder()); return;
        }
    }

    std::optional<base::Text> trimmedText()
    {
        const auto text = io.text();
        if (!text)
            return std::nullopt;
        return kiv::trimSpaces(*text);
    }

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
        return std::pair(pictureTarget(window, clampedInt(*n, 0, sheetTarget)), *text);
    }

    // B: the conversion the kind names, when the paths end as the kind says.
    void byKind()
    {
        const auto kind = whole();
        const auto source = kind ? trimmedText() : std::nullopt;
        const auto target = source ? trimmedText() : std::nullopt;
        const auto erase = target ? whole() : std::nullopt;
        if (!erase)
            return;
        const fs::path from = io.filePath(*source), to = io.filePath(*target);
        // A target that is the source would take the source with it: refused.
        if (!fileThere(from) || sameFile(from, to)) {
            io.storeNumber(0);
            return;
        }
        if (fileThere(to))
            removeFile(to);
        const ConversionKind& k = kinds[std::size_t(clampedInt(*kind, 0, 19))];
        if (extension(*source) == k.source && extension(*target) == k.target)
            convert(k.conversion, from, to);
        if (fileThere(to)) {
            if (clampedInt(*erase, 0, 1) == 1)
                removeFile(from);
            io.storeNumber(1);
        } else {
            io.storeNumber(0);
        }
    }

    // E: the conversion the two extensions name, or a copy between equal extensions.
    void byExtensions()
    {
        const auto source = trimmedText();
        const auto target = source ? trimmedText() : std::nullopt;
        if (!target)
            return;
        const fs::path from = io.filePath(*source), to = io.filePath(*target);
        if (!fileThere(from) || sameFile(from, to)) {
            io.storeNumber(0);
            return;
        }
        if (fileThere(to)) {
            removeFile(to);
            QCoreApplication::processEvents();
        }
        const base::Text a = extension(*source), b = extension(*target);
        const auto found = std::find_if(kinds.begin(), kinds.begin() + 16,
            [&](const ConversionKind& k) { return k.source == a && k.target == b; });
        if (found != kinds.begin() + 16) {
            convert(found->conversion, from, to);
        } else if (a == b) {
            std::error_code ignored;
            fs::copy_file(from, to, fs::copy_options::overwrite_existing, ignored);
        }
        QCoreApplication::processEvents();
        io.storeNumber(fileThere(to) ? 1 : 0);
    }

    void saveBmp()
    {
        const auto r = targetAndPath();
        if (!r)
            return;
        const fs::path file = io.filePath(r->second);
        if (extension(r->second) != ".bmp" || !r->first) {
            io.storeNumber(0);
            return;
        }
        if (fileThere(file))
            removeFile(file);
        gfx::savePicture(r->first->surface().image(), file, gfx::Bmp);
        io.storeNumber(fileThere(file) ? 1 : 0);
    }

    void loadBmp()
    {
        const auto r = targetAndPath();
        if (!r)
            return;
        const fs::path file = io.filePath(r->second);
        if (extension(r->second) != ".bmp" || !fileThere(file) || !r->first)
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
        const fs::path work = gfx::workBmpPath(tempFolder());
        removeFile(work);
        gfx::savePicture(r->first->surface().image(), work, gfx::Bmp);
        // Without the work picture nothing is saved, and the old file stays.
        if (!fileThere(work)) {
            io.storeNumber(0);
            return;
        }
        if (fileThere(file))
            removeFile(file);
        base::compressFile(work, file);
        QCoreApplication::processEvents();
        removeFile(work);
        io.storeNumber(fileThere(file) ? 1 : 0);
    }

    void loadCbm()
    {
        const auto r = targetAndPath();
        if (!r)
            return;
        const fs::path file = io.filePath(r->second);
        if (extension(r->second) != ".cbm" || !fileThere(file) || !r->first)
            return;
        // Expanded in memory: no work file is left behind.
        const QImage picture = gfx::loadPicture(io.openFoundFile(file), file);
        QCoreApplication::processEvents();
        if (!picture.isNull())
            r->first->setPicture(picture);
    }

    void run(char option)
    {
        if (std::string_view("BCEF").find(option) != std::string_view::npos && io.refusedInRestrictedMode())
            return;
        switch (option) {
        case 'A':
            if (const auto q = whole())
                transimgJpegQuality() = clampedInt(*q, 10, 100);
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

void execTransimg(StatementIo& io, StatementHost& window)
{
    transimg::Transimg statement { io, window };
    statement.run(io.option());
}

}

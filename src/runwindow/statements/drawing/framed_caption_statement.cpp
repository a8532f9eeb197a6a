#include "runwindow/statements/drawing/framed_caption_statement.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/drawing/frame_pieces.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"
#include "forms/picture_box.h"

#include <QFontMetrics>
#include <QPainter>

namespace runwindow {

namespace {

constexpr int windowTarget = 26;

// Copies source of the piece onto dest of the image, stretched, leaving out the pixels of key.
void blit(QImage& image, const QRect& dest, const QImage& piece, const QRect& source, QRgb key)
{
    if (dest.width() <= 0 || dest.height() <= 0 || source.width() <= 0 || source.height() <= 0 || image.isNull())
        return;
    QImage part = piece.copy(source).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < part.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if ((row[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                row[x] = 0;
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(dest, part);
}

// Where a frame is drawn: the surface, its owner, the frame's size and offset.
struct Target {
    forms::PictureSurface* surface = nullptr;
    forms::Control* control = nullptr;
    int width = 0;
    int height = 0;
    int x0 = 0;
    int y0 = 0;
};

struct Framing {
    int style;
    bool wholeTarget; // option B
    int left;         // x of the rectangle in option C (0 in B)
    int top;
};

void writeCaption(const Target& t, const base::Text& caption, gfx::Rgb fore, int align, int wL, int wR, int hT, bool lower)
{
    const CaptionFont& f = framedCaptions().font;
    forms::PictureSurface& s = *t.surface;
    const QFont saved = s.font();
    QFont font(qttext::toQString(f.name));
    font.setPointSize(f.style[0]);
    font.setBold(f.style[2] != 0);
    font.setItalic(f.style[3] != 0);
    font.setUnderline(f.style[4] != 0);
    font.setStrikeOut(f.style[1] != 0);
    s.setFont(font);
    base::Text error;
    s.setProperty("DrawWidth", 1, error);
    const QFontMetrics metrics(font);
    const int cx = metrics.horizontalAdvance(qttext::toQString(caption));
    const int cy = metrics.height();
    const int tx = align == 0 ? 12 : align == 1 ? (t.width - cx - wL - wR) / 2 + wL : t.width - cx - 12;
    const int ty = (hT - cy) / 2 + (lower ? 1 : 0);
    if (t.control)
        t.control->setForeColor(fore);
    s.setForeColor(fore);
    s.setCurrent(t.x0 + tx, t.y0 + ty);
    s.print(caption, false);
    s.setFont(saved);
}

void drawFrame(const Target& t, const Framing& how, const base::Text& caption, gfx::Rgb fore, int align)
{
    const FramePieces pieces = framePiecesOfStyle(how.style);
    const int e = how.wholeTarget && how.style == 1 ? 1 : 0;
    std::array<std::int32_t, 4>& inner = framedCaptions().innerArea;
    QImage& image = t.surface->image();
    const int W = t.width;
    const int H = t.height;
    const int X0 = t.x0;
    const int Y0 = t.y0;

    const QImage leftPiece = framePiece(pieces.left);
    const int wL = leftPiece.width();
    const QRgb key = leftPiece.isNull() ? 0 : leftPiece.pixel(0, 0);
    inner[0] = how.left + wL;
    const QImage rightPiece = framePiece(pieces.right);
    const int wR = rightPiece.width();
    const QImage topPiece = framePiece(pieces.top);
    const int tW = topPiece.width();
    const int hT = topPiece.height();
    inner[1] = how.top + hT;
    inner[2] = W - wL - wR + e;
    if (pieces.tabbedCaption) {
        blit(image, { X0 + wL, Y0, 180, hT }, topPiece, { 0, 0, 180, hT }, key);
        blit(image, { X0 + wL + 180, Y0, W - wL - wR - 180, hT }, topPiece, { tW - 50, 0, 40, hT }, key);
    } else {
        blit(image, { X0 + wL, Y0, W - wL - wR + e, hT }, topPiece, { 0, 0, tW, hT }, key);
    }
    const QImage bottomPiece = framePiece(pieces.bottom);
    const int bW = bottomPiece.width();
    const int hB = bottomPiece.height();
    blit(image, { X0 + wL, Y0 + H - hB + e, W - wL - wR + e, hB }, bottomPiece, { 0, 0, bW, hB }, key);
    const int lW = leftPiece.width();
    const int lH = leftPiece.height();
    inner[3] = H - hB - hT + e;
    blit(image, { X0, Y0, lW, hT }, leftPiece, { 0, 0, lW, hT }, key);
    blit(image, { X0, Y0 + H - hB + e, lW, hB }, leftPiece, { 0, lH - hB, lW, hB }, key);
    blit(image, { X0, Y0 + hT, lW, H - hB - hT + e }, leftPiece, { 0, hT, lW, lH - hB - hT }, key);
    const int rW = rightPiece.width();
    const int rH = rightPiece.height();
    const int rightX = X0 + W - rW + e;
    blit(image, { rightX, Y0, rW, hT }, rightPiece, { 0, 0, rW, hT }, key);
    blit(image, { rightX, Y0 + H - hB + e, rW, hB }, rightPiece, { 0, rH - hB, rW, hB }, key);
    blit(image, { rightX, Y0 + hT, rW, H - hB - hT + e }, rightPiece, { 0, hT, rW, rH - hB - hT }, key);
    if (!caption.empty())
        writeCaption(t, caption, fore, align, wL, wR, hT, how.wholeTarget && how.style == 3);
}

struct Virtuel {
    StatementIo& io;
    StatementHost& host;

    void setFont()
    {
        const auto name = io.text();
        if (!name)
            return;
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        CaptionFont& f = framedCaptions().font;
        f.name = trimSpaces(*name);
        f.style[0] = static_cast<std::int16_t>(kiv::wholeInRange((*a)[0], 6, 26));
        const int attribute = kiv::wholeInRange((*a)[1], 0, 4);
        if (attribute == 0)
            f.style[1] = f.style[2] = f.style[3] = f.style[4] = 0;
        else
            f.style[static_cast<std::size_t>(attribute)] = static_cast<std::int16_t>(kiv::wholeInRange((*a)[2], 0, 1));
    }

    // Picture frame n, the sheet (25) or the window (26) as a drawing target; no size yet.
    Target target(int n)
    {
        Target t;
        if (n == windowTarget) {
            t.surface = &host.drawingSurface();
            t.control = &host.windowControl();
            return t;
        }
        forms::PictureBox* box = pictureTarget(host, n);
        if (!box)
            return t;
        t.surface = &box->surface();
        t.control = box;
        if (n != sheetTarget)
            box->setProperty("AutoSize", false);
        return t;
    }

    void frameWhole()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        const int n = kiv::wholeInRange((*a)[0], 0, 25);
        const int style = kiv::wholeInRange((*a)[1], 1, 4);
        const auto caption = io.text();
        if (!caption)
            return;
        const auto b = io.numbers(3, true);
        if (!b)
            return;
        const std::int32_t back = toInt32((*b)[0]);
        if (n != sheetTarget && back != -1)
            if (forms::PictureBox* box = pictureFrame(host, n))
                box->setProperty("BackColor", back);
        Target t = target(n);
        if (!t.surface)
            return;
        if (n == sheetTarget) {
            t.width = host.pages().pageWidth != 0 ? host.pages().pageWidth : t.control->width();
            t.height = t.control->height();
            t.x0 = host.pages().pageOffset;
        } else {
            t.width = t.control->width();
            t.height = t.control->height();
        }
        drawFrame(t, { style, true, 0, 0 }, trimSpaces(*caption), static_cast<gfx::Rgb>(toInt32((*b)[1])),
            kiv::wholeInRange((*b)[2], 0, 2));
    }

    void frameRectangle()
    {
        const auto a = io.numbers(6, true);
        if (!a)
            return;
        const int n = kiv::wholeInRange((*a)[0], 0, 26);
        const int style = kiv::wholeInRange((*a)[1], 1, 4);
        const std::int32_t x = toInt32((*a)[2]);
        const std::int32_t y = toInt32((*a)[3]);
        const auto caption = io.text();
        if (!caption)
            return;
        const auto b = io.numbers(2, true);
        if (!b)
            return;
        Target t = target(n);
        if (!t.surface)
            return;
        t.width = toInt32((*a)[4]);
        t.height = toInt32((*a)[5]);
        t.x0 = x + (n == sheetTarget ? host.pages().pageOffset : 0);
        t.y0 = y;
        drawFrame(t, { style, false, x, y }, trimSpaces(*caption), static_cast<gfx::Rgb>(toInt32((*b)[0])),
            kiv::wholeInRange((*b)[1], 0, 2));
    }

    void run(char option)
    {
        const auto& inner = framedCaptions().innerArea;
        switch (option) {
        case 'A': setFont(); return;
        case 'B': frameWhole(); return;
        case 'C': frameRectangle(); return;
        case 'D':
            io.storeNumber(inner[0]) && io.storeNumber(inner[1]) && io.storeNumber(inner[2] - 1.0)
                && io.storeNumber(inner[3] - 1.0);
            return;
        default: return;
        }
    }
};

}

FramedCaptions& framedCaptions()
{
    static FramedCaptions captions;
    return captions;
}

void execVirtuel(StatementIo& io, StatementHost& host)
{
    Virtuel statement { io, host };
    statement.run(io.option());
}

}

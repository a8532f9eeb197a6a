/*
 * Draws cells of a sheet over a stage with a mask, and lets a sprite restore what it covered. A
 * sheet is normalised to RGB32 with a mask of equal use, then drawn by an OR with the mask
 * followed by an AND with the sheet. A sprite keeps its last two drawn positions: the latest tells
 * where the saved background belongs, and both tell which part of the stage must reach the screen.
 */
#include "gfx/sprite.h"

#include "gfx/memory_bitmap.h"
#include "gfx/picture.h"
#include "gfx/raster_op.h"

#include <cstdlib>

namespace gfx {

namespace {

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb black = 0xFF000000;

}

bool SpriteSheet::createFromPicture(const QImage& picture, int across, int down, const QImage& maskPicture, Rgb transparent)
{
    // Cleared first, so a failed load leaves no earlier sheet behind.
    m_sheet = m_mask = m_build = QImage();
    if (picture.isNull())
        return false;
    m_sheet = picture.convertToFormat(QImage::Format_RGB32);
    return finish(across, down, maskPicture, transparent);
}

bool SpriteSheet::createFromFile(const std::filesystem::path& path, int across, int down,
    const std::filesystem::path& maskPath, Rgb transparent)
{
    m_sheet = m_mask = m_build = QImage();
    m_sheet = loadPicture(path).convertToFormat(QImage::Format_RGB32);
    if (m_sheet.isNull())
        return false;
    QImage maskPicture;
    if (!maskPath.empty()) {
        maskPicture = loadPicture(maskPath);
        if (maskPicture.isNull())
            return false;
    }
    return finish(across, down, maskPicture, transparent);
}

bool SpriteSheet::finish(int across, int down, const QImage& maskPicture, Rgb transparent)
{
    // A supplied mask leaves the sheet's pixels untouched, so that sheet must already be white
    // wherever its mask is black, or the AND would darken the background there.
    if (!maskPicture.isNull()) {
        m_mask = maskPicture.convertToFormat(QImage::Format_RGB32);
    } else {
        // White where the sheet is opaque, black where it has the transparent colour; the
        // transparent pixels of the sheet become white so that AND leaves the background.
        m_mask = QImage(m_sheet.size(), QImage::Format_RGB32);
        const QRgb key = toQRgb(transparent) & 0xFFFFFF;
        for (int y = 0; y < m_sheet.height(); ++y) {
            auto* sheetRow = reinterpret_cast<QRgb*>(m_sheet.scanLine(y));
            auto* maskRow = reinterpret_cast<QRgb*>(m_mask.scanLine(y));
            for (int x = 0; x < m_sheet.width(); ++x) {
                const bool clear = (sheetRow[x] & 0xFFFFFF) == key;
                maskRow[x] = clear ? black : white;
                if (clear)
                    sheetRow[x] = white;
            }
        }
    }
    m_across = across;
    m_down = down;
    // A zero count skips the division and keeps the cell width as it was. Otherwise the remainder
    // is dropped: 103 pixels over 4 cells gives cells of 25.
    if (across != 0)
        m_cellWidth = m_sheet.width() / across;
    if (down != 0)
        m_cellHeight = m_sheet.height() / down;
    m_build = makeBitmap(m_cellWidth, m_cellHeight);
    return !m_build.isNull();
}

QPoint SpriteSheet::cellOrigin(int cell) const
{
    if (m_across == 0)
        return { 0, 0 };
    // With 4 cells across of 20 x 30 pixels, cell 6 has index 5 and starts at (20, 30).
    return { (cell - 1) % m_across * m_cellWidth, (cell - 1) / m_across * m_cellHeight };
}

void SpriteSheet::transparentDraw(QImage& destination, int x, int y, int cell, bool useBuild)
{
    const QPoint s = cellOrigin(cell);
    // The background is copied into the build bitmap and combined there, so the destination never
    // shows the half-finished state between OR and AND.
    if (useBuild && !m_build.isNull()) {
        bitBlt(m_build, 0, 0, m_cellWidth, m_cellHeight, destination, x, y, SrcCopy);
        bitBlt(m_build, 0, 0, m_cellWidth, m_cellHeight, m_mask, s.x(), s.y(), SrcPaint);
        bitBlt(m_build, 0, 0, m_cellWidth, m_cellHeight, m_sheet, s.x(), s.y(), SrcAnd);
        bitBlt(destination, x, y, m_cellWidth, m_cellHeight, m_build, 0, 0, SrcCopy);
        return;
    }
    // Where the mask is white the OR turns the destination white, and the AND then puts the
    // sheet's colour there. Where it is black the OR changes nothing, and the white sheet pixel
    // keeps the background through the AND.
    bitBlt(destination, x, y, m_cellWidth, m_cellHeight, m_mask, s.x(), s.y(), SrcPaint);
    bitBlt(destination, x, y, m_cellWidth, m_cellHeight, m_sheet, s.x(), s.y(), SrcAnd);
}

void SpriteSheet::directDraw(QImage& destination, int x, int y, int cell) const
{
    const QPoint s = cellOrigin(cell);
    bitBlt(destination, x, y, m_cellWidth, m_cellHeight, m_sheet, s.x(), s.y(), SrcCopy);
}

Sprite::Sprite(QSize screen)
    : m_drawnX(-screen.width())
    , m_drawnY(-screen.height())
    , m_previousX(-screen.width())
    , m_previousY(-screen.height())
{
}

// Updates the size only; the background store keeps its former size until create() runs.
void Sprite::setSheet(std::shared_ptr<SpriteSheet> sheet)
{
    m_sheet = std::move(sheet);
    m_width = m_sheet ? m_sheet->cellWidth() : 0;
    m_height = m_sheet ? m_sheet->cellHeight() : 0;
}

void Sprite::create()
{
    // Until storeBackground runs again, restoreBackground does nothing.
    m_backgroundStored = false;
    m_width = m_sheet ? m_sheet->cellWidth() : 0;
    m_height = m_sheet ? m_sheet->cellHeight() : 0;
    m_background = makeBitmap(m_width, m_height);
}

bool Sprite::bltInTwo() const
{
    return std::abs(m_previousX - m_drawnX) + std::abs(m_previousY - m_drawnY) > 24;
}

// The position is not remembered here. restoreBackground uses the drawn position, so
// transparentDraw must follow with the same x and y.
void Sprite::storeBackground(const QImage& stage, int x, int y)
{
    if (m_background.isNull())
        return;
    bitBlt(m_background, 0, 0, m_width, m_height, stage, x, y, SrcCopy);
    m_backgroundStored = true;
}

void Sprite::restoreBackground(QImage& stage) const
{
    if (m_backgroundStored)
        bitBlt(stage, m_drawnX, m_drawnY, m_width, m_height, m_background, 0, 0, SrcCopy);
}

void Sprite::transparentDraw(QImage& stage, int x, int y, int cell, bool useBuild)
{
    // The old position must be saved before it is overwritten, since stageToScreen needs both.
    m_previousX = m_drawnX;
    m_previousY = m_drawnY;
    m_cell = cell;
    m_drawnX = x;
    m_drawnY = y;
    if (m_sheet)
        m_sheet->transparentDraw(stage, x, y, cell, useBuild);
}

void Sprite::stageToScreen(QImage& screen, const QImage& stage) const
{
    if (bltInTwo()) {
        bitBlt(screen, m_previousX, m_previousY, m_width, m_height, stage, m_previousX, m_previousY, SrcCopy);
        bitBlt(screen, m_drawnX, m_drawnY, m_width, m_height, stage, m_drawnX, m_drawnY, SrcCopy);
        return;
    }
    // A short move is copied as one rectangle around both positions: 32 pixels wide, moved from x
    // = 10 to 14, it copies 36 pixels from x = 10.
    const int left = std::min(m_drawnX, m_previousX);
    const int top = std::min(m_drawnY, m_previousY);
    bitBlt(screen, left, top, m_width + std::abs(m_drawnX - m_previousX), m_height + std::abs(m_drawnY - m_previousY), stage,
        left, top, SrcCopy);
}

}

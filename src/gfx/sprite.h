#pragma once

// Sprites: a sheet of equal cells with a mask of its transparent pixels, and
// sprites that draw cells of a shared sheet over a stage while keeping the
// background they cover.
//
//   auto sheet = std::make_shared<gfx::SpriteSheet>();
//   sheet->createFromFile("balle.bmp", 4, 1, {}, 0xFF00FF);
//   gfx::Sprite sprite(screenSize);
//   sprite.setSheet(sheet);
//   sprite.create();
//   sprite.restoreBackground(stage);             // one animation step
//   sprite.setX(x); sprite.setY(y);
//   sprite.storeBackground(stage, x, y);
//   sprite.transparentDraw(stage, x, y, cell, false);
//   sprite.stageToScreen(screen, stage);

#include "gfx/color.h"

#include <QImage>
#include <QSize>

#include <filesystem>
#include <memory>

namespace gfx {

class SpriteSheet {
public:
    // Loads the sheet; the mask from maskPicture, or built from the transparent
    // colour (0x00BBGGRR) when there is none. Sheet pixels of a transparent
    // colour other than white become white. False when nothing could be made.
    bool createFromPicture(const QImage& picture, int across, int down, const QImage& maskPicture, Rgb transparent);
    bool createFromFile(const std::filesystem::path& path, int across, int down, const std::filesystem::path& maskPath,
        Rgb transparent);

    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    // The top-left corner of cell n (from 1, row by row).
    QPoint cellOrigin(int cell) const;

    // Draws the cell at (x, y), its transparent pixels leaving the destination as it was;
    // with useBuild the destination changes in one copy.
    void transparentDraw(QImage& destination, int x, int y, int cell, bool useBuild);
    // Copies the cell as it is, transparent pixels too.
    void directDraw(QImage& destination, int x, int y, int cell) const;

    const QImage& sheet() const { return m_sheet; }
    const QImage& mask() const { return m_mask; }

private:
    bool finish(int across, int down, const QImage& maskPicture, Rgb transparent);

    QImage m_sheet;
    QImage m_mask;
    QImage m_build;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    int m_across = 0;
    int m_down = 0;
};

class Sprite {
public:
    // Drawn and previous positions start at minus the screen size: off screen.
    explicit Sprite(QSize screen = {});

    void setSheet(std::shared_ptr<SpriteSheet> sheet);
    const std::shared_ptr<SpriteSheet>& sheet() const { return m_sheet; }
    // Makes the background store at the sheet's cell size.
    void create();

    int x() const { return m_x; }
    int y() const { return m_y; }
    void setX(int x) { m_x = x; }
    void setY(int y) { m_y = y; }
    int xDir() const { return m_xDir; }
    int yDir() const { return m_yDir; }
    void setXDir(int v) { m_xDir = v; }
    void setYDir(int v) { m_yDir = v; }
    void incrementPosition() { m_x += m_xDir; m_y += m_yDir; }
    bool active() const { return m_active; }
    void setActive(bool on) { m_active = on; }
    int tag1() const { return m_tag1; }
    int tag2() const { return m_tag2; }
    void setTag1(int v) { m_tag1 = v; }
    void setTag2(int v) { m_tag2 = v; }
    int cell() const { return m_cell; }
    void setCell(int cell) { m_cell = cell; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int previousX() const { return m_previousX; }
    int previousY() const { return m_previousY; }
    int drawnX() const { return m_drawnX; }
    int drawnY() const { return m_drawnY; }
    // True when the last move spans more than 24 pixels (x and y distances added).
    bool bltInTwo() const;

    void storeBackground(const QImage& stage, int x, int y);
    void restoreBackground(QImage& stage) const;
    // Records the move and draws the cell through the sheet.
    void transparentDraw(QImage& stage, int x, int y, int cell, bool useBuild);
    // Copies the area left and the area now covered from the stage to the screen.
    void stageToScreen(QImage& screen, const QImage& stage) const;

private:
    std::shared_ptr<SpriteSheet> m_sheet;
    QImage m_background;
    bool m_backgroundStored = false;
    int m_cell = 0;
    int m_x = 0;
    int m_y = 0;
    int m_drawnX = 0;
    int m_drawnY = 0;
    int m_previousX = 0;
    int m_previousY = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_active = false;
    int m_xDir = 0;
    int m_yDir = 0;
    int m_tag1 = 0;
    int m_tag2 = 0;
};

}

#pragma once

// Off-screen pictures: a memory bitmap of fixed size, made anew at each
// loading (the sprite stage), and a growing one whose sides only increase (the
// numbered memory bitmaps of the image statements). Both are RGB32 images;
// what the classic code reached through the bitmap's device context is image().
// Their pixels count in the memory bitmaps' budget: a bitmap that would pass it
// throws std::bad_alloc and stays as it was.

#include "base/memory_budget.h"

#include <QImage>

#include <filesystem>

namespace gfx {

class MemoryBitmap {
public:
    // Each creation frees what the bitmap held first; on failure the bitmap is
    // empty and the sizes keep their values.
    bool createAtSize(int width, int height);
    bool createFromFile(const std::filesystem::path& bmpPath);
    bool createFromPicture(const QImage& picture);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isNull() const { return m_image.isNull(); }
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }

    // Copies the whole bitmap to (x, y) of target.
    void render(QImage& target, int x, int y) const;

private:
    bool hold(QImage image);

    QImage m_image;
    int m_width = 0;
    int m_height = 0;
    base::BudgetShare m_share { base::MemoryFamily::MemoryBitmaps };
};

class GrowingBitmap {
public:
    // Grows to at least the picture's size, then copies it to the top-left corner.
    void createFromPicture(const QImage& picture);

    bool isNull() const { return m_image.isNull(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // A larger value makes the bitmap anew at that size (its contents are lost); a smaller one does
    // nothing. False when the size is refused: the bitmap is then empty, 0 by 0.
    bool setWidth(int width);
    bool setHeight(int height);
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }

private:
    // A side of 0 keeps the size without pixels until the other side is set.
    bool rebuild(int width, int height);

    QImage m_image;
    int m_width = 0;
    int m_height = 0;
    base::BudgetShare m_share { base::MemoryFamily::MemoryBitmaps };
};

// Sides of 1..32767 within the picture limit.
bool bitmapSizeAllowed(int width, int height);
// A new black RGB32 bitmap; null for a size not allowed.
QImage makeBitmap(int width, int height);

}

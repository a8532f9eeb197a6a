#pragma once

// The editor's work surfaces: 24-bit pictures whose rows are padded to four
// bytes and reached bottom-up (stored row 0 is the picture's bottom row), as
// the transforms address them. Surface 1 is the picture, surface 2 its
// companion, surface 3 the scratch picture of the size-changing transforms.

#include <QImage>

#include <array>
#include <cstdint>

namespace imageeditor {

// The bytes of one row of a 24-bit picture that wide: a multiple of four.
constexpr int surfaceStride(int width)
{
    return (width * 3 + 3) & ~3;
}

class WorkSurface {
public:
    // Frees the surface, then makes it black at that size. On failure the
    // surface has no pixels and keeps the size asked for.
    bool create(int width, int height);
    void free();

    bool exists() const { return !m_image.isNull(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const { return surfaceStride(m_width); }

    // Stored row r (0 = bottom row); null when the surface does not exist or r is outside.
    std::uint8_t* storedRow(int r);
    const std::uint8_t* storedRow(int r) const;

    // The whole picture, top-down, for drawing and the block copies.
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }

    // A block copy of source at (0, 0) over the whole surface; outside source stays as it is.
    void copyFrom(const QImage& source);

private:
    QImage m_image;
    int m_width = 0;
    int m_height = 0;
};

class WorkSurfaces {
public:
    WorkSurface& operator[](int n) { return m_surfaces[static_cast<std::size_t>(n - 1)]; }
    const WorkSurface& operator[](int n) const { return m_surfaces[static_cast<std::size_t>(n - 1)]; }
    void freeAll();

private:
    std::array<WorkSurface, 3> m_surfaces;
};

}

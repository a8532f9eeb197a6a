#pragma once

#include <QImage>

#include <cstdint>

namespace tarvel {

// Keeps one picture in memory so that its parts can be copied again and again. The store only
// grows: a smaller picture loaded later occupies its top left corner and the rest stays.
class StoreDc {
public:
    // Loads the picture at (0, 0); a null picture does nothing.
    void CreateFromPicture(const QImage& picture);

    const QImage& hdc() const { return image_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Grow the store (a new, black store when it grows); a smaller value does nothing.
    void Width(int width);
    void Height(int height);

    // With UseAlpha, loading a picture also keeps a 32-bit copy of it with full alpha.
    bool UseAlpha() const { return useAlpha_; }
    void UseAlpha(bool on) { useAlpha_ = on; }
    const QImage& Handle32() const { return copy32_; }
    const uchar* Bits() const { return copy32_.isNull() ? nullptr : copy32_.constBits(); }
    // A monochrome store holds one bit a pixel.
    bool Mono() const { return mono_; }
    void Mono(bool bState) { mono_ = bState; }
    // Takes the picture over as the store, which then has its size.
    void InjectBitmap(const QImage& lhBmp);
    // Gives the store picture up; the store is empty afterwards but keeps its size.
    QImage ExtractBitmap();
    // A colour kept for callers; no operation reads it.
    std::int32_t Mask() const { return mask_; }
    void Mask(std::int32_t colour) { mask_ = colour; }

private:
    void ResizeStore(int width, int height);

    void MakeAlphaCopy();

    QImage image_;
    QImage copy32_;
    bool useAlpha_ = false;
    bool mono_ = false;
    std::int32_t mask_ = 0xFF00FF;
    int width_ = 0;
    int height_ = 0;
};

}

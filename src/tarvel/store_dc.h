#pragma once

#include <QImage>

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

private:
    void ResizeStore(int width, int height);

    QImage image_;
    int width_ = 0;
    int height_ = 0;
};

}

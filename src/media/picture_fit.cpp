/*
 * Shrinks a picture's size by one factor until it fits the area, and returns it unchanged when it
 * already fits or any side is zero or negative.
 */
#include "media/picture_fit.h"

#include <cmath>

namespace media {

Size fitPicture(Size picture, Size area)
{
    double w = picture.width;
    double h = picture.height;
    const double sw = area.width;
    const double sh = area.height;
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || (w <= sw && h <= sh))
        return picture;
    // Fitting the height first can leave the width too large: 400x200 in 100x100 becomes 200x100,
    // then 100x50 on the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        if (w > sw && h > sh) {
            const double w2 = w / (h / sh);
            const double h2 = h / (w / w2);
            w = w2;
            h = h2;
        } else if (w > sw) {
            h = h / (w / sw);
            w = sw;
        } else if (h > sh) {
            w = w / (h / sh);
            h = sh;
        }
    }
    return { static_cast<int>(std::nearbyint(w)), static_cast<int>(std::nearbyint(h)) };
}

}

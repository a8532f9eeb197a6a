#pragma once

// The size a picture is shown at in an area: shrunk uniformly until it fits,
// never enlarged.

namespace media {

struct Size {
    int width = 0;
    int height = 0;
};

Size fitPicture(Size picture, Size area);

}

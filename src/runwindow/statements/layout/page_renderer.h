#pragma once

// Draws one page of the layout frame list into a picture frame OPicture(box):
// the frame is cleared, then the page's frames are drawn layer by layer, each
// as fill, picture, border edges and wrapped text as far as the render mode
// asks (0 an outline view with captions, 1 boxes, 2 with pictures, 3 with texts).

#include <cstdint>

namespace layout {
struct LayoutState;
}

namespace runwindow {

class StatementHost;

struct PageRender {
    int drawLayer = 0; // 0 every layer not hidden on the box, else that layer alone
    bool place = false; // the box first moved and sized to the four values below
    int box = 0;
    int page = 1;
    int mode = 3;
    std::int32_t boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
    std::int32_t clearColor = 1; // 1: the box's own back colour
};

// 1 when the page was drawn (a frame of it lies on a drawn layer), else 0.
int renderLayoutPage(StatementHost& host, const layout::LayoutState& state, const PageRender& render);

}

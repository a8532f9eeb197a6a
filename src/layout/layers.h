#pragma once

// The layers of one page: closing the gaps between layer numbers, describing
// them, counting, removing and copying the frames of one layer.

#include "layout/frame.h"
#include "layout/pages.h"

#include <string>

namespace layout {

// Layers other than 0 renumbered 1, 2, 3 ... in their order.
void closeLayerGaps(FrameList& frames, int page);

struct LayerSummary {
    int count = 0;
    int lowest = 0;
    int highest = 0;
};
LayerSummary describeLayers(const FrameList& frames, int page);
int countLayerFrames(const FrameList& frames, int page, int layer);
void removeLayer(FrameList& frames, int page, int layer);
// Copies of the source page's frames on the source layer, appended to the
// destination page under the lowest free numbers, on the destination layer.
void copyLayer(FrameList& frames, int sourcePage, int sourceLayer, int targetPage, int targetLayer, base::TextView name);

}

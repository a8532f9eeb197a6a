#pragma once

// VIRTUEL: a skinned frame with a caption bar drawn around a picture frame, the shown sheet page or
// a rectangle of a frame, the sheet or the window, and the caption written into its bar.

#include "base/text_encoding.h"

#include <array>
#include <cstdint>

namespace runwindow {

class StatementHost;
class StatementIo;

struct CaptionFont {
    base::Text name { "Arial" };
    // Size in points, then the strikethrough, bold, italic and underline flags.
    std::array<std::int16_t, 5> style { 8, 0, 1, 0, 0 };
};

// The caption font goes back to Arial 8 bold at every run's start; the area inside the last frame
// drawn (left, top, width, height) is kept for the whole program.
struct FramedCaptions {
    CaptionFont font;
    std::array<std::int32_t, 4> innerArea {};
};

FramedCaptions& framedCaptions();

void execVirtuel(StatementIo& io, StatementHost& host);

}

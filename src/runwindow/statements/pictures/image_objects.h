#pragma once

// The image objects Obimage(0..127) of the sheet: picture boxes that keep what is drawn
// into them, and the one click procedure they share.

#include <cstdint>

namespace forms {
class PictureBox;
}

namespace runwindow {

class StatementHost;

constexpr int imageObjectKind = 1;

struct ImageObjectClicks {
    std::int16_t key = 0; // a multiple of 10; 0 runs nothing
    std::int16_t argument = 0;
    std::int16_t lastClicked = 0;
    std::int16_t enabled = 0;
};

ImageObjectClicks& imageObjectClicks(StatementHost& host);

// Element n made to exist (n clamped to 0..127).
forms::PictureBox* imageObject(StatementHost& host, int n);

}

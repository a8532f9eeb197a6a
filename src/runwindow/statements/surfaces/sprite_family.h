#pragma once

// The sprites of a run: one stage the size of a picture target, and up to 255
// sprites each on its own sheet. SPRITE, the animation timer and the mover
// share it.

#include "gfx/memory_bitmap.h"
#include "gfx/sprite.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace forms {
class PictureBox;
}

namespace runwindow {

class StatementHost;

struct SpriteSlot {
    std::shared_ptr<gfx::SpriteSheet> sheet;
    std::unique_ptr<gfx::Sprite> sprite;
    bool loaded = false;
    int cellCount = 0;
};

struct SpriteFamily {
    std::unique_ptr<gfx::MemoryBitmap> stage;
    // 0 no stage; else the target number + 1 (1..25 frames, 26 the sheet).
    int stageTarget = 0;
    QPointer<forms::PictureBox> target;
    int stageWidth = 0;
    int stageHeight = 0;
    // Slots 0..N; 0 is never used.
    std::vector<SpriteSlot> entries;

    // Sprite n when loaded and a stage exists; nullptr otherwise.
    gfx::Sprite* usable(int n);
    // The whole stage onto the target, then the target repainted.
    void renderStage();
    // The first other active sprite whose cell overlaps sprite n's cell placed at (x, y); 0 for none.
    int overlapping(int n, int x, int y) const;
    void clear();
};

SpriteFamily& spriteFamily(StatementHost& host);

}

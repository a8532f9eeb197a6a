/*
 * Keeps a stage bitmap and numbered sprites, draws the stage into the target's image and finds
 * colliding sprites by comparing their cell rectangles. After clear, usable gives nullptr for
 * every number until a stage is set up again.
 */
#include "runwindow/statements/surfaces/sprite_family.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/family_state.h"

#include "forms/picture_box.h"

namespace runwindow {

gfx::Sprite* SpriteFamily::usable(int n)
{
    if (stageTarget == 0 || n < 1 || n >= static_cast<int>(entries.size()) || !entries[static_cast<std::size_t>(n)].loaded)
        return nullptr;
    return entries[static_cast<std::size_t>(n)].sprite.get();
}

void SpriteFamily::renderStage()
{
    if (!stage || !target)
        return;
    stage->render(target->surface().image(), 0, 0);
}

int SpriteFamily::overlapping(int n, int x, int y) const
{
    // Slot n must exist and hold a sprite.
    const gfx::Sprite& me = *entries[static_cast<std::size_t>(n)].sprite;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const SpriteSlot& other = entries[i];
        if (static_cast<int>(i) == n || !other.loaded || !other.sprite->active())
            continue;
        const gfx::Sprite& s = *other.sprite;
        // Cells that only share an edge don't overlap: a sprite at x 0, 10 wide, misses one at x
        // 10.
        if (x < s.x() + s.width() && s.x() < x + me.width() && y < s.y() + s.height() && s.y() < y + me.height())
            return static_cast<int>(i);
    }
    return 0;
}

void SpriteFamily::clear()
{
    entries.clear();
    stage.reset();
    stageTarget = 0;
    target = nullptr;
}

SpriteFamily& spriteFamily(StatementHost& host)
{
    return host.familyStates().get<SpriteFamily>();
}

}

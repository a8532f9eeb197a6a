#pragma once

// MENU: the run window's menus: captions, visibility, checks, handler tags, the common
// procedure, pop-ups and the menu-bar colour.

namespace runwindow {

class RunWindow;
class StatementIo;

void execMenu(StatementIo& io, RunWindow& window);

}

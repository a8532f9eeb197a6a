#pragma once

// Keys and mouse buttons held down anywhere on the desktop, by virtual-key
// code: the mouse buttons of the application's windows, and on an X server
// its keyboard and pointer, whatever window has the focus.

namespace runwindow {

bool keyDownOnDesktop(int virtualKey);

}

/*
 * Answers whether a virtual-key code is down by looking it up first among the mouse buttons and
 * then among the X key symbols. Both lookups use one DesktopState kept between calls, which is
 * refreshed from the X server before it is read. Without an X display only the mouse buttons known
 * to Qt can be reported.
 */
#include "runwindow/input/desktop_keys.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <array>
#include <vector>

namespace runwindow {

namespace {

// The X key symbols of a virtual-key code; none for the mouse buttons and unknown codes.
std::vector<KeySym> keySymbolsOf(int vk)
{
    if (vk >= '0' && vk <= '9')
        return { KeySym(XK_0 + (vk - '0')) };
    // X names the unshifted letter, so the capital's code maps to the small letter: 0x43 gives
    // XK_c.
    if (vk >= 'A' && vk <= 'Z')
        return { KeySym(XK_a + (vk - 'A')) };
    if (vk >= 0x60 && vk <= 0x69)
        return { KeySym(XK_KP_0 + (vk - 0x60)) };
    // F1 to F24: 0x7B is 11 past 0x70 and gives XK_F12.
    if (vk >= 0x70 && vk <= 0x87)
        return { KeySym(XK_F1 + (vk - 0x70)) };
    switch (vk) {
    case 0x03: return { XK_Cancel };
    case 0x08: return { XK_BackSpace };
    // With Shift held, X layouts commonly give Tab the second symbol.
    case 0x09: return { XK_Tab, XK_ISO_Left_Tab };
    case 0x0C: return { XK_Clear, XK_KP_Begin };
    case 0x0D: return { XK_Return, XK_KP_Enter };
    // The codes 0x10 to 0x12 accept either side of the keyboard; 0xA0 to 0xA5 further down name
    // one side.
    case 0x10: return { XK_Shift_L, XK_Shift_R };
    case 0x11: return { XK_Control_L, XK_Control_R };
    case 0x12: return { XK_Alt_L, XK_Alt_R, XK_ISO_Level3_Shift };
    case 0x13: return { XK_Pause };
    case 0x14: return { XK_Caps_Lock };
    case 0x1B: return { XK_Escape };
    case 0x20: return { XK_space };
    case 0x21: return { XK_Prior };
    case 0x22: return { XK_Next };
    case 0x23: return { XK_End };
    case 0x24: return { XK_Home };
    case 0x25: return { XK_Left };
    case 0x26: return { XK_Up };
    case 0x27: return { XK_Right };
    case 0x28: return { XK_Down };
    case 0x29: return { XK_Select };
    case 0x2A: return { XK_Print };
    case 0x2B: return { XK_Execute };
    case 0x2C: return { XK_Print, XK_Sys_Req };
    case 0x2D: return { XK_Insert };
    case 0x2E: return { XK_Delete };
    case 0x2F: return { XK_Help };
    case 0x5B: return { XK_Super_L };
    case 0x5C: return { XK_Super_R };
    case 0x5D: return { XK_Menu };
    case 0x6A: return { XK_KP_Multiply };
    case 0x6B: return { XK_KP_Add };
    case 0x6C: return { XK_KP_Separator };
    case 0x6D: return { XK_KP_Subtract };
    case 0x6E: return { XK_KP_Decimal, XK_KP_Delete };
    case 0x6F: return { XK_KP_Divide };
    case 0x90: return { XK_Num_Lock };
    case 0x91: return { XK_Scroll_Lock };
    case 0xA0: return { XK_Shift_L };
    case 0xA1: return { XK_Shift_R };
    case 0xA2: return { XK_Control_L };
    case 0xA3: return { XK_Control_R };
    case 0xA4: return { XK_Alt_L };
    case 0xA5: return { XK_Alt_R };
    default: return {};
    }
}

// The mouse button of a virtual-key code: Qt's button and the X pointer's mask.
struct MouseButton {
    int virtualKey;
    Qt::MouseButton button;
    // Zero for back and forward, since the core X pointer state has bits for buttons 1 to 5 only;
    // those two are seen through Qt alone.
    unsigned int mask;
};
constexpr std::array<MouseButton, 5> MouseButtons { {
    { 0x01, Qt::LeftButton, Button1Mask },
    { 0x02, Qt::RightButton, Button3Mask },
    { 0x04, Qt::MiddleButton, Button2Mask },
    { 0x05, Qt::BackButton, 0 },
    { 0x06, Qt::ForwardButton, 0 },
} };

// Null before the application object exists and on a platform other than X11, so callers must test
// it.
Display* xDisplay()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The server's key and pointer states, asked again once they are 2 ms old, so
// that a scan of every key code costs one round trip.
struct DesktopState {
    char keys[32] = {};
    unsigned int pointer = 0;
    QElapsedTimer age;

    void refresh(Display* display)
    {
        // The timer is invalid until its first start, so the first call goes on to ask the server.
        if (age.isValid() && age.elapsed() < 2)
            return;
        // Fills 32 bytes, one bit for each of the 256 key codes.
        XQueryKeymap(display, keys);
        Window root = 0;
        Window child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        // Xlib wants all the result pointers; the button mask in pointer is the one kept.
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &pointer);
        age.start();
    }
};

}

bool keyDownOnDesktop(int virtualKey)
{
    if (!qGuiApp)
        return false;
    Display* display = xDisplay();
    static DesktopState state;
    if (display)
        state.refresh(display);
    for (const MouseButton& m : MouseButtons) {
        if (m.virtualKey != virtualKey)
            continue;
        // Qt's own state comes first and also works without an X display; the X mask adds buttons
        // held over other programs' windows.
        if (QGuiApplication::mouseButtons() & m.button)
            return true;
        return display && (state.pointer & m.mask) != 0;
    }
    if (!display)
        return false;
    for (const KeySym symbol : keySymbolsOf(virtualKey)) {
        // Gives 0 for a symbol that no key of the current keyboard carries.
        const KeyCode code = XKeysymToKeycode(display, symbol);
        // Key code 38 is bit 6 of byte 4.
        if (code != 0 && (state.keys[code / 8] & (1 << (code % 8))))
            return true;
    }
    return false;
}

}

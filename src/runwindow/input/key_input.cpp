/*
 * Records key releases and calls their procedures according to mode, and separately tracks which
 * keys are down for readKeyState. That read consumes the pressed mark, so a second read reports a
 * new press only if there was one.
 */
#include "runwindow/input/key_input.h"

#include "runwindow/handler_tag.h"
#include "runwindow/input/desktop_keys.h"

namespace runwindow {

namespace {

constexpr int EscapeKey = 0x1B;

}

bool KeyInput::takesEscape() const
{
    // The key is rounded first, so a binding with key 5 gives 0 and does not claim Escape.
    return escapeStateRead || mode == 1 || (mode == 2 && procedureKey(bindings[std::size_t(keyNumberOf(EscapeKey))].key) != 0);
}

void KeyInput::keyReleased(int virtualKey, const Forward& forward)
{
    if (mode == 0)
        return;
    const int n = keyNumberOf(virtualKey);
    if (n == 0)
        return;
    lastKeyNumber = static_cast<std::int16_t>(n);
    if (mode != 2)
        return;
    const KeyBinding binding = bindings[static_cast<std::size_t>(n)];
    const int key = procedureKey(binding.key);
    if (key != 0)
        forward(key, binding.argument);
}

void KeyInput::keyPressed(int virtualKey)
{
    if (virtualKey < 0 || virtualKey > 256)
        return;
    held[std::size_t(virtualKey)] = true;
    pressedSinceRead[std::size_t(virtualKey)] = true;
}

void KeyInput::keyLifted(int virtualKey)
{
    if (virtualKey >= 0 && virtualKey <= 256)
        held[std::size_t(virtualKey)] = false;
}

std::int16_t KeyInput::readKeyState(int virtualKey)
{
    if (virtualKey < 0 || virtualKey > 256)
        return 0;
    const auto k = std::size_t(virtualKey);
    if (virtualKey == EscapeKey)
        escapeStateRead = true;
    const bool onDesktop = keyDownOnDesktop(virtualKey);
    // On the desktop a press shows only as a key that is down now and was up at the last read.
    const bool pressed = pressedSinceRead[k] || (onDesktop && !downOnDesktopAtRead[k]);
    // Bit 15 is the sign: down and newly pressed gives 0x8001, read as -32767.
    const int state = (held[k] || onDesktop ? 0x8000 : 0) | (pressed ? 1 : 0);
    pressedSinceRead[k] = false;
    downOnDesktopAtRead[k] = onDesktop;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(state));
}

}

#include "runwindow/input/key_input.h"

#include "runwindow/handler_tag.h"

namespace runwindow {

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
    const int state = (held[k] ? 0x8000 : 0) | (pressedSinceRead[k] ? 1 : 0);
    pressedSinceRead[k] = false;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(state));
}

}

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

}

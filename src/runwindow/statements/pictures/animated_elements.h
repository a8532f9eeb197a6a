#pragma once

// What the clip and animated-picture statements share: the element of the
// sheet or of the fixed layer they drive, set up and given a file the same way.

#include "runwindow/control_kind.h"
#include "forms/value.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {
class Control;
}

namespace runwindow {

class StatementHost;
class StatementIo;

struct AnimatedElements {
    StatementIo& io;
    StatementHost& host;
    int kind;
    Layer layer;

    forms::Control* element(double n) const;
    // Operands n, x, y, width, height and the rest up to count: the element is placed, given
    // to configure with the operands, brought to the front and shown.
    void setUp(int count, const std::function<void(forms::Control*, const std::vector<double>&)>& configure) const;
    // Operands n and a path: the element, the trimmed path and the file it names (as the
    // element opens it) when that is an ordinary file that is not hidden; 0 is stored when it
    // names none; nothing after an operand error.
    struct FileOperands {
        forms::Control* element;
        base::Text path;
        base::Text file;
    };
    std::optional<FileOperands> fileOperands() const;
};

// Calls a method of the element, when there is one.
void callElement(forms::Control* element, std::string_view method, std::vector<forms::Value> args = {});

}

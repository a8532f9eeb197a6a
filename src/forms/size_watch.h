#pragma once

// What a control draws or lays out from the size of one of its widgets is computed when that
// widget has its real size: when it is shown and each time it is resized. A hidden widget keeps
// its resize until it is shown, so a size read when a setting changes may be a stale default.
//
//   forms::whenSized(*list->viewport(), [this] { applyColumns(); });

#include <functional>

class QWidget;

namespace forms {

// Runs apply after each resize or show of measured, for as long as measured lives.
void whenSized(QWidget& measured, std::function<void()> apply);

}

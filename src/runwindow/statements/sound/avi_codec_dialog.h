#pragma once

// The codec choice of a new video: uncompressed pictures or Motion JPEG.

#include "gfx/avi_writer.h"

#include <optional>

class QWidget;

namespace runwindow {

// Nothing when the user cancels.
std::optional<gfx::AviCodec> chooseAviCodec(QWidget* owner);

}

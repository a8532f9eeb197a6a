#pragma once

// A small window telling the facts of a file or folder: its name, folder, size, kind and
// dates. It stays open beside the run window until the user closes it.

#include <filesystem>

class QWidget;

namespace runwindow {

// Shows the window, owned by parent; returns at once.
QWidget* showFileFacts(const std::filesystem::path& file, QWidget* parent);

}

#pragma once

// The recycle bin: the freedesktop trash of the user.

#include <filesystem>

namespace base {

// The user's trash folder: $XDG_DATA_HOME/Trash, else ~/.local/share/Trash.
std::filesystem::path homeTrashFolder();

// Moves a file or folder into the trash of trashFolder (created when missing),
// with the record that lets it be restored. Falls back to the volume's own
// ".Trash-<uid>" when the item lies on another file system than the trash.
// False, and the item left in place, when it cannot be moved.
bool moveToTrash(const std::filesystem::path& item, const std::filesystem::path& trashFolder = homeTrashFolder());

// Deletes everything the trash holds, without asking; links are removed, never followed.
// False when something stays in it.
bool emptyTrash(const std::filesystem::path& trashFolder = homeTrashFolder());

}

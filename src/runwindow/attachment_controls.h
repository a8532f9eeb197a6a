#pragma once

// Rich texts and pictures loaded into a host's controls from files opened for reading: what the
// window does when a record field's attachment or a download is shown.

#include "base/file_descriptor.h"

#include <filesystem>
#include <string_view>

namespace runwindow {

class StatementHost;

// A rich-text box's content replaced from a rich-text file; false without the box.
bool loadRichTextInto(StatementHost& host, std::string_view array, int element, const base::FileDescriptor& file,
    const std::filesystem::path& name);
// The picture of an element of OPicture, Obimage or Vignette loaded from a picture file (name
// tells its kind); an empty name clears it. False without the element or with a file that is no
// picture.
bool loadPictureInto(StatementHost& host, std::string_view array, int element, const base::FileDescriptor& file,
    const std::filesystem::path& name);

}

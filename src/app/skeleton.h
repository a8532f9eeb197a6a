#pragma once

namespace base {
class InstallFolder;
}

namespace app {

// Copies the files the system ships (its web server templates and the like)
// into the install folder where they are missing; existing files are kept.
void copySkeleton(const base::InstallFolder& folder);

}

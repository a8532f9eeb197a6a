#pragma once

// The rule for the file: addresses that the window's browsers and HTML editors load: each
// must really lie inside the install folder, as the files the file statements open do.

#include <QString>

#include <functional>
#include <memory>

namespace base {
class ConfinedFolder;
}

namespace runwindow {

class StatementHost;

// The install folder, held open for the run.
std::shared_ptr<const base::ConfinedFolder> heldInstallFolder(StatementHost& window);

// True for a local path whose real location lies inside the install folder, held open for the run.
std::function<bool(const QString&)> insideInstallFolder(StatementHost& window);

}

#include "runwindow/statements/web/file_addresses.h"

#include "runwindow/statements/family_state.h"
#include "runwindow/statements/statement_host.h"

#include "base/confined_path.h"
#include "qttext/qt_text.h"

#include <memory>

namespace runwindow {

namespace {

// The install folder, held open for the run.
struct WebFolder {
    std::shared_ptr<const base::ConfinedFolder> folder;
};

}

std::function<bool(const QString&)> insideInstallFolder(StatementHost& window)
{
    auto& state = window.familyStates().get<WebFolder>();
    if (!state.folder)
        state.folder = std::make_shared<const base::ConfinedFolder>(window.installFolder());
    return [folder = state.folder](const QString& path) {
        return !folder->pathOnDisk(qttext::pathFromQString(path)).empty();
    };
}

}

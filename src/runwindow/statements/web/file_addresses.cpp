#include "runwindow/statements/web/file_addresses.h"

#include "runwindow/statements/family_state.h"
#include "runwindow/statements/statement_host.h"

#include "base/confined_path.h"
#include "qttext/qt_text.h"

#include <memory>

namespace runwindow {

namespace {

struct WebFolder {
    std::shared_ptr<const base::ConfinedFolder> folder;
};

}

std::shared_ptr<const base::ConfinedFolder> heldInstallFolder(StatementHost& window)
{
    auto& state = window.familyStates().get<WebFolder>();
    if (!state.folder)
        state.folder = std::make_shared<const base::ConfinedFolder>(window.installFolder());
    return state.folder;
}

std::function<bool(const QString&)> insideInstallFolder(StatementHost& window)
{
    return [folder = heldInstallFolder(window)](const QString& path) {
        return !folder->pathOnDisk(qttext::pathFromQString(path)).empty();
    };
}

}

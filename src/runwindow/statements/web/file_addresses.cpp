/*
 * Builds the functions that test and open files beneath the install folder, and hands both to a
 * web view. They share one ConfinedFolder, made on first use and kept in the family state; each
 * holds it by shared pointer, so it lives as long as the last of them.
 */
#include "runwindow/statements/web/file_addresses.h"

#include "runwindow/statements/family_state.h"
#include "runwindow/statements/statement_host.h"

#include "base/confined_path.h"
#include "qttext/qt_text.h"
#include "web/web_view.h"

#include <QFile>

#include <memory>

namespace runwindow {

namespace {

struct WebFolder {
    std::shared_ptr<const base::ConfinedFolder> folder;
};

}

std::shared_ptr<const base::ConfinedFolder> heldInstallFolder(StatementHost& host)
{
    auto& state = host.familyStates().get<WebFolder>();
    if (!state.folder)
        state.folder = std::make_shared<const base::ConfinedFolder>(host.installFolder());
    return state.folder;
}

std::function<bool(const QString&)> insideInstallFolder(StatementHost& host)
{
    return [folder = heldInstallFolder(host)](const QString& path) {
        // An empty path is the answer for a file that may not be loaded.
        return !folder->pathOnDisk(qttext::pathFromQString(path)).empty();
    };
}

std::function<std::unique_ptr<QIODevice>(const QString&)> openerInInstallFolder(StatementHost& host, std::filesystem::path root)
{
    return [folder = heldInstallFolder(host), root = std::move(root)](const QString& path) {
        base::FileDescriptor file = base::reopenForReading(
            folder->openOnDisk(root / qttext::pathFromQString(path), base::OpenFor::Facts, base::IfMissing::Fail));
        auto device = std::make_unique<QFile>();
        if (!file || !device->open(file.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return std::unique_ptr<QIODevice>();
        // AutoCloseHandle makes the QFile close the descriptor, so ownership is given up here,
        // after the open succeeded; otherwise it would be closed twice.
        file.release();
        return std::unique_ptr<QIODevice>(std::move(device));
    };
}

void keepFileAddressesInInstallFolder(StatementHost& host, web::WebView& view)
{
    // The view's paths are absolute, hence the root "/".
    view.checkFileAddresses(insideInstallFolder(host), openerInInstallFolder(host, "/"));
}

}

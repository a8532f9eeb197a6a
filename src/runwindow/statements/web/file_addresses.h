#pragma once

// The rule for the file: addresses that the window's browsers and HTML editors load: each
// must really lie inside the install folder, as the files the file statements open do.

#include <QIODevice>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

namespace base {
class ConfinedFolder;
}

namespace web {
class WebView;
}

namespace runwindow {

class StatementHost;

// The install folder, held open for the run.
std::shared_ptr<const base::ConfinedFolder> heldInstallFolder(StatementHost& host);

// True for a local path whose real location lies inside the install folder, held open for the run.
std::function<bool(const QString&)> insideInstallFolder(StatementHost& host);

// Opens a path relative to root ("/" between its parts) beneath the install folder held open
// for the run: the regular file, or nothing for one outside, missing or of another kind.
std::function<std::unique_ptr<QIODevice>(const QString&)> openerInInstallFolder(StatementHost& host, std::filesystem::path root);

// Checks the view's file: addresses by insideInstallFolder and serves them through openerInInstallFolder.
void keepFileAddressesInInstallFolder(StatementHost& host, web::WebView& view);

}

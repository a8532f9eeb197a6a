#pragma once

// Folders served to pages under an address scheme of their own: each view that
// serves one gets a base address, and the page's addresses under it are
// answered by the view's own opener, which opens beneath the folder it holds.
// The engine never walks those paths by name, so a folder link swapped in
// while a page loads is not followed out of the folder.

#include <QIODevice>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWebEngineProfile;

namespace web {

// The scheme of served folders' addresses.
inline constexpr const char* ServedScheme = "qaros-dossier";

// Makes the scheme known to the engine; called once before the engine's first class is made.
void registerServedScheme();

// Opens a path relative to a served folder ("/" between its parts): the file, or nothing.
using ServedOpener = std::function<std::unique_ptr<QIODevice>(const QString& path)>;

// The base address under which open answers for the pages of profile, until forgetServedFolder.
QUrl serveFolder(QWebEngineProfile& profile, ServedOpener open);
void forgetServedFolder(QWebEngineProfile& profile, const QUrl& base);

}

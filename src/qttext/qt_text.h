#pragma once

// Where text meets Qt: Windows-1252 text to and from QString, and paths to and
// from the QString and QUrl that name them. The rest of the boundary is in
// base/text_encoding.h.

#include "base/text_encoding.h"

#include <QString>
#include <QUrl>

#include <filesystem>
#include <string>

namespace qttext {

QString toQString(base::TextView windows1252);

// Characters with no Windows-1252 byte become '?'.
base::Text fromQString(const QString& text);

// A path as the user reads it, and the path a Qt string names.
QString pathToQString(const std::filesystem::path& path);
QString pathToQString(base::TextView) = delete; // base::fileNamePath() first
QString pathToQString(const std::string&) = delete; // base::fileNamePath() first
std::filesystem::path pathFromQString(const QString& text);

// The file: URL of a local path, for Qt's players and views.
QUrl fileUrl(const std::filesystem::path& path);
QUrl fileUrl(base::TextView) = delete; // base::fileNamePath() first
QUrl fileUrl(const std::string&) = delete; // base::fileNamePath() first

// UTF-8 text (a rich-text document's runs and font names, which may hold any
// character) to and from QString.
QString toQString(const base::Utf8& utf8);
base::Utf8 utf8FromQString(const QString& text);

}

#pragma once

// The item keys of the guide's walks through the tools, which the tools' documentation entries open.

#include <QString>

namespace help {

inline const QString ImageEditorPage = QStringLiteral("OUTILS:L'EDITEUR D'IMAGES");
inline const QString MediaCentrePage = QStringLiteral("OUTILS:LE CENTRE MULTIMEDIA");
inline const QString DocumentsPage = QStringLiteral("OUTILS:MES DOCUMENTS");

}

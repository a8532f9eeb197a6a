/*
 * Keeps the order in which Qt gives the families, with a set beside the list to drop repeats.
 */
#include "forms/font_families.h"

#include <QFontDatabase>
#include <QSet>

namespace forms {

QStringList fontFamilies()
{
    QStringList names;
    QSet<QString> seen;
    for (const QString& family : QFontDatabase::families()) {
        // Without both marks, or with nothing before them, the name stays whole.
        const qsizetype foundry = family.endsWith(QLatin1Char(']')) ? family.lastIndexOf(QLatin1String(" [")) : -1;
        const QString name = foundry > 0 ? family.left(foundry) : family;
        if (!seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
}

}

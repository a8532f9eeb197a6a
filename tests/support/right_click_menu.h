#pragma once

#include <QPoint>
#include <QStringList>

class QWidget;

namespace qaros::test {

// Right-clicks view at a point (on its focus proxy when it has one, which takes the mouse of a
// web view), waits up to ten seconds for the menu that opens, closes it and gives the texts of its
// entries, separators as empty texts; empty when no menu opened.
QStringList rightClickMenu(QWidget& view, const QPoint& at);

}

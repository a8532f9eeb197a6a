/*
 * Reads list cells by a row counted from 1, giving empty text for unfilled ones.
 */
#include "media/table_cells.h"

#include "forms/control.h"

#include <QTableWidget>

namespace media {

base::Text cellText(const QTableWidget* grid, int row, int column)
{
    const auto* item = grid->item(row - 1, column);
    return item ? qttext::fromQString(item->text()) : base::Text();
}

}

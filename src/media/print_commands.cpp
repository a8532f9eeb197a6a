// The print buttons of the picture and music panes.

#include "media/media_panel.h"

#include "media/media_printing.h"
#include "media/panel_dialogs.h"

#include "base/install_folder.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "forms/control.h"
#include "forms/picture_box.h"
#include "gfx/picture.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QTableWidget>

namespace media {

namespace {

// The hourglass for as long as it lives.
struct BusyPointer {
    // Qt stacks override cursors, so each one set must be restored exactly once. The destructor
    // does it on every way out, and the deleted copies prevent a second restore.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Rows count from 0 here, unlike in the cellText() of table_cells.h, which takes a pointer to the
// grid.
base::Text cellText(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? qttext::fromQString(item->text()) : base::Text();
}

}

void MediaPanel::printShownPicture()
{
    // The "Tag" property carries the path of the picture shown; an empty one means there is
    // nothing to print.
    const base::Text tag = qttext::fromQString(m_znimage->property("Tag").toString());
    if (tag.empty())
        return;
    const std::filesystem::path path = base::fileNamePath(tag);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    const int choice = m_context.dialogs->chooseOfThree(common::languageText(612), common::languageText(613), common::languageText(18));
    // Answers 6 and 7 print and become 1 and 2 for printPicture() below; other answers cancel.
    if (choice != 6 && choice != 7)
        return;
    // Set after the question, so the hourglass does not cover the dialog.
    BusyPointer busy;
    const QImage picture = gfx::loadPicture(path);
    if (picture.isNull())
        return;
    QPrinter printer(QPrinter::HighResolution);
    // An optional hook that may adjust the printer before printing starts.
    if (m_context.printerTarget)
        m_context.printerTarget(printer);
    printPicture(printer, choice - 5, picture);
}

void MediaPanel::printPlaylistCover()
{
    stopPlayback();
    // The gauge is 0 for an empty playlist, or when no duration could be added up.
    if (m_capmp3->value() == 0)
        return;
    if (!m_context.dialogs->confirm(common::languageText(631), common::languageText(18)))
        return;
    BusyPointer busy;
    CoverText text { m_selectedPlaylistGroup, m_selectedPlaylistName, {} };
    for (int row = 0; row < m_lstlecture->rowCount(); ++row)
        text.entries.emplace_back(cellText(*m_lstlecture, row, 1), cellText(*m_lstlecture, row, 2));
    const QImage badge = common::frmTol::instance().Picture20->surface().image();
    QPrinter printer(QPrinter::HighResolution);
    if (m_context.printerTarget)
        m_context.printerTarget(printer);
    printCover(printer, text, badge);
}

}

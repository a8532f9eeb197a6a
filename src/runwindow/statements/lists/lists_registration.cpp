// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/lists/lists_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/control_event_handlers.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/lists/checklist_statements.h"
#include "runwindow/statements/lists/colist_statements.h"
#include "runwindow/statements/lists/combo_statements.h"
#include "runwindow/statements/lists/disk_list_events.h"
#include "runwindow/statements/lists/drive_statements.h"
#include "runwindow/statements/lists/file_statements.h"
#include "runwindow/statements/lists/folder_statements.h"
#include "runwindow/statements/lists/image_combo_statements.h"
#include "runwindow/statements/lists/list_box_statements.h"
#include "runwindow/statements/lists/styled_list_statements.h"

namespace runwindow {

void registerListStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::COMBO, [](StatementIo& io, StatementHost& host) { execCombo(io, host, Layer::Sheet); });
    on(kiv::opcode::FCOMBO, [](StatementIo& io, StatementHost& host) { execCombo(io, host, Layer::Fixed); });
    on(kiv::opcode::IMAGEL, [](StatementIo& io, StatementHost& host) { execImageCombo(io, host, Layer::Sheet); });
    on(kiv::opcode::LISTE2, [](StatementIo& io, StatementHost& host) { execStyledList(io, host, Layer::Sheet); });
    on(kiv::opcode::FLISTE2, [](StatementIo& io, StatementHost& host) { execStyledList(io, host, Layer::Fixed); });
    on(kiv::opcode::FIMAGEL, [](StatementIo& io, StatementHost& host) { execImageCombo(io, host, Layer::Fixed); });
    on(kiv::opcode::LISTE, [](StatementIo& io, StatementHost& host) { execListBox(io, host, Layer::Sheet); });
    on(kiv::opcode::FLISTE, [](StatementIo& io, StatementHost& host) { execListBox(io, host, Layer::Fixed); });
    on(kiv::opcode::LSTCASE, [](StatementIo& io, StatementHost& host) { execCheckList(io, host, Layer::Sheet); });
    on(kiv::opcode::FLSTCASE, [](StatementIo& io, StatementHost& host) { execCheckList(io, host, Layer::Fixed); });
    on(kiv::opcode::LECTEUR, [](StatementIo& io, StatementHost& host) { execDriveList(io, host, Layer::Sheet); });
    on(kiv::opcode::FLECTEUR, [](StatementIo& io, StatementHost& host) { execDriveList(io, host, Layer::Fixed); });
    on(kiv::opcode::REPERTOIRE, [](StatementIo& io, StatementHost& host) { execFolderList(io, host, Layer::Sheet); });
    on(kiv::opcode::FREPERTOIRE, [](StatementIo& io, StatementHost& host) { execFolderList(io, host, Layer::Fixed); });
    on(kiv::opcode::FICHIER, [](StatementIo& io, StatementHost& host) { execFileList(io, host, Layer::Sheet); });
    on(kiv::opcode::FFICHIER, [](StatementIo& io, StatementHost& host) { execFileList(io, host, Layer::Fixed); });
    on(kiv::opcode::COLISTE, [](StatementIo& io, StatementHost& host) { execMultiColumnList(io, host, Layer::Sheet); });
    on(kiv::opcode::FCOLISTE, [](StatementIo& io, StatementHost& host) { execMultiColumnList(io, host, Layer::Fixed); });
}

void registerListEvents(ControlEventHandlers& handlers)
{
    handlers.on(kind::Drive, driveListEvent);
    handlers.on(kind::DriveF, driveListEvent);
    handlers.on(kind::DirF, folderListEvent);
    handlers.on(kind::DirFF, folderListEvent);
    handlers.on(kind::File, fileListEvent);
    handlers.on(kind::FileF, fileListEvent);
}

}

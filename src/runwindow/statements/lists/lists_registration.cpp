// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/lists/lists_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/lists/checklist_statements.h"
#include "runwindow/statements/lists/colist_statements.h"
#include "runwindow/statements/lists/combo_statements.h"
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
    on(kiv::opcode::COMBO, [](StatementIo& io, StatementHost& w) { execCombo(io, w, Layer::Sheet); });
    on(kiv::opcode::FCOMBO, [](StatementIo& io, StatementHost& w) { execCombo(io, w, Layer::Fixed); });
    on(kiv::opcode::IMAGEL, [](StatementIo& io, StatementHost& w) { execImageCombo(io, w, Layer::Sheet); });
    on(kiv::opcode::LISTE2, [](StatementIo& io, StatementHost& w) { execStyledList(io, w, Layer::Sheet); });
    on(kiv::opcode::FLISTE2, [](StatementIo& io, StatementHost& w) { execStyledList(io, w, Layer::Fixed); });
    on(kiv::opcode::FIMAGEL, [](StatementIo& io, StatementHost& w) { execImageCombo(io, w, Layer::Fixed); });
    on(kiv::opcode::LISTE, [](StatementIo& io, StatementHost& w) { execListBox(io, w, Layer::Sheet); });
    on(kiv::opcode::FLISTE, [](StatementIo& io, StatementHost& w) { execListBox(io, w, Layer::Fixed); });
    on(kiv::opcode::LSTCASE, [](StatementIo& io, StatementHost& w) { execCheckList(io, w, Layer::Sheet); });
    on(kiv::opcode::FLSTCASE, [](StatementIo& io, StatementHost& w) { execCheckList(io, w, Layer::Fixed); });
    on(kiv::opcode::LECTEUR, [](StatementIo& io, StatementHost& w) { execDriveList(io, w, Layer::Sheet); });
    on(kiv::opcode::FLECTEUR, [](StatementIo& io, StatementHost& w) { execDriveList(io, w, Layer::Fixed); });
    on(kiv::opcode::REPERTOIRE, [](StatementIo& io, StatementHost& w) { execFolderList(io, w, Layer::Sheet); });
    on(kiv::opcode::FREPERTOIRE, [](StatementIo& io, StatementHost& w) { execFolderList(io, w, Layer::Fixed); });
    on(kiv::opcode::FICHIER, [](StatementIo& io, StatementHost& w) { execFileList(io, w, Layer::Sheet); });
    on(kiv::opcode::FFICHIER, [](StatementIo& io, StatementHost& w) { execFileList(io, w, Layer::Fixed); });
    on(kiv::opcode::COLISTE, [](StatementIo& io, StatementHost& w) { execMultiColumnList(io, w, Layer::Sheet); });
    on(kiv::opcode::FCOLISTE, [](StatementIo& io, StatementHost& w) { execMultiColumnList(io, w, Layer::Fixed); });
}

}

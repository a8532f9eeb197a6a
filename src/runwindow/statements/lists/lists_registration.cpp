// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/lists/lists_registration.h"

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
    on(opcodeCOMBO, [](StatementIo& io, StatementHost& w) { execCombo(io, w, Layer::Sheet); });
    on(opcodeFCOMBO, [](StatementIo& io, StatementHost& w) { execCombo(io, w, Layer::Fixed); });
    on(opcodeIMAGEL, [](StatementIo& io, StatementHost& w) { execImageCombo(io, w, Layer::Sheet); });
    on(opcodeLISTE2, [](StatementIo& io, StatementHost& w) { execStyledList(io, w, Layer::Sheet); });
    on(opcodeFLISTE2, [](StatementIo& io, StatementHost& w) { execStyledList(io, w, Layer::Fixed); });
    on(opcodeFIMAGEL, [](StatementIo& io, StatementHost& w) { execImageCombo(io, w, Layer::Fixed); });
    on(opcodeLISTE, [](StatementIo& io, StatementHost& w) { execListBox(io, w, Layer::Sheet); });
    on(opcodeFLISTE, [](StatementIo& io, StatementHost& w) { execListBox(io, w, Layer::Fixed); });
    on(opcodeLSTCASE, [](StatementIo& io, StatementHost& w) { execCheckList(io, w, Layer::Sheet); });
    on(opcodeFLSTCASE, [](StatementIo& io, StatementHost& w) { execCheckList(io, w, Layer::Fixed); });
    on(opcodeLECTEUR, [](StatementIo& io, StatementHost& w) { execDriveList(io, w, Layer::Sheet); });
    on(opcodeFLECTEUR, [](StatementIo& io, StatementHost& w) { execDriveList(io, w, Layer::Fixed); });
    on(opcodeREPERTOIRE, [](StatementIo& io, StatementHost& w) { execFolderList(io, w, Layer::Sheet); });
    on(opcodeFREPERTOIRE, [](StatementIo& io, StatementHost& w) { execFolderList(io, w, Layer::Fixed); });
    on(opcodeFICHIER, [](StatementIo& io, StatementHost& w) { execFileList(io, w, Layer::Sheet); });
    on(opcodeFFICHIER, [](StatementIo& io, StatementHost& w) { execFileList(io, w, Layer::Fixed); });
    on(opcodeCOLISTE, [](StatementIo& io, StatementHost& w) { execMultiColumnList(io, w, Layer::Sheet); });
    on(opcodeFCOLISTE, [](StatementIo& io, StatementHost& w) { execMultiColumnList(io, w, Layer::Fixed); });
}

}

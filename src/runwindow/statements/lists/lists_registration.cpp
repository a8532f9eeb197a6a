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
    on(opcodeCOMBO, [](StatementIo& io, RunWindow& w) { execCombo(io, w, Layer::Sheet); });
    on(opcodeFCOMBO, [](StatementIo& io, RunWindow& w) { execCombo(io, w, Layer::Fixed); });
    on(opcodeIMAGEL, [](StatementIo& io, RunWindow& w) { execImageCombo(io, w, Layer::Sheet); });
    on(opcodeLISTE2, [](StatementIo& io, RunWindow& w) { execStyledList(io, w, Layer::Sheet); });
    on(opcodeFLISTE2, [](StatementIo& io, RunWindow& w) { execStyledList(io, w, Layer::Fixed); });
    on(opcodeFIMAGEL, [](StatementIo& io, RunWindow& w) { execImageCombo(io, w, Layer::Fixed); });
    on(opcodeLISTE, [](StatementIo& io, RunWindow& w) { execListBox(io, w, Layer::Sheet); });
    on(opcodeFLISTE, [](StatementIo& io, RunWindow& w) { execListBox(io, w, Layer::Fixed); });
    on(opcodeLSTCASE, [](StatementIo& io, RunWindow& w) { execCheckList(io, w, Layer::Sheet); });
    on(opcodeFLSTCASE, [](StatementIo& io, RunWindow& w) { execCheckList(io, w, Layer::Fixed); });
    on(opcodeLECTEUR, [](StatementIo& io, RunWindow& w) { execDriveList(io, w, Layer::Sheet); });
    on(opcodeFLECTEUR, [](StatementIo& io, RunWindow& w) { execDriveList(io, w, Layer::Fixed); });
    on(opcodeREPERTOIRE, [](StatementIo& io, RunWindow& w) { execFolderList(io, w, Layer::Sheet); });
    on(opcodeFREPERTOIRE, [](StatementIo& io, RunWindow& w) { execFolderList(io, w, Layer::Fixed); });
    on(opcodeFICHIER, [](StatementIo& io, RunWindow& w) { execFileList(io, w, Layer::Sheet); });
    on(opcodeFFICHIER, [](StatementIo& io, RunWindow& w) { execFileList(io, w, Layer::Fixed); });
    on(opcodeCOLISTE, [](StatementIo& io, RunWindow& w) { execMultiColumnList(io, w, Layer::Sheet); });
    on(opcodeFCOLISTE, [](StatementIo& io, RunWindow& w) { execMultiColumnList(io, w, Layer::Fixed); });
}

}

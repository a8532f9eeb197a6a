/*
 * Gives one engine its statement handlers by calling the register function of each family in turn,
 * and keeps nothing itself. State belongs to the families: the disc and event functions, for
 * example, create theirs during the call and capture it in the callbacks they hand to the engine.
 * Two engines therefore do not share such state, and a second call for the same engine would
 * create another set.
 */
#include "kiv/statements/engine_statements.h"

#include "kiv/statements/arrays/table.h"
#include "kiv/statements/bindings/bindings.h"
#include "kiv/statements/choice/choix.h"
#include "kiv/statements/classes/class_table.h"
#include "kiv/statements/clock/horloge.h"
#include "kiv/statements/code/code_statement.h"
#include "kiv/statements/conditions/condition_statement.h"
#include "kiv/statements/data/data_cursors.h"
#include "kiv/statements/disc/disc_statements.h"
#include "kiv/statements/database/database_statements.h"
#include "kiv/statements/events/evenement.h"
#include "kiv/statements/files/file_statements.h"
#include "kiv/statements/flow/flow_statements.h"
#include "kiv/statements/system/system_statements.h"
#include "kiv/statements/tables/table_statements.h"
#include "kiv/statements/formulas/fonction.h"
#include "kiv/statements/links/liaison.h"
#include "kiv/statements/locals/local.h"
#include "kiv/statements/maths/math.h"
#include "kiv/statements/memory/memory_statements.h"
#include "kiv/statements/network/network_statements.h"
#include "kiv/statements/packages/package_statements.h"

namespace kiv {

// A new family needs its header above and one call here. The calls return nothing, so a family
// cannot report a failed registration through this function.
void registerEngineStatements(Engine& engine)
{
    registerFlowStatements(engine);
    registerArrayStatements(engine);
    registerDataStatements(engine);
    registerFileStatements(engine);
    registerTableStatements(engine);
    registerSystemStatements(engine);
    registerNetworkStatements(engine);
    registerDiscStatements(engine);
    registerMemoryStatements(engine);
    registerPackageStatements(engine);
    registerLocalStatements(engine);
    registerDatabaseStatements(engine);
    registerFormulaStatements(engine);
    registerClassStatements(engine);
    registerEventStatements(engine);
    registerLinkStatements(engine);
    registerChoiceStatements(engine);
    registerMathStatements(engine);
    registerConditionStatements(engine);
    registerClockStatements(engine);
    registerBindingStatements(engine);
    registerCodeStatements(engine);
}

}

// ENRBASE N to Q, Y and Z: whole records as texts, and closing a table file.

#include "kiv/statements/database/database_handlers.h"
#include "kiv/statements/database/read_names.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/database.h"
#include "database/records.h"
#include "database/value_rules.h"

#include "base/number_text.h"
#include "kiv/engine/engine.h"

namespace kiv::database_statements {

using database::Database;
using database::NotFound;

namespace {

// The spot of one record as the two locators below report it. Its members count only after a
// locator has answered true, since byKey may already have changed b and t when it fails.
struct RecordPlace {
    int b = 0, t = 0;
    std::int32_t keySlot = 0;
};

// Turns names and a key into the slot where the record starts. Empty names, unknown names, a table
// without fields and an unknown key all answer false.
bool byKey(Database& db, const base::Text& base, const base::Text& table, const base::Text& key, RecordPlace& place)
{
    if (!db.usable() || base.empty() || table.empty() || key.empty())
        return false;
    place.b = db.FindDatabaseBase(base);
    place.t = db.FindDatabaseTable(base, table);
    if (place.b == NotFound || place.t == NotFound || db.table(place.b, place.t).FieldCount() == 0)
        return false;
    const std::int16_t r = db.FindRecordByKey(place.b, place.t, key);
    if (r == NotFound)
        return false;
    // FindRecordByKey gives a position in the key list; SlotList translates that position into the
    // slot in the table file.
    place.keySlot = db.table(place.b, place.t).SlotList[static_cast<std::size_t>(r)];
    return true;
}

// Takes base, table and record as positions from the three numbers the caller has already read
// into the operands.
bool byPositions(Database& db, const StatementOperands& in, RecordPlace& place)
{
    // Only upper bounds are tested below, so those tests rely on these ranges starting at 0.
    const auto b = clampedWhole(in.arg(0), 0, 65535), t = clampedWhole(in.arg(1), 0, 65535), r = clampedWhole(in.arg(2), 0, 65535);
    // The base position has to pass before it may index the catalogue for the table count.
    if (db.DatabaseRoot.empty() || b >= db.DatabaseCount() || t >= db.DatabaseCatalogue[static_cast<std::size_t>(b)].TableCount())
        return false;
    auto& table = db.table(static_cast<int>(b), static_cast<int>(t));
    if (table.FieldCount() == 0)
        return false;
    // The keys are loaded on first use. As table is a reference, the test after this sees the new
    // KeyCount; if the table is empty it is still 0 and even record 0 is refused.
    if (table.KeyCount == 0)
        db.LoadTableKeys(0, static_cast<int>(b), static_cast<int>(t));
    if (r >= table.KeyCount)
        return false;
    place = { static_cast<int>(b), static_cast<int>(t), table.SlotList[static_cast<std::size_t>(r)] };
    return true;
}

// Every table file is kept open for the run; Y 0 and Z close it now, and the next access opens it again.
void closeTable(Database& db, const base::Text& base, const base::Text& table)
{
    // Empty or unknown names are passed over silently, since neither Y nor Z stores a result.
    if (!db.usable() || base.empty() || table.empty())
        return;
    const std::int16_t b = db.FindDatabaseBase(base);
    const std::int16_t t = db.FindDatabaseTable(base, table);
    if (b != NotFound && t != NotFound)
        db.CloseTableFile(b, t);
}

}

void execENRBASERecord(Engine& engine, Database& db, char option)
{
    StatementOperands in(engine);
    base::Text base, table, key, text;
    RecordPlace place;
    switch (option) {
    case 'N':
    // N and P differ only in how they locate the record. The values are read only when it was
    // found; otherwise the text is empty and the second result is 0.
    case 'P': {
        bool found = false;
        if (option == 'N') {
            if (!readNames(in, { &base, &table }) || !readTrimmed(in, key))
                return;
            found = byKey(db, base, table, key, place);
        } else {
            if (!in.numbers(3, true))
                return;
            found = byPositions(db, in, place);
        }
        if (in.storeTextResult(found ? database::joinValues(database::recordValues(db, place.b, place.t, place.keySlot)) : base::Text()))
            in.storeNumber(found ? 1 : 0);
        return;
    }
    // The new text is read before the record is looked up, so an unreadable operand ends the
    // statement before the database is touched.
    case 'O':
    case 'Q': {
        bool found = false;
        if (option == 'O') {
            if (!readNames(in, { &base, &table }) || !readTrimmed(in, key) || !readTrimmed(in, text))
                return;
            found = byKey(db, base, table, key, place);
        } else {
            if (!in.numbers(3, true) || !readTrimmed(in, text))
                return;
            found = byPositions(db, in, place);
        }
        // A one-field table takes a text without "|" as its one piece.
        in.storeNumber(found && !text.empty() && database::writeRecordValues(db, place.b, place.t, place.keySlot, database::splitValues(text)) ? 1 : 0);
        return;
    }
    case 'Y': {
        if (!readNames(in, { &base, &table }))
            return;
        // Mode 1 is accepted and closes nothing.
        if (const auto mode = in.whole(0, 1); mode && *mode == 0)
            closeTable(db, base, table);
        return;
    }
    case 'Z':
        if (readNames(in, { &base, &table }))
            closeTable(db, base, table);
        return;
    default:
        return;
    }
}

}

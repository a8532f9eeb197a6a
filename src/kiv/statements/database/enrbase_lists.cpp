// ENRBASE R to X: the record list and its searches.

#include "kiv/statements/database/database_handlers.h"
#include "kiv/statements/database/read_names.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/database.h"

#include "base/number_text.h"
#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/mode_comparison.h"

namespace kiv::database_statements {

using database::Database;
using database::NotFound;

namespace {

// Decides whether one record stays in the list. S trims and lower-cases the stored text but takes
// wanted as given, so a wanted text with capitals matches nothing in modes 0 and 2. For U the
// limits belong to the range: with 10 and 20, the value 10 passes mode 0 and fails mode 1.
bool passes(char option, std::int64_t mode, const base::Text& stored, double value, const base::Text& wanted, double v, double lower, double upper)
{
    switch (option) {
    case 'S': {
        const base::Text text = base::lowerCase(trimSpaces(stored));
        return mode == 0 ? text == wanted : mode == 1 ? text != wanted : text.contains(wanted);
    }
    case 'T':
        return compareByMode(static_cast<int>(mode), value, v);
    default:
        return mode == 0 ? lower <= value && value <= upper : value < lower || value > upper;
    }
}

// Narrows the current record list to the records that pass, so searches can be chained: if a first
// search leaves 2 of 5 records, the next one tests only those 2. An empty list is first filled
// from the table, which also happens after a search that found nothing.
void search(StatementOperands& in, Database& db, char option)
{
    auto& lists = db.Lists;
    // The highest mode depends on the option: 2 for S, 5 for T and 1 for U.
    const auto modeRead = in.whole(0, option == 'S' ? 2 : option == 'T' ? 5 : 1);
    base::Text base, table, field, wanted;
    double v = 0, lower = 0, upper = 0;
    if (!modeRead || !readNames(in, { &base, &table, &field }))
        return;
    const std::int64_t mode = *modeRead;
    if (option == 'S' && !readNames(in, { &wanted }))
        return;
    if (option == 'T') {
        const auto value = in.number();
        if (!value)
            return;
        v = *value;
    }
    if (option == 'U') {
        if (!in.numbers(2, false))
            return;
        lower = in.arg(0);
        upper = in.arg(1);
    }
    lists.Found.clear();
    bool searched = false;
    const std::int16_t b = db.FindDatabaseBase(base);
    const std::int16_t t = db.FindDatabaseTable(base, table);
    const std::int16_t f = db.FindDatabaseField(base, table, field);
    // The lookups above may have run with empty names; their answers count only when this guard
    // holds too.
    const bool named = db.usable() && !base.empty() && !table.empty() && !field.empty() && (option != 'S' || !wanted.empty());
    if (named && b != NotFound && t != NotFound && f != NotFound && db.table(b, t).FieldCount() > 0) {
        const auto type = db.table(b, t).Fields[static_cast<std::size_t>(f)].FieldType;
        // S needs a text field, T and U a field of type 2 to 4. Any other field leaves the record
        // list as it was and answers 0 as the second result.
        const bool suits = option == 'S' ? type == database::TextField : type >= 2 && type <= 4;
        if (suits && lists.Records.Count() == 0)
            db.LoadTableKeys(1, b, t);
        if (suits && lists.Records.Count() > 0) {
            database::TableAccess access(db, b, t);
            const int fields = db.table(b, t).FieldCount();
            // A record takes one slot for its key and one for each field. With 3 fields the stride
            // is 4, so keys sit at slots 2, 6 and 10.
            const int stride = fields + 1;
            const std::int16_t count = access.recordCount(fields);
            // A list that does not fit the table's records as they are now keeps nothing.
            if (count >= lists.Records.Count()) {
                for (std::int32_t i = 0; i < lists.Records.Count(); ++i) {
                    const std::int32_t keySlot = lists.Records.Slots[static_cast<std::size_t>(i)];
                    // Skips entries that are not a key slot of this table, as can happen when the
                    // list came from another one. With stride 4, slot 8 gives (8 - 2) % 4 = 2 and
                    // is passed over.
                    if (keySlot < 2 || (keySlot - 2) % stride != 0 || (keySlot - 2) / stride >= count)
                        continue;
                    // Fields follow their key: for key slot 6, field 1 is at slot 8.
                    const std::int64_t slot = keySlot + 1 + f;
                    const bool ok = option == 'S' ? passes(option, mode, access->readText(slot), 0, wanted, 0, 0, 0)
                                                  : passes(option, mode, {}, access->readNumber(slot), {}, v, lower, upper);
                    if (ok)
                        lists.Found.add(lists.Records.Keys[static_cast<std::size_t>(i)], keySlot);
                }
            }
            // Also reached when the loop was skipped, which then empties the list and still counts
            // as searched.
            lists.Records = std::move(lists.Found);
            lists.Found.clear();
            searched = true;
        }
    }
    // The count is stored even when no search took place; the second result tells the two cases
    // apart.
    if (in.storeNumber(lists.Records.Count()))
        in.storeNumber(searched ? 1 : 0);
}

}

void execENRBASEList(Engine& engine, Database& db, char option)
{
    StatementOperands in(engine);
    auto& lists = db.Lists;
    switch (option) {
    case 'R':
        // A fresh object drops the list saved by X along with the current one.
        lists = database::RecordLists {};
        return;
    case 'S':
    case 'T':
    case 'U':
        return search(in, db, option);
    case 'V':
        in.storeNumber(lists.Records.Count());
        return;
    case 'W': {
        // The upper bound is the count itself, not the last index: with 3 records, index 3 gets
        // through and is answered with an empty key and slot -1.
        const auto index = in.whole(0, lists.Records.Count());
        if (!index)
            return;
        const bool there = *index < lists.Records.Count();
        if (in.storeTextResult(there ? lists.Records.Keys[static_cast<std::size_t>(*index)] : base::Text()))
            in.storeNumber(there ? lists.Records.Slots[static_cast<std::size_t>(*index)] : -1);
        return;
    }
    case 'X': {
        const auto mode = in.whole(0, 1);
        if (!mode)
            return;
        // Both directions copy, so one saved list can be brought back several times. Bringing back
        // an empty one makes the next search start from the whole table.
        if (*mode == 0)
            lists.Saved = lists.Records;
        else
            lists.Records = lists.Saved;
        return;
    }
    default:
        return;
    }
}

}

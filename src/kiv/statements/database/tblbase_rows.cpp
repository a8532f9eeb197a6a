// TBLBASE I to R: the rows and values of a record's sub-table.

#include "kiv/statements/database/database_handlers.h"
#include "base/leading_number.h"
#include "kiv/statements/database/read_names.h"
#include "kiv/statements/database/sub_table_place.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/database.h"
#include "database/sub_tables.h"
#include "database/value_rules.h"

#include "base/number_text.h"
#include "kiv/engine/engine.h"

#include <limits>

namespace kiv::database_statements {

using database::Database;
using database::NotFound;

void execTBLBASERow(Engine& engine, Database& db, char option);

namespace {

std::unique_ptr<database::SlotFile> rowFile(Database& db, const SubTablePlace& place)
{
    return db.openSlotFile(database::subTableRowFile(db, place.b, place.t, place.name), db.SubTables.RecordLength);
}

// I mode 0: a new row; the key slot of an existing row of that key, or 1 once added.
double addRow(Database& db, const SubTablePlace& place, const base::Text& key)
{
    const std::int16_t existing = database::FindSubTableRow(db, key);
    if (existing != NotFound)
        return existing;
    const auto file = rowFile(db, place);
    if (!file)
        return 0;
    const int columns = db.SubTables.ColumnCount;
    const std::int16_t count = Database::recordCount(*file, columns);
    const std::int64_t keySlot = 2 + static_cast<std::int64_t>(count) * (columns + 1);
    // Beyond the last countable row a row could never be found again.
    if (count == std::numeric_limits<std::int16_t>::max() || keySlot >= NotFound)
        return 0;
    bool written = file->writeText(keySlot, key);
    for (int j = 0; j < columns; ++j) {
        const bool text = db.SubTables.Columns[static_cast<std::size_t>(j)].Type == 1;
        written = (text ? file->writeText(keySlot + 1 + j, "") : file->writeNumber(keySlot + 1 + j, 0)) && written;
    }
    written = written && file->writeCount(1, static_cast<std::int16_t>(count + 1));
    return written ? 1 : 0;
}

// The row and column a value option names; false when either is missing or
// the column is not of the kind wanted (text or number).
bool valuePlace(Database& db, const base::Text& row, const base::Text& column, bool text, std::int64_t& slot, int& x)
{
    const std::int16_t k = database::FindSubTableRow(db, row);
    x = database::FindSubTableColumn(db, column);
    if (k == NotFound || x == NotFound)
        return false;
    const bool isText = db.SubTables.Columns[static_cast<std::size_t>(x)].Type == 1;
    slot = k + x + 1;
    return isText == text;
}

double numberFor(const database::SubTableColumn& column, double v)
{
    return database::storedNumber(column.Type, v, column.Maximum, column.Minimum);
}

}

void execTBLBASERow(Engine& engine, Database& db, char option)
{
    StatementOperands in(engine);
    SubTablePlace place;
    base::Text column, row, value;
    switch (option) {
    case 'I': {
        const auto mode = in.whole(0, 1);
        if (!mode || !place.read(in) || !readNames(in, { &row }))
            return;
        double result = 0;
        if (!row.empty() && place.locate(db) && place.described(db)) {
            row = trimSpaces(place.cut(db, row));
            place.holdRows(db);
            if (*mode == 0)
                result = addRow(db, place, row);
            else if (database::FindSubTableRow(db, row) != NotFound)
                result = database::RemoveSubTableRow(db, row, place.b, place.t, place.name) ? 1 : 0;
            database::LoadSubTableRows(db, place.b, place.t, place.name);
        }
        in.storeNumber(result);
        return;
    }
    case 'J': {
        base::Text newKey;
        if (!place.read(in) || !readNames(in, { &row, &newKey }))
            return;
        double result = 0;
        if (!row.empty() && !newKey.empty() && newKey != row && place.locate(db) && place.described(db)) {
            newKey = trimSpaces(place.cut(db, newKey));
            place.holdRows(db);
            const std::int16_t taken = database::FindSubTableRow(db, newKey);
            const std::int16_t k = database::FindSubTableRow(db, row);
            if (taken != NotFound) {
                result = taken;
            } else if (k != NotFound) {
                const auto file = rowFile(db, place);
                result = file && file->writeText(k, newKey) ? 1 : 0;
                database::LoadSubTableRows(db, place.b, place.t, place.name);
            }
        }
        in.storeNumber(result);
        return;
    }
    case 'K':
        if (place.read(in))
            in.storeNumber(place.locate(db) ? database::LoadSubTableRows(db, place.b, place.t, place.name) : 0);
        return;
    case 'L': {
        const auto index = in.whole(0, 65535);
        if (!index)
            return;
        const std::int64_t n = *index;
        const auto& keys = db.SubTables.RowKeys;
        in.storeTextResult(!db.SubTables.RowsName.empty() && n < static_cast<std::int64_t>(keys.size()) ? keys[static_cast<std::size_t>(n)] : base::Text());
        return;
    }
    case 'M':
    case 'O': {
        if (!place.read(in) || !readNames(in, { &column, &row }))
            return;
        base::Text text;
        double number = 0, found = 0;
        std::int64_t slot = 0;
        int x = 0;
        if (!column.empty() && !row.empty() && place.locate(db) && place.described(db)) {
            place.holdRows(db);
            if (valuePlace(db, row, column, option == 'M', slot, x)) {
                if (const auto file = rowFile(db, place)) {
                    if (option == 'M')
                        text = base::Text(trimSpaces(file->readText(slot)));
                    else
                        number = file->readNumber(slot);
                }
                found = 1;
            }
        }
        if (option == 'M' ? in.storeTextResult(text) : in.storeNumber(number))
            in.storeNumber(found);
        return;
    }
    case 'N':
    case 'P': {
        double v = 0;
        if (!place.read(in) || !readNames(in, { &column, &row }))
            return;
        if (option == 'N' && !readTrimmed(in, value))
            return;
        if (option != 'N') {
            const auto number = in.number();
            if (!number)
                return;
            v = *number;
        }
        bool done = false;
        std::int64_t slot = 0;
        int x = 0;
        if (!column.empty() && !row.empty() && place.locate(db) && place.described(db)) {
            place.holdRows(db);
            if (valuePlace(db, row, column, option == 'N', slot, x)) {
                const auto file = rowFile(db, place);
                if (option == 'N')
                    done = file && file->writeText(slot, trimSpaces(place.cut(db, value)));
                else
                    done = file && file->writeNumber(slot, numberFor(db.SubTables.Columns[static_cast<std::size_t>(x)], v));
            }
        }
        in.storeNumber(done ? 1 : 0);
        return;
    }
    case 'Q': {
        if (!place.read(in) || !readNames(in, { &row }))
            return;
        base::Text text;
        double found = 0;
        if (!row.empty() && place.locate(db) && place.described(db)) {
            place.holdRows(db);
            const std::int16_t k = database::FindSubTableRow(db, row);
            const auto file = k == NotFound ? nullptr : rowFile(db, place);
            if (file) {
                std::vector<base::Text> values;
                for (int j = 0; j < db.SubTables.ColumnCount; ++j) {
                    const bool isText = db.SubTables.Columns[static_cast<std::size_t>(j)].Type == 1;
                    values.push_back(isText ? trimSpaces(file->readText(k + 1 + j)) : base::Text(database::valueText(file->readNumber(k + 1 + j))));
                }
                text = database::joinValues(values);
                found = 1;
            }
        }
        if (in.storeTextResult(text))
            in.storeNumber(found);
        return;
    }
    case 'R': {
        if (!place.read(in) || !readNames(in, { &row, &value }))
            return;
        const auto parts = database::splitValues(value);
        bool done = false;
        if (!row.empty() && parts.size() >= 2 && place.locate(db) && place.described(db)) {
            place.holdRows(db);
            const std::int16_t k = database::FindSubTableRow(db, row);
            const auto file = k == NotFound ? nullptr : rowFile(db, place);
            if (file) {
                done = true;
                // Columns without a part keep their values.
                for (int j = 0; j < db.SubTables.ColumnCount && j < static_cast<int>(parts.size()); ++j) {
                    const auto& entry = db.SubTables.Columns[static_cast<std::size_t>(j)];
                    if (entry.Type == 1)
                        done = file->writeText(k + 1 + j, place.cut(db, parts[static_cast<std::size_t>(j)])) && done;
                    else if (entry.Type >= 2 && entry.Type <= 4)
                        done = file->writeNumber(k + 1 + j, numberFor(entry, base::leadingNumber(parts[static_cast<std::size_t>(j)], TextNumber))) && done;
                }
            }
        }
        in.storeNumber(done ? 1 : 0);
        return;
    }
    default:
        return;
    }
}

}

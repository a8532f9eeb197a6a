// TBLBASE entry and A to H: the columns of a record's sub-table.

#include "kiv/statements/database/database_handlers.h"
#include "kiv/statements/database/read_names.h"
#include "kiv/statements/database/sub_table_place.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/database.h"
#include "database/sub_tables.h"

#include "base/number_text.h"
#include "kiv/engine/engine.h"

namespace kiv::database_statements {

using database::Database;
using database::NotFound;

void execTBLBASERow(Engine& engine, Database& db, char option);

namespace {

// A column name the column file can carry back.
bool storableColumn(const base::Text& name)
{
    return !name.empty() && name != database::RemovedFieldMark && name.find_first_of(",\"") == base::Text::npos;
}

void addColumn(StatementOperands& in, Database& db, SubTablePlace& place, const base::Text& column, std::int16_t type, double maximum, double minimum)
{
    bool done = false;
    if (storableColumn(column) && place.locate(db) && place.described(db) && FindSubTableColumn(db, column) == NotFound
        && database::AppendColumnToRows(db, type, place.b, place.t, place.name)) {
        db.SubTables.Columns.push_back({ column, type, maximum, minimum });
        db.SubTables.ColumnCount = static_cast<std::int16_t>(db.SubTables.Columns.size());
        done = database::WriteSubTableDescription(db, place.b, place.t, place.name);
        database::LoadSubTableRows(db, place.b, place.t, place.name);
    }
    in.storeNumber(done ? 1 : 0);
}

}

void execTBLBASE(Engine& engine, Database& db)
{
    engine.FixArgsFlag = 1;
    const char option = static_cast<char>(engine.ReadOptionLetter());
    StatementOperands in(engine);
    SubTablePlace place;
    base::Text column, newName;
    switch (option) {
    case 'A':
        if (place.read(in) && readNames(in, { &column }))
            addColumn(in, db, place, column, 1, 0, 0);
        return;
    case 'B':
        if (place.read(in) && readNames(in, { &column }) && in.numbers(3, false))
            addColumn(in, db, place, column, static_cast<std::int16_t>(2 + clampedWhole(in.arg(0), 0, 2)), in.arg(1), in.arg(2));
        return;
    case 'C': {
        if (!place.read(in) || !readNames(in, { &column }))
            return;
        bool done = false;
        if (!column.empty() && place.locate(db) && place.described(db)) {
            const std::int16_t x = FindSubTableColumn(db, column);
            if (x != NotFound && database::RemoveColumnFromRows(db, x, place.b, place.t, place.name)) {
                db.SubTables.Columns[static_cast<std::size_t>(x)].Name = base::Text(database::RemovedFieldMark);
                done = database::WriteSubTableDescription(db, place.b, place.t, place.name);
                database::LoadSubTableRows(db, place.b, place.t, place.name);
            }
        }
        in.storeNumber(done ? 1 : 0);
        return;
    }
    case 'D': {
        if (!place.read(in) || !readNames(in, { &column, &newName }))
            return;
        bool done = false;
        if (!column.empty() && storableColumn(newName) && newName != column && place.locate(db) && place.described(db)
            && FindSubTableColumn(db, newName) == NotFound) {
            const std::int16_t x = FindSubTableColumn(db, column);
            if (x != NotFound) {
                db.SubTables.Columns[static_cast<std::size_t>(x)].Name = newName;
                done = database::WriteSubTableDescription(db, place.b, place.t, place.name);
            }
        }
        in.storeNumber(done ? 1 : 0);
        return;
    }
    case 'E': {
        if (!place.read(in))
            return;
        std::int16_t count = NotFound;
        if (place.locate(db))
            count = database::LoadSubTableDescription(db, 0, place.b, place.t, place.name);
        in.storeNumber(count == NotFound ? 0 : count);
        return;
    }
    case 'F': {
        const auto index = in.whole(0, 65535);
        if (!index)
            return;
        const std::int64_t n = *index;
        const auto& columns = db.SubTables.Columns;
        const bool there = n < db.SubTables.ColumnCount && n < static_cast<std::int64_t>(columns.size());
        if (in.storeTextResult(there ? columns[static_cast<std::size_t>(n)].Name : base::Text()))
            in.storeNumber(there ? columns[static_cast<std::size_t>(n)].Type : 0);
        return;
    }
    case 'G': {
        if (!place.read(in) || !readNames(in, { &column }))
            return;
        double maximum = 0, minimum = 0, found = 0;
        if (!column.empty() && place.locate(db) && place.described(db)) {
            const std::int16_t x = FindSubTableColumn(db, column);
            if (x != NotFound) {
                maximum = db.SubTables.Columns[static_cast<std::size_t>(x)].Maximum;
                minimum = db.SubTables.Columns[static_cast<std::size_t>(x)].Minimum;
                found = 1;
            }
        }
        if (in.storeNumber(maximum) && in.storeNumber(minimum))
            in.storeNumber(found);
        return;
    }
    case 'H': {
        if (!place.read(in) || !readNames(in, { &column }) || !in.numbers(2, false))
            return;
        bool done = false;
        if (!column.empty() && place.locate(db) && place.described(db)) {
            const std::int16_t x = FindSubTableColumn(db, column);
            if (x != NotFound) {
                db.SubTables.Columns[static_cast<std::size_t>(x)].Maximum = in.arg(0);
                db.SubTables.Columns[static_cast<std::size_t>(x)].Minimum = in.arg(1);
                done = database::WriteSubTableDescription(db, place.b, place.t, place.name);
            }
        }
        in.storeNumber(done ? 1 : 0);
        return;
    }
    default:
        if (option >= 'I' && option <= 'R')
            execTBLBASERow(engine, db, option);
        return;
    }
}

}

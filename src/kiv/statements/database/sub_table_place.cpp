#include "kiv/statements/database/sub_table_place.h"

#include "kiv/statements/database/read_names.h"

#include "database/database.h"

#include "base/bare_name.h"
#include "base/number_text.h"
#include "base/text.h"

namespace kiv::database_statements {

using database::NotFound;

bool SubTablePlace::read(StatementOperands& in)
{
    return readNames(in, { &base, &table, &field, &key });
}

bool SubTablePlace::locate(database::Database& db)
{
    if (!db.usable() || base.empty() || table.empty() || field.empty() || key.empty())
        return false;
    const std::int16_t fb = db.FindDatabaseBase(base);
    const std::int16_t ft = db.FindDatabaseTable(base, table);
    const std::int16_t f = db.FindDatabaseField(base, table, field);
    if (fb == NotFound || ft == NotFound || f == NotFound)
        return false;
    b = fb;
    t = ft;
    const auto& entry = db.table(b, t);
    if (entry.Fields[static_cast<std::size_t>(f)].FieldType != database::SubTableField)
        return false;
    const std::int16_t r = db.FindRecordByKey(b, t, key);
    if (r == NotFound)
        return false;
    database::TableAccess access(db, b, t);
    if (!access)
        return false;
    name = trimSpaces(access->readText(entry.SlotList[static_cast<std::size_t>(r)] + f + 1));
    // The name comes from a file: it names a file of the table's folder only when bare.
    return !name.empty() && base::isBareName(name);
}

bool SubTablePlace::described(database::Database& db)
{
    return LoadSubTableDescription(db, 1, b, t, name) != NotFound;
}

void SubTablePlace::holdRows(database::Database& db)
{
    if (base::lowerCase(db.SubTables.RowsName) != base::lowerCase(name) || db.SubTables.RowsName.empty())
        LoadSubTableRows(db, b, t, name);
}

base::Text SubTablePlace::cut(const database::Database& db, const base::Text& text) const
{
    const auto capacity = static_cast<std::size_t>(db.SubTables.RecordLength - 2);
    return text.size() > capacity ? text.substr(0, capacity) : text;
}

}

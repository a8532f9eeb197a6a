#pragma once
// How every TBLBASE option finds the sub-table of a record: base, table,
// sub-table field and key name it, the record's field holds its name.

#include "base/text_encoding.h"

#include <string>

namespace database {
class Database;
}

namespace kiv {
class StatementOperands;
}

namespace kiv::database_statements {

struct SubTablePlace {
    base::Text base, table, field, key;
    int b = 0, t = 0;
    base::Text name; // the sub-table's name, a bare name

    // Reads base, table, field and key.
    bool read(StatementOperands& in);
    // The guard and the lookups; false when any part is missing.
    bool locate(database::Database& db);
    // The description is loaded (mode 1).
    bool described(database::Database& db);
    // The row index of this sub-table is held.
    void holdRows(database::Database& db);
    // A text cut to the row file's slot.
    base::Text cut(const database::Database& db, const base::Text& text) const;
};

}

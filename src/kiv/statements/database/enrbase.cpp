// ENRBASE entry and A to E: records and their keys.

#include "kiv/statements/database/database_handlers.h"
#include "kiv/statements/database/read_names.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/database.h"
#include "database/records.h"

#include "base/text.h"
#include "kiv/engine/engine.h"

namespace kiv::database_statements {

using database::Database;
using database::NotFound;

namespace {

// Reading and finding are separate steps: read takes both operands first, and find then fills b
// and t. The two indices may be used only after find has answered true.
struct TableNames {
    base::Text base, table;
    std::int16_t b = NotFound, t = NotFound;
    bool read(StatementOperands& in) { return readNames(in, { &base, &table }); }
    // The guard and the lookups of the options that take names.
    bool find(const Database& db)
    {
        // An unusable database or an empty name ends here, so b and t keep NotFound.
        if (!db.usable() || base.empty() || table.empty())
            return false;
        b = db.FindDatabaseBase(base);
        t = db.FindDatabaseTable(base, table);
        return b != NotFound && t != NotFound;
    }
};

// Mode 1 adds the key and mode 0 removes it. An operand that cannot be read ends the statement
// with no result stored, while a refused or failed change stores 0.
void addOrRemove(StatementOperands& in, Database& db)
{
    const auto mode = in.whole(0, 1);
    TableNames names;
    base::Text key;
    if (!mode || !names.read(in) || !readNames(in, { &key }))
        return;
    bool done = false;
    // The order matters: find fills the indices that table() takes right after it. A table without
    // fields is refused.
    if (!key.empty() && names.find(db) && db.table(names.b, names.t).FieldCount() > 0)
        done = *mode == 1 ? database::addRecord(db, names.b, names.t, key) : database::removeRecord(db, names.b, names.t, key);
    in.storeNumber(done ? 1 : 0);
}

// A count of 0 stands for both "not loaded yet" and "no records", so an empty table is loaded
// again on each call, while a filled list is used as it is.
std::int16_t loadedKeyCount(Database& db, int b, int t)
{
    const std::int16_t count = db.table(b, t).KeyCount;
    return count != 0 ? count : db.LoadTableKeys(0, b, t);
}

}

void execENRBASE(Engine& engine, Database& db)
{
    engine.FixArgsFlag = 1;
    const char option = static_cast<char>(engine.ReadOptionLetter());
    StatementOperands in(engine);
    TableNames names;
    switch (option) {
    case 'A':
        return addOrRemove(in, db);
    case 'B':
        // B loads the keys afresh even when a list is already there, unlike loadedKeyCount.
        if (names.read(in))
            in.storeNumber(names.find(db) ? db.LoadTableKeys(0, names.b, names.t) : 0);
        return;
    case 'C': {
        if (!names.read(in))
            return;
        const auto position = in.whole(0, 65535);
        if (!position)
            return;
        base::Text key;
        std::int32_t slot = 0;
        // loadedKeyCount has to run before KeyList and SlotList are indexed, as it may be what
        // fills them. With 3 keys, positions 0 to 2 answer a key; position 3 answers an empty text
        // and slot 0.
        if (names.find(db) && *position < loadedKeyCount(db, names.b, names.t)) {
            const auto& table = db.table(names.b, names.t);
            key = base::Text(table.KeyList[static_cast<std::size_t>(*position)]);
            slot = table.SlotList[static_cast<std::size_t>(*position)];
        }
        if (in.storeTextResult(key))
            in.storeNumber(slot);
        return;
    }
    case 'D': {
        base::Text key;
        if (!names.read(in) || !readNames(in, { &key }))
            return;
        std::int16_t position = NotFound;
        if (!key.empty() && names.find(db))
            position = db.FindRecordByKey(names.b, names.t, key);
        // Scripts get -1 for a missing key, whatever value NotFound has.
        in.storeNumber(position == NotFound ? -1 : position);
        return;
    }
    case 'E': {
        base::Text key, newKey;
        if (!names.read(in) || !readNames(in, { &key, &newKey }))
            return;
        bool done = false;
        if (!key.empty() && !newKey.empty() && key != newKey && names.find(db) && loadedKeyCount(db, names.b, names.t) > 0) {
            auto& table = db.table(names.b, names.t);
            // Two positions of the slot are not available to the text: a SlotLength of 32 leaves
            // 30 for the key.
            if (newKey.size() > static_cast<std::size_t>(table.SlotLength - 2))
                newKey.resize(static_cast<std::size_t>(table.SlotLength - 2));
            // The new key must be free, also once it is cut to the slot.
            if (db.FindRecordByKey(names.b, names.t, newKey) == NotFound) {
                const std::int16_t i = db.FindRecordByKey(names.b, names.t, key);
                if (i != NotFound) {
                    // The file is written first and the key list in memory is changed only after
                    // that succeeds, so a failed write leaves the old key in both.
                    database::TableAccess access(db, names.b, names.t);
                    done = access && access->writeText(table.SlotList[static_cast<std::size_t>(i)], newKey);
                    if (done)
                        db.RenameListedKey(names.b, names.t, i, newKey);
                }
            }
        }
        in.storeNumber(done ? 1 : 0);
        return;
    }
    default:
        // Y and Z belong to the record options although R to X lie between them and Q. A letter
        // outside A to Z does nothing.
        if (option >= 'F' && option <= 'M')
            execENRBASEValue(engine, db, option);
        else if ((option >= 'N' && option <= 'Q') || option == 'Y' || option == 'Z')
            execENRBASERecord(engine, db, option);
        else if (option >= 'R' && option <= 'X')
            execENRBASEList(engine, db, option);
        return;
    }
}

}

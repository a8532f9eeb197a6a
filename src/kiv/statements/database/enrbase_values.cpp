// ENRBASE F to M: one text or number value of a record, by names and key or by positions.

#include "kiv/statements/database/database_handlers.h"
#include "kiv/statements/database/read_names.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/database.h"
#include "database/value_rules.h"

#include "base/number_text.h"
#include "kiv/engine/engine.h"

namespace kiv::database_statements {

using database::Database;
using database::NotFound;

namespace {

// The spot of one field value. It may be used only after byNames or byPositions has answered true.
struct ValuePlace {
    int b = 0, t = 0, f = 0;
    std::int32_t slot = 0;
};

// Resolves the three names and then the key. All names must be known before FindRecordByKey is
// called, because it takes the indices found here.
bool byNames(Database& db, const base::Text& base, const base::Text& table, const base::Text& field, const base::Text& key, ValuePlace& place)
{
    if (!db.usable() || base.empty() || table.empty() || field.empty() || key.empty())
        return false;
    place.b = db.FindDatabaseBase(base);
    place.t = db.FindDatabaseTable(base, table);
    place.f = db.FindDatabaseField(base, table, field);
    if (place.b == NotFound || place.t == NotFound || place.f == NotFound)
        return false;
    const std::int16_t r = db.FindRecordByKey(place.b, place.t, key);
    if (r == NotFound)
        return false;
    // The slot after the key holds field 0. With the key at slot 6, field 0 is at 7 and field 2 at
    // 9.
    place.slot = db.table(place.b, place.t).SlotList[static_cast<std::size_t>(r)] + place.f + 1;
    return true;
}

// The four numbers are base, table, field and record, in that order, and must have been read by
// the caller.
bool byPositions(Database& db, const StatementOperands& in, ValuePlace& place)
{
    const auto b = clampedWhole(in.arg(0), 0, 65535), t = clampedWhole(in.arg(1), 0, 65535);
    const auto f = clampedWhole(in.arg(2), 0, 65535), r = clampedWhole(in.arg(3), 0, 65535);
    if (db.DatabaseRoot.empty() || b >= db.DatabaseCount() || t >= db.DatabaseCatalogue[static_cast<std::size_t>(b)].TableCount())
        return false;
    auto& table = db.table(static_cast<int>(b), static_cast<int>(t));
    // This also rules out a table without fields, as even field 0 is not below a count of 0.
    if (f >= table.FieldCount())
        return false;
    // A count of 0 may only mean that the keys are not loaded yet, so the record position is
    // tested after loading.
    if (table.KeyCount == 0)
        db.LoadTableKeys(0, static_cast<int>(b), static_cast<int>(t));
    if (r >= table.KeyCount)
        return false;
    place = { static_cast<int>(b), static_cast<int>(t), static_cast<int>(f), table.SlotList[static_cast<std::size_t>(r)] + static_cast<std::int32_t>(f) + 1 };
    return true;
}

}

void execENRBASEValue(Engine& engine, Database& db, char option)
{
    StatementOperands in(engine);
    const bool named = option == 'F' || option == 'G' || option == 'J' || option == 'K';
    const bool textKind = option <= 'I';
    const bool writes = option == 'G' || option == 'I' || option == 'K' || option == 'M';

    base::Text base, table, field, key;
    if (named) {
        if (!readNames(in, { &base, &table, &field }) || !readTrimmed(in, key))
            return;
    } else if (!in.numbers(4, true)) {
        return;
    }
    base::Text textValue;
    double numberValue = 0;
    if (writes && textKind && !readNames(in, { &textValue }))
        return;
    if (writes && !textKind) {
        const auto value = in.number();
        if (!value)
            return;
        numberValue = *value;
    }

    ValuePlace place;
    bool found = named ? byNames(db, base, table, field, key, place) : byPositions(db, in, place);
    const database::DatabaseField* entry = found ? &db.table(place.b, place.t).Fields[static_cast<std::size_t>(place.f)] : nullptr;
    // The field must be of the kind the letter stands for. entry is null when nothing was found,
    // and testing found first keeps it from being used then.
    found = found && (textKind ? entry->FieldType == database::TextField : entry->FieldType >= 2 && entry->FieldType <= 4);

    base::Text text;
    double number = 0;
    bool done = false;
    if (found) {
        database::TableAccess access(db, place.b, place.t);
        // The same limit as for keys: the slot length less two.
        const auto capacity = static_cast<std::size_t>(db.table(place.b, place.t).SlotLength - 2);
        if (!writes) {
            done = true;
            if (access && textKind)
                text = trimSpaces(access->readText(place.slot));
            else if (access)
                number = access->readNumber(place.slot);
        } else if (textKind) {
            // The cut can leave a space at the end, so the text is trimmed once more. With room
            // for 5, "blue sky" is cut to "blue " and stored as "blue".
            if (textValue.size() > capacity)
                textValue = trimSpaces(textValue.substr(0, capacity));
            done = access && access->writeText(place.slot, textValue);
        } else {
            // The number goes through storedNumber with the field's type and two limits, so what
            // is written can differ from the operand.
            done = access && access->writeNumber(place.slot, database::storedNumber(entry->FieldType, numberValue, entry->Limit1, entry->Limit2));
        }
    }
    // A write answers only the 1 or 0. A read answers the value first and then that flag, which
    // tells a stored empty text or 0 from a value that was not found.
    if (writes) {
        in.storeNumber(done ? 1 : 0);
    } else if (textKind) {
        if (in.storeTextResult(text))
            in.storeNumber(done ? 1 : 0);
    } else if (in.storeNumber(number)) {
        in.storeNumber(done ? 1 : 0);
    }
}

}

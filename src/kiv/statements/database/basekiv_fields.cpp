// BASEKIV M to Z: the fields of a table.

#include "kiv/statements/database/database_handlers.h"
#include "kiv/statements/database/read_names.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/database.h"
#include "database/field_change.h"

#include "base/number_text.h"
#include "kiv/engine/engine.h"

namespace kiv::database_statements {

using database::Database;
using database::NotFound;

namespace {

struct FieldNames {
    base::Text base, table, field;
    bool read(StatementOperands& in, bool withField = true)
    {
        return withField ? readNames(in, { &base, &table, &field }) : readNames(in, { &base, &table });
    }
    bool usable(const Database& db, bool withField = true) const
    {
        return db.usable() && !base.empty() && !table.empty() && (!withField || !field.empty());
    }
};

// A field name the schema file can carry back.
bool storableName(const base::Text& name)
{
    return name.find_first_of(",\"") == base::Text::npos;
}

// M, N, O, P, Q: appends a field of type with its limits.
void addField(StatementOperands& in, Database& db, const FieldNames& names, std::int16_t type, double limit1, double limit2)
{
    const std::int16_t b = db.FindDatabaseBase(names.base);
    const std::int16_t t = db.FindDatabaseTable(names.base, names.table);
    if (!names.usable(db) || !storableName(names.field) || b == NotFound || t == NotFound
        || db.FindDatabaseField(names.base, names.table, names.field) != NotFound) {
        in.storeNumber(0);
        return;
    }
    in.storeNumber(database::addField(db, b, t, { names.field, type, limit1, limit2 }) ? 1 : 0);
}

}

void execBASEKIVField(Engine& engine, Database& db, char option)
{
    StatementOperands in(engine);
    FieldNames names;
    switch (option) {
    case 'M':
        if (names.read(in))
            addField(in, db, names, database::TextField, 0, 0);
        return;
    case 'N':
        if (!names.read(in) || !in.numbers(3, false))
            return;
        addField(in, db, names, static_cast<std::int16_t>(2 + clampedWhole(in.arg(0), 0, 2)), in.arg(1), in.arg(2));
        return;
    case 'O': {
        static constexpr std::int16_t types[] = { 5, 6, 10, 11, 12, 13 };
        const auto kind = in.whole(0, 5);
        if (!kind || !names.read(in))
            return;
        addField(in, db, names, types[*kind], 0, 0);
        return;
    }
    case 'P':
        if (!names.read(in) || !in.numbers(2, true))
            return;
        addField(in, db, names, database::PictureField, ClampValue(in.arg(0), 16, 65535), ClampValue(in.arg(1), 16, 65535));
        return;
    case 'Q': {
        const auto kind = in.whole(0, 1);
        if (!kind || !names.read(in))
            return;
        addField(in, db, names, static_cast<std::int16_t>(database::SoundField + *kind), 0, 0);
        return;
    }
    case 'R': {
        if (!names.read(in))
            return;
        const std::int16_t b = db.FindDatabaseBase(names.base);
        const std::int16_t t = db.FindDatabaseTable(names.base, names.table);
        const std::int16_t f = db.FindDatabaseField(names.base, names.table, names.field);
        if (!names.usable(db) || b == NotFound || t == NotFound || f == NotFound) {
            in.storeNumber(0);
            return;
        }
        in.storeNumber(database::removeField(db, b, t, f) ? 1 : 0);
        return;
    }
    case 'S': {
        base::Text newName;
        if (!names.read(in) || !readNames(in, { &newName }))
            return;
        const std::int16_t b = db.FindDatabaseBase(names.base);
        const std::int16_t t = db.FindDatabaseTable(names.base, names.table);
        const std::int16_t f = db.FindDatabaseField(names.base, names.table, names.field);
        if (!names.usable(db) || newName.empty() || newName == names.field || !storableName(newName) || b == NotFound
            || t == NotFound || f == NotFound || db.FindDatabaseField(names.base, names.table, newName) != NotFound) {
            in.storeNumber(0);
            return;
        }
        db.CloseDatabaseFiles();
        db.table(b, t).Fields[static_cast<std::size_t>(f)].Name = newName;
        in.storeNumber(db.WriteDatabaseSchema(b) ? 1 : 0);
        return;
    }
    case 'T':
    case 'X': {
        if (!names.read(in, false))
            return;
        const std::int16_t b = db.FindDatabaseBase(names.base);
        const std::int16_t t = db.FindDatabaseTable(names.base, names.table);
        double result = 0;
        if (names.usable(db, false) && b != NotFound && t != NotFound)
            result = option == 'T' ? db.table(b, t).FieldCount() : db.table(b, t).SlotLength;
        in.storeNumber(result);
        return;
    }
    case 'U': {
        if (!names.read(in, false))
            return;
        const auto index = in.whole(0, 65535);
        if (!index)
            return;
        const std::int16_t b = db.FindDatabaseBase(names.base);
        const std::int16_t t = db.FindDatabaseTable(names.base, names.table);
        base::Text name;
        if (names.usable(db, false) && b != NotFound && t != NotFound && *index < db.table(b, t).FieldCount())
            name = db.table(b, t).Fields[static_cast<std::size_t>(*index)].Name;
        in.storeTextResult(name);
        return;
    }
    case 'V':
    case 'W':
    case 'Y':
    case 'Z': {
        if (!names.read(in))
            return;
        if (option == 'Z' && !in.numbers(2, false))
            return;
        const std::int16_t b = db.FindDatabaseBase(names.base);
        const std::int16_t t = db.FindDatabaseTable(names.base, names.table);
        const std::int16_t f = db.FindDatabaseField(names.base, names.table, names.field);
        const bool found = names.usable(db) && b != NotFound && t != NotFound && f != NotFound;
        database::DatabaseField* field = found ? &db.table(b, t).Fields[static_cast<std::size_t>(f)] : nullptr;
        const bool numeric = field && field->FieldType >= 2 && field->FieldType <= 4;
        if (option == 'V') {
            in.storeNumber(found ? f : -1);
        } else if (option == 'W') {
            in.storeNumber(found ? field->FieldType : 0);
        } else if (option == 'Y') {
            if (in.storeNumber(numeric ? field->Limit1 : 0))
                in.storeNumber(numeric ? field->Limit2 : 0);
        } else {
            if (numeric) {
                field->Limit1 = in.arg(0);
                field->Limit2 = in.arg(1);
            }
            in.storeNumber(numeric ? 1 : 0);
        }
        return;
    }
    default:
        return;
    }
}

}

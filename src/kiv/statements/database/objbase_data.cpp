// OBJBASE U to Z: one micro-database array, or one variable table, attached to a record field.

#include "kiv/statements/database/attachment_frame.h"
#include "kiv/statements/database/database_handlers.h"
#include "kiv/statements/database/file_steps.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/database.h"
#include "database/micro_files.h"

#include "base/number_text.h"
#include "base/replacing_file.h"
#include "kiv/engine/engine.h"

namespace kiv::database_statements {

using database::Database;

void execOBJBASEData(Engine& engine, Database& db, char option);

void execOBJBASEData(Engine& engine, Database& db, char option)
{
    StatementOperands in(engine);
    AttachmentFrame frame(db);
    if (!frame.read(in))
        return;
    const std::int16_t type = option <= 'W' ? database::MicroArrayField : database::VarTableField;
    const std::string extension = option <= 'W' ? ".mic" : ".vat";
    bool done = false;
    switch (option) {
    case 'U':
    case 'V': {
        if (!in.numbers(2, true))
            return;
        const auto n = static_cast<std::size_t>(clampedWhole(in.arg(0), 1, 255));
        const auto a = static_cast<std::size_t>(clampedWhole(in.arg(1), 0, 5));
        if (n >= engine.MicroBases.size())
            break;
        if (option == 'U') {
            if (frame.reach(type) && frame.ensureName()) {
                frame.release();
                const database::MicroBase& base = engine.MicroBases[n];
                done = db.writeFile(frame.path(extension),
                    a < 3 ? database::textArrayBytes(base.texts[a]) : database::numberArrayBytes(base.numbers[a - 3]));
            }
            break;
        }
        std::string bytes;
        if (frame.reach(type) && !frame.name().empty()) {
            frame.release();
            if (db.readFile(frame.path(extension), bytes)) {
                const auto file = database::readMicroArray(bytes);
                database::MicroBase& base = engine.MicroBases[n];
                if (file.kind == 2 && a < 3) {
                    base.texts[a] = file.texts;
                    done = true;
                } else if (file.kind == 3 && a >= 3) {
                    base.numbers[a - 3] = file.numbers;
                    done = true;
                }
            }
        }
        break;
    }
    case 'X': {
        const auto v = in.whole(0, 9);
        if (!v)
            return;
        const auto& table = engine.VarTables[static_cast<std::size_t>(*v)];
        if (table.size() < 2 || !frame.reach(type) || !frame.ensureName())
            break;
        frame.release();
        // Elements 0 to u - 1; the element at the upper bound u stays out.
        done = db.writeFile(frame.path(extension), database::varTableBytes({ table.begin(), table.end() - 1 }));
        break;
    }
    case 'Y': {
        const auto v = in.whole(0, 9);
        if (!v)
            return;
        auto& table = engine.VarTables[static_cast<std::size_t>(*v)];
        // Erased before the lookups: a failed load leaves it erased.
        table.clear();
        engine.settleVarTableTexts();
        std::string bytes;
        if (frame.reach(type) && !frame.name().empty()) {
            frame.release();
            if (db.readFile(frame.path(extension), bytes)) {
                auto read = database::readVarTable(bytes);
                engine.VarTableTexts.replace(engine, heldCost(read), 0);
                table = std::move(read);
                done = true;
            }
        }
        break;
    }
    case 'W':
    case 'Z':
        done = frame.removeAttachment(type, extension);
        break;
    default:
        return;
    }
    in.storeNumber(done ? 1 : 0);
}

}

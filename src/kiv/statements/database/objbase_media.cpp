// OBJBASE L to T: sounds, videos and whole micro databases attached to record fields.

#include "kiv/statements/database/attachment_frame.h"
#include "kiv/statements/database/database_handlers.h"
#include "kiv/statements/database/file_steps.h"
#include "kiv/statements/database/read_names.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/database.h"
#include "database/micro_files.h"

#include "base/replacing_file.h"
#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/engine/script_window.h"

#include <algorithm>

namespace kiv::database_statements {

using database::Database;

void execOBJBASEMedia(Engine& engine, Database& db, char option);

namespace {

int microBaseCount(const Engine& engine)
{
    return engine.MicroBases.empty() ? 0 : static_cast<int>(engine.MicroBases.size()) - 1;
}

bool acceptedSource(char option, const base::Text& ending)
{
    static const char* const sounds[] = { ".wav", ".mp3" };
    static const char* const videos[] = { ".avi", ".asf", ".mpg", ".flv", ".mp4" };
    if (option == 'L')
        return std::find(std::begin(sounds), std::end(sounds), ending) != std::end(sounds);
    return std::find(std::begin(videos), std::end(videos), ending) != std::end(videos);
}

}

void execOBJBASEMedia(Engine& engine, Database& db, char option)
{
    StatementOperands in(engine);
    AttachmentFrame frame(db);
    if (!frame.read(in))
        return;
    const std::int16_t type = option <= 'N' ? database::SoundField : option <= 'Q' ? database::VideoField : database::MicroBasesField;
    const std::string extension = type == database::MicroBasesField ? ".mic" : "";
    bool done = false;
    switch (option) {
    case 'L':
    case 'O': {
        base::Text source;
        if (!readTrimmed(in, source))
            return;
        // A restricted program copies no file from outside its database root.
        if (refusedInRestrictedMode(engine))
            return;
        // The ending is compared in lower case.
        const base::Text ending = base::lowerCase(source.size() >= 4 ? source.substr(source.size() - 4) : source);
        std::string bytes;
        if (!source.empty() && acceptedSource(option, ending) && readScriptFile(engine, source, bytes) && frame.reach(type)
            && frame.ensureName(ending)) {
            frame.release();
            done = db.writeFile(frame.path(extension), bytes);
        }
        break;
    }
    case 'M':
    case 'P':
        if (frame.reach(type)) {
            frame.release();
            ScriptWindow* window = engine.RunWindow;
            if (frame.name().empty()) {
                if (window)
                    window->playMedia({}, {});
            } else if (window && isFile(db, frame.path(extension))) {
                if (base::FileDescriptor file = db.openFile(frame.path(extension)))
                    window->playMedia(std::move(file), frame.path(extension));
            }
            done = true;
        }
        break;
    case 'N':
    case 'Q':
    case 'T':
        done = frame.removeAttachment(type, extension);
        break;
    case 'R': {
        const auto chosen = in.whole(0, 255);
        if (!chosen)
            return;
        const std::int64_t n = *chosen;
        const int count = microBaseCount(engine);
        if (n <= count && frame.reach(type) && frame.ensureName()) {
            frame.release();
            const std::string bytes = n == 0 ? database::microBasesBytes(0, 0, count, engine.MicroBases)
                                             : database::microBasesBytes(1, static_cast<int>(n) - 1, static_cast<int>(n), engine.MicroBases);
            done = db.writeFile(frame.path(extension), bytes);
        }
        break;
    }
    case 'S': {
        const auto chosen = in.whole(1, 255);
        if (!chosen)
            return;
        const std::int64_t n = *chosen;
        if (n <= microBaseCount(engine) && frame.reach(type) && !frame.name().empty()) {
            frame.release();
            std::string bytes;
            const auto file = db.readFile(frame.path(extension), bytes)
                ? database::readMicroBases(bytes)
                : std::nullopt;
            if (file && file->flag == 0) {
                std::size_t loaded = 0;
                for (std::size_t i = 0; i < file->bases.size() && i < static_cast<std::size_t>(file->count); ++i)
                    loaded += heldCost(file->bases[i]);
                engine.MicroBaseTexts.replace(engine, loaded, heldCost(engine.MicroBases));
                engine.MicroBases.assign(static_cast<std::size_t>(file->count) + 1, database::MicroBase {});
                for (std::size_t i = 0; i < file->bases.size() && i + 1 < engine.MicroBases.size(); ++i)
                    engine.MicroBases[i + 1] = file->bases[i];
                done = true;
            } else if (file) {
                // A single base goes into the micro database the program names.
                engine.MicroBaseTexts.replace(engine, file->bases.empty() ? 0 : heldCost(file->bases.front()),
                    heldCost(engine.MicroBases[static_cast<std::size_t>(n)]));
                engine.MicroBases[static_cast<std::size_t>(n)] = file->bases.empty() ? database::MicroBase {} : file->bases.front();
                done = true;
            }
        }
        break;
    }
    default:
        return;
    }
    in.storeNumber(done ? 1 : 0);
}

}

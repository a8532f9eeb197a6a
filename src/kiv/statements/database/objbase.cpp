// OBJBASE entry and A to K: texts, rich texts and pictures attached to record fields.

#include "kiv/statements/database/attachment_frame.h"
#include "base/leading_number.h"
#include "kiv/statements/database/database_handlers.h"
#include "kiv/statements/database/file_steps.h"
#include "kiv/statements/database/read_names.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/database.h"

#include "base/number_text.h"
#include "base/replacing_file.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/script_window.h"

#include <cmath>

namespace kiv::database_statements {

using database::Database;

void execOBJBASEMedia(Engine& engine, Database& db, char option);
void execOBJBASEData(Engine& engine, Database& db, char option);

namespace {

std::string firstLine(const Database& db, const std::filesystem::path& file)
{
    std::string bytes;
    if (!db.readFile(file, bytes))
        return {};
    return bytes.substr(0, bytes.find_first_of("\r\n"));
}

// The element of a control array a number names, held to the elements loaded.
int element(ScriptWindow* window, const char* array, double number)
{
    const int high = window ? window->controlUpperBound(array) : 0;
    return static_cast<int>(clampedWhole(number, 0, high));
}

const char* textBoxes(double layer) { return clampedWhole(layer, 0, 1) == 0 ? "Text" : "FText"; }
const char* richTextBoxes(double layer) { return clampedWhole(layer, 0, 1) == 0 ? "TextBox" : "FTextBox"; }

}

// A picture of w x h made to fit within the limits, keeping its proportions.
std::pair<double, double> reducedPictureSize(double w, double h, double maxWidth, double maxHeight)
{
    for (int pass = 0; pass < 2; ++pass) {
        if (w > maxWidth && h > maxHeight) {
            const double fitted = w / (h / maxHeight);
            h = h / (w / fitted);
            w = fitted;
        } else if (w > maxWidth) {
            h = h / (w / maxWidth);
            w = maxWidth;
        } else if (h > maxHeight) {
            w = w / (h / maxHeight);
            h = maxHeight;
        }
    }
    return { std::nearbyint(w), std::nearbyint(h) };
}

void execOBJBASE(Engine& engine, Database& db)
{
    engine.FixArgsFlag = 1;
    const char option = static_cast<char>(engine.ReadOptionLetter());
    if (option < 'A' || option > 'Z')
        return;
    if (option >= 'L' && option <= 'T')
        return execOBJBASEMedia(engine, db, option);
    if (option >= 'U')
        return execOBJBASEData(engine, db, option);

    StatementOperands in(engine);
    AttachmentFrame frame(db);
    if (!frame.read(in))
        return;
    ScriptWindow* window = engine.RunWindow;
    const std::int16_t type = option <= 'E' ? database::TextDocumentField : option <= 'H' ? database::RichTextField : database::PictureField;
    const std::string extension = option <= 'E' ? ".txt" : option <= 'H' ? ".rtf" : ".jpg";
    bool done = false;
    switch (option) {
    case 'A':
    case 'B': {
        base::Text text;
        if (option == 'A' ? !readTrimmed(in, text) : !in.numbers(2, true))
            return;
        if (option == 'B' && window)
            text = base::Text(window->controlText(textBoxes(in.arg(0)), element(window, textBoxes(in.arg(0)), in.arg(1)), "Text").value_or(""));
        if (frame.reach(type, option == 'B' || !text.empty()) && frame.ensureName()) {
            frame.release();
            done = db.writeFile(frame.path(extension), (text + "\r\n").bytes());
        }
        break;
    }
    case 'C': {
        base::Text text;
        if (frame.reach(type) && !frame.name().empty()) {
            frame.release();
            text = base::Text(firstLine(db, frame.path(extension)));
            done = true;
        }
        if (in.storeTextResult(text))
            in.storeNumber(done ? 1 : 0);
        return;
    }
    case 'D':
    case 'G': {
        if (!in.numbers(2, true))
            return;
        const char* array = option == 'D' ? textBoxes(in.arg(0)) : richTextBoxes(in.arg(0));
        const int n = element(window, array, in.arg(1));
        if (frame.reach(type)) {
            frame.release();
            if (frame.name().empty()) {
                if (window)
                    window->setControlText(array, n, "Text", "");
            } else if (option == 'D') {
                done = true;
                if (window)
                    window->setControlText(array, n, "Text", firstLine(db, frame.path(extension)));
            } else {
                done = window && window->loadRichText(array, n, db.openFile(frame.path(extension)), frame.path(extension));
            }
        }
        break;
    }
    case 'F': {
        if (!in.numbers(2, true))
            return;
        const char* array = richTextBoxes(in.arg(0));
        if (window && frame.reach(type) && frame.ensureName()) {
            frame.release();
            // Written beside the file in its folder opened beneath the bases' root, and renamed over it.
            const auto text = window->richText(array, element(window, array, in.arg(1)));
            done = text && db.writeFile(frame.path(extension), *text);
        }
        break;
    }
    case 'I': {
        const auto n = in.whole(0, 24);
        if (!n)
            return;
        if (window && frame.reach(type) && frame.ensureName()) {
            frame.release();
            const int frameNumber = static_cast<int>(*n);
            const double w = base::leadingNumber(base::TextView(window->controlText("OPicture", frameNumber, "Width").value_or("0")), TextNumber);
            const double h = base::leadingNumber(base::TextView(window->controlText("OPicture", frameNumber, "Height").value_or("0")), TextNumber);
            const auto [width, height] = reducedPictureSize(w, h, frame.field().Limit1, frame.field().Limit2);
            // Written beside the file in its folder opened beneath the bases' root, and renamed over it.
            const std::string jpeg = window->pictureFrameJpeg(frameNumber, static_cast<int>(width), static_cast<int>(height));
            done = !jpeg.empty() && db.writeFile(frame.path(extension), jpeg);
        }
        break;
    }
    case 'J': {
        if (!in.numbers(2, true))
            return;
        static const char* const arrays[] = { "OPicture", "Obimage", "Vignette" };
        const auto kind = clampedWhole(in.arg(0), 0, 2);
        const double number = in.arg(1) >= -32768 && in.arg(1) <= 32767 ? std::trunc(in.arg(1)) : 0;
        const int n = kind == 0 ? static_cast<int>(clampedWhole(number, 0, 24)) : element(window, arrays[kind], number);
        if (frame.reach(type)) {
            frame.release();
            if (frame.name().empty()) {
                if (window)
                    window->setControlPicture(arrays[kind], n, {}, {});
            } else {
                done = window && window->setControlPicture(arrays[kind], n, db.openFile(frame.path(extension)), frame.path(extension));
            }
        }
        break;
    }
    case 'E':
    case 'H':
    case 'K':
        if (frame.reach(type) && !frame.name().empty() && frame.clearName()) {
            frame.release();
            removeFile(db, frame.path(extension));
            done = true;
        }
        break;
    default:
        return;
    }
    in.storeNumber(done ? 1 : 0);
}

}

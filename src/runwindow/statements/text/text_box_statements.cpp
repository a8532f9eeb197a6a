/*
 * Runs the option letters of the text boxes, among them tests on the text, replacing inside it,
 * and saving or loading it as a file. execTextBox binds the statement to the control kind of its
 * layer; run picks the option and leaves the common ones to SheetStatement. Tests that hold either
 * store 1 or run the box's handler tag. File work is done in file, which reports 1 for success and
 * 0 for failure.
 */
#include "runwindow/statements/text/text_box_statements.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "kiv/engine/script_path.h"
#include "runwindow/statements/conditions.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "base/replacing_file.h"
#include "common/pending_messages.h"
#include "forms/control.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace runwindow {

namespace {

// A text file loads all its bytes but the last two (the line end a save writes), when it has
// 2..65000 bytes.
constexpr std::uintmax_t shortestTextFile = 2;
constexpr std::uintmax_t longestTextFile = 65000;

// A missing file, a failed read and a file that is too short all give nullopt, so the caller can't
// tell them apart.
std::optional<base::Text> loadTextFile(const StatementIo& io, const std::filesystem::path& path)
{
    if (!kiv::scriptFileExists(path))
        return std::nullopt;
    std::string bytes;
    // The length test has to come before the cut below: with fewer than 2 bytes the unsigned
    // subtraction would wrap round to a huge size.
    if (!base::readOpenFile(io.openFoundFile(path), bytes, longestTextFile) || bytes.size() < shortestTextFile)
        return std::nullopt;
    // A box holding "abc" is saved as 5 bytes and loads as "abc" again; a file of exactly 2 bytes
    // loads as empty text.
    bytes.resize(bytes.size() - 2);
    return base::Text(std::move(bytes));
}

struct TextBox : SheetStatement {
    int clampedMode(double mode, int high) const { return kiv::wholeInRange(mode, 0, high); }

    bool textHolds(forms::Control* box, int mode, const base::Text& text) const
    {
        return textConditionHolds(mode, textProperty(box, "Text"), text);
    }

    void file()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::Control* box = element((*a)[0]);
        // Mode 0 saves the box, 1 replaces its text with the file's, 2 adds the file's text at the
        // end.
        const int mode = clampedMode((*a)[1], 2);
        const auto path = io.text();
        if (!path)
            return;
        const base::Text trimmed = trimSpaces(*path);
        // A blank path still stores a 0, whereas arguments that can't be read end the statement
        // with no result.
        if (trimmed.empty()) {
            io.storeNumber(0);
            return;
        }
        const std::filesystem::path target = io.filePath(trimmed);
        if (mode == 0) {
            // Has to stay ahead of the write, so that a refusal leaves the file untouched.
            if (io.refusedInRestrictedMode())
                return;
            // The old file is replaced only by a complete new one.
            const bool written = io.writeFoundFile(target, (textProperty(box, "Text") + "\r\n").bytes());
            common::runPendingMessages();
            io.storeNumber(written ? 1 : 0);
            return;
        }
        const auto loaded = loadTextFile(io, target);
        if (!loaded) {
            io.storeNumber(0);
            return;
        }
        // Messages run before the box's text is read, so mode 2 appends to what the box holds
        // after them.
        common::runPendingMessages();
        setProperty(box, "Text", mode == 1 ? *loaded : textProperty(box, "Text") + *loaded);
        io.storeNumber(1);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': createTextBox(); return;
        case 'B': setNonZero("Visible"); return;
        case 'C': setZOrder(); return;
        case 'D': placeElement(); return;
        case 'E': setText("Text"); return;
        case 'F':
            if (const auto a = io.numbers(2, false))
                setProperty(element(truncated((*a)[0])), "Text", io.numberShown((*a)[1]));
            return;
        case 'G':
            if (const auto a = io.numbers(2, true)) {
                forms::Control* box = element((*a)[0]);
                const int mode = clampedMode((*a)[1], 2);
                if (const auto text = io.text())
                    io.storeNumber(textHolds(box, mode, *text) ? 1 : 0);
            }
            return;
        case 'H':
            if (const auto box = elementAlone())
                io.storeNumber(base::leadingNumber(textProperty(*box, "Text"), kiv::TextNumber));
            return;
        case 'I': storeShown(); return;
        case 'J': storeElementPlace(); return;
        case 'K': storeText("Text"); return;
        case 'L': setColour(); return;
        case 'M': setClamped("BorderStyle", 1); return;
        case 'N': setClamped("Appearance", 1); return;
        case 'O': setClamped("Alignment", 2); return;
        case 'P': setFont(); return;
        case 'Q': bindTag(); return;
        case 'R': storeTag(); return;
        case 'S': runOnTextCondition("Text"); return;
        case 'T':
            if (const auto a = io.numbers(3, false)) {
                forms::Control* box = element(truncated((*a)[0]));
                // Number tests have modes 0..5, the text tests of option G only 0..2.
                const int mode = clampedMode(truncated((*a)[1]), 5);
                if (valueConditionHolds(mode, base::leadingNumber(textProperty(box, "Text"), kiv::TextNumber), (*a)[2]))
                    runHandlerTag(io, box);
            }
            return;
        case 'U': runTagWhenSet(); return;
        case 'V':
            if (const auto box = elementAlone()) {
                const auto find = io.text();
                if (!find)
                    return;
                const auto replacement = io.text();
                // An empty search text is turned down only after the replacement has been read
                // too, so both arguments are used up either way. An empty replacement deletes:
                // "banana" without "an" becomes "ba".
                if (replacement && !find->empty())
                    setProperty(*box, "Text", kiv::replaceAll(textProperty(*box, "Text"), *find, *replacement));
            }
            return;
        case 'W': setNonZero("Enabled"); return;
        case 'X':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "PasswordChar", (*a)[1] != 0 ? "*" : "");
            return;
        case 'Y': setClamped("MaxLength", 65535); return;
        case 'Z': file(); return;
        default: return;
        }
    }
};

}

void execTextBox(StatementIo& io, StatementHost& host, Layer layer)
{
    TextBox box { { io, host, layer, layer == Layer::Sheet ? kind::Text : kind::FText } };
    box.run(io.option());
}

}

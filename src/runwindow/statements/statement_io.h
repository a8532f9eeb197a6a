#pragma once

// What a statement handler of the run window reads and writes through the interpreter: its
// option letter, its operands and the variables that receive its results.

#include "base/file_descriptor.h"
#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class ConfinedFolder;
}

namespace runwindow {

class StatementIo {
public:
    virtual ~StatementIo() = default;

    // The option letter; the program counter moves past it.
    virtual char option() = 0;
    // `count` numeric operands, truncated toward zero when `truncate`; nothing after an operand
    // error (ScriptError is set).
    virtual std::optional<std::vector<double>> numbers(int count, bool truncate) = 0;
    virtual std::optional<double> number() = 0;
    virtual std::optional<base::Text> text() = 0;
    // Stores into the next operand's variable; false when ScriptError is set.
    virtual bool storeNumber(double value) = 0;
    // Stores into the next operand, which must be a text variable: a literal there sets
    // ScriptError 1 and stores nothing.
    virtual bool storeText(base::TextView value) = 0;
    // Stores the next operand's current text followed by tail, the operand being a text variable
    // as for storeText; a variable bound to a control reads and writes the control's text.
    virtual bool storeTextAppended(base::TextView tail) = 0;
    // In restricted mode: stops the run as not allowed and answers true. The handler then returns
    // before reading any operand.
    virtual bool refusedInRestrictedMode() = 0;
    // True while the run is in restricted mode; nothing is stopped.
    virtual bool inRestrictedMode() const = 0;
    // The program file being run.
    virtual base::Text runningProgramPath() const = 0;
    // The file a path text of the program names, by the path rule of every statement
    // (io.filePath()): empty, naming no file, when the text is refused.
    virtual std::filesystem::path filePath(base::TextView text) const = 0;
    // A path that filePath() gave, opened for reading beneath the install folder held open, so
    // that a link swapped in since is not followed out of it; no descriptor when it cannot be.
    virtual base::FileDescriptor openFoundFile(const std::filesystem::path& path) const = 0;
    // The new whole content of a path that filePath() gave, written beside it in its folder
    // opened beneath the install folder and renamed over it; false (the old file kept) when
    // the write fails.
    virtual bool writeFoundFile(const std::filesystem::path& path, std::string_view bytes) const = 0;
    // The install folder held open, through which the paths that filePath() gave are also
    // tested, copied and removed, and written a block at a time as writeFoundFile writes them.
    virtual const base::ConfinedFolder& heldFolder() const = 0;

    // A number as the statements show it in a control (NumberTextDecimals places).
    virtual base::Text numberShown(double value) const = 0;
    // The run's NumberTextDecimals.
    virtual int numberDecimals() const = 0;
    // The factor that turns the program's angles into radians (degree or radian mode).
    virtual double angleToRadians() const = 0;
    // Runs a procedure once the statement has returned, its argument in L0.
    virtual void runAfterStatement(std::int16_t key, std::int16_t argument) = 0;
};

}

/*
 * Stands in for the running program when a test calls a statement handler. The handler takes
 * operands from the front of a queue, and what it stores or defers is appended to results and runs
 * for the test to read afterwards. A read that finds no operand, or one of the other type, sets
 * error to 6 and gives nothing. File requests are resolved within installFolder, on the real disk.
 */
#pragma once

// A statement's operands given as a list, and its results collected, for handler tests.

#include "runwindow/statements/statement_io.h"

#include "kiv/engine/engine.h"

#include "base/confined_path.h"
#include "base/replacing_file.h"

#include <cmath>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace runwindow::test {

using Operand = std::variant<double, std::string>;

// A text operand written as a literal, which would otherwise be taken for a number.
inline std::string S(const char* text) { return text; }

// Switches such as literalTarget, restricted and appendedTo have to be set before the handler is
// called; error, results and runs are read after it.
class ScriptedIo : public StatementIo {
public:
    ScriptedIo(std::filesystem::path install, char letter, std::vector<Operand> operands)
        : installFolder(std::move(install))
        , m_letter(letter)
        , m_operands(operands.begin(), operands.end())
    {
    }

    char option() override { return m_letter; }
    std::optional<std::vector<double>> numbers(int count, bool truncate) override
    {
        std::vector<double> values;
        for (int i = 0; i < count; ++i) {
            // Operands read before a failure stay consumed: asking for three from 1, 2, "x" gives
            // nothing and leaves only "x".
            const auto v = number();
            if (!v)
                return std::nullopt;
            // Truncation goes toward zero, so -2.7 becomes -2.
            values.push_back(truncate ? std::trunc(*v) : *v);
        }
        return values;
    }
    std::optional<double> number() override
    {
        // The type is checked before anything is removed, so a mismatched operand stays queued and
        // allRead remains false.
        if (m_operands.empty() || !std::holds_alternative<double>(m_operands.front()))
            return fail();
        const double v = std::get<double>(m_operands.front());
        m_operands.pop_front();
        return v;
    }
    std::optional<base::Text> text() override
    {
        if (m_operands.empty() || !std::holds_alternative<std::string>(m_operands.front())) {
            // fail returns an empty number, which does not fit this return type, so only its error
            // code is used.
            fail();
            return std::nullopt;
        }
        base::Text v(std::get<std::string>(m_operands.front()));
        m_operands.pop_front();
        return v;
    }
    bool storeNumber(double value) override
    {
        if (error)
            return false;
        results.emplace_back(value);
        return true;
    }
    bool storeText(base::TextView value) override
    {
        if (literalTarget) {
            error = 1;
            return false;
        }
        // Copies the bytes, because the view may refer to a text that is gone when the test looks
        // at the result.
        results.emplace_back(std::string(value.bytes()));
        return true;
    }
    // With appendedTo "ab" and the tail "cd", "abcd" is stored. Going through storeText keeps the
    // refusal of a literal target.
    bool storeTextAppended(base::TextView tail) override { return storeText(base::TextView(appendedTo + std::string(tail.bytes()))); }
    bool refusedInRestrictedMode() override { return restricted; }
    bool inRestrictedMode() const override { return restricted; }
    base::Text runningProgramPath() const override { return base::Text(programPath); }
    std::filesystem::path filePath(base::TextView text) const override
    {
        return base::confinedPath(installFolder, {}, text);
    }
    base::FileDescriptor openFoundFile(const std::filesystem::path& path) const override
    {
        return base::ConfinedFolder(installFolder).openOnDisk(path, base::OpenFor::Reading, base::IfMissing::Fail);
    }
    bool writeFoundFile(const std::filesystem::path& path, std::string_view bytes) const override
    {
        return base::writeWholeFile(base::ConfinedFolder(installFolder).entryOnDisk(path), bytes);
    }
    const base::ConfinedFolder& heldFolder() const override
    {
        // The folder is rebuilt only when installFolder has changed, so repeated calls return the
        // same object. A rebuild replaces what earlier references see.
        if (m_held.root() != installFolder)
            m_held = base::ConfinedFolder(installFolder);
        return m_held;
    }
    int numberDecimals() const override { return 9; }
    double angleToRadians() const override { return angle; }
    base::Text numberShown(double value) const override
    {
        // A new engine for each call, so no setting carries over from one number to the next.
        kiv::Engine engine;
        engine.NumberTextDecimals = static_cast<std::int16_t>(decimals);
        return base::Text(engine.numberText(value));
    }
    void runAfterStatement(std::int16_t key, std::int16_t argument) override { runs.emplace_back(key, argument); }

    bool allRead() const { return m_operands.empty(); }
    // A missing result or one of the other type throws, which fails the test and not just the
    // comparison.
    double result(std::size_t i) const { return std::get<double>(results.at(i)); }
    std::string textResult(std::size_t i) const { return std::get<std::string>(results.at(i)); }

    int error = 0;
    int decimals = 9;
    // Radians per degree by default: an angle of 90 times this gives half of pi.
    double angle = 3.14159265358979323846 / 180;
    bool literalTarget = false;
    std::string appendedTo;
    bool restricted = false;
    std::string programPath;
    std::filesystem::path installFolder;
    std::vector<Operand> results;
    std::vector<std::pair<int, int>> runs;

private:
    std::optional<double> fail()
    {
        error = 6;
        return std::nullopt;
    }

    char m_letter;
    // Mutable because heldFolder is const yet fills it on first use.
    mutable base::ConfinedFolder m_held;
    std::deque<Operand> m_operands;
};

}

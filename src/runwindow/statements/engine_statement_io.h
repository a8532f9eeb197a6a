/*
 * Lets the statements read operands, store results and reach files through an abstract interface,
 * with the engine behind it. Calls are passed to the engine held by reference, and the object has
 * no other state.
 */
#pragma once

// The operands of the run window's statements read and written on the Kiv engine.

#include "runwindow/statements/statement_io.h"

namespace kiv {
// Declared, not included, so that code using this class does not pull in the engine's headers,
// which have to come before Qt's.
class Engine;
}

namespace runwindow {

class EngineStatementIo : public StatementIo {
public:
    explicit EngineStatementIo(kiv::Engine& engine)
        : m_engine(engine)
    {
    }

    char option() override;
    // Gives exactly count numbers or none, so a caller that got a list may index it up to count -
    // 1.
    std::optional<std::vector<double>> numbers(int count, bool truncate) override;
    std::optional<double> number() override;
    std::optional<base::Text> text() override;
    bool storeNumber(double value) override;
    bool storeText(base::TextView value) override;
    bool storeTextAppended(base::TextView tail) override;
    bool refusedInRestrictedMode() override;
    bool inRestrictedMode() const override;
    base::Text runningProgramPath() const override;
    std::filesystem::path filePath(base::TextView text) const override;
    base::FileDescriptor openFoundFile(const std::filesystem::path& path) const override;
    bool writeFoundFile(const std::filesystem::path& path, std::string_view bytes) const override;
    const base::ConfinedFolder& heldFolder() const override;
    base::Text numberShown(double value) const override;
    int numberDecimals() const override;
    double angleToRadians() const override;
    void runAfterStatement(std::int16_t key, std::int16_t argument) override;

private:
    // Not owned: the engine must outlive this object.
    kiv::Engine& m_engine;
};

}

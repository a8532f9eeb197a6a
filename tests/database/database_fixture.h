#pragma once
// A database root in a fresh temporary folder, and helpers to build bases.

#include "database/database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace database::testing {

class DatabaseTest : public ::testing::Test {
protected:
    DatabaseTest();
    ~DatabaseTest() override;

    // Writes a schema file for base and reloads the catalogue.
    void writeBase(const DatabaseBase& base);
    // A base "b" holding table "t" of slot length L and the fields given, with an empty table file.
    void makeTable(int slotLength, const std::vector<DatabaseField>& fields);
    std::string bytesOf(const std::filesystem::path& file) const;
    void writeBytes(const std::filesystem::path& file, const std::string& bytes) const;

    std::filesystem::path m_folder;
    Database m_db;
};

// The bytes of a text slot, a number slot and a count slot.
std::string text(const std::string& value, int slotLength);
std::string number(double value, int slotLength);
std::string count(int value, int slotLength);

// Texts written as literals, in order.
inline std::vector<base::Text> texts(std::initializer_list<std::string_view> items)
{
    std::vector<base::Text> made;
    for (const std::string_view item : items)
        made.emplace_back(item);
    return made;
}

}

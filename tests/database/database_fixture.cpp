/*
 * Gives each test a database root of its own on disk and lays out schema and table files byte by
 * byte. makeTable hands a base to writeBase, which writes the schema before it reloads the
 * catalogue, and then adds the table file. The free functions build single slots, filled up with
 * zero bytes.
 */
#include "database_fixture.h"

#include "database/schema_file.h"

#include "base/replacing_file.h"

#include <cstring>
#include <random>

namespace database::testing {

DatabaseTest::DatabaseTest()
{
    std::random_device random;
    // The random number keeps test processes that run side by side in separate folders.
    m_folder = std::filesystem::temp_directory_path() / ("qaros-database-" + std::to_string(random()));
    std::filesystem::create_directories(m_folder / "basekiv");
    m_db.DatabaseRoot = m_folder / "basekiv";
}

DatabaseTest::~DatabaseTest()
{
    m_db.endOfRun();
    std::error_code ignored;
    // The form with an error_code reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(m_folder, ignored);
}

void DatabaseTest::writeBase(const DatabaseBase& base)
{
    ASSERT_TRUE(base::writeWholeFile(m_db.schemaFile(base.Name), schemaBytes(base)));
    std::filesystem::create_directories(m_db.baseFolder(base.Name));
    m_db.LoadDatabaseCatalogue();
}

void DatabaseTest::makeTable(int slotLength, const std::vector<DatabaseField>& fields)
{
    DatabaseBase base { base::Text("b"), "01-02-2026", {} };
    DatabaseTable table;
    table.Name = base::Text("t");
    table.SlotLength = static_cast<std::int16_t>(slotLength);
    table.Fields = fields;
    base.Tables.push_back(table);
    writeBase(base);
    std::filesystem::create_directories(m_db.attachmentFolder("b", "t"));
    // The first slot holds the record count, so an empty table is one slot of zeros, not an empty
    // file.
    writeBytes(m_db.tableFile("b", "t"), count(0, slotLength));
}

std::string DatabaseTest::bytesOf(const std::filesystem::path& file) const
{
    std::string bytes;
    base::readWholeFile(file, bytes);
    return bytes;
}

void DatabaseTest::writeBytes(const std::filesystem::path& file, const std::string& bytes) const
{
    ASSERT_TRUE(base::writeWholeFile(file, bytes));
}

// The length comes first, low byte then high: 300 characters give 0x2C 0x01. A value longer than
// slotLength - 2 is cut by the resize while its length stays as it was.
std::string text(const std::string& value, int slotLength)
{
    std::string bytes;
    bytes += static_cast<char>(value.size() & 0xFF);
    bytes += static_cast<char>(value.size() >> 8);
    bytes += value;
    bytes.resize(static_cast<std::size_t>(slotLength), '\0');
    return bytes;
}

std::string number(double value, int slotLength)
{
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value); // the test machine is little-endian
    bytes.resize(static_cast<std::size_t>(slotLength), '\0');
    return bytes;
}

std::string count(int value, int slotLength)
{
    std::string bytes { static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF) };
    bytes.resize(static_cast<std::size_t>(slotLength), '\0');
    return bytes;
}

}

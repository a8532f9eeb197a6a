// Adds records to a table one short of full, then tries to add to the full
// table, and prints the time of an accepted and of a refused add and their
// ratio: a refusal should cost no more than an acceptance.
//
//   full_table_benchmark

#include "database/database.h"
#include "database/records.h"
#include "database/schema_file.h"
#include "database/slot_file.h"

#include "base/replacing_file.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int SlotLength = 20;
constexpr int Full = std::numeric_limits<std::int16_t>::max();
constexpr int Tries = 200;

base::Text key(int i) { return base::Text("k" + std::to_string(i)); }

// A table "t" of one text field holding count records.
void writeTable(database::Database& db, int count)
{
    std::string bytes = database::countSlot(static_cast<std::int16_t>(count), SlotLength);
    for (int i = 0; i < count; ++i)
        bytes += database::textSlot(key(i), SlotLength) + database::textSlot("", SlotLength);
    base::writeWholeFile(db.tableFile("bench", "t"), bytes);
    db.LoadTableKeys(0, 0, 0);
}

// The mean time of one add, in microseconds, and how many were accepted.
double meanAdd(database::Database& db, int from, int& accepted)
{
    accepted = 0;
    const auto start = Clock::now();
    for (int i = 0; i < Tries; ++i)
        accepted += database::addRecord(db, 0, 0, key(from + i)) ? 1 : 0;
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / Tries;
}

}

int main()
{
    std::random_device random;
    const auto folder = std::filesystem::temp_directory_path() / ("qaros-full-table-benchmark-" + std::to_string(random()));
    database::Database db;
    db.DatabaseRoot = (folder / "basekiv").string() + "/";
    std::filesystem::create_directories(db.attachmentFolder("bench", "t"));
    database::DatabaseBase base { base::Text("bench"), "01-01-2026", {} };
    database::DatabaseTable table;
    table.Name = base::Text("t");
    table.SlotLength = SlotLength;
    table.Fields = { { base::Text("nom"), database::TextField, 0, 0 } };
    base.Tables.push_back(table);
    base::writeWholeFile(db.schemaFile("bench"), database::schemaBytes(base));
    db.LoadDatabaseCatalogue();

    int accepted = 0;
    writeTable(db, Full - Tries);
    const double acceptance = meanAdd(db, Full, accepted);
    std::printf("accepted add to a table of %d records: %.1f us (%d of %d accepted)\n", Full - Tries, acceptance, accepted, Tries);
    const double refusal = meanAdd(db, 2 * Full, accepted);
    std::printf("refused add to the full table of %d records: %.1f us (%d of %d accepted)\n", Full, refusal, accepted, Tries);
    std::printf("ratio (refusal / acceptance): %.2f\n", refusal / acceptance);

    db.endOfRun();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}

// Inserts 1,000, 10,000 and 100,000 records into script database tables and
// finds each by its key, then has the sqlite3 command line do the same in one
// run, and prints the time per record at each size and the ratio of the two,
// sqlite3's start-up taken off its time. A table holds at most 32767 records,
// so 100,000 records go into four tables of 25,000.
//
//   database_benchmark            (needs sqlite3 on the path: apt-get install sqlite3)

#include "database/database.h"
#include "database/records.h"
#include "database/schema_file.h"

#include "base/replacing_file.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MostInOneTable = 25000;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

std::string key(int i) { return "client" + std::to_string(i); }

double runOurs(const std::filesystem::path& folder, int Records, double& insertSeconds, double& findSeconds)
{
    const int Tables = (Records + MostInOneTable - 1) / MostInOneTable;
    database::Database db;
    db.DatabaseRoot = (folder / "basekiv").string() + "/";
    std::filesystem::create_directories(db.baseFolder("bench"));
    database::DatabaseBase base { "bench", "01-01-2026", {} };
    for (int t = 0; t < Tables; ++t) {
        database::DatabaseTable table;
        table.Name = "t" + std::to_string(t);
        table.SlotLength = 40;
        table.Fields = { { "nom", database::TextField, 0, 0 }, { "valeur", database::DecimalField, 0, 0 } };
        base.Tables.push_back(table);
        std::filesystem::create_directories(db.attachmentFolder("bench", table.Name));
    }
    base::writeWholeFile(db.schemaFile("bench"), database::schemaBytes(base));
    db.LoadDatabaseCatalogue();

    const auto insertStart = Clock::now();
    for (int i = 0; i < Records; ++i) {
        const int t = i % Tables;
        if (!database::addRecord(db, 0, t, key(i)))
            std::cerr << "insert failed at " << i << "\n";
        const std::int16_t r = db.FindRecordByKey(0, t, key(i));
        database::TableAccess access(db, 0, t);
        access->writeNumber(db.table(0, t).SlotList[static_cast<std::size_t>(r)] + 2, i * 0.5);
    }
    insertSeconds = seconds(insertStart);

    const auto findStart = Clock::now();
    double sum = 0;
    for (int i = 0; i < Records; ++i) {
        const int t = i % Tables;
        const std::int16_t r = db.FindRecordByKey(0, t, key(i));
        database::TableAccess access(db, 0, t);
        sum += access->readNumber(db.table(0, t).SlotList[static_cast<std::size_t>(r)] + 2);
    }
    findSeconds = seconds(findStart);
    db.endOfRun();
    return sum;
}

double runSqlite(const std::filesystem::path& folder, int Records)
{
    const auto script = folder / "bench.sql";
    std::filesystem::remove(folder / "bench.db");
    {
        std::ofstream sql(script);
        sql << "CREATE TABLE t(k TEXT PRIMARY KEY COLLATE NOCASE, nom TEXT, valeur REAL);\nBEGIN;\n";
        for (int i = 0; i < Records; ++i)
            sql << "INSERT INTO t VALUES('" << key(i) << "','', " << i * 0.5 << ");\n";
        sql << "COMMIT;\n";
        for (int i = 0; i < Records; ++i)
            sql << "SELECT valeur FROM t WHERE k='" << key(i) << "';\n";
    }
    const std::string command = "sqlite3 '" + (folder / "bench.db").string() + "' < '" + script.string() + "' > /dev/null";
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0)
        return -1;
    return seconds(start);
}

}

int main()
{
    std::random_device random;
    const auto folder = std::filesystem::temp_directory_path() / ("qaros-database-benchmark-" + std::to_string(random()));
    std::filesystem::create_directories(folder);

    const double sqliteStart = runSqlite(folder, 0);
    if (sqliteStart < 0)
        std::printf("sqlite3: not run (install it with apt-get install sqlite3)\n");
    for (const int records : { 1000, 10000, 100000 }) {
        double insertSeconds = 0, findSeconds = 0;
        runOurs(folder / std::to_string(records), records, insertSeconds, findSeconds);
        const double ours = insertSeconds + findSeconds;
        std::printf("%6d records: script database %5.2f us per insert, %5.2f us per key search", records,
            insertSeconds / records * 1e6, findSeconds / records * 1e6);
        if (sqliteStart >= 0) {
            const double sqlite = std::max(1e-9, runSqlite(folder, records) - sqliteStart);
            std::printf("; sqlite3 %5.2f us per insert and search, ratio (ours / sqlite3) %.2f", sqlite / records * 1e6, ours / sqlite);
        }
        std::printf("\n");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}

// Stores 10,000 records in a script database table, finds each and updates
// each, the keys in a scattered order, as ENRBASE does them (A then O, N, O:
// the names looked up, the key found, the record's values read or written in
// the table file, each record text's values as the statement gives them);
// then sqlite3 in the same process does the same work on a table of the same
// rows in a file beside it (the key the primary key, without regard to case;
// prepared statements), once with a transaction per statement, whose change
// is in the file when it ends as each of ours is, and once with a transaction
// per phase, which keeps the changes in its cache until the phase ends.
// Prints the time per record of each phase for all three and the ratios,
// median of several rounds. Only the work is timed, no start-up.
//
//   database_benchmark

#include "median.h"
#include "per_item_time.h"

#include "database/database.h"
#include "database/records.h"
#include "database/schema_file.h"
#include "database/value_rules.h"

#include "base/replacing_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Records = 10000;
constexpr int Rounds = 7;
constexpr int Phases = 3;
const char* const PhaseNames[Phases] = { "store", "find", "update" };

using Times = std::array<double, Phases>; // microseconds per record

std::string key(int i) { return "client" + std::to_string(i); }
std::string name(int i) { return "Nom " + std::to_string(i); }

// The record numbers in a scattered order, one order per phase.
std::array<std::vector<int>, Phases> scatteredOrders()
{
    std::mt19937 random(85);
    std::array<std::vector<int>, Phases> orders;
    for (auto& order : orders) {
        order.resize(Records);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
    }
    return orders;
}

// A fresh base "bench" with the table "clients" of a text and a number field.
void makeBase(database::Database& db, const std::filesystem::path& folder)
{
    db.DatabaseRoot = (folder / "basekiv").string() + "/";
    std::filesystem::create_directories(db.attachmentFolder("bench", "clients"));
    database::DatabaseBase base { "bench", "01-01-2026", {} };
    database::DatabaseTable table;
    table.Name = "clients";
    table.SlotLength = 40;
    table.Fields = { { "nom", database::TextField, 0, 0 }, { "valeur", database::DecimalField, 0, 0 } };
    base.Tables.push_back(table);
    base::writeWholeFile(db.schemaFile("bench"), database::schemaBytes(base));
    base::writeWholeFile(db.tableFile("bench", "clients"), database::countSlot(0, table.SlotLength));
    db.LoadDatabaseCatalogue();
}

// The key slot of a record found as the statements find it, by names and key; 0 when missing.
std::int32_t findRecord(database::Database& db, const std::string& recordKey, int& b, int& t)
{
    b = db.FindDatabaseBase("bench");
    t = db.FindDatabaseTable("bench", "clients");
    const std::int16_t r = db.FindRecordByKey(b, t, recordKey);
    return r == database::NotFound ? 0 : db.table(b, t).SlotList[static_cast<std::size_t>(r)];
}

// The texts of every record, made before any timing: its key, its name, and
// the values of a record text first stored and then updated.
struct Rows {
    std::vector<std::string> keys, names;
    std::vector<std::vector<std::string>> stored, updated;
    Rows()
    {
        for (int i = 0; i < Records; ++i) {
            keys.push_back(key(i));
            names.push_back(name(i));
            stored.push_back({ name(i), database::valueText(i * 0.5) });
            updated.push_back({ name(i), database::valueText(i * 2.0) });
        }
    }
};
const Rows rows;

// Returns false when a step fails or a find reads another value.
bool runOurs(const std::filesystem::path& folder, const std::array<std::vector<int>, Phases>& orders, Times& times)
{
    database::Database db;
    makeBase(db, folder);
    bool right = true;
    int b = 0, t = 0;

    auto start = benchmarks::Clock::now();
    for (const int i : orders[0]) {
        right = database::addRecord(db, db.FindDatabaseBase("bench"), db.FindDatabaseTable("bench", "clients"), rows.keys[i]) && right;
        const std::int32_t slot = findRecord(db, rows.keys[i], b, t);
        right = slot != 0 && database::writeRecordValues(db, b, t, slot, rows.stored[i]) && right;
    }
    times[0] = benchmarks::microsecondsPerItem(start, Records);

    start = benchmarks::Clock::now();
    for (const int i : orders[1]) {
        const std::int32_t slot = findRecord(db, rows.keys[i], b, t);
        right = slot != 0 && database::recordValues(db, b, t, slot) == rows.stored[i] && right;
    }
    times[1] = benchmarks::microsecondsPerItem(start, Records);

    start = benchmarks::Clock::now();
    for (const int i : orders[2]) {
        const std::int32_t slot = findRecord(db, rows.keys[i], b, t);
        right = slot != 0 && database::writeRecordValues(db, b, t, slot, rows.updated[i]) && right;
    }
    times[2] = benchmarks::microsecondsPerItem(start, Records);
    db.endOfRun();
    return right;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_statement; }
    // Steps once and resets; the row's columns are read by read before the reset.
    template <typename Read>
    int step(Read read)
    {
        const int result = sqlite3_step(m_statement);
        read(m_statement, result);
        sqlite3_reset(m_statement);
        return result;
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// How sqlite3 groups the statements of a phase.
enum class Commits {
    // Each statement is its own transaction, its change in the file when it ends, as each
    // statement of ours is (write-ahead log, no waiting for the disk).
    EachStatement,
    // One transaction for all the statements of a phase, which stay in sqlite3's cache until it ends.
    EachPhase,
};

bool runSqlite(const std::filesystem::path& folder, const std::array<std::vector<int>, Phases>& orders, Commits commits, Times& times)
{
    sqlite3* db = nullptr;
    const auto file = folder / (commits == Commits::EachStatement ? "statements.db" : "phases.db");
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        return false;
    if (commits == Commits::EachStatement)
        sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
    const char* const begin = commits == Commits::EachPhase ? "BEGIN" : "";
    const char* const commit = commits == Commits::EachPhase ? "COMMIT" : "";
    sqlite3_exec(db, "CREATE TABLE clients(k TEXT PRIMARY KEY COLLATE NOCASE, nom TEXT, valeur REAL);", nullptr, nullptr, nullptr);
    bool right = true;
    {
        Statement insert(db, "INSERT INTO clients VALUES(?1, ?2, ?3)");
        Statement select(db, "SELECT nom, valeur FROM clients WHERE k = ?1");
        Statement update(db, "UPDATE clients SET nom = ?2, valeur = ?3 WHERE k = ?1");
        const auto bind = [](const Statement& s, const std::string& k, const std::string& text, double value) {
            sqlite3_bind_text(s.get(), 1, k.c_str(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(s.get(), 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(s.get(), 3, value);
        };
        const auto none = [](sqlite3_stmt*, int) {};

        auto start = benchmarks::Clock::now();
        sqlite3_exec(db, begin, nullptr, nullptr, nullptr);
        for (const int i : orders[0]) {
            bind(insert, rows.keys[i], rows.names[i], i * 0.5);
            right = insert.step(none) == SQLITE_DONE && right;
        }
        sqlite3_exec(db, commit, nullptr, nullptr, nullptr);
        times[0] = benchmarks::microsecondsPerItem(start, Records);

        start = benchmarks::Clock::now();
        sqlite3_exec(db, begin, nullptr, nullptr, nullptr);
        for (const int i : orders[1]) {
            const std::string& k = rows.keys[i];
            sqlite3_bind_text(select.get(), 1, k.c_str(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
            select.step([&](sqlite3_stmt* row, int result) {
                right = result == SQLITE_ROW && reinterpret_cast<const char*>(sqlite3_column_text(row, 0)) == rows.names[i]
                    && sqlite3_column_double(row, 1) == i * 0.5 && right;
            });
        }
        sqlite3_exec(db, commit, nullptr, nullptr, nullptr);
        times[1] = benchmarks::microsecondsPerItem(start, Records);

        start = benchmarks::Clock::now();
        sqlite3_exec(db, begin, nullptr, nullptr, nullptr);
        for (const int i : orders[2]) {
            bind(update, rows.keys[i], rows.names[i], i * 2.0);
            right = update.step(none) == SQLITE_DONE && sqlite3_changes(db) == 1 && right;
        }
        sqlite3_exec(db, commit, nullptr, nullptr, nullptr);
        times[2] = benchmarks::microsecondsPerItem(start, Records);
    }
    sqlite3_close(db);
    return right;
}

}

int main()
{
    std::random_device random;
    const auto folder = std::filesystem::temp_directory_path() / ("qaros-database-benchmark-" + std::to_string(random()));
    const auto orders = scatteredOrders();
    constexpr int Peers = 2;
    const char* const peerNames[Peers] = { "sqlite3, a transaction per statement", "sqlite3, a transaction per phase" };
    std::array<std::vector<double>, Phases> ours;
    std::array<std::array<std::vector<double>, Phases>, Peers> theirs, ratios;
    std::array<std::vector<double>, Peers> totalRatios;
    for (int round = 0; round < Rounds; ++round) {
        const auto work = folder / std::to_string(round);
        std::filesystem::create_directories(work);
        Times our {};
        std::array<Times, Peers> their {};
        if (!runOurs(work, orders, our) || !runSqlite(work, orders, Commits::EachStatement, their[0])
            || !runSqlite(work, orders, Commits::EachPhase, their[1])) {
            std::fprintf(stderr, "a step failed or read another value\n");
            return 1;
        }
        for (int p = 0; p < Phases; ++p)
            ours[p].push_back(our[p]);
        for (int peer = 0; peer < Peers; ++peer) {
            for (int p = 0; p < Phases; ++p) {
                theirs[peer][p].push_back(their[peer][p]);
                ratios[peer][p].push_back(our[p] / their[peer][p]);
            }
            totalRatios[peer].push_back((our[0] + our[1] + our[2]) / (their[peer][0] + their[peer][1] + their[peer][2]));
        }
        std::filesystem::remove_all(work);
    }
    for (int p = 0; p < Phases; ++p)
        std::printf("%d records, %-6s: script database %6.2f us per record\n", Records, PhaseNames[p], benchmarks::median(ours[p]));
    for (int peer = 0; peer < Peers; ++peer) {
        std::printf("%s:\n", peerNames[peer]);
        for (int p = 0; p < Phases; ++p)
            std::printf("  %-6s %6.2f us per record, ratio (ours / sqlite3) %.2f\n", PhaseNames[p], benchmarks::median(theirs[peer][p]),
                benchmarks::median(ratios[peer][p]));
        std::printf("  all    ratio (ours / sqlite3) %.2f\n", benchmarks::median(totalRatios[peer]));
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}

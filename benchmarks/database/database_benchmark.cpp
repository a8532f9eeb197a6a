// Stores records in a script database table, finds each and updates each,
// the keys in a scattered order, as ENRBASE does them (A then O, N, O: the
// names looked up, the key found, the record's values read or written in the
// table file, each record text's values as the statement gives them), at
// 1,000, 10,000 and 30,000 records (a table takes at most 32,000); then
// sqlite3 in the same process does the same work on a table of the same rows
// in a file beside it (the key the primary key, without regard to case;
// prepared statements).
//
// The same work: each ENRBASE statement writes its change into the table file
// before it ends, where every other reader sees it and a killed program
// leaves it whole, and waits for no disk (no fsync); nothing is held back
// for a later write. The peer matched to it runs each statement as its own
// transaction in a write-ahead log with synchronous = OFF: committed to the
// file when the statement ends, seen by other connections, whole after a
// kill, not waited for on the disk. For reference, sqlite3 also runs with one
// transaction per phase, which keeps the phase's changes in its own cache
// until the phase ends: less work than ours, a kill loses the whole phase.
// Prints the time per record of each phase, the ratios, and how the time per
// record at the most records compares with that at 1,000; median of several
// rounds. Only the work is timed, no start-up.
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

constexpr std::array<int, 3> Sizes = { 1000, 10000, 30000 };
constexpr int Rounds = 5;
constexpr int Phases = 3;
const char* const PhaseNames[Phases] = { "store", "find", "update" };

using Times = std::array<double, Phases>; // microseconds per record
using Orders = std::array<std::vector<int>, Phases>;

std::string key(int i) { return "client" + std::to_string(i); }
std::string name(int i) { return "Nom " + std::to_string(i); }

// The record numbers in a scattered order, one order per phase.
Orders scatteredOrders(int records)
{
    std::mt19937 random(85);
    Orders orders;
    for (auto& order : orders) {
        order.resize(static_cast<std::size_t>(records));
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
    }
    return orders;
}

// A fresh base "bench" with the table "clients" of a text and a number field.
void makeBase(database::Database& db, const std::filesystem::path& folder)
{
    db.DatabaseRoot = (folder / "basekiv").string() + "/";
    // The root must exist before a path inside it is found.
    std::filesystem::create_directories(db.DatabaseRoot);
    std::filesystem::create_directories(db.attachmentFolder("bench", "clients"));
    database::DatabaseBase base { base::Text("bench"), "01-01-2026", {} };
    database::DatabaseTable table;
    table.Name = base::Text("clients");
    table.SlotLength = 40;
    table.Fields = { { base::Text("nom"), database::TextField, 0, 0 }, { base::Text("valeur"), database::DecimalField, 0, 0 } };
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
    const std::int16_t r = db.FindRecordByKey(b, t, base::TextView(recordKey));
    return r == database::NotFound ? 0 : db.table(b, t).SlotList[static_cast<std::size_t>(r)];
}

// The texts of every record, made before any timing: its key, its name, and
// the values of a record text first stored and then updated.
struct Rows {
    std::vector<std::string> keys, names;
    std::vector<std::vector<base::Text>> stored, updated;
    explicit Rows(int records)
    {
        for (int i = 0; i < records; ++i) {
            keys.push_back(key(i));
            names.push_back(name(i));
            stored.push_back({ base::Text(name(i)), base::Text(database::valueText(i * 0.5)) });
            updated.push_back({ base::Text(name(i)), base::Text(database::valueText(i * 2.0)) });
        }
    }
    int count() const { return static_cast<int>(keys.size()); }
};

// Returns false when a step fails or a find reads another value.
bool runOurs(const std::filesystem::path& folder, const Rows& rows, const Orders& orders, Times& times)
{
    database::Database db;
    makeBase(db, folder);
    bool right = true;
    int b = 0, t = 0;

    auto start = benchmarks::Clock::now();
    for (const int i : orders[0]) {
        right = database::addRecord(db, db.FindDatabaseBase("bench"), db.FindDatabaseTable("bench", "clients"), base::TextView(rows.keys[i])) && right;
        const std::int32_t slot = findRecord(db, rows.keys[i], b, t);
        right = slot != 0 && database::writeRecordValues(db, b, t, slot, rows.stored[i]) && right;
    }
    times[0] = benchmarks::microsecondsPerItem(start, rows.count());

    start = benchmarks::Clock::now();
    for (const int i : orders[1]) {
        const std::int32_t slot = findRecord(db, rows.keys[i], b, t);
        right = slot != 0 && database::recordValues(db, b, t, slot) == rows.stored[i] && right;
    }
    times[1] = benchmarks::microsecondsPerItem(start, rows.count());

    start = benchmarks::Clock::now();
    for (const int i : orders[2]) {
        const std::int32_t slot = findRecord(db, rows.keys[i], b, t);
        right = slot != 0 && database::writeRecordValues(db, b, t, slot, rows.updated[i]) && right;
    }
    times[2] = benchmarks::microsecondsPerItem(start, rows.count());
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
    // The matched peer: each statement its own transaction, in the file when it ends
    // (write-ahead log, no waiting for the disk).
    EachStatement,
    // For reference: one transaction for all the statements of a phase, which stay in
    // sqlite3's cache until it ends.
    EachPhase,
};

bool runSqlite(const std::filesystem::path& folder, const Rows& rows, const Orders& orders, Commits commits, Times& times)
{
    sqlite3* db = nullptr;
    const auto file = folder / (commits == Commits::EachStatement ? "statements.db" : "phases.db");
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        return false;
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
        times[0] = benchmarks::microsecondsPerItem(start, rows.count());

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
        times[1] = benchmarks::microsecondsPerItem(start, rows.count());

        start = benchmarks::Clock::now();
        sqlite3_exec(db, begin, nullptr, nullptr, nullptr);
        for (const int i : orders[2]) {
            bind(update, rows.keys[i], rows.names[i], i * 2.0);
            right = update.step(none) == SQLITE_DONE && sqlite3_changes(db) == 1 && right;
        }
        sqlite3_exec(db, commit, nullptr, nullptr, nullptr);
        times[2] = benchmarks::microsecondsPerItem(start, rows.count());
    }
    sqlite3_close(db);
    return right;
}

constexpr int Peers = 2;
const char* const PeerNames[Peers] = { "sqlite3, a transaction per statement (the same work)",
    "sqlite3, a transaction per phase (for reference)" };

// The medians of the rounds at one size.
struct Results {
    Times ours {};
    std::array<Times, Peers> theirs {}, ratios {};
    std::array<double, Peers> allRatios {};
};

// Runs every round at one size; false when a step failed or read another value.
bool measure(const std::filesystem::path& folder, int records, Results& results)
{
    const Rows rows(records);
    const Orders orders = scatteredOrders(records);
    std::array<std::vector<double>, Phases> ours;
    std::array<std::array<std::vector<double>, Phases>, Peers> theirs, ratios;
    std::array<std::vector<double>, Peers> allRatios;
    for (int round = 0; round < Rounds; ++round) {
        const auto work = folder / std::to_string(round);
        std::filesystem::create_directories(work);
        Times our {};
        std::array<Times, Peers> their {};
        if (!runOurs(work, rows, orders, our) || !runSqlite(work, rows, orders, Commits::EachStatement, their[0])
            || !runSqlite(work, rows, orders, Commits::EachPhase, their[1]))
            return false;
        for (int p = 0; p < Phases; ++p)
            ours[p].push_back(our[p]);
        for (int peer = 0; peer < Peers; ++peer) {
            for (int p = 0; p < Phases; ++p) {
                theirs[peer][p].push_back(their[peer][p]);
                ratios[peer][p].push_back(our[p] / their[peer][p]);
            }
            allRatios[peer].push_back((our[0] + our[1] + our[2]) / (their[peer][0] + their[peer][1] + their[peer][2]));
        }
        std::filesystem::remove_all(work);
    }
    for (int p = 0; p < Phases; ++p) {
        results.ours[p] = benchmarks::median(ours[p]);
        for (int peer = 0; peer < Peers; ++peer) {
            results.theirs[peer][p] = benchmarks::median(theirs[peer][p]);
            results.ratios[peer][p] = benchmarks::median(ratios[peer][p]);
        }
    }
    for (int peer = 0; peer < Peers; ++peer)
        results.allRatios[peer] = benchmarks::median(allRatios[peer]);
    return true;
}

void print(int records, const Results& results)
{
    std::printf("%d records:\n", records);
    for (int p = 0; p < Phases; ++p)
        std::printf("  %-6s script database %6.2f us per record\n", PhaseNames[p], results.ours[p]);
    for (int peer = 0; peer < Peers; ++peer) {
        std::printf("  %s:\n", PeerNames[peer]);
        for (int p = 0; p < Phases; ++p)
            std::printf("    %-6s %6.2f us per record, ratio (ours / sqlite3) %.2f\n", PhaseNames[p], results.theirs[peer][p],
                results.ratios[peer][p]);
        std::printf("    all    ratio (ours / sqlite3) %.2f\n", results.allRatios[peer]);
    }
}

}

int main()
{
    std::random_device random;
    const auto folder = std::filesystem::temp_directory_path() / ("qaros-database-benchmark-" + std::to_string(random()));
    std::array<Results, Sizes.size()> results;
    std::error_code ignored;
    for (std::size_t s = 0; s < Sizes.size(); ++s) {
        if (!measure(folder, Sizes[s], results[s])) {
            std::fprintf(stderr, "a step failed or read another value\n");
            std::filesystem::remove_all(folder, ignored);
            return 1;
        }
        print(Sizes[s], results[s]);
    }
    std::printf("time per record at %d records / at %d:", Sizes.back(), Sizes.front());
    for (int p = 0; p < Phases; ++p)
        std::printf(" %s %.2f", PhaseNames[p], results.back().ours[p] / results.front().ours[p]);
    std::printf("\n");
    std::filesystem::remove_all(folder, ignored);
    return 0;
}

// Fills a micro database text array with 100,000 records and finds 1,000 of
// them, at scattered places, by a text equal without regard to case and by a
// text they hold; then sqlite3 in memory does the same on a table of the same
// records (a scan without an index, COLLATE NOCASE and LIKE), and prints the
// time per find of both and their ratio. Only the finds are timed; the median
// of several rounds is shown.
//
//   micro_search_benchmark

#include "median.h"
#include "per_item_time.h"

#include "database/micro_search.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Records = 100000;
constexpr int Finds = 1000;
constexpr int Rounds = 7;

std::string record(int i) { return "Client " + std::to_string(i) + " du Th\xE9\xE2tre"; }
// What a find of record i looks for: the whole record in other letter case (not of the accented
// letters, which sqlite3 compares as they are), or a part of it.
std::string equalText(int i) { return "client " + std::to_string(i) + " DU TH\xE9\xE2TRE"; }
std::string heldText(int i) { return "NT " + std::to_string(i) + " DU"; }

struct Work {
    std::vector<std::string> records { "" };
    std::vector<int> wanted;
    Work()
    {
        for (int i = 1; i <= Records; ++i)
            records.push_back(record(i));
        std::mt19937 random(85);
        for (int f = 0; f < Finds; ++f)
            wanted.push_back(1 + static_cast<int>(random() % Records));
    }
};

// The time per find, in microseconds; negative when a find gives another record.
double oursPerFind(const Work& work, database::TextMatch match)
{
    const auto start = benchmarks::Clock::now();
    bool right = true;
    for (const int i : work.wanted) {
        const std::string text = match == database::TextMatch::Equals ? equalText(i) : heldText(i);
        right = database::findMicroText(work.records, 1, match, base::TextView(text)) == i && right;
    }
    const double time = benchmarks::microsecondsPerItem(start, Finds);
    return right ? time : -1;
}

class Sqlite {
public:
    explicit Sqlite(const Work& work)
    {
        sqlite3_open(":memory:", &m_db);
        sqlite3_exec(m_db, "CREATE TABLE t(v TEXT); BEGIN;", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(m_db, "INSERT INTO t(rowid, v) VALUES(?1, ?2)", -1, &insert, nullptr);
        for (int i = 1; i <= Records; ++i) {
            sqlite3_bind_int(insert, 1, i);
            sqlite3_bind_text(insert, 2, work.records[static_cast<std::size_t>(i)].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(m_db, "COMMIT;", nullptr, nullptr, nullptr);
    }
    ~Sqlite() { sqlite3_close(m_db); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    double perFind(const Work& work, database::TextMatch match)
    {
        const bool equal = match == database::TextMatch::Equals;
        sqlite3_stmt* find = nullptr;
        sqlite3_prepare_v2(m_db,
            equal ? "SELECT rowid FROM t WHERE v = ?1 COLLATE NOCASE LIMIT 1" : "SELECT rowid FROM t WHERE v LIKE '%' || ?1 || '%' LIMIT 1",
            -1, &find, nullptr);
        const auto start = benchmarks::Clock::now();
        bool right = true;
        for (const int i : work.wanted) {
            const std::string text = equal ? equalText(i) : heldText(i);
            sqlite3_bind_text(find, 1, text.c_str(), -1, SQLITE_TRANSIENT);
            right = sqlite3_step(find) == SQLITE_ROW && sqlite3_column_int(find, 0) == i && right;
            sqlite3_reset(find);
        }
        const double time = benchmarks::microsecondsPerItem(start, Finds);
        sqlite3_finalize(find);
        return right ? time : -1;
    }

private:
    sqlite3* m_db = nullptr;
};

}

int main()
{
    const Work work;
    Sqlite sqlite(work);
    for (const auto match : { database::TextMatch::Equals, database::TextMatch::Holds }) {
        std::vector<double> ours, theirs, ratios;
        for (int round = 0; round < Rounds; ++round) {
            ours.push_back(oursPerFind(work, match));
            theirs.push_back(sqlite.perFind(work, match));
            ratios.push_back(ours.back() / theirs.back());
            if (ours.back() < 0 || theirs.back() < 0) {
                std::fprintf(stderr, "a find gave another record\n");
                return 1;
            }
        }
        std::printf("%d records, %d finds %s: micro database %7.1f us per find, sqlite3 in memory %7.1f us, ratio (ours / sqlite3) %.2f\n",
            Records, Finds, match == database::TextMatch::Equals ? "of an equal text" : "of a held text  ", benchmarks::median(ours),
            benchmarks::median(theirs), benchmarks::median(ratios));
    }
    return 0;
}

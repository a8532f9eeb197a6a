// A field added or removed, killed at every system call it makes: each time the next load finds
// the old base or the new one, its schema and its table file agreeing on every record.

#include "database_fixture.h"

#include "database/field_change.h"
#include "database/records.h"

#include "base/replacing_file.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace database::testing {

namespace {

constexpr int Records = 12;
constexpr int SlotLength = 30;

constexpr int NotTraceable = -1;

// Runs change in a child traced stop by stop (each system call's entry and exit); the child is
// killed at stop `killAt`, or runs to its end when that is never reached. Answers the stops seen,
// or NotTraceable where the system lets no process be traced.
int runTraced(const std::function<void()>& change, int killAt)
{
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(3);
        raise(SIGSTOP);
        change();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status))
        return NotTraceable;
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL);
    int stops = 0;
    while (true) {
        if (stops == killAt) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return stops;
        }
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return stops;
        ++stops;
    }
}

class FieldChange : public DatabaseTest {
protected:
    // A base "b" with table "t": fields "nom" (text) and "age" (whole), records k0.. with age n.
    void makeBase()
    {
        makeTable(SlotLength, { { base::Text("nom"), TextField, 0, 0 }, { base::Text("age"), WholeField, 0, 0 } });
        std::string table = count(Records, SlotLength);
        for (int n = 0; n < Records; ++n)
            table += text("k" + std::to_string(n), SlotLength) + text("nom" + std::to_string(n), SlotLength) + number(n, SlotLength);
        writeBytes(m_db.tableFile("b", "t"), table);
        m_db.LoadDatabaseCatalogue();
        base::removeInterruptedWrites(m_folder);
    }

    // The base as a fresh load finds it: its field count, once every check of its records held.
    int loadedFieldCount(const std::string& when)
    {
        Database db;
        db.DatabaseRoot = m_db.DatabaseRoot;
        db.LoadDatabaseCatalogue();
        if (db.FindDatabaseTable("b", "t") == NotFound) {
            ADD_FAILURE() << when << ": the table is gone";
            return -1;
        }
        const int fields = db.table(0, 0).FieldCount();
        const std::string bytes = bytesOf(db.tableFile("b", "t"));
        EXPECT_EQ(bytes.size(), static_cast<std::size_t>(SlotLength) * (1 + Records * (fields + 1))) << when;
        const int age = db.FindDatabaseField("b", "t", "age");
        EXPECT_NE(age, NotFound) << when;
        {
            TableAccess access(db, 0, 0);
            EXPECT_EQ(access->readCount(1), Records) << when;
        }
        for (int n = 0; n < Records; ++n) {
            const std::int16_t r = db.FindRecordByKey(0, 0, base::TextView("k" + std::to_string(n)));
            EXPECT_EQ(r, n) << when;
            if (r != n || age == NotFound)
                continue;
            TableAccess access(db, 0, 0);
            EXPECT_EQ(access->readNumber(2 + n * (fields + 1) + 1 + age), n) << when;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder))
            EXPECT_NE(entry.path().extension(), ".pending") << when << ": " << entry.path() << " is left";
        db.endOfRun();
        return fields;
    }

    // Kills change at every stop it makes; counts the loads that found the old and the new base.
    void killAtEveryStep(const std::function<void()>& change, int oldFields, int newFields)
    {
        makeBase();
        const int stops = runTraced(change, std::numeric_limits<int>::max());
        if (stops == NotTraceable)
            GTEST_SKIP() << "no process may be traced here";
        ASSERT_EQ(loadedFieldCount("run whole"), newFields);
        ASSERT_GT(stops, 10);
        int oldBases = 0, newBases = 0;
        for (int killAt = 0; killAt < stops; ++killAt) {
            makeBase();
            runTraced(change, killAt);
            const int fields = loadedFieldCount("killed at stop " + std::to_string(killAt) + " of " + std::to_string(stops));
            EXPECT_TRUE(fields == oldFields || fields == newFields) << "killed at stop " << killAt << ": " << fields;
            (fields == oldFields ? oldBases : newBases) += 1;
        }
        EXPECT_GT(oldBases, 0);
        EXPECT_GT(newBases, 0);
    }
};

TEST_F(FieldChange, AFieldAddedAndKilledAtAnyStepLeavesTheOldBaseOrTheNew)
{
    killAtEveryStep([this] { addField(m_db, 0, 0, { base::Text("ville"), TextField, 0, 0 }); }, 2, 3);
}

TEST_F(FieldChange, AFieldRemovedAndKilledAtAnyStepLeavesTheOldBaseOrTheNew)
{
    killAtEveryStep([this] { removeField(m_db, 0, 0, 0); }, 2, 1);
}

// The base's folder swapped again and again for a link to a folder outside while fields are
// added and removed, and while a load completes a change left pending: the files outside are
// never written, replaced or removed.
class FieldChangeLinks : public FieldChange {
protected:
    FieldChangeLinks()
    {
        std::filesystem::create_directories(m_outside);
        writeBytes(m_outside / "t.tab", "SENTINELLE");
        writeBytes(m_outside / "t.tab.pending", "EN ATTENTE");
    }

    void expectOutsideUntouched(const std::string& what) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_outside))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string> { "t.tab", "t.tab.pending" })) << what;
        EXPECT_EQ(bytesOf(m_outside / "t.tab"), "SENTINELLE") << what;
        EXPECT_EQ(bytesOf(m_outside / "t.tab.pending"), "EN ATTENTE") << what;
    }

    std::filesystem::path m_outside = m_folder / "dehors \u00c9t\u00e9";
};

TEST_F(FieldChangeLinks, ChangesNeverWriteThroughAFolderLinkSwappedIn)
{
    makeBase();
    int changed = 0;
    {
        const qaros::test::FolderSwapper swapper(m_folder / "basekiv" / "b", m_outside);
        int n = 0;
        qaros::test::runRoundsUntilReached(300, [&] {
            const int step = n++;
            if (m_db.FindDatabaseTable("b", "t") == NotFound) {
                m_db.LoadDatabaseCatalogue();
                return;
            }
            const bool adding = step % 2 == 0 || m_db.table(0, 0).FieldCount() < 2;
            changed += adding ? addField(m_db, 0, 0, { base::Text("Ville \xC9t\xE9"), TextField, 0, 0 }) : removeField(m_db, 0, 0, 0);
        }, [&] { return changed > 0; });
    }
    expectOutsideUntouched("field changes");
    EXPECT_GT(changed, 0) << "no change was ever made";
}

TEST_F(FieldChangeLinks, ALoadNeverCompletesAChangeThroughAFolderLinkSwappedIn)
{
    int completed = 0;
    int round = 0;
    qaros::test::runRoundsUntilReached(200, [&] {
        ++round;
        std::filesystem::remove_all(m_folder / "basekiv");
        std::filesystem::create_directories(m_folder / "basekiv");
        makeBase();
        const std::filesystem::path folder = m_folder / "basekiv" / "b";
        writeBytes(folder / "t.tab.pending", bytesOf(folder / "t.tab"));
        writeBytes(m_folder / "basekiv" / "b.bkv.pending", bytesOf(m_folder / "basekiv" / "b.bkv"));
        {
            const qaros::test::FolderSwapper swapper(folder, m_outside);
            std::error_code ignored;
            while (!std::filesystem::is_symlink(folder, ignored)) {
                // until the swaps have begun
            }
            Database db;
            db.DatabaseRoot = m_db.DatabaseRoot;
            db.LoadDatabaseCatalogue();
            db.endOfRun();
        }
        expectOutsideUntouched("round " + std::to_string(round));
        completed += !std::filesystem::exists(m_folder / "basekiv" / "b.bkv.pending");
    }, [&] { return completed > 0; });
    EXPECT_GT(completed, 0) << "no pending change was ever completed";
}

}

}

#include "database_fixture.h"

#include "database/attachments.h"

namespace database::testing {
namespace {

namespace fs = std::filesystem;

// The files of the bases, named by the bases' file and the records, stay inside the root: a
// name or a link that leads outside names no file, and the sentinel outside is never reached.
class RootPathsTest : public DatabaseTest {
protected:
    RootPathsTest()
    {
        makeTable(30, { { base::Text("doc"), TextDocumentField }, { base::Text("sous"), SubTableField } });
        fs::create_directories(m_folder / "outside");
        writeBytes(sentinel(), "sentinel");
        writeBytes(m_folder / "outside" / "x.txt", "outside");
    }

    fs::path sentinel() const { return m_folder / "outside" / "sentinel.txt"; }
    fs::path tableFolder() const { return m_folder / "basekiv" / "b" / "t"; }
    int b() const { return m_db.FindDatabaseBase("b"); }
    int t() const { return m_db.FindDatabaseTable("b", "t"); }
};

TEST_F(RootPathsTest, FilesInsideTheRootAreNamed)
{
    EXPECT_EQ(fs::weakly_canonical(m_db.attachmentFile(b(), t(), "x.txt")), fs::weakly_canonical(tableFolder() / "x.txt"));
    EXPECT_EQ(attachmentFiles(m_db, b(), t(), SubTableField, "s1").size(), 2u);
    EXPECT_FALSE(m_db.tableFile("b", "t").empty());
}

TEST_F(RootPathsTest, NamesThatLeadOutsideNameNoFile)
{
    const base::Text outside = base::fileNameText(m_folder / "outside");
    const base::Text nul(std::string_view("b\0", 2));
    const std::pair<const char*, fs::path> paths[] = {
        { "schema ..", m_db.schemaFile("../outside/sentinel") },
        { "schema absolute", m_db.schemaFile(outside + "/sentinel") },
        { "schema NUL", m_db.schemaFile(nul + "/../../outside/sentinel") },
        { "table ..", m_db.tableFile("b", "../../outside/sentinel") },
        { "table's base ..", m_db.tableFile("../outside", "sentinel") },
        { "table absolute", m_db.tableFile(outside, "sentinel") },
        { "base folder ..", m_db.baseFolder("../outside") },
        { "attachment folder ..", m_db.attachmentFolder("b", "../../outside") },
        { "attachment ..", m_db.attachmentFile(b(), t(), "../../../outside/sentinel.txt") },
        { "attachment NUL", m_db.attachmentFile(b(), t(), nul + ".txt") },
    };
    for (const auto& [way, path] : paths)
        EXPECT_TRUE(path.empty()) << way << ": " << path;
}

TEST_F(RootPathsTest, LinksThatLeadOutsideNameNoFile)
{
    // A table folder that is a link outside: none of its files is named.
    fs::remove_all(tableFolder());
    fs::create_directory_symlink(m_folder / "outside", tableFolder());
    EXPECT_TRUE(m_db.attachmentFile(b(), t(), "x.txt").empty());
    EXPECT_TRUE(attachmentFiles(m_db, b(), t(), TextDocumentField, "x").empty());
    EXPECT_TRUE(attachmentFiles(m_db, b(), t(), SubTableField, "sentinel").empty());
    fs::remove(tableFolder());
    fs::create_directory(tableFolder());
    // An attached file that is a link outside.
    fs::create_symlink(sentinel(), tableFolder() / "lien.txt");
    EXPECT_TRUE(m_db.attachmentFile(b(), t(), "lien.txt").empty());
    EXPECT_TRUE(attachmentFiles(m_db, b(), t(), TextDocumentField, "lien").empty());
    // A base folder that is a link outside.
    fs::remove_all(m_folder / "basekiv" / "b");
    fs::create_directory_symlink(m_folder / "outside", m_folder / "basekiv" / "b");
    EXPECT_TRUE(m_db.tableFile("b", "sentinel").empty());
    EXPECT_EQ(bytesOf(sentinel()), "sentinel");
    EXPECT_EQ(bytesOf(m_folder / "outside" / "x.txt"), "outside");
}

}
}

#include "database_fixture.h"

#include "database/records.h"
#include "database/field_change.h"
#include "database/table_maintenance.h"

#include "base/text_encoding.h"

#include <fstream>

namespace database::testing {

namespace {

std::vector<DatabaseField> textAndNumber()
{
    return { { base::Text("nom"), TextField, 0, 0 }, { base::Text("age"), WholeField, 0, 0 } };
}

}

TEST_F(DatabaseTest, RecordsLieInFixedSlots)
{
    makeTable(30, textAndNumber());
    ASSERT_TRUE(addRecord(m_db, 0, 0, "a"));
    ASSERT_TRUE(addRecord(m_db, 0, 0, "b"));
    EXPECT_FALSE(addRecord(m_db, 0, 0, "B")); // keys are unique whatever their case
    EXPECT_EQ(bytesOf(m_db.tableFile("b", "t")),
        count(2, 30) + text("a", 30) + text("", 30) + number(0, 30) + text("b", 30) + text("", 30) + number(0, 30));
    EXPECT_EQ(m_db.LoadTableKeys(0, 0, 0), 2);
    const DatabaseTable& table = m_db.table(0, 0);
    EXPECT_EQ(table.KeyList, texts({ "a", "b" }));
    EXPECT_EQ(table.SlotList, (std::vector<std::int32_t> { 2, 5 }));
}

TEST_F(DatabaseTest, KeysAreFoundWhateverTheirCase)
{
    makeTable(30, textAndNumber());
    writeBytes(m_db.tableFile("b", "t"), count(2, 30) + text(" Client ", 30) + text("", 30) + number(0, 30) + text("client", 30) + text("", 30) + number(0, 30));
    EXPECT_EQ(m_db.FindRecordByKey(0, 0, "CLIENT"), 0); // the first of two equal keys
    EXPECT_EQ(m_db.table(0, 0).KeyList[0], "Client");
    EXPECT_EQ(m_db.FindRecordByKey(0, 0, " client"), NotFound);
}

TEST_F(DatabaseTest, ARenamedKeyIsFoundByItsNewNameOnly)
{
    makeTable(30, textAndNumber());
    const auto record = [](const std::string& key) { return text(key, 30) + text("", 30) + number(0, 30); };
    const struct {
        std::vector<std::string> keys;
        std::vector<std::pair<std::string, std::int16_t>> found; // after record 0 is renamed "Théâtre Été"
    } cases[] = {
        { { "\xC9t\xE9", "b", "c" }, { { "TH\xC9\xC2TRE \xC9T\xC9", 0 }, { "\xE9t\xE9", NotFound }, { "B", 1 }, { "c", 2 } } },
        // Keys equal without regard to case: the old key now finds the next record holding it.
        { { "Client", "b", "CLIENT" }, { { "th\xE9\xE2tre \xE9t\xE9", 0 }, { "client", 2 }, { "b", 1 } } },
    };
    for (const auto& c : cases) {
        std::string bytes = count(3, 30);
        for (const auto& key : c.keys)
            bytes += record(key);
        writeBytes(m_db.tableFile("b", "t"), bytes);
        m_db.table(0, 0).dropKeys();
        ASSERT_EQ(m_db.FindRecordByKey(0, 0, base::TextView(c.keys[0])), 0);
        m_db.RenameListedKey(0, 0, 0, "Th\xE9\xE2tre \xC9t\xE9");
        EXPECT_EQ(m_db.table(0, 0).KeyList[0], "Th\xE9\xE2tre \xC9t\xE9");
        for (const auto& [key, position] : c.found)
            EXPECT_EQ(m_db.FindRecordByKey(0, 0, base::TextView(key)), position) << key;
    }
}

TEST_F(DatabaseTest, LongKeysAreCutToTheSlot)
{
    makeTable(20, textAndNumber());
    ASSERT_TRUE(addRecord(m_db, 0, 0, "abcdefghijklmnopq yz123"));
    EXPECT_EQ(m_db.table(0, 0).KeyList[0], "abcdefghijklmnopq");
    EXPECT_FALSE(addRecord(m_db, 0, 0, "abcdefghijklmnopq yz123"));
}

TEST_F(DatabaseTest, MissingAndEmptyTablesHoldNoRecords)
{
    makeTable(30, textAndNumber());
    EXPECT_EQ(m_db.LoadTableKeys(1, 0, 0), 0);
    std::filesystem::remove(m_db.tableFile("b", "t"));
    EXPECT_EQ(m_db.LoadTableKeys(1, 0, 0), 0);
    EXPECT_EQ(m_db.FindRecordByKey(0, 0, "a"), NotFound);
    EXPECT_FALSE(std::filesystem::exists(m_db.tableFile("b", "t")));
    EXPECT_EQ(m_db.Lists.Records.Count(), 0);
}

TEST_F(DatabaseTest, ATableIsFullWhenItsLastRecordCanStillBeFound)
{
    makeTable(20, { { base::Text("nom"), TextField, 0, 0 } });
    constexpr int Held = 31999;
    std::string bytes = count(Held, 20);
    for (int i = 0; i < Held; ++i)
        bytes += text("k" + std::to_string(i), 20) + text("", 20);
    writeBytes(m_db.tableFile("b", "t"), bytes);
    ASSERT_TRUE(addRecord(m_db, 0, 0, "Dernier \xC9t\xE9"));
    EXPECT_EQ(m_db.FindRecordByKey(0, 0, "DERNIER \xC9T\xC9"), Held);
    // One more would stand at the position that reads as not found.
    EXPECT_FALSE(addRecord(m_db, 0, 0, "Th\xE9\xE2tre"));
    EXPECT_EQ(m_db.LoadTableKeys(0, 0, 0), Held + 1);
    EXPECT_EQ(m_db.FindRecordByKey(0, 0, "k0"), 0);
}

TEST_F(DatabaseTest, ATableCutShortLosesNoOtherRecord)
{
    makeTable(30, textAndNumber());
    const std::string whole = count(3, 30) + text("a", 30) + text("x", 30) + number(1, 30) + text("b", 30) + text("y", 30) + number(2, 30);
    writeBytes(m_db.tableFile("b", "t"), whole + text("c", 30).substr(0, 3)); // the third record is cut in its key
    EXPECT_EQ(m_db.LoadTableKeys(0, 0, 0), 3);
    writeBytes(m_db.tableFile("b", "t"), whole);
    EXPECT_EQ(m_db.LoadTableKeys(0, 0, 0), 2); // the count says 3, the file holds 2
    ASSERT_TRUE(addRecord(m_db, 0, 0, "d"));
    EXPECT_EQ(bytesOf(m_db.tableFile("b", "t")), count(3, 30) + whole.substr(30) + text("d", 30) + text("", 30) + number(0, 30));
}

TEST_F(DatabaseTest, ASlotOfWrongLengthReadsEmptyAndSurvivesARemoval)
{
    makeTable(30, textAndNumber());
    std::string damaged = text("y", 30);
    damaged[0] = static_cast<char>(200); // longer than the slot
    writeBytes(m_db.tableFile("b", "t"), count(3, 30) + text("a", 30) + text("x", 30) + number(1, 30)
            + text("b", 30) + damaged + number(2, 30) + text("c", 30) + text("z", 30) + number(3, 30));
    TableAccess access(m_db, 0, 0);
    EXPECT_EQ(access->readText(6), "");
    ASSERT_TRUE(removeRecord(m_db, 0, 0, "A"));
    EXPECT_EQ(bytesOf(m_db.tableFile("b", "t")), count(2, 30) + text("b", 30) + damaged + number(2, 30) + text("c", 30) + text("z", 30) + number(3, 30));
    EXPECT_EQ(m_db.table(0, 0).SlotList, (std::vector<std::int32_t> { 2, 5 }));
}

TEST_F(DatabaseTest, RemovingARecordDeletesItsAttachmentsOnly)
{
    makeTable(60, { { base::Text("doc"), TextDocumentField, 0, 0 }, { base::Text("sous"), SubTableField, 0, 0 } });
    for (const char* key : { "a", "b", "c" })
        ASSERT_TRUE(addRecord(m_db, 0, 0, key));
    const auto folder = m_db.attachmentFolder("b", "t");
    base::Text subTable;
    {
        TableAccess access(m_db, 0, 0);
        access->writeText(6, "doc-b");
        access->writeText(9, "doc-c");
        subTable = access->readText(7);
    }
    for (const char* name : { "doc-b.txt", "doc-c.txt" })
        writeBytes(folder / name, "texte\r\n");
    EXPECT_EQ(bytesOf(folder / base::fileNamePath(subTable + ".tbl")), count(0, 60));
    EXPECT_EQ(bytesOf(folder / base::fileNamePath(subTable + ".dtl")), "0\r\n60\r\n");

    ASSERT_TRUE(removeRecord(m_db, 0, 0, "b"));
    EXPECT_FALSE(std::filesystem::exists(folder / "doc-b.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / base::fileNamePath(subTable + ".tbl")));
    EXPECT_FALSE(std::filesystem::exists(folder / base::fileNamePath(subTable + ".dtl")));
    EXPECT_TRUE(std::filesystem::exists(folder / "doc-c.txt"));
    EXPECT_EQ(m_db.table(0, 0).KeyList, texts({ "a", "c" }));
    EXPECT_FALSE(removeRecord(m_db, 0, 0, "b"));
}

TEST_F(DatabaseTest, AttachmentNamesThatAreNoBareNamesAreLeftAlone)
{
    makeTable(60, { { base::Text("doc"), TextDocumentField, 0, 0 } });
    ASSERT_TRUE(addRecord(m_db, 0, 0, "a"));
    writeBytes(m_folder / "victim.txt", "keep");
    {
        TableAccess access(m_db, 0, 0);
        access->writeText(3, "../../../victim");
    }
    ASSERT_TRUE(removeRecord(m_db, 0, 0, "a"));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "victim.txt"));
}

TEST_F(DatabaseTest, FieldsAreAddedAndRemovedInEveryRecord)
{
    makeTable(30, textAndNumber());
    ASSERT_TRUE(addRecord(m_db, 0, 0, "a"));
    ASSERT_TRUE(addRecord(m_db, 0, 0, "b"));
    {
        TableAccess access(m_db, 0, 0);
        access->writeText(3, "x");
        access->writeNumber(7, 7);
    }
    ASSERT_TRUE(addField(m_db, 0, 0, { base::Text("n"), DecimalField, 0, 0 }));
    EXPECT_EQ(bytesOf(m_db.tableFile("b", "t")), count(2, 30) + text("a", 30) + text("x", 30) + number(0, 30) + number(0, 30)
            + text("b", 30) + text("", 30) + number(7, 30) + number(0, 30));
    EXPECT_EQ(m_db.table(0, 0).FieldCount(), 3);
    ASSERT_TRUE(removeField(m_db, 0, 0, 0));
    EXPECT_EQ(m_db.table(0, 0).FieldCount(), 2);
    EXPECT_EQ(bytesOf(m_db.tableFile("b", "t")), count(2, 30) + text("a", 30) + number(0, 30) + number(0, 30)
            + text("b", 30) + number(7, 30) + number(0, 30));
}

TEST_F(DatabaseTest, AFailedFieldRemovalKeepsTheAttachments)
{
    // A table name so long that no work file fits beside its table file: the rewrite fails.
    const base::Text name(240, 't');
    DatabaseBase base { base::Text("b"), "01-02-2026", {} };
    DatabaseTable table;
    table.Name = name;
    table.SlotLength = 40;
    table.Fields = { { base::Text("doc"), TextDocumentField, 0, 0 } };
    base.Tables.push_back(table);
    writeBase(base);
    const auto folder = m_db.attachmentFolder("b", name);
    std::filesystem::create_directories(folder);
    std::ofstream(m_db.tableFile("b", name), std::ios::binary) << count(1, 40) + text("a", 40) + text("doc-a", 40);
    writeBytes(folder / "doc-a.txt", "texte\r\n");

    EXPECT_FALSE(removeField(m_db, 0, 0, 0));
    EXPECT_EQ(m_db.table(0, 0).FieldCount(), 1);
    EXPECT_EQ(bytesOf(m_db.tableFile("b", name)), count(1, 40) + text("a", 40) + text("doc-a", 40));
    EXPECT_TRUE(std::filesystem::exists(folder / "doc-a.txt")) << "the field still names its document";
}

TEST_F(DatabaseTest, RemovingAFieldDeletesItsAttachments)
{
    makeTable(40, { { base::Text("doc"), TextDocumentField, 0, 0 } });
    const auto folder = m_db.attachmentFolder("b", "t");
    writeBytes(m_db.tableFile("b", "t"), count(1, 40) + text("a", 40) + text("doc-a", 40));
    writeBytes(folder / "doc-a.txt", "texte\r\n");
    ASSERT_TRUE(removeField(m_db, 0, 0, 0));
    EXPECT_EQ(bytesOf(m_db.tableFile("b", "t")), count(1, 40) + text("a", 40));
    EXPECT_FALSE(std::filesystem::exists(folder / "doc-a.txt"));
}

TEST_F(DatabaseTest, ATableFileStaysOpenForTheRun)
{
    makeTable(30, textAndNumber());
    DatabaseTable& table = m_db.table(0, 0);
    const std::int16_t first = m_db.OpenTableFile(0, 0);
    ASSERT_NE(first, NoFile);
    EXPECT_EQ(table.FileNumber, first);
    // Adding, finding and writing go through the file opened first.
    const base::Text key = base::fromUtf8("Été");
    ASSERT_TRUE(addRecord(m_db, 0, 0, key));
    ASSERT_EQ(m_db.FindRecordByKey(0, 0, base::fromUtf8("ÉTÉ")), 0);
    {
        TableAccess access(m_db, 0, 0);
        ASSERT_TRUE(access);
        EXPECT_TRUE(access->writeNumber(table.SlotList[0] + 2, 41));
    }
    EXPECT_EQ(table.FileNumber, first);
    EXPECT_EQ(m_db.OpenTableFile(0, 0), first);
    EXPECT_EQ(bytesOf(m_db.tableFile("b", "t")), count(1, 30) + text(key.bytes(), 30) + text("", 30) + number(41, 30));
    // A write through another number is seen through the kept one.
    const std::int16_t other = m_db.openTableFile(0, 0);
    m_db.file(other)->writeCount(1, 5);
    EXPECT_EQ(m_db.file(first)->readCount(1), 5);
    m_db.closeFile(other);
    m_db.CloseTableFile(0, 0);
    EXPECT_EQ(table.FileNumber, NoFile);
    EXPECT_EQ(m_db.file(first), nullptr);
    EXPECT_NE(m_db.OpenTableFile(0, 0), NoFile);
    m_db.CloseDatabaseFiles();
    EXPECT_EQ(table.FileNumber, NoFile);
}

// Removing a record rewrites the file beside and renames it: the next access reads the new file.
TEST_F(DatabaseTest, ATableFileRewrittenByARemovalIsOpenedAgain)
{
    makeTable(30, textAndNumber());
    ASSERT_TRUE(addRecord(m_db, 0, 0, "a"));
    ASSERT_TRUE(addRecord(m_db, 0, 0, "b"));
    ASSERT_TRUE(writeRecordValues(m_db, 0, 0, 5, texts({ "B", "7" })));
    ASSERT_NE(m_db.OpenTableFile(0, 0), NoFile);
    ASSERT_TRUE(removeRecord(m_db, 0, 0, "a"));
    EXPECT_EQ(m_db.table(0, 0).SlotList, (std::vector<std::int32_t> { 2 }));
    EXPECT_EQ(recordValues(m_db, 0, 0, 2), texts({ "B", "7" }));
    ASSERT_TRUE(addRecord(m_db, 0, 0, "c"));
    EXPECT_EQ(bytesOf(m_db.tableFile("b", "t")),
        count(2, 30) + text("b", 30) + text("B", 30) + number(7, 30) + text("c", 30) + text("", 30) + number(0, 30));
}

// A file replaced whole (written beside and renamed) or deleted outside the statements is not read through the old one.
TEST_F(DatabaseTest, ATableFileReplacedOrDeletedIsOpenedAgain)
{
    makeTable(30, textAndNumber());
    ASSERT_TRUE(addRecord(m_db, 0, 0, "a"));
    writeBytes(m_db.tableFile("b", "t"), count(1, 30) + text("b", 30) + text("", 30) + number(7, 30));
    EXPECT_EQ(m_db.LoadTableKeys(0, 0, 0), 1);
    EXPECT_EQ(m_db.table(0, 0).KeyList, texts({ "b" }));
    ASSERT_TRUE(addRecord(m_db, 0, 0, "c"));
    EXPECT_EQ(bytesOf(m_db.tableFile("b", "t")),
        count(2, 30) + text("b", 30) + text("", 30) + number(7, 30) + text("c", 30) + text("", 30) + number(0, 30));
    std::filesystem::remove(m_db.tableFile("b", "t"));
    EXPECT_FALSE(m_db.tableFileExists(0, 0));
    EXPECT_EQ(m_db.LoadTableKeys(0, 0, 0), 0);
    EXPECT_FALSE(std::filesystem::exists(m_db.tableFile("b", "t")));
}

// More tables than file numbers: each still reads its own file, the kept ones closed to make room.
TEST_F(DatabaseTest, MoreTablesThanFileNumbersStillOpen)
{
    DatabaseBase base { base::Text("b"), "01-02-2026", {} };
    constexpr int Tables = 600;
    for (int i = 0; i < Tables; ++i) {
        DatabaseTable table;
        table.Name = base::Text("t" + std::to_string(i));
        table.SlotLength = 30;
        table.Fields = textAndNumber();
        base.Tables.push_back(table);
    }
    writeBase(base);
    for (int i = 0; i < Tables; ++i)
        writeBytes(m_db.tableFile("b", base::Text("t" + std::to_string(i))), count(1, 30) + text("k" + std::to_string(i), 30));
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < Tables; ++i) {
            const TableAccess access(m_db, 0, i);
            ASSERT_TRUE(access) << "table " << i;
            ASSERT_EQ(access->readText(2), base::Text("k" + std::to_string(i)));
        }
}

// Record values as the record texts give them, each record read and written in place.
TEST_F(DatabaseTest, RecordValuesAreReadAndWrittenByField)
{
    makeTable(30, { { base::Text("nom"), TextField, 0, 0 }, { base::Text("age"), WholeField, 0, 0 }, { base::Text("part"), PercentField, 200, 100 } });
    ASSERT_TRUE(addRecord(m_db, 0, 0, "a"));
    ASSERT_TRUE(addRecord(m_db, 0, 0, "b"));
    const std::string longText(40, 'x');
    ASSERT_TRUE(writeRecordValues(m_db, 0, 0, 6, texts({ "  " + longText, "41.7 ans", "150" })));
    EXPECT_FALSE(writeRecordValues(m_db, 0, 0, 6, texts({ "deux", "2" }))); // one value per field
    EXPECT_EQ(recordValues(m_db, 0, 0, 6), texts({ longText.substr(0, 26), "41", "50" }));
    EXPECT_EQ(recordValues(m_db, 0, 0, 2), texts({ "", "0", "0" }));
    EXPECT_EQ(bytesOf(m_db.tableFile("b", "t")).substr(0, 6 * 30), count(2, 30) + text("a", 30) + text("", 30) + number(0, 30) + number(0, 30) + text("b", 30));
}

}

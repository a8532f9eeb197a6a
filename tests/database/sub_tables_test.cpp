#include "database_fixture.h"

#include "database/sub_tables.h"

namespace database::testing {

class SubTableTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        makeTable(40, { { base::Text("sous"), SubTableField, 0, 0 } });
        ASSERT_TRUE(createSubTableFiles(m_db, 0, 0, "s1"));
    }
    std::filesystem::path rows() { return m_db.attachmentFolder("b", "t") / "s1.tbl"; }
    std::filesystem::path columns() { return m_db.attachmentFolder("b", "t") / "s1.dtl"; }
};

TEST_F(SubTableTest, ColumnFileKeepsItsFourLinesAColumn)
{
    EXPECT_EQ(LoadSubTableDescription(m_db, 1, 0, 0, "s1"), 0);
    m_db.SubTables.Columns = { { base::Text("nom"), 1, 0, 0 }, { base::Text("prix"), 2, 0.5, -0.25 }, { base::Text(RemovedFieldMark), 1, 0, 0 } };
    ASSERT_TRUE(WriteSubTableDescription(m_db, 0, 0, "s1"));
    EXPECT_EQ(bytesOf(columns()), "2\r\n40\r\nnom\r\n1\r\n0\r\n0\r\nprix\r\n2\r\n0.5\r\n-0.25\r\n");
    EXPECT_EQ(m_db.SubTables.ColumnCount, 2);
    EXPECT_EQ(FindSubTableColumn(m_db, " PRIX "), 1);

    writeBytes(columns(), "1\r\n999\r\nqte\r\n3\r\n1,5\r\n0\r\n");
    EXPECT_EQ(LoadSubTableDescription(m_db, 0, 0, 0, "s1"), 1);
    EXPECT_EQ(m_db.SubTables.RecordLength, 40); // the record length comes from the table
    EXPECT_EQ(m_db.SubTables.Columns[0].Maximum, 1.5);
    std::filesystem::remove(columns());
    EXPECT_EQ(LoadSubTableDescription(m_db, 1, 0, 0, "s1"), 1); // mode 1 keeps what is held
    EXPECT_EQ(LoadSubTableDescription(m_db, 0, 0, 0, "s1"), NotFound);
}

TEST_F(SubTableTest, RowsFollowTheirColumns)
{
    writeBytes(columns(), "2\r\n40\r\na\r\n1\r\n0\r\n0\r\nb\r\n2\r\n0\r\n0\r\n");
    writeBytes(rows(), count(2, 40) + text("r1", 40) + text("x", 40) + number(1, 40) + text("R2", 40) + text("y", 40) + number(2, 40));
    EXPECT_EQ(LoadSubTableRows(m_db, 0, 0, "s1"), 2);
    EXPECT_EQ(FindSubTableRow(m_db, "r2"), 5);

    ASSERT_TRUE(AppendColumnToRows(m_db, 2, 0, 0, "s1"));
    EXPECT_EQ(bytesOf(rows()), count(2, 40) + text("r1", 40) + text("x", 40) + number(1, 40) + number(0, 40)
            + text("R2", 40) + text("y", 40) + number(2, 40) + number(0, 40));
    m_db.SubTables.Columns.push_back({ base::Text("c"), 2, 0, 0 });
    m_db.SubTables.ColumnCount = 3;
    ASSERT_TRUE(RemoveColumnFromRows(m_db, 1, 0, 0, "s1"));
    EXPECT_EQ(bytesOf(rows()), count(2, 40) + text("r1", 40) + text("x", 40) + number(0, 40) + text("R2", 40) + text("y", 40) + number(0, 40));
    m_db.SubTables.Columns.erase(m_db.SubTables.Columns.begin() + 1);
    m_db.SubTables.ColumnCount = 2;
    ASSERT_TRUE(RemoveSubTableRow(m_db, "r1", 0, 0, "s1"));
    EXPECT_EQ(bytesOf(rows()), count(1, 40) + text("R2", 40) + text("y", 40) + number(0, 40));
}

TEST_F(SubTableTest, ANegativeColumnCountHoldsNoColumn)
{
    writeBytes(columns(), "-1\r\n40\r\n");
    writeBytes(rows(), count(2, 40) + text("r1", 40) + text("r2", 40));
    EXPECT_EQ(LoadSubTableDescription(m_db, 0, 0, 0, "s1"), -1);
    EXPECT_EQ(m_db.SubTables.ColumnCount, 0);
    EXPECT_EQ(LoadSubTableRows(m_db, 0, 0, "s1"), 2);
    ASSERT_TRUE(RemoveSubTableRow(m_db, "r1", 0, 0, "s1"));
    EXPECT_EQ(bytesOf(rows()), count(1, 40) + text("r2", 40));
}

}

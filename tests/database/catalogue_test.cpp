/*
 * Checks how bases become schema files and how the catalogue reads them back. Tests build bases
 * with field() and tableOf() or write raw schema bytes into the fixture's root, load them through
 * m_db and look names up. A schema is a run of CRLF lines: base name, date and table count, then
 * name, slot length and field count for each table, with four lines per field for name, type and
 * two limits.
 */
#include "database_fixture.h"

#include "database/schema_file.h"

namespace database::testing {

namespace {

DatabaseField field(const char* name, std::int16_t type, double limit1 = 0, double limit2 = 0)
{
    return DatabaseField { base::Text(name), type, limit1, limit2 };
}

DatabaseTable tableOf(const char* name, int slotLength, std::vector<DatabaseField> fields)
{
    DatabaseTable table;
    table.Name = base::Text(name);
    table.SlotLength = static_cast<std::int16_t>(slotLength);
    table.Fields = std::move(fields);
    return table;
}

}

TEST_F(DatabaseTest, SchemaFileBytesLeaveOutDeletedTablesAndRemovedFields)
{
    DatabaseBase base { base::Text("clients"), "03-14-2026", {} };
    base.Tables.push_back(tableOf("villes", 30, { field("nom", TextField), field("taille", DecimalField, 100, -0.25), field(RemovedFieldMark, 0) }));
    base.Tables.push_back(tableOf(DeletedTableMark, 40, { field("x", TextField) }));
    base.Tables.push_back(tableOf("pays", 255, { field("part", PercentField, 0.5, 1e20) }));
    // The counts are those of the entries that remain: three tables in memory are written as 2,
    // and the three fields of villes as 2.
    EXPECT_EQ(schemaBytes(base),
        "clients\r\n03-14-2026\r\n2\r\n"
        "villes\r\n30\r\n2\r\nnom\r\n1\r\n0\r\n0\r\ntaille\r\n2\r\n100\r\n-0.25\r\n"
        "pays\r\n255\r\n1\r\npart\r\n4\r\n0.5\r\n1E+20\r\n");
}

TEST_F(DatabaseTest, CatalogueReadsEverySchemaFileOfTheRoot)
{
    // The first line differs from the file name on purpose: the base must be called Zoo, after its
    // file.
    writeBytes(m_db.schemaFile("Zoo"), "anything\r\n01-01-2026\r\n1\r\nanimaux\r\n40\r\n1\r\npoids\r\n3\r\n1,5\r\n 2.5 \r\n");
    writeBytes(m_db.schemaFile("achats"), "achats\r\n02-02-2026\r\n0\r\n");
    writeBytes(m_db.DatabaseRoot / "notes.txt", "x");
    m_db.LoadDatabaseCatalogue();
    ASSERT_EQ(m_db.DatabaseCount(), 2);
    // Upper case sorts before lower case here, so Zoo comes ahead of achats.
    EXPECT_EQ(m_db.DatabaseCatalogue[0].Name, "Zoo");
    EXPECT_EQ(m_db.DatabaseCatalogue[1].Name, "achats");
    const DatabaseTable& animals = m_db.DatabaseCatalogue[0].Tables.at(0);
    EXPECT_EQ(animals.Name, "animaux");
    EXPECT_EQ(animals.SlotLength, 40);
    EXPECT_EQ(animals.Fields.at(0).FieldType, WholeField);
    EXPECT_EQ(animals.Fields.at(0).Limit1, 1.5); // a decimal comma
    EXPECT_EQ(animals.Fields.at(0).Limit2, 2.5);
    EXPECT_EQ(animals.FileNumber, NoFile);

    // Names are found trimmed and in any case; a field name only as given.
    EXPECT_EQ(m_db.FindDatabaseBase("  ZOO "), 0);
    EXPECT_EQ(m_db.FindDatabaseTable("zoo", "ANIMAUX"), 0);
    EXPECT_EQ(m_db.FindDatabaseField("zoo", "animaux", "poids"), 0);
    EXPECT_EQ(m_db.FindDatabaseField("zoo", "animaux", "POIDS"), NotFound);
    EXPECT_EQ(m_db.FindDatabaseBase("autre"), NotFound);
    // The catalogue is still in memory, yet without a root every name is unknown.
    m_db.DatabaseRoot.clear();
    EXPECT_EQ(m_db.FindDatabaseBase("zoo"), NotFound);
}

TEST_F(DatabaseTest, SchemaCutShortKeepsWhatIsWhole)
{
    // The counts promise three tables of two fields; the file ends in the second table.
    writeBytes(m_db.schemaFile("b"), "b\r\nd\r\n3\r\nun\r\n30\r\n2\r\na\r\n1\r\n0\r\n0\r\nb\r\n2\r\n0\r\n0\r\ndeux\r\n30\r\n2\r\nc\r\n1\r\n0\r\n");
    m_db.LoadDatabaseCatalogue();
    const auto& tables = m_db.DatabaseCatalogue.at(0).Tables;
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].FieldCount(), 2);
    EXPECT_EQ(tables[1].Name, "deux");
    // Field c lacks its second limit and is dropped whole. Its table stays, because its own three
    // lines were complete.
    EXPECT_EQ(tables[1].FieldCount(), 0);
}

TEST_F(DatabaseTest, WritingDropsMarkedEntriesAndReloads)
{
    DatabaseBase base { base::Text("b"), "d", {} };
    base.Tables.push_back(tableOf("un", 30, {}));
    base.Tables.push_back(tableOf("deux", 30, {}));
    base.Tables.push_back(tableOf("trois", 30, {}));
    writeBase(base);
    m_db.DatabaseCatalogue[0].Tables[1].Name = base::Text(DeletedTableMark);
    ASSERT_TRUE(m_db.WriteDatabaseSchema(0));
    // Writing reloads the catalogue, so trois moves from position 2 to 1, and a position kept from
    // before no longer fits.
    EXPECT_EQ(m_db.FindDatabaseTable("b", "trois"), 1);
    EXPECT_EQ(bytesOf(m_db.schemaFile("b")), "b\r\nd\r\n2\r\nun\r\n30\r\n0\r\ntrois\r\n30\r\n0\r\n");
}

TEST_F(DatabaseTest, AccentedTableNamesAreFoundInAnyLetterCase)
{
    // Windows-1252 bytes: "Théâtre Été" and "Œuvres".
    writeBytes(m_db.schemaFile("b"), "b\r\nd\r\n2\r\n Th\xE9\xE2tre \xC9t\xE9 \r\n30\r\n0\r\n\x8Cuvres\r\n30\r\n0\r\n");
    m_db.LoadDatabaseCatalogue();
    // Folding case takes more than one offset: 0xC9 and 0xE9 lie 0x20 apart, but 0x8C and 0x9C
    // only 0x10. Accents still count, so "theatre ete" finds nothing.
    const struct {
        const char* name;
        std::int16_t found;
    } cases[] = {
        { "th\xE9\xE2tre \xE9t\xE9", 0 },
        { "  TH\xC9\xC2TRE \xC9T\xC9 ", 0 },
        { "Th\xE9\xE2tre", NotFound },
        { "theatre ete", NotFound },
        { "\x9Cuvres", 1 },
        { "\x8CUVRES", 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_db.FindDatabaseTable("B", c.name), c.found) << c.name;
}

TEST_F(DatabaseTest, NamesThatAreNoBareNamesNeverMatch)
{
    writeBytes(m_db.schemaFile("b"), "b\r\nd\r\n2\r\n..\r\n30\r\n0\r\na/x\r\n30\r\n0\r\n");
    m_db.LoadDatabaseCatalogue();
    // Such tables are loaded and counted; it is the lookup that refuses them, since a table's name
    // also forms the path of its file.
    EXPECT_EQ(m_db.DatabaseCatalogue[0].TableCount(), 2);
    EXPECT_EQ(m_db.FindDatabaseTable("b", ".."), NotFound);
    EXPECT_EQ(m_db.FindDatabaseTable("b", "a/x"), NotFound);
}

}

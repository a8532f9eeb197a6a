/*
 * Compiles one-line comment procedures of chosen size and checks how they are placed in the code
 * area and the procedure table. Entries stay in key order and the code lies without gaps, so
 * inserting or resizing one procedure moves those behind it. Keys are kept both in the table and
 * in each procedure header, and the tests compare both after a renumbering. The fill character
 * shows which procedure ended up where.
 */
#include "compiler_fixture.h"

#include "kiv/compiler/installer.h"

#include <gtest/gtest.h>

namespace {

using namespace kiv;
using namespace kiv::test;

struct InstallerFixture : CompilerFixture {
    // A procedure of 88 + length bytes: one comment line.
    CompileResult install(int key, int length, char fill = 'c')
    {
        // Five bytes are fixed: AB, two for the length, "!" and the closing 00. A length of 20
        // thus needs 15 fill characters and gives a procedure of 108 bytes.
        std::string source = "!" + std::string(static_cast<size_t>(length - 5), fill);
        return compiler.compileProcedure(base::TextView(source), key, 0);
    }

    int key(int entry) { return memory.blocks.peekInt16(procedureEntryAddr(entry)); }
    // A table entry starts with a 16-bit key, followed at offset 2 by the 32-bit address.
    Address address(int entry) { return memory.blocks.peekInt32(procedureEntryAddr(entry) + 2); }
    int headerKey(int entry) { return memory.blocks.peekInt16(address(entry) + header::KeyOffset); }
    // Skips AB, the two length bytes and "!" to reach the first fill character.
    char fillOf(int entry) { return static_cast<char>(memory.blocks.peekByte(address(entry) + header::Size + 4)); }
};

TEST(Installer, AppendsInKeyOrder)
{
    InstallerFixture f;
    for (int key : { 10, 20, 30 })
        ASSERT_TRUE(f.install(key, 20).installed);
    EXPECT_EQ(f.memory.CompiledProcedureCount, 3);
    EXPECT_EQ(f.memory.LastProcedureKey, 30);
    for (int entry = 0; entry < 3; ++entry) {
        EXPECT_EQ(f.key(entry), (entry + 1) * 10);
        EXPECT_EQ(f.address(entry), CodeAreaBase + entry * 108);
        EXPECT_EQ(f.headerKey(entry), (entry + 1) * 10);
    }
    EXPECT_EQ(f.memory.CodeAreaUsedEnd, CodeAreaBase + 3 * 108);
}

TEST(Installer, ReplacesAProcedureOfAnySize)
{
    InstallerFixture f;
    f.install(10, 20, 'a');
    f.install(20, 20, 'b');
    f.install(30, 20, 'c');
    const Address third = f.address(2);

    ASSERT_TRUE(f.install(20, 20, 'x').installed);
    EXPECT_EQ(f.address(2), third);
    EXPECT_EQ(f.fillOf(1), 'x');

    ASSERT_TRUE(f.install(20, 10, 'y').installed);
    // Ten bytes shorter, so the third procedure moves down by ten; the bytes freed at the end of
    // the used area are cleared to 0.
    EXPECT_EQ(f.address(2), third - 10);
    EXPECT_EQ(f.fillOf(2), 'c');
    EXPECT_EQ(f.memory.CodeAreaUsedEnd, CodeAreaBase + 3 * 108 - 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(f.memory.blocks.peekByte(f.memory.CodeAreaUsedEnd + i), 0);

    ASSERT_TRUE(f.install(20, 50, 'z').installed);
    // Counted from the first address: down 10 before, now up 40 as the length goes from 10 to 50,
    // which leaves third + 30.
    EXPECT_EQ(f.address(2), third + 30);
    EXPECT_EQ(f.fillOf(2), 'c');
    EXPECT_EQ(f.memory.CompiledProcedureCount, 3);
}

TEST(Installer, InsertsAndRenumbers)
{
    InstallerFixture f;
    f.install(10, 20, 'a');
    f.install(20, 20, 'b');
    f.install(30, 20, 'c');
    ASSERT_TRUE(f.install(15, 20, 'n').installed);
    EXPECT_EQ(f.memory.CompiledProcedureCount, 4);
    // Key 15 only decides the position, between 10 and 20. Afterwards all entries are numbered in
    // tens again, so the old 20 and 30 are now 30 and 40, and callers cannot keep using the former
    // keys.
    EXPECT_EQ(f.memory.LastProcedureKey, 40);
    const char fills[] = { 'a', 'n', 'b', 'c' };
    for (int entry = 0; entry < 4; ++entry) {
        EXPECT_EQ(f.key(entry), (entry + 1) * 10);
        EXPECT_EQ(f.headerKey(entry), (entry + 1) * 10);
        EXPECT_EQ(f.fillOf(entry), fills[entry]);
    }
    ASSERT_TRUE(f.install(5, 20, 'f').installed);
    EXPECT_EQ(f.fillOf(0), 'f');
    EXPECT_EQ(f.key(4), 50);
}

TEST(Installer, KeysBeyondTheLastAreClosedUp)
{
    InstallerFixture f;
    f.install(10, 20);
    f.install(20, 20);
    f.install(30, 20);
    // 70 leaves a gap after 30, so the procedure is installed as the fourth, under key 40.
    ASSERT_TRUE(f.install(70, 20).installed);
    EXPECT_EQ(f.key(3), 40);
    EXPECT_EQ(f.headerKey(3), 40);

    // The first procedure of an empty table is found under key 10.
    InstallerFixture g;
    ASSERT_TRUE(g.install(30, 20).installed);
    EXPECT_EQ(g.key(0), 10);
    EXPECT_EQ(g.headerKey(0), 10);
}

TEST(Installer, FullTableOrCodeAreaChangesNothing)
{
    InstallerFixture f;
    for (int block = 1; block <= 64; ++block)
        ASSERT_TRUE(f.install(block * 10, 20).installed) << block;
    const Address end = f.memory.CodeAreaUsedEnd;
    // With 64 entries in use both an append and an insert fail, and the count and the used end
    // stay as they were.
    EXPECT_EQ(f.install(650, 20).error, 2);
    EXPECT_EQ(f.install(15, 20).error, 2);
    EXPECT_EQ(f.memory.CompiledProcedureCount, 64);
    EXPECT_EQ(f.memory.CodeAreaUsedEnd, end);
    // Replacing needs no new entry.
    ASSERT_TRUE(f.install(320, 30).installed);
    // The procedures behind entry 31 shift by ten bytes together, so the distance between the last
    // two is unchanged.
    EXPECT_EQ(f.address(63), f.address(62) + 108);

    InstallerFixture g;
    // Room for one procedure of 188 bytes. A second would end at 376 and the larger replacement at
    // 288, both past 250, so the first one stays in place.
    g.memory.CodeAreaLimit = CodeAreaBase + 250;
    ASSERT_TRUE(g.install(10, 100).installed);
    EXPECT_EQ(g.install(20, 100).error, 2);
    EXPECT_EQ(g.install(10, 200).error, 2);
    EXPECT_EQ(g.memory.CodeAreaUsedEnd, CodeAreaBase + 188);
    EXPECT_EQ(g.memory.CompiledProcedureCount, 1);
}

}

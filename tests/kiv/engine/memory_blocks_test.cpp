/*
 * Checks the byte blocks behind the script engine, which share one range of Address values. Each
 * fixture test starts with a fresh MemoryBlocks and an empty fault list, writes through the pokes,
 * moveBlock, zeroBlock or data, and reads back through the peeks. Two kinds of failure are kept
 * apart: a value that does not fit is refused without a fault, while a range that leaves its block
 * is refused with one. The last tests put parts of the code area under watch, so that writes
 * touching them reach a handler.
 */
#include "kiv/engine/bytecode.h"
#include "kiv/engine/memory_blocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kiv;

namespace {

struct MemoryFixture : ::testing::Test {
    MemoryFixture()
    {
        memory.setFaultHandler([this](Address a) { faults.push_back(a); });
    }
    void put(Address at, std::initializer_list<int> bytes)
    {
        // ASSERT_TRUE returns from put alone: after a failed poke the remaining bytes are not
        // written, but the calling test goes on.
        for (int b : bytes)
            ASSERT_TRUE(memory.pokeByte(at++, b));
    }
    MemoryBlocks memory;
    std::vector<Address> faults;
};

TEST(MemoryLayout, BlocksHaveTheirSizesAndDistinctNonZeroBases)
{
    struct Case { Block block; std::int32_t size; };
    const Case cases[] = {
        { Block::CompileBuffer, 327681 }, { Block::CodeArea, 328681 }, { Block::ProcedureTable, 385 },
        { Block::MoveBuffer, 328681 }, { Block::VariableTable, 15401 }, { Block::TableHeap, 65535 },
    };
    // Starting at 0 makes the first comparison prove a non-zero base as well. The cases must stand
    // in address order, since each base is compared with the end of the block before it.
    Address previousEnd = 0;
    for (const auto& c : cases) {
        const auto layout = layoutOf(c.block);
        EXPECT_EQ(layout.size, c.size);
        // Strictly greater leaves at least one unused address between blocks: a 385-byte block at
        // B ends at B + 385, and the next may start at B + 386 at the earliest.
        EXPECT_GT(layout.base, previousEnd) << "blocks must not touch or overlap";
        previousEnd = layout.base + layout.size;
    }
    // The usable part is smaller than the block: 0x50000 is 327680 of its 328681 bytes, which
    // leaves 1001 behind it.
    EXPECT_EQ(CodeAreaSize, 0x50000);
    EXPECT_EQ(ProcedureCount * ProcedureEntrySize, ProcedureTableUsed);
    EXPECT_EQ(variable::SecondBankOffset + variable::RecordsPerBank * variable::RecordSize, VariableTableUsed - 40);
}

TEST(MemoryLayout, ProcedureKeysNameTheirEntries)
{
    struct Case { int key; int entry; };
    // The accepted keys follow key / 10 - 1 in whole numbers: 15 gives 0 and 649 gives 63. Below
    // 10 and from 650 on there is no entry, and the answer is -1.
    for (const auto& c : { Case { 10, 0 }, Case { 15, 0 }, Case { 20, 1 }, Case { 640, 63 }, Case { 649, 63 },
             Case { 0, -1 }, Case { 7, -1 }, Case { 650, -1 }, Case { -10, -1 } })
        EXPECT_EQ(procedureEntryOfKey(c.key), c.entry) << c.key;
}

TEST_F(MemoryFixture, PeeksReadLittleEndianValues)
{
    const Address a = CodeAreaBase + 100;
    put(a, { 0xFE, 0xF2 });
    EXPECT_EQ(memory.peekByte(a), 254);
    EXPECT_EQ(memory.peekByte(a + 1), 242);
    // Low byte first, the pair is 0xF2FE, or 62206; as a signed 16-bit value that is 62206 - 65536
    // = -3330.
    EXPECT_EQ(memory.peekInt16(a), -3330);
    put(a, { 0xFF, 0xFF });
    EXPECT_EQ(memory.peekInt16(a), -1);
    put(a, { 0x00, 0x00, 0x05, 0x00 });
    EXPECT_EQ(memory.peekInt32(a), 327680);
    ASSERT_TRUE(memory.pokeDouble(a + 3, -2.75)); // unaligned
    EXPECT_EQ(memory.peekDouble(a + 3), -2.75);
    EXPECT_TRUE(faults.empty());
}

TEST_F(MemoryFixture, WritersRoundHalvesToEvenAndRefuseOutOfRange)
{
    const Address a = TableHeapAddr + 8;
    struct Case { double value; bool stored; int expect; };
    put(a, { 7 });
    // The rows share one byte and depend on their order: a refused row expects what the last
    // accepted one left. 254.5 rounds to 254 and is stored; 255.5 rounds to 256, no longer fits,
    // and the 254 stays. Rounding therefore comes before the range check.
    for (const auto& c : { Case { 254.5, true, 254 }, Case { 255.5, false, 254 }, Case { 256, false, 254 },
             Case { -1, false, 254 }, Case { 0.5, true, 0 }, Case { 1.5, true, 2 } }) {
        EXPECT_EQ(memory.pokeByte(a, c.value), c.stored) << c.value;
        EXPECT_EQ(memory.peekByte(a), c.expect) << c.value;
    }
    put(a, { 1, 2 });
    EXPECT_FALSE(memory.pokeInt16(a, 40000));
    EXPECT_EQ(memory.peekInt16(a), 0x0201);
    EXPECT_TRUE(memory.pokeInt16(a, -32768));
    EXPECT_EQ(memory.peekInt16(a), -32768);
    EXPECT_FALSE(memory.pokeInt32(a, 2147483648.0));
    EXPECT_TRUE(memory.pokeInt32(a, -2147483648.0));
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the lowest value
    // cannot be spelled as one int literal.
    EXPECT_EQ(memory.peekInt32(a), -2147483647 - 1);
    EXPECT_FALSE(memory.pokeInt32(a, std::nan("")));
    EXPECT_TRUE(faults.empty()) << "a refused value is no fault";
}

TEST_F(MemoryFixture, MoveBlockCopiesOverlappingRangesThroughATemporary)
{
    const Address a = MoveBufferAddr;
    put(a, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });
    // Source and target share nine bytes. A plain forward copy, byte by byte, would read what it
    // had just written and fill the target with 1s.
    ASSERT_TRUE(memory.moveBlock(a, a + 1, 10));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(memory.peekByte(a + 1 + i), i + 1);
    EXPECT_EQ(memory.peekByte(a), 1);
    // Across blocks, as the installer does.
    ASSERT_TRUE(memory.moveBlock(a + 1, CodeAreaBase, 10));
    EXPECT_EQ(memory.peekByte(CodeAreaBase + 9), 10);
}

TEST_F(MemoryFixture, ZeroBlockClearsWholeWordsOnly)
{
    struct Case { int start; int length; int zeroed; };
    // From a word boundary the length is cut to a multiple of four: 10 clears 8 bytes and 3 clears
    // none. The start counts too: 10 bytes from offset 1 clear only offsets 1 to 4.
    for (const auto& c : { Case { 0, 10, 8 }, Case { 0, 3, 0 }, Case { 0, 12, 12 }, Case { 1, 10, 4 } }) {
        const Address a = TableHeapAddr;
        // Refilled for each case, so that zeros left by the previous one cannot pass for this
        // one's.
        for (int i = 0; i < 16; ++i)
            memory.pokeByte(a + i, 0xAA);
        ASSERT_TRUE(memory.zeroBlock(a + c.start, c.length));
        for (int i = 0; i < 16; ++i) {
            const bool zero = i >= c.start && i < c.start + c.zeroed;
            EXPECT_EQ(memory.peekByte(a + i), zero ? 0 : 0xAA) << c.start << "," << c.length << " byte " << i;
        }
    }
    memory.pokeByte(TableHeapAddr + 65532, 9);
    memory.pokeByte(TableHeapAddr + 65533, 9);
    // 65534 is 16383 words and two bytes over, so clearing stops after offset 65531 and the two 9s
    // survive.
    ASSERT_TRUE(memory.zeroBlock(TableHeapAddr, 65534));
    EXPECT_EQ(memory.peekByte(TableHeapAddr + 65532), 9);
    EXPECT_EQ(memory.peekByte(TableHeapAddr + 65533), 9);
    EXPECT_TRUE(faults.empty());
}

TEST_F(MemoryFixture, AccessesOutsideTheirBlockFaultAndTouchNothing)
{
    const Address tableEnd = ProcTableAddr + layoutOf(Block::ProcedureTable).size;
    memory.pokeByte(tableEnd - 1, 5);
    EXPECT_EQ(memory.peekByte(0), 0);
    EXPECT_EQ(memory.peekByte(tableEnd), 0);
    EXPECT_EQ(memory.peekInt16(tableEnd - 1), 0) << "a value straddling the end of its block";
    EXPECT_EQ(memory.peekDouble(CodeAreaBase - 4), 0);
    // Two of the four bytes would still fit. The 5 read back next shows that such a write is
    // refused whole, not cut at the end of the block.
    EXPECT_FALSE(memory.pokeInt32(tableEnd - 2, 1));
    EXPECT_EQ(memory.peekByte(tableEnd - 1), 5);
    EXPECT_FALSE(memory.moveBlock(CodeAreaBase, ProcTableAddr, 400));
    EXPECT_FALSE(memory.zeroBlock(VariableTableAddr, 0x10000));
    EXPECT_FALSE(memory.moveBlock(CodeAreaBase, CodeAreaBase + 4, -1));
    EXPECT_EQ(memory.data(CodeAreaBase + 0x503E9 - 4, 8), nullptr);
    // One fault for each refused call above: four peeks, a poke, two moves, a clearing and a
    // request for a view. The poke and the peek at the table's last byte lie inside and add none.
    EXPECT_EQ(faults.size(), 9u);
    EXPECT_FALSE(memory.contains(-5));
    EXPECT_TRUE(memory.contains(CodeAreaBase, 0x503E9));
}

TEST_F(MemoryFixture, ZeroBlockClearsWhatEveryWriterWrote)
{
    const Address far = CodeAreaBase + 0x40000;
    // The byte changes after data has returned, so no poke sees it; zeroBlock must clear it all
    // the same.
    memory.data(far, 4)[0] = 9; // through the writable view
    ASSERT_TRUE(memory.pokeByte(TableHeapAddr + 0xFFF0, 7));
    EXPECT_TRUE(memory.zeroBlock(CodeAreaBase, CodeAreaSize));
    EXPECT_TRUE(memory.zeroBlock(TableHeapAddr, TableHeapUsed));
    EXPECT_EQ(memory.peekByte(far), 0);
    EXPECT_EQ(memory.peekByte(TableHeapAddr + 0xFFF0), 0);
}

TEST_F(MemoryFixture, ZeroBlockClearsTheFurthestWriteMadeBeforeNearerOnes)
{
    // Doubles into the heap and the code area, each block's furthest first, then bytes.
    const Address heap = TableHeapAddr + 0xFF00;
    const Address code = CodeAreaBase + 0x30000;
    // The far write comes first on purpose: the nearer ones that follow must not shorten the
    // stretch zeroBlock clears.
    ASSERT_TRUE(memory.pokeDouble(heap, 2.5));
    ASSERT_TRUE(memory.pokeDouble(TableHeapAddr + 16, 1.5));
    ASSERT_TRUE(memory.pokeDouble(code, 3.5));
    ASSERT_TRUE(memory.pokeDouble(CodeAreaBase + 64, 4.5));
    ASSERT_TRUE(memory.pokeByte(heap - 0x100, 7));
    ASSERT_TRUE(memory.pokeByte(code - 0x100, 8));
    EXPECT_TRUE(memory.zeroBlock(TableHeapAddr, TableHeapUsed));
    EXPECT_TRUE(memory.zeroBlock(CodeAreaBase, CodeAreaSize));
    for (const Address at : { heap, TableHeapAddr + 16, code, CodeAreaBase + 64 })
        EXPECT_EQ(memory.peekDouble(at), 0) << at;
    EXPECT_EQ(memory.peekByte(heap - 0x100), 0);
    EXPECT_EQ(memory.peekByte(code - 0x100), 0);
}

TEST_F(MemoryFixture, DoublesWrittenIntoTheTableHeapAreClearedAndKeptInside)
{
    // The furthest write of the heap is a double: zeroing clears it.
    ASSERT_TRUE(memory.pokeDouble(TableHeapAddr + 0xFFE0, 2.5));
    EXPECT_EQ(memory.peekDouble(TableHeapAddr + 0xFFE0), 2.5);
    EXPECT_TRUE(memory.zeroBlock(TableHeapAddr, TableHeapUsed));
    EXPECT_EQ(memory.peekDouble(TableHeapAddr + 0xFFE0), 0);
    // One that would pass the heap's end faults and writes nothing.
    const Address last = TableHeapAddr + layoutOf(Block::TableHeap).size - 8;
    // The last place where a double fits: offset 65527, filling bytes 65527 to 65534 of a block of
    // 65535.
    ASSERT_TRUE(memory.pokeDouble(last, 1));
    EXPECT_FALSE(memory.pokeDouble(last + 1, 3));
    // The refused double would have shared seven bytes with this one, so an unchanged value rules
    // out a partial write.
    EXPECT_EQ(memory.peekDouble(last), 1);
    EXPECT_EQ(faults.size(), 1u);
}

TEST_F(MemoryFixture, WritesTouchingWatchedCodeAreReported)
{
    std::vector<std::pair<Address, std::int32_t>> reported;
    memory.setCodeWriteHandler([&](Address a, std::int32_t length) { reported.emplace_back(a, length); });
    const Address at = CodeAreaBase + 200;
    ASSERT_TRUE(memory.watchCode(at, 10));
    // The first range covers at to at + 9, so the two would share one byte.
    EXPECT_FALSE(memory.watchCode(at + 9, 4)) << "watched ranges do not overlap";
    EXPECT_FALSE(memory.watchCode(TableHeapAddr, 4)) << "only the code area is watched";
    EXPECT_FALSE(memory.watchCode(CodeAreaBase + 0x503E0, 16)) << "the range must lie in the block";

    memory.pokeDouble(at - 8, 1);  // ends just before
    memory.pokeByte(at + 10, 1);   // just after
    memory.pokeDouble(TableHeapAddr, 1);
    EXPECT_TRUE(reported.empty());
    // Only its last two bytes are watched, yet the report gives the whole write, from at - 2 with
    // length 4, not the part that overlaps.
    memory.pokeInt32(at - 2, 1);
    memory.pokeByte(at + 9, 1);
    // What counts is the target of the move; its source lies in the heap.
    memory.moveBlock(TableHeapAddr, at + 4, 2);
    memory.zeroBlock(at, 4);
    // Asking for a writable view is reported at once, although nothing is written here, because
    // later writes through the pointer would go unseen.
    memory.data(at + 5, 1);
    const std::vector<std::pair<Address, std::int32_t>> expected {
        { at - 2, 4 }, { at + 9, 1 }, { at + 4, 2 }, { at, 4 }, { at + 5, 1 },
    };
    EXPECT_EQ(reported, expected);

    memory.unwatchCode(at, 10);
    memory.pokeByte(at, 1);
    EXPECT_EQ(reported.size(), expected.size()) << "an unwatched range is not reported";
    // The same range was refused above while its first byte was still watched.
    EXPECT_TRUE(memory.watchCode(at + 9, 4));
    EXPECT_TRUE(faults.empty());
}

// Bytes given out for writes without a report lie wholly in the code area and
// none is watched; the count of watched ranges tells when to look again.
TEST_F(MemoryFixture, UnwatchedCodeIsGivenOutWholeOrNotAtAll)
{
    const Address at = CodeAreaBase + 400;
    // Taken first and compared as a difference, so the test does not depend on where the count
    // starts.
    const std::uint32_t before = memory.codeWatches();
    ASSERT_TRUE(memory.watchCode(at + 16, 4));
    EXPECT_EQ(memory.codeWatches(), before + 1);
    EXPECT_FALSE(memory.watchCode(at + 18, 4));
    EXPECT_EQ(memory.codeWatches(), before + 1) << "a refused watch is not counted";
    struct Case {
        const char* name;
        Address address;
        std::uint32_t length;
        bool given;
    };
    // Watched are at + 16 to at + 19. Sixteen bytes from at end just short of them; a seventeenth
    // would be at + 16, and one watched byte is enough to refuse the whole range.
    const Case cases[] = {
        { "eight bytes before the watched ones", at + 8, 8, true },
        { "sixteen bytes up to them", at, 16, true },
        { "seventeen bytes, the last one watched", at, 17, false },
        { "eight bytes, the last one watched", at + 9, 8, false },
        { "bytes after them", at + 20, 24, true },
        { "bytes past the end of the code area", CodeAreaBase + layoutOf(Block::CodeArea).size - 8, 16, false },
        { "bytes of the table heap", TableHeapAddr, 8, false },
    };
    for (const auto& c : cases) {
        std::uint8_t* bytes = memory.unwatchedCodeRange(c.address, c.length);
        EXPECT_EQ(bytes != nullptr, c.given) << c.name;
        if (bytes) {
            // Writing through the pointer and reading back with peekByte proves that it leads to
            // the block itself and not to a copy.
            bytes[c.length - 1] = 7;
            EXPECT_EQ(memory.peekByte(c.address + c.length - 1), 7) << c.name;
        }
    }
    memory.unwatchCode(at + 16, 4);
    EXPECT_NE(memory.unwatchedCodeRange(at, 17), nullptr) << "unwatched again";
    // Unlike data, unwatchedCodeRange answers a range past the end of the block with null and no
    // fault.
    EXPECT_TRUE(faults.empty());
}

} // namespace

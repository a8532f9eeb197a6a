/*
 * Checks the table that describes each kind of control and the pool that creates array elements on
 * demand. The pool asks a ControlArrays object for counts and new elements, and keeps an upper
 * bound for each slot as well as side arrays that grow along. The fakes here stand in for the real
 * arrays and record what the pool asks for.
 */
#include "runwindow/control_pool.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

using namespace runwindow;

class FakeArrays : public ControlArrays {
public:
    // A kind not yet in the map counts as having one element, number 0.
    int elementCount(int kind) const override { return counts.contains(kind) ? counts.at(kind) : 1; }
    bool createElement(int kind, int index) override
    {
        // Recorded before the refusal is decided, so a refused attempt shows up too.
        created.push_back(index);
        if (refuseNext > 0) {
            --refuseNext;
            return false;
        }
        // The right side of an assignment is evaluated first, so elementCount still finds no entry
        // and gives 1, and 2 is stored. Were the entry made first, it would read 0 and store 1.
        counts[kind] = elementCount(kind) + 1;
        return true;
    }
    std::map<int, int> counts;
    std::vector<int> created;
    int refuseNext = 0;
};

TEST(ControlKind, SlotsCoverEveryArrayOnce)
{
    std::set<int> boundSlots;
    for (int k = 0; k < controlKindCount; ++k)
        boundSlots.insert(controlKindInfo(k)->boundSlot);
    // 82 different slots between 0 and 81 leave no gap and no slot used twice.
    EXPECT_EQ(boundSlots.size(), 82u);
    EXPECT_EQ(*boundSlots.begin(), 0);
    EXPECT_EQ(*boundSlots.rbegin(), 81);
    EXPECT_FALSE(controlKindInfo(82));
    EXPECT_FALSE(controlKindInfo(-1));
}

TEST(ControlKind, FixedTwinsTakeTheNextSlot)
{
    int pairs = 0;
    for (int k = 0; k + 1 < controlKindCount; ++k) {
        const auto sheet = *controlKindInfo(k);
        const auto twin = *controlKindInfo(k + 1);
        // Only a sheet array directly followed by a fixed one of the same class counts as a pair.
        // Shape and fShape, at 64 and 81, are not neighbours and are checked by hand below.
        if (sheet.layer != Layer::Sheet || twin.layer != Layer::Fixed || sheet.controlClass != twin.controlClass)
            continue;
        EXPECT_EQ(twin.boundSlot, sheet.boundSlot + 1) << sheet.arrayName;
        ++pairs;
    }
    // Without this count the loop could skip every pair and still pass.
    EXPECT_EQ(pairs, 37);
    EXPECT_EQ(controlKindInfo(64)->arrayName, "Shape");
    EXPECT_EQ(controlKindInfo(81)->arrayName, "fShape");
    EXPECT_EQ(controlKindInfo(81)->boundSlot, 81);
}

TEST(ControlKind, NamesTheArraysOfTheStatements)
{
    const std::pair<int, const char*> cases[] = {
        { kind::comm, "comm" }, { kind::commf, "commf" }, { kind::Check, "Check" }, { kind::Options1, "Options1" },
        { kind::Label, "Label" }, { kind::SkLabel, "SkLabel" }, { kind::Saisie, "Saisie" }, { kind::SSaisie, "SSaisie" },
    };
    for (const auto& [k, name] : cases)
        EXPECT_EQ(controlKindInfo(k)->arrayName, name);
    EXPECT_EQ(controlKindInfo(kind::Saisie)->boundSlot, 33);
    EXPECT_EQ(controlKindInfo(75)->boundSlot, 78);
}

TEST(ControlPool, CreatesMissingElementsInOrder)
{
    FakeArrays arrays;
    ControlPool pool(arrays);
    EXPECT_EQ(pool.ensureElement(kind::Label, 0), 0);
    EXPECT_TRUE(arrays.created.empty());
    // Element 0 exists, so reaching 10 takes ten creations, in rising order.
    EXPECT_EQ(pool.ensureElement(kind::Label, 10), 10);
    EXPECT_EQ(arrays.created, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
    // upperBound takes a slot, not a kind; the later request for 4 must not lower it.
    EXPECT_EQ(pool.upperBound(31), 10);
    EXPECT_EQ(pool.ensureElement(kind::Label, 4), 4);
    EXPECT_EQ(pool.upperBound(31), 10);
    EXPECT_EQ(arrays.created.size(), 10u);
}

TEST(ControlPool, ClampsTheElementNumber)
{
    FakeArrays arrays;
    ControlPool pool(arrays);
    EXPECT_EQ(pool.ensureElement(kind::Check, -3), 0);
    // Element numbers are held between 0 and 127, so 500 leads to 128 elements.
    EXPECT_EQ(pool.ensureElement(kind::Check, 500), 127);
    EXPECT_EQ(arrays.counts[kind::Check], 128);
    EXPECT_EQ(pool.upperBoundOfKind(kind::Check), 127);
}

TEST(ControlPool, UnknownKindChangesNothing)
{
    FakeArrays arrays;
    ControlPool pool(arrays);
    EXPECT_EQ(pool.ensureElement(82, 5), 0);
    EXPECT_EQ(pool.ensureElement(-1, 5), 0);
    EXPECT_TRUE(arrays.created.empty());
}

TEST(ControlPool, RefusedCreationIsRetriedAtTheSameIndex)
{
    FakeArrays arrays;
    arrays.refuseNext = 1;
    ControlPool pool(arrays);
    // Elements 1 to 3 are missing, which allows three attempts. The refused one uses up a turn: 1,
    // 1, 2. The result can therefore be lower than the number asked for, and callers have to use
    // the returned one.
    EXPECT_EQ(pool.ensureElement(kind::comm, 3), 2);
    EXPECT_EQ(arrays.created, (std::vector<int> { 1, 1, 2 }));
    EXPECT_EQ(pool.upperBoundOfKind(kind::comm), 2);
}

TEST(ControlPool, SideArraysGrowWithTheirArray)
{
    FakeArrays arrays;
    ControlPool pool(arrays);
    auto& sides = pool.sideArrays();
    sides.toolbLastButton[0] = 7;
    pool.ensureElement(13, 1);
    sides.toolbLastButton[1] = 8;
    pool.ensureElement(13, 3);
    // Growing keeps the 7 and the 8 and adds zeros.
    EXPECT_EQ(sides.toolbLastButton, (std::vector<std::int16_t> { 7, 8, 0, 0 }));

    sides.ongletTabHandlers[0][5] = { 20, 3 };
    pool.ensureElement(21, 2);
    ASSERT_EQ(sides.ongletTabHandlers.size(), 3u);
    EXPECT_EQ(sides.ongletTabHandlers[0][5][0], 20);
    EXPECT_EQ(sides.ongletTabHandlers[2][5][0], 0);
    EXPECT_EQ(sides.sOngletTabHandlers.size(), 1u);

    // The fake still counts four elements of kind 13 here, so the bound of 0 comes from the pool's
    // own record. The reference sides has to stay valid across the reset.
    pool.reset();
    EXPECT_EQ(sides.toolbLastButton, (std::vector<std::int16_t> { 0 }));
    EXPECT_EQ(pool.upperBoundOfKind(13), 0);
}

TEST(ControlPool, OwnSlotsForTheLateArrays)
{
    FakeArrays arrays;
    ControlPool pool(arrays);
    // Each kind is grown to a different number, so two kinds sharing a slot would overwrite each
    // other's bound.
    const std::pair<int, int> kindsAndSlots[] = { { 75, 78 }, { 79, 79 }, { 80, 80 }, { 81, 81 } };
    int n = 1;
    for (const auto& [k, slot] : kindsAndSlots) {
        pool.ensureElement(k, n);
        EXPECT_EQ(pool.upperBound(slot), n) << k;
        ++n;
    }
}

}

namespace {

class NoArrays : public runwindow::ControlArrays {
public:
    int elementCount(int) const override { return 0; }
    bool createElement(int, int) override
    {
        ++attempts;
        return false;
    }
    int attempts = 0;
};

TEST(ControlPool, KindWithoutControlsGivesElementZeroAndChangesNothing)
{
    NoArrays arrays;
    runwindow::ControlPool pool(arrays);
    // A result of 0 does not prove that element 0 exists: this array is empty and nothing was
    // attempted.
    EXPECT_EQ(pool.ensureElement(runwindow::kind::Label, 5), 0);
    EXPECT_EQ(arrays.attempts, 0);
    EXPECT_EQ(pool.upperBoundOfKind(runwindow::kind::Label), 0);
}

}

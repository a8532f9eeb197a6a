/*
 * Pins down the conversion between disc times and block addresses, and the bit helpers beside it.
 * A second has 75 frames and address 0 lies at 00:02:00, so an address is (minutes * 60 + seconds)
 * * 75 + frames - 150.
 */
#include "disc/addresses.h"

#include <gtest/gtest.h>

using namespace disc;

TEST(DiscAddresses, BlockAddressesFromMinutesSecondsFrames)
{
    EXPECT_EQ(MSF2LBA(0, 2, 0, false), 0);
    EXPECT_EQ(MSF2LBA(0, 0, 0, false), -150);
    // From 90 minutes on, addresses are negative unless the last argument is true: 405000 - 150 =
    // 404850, less 450000 gives -45150.
    EXPECT_EQ(MSF2LBA(90, 0, 0, false), -45150);
    EXPECT_EQ(MSF2LBA(90, 0, 0, true), 404850);
    EXPECT_EQ(MSF2LBA(97, 24, 0, false), -11850);
}

TEST(DiscAddresses, MinutesSecondsFramesFromBlockAddresses)
{
    EXPECT_EQ(LBA2MSF(0), "00:02:00");
    EXPECT_EQ(LBA2MSF(-150), "00:00:00");
    // Below -150 the time wraps round: -151 + 150 + 450000 = 449999 frames, which is 99:59:74.
    EXPECT_EQ(LBA2MSF(-151), "99:59:74");
    EXPECT_EQ(LBA2MSF(-45150), "90:00:00");
    EXPECT_EQ(LBA2MSF(-11850), "97:24:00");
    EXPECT_EQ(LBA2MSF(449850), "100:00:00");
}

TEST(DiscAddresses, AddressObjectReadsAndWritesEveryForm)
{
    FL_MSF address;
    EXPECT_EQ(address.MSF(), "00:00:00");
    EXPECT_EQ(address.LBA(), -150);
    address.setMSF("12:34:56");
    EXPECT_EQ(address.M(), 12);
    EXPECT_EQ(address.s(), 34);
    EXPECT_EQ(address.f(), 56);
    EXPECT_EQ(address.LBA(), 56456);
    address.setLBA(-11850);
    EXPECT_EQ(address.MSF(), "97:24:00");
    // The object reads back the positive form, -11850 + 450000 = 438150, not the negative address
    // it was given.
    EXPECT_EQ(address.LBA(), -11850 + 450000);
    address.setLBA(0); // a length of 0 sectors shows 2 seconds and reads back exactly
    EXPECT_EQ(address.MSF(), "00:02:00");
    EXPECT_EQ(address.LBA(), 0);
}

TEST(DiscAddresses, ShiftsAreUnsigned32BitShifts)
{
    EXPECT_EQ(RShift(std::int32_t(0x80000000u), 31), 1);
    EXPECT_EQ(RShift(-1, 1), 0x7FFFFFFF);
    EXPECT_EQ(LShift(1, 31), std::int32_t(0x80000000u));
    EXPECT_EQ(LShift(0x40000000, 1), std::int32_t(0x80000000u));
    EXPECT_EQ(LShift(std::int32_t(0xC0000000u), 1), std::int32_t(0x80000000u));
    // C++ leaves a shift of a 32-bit value by 32 or more undefined, so the helpers must define it:
    // the result is 0. A negative count leaves the value unchanged.
    EXPECT_EQ(LShift(5, 32), 0);
    EXPECT_EQ(RShift(5, 40), 0);
    EXPECT_EQ(RShift(5, 0), 5);
    EXPECT_EQ(LShift(5, -3), 5);
    EXPECT_TRUE(IsBitSet(0x80, 7));
    EXPECT_FALSE(IsBitSet(0x80, 6));
    EXPECT_FALSE(IsBitSet(0xFF, 8));
}

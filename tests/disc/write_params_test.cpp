/*
 * Checks how the write parameters mode page is read from a drive, changed and sent back. The
 * software drive supplies the page from defaultWriteParams and keeps each list it receives in
 * modeSelects, where the tests inspect the raw bytes. GetData fetches the page, ExtractData fills
 * the members from it, and SendData puts the members back into the fetched bytes.
 */
#include "disc/write_params.h"
#include "disc/test_drive.h"

#include "disc/software_drive.h"

#include <gtest/gtest.h>

using namespace disc;
using disc::testing::SoftwareDrives;

namespace {

// The length byte does not count the page code and itself, so the page is two bytes longer: 0x32
// gives 52 bytes.
Bytes page05(std::uint8_t length)
{
    Bytes page(std::size_t(length) + 2, 0);
    page[0] = 0x05;
    page[1] = length;
    return page;
}

}

TEST(WriteParams, FindsThePageAfterTheHeaderAndAnyBlockDescriptor)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    drive.defaultWriteParams = page05(0x36);
    FL_WriteParams params;
    ASSERT_TRUE(params.GetData(Drive));
    // An 8-byte mode header plus a page of 0x36 + 2 = 56 bytes.
    EXPECT_EQ(params.PageSize(), 64);
    // One less than the 8 bytes before the page, the index of the last of them; an 8-byte block
    // descriptor moves it to 15.
    EXPECT_EQ(params.HeaderSize(), 7);
    EXPECT_EQ(params.DataSize(), 58);
    EXPECT_EQ(drive.log.back().cdb[2], 0x85); // default values
    EXPECT_EQ(drive.log.back().length, 512u);

    drive.blockDescriptorLength = 8;
    FL_WriteParams withDescriptor;
    ASSERT_TRUE(withDescriptor.GetData(Drive));
    EXPECT_EQ(withDescriptor.HeaderSize(), 15);

    // Two bytes shorter than the 0x32 page accepted in the next test, and refused.
    drive.defaultWriteParams = page05(0x30);
    EXPECT_FALSE(FL_WriteParams().GetData(Drive));
    drive.failCommand(0x5A, 5, 0x24, 0);
    EXPECT_FALSE(FL_WriteParams().GetData(Drive));
}

TEST(WriteParams, SendsTheMembersInThePageAndKeepsTheRest)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    Bytes page = page05(0x32);
    page[3] = 0x40 | 0x04;  // multisession 01b, track mode 4
    page[5] = 0x17;         // link size read whole
    page[6] = 0xAB;         // a byte no member owns
    page[7] = 0xC5;         // application code read as six bits
    drive.defaultWriteParams = page;
    FL_WriteParams params;
    ASSERT_TRUE(params.GetData(Drive));
    params.ExtractData();
    EXPECT_EQ(params.Multisession(), 1);
    EXPECT_EQ(params.TrackMode(), 4);
    EXPECT_EQ(params.LinkSize(), 23);
    EXPECT_EQ(params.ApplicationCode(), 5);
    params.setTestMode(true);
    params.setWriteType(1);
    params.setPacketSize(16);
    params.setAudioPauseLength(150);
    ASSERT_TRUE(params.SendData(Drive));
    const Bytes& sent = drive.modeSelects.back();
    ASSERT_EQ(sent.size(), 60u);
    const std::uint8_t* p = &sent[8];
    // Test mode is bit 0x10 and write type 1 sits in the low bits.
    EXPECT_EQ(p[2], 0x11);
    EXPECT_EQ(p[3], 0x44); // 01b sent back unchanged
    // Although 0x17 was read whole as 23, only its low four bits go back.
    EXPECT_EQ(p[5], 0x07);
    EXPECT_EQ(p[6], 0xAB);
    EXPECT_EQ(p[7], 0x05);
    // Big-endian fields: four bytes of packet size 16, then two of audio pause 150, or 0x96.
    EXPECT_EQ(Bytes(p + 10, p + 16), (Bytes { 0, 0, 0, 0x10, 0, 0x96 }));

    FL_WriteParams multi;
    ASSERT_TRUE(multi.GetData(Drive));
    multi.setMultisession(3);
    multi.setBURNProof(true);
    multi.SendData(Drive);
    EXPECT_EQ(drive.modeSelects.back()[8 + 3] >> 6, 3);
    EXPECT_EQ(drive.modeSelects.back()[8 + 2], 0x40);
}

TEST(WriteParams, FreshObjectSendsNothingAndExtractsZeros)
{
    SoftwareDrives drives;
    FL_WriteParams params;
    params.ExtractData();
    EXPECT_EQ(params.WriteType() + params.DataBlockType() + params.PacketSize(), 0);
    EXPECT_FALSE(params.SendData(Drive)); // an empty list holds no page
    EXPECT_TRUE(drives.drive().modeSelects.back().empty());
}

TEST(WriteParams, ProbePageCarriesItsArguments)
{
    SoftwareDrives drives;
    EXPECT_TRUE(SendWriteParamsPage(Drive, true, false, 150, 1, 0, 0, false));
    const Bytes& sent = drives.drive().modeSelects.back();
    ASSERT_EQ(sent.size(), 60u);
    // The length field does not count its own two bytes: 60 - 2 = 58, or 0x3A.
    EXPECT_EQ(sent[1], 0x3A);
    EXPECT_EQ(Bytes(sent.begin() + 8, sent.begin() + 13), (Bytes { 0x05, 0x32, 0x11, 0x00, 0x00 }));
    EXPECT_EQ(sent[22], 0x00);
    EXPECT_EQ(sent[23], 0x96);
}

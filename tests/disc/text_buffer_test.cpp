/*
 * Drives a string buffer through appending, replacing, inserting, removing and searching, checking
 * the capacity beside the text because room is kept in whole chunks.
 */
#include "disc/text_buffer.h"

#include <gtest/gtest.h>

using disc::clsStringBuilder;

TEST(TextBuffer, GrowsByWholeChunks)
{
    clsStringBuilder text;
    EXPECT_EQ(text.ToString(), "");
    EXPECT_EQ(text.Capacity(), 0);
    EXPECT_EQ(text.ChunkSize(), 8192);
    text.setChunkSize(4);
    // Ten characters in chunks of 4 need three chunks, hence 12; "ab" fills them exactly, and the
    // next character adds a fourth.
    text.Append("0123456789");
    EXPECT_EQ(text.length(), 10);
    EXPECT_EQ(text.Capacity(), 12);
    text.Append("ab");
    EXPECT_EQ(text.Capacity(), 12);
    text.Append("c");
    EXPECT_EQ(text.Capacity(), 16);
    EXPECT_EQ(text.ToString(), "0123456789abc");

    text.setTheString("xy");
    EXPECT_EQ(text.ToString(), "xy");
    EXPECT_EQ(text.Capacity(), 16);
    text.HeapMinimize();
    EXPECT_EQ(text.Capacity(), 4) << "spare room of one chunk stays";
    text.setTheString("");
    EXPECT_EQ(text.length(), 0);
    EXPECT_EQ(text.Capacity(), 0);
}

TEST(TextBuffer, InsertsRemovesAndFinds)
{
    clsStringBuilder text;
    text.setChunkSize(8);
    text.Append("Bonjour");
    ASSERT_TRUE(text.Insert(3, "--"));
    EXPECT_EQ(text.ToString(), "Bon--jour");
    ASSERT_TRUE(text.Insert(text.length(), "!"));
    EXPECT_EQ(text.ToString(), "Bon--jour!");
    EXPECT_FALSE(text.Insert(-1, "x"));
    EXPECT_FALSE(text.Insert(11, "x"));
    // The text holds 10 characters and 8 + 3 ends at 11, so the removal is refused whole instead
    // of being cut short.
    EXPECT_FALSE(text.Remove(8, 3));
    EXPECT_FALSE(text.Remove(-1, 1));
    EXPECT_EQ(text.ToString(), "Bon--jour!");

    // Positions from Find count from 1 and 0 means not found, whereas Insert and Remove count from
    // 0.
    EXPECT_EQ(text.Find("!"), text.length());
    EXPECT_EQ(text.Find("JOUR"), 0);
    EXPECT_EQ(text.Find("JOUR", 0, true), 6);
    EXPECT_EQ(text.Find("o", 3), 7);
    EXPECT_EQ(text.Find("! "), 0) << "a match running into the spare room is none";

    ASSERT_TRUE(text.Remove(3, 2));
    EXPECT_EQ(text.ToString(), "Bonjour!");
    const auto capacity = text.Capacity();
    ASSERT_TRUE(text.Remove(0, text.length()));
    // Removing everything keeps the room, unlike setting an empty string, which drops the capacity
    // to 0.
    EXPECT_EQ(text.ToString(), "");
    EXPECT_EQ(text.Capacity(), capacity);
}

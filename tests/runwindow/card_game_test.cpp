/*
 * Drives a deck and a side pile through building, shuffling, cutting, dealing and gathering. The
 * game takes its random source as a function, so most tests pass a fixed one and can name the
 * exact card expected on top.
 */
#include "runwindow/statements/pictures/card_game.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace runwindow;

std::vector<int> cards(const CardPile& pile)
{
    // Cards sit at indexes 1 to count; index 0 is not part of the pile.
    return std::vector<int>(pile.cards.begin() + 1, pile.cards.begin() + 1 + pile.count);
}

TEST(CardGame, BuildsTheFullAndTheShortDeck)
{
    CardGame game;
    game.side.addAtBottom(5);
    game.build(true);
    EXPECT_EQ(game.deck.count, 52);
    EXPECT_EQ(game.deck.peek(1), 1);
    EXPECT_EQ(game.deck.peek(52), 52);
    EXPECT_EQ(game.side.count, 0);
    game.build(false);
    EXPECT_EQ(game.deck.count, 32);
    // 7 of spades on top; 7 to ace of each suit.
    EXPECT_EQ(decodeCard(game.deck.peek(1)), (SuitRank { 0, 5 }));
    // The short deck has eight cards a suit, so the ninth is the lowest of the second suit.
    EXPECT_EQ(game.deck.peek(9), cardNumber(1, 5));
    // The full deck filled this slot before, so the rebuild must clear what lies past the new
    // count.
    EXPECT_EQ(game.deck.cards[33], 0);
}

TEST(CardGame, ShufflingKeepsEveryCardAndDrawsEachPosition)
{
    // r = 0 takes the first remaining card each time; r just under 1 rounds to u, which wraps to 0.
    CardGame first([](int) { return 0.0; });
    first.build(true);
    ASSERT_TRUE(first.shuffle());
    EXPECT_EQ(first.deck.peek(1), 1);
    CardGame last([](int u) { return (u - 1.0) / u; });
    last.build(true);
    ASSERT_TRUE(last.shuffle());
    EXPECT_EQ(last.deck.peek(1), 52);
    CardGame random;
    random.build(true);
    ASSERT_TRUE(random.shuffle());
    const std::vector<int> shuffled = cards(random.deck);
    EXPECT_EQ(std::set<int>(shuffled.begin(), shuffled.end()).size(), 52u);
    CardGame empty;
    EXPECT_FALSE(empty.shuffle());
    EXPECT_FALSE(empty.cut());
}

TEST(CardGame, CutsBetweenFourAndCountLessFour)
{
    // Seven cards leave no cut point: the middle, 3.
    CardGame game([](int) { return 0.9; });
    for (int c = 1; c <= 7; ++c)
        game.deck.addAtBottom(c);
    ASSERT_TRUE(game.cut());
    EXPECT_EQ(cards(game.deck), (std::vector<int> { 4, 5, 6, 7, 1, 2, 3 }));
    // Half of the way from 4 to 48 is 26, so 26 cards go to the bottom and 27 comes to the top.
    CardGame ten([](int) { return 0.5; });
    ten.build(true);
    ten.cut();
    EXPECT_EQ(ten.deck.peek(1), 27);
}

TEST(CardGame, PilesDealPeekAddAndGather)
{
    CardGame game;
    EXPECT_TRUE(game.deck.addAtBottom(14));
    // A pile refuses a card it already holds.
    EXPECT_FALSE(game.deck.addAtBottom(14));
    EXPECT_EQ(game.deck.peek(-3), 14);
    EXPECT_EQ(game.deck.dealTop(), 14);
    EXPECT_EQ(game.deck.count, 0);
    EXPECT_EQ(game.deck.dealTop(), 0);
    game.deck.addAtBottom(3);
    game.side.addAtBottom(3);
    game.side.addAtBottom(9);
    // Gathering with true moves the side cards under the deck and skips the 3 it already has; with
    // false they are dropped.
    game.gather(true);
    EXPECT_EQ(cards(game.deck), (std::vector<int> { 3, 9 }));
    EXPECT_EQ(game.side.count, 0);
    game.side.addAtBottom(20);
    game.gather(false);
    EXPECT_EQ(game.deck.count, 2);
    EXPECT_EQ(game.side.count, 0);
}

TEST(CardGame, NumbersDecode)
{
    EXPECT_EQ(cardNumber(3, 12), 52);
    EXPECT_EQ(decodeCard(0), (SuitRank { 0, 0 }));
    // Numbers outside 1 to 52 decode to suit 0, rank 0.
    EXPECT_EQ(decodeCard(53), (SuitRank { 0, 0 }));
    EXPECT_EQ(decodeCard(14), (SuitRank { 1, 0 }));
}

}

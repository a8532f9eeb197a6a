/*
 * Keeps two piles of numbered cards and builds, shuffles, cuts, deals and gathers them. Cards sit
 * in slots 1 to count, with slot 0 unused, so positions match those the scripts use. Random draws
 * go through a replaceable function that gets the current range as its seed.
 */
#include "runwindow/statements/pictures/card_game.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace runwindow {

// Card 27 gives 26 / 13 = 2 and 26 % 13 = 0, so suit 2, rank 0.
SuitRank decodeCard(int card)
{
    if (card <= 0 || card >= cardBack)
        return {};
    return { (card - 1) / 13, (card - 1) % 13 };
}

bool CardPile::holds(int card) const
{
    for (int i = 1; i <= count; ++i)
        if (cards[std::size_t(i)] == card)
            return true;
    return false;
}

bool CardPile::addAtBottom(int card)
{
    if (count > 0 && holds(card))
        return false;
    // With slot 0 unused, the array has room for 52 cards.
    if (count >= 52)
        return false;
    cards[std::size_t(++count)] = static_cast<std::int16_t>(card);
    return true;
}

int CardPile::dealTop()
{
    if (count == 0)
        return 0;
    const int top = cards[1];
    // The rest move up one slot, so position 1 stays the top.
    for (int i = 1; i < count; ++i)
        cards[std::size_t(i)] = cards[std::size_t(i + 1)];
    cards[std::size_t(count)] = 0;
    --count;
    return top;
}

int CardPile::peek(int position) const
{
    if (count == 0)
        return 0;
    return cards[std::size_t(std::clamp(position, 1, count))];
}

namespace {

double processRandom(int seed)
{
    static std::mt19937 generator(std::random_device {}());
    // The seed value is mixed into the state, so equal values do not restart a sequence.
    generator.seed(generator() ^ static_cast<std::uint32_t>(seed));
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}

CardGame::CardGame(Random random)
    : m_random(random ? std::move(random) : Random(processRandom))
{
}

void CardGame::build(bool full)
{
    deck.clear();
    side.clear();
    // Rank 5 is the seven, so the short deck has 4 x 8 = 32 cards.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = full ? 0 : 5; rank <= 12; ++rank)
            deck.cards[std::size_t(++deck.count)] = static_cast<std::int16_t>(cardNumber(suit, rank));
}

bool CardGame::shuffle()
{
    const int n = deck.count;
    if (n < 1)
        return false;
    std::vector<std::int16_t> remaining(deck.cards.begin() + 1, deck.cards.begin() + 1 + n);
    std::vector<std::int16_t> order;
    for (int i = 0; i < n; ++i) {
        const int u = static_cast<int>(remaining.size());
        // Rounding can reach u, one past the end, which wraps to 0: with u = 4, a draw of 0.9
        // gives 3.6, then 4, then 0.
        int k = static_cast<int>(std::nearbyint(m_random(u) * u));
        if (k >= u)
            k = 0;
        order.push_back(remaining[std::size_t(k)]);
        remaining.erase(remaining.begin() + k);
    }
    std::copy(order.begin(), order.end(), deck.cards.begin() + 1);
    return true;
}

bool CardGame::cut()
{
    const int n = deck.count;
    if (n < 1)
        return false;
    int p = static_cast<int>(std::nearbyint(m_random(n) * n));
    // A cut leaving fewer than four cards on either side moves to the middle: for 32 cards, p = 2
    // becomes 16.
    if (p < 4 || p > n - 4)
        p = n / 2;
    std::vector<std::int16_t> cut(deck.cards.begin() + 1 + p, deck.cards.begin() + 1 + n);
    cut.insert(cut.end(), deck.cards.begin() + 1, deck.cards.begin() + 1 + p);
    std::copy(cut.begin(), cut.end(), deck.cards.begin() + 1);
    return true;
}

void CardGame::gather(bool giveBack)
{
    // Cards leave the side pile's top first, so they keep their order below the deck.
    if (giveBack)
        for (int i = 1; i <= side.count; ++i)
            if (!deck.holds(side.cards[std::size_t(i)]))
                deck.addAtBottom(side.cards[std::size_t(i)]);
    side.clear();
}

CardGame& cardGame()
{
    static CardGame game;
    return game;
}

}

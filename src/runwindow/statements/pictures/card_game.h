#pragma once

// The two card piles of the card statement, the deck and the side pile, and the card numbers:
// suit x 13 + rank + 1 (1..52; suits spades, clubs, diamonds, hearts; ranks 2 to ace), 53 the
// back. Position 1 of a pile is its top.

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace runwindow {

constexpr int cardBack = 53;

struct SuitRank {
    int suit = 0;
    int rank = 0;
    bool operator==(const SuitRank&) const = default;
};

constexpr int cardNumber(int suit, int rank) { return suit * 13 + rank + 1; }
// 0 and 53 (no card, the back) decode to 0 and 0.
SuitRank decodeCard(int card);

struct CardPile {
    int count = 0;
    std::array<std::int16_t, 53> cards {}; // positions 1..count

    bool holds(int card) const;
    // Adds at the bottom unless the pile holds the card already: true when added.
    bool addAtBottom(int card);
    // The top card taken off; nullopt-like 0 when empty.
    int dealTop();
    // The card at position (clamped to 1..count); 0 when empty.
    int peek(int position) const;
    void clear() { *this = CardPile {}; }
};

class CardGame {
public:
    // A random number in [0, 1) after the generator is given seed as a new seed value.
    using Random = std::function<double(int seed)>;

    explicit CardGame(Random random = {});

    CardPile deck;
    CardPile side;

    // 52 cards, or the 32 from 7 to ace of each suit; the side pile emptied.
    void build(bool full);
    // False for an empty deck, which stays as it is.
    bool shuffle();
    bool cut();
    // The side pile emptied, with giveBack its cards to the bottom of the deck, in order, without duplicates.
    void gather(bool giveBack);
    void reset() { deck.clear(), side.clear(); }

private:
    Random m_random;
};

// The process's game, reset when a run starts and ends.
CardGame& cardGame();

}

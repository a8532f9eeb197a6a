/*
 * Runs the playing-card statement: one option letter shows, turns or moves a card in an image
 * object, converts card numbers, or works on the deck and the side pile. The shown card and its
 * face are kept as text in the picture box's tag, so turning and querying read the tag and not the
 * picture. The piles live in the process-wide game and so last from one statement to the next,
 * while the statement object itself is made anew for each call.
 */
#include "runwindow/statements/pictures/cartes_statement.h"

#include "runwindow/control_kind.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/pictures/card_game.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/number_text.h"
#include "forms/picture_box.h"
#include "gfx/playing_cards.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace runwindow {

namespace {
namespace cartes {

// The value of the leading number of a text, 0 without one.
int leadingValue(const std::string& text)
{
    return std::atoi(text.c_str());
}

struct ShownCard {
    int card = 0;
    int face = 0;
};

// Reads back the "card:face" text that show writes. A tag of three characters has a one-digit
// card, so "5:0" gives card 5, face 0, while "17:1" takes two digits and gives 17 and 1. An empty
// tag gives 0 and 0.
ShownCard readTag(const std::string& tag)
{
    ShownCard shown;
    shown.card = leadingValue(tag.size() == 3 ? tag.substr(0, 1) : tag.substr(0, std::min<std::size_t>(2, tag.size())));
    shown.face = tag.empty() ? 0 : leadingValue(tag.substr(tag.size() - 1));
    return shown;
}

struct Cartes {
    StatementIo& io;
    StatementHost& host;
    CardGame& game = cardGame();

    // Makes the element exist first and then looks it up by the index that came back; null when it
    // is not a picture box.
    forms::PictureBox* element(double n)
    {
        const int index = host.ensureElement(kind::Obimage, toInt32(n));
        return qobject_cast<forms::PictureBox*>(host.element(kind::Obimage, index));
    }

    // Drops the fraction towards zero, so 2.9 becomes 2 before any range is applied.
    std::optional<double> whole()
    {
        const auto n = io.number();
        return n ? std::optional<double>(std::trunc(*n)) : std::nullopt;
    }

    static void show(forms::PictureBox& box, int card, int face)
    {
        // The tag keeps the real card even when the back is shown, so a later turn can bring it up
        // again.
        box.setTag(base::TextView(std::to_string(card) + ":" + std::to_string(face)));
        const QImage picture = gfx::cardPicture(face == 1 ? card : cardBack);
        if (!picture.isNull())
            box.setPicture(picture);
    }

    // An empty pile and card 1 both give 0 and 0; the counts from options G and M tell them apart.
    void storeCard(int card)
    {
        const SuitRank c = decodeCard(card);
        if (io.storeNumber(c.suit))
            io.storeNumber(c.rank);
    }

    // Moves the box in a straight line, up to speed pixels per step along the longer axis. From
    // (0, 0) to (100, 50) at speed 5 the steps are 5 and 2.5, and 100 / 5 = 20 moves are made.
    void move(forms::PictureBox& box, const std::vector<double>& a)
    {
        const int x = toInt32(a[1]), y = toInt32(a[2]);
        const int speed = kiv::wholeInRange(a[3], 1, 20);
        const int x0 = toInt32(numberProperty(&box, "Left")), y0 = toInt32(numberProperty(&box, "Top"));
        zOrder(&box, 0);
        if (x == x0 && y == y0)
            return;
        double dx = std::abs(double(x) - x0), dy = std::abs(double(y) - y0);
        // A distance of 0 counts as 1, so a purely vertical or horizontal move drifts by about one
        // pixel on the still axis until the final placement takes it back.
        if (dx == 0)
            dx = 1;
        if (dy == 0)
            dy = 1;
        double stepX = 1, stepY = 1, span = dx;
        if (dx > dy) {
            stepY = dy / dx;
        } else if (dx < dy) {
            stepX = dx / dy;
            span = dy;
        }
        stepX *= speed;
        stepY *= speed;
        // The number of moves is rounded, so the steps can stop short or run over: a span of 7 at
        // speed 5 gives one move of 5.
        const long long moves = std::llround(std::nearbyint(span / speed));
        if (x < x0)
            stepX = -stepX;
        if (y < y0)
            stepY = -stepY;
        double px = x0, py = y0;
        for (long long i = 0; i < moves; ++i) {
            px += stepX;
            py += stepY;
            setProperty(&box, "Left", px);
            setProperty(&box, "Top", py);
            // Handles pending events between steps so that the box can be repainted on its way;
            // other waiting events are handled here as well.
            QCoreApplication::processEvents();
        }
        // Sets the exact target, which removes the rounding left by the steps.
        setProperty(&box, "Left", x);
        setProperty(&box, "Top", y);
    }

    void run(char option)
    {
        switch (option) {
        case 'A':
            if (const auto a = io.numbers(4, true))
                if (forms::PictureBox* box = element((*a)[0])) {
                    setProperty(box, "AutoSize", true);
                    show(*box, cardNumber(kiv::wholeInRange((*a)[1], 0, 3), kiv::wholeInRange((*a)[2], 0, 12)), kiv::wholeInRange((*a)[3], 0, 1));
                }
            return;
        case 'B':
            if (const auto a = io.numbers(2, true))
                if (forms::PictureBox* box = element((*a)[0])) {
                    const ShownCard shown = readTag(box->tag().bytes());
                    const int face = kiv::wholeInRange((*a)[1], 0, 1);
                    // The picture is redrawn just when the face changes.
                    if (face != shown.face)
                        show(*box, shown.card, face);
                }
            return;
        case 'C':
            if (const auto n = whole())
                if (forms::PictureBox* box = element(*n)) {
                    const ShownCard shown = readTag(box->tag().bytes());
                    // Decoded as it stands: no card is suit 0, rank -1.
                    io.storeNumber((shown.card - 1) / 13) && io.storeNumber((shown.card - 1) % 13) && io.storeNumber(shown.face);
                }
            return;
        case 'D':
            if (const auto n = whole())
                storeCard(kiv::wholeInRange(*n, 0, 53));
            return;
        case 'E':
            if (const auto a = io.numbers(2, true))
                io.storeNumber(cardNumber(kiv::wholeInRange((*a)[0], 0, 3), kiv::wholeInRange((*a)[1], 0, 12)));
            return;
        case 'F':
            if (const auto n = whole())
                game.build(kiv::wholeInRange(*n, 0, 1) == 1);
            return;
        case 'G': io.storeNumber(game.deck.count); return;
        case 'H':
            if (const auto n = whole())
                io.storeNumber(kiv::wholeInRange(*n, 0, 1) == 0 ? game.shuffle() : game.cut());
            return;
        case 'I':
            // The upper limit is at least 1, so the range stays valid for an empty deck, where
            // peek gives 0.
            if (const auto n = whole())
                storeCard(game.deck.peek(kiv::wholeInRange(*n, 1, std::max(game.deck.count, 1))));
            return;
        case 'J': storeCard(game.deck.dealTop()); return;
        case 'K':
            if (const auto a = io.numbers(2, true))
                io.storeNumber(game.deck.addAtBottom(cardNumber(kiv::wholeInRange((*a)[0], 0, 3), kiv::wholeInRange((*a)[1], 0, 12))));
            return;
        case 'L':
            if (const auto n = whole())
                game.gather(kiv::wholeInRange(*n, 0, 1) == 1);
            return;
        case 'M': io.storeNumber(game.side.count); return;
        case 'N':
            if (const auto n = whole())
                storeCard(game.side.peek(kiv::wholeInRange(*n, 1, std::max(game.side.count, 1))));
            return;
        case 'O': storeCard(game.side.dealTop()); return;
        case 'P':
            if (const auto a = io.numbers(2, true))
                io.storeNumber(game.side.addAtBottom(cardNumber(kiv::wholeInRange((*a)[0], 0, 3), kiv::wholeInRange((*a)[1], 0, 12))));
            return;
        case 'Q':
            if (const auto a = io.numbers(4, true))
                if (forms::PictureBox* box = element((*a)[0]))
                    move(*box, *a);
            return;
        default: return;
        }
    }
};

}
}

void execCartes(StatementIo& io, StatementHost& host)
{
    cartes::Cartes statement { io, host };
    statement.run(io.option());
}

}

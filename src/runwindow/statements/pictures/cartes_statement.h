#pragma once

// CARTES: playing cards shown face up or down in the image objects, card numbers encoded and
// decoded, and the deck and side pile built, shuffled, cut, dealt, peeked at, added to and
// gathered; a card moved across the sheet in steps.

namespace runwindow {

class StatementHost;
class StatementIo;

void execCartes(StatementIo& io, StatementHost& host);

}

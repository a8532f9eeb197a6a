#pragma once

// COULEUR: colour arithmetic (components, composing, lightening and darkening, mixing,
// blending by opacity) and colours written as web hex digits.

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeCOULEUR = 68;

void execCouleur(StatementIo& io, StatementHost& window);

}

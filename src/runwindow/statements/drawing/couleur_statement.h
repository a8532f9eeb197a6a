#pragma once

// COULEUR: colour arithmetic (components, composing, lightening and darkening, mixing,
// blending by opacity) and colours written as web hex digits.

namespace runwindow {

class StatementHost;
class StatementIo;

void execCouleur(StatementIo& io, StatementHost& host);

}

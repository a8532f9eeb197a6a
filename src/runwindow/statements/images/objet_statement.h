#pragma once

// OBJET: the run window's image lists ImageL(0..127), sized, filled from files or a whole folder,
// tagged and copied into the picture holders; and the folders of the built-in icon sets.

namespace runwindow {

class StatementHost;
class StatementIo;

void execObjet(StatementIo& io, StatementHost& host);

}

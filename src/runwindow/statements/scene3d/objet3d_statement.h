#pragma once

// OBJET3D: builds the standard shapes into the open scene, and renames, deletes, clones,
// merges, finds, reads, places, scales, rotates, saves and loads its objects.

namespace runwindow {

class StatementHost;
class StatementIo;

void execObjet3D(StatementIo& io, StatementHost& host);

}

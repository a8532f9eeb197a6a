#pragma once

// FACE3D: picks the face under a point of the picture as last rendered, tells the owner
// and faces of objects, reads and sets face colours, deletes faces, cleans, subdivides
// and colours objects.

namespace runwindow {

class StatementHost;
class StatementIo;

void execFace3D(StatementIo& io, StatementHost& host);

}

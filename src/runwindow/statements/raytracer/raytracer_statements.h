#pragma once

// The ray tracer's statements: the scene, its materials, lights and textures, and its shapes.

namespace runwindow {

class StatementHost;
class StatementIo;

void execScene3r(StatementIo& io, StatementHost& host);
void execMatiere3r(StatementIo& io, StatementHost& host);
void execSpot3r(StatementIo& io, StatementHost& host);
void execTexture3r(StatementIo& io, StatementHost& host);
void execSphere3r(StatementIo& io, StatementHost& host);
void execCylindre3r(StatementIo& io, StatementHost& host);
void execPolyedre3r(StatementIo& io, StatementHost& host);
void execObjet3r(StatementIo& io, StatementHost& host);

}

#pragma once

// The ray tracer's statements: the scene, its materials, lights and textures, and its shapes.

namespace runwindow {

class StatementHost;
class StatementIo;

void execScene3r(StatementIo& io, StatementHost& window);
void execMatiere3r(StatementIo& io, StatementHost& window);
void execSpot3r(StatementIo& io, StatementHost& window);
void execTexture3r(StatementIo& io, StatementHost& window);
void execSphere3r(StatementIo& io, StatementHost& window);
void execCylindre3r(StatementIo& io, StatementHost& window);
void execPolyedre3r(StatementIo& io, StatementHost& window);
void execObjet3r(StatementIo& io, StatementHost& window);

}

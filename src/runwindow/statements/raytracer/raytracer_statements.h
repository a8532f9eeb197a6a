#pragma once

// The ray tracer's statements: the scene, its materials, lights and textures, and its shapes.

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeOBJET3R = 197;
constexpr int opcodeSCENE3R = 212;
constexpr int opcodeMATIERE3R = 213;
constexpr int opcodeSPOT3R = 214;
constexpr int opcodeTEXTURE3R = 215;
constexpr int opcodeSPHERE3R = 216;
constexpr int opcodeCYLINDRE3R = 217;
constexpr int opcodePOLYEDRE3R = 218;

void execScene3r(StatementIo& io, StatementHost& window);
void execMatiere3r(StatementIo& io, StatementHost& window);
void execSpot3r(StatementIo& io, StatementHost& window);
void execTexture3r(StatementIo& io, StatementHost& window);
void execSphere3r(StatementIo& io, StatementHost& window);
void execCylindre3r(StatementIo& io, StatementHost& window);
void execPolyedre3r(StatementIo& io, StatementHost& window);
void execObjet3r(StatementIo& io, StatementHost& window);

}

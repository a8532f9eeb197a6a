#pragma once

// The statements of files and folders: OUVRE, STOCKE, CHARGE and FERME on the
// file channels, and the folder archives, compression, cipher, file queries
// and file management.

namespace kiv {

class Engine;
struct FilesState;

void registerFileStatements(Engine& engine);

// One handler per statement, each in its own file.
void execOuvre(Engine& engine, FilesState& state);
void execStocke(Engine& engine, FilesState& state);
void execCharge(Engine& engine, FilesState& state);
void execFerme(Engine& engine, FilesState& state);
void execCompresser(Engine& engine, FilesState& state);
void execCrypter(Engine& engine);
void execRfichier(Engine& engine, FilesState& state);
void execGfichier(Engine& engine, FilesState& state);

} // namespace kiv

#pragma once
// The CD archiving statement CDARCHIVE: drives and discs (options A to M) and
// ISO images (options N to X), each long job shown on the progress bar the
// program chose.

#include "base/text_encoding.h"

#include <string>

namespace kiv {

class Engine;
struct DiscState;

void registerDiscStatements(Engine& engine);

void execCdarchive(Engine& engine, DiscState& state);
// Options N to X.
void execCdarchiveIso(Engine& engine, DiscState& state, char option);

// The drive a program names: the drive whose device name matches the trimmed
// text in any letter case; empty when no CD/DVD drive matches.
std::string findOpticalDrive(base::TextView text);

// The last four characters of the name, lower-cased, are the extension.
bool hasExtension(base::TextView name, base::TextView extension);
base::Text withIsoExtension(base::TextView name);

} // namespace kiv

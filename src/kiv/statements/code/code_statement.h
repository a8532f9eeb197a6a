#pragma once

// CODE: procedures compiled while a program runs. They get the keys after the
// program's own, can be replaced, listed, stored in block files and dropped,
// and go at the end of the run. Also 64 block texts written as a program file.

#include "base/text_encoding.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace kiv {

class Engine;

struct CodeState {
    std::array<base::Text, 65> blockTexts;
};

// One block of source in a compressed file of its own: a line holding the
// length of the text plus 2, then the text and CR LF. Keywords are numbered.
// The file's bytes for a text, and the text of a file's bytes (nothing when they hold no block).
std::string blockFileBytes(const std::string& numberedText);
std::optional<std::string> blockFileText(const std::string& fileBytes);

void execCode(Engine& engine, CodeState& state);

void registerCodeStatements(Engine& engine);

}

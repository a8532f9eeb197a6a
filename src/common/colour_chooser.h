#pragma once

// Frmcoul: the colour chooser. The user builds a colour from its red, green and blue levels with
// three scroll bars and three entry boxes, one step darker or lighter, a strip graded between
// two swatches and 111 swatches kept with the colour confirmed last in "couleur.dat". The
// caller sets aflour, colr1 and Colr, shows it, and takes Colr when flour is 1.

#include "base/colour_memory.h"
#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>

namespace common {

class Frmcoul {
public:
    static Frmcoul& instance();

    std::int32_t Colr = 0;    // in: the starting colour when colr1 is not 0; out: the colour shown last
    std::int16_t colr1 = 0;   // in: not 0 starts from Colr; 0 from the colour confirmed last
    std::int16_t flour = 0;   // out: 1 when the user confirmed
    base::Text aflour;        // in: folder of the colour memory; empty for the install folder
    base::Text aflour1;       // in: accepted and not used
    std::int16_t aflou1 = 0;  // in: accepted and not used

    // Shows the chooser modally; returns when it has closed.
    void Show();

    // The install folder, whose "couleur.dat" an empty aflour names.
    std::filesystem::path installFolder;
    // The colour memory as the chooser read it at its last opening: entry 1
    // the colour confirmed last, entries 2 to 112 the swatches 0 to 110.
    base::ColourMemory memory;

    // The colour memory file of an opening with aflour.
    std::filesystem::path colourFilePath() const;
};

}

#pragma once

// The settings of the table builder, as its controls show them: texts as
// typed, colours as 0x00BBGGRR, picture names relative to the site folder.

#include "base/text_encoding.h"

#include <array>
#include <cstdint>
#include <string>

namespace tablebuilder {

struct TableSettings {
    base::Text rows { "1" };         // Text1
    base::Text rowHeight { "20" };   // Text20
    base::Text width { "400" };      // Text2
    base::Text height { "0" };       // Text16
    base::Text border { "0" };       // Text4
    base::Text spacing { "0" };      // Text6
    base::Text padding { "0" };      // Text18
    std::array<base::Text, 4> columnWidths { base::Text("100"), base::Text("1"), base::Text("1"), base::Text("1") }; // Text5, Text13, Text14, Text15
    base::Text titleHeight { "20" }; // Text19

    base::Text alignment;          // Combo1
    base::Text tableKind;          // Combo2
    std::array<base::Text, 4> columnKinds; // Combo3 .. Combo6
    base::Text titleKind;          // Combo8
    base::Text repeatTitle;        // Combo7

    int layout = 0;                          // TableLayout: 0 to 3 for one to four columns
    std::array<base::Text, 4> titleSwitches; // Command22, Command23, Command24, Command15
    base::Text layoutName;                  // Text11

    std::int32_t tableColour = 0;            // TableColour
    std::int32_t borderColour = 0;           // BorderColour
    std::array<std::int32_t, 4> cellColours {}; // Cell1Colour .. Cell4Colour
    std::int32_t titleColour = 0;            // TitleColour

    // rimage1 (the table), rimage2 .. rimage5 (columns 1 to 4), rimage6 (the title cells).
    std::array<base::Text, 6> pictures;
};

}

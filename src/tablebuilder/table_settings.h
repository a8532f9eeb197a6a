#pragma once

// The settings of the table builder, as its controls show them: texts as
// typed, colours as 0x00BBGGRR, picture names relative to the site folder.

#include <array>
#include <cstdint>
#include <string>

namespace tablebuilder {

struct TableSettings {
    std::string rows = "1";         // Text1
    std::string rowHeight = "20";   // Text20
    std::string width = "400";      // Text2
    std::string height = "0";       // Text16
    std::string border = "0";       // Text4
    std::string spacing = "0";      // Text6
    std::string padding = "0";      // Text18
    std::array<std::string, 4> columnWidths { "100", "1", "1", "1" }; // Text5, Text13, Text14, Text15
    std::string titleHeight = "20"; // Text19

    std::string alignment;          // Combo1
    std::string tableKind;          // Combo2
    std::array<std::string, 4> columnKinds; // Combo3 .. Combo6
    std::string titleKind;          // Combo8
    std::string repeatTitle;        // Combo7

    int layout = 0;                          // TableLayout: 0 to 3 for one to four columns
    std::array<std::string, 4> titleSwitches; // Command22, Command23, Command24, Command15
    std::string layoutName;                  // Text11

    std::int32_t tableColour = 0;            // TableColour
    std::int32_t borderColour = 0;           // BorderColour
    std::array<std::int32_t, 4> cellColours {}; // Cell1Colour .. Cell4Colour
    std::int32_t titleColour = 0;            // TitleColour

    // rimage1 (the table), rimage2 .. rimage5 (columns 1 to 4), rimage6 (the title cells).
    std::array<std::string, 6> pictures;
};

}

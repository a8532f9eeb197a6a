#pragma once

// The two stored forms of a grid of text cells: the binary grid file and the one-line grid text.
//
// Grid file, little-endian: the row count and the column count as signed 32-bit integers, then
// one record per cell, row by row: type code 8 (16 bits), the text's length L (16 bits), L bytes.
// A cell is stored trimmed of blanks, an empty one as "_".
//
// Grid text: "rows|cols|" then every cell's text followed by "|", an empty or blank cell as "_".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

struct GridCells {
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    // rows × columns texts, row 0 first.
    std::vector<std::string> cells;
};

// The bytes of the grid file of the cells (texts longer than 65535 bytes are cut to that length).
std::string encodeGridFile(const GridCells& grid);

// The cells of a grid file, "_" read back as an empty cell; nothing when the counts are negative,
// when the file holds fewer records than its counts need (or more bytes than they take), or when
// a record is not a text.
std::optional<GridCells> decodeGridFile(std::string_view bytes);

// The grid text of the cells.
std::string gridText(const GridCells& grid);

// The pieces of a grid text for a grid: the counts (rounded, 0 when not a number) and the cell
// texts it gives, fewer than rows × columns when it runs out ("_" given as an empty text); nothing
// for an empty text or one of fewer than four pieces.
std::optional<GridCells> parseGridText(std::string_view text);

}

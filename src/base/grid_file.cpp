/*
 * Converts a grid of text cells to and from a binary file and a one-line text. The two decoders
 * differ in strictness: decodeGridFile refuses bytes that do not fit their counts exactly, while
 * parseGridText takes the cells it finds. Both forms write "_" for a blank cell and read it back
 * as empty.
 */
#include "base/grid_file.h"

#include "base/leading_number.h"
#include "base/text.h"


namespace base {

namespace {

constexpr std::uint16_t textTypeCode = 8;
// Two 4-byte counts open the file; each record starts with a 2-byte type and a 2-byte length.
constexpr std::size_t countsSize = 8;
constexpr std::size_t recordHeaderSize = 4;
constexpr std::size_t longestCellText = 0xFFFF;

// Lowest byte first: 0x0102 in two bytes is written as 02 01. Bits above the given bytes are
// dropped.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The caller must have checked that the bytes are there. Without the cast to unsigned char, a byte
// such as 0xFF could be sign-extended and set all the higher bits.
std::uint32_t getLittleEndian(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// Spaces (only) removed at both ends.
std::string_view trimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool blank(std::string_view text)
{
    return trimSpaces(text).empty();
}

// A count field of the grid text: its leading number, rounded halves to even; 0 when none.
std::int32_t countField(std::string_view field)
{
    return roundToInt32(leadingNumber(field));
}

}

// A 1 × 1 grid holding " a " takes 13 bytes: two counts of 1, type 8, length 1 and the letter. The
// counts are written as given, so the cells must number rows × columns for decodeGridFile to
// accept the result.
std::string encodeGridFile(const GridCells& grid)
{
    std::string out;
    putLittleEndian(out, static_cast<std::uint32_t>(grid.rows), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(grid.columns), 4);
    for (const std::string& cell : grid.cells) {
        std::string text(trimSpaces(cell));
        if (text.empty())
            text = "_";
        // The length must fit its 16-bit field, or the reader would lose its place in the records.
        if (text.size() > longestCellText)
            text.resize(longestCellText);
        putLittleEndian(out, textTypeCode, 2);
        putLittleEndian(out, static_cast<std::uint32_t>(text.size()), 2);
        out += text;
    }
    return out;
}

std::optional<GridCells> decodeGridFile(std::string_view bytes)
{
    if (bytes.size() < countsSize)
        return std::nullopt;
    GridCells grid;
    grid.rows = static_cast<std::int32_t>(getLittleEndian(bytes, 0, 4));
    grid.columns = static_cast<std::int32_t>(getLittleEndian(bytes, 4, 4));
    // Checked before the conversion to unsigned, where a negative count would become a huge one.
    if (grid.rows < 0 || grid.columns < 0)
        return std::nullopt;
    // Every record takes at least its header: counts the file cannot hold are refused before
    // anything is made of them.
    const std::uint64_t cellCount = static_cast<std::uint64_t>(grid.rows) * static_cast<std::uint64_t>(grid.columns);
    // A file of 28 bytes has room for (28 - 8) / 4 = 5 records at most, so a 2 × 3 grid is refused
    // before memory is reserved.
    if (cellCount > (bytes.size() - countsSize) / recordHeaderSize)
        return std::nullopt;
    grid.cells.reserve(cellCount);
    std::size_t at = countsSize;
    for (std::uint64_t i = 0; i < cellCount; ++i) {
        // The position never passes the end, so this subtraction cannot wrap around.
        if (bytes.size() - at < recordHeaderSize || getLittleEndian(bytes, at, 2) != textTypeCode)
            return std::nullopt;
        const std::size_t length = getLittleEndian(bytes, at + 2, 2);
        at += recordHeaderSize;
        if (bytes.size() - at < length)
            return std::nullopt;
        const std::string_view text = bytes.substr(at, length);
        grid.cells.emplace_back(text == "_" ? std::string_view() : text);
        at += length;
    }
    if (at != bytes.size())
        return std::nullopt;
    return grid;
}

// A cell that is not blank keeps its outer spaces here, unlike in the file. A 1 × 2 grid of "a"
// and "" gives "1|2|a|_|".
std::string gridText(const GridCells& grid)
{
    std::string text = std::to_string(grid.rows) + "|" + std::to_string(grid.columns) + "|";
    for (const std::string& cell : grid.cells)
        text += (blank(cell) ? std::string("_") : cell) + "|";
    return text;
}

std::optional<GridCells> parseGridText(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|', start)) {
        pieces.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    if (start < text.size())
        pieces.push_back(text.substr(start)); // the bar a text lacks at its end
    if (pieces.size() < 3)
        return std::nullopt;
    GridCells grid;
    grid.rows = countField(pieces[0]);
    grid.columns = countField(pieces[1]);
    // A zero or negative count leaves no cells to take, whatever pieces follow.
    const std::uint64_t cellCount = grid.rows > 0 && grid.columns > 0
        ? static_cast<std::uint64_t>(grid.rows) * static_cast<std::uint64_t>(grid.columns)
        : 0;
    // Pieces beyond the grid's size are ignored.
    for (std::size_t k = 2; k < pieces.size() && k - 2 < cellCount; ++k)
        grid.cells.emplace_back(trimSpaces(pieces[k]) == "_" ? std::string_view() : pieces[k]);
    return grid;
}

}

#pragma once

// Frmimp, the print preview: the rich text a caller names by oui (and oui1)
// is copied, paged between the print margins on the printer's printable
// area, shown a page at a time at five zoom levels and printed whole or by
// a page range.

#include <QColor>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

class QPrinter;
class QTextDocument;

namespace common {

// The print margins in whole inches; the desktop's load sets them to 1.
inline std::int16_t PrintMarginLeft = 1;
inline std::int16_t PrintMarginRight = 1;
inline std::int16_t PrintMarginTop = 1;
inline std::int16_t PrintMarginBottom = 1;

class Frmimp {
public:
    static Frmimp& instance();

    std::int16_t oui = 0;  // 5 editor text, 6 documents, 7 help, 8 and 9 run window boxes
    std::int16_t oui1 = 0; // the box of the run window's arrays

    // Fills document (and its back colour) with the text source oui names, for element oui1.
    using Source = std::function<void(std::int16_t oui1, QTextDocument& document, QColor& back)>;
    void setSource(std::int16_t number, Source source);
    // A source reading the RTF of a rich-text box, on white; dropDocMarks
    // removes every "[doc]" (in that letter case) from it first.
    static Source rtfSource(std::function<std::string()> rtf, bool dropDocMarks = false);

    // The skin pictures "<number>.bmp" of the page list's combo box.
    std::filesystem::path skinPictureFolder;

    // Shows the preview modally; returns when it has closed.
    void Show();

    // Pages from..to of document on printer, the page size and margins of
    // the preview; from 0 is 1, to 0 (or before from) is the last. The number
    // of pages printed.
    static int printPages(QTextDocument& document, QPrinter& printer, int from, int to);

private:
    std::array<Source, 10> m_sources {};
};

}

/*
 * Finds a disc's maker by turning its lead-in start time into a text key and searching a fixed
 * table for it, row by row. Both codes of a row are compared with the key, and the first row that
 * fits gives the answer. A time that fits no row gives the same "Unbekannt" as a time of all
 * zeros.
 */
#include "disc/disc_identification.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace disc {

namespace {

// Disc makers by the ATIP lead-in start time (frames rounded down to tens).
// A second code of 00,00,00 marks a maker with one code. Searched in order.
struct AtipMaker {
    // The codes are compared as text, so a new one must have the form of the key: two digits each,
    // commas between, and a last digit of 0.
    std::string_view first;
    // The two codes need no order between them; some rows have the higher one first.
    std::string_view second;
    std::string_view maker;
};

// The row count is written out and must grow with the table: more rows than the count do not
// compile, while a count too high adds rows of empty text, which match no key. Order matters where
// a code occurs twice: 97,29,00 stands in two rows, and the upper one answers.
constexpr std::array<AtipMaker, 70> AtipMakerTable { {
    { "97,28,30", "97,46,50", "Auvistar Industry Co.,Ltd." },
    { "97,26,60", "97,46,60", "CMC Magnetics Corporation" },
    { "97,23,10", "00,00,00", "Doremi Media Co., Ltd." },
    { "97,26,00", "97,45,00", "FORNET International PTE Ltd." },
    { "97,46,40", "97,46,40", "FUJI Photo Film Co., Ltd." },
    { "97,26,40", "00,00,00", "FUJI Photo Film Co., Ltd." },
    { "97,28,10", "97,49,10", "Gigastore Corporation" },
    { "97,25,20", "97,47,10", "Hitachi Maxwell, Ltd." },
    { "97,27,40", "97,48,10", "Kodak Japan Limited" },
    { "97,26,50", "97,48,60", "Lead Data Inc." },
    { "97,27,50", "97,48,50", "Mitsui Chemicals, Inc." },
    { "97,34,20", "97,50,20", "Mitsubishi Chemical Corporation" },
    { "97,28,20", "97,46,20", "Multi Media Masters & Machinary SA" },
    { "97,21,40", "00,00,00", "Optical Disc Manufacturing Equipment" },
    { "97,27,30", "97,48,30", "Pioneer Video Corporation" },
    { "97,27,10", "97,48,20", "Plasmon Data systems Ltd." },
    { "97,26,10", "97,47,40", "POSTECH Corporation" },
    { "97,27,20", "97,47,20", "Princo Corporation" },
    { "97,32,10", "00,00,00", "Prodisc Technology Inc." },
    { "97,27,60", "97,48,00", "Ricoh Company Limited" },
    { "97,31,00", "97,47,50", "Ritek Co." },
    { "97,26,20", "00,00,00", "SKC Co., Ltd." },
    { "97,24,10", "00,00,00", "SONY Corporation" },
    { "97,24,00", "97,46,00", "Taiyo Yuden Company Limited" },
    { "97,32,00", "97,49,00", "TDK Corporation" },
    { "97,25,60", "97,45,60", "Xcitek Inc." },
    { "97,22,60", "97,45,20", "Acer Media Technology, Inc" },
    { "97,25,50", "00,00,00", "AMS Technology Inc." },
    { "97,23,30", "00,00,00", "Audio Distributors Co., Ltd." },
    { "97,21,30", "00,00,00", "Bestdisc Technology Corporation" },
    { "97,30,10", "97,50,30", "CDA Datentraeger Albrechts GmbH" },
    { "97,22,40", "97,45,40", "CIS Technology Inc." },
    { "97,24,20", "97,46,30", "Computer Support Italy s.r.l." },
    { "97,23,60", "00,00,00", "Customer Pressing Oosterhout" },
    { "97,28,50", "00,00,00", "Delphi Technology Inc." },
    { "97,27,00", "97,48,40", "Digital Storage Technology Co., Ltd." },
    { "97,22,30", "00,00,00", "EXIMPO" },
    { "97,28,60", "00,00,00", "Friendly CD-Tek Co." },
    { "97,31,30", "97,51,10", "Grand Advance Technology Ltd." },
    { "97,29,50", "00,00,00", "General Magnetics Ld" },
    { "97,24,50", "97,45,50", "Guann Yinn Co.,Ltd." },
    { "97,29,00", "00,00,00", "Harmonic Hall Optical Disc Ltd." },
    { "97,29,30", "97,51,50", "Hile Optical Disc Technology Corp." },
    { "97,46,10", "97,22,50", "Hong Kong Digital Technology Co., Ltd." },
    { "97,25,30", "97,51,20", "INFODISC Technology Co., Ltd." },
    { "97,24,40", "00,00,00", "kdg mediatech AG" },
    { "97,28,40", "97,49,20", "King Pro Mediatek Inc." },
    { "97,23,00", "97,49,60", "Matsushita Electric Industrial Co., Ltd." },
    { "97,15,20", "00,00,00", "Mitsubishi Chemical Corporation" },
    { "97,25,00", "00,00,00", "Hi-SPACE, MPO" },
    { "97,23,20", "00,00,00", "Nacar Media sr" },
    { "97,26,30", "00,00,00", "Optical Disc Corporation" },
    { "97,28,00", "97,49,30", "Opti.Me.S. S.p.A." },
    { "97,23,50", "00,00,00", "OPTROM.INC." },
    { "97,47,60", "00,00,00", "Prodisc Technology Inc." },
    { "97,15,10", "00,00,00", "Ritek Co." },
    { "97,22,10", "00,00,00", "Seantram Technology Inc." },
    { "97,21,50", "00,00,00", "Sound Sound Multi-Media Development Limited" },
    { "97,29,00", "00,00,00", "Taeil Media Co.,Ltd." },
    { "97,18,60", "00,00,00", "Taroko International Co.,Ltd." },
    { "97,15,00", "00,00,00", "TDK Corporation." },
    { "97,29,20", "00,00,00", "Unidisc Technology Co.,Ltd." },
    { "97,24,30", "97,45,10", "Unitech Japan Inc." },
    { "97,29,10", "97,50,10", "Vanguard Disc Inc." },
    { "97,49,40", "97,23,40", "Victor Company of Japan, Ltd." },
    { "97,29,40", "00,00,00", "Viva Magnetics, Ltd." },
    { "97,25,40", "00,00,00", "Vivastar AG" },
    { "97,18,10", "00,00,00", "Wealth Fair Investment, Ltd." },
    { "97,22,00", "00,00,00", "Woongjin Media corp." },
    { "97,17,00", "00,00,00", "Moser Baer India Limited" },
} };

}

std::string DiscManufacturerOf(int m, int s, int f)
{
    // Three zeros are answered before a key is built, without a search.
    if (m == 0 && s == 0 && f == 0)
        return "Unbekannt";
    char key[16];
    // Only the frames are rounded: 97, 26, 66 becomes "97,26,60", and frames 0 to 9 all become
    // "00". The remainders by 100 hold each part to two digits, so the key has the width of the
    // table's codes and fits the buffer.
    std::snprintf(key, sizeof key, "%02d,%02d,%02d", m % 100, s % 100, (f - f % 10) % 100);
    // The test against "00,00,00" is still needed after the zero check above: 0, 0, 5 passes that
    // check but rounds to the key "00,00,00", which would otherwise match the first row that has
    // only one code.
    for (const AtipMaker& row : AtipMakerTable)
        if (row.first == key || (row.second != "00,00,00" && row.second == key))
            return std::string(row.maker);
    // The caller cannot tell an unlisted code from a missing one by this text.
    return "Unbekannt";
}

}

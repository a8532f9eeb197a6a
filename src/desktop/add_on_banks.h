#pragma once

// The add-on banks: folders of program files under "projets" whose programs
// the desktop offers in its panel menus and as desktop icons.

#include "base/text_encoding.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// The desktop's banks by number: 0 media centre menu, 1 documents menu,
// 2 organiser menu, 3 desktop icons.
inline constexpr std::array<std::string_view, 4> AddOnBankFolders = {
    "projets\\Bank-E", "projets\\Bank-F", "projets\\Bank-G", "projets\\Bank-A"
};

inline constexpr int BankMenuProgramCount = 30;

// Where a panel menu keeps its program entries (1-based positions).
struct BankMenuPlaces {
    int firstProgram;
    int separator;
};

// Bank 0, 1 or 2.
BankMenuPlaces bankMenuPlaces(int bank);

struct BankProgram {
    base::Text text; // as shown
    base::Text tag;  // the file name as the folder listing gave it
};

// The first programs of a bank folder, at most limit, packages left out. A
// missing folder is created and lists nothing.
std::vector<BankProgram> listBankPrograms(const std::filesystem::path& bankFolder, int limit = BankMenuProgramCount);

}

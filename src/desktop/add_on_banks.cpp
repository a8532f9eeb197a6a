#include "desktop/add_on_banks.h"

#include "base/install_folder.h"
#include "editor/display_names.h"
#include "editor/program_lists.h"

namespace desktop {

namespace fs = std::filesystem;

BankMenuPlaces bankMenuPlaces(int bank)
{
    switch (bank) {
    case 0: return { 11, 41 };
    case 1: return { 20, 50 };
    default: return { 8, 38 };
    }
}

std::vector<BankProgram> listBankPrograms(const fs::path& bankFolder, int limit)
{
    std::error_code error;
    if (!fs::exists(bankFolder, error)) {
        fs::create_directories(bankFolder, error);
        return {};
    }
    std::vector<BankProgram> programs;
    for (const auto& name : editor::listFolderNames(bankFolder)) {
        if (static_cast<int>(programs.size()) >= limit)
            break;
        if (!editor::hasProgramExtension(name) || editor::isPackedPackageName(name))
            continue;
        if (!fs::is_regular_file(bankFolder / base::fileNamePath(name), error))
            continue;
        programs.push_back({ editor::bankProgramDisplayName(name), name });
    }
    return programs;
}

}

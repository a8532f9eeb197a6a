#pragma once

// Frmentre7, the cache finder: searches the web engine's folders for its
// cache and cookie folders, shows the first ten of the cache list in boxes
// that the user may edit and store, switches automatic cleaning and cleans
// the listed folders at once. The list is the process's cache list; it is
// kept in "cache.dat".

#include "common/common_dialog.h"

#include <array>
#include <filesystem>
#include <vector>

namespace forms {
class CheckBox;
class ProgressBar;
class TextBox;
}

namespace web {

class CacheFinderDialog : public common::CommonDialog {
public:
    static constexpr int ShownFolders = 10;

    // searchFolders: the candidate folders, the first that exists is searched.
    CacheFinderDialog(std::filesystem::path installFolder, std::vector<std::filesystem::path> searchFolders);

    void load();

    // Label5, Label4 and Flatbtn1.
    void searchCacheFolders();
    void storeEditedList();
    void cleanNow();

    forms::TextBox& folderBox(int k) const { return *m_boxes[std::size_t(k)]; }

private:
    void showList();

    std::filesystem::path m_installFolder;
    std::vector<std::filesystem::path> m_searchFolders;
    std::array<forms::TextBox*, ShownFolders> m_boxes {};
    forms::CheckBox* m_check1 = nullptr;
    forms::ProgressBar* m_bar1 = nullptr;
};

}

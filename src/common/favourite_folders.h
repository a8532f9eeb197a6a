#pragma once

// The favourite folders of the file choosers, kept in "memfic.dat" in the install folder: pairs
// of lines, a label and the full path of its folder, in the order they were memorised.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace forms {
class ComboBox;
}

namespace common {

struct FavouriteFolder {
    base::Text label;
    base::Text path;
};

class FavouriteFolders {
public:
    explicit FavouriteFolders(std::filesystem::path installFolder);

    // Every pair of the file; empty label lines are skipped on their own.
    std::vector<FavouriteFolder> read() const;
    // The path of the first pair with exactly that label.
    std::optional<base::Text> find(base::TextView label) const;
    // Appends a pair; false when the file cannot be written.
    bool memorise(base::TextView label, base::TextView path) const;
    // Removes every pair with exactly that label, through "temp.dat"; false when nothing was
    // rewritten.
    bool erase(base::TextView label) const;

    // LoadFavouriteFolders: the labels into the favourites box.
    void load(forms::ComboBox& box) const;
    // EditFavouriteFolders: asks whether to memorise the folder or erase the box's favourite.
    void edit(forms::ComboBox& box, const base::Text& folder) const;

private:
    std::filesystem::path m_file;
    std::filesystem::path m_scratch;
};

}

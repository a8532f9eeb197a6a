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
    std::string label;
    std::string path;
};

class FavouriteFolders {
public:
    explicit FavouriteFolders(std::filesystem::path installFolder);

    // Every pair of the file; empty label lines are skipped on their own.
    std::vector<FavouriteFolder> read() const;
    // The path of the first pair with exactly that label.
    std::optional<std::string> find(const std::string& label) const;
    // Appends a pair; false when the file cannot be written.
    bool memorise(const std::string& label, const std::string& path) const;
    // Removes every pair with exactly that label, through "temp.dat"; false when nothing was
    // rewritten.
    bool erase(const std::string& label) const;

    // LoadFavouriteFolders: the labels into the favourites box.
    void load(forms::ComboBox& box) const;
    // EditFavouriteFolders: asks whether to memorise the folder or erase the box's favourite.
    void edit(forms::ComboBox& box, const std::string& folder) const;

private:
    std::filesystem::path m_file;
    std::filesystem::path m_scratch;
};

}

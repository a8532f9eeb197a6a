#pragma once

// The pictures of a site as the picture picker sees them: JPEG, GIF and PNG
// files, and the numbered names "objetNN.ext" it gives the pictures it brings
// into the site.

#include "base/text_encoding.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tablebuilder {

inline constexpr int MaxPictureNumber = 300;

// The three type filters and "all three": "*.jpg", "*.gif", "*.png", "*.gif;*.jpg;*.png".
std::string_view pictureFilter(int index);

// The files of folder matching the ";"-separated patterns (letters in any
// case), hidden files left out, sorted by name.
std::vector<base::Text> listPictures(const std::filesystem::path& folder, std::string_view patterns);

// The number of a numbered picture: the value of the two characters after
// "objet" (three for a name of 12 characters or more), rounded and held
// within 1 to 300; 0 for a name that does not begin with "objet" in any case.
int pictureNumber(base::TextView name);

// "objet" and the number, two digits below 10, and the extension.
base::Text numberedPictureName(int number, base::TextView extension);

// The lowest number that no picture of the folder bears and under which the
// new name is free; 0 when all 300 are taken.
int freePictureNumber(const std::filesystem::path& folder, base::TextView extension);

// The scroll bars of a preview of picture size in a box of inner size, in
// pixels: which show, their ranges and places.
struct PreviewScrollBars {
    bool horizontal = false;
    bool vertical = false;
    int horizontalMax = 0;
    int verticalMax = 0;
    int horizontalWidth = 0; // the bar's length along the bottom edge
    int verticalHeight = 0;  // along the right edge
};
PreviewScrollBars fitPreviewScrollBars(int innerWidth, int innerHeight, int pictureWidth, int pictureHeight, int barThickness);

}

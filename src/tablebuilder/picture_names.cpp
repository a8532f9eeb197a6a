/*
 * Lists a folder's pictures by wildcard patterns, turns numbered names into numbers and back, and
 * fits the scroll bars of a preview. The search for a free number builds on the rest: it lists the
 * folder with the widest filter, marks the number of each name and returns the first unmarked one
 * whose new name is also absent on disk. Nothing is kept between calls.
 */
#include "tablebuilder/picture_names.h"

#include "base/install_folder.h"
#include "base/leading_number.h"
#include "base/text.h"
#include "common/folder_lists.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tablebuilder {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> splitPatterns(std::string_view patterns)
{
    std::vector<std::string> list;
    std::size_t start = 0;
    // Empty parts are dropped: "*.gif;;*.png" gives two patterns, and an empty text gives none.
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(';', start);
        if (end == std::string_view::npos)
            end = patterns.size();
        if (end > start)
            list.emplace_back(patterns.substr(start, end - start));
        start = end + 1;
    }
    return list;
}

}

std::string_view pictureFilter(int index)
{
    static constexpr std::array<std::string_view, 4> filters { "*.jpg", "*.gif", "*.png", "*.gif;*.jpg;*.png" };
    return filters[static_cast<std::size_t>(std::clamp(index, 0, 3))];
}

std::vector<base::Text> listPictures(const fs::path& folder, std::string_view patterns)
{
    const auto list = splitPatterns(patterns);
    std::vector<base::Text> names;
    std::error_code error;
    // A folder that cannot be opened sets error and gives an empty list instead of an exception.
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        base::Text name = base::fileNameText(it->path().filename());
        if (name.starts_with('.'))
            continue;
        if (std::any_of(list.begin(), list.end(), [&](std::string_view p) { return common::matchesPattern(name, p); }))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), [](const base::Text& a, const base::Text& b) {
        return base::lowerCase(a) < base::lowerCase(b);
    });
    return names;
}

int pictureNumber(base::TextView name)
{
    if (name.size() < 5 || base::lowerCase(base::Text(name.substr(0, 5))) != "objet")
        return 0;
    // "objet07.jpg" has 11 characters, so "07" is read; "objet120.jpg" has 12, so "120" is read.
    // The clamp turns "objet00.jpg" into 1.
    const double value = std::nearbyint(base::leadingNumber(name.substr(5, name.size() >= 12 ? 3 : 2)));
    return static_cast<int>(std::clamp(value, 1.0, double(MaxPictureNumber)));
}

base::Text numberedPictureName(int number, base::TextView extension)
{
    return base::Text("objet" + std::string(number < 10 ? "0" : "") + std::to_string(number)) + extension;
}

int freePictureNumber(const fs::path& folder, base::TextView extension)
{
    std::array<bool, MaxPictureNumber + 1> taken {};
    // Names without a number mark entry 0, which the search from 1 does not look at.
    for (const base::Text& name : listPictures(folder, pictureFilter(3)))
        taken[static_cast<std::size_t>(pictureNumber(name))] = true;
    for (int n = 1; n <= MaxPictureNumber; ++n) {
        std::error_code error;
        // The disk is asked too because the listing leaves out folders, which can also occupy the
        // name.
        if (!taken[static_cast<std::size_t>(n)] && !fs::exists(folder / base::fileNamePath(numberedPictureName(n, extension)), error))
            return n;
    }
    return 0;
}

PreviewScrollBars fitPreviewScrollBars(int innerWidth, int innerHeight, int pictureWidth, int pictureHeight, int barThickness)
{
    PreviewScrollBars bars;
    bars.horizontal = innerWidth - barThickness < pictureWidth;
    bars.vertical = innerHeight - barThickness < pictureHeight;
    const int hBar = bars.horizontal ? barThickness : 0;
    const int vBar = bars.vertical ? barThickness : 0;
    // With 12-pixel bars, a 400 by 400 picture in a 300 by 300 box needs both: each range is 400 -
    // 300 + 12 = 112, so the far edge can be moved clear of the other bar, and each bar is 288
    // long.
    bars.horizontalMax = std::max(0, pictureWidth - innerWidth + vBar);
    bars.verticalMax = std::max(0, pictureHeight - innerHeight + hBar);
    bars.horizontalWidth = innerWidth - vBar;
    bars.verticalHeight = innerHeight - hBar;
    return bars;
}

}

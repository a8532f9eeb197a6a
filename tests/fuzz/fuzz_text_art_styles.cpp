// The text-art designer's styles file ("modt3d.dat") on any bytes: every name is a stored key
// with at most 16 values, a style stored reads back as written, and a style removed is gone
// while the others stay in their order.

#include "textart/text_art_styles.h"

#include "base/text.h"
#include "fuzz_files.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A style whose values come from the bytes, so that stored texts vary too.
textart::TextArtStyle styleOf(const std::string& bytes)
{
    textart::TextArtStyle style;
    const std::size_t end = std::min(bytes.find_first_of("\r\n"), std::size_t { 40 });
    style.fontName = base::Text(bytes.substr(0, end));
    for (const char c : bytes.substr(0, 8)) {
        style.depth += static_cast<unsigned char>(c);
        style.stepX -= static_cast<signed char>(c);
    }
    style.bold = bytes.size() % 2 == 1;
    return style;
}

void checkNames(const textart::TextArtStyles& styles, const std::vector<base::Text>& names)
{
    for (const base::Text& name : names) {
        const auto values = styles.values(name);
        if (name.empty() || textart::styleKey(name) != name || !values || values->size() > textart::StyleValueCount)
            std::abort();
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    folder.clear();
    folder.write("modt3d.dat", data, size);
    const textart::TextArtStyles styles(folder.path());
    const std::vector<base::Text> names = styles.names();
    checkNames(styles, names);

    // The bytes' first line names the style stored and removed.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const base::Text name(bytes.substr(0, bytes.find_first_of("\r\n")));
    const base::Text key = textart::styleKey(name);
    // The designer never stores two styles of one name.
    std::vector<base::Text> distinct = names;
    std::sort(distinct.begin(), distinct.end());
    if (key.empty() || std::adjacent_find(distinct.begin(), distinct.end()) != distinct.end())
        return 0;
    // A last style cut short takes the lines of one appended after it: the file's own records
    // must be whole for the new one to read back.
    const bool whole = names.empty() || styles.values(names.back())->size() == textart::StyleValueCount;
    const bool known = std::find(names.begin(), names.end(), key) != names.end();
    const textart::TextArtStyle style = styleOf(bytes.substr(name.size()));
    if (!styles.store(name, style))
        std::abort();
    std::vector<base::Text> expected = names;
    if (!known)
        expected.push_back(key);
    if (!known && !whole)
        return 0;
    std::vector<std::string> trimmed;
    for (const std::string& line : textart::styleValueLines(style))
        trimmed.push_back(base::trimBlanks(base::TextView(line)).bytes());
    if (styles.names() != expected || styles.values(name) != trimmed)
        std::abort();
    checkNames(styles, expected);
    if (!styles.remove(name) || styles.contains(name))
        std::abort();
    std::erase(expected, key);
    if (styles.names() != expected)
        std::abort();
    return 0;
}

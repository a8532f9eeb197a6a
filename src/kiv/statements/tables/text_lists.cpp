#include "kiv/statements/tables/text_lists.h"

#include "base/replacing_file.h"
#include "base/text.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>

namespace kiv {

int upperBound(const TextList& list)
{
    return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

void sortEntries(TextList& list, bool descending)
{
    const std::size_t count = static_cast<std::size_t>(upperBound(list));
    std::vector<std::string> forms;
    forms.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        forms.push_back(base::lowerCase(list[k]));
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return descending ? forms[a] > forms[b] : forms[a] < forms[b];
    });
    std::vector<std::string> sorted;
    sorted.reserve(count);
    for (const std::size_t k : order)
        sorted.push_back(std::move(list[k]));
    std::move(sorted.begin(), sorted.end(), list.begin());
}

std::string joinEntries(const TextList& list)
{
    std::string joined;
    for (int k = 0; k < upperBound(list); ++k) {
        if (k > 0)
            joined += '|';
        joined += list[k];
    }
    return joined;
}

TextList splitFields(std::string_view text)
{
    TextList fields;
    if (text.empty())
        return { std::string(), std::string() }; // read as "|": one empty entry
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos)
            break;
        fields.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    // What follows the last "|" is the end slot; a text without a final "|" gets one.
    if (start < text.size())
        fields.emplace_back(text.substr(start));
    fields.emplace_back();
    return fields;
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file)
{
    std::string bytes;
    if (!base::readWholeFile(file, bytes))
        return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\r', start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

bool writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines, bool append)
{
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r\n";
    if (!append)
        return base::writeWholeFile(file, bytes);
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    const std::unique_ptr<std::FILE, Closer> out(std::fopen(file.c_str(), "ab"));
    return out && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size();
}

} // namespace kiv

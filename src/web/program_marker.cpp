/*
 * Reads and edits a marker tag in a page's HTML that lists program names, each between two
 * hyphens. Reading goes through findMarker, which also takes a quoted value; editing goes through
 * markerTag, which searches for ProgramMarkerPrefix. The editing functions work on a copy of the
 * page and return it. Where no marker exists, attachProgram and rewriteProgramMarker fall back on
 * insertProgramMarker, which gives nothing if it finds no HEAD tag.
 */
#include "web/program_marker.h"

#include "base/text.h"

namespace web {

namespace {

// The list is a view into the page text given to findMarker, so that text must outlive it. A
// marker without names has found true and an empty list.
struct MarkerList {
    bool found = false;
    std::string_view list; // the names between the opening "-" and the end of the marker
};

// The name list of the first marker: unquoted it ends before the first ">",
// quoted before the closing quote.
MarkerList findMarker(std::string_view pageText)
{
    constexpr std::string_view start = "<meta content=";
    // Positions found in this copy are applied to pageText, so lowering the case must keep every
    // byte in its place. The names themselves keep their case.
    const std::string lower = base::lowerCase(pageText);
    for (auto at = lower.find(start); at != std::string::npos; at = lower.find(start, at + 1)) {
        std::size_t p = at + start.size();
        char quote = 0;
        if (p < lower.size() && (lower[p] == '"' || lower[p] == '\''))
            quote = lower[p++];
        // A meta element with other content is passed over and the search goes on. p is at most
        // the size of the text, which compare accepts.
        if (lower.compare(p, 3, "kiv") != 0)
            continue;
        p += 3;
        // A ">" ends a quoted list too, so a missing closing quote does not let the list run on
        // into the page.
        const auto end = quote ? lower.find_first_of(std::string { quote, '>' }, p) : lower.find('>', p);
        MarkerList marker;
        marker.found = true;
        const std::size_t stop = end == std::string::npos ? lower.size() : end;
        // Skips the hyphen after kiv: from kiv-clock--mail- the list becomes clock--mail-.
        if (stop > p + 1)
            marker.list = pageText.substr(p + 1, stop - p - 1);
        return marker;
    }
    return {};
}

}

bool hasProgramMarker(std::string_view pageText)
{
    return findMarker(pageText).found;
}

std::vector<std::string> readProgramMarker(std::string_view pageText)
{
    const std::string_view list = findMarker(pageText).list;
    std::vector<std::string> names;
    if (list.size() < 3)
        return names;
    std::size_t p = 0;
    for (;;) {
        // Two hyphens part two names. In clock--mail- the first round takes clock; the second
        // finds no further pair and takes mail, without the closing hyphen.
        const auto q = list.find("--", p);
        if (q == std::string_view::npos) {
            names.push_back(base::trimBlanks(p < list.size() ? list.substr(p, list.size() - 1 - p) : std::string_view {}).bytes());
            return names;
        }
        names.push_back(base::trimBlanks(list.substr(p, q - p)).bytes());
        p = q + 2;
    }
}

std::string programMarkerTag(const std::vector<std::string>& names)
{
    // The names clock and mail give the prefix followed by -clock--mail-> and are written as they
    // are; without names only the prefix and ">" remain.
    std::string tag(ProgramMarkerPrefix);
    for (const auto& name : names)
        tag += "-" + name + "-";
    return tag + ">";
}

std::string markerProgramName(std::string_view displayName)
{
    // "My Clock" becomes my_clock, the form in which attachProgram and detachProgram look for an
    // entry.
    std::string name = base::lowerCase(base::trimBlanks(displayName)).bytes();
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // An empty search text matches at every position, and with an empty replacement the loop would
    // never advance.
    if (from.empty())
        return;
    // The search resumes behind the inserted text. insertProgramMarker needs this, as its
    // replacement contains the very tag it searches for.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Position and text of the marker tag, prefix to ">" included; nothing without one.
std::optional<std::pair<std::size_t, std::string>> markerTag(std::string_view page)
{
    const auto start = base::lowerCase(page).find(ProgramMarkerPrefix);
    if (start == std::string::npos)
        return std::nullopt;
    const auto end = page.find('>', start);
    // A tag that is never closed reaches to the end of the page.
    const std::size_t stop = end == std::string_view::npos ? page.size() : end + 1;
    return std::pair { start, std::string(page.substr(start, stop - start)) };
}

}

std::optional<std::string> insertProgramMarker(std::string_view page, std::string_view marker)
{
    std::string text(page);
    // The uppercase spelling is tried first, then the lowercase one; a mixed spelling counts as no
    // head.
    const std::string_view head = text.find("<HEAD>") != std::string::npos ? "<HEAD>"
        : text.find("<head>") != std::string::npos                       ? "<head>"
                                                                           : "";
    if (head.empty())
        return std::nullopt;
    // The marker goes on a line of its own after the tag; detachProgram later removes that line
    // break with it.
    replaceAll(text, head, std::string(head) + "\r\n" + std::string(marker));
    return text;
}

std::optional<std::string> attachProgram(std::string_view page, std::string_view name)
{
    // An entry already present returns the page unchanged, so attaching a name twice lists it
    // once.
    const std::string entry = "-" + markerProgramName(name) + "-";
    if (base::lowerCase(page).find(entry) != std::string::npos)
        return std::string(page);
    const auto tag = markerTag(page);
    if (!tag)
        return insertProgramMarker(page, std::string(ProgramMarkerPrefix) + entry + ">");
    const std::string old = base::trimBlanks(base::TextView(tag->second)).bytes();
    // Takes off the closing ">", if there is one, so the entry can follow the last name: -clock->
    // becomes -clock--mail->.
    std::string extended = base::trimBlanks(std::string_view(tag->second).substr(0, tag->second.size() - (tag->second.ends_with('>') ? 1 : 0))).bytes();
    extended += entry + ">";
    std::string text(page);
    replaceAll(text, old, extended);
    return text;
}

std::string detachProgram(std::string_view page, std::string_view name)
{
    std::string text(page);
    const auto tag = markerTag(page);
    if (!tag)
        return text;
    const std::string entry = "-" + markerProgramName(name) + "-";
    const std::string marker = base::trimBlanks(base::TextView(tag->second)).bytes();
    std::string rest = marker;
    // The hyphens go with the name, so taking mail out of -clock--mail-> leaves -clock->.
    replaceAll(rest, entry, "");
    // When the last name is gone, the whole tag goes, together with the line break before it.
    if (base::lowerCase(rest) == "<meta content=kiv>")
        replaceAll(text, "\r\n" + marker, "");
    else
        replaceAll(text, marker, rest);
    return text;
}

std::optional<std::string> rewriteProgramMarker(std::string_view page, const std::vector<std::string>& names)
{
    // The given names replace the old list entirely; nothing of it is merged in.
    const std::string marker = programMarkerTag(names);
    const auto tag = markerTag(page);
    if (!tag)
        return insertProgramMarker(page, marker);
    std::string text(page);
    replaceAll(text, base::trimBlanks(base::TextView(tag->second)).bytes(), marker);
    return text;
}

}

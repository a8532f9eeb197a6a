#pragma once

// The program marker of a page head: "<meta content=kiv", then "-" name "-"
// for each attached program, then ">". The names are program file names
// without ".bin", in lower case with "_" for blanks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

inline constexpr std::string_view ProgramMarkerPrefix = "<meta content=kiv";

// True when the page text holds the marker, in any letter case, also in the
// quoted form a web engine writes back ("<meta content="kiv-…-">").
bool hasProgramMarker(std::string_view pageText);

// The names of the first marker of the page, trimmed, with their letter case;
// none without a marker or for a name list of fewer than 3 characters.
std::vector<std::string> readProgramMarker(std::string_view pageText);

// The marker naming these programs.
std::string programMarkerTag(const std::vector<std::string>& names);

// The marker name of a program shown as displayName: lower case, "_" for blanks.
std::string markerProgramName(std::string_view displayName);

// The page with marker on a line of its own after every "<HEAD>" (or, when
// there is none, every "<head>"); nullopt when the page has neither.
std::optional<std::string> insertProgramMarker(std::string_view page, std::string_view marker);

// The page with the program attached as the marker's last name; the page
// unchanged when "-name-" occurs in it already; nullopt when a new marker
// was needed and the page has no head tag.
std::optional<std::string> attachProgram(std::string_view page, std::string_view name);

// The page with the program's name taken out of its marker; the marker line
// goes (with the line end before it) when no name is left.
std::string detachProgram(std::string_view page, std::string_view name);

// The page whose marker names exactly these programs, in this order; nullopt
// when a new marker was needed and the page has no head tag.
std::optional<std::string> rewriteProgramMarker(std::string_view page, const std::vector<std::string>& names);

}

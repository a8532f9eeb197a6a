#pragma once
// Lists of texts as the table statements keep them: slots 0 to U, the entries
// being slots 0 to U - 1 and slot U the end slot; an empty vector is absent.
// Also the "|" texts and the text files the tables are saved in.

#include "base/text_encoding.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

class Engine;

using TextList = std::vector<std::string>;

// U: the number of entries; 0 for an absent list.
int upperBound(const TextList& list);

// Sorts texts by their lower-case forms, compared byte by byte, rising or
// falling; texts of equal forms keep their order.
void sortByLowerCase(std::span<std::string> texts, bool descending);
// Sorts the entries of a list that way; the end slot stays.
void sortEntries(TextList& list, bool descending);

// The entries joined with "|" between them ("" without entries).
std::string joinEntries(const TextList& list);
// The fields of a "|" text (a final "|" added when missing) with the empty end slot.
TextList splitFields(std::string_view text);

// The lines of the file a program's text names (kiv/engine/script_path.h):
// each ends at CR, CR LF or the end; a lone LF stays in its line. Nothing when
// the file is not there or cannot be read.
std::optional<std::vector<std::string>> readTextLines(const Engine& engine, base::TextView file);
// Writes (or appends) the texts one a line, each ended by CR LF, to the file a
// program's text names. A new file replaces the old one only when complete.
bool writeTextLines(const Engine& engine, base::TextView file, const std::vector<std::string>& lines, bool append);

} // namespace kiv

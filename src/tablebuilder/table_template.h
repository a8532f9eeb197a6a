#pragma once

// Table templates: the settings of the table builder kept as "<name>.tbl" in
// the site folder, 38 lines of one value each. A line is read back whole, so a
// value holding a comma or a quote comes back as it was written.

#include "tablebuilder/table_settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tablebuilder {

inline constexpr int TemplateLineCount = 38;

// True for a name that can be a template's file name in the site folder: not
// empty, no folder separator, not "." or "..".
bool isTemplateName(base::TextView name);

std::filesystem::path templatePath(const std::filesystem::path& siteFolder, base::TextView name);

// The 38 lines of a template of these settings. Texts are trimmed; the title
// switches and the pictures are written as they stand.
std::vector<std::string> templateLines(const TableSettings& settings);

// Settings from 38 lines: texts trimmed, the layout and the colours read as
// the numbers their values begin with, rounded halves to even. The title
// kind (not stored) is left empty.
TableSettings settingsFromTemplateLines(const std::vector<std::string>& lines);

// Writes a complete new file; false (old file kept) on failure.
bool writeTableTemplate(const std::filesystem::path& file, const TableSettings& settings);

// The lines of a template file; nullopt when it cannot be read or holds fewer than 38 lines.
std::optional<std::vector<std::string>> readTemplateLines(const std::filesystem::path& file);

// The names of the templates of the site folder, as the folder lists them:
// the ".tbl" files (any letter case) but hidden ones, without the extension.
std::vector<base::Text> listTableTemplates(const std::filesystem::path& siteFolder);

}

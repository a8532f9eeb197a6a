/*
 * Keeps labelled folders in a text file of line pairs and offers them in a combo box. Nothing is
 * cached: each lookup, load or erase reads the file afresh, so the file is the only state. Adding
 * appends to it, while erasing rewrites it through a scratch file; edit asks the user which of the
 * two to do and then refills the box.
 */
#include "common/favourite_folders.h"

#include "base/text.h"
#include "common/choice_dialog.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"
#include "forms/list_box.h"

#include <fstream>

namespace common {

namespace {

constexpr int MemoriseText = 175;
constexpr int EraseText = 176;
constexpr int NameText = 178;

base::Text trimmed(base::Text line)
{
    // getline stops at the line feed only, so the carriage return of a "\r\n" ending is still
    // there.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == base::Text::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

bool writePairs(const std::filesystem::path& file, const std::vector<FavouriteFolder>& pairs, std::ios::openmode mode)
{
    std::ofstream out(file, std::ios::binary | mode);
    for (const FavouriteFolder& pair : pairs)
        out << pair.label.bytes() << "\r\n" << pair.path.bytes() << "\r\n";
    // Closing flushes what is buffered, so the state tested next also covers a write that fails
    // only at the end.
    out.close();
    return static_cast<bool>(out);
}

}

FavouriteFolders::FavouriteFolders(std::filesystem::path installFolder)
    : m_file(installFolder / "memfic.dat")
    , m_scratch(installFolder / "temp.dat")
{
}

std::vector<FavouriteFolder> FavouriteFolders::read() const
{
    std::vector<FavouriteFolder> pairs;
    std::ifstream in(m_file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        base::Text label = trimmed(base::Text(line));
        if (label.empty())
            continue;
        base::Text path;
        // The line after a label is its path even when blank; a label on the last line gets an
        // empty path.
        if (std::getline(in, line))
            path = trimmed(base::Text(line));
        pairs.push_back({ std::move(label), std::move(path) });
    }
    return pairs;
}

std::optional<base::Text> FavouriteFolders::find(base::TextView label) const
{
    for (const FavouriteFolder& pair : read())
        if (pair.label == label)
            return pair.path;
    return std::nullopt;
}

bool FavouriteFolders::memorise(base::TextView label, base::TextView path) const
{
    return writePairs(m_file, { { base::Text(label), base::Text(path) } }, std::ios::app);
}

bool FavouriteFolders::erase(base::TextView label) const
{
    std::error_code ignored;
    if (label.empty() || !std::filesystem::exists(m_file, ignored))
        return false;
    std::vector<FavouriteFolder> kept;
    for (FavouriteFolder& pair : read())
        if (pair.label != label)
            kept.push_back(std::move(pair));
    // The favourites stay untouched until the scratch file is complete; a failed write leaves them
    // as they were. A label that matches nothing still rewrites the file and gives true.
    if (!writePairs(m_scratch, kept, std::ios::trunc))
        return false;
    std::error_code failed;
    std::filesystem::rename(m_scratch, m_file, failed);
    return !failed;
}

void FavouriteFolders::load(forms::ComboBox& box) const
{
    box.clear();
    for (const FavouriteFolder& pair : read())
        box.addItem(pair.label);
}

void FavouriteFolders::edit(forms::ComboBox& box, const base::Text& folder) const
{
    Frmopt1& choice = Frmopt1::instance();
    choice.typ = 0;
    choice.Bouton2 = languageText(MemoriseText);
    choice.bouton3 = languageText(EraseText);
    choice.Show();
    // 7 memorises the folder under a label the user types, 6 erases the favourite shown in the
    // box, and other results change nothing. A cancelled or blank label also ends here without
    // writing.
    if (choice.result9 == 7) {
        const base::Text label = trimmed(Frmrequete::ask(languageText(NameText), {}).value_or(base::Text()));
        if (label.empty())
            return;
        memorise(label, trimmed(folder));
        load(box);
    } else if (choice.result9 == 6) {
        if (erase(trimmed(box.property("Text").toText())))
            load(box);
    }
}

}

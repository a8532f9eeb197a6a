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

std::string trimmed(std::string line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

bool writePairs(const std::filesystem::path& file, const std::vector<FavouriteFolder>& pairs, std::ios::openmode mode)
{
    std::ofstream out(file, std::ios::binary | mode);
    for (const FavouriteFolder& pair : pairs)
        out << pair.label << "\r\n" << pair.path << "\r\n";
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
        std::string label = trimmed(line);
        if (label.empty())
            continue;
        std::string path;
        if (std::getline(in, line))
            path = trimmed(line);
        pairs.push_back({ std::move(label), std::move(path) });
    }
    return pairs;
}

std::optional<std::string> FavouriteFolders::find(const std::string& label) const
{
    for (const FavouriteFolder& pair : read())
        if (pair.label == label)
            return pair.path;
    return std::nullopt;
}

bool FavouriteFolders::memorise(const std::string& label, const std::string& path) const
{
    return writePairs(m_file, { { label, path } }, std::ios::app);
}

bool FavouriteFolders::erase(const std::string& label) const
{
    std::error_code ignored;
    if (label.empty() || !std::filesystem::exists(m_file, ignored))
        return false;
    std::vector<FavouriteFolder> kept;
    for (FavouriteFolder& pair : read())
        if (pair.label != label)
            kept.push_back(std::move(pair));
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
        box.addItem(base::TextView(pair.label));
}

void FavouriteFolders::edit(forms::ComboBox& box, const std::string& folder) const
{
    Frmopt1& choice = Frmopt1::instance();
    choice.typ = 0;
    choice.Bouton2 = languageText(MemoriseText);
    choice.bouton3 = languageText(EraseText);
    choice.Show();
    if (choice.result9 == 7) {
        const std::string label = trimmed(Frmrequete::ask(languageText(NameText), {}).value_or(std::string()));
        if (label.empty())
            return;
        memorise(label, trimmed(folder));
        load(box);
    } else if (choice.result9 == 6) {
        if (erase(trimmed(box.property("Text").toText().bytes())))
            load(box);
    }
}

}

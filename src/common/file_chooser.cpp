#include "common/file_chooser.h"

#include "base/install_folder.h"
#include "base/trash.h"
#include "common/choice_dialog.h"
#include "common/common_dialog.h"
#include "common/favourite_folders.h"
#include "common/folder_lists.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

#include <array>
#include <memory>

namespace common {

namespace {

constexpr int FileText = 189;
constexpr int FolderText = 172;
constexpr int RenameText = 37;
constexpr int DeleteText = 25;
constexpr int TrashText = 16;

// Asks with the two-button choice dialog: 1 for the first button, 2 for the second, 0 for none.
int askTwo(const std::string& first, const std::string& second)
{
    Frmopt1& choice = Frmopt1::instance();
    choice.typ = 0;
    choice.Bouton2 = first;
    choice.bouton3 = second;
    choice.Show();
    return choice.result9 == 7 ? 1 : choice.result9 == 6 ? 2 : 0;
}

// Prompts for a name; the trimmed entry, or empty when it was not validated.
std::string askName(int label, const std::string& initial)
{
    Frmrequete& prompt = Frmrequete::instance();
    prompt.legende1 = LanguageTexts().text(label);
    prompt.leno = initial;
    prompt.pas.clear();
    prompt.cod = 0;
    prompt.Show();
    return prompt.cod != 0 ? trimBlanks(prompt.Chaine) : std::string();
}

// True when the folder holds an entry carrying exactly that name.
bool holdsExactly(const std::string& folder, const std::string& name)
{
    std::error_code failed;
    for (auto it = std::filesystem::directory_iterator(base::fileNamePath(folder), failed);
         !failed && it != std::filesystem::directory_iterator(); it.increment(failed))
        if (base::fileNameText(it->path().filename()) == name)
            return true;
    return false;
}

// Places a white borderless box holding a list 10 twips up and left inside it, 30 twips larger.
template <class List>
List* boxedList(CommonDialog& window, const char* box, const char* list, int left, int top, int width, int height)
{
    auto* picture = window.add<forms::PictureBox>(box);
    CommonDialog::place(*picture, left, top, width, height);
    picture->setProperty("BorderStyle", 0);
    picture->setBackColor(0xFFFFFF);
    auto* inner = window.add<List>(list, -1, picture);
    CommonDialog::place(*inner, -10, -10, width + 30, height + 30);
    inner->setBackColor(0xFFFFFF);
    inner->setForeColor(0x303030);
    return inner;
}

class FileChooserWindow : public CommonDialog {
public:
    explicit FileChooserWindow(Frmchfichier& fields)
        : CommonDialog("Frmchfichier", 7815, 7545, 7350, 7065)
        , m_fields(fields)
        , m_favourites(fields.installFolder)
    {
        const std::array<std::pair<int, const char*>, 5> buttons { {
            { 600, "!172" }, { 2280, "!37" }, { 3960, "!193" }, { 5640, "!3" }, { 5640, "!2" } } };
        for (int i = 0; i < 5; ++i) {
            auto* button = add<controls::FlatBtn>("Label1", i);
            place(*button, buttons[i].first, i == 4 ? 6600 : 600, i == 4 ? 1575 : 1605, i == 4 ? 330 : 315);
            styleButton(*button);
            button->setCaption(buttons[i].second);
            button->on("Click", [this, i](forms::Event&) { pressed(i); });
        }
        m_drives = add<forms::ComboBox>("Drive1");
        place(*m_drives, 600, 1080, 2420, 315);
        m_drives->setProperty("Style", 2);
        m_filters = add<forms::ComboBox>("Combo2");
        place(*m_filters, 3090, 1080, 790, 315);
        m_filters->setProperty("Text", std::string("*.*"));
        m_favouriteBox = add<forms::ComboBox>("Combo1");
        place(*m_favouriteBox, 3960, 1080, 2760, 315);
        m_favouriteBox->setProperty("Sorted", true);
        m_favouriteBox->setProperty("Style", 2);
        auto* menu = add<controls::FlatBtn>("Command4");
        place(*menu, 6795, 1080, 435, 315);
        styleButton(*menu);
        menu->setCaption("F");
        menu->on("Click", [this](forms::Event&) { m_favourites.edit(*m_favouriteBox, m_lists->folder()); });
        m_folders = boxedList<forms::ListBox>(*this, "Picture1", "Dir1", 830, 1560, 6390, 2100);
        m_files = boxedList<forms::ListBox>(*this, "Picture2", "File1", 840, 3720, 6390, 2700);
        m_name = add<forms::TextBox>("Text1");
        place(*m_name, 600, 6600, 4940, 330);
        m_name->setProperty("Alignment", 2);
        m_name->setProperty("FontName", std::string("Arial"));
        m_name->setProperty("FontSize", 9);
        m_name->setProperty("FontBold", true);
        m_name->setForeColor(0x303030);
        m_lists = std::make_unique<FolderLists>(*m_drives, *m_folders, *m_files);

        m_drives->on("Click", [this](forms::Event&) { driveChosen(); });
        m_filters->on("Click", [this](forms::Event&) { filterChosen(); });
        m_favouriteBox->on("Click", [this](forms::Event&) { favouriteChosen(); });
        onItemDoubleClick(*m_folders, [this] { folderOpened(); });
        m_files->on("Click", [this](forms::Event&) {
            if (const std::string name = m_lists->selectedFile(); !name.empty())
                m_name->setText(name);
        });
        onItemDoubleClick(*m_files, [this] {
            if (!m_lists->selectedFile().empty())
                accept();
        });
    }

    void load()
    {
        ApplyLanguageCaptions(*this);
        runPendingMessages();
        m_confirmed = false;
        if (m_fields.ffiltre.empty())
            m_fields.ffiltre = "*.*";
        m_loading = true;
        m_filters->clear();
        m_filters->addItem("*.*");
        std::string rest = m_fields.ffiltre;
        for (auto cut = rest.find(';'); cut != std::string::npos; cut = rest.find(';')) {
            if (const std::string p = trimBlanks(rest.substr(0, cut)); p != "*.*")
                m_filters->addItem(p);
            rest = trimBlanks(rest.substr(cut + 1));
        }
        if (rest != "*.*")
            m_filters->addItem(rest);
        const std::string selected = m_fields.ffiltre1.empty() ? "*.*" : m_fields.ffiltre1;
        m_filters->setProperty("Text", selected);
        m_fields.ffiltre = selected;
        m_loading = false;
        m_lists->setPatterns(selected);
        m_lists->setFolder(m_fields.fchemin);
        m_lists->showDriveOfFolder();
        if (m_fields.fopt == 0)
            m_name->setText(m_fields.ffichier);
        m_favourites.load(*m_favouriteBox);
        runPendingMessages();
        roundCorners();
    }

    bool confirmed() const { return m_confirmed; }

private:
    static void styleButton(controls::FlatBtn& button)
    {
        button.setColor(0xFFFFFF);
        button.setMouseOnColor(0xFFFFFF);
        button.setButtonBackColor(0xFFFFFF);
        button.setButtonForeColor(0);
        button.setBcouleur(12632256);
    }

    void emptyNameInFolderMode()
    {
        if (m_fields.fopt == 1)
            m_name->setText("");
    }

    void driveChosen()
    {
        if (m_lists->settingDrive())
            return;
        m_lists->openChosenDrive();
        emptyNameInFolderMode();
    }

    void folderOpened()
    {
        if (m_lists->openEntry(m_folders->listIndex()))
            emptyNameInFolderMode();
    }

    void filterChosen()
    {
        if (m_loading)
            return;
        m_fields.ffiltre = trimBlanks(m_filters->property("Text").toText());
        m_lists->setPatterns(m_fields.ffiltre);
    }

    void favouriteChosen()
    {
        const auto path = m_favourites.find(trimBlanks(m_favouriteBox->property("Text").toText()));
        if (path && m_lists->setFolder(*path)) {
            m_lists->showDriveOfFolder();
            emptyNameInFolderMode();
        }
    }

    void pressed(int button)
    {
        switch (button) {
        case 0: createSubfolder(); return;
        case 1: renameEntry(); return;
        case 2: deleteEntry(); return;
        case 3: accept(); return;
        default: closeDialog(); return;
        }
    }

    void accept()
    {
        m_confirmed = true;
        m_fields.ffichier = m_name->text();
        m_fields.fchemin = m_lists->folder();
        closeDialog();
    }

    void createSubfolder()
    {
        const std::string name = askName(FolderText, "");
        if (name.empty())
            return;
        std::error_code ignored;
        std::filesystem::create_directory(base::fileNamePath(m_lists->pathOf(name)), ignored);
        m_lists->refreshFolders();
    }

    void renameEntry()
    {
        const int what = askTwo(LanguageTexts().text(FileText), LanguageTexts().text(FolderText));
        if (what == 1) {
            const std::string old = trimBlanks(m_lists->selectedFile());
            if (old.empty())
                return;
            const std::string name = askName(RenameText, old);
            if (name.empty() || name == old || holdsExactly(m_lists->folder(), name))
                return;
            std::error_code ignored;
            std::filesystem::rename(base::fileNamePath(m_lists->pathOf(old)), base::fileNamePath(m_lists->pathOf(name)), ignored);
            m_lists->refreshFiles();
            m_name->setText("");
        } else if (what == 2) {
            const std::string folder = m_lists->highlightedFolder();
            const auto slash = folder.find_last_of('/');
            if (slash == std::string::npos || folder == "/")
                return;
            const std::string parent = folder.substr(0, slash + 1);
            const std::string old = trimBlanks(folder.substr(slash + 1));
            const std::string name = askName(RenameText, old);
            if (name.empty() || name == old || holdsExactly(parent, name))
                return;
            std::error_code ignored;
            std::filesystem::rename(base::fileNamePath(folder), base::fileNamePath(parent + name), ignored);
            if (folder == m_lists->folder())
                m_lists->setFolder(parent + name);
            else
                m_lists->refreshFolders();
            m_lists->refreshFiles();
        }
    }

    void deleteEntry()
    {
        const int what = askTwo(LanguageTexts().text(FileText), LanguageTexts().text(FolderText));
        if (what == 1) {
            if (const std::string name = trimBlanks(m_lists->selectedFile()); !name.empty()) {
                std::error_code ignored;
                std::filesystem::remove(base::fileNamePath(m_lists->pathOf(name)), ignored);
            }
            m_name->setText("");
            m_lists->refreshFiles();
        } else if (what == 2) {
            const std::string folder = trimBlanks(m_lists->highlightedFolder());
            const int how = askTwo(LanguageTexts().text(DeleteText), LanguageTexts().text(TrashText));
            if (how == 0 || folder == "/")
                return;
            std::error_code ignored;
            if (how == 1)
                std::filesystem::remove_all(base::fileNamePath(folder), ignored);
            else
                base::moveToTrash(base::fileNamePath(folder));
            if (folder == m_lists->folder() || m_lists->folder().starts_with(folder + "/")) {
                const auto slash = folder.find_last_of('/');
                m_lists->setFolder(slash == 0 ? "/" : folder.substr(0, slash));
            } else {
                m_lists->refreshFolders();
            }
        }
    }

    Frmchfichier& m_fields;
    FavouriteFolders m_favourites;
    forms::ComboBox* m_drives = nullptr;
    forms::ComboBox* m_filters = nullptr;
    forms::ComboBox* m_favouriteBox = nullptr;
    forms::ListBox* m_folders = nullptr;
    forms::ListBox* m_files = nullptr;
    forms::TextBox* m_name = nullptr;
    std::unique_ptr<FolderLists> m_lists;
    bool m_confirmed = false;
    bool m_loading = false;
};

}

Frmchfichier& Frmchfichier::instance()
{
    static Frmchfichier chooser;
    return chooser;
}

void Frmchfichier::Show()
{
    FileChooserWindow window(*this);
    window.load();
    window.showModal();
    fopt = window.confirmed() ? 2 : 0;
}

}

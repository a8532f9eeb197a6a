#include "common/file_chooser.h"

#include "base/install_folder.h"
#include "base/protected_folders.h"
#include "base/trash.h"
#include "common/chooser_steps.h"
#include "common/common_dialog.h"
#include "common/favourite_folders.h"
#include "common/folder_lists.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/list_box.h"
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
            styleChooserButton(*button);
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
        styleChooserButton(*menu);
        menu->setCaption("F");
        menu->on("Click", [this](forms::Event&) { m_favourites.edit(*m_favouriteBox, m_lists->folder()); });
        m_folders = boxedList(*this, "Picture1", "Dir1", 830, 1560, 6390, 2100, 2130);
        m_files = boxedList(*this, "Picture2", "File1", 840, 3720, 6390, 2700, 2730);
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
        const int what = askTwo(languageText(FileText), languageText(FolderText));
        if (what == 1) {
            if (renameSelectedFile(*m_lists, RenameText).renamed)
                m_name->setText("");
        } else if (what == 2) {
            renameHighlightedFolder(*m_lists, RenameText);
        }
    }

    void deleteEntry()
    {
        const int what = askTwo(languageText(FileText), languageText(FolderText));
        if (what == 1) {
            if (const std::string name = trimBlanks(m_lists->selectedFile()); !name.empty()) {
                std::error_code ignored;
                std::filesystem::remove(base::fileNamePath(m_lists->pathOf(name)), ignored);
            }
            m_name->setText("");
            m_lists->refreshFiles();
        } else if (what == 2) {
            const std::string folder = trimBlanks(m_lists->highlightedFolder());
            // The roots, mount points, home and the install folder are never deleted.
            if (folder.empty() || base::isProtectedFolder(base::fileNamePath(folder), { m_fields.installFolder }))
                return;
            const int how = askTwo(languageText(DeleteText), languageText(TrashText));
            if (how == 0)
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

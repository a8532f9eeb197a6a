/*
 * Shows a modal window for choosing a file, with folder and file lists, a pattern box, favourites
 * and buttons to create, rename and delete. The caller fills the fields of the one shared
 * Frmchfichier and calls Show, which builds a new window over them, loads it and waits. The window
 * writes the choice back into those same fields, and fopt then tells whether it was confirmed.
 * List contents and paths go through m_lists, which the handlers refresh after they change the
 * disk.
 */
#include "common/file_chooser.h"

#include "base/install_folder.h"
#include "base/number_text.h"
#include "base/protected_folders.h"
#include "base/trash.h"
#include "common/chooser_core.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/list_box.h"
#include "forms/text_box.h"

#include <array>

namespace common {

namespace {

constexpr int FileText = 189;
constexpr int FolderText = 172;
constexpr int RenameText = 37;
constexpr int DeleteText = 25;
constexpr int TrashText = 16;

class FileChooserWindow : public ChooserCore {
public:
    explicit FileChooserWindow(Frmchfichier& fields)
        : ChooserCore("Frmchfichier", 7815, 7545, 7350, 7065, fields.installFolder, fields.fopt)
        , m_fields(fields)
    {
        const std::array<std::pair<int, const char*>, 5> buttons { {
            { 600, "!172" }, { 2280, "!37" }, { 3960, "!193" }, { 5640, "!3" }, { 5640, "!2" } } };
        // The index is also the case number in pressed, so the order of the table and that switch
        // must change together. The fifth button alone sits at the bottom, beside the name box.
        for (int i = 0; i < 5; ++i) {
            auto* button = add<controls::FlatBtn>("Label1", i);
            place(*button, buttons[i].first, i == 4 ? 6600 : 600, i == 4 ? 1575 : 1605, i == 4 ? 330 : 315);
            styleChooserButton(*button);
            button->setCaption(buttons[i].second);
            button->on("Click", [this, i](forms::Event&) { pressed(i); });
        }
        makeDriveBox(600, 1080, 2420, 315);
        m_filters = add<forms::ComboBox>("Combo2");
        place(*m_filters, 3090, 1080, 790, 315);
        m_filters->setProperty("Text", base::Text("*.*"));
        makeFavouriteBox(3960, 1080, 2760, 315);
        auto* menu = add<controls::FlatBtn>("Command4");
        place(*menu, 6795, 1080, 435, 315);
        styleChooserButton(*menu);
        menu->setCaption("F");
        menu->on("Click", [this](forms::Event&) { editFavourites(); });
        m_folders = boxedList(*this, "Picture1", "Dir1", 830, 1560, 6390, 2100, 2130);
        m_files = boxedList(*this, "Picture2", "File1", 840, 3720, 6390, 2700, 2730);
        makeNameBox(600, 6600, 4940, 330);
        m_name->setProperty("FontBold", true);
        m_name->setForeColor(0x303030);
        // Comes after both lists and the name box have been made.
        connectLists();

        m_filters->on("Click", [this](forms::Event&) { filterChosen(); });
        m_files->on("Click", [this](forms::Event&) {
            // With no file selected the name box keeps what it holds, typed text included.
            if (const base::Text name = m_lists->selectedFile(); !name.empty())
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
            m_fields.ffiltre = base::Text("*.*");
        // Filling the box may raise its Click; the flag keeps filterChosen from overwriting
        // ffiltre with a passing value before the start is shown.
        m_loading = true;
        m_filters->clear();
        m_filters->addItem("*.*");
        base::Text rest = m_fields.ffiltre;
        // Cuts the list at each semicolon and leaves out "*.*", which is already the first item:
        // "*.txt;*.*;*.doc" gives "*.*", "*.txt" and "*.doc". The piece after the last semicolon
        // is added below the loop.
        for (auto cut = rest.find(';'); cut != base::Text::npos; cut = rest.find(';')) {
            if (const base::Text p = kiv::trimSpaces(rest.substr(0, cut)); p != "*.*")
                m_filters->addItem(p);
            rest = kiv::trimSpaces(rest.substr(cut + 1));
        }
        if (rest != "*.*")
            m_filters->addItem(rest);
        const base::Text selected = m_fields.ffiltre1.empty() ? base::Text("*.*") : m_fields.ffiltre1;
        m_filters->setProperty("Text", selected);
        // From here ffiltre holds the one pattern in use instead of the list, so a caller who
        // wants the same list next time must set it again before Show.
        m_fields.ffiltre = selected;
        m_loading = false;
        showStart(selected, m_fields.fchemin, m_fields.ffichier);
    }

    bool confirmed() const { return m_confirmed; }

private:
    void filterChosen()
    {
        if (m_loading)
            return;
        m_fields.ffiltre = kiv::trimSpaces(m_filters->property("Text").toText());
        m_lists->setPatterns(m_fields.ffiltre);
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
        // Set before closing, because Show reads it as soon as the modal loop returns. The other
        // ways of closing leave it false, and fopt becomes 0.
        m_confirmed = true;
        takeChoice(m_fields.ffichier, m_fields.fchemin);
        closeDialog();
    }

    void createSubfolder()
    {
        const base::Text name = askName(FolderText, "");
        if (name.empty())
            return;
        std::error_code ignored;
        // A failure is not reported; the refreshed list shows whether the folder is there.
        std::filesystem::create_directory(base::fileNamePath(m_lists->pathOf(name)), ignored);
        m_lists->refreshFolders();
    }

    void renameEntry()
    {
        const int what = askTwo(languageText(FileText), languageText(FolderText));
        if (what == 1) {
            // The name box is emptied only after a rename that took place, as it may still hold
            // the old name.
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
            if (const base::Text name = kiv::trimSpaces(m_lists->selectedFile()); !name.empty()) {
                std::error_code ignored;
                // A file is removed directly; only folders get the choice of the trash.
                std::filesystem::remove(base::fileNamePath(m_lists->pathOf(name)), ignored);
            }
            m_name->setText("");
            m_lists->refreshFiles();
        } else if (what == 2) {
            const base::Text folder = kiv::trimSpaces(m_lists->highlightedFolder());
            // The roots, mount points, home and the install folder are never deleted.
            if (folder.empty() || base::isProtectedFolder(base::fileNamePath(folder), { m_fields.installFolder }))
                return;
            // 1 deletes the folder with its contents for good, 0 leaves it alone, and the
            // remaining answer moves it to the trash.
            const int how = askTwo(languageText(DeleteText), languageText(TrashText));
            if (how == 0)
                return;
            std::error_code ignored;
            if (how == 1)
                std::filesystem::remove_all(base::fileNamePath(folder), ignored);
            else
                base::moveToTrash(base::fileNamePath(folder));
            // When the listed folder is the deleted one or lies inside it, the lists move to the
            // parent: deleting "/data/a" while in "/data/a/b" goes to "/data", and deleting
            // "/data" goes to "/". The added slash keeps "/data/ab" from counting as inside
            // "/data/a".
            if (folder == m_lists->folder() || m_lists->folder().starts_with(folder + "/")) {
                const auto slash = folder.rfind('/');
                m_lists->setFolder(slash == 0 ? base::Text("/") : folder.substr(0, slash));
            } else {
                m_lists->refreshFolders();
            }
        }
    }

    Frmchfichier& m_fields;
    forms::ComboBox* m_filters = nullptr;
    bool m_confirmed = false;
    bool m_loading = false;
};

}

Frmchfichier& Frmchfichier::instance()
{
    // One object for the whole program, so its fields keep their values from one Show to the next.
    static Frmchfichier chooser;
    return chooser;
}

void Frmchfichier::Show()
{
    FileChooserWindow window(*this);
    window.load();
    window.showModal();
    // Overwrites the value that the window's constructor passed on to ChooserCore, so fopt serves
    // as input before the call and as the result after it.
    fopt = window.confirmed() ? 2 : 0;
}

}

/*
 * Lets the user pick an archive and copies it into the folder that its name's prefix selects. The
 * constructor builds the widgets and ties them to a FolderLists, which does the browsing; load()
 * must then fill in captions and the start folder. The import button leads to importChosen(),
 * which asks, finds the row in the table, copies and refreshes the list. The dialog refers to its
 * table and its question dialogs without owning them, so both must outlive it.
 */
#include "organiser/archive_import_dialog.h"

#include "organiser/desktop_archives.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "common/chooser_core.h"
#include "common/folder_lists.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/list_box.h"
#include "media/panel_dialogs.h"

#include <algorithm>

namespace organiser {

namespace fs = std::filesystem;

namespace {

constexpr int CloseText = 2;
constexpr int ImportText = 139;
constexpr int CancelText = 18;
constexpr int ReplaceText = 32;
constexpr int ExistsText = 183;
constexpr int InstalledText = 401;

}

const ArchiveImportTable& desktopArchiveImports()
{
    // Built on the first call and kept until the program ends, so dialogs can hold a reference to
    // it.
    static const ArchiveImportTable table = [] {
        ArchiveImportTable t { "Frmarcimport", 6765, 9615, 8640, {} };
        for (const auto kind : { ArchiveKind::Desktop, ArchiveKind::Theme, ArchiveKind::Program })
            t.rows.push_back({ kindInfo(kind).prefix, kindInfo(kind).folder });
        return t;
    }();
    return table;
}

// The base class is built first, so its arguments come from the table parameter, not from m_table,
// which is not bound yet.
ArchiveImportDialog::ArchiveImportDialog(fs::path installFolder, media::PanelDialogs& dialogs, const ArchiveImportTable& table)
    : CommonDialog(table.name, table.width, table.height, 6285, 9135)
    , m_installFolder(std::move(installFolder))
    , m_dialogs(dialogs)
    , m_table(table)
{
    m_drives = add<forms::ComboBox>("Drive1");
    place(*m_drives, 600, 1080, 5535, 345);
    m_drives->setProperty("Style", 2);
    m_folders = common::boxedList(*this, "Picture1", "Dir1", 600, 1560, 5510, 3380, 3405);
    m_files = common::boxedList(*this, "Picture2", "File1", 600, 5160, 5510, 3380, 3405);
    QFont fileFont(QStringLiteral("Arial"));
    fileFont.setPointSizeF(9);
    fileFont.setBold(true);
    m_files->setFont(fileFont);
    // FolderLists takes references to the three widgets, so they must exist by now.
    m_lists = std::make_unique<common::FolderLists>(*m_drives, *m_folders, *m_files);
    m_lists->setPatterns("*.kkg");
    const int captions[2] = { CloseText, ImportText };
    for (int i = 0; i < 2; ++i) {
        auto* button = add<controls::FlatBtn>("Label1", i);
        // Button 0 closes and sits at the top; button 1 imports and sits where the table says.
        place(*button, 600, i == 0 ? 600 : m_table.importTop, 5535, 345);
        common::styleChooserButton(*button);
        // The caption is "!" and a text number, here "!2" and "!139", until load() applies the
        // language captions.
        button->setCaption(base::TextView("!" + std::to_string(captions[i])));
        // i is captured by value, as the loop variable is gone when the click comes.
        button->on("Click", [this, i](forms::Event&) {
            if (i == 0)
                closeDialog();
            else
                importChosen();
        });
    }
    m_drives->on("Click", [this](forms::Event&) {
        // A drive change made by the lists themselves must not open the drive again.
        if (!m_lists->settingDrive())
            m_lists->openChosenDrive();
    });
    common::onItemDoubleClick(*m_folders, [this] { m_lists->openEntry(m_folders->listIndex()); });
}

// Defined here because the header just declares FolderLists, and unique_ptr needs the complete
// type to delete it.
ArchiveImportDialog::~ArchiveImportDialog() = default;

void ArchiveImportDialog::load(base::TextView startFolder)
{
    common::ApplyLanguageCaptions(*this);
    // The folder comes first: the drive shown is derived from it.
    m_lists->setFolder(startFolder);
    m_lists->showDriveOfFolder();
    roundCorners();
}

void ArchiveImportDialog::importChosen()
{
    const base::Text chosen = m_lists->selectedFile();
    if (chosen.empty())
        return;
    // The table's prefixes are lower case, so the name must be too before they are compared. The
    // copy gets the lower-case name as well.
    const base::Text name = base::lowerCase(chosen);
    // The four-character prefix is not shown: a name of ten characters shows its last six, one of
    // four or fewer shows nothing.
    const base::Text shown = common::CapitalizeFirst(name.size() > 4 ? name.substr(4) : base::Text());
    const auto text = [](int n) { return common::languageText(n); };
    if (!m_dialogs.confirm(text(ImportText) + " : " + shown, text(CancelText)))
        return;
    // The first row whose prefix fits wins, so the order of the rows matters if one prefix begins
    // another.
    const auto row = std::find_if(m_table.rows.begin(), m_table.rows.end(),
        [&](const ArchiveImportTable::Row& r) { return name.starts_with(base::TextView(r.prefix)); });
    // A name with an unknown prefix ends the import without a message, after the question was
    // answered.
    if (row == m_table.rows.end())
        return;
    // An archive of that name in any letter case is the one replaced.
    const fs::path target = base::entryPath(m_installFolder / "archive" / row->folder, name);
    std::error_code error;
    if (fs::exists(target, error)) {
        // Replacing takes a second confirmation; refusing it leaves the old archive untouched.
        m_dialogs.showLanguageText(ExistsText);
        if (!m_dialogs.confirm(text(ReplaceText) + " : " + shown, text(CancelText)))
            return;
    }
    // The copy replaces the old archive only once it is whole.
    fs::create_directories(target.parent_path(), error);
    std::string bytes;
    // The source is found by the name as listed, since letter case counts on Linux, not by the
    // lower-case one. The message appears when both reading and writing succeed.
    if (base::readWholeFile(base::fileNamePath(m_lists->pathOf(chosen)), bytes) && base::writeWholeFile(target, bytes))
        m_dialogs.showLanguageText(InstalledText);
    m_lists->refreshFiles();
}

}

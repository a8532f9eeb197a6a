// The commands of the documents panel's two menus.

#include "documents/panel/documents_panel.h"

#include "base/install_folder.h"
#include "base/text_encoding.h"
#include "documents/panel/favourites_pane.h"
#include "documents/panel/format_bar.h"
#include "documents/panel/panel_dialogs.h"
#include "documents/panel/panel_texts.h"
#include "documents/protected_document.h"

#include "base/replacing_file.h"
#include "base/text.h"
#include "common/print_preview.h"
#include "controls/flat_button.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"
#include "gfx/picture.h"
#include "qttext/qt_text.h"
#include "richtext/rich_text_box.h"
#include "textart/text_art_designer.h"

#include <QApplication>
#include <QListWidget>
#include <QStorageInfo>
#include <QTextEdit>

namespace documents {

namespace fs = std::filesystem;

namespace {

constexpr int SavedText = 120;
constexpr int ChooseProgramText = 116;
constexpr int ChooseThemeText = 128;
// The print preview's number for the documents panel's text.
constexpr std::int16_t PreviewSource = 6;
constexpr int FailedText = 359;

}

void DocumentsPanel::runCommand(const QString& key, bool management)
{
    if (key == "fermer") {
        closePanel();
    } else if (key == "doc") {
        m_favourites->hide();
        showDocumentCommandEntries(true);
        showDecipherEntries(false);
        m_root = m_settings.installFolder / "documentation";
        m_mode = FolderMode::Library;
        resetDocumentEditor();
    } else if (key == "mesdoc") {
        m_favourites->show();
        m_favourites->raise();
        m_close->raise();
        showDocumentCommandEntries(false);
    } else if (key == "decrypte") {
        decipher();
    } else if (key == "stocker") {
        store(management);
    } else if (key == "supprimer") {
        remove();
    } else if (key == "ctheme") {
        createGroup();
    } else if (key == "eftheme") {
        removeGroup();
    } else if (key == "imprime") {
        print();
    } else if (key == "image") {
        insertPicture();
    } else if (key == "titre") {
        auto& designer = textart::Frmedit1::instance();
        designer.chemin.clear();
        designer.tmpx = 0;
        designer.tmpy = 0;
        designer.mode = 0;
        designer.installFolder = m_settings.installFolder;
        designer.document = m_document;
        designer.Show();
        designer.document = nullptr;
        m_document->editor()->setFocus(Qt::OtherFocusReason);
    } else if (key == "docu") {
        if (m_settings.openDocumentation)
            m_settings.openDocumentation();
    } else if (key == "fichier") {
        QApplication::processEvents();
        if (m_settings.openFileManager)
            m_settings.openFileManager();
        QApplication::processEvents();
    }
}

void DocumentsPanel::closePanel()
{
    m_favourites->hide();
    showDocumentCommandEntries(true);
    showDecipherEntries(false);
    if (!m_documentsMenu)
        hide();
}

void DocumentsPanel::decipher()
{
    const TreeGroup* group = selectedGroup();
    if (m_mode != FolderMode::Favourites || !group)
        return;
    const base::Text name = base::trimBlanks(selectedEntryName());
    if (name.empty())
        return;
    const fs::path path = companionDocument(m_root, group->name, name);
    std::error_code error;
    if (fs::is_regular_file(path, error))
        openProtected(path);
}

void DocumentsPanel::store(bool management)
{
    // A document with nowhere to go says so rather than be lost in silence.
    const TreeGroup* group = selectedGroup();
    if (!group) {
        m_dialogs->showText(ChooseThemeText);
        return;
    }
    base::Text name;
    if (m_mode == FolderMode::Favourites) {
        name = selectedEntryName();
        if (base::trimBlanks(name).empty()) {
            m_dialogs->showText(ChooseProgramText);
            return;
        }
    } else {
        const auto typed = m_dialogs->prompt(languageText(39), m_selection.caption, false, false);
        if (!typed)
            return;
        name = *typed;
    }
    name = base::trimBlanks(name);
    if (name.empty())
        return;
    const int groupNumber = m_selection.groupNumber;
    const auto addEntry = [&] {
        TreeGroup& g = m_groups[static_cast<std::size_t>(groupNumber - 1)];
        const TreeEntry entry { g.key + ":" + keyOf(name), capitalizeFirst(name), name };
        for (const TreeEntry& held : g.entries)
            if (held.key == entry.key)
                return;
        g.entries.push_back(entry);
        addEntryWidget(groupNumber, entry);
    };
    bool saved = false;
    if (!management && m_mode == FolderMode::Favourites) {
        const fs::path package = base::entryPath(groupFolder(m_root, m_mode, group->name, languageText(17)), name + "-rla");
        saved = m_document->saveFile(package / "Doc.rtf");
    } else if (!management) {
        const fs::path path = base::entryPath(base::entryPath(m_root, group->name), name + ".rtf");
        std::error_code error;
        if (!fs::exists(path, error))
            addEntry();
        saved = m_document->saveFile(path);
    } else {
        const fs::path path = companionDocument(m_root, group->name, name);
        std::error_code error;
        const bool isNew = !fs::exists(path, error);
        int choice = 6;
        if (m_mode == FolderMode::Favourites) {
            choice = m_dialogs->choose(0, languageText(198), languageText(199), {});
            if (choice == 0) {
                m_document->editor()->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        if (choice == 7) {
            // A cancelled password writes nothing and says nothing.
            if (!protect(path))
                return;
            saved = true;
        } else {
            saved = m_document->saveFile(path);
        }
        if (isNew)
            addEntry();
    }
    m_dialogs->showText(saved ? SavedText : FailedText);
}

base::Text DocumentsPanel::selectedEntryName() const
{
    const TreeGroup* group = selectedGroup();
    if (group && m_selection.number >= 1 && m_selection.number <= static_cast<int>(group->entries.size()))
        return group->entries[static_cast<std::size_t>(m_selection.number - 1)].name;
    return m_selection.caption;
}

void DocumentsPanel::remove()
{
    const TreeGroup* group = selectedGroup();
    if (!group || m_selection.number < 1 || m_selection.number > static_cast<int>(group->entries.size()))
        return;
    const TreeEntry& entry = group->entries[static_cast<std::size_t>(m_selection.number - 1)];
    // In a favourites folder only the companion document goes; the program stays.
    const fs::path path = m_mode == FolderMode::Library ? entryDocument(m_root, m_mode, group->name, entry.name, {})
                                                        : companionDocument(m_root, group->name, entry.name);
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return;
    if (m_dialogs->choose(0, languageText(25) + " : " + m_selection.caption, languageText(18), {}) != 7)
        return;
    fs::remove(path, error);
    const int groupNumber = m_selection.groupNumber;
    const int number = m_selection.number;
    auto& entries = m_groups[static_cast<std::size_t>(groupNumber - 1)].entries;
    entries.erase(entries.begin() + (number - 1));
    m_tree->removeItem(groupNumber, number);
    m_selection.key.clear();
    m_selection.caption.clear();
    m_selection.number = 0;
}

void DocumentsPanel::createGroup()
{
    const auto typed = m_dialogs->prompt(languageText(23), {}, false, false);
    if (!typed)
        return;
    const base::Text name = base::trimBlanks(*typed);
    std::error_code error;
    if (name.empty() || fs::exists(base::entryPath(m_root, name), error) || !fs::create_directory(m_root / base::fileNamePath(name), error))
        return;
    m_groups.push_back({ keyOf(name), capitalizeFirst(name), name, {} });
    addGroupWidget(m_groups.back());
    clearSelection();
}

void DocumentsPanel::removeGroup()
{
    const TreeGroup* group = selectedGroup();
    if (!group)
        return;
    if (m_dialogs->choose(0, languageText(25) + " : " + group->caption, languageText(18), {}) != 7)
        return;
    deleteFolder(base::entryPath(m_root, group->name));
    const int number = m_selection.groupNumber;
    m_tree->removeBar(number);
    m_groups.erase(m_groups.begin() + (number - 1));
    clearSelection();
}

void DocumentsPanel::print()
{
    if (base::trimBlanks(base::TextView(m_document->text())).empty()) {
        m_dialogs->showText(118);
        return;
    }
    common::Frmimp& preview = common::Frmimp::instance();
    // The section marks of program documentation are not printed.
    preview.setSource(PreviewSource, common::Frmimp::rtfSource([this] { return m_document->rtf(); }, true));
    preview.oui = PreviewSource;
    preview.Show();
    preview.setSource(PreviewSource, {});
}

void DocumentsPanel::insertPicture()
{
    const int choice = m_dialogs->choose(2, languageText(171), languageText(18), languageText(200));
    if (choice == 7 && m_settings.openImageEditor) {
        // Nothing of the editor's picture goes into the document.
        m_settings.openImageEditor();
        return;
    }
    if (choice != 6)
        return;
    const QString drive = QStorageInfo(qttext::pathToQString(m_settings.installFolder)).rootPath();
    const auto chosen = m_dialogs->choosePicture(drive.isEmpty() ? m_settings.installFolder : qttext::pathFromQString(drive),
        "*.cbm;*.jpg;*.bmp;*.gif;*.wmf");
    m_document->editor()->setFocus(Qt::OtherFocusReason);
    std::error_code error;
    if (!chosen || !fs::is_regular_file(*chosen, error))
        return;
    // A file that is no picture inserts nothing.
    const QImage picture = gfx::loadPicture(*chosen);
    if (!picture.isNull())
        m_document->insertPicture(picture);
}

bool DocumentsPanel::protect(const fs::path& path)
{
    const auto typed = m_dialogs->prompt(languageText(196), m_lastPassword, true, true);
    if (!typed || base::trimBlanks(*typed).empty())
        return false;
    m_lastPassword = base::trimBlanks(*typed);
    const std::string bytes = protectDocument(m_document->rtf(), transformedPassword(m_lastPassword), m_cipher);
    return base::writeWholeFile(path, bytes);
}

void DocumentsPanel::openProtected(const fs::path& path)
{
    std::string bytes;
    if (!base::readWholeFile(path, bytes) || isPlainDocument(bytes))
        return;
    const auto typed = m_dialogs->prompt(languageText(196), m_lastPassword, true, false);
    if (!typed || base::trimBlanks(*typed).empty())
        return;
    m_lastPassword = base::trimBlanks(*typed);
    const OpenedDocument opened = openProtectedDocument(bytes, transformedPassword(m_lastPassword), m_cipher);
    if (opened.status == OpenStatus::Refused) {
        m_dialogs->showText(197);
        m_lastPassword.clear();
        return;
    }
    if (opened.status == OpenStatus::Empty)
        return;
    m_document->editor()->setFocus(Qt::OtherFocusReason);
    m_document->select(0, 0);
    m_document->setRtf(opened.rtf);
}

}

// The instruction assistant's notes: the note themes and their notes, a note opened, and the
// notes' commands (a theme created or deleted, a note created, renamed, stored or deleted).

#include "editor/instruction_assistant.h"

#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "editor/editor_dialogs.h"
#include "editor/editor_texts.h"
#include "editor/program_lists.h"
#include "forms/control.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>

namespace editor {

using common::languageText;
namespace fs = std::filesystem;

namespace {

// Language texts of the notes.
enum NoteText {
    CreateTheme = 23,
    Note = 34,
    Themes = 35,
    DeleteTheme = 36,
    Rename = 37,
    NewFile = 38,
    StoreText = 39,
    TooLarge = 127,
    FileExists = 183,
};

constexpr int NoteSizeLimit = 65000;

}

void InstructionAssistant::listNoteCategories()
{
    m_combo5->clear();
    m_combo6->clear();
    const auto root = notesFolder();
    std::error_code error;
    if (!fs::exists(root, error)) {
        QCoreApplication::processEvents();
        fs::create_directories(root, error);
        QCoreApplication::processEvents();
        return;
    }
    for (const auto& name : listFolderNames(root))
        if (isListableFolder(root / base::fileNamePath(base::TextView(name))))
            m_combo6->addItem(qttext::toQString(common::CapitalizeFirst(base::TextView(base::trimBlanks(base::TextView(name))))));
}

void InstructionAssistant::listNotes()
{
    m_combo5->clear();
    const auto category = shownText(m_combo6);
    if (category.empty() || !isPlainName(category))
        return;
    const auto folder = foundEntry(notesFolder(), category);
    for (const auto& name : listFolderNames(folder)) {
        std::error_code error;
        const auto lower = base::lowerCase(name);
        if (lower.ends_with(".txt") && fs::is_regular_file(folder / base::fileNamePath(base::TextView(name)), error)) {
            std::string shown = lower;
            for (auto at = shown.find(".txt"); at != std::string::npos; at = shown.find(".txt"))
                shown.erase(at, 4);
            m_combo5->addItem(qttext::toQString(common::CapitalizeFirst(base::TextView(shown))));
        }
    }
}

void InstructionAssistant::openNote()
{
    const auto category = shownText(m_combo6);
    const auto note = shownText(m_combo5);
    if (category.empty() || note.empty())
        return;
    std::error_code error;
    const auto file = isPlainName(category) && isPlainName(note) ? foundEntry(foundEntry(notesFolder(), category), note + ".txt") : fs::path();
    if (file.empty() || !fs::is_regular_file(file, error)) {
        m_doc2->setPlainText("Fichier introuvable");
        return;
    }
    const auto size = fs::file_size(file, error);
    if (error || size > NoteSizeLimit || size < 2) {
        m_dialogs.showMessage(common::CapitalizeFirst(languageText(TooLarge)));
        return;
    }
    std::string bytes;
    if (!base::readWholeFile(file, bytes) || bytes.size() < 2)
        return;
    bytes.resize(bytes.size() - 2);
    std::string plain;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            plain += bytes[i];
    m_doc2->setPlainText(qttext::toQString(base::TextView(plain)));
}

void InstructionAssistant::reselectNoteCategory(const std::string& category)
{
    listNoteCategories();
    m_combo6->setEditText(qttext::toQString(base::TextView(category)));
    listNotes();
}

void InstructionAssistant::openNoteNamed(const std::string& name)
{
    m_combo5->setEditText(qttext::toQString(base::TextView(name)));
    openNote();
}

void InstructionAssistant::runNotesCommand()
{
    auto noteText = [this] {
        std::string text;
        for (const char c : qttext::fromQString(m_doc2->toPlainText())) {
            if (c == '\n')
                text += '\r';
            text += c;
        }
        return text + "\r\n";
    };
    auto askName = [this](int caption, const std::string& initial) -> std::string {
        const auto typed = m_dialogs.askName(languageText(caption), base::TextView(initial));
        return typed ? base::trimBlanks(*typed).bytes() : std::string();
    };
    const auto root = notesFolder();
    const auto category = shownText(m_combo6);
    const auto note = shownText(m_combo5);
    std::error_code error;
    const auto first = m_dialogs.chooseAmong(2, { languageText(Note), languageText(Cancel), languageText(Themes) });
    if (first == 7) {
        const auto second = m_dialogs.chooseAmong(1, { languageText(CreateTheme), languageText(DeleteTheme), languageText(Rename), languageText(Cancel) });
        const auto folder = isPlainName(category) ? foundEntry(root, category) : fs::path();
        switch (second) {
        case 6: {
            const auto name = askName(CreateTheme, "");
            if (name.empty() || !isPlainName(name) || fs::exists(foundEntry(root, name), error))
                return;
            fs::create_directories(root / base::fileNamePath(base::TextView(name)), error);
            reselectNoteCategory(name);
            m_doc2->clear();
            return;
        }
        case 7:
            if (category.empty())
                return;
            if (folder.empty() || !fs::is_directory(folder, error)) {
                listNoteCategories();
                return;
            }
            if (!m_dialogs.choose(languageText(Delete) + " : " + base::TextView(category), languageText(Cancel)))
                return;
            base::emptyFolder(folder);
            if (fs::exists(folder, error))
                base::removeFolderTree(folder);
            listNoteCategories();
            m_doc2->clear();
            return;
        case 8: {
            if (category.empty())
                return;
            if (folder.empty() || !fs::is_directory(folder, error)) {
                listNoteCategories();
                return;
            }
            if (!m_dialogs.choose(languageText(Rename) + " : " + base::TextView(category), languageText(Cancel)))
                return;
            const auto name = askName(Rename, category);
            if (name.empty() || !isPlainName(name) || base::equalsIgnoringCase(base::TextView(name), base::TextView(category)))
                return;
            base::renameWithShell(folder, root / base::fileNamePath(base::TextView(name)));
            const auto remembered = note;
            reselectNoteCategory(name);
            if (!remembered.empty())
                openNoteNamed(remembered);
            else
                m_doc2->clear();
            return;
        }
        default:
            return;
        }
    }
    if (first != 6)
        return;
    if (category.empty()) {
        m_dialogs.showMessage(common::CapitalizeFirst(languageText(ChooseTheme)));
        return;
    }
    if (!isPlainName(category))
        return;
    const auto folder = foundEntry(root, category);
    const auto second = m_dialogs.chooseAmong(3, { languageText(NewFile), languageText(StoreText), languageText(Rename), languageText(Delete), languageText(Cancel) });
    const auto noteFile = [&](const std::string& name) { return foundEntry(folder, name + ".txt"); };
    switch (second) {
    case 6: {
        const auto name = askName(NewFile, "");
        if (name.empty() || !isPlainName(name))
            return;
        if (fs::is_regular_file(noteFile(name), error)) {
            m_dialogs.showMessage(common::CapitalizeFirst(languageText(FileExists)));
            return;
        }
        base::writeWholeFile(folder / base::fileNamePath(base::TextView(name + ".txt")), noteText());
        reselectNoteCategory(category);
        openNoteNamed(name);
        return;
    }
    case 7:
        if (note.empty() || !isPlainName(note))
            return;
        if (!m_dialogs.choose(languageText(Store) + " : " + base::TextView(note), languageText(Cancel)))
            return;
        base::writeWholeFile(noteFile(note), noteText());
        reselectNoteCategory(category);
        openNoteNamed(note);
        return;
    case 8: {
        if (note.empty() || !isPlainName(note))
            return;
        if (!fs::is_regular_file(noteFile(note), error)) {
            listNoteCategories();
            return;
        }
        if (!m_dialogs.choose(languageText(Rename) + " : " + base::TextView(note), languageText(Cancel)))
            return;
        const auto name = askName(Rename, note);
        if (name.empty() || !isPlainName(name) || base::equalsIgnoringCase(base::TextView(name), base::TextView(note)))
            return;
        base::renameWithShell(noteFile(note), folder / base::fileNamePath(base::TextView(name + ".txt")));
        reselectNoteCategory(category);
        openNoteNamed(name);
        return;
    }
    case 9:
        if (note.empty() || !isPlainName(note))
            return;
        if (!fs::is_regular_file(noteFile(note), error)) {
            listNoteCategories();
            return;
        }
        if (!m_dialogs.choose(languageText(Delete) + " : " + base::TextView(note), languageText(Cancel)))
            return;
        fs::remove(noteFile(note), error);
        m_doc2->clear();
        reselectNoteCategory(category);
        return;
    default:
        return;
    }
}

}

/*
 * Shows the resource folder as a tree of groups and files, opens a chosen file in a picture, text
 * or rich-text viewer, and adds, deletes, packs and restores resources. A click stores the key and
 * number of the group or entry, and the buttons act on that stored selection. Keys lead back to
 * disk through entryPath and groupFolder. Methods that change the disk also bring the tree into
 * line, and those that make the stored numbers stale clear the selection.
 */
#include "workshop/resources_panel.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "base/zim_archive.h"
#include "base/path_checks.h"
#include "common/file_chooser.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "qttext/qt_text.h"
#include "gfx/picture.h"
#include "richtext/rich_text_box.h"
#include "workshop/c_compiler.h"
#include "workshop/folder_tree.h"
#include "workshop/source_models_panel.h"
#include "workshop/texts.h"
#include "workshop/toolbox_tree.h"
#include "workshop/workshop_layout.h"
#include "workshop/workshop_state.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace workshop {

namespace fs = std::filesystem;

namespace {

constexpr int BarThickness = 13; // 195 twips
// All three channels are equal, so this grey reads the same whether red or blue comes first; the
// QColor used for an empty rich text is the same shade.
constexpr std::uint32_t ViewerGrey = 0xDFDFDF;
constexpr std::uint32_t ViewerGround = 0x303030;

// The package folder is emptied and removed only inside the install folder's deletable roots.
void wipeFolder(const fs::path& folder)
{
    // The folder itself goes too, so emptyGroup and restore create it again after this call, while
    // deleteGroup leaves it gone.
    base::emptyFolder(folder);
    if (base::isFolder(folder))
        base::removeFolderTree(folder);
}

}

PictureScroller::PictureScroller(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("picScrollbox");
    setAutoFillBackground(true);
    m_picture = new QLabel(this);
    m_picture->setObjectName("Picimage");
    m_picture->hide();
    m_horizontal = new QScrollBar(Qt::Horizontal, this);
    m_horizontal->setObjectName("HscScroll");
    m_vertical = new QScrollBar(Qt::Vertical, this);
    m_vertical->setObjectName("VscScroll");
    m_horizontal->setSingleStep(32);
    m_vertical->setSingleStep(32);
    m_horizontal->hide();
    m_vertical->hide();
    // Scrolling moves the label inside the box: with m_home.x() at 0, a value of 32 puts the
    // picture at x = -32. Each bar changes its own axis and keeps the other.
    connect(m_horizontal, &QScrollBar::valueChanged, this, [this](int value) { m_picture->move(m_home.x() - value, m_picture->y()); });
    connect(m_vertical, &QScrollBar::valueChanged, this, [this](int value) { m_picture->move(m_picture->x(), m_home.y() - value); });
}

void PictureScroller::showNothing()
{
    m_picture->hide();
    m_picture->move(0, 0);
    m_picture->clear();
    m_picture->resize(7, 7);
    m_home = {};
    placeBars();
}

// Returns false for a file that can't be read as a picture, and what was shown before then stays.
bool PictureScroller::showPicture(const fs::path& file)
{
    QImageReader reader(qttext::pathToQString(file));
    // The format is taken from the file's content, so a PNG named "logo.jpg" still opens.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    m_picture->hide();
    m_picture->move(0, 0);
    m_picture->setPixmap(QPixmap::fromImage(image));
    m_picture->resize(image.size());
    common::runPendingMessages();
    // The size is read after the pending messages have run, so that a resize handled there is
    // taken into account.
    const int boxWidth = width() - BarThickness;
    const int boxHeight = height() - BarThickness;
    // Centres a picture smaller than the box and starts a larger one at 0. In a box 400 wide, 387
    // are left beside the bar, so a picture 100 wide starts at (387 - 100) / 2 = 143.
    m_home = { image.width() < boxWidth ? (boxWidth - image.width()) / 2 : 0,
        image.height() < boxHeight ? (boxHeight - image.height()) / 2 : 0 };
    m_picture->move(m_home);
    // The picture must be shown before placeBars, which gives a hidden picture no bars.
    m_picture->show();
    placeBars();
    return true;
}

void PictureScroller::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBars();
}

void PictureScroller::placeBars()
{
    const int w = width();
    const int h = height();
    // isHidden tells whether the label itself was hidden, so the test also holds while the panel
    // around it is not on screen. Room for a bar is always taken off, even when the other bar is
    // not needed.
    const bool horizontal = w - BarThickness < m_picture->width() && !m_picture->isHidden();
    const bool vertical = h - BarThickness < m_picture->height() && !m_picture->isHidden();
    m_horizontal->setVisible(horizontal);
    m_vertical->setVisible(vertical);
    if (horizontal) {
        // With a box 400 wide, a picture 600 wide and both bars, the maximum is 600 - 400 + 13 =
        // 213. The picture's right edge then stops at 387, where the vertical bar begins. A
        // picture 395 wide without a vertical bar would give -5, hence the floor of 0.
        m_horizontal->setMaximum(std::max(0, m_picture->width() - w + (vertical ? BarThickness : 0)));
        m_horizontal->setGeometry(0, h - BarThickness, w - (vertical ? BarThickness : 0), BarThickness);
        m_horizontal->raise();
    }
    if (vertical) {
        m_vertical->setMaximum(std::max(0, m_picture->height() - h + (horizontal ? BarThickness : 0)));
        m_vertical->setGeometry(w - BarThickness, 0, BarThickness, h - (horizontal ? BarThickness : 0));
        m_vertical->raise();
    }
}

ResourcesPanel::ResourcesPanel(WorkshopState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName("Picture7");
    setAutoFillBackground(true);
    m_tree = new ToolboxTree(this);
    m_tree->setObjectName("Docressource");
    m_pictureViewer = new PictureScroller(this);
    m_textViewer = makeTextViewer(this, "Text2");
    m_textViewer->setFrameShape(QFrame::NoFrame);
    m_richTextViewer = new richtext::RichTextBox(this);
    m_richTextViewer->setObjectName("Text3");
    // Its text is given the light grey below: a dark ground keeps it readable.
    m_richTextViewer->setBackColor(ViewerGround);
    m_rules = makeTreePanelRules(this);
    // Two buttons carry the caption Delete: the first deletes the open file, the sixth the whole
    // group.
    m_buttons = makeTreePanelButtons(this, { { { Delete, [this] { deleteFile(); } }, { Clean, [this] { emptyGroup(); } },
        { Update, [this] { pack(); } }, { Restore, [this] { restore(); } }, { NewTheme, [this] { newGroup(); } },
        { Delete, [this] { deleteGroup(); } }, { Import, [this] { importChosenFile(); } } } });
    connect(m_tree, &ToolboxTree::groupClicked, this, [this](int group) { chooseGroup(group); });
    connect(m_tree, &ToolboxTree::entryClicked, this, [this](int group, int entry) { openEntry(group, entry); });
    showViewer(0);
}

// The three viewers share one rectangle, and showViewer sees to it that at most one of them is
// visible.
void ResourcesPanel::layOut(const TreePanelLayout& l)
{
    placeTreePanel(this, m_tree, m_buttons, m_rules, l);
    place(m_pictureViewer, l.viewer);
    place(m_textViewer, l.viewer);
    place(m_richTextViewer, l.viewer);
}

// Mode 1 is the picture, 2 the plain text and 3 the rich text; another value, 0 by custom here,
// hides all three.
void ResourcesPanel::showViewer(int mode)
{
    m_pictureViewer->setVisible(mode == 1);
    m_textViewer->setVisible(mode == 2);
    m_richTextViewer->setVisible(mode == 3);
}

// Groups and entries are counted from 1, so 0 means that none is chosen, and the button methods
// test for it.
void ResourcesPanel::clearSelection()
{
    m_groupKey.clear();
    m_groupNumber = 0;
    m_entryKey.clear();
    m_entryCaption.clear();
    m_entryNumber = 0;
}

void ResourcesPanel::reloadTree()
{
    m_tree->removeAll();
    clearSelection();
    // The first group becomes the chosen one without a click, while no entry is chosen. An empty
    // tree gives an empty key and number 0.
    m_groupKey = fillFolderTree(*m_tree, m_state.resourceFolder, FolderTreeKind::Resources);
    m_groupNumber = m_groupKey.empty() ? 0 : 1;
}

// "MENUS:LOGO.PNG" becomes "menus/logo.png" and is split at the slash. Folder and file are looked
// up one after the other, so each may be spelled in another letter case on disk. A key without ':'
// gives an empty path.
fs::path ResourcesPanel::entryPath(const std::string& key) const
{
    const std::string relative = base::lowerCase(base::trimBlanks(base::TextView(entryRelativePath(key)))).bytes();
    const auto slash = relative.find('/');
    if (slash == std::string::npos)
        return {};
    return base::entryPath(base::entryPath(m_state.resourceFolder, base::TextView(relative.substr(0, slash))), base::TextView(relative.substr(slash + 1)));
}

// Gives an empty path when no group is chosen or its key is not a single folder name. Callers must
// test for that before they wipe or copy anything.
fs::path ResourcesPanel::groupFolder() const
{
    const base::Text name = common::CapitalizeFirst(base::TextView(base::lowerCase(m_groupKey)));
    if (name.empty() || !base::isBareName(name))
        return {};
    return base::entryPath(m_state.resourceFolder, base::TextView(base::lowerCase(name)));
}

// The entry opened before stays the stored one, even if it belongs to another group; deleteFile
// allows for this.
void ResourcesPanel::chooseGroup(int group)
{
    m_groupKey = m_tree->groupKey(group);
    m_groupNumber = group;
    showViewer(0);
}

void ResourcesPanel::openEntry(int group, int entry)
{
    m_entryCaption = m_tree->entryCaption(group, entry);
    m_entryKey = m_tree->entryKey(group, entry);
    m_entryNumber = entry;
    // Entry 0 clears the way for no file: the chosen group and the viewer stay as they are.
    if (entry == 0)
        return;
    m_groupKey = m_tree->groupKey(group);
    m_groupNumber = group;
    const fs::path path = entryPath(m_entryKey);
    const std::string name = base::lowerCase(base::fileNameText(path.filename()).bytes());
    // The last three characters choose the viewer, which is why "index.html" is matched as "tml"
    // and "app.js" as ".js". A name shorter than three characters is compared whole.
    const std::string kind = name.size() >= 3 ? name.substr(name.size() - 3) : name;
    if (kind == "jpg" || kind == "bmp" || kind == "gif" || kind == "png") {
        showViewer(1);
        if (base::isFile(path))
            m_pictureViewer->showPicture(path);
        else
            m_pictureViewer->showNothing();
    } else if (kind == "txt" || kind == "dat" || kind == "php" || kind == "htm" || kind == "tml" || kind == ".js"
        || kind == "asm" || kind == "mic") {
        showViewer(2);
        const auto text = base::isFile(path) ? readViewedFile(path) : std::nullopt;
        m_textViewer->setPlainText(text ? qttext::toQString(base::TextView(*text)) : QString());
    } else if (kind == "rtf") {
        showViewer(3);
        auto* editor = m_richTextViewer->editor();
        editor->setFocus();
        if (base::isFile(path)) {
            m_richTextViewer->loadFile(path);
            // The whole text is selected to recolour it for the dark ground, then deselected. The
            // change stays in the viewer, since this panel does not save the text, and the file
            // keeps its own colours.
            m_richTextViewer->select(0, static_cast<int>(m_richTextViewer->text().size()));
            m_richTextViewer->setSelectionColour(ViewerGrey);
            m_richTextViewer->select(0, 0);
        } else {
            m_richTextViewer->setText({});
            QTextCharFormat format;
            format.setFontFamilies({ "Arial" });
            format.setFontPointSize(10);
            format.setForeground(QColor(0xDF, 0xDF, 0xDF));
            editor->setCurrentCharFormat(format);
        }
        editor->moveCursor(QTextCursor::End);
    } else {
        showViewer(0);
    }
}

void ResourcesPanel::deleteFile()
{
    if (m_groupNumber == 0 || m_entryNumber == 0)
        return;
    const fs::path path = entryPath(m_entryKey);
    // A file already gone from disk ends the method here, before the question, and its entry stays
    // in the tree.
    if (path.empty() || !base::isFile(path))
        return;
    if (!confirmAction(languageText(Delete) + " : " + base::TextView(m_entryCaption)))
        return;
    std::error_code error;
    fs::remove(path, error);
    // The entry goes from the group that holds it, whichever group was clicked since.
    const auto [group, entry] = m_tree->findEntry(m_entryKey);
    m_tree->removeEntry(group, entry);
    m_tree->update();
    m_entryKey.clear();
    m_entryCaption.clear();
    m_entryNumber = 0;
}

void ResourcesPanel::emptyGroup()
{
    // The viewer is hidden before the question, so it stays closed even if the user declines.
    showViewer(0);
    if (m_groupNumber == 0)
        return;
    const fs::path folder = groupFolder();
    if (folder.empty() || !base::isFolder(folder))
        return;
    if (!confirmAction(languageText(Clean) + " : " + common::CapitalizeFirst(base::TextView(base::lowerCase(base::trimBlanks(base::TextView(m_groupKey)))))))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    wipeFolder(folder);
    QApplication::restoreOverrideCursor();
    std::error_code error;
    // wipeFolder removed the folder as well; without a new one the group would remain in the tree
    // with no place on disk.
    fs::create_directories(folder, error);
    // Counting down keeps the numbers of the entries still to be removed valid.
    for (int e = m_tree->entryCount(m_groupNumber); e >= 1; --e)
        m_tree->removeEntry(m_groupNumber, e);
    clearSelection();
}

void ResourcesPanel::pack()
{
    const fs::path folder = m_state.resourceFolder;
    if (!base::isFolder(folder))
        return;
    // += adds the text without a separator, so a folder "x/pack" has its archive beside it as
    // "x/pack.bin", not inside it.
    const fs::path archive = fs::path(folder) += ".bin";
    // The new pack replaces the old one only once it is whole; an empty folder writes none.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto written = base::zim::writeArchive(folder, archive, [](int, int) { common::runPendingMessages(); });
    QApplication::restoreOverrideCursor();
    // Success needs both no error and at least one file written, so packing an empty folder
    // reports EndedOnError.
    showLanguageText(written.error.empty() && written.written > 0 ? ArchiveCreated : EndedOnError);
}

void ResourcesPanel::restore()
{
    showViewer(0);
    const fs::path folder = m_state.resourceFolder;
    const fs::path archive = fs::path(folder) += ".bin";
    if (!base::isFolder(folder) || !base::isFile(archive))
        return;
    // The folder is wiped only for a pack that can be read whole.
    if (!base::zim::readIndex(archive)) {
        showLanguageText(EndedOnError);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The folder is replaced, not merged: resources added since the last pack are lost unless the
    // archive holds them.
    wipeFolder(folder);
    std::error_code error;
    fs::create_directories(folder, error);
    common::runPendingMessages();
    base::zim::extractArchive(archive, folder, [](int, int) { common::runPendingMessages(); });
    QApplication::restoreOverrideCursor();
    // The stored keys and numbers belong to the old tree, so it is built again from the extracted
    // files.
    reloadTree();
    showLanguageText(ArchiveExtracted);
}

void ResourcesPanel::newGroup()
{
    showViewer(0);
    const auto typed = askText(languageText(CreateTheme));
    if (!typed)
        return;
    const std::string name = base::trimBlanks(*typed).bytes();
    if (!isTypedName(name))
        return;
    const fs::path folder = m_state.resourceFolder / base::fileNamePath(base::TextView(name));
    std::error_code error;
    // Tests both the exact spelling and what entryPath finds, so "Menus" is refused when "menus"
    // exists.
    if (fs::exists(folder, error) || fs::exists(base::entryPath(m_state.resourceFolder, base::TextView(name)), error))
        return;
    // create_directories returns true only when it made a folder, so the tree gets no group for a
    // folder that could not be created.
    if (!fs::create_directories(folder, error))
        return;
    // The key is in upper case and the caption capitalised, as fillFolderTree makes them, so the
    // group looks the same after a reload.
    m_tree->addGroup(base::upperCase(name), common::CapitalizeFirst(base::TextView(base::lowerCase(name))).bytes(), -1);
    clearSelection();
}

void ResourcesPanel::deleteGroup()
{
    showViewer(0);
    if (m_groupNumber == 0)
        return;
    const fs::path folder = groupFolder();
    if (folder.empty())
        return;
    if (!confirmAction(languageText(Delete) + " : " + common::CapitalizeFirst(base::TextView(base::lowerCase(m_groupKey)))))
        return;
    wipeFolder(folder);
    m_tree->removeGroup(m_groupNumber);
    // With a group removed, the stored number could point to a different one, so the user must
    // choose again before the next action.
    clearSelection();
}

void ResourcesPanel::importChosenFile()
{
    showViewer(0);
    if (m_groupNumber == 0 || groupFolder().empty())
        return;
    auto& chooser = common::Frmchfichier::instance();
    // The chooser is a shared instance, so folder, file, filters and result are set before each
    // use. It starts in the user's home folder, and only a result of 2 leads to an import.
    chooser.fchemin = base::fileNameText(qttext::pathFromQString(QDir::homePath()));
    chooser.ffichier.clear();
    chooser.ffiltre1 = base::Text("*.*");
    chooser.ffiltre = base::Text("*.*");
    chooser.fopt = 0;
    chooser.installFolder = m_state.installFolder;
    chooser.Show();
    if (chooser.fopt != 2)
        return;
    importFile(base::fileNamePath(base::TextView(chooser.fchemin)) / base::fileNamePath(base::TextView(chooser.ffichier)));
}

void ResourcesPanel::importFile(const fs::path& source)
{
    showViewer(0);
    const fs::path folder = groupFolder();
    const std::string name = base::fileNameText(source.filename()).bytes();
    // The group and the name are tested here as well, so a call that does not come through the
    // chooser keeps the same rules.
    if (m_groupNumber == 0 || folder.empty() || !isTypedName(name))
        return;
    // A file of that name in any letter case is the one replaced.
    const fs::path target = base::entryPath(folder, base::TextView(name));
    std::error_code error;
    // Importing a file from its own place in the group would copy it onto itself, so the copy is
    // skipped. When the target does not exist yet, equivalent gives false and the copy goes ahead.
    if (!fs::equivalent(source, target, error))
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    common::runPendingMessages();
    if (!base::isFile(target))
        return;
    const std::string key = base::upperCase(m_groupKey) + ":" + base::upperCase(name);
    // A replaced file already has its entry, and findEntry gives group 0 when there is none. The
    // key has the form used by fillFolderTree, such as "MENUS:LOGO.PNG", or the existing entry
    // would not be found.
    if (m_tree->findEntry(key).first == 0)
        m_tree->addEntry(m_groupNumber, key, entryCaption(name), 1);
    m_tree->update();
}

}

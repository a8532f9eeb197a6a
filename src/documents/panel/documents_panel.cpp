#include "documents/panel/documents_panel.h"

#include "base/install_folder.h"
#include "base/text_encoding.h"
#include "documents/panel/favourites_pane.h"
#include "documents/panel/format_bar.h"
#include "documents/panel/panel_dialogs.h"
#include "documents/panel/panel_texts.h"

#include "base/system_settings.h"
#include "base/text.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "controls/toolbox_bar.h"
#include "qttext/qt_text.h"
#include "richtext/rich_text_box.h"

#include <QEvent>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace documents {

namespace fs = std::filesystem;

namespace {

// The documents menu's own entries by position 2 to 19 (a null key is a separator); entries 8 to
// 19 are the document commands, 5 and 6 the decipher entries.
struct MenuEntry {
    const char* key;
    int text;
};
constexpr MenuEntry documentsEntries[] = { { "doc", 160 }, { "mesdoc", 194 }, { nullptr, 0 }, { "decrypte", 195 },
    { nullptr, 0 }, { "stocker", 39 }, { "supprimer", 360 }, { nullptr, 0 }, { "titre", 201 }, { "image", 171 },
    { "imprime", 43 }, { nullptr, 0 }, { "ctheme", 373 }, { "eftheme", 374 }, { nullptr, 0 }, { "fichier", 189 },
    { nullptr, 0 } };
constexpr MenuEntry managementEntries[] = { { "ctheme", 23 }, { "eftheme", 36 }, { nullptr, 0 }, { "stocker", 39 },
    { "supprimer", 360 }, { nullptr, 0 }, { "decrypte", 195 } };

}

DocumentsPanel::DocumentsPanel(DocumentsPanelSettings settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(std::move(settings))
    , m_commonDialogs(std::make_unique<CommonPanelDialogs>(m_settings.installFolder))
    , m_dialogs(m_commonDialogs.get())
{
    setObjectName("Picture4");
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    setPalette(back);
    m_cipher.setKey(m_settings.documentKey.empty() ? base::SystemSettings {}.defaultDocumentKey : m_settings.documentKey);
    std::error_code error;
    fs::create_directories(m_settings.installFolder / "documentation", error);
    fs::create_directories(m_settings.installFolder / "mes documents", error);
    m_root = m_settings.installFolder / "documentation";

    m_editorFrame = new controls::Cadres(this);
    m_editorFrame->setObjectName("Cadres1");
    m_editorFrame->setCaption(base::upperCase(languageText(321)));
    m_editorFrame->setALCap(2);
    // The title tab is never wider than the frame: the frame takes its built size first.
    m_editorFrame->resize(10080 / forms::twipsPerPixel, 7680 / forms::twipsPerPixel);
    m_editorFrame->setTitre(6000);
    m_editorFrame->setMDCad(1);
    m_treeFrame = new controls::Cadres(this);
    m_treeFrame->setObjectName("Cadres3");
    m_treeFrame->setTypeCadre(29);
    m_treeFrame->setMDCad(1);

    m_document = new richtext::RichTextBox(this);
    m_document->setObjectName("Textdoc");
    m_format = new FormatBar(*m_document, m_dialogs, m_settings.fontNames, this);

    m_tree = controls::makePanelToolbox(this, "Docmenu");
    m_tree->on("BarClick", [this](forms::Event& event) { clickGroup(event.args.at(0).toInt()); });
    m_tree->on("ItemClick", [this](forms::Event& event) { clickEntry(event.args.at(0).toInt(), event.args.at(1).toInt()); });

    m_managementButton = new QToolButton(this);
    m_managementButton->setObjectName("MMenub6");
    m_managementButton->setText(QStringLiteral("Gestion    "));
    m_managementButton->setToolTip(screenText(370));
    m_managementButton->setPopupMode(QToolButton::InstantPopup);
    m_managementMenu = new QMenu(m_managementButton);
    for (const MenuEntry& entry : managementEntries) {
        if (!entry.key) {
            m_managementMenu->addSeparator();
            continue;
        }
        QAction* action = m_managementMenu->addAction(screenText(entry.text));
        action->setObjectName(entry.key);
        connect(action, &QAction::triggered, this, [this, key = QString(entry.key)] { runCommand(key, true); });
    }
    m_managementButton->setMenu(m_managementMenu);

    m_favourites = new FavouritesPane(m_settings.installFolder / "mes documents", m_dialogs, this);
    connect(m_favourites, &FavouritesPane::folderOpened, this, &DocumentsPanel::openFavouritesFolder);

    m_close = new controls::FlatBtn(this);
    m_close->setObjectName("TTCom2");
    m_close->setCaption("X");
    m_close->setColor(0xE0E0E0);
    m_close->setMouseOnColor(0xF0F0F0);
    m_close->setButtonBackColor(0xFFFFFF);
    m_close->setButtonForeColor(0);
    m_close->setSelectedColor(0);
    m_close->setHColor(1);
    QFont closeFont("Tahoma");
    closeFont.setPointSizeF(8.25);
    closeFont.setBold(true);
    m_close->setCaptionFont(closeFont);
    m_close->on("Click", [this](forms::Event&) {
        if (QAction* close = menuEntry("fermer"))
            close->trigger();
        else
            closePanel();
    });
    showDecipherEntries(false);
    hide();
    if (parent) {
        parent->installEventFilter(this);
        resize(parent->size());
    }
}

bool DocumentsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        resize(parentWidget()->size());
    return QWidget::eventFilter(watched, event);
}

DocumentsPanel::~DocumentsPanel() = default;

void DocumentsPanel::setDialogs(PanelDialogs& dialogs)
{
    m_dialogs = &dialogs;
}

void DocumentsPanel::attachMenu(QMenu* menu)
{
    m_documentsMenu = menu;
    QAction* before = nullptr;
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (actions[i]->isSeparator()) {
            before = i + 1 < actions.size() ? actions[i + 1] : nullptr;
            break;
        }
    for (const MenuEntry& entry : documentsEntries) {
        QAction* action = new QAction(entry.key ? screenText(entry.text) : QString(), menu);
        action->setSeparator(!entry.key);
        if (entry.key) {
            action->setObjectName(entry.key);
            action->setProperty("languageText", entry.text);
            connect(action, &QAction::triggered, this, [this, key = QString(entry.key)] { runCommand(key); });
        }
        menu->insertAction(before, action);
    }
    if (QAction* close = menuEntry("fermer"))
        connect(close, &QAction::triggered, this, [this] { runCommand("fermer"); });
    showDecipherEntries(false);
}

QAction* DocumentsPanel::menuEntry(const QString& key) const
{
    if (!m_documentsMenu)
        return nullptr;
    for (QAction* action : m_documentsMenu->actions())
        if (action->objectName() == key)
            return action;
    return nullptr;
}

void DocumentsPanel::showDocumentCommandEntries(bool shown)
{
    if (!m_documentsMenu)
        return;
    // Positions 8 to 19: from "stocker" to the separator after "fichier".
    const QList<QAction*> actions = m_documentsMenu->actions();
    const int first = actions.indexOf(menuEntry("stocker"));
    for (int i = first; first >= 0 && i < first + 12 && i < actions.size(); ++i)
        actions[i]->setVisible(shown);
}

void DocumentsPanel::showDecipherEntries(bool shown)
{
    const auto showWithSeparator = [shown](QMenu* menu) {
        if (!menu)
            return;
        const QList<QAction*> actions = menu->actions();
        for (int i = 0; i < actions.size(); ++i)
            if (actions[i]->objectName() == "decrypte") {
                actions[i]->setVisible(shown);
                if (i > 0 && actions[i - 1]->isSeparator())
                    actions[i - 1]->setVisible(shown);
            }
    };
    showWithSeparator(m_documentsMenu);
    showWithSeparator(m_managementMenu);
}

void DocumentsPanel::openFromStartBar()
{
    showDecipherEntries(false);
    m_root = m_settings.installFolder / "documentation";
    m_mode = FolderMode::Library;
    resetDocumentEditor();
    m_favourites->fillTree();
    m_favourites->folders()->clear();
    if (parentWidget())
        resize(parentWidget()->size());
    show();
    m_format->blankDocument();
    m_favourites->show();
    m_favourites->raise();
    m_close->raise();
    showDocumentCommandEntries(false);
}

void DocumentsPanel::openFavouritesFolder(const fs::path& folder)
{
    m_root = folder;
    m_mode = FolderMode::Favourites;
    resetDocumentEditor();
    m_favourites->hide();
    showDocumentCommandEntries(true);
    showDecipherEntries(true);
}

void DocumentsPanel::setToolboxPictures(const controls::PictureSource& pictures)
{
    m_tree->setPictures(pictures);
    m_favourites->tree()->setPictures(pictures);
}

void DocumentsPanel::resetDocumentEditor()
{
    m_tree->removeBars();
    m_groups.clear();
    clearSelection();
    if (isVisible())
        m_format->blankDocument();
    fillTree();
}

void DocumentsPanel::fillTree()
{
    m_groups = readDocumentTree(m_root, m_mode, languageText(17));
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        addGroupWidget(m_groups[g]);
        for (const TreeEntry& entry : m_groups[g].entries)
            addEntryWidget(static_cast<int>(g) + 1, entry);
    }
    if (!m_groups.empty()) {
        m_selection.groupKey = m_groups.front().key;
        m_selection.groupNumber = 1;
    }
}

void DocumentsPanel::addGroupWidget(const TreeGroup& group)
{
    m_tree->addBar(group.key, group.caption);
    // A group's entries list small pictures beside their captions.
    m_tree->bar(m_tree->barCount())->listStyle = 1;
}

void DocumentsPanel::addEntryWidget(int group, const TreeEntry& entry)
{
    m_tree->addItem(group, entry.key, entry.caption, 1);
}

void DocumentsPanel::clearSelection()
{
    m_selection = {};
}

bool DocumentsPanel::inMiscellany(const base::Text& groupKey) const
{
    return sameName(groupKey, languageText(17));
}

const TreeGroup* DocumentsPanel::selectedGroup() const
{
    const int n = m_selection.groupNumber;
    return n >= 1 && n <= static_cast<int>(m_groups.size()) ? &m_groups[static_cast<std::size_t>(n - 1)] : nullptr;
}

void DocumentsPanel::clickGroup(int number)
{
    if (number < 1 || number > static_cast<int>(m_groups.size()))
        return;
    // An entry of another group is no longer chosen, so no command acts on it through this group.
    m_selection = { m_groups[static_cast<std::size_t>(number - 1)].key, number, {}, {}, 0 };
}

void DocumentsPanel::clickEntry(int group, int number)
{
    if (group < 1 || group > static_cast<int>(m_groups.size()))
        return;
    const TreeGroup& g = m_groups[static_cast<std::size_t>(group - 1)];
    if (number < 1 || number > static_cast<int>(g.entries.size()))
        return;
    const TreeEntry& entry = g.entries[static_cast<std::size_t>(number - 1)];
    m_selection = { g.key, group, entry.key, entry.caption, number };
    std::error_code error;
    if (m_mode == FolderMode::Favourites) {
        // The program's package folder is made when nothing of its name is there.
        const fs::path package = base::entryPath(groupFolder(m_root, m_mode, g.name, languageText(17)), entry.name + "-rla");
        if (!fs::exists(package, error))
            fs::create_directory(package, error);
    }
    loadDocument(entryDocument(m_root, m_mode, g.name, entry.name, languageText(17)));
}

void DocumentsPanel::loadDocument(const fs::path& path)
{
    m_document->editor()->setFocus(Qt::OtherFocusReason);
    m_document->select(0, 0);
    std::error_code error;
    if (fs::is_regular_file(path, error))
        m_document->loadFile(path);
    else
        m_format->blankDocument();
    m_document->update();
}

void DocumentsPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void DocumentsPanel::layOut()
{
    constexpr int twipsPerPixel = 15;
    m_layout = layOutDocumentsPanel(width() * twipsPerPixel, height() * twipsPerPixel);
    const DocumentsPanelLayout& l = m_layout;
    place(m_close, l.closeButton);
    place(m_managementButton, l.managementMenu);
    place(m_tree, l.tree);
    place(m_document, l.document);
    m_document->editor()->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_document->editor()->setLineWrapColumnOrWidth(pixels({ 0, 0, l.documentWrapWidth, 0 }).width());
    place(m_format->swatch(), l.swatch);
    place(m_format->sizeList(), l.sizeList);
    place(m_format->fontList(), l.fontList);
    place(m_format->buttons(), l.formatBar);
    place(m_editorFrame, l.editorFrame);
    place(m_treeFrame, l.treeFrame);
    m_editorFrame->lower();
    m_treeFrame->lower();
    m_favourites->place(l);
    m_close->raise();
    showDecipherEntries(false);
}

}

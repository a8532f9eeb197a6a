#include "documents/panel/favourites_pane.h"

#include "base/install_folder.h"
#include "base/text_encoding.h"
#include "documents/document_tree.h"
#include "documents/panel/panel_dialogs.h"
#include "documents/panel/panel_texts.h"

#include "base/text.h"
#include "controls/cadres.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"
#include "qttext/qt_text.h"

#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include <optional>

namespace documents {

namespace fs = std::filesystem;

namespace {

}

FavouritesPane::FavouritesPane(fs::path root, PanelDialogs*& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_root(std::move(root))
    , m_dialogs(dialogs)
{
    setObjectName("Picture10");
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    setPalette(back);

    m_folderFrame = new controls::Cadres(this);
    m_folderFrame->setObjectName("Cadres9");
    m_folderFrame->setCaption(base::upperCase(languageText(321)));
    m_folderFrame->setALCap(2);
    // The title tab is never wider than the frame: the frame takes its built size first.
    m_folderFrame->resize(7080 / forms::twipsPerPixel, 7680 / forms::twipsPerPixel);
    m_folderFrame->setTitre(6000);
    m_folderFrame->setMDCad(1);
    m_treeFrame = new controls::Cadres(this);
    m_treeFrame->setObjectName("Cadres12");
    m_treeFrame->setTypeCadre(29);
    m_treeFrame->setMDCad(1);

    m_tree = controls::makePanelToolbox(this, "Docfav");
    m_tree->on("BarClick", [this](forms::Event& event) { clickTheme(event.args.at(0).toInt()); });
    m_tree->on("ItemClick", [this](forms::Event& event) { clickCategory(event.args.at(0).toInt(), event.args.at(1).toInt()); });

    m_folders = new QListWidget(this);
    m_folders->setObjectName("Bbureau3");
    m_folders->setFrameShape(QFrame::NoFrame);
    m_folders->setStyleSheet("QListWidget { background: white; color: #303030; font: bold 12pt Arial; }"
                             "QListWidget::item { height: 38px; padding-left: 30px; }"
                             "QListWidget::item:selected { background: #A0A0A0; }");
    connect(m_folders, &QListWidget::itemDoubleClicked, this, [this] { openSelectedFolder(); });

    m_menuButton = new QToolButton(this);
    m_menuButton->setObjectName("MMenub5");
    m_menuButton->setText(QStringLiteral("Gestion    "));
    m_menuButton->setToolTip(screenText(370));
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(m_menuButton);
    const std::pair<const char*, int> entries[] = { { "creertheme", 23 }, { "suptheme", 36 }, { nullptr, 0 }, { "creercat", 373 },
        { "supcat", 374 }, { nullptr, 0 }, { "creerrep", 375 }, { "suprep", 376 } };
    for (const auto& [key, text] : entries) {
        if (!key) {
            m_menu->addSeparator();
            continue;
        }
        QAction* entry = m_menu->addAction(screenText(text));
        entry->setObjectName(key);
        connect(entry, &QAction::triggered, this, [this, name = QString(key)] { runCommand(name); });
    }
    m_menuButton->setMenu(m_menu);
    hide();
}

void FavouritesPane::place(const DocumentsPanelLayout& l)
{
    documents::place(this, l.favourites);
    documents::place(m_menuButton, l.favouritesMenu);
    documents::place(m_folders, l.folderList);
    documents::place(m_tree, l.favouritesTree);
    documents::place(m_treeFrame, l.favouritesTreeFrame);
    documents::place(m_folderFrame, l.folderFrame);
    m_folderFrame->lower();
    m_treeFrame->lower();
}

void FavouritesPane::addTheme(const base::Text& name)
{
    m_tree->addBar(keyOf(name), capitalizeFirst(name));
    m_tree->bar(m_tree->barCount())->listStyle = 1;
}

void FavouritesPane::addCategory(int theme, const fs::path& folder)
{
    m_tree->addItem(theme, base::fileNameText(folder), capitalizeFirst(base::fileNameText(folder.filename())), 1);
}

void FavouritesPane::removeTheme(int index)
{
    m_tree->removeBar(index);
}

void FavouritesPane::fillTree()
{
    m_tree->removeBars();
    for (const base::Text& name : listedFolders(m_root))
        addTheme(name);
    if (m_tree->barCount() > 0) {
        m_selection.themeKey = m_tree->bar(1)->key;
        m_selection.themeIndex = 1;
    }
    const auto themes = listedFolders(m_root);
    for (std::size_t i = 0; i < themes.size(); ++i) {
        const fs::path folder = m_root / base::fileNamePath(themes[i]);
        for (const base::Text& category : listedFolders(folder))
            addCategory(static_cast<int>(i) + 1, folder / base::fileNamePath(category));
    }
}

void FavouritesPane::clickTheme(int index)
{
    const auto* theme = m_tree->bar(index);
    if (!theme)
        return;
    m_selection.themeKey = theme->key;
    m_selection.themeIndex = index;
    // A category of another theme is no longer chosen.
    m_selection.categoryKey.clear();
    m_selection.categoryCaption.clear();
    m_selection.categoryIndex = 0;
    m_folders->clear();
}

void FavouritesPane::clickCategory(int theme, int index)
{
    const auto* item = m_tree->item(theme, index);
    if (!item)
        return;
    m_selection.categoryKey = item->key;
    m_selection.categoryCaption = item->caption;
    m_selection.categoryIndex = index;
    m_selection.themeKey = m_tree->bar(theme)->key;
    m_selection.themeIndex = theme;
    listFolders();
}

void FavouritesPane::listFolders()
{
    m_folders->clear();
    std::error_code error;
    if (m_selection.themeIndex == 0 || m_selection.categoryIndex == 0 || !fs::is_directory(categoryFolder(), error))
        return;
    for (const base::Text& name : listedFolders(categoryFolder())) {
        auto* item = new QListWidgetItem(qttext::toQString(capitalizeFirst(name)), m_folders);
        item->setData(Qt::UserRole, qttext::toQString(name));
    }
}

void FavouritesPane::openSelectedFolder()
{
    const QListWidgetItem* item = m_folders->currentItem();
    if (!item || !item->isSelected() || m_selection.categoryIndex == 0)
        return;
    const base::Text name = qttext::fromQString(item->data(Qt::UserRole).toString());
    if (base::trimBlanks(name).empty())
        return;
    emit folderOpened(categoryFolder() / base::fileNamePath(name));
}

void FavouritesPane::clearSelection()
{
    m_selection = {};
}

fs::path FavouritesPane::themeFolder() const
{
    return base::entryPath(m_root, m_selection.themeKey);
}

fs::path FavouritesPane::categoryFolder() const
{
    return base::fileNamePath(m_selection.categoryKey);
}

bool FavouritesPane::confirmDeletion(base::TextView name)
{
    return m_dialogs->choose(0, languageText(25) + " : " + name, languageText(18), {}) == 7;
}

void FavouritesPane::runCommand(const QString& key)
{
    std::error_code error;
    const auto ask = [this](int label) -> std::optional<base::Text> {
        const auto entry = m_dialogs->prompt(languageText(label), {}, false, false);
        if (!entry || base::trimBlanks(*entry).empty())
            return std::nullopt;
        return base::trimBlanks(*entry);
    };
    const bool themeChosen = m_selection.themeIndex != 0 && !m_selection.themeKey.empty();
    const bool categoryChosen = themeChosen && m_selection.categoryIndex != 0 && fs::is_directory(categoryFolder(), error);
    if (key == "creertheme") {
        const auto typed = ask(23);
        if (!typed || fs::exists(base::entryPath(m_root, *typed), error) || !fs::create_directory(m_root / base::fileNamePath(*typed), error))
            return;
        addTheme(*typed);
        clearSelection();
        m_folders->clear();
    } else if (key == "suptheme") {
        if (!themeChosen || !confirmDeletion(m_tree->bar(m_selection.themeIndex)->caption))
            return;
        deleteFolder(themeFolder());
        removeTheme(m_selection.themeIndex);
        clearSelection();
        m_folders->clear();
    } else if (key == "creercat") {
        if (!themeChosen)
            return;
        const auto typed = ask(178);
        if (!typed || fs::exists(base::entryPath(themeFolder(), *typed), error) || !fs::create_directory(themeFolder() / base::fileNamePath(*typed), error))
            return;
        addCategory(m_selection.themeIndex, themeFolder() / base::fileNamePath(*typed));
        m_folders->clear();
    } else if (key == "supcat") {
        if (!categoryChosen || !confirmDeletion(m_selection.categoryCaption))
            return;
        deleteFolder(categoryFolder());
        m_tree->removeItem(m_selection.themeIndex, m_selection.categoryIndex);
        m_selection.categoryKey.clear();
        m_selection.categoryCaption.clear();
        m_selection.categoryIndex = 0;
        m_folders->clear();
    } else if (key == "creerrep") {
        if (!categoryChosen)
            return;
        const auto typed = ask(375);
        if (!typed)
            return;
        const base::Text name = capitalizeFirst(base::lowerCase(*typed));
        if (fs::exists(base::entryPath(categoryFolder(), name), error) || !fs::create_directory(categoryFolder() / base::fileNamePath(name), error))
            return;
        listFolders();
    } else if (key == "suprep") {
        const QListWidgetItem* item = m_folders->currentItem();
        if (!categoryChosen || !item || !item->isSelected())
            return;
        const base::Text name = qttext::fromQString(item->data(Qt::UserRole).toString());
        if (!confirmDeletion(qttext::fromQString(item->text())))
            return;
        const fs::path folder = base::entryPath(categoryFolder(), name);
        if (!fs::exists(folder, error))
            return;
        deleteFolder(folder);
        listFolders();
    }
}

}

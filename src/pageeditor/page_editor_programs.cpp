// The programs panel of the page editor: the programs of a desktop's themes,
// of the site and of the page, exported, attached, detached and deleted.

#include "pageeditor/page_editor_window.h"

#include "pageeditor/page_editor_dialogs.h"
#include "pageeditor/site_tree.h"
#include "pageeditor/window_parts.h"

#include "base/bare_name.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "web/program_marker.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>
#include <functional>
#include <system_error>
#include <tuple>
#include <vector>

namespace pageeditor {

namespace fs = std::filesystem;

using common::languageText;
using parts::px;
using parts::withBlanks;

void PageEditorWindow::buildProgramsPanel()
{
    m_programsPanel = new QWidget(this);
    m_programsPanel->setObjectName("Picture4");
    m_programsPanel->setAutoFillBackground(true);
    m_programsPanel->resize(px(13360), px(6930));
    m_programsPanel->hide();
    // The frames lie behind the lists: one around the panel, one around the site and page columns.
    const std::tuple<const char*, int, int, int, int> frames[] = { { "Cadres5", 60, 60, 13240, 6810 }, { "Cadres6", 4620, 420, 8360, 6100 } };
    for (const auto& [name, left, top, width, height] : frames) {
        auto* frame = new controls::Cadres(m_programsPanel);
        frame->setObjectName(name);
        frame->setGeometry(px(left), px(top), px(width), px(height));
        frame->setMDCad(1);
        frame->setTransparence(1);
    }
    auto list = [this](const char* name, int left, int top, int height) {
        auto* widget = new QListWidget(m_programsPanel);
        widget->setObjectName(name);
        widget->setGeometry(px(left), px(top), px(4030), px(height));
        return widget;
    };
    m_desktops = new QComboBox(m_programsPanel);
    m_desktops->setObjectName("Combo1");
    m_desktops->setGeometry(px(560), px(960), px(4030), px(330));
    connect(m_desktops, &QComboBox::activated, this, [this] { listDesktopThemes(); });
    m_themes = list("List2", 560, 1380, 2250);
    connect(m_themes, &QListWidget::itemClicked, this, [this] { listThemePrograms(); });
    m_themePrograms = list("List4", 560, 3720, 2250);
    m_sitePrograms = list("List3", 4680, 1000, 4950);
    m_pagePrograms = list("List1", 8800, 1000, 4950);
    const std::tuple<int, int, int, std::function<void()>> buttons[] = {
        { 560, 520, 2, [this] {
             hidePanels();
             m_pagePrograms->clear();
             reloadPage();
             focusEditingView();
         } },
        { 560, 6090, 3, [this] { exportProgramToSite(); } },
        { 8800, 6090, 151, [this] { cleanPagePrograms(); } },
        { 8800, 520, 25, [this] { detachPageProgram(); } },
        { 4680, 6090, 3, [this] { attachSiteProgram(); } },
        { 4680, 520, 25, [this] { deleteSiteProgram(); } },
    };
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const auto& [left, top, text, action] = buttons[i];
        auto* button = new controls::FlatBtn(m_programsPanel);
        button->setObjectName(QString("Xcomm1_%1").arg(i));
        button->setGeometry(px(left), px(top), px(4030), px(330));
        button->setButtonBackColor(0xFFFFFF);
        button->setCaption(common::CapitalizeFirst(languageText(text)) + (text == 3 ? "  >>>" : ""));
        button->on("Click", [action = action](forms::Event&) { action(); });
    }
}

fs::path PageEditorWindow::desktopFolder() const
{
    const base::Text shown = base::lowerCase(qttext::fromQString(m_desktops->currentText()));
    if (base::lowerCase(common::CapitalizeFirst(languageText(17))) == shown || base::lowerCase(languageText(17)) == shown)
        return m_context.installFolder / "projets";
    const base::Text prefix = base::lowerCase(languageText(9)) + " ";
    if (shown.starts_with(prefix)) {
        const base::Text number = base::trimBlanks(shown.substr(prefix.size()));
        if (!number.empty() && number.find_first_not_of("0123456789") == base::Text::npos)
            return m_context.installFolder / base::fileNamePath("projet" + number);
    }
    return {};
}

fs::path PageEditorWindow::themeProgramFolder() const
{
    const fs::path desktop = desktopFolder();
    const QListWidgetItem* item = m_themes->currentItem();
    if (desktop.empty() || !item)
        return {};
    const base::Text theme = base::trimBlanks(qttext::fromQString(item->text()));
    if (base::equalsIgnoringCase(theme, languageText(17)))
        return desktop;
    const auto name = typedEntryName(theme);
    return name ? desktop / base::fileNamePath(*name) : fs::path();
}

void PageEditorWindow::openProgramsPanel()
{
    if (m_pageFileName.empty() || m_viewMode != 1)
        return;
    m_programsPanel->show();
    m_programsPanel->raise();
    m_desktops->setCurrentIndex(0);
    listPagePrograms();
    listDesktopThemes();
    listSitePrograms();
}

void PageEditorWindow::listPagePrograms()
{
    m_pagePrograms->clear();
    for (const auto& name : web::readProgramMarker(designText()))
        m_pagePrograms->addItem(qttext::toQString(common::CapitalizeFirst(withBlanks(base::Text(name)))));
}

void PageEditorWindow::listDesktopThemes()
{
    m_themes->clear();
    m_themePrograms->clear();
    const fs::path desktop = desktopFolder();
    std::error_code error;
    if (desktop.empty() || !fs::is_directory(desktop, error))
        return;
    m_themes->addItem(qttext::toQString(common::CapitalizeFirst(languageText(17))));
    std::vector<base::Text> names;
    for (fs::directory_iterator it(desktop, error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        std::error_code entryError;
        const base::Text name = base::fileNameText(entry.path().filename());
        if (entry.is_directory(entryError) && !entry.is_symlink(entryError) && !name.starts_with('.') && !base::lowerCase(name).ends_with("-rla"))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names)
        m_themes->addItem(qttext::toQString(common::CapitalizeFirst(name)));
}

void PageEditorWindow::listThemePrograms()
{
    m_themePrograms->clear();
    const fs::path folder = themeProgramFolder();
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return;
    std::vector<base::Text> names;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        std::error_code entryError;
        const base::Text name = base::fileNameText(entry.path().filename());
        const base::Text lower = base::lowerCase(name);
        if (entry.is_regular_file(entryError) && lower.ends_with(".bin") && !lower.ends_with("-rla.bin"))
            names.push_back(name.substr(0, name.size() - 4));
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names)
        m_themePrograms->addItem(qttext::toQString(common::CapitalizeFirst(name)));
}

void PageEditorWindow::listSitePrograms()
{
    m_sitePrograms->clear();
    for (const auto& name : pageeditor::listSitePrograms(m_pageFolder))
        m_sitePrograms->addItem(qttext::toQString(common::CapitalizeFirst(withBlanks(name))));
}

void PageEditorWindow::exportProgramToSite()
{
    const QListWidgetItem* item = m_themePrograms->currentItem();
    const fs::path folder = themeProgramFolder();
    if (!item || folder.empty() || m_pageFolder.empty())
        return;
    const base::Text program = base::trimBlanks(qttext::fromQString(item->text()));
    if (!m_context.dialogs->confirm(languageText(3) + " : " + common::CapitalizeFirst(program)))
        return;
    // The program files are named in lower case on disk; the list shows them capitalised.
    base::Text onDisk = program;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        const base::Text name = base::fileNameText(entry.path().filename());
        if (base::equalsIgnoringCase(name, program + ".bin"))
            onDisk = name.substr(0, name.size() - 4);
    }
    copyProgramToSite(folder, onDisk, m_pageFolder);
    listSitePrograms();
}

void PageEditorWindow::writeAndReload(const std::string& text)
{
    writePage(m_pageFolder / base::fileNamePath(m_pageFileName), text);
    reloadPage();
    listPagePrograms();
}

void PageEditorWindow::attachSiteProgram()
{
    const QListWidgetItem* item = m_sitePrograms->currentItem();
    if (!item || m_pageFileName.empty())
        return;
    const base::Text name = base::lowerCase(base::trimBlanks(qttext::fromQString(item->text())));
    if (name.empty() || !m_context.dialogs->confirm(languageText(3) + " : " + common::CapitalizeFirst(name)))
        return;
    if (const auto page = web::attachProgram(designText(), name.bytes()))
        writeAndReload(*page);
}

void PageEditorWindow::detachPageProgram()
{
    const QListWidgetItem* item = m_pagePrograms->currentItem();
    std::string text = designText();
    if (item) {
        const base::Text name = base::trimBlanks(qttext::fromQString(item->text()));
        if (!name.empty() && m_context.dialogs->confirm(languageText(25) + " : " + common::CapitalizeFirst(name)))
            text = web::detachProgram(text, name.bytes());
    }
    writeAndReload(text);
}

void PageEditorWindow::cleanPagePrograms()
{
    if (m_pagePrograms->count() == 0)
        return;
    std::vector<std::string> kept;
    std::error_code error;
    for (int i = 0; i < m_pagePrograms->count(); ++i) {
        const std::string name = web::markerProgramName(qttext::fromQString(m_pagePrograms->item(i)->text()).bytes());
        if (!name.empty() && base::isBareName(base::TextView(name)) && fs::exists(m_pageFolder / base::fileNamePath(base::TextView(name + ".bin")), error))
            kept.push_back(name);
    }
    if (const auto page = web::rewriteProgramMarker(designText(), kept))
        writeAndReload(*page);
}

void PageEditorWindow::deleteSiteProgram()
{
    const QListWidgetItem* item = m_sitePrograms->currentItem();
    if (!item)
        return;
    const base::Text name = base::trimBlanks(qttext::fromQString(item->text()));
    if (name.empty() || !m_context.dialogs->confirm(languageText(25) + " : " + common::CapitalizeFirst(name)))
        return;
    pageeditor::deleteSiteProgram(m_pageFolder, name);
    listSitePrograms();
    reloadPage();
}

}

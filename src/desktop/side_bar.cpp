/*
 * Shows the themes of the current desktop folder and the programs of a chosen theme as two paged
 * lists lying over each other. collectThemes and collectPrograms read the folders into vectors
 * whose entry 0 is a special text, and showPage puts one page of such a vector into its list.
 * m_mode tells which list the page arrows turn, 0 for themes and 1 for programs. The theme list's
 * current item is the only record of the chosen theme, so it must survive while programs are
 * shown. Choosing a program hands theme and name to the editor panel, which runs it.
 */
#include "desktop/side_bar.h"

#include "base/install_folder.h"
#include "base/leading_number.h"
#include "base/text.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "editor/display_names.h"
#include "editor/program_editor_panel.h"
#include "editor/program_lists.h"
#include "forms/control.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <cmath>

namespace desktop {

namespace fs = std::filesystem;

namespace {

// Height reckoned for one entry when a page is measured: a list 5700 twips high holds 10.
constexpr int EntryHeightTwips = 560;

using common::languageText;

// Takes twips and gives pixels, so the layout numbers in the constructor are all in twips.
QRect pixels(int left, int top, int width, int height)
{
    return QRect(left / forms::twipsPerPixel, top / forms::twipsPerPixel, width / forms::twipsPerPixel, height / forms::twipsPerPixel);
}

// A bar of three buttons whose middle place holds a text box.
QWidget* stepperBar(QWidget* parent, QLineEdit*& box, std::array<QToolButton*, 2>& buttons, const std::function<void(int)>& clicked)
{
    auto* bar = new QWidget(parent);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    const char* arrows[] = { "<", ">" };
    for (int i = 0; i < 2; ++i) {
        buttons[i] = new QToolButton(bar);
        buttons[i]->setText(arrows[i]);
        // The buttons report 1 and 3, as the text box holds the middle place; turnPage and
        // stepDesktop rely on these numbers.
        const int button = i == 0 ? 1 : 3;
        QObject::connect(buttons[i], &QToolButton::clicked, bar, [clicked, button] { clicked(button); });
    }
    box = new QLineEdit(bar);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(buttons[0]);
    layout->addWidget(box, 1);
    layout->addWidget(buttons[1]);
    return bar;
}

}

// count is the index of the last entry, not the number of entries. With 10 a page and count 25,
// page 2 shows 20 to 25 and has no next page. With count 9 the ten entries fill one page and the
// toolbar stays hidden; count 10 brings it up.
SideBarPage sideBarPage(int page, int perPage, int count)
{
    SideBarPage shown;
    shown.first = page * perPage;
    shown.last = std::min(shown.first + perPage - 1, count);
    shown.toolbarShown = !(count < perPage);
    shown.previousShown = page > 0;
    shown.nextShown = shown.first + perPage - 1 < count;
    return shown;
}

SideBar::SideBar(fs::path installFolder, std::string& currentDesktopFolder, EditorPanelSource editor, QWidget* parent)
    : QWidget(parent)
    , m_installFolder(std::move(installFolder))
    , m_currentDesktopFolder(currentDesktopFolder)
    , m_editor(std::move(editor))
{
    setObjectName("Picture9");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#Picture9 { background: white; border: 1px solid #B0B0B0; border-radius: 8px; }");
    setGeometry(pixels(960, 120, 4800, 6555));
    std::array<QToolButton*, 2> desktopButtons {};
    m_toolbar22 = stepperBar(this, m_text6, desktopButtons, [this](int button) { stepDesktop(button); });
    m_toolbar22->setGeometry(pixels(3700, 5980, 885, 330));
    m_text6->setText("S");
    m_toolbar18 = stepperBar(this, m_text4, m_pageButtons, [this](int button) { turnPage(button); });
    m_toolbar18->setGeometry(pixels(240, 5980, 885, 330));
    m_themeList = new QListWidget(this);
    m_themeList->setGeometry(pixels(140, 240, 4530, 5700));
    m_programList = new QListWidget(this);
    // Covers nearly the same area as the theme list, so opening a theme only has to show and raise
    // it.
    m_programList->setGeometry(pixels(120, 240, 4530, 5700));
    m_programList->hide();
    for (auto* list : { m_themeList, m_programList }) {
        list->setFocusPolicy(Qt::NoFocus);
        list->setFrameShape(QFrame::NoFrame);
        list->setIconSize(QSize(32, 32));
    }
    connect(m_themeList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseTheme(m_themeList->row(item)); });
    connect(m_programList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseProgram(m_programList->row(item)); });
    m_bmenu = new controls::FlatBtn(this);
    m_bmenu->setCaption(languageText(546));
    m_bmenu->setGeometry(pixels(1245, 5980, 2335, 330));
    m_bmenu->on("Click", [this](forms::Event&) { emit wallpaperChosen(); });
    hide();
}

// Worked out at each call, so a change of the current folder name takes effect at once.
fs::path SideBar::desktopFolder() const
{
    return m_installFolder / base::fileNamePath(base::TextView(m_currentDesktopFolder));
}

QToolButton* SideBar::pageButton(int button) const
{
    return m_pageButtons[button == 1 ? 0 : 1];
}

void SideBar::collectThemes()
{
    m_mode = 0;
    m_themePage = 0;
    // Entry 0 stands for the desktop folder itself; collectPrograms recognises it by this same
    // text.
    m_themes = { languageText(17) };
    for (const auto& entry : editor::listFolderNames(desktopFolder())) {
        const auto name = base::lowerCase(base::trimBlanks(entry));
        if (name.empty() || name.ends_with("-rla") || name.starts_with("bank-")
            || !editor::isListableFolder(desktopFolder() / base::fileNamePath(entry)))
            continue;
        m_themes.push_back(common::CapitalizeFirst(name));
        // Tested after adding, so the list can hold SideBarEntryLimit folders besides entry 0.
        if (static_cast<int>(m_themes.size()) > SideBarEntryLimit)
            break;
    }
    showThemePage();
}

void SideBar::showPage(QListWidget* list, const std::vector<base::Text>& entries, int page, bool programs)
{
    // Clearing also drops the list's current item, so a rebuilt theme list has no chosen theme
    // until the next click.
    list->clear();
    const int perPage = static_cast<int>(std::nearbyint(list->height() * forms::twipsPerPixel)) / EntryHeightTwips;
    // Leaves entry 0 out of the count, which makes it the highest valid index, as sideBarPage
    // expects.
    const int count = static_cast<int>(entries.size()) - 1;
    const auto shown = sideBarPage(page, perPage, count);
    for (int i = shown.first; i <= shown.last; ++i) {
        auto text = common::CapitalizeFirst(entries[i]);
        if (programs)
            text = base::trimBlanks(text);
        // Entry 0 leads back (programs) or is the desktop itself (themes).
        const int icon = programs ? (i == 0 ? 2 : 62) : (i == 0 ? 4 : 1);
        list->addItem(new QListWidgetItem(common::largeIcon(icon), qttext::toQString(text)));
    }
    m_toolbar18->setVisible(shown.toolbarShown);
    m_pageButtons[0]->setVisible(shown.previousShown);
    m_pageButtons[1]->setVisible(shown.nextShown);
    m_text4->setText(QString::number(page + 1));
}

void SideBar::showThemePage()
{
    m_mode = 0;
    showPage(m_themeList, m_themes, m_themePage, false);
}

void SideBar::collectPrograms()
{
    m_mode = 1;
    m_programPage = 0;
    m_programs = { languageText(9) };
    const auto* chosen = m_themeList->currentItem();
    const auto theme = chosen ? base::lowerCase(base::trimBlanks(qttext::fromQString(chosen->text()))) : base::Text();
    fs::path folder = desktopFolder();
    // No chosen theme, or the text of entry 0, means the programs lying directly in the desktop
    // folder.
    if (!theme.empty() && base::lowerCase(languageText(17)) != theme) {
        // A name that is not plain is not joined to a path; the list then shows just the entry
        // that leads back.
        if (!editor::isPlainName(theme)) {
            showProgramPage();
            return;
        }
        folder = editor::foundEntry(folder, theme);
    }
    for (const auto& entry : editor::listFolderNames(folder)) {
        const auto name = base::trimBlanks(entry);
        const auto lower = base::lowerCase(name);
        if (name.empty() || !lower.ends_with(".bin") || lower.ends_with("-rla.bin"))
            continue;
        std::error_code error;
        if (!fs::is_regular_file(folder / base::fileNamePath(entry), error))
            continue;
        // Cuts the four characters of ".bin"; chooseProgram adds them again to find the file.
        m_programs.push_back(common::CapitalizeFirst(name.substr(0, name.size() - 4)));
        if (static_cast<int>(m_programs.size()) > SideBarEntryLimit)
            break;
    }
    showProgramPage();
}

void SideBar::showProgramPage()
{
    m_mode = 1;
    showPage(m_programList, m_programs, m_programPage, true);
}

void SideBar::turnPage(int button)
{
    if (button != 1 && button != 3)
        return;
    // The new page is not checked against a range here: showPage hides the arrow that would lead
    // past either end.
    const int step = button == 1 ? -1 : 1;
    if (m_mode == 0) {
        m_themePage += step;
        showThemePage();
    } else if (m_mode == 1) {
        m_programPage += step;
        showProgramPage();
    }
}

void SideBar::followDesktopFolder()
{
    // "projets" must be tested before the prefix is removed, as it would leave "s". A numbered
    // folder such as "projet3" leaves "3", which becomes both the number and the text shown.
    if (m_currentDesktopFolder == "projets") {
        m_desktopNumber = 0;
        m_text6->setText("S");
        return;
    }
    const base::Text number = base::trimBlanks(editor::removeAll(base::TextView(base::lowerCase(m_currentDesktopFolder)), "projet"));
    m_desktopNumber = static_cast<int>(base::leadingNumber(number, { .fraction = false }));
    m_text6->setText(qttext::toQString(number));
}

void SideBar::closeProgramList()
{
    // The list's own flag: it counts while the side bar itself is hidden.
    if (!m_programList->isHidden()) {
        m_programList->hide();
        m_programList->clear();
    }
}

void SideBar::stepDesktop(int button)
{
    // At either end of the range the step returns early, so nothing is reloaded.
    if (button == 1) {
        if (m_desktopNumber == 0)
            return;
        --m_desktopNumber;
    } else if (button == 3) {
        if (m_desktopNumber == HighestDesktopNumber)
            return;
        ++m_desktopNumber;
    }
    // Number 0 is the folder "projets", shown as "S": stepping down from "projet1" leads there.
    // The folder name must be set before the calls below, since collectThemes reads the folder it
    // names.
    if (m_desktopNumber > 0) {
        m_currentDesktopFolder = "projet" + std::to_string(m_desktopNumber);
        m_text6->setText(QString::number(m_desktopNumber));
    } else {
        m_currentDesktopFolder = "projets";
        m_text6->setText("S");
    }
    m_editor().reloadDesktopFolder();
    closeProgramList();
    collectThemes();
}

void SideBar::chooseTheme(int row)
{
    if (row < 0 || base::trimBlanks(qttext::fromQString(m_themeList->item(row)->text())).empty())
        return;
    // Must come before collectPrograms, which takes the theme from the current item.
    m_themeList->setCurrentRow(row);
    m_programList->show();
    m_programList->raise();
    collectPrograms();
}

void SideBar::chooseProgram(int row)
{
    if (row < 0)
        return;
    const base::Text name = base::lowerCase(base::trimBlanks(qttext::fromQString(m_programList->item(row)->text())));
    if (name.empty())
        return;
    // The way back is recognised by its text. Showing the theme page again sets m_mode to 0, so
    // the arrows turn themes once more, and the folder is not read again.
    if (base::lowerCase(languageText(9)) == name) {
        m_programList->hide();
        m_programList->clear();
        showThemePage();
        return;
    }
    if (m_runBusy)
        return;
    // Drops a click that arrives while an earlier one is still being handled; each way out from
    // here has to clear the flag.
    m_runBusy = true;
    const auto* chosen = m_themeList->currentItem();
    const auto theme = chosen ? base::lowerCase(base::trimBlanks(qttext::fromQString(chosen->text()))) : base::Text();
    fs::path folder = desktopFolder();
    // A theme name that is not plain gives an empty path, which the test below turns away.
    if (base::lowerCase(languageText(17)) != theme && !theme.empty())
        folder = editor::isPlainName(theme) ? editor::foundEntry(folder, theme) : fs::path();
    std::error_code error;
    // The list may be older than the folder, so the file is looked for again before the bar hides
    // and the editor is touched.
    if (folder.empty() || !editor::isPlainName(name) || !fs::is_regular_file(editor::foundEntry(folder, name + ".bin"), error)) {
        m_runBusy = false;
        return;
    }
    hide();
    auto& editor = m_editor();
    // The theme is entered and announced before the program, and the run starts only if combo2
    // still holds a name after onProgramChosen.
    editor.combo4()->setEditText(qttext::toQString(theme));
    editor.onThemeChosen();
    editor.combo2()->setEditText(qttext::toQString(name));
    editor.onProgramChosen();
    if (!base::trimBlanks(qttext::fromQString(editor.combo2()->currentText())).empty())
        editor.testRunProgram();
    m_runBusy = false;
}

}

/*
 * Runs a modal two-level picker: a list of themes and, laid over it, a list of the programs in the
 * theme picked. Both are filled from a vector of names whose entry 0 is a fixed text, cut into
 * pages by listPage(). m_listMode, 0 for themes and 1 for programs, decides which list the page
 * buttons turn. A change of desktop or theme collects the names afresh and starts again at page 0.
 * The result goes into the Frmgadget1 singleton, which outlives the window.
 */
#include "gadget/program_chooser.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "common/window_shape.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "editor/program_lists.h"
#include "forms/list_box.h"
#include "forms/shapes.h"
#include "gadget/program_choice.h"
#include "qttext/qt_text.h"

#include <optional>

namespace gadget {

namespace fs = std::filesystem;

using common::languageText;

namespace {

constexpr gfx::Rgb Grey = 0xCCCACC;
constexpr int ListHeight = 5700;

// Entry 0 of the theme list in the trimmed, lower-cased form that selectedTheme() also uses, so
// the two can be matched.
base::Text divers()
{
    return base::lowerCase(base::trimBlanks(languageText(17)));
}

void styleButton(controls::FlatBtn& button)
{
    button.setColor(Grey);
    button.setButtonBackColor(Grey);
    button.setMouseOnColor(0xC0C0C0);
    button.setButtonForeColor(0);
    button.setSelectedColor(0);
    button.setBcouleur(0xFFFFFF);
    button.setHColor(1);
}

}

Frmgadget1& Frmgadget1::instance()
{
    static Frmgadget1 chooser;
    return chooser;
}

// The window lives only for this call; what was chosen stays behind in the fields it refers to.
// loadWindow() has to run first, as it fills the theme list and places the window.
void Frmgadget1::Show()
{
    ProgramChooserWindow window(*this);
    window.loadWindow();
    window.showModal();
}

ProgramChooserWindow::ProgramChooserWindow(Frmgadget1& fields)
    : CommonDialog("Frmgadget1", 4800, 6555, 4800, 6555)
    , m_fields(fields)
{
    frame().hide();
    setBackColor(Grey);
    auto* border = add<forms::Shape>("Shape6");
    place(*border, 0, 0, 4800, 6540);
    border->setProperty("BorderColor", 0xFFFFFF);
    border->setProperty("BorderWidth", 3);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    auto makeList = [&](const char* name, int left) {
        auto* list = add<forms::ListBox>(name);
        list->setObjectName(qttext::toQString(name));
        place(*list, left, 240, 4530, ListHeight);
        list->setBackColor(Grey);
        list->setFont(arial);
        return list;
    };
    m_themes = makeList("Bbureau", 140);
    m_programs = makeList("Bbureau2", 120);
    m_programs->setVisible(false);
    m_themes->on("Click", [this](forms::Event&) { chooseTheme(m_themes->listIndex()); });
    m_programs->on("Click", [this](forms::Event&) { chooseProgram(m_programs->listIndex()); });
    auto makeToolbar = [&](const char* name, int left, std::array<controls::FlatBtn*, 3>& buttons, const char* middle, auto press) {
        const std::array<const char*, 3> captions { "<", middle, ">" };
        for (int k = 0; k < 3; ++k) {
            auto* button = add<controls::FlatBtn>(name, k + 1);
            place(*button, left + 300 * k, 5980, 285, 330);
            styleButton(*button);
            button->setCaption(captions[static_cast<std::size_t>(k)]);
            // The handlers get button numbers 1 to 3 while the array counts from 0. press is
            // captured by value because the click comes long after makeToolbar has returned.
            button->on("Click", [this, k, press](forms::Event&) { (this->*press)(k + 1); });
            buttons[static_cast<std::size_t>(k)] = button;
        }
    };
    makeToolbar("Toolbar18", 240, m_pageButtons, "1", &ProgramChooserWindow::pressPageButton);
    makeToolbar("Toolbar22", 3700, m_desktopButtons, "S", &ProgramChooserWindow::pressDesktopButton);
    auto* close = add<controls::FlatBtn>("Bmenu");
    place(*close, 1650, 5970, 1635, 345);
    styleButton(*close);
    close->setTag("b");
    close->on("Click", [this](forms::Event&) { closeWithoutChoice(); });
}

void ProgramChooserWindow::loadWindow()
{
    // gadgetLeft is already in pixels, so only the gap is converted. The chooser's right edge ends
    // up that gap to the left of the gadget window.
    move(m_fields.gadgetLeft - width() - toPixels(120), toPixels(120));
    static_cast<controls::FlatBtn*>(control("Bmenu"))->setCaption(common::CapitalizeFirst(languageText(2)));
    m_desktopIndex = 0;
    m_listMode = 0;
    m_themePage = 0;
    m_programPage = 0;
    m_choiceBusy = false;
    // Must be set before collectThemes(), which builds the path to list from it.
    m_desktopFolder = desktopFolderName(0);
    collectThemes();
    common::RoundFormCorners(*this, 10, 0, 0);
}

// Whole rows only: 5700 / 560 gives 10 in integer division. Both lists have this height, so one
// figure serves for their paging.
int ProgramChooserWindow::rows() const
{
    return ListHeight / 560;
}

void ProgramChooserWindow::collectThemes()
{
    m_listMode = 0;
    m_themePage = 0;
    // Entry 0 is put in before the folder is read, so the vector is never empty here and size() -
    // 1 in showThemePage() is the count without it, as listPage() expects.
    m_themeNames = { languageText(17) };
    for (base::Text& theme : listThemes(m_fields.installFolder / base::fileNamePath(m_desktopFolder)))
        m_themeNames.push_back(std::move(theme));
    showThemePage();
}

// A page beyond the end adds nothing: with 25 themes, page 3 would run from 30 to 25 and the loop
// doesn't start. Clearing the list comes first, or the old page would stay above the new one.
void ProgramChooserWindow::showThemePage()
{
    m_listMode = 0;
    m_themes->clear();
    const int count = static_cast<int>(m_themeNames.size()) - 1;
    const Page page = listPage(count, m_themePage, rows());
    for (int entry = page.first; entry <= page.last; ++entry)
        m_themes->addItem(common::CapitalizeFirst(m_themeNames[static_cast<std::size_t>(entry)]));
    showPageButtons(page, m_themePage);
}

void ProgramChooserWindow::showProgramPage()
{
    m_listMode = 1;
    m_programs->clear();
    const int count = static_cast<int>(m_programNames.size()) - 1;
    const Page page = listPage(count, m_programPage, rows());
    for (int entry = page.first; entry <= page.last; ++entry)
        m_programs->addItem(base::trimBlanks(common::CapitalizeFirst(m_programNames[static_cast<std::size_t>(entry)])));
    showPageButtons(page, m_programPage);
}

void ProgramChooserWindow::showPageButtons(const Page& page, int pageIndex)
{
    // The middle button carries the page number and shows with the toolbar.
    m_pageButtons[0]->setVisible(page.toolbarShown && page.backShown);
    m_pageButtons[1]->setVisible(page.toolbarShown);
    m_pageButtons[2]->setVisible(page.toolbarShown && page.forwardShown);
    m_pageButtons[1]->setCaption(base::TextView(std::to_string(pageIndex + 1)));
}

// Reads the theme back from the row selected in the theme list, not from m_themeNames. That list
// must therefore keep its page and selection while the program list covers it; the page buttons
// leave it alone in that mode. Empty when no row is selected.
base::Text ProgramChooserWindow::selectedTheme() const
{
    const int index = m_themes->listIndex();
    return index < 0 ? base::Text() : base::lowerCase(base::trimBlanks(m_themes->item(index)));
}

void ProgramChooserWindow::collectThemePrograms()
{
    m_listMode = 1;
    m_programPage = 0;
    // Language text 9 is the way back to the themes. It stands alone when the theme's folder can't
    // be found, so the user can still return.
    m_programNames = { languageText(9) };
    const base::Text theme = selectedTheme();
    const auto folder = editor::themeProgramFolder(m_fields.installFolder / base::fileNamePath(m_desktopFolder), theme, divers());
    std::error_code error;
    if (folder) {
        // The lookup is made with a path relative to the install folder, hence the prefix is taken
        // off again. chooseProgram() starts from the bare desktop folder name and needs no such
        // step.
        const auto found = base::InstallFolder(m_fields.installFolder).find(base::fileNameText(folder->lexically_relative(m_fields.installFolder)));
        if (found && fs::is_directory(*found, error))
            for (base::Text& program : listPrograms(*found))
                m_programNames.push_back(std::move(program));
    }
    showProgramPage();
}

// The middle button only displays the page number, so it gives step 0 and does nothing. Going back
// stops at page 0; going forward has no limit here and relies on the forward button being hidden
// on the last page.
void ProgramChooserWindow::pressPageButton(int button)
{
    const int step = button == 1 ? -1 : button == 3 ? 1 : 0;
    if (step == 0)
        return;
    if (m_listMode == 0) {
        m_themePage = std::max(0, m_themePage + step);
        showThemePage();
    } else {
        m_programPage = std::max(0, m_programPage + step);
        showProgramPage();
    }
}

// Buttons 1 and 3 stop at desktop 0 and MaxDesktopIndex without wrapping round. The middle button
// changes no index but still runs the rest, which lists the current desktop's themes again from
// page 0.
void ProgramChooserWindow::pressDesktopButton(int button)
{
    if (button == 1) {
        if (m_desktopIndex == 0)
            return;
        --m_desktopIndex;
    } else if (button == 3) {
        if (m_desktopIndex == MaxDesktopIndex)
            return;
        ++m_desktopIndex;
    }
    m_desktopFolder = desktopFolderName(m_desktopIndex);
    m_desktopButtons[1]->setCaption(base::TextView(m_desktopIndex == 0 ? "S" : std::to_string(m_desktopIndex)));
    std::error_code error;
    fs::create_directories(m_fields.installFolder / base::fileNamePath(m_desktopFolder), error);
    // The program list belongs to the desktop just left and lies over the themes, so it goes
    // before they are collected.
    if (m_programs->isShownFlag()) {
        m_programs->setVisible(false);
        m_programs->clear();
    }
    collectThemes();
}

void ProgramChooserWindow::chooseTheme(int index)
{
    if (index < 0 || base::trimBlanks(m_themes->item(index)).empty())
        return;
    m_programs->setVisible(true);
    // The two lists take up almost the same rectangle, so the program list has to be on top to be
    // seen and clicked.
    m_programs->raise();
    collectThemePrograms();
}

void ProgramChooserWindow::chooseProgram(int index)
{
    if (index < 0)
        return;
    const base::Text shown = m_programs->item(index);
    const base::Text name = base::lowerCase(base::trimBlanks(shown));
    if (name.empty())
        return;
    // Checked ahead of the file lookup, since this row is no program. The theme names are still in
    // m_themeNames, so the same theme page returns without reading the disk.
    if (base::lowerCase(base::trimBlanks(languageText(9))) == name) {
        m_programs->setVisible(false);
        m_programs->clear();
        showThemePage();
        return;
    }
    if (m_choiceBusy)
        return;
    // Turns away a second program click that arrives while pending messages are run below. Each
    // way out from here on must reset it, or no program could be chosen any more.
    m_choiceBusy = true;
    const base::Text theme = selectedTheme();
    const auto folder = editor::themeProgramFolder(base::fileNamePath(m_desktopFolder), theme, divers());
    std::optional<fs::path> file;
    if (folder && editor::isPlainName(name))
        file = base::InstallFolder(m_fields.installFolder).find(base::fileNameText(*folder / base::fileNamePath(name + ".bin")));
    std::error_code error;
    if (!file || !fs::is_regular_file(*file, error)) {
        m_choiceBusy = false;
        return;
    }
    m_fields.retour1 = m_desktopFolder;
    m_fields.retour2 = theme;
    // Kept as displayed, while the lookup used the lower-cased name: "Calcul" is searched as
    // "calcul.bin" but handed back as "Calcul".
    m_fields.retour3 = shown;
    common::runPendingMessages();
    m_choiceBusy = false;
    closeDialog();
}

// The fields still hold the choice of an earlier showing, so they are emptied to tell the caller
// that nothing was picked.
void ProgramChooserWindow::closeWithoutChoice()
{
    m_fields.retour1.clear();
    m_fields.retour2.clear();
    m_fields.retour3.clear();
    closeDialog();
}

}

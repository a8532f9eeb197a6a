// The program editor panel: its controls and their wiring, the panel reset to no program or to
// a new one, one pane again, and the panel shown and closed.

#include "editor/program_editor_panel.h"

#include "base/keyword_table.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "editor/display_names.h"
#include "editor/editor_dialogs.h"
#include "editor/editor_texts.h"
#include "editor/instruction_assistant.h"
#include "editor/new_program.h"
#include "editor/program_engine.h"
#include "editor/program_lists.h"
#include "workshop/workshop.h"

#include <QComboBox>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace editor {

using common::languageText;
namespace fs = std::filesystem;

namespace {

// Language texts the editor uses.
enum PanelText {
    Run = 141,
    Compile = 142,
    StoreInPlace = 143,
    Reload = 144,
};

QComboBox* makeCombo(QWidget* parent, bool editable)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFocusPolicy(Qt::ClickFocus);
    return combo;
}

}

void ProgramEditorPanel::setItems(QComboBox* combo, const std::vector<std::string>& items)
{
    for (const auto& item : items)
        combo->addItem(qttext::toQString(base::TextView(item)));
}

ProgramEditorPanel::ProgramEditorPanel(EditorContext context, ProgramEngine& engine, EditorDialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_engine(engine)
    , m_dialogs(dialogs)
{
    m_programFolder = desktopFolder();
    buildControls();
}

void ProgramEditorPanel::buildControls()
{
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    setPalette(back);

    auto* leftFrame = new controls::Cadres(this);
    leftFrame->setObjectName("Cadres4");
    leftFrame->setMDCad(1);
    leftFrame->setALCap(2);
    // The title tab is never wider than the frame: the frame takes its built size first.
    leftFrame->resize(12720 / forms::twipsPerPixel, 8895 / forms::twipsPerPixel);
    leftFrame->setTitre(6000);
    leftFrame->setCaption(base::upperCase(common::languageText(12)));
    m_leftFrame = leftFrame;
    m_rightFrame = new QFrame(this);
    m_rightFrame->setObjectName("Cadres2");
    m_rightFrame->setStyleSheet("#Cadres2 { border: 1px solid #B0B0B0; border-radius: 6px; background: white; }");

    m_titleStrip = new QWidget(this);
    m_label14 = new QLabel(m_titleStrip);
    QFont title("Arial");
    title.setPointSizeF(12);
    title.setBold(true);
    m_label14->setFont(title);
    m_label14->setGeometry(4, 4, 380, 26);

    m_text1 = new QPlainTextEdit(this);
    m_text1->setObjectName("Text1");
    QFont code("Courier New");
    code.setStyleHint(QFont::Monospace);
    code.setPointSizeF(9.75);
    code.setBold(true);
    m_text1->setFont(code);
    m_text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text1->setTabStopDistance(QFontMetricsF(code).horizontalAdvance(' ') * 4);
    m_text5 = new QPlainTextEdit(this);
    m_text5->setFont(code);
    m_text5->setReadOnly(true);
    m_text5->hide();

    m_bar1 = new QProgressBar(this);
    m_bar1->setRange(0, CodeAreaSize);
    m_bar1->setValue(0);
    m_bar1->setTextVisible(false);
    m_bar1->setToolTip("0%");
    m_bar1->hide();
    m_combo15 = makeCombo(this, false);
    m_combo15->hide();
    m_combo3 = makeCombo(this, false);
    m_combo3->hide();
    m_combo16 = makeCombo(this, false);
    m_combo16->hide();
    m_combo17 = makeCombo(this, false);
    m_combo17->hide();

    m_combo4 = makeCombo(this, true);
    m_combo4->setObjectName("Combo4");
    m_combo2 = makeCombo(this, true);
    m_combo2->setObjectName("Combo2");
    m_combo1 = makeCombo(this, true);
    m_combo1->setObjectName("Combo1");
    m_combo18 = makeCombo(this, true);
    m_combo18->hide();
    m_combo19 = makeCombo(this, true);
    m_combo19->hide();
    m_combo20 = makeCombo(this, true);
    m_combo20->hide();
    m_listedFolderWatch = new QFileSystemWatcher(this);
    connect(m_listedFolderWatch, &QFileSystemWatcher::directoryChanged, this, [this] { listThemePrograms(); });

    const int captions[4] = { Run, Compile, StoreInPlace, Reload };
    for (int i = 0; i < 4; ++i) {
        m_commands[i] = new controls::FlatBtn(this);
        m_commands[i]->setCaption(common::CapitalizeFirst(languageText(captions[i])));
    }
    m_closeButton = new controls::FlatBtn(this);
    m_closeButton->setCaption("X");
    m_splitToggle = new controls::FlatBtn(this);
    m_splitToggle->setCaption("1");

    buildMenus();
    m_assistant = new InstructionAssistant(m_context.installFolder, m_dialogs, *this, this);
    connect(this, &ProgramEditorPanel::instructionCategoriesWanted, m_assistant, [this] {
        m_assistant->workText()->clear();
        m_assistant->listInstructionCategories();
    });

    m_commands[0]->on("Click", [this](forms::Event&) {
        if (!base::trimBlanks(base::TextView(programChooserText())).empty())
            testRunProgram();
        else
            showLanguageText(ChooseProgram);
    });
    m_commands[1]->on("Click", [this](forms::Event&) { pressCompileButton(); });
    m_commands[2]->on("Click", [this](forms::Event&) {
        silentBlockKey = 1;
        storeProgramFile();
    });
    m_commands[3]->on("Click", [this](forms::Event&) {
        silentBlockKey = static_cast<std::int16_t>(chosenBlockKey());
        if (silentBlockKey > 0)
            openProgramFile();
    });
    m_closeButton->on("Click", [this](forms::Event&) { closePanel(); });
    m_splitToggle->on("Click", [this](forms::Event&) { toggleSplitView(); });

    connect(m_combo4, &QComboBox::activated, this, [this] { onThemeChosen(); });
    connect(m_combo2, &QComboBox::activated, this, [this] { onProgramChosen(); });
    connect(m_combo1, &QComboBox::activated, this, [this] {
        if (base::trimBlanks(qttext::fromQString(m_combo1->currentText())).empty())
            return;
        showChosenBlock(m_combo1->currentText());
    });
    connect(m_combo15, &QComboBox::activated, this, [this](int index) { onBlockNameChosen(index); });
    connect(m_combo3, &QComboBox::activated, this, [this] { onBookmarkChosen(); });
    connect(m_combo16, &QComboBox::activated, this, [this](int index) { showSecondPaneBlock(index); });
    connect(m_combo17, &QComboBox::activated, this, [this] { jumpToSecondPaneBookmark(); });
    connect(m_combo18, &QComboBox::activated, this, [this] { onWebSiteChosen(); });
    connect(m_combo19, &QComboBox::activated, this, [this] { onWebProjectChosen(); });
    connect(m_combo20, &QComboBox::activated, this, [this] { onWebProgramChosen(); });

    workshop::WorkshopHost host;
    host.installFolder = m_context.installFolder;
    host.programName = [this] { return programChooserText(); };
    host.themeProgramName = [this] { return qttext::fromQString(m_combo2->currentText()).bytes(); };
    host.webMode = [this] { return webProjectMode; };
    host.programFolder = [this] { return m_programFolder; };
    host.block.get = [this] { return blockText(); };
    host.block.set = [this](const std::string& text) { setBlockText(text); };
    m_workshop = new workshop::Workshop(std::move(host), this);
}

void ProgramEditorPanel::showLanguageText(int n)
{
    m_dialogs.showMessage(common::CapitalizeFirst(languageText(n)));
}

void ProgramEditorPanel::resetToOnePane()
{
    m_splitToggle->setCaption("1");
    m_text5->clear();
    m_text5->hide();
    m_combo17->clear();
    m_combo16->hide();
    m_combo17->hide();
    // Text1 takes the left area down to the choosers again.
    const int bottom = m_combo4->y() - 8;
    if (bottom > m_text1->y())
        m_text1->resize(m_text1->width(), bottom - m_text1->y());
}

void ProgramEditorPanel::razlpa0()
{
    m_engine.reset();
    m_text1->clear();
    m_combo1->clear();
    m_engine.setLastProcedureKey(0);
    m_combo2->setEditText({});
    m_combo20->setEditText({});
    m_programFileName.clear();
    m_bar1->hide();
    m_combo15->hide();
    m_combo3->hide();
    resetToOnePane();
    m_combo4->setEditText({});
    listThemeFolders();
    m_combo18->setEditText({});
    m_combo19->setEditText({});
    updateGauge();
}

void ProgramEditorPanel::razlpa1()
{
    m_engine.reset();
    m_text1->clear();
    m_combo1->clear();
    setBlockText(newProgramText(*m_context.keywords));
    m_shownBlockText = blockText();
    razlpa2();
}

void ProgramEditorPanel::razlpa2()
{
    m_engine.reset();
    m_combo1->clear();
    m_engine.setLastProcedureKey(0);
    compileEditorBlock();
    m_combo1->addItem(QString::number(m_engine.lastProcedureKey()));
    m_engine.setLastProcedureKey(m_combo1->count() * 10);
    m_combo1->setEditText(QString::number(m_engine.lastProcedureKey()));
    m_combo2->setEditText({});
    m_combo20->setEditText({});
    m_programFileName.clear();
    refreshBlockLists();
}

void ProgramEditorPanel::closePanel()
{
    if (!keepOrDropTypedText())
        return;
    m_combo18->hide();
    m_combo19->hide();
    m_combo20->hide();
    showThemeEntries(true);
    m_combo4->show();
    m_combo2->show();
    if (webProjectMode)
        razlpa0();
    webProjectMode = false;
    resetToOnePane();
    const std::string chosen = base::trimBlanks(qttext::fromQString(m_combo2->currentText())).bytes();
    if (!chosen.empty() && m_combo1->count() > 0) {
        // The program goes to its own file, or to a new one, without a question; another
        // program's file is not replaced unasked.
        silentBlockKey = chooserNamesAnotherProgram() ? 0 : 1;
        storeProgramFile();
    }
    m_workshop->panelClosed();
    hide();
    emit closed();
}

void ProgramEditorPanel::prepareForShow()
{
    const std::string desktop = m_context.currentDesktopFolder ? *m_context.currentDesktopFolder : std::string("projets");
    const auto bureau = base::upperCase(languageText(9));
    if (desktop == "projets")
        m_label14->setText(qttext::toQString(base::TextView(bureau + " QAR OS :")));
    else
        m_label14->setText(qttext::toQString(bureau + base::TextView(base::upperCase(removeAll(base::lowerCase(desktop), "projet"))) + " :"));
    hideBlockToolsIfNoProgram();
    m_workshop->panelOpened();
}

}

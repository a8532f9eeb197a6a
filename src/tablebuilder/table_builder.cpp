/*
 * Builds the table dialog from the placement tables below and moves its contents between controls,
 * templates and HTML. settings() gathers every control into one TableSettings, which the generator
 * turns into a table and saveTemplate writes to disk; loadTemplate takes the opposite way. The
 * picture names live in the shared Frmtb1 object and outlast the window, while colours and layout
 * belong to the window. The caller sets arlin2, the site folder, and the services, calls Show and
 * then reads okk4, which is 1 only after a table has been exported. loadDialog has to run before
 * the window is used, as the title switches are judged by their language texts.
 */
#include "tablebuilder/table_builder.h"

#include "base/bare_name.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/choice_dialog.h"
#include "common/colour_chooser.h"
#include "common/escape_closes.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "gfx/picture.h"
#include "imageeditor/opener.h"
#include "tablebuilder/column_layout.h"
#include "tablebuilder/picture_picker.h"
#include "tablebuilder/table_template.h"
#include "qttext/qt_text.h"

#include <QCloseEvent>

namespace tablebuilder {

namespace fs = std::filesystem;

namespace {

constexpr int ButtonHeight = 330;

using common::languageText;

// Asks a question in the shared choice dialog and waits for the answer. The first button carries
// the given language text, the second text 18; result 7 means go ahead and anything else counts as
// no.
bool confirm(int firstText)
{
    common::Frmopt1& choice = common::Frmopt1::instance();
    choice.typ = 0;
    choice.Bouton2 = languageText(firstText);
    choice.bouton3 = languageText(18);
    choice.Show();
    return choice.result9 == 7;
}

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The text boxes of the settings grid: name, left, top, width, design text.
struct TextPlace {
    const char* name;
    int left, top, width;
    const char* text;
};

// The rows lie 360 twips apart from 960 on, in step with the row titles that buildGrid places:
// Text4 at 2040 is beside title 3, as 960 + 3 * 360 = 2040. The names are the keys by which text()
// finds the boxes, so a renamed box has to be renamed in settings() and loadTemplate too.
constexpr TextPlace textPlaces[] = {
    { "Text1", 2955, 960, 2240, "1" }, { "Text20", 5250, 960, 2240, "20" },
    { "Text2", 2955, 1320, 2240, "400" }, { "Text16", 5250, 1320, 2240, "0" },
    { "Text4", 2955, 2040, 2240, "0" },
    { "Text6", 2955, 2400, 2240, "0" }, { "Text18", 5250, 2400, 2240, "0" },
    { "Text5", 2955, 2760, 855, "100" }, { "Text13", 2955, 3120, 855, "1" },
    { "Text14", 2955, 3480, 855, "1" }, { "Text15", 2955, 3840, 855, "1" },
    { "Text19", 6450, 4200, 1020, "20" },
    { "Text11", 7545, 960, 6870, "" },
    { "Text10", 11010, 2760, 3410, "" },
};

// In column order: the entry at k is the width of column k + 1, and also takes entry k of a
// layout's preset widths.
constexpr std::array<const char*, 4> WidthBoxes { "Text5", "Text13", "Text14", "Text15" };

// The colour buttons and their swatches, by colour: table, border, columns 1 to 4, title.
struct ColourPlace {
    const char* button;
    int buttonLeft, top, buttonWidth;
    const char* swatch;
    int swatchLeft;
};

// The position in this table is the colour number used for the buttons, the swatches, m_colours
// and setColour. Columns start at 2, so column 3 has colour 4, and the title has 6.
constexpr std::array<ColourPlace, 7> colourPlaces { {
    { "Label2", 2955, 1680, 1890, "Text3", 4900 },
    { "Label3", 5250, 2040, 1890, "Text17", 7200 },
    { "Label4", 3860, 2760, 990, "Text12", 4900 },
    { "Label5", 3860, 3120, 990, "Text7", 4900 },
    { "Label6", 3860, 3480, 990, "Text8", 4900 },
    { "Label7", 3860, 3840, 990, "Text9", 4900 },
    { "Label8", 3860, 4200, 990, "Label20", 4900 },
} };

// The combo boxes 1 to 8: left, top, width.
struct ComboPlace {
    int left, top, width;
};

// Combo numbers are one more than the position here. 1 is the alignment, 2 the table kind, 3 to 6
// the kinds of columns 1 to 4, 7 the repeated title and 8 the title kind.
constexpr std::array<ComboPlace, 8> comboPlaces { {
    { 2955, 4560, 4540 }, { 5250, 1680, 2240 }, { 5250, 2760, 2240 }, { 5250, 3120, 2240 },
    { 5250, 3480, 2240 }, { 5250, 3840, 2240 }, { 2955, 4200, 855 }, { 5250, 4200, 1150 },
} };

constexpr std::array<const char*, 4> layoutButtonNames { "Command11", "Command12", "Command13", "Command14" };
// The switch at position k belongs to the layout at position k; each layout remembers its own
// title state.
constexpr std::array<const char*, 4> titleSwitchNames { "Command22", "Command23", "Command24", "Command15" };

// The cell pictures: box, caption label and its text, button array.
struct PicturePlace {
    const char* box;
    int left;
    const char* label;
    int labelText;
    const char* buttons;
};

// Picture numbers are one more than the position here. Picture column + 1 belongs to a column, so
// 2 to 5 are columns 1 to 4, and 6 is the title.
constexpr std::array<PicturePlace, 6> picturePlaces { {
    { "Picture1", 600, "Label13", 512, "Label10" },
    { "Picture2", 2910, "Label14", 523, "Label11" },
    { "Picture3", 5220, "Label15", 524, "Label24" },
    { "Picture4", 7530, "Label16", 525, "Label25" },
    { "Picture5", 9840, "Label17", 526, "Label26" },
    { "Picture6", 12150, "Label18", 527, "Label9" },
} };

constexpr std::array<int, 11> rowTitleTexts { 519, 520, 463, 521, 522, 523, 524, 525, 526, 527, 419 };

}

Frmtb1& Frmtb1::instance()
{
    static Frmtb1 dialog;
    return dialog;
}

// Takes 1 to 6 without a range check. The result is a reference into the shared fields, so
// assigning to it or clearing it changes what the next settings() call reports and what the next
// Show starts with.
base::Text& Frmtb1::picture(int n)
{
    std::array<base::Text*, 6> fields { &rimage1, &rimage2, &rimage3, &rimage4, &rimage5, &rimage6 };
    return *fields[static_cast<std::size_t>(n - 1)];
}

void Frmtb1::Show()
{
    // The window is destroyed when the modal call ends; what has to survive it is kept in the
    // fields.
    TableBuilderWindow window(*this);
    window.loadDialog();
    window.showModal();
}

TableBuilderWindow::TableBuilderWindow(Frmtb1& fields)
    : CommonDialog("Frmtb1", 15000, 8415, 14530, 4950)
    , m_fields(fields)
    , m_generator(common::LanguageTexts())
{
    auto* lower = add<controls::Cadres>("Cadres1");
    lower->setMDCad(1);
    place(*lower, 240, 5160, 14530, 3020);
    lower->lower();
    const std::array<std::pair<int, int>, 6> mainButtons { { { 2955, 2235 }, { 5250, 2235 }, { 7560, 6870 }, { 7545, 1095 },
        { 8685, 1095 }, { 9840, 1095 } } };
    // Indexes 5, 3, 4 on the top row; 0, 1, 2 over the template list.
    const std::array<int, 6> order { 5, 3, 4, 0, 1, 2 };
    const std::array<const char*, 6> captions { "!209", "!40", "!25", "!513", "!3", "!2" };
    // Two countings meet here: k is the place and index the action. Places come from mainButtons
    // by k, captions by index. For k = 0 the action is 5, so the close button with caption "!2"
    // lands first on the top row; for k = 3 it is action 0 over the template list.
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int index = order[k];
        auto* button = add<controls::FlatBtn>("Label1", index);
        button->setObjectName(QStringLiteral("Label1_%1").arg(index));
        place(*button, mainButtons[k].first, k < 3 ? 520 : 2760, mainButtons[k].second, ButtonHeight);
        button->setColor(0xFFFFFF);
        button->setMouseOnColor(0xFFFFFF);
        button->setButtonBackColor(0xFFFFFF);
        button->setBcouleur(12632256);
        button->setHColor(1);
        button->setCaptionFont(arial(8.25));
        button->setCaption(captions[static_cast<std::size_t>(index)]);
        button->on("Click", [this, index](forms::Event&) { pressMainButton(index); });
    }
    // Escape is tied to the close button, which the loop above has to create first for control()
    // to find it.
    common::closeOnEscape(*this, *control("Label1", 5));
    buildGrid();
    buildRightBlock();
    buildPictures();
}

void TableBuilderWindow::buildGrid()
{
    auto* titles = add<forms::PictureBox>("Picture7");
    place(*titles, 600, 1000, 2415, 3855);
    titles->setProperty("BorderStyle", 0);
    titles->setBackColor(0xFFFFFF);
    titles->lower();
    for (std::size_t row = 0; row < rowTitleTexts.size(); ++row) {
        auto* label = add<forms::Label>("Label12", static_cast<int>(row));
        place(*label, 600, 960 + 360 * static_cast<int>(row), 2300, 330);
        label->setProperty("BackStyle", 0);
        label->setFont(arial(9, true));
        label->setCaption(base::TextView("!" + std::to_string(rowTitleTexts[row])));
    }
    auto* swatches = add<forms::PictureBox>("Picture8");
    place(*swatches, 4900, 1680, 2670, 2895);
    swatches->setProperty("BorderStyle", 0);
    swatches->setBackColor(0xFFFFFF);
    swatches->lower();
    // Each lower() sends a widget to the very bottom, so the last call ends up lowest: the frame,
    // above it the titles' background, then the swatches' background. In another order the frame
    // could cover both.
    titles->lower();
    frame().lower();
    for (const TextPlace& p : textPlaces) {
        auto* box = add<forms::TextBox>(p.name);
        box->setObjectName(p.name);
        place(*box, p.left, p.top, p.width, 330);
        box->setBackColor(0xFFFFFF);
        box->setForeColor(0);
        box->setProperty("Alignment", 2);
        box->setText(p.text);
    }
    // The dialog starts in layout 0 with a single column, whose width is fixed at 100; applyLayout
    // enables the boxes for layouts of several columns.
    for (const char* name : WidthBoxes)
        text(name).setEnabled(false);
    for (std::size_t k = 0; k < colourPlaces.size(); ++k) {
        const ColourPlace& p = colourPlaces[k];
        auto* button = addButton(p.button, p.buttonLeft, p.top, p.buttonWidth, ButtonHeight);
        button->setBcouleur(12632256);
        button->setCaption("!471");
        // The position is captured by value, as the loop variable does not live until the click.
        button->on("Click", [this, k](forms::Event&) { pressColourButton(static_cast<int>(k)); });
        m_colourButtons[k] = button;
        auto* swatch = add<forms::Label>(p.swatch);
        place(*swatch, p.swatchLeft, p.top, 285, 330);
        swatch->setProperty("BorderStyle", 1);
        swatch->setProperty("BackStyle", 1);
        swatch->setBackColor(0);
        m_swatches[k] = swatch;
    }
    for (std::size_t n = 0; n < comboPlaces.size(); ++n) {
        const std::string name = "Combo" + std::to_string(n + 1);
        auto* combo = add<forms::ComboBox>(name);
        combo->setObjectName(qttext::toQString(base::TextView(name)));
        place(*combo, comboPlaces[n].left, comboPlaces[n].top, comboPlaces[n].width, 330);
        m_combos[n] = combo;
    }
}

void TableBuilderWindow::buildRightBlock()
{
    // Each row pairs a layout button with the title switch of the same layout, so the row number
    // is the layout number in both handlers.
    for (std::size_t row = 0; row < 4; ++row) {
        const int top = 1320 + 360 * static_cast<int>(row);
        auto* layout = addButton(layoutButtonNames[row], 7545, top, 3410, ButtonHeight);
        layout->setBcouleur(12632256);
        layout->setCaption(base::TextView("!" + std::to_string(LayoutCaptionTexts[row])));
        layout->on("Click", [this, row](forms::Event&) { applyLayout(static_cast<int>(row)); });
        m_layoutButtons[row] = layout;
        auto* title = addButton(titleSwitchNames[row], 11010, top, 3410, ButtonHeight);
        title->setBcouleur(12632256);
        // 515 is NoTitleText: every layout starts without a title. The caption itself is the
        // stored state, which switchTitle and applyLayout compare with the language text.
        title->setCaption("!515");
        title->on("Click", [this, row](forms::Event&) { switchTitle(static_cast<int>(row)); });
        m_titleSwitches[row] = title;
    }
    auto* box = add<forms::PictureBox>("Picture9");
    place(*box, 7545, 3180, 6870, 1680);
    box->setProperty("BorderStyle", 0);
    box->setBackColor(0);
    m_list1 = add<forms::ListBox>("List1", -1, box);
    place(*m_list1, 0, 0, 6870, 1680);
}

void TableBuilderWindow::buildPictures()
{
    for (std::size_t n = 0; n < picturePlaces.size(); ++n) {
        const PicturePlace& p = picturePlaces[n];
        auto* box = add<forms::PictureBox>(p.box);
        box->setObjectName(p.box);
        place(*box, p.left, 5850, 2255, 1620);
        box->setProperty("BorderStyle", 0);
        box->setBackColor(0xFFFFFF);
        m_pictureBoxes[n] = box;
        auto* label = add<forms::Label>(p.label, -1, box);
        place(*label, 0, n == 0 ? 645 : 640, 2255, 330);
        label->setProperty("BackStyle", 0);
        label->setProperty("Alignment", 2);
        label->setForeColor(0x404040);
        label->setCaption(base::TextView("!" + std::to_string(p.labelText)));
        // Places by button index: 0 picks a picture and 1 removes it, side by side below the box;
        // 2 edits it and spans the width above the box.
        const std::array<std::array<int, 3>, 3> places { { { p.left, 7560, 1095 }, { p.left + 1155, 7560, 1095 }, { p.left, 5440, 2250 } } };
        const std::array<const char*, 3> captions { "!209", "!193", "!513" };
        for (int index = 0; index < 3; ++index) {
            const auto i = static_cast<std::size_t>(index);
            auto* button = add<controls::FlatBtn>(p.buttons, index);
            place(*button, places[i][0], places[i][1], places[i][2], ButtonHeight);
            button->setColor(0xFFFFFF);
            button->setMouseOnColor(0xFFFFFF);
            button->setButtonBackColor(0xFFFFFF);
            button->setBcouleur(12632256);
            button->setHColor(1);
            button->setCaptionFont(arial(8.25));
            button->setCaption(captions[i]);
            // Positions count from 0 here but pictures from 1, hence the n + 1.
            button->on("Click", [this, n, index](forms::Event&) { pressPictureButton(static_cast<int>(n) + 1, index); });
            m_pictureButtons[n][i] = button;
        }
    }
}

// The cast is unchecked: the name has to be that of a text box that buildGrid has already created.
forms::TextBox& TableBuilderWindow::text(const char* name) const
{
    return *static_cast<forms::TextBox*>(control(name));
}

controls::FlatBtn& TableBuilderWindow::pictureButton(int picture, int index) const
{
    return *m_pictureButtons[static_cast<std::size_t>(picture - 1)][static_cast<std::size_t>(index)];
}

void TableBuilderWindow::loadDialog()
{
    // This comes first because Text11 below copies the caption of a layout button, and the title
    // switches are later compared with language texts.
    common::ApplyLanguageCaptions(*this);
    common::runPendingMessages();
    m_exportDone = false;
    m_layout = 0;
    for (int k = 0; k < 7; ++k)
        setColour(k, 0);
    m_fields.okk4 = 0;
    fillCombos();
    listTemplates();
    text("Text11").setText(layoutButton(0).caption());
    // A picture the generator would use is shown, the title's kept from the last use included.
    for (int n = 1; n <= 6; ++n)
        showPicture(n);
    roundCorners();
}

void TableBuilderWindow::fillCombos()
{
    // Fills a combo with language texts and shows one of them. settings() reads the shown text and
    // not a position, so the generator and the templates work with the words of the current
    // language.
    auto fill = [](forms::ComboBox& combo, std::initializer_list<int> items, int shown) {
        combo.clear();
        for (int item : items)
            combo.addItem(languageText(item));
        combo.setProperty("Text", languageText(shown));
    };
    fill(combo(2), { 531, 532 }, 532);
    fill(combo(1), { 166, 167, 168 }, 166);
    for (int n : { 3, 4, 5, 6 })
        fill(combo(n), { 531, 532 }, 532);
    fill(combo(7), { 534, 533 }, 534);
    fill(combo(8), { 531, 532 }, 532);
}

void TableBuilderWindow::setColour(int which, std::int32_t colour)
{
    m_colours[static_cast<std::size_t>(which)] = colour;
    // The mask is for the swatch only; m_colours keeps the full 32-bit value, which is what the
    // generator and the templates receive.
    m_swatches[static_cast<std::size_t>(which)]->setBackColor(static_cast<gfx::Rgb>(colour) & 0xFFFFFF);
}

void TableBuilderWindow::pressMainButton(int index)
{
    switch (index) {
    case 0: loadTemplate(); return;
    case 1: saveTemplate(); return;
    case 2: deleteTemplate(); return;
    case 3: generate(1); return;
    case 4: exportTable(); return;
    case 5: closeDialog(); return;
    default: return;
    }
}

void TableBuilderWindow::closeEvent(QCloseEvent* event)
{
    common::runPendingMessages();
    // okk4 can be 1 at this point only through a finished export, which sets m_exportDone before
    // closing. Every other way of closing ends with okk4 0.
    if (!m_exportDone)
        m_fields.okk4 = 0;
    CommonDialog::closeEvent(event);
}

// Takes a snapshot of the dialog. The entries are passed on as typed, without a check that they
// are numbers, and the pictures come from the shared fields because the boxes hold only images and
// no names.
TableSettings TableBuilderWindow::settings() const
{
    TableSettings s;
    auto t = [this](const char* name) { return text(name).text(); };
    s.rows = t("Text1");
    s.rowHeight = t("Text20");
    s.width = t("Text2");
    s.height = t("Text16");
    s.border = t("Text4");
    s.spacing = t("Text6");
    s.padding = t("Text18");
    for (std::size_t k = 0; k < 4; ++k)
        s.columnWidths[k] = t(WidthBoxes[k]);
    s.titleHeight = t("Text19");
    s.layoutName = t("Text11");
    auto comboText = [this](int n) { return combo(n).property("Text").toText(); };
    s.alignment = comboText(1);
    s.tableKind = comboText(2);
    for (int k = 0; k < 4; ++k)
        s.columnKinds[static_cast<std::size_t>(k)] = comboText(3 + k);
    s.repeatTitle = comboText(7);
    s.titleKind = comboText(8);
    s.layout = m_layout;
    for (std::size_t k = 0; k < 4; ++k)
        s.titleSwitches[k] = m_titleSwitches[k]->caption();
    s.tableColour = m_colours[0];
    s.borderColour = m_colours[1];
    // Columns begin at colour 2, after the table and the border.
    for (std::size_t k = 0; k < 4; ++k)
        s.cellColours[k] = m_colours[k + 2];
    s.titleColour = m_colours[6];
    for (int n = 1; n <= 6; ++n)
        s.pictures[static_cast<std::size_t>(n - 1)] = m_fields.picture(n);
    return s;
}

// The title's own controls are the three buttons of picture 6, colour button 6 and combo 8; they
// are switched together.
void TableBuilderWindow::enableTitleControls(bool on)
{
    for (int index = 0; index < 3; ++index)
        pictureButton(6, index).setButtonEnabled(on);
    m_colourButtons[6]->setButtonEnabled(on);
    combo(8).setEnabled(on);
}

// Forgets the picture in the dialog and in the shared fields; the file in the site folder stays.
void TableBuilderWindow::dropPicture(int picture)
{
    pictureBox(picture).setPicture(QImage());
    pictureBox(picture).update();
    m_fields.picture(picture).clear();
}

// Makes a layout current: it overwrites the widths and the name and fits the column controls to
// the number of columns. Layout 1 has two columns, so boxes 1 and 2 get 50 and are enabled, while
// column 3 loses its colour button 4, combo 5 and the buttons of picture 4. Widths and pictures
// entered before are lost where the layout replaces them.
void TableBuilderWindow::applyLayout(int layout)
{
    m_layout = layout;
    const ColumnPreset& preset = columnPreset(layout);
    const int columns = preset.columns;
    text("Text11").setText(layoutButton(layout).caption());
    for (std::size_t k = 0; k < 4; ++k) {
        text(WidthBoxes[k]).setText(preset.widths[k]);
        // A single column keeps its 100 locked; otherwise only the columns in use can be typed
        // into.
        text(WidthBoxes[k]).setEnabled(columns > 1 && static_cast<int>(k) < columns);
    }
    for (int column = 1; column <= 4; ++column) {
        const bool inUse = column <= columns;
        m_colourButtons[static_cast<std::size_t>(column + 1)]->setButtonEnabled(inUse);
        if (column > 1) {
            combo(column + 2).setEnabled(inUse);
            for (int index = 0; index < 3; ++index)
                pictureButton(column + 1, index).setButtonEnabled(inUse);
        }
    }
    if (titleSwitch(layout).caption() == languageText(NoTitleText)) {
        enableTitleControls(false);
        dropPicture(6);
    }
    // Pictures of unused columns are forgotten, not just disabled, so settings() does not report
    // them to the generator.
    for (int column = columns + 1; column <= 4; ++column)
        dropPicture(column + 1);
}

void TableBuilderWindow::switchTitle(int layout)
{
    controls::FlatBtn& button = titleSwitch(layout);
    // The caption is read before it is replaced, since it holds the current state. The title
    // picture is dropped in both directions, so a title that is switched on starts without one.
    const bool turnOn = button.caption() == languageText(NoTitleText);
    button.setCaption(languageText(turnOn ? WithTitleText : NoTitleText));
    enableTitleControls(turnOn);
    dropPicture(6);
}

// Joining with an absolute name would discard the site folder, so the callers test the name with
// isBareName before they come here.
fs::path TableBuilderWindow::sitePath(base::TextView name) const
{
    return base::fileNamePath(m_fields.arlin2) / base::fileNamePath(name);
}

void TableBuilderWindow::showPicture(int picture)
{
    const base::Text& name = m_fields.picture(picture);
    // An empty name or one that is not a bare file name leaves the box as it is, as does a file
    // that cannot be decoded.
    if (name.empty() || !base::isBareName(name))
        return;
    const QImage image = gfx::loadPicture(sitePath(name));
    if (!image.isNull())
        pictureBox(picture).setPicture(image);
}

void TableBuilderWindow::pressPictureButton(int picture, int index)
{
    // Tested here as well as shown on the button, so a direct call obeys the disabled state too.
    if (!pictureButton(picture, index).buttonEnabled())
        return;
    base::Text& field = m_fields.picture(picture);
    if (index == 0) {
        Frmedi& picker = Frmedi::instance();
        // 1000 lets the picker delete any picture of the site. The folder has to be set on each
        // call because the last export from the picker left a picture name in the same field.
        picker.jkk1 = 1000;
        picker.ochemin = m_fields.arlin2;
        picker.installFolder = m_fields.services.installFolder;
        picker.Show();
        if (picker.okk5 == 0)
            return;
        const base::Text name = base::trimBlanks(picker.ochemin);
        // Confirming the picker without a selection gives an empty name; the present picture is
        // then kept.
        if (name.empty())
            return;
        field = name;
        showPicture(picture);
    } else if (index == 1) {
        if (field.empty())
            return;
        pictureBox(picture).setPicture(QImage());
        pictureBox(picture).update();
        field.clear();
    } else if (index == 2) {
        if (field.empty() || !base::isBareName(field))
            return;
        setCursor(Qt::WaitCursor);
        const bool edited = editPicture(sitePath(field));
        unsetCursor();
        // Editing changes the file under the same name, so the box is loaded again from disk while
        // the field stays.
        if (edited)
            showPicture(picture);
    }
}

// Opens the picture in the editor supplied by the services, or in the image editor when none is
// set. The result tells the caller whether to reload the box; a supplied editor is called only for
// an existing regular file and then counts as having edited it.
bool TableBuilderWindow::editPicture(const fs::path& path)
{
    if (!m_fields.services.editPicture) {
        imageeditor::ImageEditorSettings settings;
        settings.launch.installFolder = m_fields.services.installFolder;
        return imageeditor::openImageEditorOnPicture(settings, base::fileNameText(path), this);
    }
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return false;
    m_fields.services.editPicture(path);
    return true;
}

void TableBuilderWindow::pressColourButton(int which)
{
    if (!m_colourButtons[static_cast<std::size_t>(which)]->buttonEnabled())
        return;
    common::Frmcoul& chooser = common::Frmcoul::instance();
    chooser.aflour = m_fields.arlin2;
    chooser.colr1 = 1;
    // Colr takes the present colour in and brings the chosen one back; when flour is 0 the colour
    // stays unchanged.
    chooser.Colr = m_colours[static_cast<std::size_t>(which)];
    chooser.Show();
    if (chooser.flour != 0)
        setColour(which, chooser.Colr);
}

// Mode 1 previews the table and any other mode writes it as the result. The result file gets the
// bare table HTML, while the preview is wrapped into a whole page.
void TableBuilderWindow::generate(int mode)
{
    std::string html = m_generator.table(settings());
    const fs::path folder = base::fileNamePath(m_fields.arlin2);
    if (mode != 1) {
        // okk4 is touched only on success. exportTable sets it to 0 beforehand, so that it can
        // tell a failed write from an earlier result.
        if (TableHtmlGenerator::write(folder / ResultFileName, html))
            m_fields.okk4 = 1;
        return;
    }
    const fs::path page = folder / PreviewFileName;
    TableHtmlGenerator::write(page, TableHtmlGenerator::page(html));
    common::runPendingMessages();
    if (m_fields.services.preview)
        m_fields.services.preview(base::fileNameText(page).bytes());
    std::error_code error;
    // The preview page exists only during the call above, so the preview service has to be done
    // with the file when it returns.
    fs::remove(page, error);
}

void TableBuilderWindow::exportTable()
{
    if (!confirm(3))
        return;
    m_fields.okk4 = 0;
    generate(0);
    // A table that could not be written keeps the dialog open, with okk4 0.
    if (m_fields.okk4 != 1)
        return;
    // Has to be set before closing, because closeEvent clears okk4 without it and the caller would
    // take the export for a cancelled dialog.
    m_exportDone = true;
    closeDialog();
}

void TableBuilderWindow::listTemplates()
{
    // The list is read afresh from the site folder after saving and deleting, so it shows what is
    // on disk and not what was meant to happen.
    m_list1->clear();
    for (const base::Text& name : listTableTemplates(base::fileNamePath(m_fields.arlin2)))
        m_list1->addItem(name);
}

void TableBuilderWindow::saveTemplate()
{
    // A blank name ends here without a question, as the test of the name comes before confirm.
    if (base::trimBlanks(text("Text10").text()).empty() || !confirm(530))
        return;
    const base::Text name = base::trimBlanks(text("Text10").text());
    // Tested before the name becomes part of a path; a refused name writes nothing.
    if (!isTemplateName(name))
        return;
    const fs::path path = templatePath(base::fileNamePath(m_fields.arlin2), name);
    std::error_code error;
    // An existing template needs a second yes before it is overwritten.
    if (fs::exists(path, error) && !confirm(33))
        return;
    writeTableTemplate(path, settings());
    listTemplates();
}

void TableBuilderWindow::loadTemplate()
{
    const int selected = m_list1->listIndex();
    const base::Text name = selected >= 0 ? base::trimBlanks(m_list1->item(selected)) : base::Text();
    if (name.empty() || !confirm(529))
        return;
    text("Text10").setText(name);
    // A name that isTemplateName refuses and a file that gives no lines both end as nullopt; only
    // the name box has changed by then.
    const auto lines = isTemplateName(name) ? readTemplateLines(templatePath(base::fileNamePath(m_fields.arlin2), name)) : std::nullopt;
    if (!lines)
        return;
    const TableSettings s = settingsFromTemplateLines(*lines);
    // This has to come before the other values: it writes the preset widths and layout name and
    // drops pictures. A two-column template with 30 and 70 first gets 50 and 50 here, and its own
    // widths below. A stored layout of 7 becomes 3, four columns.
    applyLayout(layoutFromStored(s.layout));
    for (std::size_t k = 0; k < 4; ++k)
        m_titleSwitches[k]->setCaption(s.titleSwitches[k]);
    auto set = [this](const char* name, const base::Text& value) { text(name).setText(value); };
    set("Text11", s.layoutName);
    set("Text1", s.rows);
    set("Text2", s.width);
    set("Text16", s.height);
    set("Text4", s.border);
    set("Text6", s.spacing);
    set("Text18", s.padding);
    for (std::size_t k = 0; k < 4; ++k)
        set(WidthBoxes[k], s.columnWidths[k]);
    set("Text19", s.titleHeight);
    set("Text20", s.rowHeight);
    // The stored words are set as text, just as settings() read them when the template was saved.
    combo(1).setProperty("Text", s.alignment);
    combo(7).setProperty("Text", s.repeatTitle);
    combo(2).setProperty("Text", s.tableKind);
    for (int k = 0; k < 4; ++k)
        combo(3 + k).setProperty("Text", s.columnKinds[static_cast<std::size_t>(k)]);
    setColour(0, s.tableColour);
    setColour(1, s.borderColour);
    for (int k = 0; k < 4; ++k)
        setColour(2 + k, s.cellColours[static_cast<std::size_t>(k)]);
    setColour(6, s.titleColour);
    for (int n = 1; n <= 6; ++n) {
        base::Text& field = m_fields.picture(n);
        field = s.pictures[static_cast<std::size_t>(n - 1)];
        if (field.empty())
            continue;
        std::error_code error;
        // A template can outlive its pictures. A name is kept only when the file is still in the
        // site folder; otherwise the box and the field are emptied, so that the table does not
        // refer to a missing picture. The name test comes first because sitePath relies on it.
        if (base::isBareName(field) && fs::is_regular_file(sitePath(field), error)) {
            showPicture(n);
        } else {
            pictureBox(n).setPicture(QImage());
            field.clear();
        }
    }
    // Done last, when the loaded switch captions are in place: applyLayout above still saw those
    // from before the load.
    enableTitleControls(titleSwitch(m_layout).caption() != languageText(NoTitleText));
}

void TableBuilderWindow::deleteTemplate()
{
    const int selected = m_list1->listIndex();
    const base::Text name = selected >= 0 ? base::trimBlanks(m_list1->item(selected)) : base::Text();
    if (name.empty() || !confirm(150))
        return;
    std::error_code error;
    // The template is removed from disk outright, not moved to the trash, and only under a name
    // that isTemplateName accepts. The list is read again in either case.
    if (isTemplateName(name))
        fs::remove(templatePath(base::fileNamePath(m_fields.arlin2), name), error);
    listTemplates();
}

}

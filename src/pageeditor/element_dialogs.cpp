/*
 * Builds the toolbar's dialogs and turns their input into markup or into structs that the tag
 * functions write out. The dialog functions share one course: a QDialog on the stack, a DialogLook
 * declared after it, the controls, finishLoad, then exec. As exec blocks inside the function,
 * button callbacks may capture its locals by reference. Closing without confirming gives an empty
 * string or nullopt. Captions are fetched by text number, and some numbers also decide rows or
 * answers, so renumbering texts changes behaviour. askInlineFrame opens askPage on top of itself
 * to fill its source box.
 */
#include "pageeditor/element_dialogs.h"

#include "base/html_text.h"
#include "base/install_folder.h"
#include "base/leading_number.h"
#include "base/text.h"
#include "common/user_messages.h"

#include "base/colour.h"
#include "common/colour_chooser.h"
#include "forms/control.h"
#include "pageeditor/dialog_look.h"
#include "controls/flat_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <vector>

namespace pageeditor {

namespace {

// The palette's buttons by index: the caption's text number and what it inserts.
struct PaletteEntry {
    int caption;
    const char* html;
    // How many times html is inserted in a row, so one entry form serves both single characters
    // and runs of blanks.
    int repeats;
};

// The position in this array is the button's index, which paletteCell turns into a place and which
// ends the button's object name. Caption 441 stands at index 14, out of number order, and
// paletteCell allows for that.
constexpr std::array<PaletteEntry, 24> Palette { {
    { 434, "&quot;", 1 }, { 435, "&laquo;", 1 }, { 436, "&raquo;", 1 }, { 437, "&cedil;", 1 }, { 438, "&lt;", 1 },
    { 439, "&gt;", 1 }, { 440, "&amp;", 1 }, { 442, "&prime;", 1 }, { 443, "&larr;", 1 }, { 444, "&rarr;", 1 },
    { 445, "&uarr;", 1 }, { 446, "&darr;", 1 }, { 447, "&harr;", 1 }, { 448, "&bull;", 1 }, { 441, "&ordm;", 1 },
    { 449, "&diams;", 1 }, { 450, "&nbsp;", 1 }, { 451, "&nbsp;", 2 }, { 452, "&nbsp;", 4 }, { 453, "&nbsp;", 6 },
    { 454, "&nbsp;", 8 }, { 455, "&nbsp;", 10 }, { 456, "&nbsp;", 12 }, { 457, "&nbsp;", 14 },
} };

// Where button i stands: three columns of eight, the captions in text order down them.
std::pair<int, int> paletteCell(std::size_t i)
{
    // Indexes 14 and 15 fill the last row of the first two columns, below the seven entries each
    // already has. Caption 441 so follows 440 in column 0, and 449 follows 448 in column 1.
    if (i == 14)
        return { 7, 0 };
    if (i == 15)
        return { 7, 1 };
    if (i < 7)
        return { static_cast<int>(i), 0 };
    if (i < 14)
        return { static_cast<int>(i - 7), 1 };
    // Indexes 16 to 23 give rows 0 to 7. Index 20, for example, is row 4 of column 2, which puts
    // its button at left 5880 and top 2040.
    return { static_cast<int>(i - 16), 2 };
}

QString dialogText(int n)
{
    return qttext::toQString(common::languageText(n));
}

}

std::string chooseSpecialCharacter(QWidget* parent)
{
    QDialog dialog(parent);
    DialogLook look(dialog, "Frmtexte6", 9030, 4035, 8560, 3570);
    dialog.setWindowTitle(dialogText(413));
    std::string chosen;
    for (std::size_t i = 0; i < Palette.size(); ++i) {
        const auto [row, column] = paletteCell(i);
        // The index is captured by value because the click comes after the loop has ended, while
        // dialog and chosen are locals that outlast exec.
        auto& button = look.addButton(QString("Label4_%1").arg(i), dialogText(Palette[i].caption), 600 + 2640 * column,
            600 + 360 * row, 2535, 345, [&dialog, &chosen, i] {
                chosen.clear();
                for (int k = 0; k < Palette[i].repeats; ++k)
                    chosen += Palette[i].html;
                dialog.accept();
            });
        // Keeps the keyboard focus off the palette, so no button is marked out as the current one.
        button.setFocusPolicy(Qt::NoFocus);
    }
    look.finishLoad();
    // The result of exec needs no test: chosen is filled only just before accept, so it is still
    // empty when the dialog is dismissed, for example with Escape.
    dialog.exec();
    return chosen;
}

// Builds the tag piece by piece and leaves out what is not set. Alignment left, a blank identifier
// and margins 10, 0, 0, 5 give align=left and a STYLE of margin-left:10px; and margin-bottom:5px;
// with no ID. The alignment goes in as it is, so callers have to pass a plain word.
std::string paragraphMarkup(const std::string& alignment, const std::string& identifier, const std::array<int, 4>& margins)
{
    std::string markup = "<DIV align=" + alignment;
    if (const std::string id = base::trimBlanks(base::TextView(identifier)).bytes(); !id.empty())
        markup += " ID=" + base::htmlValue(id);
    // In the order of the margins array, left, right, top, bottom; buildParagraph fills its values
    // in the same order.
    const char* names[] = { "margin-left", "margin-right", "margin-top", "margin-bottom" };
    std::string style;
    // Zero and negative margins are skipped, and if none remains the whole STYLE attribute is left
    // out.
    for (std::size_t i = 0; i < margins.size(); ++i)
        if (margins[i] > 0)
            style += std::string(" ") + names[i] + ":" + std::to_string(margins[i]) + "px;";
    if (!style.empty())
        markup += " STYLE=\"" + style + "\"";
    return markup + ">Paragraphe</DIV>";
}

// A margin box: blanks anywhere skipped, a decimal number rounded to a whole one.
int leadingWholeNumber(const std::string& text)
{
    const double value = base::leadingNumber(base::TextView(text), { .blanks = base::Blanks::Anywhere, .finiteOnly = true });
    // The limits are applied before the cast, since converting a double outside the range of int
    // is undefined. In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::clamp(std::nearbyint(value), -1e9, 1e9));
}

std::string buildParagraph(QWidget* parent)
{
    QDialog dialog(parent);
    DialogLook look(dialog, "Frmtexte7", 7065, 4050, 6595, 3585);
    dialog.setWindowTitle(dialogText(412));
    look.addButton("FlatBtn1", dialogText(2), 600, 600, 2160, 330, [&dialog] { dialog.reject(); });
    QWidget& captions = look.addCaptionBox("Picture1", 600, 1000, 2760, 2130);
    auto* alignment = new QComboBox(&dialog);
    alignment->setObjectName("Combo1");
    alignment->setEditable(true);
    alignment->setInsertPolicy(QComboBox::NoInsert);
    // The order of these items sets the list only; the answer is found again by comparing texts
    // after the dialog closes.
    for (const int item : { 425, 426, 427, 428 })
        alignment->addItem(dialogText(item));
    alignment->setCurrentIndex(0);
    DialogLook::place(*alignment, 3480, 1000, 2985, 330);
    // Each margin box gives the margin its caption names.
    std::array<QLineEdit*, 4> margins {};
    // Listed in the order paragraphMarkup expects its margins, each with its caption's text
    // number. The left margin comes first here but belongs to caption 421, which stands below 420
    // on screen.
    const std::pair<int, const char*> marginRows[] = { { 421, "Text2" }, { 420, "Text1" }, { 422, "Text3" }, { 423, "Text4" } };
    const int captionOrder[] = { 419, 420, 421, 422, 423, 424 };
    // Caption tops count from the box, which itself starts at 1000, so a row n caption is level
    // with a control at 1000 + 360 * n in the dialog.
    for (std::size_t row = 0; row < std::size(captionOrder); ++row)
        look.addCaption(captions, dialogText(captionOrder[row]), 360 * static_cast<int>(row));
    for (std::size_t i = 0; i < margins.size(); ++i) {
        margins[i] = new QLineEdit("0", &dialog);
        margins[i]->setObjectName(marginRows[i].second);
        // Place and value both follow from the entry in marginRows: number 421 gives 1000 + 360 *
        // 2 = 1720, the third row, while index 0 makes it the left margin.
        margins[i]->setAlignment(Qt::AlignCenter);
        // Rows 2 to 5 in caption order, 420 to 423.
        DialogLook::place(*margins[i], 3480, 1000 + 360 * (marginRows[i].first - 419), 2985, 315);
    }
    auto* identifier = new QLineEdit(&dialog);
    identifier->setObjectName("Text5");
    identifier->setAlignment(Qt::AlignCenter);
    // The sixth row, 1000 + 360 * 5, level with caption 424.
    DialogLook::place(*identifier, 3480, 2800, 2985, 315);
    look.addButton("Label3", dialogText(3), 4305, 3240, 2160, 330, [&dialog] { dialog.accept(); });
    look.finishLoad();
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString shown = alignment->currentText();
    // The box is editable, so its text may match no item. Such text falls to justify, as does the
    // fourth item, 428.
    const char* word = shown == dialogText(425) ? "right" : shown == dialogText(426) ? "left" : shown == dialogText(427) ? "center" : "justify";
    std::array<int, 4> values {};
    for (std::size_t i = 0; i < margins.size(); ++i)
        values[i] = leadingWholeNumber(qttext::fromQString(margins[i]->text()).bytes());
    return paragraphMarkup(word, qttext::fromQString(identifier->text()).bytes(), values);
}


namespace {

// Reads a box without its outer blanks, so a box holding only blanks counts as empty for the tag
// functions.
std::string typed(const QLineEdit* edit)
{
    return base::trimBlanks(qttext::fromQString(edit->text())).bytes();
}

// The names of folder's files whose extension is one of extensions, by name.
QStringList filesOf(const std::string& folder, const QStringList& extensions)
{
    QStringList names;
    std::error_code error;
    // The error code keeps the iterator from throwing. A folder that cannot be opened gives an
    // empty list, and an error on the way ends the loop with the names found so far.
    for (std::filesystem::directory_iterator it(base::fileNamePath(base::TextView(folder)), error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        std::error_code entryError;
        const QString name = qttext::pathToQString(entry.path().filename());
        // For a name without a dot, section returns the whole name. The test for a dot below
        // therefore keeps a file called just htm from passing as a page.
        const QString extension = name.section('.', -1).toLower();
        // A failure to query one entry is held in its own error code, so that entry is skipped and
        // the listing goes on.
        if (entry.is_regular_file(entryError) && !name.startsWith('.') && name.contains('.') && extensions.contains(extension))
            names << name;
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

QStringList pagesOf(const std::string& folder, const QString& type)
{
    QStringList extensions { type.toLower() };
    // The type HTM covers both spellings, .htm and .html; the other types stand for one extension
    // each.
    if (type == "HTM")
        extensions << "html";
    QStringList pages = filesOf(folder, extensions);
    // The copy the editor previews in is never offered; a namesake with a capital is.
    if (type != "RTF")
        pages.removeAll("editions." + type.toLower());
    return pages;
}

}

// Gathers the attributes as text and leaves empty what was not filled in, which pictureTag then
// omits. Nothing checks that width, height, border or spaces are numbers.
std::optional<PictureAttributes> askPictureAttributes(const std::string& path, QWidget* parent)
{
    QDialog dialog(parent);
    DialogLook look(dialog, "FrmDim", 7425, 6915, 6955, 6450);
    dialog.setWindowTitle(dialogText(472));
    QWidget& captions = look.addCaptionBox("Picture2", 540, 600, 2760, 2490);
    // Width, height, legend, border, vertical and horizontal space.
    const std::pair<const char*, int> boxes[] = { { "Text1", 474 }, { "Text2", 475 }, { "Text3", 480 }, { "Text4", 476 }, { "Text5", 477 }, { "Text6", 478 } };
    std::array<QLineEdit*, 6> rows {};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The top is measured in the dialog, and the caption box starts at 600, so the caption
        // takes the same value less 600. Row 3 has its box at 1680 and its caption at 1080.
        const int top = 600 + 360 * static_cast<int>(i);
        look.addCaption(captions, dialogText(boxes[i].second), top - 600);
        rows[i] = new QLineEdit(&dialog);
        rows[i]->setObjectName(boxes[i].first);
        rows[i]->setAlignment(Qt::AlignCenter);
        // The width box is shorter to make room for the button at 5640: 3420 + 2160 ends at 5580.
        DialogLook::place(*rows[i], 3420, top, i == 0 ? 2160 : 3480, 315);
    }
    // Emptying both boxes means the tag will carry no width and no height, so the browser shows
    // the picture at its own size.
    look.addButton("Label9", dialogText(473), 5640, 600, 1260, 330, [&rows] {
        rows[0]->clear();
        rows[1]->clear();
    });
    look.addCaption(captions, dialogText(479), 2160);
    auto* alignment = new QComboBox(&dialog);
    alignment->setObjectName("Combo1");
    alignment->setEditable(true);
    alignment->setInsertPolicy(QComboBox::NoInsert);
    QFont bold = alignment->font();
    bold.setBold(true);
    alignment->setFont(bold);
    // The same text is compared again after the dialog closes, so the first entry and that test
    // have to use the same number.
    alignment->addItem(dialogText(473));
    for (const char* value : { "Left", "Right", "Top", "Texttop", "Middle", "Absmiddle", "Baseline", "Bottom", "Absbottom" })
        alignment->addItem(value);
    DialogLook::place(*alignment, 3420, 2760, 3480, 330);
    auto* preview = new QLabel(&dialog);
    preview->setObjectName("Picture1");
    DialogLook::place(*preview, 1785, 3240, 3855, 2830);
    preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    preview->setStyleSheet("background: white;");
    // The preview is cut from the picture's top left corner at full size, not scaled. The label
    // has to be placed before, as its rectangle sets the cut. A picture that cannot be loaded
    // leaves the label white.
    if (const QPixmap picture(qttext::pathToQString(base::fileNamePath(base::TextView(path)))); !picture.isNull())
        preview->setPixmap(picture.copy(preview->rect()));
    look.addButton("Label8", dialogText(3), 1785, 6240, 1875, 330, [&dialog] { dialog.accept(); });
    look.addButton("FlatBtn1", dialogText(2), 3765, 6240, 1875, 330, [&dialog] { dialog.reject(); });
    look.finishLoad();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    std::string legend = qttext::fromQString(rows[2]->text()).bytes();
    // Commas and double quotes become blanks before the trim, so one at either end of the legend
    // disappears altogether.
    for (char& c : legend)
        if (c == ',' || c == '"')
            c = ' ';
    // The values go in by position: the legend comes fourth, although its box is the third row,
    // and the third value stays empty until the list is read below.
    PictureAttributes attributes { typed(rows[0]), typed(rows[1]), {}, base::trimBlanks(base::TextView(legend)).bytes(), typed(rows[3]), typed(rows[4]), typed(rows[5]) };
    // The list's first entry stands for no alignment.
    if (const base::Text shown = base::trimBlanks(qttext::fromQString(alignment->currentText())); shown != common::languageText(473))
        attributes.alignment = shown.bytes();
    return attributes;
}

// The chosen name travels through taken, which is set only in the step that also accepts the
// dialog.
std::string askPage(const std::string& folder, QWidget* parent)
{
    QDialog dialog(parent);
    DialogLook look(dialog, "Frmtexte2", 6255, 6105, 5805, 5660);
    dialog.setWindowTitle(dialogText(509));
    auto* type = new QComboBox(&dialog);
    type->setObjectName("Combo1");
    type->addItems({ "HTM", "PHP", "ASP", "RTF" });
    DialogLook::place(*type, 4910, 540, 855, 330);
    // The white box hides the list's own border.
    QWidget& box = look.addCaptionBox("Picture1", 540, 960, 5190, 4620);
    auto* pages = new QListWidget(&box);
    pages->setObjectName("List1");
    pages->setSelectionMode(QAbstractItemView::MultiSelection);
    pages->setSortingEnabled(true);
    pages->setFrameShape(QFrame::NoFrame);
    DialogLook::place(*pages, -10, -10, 5220, 4650);
    // The activated signal comes only from a choice by the user, so the first list is filled
    // separately below. The old names have to be cleared first, or the types would mix.
    QObject::connect(type, &QComboBox::activated, &dialog, [&] {
        pages->clear();
        pages->addItems(pagesOf(folder, type->currentText()));
    });
    pages->addItems(pagesOf(folder, type->currentText()));
    std::string taken;
    // Only the current item (the one last clicked) is taken; with none the dialog stays open.
    auto takeCurrent = [&] {
        const std::string name = pages->currentItem() ? base::trimBlanks(qttext::fromQString(pages->currentItem()->text())).bytes() : std::string();
        if (name.empty())
            return;
        taken = name;
        dialog.accept();
    };
    look.addButton("FlatBtn1", qttext::toQString(common::CapitalizeFirst(common::languageText(2))), 540, 540, 2135, 330,
        [&dialog] { dialog.reject(); });
    look.addButton("Label3", qttext::toQString(common::CapitalizeFirst(common::languageText(3))), 2720, 540, 2130, 330, takeCurrent);
    QObject::connect(pages, &QListWidget::itemDoubleClicked, &dialog, takeCurrent);
    look.finishLoad();
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return taken;
}

std::optional<InlineFrame> askInlineFrame(const std::string& folder, QWidget* parent)
{
    QDialog dialog(parent);
    DialogLook look(dialog, "Frmtexte3", 6990, 3300, 6520, 2835);
    dialog.setWindowTitle(dialogText(325));
    look.addButton("FlatBtn1", dialogText(2), 540, 540, 2160, 330, [&dialog] { dialog.reject(); });
    QWidget& captions = look.addCaptionBox("Picture1", 540, 960, 2760, 1770);
    int row = 0;
    // Adds one caption and its edit box on the same row, then moves row on. The increment sits in
    // the placement, after the caption has used the old value.
    auto box = [&](const char* name, int caption, const QString& initial, int width) {
        look.addCaption(captions, dialogText(caption), 360 * row);
        auto* edit = new QLineEdit(initial, &dialog);
        edit->setObjectName(name);
        edit->setAlignment(Qt::AlignCenter);
        DialogLook::place(*edit, 3420, 960 + 360 * row++, width, 315);
        return edit;
    };
    QLineEdit* name = box("Text1", 504, {}, 3240);
    QLineEdit* width = box("Text2", 538, "100", 3240);
    QLineEdit* height = box("Text3", 539, "100", 3240);
    QLineEdit* file = box("Text4", 540, {}, 1980);
    // Its top, 2040, is the fourth row, 960 + 360 * 3, beside the shortened source box. It is a
    // fixed number, so a box added above would need it moved by hand.
    look.addButton("Label7", dialogText(471), 5460, 2040, 1200, 330, [&] {
        // Closing the page list without a choice leaves the source box as it was. The box also
        // takes typed text, so the source need not be a page of the folder.
        if (const std::string chosen = base::trimBlanks(base::TextView(askPage(folder, &dialog))).bytes(); !chosen.empty())
            file->setText(qttext::toQString(base::TextView(chosen)));
    });
    // After four boxes row is 4, so this caption is level with the list at 960 + 1440 = 2400.
    look.addCaption(captions, dialogText(541), 360 * row);
    auto* border = new QComboBox(&dialog);
    border->setObjectName("Combo1");
    border->setEditable(true);
    border->setInsertPolicy(QComboBox::NoInsert);
    border->addItems({ dialogText(542), dialogText(543) });
    DialogLook::place(*border, 3420, 2400, 3240, 330);
    // A name, width or height left empty keeps the dialog open; blanks pass.
    look.addButton("Label6", dialogText(3), 2760, 540, 2160, 330, [&] {
        if (!name->text().isEmpty() && !width->text().isEmpty() && !height->text().isEmpty())
            dialog.accept();
    });
    look.finishLoad();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Only the exact text 542 gives 1; the other item and anything typed into the editable list
    // give 0.
    return InlineFrame { typed(name), typed(width), typed(height), border->currentText() == dialogText(542) ? "1" : "0", typed(file) };
}

// Colours and the background picture are written into properties while the dialog is open, margins
// and tick boxes only after it is accepted. Cancelling discards all of it, because nullopt is
// returned instead.
std::optional<PageProperties> askPageProperties(const std::string& folder, const PicturePicker& pickPicture, QWidget* parent)
{
    QDialog dialog(parent);
    DialogLook look(dialog, "Frmecran", 11145, 5610, 5300, 5130);
    dialog.setWindowTitle(dialogText(458));
    QWidget& captions = look.addCaptionBox("Picture2", 600, 600, 2160, 3210);
    PageProperties properties;
    // Each margin box gives the margin its caption names.
    const std::tuple<int, const char*, std::string*> margins[] = { { 460, "tText1", &properties.left }, { 459, "uText1", &properties.right },
        { 462, "tText4", &properties.top }, { 461, "uText4", &properties.bottom } };
    int row = 0;
    std::vector<std::pair<QLineEdit*, std::string*>> marginBoxes;
    for (const auto& [caption, name, field] : margins) {
        look.addCaption(captions, dialogText(caption), 360 * row);
        auto* edit = new QLineEdit("0", &dialog);
        edit->setObjectName(name);
        edit->setAlignment(Qt::AlignCenter);
        DialogLook::place(*edit, 2880, 600 + 360 * row++, 2400, 315);
        marginBoxes.emplace_back(edit, field);
    }
    // The rows run on from the margins, from 4 to 8. Visited link, 467, stands above active link,
    // 466.
    const std::tuple<int, const char*, const char*, std::int32_t*> colours[] = { { 463, "Label14", "Text2", &properties.background },
        { 464, "Label15", "Label1", &properties.text }, { 465, "Label16", "Text3", &properties.link },
        { 467, "Label17", "Label2", &properties.visitedLink }, { 466, "Label18", "Label3", &properties.activeLink } };
    for (const auto& [caption, name, swatchName, colour] : colours) {
        look.addCaption(captions, dialogText(caption), 360 * row);
        auto* swatch = new QLabel(&dialog);
        swatch->setObjectName(swatchName);
        DialogLook::place(*swatch, 4200, 600 + 360 * row, 540, 320);
        auto paint = [swatch](std::int32_t shown) {
            swatch->setStyleSheet(QString("background:#%1;").arg(qttext::toQString(base::TextView(base::colorToHex(shown)))));
        };
        paint(0);
        // The colour pointer and paint are copied into the callback because both names end with
        // this turn of the loop. The increment of row comes last, after caption and swatch have
        // used the same row.
        look.addButton(name, dialogText(471), 2880, 600 + 360 * row++, 1215, 330, [&folder, colour = colour, paint] {
            // The chooser is one shared instance, so folder, mode and starting colour are set
            // again before each Show; otherwise values from an earlier use would remain.
            auto& chooser = common::Frmcoul::instance();
            chooser.aflour = folder;
            chooser.colr1 = 1;
            chooser.Colr = *colour;
            chooser.Show();
            // Zero leaves both the stored colour and the swatch as they were.
            if (chooser.flour != 0) {
                *colour = chooser.Colr;
                paint(*colour);
            }
        });
    }
    auto* framing = new QCheckBox(dialogText(468), &dialog);
    framing->setObjectName("Check2");
    DialogLook::place(*framing, 600, 3960, 4680, 315);
    auto* fixed = new QCheckBox(dialogText(469), &dialog);
    fixed->setObjectName("Check1");
    DialogLook::place(*fixed, 600, 4320, 4680, 315);
    look.addFrame("Cadres1", 5640, 240, 5265, 5130);
    auto* preview = new QLabel(&dialog);
    preview->setObjectName("Picture1");
    DialogLook::place(*preview, 5940, 1080, 4660, 4060);
    preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    preview->setStyleSheet("background: white;");
    look.addButton("Label19_0", dialogText(470), 5940, 600, 2280, 330, [&] {
        // The picker returns a name relative to the folder. That name alone is stored for the tag,
        // and the folder is joined to it only for the preview.
        const auto picture = pickPicture(folder);
        if (!picture)
            return;
        properties.backgroundPicture = base::trimBlanks(base::TextView(*picture)).bytes();
        const QPixmap shown(qttext::pathToQString(base::fileNamePath(base::TextView(folder)) / base::fileNamePath(base::TextView(properties.backgroundPicture))));
        if (!shown.isNull())
            preview->setPixmap(shown.copy(preview->rect()));
    });
    look.addButton("Label19_1", dialogText(193), 8320, 600, 2280, 330, [&] {
        // The stored name and the preview are cleared together, so an empty preview after this
        // click matches a tag without BACKGROUND.
        properties.backgroundPicture.clear();
        preview->clear();
    });
    look.addButton("FlatBtn1", dialogText(2), 600, 4720, 2160, 330, [&dialog] { dialog.reject(); });
    look.addButton("Label13", dialogText(3), 2880, 4720, 2400, 330, [&dialog] { dialog.accept(); });
    look.finishLoad();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // With this box unticked the margins are still read below, but bodyTag leaves them out.
    properties.margins = framing->isChecked();
    properties.fixedBackground = fixed->isChecked();
    for (const auto& [box, field] : marginBoxes)
        *field = typed(box);
    return properties;
}

}

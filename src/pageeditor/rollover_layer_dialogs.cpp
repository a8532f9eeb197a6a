// Frmrol and Frmlayer: the rollover and the layer of the insert menu.

#include "pageeditor/element_dialogs.h"

#include "base/colour.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/choice_dialog.h"
#include "common/colour_chooser.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"
#include "forms/control.h"
#include "pageeditor/dialog_look.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <array>
#include <filesystem>

namespace pageeditor {

namespace {

QString caption(int n)
{
    return qttext::toQString(common::languageText(n));
}

base::Text entered(const QLineEdit* edit)
{
    return base::trimBlanks(qttext::fromQString(edit->text()));
}

base::Text enteredLower(const QLineEdit* edit)
{
    return base::lowerCase(entered(edit));
}

// A white entry box with centred Arial 9 text at its place.
QLineEdit* entryBox(QDialog& dialog, const char* name, int left, int top, int width)
{
    auto* made = new QLineEdit(&dialog);
    made->setObjectName(name);
    made->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    made->setFont(font);
    DialogLook::place(*made, left, top, width, 315);
    return made;
}

// The preview box: a picture of folder shown at its own size, clipped; a
// picture that does not load leaves the box as it was.
QPushButton* previewBox(QDialog& dialog, int left, int top, int width, int height)
{
    auto* box = new QPushButton(&dialog);
    box->setObjectName("Picture1");
    box->setFlat(true);
    box->setFocusPolicy(Qt::NoFocus);
    DialogLook::place(*box, left, top, width, height);
    box->setIconSize(box->size());
    box->setStyleSheet("background: white; border: none;");
    return box;
}

bool showPicture(QPushButton& box, base::TextView folder, base::TextView name)
{
    const QPixmap picture(qttext::pathToQString(base::fileNamePath(folder) / base::fileNamePath(name)));
    if (picture.isNull())
        return false;
    // At its own size from the box's top-left corner, clipped by the box.
    QPixmap shown(box.size());
    shown.fill(Qt::white);
    QPainter(&shown).drawPixmap(0, 0, picture);
    box.setIcon(QIcon(shown));
    return true;
}

// The choice dialog with its buttons as given; the code of the one pressed, 0 for none.
int chooseAmong(std::int16_t typ, std::initializer_list<std::pair<base::Text*, int>> captions)
{
    auto& choice = common::Frmopt1::instance();
    choice.typ = typ;
    for (base::Text* field : { &choice.Bouton2, &choice.bouton3, &choice.bouton5, &choice.bouton6, &choice.bouton7, &choice.bouton8 })
        field->clear();
    for (const auto& [field, caption] : captions)
        *field = common::languageText(caption);
    choice.Show();
    return choice.result9;
}

}

std::optional<Rollover> askRollover(base::TextView folder, const PicturePicker& pickPicture, QWidget* parent)
{
    QDialog dialog(parent);
    DialogLook look(dialog, "Frmrol", 8430, 6765, 7960, 6300);
    dialog.setWindowTitle(caption(495));
    Rollover answer;
    bool showsOverPicture = false;

    QWidget& captions = look.addCaptionBox("Picture2", 600, 1000, 2760, 2520);
    int row = 0;
    for (const int text : { 496, 497, 498, 499, 500, 501, 502 })
        look.addCaption(captions, caption(text), 360 * row++);
    QLineEdit* basePicture = entryBox(dialog, "Text1", 3480, 960, 3060);
    QLineEdit* overPicture = entryBox(dialog, "Text2", 3480, 1320, 3060);
    QLineEdit* link = entryBox(dialog, "Text5", 3480, 1680, 3060);
    QLineEdit* tooltip = entryBox(dialog, "Text4", 3480, 2040, 4335);
    QLineEdit* name = entryBox(dialog, "Text3", 3480, 2400, 4335);
    auto* layout = new QComboBox(&dialog);
    layout->setObjectName("Combo2");
    for (const int item : { 426, 505, 425, 506 })
        layout->addItem(caption(item));
    layout->setCurrentIndex(3);
    DialogLook::place(*layout, 3480, 2760, 4335, 330);
    auto* mode = new QComboBox(&dialog);
    mode->setObjectName("Combo1");
    for (const int item : { 491, 503, 485, 504, 481 })
        mode->addItem(caption(item));
    DialogLook::place(*mode, 3480, 3120, 2220, 330);
    QLineEdit* frameName = entryBox(dialog, "Text6", 5760, 3120, 2055);
    QPushButton* preview = previewBox(dialog, 3480, 3480, 4335, 2680);

    auto pickInto = [&](QLineEdit* box, bool previewIt) {
        const auto picture = pickPicture(folder);
        if (!picture)
            return;
        box->setText(qttext::toQString(base::trimBlanks(*picture)));
        if (previewIt)
            showPicture(*preview, folder, entered(box));
    };
    look.addButton("FlatBtn1", caption(2), 3480, 600, 2160, 330, [&dialog] { dialog.reject(); });
    look.addButton("Label8", caption(3), 5680, 600, 2130, 330, [&] {
        if (entered(basePicture).empty() || entered(overPicture).empty() || (answer.destination != 2 && entered(link).empty()) || entered(name).empty())
            return;
        answer.basePicture = enteredLower(basePicture);
        answer.overPicture = enteredLower(overPicture);
        answer.tooltip = enteredLower(tooltip);
        answer.link = enteredLower(link);
        answer.name = enteredLower(name);
        answer.frameName = enteredLower(frameName);
        dialog.accept();
    });
    look.addButton("Label9", caption(471), 6600, 960, 1215, 330, [&] { pickInto(basePicture, true); });
    look.addButton("Label10", caption(471), 6600, 1320, 1215, 330, [&] { pickInto(overPicture, false); });
    look.addButton("Label11", caption(471), 6600, 1680, 1215, 330, [&] {
        if (answer.destination == 2)
            return;
        auto& choice = common::Frmopt1::instance();
        const int action = chooseAmong(0, { { &choice.Bouton2, 507 }, { &choice.bouton3, 508 } });
        if (action == 6)
            link->clear();
        if (action != 7)
            return;
        const int kind = chooseAmong(2, { { &choice.Bouton2, 489 }, { &choice.bouton5, 509 }, { &choice.bouton3, 510 } });
        if (kind == 7) {
            if (const base::Text file = base::trimBlanks(askPage(folder, &dialog)); !file.empty())
                link->setText(qttext::toQString(file));
            answer.toLayer = false;
        } else if (kind == 6 || kind == 8) {
            const auto given = common::Frmrequete::ask(common::languageText(kind == 6 ? 490 : 511), kind == 6 ? entered(link) : base::Text());
            if (!given)
                return;
            if (const base::Text value = base::trimBlanks(*given); !value.empty())
                link->setText(qttext::toQString(value));
            answer.toLayer = kind == 8;
        }
    });

    // A chosen item sets its code; text typed into a list changes nothing.
    QObject::connect(layout, &QComboBox::activated, &dialog, [&] {
        const QString shown = layout->currentText().trimmed();
        answer.alignment = shown == caption(426).trimmed() ? 1 : shown == caption(505).trimmed() ? 2 : shown == caption(425).trimmed() ? 3 : 0;
    });
    QObject::connect(mode, &QComboBox::activated, &dialog, [&] {
        const QString shown = mode->currentText().trimmed();
        const int codes[] = { 0, 1, 2, 3 };
        const int items[] = { 491, 503, 485, 481 };
        answer.destination = 4;
        for (std::size_t i = 0; i < std::size(items); ++i)
            if (shown == caption(items[i]).trimmed())
                answer.destination = codes[i];
        frameName->setText(answer.destination == 4 ? caption(504) : QString());
        if (answer.destination == 2)
            link->clear();
    });
    // Successive clicks show the rollover picture, then the base picture.
    QObject::connect(preview, &QPushButton::clicked, &dialog, [&] {
        const base::Text shown = entered(showsOverPicture ? basePicture : overPicture);
        if (shown.empty())
            return;
        showPicture(*preview, folder, shown);
        showsOverPicture = !showsOverPicture;
    });

    look.finishLoad();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return answer;
}

std::optional<Layer> askLayer(base::TextView folder, const PicturePicker& pickPicture, QWidget* parent)
{
    QDialog dialog(parent);
    DialogLook look(dialog, "Frmlayer", 6855, 6900, 6385, 6435);
    dialog.setWindowTitle(caption(510));
    Layer answer;
    std::int32_t colour = 0;

    QWidget& captions = look.addCaptionBox("Picture2", 540, 960, 2760, 2520);
    int row = 0;
    for (const int text : { 511, 474, 475, 535, 536, 537, 532 })
        look.addCaption(captions, caption(text), 360 * row++);
    std::array<QLineEdit*, 6> fields {};
    for (std::size_t i = 0; i < 4; ++i)
        fields[i] = entryBox(dialog, ("Text" + std::to_string(i + 1)).c_str(), 3420, 960 + 360 * static_cast<int>(i), 3000);
    fields[4] = entryBox(dialog, "Text5", 3420, 2400, 1440);
    fields[5] = entryBox(dialog, "Text6", 4920, 2400, 1500);
    auto* visibility = new QComboBox(&dialog);
    visibility->setObjectName("Combo1");
    visibility->setEditable(true);
    visibility->setInsertPolicy(QComboBox::NoInsert);
    visibility->addItems({ caption(154), caption(155) });
    DialogLook::place(*visibility, 3420, 2760, 3000, 330);
    QLineEdit* swatch = entryBox(dialog, "Text7", 4740, 3120, 1680);
    swatch->setEnabled(false);
    auto paint = [swatch](std::int32_t shown) {
        swatch->setStyleSheet(QString("background: #%1;").arg(qttext::toQString(base::TextView(base::colorToHex(shown)))));
    };
    paint(colour);
    QPushButton* preview = previewBox(dialog, 1620, 3900, 3630, 2470);

    look.addButton("FlatBtn1", caption(2), 540, 540, 2160, 330, [&dialog] { dialog.reject(); });
    look.addButton("Label8", caption(3), 2760, 540, 2160, 330, [&] {
        base::Text* const values[] = { &answer.name, &answer.width, &answer.height, &answer.stackingOrder, &answer.left, &answer.top };
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (entered(fields[i]).empty())
                return;
            *values[i] = entered(fields[i]);
        }
        answer.visibility = base::Text(visibility->currentText() == caption(154) ? "visible" : "hidden");
        answer.colour = base::trimBlanks(base::TextView(base::colorToHex(colour)));
        dialog.accept();
    });
    look.addButton("Label10", caption(471), 3420, 3120, 1215, 330, [&] {
        auto& chooser = common::Frmcoul::instance();
        chooser.aflour = base::Text(folder);
        chooser.colr1 = 1;
        chooser.Colr = colour;
        chooser.Show();
        if (chooser.flour == 0)
            return;
        colour = chooser.Colr;
        paint(colour);
    });
    look.addButton("Label9_0", caption(531), 3420, 3480, 1440, 330, [&] {
        const auto picture = pickPicture(folder);
        if (!picture)
            return;
        answer.picture = base::trimBlanks(*picture);
        showPicture(*preview, folder, answer.picture);
    });
    look.addButton("Label9_1", caption(25), 4920, 3480, 1500, 330, [&] {
        if (answer.picture.empty())
            return;
        preview->setIcon(QIcon());
        answer.picture.clear();
    });

    look.finishLoad();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return answer;
}

}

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

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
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
    return forms::toQString(common::languageText(n));
}

std::string entered(const QLineEdit* edit)
{
    return base::trimBlanks(forms::fromQString(edit->text()));
}

std::string enteredLower(const QLineEdit* edit)
{
    return base::lowerCase(entered(edit));
}

QPushButton* dialogButton(QDialog& dialog, const char* name, int captionText)
{
    auto* made = new QPushButton(caption(captionText), &dialog);
    made->setObjectName(name);
    made->setAutoDefault(false);
    return made;
}

QLineEdit* entryBox(QDialog& dialog, const char* name)
{
    auto* made = new QLineEdit(&dialog);
    made->setObjectName(name);
    made->setAlignment(Qt::AlignCenter);
    return made;
}

// The preview box: a picture of folder shown at its own size, clipped; a
// picture that does not load leaves the box as it was.
QPushButton* previewBox(QDialog& dialog, QSize size)
{
    auto* box = new QPushButton(&dialog);
    box->setObjectName("Picture1");
    box->setFlat(true);
    box->setFixedSize(size);
    box->setIconSize(size);
    box->setStyleSheet("background: white; border: none;");
    return box;
}

bool showPicture(QPushButton& box, const std::string& folder, const std::string& name)
{
    const QPixmap picture(forms::toQString((std::filesystem::path(folder) / base::fileNamePath(name)).string()));
    if (picture.isNull())
        return false;
    // At its own size from the box's top-left corner, clipped by the box.
    QPixmap shown(box.size());
    shown.fill(Qt::white);
    QPainter(&shown).drawPixmap(0, 0, picture);
    box.setIcon(QIcon(shown));
    return true;
}

// The closing buttons of a dialog: "Fermer" rejects, "Exporter" runs confirm.
void addClosingButtons(QDialog& dialog, QFormLayout& form, const char* exportName, std::function<void()> confirm)
{
    auto* row = new QHBoxLayout;
    QPushButton* close = dialogButton(dialog, "FlatBtn1", 2);
    QPushButton* confirmButton = dialogButton(dialog, exportName, 3);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(confirmButton, &QPushButton::clicked, &dialog, std::move(confirm));
    row->addWidget(close);
    row->addWidget(confirmButton);
    form.addRow(row);
}

// The choice dialog with its buttons as given; the code of the one pressed, 0 for none.
int chooseAmong(std::int16_t typ, std::initializer_list<std::pair<std::string*, int>> captions)
{
    auto& choice = common::Frmopt1::instance();
    choice.typ = typ;
    for (std::string* field : { &choice.Bouton2, &choice.bouton3, &choice.bouton5, &choice.bouton6, &choice.bouton7, &choice.bouton8 })
        field->clear();
    for (const auto& [field, caption] : captions)
        *field = common::languageText(caption);
    choice.Show();
    return choice.result9;
}

}

std::optional<Rollover> askRollover(const std::string& folder, const PicturePicker& pickPicture, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("Frmrol");
    dialog.setWindowTitle(caption(495));
    auto* form = new QFormLayout(&dialog);
    Rollover answer;
    bool showsOverPicture = false;

    QLineEdit* basePicture = entryBox(dialog, "Text1");
    QLineEdit* overPicture = entryBox(dialog, "Text2");
    QLineEdit* link = entryBox(dialog, "Text5");
    QLineEdit* tooltip = entryBox(dialog, "Text4");
    QLineEdit* name = entryBox(dialog, "Text3");
    auto* layout = new QComboBox(&dialog);
    layout->setObjectName("Combo2");
    for (const int item : { 426, 505, 425, 506 })
        layout->addItem(caption(item));
    layout->setCurrentIndex(3);
    auto* mode = new QComboBox(&dialog);
    mode->setObjectName("Combo1");
    for (const int item : { 491, 503, 485, 504, 481 })
        mode->addItem(caption(item));
    QLineEdit* frameName = entryBox(dialog, "Text6");
    QPushButton* preview = previewBox(dialog, QSize(290, 178));

    auto withChoice = [&dialog](QLineEdit* box, const char* buttonName, std::function<void()> choose) {
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        QPushButton* chooser = dialogButton(dialog, buttonName, 471);
        QObject::connect(chooser, &QPushButton::clicked, &dialog, std::move(choose));
        row->addWidget(chooser);
        return row;
    };
    auto pickInto = [&](QLineEdit* box, bool previewIt) {
        const auto picture = pickPicture(folder);
        if (!picture)
            return;
        box->setText(forms::toQString(base::trimBlanks(*picture)));
        if (previewIt)
            showPicture(*preview, folder, entered(box));
    };
    addClosingButtons(dialog, *form, "Label8", [&] {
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
    form->addRow(caption(496), withChoice(basePicture, "Label9", [&] { pickInto(basePicture, true); }));
    form->addRow(caption(497), withChoice(overPicture, "Label10", [&] { pickInto(overPicture, false); }));
    form->addRow(caption(498), withChoice(link, "Label11", [&] {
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
            if (const std::string file = base::trimBlanks(askPage(folder, &dialog)); !file.empty())
                link->setText(forms::toQString(file));
            answer.toLayer = false;
        } else if (kind == 6 || kind == 8) {
            const auto given = common::Frmrequete::ask(common::languageText(kind == 6 ? 490 : 511), kind == 6 ? entered(link) : std::string());
            if (!given)
                return;
            if (const std::string value = base::trimBlanks(*given); !value.empty())
                link->setText(forms::toQString(value));
            answer.toLayer = kind == 8;
        }
    }));
    form->addRow(caption(499), tooltip);
    form->addRow(caption(500), name);
    form->addRow(caption(501), layout);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(mode);
    modeRow->addWidget(frameName);
    form->addRow(caption(502), modeRow);
    form->addRow(preview);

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
        const std::string shown = entered(showsOverPicture ? basePicture : overPicture);
        if (shown.empty())
            return;
        showPicture(*preview, folder, shown);
        showsOverPicture = !showsOverPicture;
    });

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return answer;
}

std::optional<Layer> askLayer(const std::string& folder, const PicturePicker& pickPicture, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("Frmlayer");
    dialog.setWindowTitle(caption(510));
    auto* form = new QFormLayout(&dialog);
    Layer answer;
    std::int32_t colour = 0;

    std::array<QLineEdit*, 6> fields {};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = entryBox(dialog, ("Text" + std::to_string(i + 1)).c_str());
    auto* visibility = new QComboBox(&dialog);
    visibility->setObjectName("Combo1");
    visibility->setEditable(true);
    visibility->setInsertPolicy(QComboBox::NoInsert);
    visibility->addItems({ caption(154), caption(155) });
    QLineEdit* swatch = entryBox(dialog, "Text7");
    swatch->setEnabled(false);
    auto paint = [swatch](std::int32_t shown) {
        swatch->setStyleSheet(QString("background: #%1;").arg(QString::fromStdString(base::colorToHex(shown))));
    };
    paint(colour);
    QPushButton* preview = previewBox(dialog, QSize(242, 165));

    addClosingButtons(dialog, *form, "Label8", [&] {
        std::string* const values[] = { &answer.name, &answer.width, &answer.height, &answer.stackingOrder, &answer.left, &answer.top };
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (entered(fields[i]).empty())
                return;
            *values[i] = entered(fields[i]);
        }
        answer.visibility = visibility->currentText() == caption(154) ? "visible" : "hidden";
        answer.colour = base::trimBlanks(base::colorToHex(colour));
        dialog.accept();
    });
    form->addRow(caption(511), fields[0]);
    form->addRow(caption(474), fields[1]);
    form->addRow(caption(475), fields[2]);
    form->addRow(caption(535), fields[3]);
    auto* place = new QHBoxLayout;
    place->addWidget(fields[4]);
    place->addWidget(fields[5]);
    form->addRow(caption(536), place);
    form->addRow(caption(537), visibility);
    auto* colourRow = new QHBoxLayout;
    QPushButton* chooseColour = dialogButton(dialog, "Label10", 471);
    colourRow->addWidget(chooseColour);
    colourRow->addWidget(swatch);
    form->addRow(caption(532), colourRow);
    QObject::connect(chooseColour, &QPushButton::clicked, &dialog, [&] {
        auto& chooser = common::Frmcoul::instance();
        chooser.aflour = folder;
        chooser.colr1 = 1;
        chooser.Colr = colour;
        chooser.Show();
        if (chooser.flour == 0)
            return;
        colour = chooser.Colr;
        paint(colour);
    });
    auto* pictureRow = new QHBoxLayout;
    QPushButton* choosePicture = dialogButton(dialog, "Label9_0", 531);
    QPushButton* removePicture = dialogButton(dialog, "Label9_1", 25);
    pictureRow->addWidget(choosePicture);
    pictureRow->addWidget(removePicture);
    form->addRow(pictureRow);
    form->addRow(preview);
    QObject::connect(choosePicture, &QPushButton::clicked, &dialog, [&] {
        const auto picture = pickPicture(folder);
        if (!picture)
            return;
        answer.picture = base::trimBlanks(*picture);
        showPicture(*preview, folder, answer.picture);
    });
    QObject::connect(removePicture, &QPushButton::clicked, &dialog, [&] {
        if (answer.picture.empty())
            return;
        preview->setIcon(QIcon());
        answer.picture.clear();
    });

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return answer;
}

}

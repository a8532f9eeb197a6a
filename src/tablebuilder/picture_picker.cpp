/*
 * Builds the modal picture picker and carries out its commands. The filter buttons refill the
 * list, a click on a row loads that file into the preview, and two scroll bars move the preview
 * inside its box. The rows and m_names share one order, so a row index finds the name as it is on
 * disk. Input and answer both travel through the shared Frmedi object: ochemin is the site folder
 * until the export button replaces it with a picture name, so a caller has to set it again before
 * each Show.
 */
#include "tablebuilder/picture_picker.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "base/trash.h"
#include "common/choice_dialog.h"
#include "common/host_window.h"
#include "common/picture_chooser.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"
#include "gfx/picture.h"
#include "tablebuilder/picture_names.h"

#include <QIcon>

#include <array>

namespace tablebuilder {

namespace fs = std::filesystem;

namespace {

constexpr int BarThickness = 12; // 180 twips
// The picture of the large icon list that every listed picture carries.
constexpr int PictureIcon = 8;

}

Frmedi& Frmedi::instance()
{
    static Frmedi picker;
    return picker;
}

void Frmedi::Show()
{
    // The window lives only for this call, while the fields outlast it; the caller reads okk5 and
    // ochemin after the return. loadDialog runs first because it resets the answer and fills the
    // list.
    PicturePickerWindow window(*this);
    window.loadDialog();
    window.showModal();
}

PicturePickerWindow::PicturePickerWindow(Frmedi& fields)
    : CommonDialog("Frmedi", 14970, 6930, 4680, 6465)
    , m_fields(fields)
    , m_patterns(pictureFilter(3))
{
    auto* right = add<controls::Cadres>("Cadres1");
    right->setMDCad(1);
    place(*right, 4920, 240, 9840, 6465);
    right->lower();
    frame().lower();
    struct Button {
        int index, left, top, width;
        const char* caption;
    };
    // Places are in twips, 15 to the pixel. The index is what pressButton receives; for 0 to 3 it
    // is also the index of the picture filter.
    const std::array<Button, 8> buttons { {
        { 4, 560, 560, 1980, "!2" }, { 5, 2640, 555, 1980, "!3" },
        { 0, 560, 6080, 615, "JPG" }, { 1, 1240, 6080, 615, "GIF" }, { 2, 1930, 6080, 615, "PNG" }, { 3, 2640, 6080, 1965, "----" },
        { 6, 5220, 560, 4560, "!171" }, { 7, 9880, 555, 4560, "!25" },
    } };
    for (const Button& b : buttons) {
        auto* button = add<controls::FlatBtn>("Label1", b.index);
        button->setObjectName(QStringLiteral("Label1_%1").arg(b.index));
        place(*button, b.left, b.top, b.width, 330);
        button->setColor(0xFFFFFF);
        button->setMouseOnColor(0xFFFFFF);
        button->setButtonBackColor(0xFFFFFF);
        button->setButtonForeColor(0);
        button->setBcouleur(12632256);
        button->setHColor(1);
        button->setCaption(b.caption);
        // The index is copied into the handler because the button table is gone once the
        // constructor returns.
        button->on("Click", [this, i = b.index](forms::Event&) { pressButton(i); });
    }
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9);
    bold.setBold(true);
    m_bar = add<forms::Label>("Lesmaps");
    place(*m_bar, 555, 960, 4065, 330);
    m_bar->setProperty("BackStyle", 1);
    m_bar->setBackColor(0xE0E0E0);
    m_bar->setForeColor(0x303030);
    m_bar->setFont(bold);
    m_list = add<forms::ListBox>("List1");
    place(*m_list, 555, 1290, 4065, 4725);
    m_list->setBackColor(0xFFFFFF);
    m_list->setForeColor(0x303030);
    m_list->setFont(bold);
    m_list->on("Click", [this](forms::Event&) { previewItem(m_list->listIndex()); });

    m_scrollBox = add<forms::PictureBox>("picScrollbox");
    place(*m_scrollBox, 5220, 960, 9220, 5440);
    m_scrollBox->setProperty("BorderStyle", 0);
    m_scrollBox->setBackColor(0xFFFFFF);
    // The preview and both bars are children of the scroll box, so their positions count from its
    // corner and the part of a large picture outside it is cut off.
    m_preview = add<forms::PictureBox>("Picimage", -1, m_scrollBox);
    place(*m_preview, 0, 0, 1000, 1000);
    m_preview->setProperty("BorderStyle", 0);
    m_preview->setBackColor(0xFFFFFF);
    m_hBar = add<forms::HScrollBar>("HscScroll", -1, m_scrollBox);
    m_vBar = add<forms::VScrollBar>("VscScroll", -1, m_scrollBox);
    // A bar value of 100 puts the preview's left edge 100 pixels left of the box, which brings the
    // hidden right part into view.
    auto moveHorizontally = [this](forms::Event&) { m_preview->move(-m_hBar->value(), m_preview->y()); };
    auto moveVertically = [this](forms::Event&) { m_preview->move(m_preview->x(), -m_vBar->value()); };
    m_hBar->on("Change", moveHorizontally);
    m_hBar->on("Scroll", moveHorizontally);
    m_vBar->on("Change", moveVertically);
    m_vBar->on("Scroll", moveVertically);
}

fs::path PicturePickerWindow::folder() const
{
    // Valid only while ochemin still holds the site folder; after the export button has stored a
    // picture name there, this no longer gives a folder, which is why that branch closes at once.
    return base::fileNamePath(base::trimBlanks(m_fields.ochemin));
}

void PicturePickerWindow::loadDialog()
{
    m_selected.clear();
    common::ApplyLanguageCaptions(*this);
    // The first letter is raised after the language texts are in place, as ApplyLanguageCaptions
    // would otherwise work on changed captions.
    for (int index : { 4, 5, 6, 7 }) {
        auto* button = static_cast<controls::FlatBtn*>(control("Label1", index));
        button->setCaption(common::CapitalizeFirst(button->caption()));
    }
    std::error_code error;
    // With an empty install folder the path would be a plain "temp" under the current directory,
    // so nothing is created then. A failure is ignored.
    if (!m_fields.installFolder.empty())
        fs::create_directories(m_fields.installFolder / "temp", error);
    // Reset here so that closing in any way other than the export button reads as not confirmed.
    m_fields.okk5 = 0;
    m_patterns = pictureFilter(3);
    common::runPendingMessages();
    fitScrollBars();
    fillList();
    roundCorners();
}

void PicturePickerWindow::fillList()
{
    m_list->setVisible(false);
    m_list->clear();
    // The selection goes with the old rows, so export and delete cannot act on a picture chosen
    // under an earlier filter.
    m_selected.clear();
    m_bar->setCaption(" " + common::languageText(306));
    m_names = listPictures(folder(), m_patterns);
    const QIcon icon = common::largeIcon(PictureIcon);
    m_list->setPictureSize(common::frmTol::instance().ImageList3.imageSize());
    // Only the row text is capitalised: "objet07.jpg" is shown as "Objet07.jpg". File access has
    // to use m_names, since the two spellings can be different files.
    for (const base::Text& name : m_names)
        m_list->setItemPicture(m_list->addItem(common::CapitalizeFirst(name)), icon);
    m_list->setVisible(true);
}

void PicturePickerWindow::previewItem(int index)
{
    // An index of -1, no row chosen, ends here as well.
    if (index < 0 || index >= static_cast<int>(m_names.size()))
        return;
    // Set before loading, so a file that cannot be decoded is still selected and can be exported
    // or deleted.
    m_selected = m_names[static_cast<std::size_t>(index)];
    setCursor(Qt::WaitCursor);
    common::runPendingMessages();
    const QImage image = gfx::loadPicture(folder() / base::fileNamePath(m_selected));
    if (!image.isNull()) {
        // The preview takes the picture's own size, one to one, and fitScrollBars measures the
        // preview to decide on the bars.
        m_preview->resize(image.size());
        m_preview->setPicture(image);
        m_preview->update();
    }
    fitScrollBars();
    unsetCursor();
}

void PicturePickerWindow::fitScrollBars()
{
    const QSize inner = m_scrollBox->size();
    const PreviewScrollBars bars = fitPreviewScrollBars(inner.width(), inner.height(), m_preview->width(), m_preview->height(), BarThickness);
    m_hBar->setVisible(bars.horizontal);
    m_vBar->setVisible(bars.vertical);
    if (bars.horizontal) {
        m_hBar->setProperty("Max", bars.horizontalMax);
        m_hBar->setProperty("SmallChange", 32);
        m_hBar->setGeometry(0, inner.height() - BarThickness, bars.horizontalWidth, BarThickness);
        // The bars are siblings of the preview, so they are raised to lie above a picture that
        // reaches under them.
        m_hBar->raise();
    }
    if (bars.vertical) {
        m_vBar->setProperty("Max", bars.verticalMax);
        m_vBar->setProperty("SmallChange", 32);
        m_vBar->setGeometry(inner.width() - BarThickness, 0, BarThickness, bars.verticalHeight);
        m_vBar->raise();
    }
}

void PicturePickerWindow::resizeEvent(QResizeEvent* event)
{
    CommonDialog::resizeEvent(event);
    // m_scrollBox is null until the constructor creates it; a resize before that is passed over.
    if (m_scrollBox)
        fitScrollBars();
}

void PicturePickerWindow::clearPreview()
{
    m_preview->setPicture(QImage());
    // Back to the corner and to the size the constructor gave it, so no scrolled offset is left
    // for the next picture.
    m_preview->setGeometry(0, 0, 1000 / forms::twipsPerPixel, 1000 / forms::twipsPerPixel);
    m_preview->update();
    fitScrollBars();
}

void PicturePickerWindow::pressButton(int index)
{
    switch (index) {
    case 0:
    case 1:
    case 2:
    case 3:
        m_patterns = pictureFilter(index);
        fillList();
        return;
    case 4:
        closeDialog();
        return;
    case 5:
        // With nothing selected this hands back an empty name although okk5 is 1, so the caller
        // has to test the name too.
        m_fields.ochemin = base::trimBlanks(m_selected);
        m_fields.okk5 = 1;
        closeDialog();
        return;
    case 6:
        importPicture();
        return;
    case 7:
        deletePicture();
        return;
    default:
        return;
    }
}

void PicturePickerWindow::importPicture()
{
    common::Frmfichier2& chooser = common::Frmfichier2::instance();
    chooser.fchemin = base::fileNameText(m_fields.installFolder / "image");
    chooser.ffichier.clear();
    chooser.ffiltre = base::Text("*.jpg;*.gif;*.png");
    // The chooser is one shared object, so its result is reset before Show; only 2 afterwards
    // counts as a chosen file.
    chooser.fopt = 0;
    chooser.installFolder = m_fields.installFolder;
    chooser.Show();
    if (chooser.fopt != 2)
        return;
    const fs::path source = base::fileNamePath(base::trimBlanks(chooser.fchemin)) / base::fileNamePath(base::trimBlanks(chooser.ffichier));
    const base::Text name = base::fileNameText(source.filename());
    // The last four characters decide: "Photo.JPG" gives ".jpg" and is taken, while "photo.jpeg"
    // gives "jpeg" and is refused, as is a name shorter than four.
    const base::Text extension = name.size() >= 4 ? base::lowerCase(name.substr(name.size() - 4)) : base::Text();
    if (extension != ".jpg" && extension != ".gif" && extension != ".png")
        return;
    // The number is free among all the site's pictures and on disk, so no picture is replaced.
    const int number = freePictureNumber(folder(), extension);
    std::error_code error;
    // Number 0 means that no number is free and skips the copy. With copy_options::none a target
    // that has appeared meanwhile makes the copy fail instead of being overwritten.
    if (number > 0)
        fs::copy_file(source, folder() / base::fileNamePath(numberedPictureName(number, extension)), fs::copy_options::none, error);
    fillList();
    clearPreview();
}

void PicturePickerWindow::deletePicture()
{
    const base::Text name = base::trimBlanks(m_selected);
    if (name.empty() || (m_fields.jkk1 != 1000 && !name.starts_with("objet")))
        return;
    common::Frmopt1& choice = common::Frmopt1::instance();
    choice.typ = 0;
    choice.Bouton2 = common::languageText(25) + " : " + common::CapitalizeFirst(name);
    choice.bouton3 = common::languageText(18);
    choice.Show();
    // Any answer but 7 leaves the picture alone.
    if (choice.result9 != 7)
        return;
    std::error_code error;
    const fs::path path = folder() / base::fileNamePath(name);
    // The test keeps a folder, or a name that has vanished since the listing, from being handed to
    // moveToTrash.
    if (fs::is_regular_file(path, error))
        base::moveToTrash(path);
    fillList();
    clearPreview();
}

}

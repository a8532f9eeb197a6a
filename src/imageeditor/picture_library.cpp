/*
 * Lets the user browse a folder tree of pictures and hand one over. A choice in either box sets
 * m_folder, listPictures reads its names, and showPreview loads the one that m_index points to.
 * That index counts from 1, with 0 for an empty list, so each access to m_names subtracts 1.
 * Opening the panel, choosing colours and delivering the picture are left to the owner, through
 * open and the callbacks in LibraryServices.
 */
#include "imageeditor/picture_library.h"

#include "base/text_encoding.h"
#include "imageeditor/image_editor_window.h"

#include "base/text.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "gfx/color.h"
#include "gfx/picture.h"
#include "qttext/qt_text.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <array>
#include <cmath>

namespace imageeditor {

namespace fs = std::filesystem;

namespace {

constexpr int PreviewWidth = 375;
constexpr int PreviewHeight = 239;

// Names starting with a dot count as hidden.
bool hidden(const fs::path& entry)
{
    return base::fileNameText(entry.filename()).starts_with('.');
}

bool isPictureName(const base::Text& name)
{
    static constexpr std::array<std::string_view, 5> extensions { ".cbm", ".jpg", ".bmp", ".gif", ".png" };
    const base::Text trimmed = base::trimBlanks(name);
    // Guards the substr below: with fewer than four characters the unsigned subtraction would wrap
    // round.
    if (trimmed.size() < 4)
        return false;
    // Only the last four characters are compared, in lower case: "PHOTO.JPG" gives ".jpg" and
    // matches, while "photo.jpeg" gives "jpeg" and does not.
    const base::Text last = base::lowerCase(base::trimBlanks(trimmed.substr(trimmed.size() - 4)));
    return std::find(extensions.begin(), extensions.end(), last) != extensions.end();
}

}

std::vector<base::Text> libraryFolders(const fs::path& folder)
{
    std::vector<base::Text> names;
    std::error_code error;
    // The error code forms of the iterator do not throw, so a missing or unreadable folder simply
    // yields an empty list.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // A separate code for the entry, so that one unreadable entry is skipped without ending
        // the loop.
        std::error_code statusError;
        const fs::file_status status = it->status(statusError);
        if (statusError || !fs::is_directory(status) || hidden(it->path()))
            continue;
        // Looks at the owner's write bit alone, not at whether this process could really write
        // there.
        if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
            continue;
        names.push_back(base::fileNameText(it->path().filename()));
    }
    return names;
}

std::vector<base::Text> libraryPictures(const fs::path& folder)
{
    std::vector<base::Text> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        if (!it->is_regular_file(statusError) || hidden(it->path()))
            continue;
        base::Text name = base::trimBlanks(base::fileNameText(it->path().filename()));
        // Once the limit is reached the remaining entries are still walked but no longer added.
        if (isPictureName(name) && names.size() < LibraryPicturesPerFolder)
            names.push_back(std::move(name));
    }
    return names;
}

// Shrinks to fit 375 x 239 in proportion and never enlarges. The width is tried first: 750 x 400
// is halved to 375 x 200. If the height is then still too large, the height decides: 400 x 600
// would become 562 high, so it turns into 159 x 239. Fractions are cut off.
QSize libraryPreviewSize(int width, int height)
{
    if (width <= PreviewWidth && height <= PreviewHeight)
        return { width, height };
    const double w = width, h = height;
    if (width > PreviewWidth) {
        const int fitted = static_cast<int>(h / (w / PreviewWidth));
        // A very flat picture can come out 0 high: 4000 x 5 gives 0.47, cut to 0. It is then shown
        // as 375 x 1, which also avoids dividing by zero.
        if (fitted <= PreviewHeight)
            return { fitted > 0 ? static_cast<int>(w / (h / fitted)) : PreviewWidth, std::max(fitted, 1) };
    }
    return { static_cast<int>(w / (h / PreviewHeight)), PreviewHeight };
}

PictureLibraryPanel::PictureLibraryPanel(LibraryServices services, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
{
    setObjectName("Picture2");
    // Sized before the children are made, as the close button and the bottom row are placed from
    // width() and height().
    resize(fromTwips(0, 0, 5925, 4910).size());
    setAutoFillBackground(true);
    auto* title = new QLabel(qttext::toQString(base::upperCase(common::languageText(306))), this);
    title->setObjectName("Label5");
    title->move(8, 6);
    auto button = [this](const char* name, const char* caption, QRect place) {
        auto* b = new controls::FlatBtn(this);
        b->setObjectName(name);
        b->setCaption(caption);
        b->setGeometry(place);
        return b;
    };
    auto* close = button("FlatBtn1", "X", QRect(width() - 28, 4, 24, 22));
    m_categories = new QComboBox(this);
    m_categories->setObjectName("Combo2");
    m_categories->setGeometry(8, 30, 180, 24);
    m_subFolders = new QComboBox(this);
    m_subFolders->setObjectName("Combo3");
    m_subFolders->setGeometry(196, 30, 180, 24);
    m_previewBox = new QWidget(this);
    m_previewBox->setObjectName("Picture3");
    m_previewBox->setGeometry(8, 60, PreviewWidth, PreviewHeight);
    QPalette white = m_previewBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_previewBox->setPalette(white);
    m_previewBox->setAutoFillBackground(true);
    m_preview = new QLabel(m_previewBox);
    m_preview->setObjectName("Image1");
    // The label stretches the full-size pixmap to its own geometry, so showPreview only has to set
    // the geometry.
    m_preview->setScaledContents(true);
    m_preview->installEventFilter(this);
    // The box is watched as well as the label, so a double click on the white area around a small
    // picture also takes it.
    m_previewBox->installEventFilter(this);
    // The bottom row, under the preview and 4 pixels above the panel's foot.
    const int bottomRow = height() - 4 - 22;
    auto* previous = button("FlatBtn2", "<", QRect(8, bottomRow, 40, 22));
    auto* next = button("FlatBtn3", ">", QRect(56, bottomRow, 40, 22));
    m_colour = new QLabel(this);
    m_colour->setObjectName("Label2");
    m_colour->setGeometry(104, bottomRow + 3, 24, 16);
    m_colour->setAutoFillBackground(true);
    m_colour->installEventFilter(this);
    auto* caption = new QLabel(qttext::toQString(common::languageText(307) + " (xy : 0-0)"), this);
    caption->setObjectName("Label4");
    caption->move(136, bottomRow + 3);
    showTransparentColour();

    // activated fires only when the user picks an entry, so filling the boxes or setting their
    // index in code does not start a listing.
    connect(m_categories, &QComboBox::activated, this,
        [this](int index) { chooseCategory(qttext::fromQString(m_categories->itemText(index))); });
    connect(m_subFolders, &QComboBox::activated, this, [this](int index) {
        chooseSubFolder(qttext::fromQString(m_categories->currentText()), qttext::fromQString(m_subFolders->itemText(index)));
    });
    previous->on("Click", [this](forms::Event&) { showPrevious(); });
    next->on("Click", [this](forms::Event&) { showNext(); });
    close->on("Click", [this](forms::Event&) { m_services.close(); });
    hide();
}

// Starts from a clean state. Setting m_root is also what makes opened() true.
void PictureLibraryPanel::open(const fs::path& root)
{
    m_root = root;
    m_folder = root;
    clearPreview();
    m_categories->clear();
    m_subFolders->clear();
    for (const base::Text& name : libraryFolders(root))
        m_categories->addItem(qttext::toQString(name));
    // Nothing chosen yet: the first category lists its pictures when the user takes it.
    m_categories->setCurrentIndex(-1);
    m_names.clear();
    m_index = 0;
}

void PictureLibraryPanel::clearPreview()
{
    m_preview->clear();
    m_preview->resize(0, 0);
    m_transparent = 0xFFFFFF;
    showTransparentColour();
}

// Lists the pictures lying directly in the category folder and offers its sub-folders; a
// sub-folder chosen afterwards replaces that list. A blank name changes nothing.
void PictureLibraryPanel::chooseCategory(const base::Text& category)
{
    const base::Text name = base::trimBlanks(category);
    if (name.empty())
        return;
    m_subFolders->clear();
    const fs::path folder = m_root / base::fileNamePath(name);
    for (const base::Text& sub : libraryFolders(folder))
        m_subFolders->addItem(qttext::toQString(sub));
    // Qt selects the first entry added to an empty box; this removes that selection, since the
    // pictures listed are the category's own.
    m_subFolders->setCurrentIndex(-1);
    m_folder = folder;
    listPictures();
}

void PictureLibraryPanel::chooseSubFolder(const base::Text& category, const base::Text& subFolder)
{
    const base::Text c = base::trimBlanks(category), s = base::trimBlanks(subFolder);
    if (c.empty() || s.empty())
        return;
    // Built from the root and not from m_folder, which may already point to another sub-folder.
    m_folder = m_root / base::fileNamePath(c) / base::fileNamePath(s);
    listPictures();
}

void PictureLibraryPanel::listPictures()
{
    m_names = libraryPictures(m_folder);
    // An empty folder sets the index to 0, which stops takeShown and both browsing buttons.
    if (m_names.empty()) {
        m_index = 0;
        m_preview->clear();
        return;
    }
    m_index = 1;
    showPreview(m_folder / base::fileNamePath(m_names.front()));
}

void PictureLibraryPanel::showPrevious()
{
    // Covers both the first picture and the empty list.
    if (m_index < 2)
        return;
    --m_index;
    showPreview(m_folder / base::fileNamePath(m_names[static_cast<std::size_t>(m_index - 1)]));
}

void PictureLibraryPanel::showNext()
{
    // Covers the last picture and, with 0 on both sides, the empty list.
    if (m_index == static_cast<int>(m_names.size()))
        return;
    ++m_index;
    showPreview(m_folder / base::fileNamePath(m_names[static_cast<std::size_t>(m_index - 1)]));
}

void PictureLibraryPanel::showPreview(const fs::path& file)
{
    const QImage picture = gfx::loadPicture(file);
    // The index is not changed here, so a file that cannot be loaded still counts as the current
    // one and browsing continues past it. Returning early also keeps pixel(0, 0) away from a null
    // image.
    if (picture.isNull()) {
        m_preview->clear();
        return;
    }
    // Each picture loaded brings its own transparent colour, replacing one the user chose for the
    // picture before.
    m_transparent = gfx::fromQRgb(picture.pixel(0, 0));
    showTransparentColour();
    // Measured as the work box holding it: the picture and a border of one pixel on each side.
    const QSize size = libraryPreviewSize(picture.width() + 2, picture.height() + 2);
    m_preview->setPixmap(QPixmap::fromImage(picture));
    // Centres the measured size in the box: a 100 x 50 picture is measured as 102 x 52 and placed
    // at 136, 93.
    m_preview->setGeometry((PreviewWidth - size.width()) / 2, (PreviewHeight - size.height()) / 2, size.width(), size.height());
}

void PictureLibraryPanel::takeShown()
{
    if (m_index == 0)
        return;
    const base::Text name = base::trimBlanks(m_names[static_cast<std::size_t>(m_index - 1)]);
    if (name.empty())
        return;
    const fs::path path = m_folder / base::fileNamePath(name);
    std::error_code error;
    // The names were read when the folder was listed, so the file may have gone since; the panel
    // then stays open.
    if (!fs::is_regular_file(path, error))
        return;
    hide();
    m_services.take(path, m_transparent);
}

void PictureLibraryPanel::chooseTransparentColour()
{
    // An unconfirmed choice returns nullopt and keeps the present colour.
    if (const auto picked = m_services.chooseColour(m_transparent)) {
        m_transparent = *picked;
        showTransparentColour();
    }
}

// The colour shows as the label's background, which is painted because the constructor turned on
// its automatic fill.
void PictureLibraryPanel::showTransparentColour()
{
    QPalette p = m_colour->palette();
    p.setColor(QPalette::Window, gfx::toQColor(m_transparent));
    m_colour->setPalette(p);
}

// Handles double clicks on the preview and left clicks on the colour field here, so plain widgets
// serve without subclasses. Returning true ends the event's handling; other events go on to the
// base class.
bool PictureLibraryPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == m_preview || watched == m_previewBox)) {
        takeShown();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == m_colour
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        chooseTransparentColour();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}

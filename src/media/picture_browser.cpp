// The picture browser: the pictures of the chosen album by first-level
// sub-folder, one shown large, fitted and centred, or 25 a page as thumbnails.

#include "media/media_panel.h"

#include "media/media_folder_list.h"
#include "media/panel_dialogs.h"
#include "media/picture_fit.h"

#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"
#include "gfx/picture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QComboBox>

#include <algorithm>
#include <cmath>

namespace media {

namespace fs = std::filesystem;

namespace {

// Five rows of five. The 5 also stands in the cell sizes and positions of showPictureThumbnails,
// so a change here must be made there too.
constexpr int ThumbnailsAPage = 25;
constexpr int CellGap = 8;

// A picture label that reports a click.
class ClickLabel : public QLabel {
public:
    ClickLabel(QWidget* parent, std::function<void()> clicked) : QLabel(parent), m_clicked(std::move(clicked)) { }

protected:
    // Counts as a click only when the left button is let go over the label, so dragging off it
    // cancels.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_clicked();
    }

private:
    std::function<void()> m_clicked;
};

QString tagOf(const QLabel* label)
{
    return label->property("Tag").toString();
}

}

void MediaPanel::buildPicturePane()
{
    m_picturePane = new QWidget(this);
    m_picturePane->setObjectName("Picture26");
    m_picturePane->setAutoFillBackground(true);
    m_cadres38 = makeFrame(m_picturePane, "Cadres38", 0);
    m_cadres14 = controls::makeWhiteFrame(m_picturePane, "Cadres14", 29);
    m_cadres5 = controls::makeWhiteFrame(m_picturePane, "Cadres5", 29);
    m_choosers[2] = new QComboBox(m_picturePane);
    m_choosers[2]->setObjectName("Combo23");
    m_picliste = new QListWidget(m_picturePane);
    m_picliste->setObjectName("Picliste");
    connect(m_picliste, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choosePictureSubfolder(m_picliste->row(item)); });
    m_lstimage = new controls::ToolboxBar(m_picturePane);
    m_lstimage->setObjectName("lstimage");
    m_lstimage->setBackColor(0xFFFFFF);
    m_lstimage->setForeColor(0x303030);
    m_lstimage->on("BarClick", [this](forms::Event& event) { clickPictureGroup(event.args.at(0).toInt()); });
    m_lstimage->on("ItemClick", [this](forms::Event& event) { clickPicture(event.args.at(0).toInt(), event.args.at(1).toInt()); });
    m_displayArea = new QWidget(m_picturePane);
    m_displayArea->setObjectName("Picture27");
    m_displayArea->setAutoFillBackground(true);
    QPalette white = m_displayArea->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_displayArea->setPalette(white);
    m_znimage = new ClickLabel(m_displayArea, [this] { clickBigPicture(); });
    m_znimage->setObjectName("znimage");
    m_znimage->setScaledContents(true);
    m_znimage->hide();
    // The two buffers of a slide: m_picture36 carries the old picture out, m_picture37 brings the
    // new one in.
    for (auto** buffer : { &m_picture36, &m_picture37 }) {
        *buffer = new QLabel(m_displayArea);
        (*buffer)->setScaledContents(true);
        (*buffer)->hide();
    }
    m_picture36->setObjectName("Picture36");
    m_picture37->setObjectName("Picture37");
    for (int c = 0; c < ThumbnailsAPage; ++c) {
        m_imagez[c] = new ClickLabel(m_displayArea, [this, c] { clickThumbnail(c); });
        m_imagez[c]->setObjectName(QString("Imagez%1").arg(c));
        m_imagez[c]->setScaledContents(true);
        m_imagez[c]->hide();
    }
}

void MediaPanel::layOutPicturePane(int w26, int h26)
{
    const int column = w26 - 4480;
    place(m_cadres38, 70, 60, column - 70, h26 - 120);
    const int listLeft = column + 300;
    const int areaWidth = column - 440 - 340;
    const int rowTop = h26 - 700;
    // Five buttons and four gaps of 60 share the area's width: w26 = 16500 gives column 12020,
    // areaWidth 11240 and t = 2200.
    const int t = static_cast<int>(std::nearbyint((areaWidth - 240) / 5.0));
    // The order on the screen, in clickCommand's numbers: back, thumbnails, editor, print,
    // forward.
    const int row[] = { 22, 24, 25, 32, 23 };
    for (int n = 0; n < 5; ++n)
        place(m_scom[row[n]], 440 + n * (t + 60), rowTop, t, 330);
    place(m_displayArea, 440, 800, areaWidth, rowTop - 220 - 800 - 80);
    place(m_scom[17], listLeft, 800, 1965, 330);
    place(m_scom[39], listLeft + 2025, 800, 1965, 330);
    constexpr int FolderListHeight = 2030;
    // The folder list keeps its height and the picture list takes what remains: h26 = 12000 leaves
    // 6915, and the lower frame then starts at 8480.
    const int listHeight = h26 - 1245 - FolderListHeight - 1810;
    place(m_lstimage, listLeft, 1245, 4005, listHeight);
    // The upper frame ends 320 below the list; the lower one starts there.
    const int upperFrameHeight = 1245 + listHeight - 480 + 320;
    place(m_cadres14, column, 480, 4480, upperFrameHeight);
    const int frameTop = upperFrameHeight + 480;
    place(m_cadres5, column, frameTop, 4480, h26 - frameTop - 60);
    for (auto* frame : { m_cadres38, m_cadres14, m_cadres5 })
        frame->lower();
    place(m_scom[40], listLeft, frameTop + 320, 1965, 330);
    place(m_scom[41], listLeft + 2025, frameTop + 320, 1965, 330);
    place(m_picliste, listLeft, frameTop + 720, 4005, FolderListHeight);
    place(m_choosers[2], listLeft, frameTop + 720 + FolderListHeight + 60, 4005, 345);
}

// Group and item count from 1. The result can be null, which clickPicture checks; the other
// callers stay within pictureCount.
const controls::ToolboxItem* MediaPanel::pictureItem(int group, int item) const
{
    return m_lstimage->item(group, item);
}

int MediaPanel::pictureCount(int group) const
{
    const auto* bar = m_lstimage->bar(group);
    return bar ? static_cast<int>(bar->items.size()) : 0;
}

// Rebuilds the list from the album on disk. It is emptied before the tests, so a missing folder or
// drive leaves no bars, with item 0 and group 1 current.
void MediaPanel::listPictures()
{
    m_lstimage->removeBars();
    m_currentPictureItem = 0;
    m_currentPictureGroup = 1;
    const fs::path folder = base::fileNamePath(m_currentFolders[2]);
    if (m_currentFolders[2].empty() || !isDrivePresent(folder) || m_currentPictureSubfolder == "\\")
        return;
    // Drops the leading backslash, so "\noel" gives "noel"; the test above has already turned back
    // a lone backslash.
    const fs::path album = folder / base::fileNamePath(m_currentPictureSubfolder.substr(1));
    // During the first loading openPanel has the busy sign up already, and this flag is still
    // false.
    if (m_mediaListsLoaded)
        showBusy(true);
    QApplication::processEvents();
    std::vector<fs::path> files;
    base::collectFiles(album, "*.*", files);
    m_lstimage->hide();
    std::vector<base::Text> groups;
    std::vector<std::pair<base::Text, fs::path>> pictures;
    for (const auto& file : files) {
        const fs::path relative = file.lexically_relative(album);
        // A file directly in the album has one path part and is left out. For "noel/2/a.jpg" the
        // first of the three parts, "noel", becomes the group, so deeper folders join their top
        // one.
        if (std::distance(relative.begin(), relative.end()) < 2
            || !isFolderPictureName(base::trimBlanks(base::fileNameText(file.filename()))))
            continue;
        const base::Text group = base::fileNameText(*relative.begin());
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
        pictures.emplace_back(group, file);
    }
    for (const auto& group : groups) {
        m_lstimage->addBar(base::lowerCase(group) + "\\", common::CapitalizeFirst(group));
        const int bar = m_lstimage->barCount();
        for (const auto& [owner, file] : pictures) {
            if (owner != group)
                continue;
            const base::Text name = base::fileNameText(file.filename());
            // The key is the file's own path: Linux file names are case-sensitive.
            m_lstimage->addItem(bar, base::fileNameText(file), common::CapitalizeFirst(name.substr(0, name.size() - 4)), PictureItemIcon);
        }
    }
    m_lstimage->show();
    showBusy(false);
}

// The picture shown is cleared first, since its entry may be gone from the new list. The last
// show() is needed when listPictures returns early, which leaves the list hidden.
void MediaPanel::reloadPictures()
{
    resetPicture();
    m_lstimage->hide();
    listPictures();
    m_lstimage->show();
}

void MediaPanel::clickPictureGroup(int group)
{
    m_znimage->clear();
    m_znimage->setProperty("Tag", QString());
    m_znimage->hide();
    showPictureThumbnails(0);
    m_currentPictureItem = 0;
    m_currentPictureGroup = group;
}

void MediaPanel::clickPicture(int group, int item)
{
    const auto* entry = pictureItem(group, item);
    if (!entry)
        return;
    // Compared before the current item changes: going from item 2 to 5 slides up, while going from
    // 5 to 2, or to the same item again, slides down.
    const int direction = m_currentPictureItem < item ? SlideUp : SlideDown;
    m_currentPictureItem = item;
    m_currentPictureGroup = group;
    showPicture(entry->key, direction);
}

void MediaPanel::showPicture(base::TextView pathText, int direction)
{
    // The picture shown stays in the outgoing buffer while the new one slides in.
    if (m_znimage->isVisible() && direction != NoSlide && !m_znimage->pixmap().isNull()) {
        m_picture36->setPixmap(m_znimage->pixmap());
        m_picture36->setGeometry(m_znimage->geometry());
        m_picture37->raise();
        m_picture36->raise();
        m_picture36->show();
    } else {
        direction = NoSlide;
    }
    m_znimage->hide();
    m_znimage->clear();
    m_znimage->setProperty("Tag", QString());
    // The cells are hidden but keep their pictures and Tags, so that clickBigPicture can bring the
    // page back.
    for (auto* cell : m_imagez)
        cell->hide();
    m_pictureGridShown = false;
    const fs::path path = base::fileNamePath(pathText);
    std::error_code error;
    if (!isDrivePresent(path) || !fs::is_regular_file(path, error))
        return;
    // Set before loading, so the path of a picture that cannot be decoded is still there for the
    // editor.
    m_znimage->setProperty("Tag", qttext::toQString(pathText));
    const QImage picture = gfx::loadPicture(path);
    if (picture.isNull()) {
        m_picture36->hide();
        return;
    }
    const Size area { m_displayArea->width(), m_displayArea->height() };
    const Size shown = fitPicture({ picture.width(), picture.height() }, area);
    m_znimage->setPixmap(QPixmap::fromImage(picture));
    m_znimage->setGeometry((area.width - shown.width) / 2, (area.height - shown.height) / 2, shown.width, shown.height);
    // slidePicture reads its target from m_znimage, so the pixmap and geometry must be set by now.
    // The label itself stays hidden until the buffers have made their moves.
    if (direction != NoSlide)
        slidePicture(direction);
    m_znimage->show();
    m_picture36->hide();
    m_picture37->hide();
}

// Moves the buffers in two legs and returns only when both are done. It needs a real direction,
// since NoSlide would run as SlideUp.
void MediaPanel::slidePicture(int direction)
{
    const QRect place = m_znimage->geometry();
    const int areaWidth = m_displayArea->width();
    const int areaHeight = m_displayArea->height();
    m_picture37->setPixmap(m_znimage->pixmap().scaled(place.size()));
    m_picture37->resize(place.size());
    const bool across = direction == SlideRight || direction == SlideLeft;
    const int step = direction == SlideRight || direction == SlideDown ? 4 : -4;
    // Starts just outside the edge it comes from: a picture 800 wide begins at -800 when it slides
    // right and at areaWidth when it slides left.
    int at = direction == SlideRight ? -place.width()
        : direction == SlideLeft     ? areaWidth
        : direction == SlideDown     ? -place.height()
                                     : areaHeight;
    const int stop = across ? place.left() : place.top();
    auto moveBy = [across](QLabel* label, int by) { label->move(label->pos() + (across ? QPoint(by, 0) : QPoint(0, by))); };
    m_picture37->move(across ? QPoint(at, place.top()) : QPoint(place.left(), at));
    m_picture37->show();
    m_picture36->show();
    // Lets the labels repaint, here and after each move; otherwise nothing would be drawn until
    // the method returns.
    QApplication::processEvents();
    // First leg: the new picture runs to its place and pushes the old one along.
    for (; step > 0 ? at + step <= stop : at + step >= stop; at += step) {
        // Steps of 4 can end up to 3 pixels short, and showPicture then shows m_znimage at the
        // exact place. From -800 towards 102 the last position is 100.
        moveBy(m_picture37, step);
        moveBy(m_picture36, step);
        QApplication::processEvents();
    }
    // Second leg: the old picture leaves the area.
    const int outStep = direction == SlideRight ? 2 : step;
    auto outside = [&] {
        const QRect r = m_picture36->geometry();
        return across ? (outStep > 0 ? r.left() >= areaWidth : r.right() < 0) : (outStep > 0 ? r.top() >= areaHeight : r.bottom() < 0);
    };
    while (!outside()) {
        moveBy(m_picture36, outStep);
        QApplication::processEvents();
    }
}

// Turns a page in thumbnail mode, otherwise moves one picture within the group. Neither wraps
// round at the ends.
void MediaPanel::stepPicture(int by)
{
    if (m_pictureGridShown) {
        if (by < 0) {
            // showPictureThumbnails takes page n - 2 for n from 2 up, so from page 2 a 3 gives
            // page 1. The + 3 further down gives the next page in the same way.
            if (m_thumbnailPage != 0 && m_currentPictureGroup != 0)
                showPictureThumbnails(m_thumbnailPage + 1);
            return;
        }
        if (m_currentPictureGroup == 0)
            return;
        const int count = pictureCount(m_currentPictureGroup);
        const int pages = count / ThumbnailsAPage + (count % ThumbnailsAPage >= 1 ? 1 : 0);
        if ((m_thumbnailPage + 1) * ThumbnailsAPage > pages * ThumbnailsAPage)
            return;
        showPictureThumbnails(m_thumbnailPage + 3);
        return;
    }
    if (m_currentPictureGroup == 0) {
        if (m_lstimage->barCount() == 0)
            return;
        m_currentPictureGroup = 1;
    }
    const int count = pictureCount(m_currentPictureGroup);
    const int item = m_currentPictureItem + by;
    // Back needs an item before the current one, forward a chosen item that is not the last. This
    // keeps item between 1 and count, so its entry exists: with 12 pictures, a step forward from
    // item 12 does nothing.
    if ((by < 0 && m_currentPictureItem >= 2) || (by > 0 && m_currentPictureItem != 0 && m_currentPictureItem != count)) {
        m_currentPictureItem = item;
        showPicture(pictureItem(m_currentPictureGroup, item)->key,
            by > 0 ? SlideRight : SlideLeft);
    }
}

// With n = 0 the cells are cleared and thumbnail mode ends, 1 shows the page that holds the
// current picture, and from 2 up it is page n - 2. Turning the mode on is left to
// switchThumbnailGrid and clickBigPicture.
void MediaPanel::showPictureThumbnails(int n)
{
    if (n == 0 || n == 1) {
        for (auto* cell : m_imagez) {
            cell->hide();
            cell->clear();
            cell->setProperty("Tag", QString());
        }
        if (n == 0) {
            m_pictureGridShown = false;
            return;
        }
    }
    m_znimage->hide();
    m_znimage->clear();
    m_znimage->setProperty("Tag", QString());
    const int cellWidth = m_displayArea->width() / 5 - CellGap;
    const int cellHeight = m_displayArea->height() / 5 - CellGap;
    if (m_currentPictureGroup == 0) {
        if (m_lstimage->barCount() == 0) {
            m_currentPictureItem = 0;
            return;
        }
        m_currentPictureGroup = 1;
    }
    int probe = n == 1 ? m_currentPictureItem : (n - 2) * ThumbnailsAPage + 1;
    if (probe == 0)
        probe = 1;
    const int count = pictureCount(m_currentPictureGroup);
    // For n from 2 up, a page that starts beyond the last picture changes no cell, item or page
    // number; that is why paging clears the cells only after this test.
    if (count < probe)
        return;
    if (n >= 2) {
        for (auto* cell : m_imagez) {
            cell->hide();
            cell->clear();
            cell->setProperty("Tag", QString());
        }
    }
    m_currentPictureItem = probe;
    // Item 30 is on page 1, which starts at 25; page 0 starts at 1 because items count from 1.
    // clickThumbnail counts back with the same starts.
    m_thumbnailPage = probe / ThumbnailsAPage;
    const int first = m_thumbnailPage == 0 ? 1 : ThumbnailsAPage * m_thumbnailPage;
    const int last = std::min(first + ThumbnailsAPage - 1, count);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int c = 0;
    // k and c advance together even past a file that is gone, so a cell's number still leads to
    // its item.
    for (int k = first; k <= last; ++k, ++c) {
        const auto* entry = pictureItem(m_currentPictureGroup, k);
        const base::Text& pathText = entry->key;
        const fs::path path = base::fileNamePath(pathText);
        std::error_code error;
        if (!isDrivePresent(path) || !fs::is_regular_file(path, error))
            continue;
        QLabel* cell = m_imagez[c];
        cell->setProperty("Tag", qttext::toQString(pathText));
        cell->setToolTip(qttext::toQString(common::CapitalizeFirst(entry->caption)));
        const QImage picture = gfx::loadPicture(path);
        // A picture that cannot be read has size 0 by 0, so its cell takes no room.
        Size shown { picture.width(), picture.height() };
        if (!picture.isNull()) {
            cell->setPixmap(QPixmap::fromImage(picture));
            shown = fitPicture(shown, { cellWidth, cellHeight });
        }
        // Cell 7 is column 2, row 1: with cells 192 wide and a gap of 8 its box starts at 400, and
        // the picture is centred in it.
        cell->setGeometry((cellWidth - shown.width) / 2 + (c % 5) * (cellWidth + CellGap),
            (cellHeight - shown.height) / 2 + (c / 5) * (cellHeight + CellGap), shown.width, shown.height);
    }
    for (int used = 0; used < c; ++used)
        m_imagez[used]->show();
    // Pairs with setOverrideCursor(). Qt stacks these cursors, so a return in between would leave
    // the wait cursor on.
    QApplication::restoreOverrideCursor();
}

void MediaPanel::switchThumbnailGrid()
{
    if (m_currentPictureGroup == 0) {
        if (m_lstimage->barCount() == 0) {
            resetPicture();
            return;
        }
        m_currentPictureGroup = 1;
    }
    const int item = m_currentPictureItem;
    const int count = pictureCount(m_currentPictureGroup);
    m_pictureGridShown = !m_pictureGridShown;
    if (m_pictureGridShown) {
        showPictureThumbnails(1);
        return;
    }
    m_znimage->clear();
    m_znimage->setProperty("Tag", QString());
    m_znimage->hide();
    // Item 0, or one beyond the group, has no entry to show, and the area is then left blank.
    if (item != 0 && item <= count) {
        showPicture(pictureItem(m_currentPictureGroup, item)->key);
    } else {
        showPictureThumbnails(0);
        m_currentPictureItem = 0;
    }
}

// Works the item out from page and cell: cell 5 is item 6 on page 0 and item 30 on page 1.
void MediaPanel::clickThumbnail(int cell)
{
    m_currentPictureItem = m_thumbnailPage * ThumbnailsAPage + cell + (m_thumbnailPage == 0 ? 1 : 0);
    showPicture(qttext::fromQString(tagOf(m_imagez[cell])));
}

// Goes back to the cells still loaded from before, without reading a file; those without a Tag
// stay hidden.
void MediaPanel::clickBigPicture()
{
    m_znimage->hide();
    for (auto* cell : m_imagez)
        if (!tagOf(cell).isEmpty())
            cell->show();
    m_pictureGridShown = true;
}

void MediaPanel::collectPictures()
{
    if (m_context.dialogs->confirm(text(582), text(18)))
        reloadPictures();
}

void MediaPanel::openPictureLibrary()
{
    openToolWindow("images", {});
    reloadPictures();
}

void MediaPanel::openPictureEditor()
{
    // Held as a text of its own, since showPicture empties the Tag it came from.
    const base::Text path = qttext::fromQString(tagOf(m_znimage));
    if (path.empty() || !m_context.openTool)
        return;
    // The editor opens only on a file that is there. What it stored shows afterwards: the album
    // is read again, so that a picture stored under a new name is listed, and the edited one
    // keeps its place in the list.
    if (!m_context.openTool("editeur", path))
        return;
    // Sets the item back to 0 and the group to 1, so the loops below look the picture up by its
    // path. If it is not in the list, these values stay.
    listPictures();
    for (int group = 1; group <= m_lstimage->barCount(); ++group)
        for (int item = 1; item <= pictureCount(group); ++item)
            if (pictureItem(group, item)->key == path) {
                m_currentPictureGroup = group;
                m_currentPictureItem = item;
                m_lstimage->selectItem(group, item);
            }
    showPicture(path);
}

}

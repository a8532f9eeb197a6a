/*
 * Shows one icon set at a time as a list of captioned pictures, taken from the host window's
 * built-in lists or from a folder of JPEG files. Each button passes its set number to showIconSet,
 * which empties the view and fills it again. Folder pictures also pass through the host's shared
 * ImageL, which holds those of the last folder set shown and is emptied by a built-in one.
 */
#include "workshop/icon_library_panel.h"

#include "base/text.h"
#include "base/text_encoding.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "qttext/qt_text.h"
#include "workshop/workshop_layout.h"
#include "workshop/workshop_state.h"

#include <QApplication>
#include <QImageReader>
#include <QListWidget>

#include <set>

namespace workshop {

namespace fs = std::filesystem;

namespace {

// Indexed by set number less 2: set 2 is 16 pixels and set 8 is 128.
constexpr std::array<int, 7> FolderSizes = { 16, 22, 32, 48, 64, 96, 128 };
constexpr std::array<const char*, 9> Captions = { "N16", "N32", "16", "22", "32", "48", "64", "96", "128" };

// Removes each lower-case ".jpg" wherever it stands, so "a.jpg.jpg" becomes "a", while "a.JPG"
// stays whole.
std::string withoutJpg(std::string name)
{
    for (auto at = name.find(".jpg"); at != std::string::npos; at = name.find(".jpg"))
        name.erase(at, 4);
    return name;
}

}

IconLibraryPanel::IconLibraryPanel(WorkshopState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName("Picture35");
    setAutoFillBackground(true);
    m_view = new QListWidget(this);
    m_view->setObjectName("Vueicone");
    m_view->setViewMode(QListView::IconMode);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setMovement(QListView::Static);
    m_view->setSpacing(6);
    for (int set = 0; set < 9; ++set) {
        m_buttons[set] = new controls::FlatBtn(this);
        m_buttons[set]->setCaption(Captions[set]);
        m_buttons[set]->on("Click", [this, set](forms::Event&) { showIconSet(set); });
    }
}

void IconLibraryPanel::layOut(const IconLibraryLayout& l)
{
    place(this, l.panel);
    place(m_view, l.view);
    for (int set = 0; set < 9; ++set)
        place(m_buttons[set], l.buttons[set]);
}

void IconLibraryPanel::emptyView()
{
    m_view->clear();
}

void IconLibraryPanel::showIconSet(int set)
{
    if (set < 0 || set > 8)
        return;
    emptyView();
    auto& host = common::frmTol::instance();
    host.ImageL.clear();
    if (set <= 1) {
        const common::ImageList& list = set == 0 ? host.ImageList1 : host.ImageList3;
        m_view->setIconSize(list.imageSize());
        for (int n = 1; n <= list.count(); ++n) {
            auto* item = new QListWidgetItem(QIcon(list.ListImages(n)), QString::number(n), m_view);
            // The item's key is "ico" and its number in the list, counted from 1, such as "ico1";
            // folder icons use their caption in place of the number.
            item->setData(Qt::UserRole, "ico" + QString::number(n));
        }
        return;
    }
    const int size = FolderSizes[static_cast<std::size_t>(set - 2)];
    host.ImageL.setImageSize(QSize(size, size));
    const fs::path folder = m_state.installFolder / "ressources" / "icones" / std::to_string(size);
    // The override cursor is a stack in Qt, so a return added before the restore below would leave
    // the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<std::string> names;
    for (const auto& name : listFiles(folder, "*.jpg")) {
        // A file that is no picture is left out, so every entry shows the picture it names.
        QImageReader reader(qttext::pathToQString(folder / base::fileNamePath(base::TextView(name))));
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        host.ImageL.add(QPixmap::fromImage(image));
        // A name is kept only for a picture that was added, so names[n - 1] belongs to picture n
        // of ImageL.
        names.push_back(base::trimBlanks(base::TextView(name)).bytes());
    }
    m_view->setIconSize(QSize(size, size));
    std::set<std::string> keys;
    for (int n = 1; n <= host.ImageL.count(); ++n) {
        const std::string caption = common::CapitalizeFirst(base::TextView(withoutJpg(names[static_cast<std::size_t>(n - 1)]))).bytes();
        // Two files can come out with the same caption. The first one keeps the key and later ones
        // get no item, though their pictures stay in ImageL.
        if (!keys.insert("ico" + caption).second)
            continue;
        auto* item = new QListWidgetItem(QIcon(host.ImageL.ListImages(n)), qttext::toQString(base::TextView(caption)), m_view);
        item->setData(Qt::UserRole, qttext::toQString(base::TextView("ico" + caption)));
    }
    QApplication::restoreOverrideCursor();
}

}

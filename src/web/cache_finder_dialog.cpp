#include "web/cache_finder_dialog.h"

#include "web/cache_list.h"

#include "base/install_folder.h"
#include "common/browser_caches.h"
#include "common/user_messages.h"
#include "common/window_shape.h"
#include "controls/flat_button.h"
#include "forms/check_box.h"
#include "forms/progress_bar.h"
#include "forms/text_box.h"

#include <QApplication>

#include <algorithm>

namespace web {

namespace fs = std::filesystem;

namespace {

constexpr int MaxListedFolders = 52;

QFont arialNine()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    return font;
}

void whiteWithBlackText(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(palette);
}

}

CacheFinderDialog::CacheFinderDialog(fs::path installFolder, std::vector<fs::path> searchFolders)
    : CommonDialog("Frmentre7", 10440, 6075, 9975, 5625)
    , m_installFolder(std::move(installFolder))
    , m_searchFolders(std::move(searchFolders))
{
    auto* search = addButton("Label5", 600, 600, 3015, 330);
    search->on("Click", [this](forms::Event&) { searchCacheFolders(); });
    auto* store = addButton("Label4", 3720, 600, 3015, 330);
    store->on("Click", [this](forms::Event&) { storeEditedList(); });
    auto* clean = addButton("Flatbtn1", 6840, 600, 3015, 330);
    clean->on("Click", [this](forms::Event&) { cleanNow(); });
    auto* closeButton = addButton("FlatBtn2", 6840, 5160, 3015, 330);
    closeButton->on("Click", [this](forms::Event&) { closeDialog(); });
    for (int k = 0; k < ShownFolders; ++k) {
        m_boxes[std::size_t(k)] = add<forms::TextBox>("Text1", k);
        place(*m_boxes[std::size_t(k)], 600, 1080 + 360 * k, 9260, 330);
        m_boxes[std::size_t(k)]->setFont(arialNine());
        whiteWithBlackText(*m_boxes[std::size_t(k)]);
    }
    m_check1 = add<forms::CheckBox>("Check1");
    place(*m_check1, 600, 4780, 3120, 255);
    m_check1->setFont(arialNine());
    whiteWithBlackText(*m_check1);
    m_check1->setAutoFillBackground(true);
    m_check1->on("Click", [this](forms::Event&) {
        common::TheBrowserCaches().cleanEnabled = m_check1->value() == 1 ? 1 : 0;
    });
    m_bar1 = add<forms::ProgressBar>("Bar1");
    place(*m_bar1, 3720, 4830, 6135, 150);
    m_bar1->setVisible(false);
}

void CacheFinderDialog::load()
{
    common::runPendingMessages();
    const struct {
        const char* control;
        int text;
    } captions[] = { { "Label5", 339 }, { "Label4", 152 }, { "Flatbtn1", 334 }, { "FlatBtn2", 2 }, { "Check1", 340 } };
    for (const auto& caption : captions)
        control(caption.control)->setProperty("Caption", common::CapitalizeFirst(common::languageText(caption.text)));
    common::SetProgressBarColours(*m_bar1, common::ToolbarBackColor, 0xC4A995);
    m_bar1->setProperty("Value", 0);
    showList();
    m_check1->setValue(common::TheBrowserCaches().cleanEnabled == 1 ? 1 : 0);
    roundCorners();
}

void CacheFinderDialog::showList()
{
    const auto& folders = common::TheBrowserCaches().folders;
    for (int k = 0; k < ShownFolders; ++k)
        m_boxes[std::size_t(k)]->setText(k < static_cast<int>(folders.size()) ? base::TextView(folders[std::size_t(k)]) : base::TextView());
}

void CacheFinderDialog::storeEditedList()
{
    auto& caches = common::TheBrowserCaches();
    caches.folders.clear();
    for (auto* box : m_boxes)
        if (!box->text().empty())
            caches.folders.push_back(box->text().bytes());
    common::runPendingMessages();
    const bool stored = writeCacheList(m_installFolder, caches.cleanEnabled, caches.folders);
    showList();
    common::ShowLanguageText(stored ? 120 : 110);
}

void CacheFinderDialog::searchCacheFolders()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (auto* box : m_boxes)
        box->setText({});
    m_bar1->setProperty("Value", 0);
    m_bar1->setVisible(true);
    auto& caches = common::TheBrowserCaches();
    caches.folders.clear();
    const auto root = std::find_if(m_searchFolders.begin(), m_searchFolders.end(), [](const fs::path& folder) {
        std::error_code error;
        return !folder.empty() && fs::is_directory(folder, error);
    });
    if (root != m_searchFolders.end()) {
        int progress = 0;
        const auto step = [this, &progress] {
            progress = progress >= 100 ? 0 : progress + 1;
            m_bar1->setProperty("Value", progress);
            m_bar1->repaint();
        };
        for (const fs::path& folder : web::searchCacheFolders(*root, MaxListedFolders, step)) {
            const std::size_t k = caches.folders.size();
            caches.folders.push_back(base::fileNameText(folder).bytes());
            if (k < ShownFolders) {
                m_boxes[k]->setText(base::TextView(caches.folders.back()));
                m_boxes[k]->repaint();
            }
        }
    }
    common::runPendingMessages();
    writeCacheList(m_installFolder, caches.cleanEnabled, caches.folders);
    QApplication::restoreOverrideCursor();
    m_bar1->setProperty("Value", 100);
    m_bar1->setVisible(false);
}

void CacheFinderDialog::cleanNow()
{
    if (!common::TheBrowserCaches().folders.empty())
        common::CleanBrowserCaches(1);
}

}

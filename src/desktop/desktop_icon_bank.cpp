// The desktop icons of the icon bank, their launch, and the wallpaper cycle.

#include "desktop/desktop_window.h"

#include "base/install_folder.h"
#include "desktop/add_on_banks.h"
#include "forms/control.h"
#include "qttext/qt_text.h"


#include <QCoreApplication>
#include <QLabel>

namespace desktop {

namespace fs = std::filesystem;

namespace {

constexpr int IconBank = 3;
constexpr int WallpaperCount = 30;

}

void DesktopWindow::fillDesktopIcons()
{
    for (auto* icon : m_desktopIcons) {
        icon->hide();
        icon->setProgram({}, {});
    }
    const auto programs = listBankPrograms(bankFolder(IconBank), DesktopIconCount);
    for (std::size_t j = 0; j < programs.size(); ++j)
        m_desktopIcons[j]->setProgram(programs[j].text, programs[j].tag);
    const int startBarTop = m_layout.startBar.bottomStrip.top;
    const auto places = placeDesktopIcons(static_cast<int>(programs.size()), startBarTop, width() * forms::twipsPerPixel);
    for (std::size_t i = 0; i < places.size(); ++i)
        m_desktopIcons[i]->place(places[i]);
}

void DesktopWindow::clickDesktopIcon(int i)
{
    if (m_iconLaunchBusy || i < 0 || i >= DesktopIconCount)
        return;
    auto& icon = *m_desktopIcons[i];
    const base::Text fileName = icon.fileName();
    if (fileName.empty())
        return;
    m_iconLaunchBusy = true;
    icon.caption()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QCoreApplication::processEvents();
    runBankProgram(IconBank, fileName);
    icon.caption()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QCoreApplication::processEvents();
    m_iconLaunchBusy = false;
}

void DesktopWindow::showNextWallpaper()
{
    m_wallpaperNumber = m_wallpaperNumber + 1 > WallpaperCount ? 1 : m_wallpaperNumber + 1;
    const base::InstallFolder install(m_context.installFolder);
    const auto source = install.find(base::TextView("fond\\" + std::to_string(m_wallpaperNumber) + ".jpg"));
    std::error_code error;
    if (!source || !fs::is_regular_file(*source, error))
        return;
    const auto target = m_context.installFolder / "fond.jpg";
    if (!fs::copy_file(*source, target, fs::copy_options::overwrite_existing, error))
        return;
    QCoreApplication::processEvents();
    QImage picture;
    if (picture.load(qttext::pathToQString(target)))
        m_wallpaper->setPixmap(QPixmap::fromImage(picture));
}

}

#include "cdtools/cd_tool_context.h"

#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "disc/drive_info.h"
#include "disc/drive_manager.h"

#include <QComboBox>

namespace cdtools {

std::string AudioCdDriveId;

namespace {
constexpr int TwipsPerPixel = 15;
}

void fillDriveList(QComboBox& list, bool writableOnly)
{
    list.clear();
    disc::FL_Manager manager;
    for (const std::string& drive : manager.GetCDVDROMs()) {
        if (drive.empty())
            continue;
        disc::FL_DriveInfo info;
        const std::string id = manager.DrvChr2DrvID(drive);
        info.GetInfo(id);
        if (writableOnly && !(info.WriteCapabilities & disc::WritesCDR))
            continue;
        const std::string item = drive + ": " + info.Vendor + " " + info.Product + " " + info.Revision + " ["
            + std::to_string(info.HostAdapter) + ":" + std::to_string(info.Target) + "]";
        list.addItem(QString::fromStdString(item), QString::fromStdString(id));
    }
}

controls::FlatBtn* makeToolButton(QWidget* parent, int text, int left, int top, int width, int height)
{
    auto* button = new controls::FlatBtn(parent);
    button->setCaption(common::CapitalizeFirst(common::languageText(text)));
    button->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
    return button;
}

std::string temporaryFolder(const std::filesystem::path& installFolder)
{
    const std::filesystem::path folder = installFolder / "temp";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder.string() + "/";
}

}

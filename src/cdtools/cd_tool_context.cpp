/*
 * Gives the tool windows their drive list, their controls and decoration, and a held temporary
 * folder. Positions come in twips and are converted here. The drive list stores each drive's id as
 * item data, which a window copies into AudioCdDriveId for its later disc calls.
 */
#include "cdtools/cd_tool_context.h"

#include "base/confined_path.h"
#include "common/user_messages.h"
#include "common/window_shape.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "disc/drive_info.h"
#include "disc/drive_manager.h"

#include "tarvel/factory.h"
#include "qttext/qt_text.h"

#include <QComboBox>
#include <QProgressBar>

namespace cdtools {

std::string AudioCdDriveId;

namespace {
// 1440 twips to the inch at 96 pixels to the inch. The division drops fractions: 345 gives 23,
// 1600 gives 106.
constexpr int TwipsPerPixel = 15;
// Red 149, green 169, blue 196.
constexpr std::uint32_t ToolBarColour = 0xC4A995;
// The same value in all three channels, so their order does not matter.
constexpr std::int32_t ComboFrameColour = 0x808080;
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
        // Skipped drives leave no gap, so a list index is no index into the manager's drives; take
        // the drive from the item's data.
        if (writableOnly && !(info.WriteCapabilities & disc::WritesCDR))
            continue;
        const std::string item = drive + ": " + info.Vendor + " " + info.Product + " " + info.Revision + " ["
            + std::to_string(info.HostAdapter) + ":" + std::to_string(info.Target) + "]";
        list.addItem(qttext::toQString(base::TextView(item)), QVariant::fromValue(id));
    }
}

controls::FlatBtn* makeToolButton(QWidget* parent, int text, int left, int top, int width, int height)
{
    auto* button = new controls::FlatBtn(parent);
    button->setCaption(common::CapitalizeFirst(common::languageText(text)));
    button->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
    return button;
}

void colourToolBar(QProgressBar& bar)
{
    common::SetProgressBarColours(bar, common::ToolbarBackColor, ToolBarColour);
}

void addToolFrame(QWidget& window, int left, int top, int width, int height)
{
    auto* frame = new controls::Cadres(&window);
    frame->setObjectName("Cadres6");
    frame->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
    frame->setMDCad(1);
    // A new child widget lies on top of its siblings, so without this the frame would cover
    // controls made earlier.
    frame->lower();
}

std::unique_ptr<tarvel::_clsRCMCombo> skinComboBoxes(QWidget& window, const std::filesystem::path& installFolder)
{
    auto skin = tarvel::CreateInstance<tarvel::_clsRCMCombo>(tarvel::CLSID_clsRCMCombo);
    // The result may be null; the combo boxes then keep their ordinary look.
    if (!skin)
        return skin;
    skin->p_OParentObj(&window);
    skin->p_IComboImg(QImage(qttext::pathToQString(installFolder / "tarvel" / "116.bmp")));
    skin->p_FrameColor(ComboFrameColour);
    skin->p_FrameHighLite(ComboFrameColour);
    skin->p_FrameStyle(tarvel::FrameFlat);
    skin->Attatch_ComboBox();
    return skin;
}

void roundToolWindow(QWidget& window)
{
    common::RoundFormCorners(window, 40, 1, common::FormBorderColour);
}

base::FileDescriptor holdTemporaryFolder(const std::filesystem::path& installFolder)
{
    const base::ConfinedFolder install(installFolder);
    const std::filesystem::path folder = installFolder / "temp";
    // Has to come before the opening, which fails on a missing folder.
    install.makeFolderOnDisk(folder);
    return install.openOnDisk(folder, base::OpenFor::Facts, base::IfMissing::Fail);
}

}

/*
 * Maps a class identifier to a newly made object, owned by the caller. The skins are first
 * converted to their own interface and then to Unknown: a skin class has more than one interface
 * base, and the middle step settles which of them the Unknown pointer belongs to.
 */
#include "tarvel/factory.h"

#include "tarvel/check_box_skin.h"
#include "tarvel/combo_skin.h"
#include "tarvel/frame_skin.h"
#include "tarvel/slider_skin.h"
#include "tarvel/subclass.h"

namespace tarvel {

std::unique_ptr<Unknown> CreateObject(const QUuid& classId)
{
    if (classId == CLSID_clsRCM)
        return std::unique_ptr<_clsRCM>(std::make_unique<FrameSkin>());
    if (classId == CLSID_GXMSubclass)
        return std::make_unique<GXMSubclass>();
    if (classId == CLSID_GXISubclass)
        return std::make_unique<GXISubclass>();
    if (classId == CLSID_clsRCMCombo)
        return std::unique_ptr<_clsRCMCombo>(std::make_unique<ComboSkin>());
    if (classId == CLSID_clsRCMChkBox)
        return std::unique_ptr<_clsRCMChkBox>(std::make_unique<CheckBoxSkin>());
    if (classId == CLSID_clsRCMSlider)
        return std::unique_ptr<_clsRCMSlider>(std::make_unique<SliderSkin>());
    return nullptr;
}

}

#include "controls/velmo.h"

#include "forms/control.h"
#include "qttext/qt_text.h"
#include "tarvel/factory.h"

#include <QPalette>
#include <QWidget>

#include <array>
#include <optional>

namespace controls {

namespace {

struct FrameStyle {
    int caption;
    int bottom;
    int left;
    int right;
    int buttons;
    std::optional<int> captionFrame;
    std::optional<int> menuBackground;
    int menuBarBackground;
    bool customCaption;
    std::optional<std::int32_t> customStartPos;
    std::optional<std::int32_t> customEndPos;
    std::int32_t captionFontColour;
    bool centerCaption;
    std::optional<std::int32_t> captionOffsetY;
    std::optional<std::int32_t> captionOffsetX;
    std::int32_t buttonOffsetX;
    std::int32_t buttonOffsetY;
    std::int32_t menuActiveForeColour;
    std::int32_t menuBackgroundColour;
    std::int32_t menuInactiveForeColour;
    std::int32_t menuOffsetX;
    std::int32_t menuOffsetY;
    std::int32_t menuRollOverColour;
    tarvel::ECHIGHLIGHTCONSTEX menuRollOverStyle;
    std::int32_t backColour;
    int comboButton;
};

const std::array<FrameStyle, 4> FrameStyles { {
    { 82, 84, 93, 91, 87, {}, {}, 109, false, {}, {}, 0xFFFFFF, true, 5, {}, -8, 6, 0x202020, 0xF0F0F0, 0x202020, 4, 3,
        0xCCCCCC, tarvel::ECSTANDARDEX, 0xEEEEEE, 117 },
    { 81, 83, 92, 90, 86, 85, 89, 88, true, 50, 200, 0xFDFDFD, false, 3, {}, -3, 0, 0xFFFFFF, 0xAAAAAA, 0x111111, 4, 3,
        0x222222, tarvel::ECGRADIENTEX, 0x666666, 115 },
    { 101, 102, 103, 104, 108, {}, {}, 109, true, 150, 160, 0x06AF56, true, 7, {}, -9, 4, 0x202020, 0xF0F0F0, 0x202020, 7,
        5, 0xCCCCCC, tarvel::ECSTANDARDEX, 0xEEEEEE, 114 },
    { 110, 111, 112, 113, 108, {}, {}, 109, true, 150, 160, 0xFAFAFA, false, {}, -8, -7, 7, 0x202020, 0xF0F0F0, 0x202020,
        5, 2, 0xCCCCCC, tarvel::ECSTANDARDEX, 0xEEEEEE, 116 },
} };

constexpr std::int32_t DefaultComboHighlight = 0x25AC68;

bool IsFrameStyle(int style)
{
    return style >= 0 && style < int(FrameStyles.size());
}

QSize ClientSize(const QWidget* window)
{
    return window->contentsRect().size();
}

void SetBackColour(QWidget* window, std::int32_t colour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

}

Velmo::Velmo(std::filesystem::path pictureFolder, const std::int16_t* allowSkinStyle4)
    : pictureFolder_(std::move(pictureFolder))
    , allowSkinStyle4_(allowSkinStyle4)
{
}

Velmo::~Velmo() = default;

QImage Velmo::Picture(int number, std::string_view suffix) const
{
    return QImage(qttext::pathToQString(pictureFolder_ / (std::to_string(number) + std::string(suffix) + ".bmp")));
}

void Velmo::Attach(QWidget* window, std::int32_t style)
{
    SkinAttachBusy = 1;
    attachedStyle_ = std::int16_t(style);
    frameSkin_.reset();
    frameSkin_ = tarvel::CreateInstance<tarvel::_clsRCM>(tarvel::CLSID_clsRCM);
    if (window) {
        const QSize before = ClientSize(window);
        const bool style4Allowed = allowSkinStyle4_ && *allowSkinStyle4_ != 0;
        const int applied = style == 4 && !style4Allowed ? 0 : style;
        if (IsFrameStyle(applied)) {
            if (frameSkin_) {
                ApplyStyle(*frameSkin_, window, applied);
                frameSkin_->Attach();
            }
            SkinBackColour = FrameStyles[std::size_t(applied)].backColour;
        }
        SetBackColour(window, SkinBackColour);
        const QSize after = ClientSize(window);
        window->resize(window->width() + before.width() - after.width(),
            window->height() + before.height() - after.height());
    }
    SkinAttachBusy = 0;
}

void Velmo::ApplyStyle(tarvel::_clsRCM& skin, QWidget* window, int style) const
{
    const FrameStyle& s = FrameStyles[std::size_t(style)];
    skin.p_OParentObj(window);
    skin.p_ICaption(Picture(s.caption));
    skin.p_ICBottom(Picture(s.bottom));
    skin.p_ICLeft(Picture(s.left));
    skin.p_ICRight(Picture(s.right));
    skin.p_ICBoxMin(Picture(s.buttons, "-reduire"));
    skin.p_ICBoxMax(Picture(s.buttons, "-agrandir"));
    skin.p_ICBoxRst(Picture(s.buttons, "-restaurer"));
    skin.p_ICBoxCls(Picture(s.buttons));
    if (s.captionFrame) {
        skin.p_ICCapFrame(Picture(*s.captionFrame));
        skin.p_CaptionFrame(true);
    }
    if (s.menuBackground)
        skin.p_IMenuBg(Picture(*s.menuBackground));
    skin.p_IMenuBarBg(Picture(s.menuBarBackground));
    skin.p_FadeOutEffect(false);
    skin.p_CustomCaption(s.customCaption);
    if (s.customStartPos)
        skin.p_CustomStartPos(*s.customStartPos);
    if (s.customEndPos)
        skin.p_CustomEndPos(*s.customEndPos);
    skin.p_UseFormCaption(true);
    skin.p_UseFormIcon(false);
    skin.p_CaptionFntClr(s.captionFontColour);
    skin.p_CenterCaption(s.centerCaption);
    if (s.captionOffsetY)
        skin.p_CaptionOffsetY(*s.captionOffsetY);
    if (s.captionOffsetX)
        skin.p_CaptionOffsetX(*s.captionOffsetX);
    // Placed by the offsets of the style; the skin's own placement puts them outside the window.
    skin.p_ControlButtonPosition(true);
    skin.p_ButtonOffsetX(s.buttonOffsetX);
    skin.p_ButtonOffsetY(s.buttonOffsetY);
    skin.p_BottomSizingBorder(3);
    skin.p_TopSizingBorder(1);
    skin.p_MenuCustom(true);
    skin.p_MenuActiveForeColor(s.menuActiveForeColour);
    skin.p_MenuBackgroundColor(s.menuBackgroundColour);
    skin.p_MenuInActiveForeColor(s.menuInactiveForeColour);
    skin.p_MenuOffsetX(s.menuOffsetX);
    skin.p_MenuOffsetY(s.menuOffsetY);
    skin.p_MenuTransparent(false);
    skin.p_MenuRollOver(true);
    skin.p_OfficeXpStyle(false);
    skin.p_MenuRollOverColor(s.menuRollOverColour);
    skin.p_MenuRollOverStyle(s.menuRollOverStyle);
    skin.p_ThreadAccel(true);
}

void Velmo::Caption(base::TextView text)
{
    if (frameSkin_)
        frameSkin_->Change_Caption(qttext::toQString(text));
}

void Velmo::Combo(std::int32_t colour, QWidget* window)
{
    comboSkin_.reset();
    comboSkin_ = tarvel::CreateInstance<tarvel::_clsRCMCombo>(tarvel::CLSID_clsRCMCombo);
    if (!comboSkin_ || !IsFrameStyle(attachedStyle_))
        return;
    comboSkin_->p_OParentObj(window);
    comboSkin_->p_IComboImg(Picture(FrameStyles[std::size_t(attachedStyle_)].comboButton));
    comboSkin_->p_FrameColor(colour);
    comboSkin_->p_FrameHighLite(colour == 0 ? DefaultComboHighlight : colour);
    comboSkin_->p_FrameStyle(tarvel::FrameFlat);
    comboSkin_->Attatch_ComboBox();
}

void Velmo::slidat(std::int32_t colour, QWidget* window)
{
    sliderSkin_.reset();
    sliderSkin_ = tarvel::CreateInstance<tarvel::_clsRCMSlider>(tarvel::CLSID_clsRCMSlider);
    if (!sliderSkin_)
        return;
    sliderSkin_->p_BackColor(colour);
    sliderSkin_->p_OParentObj(window);
    sliderSkin_->p_ISldHThumb(Picture(122));
    sliderSkin_->p_ISldHTrack(Picture(123));
    sliderSkin_->p_ISldVThumb(Picture(124));
    sliderSkin_->p_ISldVTrack(Picture(125));
    sliderSkin_->Attatch_Slider();
}

}

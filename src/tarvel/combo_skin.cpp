#include "tarvel/combo_skin.h"

#include "tarvel/colour.h"
#include "tarvel/control_skin.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <array>
#include <optional>

namespace tarvel {

namespace {

constexpr std::array<QEvent::Type, 11> ComboEvents {
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::Leave,
    QEvent::MouseMove,
    QEvent::Enter,
    QEvent::Paint,
    QEvent::FocusIn,
    QEvent::FocusOut,
    QEvent::Move,
    QEvent::Resize,
    QEvent::StyleChange,
};

constexpr int NormalState = 1;
constexpr int HotState = 2;
constexpr int DisabledState = 3;
constexpr std::int32_t ButtonShadowSystemColour = std::int32_t(0x80000010u);

std::int32_t TranslatedOrBlack(std::int32_t colour)
{
    const std::int32_t rgb = TranslateOleColor(colour);
    return rgb == -1 ? 0 : rgb;
}

void FrameRect(QPainter& painter, const QRect& r, const QColor& colour)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

}

ComboSkin::~ComboSkin()
{
    if (attached_)
        UnsubclassAll();
}

void* ComboSkin::QueryInterface(const QUuid& interfaceId)
{
    if (interfaceId == _clsRCMCombo::IID)
        return static_cast<_clsRCMCombo*>(this);
    if (interfaceId == _GXISubclass::IID)
        return static_cast<_GXISubclass*>(this);
    return nullptr;
}

void ComboSkin::p_FrameColor(std::int32_t colour)
{
    frameColor_ = TranslatedOrBlack(colour);
}

void ComboSkin::p_FrameHighLite(std::int32_t colour)
{
    frameHighLite_ = TranslatedOrBlack(colour);
}

std::int32_t ComboSkin::GetLngColor(std::int32_t Color) const
{
    return Color < 0 ? GetSysColor(Color & 0x7FFFFFFF) : Color;
}

void ComboSkin::Attatch_ComboBox()
{
    if (!parent_ || comboImg_.isNull())
        return;
    if (attached_)
        UnsubclassAll();
    attached_ = true;
    buttonWidth_ = StateWidth(comboImg_.width(), 4);
    buttonHeight_ = comboImg_.height();
    service_ = std::make_unique<GXMSubclass>();
    if (transparentColor_ == -1)
        transparentColor_ = 0xFF00FF;
    skinned_.clear();
    store_ = StoreDc();
    store_.CreateFromPicture(comboImg_);
    stateImages_ = BuildStateImages(store_, 4, buttonWidth_);
    AttachControls();
    frameStyle_ = FrameFlat;
    if (frameColor_ == -1)
        frameColor_ = 0x333333;
    if (frameHighLite_ == -1)
        frameHighLite_ = 0x777777;
    frameHotColor_ = BlendColor(ButtonShadowSystemColour, frameHighLite_, 18);
    frameDisabledColor_ = BlendColor(0x333333, frameColor_, 120);
}

void ComboSkin::AttachControls()
{
    // The combo box of a control: the control itself, or the first one it holds (an image
    // combo, or a control of the window that wraps a combo box).
    const auto comboOf = [](QWidget* control) {
        auto* combo = qobject_cast<QComboBox*>(control);
        return combo ? combo : control->findChild<QComboBox*>();
    };
    const auto kindOf = [](const QWidget* control) -> std::optional<Kind> {
        if (ClassNameContains(control, "ComboBox"))
            return ComboBoxKind;
        if (ClassNameContains(control, "DriveListBox"))
            return DriveListKind;
        if (ClassNameContains(control, "ImageCombo"))
            return ImageComboKind;
        return std::nullopt;
    };
    for (QWidget* control : ControlsOf(parent_)) {
        const std::optional<Kind> kind = kindOf(control);
        if (!kind)
            continue;
        // A combo box inside a control of the same kind belongs to it, and to its tag.
        const QWidget* wrapper = control->parentWidget();
        const bool taggedNo
            = IsTaggedNo(control) || (wrapper && wrapper != parent_ && kindOf(wrapper) && IsTaggedNo(wrapper));
        QComboBox* window = comboOf(control);
        if (!window || control == parent_ || taggedNo || Find(window))
            continue;
        skinned_.push_back({ window, *kind, NormalState });
        service_->Subclass(window, this);
        for (QEvent::Type type : ComboEvents)
            service_->AddMessage(window, type, MSG_BEFORE);
        if (!window->isEnabled())
            window->update();
    }
}

void ComboSkin::UnsubclassAll()
{
    for (const Skinned& skinned : skinned_) {
        if (!skinned.window)
            continue;
        for (QEvent::Type type : ComboEvents)
            service_->DeleteMessage(skinned.window, type, MSG_BEFORE);
        service_->UnSubclass(skinned.window);
        skinned.window->update();
    }
    skinned_.clear();
}

ComboSkin::Skinned* ComboSkin::Find(QWidget* window)
{
    const auto found = std::find_if(skinned_.begin(), skinned_.end(),
        [window](const Skinned& skinned) { return skinned.window && skinned.window == window; });
    return found == skinned_.end() ? nullptr : &*found;
}

int ComboSkin::StateOf(const Skinned& skinned) const
{
    QComboBox* combo = skinned.window;
    const bool enabled = combo->isEnabled()
        || (skinned.kind == ImageComboKind && combo->parentWidget() && combo->parentWidget()->isEnabled());
    if (!enabled)
        return DisabledState;
    // view() would make the list; a list not made yet is not dropped down.
    const auto* list = combo->findChild<QAbstractItemView*>();
    if (list && list->isVisible())
        return HotState;
    return skinned.askedState;
}

void ComboSkin::SetButtonState(Skinned& skinned, int asked)
{
    if (!skinned.window->isVisible())
        return;
    skinned.askedState = asked;
    skinned.window->update();
}

void ComboSkin::WndProc(bool, bool& bHandled, std::int32_t& lReturn, QWidget* lHwnd, std::int32_t uMsg, QEvent* event,
    std::int32_t&)
{
    // A combo box being destroyed is no longer one: it gets no skin.
    Skinned* skinned = qobject_cast<QComboBox*>(lHwnd) ? Find(lHwnd) : nullptr;
    if (!skinned)
        return;
    if (!lHwnd->isVisible()) {
        if (SwallowedWhileHidden(uMsg)) {
            bHandled = true;
            lReturn = 0;
        }
        return;
    }
    switch (QEvent::Type(uMsg)) {
    case QEvent::Paint:
        if (!paintBusy_) {
            Paint(*skinned, event, lReturn);
            bHandled = true;
        }
        break;
    case QEvent::FocusIn:
    case QEvent::Enter:
    case QEvent::MouseMove:
        SetButtonState(*skinned, HotState);
        break;
    case QEvent::FocusOut:
    case QEvent::Leave:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::StyleChange:
        SetButtonState(*skinned, NormalState);
        break;
    default:
        break;
    }
}

void ComboSkin::Paint(Skinned& skinned, QEvent* event, std::int32_t& lReturn)
{
    paintBusy_ = true;
    // The control paints its text first; the skin then covers its button and border.
    lReturn = service_->CallOldWndProc(skinned.window, event);
    QComboBox* combo = skinned.window;
    QPainter painter(combo);
    if (combo->lineEdit()) {
        const QRect client = combo->rect();
        FrameRect(painter, client.adjusted(1, 1, -1, -1), Qt::white);
        FrameRect(painter, client.adjusted(2, 2, -1, -2), Qt::white);
    }
    DrawButton(painter, combo, StateOf(skinned));
    paintBusy_ = false;
}

void ComboSkin::DrawButton(QPainter& painter, QComboBox* combo, int state) const
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect button = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    const QImage& image = stateImages_[std::size_t(state)];
    if (transparentColor_ != -1) {
        render_.Transparent(painter, button.x(), button.y(), button.width() - 1, button.height(), image, 0, 0,
            buttonWidth_, buttonHeight_, transparentColor_, false);
    } else {
        render_.Stretch(painter, button.x(), button.y(), button.width() - 1, button.height(), image, 0, 0,
            buttonWidth_, buttonHeight_);
    }
    DrawFrame(painter, combo->rect(), state);
}

void ComboSkin::DrawFrame(QPainter& painter, const QRect& client, int state) const
{
    FrameRect(painter, client, ToQColor(std::uint32_t(FrameColourOf(state))));
}

std::int32_t ComboSkin::FrameColourOf(int state) const
{
    switch (state) {
    case 0:
        return frameHighLite_;
    case NormalState:
        return frameColor_;
    case HotState:
        return frameHotColor_;
    default:
        return frameDisabledColor_;
    }
}

}

#include "tarvel/check_box_skin.h"

#include "tarvel/colour.h"
#include "tarvel/control_skin.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <array>
#include <cmath>

namespace tarvel {

namespace {

constexpr std::array<QEvent::Type, 8> CheckBoxEvents {
    QEvent::EnabledChange,
    QEvent::KeyPress,
    QEvent::KeyRelease,
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseMove,
    QEvent::Leave,
    QEvent::Paint,
};

constexpr int CheckStateBits = 0x3;
constexpr int FocusBit = 0x8;
constexpr int HeldByKeyBits = 0x24;
constexpr int PressedByMouseBits = 0x64;
constexpr int AssumedGlyphHeight = 13;
constexpr QRgb DisabledShadow = 0xCCCCCC;

// A colour of the control: its "BackColor" or "ForeColor" property where it has one, else the
// palette's.
std::int32_t ControlColour(const QWidget& box, const char* property, QPalette::ColorRole role)
{
    const QVariant value = box.property(property);
    if (value.isValid())
        return ResolveSysColor(value.toInt());
    return FromQRgb(box.palette().color(role).rgb());
}

}

CheckBoxSkin::~CheckBoxSkin()
{
    if (attached_)
        UnsubclassAll();
}

void* CheckBoxSkin::QueryInterface(const QUuid& interfaceId)
{
    if (interfaceId == _clsRCMChkBox::IID)
        return static_cast<_clsRCMChkBox*>(this);
    if (interfaceId == _GXISubclass::IID)
        return static_cast<_GXISubclass*>(this);
    return nullptr;
}

void CheckBoxSkin::Attatch_ChkBox()
{
    if (!parent_ || checkImg_.isNull())
        return;
    if (attached_)
        UnsubclassAll();
    attached_ = true;
    releasing_ = false;
    glyphWidth_ = StateWidth(checkImg_.width(), 12);
    glyphHeight_ = checkImg_.height();
    store_ = StoreDc();
    store_.CreateFromPicture(checkImg_);
    glyphs_ = BuildStateImages(store_, 12, glyphWidth_);
    service_ = std::make_unique<GXMSubclass>();
    skinned_.clear();
    for (QWidget* control : ControlsOf(parent_)) {
        if (!ClassNameContains(control, "CheckBox"))
            continue;
        auto* box = qobject_cast<QCheckBox*>(control);
        if (!box)
            box = control->findChild<QCheckBox*>();
        if (!box || control == parent_ || IsTaggedNo(control) || Holds(box))
            continue;
        skinned_.push_back({ box, box->hasMouseTracking() });
        box->setMouseTracking(true);
        service_->Subclass(box, this);
        for (QEvent::Type type : CheckBoxEvents)
            service_->AddMessage(box, type, MSG_BEFORE);
        box->update();
    }
    Redraw_All();
}

void CheckBoxSkin::UnsubclassAll()
{
    releasing_ = true;
    for (const auto& [box, tracking] : skinned_) {
        if (!box)
            continue;
        box->setMouseTracking(tracking);
        for (QEvent::Type type : CheckBoxEvents)
            service_->DeleteMessage(box, type, MSG_BEFORE);
        service_->UnSubclass(box);
        box->update();
    }
    skinned_.clear();
}

bool CheckBoxSkin::Holds(const QWidget* window) const
{
    return std::any_of(skinned_.begin(), skinned_.end(), [window](const SkinnedBox& b) { return b.box == window; });
}

std::vector<QCheckBox*> CheckBoxSkin::Skinned() const
{
    std::vector<QCheckBox*> boxes;
    for (const SkinnedBox& skinned : skinned_) {
        if (skinned.box)
            boxes.push_back(skinned.box);
    }
    return boxes;
}

void CheckBoxSkin::Redraw_All()
{
    if (releasing_)
        return;
    for (const SkinnedBox& skinned : skinned_) {
        if (skinned.box)
            skinned.box->update();
    }
}

int CheckBoxSkin::GlyphIndex(const QCheckBox& box) const
{
    // The state as a button reports it: the check state, the focus and how it is held down.
    int s = box.checkState() == Qt::Checked ? 1 : box.checkState() == Qt::PartiallyChecked ? 2 : 0;
    if (box.hasFocus())
        s |= FocusBit;
    if (box.isDown())
        s |= keyDown_ ? HeldByKeyBits : PressedByMouseBits;
    const bool disabled = !box.isEnabled();
    switch (s) {
    case 0: return disabled ? 3 : 0;
    case 1: return disabled ? 7 : 4;
    case 2: return disabled ? 11 : 8;
    case 8: return 1;
    case 9: return 5;
    case 10: return 9;
    case 0x2C: return 5;
    case 0x2D: return 1;
    case 0x6C: return 2;
    case 0x6D: return 6;
    case 0x6E: return 10;
    default:
        if ((s & CheckStateBits) == 1)
            return disabled ? 7 : 4;
        return disabled && (s & CheckStateBits) == 0 ? 3 : 0;
    }
}

void CheckBoxSkin::DrawCaption(QPainter& painter, const QCheckBox& box, bool disabled) const
{
    painter.fillRect(box.rect(), ToQColor(std::uint32_t(ControlColour(box, "BackColor", QPalette::Window))));
    QFont font = box.font();
    const QScreen* screen = box.screen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpi;
    font.setPixelSize(std::max(1, int(std::nearbyint(points * dpi / 72.0))));
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(ToQColor(std::uint32_t(ControlColour(box, "ForeColor", QPalette::WindowText))));
    QRect text = box.rect();
    text.setLeft(glyphWidth_ + 4);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    painter.drawText(text, flags, box.text());
    if (disabled) {
        painter.setPen(QColor::fromRgb(DisabledShadow));
        painter.drawText(text.translated(-1, -1), flags, box.text());
    }
}

void CheckBoxSkin::Paint(QCheckBox& box)
{
    paintBusy_ = true;
    QPainter painter(&box);
    DrawCaption(painter, box, !box.isEnabled());
    const int glyph = hoverGlyph_ != 0 ? hoverGlyph_ : GlyphIndex(box);
    hoverGlyph_ = 0;
    const int y = int(std::nearbyint((box.height() - AssumedGlyphHeight) / 2.0));
    render_.Transparent(painter, 0, y, glyphWidth_, glyphHeight_, glyphs_[std::size_t(glyph)], 0, 0, glyphWidth_,
        glyphHeight_, transparentColor_, false);
    paintBusy_ = false;
}

void CheckBoxSkin::WndProc(bool, bool& bHandled, std::int32_t& lReturn, QWidget* lHwnd, std::int32_t uMsg, QEvent* event,
    std::int32_t&)
{
    auto* box = qobject_cast<QCheckBox*>(lHwnd);
    if (!box || !Holds(box))
        return;
    if (!box->isVisible()) {
        if (SwallowedWhileHidden(uMsg)) {
            bHandled = true;
            lReturn = 0;
        }
        return;
    }
    switch (QEvent::Type(uMsg)) {
    case QEvent::Paint:
        if (paintBusy_)
            return;
        Paint(*box);
        bHandled = true;
        lReturn = 0;
        return;
    case QEvent::MouseMove:
        hoverGlyph_ = box->checkState() == Qt::Unchecked ? 1 : 5;
        box->update();
        return;
    case QEvent::Leave:
        box->update();
        return;
    case QEvent::MouseButtonPress:
        keyDown_ = false;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
            keyDown_ = uMsg == QEvent::KeyPress;
        break;
    default:
        break;
    }
    lReturn = service_->CallOldWndProc(lHwnd, event);
    bHandled = true;
    box->update();
}

}

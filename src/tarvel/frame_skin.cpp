/*
 * Attaches the drawn frame to a window and takes it off again. Setters collect pictures, colours
 * and menu options; Attach checks them, derives the measurements, saves the window's state, hooks
 * its events, sets up the menu if wanted and finally makes the window frameless. While attached,
 * WndProc receives the hooked events and passes them to painting and mouse handling. Undo reverses
 * Attach and is used both before attaching anew and by Clean_Up, which also drops the pictures and
 * runs on destruction.
 */
#include "tarvel/frame_skin.h"

#include "tarvel/colour.h"
#include "tarvel/menu_skin.h"
#include "tarvel/metrics.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <array>
#include <cmath>

namespace tarvel {

namespace {

// Subclassing and unsubclassing both walk this list, so a type given a case in WndProc belongs
// here as well.
constexpr std::array<QEvent::Type, 9> FrameEvents {
    QEvent::Paint,
    QEvent::MouseMove,
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::Leave,
    QEvent::WindowActivate,
    QEvent::WindowDeactivate,
    QEvent::Resize,
};

// Windows keeps a sizing frame of four pixels round a sizable window.
constexpr int SizingFramePixels = 4;
// One twip is 1/1440 inch, which makes 15 to a pixel at 96 dpi.
constexpr int TwipsPerPixel = 15;

QMenuBar* MenuBarOf(QWidget* window)
{
    // Looks at direct children, so a menu bar inside some nested widget is not taken for the
    // window's own.
    return window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

}

FrameSkin::FrameSkin() = default;

FrameSkin::~FrameSkin()
{
    Clean_Up();
}

// The result is cast back from void, so it must be the base asked for and not simply this. Other
// identifiers give null.
void* FrameSkin::QueryInterface(const QUuid& interfaceId)
{
    if (interfaceId == _clsRCM::IID)
        return static_cast<_clsRCM*>(this);
    if (interfaceId == _GXISubclass::IID)
        return static_cast<_GXISubclass*>(this);
    return nullptr;
}

void FrameSkin::p_IMenuBg(const QImage& picture)
{
    // A null picture just clears the flag and leaves the stored image alone.
    menuBgPresent_ = !picture.isNull();
    if (menuBgPresent_)
        menuBg_ = picture;
}

void FrameSkin::p_IMenuRollover(const QImage& picture)
{
    menuRolloverPresent_ = !picture.isNull();
    if (menuRolloverPresent_)
        menuRollover_ = picture;
}

void FrameSkin::p_MenuIconIndex(const QString& sCaption, std::int32_t index)
{
    // Made on first use. Attach hands the collection to the menu if there is one by then, so the
    // first index has to be set before attaching.
    if (!iconIndexes_)
        iconIndexes_ = std::make_shared<IconIndexCollection>();
    iconIndexes_->Assign(sCaption, index);
}

void FrameSkin::p_MenuActiveForeColor(std::int32_t colour)
{
    // The pattern of the menu setters that follow: keep the value for the next Attach, which
    // passes it on to a new menu, and forward it at once when a menu already exists.
    menuActiveFore_ = TranslateOleColor(colour);
    if (menu_)
        menu_->p_ActiveMenuForeColor(menuActiveFore_);
}

void FrameSkin::p_MenuInActiveForeColor(std::int32_t colour)
{
    menuInactiveFore_ = TranslateOleColor(colour);
    if (menu_)
        menu_->p_InActiveMenuForeColor(menuInactiveFore_);
}

void FrameSkin::p_MenuBackgroundColor(std::int32_t colour)
{
    menuBackground_ = TranslateOleColor(colour);
    if (menu_)
        menu_->p_MenuBackgroundColor(menuBackground_);
}

void FrameSkin::p_MenuRollOverColor(std::int32_t colour)
{
    menuRollOverColour_ = TranslateOleColor(colour);
    if (menu_)
        menu_->p_RollOverColor(menuRollOverColour_);
}

void FrameSkin::p_MenuRollOver(bool on)
{
    menuRollOver_ = on;
    if (menu_)
        menu_->p_CustomRollOver(on);
}

void FrameSkin::p_MenuOffsetY(std::int32_t pixels)
{
    menuOffsetY_ = pixels;
    if (menu_)
        menu_->p_MenuOffsetY(pixels);
}

void FrameSkin::p_OfficeXpStyle(bool on)
{
    officeXp_ = on;
    if (menu_)
        menu_->p_OfficeXpStyle(on);
}

void FrameSkin::p_MenuTransparent(bool on)
{
    menuTransparent_ = on;
    if (menu_)
        menu_->p_Transparent(on);
}

void FrameSkin::p_MenuTransIdx(std::uint8_t opacity)
{
    menuTransIdx_ = opacity;
    if (menu_)
        menu_->p_TransIndex(opacity);
}

void FrameSkin::Attach()
{
    // With one of these eight pictures or the window lacking, Attach returns quietly and an
    // earlier skin stays as it is.
    for (const QImage* picture : { &caption_, &bottom_, &left_, &right_, &boxMin_, &boxMax_, &boxRestore_, &boxClose_ }) {
        if (picture->isNull())
            return;
    }
    if (!parent_)
        return;
    // Must happen while window_ still names the old window, and before saved_ is filled; otherwise
    // the skinned look would be saved as the window's own.
    if (window_)
        Undo();
    window_ = parent_;

    QMenuBar* menuBar = MenuBarOf(window_);
    if (!menuBar || menuBarBg_.isNull())
        menuCustom_ = false;
    t_ = caption_.height();
    btnW_ = RoundedQuotient(boxMin_.width(), 3);
    btnH_ = boxMin_.height();
    lw_ = left_.width();
    rw_ = right_.width();
    b_ = bottom_.height();
    if (captionFramePicture_.isNull())
        captionFrame_ = false;
    if (!customCaption_)
        customStartPos_ = customEndPos_ = 0;
    // Zero counts as not set for these offsets and the minimum height, so an offset of exactly 0
    // cannot be chosen.
    if (captionOffsetY_ == 0)
        captionOffsetY_ = 4;
    if (captionOffsetX_ == 0)
        captionOffsetX_ = 24;
    // Taken before the menu bar is added to t_, so a caption of 30 pixels gives 90 with or without
    // a menu.
    if (minFormHeight_ == 0)
        minFormHeight_ = 3 * t_;
    // Needs btnW_ and the caption offsets, hence its place after them.
    ReadCaptionText();
    icon_ = window_->windowIcon().pixmap(16, 16).toImage();

    Metrics metrics;
    metrics.GetMetrics();
    sizingFrame_ = SizingFramePixels;
    systemCaption_ = metrics.CaptionHeight();

    for (auto [store, picture] : { std::pair { &captionStore_, &caption_ }, { &leftStore_, &left_ },
             { &rightStore_, &right_ }, { &bottomStore_, &bottom_ }, { &minStore_, &boxMin_ }, { &maxStore_, &boxMax_ },
             { &restoreStore_, &boxRestore_ }, { &closeStore_, &boxClose_ } }) {
        *store = StoreDc();
        store->CreateFromPicture(*picture);
    }
    if (captionFrame_) {
        captionFrameStore_ = StoreDc();
        captionFrameStore_.CreateFromPicture(captionFramePicture_);
    }

    // A window that asks for no particular decorations gets them all, as the desktop gives them.
    const Qt::WindowFlags flags = window_->windowFlags();
    // Masking the type bits leaves the hints; a plain window has none and is treated as having the
    // system menu and the minimize button.
    const bool defaultDecorations = (flags & ~Qt::WindowType_Mask) == Qt::WindowFlags();
    hasSysMenu_ = defaultDecorations || flags.testAnyFlags(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    hasMinBox_ = defaultDecorations || flags.testFlag(Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes mean a fixed size.
    isSizable_ = window_->minimumSize() != window_->maximumSize() && !flags.testFlag(Qt::MSWindowsFixedSizeDialogHint);

    // Taken before MakeFrameless and the menu bar change below, so that RestoreWindow can put back
    // the values the window had.
    saved_ = SavedWindow { flags, window_->contentsMargins(), window_->minimumSize(), window_->hasMouseTracking(),
        window_->isVisible(), menuBar, menuBar ? menuBar->maximumHeight() : 0 };

    service_ = std::make_unique<GXMSubclass>();
    SubclassFrame();

    if (menuCustom_) {
        menu_ = std::make_unique<MenuSkin>();
        menuBarStore_ = StoreDc();
        menuBarStore_.CreateFromPicture(menuBarBg_);
        mh_ = menuBarBg_.height();
        mw_ = menuBarBg_.width();
        // The top frame covers caption and menu bar together: a caption of 30 and a bar of 20 give
        // 50, which becomes the top margin in MakeFrameless.
        t_ += mh_;
        if (menuRolloverPresent_)
            menu_->p_MenuBarPicture(menuRollover_);
        if (menuBgPresent_)
            menu_->p_MenuBgPicture(menuBg_);
        menu_->p_ImageList(menuImages_);
        if (iconIndexes_)
            menu_->p_IconIndexSet(iconIndexes_);
        menu_->p_ActiveMenuForeColor(menuActiveFore_);
        menu_->p_InActiveMenuForeColor(menuInactiveFore_);
        menu_->p_MenuBackgroundColor(menuBackground_);
        menu_->p_OfficeXpStyle(officeXp_);
        menu_->p_Transparent(menuTransparent_);
        menu_->p_TransIndex(menuTransIdx_);
        menu_->p_HighlightStyle(ECHIGHLIGHTCONST(menuRollOverStyle_));
        menu_->p_CustomRollOver(menuRollOver_);
        menu_->p_RollOverColor(menuRollOverColour_);
        menu_->p_MenuOffsetY(mh_ + 2);
        // Read from the picture store, because t_ already includes the menu bar here.
        menu_->p_CaptionHeight(captionStore_.Height());
        menuTextFont_ = menuFont_.value_or(window_->font());
        menu_->MenuTextFont(menuTextFont_);
        menu_->p_MenuHandle(menuBar);
        menu_->Attach(window_, false);
        // The flags are used up here; a later Attach passes these pictures on after they have been
        // set again.
        menuRolloverPresent_ = menuBgPresent_ = false;
    } else {
        mh_ = mw_ = 0;
    }
    // The frame replaces the window's own bar, which takes no room whether its owner shows it
    // or not; its keys still open its menus.
    if (menuBar)
        menuBar->setMaximumHeight(0);

    // Comes last, as it needs the final t_ and the limits, and it may show the window.
    MakeFrameless();
    RepaintFrame();
}

void FrameSkin::ReadCaptionText()
{
    captionText_ = window_->windowTitle();
    if (captionText_.isEmpty())
        captionText_ = QStringLiteral("KIV");
    const int textWidth = QFontMetrics(window_->font()).horizontalAdvance(captionText_);
    // Room for three buttons with 9 pixels extra each, the offsets and the title. With btnW_ 20,
    // buttonOffsetX_ -5, captionOffsetX_ 24 and a title of 100 pixels this is 87 + 5 + 24 + 100 =
    // 216, unless minFormWidth_ is larger.
    limits_.minTrackSize = QSize(std::max(3 * (btnW_ + 9) - buttonOffsetX_ + captionOffsetX_ + textWidth, minFormWidth_),
        minFormHeight_);
    limits_.maxPosition = QPoint(0, 0);
    const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    limits_.maxSize = limits_.maxTrackSize = pixels * TwipsPerPixel;
}

void FrameSkin::SubclassFrame()
{
    service_->Subclass(window_, this);
    for (QEvent::Type type : FrameEvents)
        service_->AddMessage(window_, type, MSG_BEFORE);
}

void FrameSkin::UnsubclassFrame()
{
    if (!service_)
        return;
    for (QEvent::Type type : FrameEvents)
        service_->DeleteMessage(window_, type, MSG_BEFORE);
    service_->UnSubclass(window_);
}

void FrameSkin::MakeFrameless()
{
    // Changing window flags hides a visible window, which is why it is shown again below. The
    // margins keep a layout's content clear of the frame.
    window_->setWindowFlag(Qt::FramelessWindowHint, true);
    window_->setContentsMargins(lw_, t_, rw_, b_);
    // Bounded, so the minimum does not rise above the window's maximum size.
    window_->setMinimumSize(limits_.minTrackSize.boundedTo(window_->maximumSize()));
    // Without tracking, moves arrive only while a button is held, and hover and sizing cursors
    // would not work.
    window_->setMouseTracking(true);
    if (saved_.visible)
        window_->show();
}

void FrameSkin::RestoreWindow()
{
    // Read first, because setWindowFlags hides the window.
    const bool visible = window_->isVisible();
    window_->setWindowFlags(saved_.flags);
    window_->setContentsMargins(saved_.margins);
    window_->setMinimumSize(saved_.minimumSize);
    window_->setMouseTracking(saved_.mouseTracking);
    // Undoes whatever FadeOutWindow left behind.
    window_->setWindowOpacity(1.0);
    if (saved_.menuBar)
        saved_.menuBar->setMaximumHeight(saved_.menuBarMaximumHeight);
    if (visible)
        window_->show();
}

// Changes the drawn text alone; the window's title and the minimum width stay, and the next Attach
// reads the title afresh.
void FrameSkin::Change_Caption(const QString& sCaption)
{
    if (captionText_ != sCaption)
        captionText_ = sCaption;
    if (window_)
        RepaintFrame();
}

void FrameSkin::Clean_Up()
{
    if (!window_) {
        window_ = nullptr;
        return;
    }
    // Undo works on window_, so the pointer is cleared after it.
    Undo();
    parent_ = nullptr;
    iconIndexes_.reset();
    icon_ = QImage();
    for (QImage* picture : { &caption_, &bottom_, &left_, &right_, &boxMin_, &boxMax_, &boxRestore_, &boxClose_,
             &menuBarBg_ })
        *picture = QImage();
    menuBgPresent_ = menuRolloverPresent_ = false;
    window_ = nullptr;
}

// The menu goes first and the hooks next, so the events caused by RestoreWindow no longer reach
// the skin. window_ keeps its value; Attach and Clean_Up replace or clear it.
void FrameSkin::Undo()
{
    drag_ = Drag::None;
    if (menu_) {
        menu_->Detach();
        menu_.reset();
    }
    UnsubclassFrame();
    service_.reset();
    RestoreWindow();
}

void FrameSkin::RepaintFrame()
{
    // update() only schedules a paint, so callers may change several flags and ask repeatedly for
    // the cost of one frame.
    if (window_)
        window_->update();
}

void FrameSkin::WndProc(bool, bool& bHandled, std::int32_t& lReturn, QWidget*, std::int32_t uMsg, QEvent* event,
    std::int32_t&)
{
    switch (QEvent::Type(uMsg)) {
    case QEvent::Paint:
        Paint(event);
        // Paint has already run the window's own painting, so the event is marked handled to keep
        // it from being painted a second time.
        bHandled = true;
        lReturn = 1;
        break;
    case QEvent::MouseMove:
        OnMouseMove(static_cast<QMouseEvent*>(event), bHandled);
        break;
    case QEvent::MouseButtonPress:
        OnMousePress(static_cast<QMouseEvent*>(event), bHandled);
        break;
    case QEvent::MouseButtonRelease:
        OnMouseRelease(static_cast<QMouseEvent*>(event), bHandled);
        break;
    case QEvent::Leave:
        // The mouse has left, so no button stays hot and a sizing cursor is taken back. bHandled
        // is left untouched here and in the cases below.
        HoverCaptionButtons(QPoint(-1, -1));
        UpdateCursor(HTCLIENT);
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Resize:
        RepaintFrame();
        break;
    default:
        break;
    }
}

}

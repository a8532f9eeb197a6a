#include "skin_pictures.h"
#include "tarvel/factory.h"
#include "tarvel/frame_skin.h"
#include "skin_mouse.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tarvel {
namespace {

using test::Mouse;
using test::SkinPicture;

void Press(QWidget* w, QPoint p) { Mouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton); }
void Drag(QWidget* w, QPoint p) { Mouse(w, QEvent::MouseMove, p, Qt::LeftButton); }
void Hover(QWidget* w, QPoint p) { Mouse(w, QEvent::MouseMove, p, Qt::NoButton); }
void Release(QWidget* w, QPoint p) { Mouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton); }

void RunEvents()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30)
        QCoreApplication::processEvents();
}

// A window with a layout and a menu bar, skinned with the pictures of style 1 (20 x 24 buttons).
struct Skinned {
    explicit Skinned(bool withMenu = false)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        if (withMenu) {
            auto* bar = new QMenuBar(&window);
            bar->addMenu(QStringLiteral("&Fichier"))->addAction(QStringLiteral("&Ouvrir"));
            bar->addMenu(QStringLiteral("&Edition"))->addAction(QStringLiteral("&Copier"));
            layout->setMenuBar(bar);
        }
        layout->addWidget(new QWidget);
        window.setWindowTitle(QStringLiteral("Essai"));
        window.setGeometry(100, 80, 500, 300);
        window.show();
        skin.p_OParentObj(&window);
        skin.p_ICaption(SkinPicture(81));
        skin.p_ICBottom(SkinPicture(83));
        skin.p_ICLeft(SkinPicture(92));
        skin.p_ICRight(SkinPicture(90));
        const QImage buttons = SkinPicture(86);
        skin.p_ICBoxMin(buttons);
        skin.p_ICBoxMax(buttons);
        skin.p_ICBoxRst(buttons);
        skin.p_ICBoxCls(buttons);
        skin.p_IMenuBarBg(SkinPicture(88));
        skin.p_MenuCustom(withMenu);
        skin.p_UseFormCaption(true);
        skin.p_ControlButtonPosition(true);
        skin.p_ButtonOffsetX(-8);
        skin.p_ButtonOffsetY(6);
        skin.p_TopSizingBorder(1);
        skin.p_BottomSizingBorder(3);
    }
    QWidget window;
    FrameSkin skin;
};

TEST(FrameSkin, AttachNeedsEveryRequiredPicture)
{
    Skinned s;
    s.skin.p_ICBoxRst(QImage());
    s.skin.Attach();
    EXPECT_EQ(s.skin.Window(), nullptr);
    EXPECT_FALSE(s.window.windowFlags().testFlag(Qt::FramelessWindowHint));
    s.skin.Clean_Up();
    EXPECT_EQ(s.window.contentsMargins(), QMargins());
}

TEST(FrameSkin, AttachMakesTheWindowFramelessAndCleanUpGivesItsFrameBack)
{
    Skinned s;
    s.skin.Attach();
    ASSERT_EQ(s.skin.Window(), &s.window);
    EXPECT_TRUE(s.window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(s.window.isVisible());
    EXPECT_EQ(s.window.contentsMargins(), QMargins(4, 24, 4, 4));
    EXPECT_EQ(s.skin.ButtonSize(), QSize(20, 24));
    EXPECT_EQ(s.skin.p_CaptionOffsetX(), 24);
    EXPECT_EQ(s.skin.p_CaptionOffsetY(), 4);
    EXPECT_EQ(s.skin.p_MinFormHeight(), 72);
    EXPECT_EQ(s.skin.Limits().minTrackSize.height(), 72);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(s.skin.Limits().maxTrackSize, screen * 15);
    EXPECT_FALSE(s.skin.p_MenuCustom()); // no menu bar on this window

    s.skin.Clean_Up();
    EXPECT_FALSE(s.window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(s.window.contentsMargins(), QMargins());
    EXPECT_EQ(s.skin.Window(), nullptr);
    EXPECT_EQ(s.skin.p_OParentObj(), nullptr);
    s.skin.Clean_Up();
}

TEST(FrameSkin, ButtonWidthIsAThirdOfTheMinimisePictureRounded)
{
    for (const auto& [width, expected] : { std::pair { 61, 20 }, { 62, 21 }, { 60, 20 } }) {
        Skinned s;
        QImage buttons(width, 24, QImage::Format_RGB32);
        buttons.fill(Qt::gray);
        s.skin.p_ICBoxMin(buttons);
        s.skin.Attach();
        EXPECT_EQ(s.skin.ButtonSize().width(), expected) << width;
    }
}

TEST(FrameSkin, ButtonsStandRightToLeftFromTheirOffsets)
{
    Skinned s;
    s.skin.Attach();
    s.skin.ComposeSkinFrame();
    const auto& r = s.skin.ButtonRects();
    EXPECT_EQ(r[0], (EdgeRect { 471, 6, 492, 30 }));
    EXPECT_EQ(r[1], (EdgeRect { 450, 6, 471, 30 }));
    EXPECT_EQ(r[2], (EdgeRect { 429, 6, 450, 30 }));

    Skinned fixed;
    fixed.window.setFixedSize(500, 300);
    fixed.skin.p_ControlButtonPosition(false);
    fixed.skin.Attach();
    fixed.skin.ComposeSkinFrame();
    // Without a sizing frame the minimise button takes the maximise button's place; the
    // skin's own placement lies left of the window.
    EXPECT_EQ(fixed.skin.ButtonRects()[0], (EdgeRect { 4 - 24 - 21, 5, 4 - 24, 29 }));
    EXPECT_EQ(fixed.skin.ButtonRects()[2], (EdgeRect { 4 - 24 - 42, 5, 4 - 24 - 21, 29 }));
    EXPECT_EQ(fixed.skin.ButtonRects()[1], EdgeRect {});
}

TEST(FrameSkin, HitTestFollowsTheFrameZones)
{
    Skinned s;
    s.skin.Attach();
    const int cy = s.skin.SystemCaption();
    const int f = s.skin.SizingFrame();
    ASSERT_EQ(f, 4);
    ASSERT_GT(cy, 10);
    const int w = s.window.width();
    const int h = s.window.height();
    struct Case {
        QPoint p;
        EHITCONSTANTS sizable;
        EHITCONSTANTS fixed;
    };
    const Case cases[] = {
        { { 2, 2 }, HTTOPLEFT, HTCLIENT },
        { { 2, 100 }, HTLEFT, HTCLIENT },
        { { 2, h - 2 }, HTBOTTOMLEFT, HTCLIENT },
        { { w - 2, 2 }, HTTOPRIGHT, HTCLIENT },
        { { w - 1, 100 }, HTRIGHT, HTCLIENT },
        { { w - 3, h - 1 }, HTBOTTOMRIGHT, HTCLIENT },
        { { 100, 1 }, HTTOP, HTCLIENT },
        { { 100, 2 }, HTCAPTION, HTCAPTION },
        { { 10, 8 }, HTSYSMENU, HTSYSMENU },
        { { cy + 1, 8 }, HTCAPTION, HTCAPTION },
        { { 100, cy + f }, HTCAPTION, HTCAPTION },
        { { 100, cy + f + 1 }, HTCLIENT, HTCLIENT },
        { { 100, h - 3 }, HTBOTTOM, HTCLIENT },
        { { 100, h - 4 }, HTCLIENT, HTCLIENT },
        { { -5, 10 }, HTCLIENT, HTCLIENT },
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.skin.FrameHitTest(c.p), c.sizable) << c.p.x() << "," << c.p.y();
    Skinned fixed;
    fixed.window.setFixedSize(w, h);
    fixed.skin.Attach();
    for (const Case& c : cases)
        EXPECT_EQ(fixed.skin.FrameHitTest(c.p), c.fixed) << c.p.x() << "," << c.p.y();
}

TEST(FrameSkin, TheCaptionMovesTheWindowAndTheEdgesSizeIt)
{
    Skinned s;
    s.skin.Attach();
    const QRect before = s.window.geometry();
    Press(&s.window, { 200, 10 });
    Drag(&s.window, { 230, 25 });
    Release(&s.window, { 230, 25 });
    EXPECT_EQ(s.window.geometry(), before.translated(30, 15));

    const QRect moved = s.window.geometry();
    const int right = s.window.width() - 1;
    Press(&s.window, { right, 150 });
    Drag(&s.window, { right + 40, 160 });
    Release(&s.window, { right + 40, 160 });
    EXPECT_EQ(s.window.geometry(), QRect(moved.topLeft(), moved.size() + QSize(40, 0)));

    // The minimum tracking size holds when the left edge is dragged far right.
    const QRect wide = s.window.geometry();
    Press(&s.window, { 1, 150 });
    Drag(&s.window, { 1000, 150 });
    Release(&s.window, { 1000, 150 });
    EXPECT_EQ(s.window.width(), s.skin.Limits().minTrackSize.width());
    EXPECT_EQ(s.window.geometry().right(), wide.right());
}

TEST(FrameSkin, CaptionButtonsCloseMinimiseMaximiseAndRestore)
{
    Skinned s;
    s.skin.Attach();
    s.skin.ComposeSkinFrame();
    const auto centre = [&](int i) {
        const EdgeRect& r = s.skin.ButtonRects()[std::size_t(i)];
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    const QRect normal = s.window.geometry();

    // Hovering a button lights it; moving off puts it back.
    Hover(&s.window, centre(0));
    const QImage hot = s.skin.ComposeSkinFrame();
    Hover(&s.window, { 200, 10 });
    EXPECT_NE(hot, s.skin.ComposeSkinFrame());

    Press(&s.window, centre(1));
    Release(&s.window, centre(1));
    EXPECT_TRUE(s.skin.SkinMaximized());
    EXPECT_NE(s.window.geometry(), normal);
    EXPECT_EQ(s.window.geometry().top(), QGuiApplication::primaryScreen()->availableGeometry().top() - 4);
    // A maximised window does not move by its caption.
    const QRect maximised = s.window.geometry();
    Press(&s.window, { 200, 10 });
    Drag(&s.window, { 260, 40 });
    Release(&s.window, { 260, 40 });
    EXPECT_EQ(s.window.geometry(), maximised);
    s.skin.ComposeSkinFrame();
    Press(&s.window, centre(1));
    Release(&s.window, centre(1));
    EXPECT_FALSE(s.skin.SkinMaximized());
    EXPECT_EQ(s.window.geometry(), normal);

    // A press on close that is released elsewhere closes nothing.
    s.skin.ComposeSkinFrame();
    Press(&s.window, centre(0));
    Release(&s.window, { 200, 10 });
    RunEvents();
    EXPECT_TRUE(s.window.isVisible());

    Press(&s.window, centre(2));
    Release(&s.window, centre(2));
    RunEvents();
    EXPECT_TRUE(s.window.isMinimized());
    s.window.showNormal();

    s.skin.p_FadeOutEffect(true);
    Press(&s.window, centre(0));
    Release(&s.window, centre(0));
    RunEvents();
    EXPECT_FALSE(s.window.isVisible());
}

TEST(FrameSkin, ARefusedCloseLeavesTheWindowUnfaded)
{
    struct Stubborn final : QWidget {
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    } window;
    window.setGeometry(50, 50, 400, 250);
    window.show();
    FrameSkin skin;
    skin.p_OParentObj(&window);
    skin.p_ICaption(SkinPicture(81));
    skin.p_ICBottom(SkinPicture(83));
    skin.p_ICLeft(SkinPicture(92));
    skin.p_ICRight(SkinPicture(90));
    skin.p_ICBoxMin(SkinPicture(86));
    skin.p_ICBoxMax(SkinPicture(86));
    skin.p_ICBoxRst(SkinPicture(86));
    skin.p_ICBoxCls(SkinPicture(86));
    skin.p_ControlButtonPosition(true);
    skin.p_FadeOutEffect(true);
    skin.Attach();
    skin.ComposeSkinFrame();
    const EdgeRect& r = skin.ButtonRects()[0];
    const QPoint close((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Press(&window, close);
    Release(&window, close);
    RunEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
}

TEST(FrameSkin, CaptionTextComesFromTheWindowOrChangeCaption)
{
    Skinned s;
    s.window.setWindowTitle(QString());
    s.skin.Change_Caption(QStringLiteral("avant")); // nothing attached: kept, nothing drawn
    s.skin.Attach();
    EXPECT_EQ(s.skin.CaptionText(), QStringLiteral("KIV"));
    s.skin.Change_Caption(QString());
    EXPECT_EQ(s.skin.CaptionText(), QString());
}

TEST(FrameSkin, MenuPropertiesKeepTheirRules)
{
    FrameSkin skin;
    skin.p_MenuActiveForeColor(std::int32_t(0x80000005u));
    EXPECT_NE(skin.p_MenuActiveForeColor(), -1);
    skin.p_MenuBackgroundColor(std::int32_t(0x8F000000u));
    EXPECT_EQ(skin.p_MenuBackgroundColor(), -1);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    skin.p_IMenuRollover(picture);
    skin.p_IMenuRollover(QImage());
    EXPECT_EQ(skin.p_IMenuRollover(), picture);
    skin.p_CustomEndPos(200);
    EXPECT_EQ(skin.p_CustomEndPos(), 200);
    EXPECT_EQ(skin.p_CustomStartPos(), 0);
}

TEST(FrameSkin, TheFactoryMakesIt)
{
    auto skin = CreateInstance<_clsRCM>(CLSID_clsRCM);
    ASSERT_NE(skin, nullptr);
    EXPECT_NE(skin->QueryInterface(_GXISubclass::IID), nullptr);
    EXPECT_EQ(skin->p_CaptionOffsetX(), 0);
}

}
}

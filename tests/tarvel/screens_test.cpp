/*
 * Shows a real window with a menu bar, skins it through FrameSkin and saves two pictures for
 * looking at: the skinned frame, then the frame with a menu open. The skin gets its window,
 * pictures and settings first and takes effect with Attach. A synthetic mouse press then opens the
 * menu, and a timer set beforehand inspects and closes it. The checks only cover that a menu
 * exists and that the right popup opened.
 */
#include "skin_pictures.h"
#include "support/test_output.h"
#include "tarvel/frame_skin.h"
#include "tarvel/menu_skin.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using test::SkinPicture;

// What the screen shows: under a real X server the screen itself, elsewhere what the windows draw.
QImage Screen(QWidget& window)
{
    // Window id 0 grabs the whole screen, which includes a popup because that is a window of its
    // own. The other branch renders only the given window, so an open popup does not appear in
    // that picture.
    if (QGuiApplication::platformName() == "xcb")
        return window.screen()->grabWindow(0).toImage();
    return window.grab().toImage();
}

void Save(const QImage& image, const char* name)
{
    image.save(QString::fromStdString((qaros::test::outputFolder() / name).string()));
}

// A skinned window with its menu bar and, opened from the bar, a popup drawn by the skin.
TEST(SkinScreens, SkinnedFrameAndOpenMenu)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(&window);
    QMenu* file = bar->addMenu(QStringLiteral("&Fichier"));
    file->addAction(QStringLiteral("&Nouveau"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    file->addAction(QStringLiteral("&Ouvrir"));
    file->addSeparator();
    file->addAction(QStringLiteral("&Quitter"));
    bar->addMenu(QStringLiteral("&Edition"))->addAction(QStringLiteral("&Copier"));
    layout->setMenuBar(bar);
    layout->addWidget(new QWidget);
    window.setWindowTitle(QStringLiteral("Fenêtre habillée"));
    window.setGeometry(60, 60, 520, 300);
    window.show();
    // The frame is skinned only once the window is really on screen; a timeout of five seconds
    // ends the test here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));

    FrameSkin skin;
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
    skin.p_ICCapFrame(SkinPicture(85));
    skin.p_CaptionFrame(true);
    skin.p_IMenuBarBg(SkinPicture(88));
    skin.p_IMenuBg(SkinPicture(89));
    skin.p_CustomCaption(true);
    skin.p_CustomStartPos(50);
    skin.p_CustomEndPos(200);
    skin.p_UseFormCaption(true);
    skin.p_CaptionFntClr(0xFDFDFD);
    skin.p_CaptionOffsetY(3);
    skin.p_ControlButtonPosition(true);
    skin.p_ButtonOffsetX(-3);
    skin.p_MenuCustom(true);
    skin.p_MenuActiveForeColor(0xFFFFFF);
    skin.p_MenuInActiveForeColor(0x111111);
    skin.p_MenuBackgroundColor(0xAAAAAA);
    skin.p_MenuRollOverColor(0x222222);
    skin.p_MenuRollOver(true);
    skin.p_MenuOffsetX(4);
    skin.p_MenuOffsetY(3);
    skin.Attach();
    // Lets the event loop run so that pending repaints are done before the picture is taken.
    QTest::qWait(200);
    ASSERT_NE(skin.Menu(), nullptr);
    Save(Screen(window), "skin-screen-frame.png");

    bool opened = false;
    // Has to be scheduled before the press: the result is checked as soon as sendEvent returns, so
    // the popup must run its own event loop inside that call. The timer fires in that loop, and
    // closing the popup lets the press return.
    QTimer::singleShot(300, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = popup == file;
            // Actions count from zero, so this highlights the second entry, "Ouvrir"; the wait
            // gives the highlight time to be painted.
            popup->setActiveAction(popup->actions().at(1));
            QTest::qWait(100);
            Save(Screen(window), "skin-screen-menu.png");
            popup->close();
        }
    });
    // Bar items count from one here: item 1 is expected to open the first menu. The rectangle is
    // in window coordinates, so its centre serves as the local point of the press.
    const QPoint item = skin.Menu()->BarItemRect(1).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(item), QPointF(window.mapToGlobal(item)), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    EXPECT_TRUE(opened);
}

}
}

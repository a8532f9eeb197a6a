#include "support/reference_image.h"
#include "skin_pictures.h"
#include "tarvel/colour.h"
#include "tarvel/frame_skin.h"
#include "tarvel/menu_skin.h"
#include "tarvel/toolbar_menu.h"
#include "skin_mouse.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tarvel {
namespace {

using test::Mouse;
using test::SkinPicture;

void Key(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Runs the steps one after the other while a popup loop runs, each once the popup it expects
// is open.
void WhilePopupsRun(std::vector<std::function<void(QMenu*)>> steps)
{
    auto* remaining = new std::vector<std::function<void(QMenu*)>>(std::move(steps));
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [remaining, poll] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!open || !open->isVisible())
            return;
        auto step = remaining->front();
        remaining->erase(remaining->begin());
        if (remaining->empty()) {
            poll->stop();
            poll->deleteLater();
        }
        step(open);
        if (remaining->empty())
            delete remaining;
    });
    poll->start();
}

// A skinned window with a menu bar of three popups and one command.
struct MenuWindow {
    MenuWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new QMenuBar(&window);
        file = bar->addMenu(QStringLiteral("&Fichier"));
        open = file->addAction(QStringLiteral("&Ouvrir"));
        open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
        file->addSeparator();
        file->addAction(QStringLiteral("&Quitter"));
        bar->addAction(QStringLiteral("Commande"));
        edit = bar->addMenu(QStringLiteral("&Edition"));
        edit->addAction(QStringLiteral("&Copier"));
        help = bar->addMenu(QStringLiteral("&Aide"));
        help->addAction(QStringLiteral("A &propos"));
        layout->setMenuBar(bar);
        layout->addWidget(new QWidget);
        window.setGeometry(120, 90, 480, 260);
        window.show();
        skin.p_OParentObj(&window);
        skin.p_ICaption(SkinPicture(82));
        skin.p_ICBottom(SkinPicture(84));
        skin.p_ICLeft(SkinPicture(93));
        skin.p_ICRight(SkinPicture(91));
        const QImage buttons = SkinPicture(87);
        skin.p_ICBoxMin(buttons);
        skin.p_ICBoxMax(buttons);
        skin.p_ICBoxRst(buttons);
        skin.p_ICBoxCls(buttons);
        skin.p_IMenuBarBg(SkinPicture(109));
        skin.p_MenuCustom(true);
        skin.p_MenuOffsetX(4);
        skin.p_MenuOffsetY(3);
        skin.p_MenuActiveForeColor(0x202020);
        skin.p_MenuInActiveForeColor(0x202020);
        skin.p_MenuBackgroundColor(0xF0F0F0);
        skin.p_MenuRollOverColor(0xCCCCCC);
        skin.p_MenuRollOver(true);
        skin.Attach();
        skin.ComposeSkinFrame();
        menu = skin.Menu();
    }
    QPoint BarItemCentre(int item) const { return menu->BarItemRect(item).center(); }

    QWidget window;
    QMenuBar* bar;
    QMenu* file;
    QMenu* edit;
    QMenu* help;
    QAction* open;
    FrameSkin skin;
    MenuSkin* menu = nullptr;
};

TEST(MenuBar, RenderLaysOutThePopupEntriesSideBySide)
{
    MenuWindow w;
    ASSERT_NE(w.menu, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(w.bar->height(), 0); // the frame draws the bar; the window's own takes no room
    ASSERT_EQ(w.menu->GetBarItemCount(), 3); // the command is no bar item
    EXPECT_EQ(w.menu->GetBarItemSubMenu(1), w.file);
    EXPECT_EQ(w.menu->GetBarItemSubMenu(3), w.help);
    EXPECT_EQ(w.menu->GetBarItemSubMenu(4), nullptr);

    QImage target(400, 40, QImage::Format_RGB32);
    QPainter painter(&target);
    const QFont font = w.menu->MenuTextFont();
    std::int32_t right = -1;
    w.menu->Render(font, painter, 10, 0, 400, 30, 0, true, right);
    const QFontMetrics metrics(font);
    int x = 8;
    for (int k = 1; k <= 3; ++k) {
        const QString text = w.menu->GetBarItemSubMenu(k)->menuAction()->text();
        const int width = metrics.boundingRect(QRect(0, 0, 0, 30), Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine, text).width();
        const QRect r = w.menu->BarItemRect(k);
        EXPECT_EQ(r.left(), 10 + x - 2) << k;
        EXPECT_EQ(r.width(), width + 11) << k;
        EXPECT_EQ(r.top(), 2);
        x += width + 11;
    }
    EXPECT_EQ(right, x);

    QMenuBar commandsOnly;
    commandsOnly.addAction(QStringLiteral("Seule"));
    MenuSkin other;
    other.p_MenuHandle(&commandsOnly);
    right = -1;
    other.Render(font, painter, 0, 0, 400, 30, 0, true, right);
    EXPECT_EQ(other.GetBarItemCount(), 0);
    EXPECT_EQ(right, 8);
    MenuSkin none;
    right = -1;
    none.Render(font, painter, 0, 0, 400, 30, 0, true, right);
    EXPECT_EQ(right, -1);
}

TEST(MenuBar, MenusAddedOrHiddenLaterReachTheDrawnBar)
{
    MenuWindow w;
    w.bar->show(); // the window's owner shows its bar again: it still takes no room
    QMenu* tools = w.bar->addMenu(QStringLiteral("&Outils"));
    tools->addAction(QStringLiteral("&Options"));
    QApplication::processEvents();
    EXPECT_EQ(w.bar->height(), 0);
    w.skin.ComposeSkinFrame();
    EXPECT_EQ(w.menu->GetBarItemCount(), 4);
    EXPECT_EQ(w.menu->GetBarItemSubMenu(4), tools);
    w.edit->menuAction()->setVisible(false);
    w.skin.ComposeSkinFrame();
    EXPECT_EQ(w.menu->GetBarItemCount(), 3);
    EXPECT_EQ(w.menu->GetBarItemSubMenu(2), w.help);

    w.skin.Clean_Up();
    QApplication::processEvents();
    EXPECT_GT(w.bar->height(), 0);
}

TEST(MenuBar, HitTestLooksTwoPixelsToTheRight)
{
    MenuWindow w;
    const QRect second = w.menu->BarItemRect(2);
    const auto hit = [&](QPoint local) { return w.menu->HitTestBarItem(w.window.mapToGlobal(local)); };
    EXPECT_EQ(hit(second.center()), 2);
    EXPECT_EQ(hit(second.topLeft()), 2);
    EXPECT_EQ(hit(second.topLeft() - QPoint(2, 0)), 2);
    EXPECT_EQ(hit(QPoint(second.right() - 1, second.top())), 3);
    EXPECT_EQ(hit(QPoint(second.left(), second.bottom() + 1)), 0);
    QRect screen;
    w.menu->GetBarItemScreenRect(2, screen);
    EXPECT_EQ(screen, QRect(w.window.mapToGlobal(second.topLeft()), second.size()));
    QRect untouched(1, 2, 3, 4);
    w.menu->GetBarItemScreenRect(9, untouched);
    EXPECT_EQ(untouched, QRect(1, 2, 3, 4));
}

TEST(MenuBar, HoverFollowsTheMouseAndTheTimerRunsOnlyWhileAnItemIsHot)
{
    MenuWindow w;
    Mouse(&w.window, QEvent::MouseMove, w.BarItemCentre(2), Qt::NoButton);
    EXPECT_EQ(w.menu->HotBarItem(), 2);
    ASSERT_NE(w.menu->HoverTimer(), nullptr);
    EXPECT_EQ(w.menu->HoverTimer()->Interval(), 50);
    Mouse(&w.window, QEvent::MouseMove, QPoint(200, 150), Qt::NoButton);
    EXPECT_EQ(w.menu->HotBarItem(), 0);
    EXPECT_EQ(w.menu->HoverTimer()->Interval(), 0);
}

TEST(MenuBar, ClientModeRaisesRepaintOncePerChange)
{
    struct Counter final : __clsRCMMenu {
        int repaints = 0;
        void Repaint() override { ++repaints; }
    } counter;
    MenuWindow w;
    MenuSkin client;
    client.Advise(&counter);
    client.p_MenuHandle(w.bar);
    QImage target(400, 40, QImage::Format_RGB32);
    QPainter painter(&target);
    std::int32_t right = 0;
    client.Attach(&w.window, true);
    client.Render(client.MenuTextFont(), painter, 0, 0, 400, 30, 0, true, right);
    const QRect first = client.BarItemRect(1);
    const QRect second = client.BarItemRect(2);
    for (QPoint p : { first.center(), first.center() + QPoint(1, 0), second.center(), QPoint(300, 300) })
        Mouse(&w.window, QEvent::MouseMove, p, Qt::NoButton);
    EXPECT_EQ(counter.repaints, 3);
    client.Detach();
}

TEST(MenuBar, PressOpensThePopupAndTheArrowsMoveAlongTheBar)
{
    MenuWindow w;
    std::vector<QMenu*> opened;
    WhilePopupsRun({
        [&](QMenu* m) { opened.push_back(m); Key(m, Qt::Key_Right); },
        [&](QMenu* m) { opened.push_back(m); Key(m, Qt::Key_Right); }, // wraps to the first
        [&](QMenu* m) { opened.push_back(m); Key(m, Qt::Key_Left); }, // wraps to the last
        [&](QMenu* m) {
            opened.push_back(m);
            EXPECT_EQ(w.menu->PressedBarItem(), 3);
            EXPECT_EQ(w.menu->HotBarItem(), 3);
            Key(m, Qt::Key_Escape);
        },
    });
    Mouse(&w.window, QEvent::MouseButtonPress, w.BarItemCentre(2), Qt::LeftButton);
    const std::vector<QMenu*> expected { w.edit, w.help, w.file, w.help };
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(w.menu->PressedBarItem(), -1);
    EXPECT_LT(w.menu->HotBarItem(), 1);
    EXPECT_TRUE(w.menu->Records().empty()); // the popups have their own look again
    EXPECT_EQ(w.edit->style(), QApplication::style());
}

TEST(MenuBar, ChoosingACommandEndsTheTracking)
{
    MenuWindow w;
    int triggered = 0;
    QObject::connect(w.open, &QAction::triggered, [&] { ++triggered; });
    WhilePopupsRun({ [&](QMenu* m) {
        EXPECT_EQ(m, w.file);
        m->setActiveAction(w.open);
        Key(m, Qt::Key_Return);
    } });
    Mouse(&w.window, QEvent::MouseButtonPress, w.BarItemCentre(1), Qt::LeftButton);
    EXPECT_EQ(triggered, 1);
}

TEST(MenuBar, MovingTheMouseOntoAnotherItemOpensItsPopup)
{
    MenuWindow w;
    std::vector<QMenu*> opened;
    WhilePopupsRun({
        [&](QMenu* m) {
            opened.push_back(m);
            const QPoint onThird = w.window.mapToGlobal(w.BarItemCentre(3));
            QMouseEvent move(QEvent::MouseMove, QPointF(m->mapFromGlobal(onThird)), QPointF(onThird), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(m, &move);
        },
        [&](QMenu* m) { opened.push_back(m); m->close(); },
    });
    Mouse(&w.window, QEvent::MouseButtonPress, w.BarItemCentre(1), Qt::LeftButton);
    EXPECT_EQ(opened, (std::vector<QMenu*> { w.file, w.help }));
}

TEST(MenuBar, ASecondTrackWhileOneRunsDoesNothing)
{
    MenuWindow w;
    ToolbarMenu tracker;
    tracker.AttachBarTracker(&w.window, w.menu);
    QAction* nested = w.open;
    WhilePopupsRun({ [&](QMenu* m) {
        nested = tracker.TrackBarPopup(2);
        m->close();
    } });
    tracker.TrackBarPopup(1);
    EXPECT_EQ(nested, nullptr);
    EXPECT_EQ(tracker.TrackingState(), 0);
}

TEST(PopupMenu, ItemRecordsSplitCaptionShortcutAndMnemonic)
{
    MenuSkin skin;
    QMenu menu;
    menu.addAction(QStringLiteral("&Fichier"));
    QAction* open = menu.addAction(QStringLiteral("Ouvrir"));
    open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Fichier&"));
    menu.addAction(QStringLiteral("A&&B"));
    skin.OwnerDrawMenu(&menu);
    skin.OwnerDrawMenu(&menu); // prepared again: no second record
    const auto& records = skin.Records();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].mnemonic, QStringLiteral("F"));
    EXPECT_EQ(records[1].caption, QStringLiteral("Ouvrir"));
    EXPECT_EQ(records[1].shortcut, QStringLiteral("Ctrl+O"));
    EXPECT_EQ(records[3].mnemonic, QString());
    EXPECT_EQ(records[4].mnemonic, QStringLiteral("&"));
    const int widest = records[0].captionWidth;
    for (const ItemRecord& r : records) {
        EXPECT_EQ(r.captionWidth, widest);
        EXPECT_GT(r.shortcutWidth, 0);
    }
    EXPECT_EQ(menu.style(), skin.Records().front().menu->style());
    EXPECT_NE(menu.style(), QApplication::style());

    QStyleOptionMenuItem item;
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.text = QStringLiteral("Ouvrir\tCtrl+O");
    const QSize size = skin.MeasureMenuItem(item, &menu);
    EXPECT_EQ(size.width(), widest + 30 + records[1].shortcutWidth + 8);
    EXPECT_EQ(size.height(), skin.ItemHeight() + 6);
    QStyleOptionMenuItem separator;
    separator.menuItemType = QStyleOptionMenuItem::Separator;
    EXPECT_EQ(skin.MeasureMenuItem(separator, &menu).height(), 8);
    skin.p_OfficeXpStyle(true);
    EXPECT_EQ(skin.MeasureMenuItem(separator, &menu).height(), 3);
    EXPECT_EQ(skin.MeasureMenuItem(item, &menu).width(), widest + 30 + records[1].shortcutWidth + 8 + 4);

    skin.RestoreMenuItems();
    EXPECT_TRUE(skin.Records().empty());
    EXPECT_EQ(menu.style(), QApplication::style());
}

// One popup in every item state, drawn by the skin in one highlight style.
QImage DrawnPopup(ECHIGHLIGHTCONST style, bool officeXp, bool withPicture)
{
    MenuSkin skin;
    skin.p_ActiveMenuForeColor(0x202020);
    skin.p_InActiveMenuForeColor(0x202020);
    skin.p_MenuBackgroundColor(0xF0F0F0);
    skin.p_RollOverColor(0xCCCCCC);
    skin.p_HighlightStyle(style);
    skin.p_OfficeXpStyle(officeXp);
    if (withPicture) {
        skin.p_MenuBgPicture(SkinPicture(89));
        skin.p_MenuBarPicture(SkinPicture(88));
    }
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(QColor(40, 120, 200));
    skin.p_ImageList({ icon });
    skin.ClearIcons();
    auto icons = std::make_shared<IconIndexCollection>();
    icons->Assign(QStringLiteral("&Imprimer"), 0);
    skin.p_IconIndexSet(icons);
    QMenu menu;
    QAction* highlighted = menu.addAction(QStringLiteral("&Ouvrir"));
    highlighted->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    menu.addAction(QStringLiteral("&Imprimer"));
    menu.addSeparator();
    QAction* check = menu.addAction(QStringLiteral("&Règle"));
    check->setCheckable(true);
    check->setChecked(true);
    auto* group = new QActionGroup(&menu);
    for (const char* text : { "&Petit", "&Grand" }) {
        QAction* radio = menu.addAction(QString::fromUtf8(text));
        radio->setCheckable(true);
        group->addAction(radio);
    }
    group->actions().front()->setChecked(true);
    menu.addAction(QStringLiteral("&Inactif"))->setEnabled(false);
    menu.addMenu(QStringLiteral("&Suite"))->addAction(QStringLiteral("Plus"));
    skin.OwnerDrawMenu(&menu);
    menu.setActiveAction(highlighted);
    menu.adjustSize();
    return menu.grab().toImage();
}

TEST(PopupMenu, EveryItemStateLooksAsItsReference)
{
    struct Case {
        const char* name;
        ECHIGHLIGHTCONST style;
        bool officeXp;
        bool withPicture;
    };
    const Case cases[] = {
        { "standard", ECSTANDARD, false, false },
        { "gradient", ECGRADIENT, false, false },
        { "button", ECBUTTON, false, false },
        { "office", ECSTANDARD, true, false },
        { "pictures", ECSTANDARD, false, true },
    };
    for (const Case& c : cases) {
        qaros::test::ExpectMatchesReference(DrawnPopup(c.style, c.officeXp, c.withPicture),
            QAROS_SOURCE_DIR "/tests/tarvel/references/popup_" + std::string(c.name) + ".png");
    }
}

// An Office-style popup whose icon items are highlighted, disabled and checked.
QImage DrawnIconPopup()
{
    MenuSkin skin;
    skin.p_ActiveMenuForeColor(0x202020);
    skin.p_InActiveMenuForeColor(0x202020);
    skin.p_MenuBackgroundColor(0xF0F0F0);
    skin.p_OfficeXpStyle(true);
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.fillRect(3, 3, 10, 10, QColor(40, 120, 200));
    painter.fillRect(6, 6, 4, 4, Qt::white);
    painter.end();
    skin.p_ImageList({ icon });
    auto icons = std::make_shared<IconIndexCollection>();
    for (const char* caption : { "&Imprimer", "&Exporter", "&Marge" })
        icons->Assign(QString::fromUtf8(caption), 0);
    skin.p_IconIndexSet(icons);
    QMenu menu;
    QAction* highlighted = menu.addAction(QStringLiteral("&Imprimer"));
    menu.addAction(QStringLiteral("&Exporter"))->setEnabled(false);
    QAction* checked = menu.addAction(QStringLiteral("&Marge"));
    checked->setCheckable(true);
    checked->setChecked(true);
    skin.OwnerDrawMenu(&menu);
    menu.setActiveAction(highlighted);
    menu.adjustSize();
    return menu.grab().toImage();
}

TEST(PopupMenu, IconsCastAShadowWhenHighlightedAndLookEmbossedWhenDisabled)
{
    const QImage popup = DrawnIconPopup();
    qaros::test::ExpectMatchesReference(popup, QAROS_SOURCE_DIR "/tests/tarvel/references/popup_icons.png");
    const QRgb shadow = ToQColor(std::uint32_t(TranslateOleColor(std::int32_t(0x80000010u)))).rgb() & 0xFFFFFF;
    const auto count = [&](int top, int bottom, QRgb colour) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 40; ++x)
                n += (popup.pixel(x, y) & 0xFFFFFF) == colour;
        return n;
    };
    const int third = popup.height() / 3;
    EXPECT_GT(count(0, third, shadow), 10); // the highlighted icon's silhouette shows below and right
    EXPECT_EQ(count(third, 2 * third, qRgb(40, 120, 200) & 0xFFFFFF), 0); // no colour left on the disabled one
    EXPECT_GT(count(third, 2 * third, shadow), 20);
}

TEST(PopupMenu, ContextMenusOwnedByTheWindowWearTheSkinWhileOpen)
{
    MenuWindow w;
    auto* area = w.window.findChildren<QWidget*>().back();
    QMenu context(area);
    context.addAction(QStringLiteral("&Coller"));
    QMenu* sub = context.addMenu(QStringLiteral("&Plus"));
    sub->addAction(QStringLiteral("Tout"));
    QMenu lone;
    lone.addAction(QStringLiteral("Seul"));
    bool skinned = false;
    int records = 0;
    WhilePopupsRun({ [&](QMenu* m) {
        skinned = m == &context && context.style() != QApplication::style() && sub->style() == context.style();
        records = int(w.menu->Records().size());
        Key(m, Qt::Key_Escape);
    } });
    context.exec(w.window.mapToGlobal(QPoint(60, 80)));
    EXPECT_TRUE(skinned);
    EXPECT_EQ(records, 3); // the two items and the submenu's one
    EXPECT_EQ(context.style(), QApplication::style());
    EXPECT_TRUE(w.menu->Records().empty());

    WhilePopupsRun({ [&](QMenu* m) {
        skinned = context.style() != QApplication::style();
        Key(m, Qt::Key_Escape);
    } });
    context.exec(w.window.mapToGlobal(QPoint(60, 80))); // again: still skinned
    EXPECT_TRUE(skinned);

    WhilePopupsRun({ [&](QMenu* m) {
        skinned = lone.style() != QApplication::style();
        Key(m, Qt::Key_Escape);
    } });
    lone.exec(w.window.mapToGlobal(QPoint(60, 80))); // no owner: not the window's
    EXPECT_FALSE(skinned);
}

TEST(PopupMenu, ColourRoutines)
{
    MenuSkin skin;
    std::int32_t lighter = 0, darker = 0;
    skin.GetEdgeColors(0x000000, lighter, darker);
    EXPECT_EQ(darker, 0x333333);
    EXPECT_EQ(lighter, 0x666666);
    skin.GetEdgeColors(0xFFFFFF, lighter, darker);
    EXPECT_EQ(darker, 0x808080);
    EXPECT_EQ(lighter, 0xCCCCCC);

    struct Hls {
        int r, g, b;
        float h, s, l;
    };
    for (const Hls& c : { Hls { 255, 0, 0, 0, 1, 0.5f }, { 255, 0, 255, -1, 1, 0.5f }, { 200, 100, 50, 1.0f / 3, 0.6f, 125 / 255.0f },
             { 10, 20, 30, 3.5f, 0.5f, 20 / 255.0f }, { 255, 255, 255, 0, 0, 1 } }) {
        float h = 9, s = 9, l = 9;
        skin.RGBToHLS(c.r, c.g, c.b, h, s, l);
        EXPECT_NEAR(h, c.h, 1e-5);
        EXPECT_NEAR(s, c.s, 1e-5);
        EXPECT_NEAR(l, c.l, 1e-5);
        std::int32_t r = 0, g = 0, b = 0;
        skin.HLSToRGB(h, s, l, r, g, b);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
    EXPECT_EQ(MenuSkin::MixColours(0xFFFFFF, 0x000000, 128), 0x808080);
}

TEST(PopupMenu, GradientBandsRunFromTheFarEdge)
{
    QImage image(120, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    MenuSkin::FillMenuGradient(painter, QRect(20, 0, 100, 20), 0x0000FF, 0xFF0000, false);
    painter.end();
    const auto at = [&](int x) { return image.pixel(x, 10) & 0xFFFFFF; };
    EXPECT_EQ(at(119), qRgb(0, 0, 255) & 0xFFFFFF); // the first two bands hold colour b
    EXPECT_EQ(at(115), qRgb(0, 0, 255) & 0xFFFFFF);
    EXPECT_EQ(at(113), at(112));
    EXPECT_NE(at(113), at(115));
    EXPECT_GT(qRed(at(21)), 200);
    EXPECT_EQ(at(19), qRgb(0, 0, 0) & 0xFFFFFF);
}

}
}

#include "desktop/desktop_layout.h"

#include <cmath>

namespace desktop {

int roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return static_cast<int>(floor) + 1;
    if (fraction < 0.5)
        return static_cast<int>(floor);
    const auto whole = static_cast<long long>(floor);
    return static_cast<int>(whole % 2 == 0 ? whole : whole + 1);
}

static StartBarLayout layOutStartBar(int w, int h)
{
    StartBarLayout bar;
    auto& icon = bar.icons;
    // Places as the window is built; the left column keeps them.
    icon[3] = { 135, 150, 720, 720 };
    icon[11] = { 135, 860, 720, 720 };
    icon[13] = { 135, 1560, 720, 720 };
    icon[2] = { 130, 2270, 720, 720 };
    bar.leftStrip = { 120, 120, 750, 2880 };

    const int x0 = roundHalfEven((w - 5880) / 2.0);
    for (int i = 4; i <= 10; ++i)
        icon[i] = { x0 + (i - 4) * 840, h - 1460, 840, 840 };
    bar.bottomStrip = { icon[4].left - 100, icon[4].top - 150, 6120, 1080 };

    icon[0] = { w - 860, 150, 720, 720 };
    icon[1] = { icon[0].left - 720, 150, 720, 720 };
    icon[14] = { icon[1].left - 700, 150, 720, 720 };
    icon[12] = { icon[14].left - 700, 150, 720, 720 };
    bar.topStrip = { icon[12].left - 20, 120, 2900, 750 };
    return bar;
}

static EditorPanelLayout layOutEditorPanel(int w, int h)
{
    EditorPanelLayout e;
    // Places as the panel is built; the steps below change only some values.
    e.closeButton = { 16320, 40, 360, 345 };
    e.rightFrame = { 12720, 480, 5325, 960 };
    e.editorMenu = { 200, 200, 1380, 330 };
    e.titleStrip = { 360, 720, 5775, 495 };
    e.commands = { TwipRect { 6840, 795, 1305, 360 }, { 8280, 795, 1305, 360 }, { 9720, 795, 1305, 360 }, { 11040, 795, 1305, 360 } };
    e.text = { 400, 1330, 11295, 4575 };
    e.secondPane = { 400, 6130, 11295, 1815 };
    e.splitToggle = { 11640, 6480, 300, 315 };
    e.gauge = { 9240, 1330, 3315, 180 };
    e.blockNames = { 9240, 1650, 3315, 345 };
    e.bookmarks = { 9240, 2130, 3315, 345 };
    e.secondBlockNames = { 9360, 5040, 3315, 345 };
    e.secondBookmarks = { 9360, 5460, 3315, 345 };
    e.desktopMenu = { 200, 9360, 1380, 330 };
    e.themeChooser = { 1680, 9360, 2865, 360 };
    e.programChooser = { 5280, 9120, 5985, 360 };
    e.blockChooser = { 11280, 9120, 915, 360 };
    e.siteChooser = { 1680, 9000, 2385, 360 };
    e.projectChooser = { 1680, 9360, 2385, 360 };
    e.webProgramChooser = { 5880, 8880, 2385, 360 };
    e.workshopMenu = { 12960, 620, 1380, 330 };
    e.calculator = { 12960, 940, 4850, 1815 };
    e.assistant = { 12960, 2860, 4850, 9090 };
    e.leftFrame = { 75, 60, 12720, 8895 };

    e.closeButton.left = w - 400;
    e.rightFrame.left = w - 5330;
    e.workshopMenu.left = e.rightFrame.left + 140;
    e.rightFrame.height = h - e.rightFrame.top - 60;
    e.leftFrame.width = e.rightFrame.left - e.leftFrame.left;
    e.leftFrame.height = h - e.leftFrame.top - 60;
    e.assistant.left = e.rightFrame.left + 320;
    e.calculator.left = e.assistant.left;
    e.assistant.height = h - e.assistant.top - 240 - 120;
    e.text.width = e.leftFrame.left + e.leftFrame.width - e.text.left - 320;
    e.secondPane.width = e.text.width;
    e.themeChooser.top = h - 600 - 120;
    e.desktopMenu.top = e.themeChooser.top + 20;
    for (auto* chooser : { &e.programChooser, &e.blockChooser, &e.siteChooser, &e.projectChooser, &e.webProgramChooser })
        chooser->top = e.themeChooser.top;
    e.text.height = e.themeChooser.top - e.text.top - 120;
    e.blockChooser.left = e.text.left + e.text.width - e.blockChooser.width;
    const int n = roundHalfEven((e.blockChooser.left - e.themeChooser.left) / 2.0);
    e.themeChooser.width = n;
    e.programChooser.width = n;
    e.programChooser.left = e.themeChooser.left + n;
    const int m = roundHalfEven((e.blockChooser.left - e.themeChooser.left) / 3.0);
    e.siteChooser.width = m;
    e.projectChooser.width = m;
    e.webProgramChooser.width = m;
    e.projectChooser.left = e.siteChooser.left + m;
    e.webProgramChooser.left = e.projectChooser.left + m;
    e.splitToggle.top = e.text.top + e.text.height - 680;
    e.splitToggle.left = e.text.left + e.text.width - 680;
    e.blockNames.left = e.text.left + e.text.width - 3690;
    e.bookmarks.left = e.blockNames.left;
    e.gauge.left = e.bookmarks.left;
    e.secondBlockNames.left = e.blockNames.left;
    e.secondBookmarks.left = e.blockNames.left;
    e.commands[3].left = e.text.left + e.text.width - 1300;
    for (int i = 2; i >= 0; --i)
        e.commands[i].left = e.commands[i + 1].left - 1420;
    return e;
}

DesktopLayout layOutDesktop(int width, int height, int screenHeight)
{
    DesktopLayout layout;
    layout.wallpaper = { 0, 0, width, screenHeight };
    const int animationSize = 1965;
    layout.busyAnimation = { (width - animationSize) / 2, (height - animationSize) / 2, animationSize, animationSize };
    layout.startBar = layOutStartBar(width, height);
    layout.panel = { 0, 0, width, height };
    layout.editor = layOutEditorPanel(width, height);
    return layout;
}

}

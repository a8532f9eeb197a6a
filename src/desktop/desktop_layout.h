#pragma once

// Places of the desktop's bars and of the program editor panel for the main
// window's inner size. Everything is in twips, relative to the container.

#include <array>

namespace desktop {

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const TwipRect&) const = default;
};

inline constexpr int StartBarIconCount = 15;

struct StartBarLayout {
    std::array<TwipRect, StartBarIconCount> icons;
    TwipRect leftStrip;   // behind icons 3, 11, 13 and 2
    TwipRect topStrip;    // behind icons 12, 14, 1 and 0
    TwipRect bottomStrip; // behind icons 4 to 10
};

struct EditorPanelLayout {
    TwipRect closeButton;      // TTCom2(2)
    TwipRect rightFrame;       // Cadres2
    TwipRect workshopMenu;     // MMenub8
    TwipRect leftFrame;        // Cadres4
    TwipRect assistant;        // Picture5
    TwipRect calculator;       // Calculatrice
    TwipRect editorMenu;       // MMenub2
    TwipRect titleStrip;       // Picture19
    TwipRect text;             // Text1
    TwipRect secondPane;       // Text5
    TwipRect themeChooser;     // Combo4
    TwipRect desktopMenu;      // MMenub7
    TwipRect programChooser;   // Combo2
    TwipRect blockChooser;     // Combo1
    TwipRect siteChooser;      // Combo18
    TwipRect projectChooser;   // Combo19
    TwipRect webProgramChooser; // Combo20
    TwipRect splitToggle;      // CmDouble
    TwipRect blockNames;       // Combo15
    TwipRect bookmarks;        // Combo3
    TwipRect gauge;            // Bar1
    TwipRect secondBlockNames; // Combo16
    TwipRect secondBookmarks;  // Combo17
    std::array<TwipRect, 4> commands; // Xcomm2: test run, compile, store, open
};

struct DesktopLayout {
    TwipRect wallpaper;
    TwipRect busyAnimation;
    StartBarLayout startBar;
    TwipRect panel; // every main panel, and the work area
    EditorPanelLayout editor;
};

// The layout for an inner size of width × height twips; the wallpaper is as
// high as the screen. No clamps: every formula applies whatever the size.
DesktopLayout layOutDesktop(int width, int height, int screenHeight);

// Nearest whole number, an exact half going to the even neighbour.
int roundHalfEven(double value);

}

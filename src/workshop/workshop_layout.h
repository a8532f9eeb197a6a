#pragma once

// Places of the workshop's five sub-panels and of their controls, in twips:
// the sub-panels relative to the editor panel, their controls relative to
// the sub-panel. They follow the width of the editor's text and the height
// of the editor panel.

#include <array>

namespace workshop {

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Twips&) const = default;
};

struct DocumentationLayout {      // Picture17
    Twips panel;
    Twips text;                   // Textdoc1
    Twips toolbar;                // Toolbar1
    Twips fontNames;              // Combo28
    Twips fontSizes;              // Combo29
    Twips colourBox;              // Picture18
    std::array<Twips, 3> buttons; // Xcomm2(7) to (9)
    int topRuleY = 0;             // Line3
    int bottomRuleY = 0;          // Line4
};

struct TreePanelLayout {          // Picture7 and Picture2
    Twips panel;
    Twips tree;                   // Docressource, Docmodele
    Twips viewer;                 // Text3, Text2, picScrollbox; Text25
    std::array<Twips, 7> buttons; // btoolbar17, btoolbar7
    int topRuleY = 420;
    int dividerX = 3240;          // the rule between tree and viewer
    int dividerBottom = 0;
    int bottomRuleY = 0;
};

struct CompilerLayout {           // Picture21
    Twips panel;
    Twips editor;                 // CodeMax1, and Text9 over it
    Twips sourceHolder;           // Picture33
    Twips sources;                // List1, inside the holder
    Twips credit;                 // Picture34
    Twips headerFiles;            // Combo14
    Twips headerFolders;          // Combo30
    std::array<Twips, 6> buttons; // Xcomm2(11) to (16)
    int dividerBottom = 0;        // Line10
};

struct IconLibraryLayout {        // Picture35
    Twips panel;
    Twips view;                   // Vueicone
    std::array<Twips, 9> buttons; // Xcomm2(4), (5), (6), (10), (17) to (21)
};

struct WorkshopLayout {
    DocumentationLayout documentation;
    TreePanelLayout resources;
    TreePanelLayout models;
    CompilerLayout compiler;
    IconLibraryLayout icons;
};

// textWidth is the editor text's width, panelHeight the editor panel's height.
WorkshopLayout layOutWorkshop(int textWidth, int panelHeight);

}

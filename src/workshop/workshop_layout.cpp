/*
 * Computes the rectangles of the five sub-panels and their controls from two measures, without
 * touching a widget. The documentation panel is laid out first, and its outer rectangle is then
 * handed to the other four, so all five cover the same area. Small measures can give negative
 * sizes, which place() leaves unapplied.
 */
#include "workshop/workshop_layout.h"

namespace workshop {

namespace {

DocumentationLayout layOutDocumentation(int textWidth, int panelHeight)
{
    DocumentationLayout d;
    d.panel = { 360, 1280, textWidth + 60, 0 };
    // With panelHeight 8000 the panel is 6560 high, the toolbar starts at 5860, and the text gets
    // 5140, ending 120 above the toolbar.
    d.panel.height = panelHeight - d.panel.top - 160;
    d.toolbar = { -60, d.panel.height - 700, 4095, 570 };
    d.bottomRuleY = d.toolbar.top - 10;
    d.topRuleY = 420;
    d.fontNames = { 4080, d.toolbar.top + 120, 3375, 315 };
    d.fontSizes = { 7560, d.fontNames.top, 855, 315 };
    d.colourBox = { 8520, d.fontNames.top, 330, 345 };
    d.text = { 0, 600, d.panel.width, d.toolbar.top - 600 - 120 };
    d.buttons = { Twips { 0, 0, 1300, 360 }, { 1380, 0, 1305, 360 }, { 2760, 0, 1305, 360 } };
    return d;
}

TreePanelLayout layOutTreePanel(const Twips& panel, int treeTop, int viewerBottomMargin)
{
    TreePanelLayout t;
    t.panel = panel;
    const int bottomTop = panel.height - 560;
    t.buttons = {
        Twips { 0, bottomTop, 1545, 345 }, // 0: bottom line
        { 3340, 0, 1540, 345 },
        { 4960, 0, 1540, 345 },
        { 6580, 0, 1540, 345 },
        { 0, 0, 1545, 345 },
        { 1620, 0, 1540, 345 },
        { 0, bottomTop, 1545, 345 },       // 6: bottom line
    };
    // Button 6 covers 0 to 1545 on the same bottom line, so button 0 moves to its right.
    t.buttons[0].left = 1620;
    t.bottomRuleY = bottomTop - 100;
    // With a panel height of 6560 and treeTop 525, bottomTop is 6000 and the tree is 5315 high,
    // ending 60 above the bottom rule.
    t.tree = { 0, treeTop, 3195, bottomTop - treeTop - 160 };
    t.dividerBottom = panel.height - 180;
    t.viewer = { 3400, 600, panel.width - 3400, panel.height - 600 - viewerBottomMargin };
    return t;
}

CompilerLayout layOutCompiler(const Twips& panel)
{
    CompilerLayout c;
    c.panel = panel;
    c.headerFiles = { panel.width - 2730, 0, 2720, 345 };
    c.headerFolders = { c.headerFiles.left - 1420, 0, 1300, 345 };
    c.buttons = { Twips { 0, 0, 1305, 360 }, { 1380, 0, 1305, 360 }, { 2780, 0, 1305, 360 }, { 4320, 0, 1305, 360 },
        { 5720, 0, 1305, 360 }, { c.headerFolders.left - 1420, 0, 1305, 360 } };
    c.dividerBottom = panel.height - 160;
    c.credit = { panel.width - 3015, panel.height - 410, 3015, 255 };
    c.editor = { 4320, 600, panel.width - 4320, c.credit.top - 600 - 60 };
    c.sourceHolder = { 0, 600, 4060, panel.height - 600 };
    // The list's height comes from the holder's first height, which is then reduced, so the order
    // matters: 5960 gives a list of 5980 and a holder of 5950. Starting at -10, the list overlaps
    // the holder on all four sides and its edges are clipped.
    c.sources = { -10, -10, 4090, c.sourceHolder.height + 20 };
    c.sourceHolder.height = c.sources.height - 30;
    return c;
}

IconLibraryLayout layOutIcons(const Twips& panel)
{
    IconLibraryLayout i;
    i.panel = panel;
    i.view = { 0, 800, panel.width, panel.height - 800 - 260 };
    for (int n = 0; n < 9; ++n)
        i.buttons[n] = { n * 720, 0, 585, 360 };
    return i;
}

}

WorkshopLayout layOutWorkshop(int textWidth, int panelHeight)
{
    WorkshopLayout w;
    w.documentation = layOutDocumentation(textWidth, panelHeight);
    const Twips panel = w.documentation.panel;
    w.resources = layOutTreePanel(panel, 525, 120);
    w.models = layOutTreePanel(panel, 520, 200);
    w.compiler = layOutCompiler(panel);
    w.icons = layOutIcons(panel);
    return w;
}

}

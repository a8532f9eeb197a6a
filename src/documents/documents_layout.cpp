#include "documents/documents_layout.h"

namespace documents {

namespace {

void setWidth(TwipRect& r, int width)
{
    if (width >= 0)
        r.width = width;
}

void setHeight(TwipRect& r, int height)
{
    if (height >= 0)
        r.height = height;
}

}

DocumentsPanelLayout layOutDocumentsPanel(int w, int h)
{
    DocumentsPanelLayout l;
    l.panel = { 0, 0, 22695, 12855 };
    l.closeButton = { 18480, 40, 360, 345 };
    l.documentsMenu = { 200, 200, 1380, 330 };
    l.managementMenu = { 4620, 200, 1380, 330 };
    l.tree = { 10560, 800, 3195, 3495 };
    l.document = { 480, 800, 7095, 3495 };
    l.swatch = { 8880, 7320, 330, 345 };
    l.sizeList = { 7920, 7320, 855, 345 };
    l.fontList = { 4480, 7320, 3375, 345 };
    l.formatBar = { 360, 7080, 4095, 570 };
    l.editorFrame = { 70, 60, 10080, 7680 };
    l.treeFrame = { 10320, 480, 3690, 4680 };
    l.favourites = { 0, 0, 16335, 10680 };
    l.favouritesMenu = { 4620, 200, 1380, 330 };
    l.folderList = { 480, 795, 5970, 4560 };
    l.favouritesTree = { 8160, 800, 3195, 3735 };
    l.favouritesTreeFrame = { 8040, 480, 3690, 4920 };
    l.folderFrame = { 75, 60, 7080, 7680 };
    l.documentWrapWidth = l.document.width - 480;

    // The documents panel fills the work area, the tree's column on the right.
    setWidth(l.panel, w);
    l.panel.left = 0;
    l.panel.top = 0;
    setHeight(l.panel, h);
    l.closeButton.left = l.panel.width - 400;
    l.treeFrame.left = l.panel.width - l.treeFrame.width;
    l.tree.left = l.treeFrame.left + 300;
    setWidth(l.editorFrame, l.treeFrame.left - l.editorFrame.left);
    setWidth(l.document, l.editorFrame.width - 760);
    if (l.document.width - 480 >= 0)
        l.documentWrapWidth = l.document.width - 480;
    setHeight(l.editorFrame, l.panel.height - l.editorFrame.top - 60);
    setHeight(l.treeFrame, l.panel.height - l.treeFrame.top - 60);
    l.formatBar.top = l.panel.height - 680 - 180;
    l.fontList.top = l.formatBar.top + 120;
    l.sizeList.top = l.fontList.top;
    l.swatch.top = l.fontList.top;
    l.swatch.left = l.editorFrame.width - 580;
    l.sizeList.left = l.swatch.left - 950;
    setWidth(l.fontList, l.sizeList.left - l.fontList.left - 60);
    setHeight(l.document, l.formatBar.top - l.document.top - 80);
    setHeight(l.tree, l.panel.height - l.tree.top - 200 - 140);

    // The favourites pane covers the panel and repeats its arrangement.
    setWidth(l.favourites, l.panel.width);
    setHeight(l.favourites, l.panel.height);
    l.favouritesTreeFrame.left = l.favourites.width - l.favouritesTreeFrame.width;
    l.favouritesTree.left = l.favouritesTreeFrame.left + 300;
    setWidth(l.folderFrame, l.favouritesTreeFrame.left - l.folderFrame.left);
    setHeight(l.folderFrame, l.favourites.height - l.folderFrame.top - 60);
    setHeight(l.favouritesTreeFrame, l.favourites.height - l.favouritesTreeFrame.top - 60);
    setHeight(l.folderList, l.favourites.height - 800 - 100);
    setWidth(l.folderList, l.folderFrame.width - 760);
    setHeight(l.favouritesTree, l.favouritesTreeFrame.height - 520 - 100);
    return l;
}

}

#pragma once

// Where the documents panel and the favourites pane inside it place their controls for a work
// area of W x H twips. Each rule reads the fixed starting places or what an earlier rule set; a
// width or height that would come out negative is not set, and the control keeps its place.

namespace documents {

struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipRect&) const = default;
};

struct DocumentsPanelLayout {
    // The documents panel.
    TwipRect panel, closeButton, documentsMenu, managementMenu, tree, document, swatch, sizeList, fontList, formatBar,
        editorFrame, treeFrame;
    int documentWrapWidth = 0;
    // The favourites pane.
    TwipRect favourites, favouritesMenu, folderList, favouritesTree, favouritesTreeFrame, folderFrame;

    bool operator==(const DocumentsPanelLayout&) const = default;
};

DocumentsPanelLayout layOutDocumentsPanel(int workWidth, int workHeight);

}

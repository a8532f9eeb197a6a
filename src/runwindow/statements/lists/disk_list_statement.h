#pragma once

// The options the drive, folder and file lists share: the look and the link of all three, the
// create, path and listing of the folder and file lists.

#include "runwindow/statements/sheet_statement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runwindow {

struct DiskListStatement : SheetStatement {
    // The create of the folder and file lists: n, x, y, w, h; font name; size, appearance, back,
    // fore, key, argument. The tag is written by writeTag; placed, in front and shown.
    void createList(void (*writeTag)(forms::Control*, double key, double argument));
    // B..H (place, visibility, enabled, order), O and P (the path, set by the script's rule and
    // stored) and S (refresh) of the folder and file lists; false for any other option.
    bool runPathListOption(char option);
    // K (n, back colour, fore colour), L (font) and M (appearance); false for any other option.
    bool runLook(char option);
    // I (n, key, argument), J (n: key, argument) and N (n, flag: runs the procedure when 1) on the
    // linked tag; false for any other option.
    bool runLinkedTag(char option);
    // n, link: the link to an element of the linked array.
    void setLinkTo(int linkedKind);
    // start 0..1, mode: stores the first element from start on whose visibility is mode, or -1.
    void findShown();
    // The operands a listing into a list opens with: the folder, with a separator at its end, and
    // the element number m of the target.
    struct ListingStart {
        base::Text folder;
        double m = 0;
    };
    std::optional<ListingStart> listingStart();
    // Element m of a combo or list box array, emptied; it is not made when missing.
    forms::Control* clearedTarget(int targetKind, double m);
};

}

/*
 * Carries out a single drive-list statement: execDriveList picks the control array for the layer,
 * and run acts on the option letter. Operands come from io one read after another, so the order of
 * the reads is the order in which the statement gives them, and a read that fails ends the option
 * there. The drive names come from machineDrives, and fill puts them in the list both on creation
 * and on refresh. Positions in the script leave out the sheet's page offset, which is added on the
 * way in and taken off on the way out.
 */
#include "runwindow/statements/lists/drive_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/lists/disk_list_statement.h"
#include "runwindow/statements/lists/drives.h"
#include "runwindow/statements/lists/linked_tag.h"
#include "runwindow/statements/lists/list_items.h"
#include "runwindow/statements/lists/list_look.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"

namespace runwindow {

namespace {

// The statement gives a place and a width but no height, so create sets this one and option B
// leaves the height alone.
constexpr int driveListHeight = 21;

// The machine's drives into the list, the first one shown.
void fill(forms::Control* list)
{
    const std::vector<base::Text> drives = machineDrives();
    clearItems(list);
    for (const base::Text& drive : drives)
        appendItem(list, drive);
    // itemText counts from 1. The names arrive sorted, so a refill shows the first mount point in
    // sort order, whatever was chosen before.
    setProperty(list, "Text", itemText(list, 1));
}

struct DriveList : DiskListStatement {
    // Both layers place by the sheet's page offset.
    double left(double x) const { return x + host.pages().pageOffset; }

    void create()
    {
        // The operands are n, x, y and width; n picks the element and the other three place it.
        const auto p = io.numbers(4, true);
        if (!p)
            return;
        forms::Control* list = element((*p)[0]);
        setProperty(list, "Left", left((*p)[1]));
        setProperty(list, "Top", (*p)[2]);
        setProperty(list, "Width", (*p)[3]);
        setProperty(list, "Height", driveListHeight);
        // The place is already set when these operands are read. If they fail, the list keeps its
        // new place but is not tagged, filled or shown by this call.
        const auto rest = readListLook(io, list, 6); // size, appearance, back, fore, key, argument
        if (!rest)
            return;
        writeUnlinkedTag(list, (*rest)[4], (*rest)[5]);
        zOrder(list, 0);
        fill(list);
        setProperty(list, "Visible", true);
    }

    void run(char option)
    {
        const int folderKind = layer == Layer::Sheet ? kind::DirF : kind::DirFF;
        // These two take K, L, M and I, J, N, so a case for one of those letters in the switch
        // below would not be reached.
        if (runLook(option) || runLinkedTag(option))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'B':
            if (const auto a = io.numbers(4, true)) {
                forms::Control* list = element((*a)[0]);
                setProperty(list, "Left", left((*a)[1]));
                setProperty(list, "Top", (*a)[2]);
                setProperty(list, "Width", (*a)[3]);
            }
            return;
        case 'C':
            // Takes off the page offset that left() adds, so the x given to A or B is the x read
            // back: with an offset of 100, x 20 is placed at 120 and stored as 20. The && chain
            // stops at the first store that fails.
            if (const auto list = elementAlone())
                io.storeNumber(rounded(numberProperty(*list, "Left") - host.pages().pageOffset))
                    && io.storeNumber(rounded(numberProperty(*list, "Top")))
                    && io.storeNumber(rounded(numberProperty(*list, "Width")));
            return;
        case 'D': setNonZero("Visible"); return;
        case 'E': storeShown(); return;
        case 'F': setNonZero("Enabled"); return;
        case 'G': storeEnabled(); return;
        case 'H': setZOrder(); return;
        case 'O':
            // The text is trimmed but not compared with the items here; option W is the one that
            // tells whether a drive is in the list.
            if (const auto list = elementAlone())
                if (const auto text = io.text()) {
                    setProperty(*list, "Text", trimSpaces(*text));
                    refresh(*list);
                }
            return;
        case 'P':
            // Stores the mount point that holds the shown text, not the text itself, and "" when
            // the text leads to no valid volume.
            if (const auto list = elementAlone())
                io.storeText(driveOf(textProperty(*list, "Text")));
            return;
        case 'Q':
            if (const auto list = elementAlone()) {
                const base::Text label = volumeLabel(textProperty(*list, "Text"));
                io.storeText(label);
            }
            return;
        // The link goes to the folder lists of the same layer, hence folderKind.
        case 'R': setLinkTo(folderKind); return;
        case 'S': findShown(); return;
        case 'T':
            if (const auto list = elementAlone())
                fill(*list);
            return;
        case 'U':
            if (const auto list = elementAlone())
                io.storeNumber(itemCount(*list));
            return;
        case 'V':
            if (const auto a = io.numbers(2, true)) {
                forms::Control* list = element((*a)[0]);
                const int count = itemCount(list);
                if (count < 1) {
                    io.text(); // the result operand is passed over
                    return;
                }
                // The script counts items from 0 and itemText from 1. With three drives, 5 is
                // brought down to 2 and reads item 3.
                io.storeText(itemText(list, kiv::wholeInRange((*a)[1], 0, count - 1) + 1));
            }
            return;
        case 'W':
            if (const auto list = elementAlone())
                if (const auto text = io.text()) {
                    // The text may be any path: it is first reduced to its mount point, then
                    // compared with the items as they stand in the list.
                    const base::Text drive = driveOf(trimSpaces(*text));
                    bool found = false;
                    // An empty drive skips the loop and so stores 0; a match ends it early.
                    for (int k = 1; !drive.empty() && k <= itemCount(*list) && !found; ++k)
                        found = itemText(*list, k) == drive;
                    io.storeNumber(found ? 1 : 0);
                }
            return;
        default: return;
        }
    }
};

}

void execDriveList(StatementIo& io, StatementHost& host, Layer layer)
{
    // The nested braces fill the base of the base, since neither DriveList nor DiskListStatement
    // has fields of its own. The four values must keep the order of SheetStatement's first
    // members.
    DriveList list { { { io, host, layer, layer == Layer::Sheet ? kind::Drive : kind::DriveF } } };
    list.run(io.option());
}

}

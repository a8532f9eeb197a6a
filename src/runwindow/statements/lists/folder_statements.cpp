/*
 * Carries out a single folder-list statement. The options shared with the other disk lists are
 * tried first, and run handles creation, the link to a file list, listings into other boxes and
 * the two halves of the current path. The halves come from split, which works on the text of the
 * Path property alone and does not look at the disk.
 */
#include "runwindow/statements/lists/folder_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/lists/disk_list_statement.h"
#include "runwindow/statements/lists/folder_listing.h"
#include "runwindow/statements/lists/linked_tag.h"
#include "runwindow/statements/lists/list_items.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"

namespace runwindow {

namespace {

struct FolderList : DiskListStatement {
    // The sub-folders of a folder into element m of a combo or list box array, which is not made.
    void listInto(int targetKind)
    {
        const auto start = listingStart();
        if (!start)
            return;
        // Emptied before the folder is read, so a folder that cannot be read leaves an empty box.
        forms::Control* target = clearedTarget(targetKind, start->m);
        for (const base::Text& name : subFolders(io.filePath(start->folder)))
            appendItem(target, name);
    }

    // The current path cut at its last separator: the name after it, the folder before it.
    struct PathParts {
        base::Text name;
        base::Text parent;
        bool found = false;
    };
    static PathParts split(const base::Text& path)
    {
        const auto last = path.find_last_of("/\\");
        // A path without a separator, or with one at its very end, has no name to cut off: "/"
        // gives an empty name, itself as parent, and found false.
        if (last == base::Text::npos || last + 1 == path.size())
            return { {}, path, false };
        // The root keeps its separator: the parent of "/home" is "/".
        base::Text parent = last == 0 ? base::Text("/") : trimSpaces(path.substr(0, last));
        // "/home/docs" has its last separator at 5, which gives "docs" and "/home".
        return { trimSpaces(path.substr(last + 1)), std::move(parent), true };
    }

    void run(char option)
    {
        const bool sheet = layer == Layer::Sheet;
        if (runPathListOption(option) || runLook(option) || runLinkedTag(option))
            return;
        switch (option) {
        // The tag starts with link 0, so the new list is tied to no file list until option Q sets
        // one.
        case 'A': createList(writeUnlinkedTag); return;
        case 'Q': setLinkTo(sheet ? kind::File : kind::FileF); return;
        case 'R': findShown(); return;
        case 'T': listInto(sheet ? kind::Combo : kind::FComb); return;
        case 'U': listInto(sheet ? kind::List : kind::FList1); return;
        case 'V':
            if (const auto list = elementAlone()) {
                const PathParts parts = split(textProperty(*list, "Path"));
                // The second result tells a real name from a path that could not be cut.
                io.storeText(parts.name) && io.storeNumber(parts.found ? 1 : 0);
            }
            return;
        case 'W':
            if (const auto list = elementAlone())
                io.storeText(split(textProperty(*list, "Path")).parent);
            return;
        default: return;
        }
    }
};

}

void execFolderList(StatementIo& io, StatementHost& host, Layer layer)
{
    FolderList list { { { io, host, layer, layer == Layer::Sheet ? kind::DirF : kind::DirFF } } };
    list.run(io.option());
}

}

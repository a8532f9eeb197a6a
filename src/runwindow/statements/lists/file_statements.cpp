/*
 * Carries out a single file-list statement, with the options shared with folder lists tried first
 * and the rest handled in run. Two separate rules turn a script's text into a file pattern:
 * completedPattern serves the Pattern property of the list itself, and searchFor serves the
 * listings that go into a combo or list box. Those listings take the folder and element number
 * from listingStart, then the extension, and pass the pattern to matchingFiles.
 */
#include "runwindow/statements/lists/file_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/lists/disk_list_statement.h"
#include "runwindow/statements/lists/folder_listing.h"
#include "runwindow/statements/lists/list_items.h"
#include "runwindow/statements/sheet_protocol.h"

#include "common/user_messages.h"
#include "forms/control.h"

namespace runwindow {

// An empty text stays empty here, so that option V can leave the list's pattern as it is;
// searchFor turns the same text into "*.*" instead.
base::Text completedPattern(base::TextView text)
{
    const base::Text trimmed(trimSpaces(text));
    if (trimmed.empty() || trimmed.starts_with("*."))
        return trimmed;
    return (trimmed.front() == '.' ? "*" : "*.") + trimmed;
}

namespace {

// The search pattern of a listing and how many characters of each name it cuts off.
struct Search {
    base::Text pattern;
    std::size_t cut = 0;
};

// Puts "*." in front unless it is there, then folds the doubled characters this can cause: ".txt"
// becomes "*..txt" and then "*.txt", and "*" becomes "*.*".
Search searchFor(base::TextView extension)
{
    const base::Text trimmed = kiv::trimSpaces(extension);
    if (trimmed.empty())
        return { base::Text("*.*"), 0 };
    const base::Text pattern = kiv::replaceAll(kiv::replaceAll(trimmed.starts_with("*.") ? trimmed : base::TextView("*.") + trimmed, base::TextView(".."), base::TextView(".")), base::TextView("**"), base::TextView("*"));
    // The cut is the pattern without its star: "*.txt" has 5 characters, so 4 are cut and
    // "notes.txt" is listed as "notes". With "*.*" names stay whole.
    return { pattern, pattern == "*.*" ? 0 : pattern.size() - 1 };
}

struct FileList : DiskListStatement {
    // The files of a folder into element m of a combo or list box array, which is not made.
    void listInto(int targetKind)
    {
        const auto start = listingStart();
        if (!start)
            return;
        const auto extension = io.text();
        if (!extension)
            return;
        // The target is emptied only after all operands are read, so an incomplete statement
        // leaves its items alone. A folder without matches leaves it empty.
        forms::Control* target = clearedTarget(targetKind, start->m);
        const Search search = searchFor(*extension);
        for (base::Text name : matchingFiles(io.filePath(start->folder), search.pattern)) {
            // The sizes are unsigned, so a name no longer than the cut is set to length 0 instead
            // of letting the subtraction wrap round.
            if (search.cut > 0)
                name.resize(name.size() > search.cut ? name.size() - search.cut : 0);
            appendItem(target, common::CapitalizeFirst(name));
        }
    }

    void run(char option)
    {
        const bool sheet = layer == Layer::Sheet;
        if (runPathListOption(option) || runLook(option))
            return;
        switch (option) {
        // File lists carry a plain handler tag without a link, unlike folder lists, which pass
        // writeUnlinkedTag here. I, J and N below therefore use the plain tag calls.
        case 'A': createList(bindHandlerTag); return;
        case 'I': bindTag(); return;
        case 'J': storeTag(); return;
        case 'N': runTagWhenSet(); return;
        case 'Q': storeText("FileName"); return;
        case 'R': findByVisibility(); return;
        case 'T': listInto(sheet ? kind::Combo : kind::FComb); return;
        case 'U': listInto(sheet ? kind::List : kind::FList1); return;
        case 'V':
            if (const auto list = elementAlone())
                if (const auto text = io.text())
                    if (const base::Text pattern = completedPattern(*text); !pattern.empty())
                        setProperty(*list, "Pattern", pattern);
            return;
        case 'W':
            if (const auto list = elementAlone())
                io.storeNumber(itemCount(*list));
            return;
        case 'X':
            if (const auto a = io.numbers(2, true)) {
                const forms::Control* list = element((*a)[0]);
                const int count = itemCount(list);
                if (count < 1) {
                    // An empty list still fills both results, with "" and 0, so the script does
                    // not go on with old values.
                    io.storeText(base::Text()) && io.storeNumber(0);
                    return;
                }
                const int i = kiv::wholeInRange((*a)[1], 0, count - 1);
                // Selected counts from 0 but itemText from 1, so i and i + 1 are the same row. The
                // index is in range because count is at least 1 here.
                const bool selected = list->indexedProperty("Selected", i).toBool();
                io.storeText(itemText(list, i + 1)) && io.storeNumber(selected ? 1 : 0);
            }
            return;
        case 'Y':
            if (const auto list = elementAlone()) {
                bool selected = false;
                // Tells whether at least one file is selected, stopping at the first; an empty
                // list gives 0.
                for (int i = 0; i < itemCount(*list) && !selected; ++i)
                    selected = (*list)->indexedProperty("Selected", i).toBool();
                io.storeNumber(selected ? 1 : 0);
            }
            return;
        default: return;
        }
    }
};

}

void execFileList(StatementIo& io, StatementHost& host, Layer layer)
{
    FileList list { { { io, host, layer, layer == Layer::Sheet ? kind::File : kind::FileF } } };
    list.run(io.option());
}

}

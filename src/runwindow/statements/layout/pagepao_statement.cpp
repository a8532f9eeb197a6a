// PAGEPAO: whole pages of the frame list: counting, removing, renumbering,
// copying, inserting and swapping pages, names and captions, page files and
// page texts.

#include "runwindow/statements/layout/layout_statements.h"

#include "runwindow/statements/layout/layout_files.h"

#include "layout/layout_state.h"
#include "layout/page_files.h"
#include "layout/pages.h"
#include "runwindow/statements/layout/layout_operands.h"
#include "runwindow/statements/statement_io.h"

#include <QCoreApplication>

namespace runwindow {

using namespace layout_operands;

namespace {

// Put in for an empty name by both page loads and by the insertion of a text page. Page copies
// take layout::cloneName instead.
const base::Text unnamedPage("--------");

// Lives for one statement. Operands are read in the order the script gives them, and a reader that
// returns nothing ends the statement at once with no result stored. The member state must stay
// declared before frames, which is initialised from it.
struct PagePao {
    StatementIo& io;
    layout::LayoutState& state;
    layout::FrameList& frames = state.frames;

    // One page operand, held to 1..255, so the callers need no range check of their own.
    std::optional<int> page()
    {
        const auto n = io.number();
        if (!n)
            return std::nullopt;
        return pageNumber(*n);
    }

    std::optional<std::pair<int, int>> pair()
    {
        const auto v = io.numbers(2, true);
        if (!v)
            return std::nullopt;
        return std::pair { pageNumber((*v)[0]), pageNumber((*v)[1]) };
    }

    // The second value is stored only after the first was accepted, so the two result variables
    // are filled in order.
    void storeTwo(int first, int second)
    {
        if (io.storeNumber(first))
            io.storeNumber(second);
    }

    // Spaces around the name are removed before the path is resolved. Saving and loading both come
    // through here, so the same text leads to the same file.
    std::filesystem::path pathOf(const base::Text& text) const
    {
        return io.filePath(kiv::trimSpaces(text));
    }

    // Stores 1 when the file was written and 0 when the page has no frames or the writing fails. A
    // page without frames is answered before the restricted-mode test, so no file is touched for
    // it.
    void savePage()
    {
        const auto p = page();
        if (!p)
            return;
        const auto path = io.text();
        if (!path)
            return;
        // A list of its own, taken before events are processed: what a handler changes in the
        // frame list in the meantime does not reach the file.
        const layout::FrameList onPage = layout::pageFrames(frames, *p);
        if (onPage.empty()) {
            io.storeNumber(0);
            return;
        }
        // Ends the statement here with no result stored by this method.
        if (io.refusedInRestrictedMode())
            return;
        QCoreApplication::processEvents();
        io.storeNumber(saveFrameFile(io, pathOf(*path), onPage) ? 1 : 0);
    }

    // A page file's lines; nothing when there is no file or it is damaged.
    std::optional<layout::FrameFileLines> pageFile(const base::Text& text) const
    {
        return loadFrameFileLines(io, pathOf(text));
    }

    // The result is the number of the new page, not just a success flag; 0 means the file could
    // not be loaded.
    void loadPageAfterLast()
    {
        const auto path = io.text();
        if (!path)
            return;
        const auto name = io.text();
        if (!name)
            return;
        const auto file = pageFile(*path);
        if (!file) {
            io.storeNumber(0);
            return;
        }
        // Built on the highest number, not on the count, because page numbers may have gaps. With
        // 4 as the highest, the file becomes page 5.
        const int newPage = layout::pageCensus(frames).highest + 1;
        // The name is tested as read, without trimming, so one made of spaces counts as a name.
        layout::appendFileFrames(frames, *file, newPage, name->empty() ? unnamedPage : *name);
        io.storeNumber(newPage);
    }

    // Inserts the file as page q. The file is read before any page moves, so a missing or damaged
    // one leaves the list as it was.
    void loadPageBefore()
    {
        const auto path = io.text();
        if (!path)
            return;
        const auto q = page();
        if (!q)
            return;
        const auto name = io.text();
        if (!name)
            return;
        const auto file = pageFile(*path);
        if (!file) {
            io.storeNumber(0);
            return;
        }
        // In an empty list the file simply becomes page q. Otherwise q may not lie beyond the last
        // page: with 3 as the highest, q 3 is accepted and q 4 stores 0.
        if (!frames.empty()) {
            if (layout::pageCensus(frames).highest < *q) {
                io.storeNumber(0);
                return;
            }
            // Must come before the append, to free number q for the frames of the file.
            layout::shiftPagesUp(frames, *q);
        }
        layout::appendFileFrames(frames, *file, *q, name->empty() ? unnamedPage : *name);
        io.storeNumber(1);
    }

    void addTextAfterLast()
    {
        const auto text = io.text();
        if (!text)
            return;
        const auto name = io.text();
        if (!name)
            return;
        const int newPage = layout::pageCensus(frames).highest + 1;
        const auto split = layout::splitPageText(*text);
        if (!split) {
            io.storeNumber(0);
            return;
        }
        layout::appendTextFrames(frames, *split, newPage, *name);
        io.storeNumber(newPage);
    }

    // Operands are page, name, text. The name is trimmed first, so one made of spaces is replaced
    // by unnamedPage too.
    void addTextBefore()
    {
        const auto q = page();
        if (!q)
            return;
        const auto nameText = io.text();
        if (!nameText)
            return;
        const auto text = io.text();
        if (!text)
            return;
        const base::Text name = kiv::trimSpaces(*nameText);
        // Unlike loadPageBefore, an empty list is refused: there has to be a page at or after q to
        // insert before.
        if (frames.empty() || layout::pageCensus(frames).highest < *q) {
            io.storeNumber(0);
            return;
        }
        layout::shiftPagesUp(frames, *q);
        const auto split = layout::splitPageText(*text);
        if (!split) {
            io.storeNumber(0);
            return;
        }
        layout::appendTextFrames(frames, *split, *q, name.empty() ? unnamedPage : name);
        io.storeNumber(1);
    }

    // Takes the text straight from a page file; the frame list is neither read nor changed.
    void readPageText()
    {
        const auto path = io.text();
        if (!path)
            return;
        const auto file = pageFile(*path);
        if (!file) {
            // The text variable is passed over, unchanged.
            if (io.text())
                io.storeNumber(0);
            return;
        }
        // The text is stored first and the 1 follows only if that worked, so a result of 1 means
        // the text variable was filled.
        if (io.storeText(layout::pageTextOfFile(*file)))
            io.storeNumber(1);
    }

    // One option letter per operation. Most options answer with a number, 1 or 0 for done or not,
    // or a page or frame number with 0 for none; M, P and U answer with a text.
    void run()
    {
        switch (io.option()) {
        case 'A': {
            // Count and highest differ as soon as the page numbers have gaps, so both are stored,
            // the count first.
            const layout::Census c = layout::pageCensus(frames);
            storeTwo(c.count, c.highest);
            return;
        }
        case 'B':
            if (const auto p = page()) {
                const layout::Census c = layout::frameCensus(frames, *p);
                storeTwo(c.count, c.highest);
            }
            return;
        case 'C':
            if (const auto p = page())
                io.storeNumber(layout::removePage(frames, *p) ? 1 : 0);
            return;
        case 'D':
            if (const auto k = pair())
                io.storeNumber(layout::removeFrameByKey(frames, k->first, k->second) ? 1 : 0);
            return;
        case 'E':
            // The number stored is what the renumbering returns. An empty list stores 0 without
            // calling it; option F does the same for the frames of one page.
            io.storeNumber(frames.empty() ? 0 : layout::renumberPages(frames));
            return;
        case 'F':
            if (const auto p = page())
                io.storeNumber(frames.empty() ? 0 : layout::renumberFrames(frames, *p));
            return;
        case 'G': {
            const auto p = page();
            if (!p)
                return;
            const auto text = io.text();
            if (!text)
                return;
            const base::Text name = kiv::trimSpaces(*text);
            // A name that is empty after trimming is replaced by one made from the source page's
            // number. The result stored is the number copyPage returns, whereas option H turns its
            // answer into 1 or 0.
            io.storeNumber(layout::copyPage(frames, *p, name.empty() ? layout::cloneName(*p) : name));
            return;
        }
        case 'H': {
            const auto k = pair();
            if (!k)
                return;
            const auto text = io.text();
            if (!text)
                return;
            const base::Text name = kiv::trimSpaces(*text);
            io.storeNumber(layout::insertPageCopy(frames, k->first, k->second, name.empty() ? layout::cloneName(k->first) : name) ? 1 : 0);
            return;
        }
        case 'I':
            if (const auto k = pair())
                io.storeNumber(layout::swapPages(frames, k->first, k->second) ? 1 : 0);
            return;
        case 'J':
            if (const auto p = page())
                io.storeNumber(layout::hasPage(frames, *p) ? 1 : 0);
            return;
        case 'K':
            if (const auto k = pair())
                io.storeNumber(layout::hasFrameKey(frames, k->first, k->second) ? 1 : 0);
            return;
        case 'L':
            // The name is searched for as read; spaces around it are not removed, unlike in G and
            // H.
            if (const auto name = io.text())
                io.storeNumber(layout::findPageByName(frames, *name));
            return;
        case 'M':
            if (const auto p = page())
                io.storeText(layout::pageName(frames, *p));
            return;
        case 'N': {
            const auto p = page();
            if (!p)
                return;
            // The page was read first, so a failing name operand leaves the page's name untouched.
            if (const auto name = io.text())
                io.storeNumber(layout::setPageName(frames, *p, *name) ? 1 : 0);
            return;
        }
        case 'O': {
            const auto p = page();
            if (!p)
                return;
            if (const auto caption = io.text())
                io.storeNumber(frames.empty() ? 0 : layout::findFrameByCaption(frames, *p, *caption));
            return;
        }
        case 'P':
            if (const auto k = pair())
                io.storeText(layout::frameCaption(frames, k->first, k->second));
            return;
        case 'Q': {
            const auto k = pair();
            if (!k)
                return;
            if (const auto caption = io.text())
                io.storeNumber(layout::setFrameCaption(frames, k->first, k->second, *caption) ? 1 : 0);
            return;
        }
        case 'R':
            savePage();
            return;
        case 'S':
            loadPageAfterLast();
            return;
        case 'T':
            loadPageBefore();
            return;
        case 'U':
            if (const auto p = page())
                io.storeText(layout::pageText(frames, *p));
            return;
        case 'V':
            addTextAfterLast();
            return;
        case 'W':
            addTextBefore();
            return;
        case 'X':
            readPageText();
            return;
        // An unknown letter reads no operand and stores nothing.
        default:
            return;
        }
    }
};

}

// The object is gone when the statement ends; what lasts from one PAGEPAO to the next is in state.
void execPagePao(StatementIo& io, layout::LayoutState& state)
{
    PagePao { io, state }.run();
}

}

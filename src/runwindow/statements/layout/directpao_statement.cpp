// DIRECTPAO: binds pages and layers to picture frames, finds the frame under a
// point or the last mouse event, lets the user move and size a frame with the
// mouse, runs a frame's click action and ends an in-place edit.

#include "runwindow/statements/layout/layout_statements.h"

#include "layout/frame_list.h"
#include "layout/layout_state.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/input/mouse_input.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/layout/frame_editor.h"
#include "runwindow/statements/layout/layout_operands.h"
#include "runwindow/statements/layout/page_renderer.h"
#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/statement_io.h"

#include "forms/control.h"
#include "forms/picture_box.h"

#include <cmath>

namespace runwindow {

using namespace layout_operands;

namespace {

constexpr int dottedBorder = 3;

// The box of the last selection made, which H ends.
struct SelectedBox {
    int box = 0;
};

struct DirectPao {
    StatementIo& io;
    StatementHost& host;
    layout::LayoutState& state;

    bool visibleOnBox(const layout::Frame& f, int box) const
    {
        const int shownLayer = state.boxPages.layer[static_cast<size_t>(box)];
        return (shownLayer == 0 || shownLayer == f.layer) && !state.hiddenLayers.hidden(f.layer, box) && f.visible == 1;
    }

    struct Hit {
        bool found = false;
        int page = 0;
        int number = 0;
    };

    Hit hitTest(int box, double x, double y) const
    {
        const int page = state.boxPages.page[static_cast<size_t>(box)];
        for (const layout::Frame& f : state.frames) {
            if (!layout::isOnPage(f, page) || !visibleOnBox(f, box))
                continue;
            const double left = f.left, top = f.top;
            if (left <= x && x <= left + f.width && top <= y && y <= top + f.height)
                return { true, page, layout::numberOfKey(f.key) };
        }
        return {};
    }

    int findShownFrame(int box, int page, int number) const
    {
        if (state.boxPages.page[static_cast<size_t>(box)] != page)
            return 0;
        const std::string key = layout::makeFrameKey(page, number);
        for (size_t i = 0; i < state.frames.size(); ++i)
            if (state.frames[i].key == key && visibleOnBox(state.frames[i], box))
                return static_cast<int>(i + 1);
        return 0;
    }

    void hideMarks(int box)
    {
        if (forms::Control* shape = selectionShape(host, box))
            shape->setVisible(false);
        for (int line = 3; line <= 6; ++line)
            if (forms::Control* l = frameLine(host, line, box))
                l->setVisible(false);
    }

    void endSelection(int box)
    {
        FrameEditState& edit = frameEditState(host);
        edit.mode = 0;
        hideMarks(box);
        edit.clearEndHandler(box);
        edit.guidesFollow = 0;
    }

    void select(int box, const layout::Frame& f)
    {
        forms::Control* shape = selectionShape(host, box);
        if (!shape)
            return;
        shape->setProperty("FillStyle", 1);
        shape->setProperty("Left", f.left);
        shape->setProperty("Top", f.top);
        shape->setProperty("Width", f.width);
        shape->setProperty("Height", f.height);
        shape->setProperty("BorderColor", 0);
        shape->setProperty("BorderStyle", 0);
        FrameEditState& edit = frameEditState(host);
        edit.clearEndHandler(box);
        for (int line = 3; line <= 6; ++line)
            if (forms::Control* l = frameLine(host, line, box)) {
                l->setProperty("BorderStyle", dottedBorder);
                l->setProperty("BorderColor", 0);
            }
        layGuidesAlongSelection(host, box);
        for (int line = 3; line <= 6; ++line)
            if (forms::Control* l = frameLine(host, line, box))
                l->setVisible(true);
        shape->setVisible(true);
        shape->raise();
        edit.mode = 1;
        edit.guidesFollow = 1;
        host.familyStates().get<SelectedBox>().box = box;
    }

    void commitMove(int box, layout::Frame& f)
    {
        endSelection(box);
        if (const forms::Control* shape = selectionShape(host, box)) {
            f.left = whole32(std::nearbyint(shape->property("Left").toNumber()));
            f.top = whole32(std::nearbyint(shape->property("Top").toNumber()));
            f.width = whole32(std::nearbyint(shape->property("Width").toNumber()));
            f.height = whole32(std::nearbyint(shape->property("Height").toNumber()));
        }
        PageRender render;
        render.box = box;
        render.page = state.boxPages.page[static_cast<size_t>(box)];
        render.drawLayer = state.boxPages.layer[static_cast<size_t>(box)];
        render.mode = 3;
        render.clearColor = 1;
        renderLayoutPage(host, state, render);
    }

    void moveFrame()
    {
        const auto v = io.numbers(4, true);
        if (!v)
            return;
        const int box = kiv::wholeInRange((*v)[0], 0, 24);
        const int position = findShownFrame(box, pageNumber((*v)[1]), pageNumber((*v)[2]));
        if (position == 0)
            return;
        layout::Frame& f = state.frames[static_cast<size_t>(position - 1)];
        switch (kiv::wholeInRange((*v)[3], 0, 2)) {
        case 1:
            select(box, f);
            return;
        case 2:
            commitMove(box, f);
            return;
        default:
            endSelection(box);
            return;
        }
    }

    void clickAction()
    {
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        closeFrameEditor(host, state);
        const int box = kiv::wholeInRange((*v)[0], 0, 24);
        const int position = findShownFrame(box, pageNumber((*v)[1]), pageNumber((*v)[2]));
        if (position == 0)
            return;
        const layout::Frame& f = state.frames[static_cast<size_t>(position - 1)];
        if (f.action == 4) {
            if (f.active == 1 && f.actionKey != 0 && f.actionArg != 0)
                io.runAfterStatement(f.actionKey, f.actionArg);
        } else if (f.action >= 2 && f.active != 0) {
            openFrameEditor(host, state, box, position);
        }
    }

    void run()
    {
        switch (io.option()) {
        case 'A': {
            const auto v = io.numbers(2, true);
            if (!v)
                return;
            const auto box = static_cast<size_t>(kiv::wholeInRange((*v)[0], 0, 24));
            state.boxPages.page[box] = static_cast<std::int16_t>(pageNumber((*v)[1]));
            state.boxPages.layer[box] = 0;
            return;
        }
        case 'B': {
            const auto v = io.numbers(2, true);
            if (v)
                state.boxPages.layer[static_cast<size_t>(kiv::wholeInRange((*v)[0], 0, 24))] = static_cast<std::int16_t>(kiv::wholeInRange((*v)[1], 0, 255));
            return;
        }
        case 'C':
            state.boxPages.clear();
            return;
        case 'D': {
            const auto n = io.number();
            if (!n)
                return;
            const auto box = static_cast<size_t>(kiv::wholeInRange(*n, 0, 24));
            if (io.storeNumber(state.boxPages.page[box]))
                io.storeNumber(state.boxPages.layer[box]);
            return;
        }
        case 'E': {
            const auto v = io.numbers(3, true);
            if (!v)
                return;
            const Hit hit = hitTest(kiv::wholeInRange((*v)[0], 0, 24), (*v)[1], (*v)[2]);
            if (io.storeNumber(hit.page))
                io.storeNumber(hit.number);
            return;
        }
        case 'F': {
            const MouseRecord& last = host.mouse().last;
            if (last.source < 0 || last.source > 24) {
                for (int i = 0; i < 5; ++i)
                    if (!io.storeNumber(0))
                        return;
                return;
            }
            const double x = std::nearbyint(last.x), y = std::nearbyint(last.y);
            const Hit hit = hitTest(last.source, x, y);
            const int box = hit.found ? last.source : 0;
            for (const double value : { static_cast<double>(box), x, y, static_cast<double>(hit.page), static_cast<double>(hit.number) })
                if (!io.storeNumber(value))
                    return;
            return;
        }
        case 'G':
            moveFrame();
            return;
        case 'H':
            if (frameEditState(host).mode == 1)
                endSelection(host.familyStates().get<SelectedBox>().box);
            return;
        case 'I':
            io.storeNumber(frameEditState(host).mode);
            return;
        case 'J':
            clickAction();
            return;
        case 'K': {
            const auto n = io.number();
            if (!n)
                return;
            const forms::Control* editor = frameEditor(host, state);
            if (!editor || !editor->isShownFlag())
                return;
            if (kiv::wholeInRange(*n, 0, 1) == 1)
                commitFrameEditor(host, state);
            else
                closeFrameEditor(host, state);
            return;
        }
        default:
            return;
        }
    }
};

}

void execDirectPao(StatementIo& io, StatementHost& host, layout::LayoutState& state)
{
    DirectPao { io, host, state }.run();
}

}

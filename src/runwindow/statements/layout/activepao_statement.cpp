// ACTIVEPAO: visibility, click action and layer of single frames, the layers
// of a page, and the layers hidden on each picture frame.

#include "runwindow/statements/layout/layout_statements.h"

#include "layout/frame_list.h"
#include "layout/layers.h"
#include "layout/layout_state.h"
#include "runwindow/statements/layout/layout_operands.h"
#include "runwindow/statements/statement_io.h"

namespace runwindow {

using namespace layout_operands;

namespace {

struct ActivePao {
    StatementIo& io;
    layout::LayoutState& state;

    layout::Frame* frameOf(const std::vector<double>& v)
    {
        const int position = layout::findFrame(state.frames, layout::makeFrameKey(pageNumber(v[0]), pageNumber(v[1])));
        return position == 0 ? nullptr : &state.frames[static_cast<size_t>(position - 1)];
    }

    // Sets a byte field of the frame named by page and number to the third operand.
    void setByte(std::uint8_t layout::Frame::*field, int high)
    {
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        if (layout::Frame* f = frameOf(*v))
            f->*field = static_cast<std::uint8_t>(kiv::wholeInRange((*v)[2], 0, high));
    }

    void readByte(std::uint8_t layout::Frame::*field)
    {
        const auto v = io.numbers(2, true);
        if (!v)
            return;
        const layout::Frame* f = frameOf(*v);
        io.storeNumber(f ? f->*field : 0);
    }

    void run()
    {
        switch (io.option()) {
        case 'A': setByte(&layout::Frame::visible, 1); return;
        case 'B': readByte(&layout::Frame::visible); return;
        case 'C': setByte(&layout::Frame::active, 1); return;
        case 'D': readByte(&layout::Frame::active); return;
        case 'E': setByte(&layout::Frame::action, 4); return;
        case 'F': readByte(&layout::Frame::action); return;
        case 'G': {
            const auto v = io.numbers(4, true);
            if (!v)
                return;
            layout::Frame* f = frameOf(*v);
            if (!f || f->action != 4) {
                io.storeNumber(0);
                return;
            }
            f->actionKey = static_cast<std::int16_t>(kiv::wholeInRange((*v)[2], 10, 640));
            f->actionArg = static_cast<std::int16_t>(static_cast<std::uint16_t>(kiv::wholeInRange((*v)[3], 1, 65535)));
            io.storeNumber(1);
            return;
        }
        case 'H': {
            const auto v = io.numbers(2, true);
            if (!v)
                return;
            const layout::Frame* f = frameOf(*v);
            const bool calls = f && f->action == 4;
            if (io.storeNumber(calls ? f->actionKey : 0))
                io.storeNumber(calls ? f->actionArg : 0);
            return;
        }
        case 'I': {
            const auto v = io.numbers(3, true);
            if (!v)
                return;
            layout::Frame* f = frameOf(*v);
            if (f)
                f->layer = static_cast<std::uint8_t>(kiv::wholeInRange((*v)[2], 0, 255));
            io.storeNumber(f ? 1 : 0);
            return;
        }
        case 'J': readByte(&layout::Frame::layer); return;
        case 'K': {
            const auto n = io.number();
            if (!n)
                return;
            layout::closeLayerGaps(state.frames, pageNumber(*n));
            io.storeNumber(state.frames.empty() ? 0 : 1);
            return;
        }
        case 'L': {
            const auto n = io.number();
            if (!n)
                return;
            const layout::LayerSummary s = layout::describeLayers(state.frames, pageNumber(*n));
            if (io.storeNumber(s.count) && io.storeNumber(s.lowest))
                io.storeNumber(s.highest);
            return;
        }
        case 'M': {
            const auto v = io.numbers(2, true);
            if (v)
                io.storeNumber(layout::countLayerFrames(state.frames, pageNumber((*v)[0]), kiv::wholeInRange((*v)[1], 0, 255)));
            return;
        }
        case 'N': {
            const auto v = io.numbers(3, true);
            if (v)
                state.hiddenLayers.set(kiv::wholeInRange((*v)[1], 1, 255), kiv::wholeInRange((*v)[0], 0, 24), kiv::wholeInRange((*v)[2], 0, 1) == 1);
            return;
        }
        case 'O': {
            const auto v = io.numbers(2, true);
            if (v)
                io.storeNumber(state.hiddenLayers.hidden(kiv::wholeInRange((*v)[1], 1, 255), kiv::wholeInRange((*v)[0], 0, 24)) ? 1 : 0);
            return;
        }
        case 'P': {
            const auto n = io.number();
            if (!n)
                return;
            const int box = kiv::wholeInRange(*n, 0, 25);
            if (box == 25)
                state.hiddenLayers.clearAll();
            else
                state.hiddenLayers.clearBox(box);
            return;
        }
        case 'Q': {
            const auto v = io.numbers(2, true);
            if (!v)
                return;
            if (state.frames.empty()) {
                io.storeNumber(0);
                return;
            }
            layout::removeLayer(state.frames, pageNumber((*v)[0]), kiv::wholeInRange((*v)[1], 1, 255));
            io.storeNumber(1);
            return;
        }
        case 'R': {
            const auto v = io.numbers(4, true);
            if (!v)
                return;
            const auto text = io.text();
            if (!text)
                return;
            const int source = pageNumber((*v)[0]), target = pageNumber((*v)[2]);
            if (source == target || state.frames.empty()) {
                io.storeNumber(0);
                return;
            }
            layout::copyLayer(state.frames, source, pageNumber((*v)[1]), target, pageNumber((*v)[3]), kiv::trimSpaces(*text));
            io.storeNumber(1);
            return;
        }
        default:
            return;
        }
    }
};

}

void execActivePao(StatementIo& io, layout::LayoutState& state)
{
    ActivePao { io, state }.run();
}

}

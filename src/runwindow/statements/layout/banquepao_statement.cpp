// BANQUEPAO: nine banks, each a whole copy of the frame list, kept in memory
// and in bank files of the frame-file form.

#include "runwindow/statements/layout/layout_statements.h"

#include "runwindow/statements/layout/layout_files.h"

#include "layout/layout_state.h"
#include "runwindow/statements/layout/layout_operands.h"
#include "runwindow/statements/statement_io.h"

#include <QCoreApplication>

namespace runwindow {

using namespace layout_operands;

namespace {

struct BanquePao {
    StatementIo& io;
    layout::LayoutState& state;

    layout::FrameList& bank(int k) { return state.banks[static_cast<size_t>(k - 1)]; }

    void copy()
    {
        const auto v = io.numbers(2, true);
        if (!v)
            return;
        const bool store = kiv::wholeInRange((*v)[0], 0, 1) == 1;
        layout::FrameList& b = bank(kiv::wholeInRange((*v)[1], 1, 9));
        const layout::FrameList& from = store ? state.frames : b;
        if (from.empty()) {
            io.storeNumber(0);
            return;
        }
        (store ? b : state.frames) = from;
        io.storeNumber(1);
    }

    void file()
    {
        const auto v = io.numbers(2, true);
        if (!v)
            return;
        const auto text = io.text();
        if (!text)
            return;
        layout::FrameList& b = bank(kiv::wholeInRange((*v)[0], 1, 9));
        const std::filesystem::path path = io.filePath(kiv::trimSpaces(*text));
        if (kiv::wholeInRange((*v)[1], 0, 1) == 1) {
            // A missing or damaged file is refused whole and the bank kept.
            std::optional<layout::FrameList> frames = loadFrameFile(io, path);
            if (!frames) {
                io.storeNumber(0);
                return;
            }
            QCoreApplication::processEvents();
            b = std::move(*frames);
            io.storeNumber(1);
            return;
        }
        if (io.refusedInRestrictedMode())
            return;
        if (b.empty()) {
            io.storeNumber(0);
            return;
        }
        io.storeNumber(saveFrameFile(io, path, b) ? 1 : 0);
    }

    void run()
    {
        switch (io.option()) {
        case 'A':
            copy();
            return;
        case 'B': {
            const auto n = io.number();
            if (!n)
                return;
            const int k = kiv::wholeInRange(*n, 0, 9);
            if (k == 0)
                for (layout::FrameList& each : state.banks)
                    each.clear();
            else
                bank(k).clear();
            return;
        }
        case 'C': {
            const auto n = io.number();
            if (n)
                io.storeNumber(bank(kiv::wholeInRange(*n, 1, 9)).empty() ? 0 : 1);
            return;
        }
        case 'D':
            file();
            return;
        default:
            return;
        }
    }
};

}

void execBanquePao(StatementIo& io, layout::LayoutState& state)
{
    BanquePao { io, state }.run();
}

}

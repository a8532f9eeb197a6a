/*
 * Runs the clip statement for the sheet or the fixed layer: one option letter picks one action on
 * a numbered clip element. The element's tag is the state that links the actions: opening a clip
 * fills it, closing empties it, and playing or closing depends on it being filled. Nothing is kept
 * in the statement object, which lives for a single call.
 */
#include "runwindow/statements/pictures/animation_statement.h"

#include "base/file_descriptor.h"
#include "base/number_text.h"
#include "kiv/engine/script_path.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/pictures/animated_elements.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"

namespace runwindow {

namespace {

struct Animation : AnimatedElements {
    void setUp() const
    {
        // Seven operands: p[0] to p[4] are the element number and its place, p[5] the back colour
        // and p[6] the back style.
        AnimatedElements::setUp(7, [](forms::Control* e, const std::vector<double>& p) {
            setProperty(e, "BackColor", toInt32(p[5]));
            setProperty(e, "BackStyle", kiv::wholeInRange(p[6], 0, 1));
        });
    }

    void open() const
    {
        const auto file = fileOperands();
        if (!file)
            return;
        const auto& [e, path, named] = *file;
        // A filled tag means a clip is still open, so it is stopped and closed before the next one
        // is opened.
        if (e && !e->tag().empty()) {
            callElement(e, "Stop");
            callElement(e, "Close");
        }
        // The clip is read from the file opened beneath the install folder held open, so that a
        // folder link swapped in since the check is never followed.
        const base::FileDescriptor held = io.openFoundFile(io.filePath(path));
        // The path given to the element goes through the held descriptor, so held has to live
        // until this call has returned.
        callElement(e, "Open", { held ? base::Text(kiv::pathText(base::heldFilePath(held))) : base::Text() });
        if (e)
            e->setTag(path);
        io.storeNumber(1);
    }

    void play() const
    {
        const auto p = io.numbers(2, true);
        if (!p)
            return;
        forms::Control* e = element((*p)[0]);
        // Mode 0 stops and keeps the clip open, 1 plays it, 2 stops and closes it.
        const int mode = kiv::wholeInRange((*p)[1], 0, 2);
        if (mode == 0) {
            callElement(e, "Stop");
            return;
        }
        // With an empty tag there is no clip to play or close, so modes 1 and 2 end here.
        if (!e || e->tag().empty())
            return;
        if (mode == 1) {
            callElement(e, "Play");
            return;
        }
        callElement(e, "Stop");
        callElement(e, "Close");
        // Emptying the tag keeps a later open from closing this clip a second time.
        e->setTag("");
    }

    void run(char option) const
    {
        switch (option) {
        case 'A': setUp(); return;
        case 'B': open(); return;
        case 'C': play(); return;
        case 'D':
            if (const auto p = io.numbers(5, true))
                place(host, layer, element((*p)[0]), *p, 1);
            return;
        case 'E':
            if (const auto n = io.number())
                storePlace(io, host, layer, element(truncated(*n)));
            return;
        case 'F':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "BackColor", toInt32((*p)[1]));
            return;
        case 'G':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "BackStyle", kiv::wholeInRange((*p)[1], 0, 1));
            return;
        case 'H':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "Center", kiv::wholeInRange((*p)[1], 0, 1) != 0);
            return;
        case 'I':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "Visible", kiv::wholeInRange((*p)[1], 0, 1) != 0);
            return;
        case 'J':
            // 1 brings the clip to the front, 0 sends it to the back.
            if (const auto p = io.numbers(2, true))
                zOrder(element((*p)[0]), kiv::wholeInRange((*p)[1], 0, 1) == 1 ? 0 : 1);
            return;
        default: return;
        }
    }
};

}

void execAnimation(StatementIo& io, StatementHost& host, bool fixed)
{
    Animation { { io, host, fixed ? kind::Animation1 : kind::Animation, fixed ? Layer::Fixed : Layer::Sheet } }.run(io.option());
}

}

/*
 * Runs the animated-picture statement on numbered elements of the sheet or the fixed layer. The
 * tag doubles as the record of the loaded picture and as the mark of a free element: loading fills
 * it, while set-up and unloading empty it together with the file name. Playing and the search for
 * a free element both rely on that pairing, so the two have to change together.
 */
#include "runwindow/statements/pictures/animegif_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/control_pool.h"
#include "runwindow/statements/pictures/animated_elements.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"

namespace runwindow {

namespace {

struct AnimeGif : AnimatedElements {
    void setUp() const
    {
        AnimatedElements::setUp(6, [](forms::Control* e, const std::vector<double>& p) {
            // File name and tag are emptied together, so an element set up again counts as free
            // and does not play until a file is loaded.
            setProperty(e, "Filename", base::Text());
            if (e)
                e->setTag("");
            setProperty(e, "AutoSize", kiv::wholeInRange(p[5], 0, 1) != 0);
            setProperty(e, "speed", 50);
        });
    }

    void load() const
    {
        const auto file = fileOperands();
        if (!file)
            return;
        const auto& [e, path, named] = *file;
        // Any running animation is stopped before the file name changes under it.
        callElement(e, "Stop");
        zOrder(e, 0);
        setProperty(e, "Visible", true);
        setProperty(e, "Filename", named);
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
        switch (kiv::wholeInRange((*p)[1], 0, 2)) {
        case 0: callElement(e, "Stop"); return;
        case 1:
            // An element with an empty tag has no picture, so playing it does nothing.
            if (e && !e->tag().empty())
                callElement(e, "Play");
            return;
        // Mode 2 unloads the picture, which makes the element free for findFree again.
        default:
            callElement(e, "Stop");
            setProperty(e, "Filename", base::Text());
            if (e)
                e->setTag("");
            return;
        }
    }

    void findFree() const
    {
        for (int i = 0; i <= host.pool().upperBoundOfKind(kind); ++i) {
            const forms::Control* e = host.element(kind, i);
            if (e && e->tag().empty()) {
                // Two answers, a found flag and the element number, the second stored if the first
                // went through. With pictures in elements 0 and 1 and an empty tag on 2, the
                // script gets 1 and 2.
                if (io.storeNumber(1))
                    io.storeNumber(i);
                return;
            }
        }
        // The leading 0 tells "none free" apart from "element 0 is free", which gives 1 and 0.
        if (io.storeNumber(0))
            io.storeNumber(0);
    }

    void run(char option) const
    {
        switch (option) {
        case 'A': setUp(); return;
        case 'B': load(); return;
        case 'C': play(); return;
        case 'D':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "speed", kiv::wholeInRange((*p)[1], 0, 1000));
            return;
        case 'E':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "Visible", kiv::wholeInRange((*p)[1], 0, 1) != 0);
            return;
        case 'F': findFree(); return;
        case 'G':
            if (const auto n = io.number())
                storePlace(io, host, layer, element(truncated(*n)));
            return;
        case 'H':
            if (const auto p = io.numbers(5, true))
                place(host, layer, element((*p)[0]), *p, 1);
            return;
        case 'I':
            if (const auto n = io.number()) {
                const forms::Control* e = element(truncated(*n));
                io.storeText(e ? e->tag() : base::Text());
            }
            return;
        case 'J':
            // The value is passed on unchanged: 0 is the front and 1 the back, the reverse of
            // option J of the clip statement.
            if (const auto p = io.numbers(2, true))
                zOrder(element((*p)[0]), kiv::wholeInRange((*p)[1], 0, 1));
            return;
        default: return;
        }
    }
};

}

void execAnimeGif(StatementIo& io, StatementHost& host, bool fixed)
{
    AnimeGif { { io, host, fixed ? kind::Animat1 : kind::Animat, fixed ? Layer::Fixed : Layer::Sheet } }.run(io.option());
}

}

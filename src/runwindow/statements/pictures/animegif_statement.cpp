#include "runwindow/statements/pictures/animegif_statement.h"

#include "base/number_text.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/install_folder.h"
#include "forms/control.h"

#include <filesystem>

namespace runwindow {

namespace {

// An ordinary file that is not hidden.
bool showableFile(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path file = base::fileNamePath(path);
    return !path.empty() && std::filesystem::is_regular_file(file, error) && !error
        && !file.filename().string().starts_with('.');
}

struct AnimeGif {
    StatementIo& io;
    RunWindow& window;
    bool fixed;

    int kind() const { return fixed ? kind::Animat1 : kind::Animat; }
    Layer layer() const { return fixed ? Layer::Fixed : Layer::Sheet; }
    forms::Control* element(double n) { return window.ensuredElement(kind(), toInt32(n)); }

    void setUp()
    {
        const auto p = io.numbers(6, true);
        if (!p)
            return;
        forms::Control* e = element((*p)[0]);
        setProperty(e, "Filename", std::string());
        if (e)
            e->setTag("");
        place(window, layer(), e, *p, 1);
        setProperty(e, "AutoSize", clampedInt((*p)[5], 0, 1) != 0);
        setProperty(e, "speed", 50);
        zOrder(e, 0);
        setProperty(e, "Visible", true);
    }

    void load()
    {
        const auto n = io.number();
        if (!n)
            return;
        forms::Control* e = element(truncated(*n));
        const auto text = io.text();
        if (!text)
            return;
        const std::string path = kiv::trimSpaces(*text);
        if (!showableFile(path)) {
            io.storeNumber(0);
            return;
        }
        callMethod(e, "Stop");
        zOrder(e, 0);
        setProperty(e, "Visible", true);
        setProperty(e, "Filename", path);
        if (e)
            e->setTag(path);
        io.storeNumber(1);
    }

    static void callMethod(forms::Control* e, std::string_view method)
    {
        if (!e)
            return;
        std::vector<forms::Value> args;
        forms::Value result;
        e->call(method, args, result);
    }

    void play()
    {
        const auto p = io.numbers(2, true);
        if (!p)
            return;
        forms::Control* e = element((*p)[0]);
        switch (clampedInt((*p)[1], 0, 2)) {
        case 0: callMethod(e, "Stop"); return;
        case 1:
            if (e && !e->tag().empty())
                callMethod(e, "Play");
            return;
        default:
            callMethod(e, "Stop");
            setProperty(e, "Filename", std::string());
            if (e)
                e->setTag("");
            return;
        }
    }

    void findFree()
    {
        for (int i = 0; i <= window.pool().upperBoundOfKind(kind()); ++i) {
            const forms::Control* e = window.element(kind(), i);
            if (e && e->tag().empty()) {
                if (io.storeNumber(1))
                    io.storeNumber(i);
                return;
            }
        }
        if (io.storeNumber(0))
            io.storeNumber(0);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': setUp(); return;
        case 'B': load(); return;
        case 'C': play(); return;
        case 'D':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "speed", clampedInt((*p)[1], 0, 1000));
            return;
        case 'E':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "Visible", clampedInt((*p)[1], 0, 1) != 0);
            return;
        case 'F': findFree(); return;
        case 'G':
            if (const auto n = io.number())
                storePlace(io, window, layer(), element(truncated(*n)));
            return;
        case 'H':
            if (const auto p = io.numbers(5, true))
                place(window, layer(), element((*p)[0]), *p, 1);
            return;
        case 'I':
            if (const auto n = io.number()) {
                const forms::Control* e = element(truncated(*n));
                io.storeText(e ? e->tag() : std::string());
            }
            return;
        case 'J':
            if (const auto p = io.numbers(2, true))
                zOrder(element((*p)[0]), clampedInt((*p)[1], 0, 1));
            return;
        default: return;
        }
    }
};

}

void execAnimeGif(StatementIo& io, RunWindow& window, bool fixed)
{
    AnimeGif { io, window, fixed }.run(io.option());
}

}

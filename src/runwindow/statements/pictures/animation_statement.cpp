#include "runwindow/statements/pictures/animation_statement.h"

#include "base/number_text.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/install_folder.h"
#include "forms/control.h"

#include <filesystem>

namespace runwindow {

namespace {

// An ordinary file that is not hidden.
bool clipFile(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path file = base::fileNamePath(path);
    return !path.empty() && std::filesystem::is_regular_file(file, error) && !error
        && !file.filename().string().starts_with('.');
}

void clipCall(forms::Control* e, std::string_view method, std::vector<forms::Value> args = {})
{
    if (!e)
        return;
    forms::Value result;
    e->call(method, args, result);
}

struct Animation {
    StatementIo& io;
    RunWindow& window;
    bool fixed;

    int kind() const { return fixed ? kind::Animation1 : kind::Animation; }
    Layer layer() const { return fixed ? Layer::Fixed : Layer::Sheet; }
    forms::Control* element(double n) { return window.ensuredElement(kind(), toInt32(n)); }

    void setUp()
    {
        const auto p = io.numbers(7, true);
        if (!p)
            return;
        forms::Control* e = element((*p)[0]);
        place(window, layer(), e, *p, 1);
        setProperty(e, "BackColor", toInt32((*p)[5]));
        setProperty(e, "BackStyle", clampedInt((*p)[6], 0, 1));
        zOrder(e, 0);
        setProperty(e, "Visible", true);
    }

    void open()
    {
        const auto n = io.number();
        if (!n)
            return;
        forms::Control* e = element(truncated(*n));
        const auto text = io.text();
        if (!text)
            return;
        const std::string path = kiv::trimSpaces(*text);
        if (!clipFile(path)) {
            io.storeNumber(0);
            return;
        }
        if (e && !e->tag().empty()) {
            clipCall(e, "Stop");
            clipCall(e, "Close");
        }
        clipCall(e, "Open", { forms::Value(path) });
        if (e)
            e->setTag(path);
        io.storeNumber(1);
    }

    void play()
    {
        const auto p = io.numbers(2, true);
        if (!p)
            return;
        forms::Control* e = element((*p)[0]);
        const int mode = clampedInt((*p)[1], 0, 2);
        if (mode == 0) {
            clipCall(e, "Stop");
            return;
        }
        if (!e || e->tag().empty())
            return;
        if (mode == 1) {
            clipCall(e, "Play");
            return;
        }
        clipCall(e, "Stop");
        clipCall(e, "Close");
        e->setTag("");
    }

    void run(char option)
    {
        switch (option) {
        case 'A': setUp(); return;
        case 'B': open(); return;
        case 'C': play(); return;
        case 'D':
            if (const auto p = io.numbers(5, true))
                place(window, layer(), element((*p)[0]), *p, 1);
            return;
        case 'E':
            if (const auto n = io.number())
                storePlace(io, window, layer(), element(truncated(*n)));
            return;
        case 'F':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "BackColor", toInt32((*p)[1]));
            return;
        case 'G':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "BackStyle", clampedInt((*p)[1], 0, 1));
            return;
        case 'H':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "Center", clampedInt((*p)[1], 0, 1) != 0);
            return;
        case 'I':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "Visible", clampedInt((*p)[1], 0, 1) != 0);
            return;
        case 'J':
            // 1 brings the clip to the front, 0 sends it to the back.
            if (const auto p = io.numbers(2, true))
                zOrder(element((*p)[0]), clampedInt((*p)[1], 0, 1) == 1 ? 0 : 1);
            return;
        default: return;
        }
    }
};

}

void execAnimation(StatementIo& io, RunWindow& window, bool fixed)
{
    Animation { io, window, fixed }.run(io.option());
}

}

/*
 * Reads key states, waits on keys and keeps two tables: free numbers by key code in a
 * function-local static, and key bindings held by the host's key input. Option pairs such as B and
 * C do the same work and differ in how the code arrives, as a number or as the first character of
 * a text. The waiting options handle window messages on each turn and give up when the program
 * stops, so window events are handled while a statement is still in progress.
 */
#include "runwindow/statements/input/keyboard_statement.h"

#include "base/number_text.h"
#include "base/text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/input/key_input.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"

#include <array>
#include <functional>
#include <limits>

namespace runwindow {

namespace {

// The free numbers a program keeps by key code.
std::array<double, 257>& keyValues()
{
    // The 257 entries cover indexes 0 to 256, the range the numeric options let through; an index
    // taken from text ends at 255.
    static std::array<double, 257> table {};
    return table;
}

struct Keyboard {
    StatementIo& io;
    StatementHost& host;
    KeyInput& keys = host.keys();

    // The first key code 2..255 whose state is not 0, or 0.
    int scan()
    {
        // The lowest code wins when several keys have a state other than 0.
        for (int code = 2; code <= 255; ++code)
            if (keys.readKeyState(code) != 0)
                return code;
        return 0;
    }

    // Lets the window work until the key is found or the program stops.
    int waitFor(const std::function<int()>& found)
    {
        while (host.programRunning()) {
            // Messages are handled before each test, so the first test already sees fresh input.
            // The callback must return 0 for as long as the wait should go on.
            host.pumpMessages();
            if (const int code = found())
                return code;
        }
        return 0;
    }

    // Needs a text that is not empty; callers deal with the empty case first. The byte is taken as
    // unsigned, so characters above 127 still give a positive index. With upper set, "a" gives 65
    // instead of 97.
    static int firstCode(const base::Text& text, bool upper)
    {
        const unsigned char c = static_cast<unsigned char>(text[0]);
        return upper ? static_cast<unsigned char>(base::upperCase(std::string(1, char(c)))[0]) : c;
    }

    std::optional<int> number(int low, int high)
    {
        const auto v = io.numbers(1, true);
        if (!v)
            return std::nullopt;
        return kiv::wholeInRange((*v)[0], low, high);
    }

    void keyState(bool fromText)
    {
        int code = 0;
        if (fromText) {
            const auto text = io.text();
            if (!text)
                return;
            if (text->empty()) {
                io.storeNumber(0);
                return;
            }
            // Upper case makes "a" and "A" ask for the same key.
            code = firstCode(*text, true);
        } else if (const auto n = number(0, 256)) {
            code = *n;
        } else {
            return;
        }
        io.storeNumber(keys.readKeyState(code));
    }

    void waitKey(bool fromText)
    {
        int code = 0;
        if (fromText) {
            const auto text = io.text();
            // An empty text names no key, so the statement ends without waiting.
            if (!text || text->empty())
                return;
            code = firstCode(*text, true);
        } else if (const auto n = number(0, 256)) {
            code = *n;
        } else {
            return;
        }
        waitFor([&] { return keys.readKeyState(code) != 0 ? 1 : 0; });
    }

    void setValue(bool fromText)
    {
        int index = 0;
        if (fromText) {
            const auto text = io.text();
            if (!text)
                return;
            // Read before the test for an empty text, so that both operands are used up in either
            // case.
            const auto value = io.number();
            if (!value || text->empty())
                return;
            // The case is kept here, unlike in the key state options: "a" sets entry 97 and "A"
            // entry 65.
            keyValues()[std::size_t(firstCode(*text, false))] = *value;
            return;
        }
        const auto v = io.numbers(2, false);
        if (!v)
            return;
        index = kiv::wholeInRange((*v)[0], 0, 256);
        keyValues()[std::size_t(index)] = (*v)[1];
    }

    void readValue(bool fromText)
    {
        if (fromText) {
            const auto text = io.text();
            if (text)
                io.storeNumber(text->empty() ? 0 : keyValues()[std::size_t(firstCode(*text, false))]);
            return;
        }
        if (const auto n = number(0, 256))
            io.storeNumber(keyValues()[std::size_t(*n)]);
    }

    void bind()
    {
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        KeyBinding& b = keys.bindings[std::size_t(kiv::wholeInRange((*v)[0], 0, 100))];
        // Converting a double outside the 16-bit range would be undefined, so such a value leaves
        // its field as it was. The two fields are tested separately: 40000 and 5 change only the
        // argument.
        auto fits = [](double x) { return x >= -32768 && x <= 32767; };
        if (fits((*v)[1]))
            b.key = std::int16_t((*v)[1]);
        if (fits((*v)[2]))
            b.argument = std::int16_t((*v)[2]);
    }
};

}

void clearKeyValues()
{
    // Stops before entry 256, which keeps its number; option K clears that one too.
    std::fill(keyValues().begin(), keyValues().begin() + 256, 0.0);
}

void execKeyboard(StatementIo& io, StatementHost& host)
{
    Keyboard k { io, host };
    switch (io.option()) {
    case 'A': io.storeNumber(k.scan()); break;
    case 'B': k.keyState(false); break;
    case 'C': k.keyState(true); break;
    case 'D':
        // A 0 means the program stopped during the wait, and then nothing is stored.
        if (const int code = k.waitFor([&] { return k.scan(); }))
            io.storeNumber(code);
        break;
    case 'E': k.waitKey(false); break;
    case 'F': k.waitKey(true); break;
    case 'G': k.setValue(false); break;
    case 'H': k.setValue(true); break;
    case 'I': k.readValue(false); break;
    case 'J': k.readValue(true); break;
    case 'K': keyValues().fill(0); break;
    case 'L':
        // 0 and 256 both give the character with code 0, so the result is one character long for
        // any number.
        if (const auto n = k.number(0, 256))
            io.storeText(base::Text(1, char(*n == 256 ? 0 : *n)));
        break;
    case 'M':
        if (const auto text = io.text())
            io.storeNumber(text->empty() ? 0 : Keyboard::firstCode(*text, false));
        break;
    case 'N':
        // Resets the mode and the bindings but keeps lastKeyNumber, which option T clears.
        k.keys.mode = 0;
        k.keys.bindings = {};
        break;
    case 'O':
        if (const auto n = k.number(0, 2))
            k.keys.mode = std::int16_t(*n);
        break;
    case 'P': io.storeNumber(k.keys.mode); break;
    case 'Q': io.storeNumber(k.keys.lastKeyNumber); break;
    case 'R': k.bind(); break;
    case 'S':
        if (const auto n = k.number(0, 100)) {
            const KeyBinding& b = k.keys.bindings[std::size_t(*n)];
            if (io.storeNumber(b.key))
                io.storeNumber(b.argument);
        }
        break;
    case 'T': k.keys.lastKeyNumber = 0; break;
    case 'U':
        // The window's own key tracking sees a key go up only while its events are handled.
        while (host.programRunning() && k.scan() != 0)
            host.pumpMessages();
        break;
    case 'V':
        if (const auto n = k.number(0, 1))
            host.windowControl().setProperty("KeyPreview", *n == 1);
        break;
    default: break;
    }
}

}

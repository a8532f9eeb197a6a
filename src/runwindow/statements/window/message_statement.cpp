/*
 * Drives the message panel from one option letter: it reads operands, sets properties on the
 * panel's parts and, where the option opens a kind of message, switches the panel's state. Message
 * texts go to the caption of the body, and typed text lives in the input line. Options K and M
 * open a question or an input and reset the user's choice; L and S later read back the choice and
 * the typed line. The panel belongs to the window, so what one statement sets is there for the
 * next.
 */
#include "runwindow/statements/window/message_statement.h"

#include "runwindow/handler_tag.h"
#include "runwindow/message_panel.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/number_text.h"
#include "common/window_shape.h"
#include "forms/control.h"

#include <QCoreApplication>

#include <cmath>

namespace runwindow {

namespace {

using Part = MessagePanel::Part;
using State = MessagePanel::State;

struct Message {
    StatementIo& io;
    RunWindow& window;
    // Initialised from window, so it must stay declared after it. execMessage supplies only the
    // first two members and leaves this one to its default.
    MessagePanel& panel = window.messagePanel();

    forms::Control* part(Part p) const { return panel.part(p); }
    forms::Control* body() const { return part(MessagePanel::Body); }

    // Reads one number, cuts its fraction and limits it: with 0 and 4, an operand of 7.8 gives 4.
    // An empty result means the read failed, and the callers then stop.
    std::optional<int> clamped(int low, int high)
    {
        const auto v = io.number();
        if (!v)
            return std::nullopt;
        return kiv::wholeInRange(truncated(*v), low, high);
    }

    // The number of option C: whole when the run shows no decimals, else rounded to them.
    base::Text numberText(double value) const
    {
        const int decimals = io.numberDecimals();
        if (decimals <= 0)
            return base::Text(kiv::wholeNumberText(value));
        return io.numberShown(value);
    }

    void showText(State state)
    {
        if (const auto text = io.text()) {
            setProperty(body(), "Caption", *text);
            // The state changes once the caption is in place, so the panel switches with the new
            // text.
            panel.setState(state);
        }
    }

    void colours()
    {
        // Numbers 0 to 3 colour the body and both buttons alike. Numbers 4 and 5 colour the input
        // line.
        const auto c = io.numbers(6, true);
        if (!c)
            return;
        auto colour = [&](std::size_t i) -> std::optional<std::int32_t> {
            return kiv::truncateToInt32((*c)[i]);
        };
        auto set = [&](forms::Control* element, const char* property, std::size_t i) {
            // An empty colour skips just this property, so the remaining colours are still
            // applied.
            if (const auto value = colour(i))
                setProperty(element, property, static_cast<double>(*value));
        };
        for (Part p : { MessagePanel::Body, MessagePanel::FirstButton, MessagePanel::SecondButton }) {
            set(part(p), "BackColor", 0);
            set(part(p), "Color", 1);
            set(part(p), "MouseOnColor", 2);
            set(part(p), "ForeColor", 3);
        }
        set(part(MessagePanel::InputLine), "BackColor", 4);
        set(part(MessagePanel::InputLine), "ForeColor", 5);
        // The progress bar reuses two of the numbers in its own way: number 3, the text colour
        // elsewhere, becomes its background, and number 1 its bar. Both must be present, because
        // the call sets them together.
        if (const auto back = colour(3), bar = colour(1); back && bar && part(MessagePanel::ProgressBar))
            common::SetProgressBarColours(*part(MessagePanel::ProgressBar), static_cast<std::uint32_t>(*back),
                static_cast<std::uint32_t>(*bar));
    }

    void font()
    {
        const auto name = io.text();
        if (!name)
            return;
        const auto size = io.number();
        if (!size)
            return;
        const auto style = clamped(0, 4);
        if (!style)
            return;
        const auto flag = clamped(0, 1);
        if (!flag)
            return;
        // Reached only when all four operands were read, so a failed read leaves the font as it
        // was. Name and size go to the body alone, while the style below goes to the input line
        // too.
        setProperty(body(), "FontName", trimSpaces(*name));
        setProperty(body(), "FontSize", truncated(*size));
        forms::Control* input = part(MessagePanel::InputLine);
        for (forms::Control* c : { body(), input }) {
            // Style 0 clears all four attributes and ignores the flag. The others set one
            // attribute and leave the rest, so bold italic takes two statements: style 2 and then
            // style 3, each with flag 1.
            switch (*style) {
            case 0:
                for (const char* attribute : { "FontStrikethru", "FontBold", "FontItalic", "FontUnderline" })
                    setProperty(c, attribute, false);
                break;
            case 1: setProperty(c, "FontStrikethru", *flag == 1); break;
            case 2: setProperty(c, "FontBold", *flag == 1); break;
            case 3: setProperty(c, "FontItalic", *flag == 1); break;
            default: setProperty(c, "FontUnderline", *flag == 1); break;
            }
        }
        panel.centreInputLine();
        refresh(body());
    }

    void run(char option)
    {
        switch (option) {
        case 'A': showText(State::Message); return;
        case 'B':
            // Unlike A, this keeps the panel's state and only replaces and repaints the text.
            if (const auto text = io.text()) {
                setProperty(body(), "Caption", *text);
                refresh(body());
            }
            return;
        case 'C': {
            const auto text = io.text();
            if (!text)
                return;
            const auto number = io.number();
            if (!number)
                return;
            // In a run that shows no decimals, the text Total and the number 12 give "Total : 12".
            setProperty(body(), "Caption", *text + " : " + numberText(*number));
            panel.setState(State::Message);
            return;
        }
        case 'D': {
            const auto r = io.numbers(4, true);
            if (!r)
                return;
            place(window, Layer::Fixed, body(), *r, 0);
            // Only the body is placed from the operands, so the layout has to run again for the
            // other parts to follow it.
            panel.layOut(Halving::Exact);
            return;
        }
        case 'E': colours(); return;
        case 'F': font(); return;
        case 'G':
            if (const auto mode = clamped(0, 4))
                panel.setState(static_cast<State>(*mode));
            return;
        case 'H':
            if (const auto front = clamped(0, 1))
                for (int p = 0; p < MessagePanel::PartCount; ++p)
                    zOrder(part(static_cast<Part>(p)), *front == 1 ? 0 : 1);
            return;
        case 'I':
            if (const auto on = clamped(0, 1))
                for (int p = 0; p < MessagePanel::PartCount; ++p)
                    setProperty(part(static_cast<Part>(p)), "Enabled", *on == 1);
            return;
        case 'J': {
            // The number becomes a Part by a plain cast, so renumbering that enum would bind a
            // program's handlers to other elements.
            const auto element = clamped(0, 3);
            if (!element)
                return;
            const auto handler = io.numbers(2, true);
            if (handler)
                bindHandlerTag(part(static_cast<Part>(*element)), (*handler)[0], (*handler)[1]);
            return;
        }
        case 'K':
            if (const auto text = io.text()) {
                setProperty(body(), "Caption", *text);
                panel.setState(State::Question);
                // Drops an earlier answer, so option L does not report it for this question.
                panel.resetChoice();
            }
            return;
        case 'L': io.storeNumber(panel.choice()); return;
        case 'M': {
            const auto text = io.text();
            if (!text)
                return;
            setProperty(body(), "Caption", base::Text());
            forms::Control* input = part(MessagePanel::InputLine);
            setProperty(input, "Text", *text);
            // Read after the caption and the text have been set, so a failed read here keeps those
            // two changes but does not switch the state.
            const auto masked = clamped(0, 1);
            if (!masked)
                return;
            setProperty(input, "PasswordChar", *masked == 1 ? "*" : "");
            panel.setState(State::Input);
            panel.focusInput();
            // Pending events are handled before the reset, so a choice made by input that was
            // already waiting is dropped and not taken as the answer.
            QCoreApplication::processEvents();
            panel.resetChoice();
            return;
        }
        case 'N': {
            const auto v = io.numbers(2, true);
            if (!v)
                return;
            const auto caption = io.text();
            if (!caption)
                return;
            // A first number of 1 or more picks the second button, and 0 or less the first.
            forms::Control* button = part(kiv::ClampValue((*v)[0], 0, 1) == 1 ? MessagePanel::SecondButton : MessagePanel::FirstButton);
            setProperty(button, "Width", (*v)[1]);
            setProperty(button, "Caption", *caption);
            panel.refitRightSide();
            return;
        }
        case 'O': {
            const auto v = io.numbers(2, true);
            if (!v)
                return;
            // 0 means both buttons, 1 the input line and 2 the progress bar. 3 changes no height,
            // but the tops are still centred below.
            const int which = kiv::wholeInRange((*v)[0], 0, 3);
            const double height = (*v)[1];
            auto setHeight = [&](Part p) { setProperty(part(p), "Height", height); };
            switch (which) {
            case 0: setHeight(MessagePanel::FirstButton); setHeight(MessagePanel::SecondButton); break;
            case 1: setHeight(MessagePanel::InputLine); break;
            case 2: setHeight(MessagePanel::ProgressBar); break;
            default: break;
            }
            panel.centreTops();
            return;
        }
        case 'P': {
            const auto v = io.numbers(3, true);
            if (!v)
                return;
            setProperty(body(), "Enabled", false);
            setProperty(body(), "Caption", base::Text());
            panel.setState(State::Progress);
            forms::Control* bar = part(MessagePanel::ProgressBar);
            // The limits are set before the value, so the value meets the new range and not that
            // of an earlier progress message.
            setProperty(bar, "Min", (*v)[0]);
            setProperty(bar, "Max", (*v)[1]);
            setProperty(bar, "Value", (*v)[2]);
            refresh(bar);
            return;
        }
        case 'Q': {
            const auto v = io.numbers(1, true);
            if (!v)
                return;
            forms::Control* bar = part(MessagePanel::ProgressBar);
            // Limited to the bar's own range as set by option P: on a bar from 0 to 100, 120 shows
            // as 100.
            setProperty(bar, "Value", kiv::ClampValue((*v)[0], numberProperty(bar, "Min"), numberProperty(bar, "Max")));
            refresh(bar);
            return;
        }
        case 'R': {
            const auto inViewport = clamped(0, 1);
            if (!inViewport)
                return;
            forms::Control* b = body();
            if (*inViewport == 1) {
                const forms::Control* v = window.viewport();
                // The viewport's own position is added to the centring offset: a viewport at x 100
                // and 600 wide puts a body 200 wide at x 300. The other parts then follow through
                // the layout.
                b->move(v->x() + (v->width() - b->width()) / 2, v->y() + (v->height() - b->height()) / 2);
                panel.layOut(Halving::Exact);
            } else {
                panel.centre(window.clientWidth(), window.clientHeight());
            }
            return;
        }
        case 'S': io.storeText(textProperty(part(MessagePanel::InputLine), "Text")); return;
        default: return;
        }
    }
};

}

void execMessage(StatementIo& io, RunWindow& window)
{
    Message { io, window }.run(io.option());
}

}

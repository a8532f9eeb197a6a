#pragma once

// The run window's message panel: a body that shows a message, two buttons, an input line and a
// progress bar, all on the window itself. A click (or Enter in the input line) runs the
// procedure of the element's HandlerTag once and records which part the user chose.

#include "base/text_encoding.h"
#include "runwindow/sheet_pages.h"

#include <cstdint>

namespace forms {
class Control;
class Event;
class Form;
}

namespace runwindow {

class RunSession;

class MessagePanel {
public:
    enum Part { Body, FirstButton, SecondButton, InputLine, ProgressBar, PartCount };
    // The panel's states: which parts show, whether the body answers, which come to the front.
    enum class State { Hidden, Message, Question, Input, Progress };

    explicit MessagePanel(forms::Form& window);

    forms::Control* part(Part p) const { return m_parts[p]; }
    // The part a control is, or PartCount.
    Part partOf(const forms::Control& control) const;

    // Centres the body in the client area and lays the other parts out on it.
    void centre(int clientWidth, int clientHeight);
    void layOut(Halving halving);
    // Every part hidden, the body enabled again.
    void hide();
    void setState(State state);
    // The input line centred on the body again, from the body's top and height.
    void centreInputLine();
    // Every part's top centred on the body again (the second button level with the first).
    void centreTops();
    // The second button against the body's right edge, the input line up to it.
    void refitRightSide();
    void focusInput();
    // The message state: the body shows the text, enabled and in front; the other parts hidden.
    void showMessage(base::TextView text);

    // A click on the body or a button, or Enter in the input line.
    void answer(Part part, RunSession& session);

    // 0 none, 1 first button, 2 second button, 3 body, 4 Enter in the input line.
    std::int16_t choice() const { return m_choice; }
    void resetChoice() { m_choice = 0; }

private:
    forms::Control* m_parts[PartCount] {};
    std::int16_t m_choice = 0;
};

}

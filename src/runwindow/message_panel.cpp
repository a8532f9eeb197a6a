/*
 * Builds the five controls of the panel on the window, all hidden, and then only moves, resizes,
 * shows and hides them. The body is the reference for the rest: positions are worked out from its
 * current place and size, so it must be moved or resized before the other parts are laid out.
 * setState decides what shows and what lies in front. answer closes the panel, hands the clicked
 * part's tag to the RunSession and keeps the choice for later reading.
 */
#include "runwindow/message_panel.h"

#include "runwindow/handler_tag.h"
#include "runwindow/run_session.h"
#include "runwindow/statements/sheet_protocol.h"

#include "controls/flat_button.h"
#include "forms/form.h"
#include "forms/progress_bar.h"
#include "forms/text_box.h"

#include "base/number_text.h"

#include <QLineEdit>

namespace runwindow {

namespace {

// Makes a hidden button with the tag 0:0, the same value answer puts back once a tag is used up.
// It gets a size but no position; layOut or centre supplies that.
controls::FlatBtn* makeButton(forms::Form& window, const char* name, int width, int height, double pointSize,
    const char* caption)
{
    auto* button = window.add<controls::FlatBtn>(name);
    button->resize(width, height);
    button->setProperty("FontName", "Arial");
    button->setProperty("FontSize", pointSize);
    button->setProperty("Caption", caption);
    button->setProperty("ForeColor", 0);
    button->setTag("0:0");
    button->setVisible(false);
    return button;
}

}

MessagePanel::MessagePanel(forms::Form& window)
{
    m_parts[Body] = makeButton(window, "msglpa", 521, 49, 6.75, "");
    m_parts[FirstButton] = makeButton(window, "msglpa1", 60, 21, 8.25, "--");
    m_parts[SecondButton] = makeButton(window, "msglpa2", 60, 21, 8.25, "--");
    auto* input = window.add<forms::TextBox>("msglpa3");
    input->resize(377, 21);
    input->setProperty("BackColor", 0xFFFFFF);
    input->setProperty("ForeColor", 0);
    input->setProperty("Alignment", 2);
    input->setProperty("FontName", "Arial");
    input->setProperty("FontSize", 9);
    input->setTag("0:0");
    input->setVisible(false);
    m_parts[InputLine] = input;
    // The progress bar gets no tag, since answer turns it away before reading one.
    auto* progress = window.add<forms::ProgressBar>("msglpa4");
    progress->resize(505, 21);
    progress->setVisible(false);
    m_parts[ProgressBar] = progress;
}

// Compares addresses, so a control inside a part, such as the line edit of the input line, is not
// recognised as that part.
MessagePanel::Part MessagePanel::partOf(const forms::Control& control) const
{
    for (int p = 0; p < PartCount; ++p)
        if (m_parts[p] == &control)
            return static_cast<Part>(p);
    return PartCount;
}

void MessagePanel::centre(int clientWidth, int clientHeight)
{
    forms::Control* body = m_parts[Body];
    const Rect r = centreInClientArea(clientWidth, clientHeight, body->width(), body->height());
    // The body moves first because layOut reads its position back from the control.
    body->move(r.left, r.top);
    layOut(Halving::Whole);
}

void MessagePanel::layOut(Halving halving)
{
    const forms::Control* body = m_parts[Body];
    // Sizes come from the live controls, so a part resized earlier keeps its height here. The
    // fallback serves a part that is null.
    auto sizeOf = [this](Part p, int fallbackWidth) {
        const forms::Control* c = m_parts[p];
        return c ? std::pair { c->width(), c->height() } : std::pair { fallbackWidth, 21 };
    };
    MessagePanelSizes sizes;
    std::tie(sizes.buttonWidth, sizes.buttonHeight) = sizeOf(FirstButton, 60);
    std::tie(sizes.secondButtonWidth, sizes.secondButtonHeight) = sizeOf(SecondButton, 60);
    sizes.inputHeight = sizeOf(InputLine, 377).second;
    sizes.progressHeight = sizeOf(ProgressBar, 505).second;
    const MessagePanelLayout layout
        = layOutMessagePanel({ body->x(), body->y(), body->width(), body->height() }, sizes, halving);
    // Buttons are only moved. The input line and the progress bar also take the width of the
    // layout but keep their own height.
    auto put = [this](Part p, const Rect& r, bool sized) {
        if (forms::Control* c = m_parts[p]) {
            c->move(r.left, r.top);
            if (sized)
                c->resize(r.width, c->height());
        }
    };
    put(FirstButton, layout.firstButton, false);
    put(SecondButton, layout.secondButton, false);
    put(InputLine, layout.inputLine, true);
    put(ProgressBar, layout.progressBar, true);
}

void MessagePanel::hide()
{
    for (forms::Control* c : m_parts)
        if (c)
            c->setVisible(false);
    setProperty(m_parts[Body], "Enabled", true);
}

void MessagePanel::showMessage(base::TextView text)
{
    setProperty(m_parts[Body], "Caption", base::Text(text));
    setState(State::Message);
}

void MessagePanel::setState(State state)
{
    if (state == State::Hidden) {
        hide();
        return;
    }
    struct Shown {
        bool firstButton, secondButton, inputLine, progressBar;
    };
    // One row for each state, in the order of the fields. Message falls to the last row, where the
    // body stands alone.
    const Shown shown = state == State::Question ? Shown { true, true, false, false }
        : state == State::Input                  ? Shown { false, true, true, false }
        : state == State::Progress               ? Shown { false, false, false, true }
                                                 : Shown { false, false, false, false };
    forms::Control* body = m_parts[Body];
    body->setVisible(true);
    // The body is enabled for a message and disabled for a question or an input. Progress leaves
    // it as the previous state had it.
    if (state == State::Message)
        setProperty(body, "Enabled", true);
    else if (state != State::Progress)
        setProperty(body, "Enabled", false);
    m_parts[FirstButton]->setVisible(shown.firstButton);
    m_parts[SecondButton]->setVisible(shown.secondButton);
    m_parts[InputLine]->setVisible(shown.inputLine);
    m_parts[ProgressBar]->setVisible(shown.progressBar);
    // The body covers the area of the other parts, so it is raised first and the showing parts
    // after it; the other way round it would hide them. isVisibleTo asks about the part relative
    // to the window, so this also works before the window itself is shown.
    body->raise();
    for (Part p : { FirstButton, SecondButton, InputLine, ProgressBar })
        if (m_parts[p]->isVisibleTo(body->parentWidget()))
            m_parts[p]->raise();
}

namespace {

// Halves round to the even number: a body 49 high and a part 21 high give an offset of 14, and a
// part 20 high gives 14.5, which also becomes 14. A part taller than the body gets a top above it.
int centredTop(const forms::Control* body, const forms::Control* part)
{
    return body->y() + static_cast<int>(kiv::roundHalfEven((body->height() - part->height()) / 2.0));
}

}

void MessagePanel::centreInputLine()
{
    forms::Control* input = m_parts[InputLine];
    input->move(input->x(), centredTop(m_parts[Body], input));
}

void MessagePanel::centreTops()
{
    const forms::Control* body = m_parts[Body];
    forms::Control* first = m_parts[FirstButton];
    first->move(first->x(), centredTop(body, first));
    // Takes the first button's new top rather than its own centre, so the two stay level even with
    // different heights.
    m_parts[SecondButton]->move(m_parts[SecondButton]->x(), first->y());
    centreInputLine();
    forms::Control* bar = m_parts[ProgressBar];
    bar->move(bar->x(), centredTop(body, bar));
}

// With a body 521 wide and a second button 60 wide, the button starts 453 from the body's left and
// the input line becomes 437 wide. An input line that starts 8 in then ends at 445, 8 short of the
// button. The lower limit of 0 keeps a narrow body from giving a negative width.
void MessagePanel::refitRightSide()
{
    const forms::Control* body = m_parts[Body];
    forms::Control* second = m_parts[SecondButton];
    second->move(body->x() + body->width() - second->width() - 8, second->y());
    forms::Control* input = m_parts[InputLine];
    input->resize(std::max(0, body->width() - second->width() - 24), input->height());
}

void MessagePanel::focusInput()
{
    if (auto* edit = m_parts[InputLine]->findChild<QLineEdit*>())
        edit->setFocus();
}

// The part must not be PartCount, because it indexes the array before any test. A blank tag leaves
// the panel open, while 0:0 is not blank and so still closes it and records a choice.
void MessagePanel::answer(Part part, RunSession& session)
{
    static constexpr std::int16_t choices[PartCount] = { 3, 1, 2, 4, 0 };
    forms::Control* element = m_parts[part];
    if (!element || part == ProgressBar || trimSpaces(element->tag()).empty())
        return;
    const HandlerTag tag = parseHandlerTag(element->tag());
    // The tag is cleared and the panel hidden before the procedure runs, so that procedure can set
    // up and show the panel again without its work being undone here.
    element->setTag("0:0");
    hide();
    session.forward(tag.key, tag.argument);
    // Stored after forward returns, so the procedure itself still reads the earlier choice. It is
    // stored even when forward runs nothing because another procedure is busy.
    m_choice = choices[part];
}

}

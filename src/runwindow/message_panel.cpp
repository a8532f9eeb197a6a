#include "runwindow/message_panel.h"

#include "runwindow/handler_tag.h"
#include "runwindow/run_session.h"
#include "runwindow/statements/sheet_protocol.h"

#include "controls/flat_button.h"
#include "forms/form.h"
#include "forms/text_box.h"

namespace runwindow {

namespace {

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
    input->setTag("0:0");
    input->setVisible(false);
    m_parts[InputLine] = input;
}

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
    body->move(r.left, r.top);
    layOut(Halving::Whole);
}

void MessagePanel::layOut(Halving halving)
{
    const forms::Control* body = m_parts[Body];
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

void MessagePanel::showMessage(std::string_view text)
{
    for (int p = FirstButton; p < PartCount; ++p)
        if (m_parts[p])
            m_parts[p]->setVisible(false);
    forms::Control* body = m_parts[Body];
    setProperty(body, "Caption", std::string(text));
    setProperty(body, "Enabled", true);
    body->setVisible(true);
    body->raise();
}

void MessagePanel::answer(Part part, RunSession& session)
{
    static constexpr std::int16_t choices[PartCount] = { 3, 1, 2, 4, 0 };
    forms::Control* element = m_parts[part];
    if (!element || part == ProgressBar)
        return;
    const HandlerTag tag = parseHandlerTag(element->tag());
    element->setTag("0:0");
    hide();
    session.forward(tag.key, tag.argument);
    m_choice = choices[part];
}

}

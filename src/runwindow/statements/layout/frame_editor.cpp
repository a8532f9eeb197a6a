#include "runwindow/statements/layout/frame_editor.h"

#include "base/leading_number.h"
#include "base/number_text.h"

#include "layout/frame_list.h"
#include "layout/layout_state.h"
#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/layout/page_renderer.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "forms/picture_box.h"
#include "forms/text_box.h"

namespace runwindow {

namespace {

constexpr const char* editorName = "EDitpao";

// The frame an open edit works on: the position of the tag, and its key when
// the edit opened, so that a list changed meanwhile writes into no other frame.
struct EditedFrame {
    int box = 0;
    int position = 0;
    std::string key;
};

EditedFrame& editedFrame(StatementHost& host)
{
    return host.familyStates().get<EditedFrame>();
}

}

forms::Control* frameEditor(StatementHost& host, layout::LayoutState& state)
{
    if (forms::Control* editor = host.namedControl(editorName))
        return editor;
    auto* editor = host.addControl<forms::TextBox>(editorName, -1, host.sheet());
    if (!editor)
        return nullptr;
    editor->setVisible(false);
    editor->setTag("0:0");
    editor->on("KeyPress", [&host, &state](forms::Event& event) {
        if (event.args.empty() || event.args[0].toInt() != 13 || state.frames.empty())
            return;
        event.args[0] = 0;
        commitFrameEditor(host, state);
    });
    return editor;
}

void openFrameEditor(StatementHost& host, layout::LayoutState& state, int box, int position)
{
    forms::Control* editor = frameEditor(host, state);
    forms::PictureBox* picture = pictureFrame(host, box);
    if (!editor || !picture || position < 1 || position > static_cast<int>(state.frames.size()))
        return;
    const layout::Frame& f = state.frames[static_cast<size_t>(position - 1)];
    editedFrame(host) = { box, position, f.key };
    editor->setTag(base::TextView(std::to_string(box) + ":" + std::to_string(position)));
    // The picture frame's Left holds the sheet page's offset already.
    editor->setProperty("Left", picture->property("Left").toNumber() + f.left + 2);
    editor->setProperty("Top", picture->property("Top").toNumber() + f.top + 3);
    editor->setProperty("Width", static_cast<double>(f.width) - 1);
    editor->setProperty("Height", static_cast<double>(f.height) - 1);
    editor->setProperty("BackColor", static_cast<double>(static_cast<std::uint32_t>(f.fillColor)));
    editor->setProperty("MaxLength", f.editMaxLength);
    editor->setProperty("ForeColor", static_cast<double>(static_cast<std::uint32_t>(f.textColor)));
    if (!f.fontName.empty())
        editor->setProperty("FontName", f.fontName);
    editor->setProperty("FontBold", f.fontBold == 1);
    editor->setProperty("FontItalic", f.fontItalic == 1);
    editor->setProperty("FontUnderline", f.fontUnderline == 1);
    if (f.fontSize > 0)
        editor->setProperty("FontSize", f.fontSize);
    editor->setProperty("Text", f.text);
    editor->setVisible(true);
    editor->raise();
    editor->setFocus();
}

void closeFrameEditor(StatementHost& host, layout::LayoutState& state)
{
    forms::Control* editor = frameEditor(host, state);
    if (!editor)
        return;
    editor->setVisible(false);
    editor->setProperty("Text", "");
    editor->setTag("0:0");
    editor->setProperty("MaxLength", 0);
    editedFrame(host) = {};
}

void commitFrameEditor(StatementHost& host, layout::LayoutState& state)
{
    forms::Control* editor = frameEditor(host, state);
    if (!editor)
        return;
    const base::Text& tag = editor->tag();
    const int box = kiv::wholeInRange(base::leadingNumber(tag.substr(0, tag.find(':')), kiv::TextNumber), 0, 24);
    const EditedFrame edited = editedFrame(host);
    int position = edited.position;
    if (position < 1 || position > static_cast<int>(state.frames.size())
        || state.frames[static_cast<size_t>(position - 1)].key != edited.key)
        position = layout::findFrame(state.frames, edited.key);
    if (position > 0)
        state.frames[static_cast<size_t>(position - 1)].text = base::Text(editor->property("Text").toText());
    PageRender render;
    render.box = box;
    render.page = state.boxPages.page[static_cast<size_t>(box)];
    render.drawLayer = state.boxPages.layer[static_cast<size_t>(box)];
    render.mode = 3;
    render.clearColor = 1;
    renderLayoutPage(host, state, render);
    closeFrameEditor(host, state);
}

}

// PAO: builds and edits the frame list, draws a page into a picture frame, and
// saves and loads the list as a frame file or one frame as a line.

#include "runwindow/statements/layout/layout_statements.h"

#include "runwindow/statements/layout/layout_files.h"

#include "base/number_text.h"
#include "kiv/engine/script_path.h"

#include "base/text.h"
#include "layout/frame_line.h"
#include "layout/frame_list.h"
#include "layout/layout_state.h"
#include "runwindow/statements/layout/layout_operands.h"
#include "runwindow/statements/layout/page_renderer.h"
#include "runwindow/statements/statement_io.h"

#include <QCoreApplication>

namespace runwindow {

using namespace layout_operands;

namespace {

// Lives for one statement. Most options name a frame by page and number, look it up through
// frameOperands and then read or change it in place; setters mostly store no result, so a missing
// frame passes silently there.
struct Pao {
    StatementIo& io;
    StatementHost& host;
    layout::LayoutState& state;

    // The frame of the page and number operands, nullptr when none.
    layout::Frame* frameOf(const std::vector<double>& v)
    {
        // Positions count from 1 and 0 means not found, so position 3 is element 2. The pointer
        // leads into the vector and is good only until the list grows, shrinks or is replaced.
        const int position = layout::findFrame(state.frames, layout::makeFrameKey(pageNumber(v[0]), pageNumber(v[1])));
        return position == 0 ? nullptr : &state.frames[static_cast<size_t>(position - 1)];
    }

    // Page and number read, then the frame they name.
    std::optional<layout::Frame*> frameOperands(int count, std::vector<double>& values)
    {
        // Two kinds of failure are kept apart: an empty optional means the operands could not be
        // read and the statement ends, a null pointer inside means there is no such frame. values
        // receives all the numbers, page and frame number at 0 and 1, the option's own from 2 on.
        auto v = io.numbers(count, true);
        if (!v)
            return std::nullopt;
        values = *v;
        return frameOf(values);
    }

    // Stops at the first variable that cannot be stored; those before it keep their new values.
    bool storeNumbers(std::initializer_list<double> values)
    {
        for (const double v : values)
            if (!io.storeNumber(v))
                return false;
        return true;
    }

    // Appends a frame from name, caption, page, number and four whole numbers. All operands are
    // read before the list is touched, so a failing one adds nothing.
    void create()
    {
        const auto name = io.text();
        if (!name)
            return;
        const auto caption = io.text();
        if (!caption)
            return;
        const auto v = io.numbers(6, true);
        if (!v)
            return;
        // The first frame starts from the same state as after option A.
        if (state.frames.empty())
            state.clearFrameList();
        state.frames.push_back(layout::createdFrame(kiv::trimSpaces(*name), kiv::trimSpaces(*caption), pageNumber((*v)[0]),
            pageNumber((*v)[1]), whole32((*v)[2]), whole32((*v)[3]), whole32((*v)[4]), whole32((*v)[5])));
        // The new size is also the new frame's position: with 4 frames before, 5 is stored, and
        // option D finds the frame under 5.
        io.storeNumber(static_cast<double>(state.frames.size()));
    }

    // Reads name, caption, page and number by place in the list, counted from 1. The lower limit
    // of 1 keeps position - 1 from wrapping round.
    void readByPosition()
    {
        const auto n = io.number();
        if (!n)
            return;
        const size_t position = static_cast<size_t>(kiv::wholeInRange(*n, 1, 65535));
        if (position > state.frames.size()) {
            // Past the end, all four variables are still written, with empty texts and zeros, so
            // nothing of an earlier read stays in them.
            if (io.storeText({}) && io.storeText({}))
                storeNumbers({ 0, 0 });
            return;
        }
        const layout::Frame& f = state.frames[position - 1];
        // A key without a colon has no frame number part, and 0 is stored for it.
        const bool colon = f.key.find(':') != std::string::npos;
        if (io.storeText(f.name) && io.storeText(f.caption))
            storeNumbers({ static_cast<double>(layout::pageOfKey(f.key)), colon ? static_cast<double>(layout::numberOfKey(f.key)) : 0.0 });
    }

    // Serves V and W, which differ in the fourth operand, the layer. A layer of 0 in W means the
    // same as V: all layers not hidden on the box. place stays false, so the box keeps its
    // position and size.
    void draw(bool oneLayer)
    {
        const auto v = io.numbers(oneLayer ? 4 : 3, true);
        if (!v)
            return;
        PageRender render;
        // The limit of 24 matters beyond the drawing: the number is used as an index into boxPages
        // below.
        render.box = kiv::wholeInRange((*v)[0], 0, 24);
        render.page = pageNumber((*v)[1]);
        render.mode = kiv::wholeInRange((*v)[2], 0, 3);
        render.drawLayer = oneLayer ? kiv::wholeInRange((*v)[3], 0, 255) : 0;
        render.clearColor = 1;
        const int drawn = state.frames.empty() ? 0 : renderLayoutPage(host, state, render);
        // If the result cannot be stored, the record of shown pages is left as it was, although
        // the box may have been redrawn.
        if (!io.storeNumber(drawn))
            return;
        const size_t box = static_cast<size_t>(render.box);
        // Both entries go to 0 when nothing was drawn, even if an earlier page was recorded for
        // this box.
        state.boxPages.page[box] = static_cast<std::int16_t>(drawn == 1 ? render.page : 0);
        state.boxPages.layer[box] = static_cast<std::int16_t>(drawn == 1 ? render.drawLayer : 0);
    }

    // A direction of 1 loads and 0 saves. Both operands are read before the direction is acted on.
    void loadOrSave()
    {
        const auto direction = io.number();
        if (!direction)
            return;
        const auto text = io.text();
        if (!text)
            return;
        const std::filesystem::path path = io.filePath(kiv::trimSpaces(*text));
        if (kiv::wholeInRange(*direction, 0, 1) == 1) {
            // A missing or damaged file is refused whole and the list kept.
            std::optional<layout::FrameList> frames = loadFrameFile(io, path);
            if (!frames) {
                io.storeNumber(0);
                return;
            }
            // Done only once the file has been loaded in full, so a failed load does not cost the
            // script its frames.
            if (!state.frames.empty())
                state.clearFrameList();
            // Handlers run here see an empty list; the loaded frames are still in the local
            // variable, out of their reach, and are moved in afterwards.
            QCoreApplication::processEvents();
            state.frames = std::move(*frames);
            io.storeNumber(1);
            return;
        }
        // Saving only; loading above does not ask. A refusal comes before the empty-list answer
        // and stores no result here.
        if (io.refusedInRestrictedMode())
            return;
        if (state.frames.empty()) {
            io.storeNumber(0);
            return;
        }
        io.storeNumber(saveFrameFile(io, path, state.frames) ? 1 : 0);
    }

    // Turns a frame into a line of text (direction 0) or fills it from one (1). The direction is
    // the first operand, so page and number sit at 1 and 2 and frameOperands, which expects them
    // at 0 and 1, cannot be used.
    void frameLine()
    {
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        const std::string key = layout::makeFrameKey(pageNumber((*v)[1]), pageNumber((*v)[2]));
        const int position = layout::findFrame(state.frames, key);
        if (kiv::wholeInRange((*v)[0], 0, 1) == 0) {
            // A missing frame gives an empty text.
            io.storeText(position == 0 ? base::Text() : layout::formatFrameLine(state.frames[static_cast<size_t>(position - 1)]));
            return;
        }
        const auto line = io.text();
        // The field count is checked before a frame is added; otherwise a malformed line would
        // leave a blank frame in the list. No result is stored in this direction.
        if (!line || layout::splitFields(*line).size() != layout::lineFieldCount)
            return;
        // Adding may move the whole vector, so the reference below is taken afterwards. For a new
        // frame it is the last element, otherwise the one found.
        if (position == 0)
            state.frames.emplace_back();
        layout::Frame& frame = position == 0 ? state.frames.back() : state.frames[static_cast<size_t>(position - 1)];
        layout::parseFrameLine(*line, frame, true);
    }

    void run()
    {
        // Filled by frameOperands for the case at hand; the option's own numbers start at v[2].
        std::vector<double> v;
        const char letter = io.option();
        switch (letter) {
        case 'A':
            state.clearFrameList();
            return;
        case 'B':
            io.storeNumber(static_cast<double>(state.frames.size()));
            return;
        case 'C':
            create();
            return;
        case 'D':
            readByPosition();
            return;
        case 'E': {
            const auto n = io.numbers(2, true);
            if (!n)
                return;
            // Looks up the position itself because the deletion works by position, where frameOf
            // would give a pointer.
            const int position = layout::findFrame(state.frames, layout::makeFrameKey(pageNumber((*n)[0]), pageNumber((*n)[1])));
            layout::deleteFrame(state.frames, position);
            io.storeNumber(position == 0 ? 0 : 1);
            return;
        }
        case 'F': {
            // Four zeros stand for a missing frame, so the script's variables are written either
            // way.
            auto f = frameOperands(2, v);
            if (!f)
                return;
            if (layout::Frame* frame = *f)
                storeNumbers({ static_cast<double>(frame->left), static_cast<double>(frame->top),
                    static_cast<double>(frame->width), static_cast<double>(frame->height) });
            else
                storeNumbers({ 0, 0, 0, 0 });
            return;
        }
        case 'G': {
            // All six operands are read even if the frame does not exist; the change is then
            // dropped without a result.
            auto f = frameOperands(6, v);
            if (f && *f) {
                (*f)->left = whole32(v[2]);
                (*f)->top = whole32(v[3]);
                (*f)->width = whole32(v[4]);
                (*f)->height = whole32(v[5]);
            }
            return;
        }
        case 'H': {
            auto f = frameOperands(2, v);
            if (f && io.storeText(*f ? (*f)->name : base::Text()))
                io.storeText(*f ? (*f)->caption : base::Text());
            return;
        }
        case 'I': {
            auto f = frameOperands(3, v);
            if (f && *f)
                (*f)->fillColor = whole32(v[2]);
            return;
        }
        case 'J': {
            auto f = frameOperands(2, v);
            // A missing frame reads as 0, the same as a frame whose fill colour is 0.
            if (f)
                io.storeNumber(*f ? (*f)->fillColor : 0);
            return;
        }
        case 'K': {
            auto f = frameOperands(5, v);
            // The sides are held to 0..15, the sixteen entries of the renderer's edge table, and
            // the width to 1..32; both fit the 8-bit fields they are cast to.
            if (f && *f) {
                (*f)->borderSides = static_cast<std::uint8_t>(kiv::wholeInRange(v[2], 0, 15));
                (*f)->borderWidth = static_cast<std::uint8_t>(kiv::wholeInRange(v[3], 1, 32));
                (*f)->borderColor = whole32(v[4]);
            }
            return;
        }
        case 'L': {
            auto f = frameOperands(2, v);
            if (f)
                storeNumbers({ *f ? static_cast<double>((*f)->borderSides) : 0, *f ? static_cast<double>((*f)->borderWidth) : 0,
                    *f ? static_cast<double>((*f)->borderColor) : 0 });
            return;
        }
        case 'M': {
            auto f = frameOperands(2, v);
            if (!f)
                return;
            const auto text = io.text();
            if (!text)
                return;
            // The lower-case text is both tested and stored. It is kept as a path text, and the
            // renderer opens the file anew at each drawing.
            const base::Text path = base::lowerCase(kiv::trimSpaces(*text));
            layout::Frame* frame = *f;
            // The file has to exist now, but its content is not examined: a file that is no
            // picture also stores 1 and later draws nothing. The path was read before the frame is
            // tested, so the operand is consumed in either case.
            if (!kiv::scriptFileExists(io.filePath(path)) || !frame) {
                io.storeNumber(0);
                return;
            }
            frame->picturePath = path;
            io.storeNumber(1);
            return;
        }
        case 'N': {
            auto f = frameOperands(6, v);
            // Of the four sizings the renderer acts on 1, stretch to the frame, and 2, shrink in
            // proportion; 0 and 3 start from the picture's own size.
            if (f && *f) {
                (*f)->pictureSizing = static_cast<std::uint8_t>(kiv::wholeInRange(v[2], 0, 3));
                (*f)->pictureAlignH = static_cast<std::uint8_t>(kiv::wholeInRange(v[3], 0, 2));
                (*f)->pictureAlignV = static_cast<std::uint8_t>(kiv::wholeInRange(v[4], 0, 2));
                (*f)->pictureTransparentColor = whole32(v[5]);
            }
            return;
        }
        case 'O': {
            auto f = frameOperands(2, v);
            if (!f)
                return;
            // A missing frame answers with the defaults of a new Frame, not with fixed zeros as in
            // F. R and U do the same.
            const layout::Frame none;
            const layout::Frame& frame = *f ? **f : none;
            storeNumbers({ static_cast<double>(frame.pictureSizing), static_cast<double>(frame.pictureAlignH),
                static_cast<double>(frame.pictureAlignV), static_cast<double>(frame.pictureTransparentColor) });
            return;
        }
        case 'P': {
            auto f = frameOperands(2, v);
            if (!f)
                return;
            const auto text = io.text();
            if (!text)
                return;
            layout::Frame* frame = *f;
            // The text is kept as read, spaces included, since they count when it is wrapped and
            // aligned.
            if (frame)
                frame->text = *text;
            io.storeNumber(frame ? 1 : 0);
            return;
        }
        case 'Q': {
            auto f = frameOperands(6, v);
            // The fourth line alignment, 3, switches the wrapping flag in the renderer. The wrap
            // width stays between 1 and 32000, which fits its 16-bit field.
            if (f && *f) {
                (*f)->textAlign = static_cast<std::uint8_t>(kiv::wholeInRange(v[2], 0, 3));
                (*f)->textBlockAlign = static_cast<std::uint8_t>(kiv::wholeInRange(v[3], 0, 2));
                (*f)->textAlignV = static_cast<std::uint8_t>(kiv::wholeInRange(v[4], 0, 2));
                (*f)->wrapWidth = static_cast<std::int16_t>(kiv::wholeInRange(v[5], 1, 32000));
            }
            return;
        }
        case 'R': {
            auto f = frameOperands(2, v);
            if (!f)
                return;
            const layout::Frame none;
            const layout::Frame& frame = *f ? **f : none;
            storeNumbers({ static_cast<double>(frame.textAlign), static_cast<double>(frame.textBlockAlign),
                static_cast<double>(frame.textAlignV), static_cast<double>(frame.wrapWidth) });
            return;
        }
        case 'S': {
            auto f = frameOperands(2, v);
            // Two texts, picture path then frame text; the second is stored only if the first was.
            if (f && io.storeText(*f ? (*f)->picturePath : base::Text()))
                io.storeText(*f ? (*f)->text : base::Text());
            return;
        }
        case 'T': {
            auto f = frameOperands(2, v);
            if (!f)
                return;
            const auto name = io.text();
            if (!name)
                return;
            // Size, bold, italic, underline and colour follow the font name. They are read as a
            // group before the frame is changed, so a failing operand leaves the old font whole.
            const auto font = io.numbers(5, true);
            if (!font)
                return;
            if (layout::Frame* frame = *f) {
                frame->fontName = kiv::trimSpaces(*name);
                // Keeps the low byte instead of limiting the range: 300 becomes 44 and 256 becomes
                // 0, which the renderer takes as no size given.
                frame->fontSize = static_cast<std::uint8_t>(whole32((*font)[0]) & 0xFF);
                frame->fontBold = static_cast<std::uint8_t>(kiv::wholeInRange((*font)[1], 0, 1));
                frame->fontItalic = static_cast<std::uint8_t>(kiv::wholeInRange((*font)[2], 0, 1));
                frame->fontUnderline = static_cast<std::uint8_t>(kiv::wholeInRange((*font)[3], 0, 1));
                frame->textColor = whole32((*font)[4]);
            }
            return;
        }
        case 'U': {
            auto f = frameOperands(2, v);
            if (!f)
                return;
            const layout::Frame none;
            const layout::Frame& frame = *f ? **f : none;
            // The same order as the operands of T, so what is read here can be handed back there.
            if (io.storeText(frame.fontName))
                storeNumbers({ static_cast<double>(frame.fontSize), static_cast<double>(frame.fontBold),
                    static_cast<double>(frame.fontItalic), static_cast<double>(frame.fontUnderline),
                    static_cast<double>(frame.textColor) });
            return;
        }
        case 'V':
            draw(false);
            return;
        case 'W':
            draw(true);
            return;
        case 'X':
            loadOrSave();
            return;
        case 'Y':
            frameLine();
            return;
        default:
            return;
        }
    }
};

}

// The host is needed for drawing alone; the other options work on io and state.
void execPao(StatementIo& io, StatementHost& host, layout::LayoutState& state)
{
    Pao { io, host, state }.run();
}

}

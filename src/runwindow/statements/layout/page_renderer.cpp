/*
 * Renders one page of the frame list onto a picture box, returning 1 once something has gone
 * through the drawing pass and 0 otherwise. renderLayoutPage blanks the box, gathers the page's
 * frames, works out which layers take part and walks those from lowest to highest, handing each
 * frame to FrameDrawing. FrameDrawing paints in a fixed order, fill, picture, borders, text, so
 * that each step covers the one before. Its methods communicate through the surface itself: pen
 * width, colours and font set by one step stay in force for the next. The fill and style
 * properties that the pass changes are saved before it and put back after it.
 */
#include "runwindow/statements/layout/page_renderer.h"

#include "base/confined_path.h"

#include "kiv/engine/script_path.h"

#include "gfx/block_transfer.h"
#include "gfx/picture.h"
#include "gfx/font_measurer.h"
#include "layout/frame_list.h"
#include "layout/layout_state.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "base/text.h"
#include "forms/control.h"
#include "forms/picture_box.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace runwindow {

namespace {

using layout::Frame;

constexpr int dotted = 2;

// Rounds by the current rounding mode, by default halves to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4. The centring code relies on it for whole pixel positions.
int roundedPixel(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

gfx::Rgb frameColour(std::int32_t c)
{
    return static_cast<gfx::Rgb>(c);
}

// Goes through the surface's named properties, as surfaceNumber does for reading. A refusal
// message is dropped, so a refused value does not stop the drawing.
void setSurfaceNumber(forms::PictureSurface& s, const char* name, double value)
{
    base::Text refused;
    s.setProperty(name, forms::Value(value), refused);
}

double surfaceNumber(const forms::PictureSurface& s, const char* name)
{
    forms::Value v;
    s.getProperty(name, v);
    return v.toNumber();
}

// Works on a copy, so the caption in the frame list keeps its spelling. The empty test must come
// before out[0] is touched.
base::Text capitalizeFirst(const base::Text& text)
{
    base::Text out = text;
    if (!out.empty())
        out[0] = base::upperCase(out[0]);
    return out;
}

// The install folder the frames' pictures are opened beneath, held open for the run.
struct PictureFolder {
    base::ConfinedFolder folder;
};

// Hands out the folder kept in the host's family state and opens it again only when it is closed
// or the install folder has changed since. The reference is to that kept object, so a later call
// may replace what it refers to.
const base::ConfinedFolder& pictureFolder(StatementHost& host)
{
    base::ConfinedFolder& held = host.familyStates().get<PictureFolder>().folder;
    if (!held.isOpen() || held.root() != host.installFolder())
        held = base::ConfinedFolder(host.installFolder());
    return held;
}

// Draws single frames for renderLayoutPage, which makes one object per pass. It holds references
// only: host and surface must outlive it.
class FrameDrawing {
public:
    FrameDrawing(StatementHost& host, forms::PictureSurface& surface)
        : m_host(host)
        , m_surface(surface)
    {
    }

    // Mode 0: a dotted box with the caption inside, 6 right and 2 down from the corner. Visibility
    // is not looked at here or by the caller in this mode, so hidden frames show up too.
    void outline(const Frame& f, gfx::Rgb clear)
    {
        setSurfaceNumber(m_surface, "DrawStyle", dotted);
        setSurfaceNumber(m_surface, "DrawWidth", 1);
        setSurfaceNumber(m_surface, "FillColor", clear);
        m_surface.setForeColor(0);
        m_surface.box(f.left, f.top, static_cast<double>(f.left) + f.width, static_cast<double>(f.top) + f.height, 0, false);
        // Back to style 0 at once, so the dotted pen does not carry over to whatever is drawn
        // next.
        setSurfaceNumber(m_surface, "DrawStyle", 0);
        m_surface.setCurrent(f.left + 6.0, f.top + 2.0);
        m_surface.print(capitalizeFirst(f.caption), false);
    }

    // Modes 1 to 3. The box is passed the fill colour for its outline as well, so it lays down a
    // plain area; the visible border comes later from borders(), on top of the picture.
    void frame(const Frame& f, int mode)
    {
        setSurfaceNumber(m_surface, "FillColor", frameColour(f.fillColor));
        setSurfaceNumber(m_surface, "DrawStyle", 0);
        setSurfaceNumber(m_surface, "DrawWidth", 1);
        m_surface.setForeColor(frameColour(f.borderColor));
        // The corner is summed in double, so a large left plus width cannot overflow an int.
        m_surface.box(f.left, f.top, static_cast<double>(f.left) + f.width, static_cast<double>(f.top) + f.height,
            frameColour(f.fillColor), false);
        // Set after the fill box, which needs a width of 1, and before borders(), which reads the
        // width back from the surface.
        setSurfaceNumber(m_surface, "DrawWidth", f.borderWidth);
        if (mode >= 2)
            picture(f);
        borders(f);
        if (mode == 3)
            text(f);
    }

private:
    // Any failure, from an empty path to an unreadable image, leaves the frame without its
    // picture, and the rest of the frame is still drawn.
    void picture(const Frame& f)
    {
        if (f.picturePath.empty())
            return;
        // Drawn after the statement, from a user's edit too: the path rule with relative paths from
        // the install folder, the picture opened beneath it.
        const base::FileDescriptor file = pictureFolder(m_host).open({}, f.picturePath, base::OpenFor::Reading, base::IfMissing::Fail);
        if (!kiv::scriptFileExists(file, f.picturePath))
            return;
        const QImage image = gfx::loadPicture(file, base::fileNamePath(f.picturePath));
        if (image.isNull())
            return;
        const int pw = image.width(), ph = image.height();
        int dw = pw, dh = ph;
        if (f.pictureSizing == 1) {
            dw = f.width;
            dh = f.height;
        } else if (f.pictureSizing == 2) {
            // Shrinks the picture to fit with its proportions kept; a picture that already fits is
            // not enlarged. Two passes are needed because the first may settle the height alone:
            // 400x100 in a 100x50 frame becomes 200x50, then 100x25. A 200x200 picture in the same
            // frame is done after one pass, at 50x50.
            double w = pw, h = ph;
            const double fw = f.width, fh = f.height;
            for (int pass = 0; pass < 2; ++pass) {
                if (w > fw && h > fh) {
                    w = w / (h / fh);
                    h = fh;
                } else if (w > fw) {
                    h = h / (w / fw);
                    w = fw;
                } else if (h > fh) {
                    w = w / (h / fh);
                    h = fh;
                }
            }
            dw = static_cast<int>(std::trunc(w));
            dh = static_cast<int>(std::trunc(h));
        }
        const double x = f.left, y = f.top, fw = f.width, fh = f.height;
        double px = x, py = y;
        // Alignment 0 keeps the left or top edge, 1 centres and 2 moves to the far edge. A width
        // of 40 in a frame 100 wide at x 10 gives 10, 40 and 70.
        if (f.pictureAlignH == 1)
            px = roundedPixel(x + (fw - dw) / 2);
        else if (f.pictureAlignH == 2)
            px = x + fw - dw;
        if (f.pictureAlignV == 1)
            py = roundedPixel(y + (fh - dh) / 2);
        else if (f.pictureAlignV == 2)
            py = y + fh - dh;
        // A picture larger than its frame gets a negative offset above. It is pulled back to the
        // frame's corner and its size cut to the frame's; as the image is scaled to dw by dh
        // below, it is squeezed into the frame, not cropped.
        px = std::max(px, x);
        py = std::max(py, y);
        dw = std::min(dw, f.width);
        dh = std::min(dh, f.height);
        if (dw <= 0 || dh <= 0)
            return;
        // Fast scaling copies pixels without blending, so areas in the transparent colour keep
        // exactly that colour for the transfer to compare.
        const QImage scaled = image.convertToFormat(QImage::Format_RGB32).scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        gfx::blockTransfer(m_surface.image(), static_cast<int>(px), static_cast<int>(py), scaled, 0, 0, dw, dh,
            frameColour(f.pictureTransparentColor));
    }

    // A solid line of the pen's width between two points, centred on them.
    void edge(int x1, int y1, int x2, int y2, gfx::Rgb c, int width)
    {
        // Both ends reach beyond the points by about half the width, so edges meeting in a corner
        // fill it. At width 3 a vertical line on x 10 covers 9 to 11; at width 4 it covers 8 to
        // 11, the extra pixel going left.
        const int back = width / 2;
        const QRect r(QPoint(std::min(x1, x2) - back, std::min(y1, y2) - back),
            QPoint(std::max(x1, x2) - back + width - 1, std::max(y1, y2) - back + width - 1));
        QPainter painter(&m_surface.image());
        painter.fillRect(r, gfx::toQColor(c));
    }

    void borders(const Frame& f)
    {
        // borderSides is an index into this table, not a set of bits: 0 draws no edge, 1 all four,
        // 2 the left one, 7 top and bottom, 15 bottom and left. The order of the entries is
        // therefore part of the meaning of stored frames.
        enum Edge { Left, Right, Top, Bottom };
        static const std::array<std::vector<Edge>, 16> sides = { {
            {}, { Left, Right, Top, Bottom }, { Left }, { Right }, { Top }, { Bottom }, { Left, Right }, { Top, Bottom },
            { Top, Bottom, Left }, { Top, Bottom, Right }, { Left, Right, Top }, { Left, Right, Bottom }, { Left, Top },
            { Top, Right }, { Right, Bottom }, { Bottom, Left },
        } };
        if (f.borderSides >= sides.size())
            return;
        const int x = f.left, y = f.top, r = f.left + f.width, b = f.top + f.height;
        // The width as the surface holds it after frame() set it, and at least one pixel.
        const int width = std::max(1, static_cast<int>(surfaceNumber(m_surface, "DrawWidth")));
        const gfx::Rgb c = frameColour(f.borderColor);
        for (const Edge e : sides[f.borderSides]) {
            switch (e) {
            case Left: edge(x, y, x, b, c, width); break;
            case Right: edge(r, y, r, b, c, width); break;
            case Top: edge(x, y, r, y, c, width); break;
            case Bottom: edge(x, b, r, b, c, width); break;
            }
        }
    }

    // Wraps the text to wrapWidth, places the block of lines in the frame, then aligns each line
    // within the block. The frame's left and width position the block; wrapWidth alone decides
    // where lines break.
    void text(const Frame& f)
    {
        if (f.text.empty())
            return;
        // Starts from the surface's current font, so an empty name or a size of 0 keeps what is
        // set there. The styles are set either way.
        QFont font = m_surface.font();
        if (!f.fontName.empty())
            font.setFamily(qttext::toQString(f.fontName));
        if (f.fontSize > 0)
            font.setPointSize(f.fontSize);
        font.setBold(f.fontBold != 0);
        font.setItalic(f.fontItalic != 0);
        font.setUnderline(f.fontUnderline != 0);
        m_surface.setFont(font);
        m_surface.setForeColor(frameColour(f.textColor));
        const gfx::FontMeasurer measurer(font);
        const std::vector<base::Text> lines = gfx::wrapTextToWidth(measurer, f.text, f.wrapWidth, f.textAlign == 3);
        const int lineHeight = measurer.height();
        const double x = f.left, y = f.top, w = f.width, h = f.height;
        // Lines are 2 pixels apart, with no gap after the last: three lines of height 14 make 16 *
        // 3 - 2 = 46. In a frame 100 high, centring starts 27 below its top and bottom alignment
        // 50 below. A block taller than the frame falls back to the top position, 4 pixels down.
        const double block = static_cast<double>(lineHeight + 2) * static_cast<double>(lines.size()) - 2;
        double ty = y + 4;
        if (f.textAlignV == 1 && block <= h)
            ty = roundedPixel(y + (h - block) / 2);
        else if (f.textAlignV == 2 && block <= h)
            ty = y + h - block - 4;
        for (const base::Text& line : lines) {
            // Places the block: 8 pixels in from the left, centred less 2, or 8 pixels in from the
            // right. With x 0, a frame 200 wide and a wrap width of 100, bx is 8, 48 or 92.
            double bx = x + 8;
            if (f.textBlockAlign == 1)
                bx = roundedPixel(x + (w - f.wrapWidth) / 2 - 2);
            else if (f.textBlockAlign == 2)
                bx = x + w - f.wrapWidth - 8;
            const int lw = measurer.width(line);
            double tx = bx;
            if (f.textAlign == 1)
                tx = roundedPixel(bx + (f.wrapWidth - lw) / 2.0);
            else if (f.textAlign == 2)
                tx = bx + f.wrapWidth - lw;
            m_surface.setCurrent(tx, ty);
            m_surface.print(line, false);
            ty += lineHeight + 2;
            // Stops before a line that would cross the frame's bottom. The test follows the
            // printing, so the first line is drawn however low the frame is.
            if (ty + lineHeight > y + h)
                break;
        }
    }

    StatementHost& m_host;
    forms::PictureSurface& m_surface;
};

}

int renderLayoutPage(StatementHost& host, const layout::LayoutState& state, const PageRender& render)
{
    // A missing box or an empty frame list returns before anything on the box has changed.
    forms::PictureBox* box = pictureFrame(host, render.box);
    if (!box)
        return 0;
    forms::PictureSurface& surface = box->surface();
    // Read before the box is moved or blanked. The value 1 stands for the surface's own back
    // colour and so cannot be asked for as a colour.
    const gfx::Rgb clear = render.clearColor == 1 ? surface.backColor() : frameColour(render.clearColor);
    if (state.frames.empty())
        return 0;
    if (render.place) {
        box->setProperty("Left", render.boxLeft);
        box->setProperty("Top", render.boxTop);
        box->setProperty("Width", render.boxWidth);
        box->setProperty("Height", render.boxHeight);
    }
    // From here on the box is blank even where 0 is returned: for a hidden layer, a page without
    // frames or no frame on a drawn layer.
    box->setPicture(QImage());
    surface.setBackColor(clear);
    if (render.drawLayer != 0 && state.hiddenLayers.hidden(render.drawLayer, render.box))
        return 0;

    // Points into state.frames, so the list must not grow or shrink until the drawing is done.
    std::vector<const Frame*> onPage;
    for (const Frame& frame : state.frames)
        if (layout::isOnPage(frame, render.page))
            onPage.push_back(&frame);
    if (onPage.empty())
        return 0;

    std::array<bool, layout::layerCount> used {};
    // Starting values outside the layers in use; highest staying at -1 tells that no frame
    // qualified.
    int lowest = 32000, highest = -1;
    for (const Frame* frame : onPage) {
        const int layer = frame->layer;
        // Without a chosen layer the frames on hidden layers are left out; with one, all frames on
        // other layers are. Whether the chosen layer itself is hidden was settled above.
        if (render.drawLayer == 0 ? state.hiddenLayers.hidden(layer, render.box) : layer != render.drawLayer)
            continue;
        used[static_cast<size_t>(layer)] = true;
        lowest = std::min(lowest, layer);
        highest = std::max(highest, layer);
    }
    if (highest < 0)
        return 0;

    const double savedFill = surfaceNumber(surface, "FillColor");
    const double savedStyle = surfaceNumber(surface, "DrawStyle");
    const double savedFillStyle = surfaceNumber(surface, "FillStyle");
    setSurfaceNumber(surface, "FillColor", clear);
    setSurfaceNumber(surface, "FillStyle", 0);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    surface.setFont(font);
    surface.setForeColor(0);

    FrameDrawing drawing(host, surface);
    // A mode above 3 is drawn like 2, with pictures but without texts.
    const int mode = render.mode > 3 ? 2 : render.mode;
    // With frames on layers 3 and 7 the loop runs from 3 to 7 and skips 4 to 6. Within a layer the
    // list order counts, so a later frame covers an earlier one.
    for (int layer = lowest; layer <= highest; ++layer) {
        if (!used[static_cast<size_t>(layer)])
            continue;
        for (const Frame* frame : onPage) {
            if (frame->layer != layer)
                continue;
            if (mode == 0)
                drawing.outline(*frame, clear);
            else if (frame->visible == 1)
                drawing.frame(*frame, mode);
        }
    }

    setSurfaceNumber(surface, "FillColor", savedFill);
    setSurfaceNumber(surface, "DrawStyle", savedStyle);
    setSurfaceNumber(surface, "FillStyle", savedFillStyle);
    surface.keepImageAsPicture();
    return 1;
}

}

/*
 * Runs one numbered filter on a picture in place, reached through a pixel array or a QImage.
 * Either way, a call made while another is under way is refused; otherwise the rectangle is cut to
 * the picture, the pixels are copied if the filter needs it, and a FilterContext goes to the
 * filter's procedure. The procedures call the hooks as they work, so the caller's code can run in
 * the middle of a filter, which is what the busy flag and the second reference to the image guard
 * against.
 */
#include "gfx/filters/image_filter.h"

#include "gfx/filters/filter_context.h"

#include <cstring>
#include <random>

namespace gfx {

namespace {

bool busy = false;

// Holds the busy flag for one call, cleared on every way out.
class BusyFlag {
public:
    BusyFlag() { busy = true; }
    ~BusyFlag() { busy = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;
};

// Filters that read pixels they may already have written: they read a copy of the picture.
bool readsACopy(int filter)
{
    // Sharpen, Blur, Smooth and EdgeEnhance are not listed although they read neighbours: pixels
    // above and to the left reach them already filtered, and a copy would change their results.
    // Emboss and Engrave read only ahead, down and right, where nothing is written yet.
    switch (filter) {
    case Contour: case EmbossLeftRight: case EmbossRightLeft: case Relief: case Dilate: case Erode: case MinusLocalMinimum:
    case Pixelate: case Watercolour: case EnhancedBlackWhite:
        return true;
    default: return false;
    }
}

PixelArray copyOf(const PixelView& view)
{
    // The copy is packed at 4 bytes a pixel: with width 10, row 3 goes to byte 80.
    PixelArray copy(view.width, view.height);
    const std::size_t row = 4 * static_cast<std::size_t>(view.width);
    for (int y = 1; y <= view.height; ++y)
        std::memcpy(copy.bytes.data() + row * static_cast<std::size_t>(y - 1), view.row(y), row);
    return copy;
}

void runFilter(int filter, const filters::FilterContext& ctx)
{
    using namespace filters;
    switch (filter) {
    case Diffuse: diffuse(ctx); break;
    case Pixelate: pixelate(ctx); break;
    case Watercolour: watercolour(ctx); break;
    case Contrast: contrast(ctx); break;
    case LevelStretch: levelStretch(ctx); break;
    case EnhancedBlackWhite: enhancedBlackWhite(ctx); break;
    case OrderedDither: orderedDither(ctx); break;
    case FloydSteinberg: case Burkes: case Stucki: errorDiffusion(filter, ctx); break;
    case MirrorLeftRight: case FlipTopBottom: case ReflectRightHalf: case ReflectBottomHalf: geometric(filter, ctx); break;
    case Sharpen: case Blur: case Smooth: case EdgeEnhance: case Contour: case Emboss: case EmbossLeftRight: case Engrave:
    case EmbossRightLeft: case Relief: case Dilate: case Erode: case MinusLocalMinimum:
        neighbourhood(filter, ctx);
        break;
    case Invert: case Grey: case Brightness: case ChannelSwap: case Threshold: case Noise: case Saturation: case Gamma:
    case AverageWithColour: case HalfDifferenceFromColour:
        pointFilter(filter, ctx);
        break;
    default: break;
    }
}

void filterInPlace(int filter, const PixelView& work, int strength, int x, int width, int y, int height,
    const FilterHooks& hooks)
{
    if (work.width <= 0 || work.height <= 0)
        return;
    const FilterRect rect = filterRect(work.width, work.height, x, width, y, height);
    if (rect.empty())
        return;
    // Declared outside the branch because source points into its bytes until runFilter returns.
    PixelArray copy;
    PixelView source = work;
    if (readsACopy(filter)) {
        copy = copyOf(work);
        source = viewOf(copy);
    }
    if (hooks.progress)
        hooks.progress(0, rect.y2 - rect.y1);
    runFilter(filter, filters::FilterContext { work, source, rect, strength, hooks });
}

}

namespace filters {

OwnUniforms& ownUniforms()
{
    static OwnUniforms uniforms;
    return uniforms;
}

double FilterContext::random() const
{
    return hooks.random ? hooks.random() : ownUniforms().next();
}

int meanGrey(const FilterContext& ctx, const GreyTable& grey)
{
    // An int would overflow on a white area above about 8.4 million pixels. The count below is at
    // least 1, as filterInPlace turns empty rectangles away.
    long long sum = 0;
    ctx.gatherRows([&](int y) {
        for (int x = ctx.rect.x1; x <= ctx.rect.x2; ++x)
            sum += grey.of(ctx.source, x, y);
    });
    const long long count = static_cast<long long>(ctx.rect.x2 - ctx.rect.x1 + 1) * (ctx.rect.y2 - ctx.rect.y1 + 1);
    return static_cast<int>(sum / count);
}

}

FilterRect filterRect(int pictureWidth, int pictureHeight, int x, int width, int y, int height)
{
    if (x == 0 && width == 0 && y == 0 && height == 0)
        return { 1, pictureWidth, 1, pictureHeight };
    // Added in 64 bits so that a large x and width cannot overflow before the cut. In a picture
    // 100 wide, x 10 and width 50 give columns 10..60, 51 of them; x 150 gives 150..100, which is
    // empty.
    const long long lastX = static_cast<long long>(x) + width;
    const long long lastY = static_cast<long long>(y) + height;
    return { x <= 0 ? 1 : x, static_cast<int>(std::min<long long>(lastX, pictureWidth)), y <= 0 ? 1 : y,
        static_cast<int>(std::min<long long>(lastY, pictureHeight)) };
}

bool filterBusy()
{
    return busy;
}

void applyImageFilter(int filter, PixelArray& pixels, int strength, int x, int width, int y, int height,
    const FilterHooks& hooks)
{
    if (busy)
        return;
    // Made only after the test: a nested flag would clear busy at its end while the outer filter
    // still ran.
    const BusyFlag flag;
    filterInPlace(filter, viewOf(pixels), strength, x, width, y, height, hooks);
}

void applyImageFilter(int filter, QImage& image, int strength, int x, int width, int y, int height,
    const FilterHooks& hooks)
{
    if (busy || image.isNull())
        return;
    const BusyFlag flag;
    // The filters step 4 bytes a pixel, so other formats are converted, and the caller's image
    // keeps the new format afterwards.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    // bits() detaches the image, so it must come before held is made; called later, it would move
    // image to a new buffer that held does not share.
    const PixelView work { image.width(), image.height(), static_cast<std::size_t>(image.bytesPerLine()), image.bits() };
    // Keeps these bytes for the call: a message run meanwhile that draws on the image or replaces
    // it gives it bytes of its own, and the result then goes over it when it has the same size.
    const QImage held = image;
    filterInPlace(filter, work, strength, x, width, y, height, hooks);
    if (image.constBits() != held.constBits() && image.size() == held.size())
        image = held;
}

}

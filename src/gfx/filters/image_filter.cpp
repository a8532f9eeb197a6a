#include "gfx/filters/image_filter.h"

#include "gfx/filters/filter_context.h"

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

}

namespace filters {

double FilterContext::random() const
{
    if (hooks.random)
        return hooks.random();
    static std::mt19937 generator { std::random_device {}() };
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

int meanGrey(const FilterContext& ctx, const GreyTable& grey)
{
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
    if (busy || pixels.width <= 0 || pixels.height <= 0)
        return;
    const BusyFlag flag;
    const FilterRect rect = filterRect(pixels.width, pixels.height, x, width, y, height);
    if (rect.empty())
        return;
    const PixelArray source = pixels;
    if (hooks.progress)
        hooks.progress(0, rect.y2 - rect.y1);
    const filters::FilterContext ctx { pixels, source, rect, strength, hooks };
    runFilter(filter, ctx);
}

void applyImageFilter(int filter, QImage& image, int strength, int x, int width, int y, int height,
    const FilterHooks& hooks)
{
    if (busy || image.isNull())
        return;
    PixelArray pixels = toPixelArray(image);
    applyImageFilter(filter, pixels, strength, x, width, y, height, hooks);
    writePixelArray(pixels, image);
}

}

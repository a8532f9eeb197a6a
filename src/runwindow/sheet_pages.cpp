#include "runwindow/sheet_pages.h"

#include "runwindow/handler_tag.h"

#include "base/number_text.h"

namespace runwindow {

namespace {

// A scroll bar's maximum is 16-bit: a range that does not fit keeps the old maximum.
int fittedMax(long long range, int previous)
{
    return range >= 0 && range <= 32767 ? static_cast<int>(range) : previous;
}

ScrollFit fitBars(const ScrollLayout& l, int horizontalAllowance)
{
    ScrollFit fit;
    fit.verticalVisible = l.sheetHeight - 2 > l.viewportHeight;
    fit.horizontalVisible = l.pageCount == 0 && l.sheetWidth - horizontalAllowance > l.viewportWidth;
    fit.horizontalMax = l.horizontalMax;
    fit.verticalMax = l.verticalMax;
    if (fit.horizontalVisible)
        fit.horizontalMax = fittedMax(static_cast<long long>(l.sheetWidth) - l.viewportInnerWidth
                                          + (fit.verticalVisible ? l.verticalBarWidth : 0),
            l.horizontalMax);
    if (fit.verticalVisible)
        fit.verticalMax = fittedMax(static_cast<long long>(l.sheetHeight) - l.viewportInnerHeight
                                        + (fit.horizontalVisible ? l.horizontalBarHeight : 0),
            l.verticalMax);
    fit.verticalBarHeight = fit.horizontalVisible ? l.viewportHeight - scrollBarThickness : l.viewportHeight;
    fit.horizontalBarWidth = fit.verticalVisible ? l.viewportWidth - scrollBarThickness : l.viewportWidth;
    return fit;
}

}

std::int32_t SheetPages::offsetOfPage(int page) const
{
    return page <= 1 ? 0 : (page - 1) * pageWidth;
}

bool SheetPages::makeCurrent(int page)
{
    if (page == currentPage)
        return false;
    currentPage = static_cast<std::int16_t>(page);
    pageOffset = offsetOfPage(page);
    return true;
}

ScrollFit fitSheetScrollBars(const ScrollLayout& layout)
{
    ScrollFit fit = fitBars(layout, 2);
    int left = layout.sheetLeft;
    int top = layout.sheetTop;
    if (layout.pageCount == 0) {
        top = layout.viewportHeight > layout.sheetHeight ? (layout.viewportHeight - layout.sheetHeight) / 2 : 0;
        left = layout.viewportWidth > layout.sheetWidth ? (layout.viewportWidth - layout.sheetWidth) / 2 : 0;
        fit.sheetTop = top;
        fit.sheetLeft = left;
    }
    if (fit.verticalVisible)
        fit.verticalValue = -top;
    if (fit.horizontalVisible)
        fit.horizontalValue = -left;
    return fit;
}

ScrollFit fitScrollBarsOnResize(const ScrollLayout& layout)
{
    return fitBars(layout, 0);
}

BarPlacement placeScrollBars(int viewportWidth, int viewportHeight)
{
    const int t = scrollBarThickness;
    return { { 0, viewportHeight - t, viewportWidth - t, t }, { viewportWidth - t, 0, t, viewportHeight - t } };
}

MessagePanelLayout layOutMessagePanel(const Rect& body, const MessagePanelSizes& sizes, Halving halving)
{
    auto half = [halving](int space) {
        return halving == Halving::Whole ? space / 2 : static_cast<int>(kiv::roundHalfEven(space / 2.0));
    };
    MessagePanelLayout layout;
    layout.firstButton = { body.left + 8, body.top + half(body.height - sizes.buttonHeight), sizes.buttonWidth,
        sizes.buttonHeight };
    layout.secondButton = { body.left + body.width - sizes.secondButtonWidth - 8, layout.firstButton.top,
        sizes.secondButtonWidth, sizes.secondButtonHeight };
    layout.inputLine = { body.left + 8, body.top + half(body.height - sizes.inputHeight),
        body.width - sizes.secondButtonWidth - 24, sizes.inputHeight };
    layout.progressBar
        = { body.left + 8, body.top + half(body.height - sizes.progressHeight), body.width - 16, sizes.progressHeight };
    return layout;
}

Rect centreInClientArea(int clientWidth, int clientHeight, int width, int height)
{
    return { (clientWidth - width) / 2, (clientHeight - height) / 2, width, height };
}

}

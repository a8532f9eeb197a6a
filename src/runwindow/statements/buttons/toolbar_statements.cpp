/*
 * Runs the statements of toolbars, shares their layout code with menu toolbars and answers clicks
 * on buttons. execToolbar picks the control array from the layer and run sends the option letter
 * on; a handler reads its operands and then calls select, which sets index and bar. Because bar
 * may be null, handlers compare a button number with count, 0 without a toolbar, before they use
 * it. A click is noted per toolbar in the pool's side arrays, where option V reads it, and the
 * button's tag then gives the procedure to run.
 */
#include "runwindow/statements/buttons/toolbar_statements.h"

#include "base/number_text.h"
#include "controls/toolbar.h"
#include "runwindow/control_pool.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/lists/image_list_choice.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace runwindow {

namespace {

constexpr int sheetToolbars = kind::Toolb;
constexpr int fixedToolbars = kind::fToolb;

// Binds the image list of an image-list number to a toolbar: 0 and 1 the shared icon sets of the
// host window, k >= 2 element k - 2 of the run window's image lists; clamped to those there are.
void bindToolbarImageList(StatementHost& host, controls::Toolbar* bar, double number)
{
    if (!bar)
        return;
    // If the highest image list element is 3, the top number is 5, which stands for element 5 - 2
    // = 3.
    const int highest = host.pool().upperBoundOfKind(kind::ImageL) + 2;
    const controls::PictureSource pictures = imageListPictures(host, kiv::wholeInRange(number, 0, highest));
    // The old list is dropped first, so a number without pictures leaves the toolbar with none.
    bar->setImageList({});
    // The source is captured by value because the toolbar may call the function after this one has
    // returned.
    if (pictures.picture)
        bar->setImageList([pictures](int n) { return pictures.at(n); });
}

std::vector<std::int16_t>& lastButtons(StatementHost& host, int kind)
{
    ControlSideArrays& sides = host.pool().sideArrays();
    return kind == sheetToolbars ? sides.toolbLastButton : sides.fToolbLastButton;
}

struct ToolbarStatement {
    StatementIo& io;
    StatementHost& host;
    Layer layer;
    int kind;

    int index = 0;
    controls::Toolbar* bar = nullptr;

    // index is set even when the element is not a toolbar; only bar and the result tell.
    bool select(double n)
    {
        index = host.ensureElement(kind, toInt32(n));
        bar = dynamic_cast<controls::Toolbar*>(host.element(kind, index));
        return bar != nullptr;
    }

    // True means that the operand was read, not that a toolbar was found, so callers still have to
    // test bar or count.
    bool selectAlone()
    {
        const auto n = io.number();
        if (!n)
            return false;
        select(truncated(*n));
        return true;
    }

    // Button numbers are clamped to at least 1, so a test against count() also catches the null
    // bar.
    int count() const { return bar ? bar->count() : 0; }

    // A button's caption and tool tip, then the key and argument of its handler tag; nothing after
    // an operand error.
    struct ButtonTexts {
        base::Text caption;
        base::Text tip;
        base::Text tag;
    };
    // The reading order is the operand order and must be kept. Callers read their leading numbers
    // before calling this and select the toolbar only afterwards, so an operand error changes
    // nothing.
    std::optional<ButtonTexts> buttonTexts()
    {
        auto caption = io.text();
        if (!caption)
            return std::nullopt;
        auto tip = io.text();
        if (!tip)
            return std::nullopt;
        const auto tag = io.numbers(2, true);
        if (!tag)
            return std::nullopt;
        return ButtonTexts { std::move(*caption), std::move(*tip), formatHandlerTag((*tag)[0], (*tag)[1]) };
    }

    void bindImageList(double number) { bindToolbarImageList(host, bar, number); }

    void layOut()
    {
        const auto a = io.numbers(9, true);
        if (!a)
            return;
        select((*a)[0]);
        layOutToolbar(host, layer, bar, *a);
        // The button count is read after the layout has been applied: if that fails, the toolbar
        // is laid out but keeps its buttons.
        const auto c = io.number();
        if (!c || !bar)
            return;
        const int buttons = kiv::wholeInRange(*c, 1, 255);
        for (int b = bar->count(); b >= 1; --b)
            bar->remove(b);
        // New buttons stay hidden until option K or L shows them.
        for (int i = 1; i <= buttons; ++i)
            bar->add(i, { base::Text("Ic" + std::to_string(i)), {}, {}, 0, base::Text("0:0"), false, true });
        setProperty(bar, "Visible", true);
        zOrder(bar, 0);
        bar->refreshButtons();
    }

    void enableAll(double flag)
    {
        // Truncation comes before the test, so 1.5 enables, while 0.9 and -1 disable; in option B,
        // -1 enables.
        const bool enabled = truncated(flag) >= 1;
        for (int e = 0; e <= host.pool().upperBoundOfKind(kind); ++e) {
            forms::Control* element = host.element(kind, e);
            // Only toolbars with the shown flag are changed; a hidden one keeps its state.
            if (element && element->isShownFlag())
                setProperty(element, "Enabled", enabled);
        }
    }

    void findToolbar()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        select((*a)[0]);
        const bool shown = kiv::wholeInRange((*a)[1], 0, 1) == 1;
        int found = -1;
        // The search starts at the given toolbar itself and goes up to the highest index
        // inclusive; -1 reports that none matched.
        for (int e = index; e <= host.pool().upperBoundOfKind(kind); ++e) {
            const forms::Control* element = host.element(kind, e);
            if (element && element->isShownFlag() == shown) {
                found = e;
                break;
            }
        }
        io.storeNumber(found);
    }

    void firstTwenty()
    {
        const auto a = io.numbers(4, true);
        if (!a)
            return;
        select((*a)[0]);
        // This option counts buttons from 0: 0 is button 1, 19 is button 20, and 30 is clamped to
        // button 20.
        const int b = kiv::wholeInRange((*a)[1] + 1, 1, 20);
        const bool enabling = kiv::wholeInRange((*a)[2], 0, 1) == 1;
        const bool on = kiv::wholeInRange((*a)[3], 0, 1) == 1;
        if (b > count())
            return;
        (enabling ? bar->button(b).enabled : bar->button(b).visible) = on;
        bar->refreshButtons();
    }

    // Overwrites picture, texts, tag and visibility of an existing button and leaves its enabled
    // flag alone. A number beyond the count does nothing; option Y is the way to add a button.
    void setUpButton()
    {
        const auto a = io.numbers(4, true);
        if (!a)
            return;
        const auto texts = buttonTexts();
        if (!texts)
            return;
        select((*a)[0]);
        const int b = kiv::wholeInRange((*a)[1], 1, 255);
        if (b > count())
            return;
        controls::Toolbar::Button& button = bar->button(b);
        button.image = kiv::wholeInRange((*a)[2], 1, 255);
        button.caption = texts->caption;
        button.toolTipText = texts->tip;
        button.tag = texts->tag;
        button.visible = kiv::wholeInRange((*a)[3], 0, 1) == 1;
        bar->refreshButtons();
    }

    void setTag()
    {
        const auto a = io.numbers(4, true);
        if (!a)
            return;
        select((*a)[0]);
        const int b = kiv::wholeInRange((*a)[1], 1, 255);
        if (b <= count())
            bar->button(b).tag = formatHandlerTag((*a)[2], (*a)[3]);
    }

    HandlerTag tagOf(int b) const
    {
        // A button that does not exist gives a default tag, so readTag still has two numbers to
        // store.
        return b <= count() ? parseHandlerTag(trimSpaces(bar->button(b).tag)) : HandlerTag {};
    }

    void readTag()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        select((*a)[0]);
        const HandlerTag tag = tagOf(kiv::wholeInRange((*a)[1], 1, 255));
        if (io.storeNumber(tag.key))
            io.storeNumber(tag.argument);
    }

    // Runs a button's procedure without a click, and does not update the last button that option V
    // reports. A hidden button never runs; a disabled one runs unless the third number is 1.
    void press()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        select((*a)[0]);
        const int b = kiv::wholeInRange((*a)[1], 1, 255);
        const bool onlyEnabled = kiv::wholeInRange((*a)[2], 0, 1) == 1;
        if (b > count() || !bar->button(b).visible || (onlyEnabled && !bar->button(b).enabled))
            return;
        const HandlerTag tag = tagOf(b);
        if (tag.key != 0)
            io.runAfterStatement(tag.key, tag.argument);
    }

    void resetButtons()
    {
        if (!selectAlone() || count() < 1)
            return;
        // Key and tag are kept, so a button shown again later still has its procedure.
        for (int b = 1; b <= count(); ++b) {
            controls::Toolbar::Button& button = bar->button(b);
            button.visible = false;
            button.enabled = true;
            button.caption.clear();
            button.toolTipText.clear();
            button.image = 0;
        }
        bar->refreshButtons();
    }

    void storeButtonFlag(bool enabled)
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        select((*a)[0]);
        const int b = kiv::wholeInRange((*a)[1], 1, 255);
        // A missing button reports 0 for both flags, the same as a hidden or disabled one.
        const bool on = b <= count() && (enabled ? bar->button(b).enabled : bar->button(b).visible);
        io.storeNumber(on ? 1 : 0);
    }

    void findButton()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        select((*a)[0]);
        const bool shown = kiv::wholeInRange((*a)[2], 0, 1) == 1;
        int found = 0;
        // An empty toolbar is skipped because the clamp range 1 to 0 would be empty; 0 then
        // reports no match, as after a search in vain.
        if (count() > 0) {
            for (int i = kiv::wholeInRange((*a)[1], 1, count()); i <= count(); ++i) {
                if (bar->button(i).visible == shown) {
                    found = i;
                    break;
                }
            }
        }
        io.storeNumber(found);
    }

    void removeButton()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        select((*a)[0]);
        const int b = kiv::wholeInRange((*a)[1], 1, 255);
        // The last remaining button is never removed.
        if (count() < 2 || b > count())
            return;
        bar->remove(b);
        // Keys follow positions again: removing button 2 of 4 leaves Ic1, Ic3 and Ic4, which
        // become Ic1 to Ic3. Without this, the Ic4 that appendButton makes next would be there
        // twice.
        for (int i = 1; i <= count(); ++i)
            bar->button(i).key = base::Text("Ic" + std::to_string(i));
    }

    void appendButton()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        const auto texts = buttonTexts();
        if (!texts)
            return;
        select((*a)[0]);
        if (!bar)
            return;
        const int i = count() + 1;
        // Unlike the buttons of layOut, an appended one is visible and enabled at once.
        bar->add(i, { base::Text("Ic" + std::to_string(i)), texts->caption, texts->tip, kiv::wholeInRange((*a)[1], 1, 255), texts->tag,
                        true, true });
    }

    void flag(std::string_view property)
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        select((*a)[0]);
        setProperty(bar, property, (*a)[1] != 0);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': layOut(); return;
        case 'B': flag("Enabled"); return;
        case 'C': flag("Visible"); return;
        case 'D':
            if (const auto a = io.numbers(2, true); a && select((*a)[0]))
                zOrder(bar, kiv::wholeInRange((*a)[1], 0, 1));
            return;
        case 'E':
            if (const auto a = io.numbers(5, true)) {
                select((*a)[0]);
                place(host, layer, bar, *a, 1);
            }
            return;
        case 'F':
            if (selectAlone())
                io.storeNumber(bar && bar->isShownFlag() ? 1 : 0);
            return;
        case 'G':
            if (selectAlone())
                io.storeNumber(bar && bar->isEnabledFlag() ? 1 : 0);
            return;
        case 'H':
            if (selectAlone())
                storePlace(io, host, layer, bar);
            return;
        case 'I':
            if (const auto f = io.number())
                enableAll(*f);
            return;
        case 'J': findToolbar(); return;
        case 'K': firstTwenty(); return;
        case 'L': setUpButton(); return;
        case 'M': setTag(); return;
        case 'N': readTag(); return;
        case 'O': press(); return;
        case 'P': resetButtons(); return;
        case 'Q': storeButtonFlag(false); return;
        case 'R': storeButtonFlag(true); return;
        case 'S': findButton(); return;
        case 'T':
            if (const auto c = io.number())
                controls::Toolbar::setSharedBackground(static_cast<gfx::Rgb>(toInt32(truncated(*c))));
            return;
        case 'U':
            if (const auto a = io.numbers(2, true)) {
                select((*a)[0]);
                bindImageList((*a)[1]);
            }
            return;
        case 'V':
            if (selectAlone()) {
                const auto& last = lastButtons(host, kind);
                // The array grows only on clicks, so a toolbar not clicked yet may lie beyond its
                // end and reports 0.
                io.storeNumber(std::size_t(index) < last.size() ? last[std::size_t(index)] : 0);
            }
            return;
        case 'W':
            if (selectAlone())
                io.storeNumber(count());
            return;
        case 'X': removeButton(); return;
        case 'Y': appendButton(); return;
        default: return;
        }
    }
};

}

// The caller must pass at least nine numbers, of which p[0], the toolbar number, is not used here;
// height is not among them. The picture list goes through bindToolbarImageList, so both kinds of
// toolbar number the lists alike.
void layOutToolbar(StatementHost& host, Layer layer, controls::Toolbar* bar, const std::vector<double>& p)
{
    setProperty(bar, "Left", toInt32(placedX(host, layer, p[1])));
    setProperty(bar, "Top", toInt32(p[2]));
    setProperty(bar, "Width", toInt32(p[3]));
    setProperty(bar, "Appearance", kiv::wholeInRange(p[4], 0, 1));
    setProperty(bar, "BorderStyle", kiv::wholeInRange(p[5], 0, 1));
    setProperty(bar, "Style", kiv::wholeInRange(p[6], 0, 1));
    bindToolbarImageList(host, bar, p[7]);
    setProperty(bar, "TextAlignment", kiv::wholeInRange(p[8], 0, 1));
}

void execToolbar(StatementIo& io, StatementHost& host, Layer layer)
{
    ToolbarStatement statement { io, host, layer, layer == Layer::Sheet ? sheetToolbars : fixedToolbars };
    statement.run(io.option());
}

void toolbarButtonClicked(StatementHost& host, int kind, const forms::Control& toolbar, const forms::Event& event)
{
    const auto* bar = dynamic_cast<const controls::Toolbar*>(&toolbar);
    if (!bar || event.args.empty())
        return;
    const int b = event.args[0].toInt();
    std::vector<std::int16_t>& last = lastButtons(host, kind);
    const int index = toolbar.index();
    if (index < 0)
        return;
    if (last.size() <= std::size_t(index))
        last.resize(std::size_t(index) + 1, 0);
    // Noted before the range test and before the procedure is started, so that option V in that
    // procedure already sees this button.
    last[std::size_t(index)] = static_cast<std::int16_t>(b);
    if (b < 1 || b > bar->count())
        return;
    const base::Text tag = trimSpaces(bar->button(b).tag);
    if (!tag.empty())
        host.runTagProcedure(tag);
}

}

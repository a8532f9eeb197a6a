/*
 * Runs the browser statements on browsers of the sheet or the window. The options reach a web view
 * through viewOf, which puts the file address check in place before handing the view out. An
 * element's tag serves as its home address: create sets it to the host's address, opening another
 * address replaces it, and option L goes back to it. One more address is shared by the browsers
 * and kept in the family state, where option M sets it and option N opens it.
 */
#include "runwindow/statements/web/browser_statements.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"
#include "runwindow/statements/web/file_addresses.h"
#include "runwindow/statements/web/web_controls.h"

#include "base/number_text.h"
#include "base/text.h"
#include "common/internet_session.h"
#include "common/window_shape.h"
#include "forms/control.h"
#include "web/web_view.h"

#include <QApplication>
#include <QUrl>

namespace runwindow {

namespace {

constexpr int WebKind = 76;
constexpr int WWebKind = 77;

// The address every script browser shares, for the run.
struct SharedAddress {
    // Kept apart from the address because option M may set an empty one; a test for emptiness
    // would then bring the default back.
    bool set = false;
    base::Text address;
};

// Fills in the default on first use and returns a reference into the state. Option M assigns
// through it, so the default is made first, then overwritten, and does not return later.
base::Text& sharedAddress(StatementHost& host)
{
    auto& state = host.familyStates().get<SharedAddress>();
    if (!state.set) {
        common::InitIntranetAddress();
        state.address = base::Text("HTTP://" + common::HostName());
        state.set = true;
    }
    return state.address;
}

// Null for a missing element or one that is not a browser.
web::WebView* viewOf(StatementHost& host, forms::Control* element)
{
    auto* browser = dynamic_cast<WebBrowserControl*>(element);
    if (!browser)
        return nullptr;
    web::WebView& view = browser->view();
    // Set again on each call, so an option cannot work on a view that has not yet been given the
    // check.
    keepFileAddressesInInstallFolder(host, view);
    return &view;
}

struct BrowserStatement : SheetStatement {
    // Turns an operand error and an element without a browser into the same null. An option that
    // must tell them apart calls elementAlone itself, as S does.
    web::WebView* viewAlone()
    {
        const auto found = elementAlone();
        return found ? viewOf(host, *found) : nullptr;
    }

    void create()
    {
        const auto a = io.numbers(5, true);
        if (!a)
            return;
        forms::Control* e = element((*a)[0]);
        if (e)
            common::ClipWindowBorder(*e, 3);
        place(host, layer, e, *a, 1);
        common::InitIntranetAddress();
        // Create loads no page; it only leaves this address in the tag, where openHome finds it.
        if (e)
            e->setTag(base::TextView("http://" + common::HostName()));
        zOrder(e, 0);
        setProperty(e, "Visible", true);
    }

    void show()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::Control* e = element((*a)[0]);
        // The layers differ here: on the sheet -1 is clamped to 0 and hides the browser, while on
        // the window any value but 0 shows it.
        const double flag = layer == Layer::Sheet ? kiv::ClampValue((*a)[1], 0, 1) : (*a)[1];
        setProperty(e, "Visible", flag != 0);
    }

    void storeVisible()
    {
        // A missing element is reported as shown: 1 is stored.
        if (const auto found = elementAlone())
            io.storeNumber(!*found || (*found)->isShownFlag() ? 1 : 0);
    }

    // Opens address in the browser; a file: address leading outside the install folder is not opened.
    void navigate(forms::Control* element, base::TextView address)
    {
        // Callers rule out a null element first. An address that fails the check is dropped
        // silently and the view keeps its page.
        const QString text = qttext::toQString(address);
        if (web::fileAddressAllowed(QUrl::fromUserInput(text), insideInstallFolder(host)))
            viewOf(host, element)->navigate(text);
    }

    void openAddress()
    {
        // Tested before any operand is read, as in the other options that open, save or print.
        if (io.refusedInRestrictedMode())
            return;
        const auto found = elementAlone();
        if (!found)
            return;
        const auto address = io.text();
        // The missing element is tested for only now, after the address operand has been read.
        if (!address || !*found)
            return;
        (*found)->setTag(*address);
        // The tag already holds the address, whether or not navigate opens it, so option L tries
        // the same address again.
        navigate(*found, *address);
    }

    void openHome()
    {
        if (io.refusedInRestrictedMode())
            return;
        if (const auto found = elementAlone(); found && *found)
            navigate(*found, (*found)->tag());
    }

    void openShared()
    {
        if (io.refusedInRestrictedMode())
            return;
        const auto found = elementAlone();
        if (!found || !*found)
            return;
        // The shared address also replaces the element's own home address in its tag.
        const base::Text& address = sharedAddress(host);
        (*found)->setTag(address);
        navigate(*found, address);
    }

    void save()
    {
        if (io.refusedInRestrictedMode())
            return;
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        if (auto* view = viewOf(host, element((*a)[0])))
            view->saveAs(kiv::ClampValue((*a)[1], 0, 1) == 1);
    }

    void print()
    {
        if (io.refusedInRestrictedMode())
            return;
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        auto* view = viewOf(host, element((*a)[0]));
        if (!view)
            return;
        // 0 and 2 both print the page; 1 opens the preview.
        switch (kiv::wholeInRange((*a)[1], 0, 2)) {
        case 0:
        case 2: view->printPage(); return;
        default: view->printPreview(); return;
        }
    }

    void zoom()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        // The operand counts from 0 and the view's levels from 1: 0 gives level 1 and 3 gives
        // level 4.
        if (auto* view = viewOf(host, element((*a)[0])))
            view->setTextZoomLevel(kiv::wholeInRange((*a)[1], 0, 3) + 1);
    }

    void pageHtml()
    {
        web::WebView* view = viewAlone();
        const auto html = view ? view->innerHtml() : std::nullopt;
        if (html)
            io.storeText(qttext::fromQString(*html));
        else
            io.storeTextAppended({});
    }

    // Serves options T, U and V, which differ only in the member name they pass.
    void frameValue(const char* member)
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        web::WebView* view = viewOf(host, element((*a)[0]));
        std::optional<QString> value;
        if (view) {
            const int frames = view->frameCount();
            // Frames count from 0, so three frames give the range 0..2. Without this test a page
            // with no frames would ask for the range 0..-1.
            if (frames > 0)
                value = view->frameValue(kiv::wholeInRange((*a)[1], 0, frames - 1), member);
        }
        if (value)
            io.storeText(qttext::fromQString(*value));
        else
            io.storeTextAppended({});
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B': placeElement(); return;
        case 'C': storeElementPlace(); return;
        case 'D': show(); return;
        case 'E': storeVisible(); return;
        case 'F': setZOrder(); return;
        case 'G':
            if (auto* view = viewAlone())
                view->stop();
            return;
        case 'H':
            if (auto* view = viewAlone())
                view->reload(web::WebView::Reload::FromCache);
            return;
        case 'I':
            if (auto* view = viewAlone())
                view->back();
            return;
        case 'J':
            if (auto* view = viewAlone())
                view->forward();
            return;
        case 'K': openAddress(); return;
        case 'L': openHome(); return;
        case 'M':
            // Changes the shared address alone; no browser moves until option N is run.
            if (const auto address = io.text())
                sharedAddress(host) = base::trimBlanks(*address);
            return;
        case 'N': openShared(); return;
        case 'O': save(); return;
        case 'P': print(); return;
        case 'Q': zoom(); return;
        case 'R': pageHtml(); return;
        case 'S':
            // An operand error stores nothing, while an element without a browser stores 0.
            if (const auto found = elementAlone()) {
                web::WebView* view = viewOf(host, *found);
                io.storeNumber(view ? view->frameCount() : 0);
            }
            return;
        case 'T': frameValue("title"); return;
        case 'U': frameValue("url"); return;
        case 'V': frameValue("html"); return;
        default: return;
        }
    }
};

}

void execBrowser(StatementIo& io, StatementHost& host, Layer layer)
{
    const char option = io.option();
    BrowserStatement { { io, host, layer, layer == Layer::Sheet ? WebKind : WWebKind } }.run(option);
}

}

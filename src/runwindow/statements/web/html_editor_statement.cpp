/*
 * Runs the options of the HTML editor. A page is loaded together with a base address, made from
 * the served web root and the folder kept for the element's number in the family state, so a new
 * folder must be stored before the load that is to use it. viewOf prepares the view before each
 * use: the file address check, and in a restricted run the limit to local resources. Loads wait
 * for the document, which the reading and formatting options then work on.
 */
#include "runwindow/statements/web/html_editor_statement.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"
#include "runwindow/statements/web/file_addresses.h"
#include "runwindow/statements/web/web_controls.h"

#include "base/colour.h"
#include "base/confined_path.h"
#include "base/install_folder.h"
#include "base/number_text.h"
#include "base/text.h"
#include "common/window_shape.h"
#include "forms/control.h"
#include "web/web_view.h"

#include <QUrl>

#include <map>
#include <system_error>

namespace runwindow {

namespace {

namespace fs = std::filesystem;

constexpr int DhtmlKind = 78;

const char* const EmptyPage = "<HTML>\r\n<HEAD>\r\n<TITLE>Titre de la page</TITLE>\r\n</HEAD>\r\n"
                              "<BODY leftMargin=0 topMargin=0 rightmargin=0 bottommargin=0>\r\n\r\n</BODY>\r\n</HTML>";

// The site folder of each editor, relative to the web root, for the run.
struct EditorFolders {
    // Keyed by element number. An empty folder stands for the web root itself.
    std::map<int, base::Text> folders;
};

struct HtmlEditorStatement : SheetStatement {
    // Callers use operator[] on this map, which adds an empty folder for a number not seen before.
    std::map<int, base::Text>& folders() { return host.familyStates().get<EditorFolders>().folders; }

    fs::path webRoot() const { return host.installFolder() / "web" / "htdocs"; }

    // The web root served to the view: each address of its pages is opened beneath the install
    // folder held open, a regular file only.
    QUrl servedWebRoot(web::WebView& view) { return view.serveFolder(openerInInstallFolder(host, webRoot())); }

    // The web root, the folder and "/": relative links of the page resolve there.
    QUrl baseAddress(int n, web::WebView& view)
    {
        QString folder = qttext::pathToQString(base::fileNamePath(base::trimBlanks(folders()[n])));
        // A URL path is split at "/" only: the folder "site\pages" has to become "/site/pages/".
        // The slash at the end matters, since without it a relative link would resolve beside
        // "pages" instead of inside it. DecodedMode takes a % in a folder name literally.
        folder.replace('\\', '/');
        QUrl address = servedWebRoot(view);
        if (!folder.isEmpty())
            address.setPath('/' + folder + '/', QUrl::DecodedMode);
        return address;
    }

    // The editor's view: it loads no file whose real location lies outside the
    // install folder; in a restricted run it loads only local resources, so
    // the page cannot reach the network.
    web::WebView* viewOf(forms::Control* element)
    {
        auto* editor = dynamic_cast<HtmlEditorControl*>(element);
        if (!editor)
            return nullptr;
        web::WebView& view = editor->view();
        keepFileAddressesInInstallFolder(host, view);
        // The limit is set once per view; the test spares later calls in the same restricted run
        // from setting it again.
        if (io.inRestrictedMode() && !view.isLocalOnly())
            view.setLocalOnly(qttext::pathToQString(webRoot()));
        return &view;
    }

    // Element 2 is placed without the sheet's page offset.
    Layer placeLayer(int n) const { return n == 2 ? Layer::Fixed : layer; }

    // The engine loads a document in the background: the statement waits for
    // it, so that the next option finds the document it gave.
    void load(int n, forms::Control* e, base::TextView html)
    {
        // Blanks around the text are trimmed before it is loaded, both for the empty page and for
        // a document given by the script.
        if (auto* view = viewOf(e))
            view->setHtmlAndWait(qttext::toQString(base::trimBlanks(base::Text(html))), baseAddress(n, *view));
    }

    void create()
    {
        const auto a = io.numbers(6, true);
        if (!a)
            return;
        const int n = toInt32((*a)[0]);
        forms::Control* e = element(n);
        // Position 5 chooses the border: 2 clips it, 0 and 1 leave it alone. Positions 1 to 4 are
        // the place.
        if (e && kiv::ClampValue((*a)[5], 0, 2) == 2)
            common::ClipWindowBorder(*e, 3);
        const auto folder = io.text();
        if (!folder)
            return;
        // Stored before load below, which reads it back through baseAddress.
        folders()[n] = base::trimBlanks(*folder);
        place(host, placeLayer(n), e, *a, 1);
        zOrder(e, 0);
        // Gives the editor a document at once, so that the formatting options have something to
        // work on.
        load(n, e, EmptyPage);
        setProperty(e, "Visible", true);
    }

    void placeEditor()
    {
        const auto a = io.numbers(5, true);
        if (!a)
            return;
        const int n = toInt32((*a)[0]);
        place(host, placeLayer(n), element(n), *a, 1);
    }

    void storeEditorPlace()
    {
        const auto n = io.number();
        if (!n)
            return;
        const int number = toInt32(*n);
        // Uses the same layer rule as placing, so that element 2 is read back without the page
        // offset too.
        storePlace(io, host, placeLayer(number), element(number));
    }

    void setFolder()
    {
        const auto n = io.number();
        if (!n)
            return;
        const int number = toInt32(*n);
        forms::Control* e = element(number);
        const auto folder = io.text();
        if (!folder)
            return;
        const base::Text trimmed = base::trimBlanks(*folder);
        std::error_code error;
        // An empty folder means the web root and needs no confining; any other is resolved against
        // the root and the install folder.
        const fs::path path = trimmed.empty() ? webRoot() : base::confinedPath(host.installFolder(), webRoot(), trimmed);
        // With an error code exists does not throw: a path that cannot be examined counts as
        // missing. The script then gets 0 and the former folder stays.
        if (!fs::exists(path, error)) {
            io.storeNumber(0);
            return;
        }
        folders()[number] = trimmed;
        if (auto* view = viewOf(e)) {
            // The base address belongs to a load, so the current document is taken out and loaded
            // again under the new folder. Without a document an empty one is loaded.
            const auto html = view->documentHtml();
            view->setHtmlAndWait(html ? *html : QString(), baseAddress(number, *view));
        }
        // Reports that the folder was accepted, even when the element has no view to reload.
        io.storeNumber(1);
    }

    void storeFolder()
    {
        const auto n = io.number();
        if (!n)
            return;
        const int number = toInt32(*n);
        element(number);
        // A number whose folder was not set stores an empty text.
        io.storeText(base::trimBlanks(folders()[number]));
    }

    void storeDocument()
    {
        const auto found = elementAlone();
        if (!found)
            return;
        web::WebView* view = viewOf(*found);
        const auto html = view ? view->documentHtml() : std::nullopt;
        // Without a view or a document the variable receives an empty text.
        io.storeText(html ? qttext::fromQString(*html) : base::Text());
    }

    void loadDocument()
    {
        const auto n = io.number();
        if (!n)
            return;
        const int number = toInt32(*n);
        forms::Control* e = element(number);
        // Goes through load, so the page's relative links resolve in the folder stored for this
        // number.
        if (const auto html = io.text())
            load(number, e, *html);
    }

    void format()
    {
        // The operand is the index: 0 is bold, 3 justifyLeft, 5 justifyRight. A command added here
        // needs the upper limit 5 below raised with it.
        static constexpr const char* commands[] = { "bold", "italic", "underline", "justifyLeft", "justifyCenter", "justifyRight" };
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        if (auto* view = viewOf(element((*a)[0])))
            view->execCommand(commands[kiv::wholeInRange((*a)[1], 0, 5)]);
    }

    void fontSize()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        // HTML font sizes run from 1 to 7, the operand from 0 to 6: 0 gives size 1 and 6 gives
        // size 7.
        if (auto* view = viewOf(element((*a)[0])))
            view->execCommand("fontSize", QString::number(kiv::wholeInRange((*a)[1], 0, 6) + 1));
    }

    void fontName()
    {
        const auto n = io.number();
        if (!n)
            return;
        forms::Control* e = element(truncated(*n));
        const auto name = io.text();
        if (!name)
            return;
        web::WebView* view = viewOf(e);
        // Asks the view first whether the command can run at this moment; if not, the font stays
        // and nothing is reported.
        if (view && view->commandEnabled("fontName"))
            view->execCommand("fontName", qttext::toQString(*name));
    }

    void colour()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        // The command expects the colour as text, "#" followed by the hex digits.
        if (auto* view = viewOf(element((*a)[0])))
            view->execCommand("foreColor", qttext::toQString(base::TextView("#" + base::colorToHex(toInt32((*a)[1])))));
    }

    void insertHtml()
    {
        const auto n = io.number();
        if (!n)
            return;
        forms::Control* e = element(truncated(*n));
        const auto html = io.text();
        if (!html)
            return;
        if (auto* view = viewOf(e))
            view->insertHtml(qttext::toQString(*html));
    }

    // The letters have meanings of their own here: B places the editor, for example, whereas in
    // the tree statements it sets Enabled. For that reason runViewOption is not used.
    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B': placeEditor(); return;
        case 'C': storeEditorPlace(); return;
        case 'D': setClamped("Visible", 1); return;
        case 'E': storeShown(); return;
        case 'F': setClamped("Enabled", 1); return;
        case 'G': storeEnabled(); return;
        case 'H': setZOrder(); return;
        case 'I': setFolder(); return;
        case 'J': storeFolder(); return;
        case 'K': storeDocument(); return;
        case 'L': loadDocument(); return;
        case 'M': format(); return;
        case 'N': fontSize(); return;
        case 'O': fontName(); return;
        case 'P': colour(); return;
        case 'Q': insertHtml(); return;
        default: return;
        }
    }
};

}

void execWysiwyg(StatementIo& io, StatementHost& host)
{
    const char option = io.option();
    // The layer is always Sheet; the exception for element 2 is made by placeLayer, not here.
    HtmlEditorStatement { { io, host, Layer::Sheet, DhtmlKind } }.run(option);
}

}

// The context menu of the design view: the clipboard, the selection, the
// font, the positioning of an element and the rows and columns of a table.

#include "pageeditor/page_editor_window.h"

#include "common/user_messages.h"
#include "forms/control.h"
#include "web/web_view.h"

#include <QComboBox>
#include <QMenu>

namespace pageeditor {

namespace {

// The element of the selection that may be positioned (one element selected
// whole, else the layer holding the caret) and the table cell it lies in.
const char* const SelectionPrelude = "var s=getSelection(),g=s.rangeCount?s.getRangeAt(0):null,n=g?g.startContainer:null;"
                                     "var o=g&&n===g.endContainer&&n.nodeType===1&&g.endOffset-g.startOffset===1?n.childNodes[g.startOffset]:null;"
                                     "if(n&&n.nodeType!==1)n=n.parentNode;if(!n||!n.closest)return null;"
                                     "var e=o&&o.nodeType===1?o:n.closest('div'),c=n.closest('td,th');";

// The steps on the element or the cell of the selection.
QString selectionScript(const char* body)
{
    return QString("(function(){%1%2})()").arg(SelectionPrelude, body);
}

// What the menu asks: the clipboard commands, the element, whether it is
// positioned, and the cell.
const char* const State = "return [document.queryCommandEnabled('cut'),document.queryCommandEnabled('copy'),"
                          "!!e,!!e&&getComputedStyle(e).position==='absolute',!!c];";

const char* const TogglePosition = "if(e)e.style.position=e.style.position==='absolute'?'':'absolute';";
const char* const InsertRow = "if(!c)return;var r=c.parentNode,k=r.cloneNode(true);"
                              "for(var x of k.cells)x.innerHTML='&nbsp;';r.after(k);";
const char* const InsertColumn = "if(!c)return;var i=c.cellIndex;for(var r of c.closest('table').rows)"
                                 "r.insertCell(Math.min(i+1,r.cells.length)).innerHTML='&nbsp;';";
const char* const DeleteRow = "if(c)c.parentNode.remove();";
const char* const DeleteColumn = "if(!c)return;var i=c.cellIndex;for(var r of Array.from(c.closest('table').rows))"
                                 "if(r.cells.length>i)r.deleteCell(i);";

}

QMenu* PageEditorWindow::buildDesignContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName("DHTMLEdit1_menu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto answer = m_design->evaluate(selectionScript(State));
    const QVariantList state = answer ? answer->toList() : QVariantList();
    auto flag = [&state](int i) { return i < state.size() && state[i].toBool(); };
    auto text = [](int n) { return qttext::toQString(common::languageText(n)); };
    auto add = [this, menu](const QString& caption, bool enabled, std::function<void()> action) {
        QAction* entry = menu->addAction(caption);
        entry->setEnabled(enabled);
        connect(entry, &QAction::triggered, this, std::move(action));
    };
    auto trigger = [this](web::WebView::PageAction action) { return [this, action] { m_design->triggerPageAction(action); }; };
    auto run = [this](const char* body) { return [this, body] { m_design->evaluate(selectionScript(body)); }; };
    add(text(429), flag(0), trigger(web::WebView::PageAction::Cut));
    add(text(430), flag(1), trigger(web::WebView::PageAction::Copy));
    add(text(431), true, trigger(web::WebView::PageAction::Paste));
    menu->addSeparator();
    add(text(432), true, trigger(web::WebView::PageAction::SelectAll));
    menu->addSeparator();
    // The font of the selection is chosen in the font box.
    add(text(433), true, [this] {
        m_fontBox->setFocus();
        m_fontBox->showPopup();
    });
    if (flag(2)) {
        menu->addSeparator();
        add(flag(3) ? "Make 1D" : "Make 2D", true, run(TogglePosition));
    }
    if (flag(4)) {
        menu->addSeparator();
        add("Insert Row", true, run(InsertRow));
        add("Insert Column", true, run(InsertColumn));
        menu->addSeparator();
        add("Delete Row", true, run(DeleteRow));
        add("Delete Column", true, run(DeleteColumn));
    }
    return menu;
}

}

/*
 * Creates the web view behind each control on the first call to view(), and hands back that same
 * view on later calls.
 */
#include "runwindow/statements/web/web_controls.h"

#include "web/web_view.h"

namespace runwindow {

namespace {

web::WebView* makeView(forms::Control& control)
{
    auto* view = web::createWebView(&control);
    view->resize(control.size());
    view->show();
    return view;
}

}

WebBrowserControl::WebBrowserControl(QWidget* parent)
    : forms::Control(parent)
{
}

web::WebView& WebBrowserControl::view()
{
    if (!m_view) {
        m_view = makeView(*this);
        setInner(m_view);
    }
    return *m_view;
}

HtmlEditorControl::HtmlEditorControl(QWidget* parent)
    : forms::Control(parent)
{
}

web::WebView& HtmlEditorControl::view()
{
    if (!m_view) {
        m_view = makeView(*this);
        setInner(m_view);
        // Runs only when the view is made, so later calls do not touch the editing state.
        m_view->setEditing(true);
    }
    return *m_view;
}

}

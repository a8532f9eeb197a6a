#pragma once

// The web controls of the run window: the browser of NAVIGATEUR and
// FNAVIGATEUR and the HTML editor of WYSIWYG, both over the system's web view.
// The view is made on first use, so a window whose program uses none never
// starts the web engine.

#include "forms/control.h"

namespace web {
class WebView;
}

namespace runwindow {

class WebBrowserControl : public forms::Control {
    Q_OBJECT
public:
    explicit WebBrowserControl(QWidget* parent = nullptr);

    std::string typeName() const override { return "WebBrowser"; }
    forms::Control* createSibling(QWidget* parent) const override { return new WebBrowserControl(parent); }

    web::WebView& view();

private:
    web::WebView* m_view = nullptr;
};

class HtmlEditorControl : public forms::Control {
    Q_OBJECT
public:
    explicit HtmlEditorControl(QWidget* parent = nullptr);

    std::string typeName() const override { return "DHTMLEdit"; }
    forms::Control* createSibling(QWidget* parent) const override { return new HtmlEditorControl(parent); }

    web::WebView& view();

private:
    web::WebView* m_view = nullptr;
};

}

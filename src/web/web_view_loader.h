#pragma once

// The web engine's library, which makes the views of createWebView.

#include "web/web_view.h"

namespace web {

struct WebEngineLibrary {
    WebView* (*factory)(QWidget* parent) = nullptr;
    QString error; // why there is no factory
};

// The engine's library at path, loaded.
WebEngineLibrary loadWebEngine(const QString& path);

// A view of engine, or one saying why there is none.
WebView* createWebView(const WebEngineLibrary& engine, QWidget* parent);

}

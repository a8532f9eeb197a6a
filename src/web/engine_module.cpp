// The web engine's library, loaded on the first web view: its one entry makes views.

#include "web/engine_view.h"
#include "web/served_folders.h"

extern "C" Q_DECL_EXPORT web::WebView* qaros_create_web_view(QWidget* parent)
{
    web::registerServedScheme();
    return new web::EngineView(parent);
}

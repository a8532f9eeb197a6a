// Web views made through the engine's library, and without it.

#include "web/web_view_loader.h"

#include <QElapsedTimer>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(WebViewLoader, TheEngineLibraryMakesViews)
{
    // A load that succeeds gives a factory and an empty error. A load that fails gives a null
    // factory and a reason, as the next test checks.
    const web::WebEngineLibrary engine = web::loadWebEngine(QAROS_WEB_ENGINE_LIBRARY);
    EXPECT_NE(engine.factory, nullptr) << engine.error.toStdString();
    EXPECT_TRUE(engine.error.isEmpty());
}

TEST(WebViewLoader, WithoutTheEngineAViewSaysSoAndAnswersAtOnce)
{
    // A missing library, and a library without the entry that makes views.
    for (const char* path : { "/nonexistent/libweb_engine.so", QAROS_WEB_VIEW_LIBRARY }) {
        SCOPED_TRACE(path);
        const web::WebEngineLibrary engine = web::loadWebEngine(path);
        // The rest of the test is about a view made with no factory, so it stops here if there is
        // one.
        ASSERT_EQ(engine.factory, nullptr);
        EXPECT_FALSE(engine.error.isEmpty());

        QWidget window;
        window.resize(400, 300);
        web::WebView* view = web::createWebView(engine, &window);
        view->resize(400, 300);
        // A label counts as visible only when its parents up to the window are shown, so this
        // comes before the check.
        window.show();
        const auto* message = view->findChild<QLabel*>();
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->isVisible());
        EXPECT_TRUE(message->text().startsWith("Les pages web ne peuvent pas s'afficher : "));
        EXPECT_TRUE(message->text().contains(engine.error));

        QElapsedTimer clock;
        // Started after the view is made, so only the calls below are timed, all of them together.
        clock.start();
        EXPECT_FALSE(view->setHtmlAndWait("<p>Bonjour</p>", QUrl("file:///tmp/")));
        view->navigate("http://127.0.0.1/");
        EXPECT_FALSE(view->innerHtml());
        EXPECT_FALSE(view->documentHtml());
        EXPECT_EQ(view->frameCount(), 0);
        EXPECT_FALSE(view->commandEnabled("bold"));
        // The level is held to its top value even with no page: 9 is set and 4 is read back.
        view->setTextZoomLevel(9);
        EXPECT_EQ(view->textZoomLevel(), 4);
        view->setEditing(true);
        EXPECT_TRUE(view->isEditing());
        EXPECT_LT(clock.elapsed(), 1000) << "no read waited for a page";
    }
}

}

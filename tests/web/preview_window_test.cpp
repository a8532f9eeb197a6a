// The preview browser: placed over the caller's rectangle, it opens a local
// page and comes back to it with "S" after links were followed.

#include "web/preview_window.h"
#include "web/web_view.h"

#include "base/replacing_file.h"
#include "controls/flat_button.h"
#include "support/event_wait.h"
#include "support/test_output.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(PreviewWindow, WebAddressesAreKeptAndLocalPathsTrimmedWithSlashes)
{
    EXPECT_EQ(web::previewAddress(base::Text("HTTP://serveur/ma page.htm ")), "HTTP://serveur/ma page.htm ");
    EXPECT_EQ(web::previewAddress(base::Text("  C:\\site\\testtableau.htm  ")), "C:/site/testtableau.htm");
    EXPECT_EQ(web::previewAddress(base::Text("")), "");
}

TEST(PreviewWindow, CoversItsRectangleAndReturnsToTheStartPage)
{
    const fs::path folder = qaros::test::scratchFolder("preview-window");
    ASSERT_TRUE(base::writeWholeFile(folder / "depart.htm", "<html><body>depart</body></html>"));
    ASSERT_TRUE(base::writeWholeFile(folder / "suite.htm", "<html><body>suite</body></html>"));

    web::PreviewWindow preview;
    preview.adresse = base::Text(" " + (folder / "depart.htm").string() + " ");
    preview.Px = 150;
    preview.py = 300;
    preview.lg = 6000;
    preview.ht = 4500;
    preview.load();
    EXPECT_EQ(preview.geometry(), QRect(10, 20, 400, 300));
    EXPECT_EQ(preview.webView()->geometry(), QRect(-2, -2, 404, 304)) << "the view overhangs its frame";
    EXPECT_EQ(preview.startAddress(), base::TextView((folder / "depart.htm").string()));
    EXPECT_EQ(preview.button(2)->caption(), "S");

    preview.show();
    auto* view = preview.webView();
    auto shows = [view](const char* page) {
        return qaros::test::waitFor([&] {
            const auto path = view->evaluate("document.readyState == 'complete' ? location.pathname : ''", 1000);
            return path && path->toString().endsWith(page);
        }, 15000);
    };
    ASSERT_TRUE(shows("depart.htm"));
    // A link the user follows (one a script follows would not count in the history).
    view->navigate(QString::fromStdString((folder / "suite.htm").string()));
    ASSERT_TRUE(shows("suite.htm"));
    preview.clickButton(0);
    ASSERT_TRUE(shows("depart.htm")) << "back";
    preview.clickButton(1);
    ASSERT_TRUE(shows("suite.htm")) << "forward";
    preview.clickButton(2);
    EXPECT_TRUE(shows("depart.htm")) << "the start address";

    QTimer::singleShot(0, &preview, [&preview] { preview.closeButton()->raiseEvent("Click"); });
    EXPECT_EQ(preview.exec(), QDialog::Accepted);
    EXPECT_FALSE(preview.isVisible());
}

}

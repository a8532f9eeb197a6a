// The web engine tests share one application: the engine starts once.

#include "web/web_view.h"

#include "support/test_output.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    web::prepareWebEngine();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    web::setWebEngineDataFolder(QString::fromStdString((qaros::test::scratchFolder("web-engine-data") / "navigateur").string()));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

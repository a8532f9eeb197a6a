#pragma once

// An install folder whose web root the system's local web server (a real
// apache2 on the loopback address, on a free port) serves, and the browser
// tools of it.

#include "web/browser_window.h"
#include "web/local_web_server.h"

#include "base/replacing_file.h"
#include "base/server_port.h"
#include "base/web_config.h"
#include "common/dialog_driver.h"
#include "controls/flat_button.h"
#include "support/test_output.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace web::test {

namespace fs = std::filesystem;

inline bool apacheInstalled()
{
    return fs::exists("/usr/sbin/apache2");
}

struct ServedInstall {
    fs::path install;
    fs::path root;

    explicit ServedInstall(const char* name)
        : install(qaros::test::scratchFolder(name))
        , root(install / "web" / "htdocs")
    {
        std::string conf;
        base::readWholeFile(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "web" / "conf" / "httpd.dat", conf);
        fs::create_directories(install / "web" / "conf");
        fs::create_directories(root);
        fs::create_directories(install / "temp");
        base::writeWholeFile(install / "web" / "conf" / "httpd.conf", base::replaceInstallMarker(conf, install.string()));
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        base::setConfiguredPort(install / "web", probe.serverPort());
        TheLocalWebServer().setWebFolder(install / "web");
    }
    ~ServedInstall() { TheLocalWebServer().stop(); }

    BrowserContext context() const
    {
        BrowserContext c;
        c.installFolder = install;
        return c;
    }

    void write(const fs::path& file, const std::string& bytes) const
    {
        fs::create_directories(file.parent_path());
        base::writeWholeFile(file, bytes);
    }
};

inline void showBrowser(BrowserWindow& browser, const std::string& address)
{
    browser.adresse = base::Text(address);
    browser.load();
    browser.setGeometry(0, 0, 1280, 800);
    browser.layOutBrowser();
    browser.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&browser));
}

// What the screen shows of the window (the web view only shows in a grab of the screen).
inline void capture(QWidget& window, const char* name)
{
    QApplication::processEvents();
    QImage shot = window.grab().toImage();
    if (QGuiApplication::platformName() == "xcb")
        shot = window.screen()->grabWindow(0).toImage();
    shot.save(QString::fromStdString((qaros::test::outputFolder() / name).string()));
}

// The first button of the next choice dialog, or its closing.
inline void answerChoice(bool first)
{
    common::test::whenModal("Frmopt1", [first](forms::Form& window) {
        if (first)
            common::test::click(*window.control("Command1"));
        else
            window.close();
    });
}

inline void answerPrompt(const QString& text)
{
    common::test::whenModal("Frmrequete", [text](forms::Form& window) {
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    });
}

// Clicks the first button of every dialog of a name while it lives, once
// each time it shows, keeping the captions clicked: the message boxes and the
// choice dialogs.
struct ModalClicker {
    std::vector<std::string> shown;
    QTimer timer;
    bool clicking = false;

    explicit ModalClicker(const char* dialog = "fmsgbox")
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, name = QString(dialog)] {
            auto* box = qobject_cast<forms::Form*>(QApplication::activeModalWidget());
            if (clicking || !box || box->objectName() != name || !box->isVisible() || !box->isActiveWindow())
                return;
            auto& button = *static_cast<controls::FlatBtn*>(box->control("Command1"));
            shown.push_back(button.caption().bytes());
            clicking = true;
            common::test::click(button);
            clicking = false;
        });
        timer.start();
    }
};

}

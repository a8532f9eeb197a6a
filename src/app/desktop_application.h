#pragma once

// The application object of the desktop and its tools.

#include <QApplication>

namespace app {

// An exception that escapes an event's handler does not end the process: it
// is reported on the standard error and the event is dropped.
class DesktopApplication : public QApplication {
public:
    DesktopApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}

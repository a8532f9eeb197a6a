#include "app/end_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace app {

namespace {

int signalPipe[2] = { -1, -1 };

std::function<void()>& endAction()
{
    static std::function<void()> action;
    return action;
}

extern "C" void noteSignal(int number)
{
    const unsigned char byte = static_cast<unsigned char>(number);
    (void)!write(signalPipe[1], &byte, 1);
}

}

void endOnSignals(std::function<void()> atEnd)
{
    endAction() = std::move(atEnd);
    if (signalPipe[0] >= 0 || pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char byte = 0;
        while (read(signalPipe[0], &byte, 1) > 0) { }
        if (endAction())
            endAction()();
        // Every event loop ends, the run window's too: quit would first ask each window to
        // close, and a window that refuses would keep Qaros running.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : { SIGTERM, SIGINT, SIGHUP })
        sigaction(number, &action, nullptr);
}

}

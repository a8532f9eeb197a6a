/*
 * Wraps Qt's event delivery in a catch-all, so that a throwing handler costs one event and a line
 * on the standard error, not the process.
 */
#include "app/desktop_application.h"

#include <cstdio>
#include <exception>
#include <new>

namespace app {

namespace {

void reportDroppedEvent(const char* cause)
{
    std::fprintf(stderr, "qaros : erreur inattendue pendant le traitement d'un événement (%s) ; l'événement est abandonné.\n", cause);
    std::fflush(stderr);
}

}

DesktopApplication::DesktopApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool DesktopApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        reportDroppedEvent("mémoire insuffisante");
    } catch (const std::exception& error) {
        reportDroppedEvent(error.what());
    } catch (...) {
        reportDroppedEvent("exception inconnue");
    }
    // Reached only after a catch: false tells Qt that the event was not handled.
    return false;
}

}

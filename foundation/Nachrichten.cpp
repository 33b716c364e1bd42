/*
 * Keeps one replaceable message handler in a function-local static. NachrichtenVerarbeiten calls
 * it when it is set; otherwise it lets Qt process pending events, but only if an application
 * object exists.
 */
#include "foundation/Nachrichten.h"

#include <QtCore/QCoreApplication>

namespace {
TNachrichtenFunktion& Nachrichten() {
    static TNachrichtenFunktion funktion;
    return funktion;
}
}  // namespace

TNachrichtenFunktion NachrichtenVerarbeitenSetzen(TNachrichtenFunktion funktion) {
    // Moving the handler out first returns it intact to the caller, who can put it back later with
    // a second call.
    TNachrichtenFunktion alt = std::move(Nachrichten());
    Nachrichten() = std::move(funktion);
    return alt;
}

void NachrichtenVerarbeiten() {
    if (Nachrichten()) {
        Nachrichten()();
        return;
    }
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

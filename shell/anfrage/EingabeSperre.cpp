/*
 * Stores named enable callbacks and uses a per-element mark to restore exactly what the lock
 * disabled.
 */
#include "shell/anfrage/EingabeSperre.h"

void TEingabeSperre::Hinzufuegen(std::string name, std::function<bool()> aktiv, std::function<void(bool)> setzen) {
    // An element added while locked starts unmarked, so the release does not enable it.
    FElemente.push_back({std::move(name), std::move(aktiv), std::move(setzen), false});
}

void TEingabeSperre::Sperren() {
    for (TElement& e : FElemente) {
        // Example: A is enabled and B disabled. Locking marks and disables A; releasing enables A,
        // and B stays disabled.
        if (e.Aktiv()) {
            e.Markiert = true;
            e.Setzen(false);
        }
    }
    FGesperrt = true;
}

void TEingabeSperre::Freigeben() {
    for (TElement& e : FElemente) {
        if (e.Markiert) e.Setzen(true);
        e.Markiert = false;
    }
    FGesperrt = false;
    // The hook runs after FGesperrt is cleared, so Gesperrt() already reads false inside it.
    if (NachFreigabe) NachFreigabe();
}

std::vector<std::string> TEingabeSperre::Markierte() const {
    std::vector<std::string> namen;
    for (const TElement& e : FElemente)
        if (e.Markiert) namen.push_back(e.Name);
    return namen;
}

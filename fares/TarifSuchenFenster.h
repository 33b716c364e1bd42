#pragma once
// The wait window of long fare searches ("Fahrkarten suchen" with "Abbrechen"), as the searches see it.
// The window itself lives in fares/ui (TTarifSuchenForm); the program registers its factory at start. Without
// a registered factory the searches run without a window (qdtool, logic tests): nothing shows and nobody can
// press "Abbrechen", but a search that cancels itself still does so.
#include <functional>
#include <memory>
#include <string>

class QObject;

class TTarifSuchenFenster {
public:
    virtual ~TTarifSuchenFenster() = default;

    // Shows the window (created hidden and already placed over its owner or the screen) and disables the
    // owner, so that no second search starts from it.
    virtual void Zeigen() = 0;
    // Hides the window.
    virtual void Verbergen() = 0;
    virtual void AnimationStarten() = 0;
    virtual void AnimationStoppen() = 0;
    // Enables the owner again (nothing without an owner).
    virtual void BesitzerFreigeben() = 0;
    // The cancel flag, set by "Abbrechen" (or by the search itself).
    virtual bool Abgebrochen() const = 0;
    virtual void Abbrechen() = 0;
};

// Creates the hidden window with the caption, placed over the owner (the window of the search, not owned;
// nullptr: the screen).
using TTarifSuchenFensterFabrik =
    std::function<std::unique_ptr<TTarifSuchenFenster>(const std::string& titel, QObject* besitzer)>;

// Registers the factory (an empty function removes it) and returns the one it replaces.
TTarifSuchenFensterFabrik TarifSuchenFensterFabrikSetzen(TTarifSuchenFensterFabrik fabrik);
// A new window from the registered factory; nullptr when none is registered.
std::unique_ptr<TTarifSuchenFenster> TarifSuchenFensterErzeugen(const std::string& titel, QObject* besitzer);

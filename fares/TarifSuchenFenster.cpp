/*
 * Keeps the single window factory in a function-local static shared by registration and creation;
 * Setzen swaps in a new one, Erzeugen calls it or yields nullptr.
 */
#include "fares/TarifSuchenFenster.h"

#include <utility>

namespace {

TTarifSuchenFensterFabrik& Fabrik() {
    static TTarifSuchenFensterFabrik fabrik;
    return fabrik;
}

}  // namespace

TTarifSuchenFensterFabrik TarifSuchenFensterFabrikSetzen(TTarifSuchenFensterFabrik fabrik) {
    return std::exchange(Fabrik(), std::move(fabrik));
}

std::unique_ptr<TTarifSuchenFenster> TarifSuchenFensterErzeugen(const std::string& titel, QObject* besitzer) {
    const TTarifSuchenFensterFabrik& fabrik = Fabrik();
    return fabrik ? fabrik(titel, besitzer) : nullptr;
}

/*
 * Builds the menu texts, accelerator prefixes and item names of favourite stops. FavoritMenuName
 * and FavoritNummerAusName form a pair: the number is read back from the end of a generated name.
 */
#include "shell/auswahl/Favoriten.h"

#include "foundation/text/TextHelfer.h"
#include "settings/programm/MeineHaltestellen.h"
#include "timetable/haltestellen/Haltestellen.h"

std::string FavoritMenuText(const TMeineHaltestelle& favorit, const THaltestellen& haltestellen) {
    // A favourite without a positive stop number gives an empty text, whatever its display kind.
    if (favorit.Nummer <= 0) return {};
    std::string hst = haltestellen.GetLangname(11, favorit.Nummer);
    if (favorit.UberNummer > 0) hst += " über " + haltestellen.GetLangname(11, favorit.UberNummer);
    const bool mitBeschreibung = !favorit.Beschreibung.empty();
    const std::string beschreibung = mitBeschreibung ? "'" + favorit.Beschreibung + "'" : std::string();
    // Display values other than 0 and the two named ones use the default form. For example stop X
    // with description Y gives "X  ('Y')". NurBeschreibung without a description gives an empty
    // text.
    switch (favorit.Darstellung) {
        case 0:
            return hst;
        case TMeineHaltestelle::NurBeschreibung:
            return beschreibung;
        case TMeineHaltestelle::BeschreibungUndHaltestelle:
            return mitBeschreibung ? beschreibung + "  (" + hst + ")" : hst;
        default:
            return mitBeschreibung ? hst + "  (" + beschreibung + ")" : hst;
    }
}

std::string FavoritMenuPraefix(int n) {
    if (n >= 0 && n < 10) return "&" + std::to_string(n) + "  ";
    // For example n 12 gives "&C  ".
    if (n >= 10 && n <= 35) return std::string("&") + static_cast<char>('A' + (n - 10)) + "  ";
    return {};
}

std::string FavoritMenuName(int n) {
    return "PopupItemMeineHStNr" + std::to_string(n);
}

int FavoritNummerAusName(const std::string& name) {
    const int n = ZahlAmEnde(name);
    // A name without a number at its end, or ending in 0, gives 0.
    return n > 0 ? n : 0;
}

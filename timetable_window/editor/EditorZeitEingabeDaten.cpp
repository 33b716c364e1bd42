/*
 * Converts between a cell's value and its entry text, names what the cell holds for the caption,
 * and keeps the entry window on screen.
 */
#include "timetable_window/editor/EditorZeitEingabeDaten.h"

#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "timetable/plaene/LinienPlan.h"

std::string ZeitEingabeText(int wert) {
    return wert == -1 ? std::string() : std::to_string(wert);
}

bool ZeitEingabeLesen(const std::string& text, int& wert) {
    // A leading ',' or '.' clears the cell like an empty text, so the number test never sees it.
    if (text.empty() || text[0] == ',' || text[0] == '.') {
        wert = -1;
        return true;
    }
    if (!GanzeZahlPruefen(text, "Zeit oder Wert")) return false;
    int zahl = 0;
    GanzeZahlLesen(text, zahl);
    wert = zahl;
    return true;
}

std::string ZeitEingabeTitel(int vtag, int datenart) {
    // The traffic-day type decides first; only types 8 and 9 look at the column's data kind.
    if (vtag >= 1 && vtag <= 6) return "Uhrzeit";
    if (vtag != 8 && vtag != 9) return "Wert";
    if (datenart == 1) return "Position";
    if (datenart == 2) return "Zahlgrenze";
    if (datenart >= 3 && datenart <= 6) return "Bereich";
    if (datenart >= 7 && datenart <= 10) return "Zone";
    if (datenart >= 11 && datenart <= 14) return "Ring";
    if (datenart >= 15 && datenart <= 18) return "Kreis";
    return "Wert";
}

std::string ZeitEingabeTitel(const TLinienPlan& plan, int fahrt) {
    return ZeitEingabeTitel(plan.VTag, plan.SpaltenDatenart(fahrt));
}

int ZeitEingabeLinks(int x, int eigeneBreite, int zellenBreite, int bildschirmBreite) {
    // Example: x 900, own width 200, cell 60, screen 1024: 1100 exceeds 1024, so the result is 640
    // and the window ends at the cell's left edge.
    return x + eigeneBreite > bildschirmBreite ? x - zellenBreite - eigeneBreite : x;
}

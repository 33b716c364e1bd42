/*
 * Turns the stored list of recently used places into menu entries and applies a chosen entry to a
 * place. Each entry keeps its list position, so the caller can look up the stored record after
 * invalid entries are filtered out. A stop is resolved through the stop table, and any other kind
 * through its category record.
 */
#include "shell/anfrage/ZuletztBenutztMenue.h"

#include "settings/programm/ZuletztBenutzteOrte.h"
#include "shell/auswahl/ZuletztBenutzteOrtePruefung.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"

std::vector<TZuletztBenutztEintrag> ZuletztBenutztEintraege(const TZuletztBenutzteOrte& orte,
                                                            const THaltestellen& haltestellen) {
    std::vector<TZuletztBenutztEintrag> eintraege;
    for (int n = 0; n < orte.Count(); ++n) {
        const TZuletztBenutzterOrt& ort = *orte.GetItem(n);
        // Skipped entries still advance n, so Index is the position in the list, not in the menu.
        if (!ZuletztBenutzterOrtGueltig(ort, haltestellen)) continue;
        TZuletztBenutztEintrag e;
        e.Index = n;
        e.Kategorie = ort.Kategorie;
        e.Beschriftung = ort.Kategorie == 1
                             ? HaltestellenNameBereinigen(haltestellen.GetLangname(0, ort.ObjNummer), 1)
                             : ort.Name;
        eintraege.push_back(e);
    }
    return eintraege;
}

void ZuletztBenutztUebernehmen(TOrt& ort, const TZuletztBenutzterOrt& eintrag, const THaltestellen& haltestellen) {
    if (eintrag.Kategorie == 1) {
        ort.Clear();  // nothing of the previous place stays
        ort.Nummer = eintrag.ObjNummer;
        ort.Satznummer = eintrag.ObjNummer;
        ort.Kategorie = 1;
        return;
    }
    // Any other kind is filled from its category record. After Assign, the stop number is set to
    // 0, and the record number and kind come from the entry.
    TStrInfo info(&haltestellen);
    info.LoadFromSTR(eintrag.ObjNummer, eintrag.Kategorie);
    ort.Assign(&info);
    ort.Nummer = 0;
    ort.Satznummer = eintrag.ObjNummer;
    ort.Kategorie = eintrag.Kategorie;
}

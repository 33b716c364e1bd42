/*
 * Runs the whole export in a fixed order: it builds the list and saves "Fahrten.csv" in the
 * build's mode-1 order. It then resorts the list with mode 3 for "Mengen.csv", writes the
 * equivalence groups into the store, and finally lists the footnotes. A failure stops the chain,
 * so the files already written stay while later ones are not written.
 */
#include "survey/ausfahrplan/QLMFahrtenlisteExport.h"

#include <algorithm>
#include <string>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/TextHelfer.h"
#include "survey/ausfahrplan/QLMFahrtenlisteErstellen.h"
#include "survey/ausfahrplan/QLMProtokoll.h"
#include "survey/fahrten/QLMAequivalenzgruppenEinlesen.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "survey/fahrten/QLMTextFelder.h"
#include "survey/fahrten/QLMZeitschichten.h"
#include "timetable/fussnoten/Fussnoten.h"

namespace {

using Art = TQLMMeldungsArt;

}  // namespace

bool QLMNichtFussnotenLesen(const std::string& text, TIntegerList& fussnoten) {
    TIntegerList gelesen;
    try {
        // Parsing into a local list leaves the target untouched when a conversion fails.
        gelesen.SetSpaceText(text);
    } catch (const EConvertError&) {
        return false;
    }
    fussnoten.Assign(gelesen);
    return true;
}

TMyStringList QLMMengenZeilen(TQLMFahrtenliste& liste) {
    liste.Sortieren(3);
    TMyStringList zeilen;
    zeilen.Add("LINIE;VTAG;ZSCHICHT;MENGE;GRUPPEN");
    int i = 0;
    // Groups runs of adjacent trips with the same line, type and time layer, relying on the mode-3
    // sort to put them together. Example: three trips of one line, type and layer with groups 4, 2
    // and 4 give one line with MENGE 2 and GRUPPEN "2 4".
    while (i < liste.Count()) {
        const TQLMFahrt* erste = liste.GetFahrt(i);
        const int schicht = erste->ZeitschichtExtern();
        TIntegerList gruppen;
        int j = i;
        while (j < liste.Count()) {
            const TQLMFahrt* f = liste.GetFahrt(j);
            if (f->Linie != erste->Linie || f->VTag != erste->VTag || f->ZeitschichtExtern() != schicht) break;
            gruppen.AddUnique(f->AquivGrp);
            ++j;
        }
        gruppen.Sort();
        zeilen.Add(QLMFeld(erste->Linie) + ";" + std::to_string(erste->VTag) + ";" + QLMZeitschichtText(schicht) +
                   ";" + std::to_string(gruppen.Count()) + ";\"" + gruppen.GetSpaceText() + "\"");
        i = j;
    }
    return zeilen;
}

TMyStringList QLMFussnotenZeilen(const TQLMFahrtenliste& liste, const TFussnoten* fussnoten) {
    TIntegerList nummern;
    for (int i = 0; i < liste.Count(); ++i) {
        nummern.AddUnique(liste.GetFahrt(i)->Fussn1);
        nummern.AddUnique(liste.GetFahrt(i)->Fussn2);
    }
    nummern.Sort();
    TMyStringList zeilen;
    zeilen.Add("FUSSN;TEXT");
    for (const std::int32_t fn : nummern) {
        // Number 0 is never listed; the text stays empty without a table or when the table returns
        // no footnote.
        if (fn == 0) continue;
        std::string text;
        if (fussnoten != nullptr) {
            const TFussnote* fussnote = fussnoten->FussnoteOderStandard(fn);
            if (fussnote != nullptr) text = fussnote->GetText();
        }
        TMyStringList felder;
        felder.Add(std::to_string(fn));
        felder.Add(text);
        zeilen.Add(felder.GetSemicolonText());
    }
    return zeilen;
}

bool QLMFahrtenlisteExportieren(TGesamtfahrplan& gesamtfahrplan, const TQLMFahrtenlisteOptionen& optionen,
                                const TFussnoten* fussnoten, TQLMProtokoll& protokoll) {
    const std::string ordner = BackslashAnhaengen(optionen.FahrtenlisteDir);
    protokoll.Meldung(Art::Information, "Erstellung der Fahrtenliste gestartet ...");
    TQLMFahrtenliste liste;
    // A stopped build writes no file at all.
    if (!QLMFahrtenlisteErstellen(gesamtfahrplan, &liste, protokoll, optionen)) {
        protokoll.Meldung(Art::Warnung, "Erstellung der Fahrtenliste abgebrochen.");
        return false;
    }
    liste.SaveToFile(ordner + "Fahrten.csv");
    protokoll.Meldung(Art::Erfolg, "Fahrten in Fahrten.csv gespeichert.");

    protokoll.Meldung(Art::Information, "Mengengerüst ...");
    const TMyStringList mengen = QLMMengenZeilen(liste);
    // The count leaves out the header line.
    protokoll.Meldung(Art::Information, std::to_string(mengen.Count() - 1) + " Mengen.");
    GanzeDateiSchreiben(ordner + "Mengen.csv", mengen.GetText());

    protokoll.Meldung(Art::Information, "Einlesen der Gruppen in Fahrpläne ...");
    // When the groups cannot be written, "Fussnoten.csv" is skipped, while "Fahrten.csv" and
    // "Mengen.csv" stay.
    if (!QLMAequivalenzgruppenEinlesen(gesamtfahrplan, &liste)) {
        protokoll.Meldung(Art::Fehler, "Die Gruppen wurden nicht in die Fahrpläne geschrieben.");
        return false;
    }
    protokoll.Meldung(Art::Erfolg, "Gruppen eingelesen.");

    protokoll.Meldung(Art::Information, "Fußnotenliste ...");
    const TMyStringList fn = QLMFussnotenZeilen(liste, fussnoten);
    protokoll.Meldung(Art::Information, std::to_string(fn.Count() - 1) + " Fußnoten.");
    GanzeDateiSchreiben(ordner + "Fussnoten.csv", fn.GetText());
    protokoll.Meldung(Art::Erfolg, "Fahrten in Fussnoten.csv gespeichert.");
    protokoll.Meldung(Art::Erfolg, "Erstellung der Fahrtenliste beendet.");
    return true;
}

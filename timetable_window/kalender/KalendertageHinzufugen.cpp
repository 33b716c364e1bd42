/*
 * Adds calendar lines after the last line or before the first one. NeuerKalendertag builds each
 * line from a date, a neighbouring line whose special-day count it copies, and an optional holiday
 * scheme read by FeiertagsschemaLesen. KalendertageHinzufugen calls it once per new day, and
 * KalendertageHinzufugenVorbereiten takes the label of the new days from the calendar's last line.
 */
#include "timetable_window/kalender/KalendertageHinzufugen.h"

#include <cmath>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/Datum.h"
#include "timetable/kalender/FeiertagDefs.h"
#include "timetable/kalender/QuoradaKalender.h"

void KalendertageHinzufugenVorbereiten(const TKalenderTagesListe& kalender,
                                       TKalendertageHinzufugenDaten& daten) {
    // With an empty calendar GZeit keeps its value.
    if (kalender.Count() > 0) daten.GZeit = kalender.Last()->Geltung;
}

std::unique_ptr<TFeiertagDefs> FeiertagsschemaLesen(const std::string& dateiname) {
    // A missing file gives a message and a null result, and NeuerKalendertag accepts null as no
    // scheme.
    if (dateiname.empty() || !DateiExistiert(dateiname)) {
        MyMessageDlg("Feiertagsschema " + PfadFuerAnzeige(dateiname) + " nicht gefunden.", mdFehler,
                     Knopf(mbOK), 0);
        return nullptr;
    }
    auto schema = std::make_unique<TFeiertagDefs>();
    schema->LoadFromFile(dateiname);
    return schema;
}

std::unique_ptr<TKalenderzeilendaten> NeuerKalendertag(TDateTime datum, const TKalenderzeilendaten& vorlage,
                                                       const std::string& geltung,
                                                       const TFeiertagDefs* schema) {
    auto zeile = std::make_unique<TKalenderzeilendaten>();
    zeile->Datum = std::floor(datum);
    zeile->Geltung = geltung;
    zeile->Sondertage.Assign(vorlage.Sondertage);
    // The model line gives only the number of special-day values; every value starts undefined.
    zeile->Sondertage.AlleUndefiniert();

    const int wochentag = Wochentag(zeile->Datum);  // 0 Sunday .. 6 Saturday
    // Sunday gets VTag 3, Saturday 2 and every other day 1; VTagV starts equal to VTag.
    zeile->VTag = wochentag == 0 ? 3 : wochentag == 6 ? 2 : 1;
    zeile->VTagV = zeile->VTag;
    // Shifts the week to start on Monday; e.g. Wednesday 3 gives (3 + 6) % 7 + 1 = 3, and Sunday 0
    // gives 7.
    const int eigener = (wochentag + 6) % 7 + 1;  // 1 Monday .. 7 Sunday
    for (int n = 1; n <= 7; ++n)
        zeile->Sondertage.SetWert(n, n == eigener ? TSondertagesatz::kGilt : TSondertagesatz::kGiltNicht);
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(zeile->Datum, jahr, monat, tag);
    const auto wert = [](bool gilt) { return gilt ? TSondertagesatz::kGilt : TSondertagesatz::kGiltNicht; };
    zeile->Sondertage.SetWert(8, wert(wochentag == 0));
    zeile->Sondertage.SetWert(9, wert(monat == 12 && tag == 24));
    zeile->Sondertage.SetWert(10, wert(monat == 12 && tag == 31));

    if (schema) {
        // The rules run in scheme order, so each matching rule overwrites Tagesname and changes
        // the day types left by the rules before it.
        for (int i = 0; i < schema->Count(); ++i) {
            const TFeiertagDef* regel = schema->GetItem(i);
            if (!regel || !regel->TrifftZu(zeile->Datum)) continue;
            zeile->Tagesname = regel->Name;
            zeile->VTag = regel->VTagAnwenden(zeile->VTag);
            zeile->VTagV = regel->VTagVAnwenden(zeile->VTagV);
            // A rule that makes the day type 3 also sets special day 8, just as a Sunday has it.
            if (zeile->VTag == 3) zeile->Sondertage.SetWert(8, TSondertagesatz::kGilt);
        }
    }
    return zeile;
}

void KalendertageHinzufugen(TKalenderTagesListe& kalender, const TKalendertageHinzufugenDaten& daten,
                            const TFeiertagDefs* schema) {
    if (kalender.Count() == 0) return;
    if (daten.Unten) {
        // Each new line uses the line added just before it as its model and takes that line's date
        // + 1.
        for (int i = 0; i < daten.Anzahl; ++i) {
            const TKalenderzeilendaten& letzte = *kalender.Last();
            kalender.Add(NeuerKalendertag(letzte.Datum + 1, letzte, daten.GZeit, schema));
        }
    } else {
        // The first line stays the same object while lines go in before it.
        const TKalenderzeilendaten& erste = *kalender.First();
        // E.g. first date 10.1. with Anzahl 3 inserts 7.1., 8.1. and 9.1. at positions 0, 1 and 2,
        // which keeps date order.
        const TDateTime beginn = erste.Datum - daten.Anzahl;
        for (int i = 0; i < daten.Anzahl; ++i)
            kalender.Insert(i, NeuerKalendertag(beginn + i, erste, daten.GZeit, schema));
    }
}

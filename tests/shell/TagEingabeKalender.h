#pragma once
// A small program calendar for the day-entry tests, written with the calendar's own writer: 1 March to
// 30 April 2026, day kinds by weekday, Good Friday (3.4.) and Easter Monday (6.4.) of kind 3, a made-up
// Saturday-kind Thursday (30.4.); label "2026" up to 15 April, "2026b" after it. Special day 1 is the
// school day of Lower Saxony (holidays 30.3. to 10.4.), special day 2 that of Bremen (undefined on
// 2.3.). The school-day display table names both states.
#include <memory>
#include <string>

#include "foundation/zeit/Datum.h"
#include "tests/common/TempOrdner.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/kalender/AnzeigeSchultage.h"
#include "timetable/kalender/QuoradaKalender.h"

class TagEingabeKalender {
public:
    TagEingabeKalender() {
        TKalenderTagesListe liste;
        const TDateTime von = DatumKodieren(2026, 3, 1);
        const TDateTime bis = DatumKodieren(2026, 4, 30);
        for (TDateTime d = von; d <= bis; d += 1) {
            auto zeile = std::make_unique<TKalenderzeilendaten>();
            zeile->Datum = d;
            const TWochentagsVTage w = WochentagsVTage(d);
            zeile->VTagV = w.Vortag;
            zeile->VTag = w.Tag;
            if (d == DatumKodieren(2026, 4, 3) || d == DatumKodieren(2026, 4, 6)) zeile->VTag = 3;
            if (d == DatumKodieren(2026, 4, 4) || d == DatumKodieren(2026, 4, 7)) zeile->VTagV = 3;
            if (d == DatumKodieren(2026, 4, 30)) zeile->VTag = 2;
            const bool ferien = d >= DatumKodieren(2026, 3, 30) && d <= DatumKodieren(2026, 4, 10);
            const bool schultag = w.Tag == 1 && zeile->VTag == 1 && !ferien;
            zeile->Sondertage.SetWert(1, schultag ? TSondertagesatz::kGilt : TSondertagesatz::kGiltNicht);
            zeile->Sondertage.SetWert(2, d == DatumKodieren(2026, 3, 2) ? TSondertagesatz::kUndefiniert
                                         : schultag                    ? TSondertagesatz::kGilt
                                                                       : TSondertagesatz::kGiltNicht);
            zeile->Geltung = d <= DatumKodieren(2026, 4, 15) ? "2026" : "2026b";
            liste.Add(std::move(zeile));
        }
        kalender.DateinameSetzen(ordner.Text() + "KALENDER.TXT");
        kalender.AlleZeilenSchreiben(&liste);
        ordner.Schreiben("SCHULTG.TXT", "STAG;LANDNAME;LANDABK\r\n1;Niedersachsen;NI\r\n2;Bremen;HB\r\n");
        schultage.Load(ordner.Text() + "SCHULTG.TXT");
    }

    TempOrdner ordner;
    TQuoradaKalender kalender;
    TAnzeigeSchultage schultage;
};

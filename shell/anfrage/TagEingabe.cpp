/*
 * Helpers for the day input and its calendar: a day's traffic-day values from the calendar, with a
 * weekday fallback, the text for a missing entry, the look of a month-grid cell, the month change
 * by a week-long key step, and the month heading.
 */
#include "shell/anfrage/TagEingabe.h"

#include "foundation/text/Namenstabellen.h"
#include "foundation/zeit/Datum.h"
#include "timetable/grund/Zeitwerte.h"

TTagKalenderWerte TagKalenderWerteLesen(TQuoradaKalender* kalender, TDateTime datum,
                                        const std::string& versionsGeltung) {
    TTagKalenderWerte werte;
    TKalenderDatensatz satz;
    // With a calendar entry, tag 1 gives the day's values and special days, while tag 2 gives the
    // following day's special days; FTag comes from tag 2's VTagV.
    if (kalender && kalender->TagLesen(datum, satz)) {
        werte.Eingetragen = true;
        werte.VTagV = satz.GetTag(1).VTagV;
        werte.VTag = satz.GetTag(1).VTag;
        werte.FTag = satz.GetTag(2).VTagV;
        werte.Geltung = satz.GetTag(1).Geltung.substr(0, MaxGeltungLaenge);
        werte.Tag.Assign(satz.GetTag(1).Sondertage);
        werte.Folgetag.Assign(satz.GetTag(2).Sondertage);
        return werte;
    }
    // Without a calendar or an entry, the weekday decides the three traffic days and the version's
    // validity is used; Eingetragen stays false and no special days are set.
    const TWochentagsVTage w = WochentagsVTage(datum);
    werte.VTagV = w.Vortag;
    werte.VTag = w.Tag;
    werte.FTag = w.Folgetag;
    werte.Geltung = versionsGeltung.substr(0, MaxGeltungLaenge);
    return werte;
}

std::string KalenderEintragFehltText(TDateTime datum, const std::array<std::string, 3>& kurznamen) {
    return "Für den #BBB" + KurzDatumText(datum) +
           "#bbb wurde kein Eintrag im Kalender mit weiteren Angaben zu diesem Tag gefunden. Informationen "
           "über Feiertage, Schulferien usw. sind daher nicht bekannt.\rSie können stattdessen einen "
           "allgemeinen Verkehrstag (" +
           kurznamen[0] + ", " + kurznamen[1] + " oder " + kurznamen[2] + ") wählen.";
}

// Index 1 maps to 2, and every other index to 0.
int FolgenachtIndex(int vtagIndex) { return vtagIndex == 1 ? 2 : 0; }

TKalenderZelle KalenderZelleBestimmen(int jahr, int monat, TDateTime zelle, const TPublicHolidays& feiertage,
                                      const TGZeitAbschnitte& abschnitte) {
    TKalenderZelle ergebnis;
    const TDateTime erster = DatumKodieren(jahr, monat, 1);
    const TDateTime letzter = DatumKodieren(jahr, monat, TageImMonat(monat, jahr));
    // Truncation drops the time of day, so the comparisons work on whole days.
    const TDateTime tag = static_cast<TDateTime>(static_cast<long long>(zelle));
    // Cells before the month are shaded only when its first day lies outside the periods, and
    // cells after it turn silver only when its last day does. Neither kind is ImMonat or gets a
    // font colour.
    if (tag < erster) {
        if (!abschnitte.EnthaeltDatum(erster)) ergebnis.Hintergrund = TKalenderHintergrund::Schattiert;
        return ergebnis;
    }
    if (tag > letzter) {
        if (!abschnitte.EnthaeltDatum(letzter)) ergebnis.Hintergrund = TKalenderHintergrund::Silber;
        return ergebnis;
    }
    ergebnis.ImMonat = true;
    if (!abschnitte.EnthaeltDatum(tag)) ergebnis.Hintergrund = TKalenderHintergrund::Schattiert;
    const int wochentag = Wochentag(tag);  // 0 Sunday .. 6 Saturday
    const int feiertag = feiertage.VTagVonDatum(tag);
    // Sundays and days with holiday value 3 are red, and Saturdays and value 2 are blue; red wins
    // when both apply.
    if (wochentag == 0 || feiertag == 3)
        ergebnis.Schrift = TKalenderSchrift::Rot;
    else if (wochentag == 6 || feiertag == 2)
        ergebnis.Schrift = TKalenderSchrift::Blau;
    return ergebnis;
}

bool KalenderTasteWechseltMonat(TDateTime datum, bool hoch, TDateTime& neu) {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    if (jahr == 0) return false;
    if (hoch) {
        // Up works only from days 1 to 7, and down only from the last seven days; in a 30-day
        // month, down works from the 24th.
        if (tag >= 8) return false;
    } else if (tag <= TageImMonat(monat, jahr) - 7) {
        return false;
    }
    // One week before or after the day: always in the neighbouring month here.
    const TDateTime ziel = static_cast<TDateTime>(static_cast<long long>(datum)) + (hoch ? -7 : 7);
    int zj = 0, zm = 0, zt = 0;
    DatumZerlegen(ziel, zj, zm, zt);
    // A target before year 1 is refused and neu stays unchanged.
    if (zj < 1) return false;
    neu = ziel;
    return true;
}

std::string MonatJahrText(int jahr, int monat) {
    // A month outside 1 to 12 shows only the year.
    if (monat < 1 || monat > 12) return std::to_string(jahr);
    return std::string(MonatsnamenLang[static_cast<std::size_t>(monat - 1)]) + " " + std::to_string(jahr);
}

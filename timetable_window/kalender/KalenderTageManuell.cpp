/*
 * Converts between a set of calendar dates and the short German day-list text, and moves one
 * special day's values between the calendar and the dialog data. KalenderTageAlsText reduces the
 * dates to whole day numbers, makes one entry per day, lets TManuellTage turn them into ranges,
 * and joins the entries into text. KalenderTageAusText goes the other way: it splits the
 * normalised text at commas, parses each expression into entries, completes months and years,
 * drops days beyond their month and expands ranges into daten.Tage. Each parse error asks the user
 * whether to go on, and "Nein" empties daten.Tage and returns false.
 * KalenderTageManuellVorbereiten fills the data from the calendar before the dialog, and
 * KalenderTageManuellAnwenden writes it back afterwards.
 */
#include "timetable_window/kalender/KalenderTageManuell.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/zeit/Datum.h"
#include "timetable/kalender/DatumsListe.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/kalender/Sondertage.h"

namespace {

// The day always gets a point, the month only when it is known, and the year only when the month
// is known too; e.g. Tag 8, Monat 6, Jahr 2024 gives "8.6.2024", and Tag 1 with Monat 0 gives
// "1.".
std::string ManuellEintragText(const TManuellTag& t) {
    std::string text = std::to_string(t.Tag) + ".";
    if (t.Monat > 0) text += std::to_string(t.Monat) + ".";
    if (t.Monat > 0 && t.Jahr > 0) text += std::to_string(t.Jahr);
    return text;
}

// True only for the answer Ja (mrYes); any other result of the box stops the evaluation.
bool ManuellWeiterAuswerten(const std::string& text) {
    return MyMessageDlg(text + "\r\rAuswertung fortsetzen?", mdFehler, Knopf(mbJa) | Knopf(mbNein), 0) ==
           mrYes;
}

// Returns false so that each stop in KalenderTageAusText can empty the result and return in one
// statement.
bool ManuellTageVerwerfen(TKalenderTageManuellDaten& daten) {
    daten.Tage.Clear();
    return false;
}

}  // namespace

std::string KalenderTageAlsText(const TDoubleList& tage, TDateTime ersterTag, TDateTime letzterTag) {
    std::set<std::int32_t> tageszahlen;
    // Flooring into a std::set drops times of day and duplicates and puts the days in ascending
    // order before the entries are built.
    for (double d : tage.Werte()) tageszahlen.insert(static_cast<std::int32_t>(std::floor(d)));
    TManuellTage eintraege;
    for (std::int32_t z : tageszahlen) {
        int jahr = 0, monat = 0, tag = 0;
        DatumZerlegen(z, jahr, monat, tag);
        eintraege.Add(TManuellTag::kEinzeltag, tag, jahr, monat);
    }
    eintraege.BereicheBilden();
    // A range to a calendar end that lies outside the years of a day list stays open at that end.
    const int n = eintraege.Count();
    // The last entry must be a range end beyond 2100 that falls on the calendar's last day; e.g. a
    // calendar ending 31.12.2101 with a range from 1.1.2100 loses the end entry, and "-" is
    // appended at the end of the text.
    const bool offenesEnde =
        n >= 2 && letzterTag > 0 && eintraege.Last()->Art == TManuellTag::kBereichsende &&
        eintraege.Last()->Jahr > kTageslisteLetztesJahr && eintraege.Last()->AlsDatum() == std::floor(letzterTag);
    if (offenesEnde) eintraege.FreeAndDelete(n - 1);
    // Count is read again here because the end may already have been removed; a range start before
    // 1900 on the calendar's first day is dropped, and the text then begins with "-".
    const bool offenerAnfang =
        eintraege.Count() >= 2 && ersterTag > 0 && eintraege.First()->Art == TManuellTag::kBereichsanfang &&
        eintraege.First()->Jahr < kTageslisteErstesJahr && eintraege.First()->AlsDatum() == std::floor(ersterTag);
    if (offenerAnfang) eintraege.FreeAndDelete(0);
    // Any other day outside those years would give a text that no day-list reader takes back.
    for (int i = 0; i < eintraege.Count(); ++i) {
        const TManuellTag* t = eintraege.GetItem(i);
        if (t->Jahr >= kTageslisteErstesJahr && t->Jahr <= kTageslisteLetztesJahr) continue;
        throw ERangeError("Die Tage lassen sich nicht als Text schreiben: Der " + KurzDatumText(t->AlsDatum()) +
                          " liegt außerhalb der Jahre " + std::to_string(kTageslisteErstesJahr) + " bis " +
                          std::to_string(kTageslisteLetztesJahr) +
                          ", die eine Tagesliste nennen kann.\r\rDiese Tage können nur im Kalender selbst "
                          "gesetzt werden.");
    }
    // Runs after the year check, which needs each entry's full Jahr; ManuellEintragText then
    // leaves out a month or year that is 0.
    eintraege.MonatJahrKuerzen();
    std::string text = offenerAnfang ? "-" : "";
    for (int i = 0; i < eintraege.Count(); ++i) {
        const TManuellTag* t = eintraege.GetItem(i);
        // A "-" follows a range start and a "," follows anything else; e.g. a start 1., an end 5.
        // and a day 8.6.2024 give "1.-5.,8.6.2024".
        if (i > 0) text += eintraege.GetItem(i - 1)->Art == TManuellTag::kBereichsanfang ? "-" : ",";
        text += ManuellEintragText(*t);
    }
    if (offenesEnde) text += "-";
    return text;
}

namespace {

// The comma-separated expressions of the normalised text; none for an empty text.
std::vector<std::string> KommaAusdruecke(const std::string& normal) {
    std::vector<std::string> ausdruecke;
    // An empty text gives no expressions rather than one empty expression.
    if (normal.empty()) return ausdruecke;
    std::size_t start = 0;
    while (true) {
        // The last piece runs to the end of the text; "1.-5.,8.6." gives "1.-5." and "8.6.", and a
        // trailing comma gives a final empty piece.
        const std::size_t komma = normal.find(',', start);
        const std::size_t ende = komma == std::string::npos ? normal.size() : komma;
        ausdruecke.push_back(normal.substr(start, ende - start));
        if (komma == std::string::npos) break;
        start = komma + 1;
    }
    return ausdruecke;
}

// One expression as a single day, an open range's start or end, or a range's two ends; throws
// EConvertError when a date does not parse.
void AusdruckEintragen(const std::string& ausdruck, TManuellTage& eintraege) {
    std::string von, bis;
    BereichsausdruckZerlegen(ausdruck, von, bis);
    int tag = 0, monat = 0, jahr = 0;
    // Equal halves mean a single day; an empty half makes an open range, stored as only its end or
    // only its start.
    if (von == bis) {
        DatumsausdruckZerlegen(von, tag, monat, jahr);
        eintraege.Add(TManuellTag::kEinzeltag, tag, jahr, monat);
    } else if (von.empty()) {
        DatumsausdruckZerlegen(bis, tag, monat, jahr);
        eintraege.Add(TManuellTag::kBereichsende, tag, jahr, monat);
    } else if (bis.empty()) {
        DatumsausdruckZerlegen(von, tag, monat, jahr);
        eintraege.Add(TManuellTag::kBereichsanfang, tag, jahr, monat);
    } else {
        int tag2 = 0, monat2 = 0, jahr2 = 0;
        // Both halves are parsed before either is added, so an error in the second half adds
        // neither end.
        DatumsausdruckZerlegen(von, tag, monat, jahr);
        DatumsausdruckZerlegen(bis, tag2, monat2, jahr2);
        eintraege.Add(TManuellTag::kBereichsanfang, tag, jahr, monat);
        eintraege.Add(TManuellTag::kBereichsende, tag2, jahr2, monat2);
    }
}

// A day beyond its month is dropped before ranges are expanded; a range that loses one end keeps the
// other as a single day. False when the user stops at one.
bool TageJenseitsDesMonatsEntfernen(TManuellTage& eintraege) {
    // i only advances past a kept entry; after FreeAndDelete the next entry moves into position i.
    for (int i = 0; i < eintraege.Count();) {
        TManuellTag* t = eintraege.GetItem(i);
        // Month and year are already completed by MonatJahrErgaenzen; e.g. 31.4.2025 exceeds the
        // month's 30 days.
        if (t->Tag <= TageImMonat(t->Monat, t->Jahr)) {
            ++i;
            continue;
        }
        if (!ManuellWeiterAuswerten("Fehler in Datumsangabe '" + std::to_string(t->Tag) + "." +
                                    std::to_string(t->Monat) + "." + std::to_string(t->Jahr) + "':\r\r" +
                                    "Tagesanzahl im Monat überschritten."))
            return false;
        // The other half of a broken range becomes a single day; e.g. "31.4.-3.5.2025" keeps only
        // 3.5.2025.
        if (t->Art == TManuellTag::kBereichsanfang && i + 1 < eintraege.Count() &&
            eintraege.GetItem(i + 1)->Art == TManuellTag::kBereichsende)
            eintraege.GetItem(i + 1)->Art = TManuellTag::kEinzeltag;
        if (t->Art == TManuellTag::kBereichsende && i > 0 &&
            eintraege.GetItem(i - 1)->Art == TManuellTag::kBereichsanfang)
            eintraege.GetItem(i - 1)->Art = TManuellTag::kEinzeltag;
        eintraege.FreeAndDelete(i);
    }
    return true;
}

}  // namespace

bool KalenderTageAusText(const std::string& text, TKalenderTageManuellDaten& daten) {
    daten.Tage.Clear();
    TManuellTage eintraege;
    for (const std::string& ausdruck : KommaAusdruecke(DatumslisteNormalisieren(text))) {
        try {
            AusdruckEintragen(ausdruck, eintraege);
        } catch (const EConvertError& e) {
            if (!ManuellWeiterAuswerten("Fehler beim Dekodieren des Ausdrucks '" + ausdruck + "':\r\r" +
                                        e.what()))
                return ManuellTageVerwerfen(daten);
        }
    }
    if (eintraege.Count() == 0) {
        MyMessageDlg("Es wurden keine gültigen Tage in dem eingegebenen Text erkannt.", mdFehler, Knopf(mbOK),
                     0);
        return ManuellTageVerwerfen(daten);
    }
    // Earlier entries may leave out the month and year that a later entry gives, so the last entry
    // has nothing after it to take them from.
    if (eintraege.Last()->Monat == 0 || eintraege.Last()->Jahr == 0) {
        MyMessageDlg("Der letzte Ausdruck muss einen Monat und ein Jahr enthalten.", mdFehler, Knopf(mbOK),
                     0);
        return ManuellTageVerwerfen(daten);
    }
    eintraege.MonatJahrErgaenzen();
    if (!TageJenseitsDesMonatsEntfernen(eintraege)) return ManuellTageVerwerfen(daten);
    // Open ranges are closed with the calendar's first or last day held in daten.
    eintraege.BereicheAufloesen(daten.ErsterTag, daten.LetzterTag);
    for (int i = 0; i < eintraege.Count(); ++i) daten.Tage.Add(eintraege.GetItem(i)->AlsDatum());
    // This can still be false without a message, e.g. when every entry was dropped as beyond its
    // month and the user chose to go on.
    return daten.Tage.Count() > 0;
}

std::string SondertagBezeichnung(const TSondertage* sondertage, int n) {
    if (!sondertage) return "<Keine Sondertage verfügbar>";
    if (sondertage->IndexOf(n) < 0)
        return "<Sondertag " + std::to_string(n) + " ist nicht in Sondertageliste vorhanden>";
    return sondertage->Name(n);
}

void KalenderTageManuellVorbereiten(const TKalenderTagesListe& kalender, const TSondertage* sondertage, int n,
                                    TKalenderTageManuellDaten& daten) {
    daten.Sondertag = n;
    daten.Bezeichnung = SondertagBezeichnung(sondertage, n);
    daten.Modus = 1;
    daten.Tage.Clear();
    // An empty calendar leaves ErsterTag and LetzterTag at the values daten already had.
    if (kalender.Count() > 0) {
        daten.ErsterTag = kalender.First()->Datum;
        daten.LetzterTag = kalender.Last()->Datum;
    }
    for (int i = 0; i < kalender.Count(); ++i) {
        const TKalenderzeilendaten* zeile = kalender.Items(i);
        // Only days whose value is kGilt are taken; days that do not apply and undefined days both
        // stay out of the list.
        if (zeile->Sondertage.SondertagWert(n) == TSondertagesatz::kGilt) daten.Tage.Add(zeile->Datum);
    }
}

void KalenderTageManuellAnwenden(TKalenderTagesListe& kalender, const TKalenderTageManuellDaten& daten) {
    std::set<std::int32_t> tage;
    // Both the result and the calendar dates are floored, so times of day never prevent a match.
    for (double d : daten.Tage.Werte()) tage.insert(static_cast<std::int32_t>(std::floor(d)));
    // Modus 1 sets the listed days to kGilt and the others to kGiltNicht; any other Modus, 0
    // included, swaps the two values.
    const int imText = daten.Modus == 1 ? TSondertagesatz::kGilt : TSondertagesatz::kGiltNicht;
    const int sonst = daten.Modus == 1 ? TSondertagesatz::kGiltNicht : TSondertagesatz::kGilt;
    for (int i = 0; i < kalender.Count(); ++i) {
        TKalenderzeilendaten* zeile = kalender.Items(i);
        if (tage.count(static_cast<std::int32_t>(std::floor(zeile->Datum))))
            zeile->Sondertage.SetWert(daten.Sondertag, imText);
        else if (!daten.VorhandeneBehalten)
            zeile->Sondertage.SetWert(daten.Sondertag, sonst);
    }
}

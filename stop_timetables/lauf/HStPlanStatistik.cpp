/*
 * Builds the ';'-separated lines of the suitability statistics for built stop timetables and the
 * grades that end them. StatistikZeile reads the plan's mode, line keys, stop, position and
 * route-column counts, then adds layout-specific counts, a code letter and a grade. It joins them
 * with GetSemicolonText. StatistikKopf picks its header by the same layout 5 test, so a header and
 * its lines agree: ten columns in the standard format, thirteen in the regional one. Each grade
 * function tests its thresholds from grade 6 down and returns the first one met.
 */
#include "stop_timetables/lauf/HStPlanStatistik.h"

#include "foundation/listen/MyStringList.h"
#include "foundation/text/Namenstabellen.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

constexpr const char* KopfStandard =
    "VMITTEL;LINIE;LINIEHR;HSTNR;HSTNAME;HSTPOS;KOLANZ_S;LWEGANZ_S;MAXKB_S;NOTE_S";
// The split literals join into "...MAXKB_R;NOTE_R", the regional header's last two columns.
constexpr const char* KopfRegional =
    "VMITTEL;LINIE;LINIEHR;HSTNR;HSTNAME;HSTPOS;KOLANZ_R;ABFANZ_R;ABFANZ_R_MF;ABFANZ_R_SA;ABFANZ_R_SO;MAXKB_"
    "R;"
    "NOTE_R";

// Characters are compared by their byte code (Windows-1252), so lower-case letters lie above 'Z'.
int Code(char c) {
    // Going through unsigned char makes bytes above 127 give 128..255 instead of negative values,
    // so they still rank above 'Z'.
    return static_cast<unsigned char>(c);
}

}  // namespace

std::string StatistikKopf(const THaltestellenfahrplan& plan) {
    return plan.Einstellungen.Layout == 5 ? KopfRegional : KopfStandard;
}

std::string StatistikZeile(const THaltestellenfahrplan& plan, bool kopf) {
    TMyStringList werte;
    // A mode number at or above VerkehrsmittelAnzahl falls back to entry 0, so the name table is
    // not read past its end.
    const int vmittel = plan.VMittel < VerkehrsmittelAnzahl ? plan.VMittel : 0;
    werte.Add(std::string(VerkehrsmittelNamen[static_cast<std::size_t>(vmittel)]));
    werte.Add(plan.Linie);
    werte.Add(plan.LinieMitRichtung);
    werte.Add(std::to_string(plan.HStNummer));
    // Without the global stop list the name column is left empty, but it is still added, so the
    // column count stays the same.
    werte.Add(Haltestellen ? Haltestellen->GetKurzname(plan.VMittel, plan.HStNummer) : std::string());
    werte.Add(std::to_string(plan.HStPosition));
    const int zeilen = plan.Kolonne.Count();
    if (plan.Einstellungen.Layout == 5) {
        const int abfahrten = plan.IhrBusAbfahrten.AnzahlImZeitfenster();
        const char buchstabe = AnzeigeBuchstabe(plan.LetzterBuchstabe);
        werte.Add(std::to_string(zeilen));
        werte.Add(std::to_string(abfahrten));
        for (int vtag = 1; vtag <= 3; ++vtag)
            werte.Add(std::to_string(plan.IhrBusAbfahrten.AnzahlImZeitfensterVTag(vtag)));
        werte.Add(std::string(1, buchstabe));
        werte.Add(EignungsnoteRegional(zeilen, abfahrten, buchstabe));
    } else {
        const int wege = plan.Kolonne.AnzahlLinienwege();
        // The standard format reports the letter before LetzterBuchstabe, so 'D' prints
        // AnzeigeBuchstabe('C'); 'A' means no letter was used and gives '-'. The regional branch
        // passes LetzterBuchstabe unchanged.
        const char buchstabe = plan.LetzterBuchstabe == 'A'
                                   ? '-'
                                   : AnzeigeBuchstabe(static_cast<char>(plan.LetzterBuchstabe - 1));
        werte.Add(std::to_string(zeilen));
        werte.Add(std::to_string(wege));
        werte.Add(std::string(1, buchstabe));
        werte.Add(EignungsnoteStandard(zeilen, wege, buchstabe));
    }
    const std::string zeile = werte.GetSemicolonText();
    // With kopf the header comes first, joined by CR LF.
    return kopf ? StatistikKopf(plan) + "\r\n" + zeile : zeile;
}

// Example: 3 route ways and letter 'B' miss the first three tests and match "linienwege > 2",
// giving "3". '-' (code 45) lies below every letter threshold, so then only the counts decide.
std::string EignungsnoteStandard(int kolonnenZeilen, int linienwege, char buchstabe) {
    const int c = Code(buchstabe);
    if (linienwege > 10 || c > 'Z') return "6";
    if (linienwege > 8 || c > 'M') return "5";
    if (linienwege > 4 || c > 'J') return "4";
    if (linienwege > 2 || c >= 'F') return "3";
    // Row counts only matter once route ways are at most 2 and the letter is below 'F'; for
    // example 1 way, 'C' and 40 rows give "2".
    if (kolonnenZeilen > 60) return "3";
    if (kolonnenZeilen > 30) return "2";
    return "1";
}

// Only the departure count can give grades 4 to 6; the letter and the rows only lift 1 to 2 or 3.
// Example: 70 departures give "5"; 50 departures, 80 rows and 'C' give "2".
std::string EignungsnoteRegional(int kolonnenZeilen, int abfahrten, char buchstabe) {
    const int c = Code(buchstabe);
    if (abfahrten > 72) return "6";
    if (abfahrten > 67) return "5";
    if (abfahrten > 62) return "4";
    if (c > 'Z' || kolonnenZeilen > 85) return "3";
    if (c > 'M' || kolonnenZeilen > 69) return "2";
    return "1";
}

/*
 * Builds the lines of three text exports of one line timetable and saves them: a fixed-column
 * timetable in the DOS code page, a semicolon file of header keys and times, and a semicolon
 * timetable that pairs each time with a passenger count. Each saver only builds its list with the
 * matching ...Zeilen function and hands it to SaveToFile, so the line functions can be used
 * without a file. Trips are walked from 1 to GetFahrtenAnzahl and rows from 1 to GetHStAnz;
 * without a stop list (Haltestellen null) the row names are empty.
 */
#include "timetable/plaene/LinienPlanTextausgabe.h"

#include "foundation/listen/IntegerListList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/Nummerntexte.h"
#include "foundation/text/TextHelfer.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Width of the row-name column; each header row starts with this many blanks so its trip cells
// stand above the time cells.
constexpr int NamensBreite = 30;
// Width of one trip cell in the fixed-column timetable; Zug and Linie are cut to 5 characters for
// it.
constexpr int SpaltenBreite = 5;

std::string Rechtsbuendig(const std::string& text) {
    return LinksAuffuellen(text, SpaltenBreite);
}

// Row name for the semicolon files: looked up with the plan's transport mode and the assigned stop
// number, and left in Windows-1252.
std::string Kurzname(const TLinienPlan& plan, int hst) {
    if (plan.Haltestellen == nullptr) return {};
    return plan.Haltestellen->GetKurzname(plan.VMittel,
                                          plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)]);
}

// The row name of the text timetable: at most 30 characters, with the stopping-point letter at the end.
std::string Zeilenname(const TLinienPlan& plan, int hst, bool zugeordneteNamen, bool mitHaltepunkt) {
    std::string name;
    if (plan.Haltestellen != nullptr) {
        const std::int32_t nr = zugeordneteNamen ? plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)]
                                                 : plan.HStNummer[static_cast<std::size_t>(hst)];
        // Looked up with transport mode 0 and converted to the DOS code page, in which the whole
        // fixed-column file is written.
        name = AnsiZuOem(plan.Haltestellen->GetKurzname(0, nr));
    }
    if (name.size() > NamensBreite) name = Getrimmt(std::string_view(name).substr(0, NamensBreite));
    const char buchstabe = mitHaltepunkt ? plan.GetHaltepunkt(hst) : 0;
    // With a letter, the name gives up characters from its end until name, blank and letter fit in
    // 30: a 30-character name plus " X" is 32, and erasing at size-3 twice drops its last two
    // characters and keeps " X" at the end.
    if (buchstabe != 0) {
        name += ' ';
        name += buchstabe;
        while (name.size() > NamensBreite) name.erase(name.size() - 3, 1);
    }
    // Pads with blanks to exactly 30, so every row's first time cell starts at the same column.
    name.append(NamensBreite - name.size(), ' ');
    return name;
}

}  // namespace

// Callers pass only valid times (they test IstZeitwert first); hours past 23 stay as they are, so
// 2530 gives "25 30".
std::string ZeitMitLeerzeichen(int hhmm) {
    return ZweiStellig(hhmm / 100) + " " + ZweiStellig(hhmm % 100);
}

TMyStringList DOSTextfahrplanZeilen(const TLinienPlan& plan, bool zugeordneteNamen, bool mitHaltepunkt) {
    const int fahrten = plan.GetFahrtenAnzahl();
    TMyStringList zeilen;
    // Two header lines, then four rows (train, line, footnote 1, footnote FA) with one 5-wide cell
    // per trip; a trip without a train number shows "-".
    zeilen.Add("Linie: " + AnsiZuOem(plan.Linie));
    zeilen.Add("VTag: " + std::to_string(plan.VTag));
    const std::string einzug(NamensBreite, ' ');
    std::string zug = einzug, linie = einzug, fussnote1 = einzug, fussnoteFA = einzug;
    for (int f = 1; f <= fahrten; ++f) {
        const TFahrtattribut a = plan.GetAttribute(f);
        zug += Rechtsbuendig(a.Zug.empty() ? std::string("-") : a.Zug.substr(0, 5));
        linie += Rechtsbuendig(a.Linie.substr(0, 5));
        fussnote1 += Rechtsbuendig(std::to_string(plan.GetFussnote1(f)));
        fussnoteFA += Rechtsbuendig(std::to_string(plan.GetFussnoteFA(f)));
    }
    zeilen.Add(zug);
    zeilen.Add(linie);
    zeilen.Add(fussnote1);
    zeilen.Add(fussnoteFA);
    for (int hst = 1; hst <= plan.GetHStAnz(); ++hst) {
        std::string zeile = Zeilenname(plan, hst, zugeordneteNamen, mitHaltepunkt);
        // Every cell is written as the stored number from GetZeit, not in "HH MM" form.
        for (int f = 1; f <= fahrten; ++f) zeile += Rechtsbuendig(std::to_string(plan.GetZeit(f, hst)));
        zeilen.Add(std::move(zeile));
    }
    return zeilen;
}

TMyStringList ReImportCSVZeilen(const TLinienPlan& plan) {
    const int fahrten = plan.GetFahrtenAnzahl();
    TMyStringList zeilen;
    zeilen.Add("$VMittel=" + VerkehrsmittelKuerzel(plan.VMittel));
    zeilen.Add("$ExtLinie=" + plan.ExtLinie);
    zeilen.Add("$Verlauf=" + plan.Verlauf);
    // The KurzVerlauf, AliasLinien and Symbol lines appear only when set; the other keys are
    // written even when empty or zero.
    if (!plan.KurzVerlauf.empty()) zeilen.Add("$KurzVerlauf=" + plan.KurzVerlauf);
    if (!plan.AliasLinien.empty()) zeilen.Add("$AliasLinien=" + plan.AliasLinien);
    zeilen.Add("$LinFussnote=" + std::to_string(plan.LinFussnote));
    zeilen.Add("$Form=" + std::to_string(plan.Form));
    zeilen.Add("$Farbe1=" + std::to_string(plan.Farbe1));
    zeilen.Add("$Farbe2=" + std::to_string(plan.Farbe2));
    if (plan.Symbol > 0) zeilen.Add("$Symbol=" + std::to_string(plan.Symbol));

    TMyStringList items;
    // The footnote row puts "#Fussnoten" where the later rows have their stop name, so in every
    // row cell j holds trip j.
    items.Add("#Fussnoten");
    for (int f = 1; f <= fahrten; ++f) items.Add(std::to_string(plan.GetFussnote(f)));
    zeilen.Add(items.GetSemicolonText());
    for (int hst = 1; hst <= plan.GetHStAnz(); ++hst) {
        items.Clear();
        items.Add(Kurzname(plan, hst));
        for (int f = 1; f <= fahrten; ++f) {
            const int zeit = plan.GetZeit(f, hst);
            // A cell without a valid time stays empty, which keeps the cells of the later trips in
            // their places.
            items.Add(IstZeitwert(zeit) ? ZeitMitLeerzeichen(zeit) : std::string());
        }
        zeilen.Add(items.GetSemicolonText());
    }
    return zeilen;
}

TMyStringList BesetzungsfahrplanZeilen(const TLinienPlan& plan, const TIntegerListList& zahlen) {
    const int fahrten = plan.GetFahrtenAnzahl();
    TMyStringList zeilen;
    zeilen.Add("Linie " + plan.ExtLinie);
    zeilen.Add(plan.GetKurzVerlauf());
    TMyStringList items;
    for (int hst = 1; hst <= plan.GetHStAnz(); ++hst) {
        items.Clear();
        items.Add(Kurzname(plan, hst));
        // Each trip takes two cells in every row: time and count, or, where the row has no time, "
        // |" if the trip passes the stop without halting (else empty) and an empty count cell.
        for (int f = 1; f <= fahrten; ++f) {
            const int zeit = plan.GetZeit(f, hst);
            if (IstZeitwert(zeit)) {
                items.Add(ZeitMitLeerzeichen(zeit));
                // A missing list or entry counts as 0 and prints ".": with two lists in zahlen,
                // trip 3 has none, and a list of 5 entries has none for row 6.
                const TIntegerList* liste = f <= zahlen.Count() ? zahlen.Items(f - 1) : nullptr;
                const int zahl = liste != nullptr && hst <= liste->Count() ? liste->Get(hst - 1) : 0;
                items.Add(zahl > 0 ? std::to_string(zahl) : std::string("."));
            } else {
                items.Add(plan.FahrtPassiertOhneHalt(f, hst) ? std::string("    |") : std::string());
                items.Add(std::string());
            }
        }
        zeilen.Add(items.GetSemicolonText());
    }
    return zeilen;
}

void DOSTextfahrplanSpeichern(const TLinienPlan& plan, const std::string& datei, bool zugeordneteNamen,
                              bool mitHaltepunkt) {
    DOSTextfahrplanZeilen(plan, zugeordneteNamen, mitHaltepunkt).SaveToFile(datei);
}

void ReImportCSVSpeichern(const TLinienPlan& plan, const std::string& datei) {
    ReImportCSVZeilen(plan).SaveToFile(datei);
}

void BesetzungsfahrplanSpeichern(const TLinienPlan& plan, const std::string& datei,
                                 const TIntegerListList& zahlen) {
    BesetzungsfahrplanZeilen(plan, zahlen).SaveToFile(datei);
}

/*
 * Models the calendar editor's grid. Each row after the fixed ones is one day of Tage, with its
 * validity, date, two day types and a set of special-day values. Each column after the fixed ones
 * is one special day, numbered from 1. GitterFuellen fixes the column count and pads the days'
 * sets; Zelle gives text and colours per cell. The cursor and the selection, both in grid
 * coordinates, choose which special day and which days the column commands change, and every write
 * goes through WertSetzen.
 */
#include "timetable_window/kalender/KalenderBearbeitung.h"

#include <algorithm>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/zeit/Datum.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable_window/fenster/DatumsTexte.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"
#include "timetable_window/kalender/KalenderTageManuell.h"

namespace {

// Slot 0 of a set is no special day (columns start at 1 and WertSetzen rejects 0), so the count
// minus one is the number of special days; an empty set gives 0.
int KalenderSondertageDesTages(const TKalenderzeilendaten& zeile) {
    return std::max(0, zeile.Sondertage.Count() - 1);
}

std::string KalenderVTagText(int vtag) {
    // Types 1 to 6 show the settings' short name, type 0 shows nothing, and any other type shows
    // its number.
    if (vtag >= 0 && vtag <= 6)
        return vtag == 0 ? std::string() : VerkehrstagKurzname(vtag, ::ErweiterteEinstellungen);
    return std::to_string(vtag);
}

bool KalenderBestaetigt(const std::string& text) {
    return MyMessageDlg(text, mdBestaetigung, Knopf(mbOK) | Knopf(mbAbbrechen), 0) == mrOk;
}

}  // namespace

char TKalenderBearbeitung::SpaltenBuchstabe(int n) {
    // Column 1 gives 'A', 26 gives 'Z' and 27 gives 'A' again. The second modulo keeps n of 0 or
    // below within 'A' to 'Z'; for example, 0 gives 'Z'.
    return static_cast<char>('A' + ((n - 1) % 26 + 26) % 26);
}

void TKalenderBearbeitung::GitterFuellen() {
    int n = 0;
    for (int i = 0; i < Tage.Count(); ++i) n = std::max(n, KalenderSondertageDesTages(*Tage.Items(i)));
    // When the special-day list holds more entries than the calendar has columns, the user is
    // asked to widen the grid; with 5 list entries over 3 columns, the question names days 4 to 5.
    if (Sondertage && Sondertage->Count() > n) {
        const int tabelle = Sondertage->Count();
        const int mehr = tabelle - n;
        const std::string frage =
            mehr == 1
                ? "Es gibt einen Sondertage mehr in der Sondertageliste als Einträge im Kalender. Soll der "
                  "fehlende Sondertag " +
                      std::to_string(n + 1) + " als neue Spalte im Kalender hinzugefügt werden?"
                : "Es gibt " + std::to_string(mehr) +
                      " Sondertage mehr in der Sondertageliste als Einträge im Kalender. Sollen die "
                      "fehlenden "
                      "Sondertage " +
                      std::to_string(n + 1) + " bis " + std::to_string(tabelle) +
                      " als neue Spalten im Kalender hinzugefügt werden?";
        if (MyMessageDlg(frage, mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0) == mrYes) n = tabelle;
    }
    if (n > 0)
        for (int i = 0; i < Tage.Count(); ++i) {
            TSondertagesatz& werte = Tage.Items(i)->Sondertage;
            // A set that stops before slot n gets slot n written, so every day has a cell for each
            // of the n columns.
            if (werte.Count() <= n) werte.SetWert(n, werte.SondertagWert(n));
        }
    SondertagAnzahl = n;
    // Puts the cursor and a one-cell selection on the first special-day cell.
    Gehe(FesteSpalten, FesteZeilen);
}

int TKalenderBearbeitung::ZeilenAnzahl() const {
    // At least one data row, just as SpaltenAnzahl keeps at least one special-day column, so the
    // grid never shrinks to its fixed cells.
    return std::max(1, Tage.Count()) + FesteZeilen;
}

int TKalenderBearbeitung::SpaltenAnzahl() const {
    return std::max(1, SondertagAnzahl) + FesteSpalten;
}

namespace {

// The fixed rows: the special days' numbers and letters above their columns, the titles of the day columns.
TKalenderZelle KalenderKopfZelle(int spalte, int zeile) {
    static const char* const Titel[] = {"Fahrplan", "WTag", "Datum", "VTagV", "VTag"};
    TKalenderZelle z;
    // The first column after the fixed ones is special day 1.
    const int n = spalte - TKalenderBearbeitung::FesteSpalten + 1;
    z.Fest = true;
    z.Zentriert = spalte >= TKalenderBearbeitung::FesteSpalten;
    if (spalte >= TKalenderBearbeitung::FesteSpalten)
        z.Text = zeile == 0 ? std::to_string(n) : std::string(1, TKalenderBearbeitung::SpaltenBuchstabe(n));
    else if (zeile == 1)
        z.Text = Titel[spalte];
    return z;
}

// The day's own columns (0 to 4): validity, weekday, date and the two day types.
TKalenderZelle KalenderTagesZelle(int spalte, const TKalenderzeilendaten& d) {
    TKalenderZelle z;
    switch (spalte) {
        case 0:
            z.Text = d.Geltung;
            // A validity ending in an odd digit gets the odd colour and one ending in an even
            // digit the even colour; any other validity keeps the default.
            if (!d.Geltung.empty() && d.Geltung.back() >= '0' && d.Geltung.back() <= '9')
                z.Schrift =
                    (d.Geltung.back() - '0') % 2 == 1 ? KalenderFarben::Ungerade : KalenderFarben::Gerade;
            break;
        case 1:
            z.Text = KurzerWochentag(d.Datum);
            break;
        case 2:
            z.Text = DatumZuText(d.Datum);
            break;
        case 3:
            z.Text = KalenderVTagText(d.VTagV);
            break;
        default:
            z.Text = KalenderVTagText(d.VTag);
            if (d.VTag == 2 || d.VTag == 5) z.Schrift = KalenderFarben::Blau;
            if (d.VTag == 3 || d.VTag == 6) z.Schrift = KalenderFarben::TextRot;
            break;
    }
    return z;
}

// The day's value of special day n: its letter where it applies, "-" where not, "/" undefined.
TKalenderZelle KalenderSondertagZelle(int n, const TKalenderzeilendaten& d) {
    TKalenderZelle z;
    z.Zentriert = true;
    z.Schrift = clBlack;
    // A set too short for the column shows "?" on fuchsia, and an unknown value shows "?" on aqua.
    if (n >= d.Sondertage.Count()) {
        z.Text = "?";
        z.Grund = KalenderFarben::Fuchsia;
        return z;
    }
    switch (d.Sondertage.SondertagWert(n)) {
        case TSondertagesatz::kUndefiniert:
            z.Text = "/";
            z.Grund = KalenderFarben::Gelb;
            break;
        case TSondertagesatz::kGilt:
            z.Text = std::string(1, TKalenderBearbeitung::SpaltenBuchstabe(n));
            z.Grund = KalenderFarben::Gruen;
            break;
        case TSondertagesatz::kGiltNicht:
            z.Text = "-";
            z.Grund = KalenderFarben::Rot;
            break;
        default:
            z.Text = "?";
            z.Grund = KalenderFarben::Aqua;
            break;
    }
    return z;
}

}  // namespace

TKalenderZelle TKalenderBearbeitung::Zelle(int spalte, int zeile) const {
    if (zeile < FesteZeilen) return KalenderKopfZelle(spalte, zeile);
    const int tag = zeile - FesteZeilen;
    if (tag < 0 || tag >= Tage.Count()) return {};
    const TKalenderzeilendaten& d = *Tage.Items(tag);
    if (spalte >= 0 && spalte < FesteSpalten) return KalenderTagesZelle(spalte, d);
    return KalenderSondertagZelle(spalte - FesteSpalten + 1, d);
}

void TKalenderBearbeitung::Gehe(int spalte, int zeile) {
    Spalte = spalte;
    Zeile = zeile;
    AuswahlLinks = AuswahlRechts = spalte;
    AuswahlOben = AuswahlUnten = zeile;
}

bool TKalenderBearbeitung::Aktiviert(TKalenderBefehl befehl) const {
    switch (befehl) {
        case TKalenderBefehl::SpalteEinfuegen:
            return Spaltenablage.Count() > 0;
        default:
            // Every other command needs days, at least one special day in the first day's set, and
            // a selection that reaches into the special-day cells.
            return Tage.Count() > 0 && KalenderSondertageDesTages(*Tage.First()) > 0 &&
                   AuswahlRechts >= FesteSpalten && AuswahlUnten >= FesteZeilen;
    }
}

std::string TKalenderBearbeitung::SondertagNameText() const {
    if (Spalte >= FesteSpalten) return "Sondertag " + std::to_string(AktuellerSondertag()) + ":";
    return "Sondertag:";
}

std::string TKalenderBearbeitung::SondertagText() const {
    if (!Sondertage) return "<Keine Sondertage verfügbar>";
    if (Spalte < FesteSpalten) return std::string();
    return SondertagBezeichnung(Sondertage, AktuellerSondertag());
}

std::string TKalenderBearbeitung::DatumText() const {
    const int d = AktuellerTag();
    // A cursor outside the days reports its 1-based day number; for example, day index 40 of 30
    // shows "41".
    if (d < 0 || d >= Tage.Count())
        return "<Der " + std::to_string(d + 1) + ". Tag ist nicht im Kalender enthalten>";
    const TKalenderzeilendaten& zeile = *Tage.Items(d);
    std::string text = LangesDatum(zeile.Datum);
    if (!zeile.Tagesname.empty()) text += " (" + zeile.Tagesname + ")";
    return text;
}

int TKalenderBearbeitung::Wert(int tag, int sondertag) const {
    // Days outside the calendar read as 0, the value the shift commands write into the freed cell.
    if (tag < 0 || tag >= Tage.Count()) return 0;
    return Tage.Items(tag)->Sondertage.SondertagWert(sondertag);
}

void TKalenderBearbeitung::WertSetzen(int tag, int sondertag, int wert) {
    // Slot 0 is no column, so a special day below 1 and an unknown day are ignored.
    if (tag < 0 || tag >= Tage.Count() || sondertag < 1) return;
    Tage.Items(tag)->Sondertage.SetWert(sondertag, wert);
}

void TKalenderBearbeitung::SondertagHinzufuegen() {
    for (int i = 0; i < Tage.Count(); ++i) {
        TSondertagesatz& werte = Tage.Items(i)->Sondertage;
        // An empty set first gets its leading slot, so the appended value lands at special day 1.
        if (werte.Count() == 0) werte.Add(0);
        werte.SondertagWertAnhaengen(0);
    }
    GitterFuellen();
}

void TKalenderBearbeitung::SpalteKopieren() {
    Spaltenablage.Clear();
    const int c = AktuellerSondertag();
    for (int i = 0; i < Tage.Count(); ++i) Spaltenablage.Add(Wert(i, c));
}

bool TKalenderBearbeitung::SpalteEinfuegen() {
    if (Spaltenablage.Count() == 0) return false;
    if (!KalenderBestaetigt(
            "Die ausgewählte Spalte wird mit den Werten aus der Zwischenablage überschrieben."))
        return false;
    // Checked after the confirmation: a copy with a different day count is refused, and nothing
    // changes.
    if (Spaltenablage.Count() != Tage.Count()) {
        MyMessageDlg(
            "Die ausgewählte Spalte und die Spalte in der Zwischenablage enthalten eine unterschiedliche "
            "Anzahl Tage.",
            mdFehler, Knopf(mbOK), 0);
        return false;
    }
    const int c = AktuellerSondertag();
    for (int i = 0; i < Tage.Count(); ++i) WertSetzen(i, c, Spaltenablage.Get(i));
    return true;
}

bool TKalenderBearbeitung::SpalteNachUnten() {
    if (!KalenderBestaetigt(
            "Alle Angaben in der ausgewählten Spalte werden um einen Tag #BBBnach unten#bbb verschoben. "
            "Oben wird ein undefiniertes (gelbes) Feld eingefügt."))
        return false;
    const int c = AktuellerSondertag();
    // Runs bottom-up so each day reads its upper neighbour before that value is overwritten; the
    // last day's value is dropped.
    for (int i = Tage.Count() - 1; i > 0; --i) WertSetzen(i, c, Wert(i - 1, c));
    WertSetzen(0, c, 0);
    return true;
}

bool TKalenderBearbeitung::SpalteNachOben() {
    if (!KalenderBestaetigt(
            "Alle Angaben in der ausgewählten Spalte werden um einen Tag #BBBnach oben#bbb verschoben. "
            "Unten wird ein undefiniertes (gelbes) Feld eingefügt."))
        return false;
    const int c = AktuellerSondertag();
    // Runs top-down for the same reason; the first day's value is dropped.
    for (int i = 0; i + 1 < Tage.Count(); ++i) WertSetzen(i, c, Wert(i + 1, c));
    WertSetzen(Tage.Count() - 1, c, 0);
    return true;
}

void TKalenderBearbeitung::Invertieren() {
    const int c = AktuellerSondertag();
    for (int i = 0; i < Tage.Count(); ++i) {
        const int w = Wert(i, c);
        // Both ifs test the value read before either write, so a swapped value is not swapped
        // back; undefined values stay.
        if (w == TSondertagesatz::kGilt) WertSetzen(i, c, TSondertagesatz::kGiltNicht);
        if (w == TSondertagesatz::kGiltNicht) WertSetzen(i, c, TSondertagesatz::kGilt);
    }
}

void TKalenderBearbeitung::AuswahlSetzen(int wert) {
    // Starting at the fixed counts leaves fixed cells out. Each row becomes a day index, and each
    // column becomes a special day, with column FesteSpalten as special day 1.
    for (int zeile = std::max(AuswahlOben, FesteZeilen); zeile <= AuswahlUnten; ++zeile)
        for (int spalte = std::max(AuswahlLinks, FesteSpalten); spalte <= AuswahlRechts; ++spalte)
            WertSetzen(zeile - FesteZeilen, spalte - FesteSpalten + 1, wert);
}

void TKalenderBearbeitung::BisHierSetzen(int wert) {
    const int c = AktuellerSondertag();
    // Sets the first day through the cursor's day; a cursor past the last day stops at the end.
    for (int i = 0; i <= AktuellerTag() && i < Tage.Count(); ++i) WertSetzen(i, c, wert);
}

void TKalenderBearbeitung::AbHierSetzen(int wert) {
    const int c = AktuellerSondertag();
    for (int i = std::max(0, AktuellerTag()); i < Tage.Count(); ++i) WertSetzen(i, c, wert);
}

void TKalenderBearbeitung::GanzeSpalteSetzen(int wert) {
    const int c = AktuellerSondertag();
    for (int i = 0; i < Tage.Count(); ++i) WertSetzen(i, c, wert);
}

std::string TKalenderBearbeitung::Musterbitfeld(const std::string& geltung) const {
    // Joins, in day order, the day type of each day whose validity equals geltung; three matching
    // days of types 1, 1 and 6 give "116".
    std::string muster;
    for (int i = 0; i < Tage.Count(); ++i)
        if (Tage.Items(i)->Geltung == geltung) muster += std::to_string(Tage.Items(i)->VTag);
    return muster;
}

/*
 * Reads the platform index and the platform files into platform entries and answers platform
 * lookups from them. TGleisDateien turns the index rows into file names with validity dates.
 * DateienLesen and DateiLesen pass each file through DateiEintraegeLesen, which makes one entry
 * per line item, stop group and data row, then rebuild FLinien and FHaltestellen, the lookup lists
 * that Gleis checks before it scans. Row errors are collected per CSV row and thrown as one
 * EInOutError only after the lookup lists are rebuilt, so the rows that did read stay usable.
 * DateiSchreiben writes the entries back in the same group layout, with empty platform cells.
 */
#include "timetable/haltestellen/GleisAngaben.h"

#include <algorithm>
#include <cmath>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Zeilen.h"
#include "foundation/tabellen/CsvDokument.h"
#include "foundation/text/Zeichenklassen.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Uhrzeit.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// A platform file needs the three leading columns and at least one stop group.
constexpr int MindestSpalten = 6;
// The first column of the stop groups (0-based) and the width of a group.
constexpr int ErsteGruppenSpalte = 3;
// Each group has three columns: the arrival window, the departure window and the platform. With
// the first group at column 3, the six columns of MindestSpalten hold exactly one group.
constexpr int GruppenBreite = 3;
// "*": any time of the operating day.
constexpr int ZeitMin = 0;
// A "*" cell spans ZeitMin to ZeitMax, so every hhmm value from 0 up to 3200 falls inside it.
constexpr int ZeitMax = 3200;

// A semicolon file as a CSV document: fields trimmed, rows padded to the same width. Row k is line k + 1.
void CsvLesen(const std::string& dateiName, TCSVDocument& csv) {
    // Clearing first means the document holds only this file's rows. The padding done at the end
    // lets later code index zeile[2] and zeile[spalte + 2] without checking each row's length.
    csv.Clear();
    const std::string inhalt = GanzeDateiLesen(dateiName);
    ZeilenDurchgehen(inhalt, [&](std::string_view zeile) { csv.AddRow(zeile); });
    csv.TrimCells();
    csv.EqualizeColumns();
}

// Matches the upper-case ASCII form of each header cell, so "Datname" finds "DATNAME"; the name
// given here must already be upper case.
int Spalte(const TMyStringList& kopf, const char* name) {
    for (int i = 0; i < kopf.Count(); ++i)
        if (AsciiGrossText(kopf[i]) == name) return i;
    return -1;
}

TDateTime DatumOderStandard(const TMyStringList& zeile, int spalte, TDateTime standard) {
    // The -1 that Spalte gives for a missing column lands here, so GLDAT.TXT without a VONDAT or
    // BISDAT column gives every file the default bound.
    if (spalte < 0 || spalte >= zeile.Count()) return standard;
    // datum starts at the default, so it has a value even when DatumLesen rejects the cell.
    TDateTime datum = standard;
    return DatumLesen(zeile[spalte], ProgrammFormat(), datum) ? datum : standard;
}

// One time of a window cell: hhmm, or -1 when it does not read (that bound never matches).
int FensterZeit(const std::string& text, bool& fehler) {
    // A value counts only when code comes back as UhrzeitOk. A bad status and an EConvertError
    // both fall through to fehler = true and -1. fehler is only ever set here, never cleared, so
    // one flag gathers the errors of both bounds of both cells.
    int code = 0;
    try {
        const int hhmm = UhrzeitLesen(text, code);
        if (code == UhrzeitOk) return hhmm;
    } catch (const EConvertError&) {
    }
    fehler = true;
    return -1;
}

// A time-window cell: "*" any time, "a-b" from a to b, "a" the one time; an empty cell has no window.
void FensterLesen(const std::string& text, std::int32_t& von, std::int32_t& bis, bool& fehler) {
    if (text == "*") {
        von = ZeitMin;
        bis = ZeitMax;
        return;
    }
    // The -1 bounds can never match in Gleis, because a time asked for is at least 0 and so never
    // at most -1. FensterText writes them back as an empty cell.
    if (text.empty()) {
        von = bis = -1;
        return;
    }
    // The cell is split at the first '-'. If the two halves read as 630 and 900, the window is 630
    // to 900. A cell without '-' gives von = bis, so only that exact time matches.
    const std::size_t strich = text.find('-');
    if (strich == std::string::npos) {
        von = bis = FensterZeit(text, fehler);
    } else {
        von = FensterZeit(text.substr(0, strich), fehler);
        bis = FensterZeit(text.substr(strich + 1), fehler);
    }
}

// The weekday cell: empty = 1..7; each 0 stands for Monday to Friday. EConvertError for a bad item.
void WochentageLesen(const std::string& text, TIntegerList& tage) {
    // Example: the items 0 and 6 give the list 6, 1, 2, 3, 4, 5, because 0 is removed before 1..5
    // are appended. The first weekday is therefore 6, and that is what GleisAngabenVergleich sorts
    // by.
    tage.Clear();
    if (text.empty()) {
        for (int t = 1; t <= 7; ++t) tage.Add(t);
        return;
    }
    tage.SetCommaText(text);
    if (tage.Contains(0)) {
        // Remove returns an index of 0 or more while it still finds a 0, so repeated zeros are all
        // removed.
        while (tage.Remove(0) >= 0) {
        }
        // The Contains check keeps days from appearing twice when 0 is written together with, say,
        // 3.
        for (int t = 1; t <= 5; ++t)
            if (!tage.Contains(t)) tage.Add(t);
    }
}

std::string FensterText(std::int32_t von, std::int32_t bis) {
    // Either bound below 0 gives an empty cell, the reverse of what FensterLesen does with an
    // empty cell. A "*" window is written as "0-3200", not as "*".
    if (von < 0 || bis < 0) return {};
    if (von == bis) return std::to_string(von);
    return std::to_string(von) + "-" + std::to_string(bis);
}

std::string WochentageText(const TIntegerList& tage) {
    // Only exactly 1, 2, 3, 4, 5 in that order becomes "0". The list 6, 1, 2, 3, 4, 5 is written
    // "6 1 2 3 4 5", and the default 1..7 is written out in full rather than as an empty cell.
    if (tage.Werte() == std::vector<std::int32_t>{1, 2, 3, 4, 5}) return "0";
    std::string text;
    for (const std::int32_t t : tage) text += (text.empty() ? "" : " ") + std::to_string(t);
    return text;
}

bool DatumGilt(TDateTime datum, TDateTime von, TDateTime bis) {
    // A date of 0 means any date. Otherwise whole days are compared by floor, so the time part of
    // the date and of both bounds is ignored and both bounds count as inside.
    if (datum == 0) return true;
    const double tag = std::floor(datum);
    return tag >= std::floor(von) && tag <= std::floor(bis);
}

// The row of the header, the first whose first cell is "LINIE"; -1 for none.
int KopfZeile(const TCSVDocument& csv) {
    // The header is searched for rather than taken as row 0. Later loops skip only the header row
    // itself; every other row with a non-empty first cell is treated as data.
    for (int r = 0; r < csv.Count(); ++r)
        if (AsciiGrossText(csv.Rows(r)->Get(0)) == "LINIE") return r;
    return -1;
}

// The weekdays of every data row, read once; a row whose weekdays do not read has none (and its error).
std::vector<std::unique_ptr<TIntegerList>> ZeilenWochentage(const TCSVDocument& csv, int kopfZeile,
                                                            std::vector<std::string>& zeilenFehler) {
    // The vector is indexed by CSV row. Its entry stays null for the header, for rows whose first
    // cell is empty and for rows whose weekdays fail to read, and the entry loop uses null to skip
    // those rows.
    std::vector<std::unique_ptr<TIntegerList>> tage(static_cast<std::size_t>(csv.Count()));
    for (int r = 0; r < csv.Count(); ++r) {
        const TMyStringList& zeile = *csv.Rows(r);
        if (r == kopfZeile || zeile[0].empty()) continue;
        auto liste = std::make_unique<TIntegerList>();
        try {
            WochentageLesen(zeile[2], *liste);
            tage[static_cast<std::size_t>(r)] = std::move(liste);
        } catch (const EConvertError& e) {
            // This becomes the row's first error; time-window errors found later are appended to
            // it with "; ".
            zeilenFehler[static_cast<std::size_t>(r)] = "Wochentage: " + e.Message;
        }
    }
    return tage;
}

// The errors of the rows, one "Zeile n: ..." each, separated by CR.
std::string ZeilenFehlerMeldung(const std::vector<std::string>& zeilenFehler) {
    // Errors in CSV rows 3 and 7 give "Zeile 4: ..." and "Zeile 8: ..." joined by a CR; the result
    // is empty when no row failed.
    std::string meldung;
    for (std::size_t r = 0; r < zeilenFehler.size(); ++r)
        if (!zeilenFehler[r].empty())
            meldung +=
                (meldung.empty() ? "" : "\r") + ("Zeile " + std::to_string(r + 1) + ": " + zeilenFehler[r]);
    return meldung;
}

}  // namespace

TDateTime GleisGueltigVonStandard() {
    return DatumKodieren(1901, 1, 1);
}
TDateTime GleisGueltigBisStandard() {
    return DatumKodieren(2100, 12, 31);
}

// ---- TGleisDateien ----

void TGleisDateien::LoadFromFile(const std::string& dateiName) {
    // Fewer than two rows (the header plus one file row) or no DATNAME column leaves the list
    // empty without an error. Here the header must be row 0, unlike in the platform files.
    Clear();
    TCSVDocument csv;
    CsvLesen(dateiName, csv);
    if (csv.Count() < 2) return;
    const TMyStringList& kopf = *csv.Rows(0);
    const int datName = Spalte(kopf, "DATNAME");
    if (datName < 0) return;
    const int vonDat = Spalte(kopf, "VONDAT");
    const int bisDat = Spalte(kopf, "BISDAT");
    for (int r = 1; r < csv.Count(); ++r) {
        const TMyStringList& zeile = *csv.Rows(r);
        // A row whose DATNAME cell is empty names no file and is skipped.
        if (datName >= zeile.Count() || zeile[datName].empty()) continue;
        auto datei = std::make_unique<TGleisDatei>();
        datei->DATNAME = zeile[datName];
        datei->VONDAT = DatumOderStandard(zeile, vonDat, GleisGueltigVonStandard());
        datei->BISDAT = DatumOderStandard(zeile, bisDat, GleisGueltigBisStandard());
        Add(std::move(datei));
    }
}

// ---- TGleisAngaben ----

int GleisAngabenVergleich(const TGleisAngabe* a, const TGleisAngabe* b) {
    // The result is -1, 0 or 1. Example at the same stop: entry a has no departure window and
    // AnVon 700, entry b has AbVon 650. The starts are 700 and 650, so b comes first.
    if (a->HSt != b->HSt) return a->HSt < b->HSt ? -1 : 1;
    const auto start = [](const TGleisAngabe* g) { return g->AbVon != -1 ? g->AbVon : g->AnVon; };
    if (start(a) != start(b)) return start(a) < start(b) ? -1 : 1;
    const auto ersterTag = [](const TGleisAngabe* g) {
        return g->Wochentage.IsEmpty() ? -1 : g->Wochentage[0];
    };
    if (ersterTag(a) != ersterTag(b)) return ersterTag(a) < ersterTag(b) ? -1 : 1;
    return 0;
}

TGleisAngaben::TGleisAngaben(const THaltestellen* haltestellen) : Haltestellen(haltestellen) {}

// The path is the folder followed directly by DATNAME, so the folder must end with its separator.
// An EInOutError from one file becomes that file's message, and the remaining files are still
// read.
void TGleisAngaben::DateienLesen(const std::string& datenOrdner, const TGleisDateien& dateien) {
    Clear();
    std::string meldung;
    for (const TGleisDatei* datei : dateien) {
        if (!datei) continue;
        const std::string pfad = datenOrdner + datei->DATNAME;
        if (!DateiExistiert(pfad)) continue;
        std::string fehler;
        try {
            fehler = DateiEintraegeLesen(pfad, datei->VONDAT, datei->BISDAT);
        } catch (const EInOutError& e) {
            fehler = e.Grund;
        }
        if (!fehler.empty()) meldung += (meldung.empty() ? "" : "\r") + pfad + ": " + fehler;
    }
    // The lookup lists are rebuilt before the throw, so Gleis already finds the entries that did
    // read when the caller handles the error.
    SuchlistenAufbauen();
    if (!meldung.empty()) throw EInOutError(datenOrdner + "GLDAT.TXT", meldung);
}

// This does not clear the list; the file's entries are added to the entries already there. The
// lookup lists are rebuilt on both paths, so they match the list whichever way the read ends.
void TGleisAngaben::DateiLesen(const std::string& pfad, TDateTime gueltigVon, TDateTime gueltigBis) {
    std::string fehler;
    try {
        fehler = DateiEintraegeLesen(pfad, gueltigVon, gueltigBis);
    } catch (const EInOutError&) {
        SuchlistenAufbauen();
        throw;
    }
    SuchlistenAufbauen();
    if (!fehler.empty()) throw EInOutError(pfad, fehler);
}

std::string TGleisAngaben::DateiEintraegeLesen(const std::string& pfad, TDateTime gueltigVon,
                                               TDateTime gueltigBis) {
    TCSVDocument csv;
    CsvLesen(pfad, csv);
    // A file whose widest row has fewer than six columns, or that has no LINIE header, adds
    // nothing and reports no error.
    if (csv.MaxColumnCount() < MindestSpalten) return {};
    const int kopfZeile = KopfZeile(csv);
    if (kopfZeile < 0) return {};
    const TMyStringList& kopf = *csv.Rows(kopfZeile);
    std::vector<std::string> zeilenFehler(static_cast<std::size_t>(csv.Count()));
    const std::vector<std::unique_ptr<TIntegerList>> tage = ZeilenWochentage(csv, kopfZeile, zeilenFehler);

    // The loop condition is spalte + 2 < kopf.Count(), so a trailing group with fewer than three
    // columns is ignored. Example: with 10 columns the groups start at 3 and 6; a group at 9 would
    // need column 11.
    for (int spalte = ErsteGruppenSpalte; spalte + GruppenBreite - 1 < kopf.Count();
         spalte += GruppenBreite) {
        // The header cell at the start of a group names the stop. Without a stop list, or when the
        // name gives no number above 0, the whole group is skipped.
        const std::int32_t hst = Haltestellen ? Haltestellen->NummerVonNameOhnePrafix(kopf[spalte]) : -1;
        if (hst <= 0) continue;
        for (int r = 0; r < csv.Count(); ++r) {
            const TIntegerList* wochentage = tage[static_cast<std::size_t>(r)].get();
            if (!wochentage) continue;
            const TMyStringList& zeile = *csv.Rows(r);
            const std::string& gleis = zeile[spalte + 2];
            // An empty platform cell makes no entry for this row and stop. A file written by
            // DateiSchreiben therefore yields entries only where platforms have been filled in.
            if (gleis.empty()) continue;
            bool zeitFehler = false;
            std::int32_t anVon, anBis, abVon, abBis;
            FensterLesen(zeile[spalte], anVon, anBis, zeitFehler);
            FensterLesen(zeile[spalte + 1], abVon, abBis, zeitFehler);
            // A row with an unreadable time still gets its entries, with -1 for the bad bounds.
            // The reason text includes both cells, so the same texts in several groups are
            // reported only once per row.
            if (zeitFehler) {
                std::string& f = zeilenFehler[static_cast<std::size_t>(r)];
                const std::string grund = "Zeitfenster '" + zeile[spalte] + "' / '" + zeile[spalte + 1] +
                                          "' ist keine gültige Uhrzeit";
                if (f.find(grund) == std::string::npos) f += (f.empty() ? "" : "; ") + grund;
            }
            TMyStringList linien;
            linien.SetCommaText(zeile[0]);
            const std::string richtung = AsciiGrossText(zeile[1]);
            for (const std::string& linie : linien) {
                auto angabe = std::make_unique<TGleisAngabe>();
                angabe->Wochentage.Assign(*wochentage);
                angabe->Linie = linie + richtung;
                angabe->HSt = hst;
                angabe->AnVon = anVon;
                angabe->AnBis = anBis;
                angabe->AbVon = abVon;
                angabe->AbBis = abBis;
                angabe->Gleis = gleis;
                angabe->GueltigVon = gueltigVon;
                angabe->GueltigBis = gueltigBis;
                Add(std::move(angabe));
            }
        }
    }

    return ZeilenFehlerMeldung(zeilenFehler);
}

void TGleisAngaben::SuchlistenAufbauen() {
    // The lists are rebuilt from scratch. They must be rebuilt after every change to the entries,
    // or Gleis turns away lines and stops that are present.
    FLinien.Clear();
    FHaltestellen.Clear();
    for (const TGleisAngabe* g : *this) {
        if (!g) continue;
        FLinien.AddUnique(g->Linie);
        FHaltestellen.AddUnique(g->HSt);
    }
}

std::string TGleisAngaben::Gleis(const std::string& linie, std::int32_t hst, TDateTime datum, int abfahrt,
                                 int ankunft, int wochentag) const {
    // This is a quick reject before the linear scan. Among the entries that match, the first in
    // list order wins.
    if (!FLinien.Contains(linie) || !FHaltestellen.Contains(hst)) return {};
    for (const TGleisAngabe* g : *this) {
        if (!g || g->Linie != linie || g->HSt != hst || !g->Wochentage.Contains(wochentag)) continue;
        // An argument of -1 is never checked against a window. Example: ankunft -1 with abfahrt
        // 745 and a departure window of 700 to 800 sets ab, so the entry's platform is returned if
        // its validity dates allow.
        const bool an = ankunft >= 0 && ankunft >= g->AnVon && ankunft <= g->AnBis;
        const bool ab = abfahrt >= 0 && abfahrt >= g->AbVon && abfahrt <= g->AbBis;
        if ((an || ab) && DatumGilt(datum, g->GueltigVon, g->GueltigBis)) return g->Gleis;
    }
    return {};
}

void TGleisAngaben::DateiSchreiben(const std::string& pfad) const {
    // The stops take their group positions in the order they first appear among the entries.
    TIntegerList haltestellen;
    for (const TGleisAngabe* g : *this)
        if (g) haltestellen.AddUnique(g->HSt);

    TCSVDocument csv;
    auto kopf = std::make_unique<TMyStringList>();
    auto unterkopf = std::make_unique<TMyStringList>();
    // Two header rows are written. The first holds "Linie", which KopfZeile finds, and the stop
    // names at the start of each group. The second has an empty first cell, so reading the file
    // back skips it.
    for (const char* text : {"Linie", "Ri", "WTag"}) {
        kopf->Add(text);
        unterkopf->Add(std::string());
    }
    for (const std::int32_t hst : haltestellen) {
        kopf->Add(Haltestellen ? Haltestellen->GetKurzname(4, hst) : std::to_string(hst));
        kopf->Add(std::string());
        kopf->Add(std::string());
        for (const char* text : {"AnZeit", "AbZeit", "Gleis"}) unterkopf->Add(text);
    }
    csv.Add(std::move(kopf));
    csv.Add(std::move(unterkopf));
    for (const TGleisAngabe* g : *this) {
        if (!g) continue;
        auto zeile = std::make_unique<TMyStringList>();
        zeile->Add(LinieOhneRichtung(g->Linie));
        zeile->Add(LinienRichtung(g->Linie));
        zeile->Add(WochentageText(g->Wochentage));
        const int gruppe = haltestellen.IndexOf(g->HSt);
        // The row is padded up to its stop's group. Group 2 gets 6 empty cells, so its arrival
        // window lands in column 3 + 2 * 3 = 9. Rows end after their own group.
        for (int i = 0; i < gruppe * GruppenBreite; ++i) zeile->Add(std::string());
        zeile->Add(FensterText(g->AnVon, g->AnBis));
        zeile->Add(FensterText(g->AbVon, g->AbBis));
        zeile->Add(std::string());
        csv.Add(std::move(zeile));
    }
    std::string inhalt;
    // Each row is joined with semicolons and ends with CR LF.
    for (const TMyStringList* zeile : csv) inhalt += zeile->GetSemicolonText() + "\r\n";
    GanzeDateiSchreiben(pfad, inhalt);
}

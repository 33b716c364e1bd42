/*
 * Implements the editor models of the school, pupil and group lists. TBPVListenEditorModell holds
 * the behaviour the three share: loading, saving, deleting, inserting, sorting by column and
 * searching, all on the base's Tabelle, Index and Geaendert. Each derived model creates its own
 * table type, names the search column and title, supplies its cell texts, and forwards sorting to
 * its table. Every change to the list's rows or their order sets Geaendert, and only a successful
 * save clears it.
 */
#include "school_statistics/editoren/BPVListenEditorModell.h"

#include <algorithm>

#include "foundation/druck/Farben.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Uhrzeit.h"
#include "school_statistics/listen/BPVGruppenMitglieder.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "school_statistics/listen/BPVSchuler.h"

namespace {

constexpr TFarbe FarbeHaltestelle = 0x800000;  // navy
constexpr TFarbe FarbeBeginn = 0x008000;       // green
constexpr TFarbe FarbeEnde = 0x000080;         // maroon

std::string ZahlText(int zahl) {
    return std::to_string(zahl);
}

}  // namespace

std::string BPVZeitText(int hhmm) {
    // -1 marks an unset time and shows as an empty cell.
    return hhmm == -1 ? std::string() : HHMMZuPunktText(hhmm);
}

// Base classes are initialised before members, so the base receives titelPraefix before the member
// initialiser moves it.
TBPVListenEditorModell::TBPVListenEditorModell(std::string titelPraefix, const std::string& kopf,
                                               TQDSRecKlasse datensatzklasse)
    : TListenEditorModell(titelPraefix, "", datensatzklasse, nullptr, nullptr),
      TitelPraefix(std::move(titelPraefix)) {
    SpaltenUeberschriftenSetzen(kopf);
    // An empty list shows an empty row, without a marker.
    LeerSpalte = -1;
    // These lists are saved: their record dialogs edit.
    NurAnsehen = false;
}

std::string TBPVListenEditorModell::Fenstertitel() const {
    return TitelPraefix + PfadFuerAnzeige(Dateiname);
}

bool TBPVListenEditorModell::ListeLaden(const std::string& pfad) {
    // The name and the cleared state are set before anything is read, so they are in place whether
    // or not the load then succeeds.
    Dateiname = pfad;
    Geaendert = false;
    Index = 0;
    Tabelle->Clear();
    // Only a missing name opens an empty list; anything else there (also a folder) must be read.
    if (!DateiExistiert(pfad) && !VerzeichnisExistiert(pfad)) return true;
    return Tabelle->LoadFromFileRetry(pfad);
}

bool TBPVListenEditorModell::Speichern() {
    // Events are pumped before the save starts.
    EreignissePumpen();
    if (!Tabelle->SaveToFileRetry(Dateiname)) return false;
    // Geaendert stays set when saving fails, so the list still counts as unsaved.
    Geaendert = false;
    return true;
}

bool TBPVListenEditorModell::Entfernen() {
    // Without a current record there is nothing to delete, and no question is asked.
    if (!AktuellerDatensatz()) return false;
    if (MyMessageDlg("Soll der markierte Datensatz wirklich gelöscht werden?", mdWarnung,
                     Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return false;
    Tabelle->FreeAndDelete(Index);
    // Example: deleting row 2 of three leaves two rows, and Index becomes 1. Deleting the only row
    // gives Index 0.
    Index = std::clamp(Index, 0, std::max(0, Tabelle->Count() - 1));
    Geaendert = true;
    return true;
}

void TBPVListenEditorModell::KopfKlick(int spalte) {
    int code = SortierungVonSpalte(spalte);
    // Clicking the column of the current order reverses it. Example: a current order of 3 makes
    // the click sort by -3, and the next click sorts by 3 again.
    if (code == AktuelleSortierung()) code = -code;
    ListeSortieren(code);
    // The sort changes the row order that a save writes, so the list counts as changed.
    Geaendert = true;
}

void TBPVListenEditorModell::StandardSortieren() {
    ListeSortieren(1);
    Geaendert = true;
}

bool TBPVListenEditorModell::ZeileEinfuegen() {
    // The new row goes in before the current one and becomes current. An empty list takes it at
    // position 0 whatever Index holds.
    const int position = Tabelle->Count() == 0 ? 0 : Index;
    if (position < 0 || position > Tabelle->Count()) return false;
    Tabelle->Insert(position, Datensatzklasse(0, Tabelle.get()));
    Index = position;
    Geaendert = true;
    return true;
}

bool TBPVListenEditorModell::Suchen(const TSuchtextEingabe& eingabe) {
    std::string text;
    // A missing or cancelled text prompt returns false without a message.
    if (!eingabe || !eingabe(text, SuchTitel)) return false;
    // Both sides are compared in upper case, so the search ignores case.
    const std::string gesucht = AnsiGrossbuchstaben(text);
    int letzter = -1;
    if (!gesucht.empty()) {
        for (int i = 0; i < Tabelle->Count(); ++i) {
            if (AnsiGrossbuchstaben(Suchfeld(i)).find(gesucht) == std::string::npos) continue;
            letzter = i;
            Index = i;
            Spalte = SuchSpalte;
            // The cursor is moved to the match before the question, so the found row can be shown.
            if (BefehleAktualisieren) BefehleAktualisieren();
            // Answering no keeps the current match as the result.
            if (MyMessageDlg("Suchtext #BBB" + text + "#bbb gefunden. \r\rWeiter suchen?", mdInformation,
                             Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
                return true;
        }
    }
    // An empty search text, or one with no match, ends here.
    if (letzter < 0) {
        MyMessageDlg("Suchtext #BBB" + text + "#bbb nicht gefunden.", mdInformation, Knopf(mbOK), 0);
        return false;
    }
    // After the last match is confirmed, the cursor rests on that match.
    Index = letzter;
    Spalte = SuchSpalte;
    return true;
}

// ---- schools ----

TBPVSchulenEditorModell::TBPVSchulenEditorModell()
    : TBPVListenEditorModell("Schulen - ",
                             ";Aktiv;Name;Ort;Puffer;Haltestelle 1;ASS 1;Weg 1;Haltestelle 2;ASS 2;Weg 2;"
                             "Haltestelle 3;ASS 3;Weg 3;Haltestelle 4;ASS 4;Weg 4;Haltestelle 5;ASS 5;Weg 5;"
                             "Haltestelle 6;ASS 6;Weg 6;Beginn;Ende 1;Ende 2;Ende 3",
                             &QDSRecErzeugen<TBPVSchule>) {
    TabelleAnlegen();
    SuchTitel = "Schule suchen";
    SuchSpalte = 2;
    // One colour per header column, 27 in all, with column 0 the empty leading column. Columns 5
    // to 22 are the six stop triples, 23 is the start and 24 to 26 are the ends.
    Spaltenfarben.assign(27, clNone);
    for (int c = 5; c <= 22; ++c) Spaltenfarben[static_cast<std::size_t>(c)] = FarbeHaltestelle;
    Spaltenfarben[23] = FarbeBeginn;
    for (int c = 24; c <= 26; ++c) Spaltenfarben[static_cast<std::size_t>(c)] = FarbeEnde;
}

std::unique_ptr<TQDSTabelle> TBPVSchulenEditorModell::TabelleErzeugen() const {
    return std::make_unique<TBPVSchulen>();
}

TBPVSchulen& TBPVSchulenEditorModell::Liste() const {
    return static_cast<TBPVSchulen&>(*Tabelle);
}

std::string TBPVSchulenEditorModell::ZellenText(int spalte, int index) const {
    if (index < 0 || index >= Tabelle->Count()) return {};
    const TBPVSchule* s = Liste().Items(index);
    if (!s) return {};
    if (spalte >= 5 && spalte <= 22) {
        // Example: column 13 gives k = 2 (stop 3), and (13 - 5) % 3 = 2 selects its walking
        // minutes.
        const auto k = static_cast<std::size_t>((spalte - 5) / 3);
        switch ((spalte - 5) % 3) {
            case 0:
                return s->HstName[k];
            case 1:
                return s->HstASS[k] != 0 ? ZahlText(s->HstASS[k]) : std::string();
            default:
                // Walking minutes are shown only for a stop that has a name or an ASS number, and
                // only when they are 0 or more.
                return (!s->HstName[k].empty() || s->HstASS[k] != 0) && s->HstGehmin[k] >= 0
                           ? ZahlText(s->HstGehmin[k])
                           : std::string();
        }
    }
    switch (spalte) {
        case 1:
            return s->Aktiv ? "  X" : "";
        case 2:
            return s->Schulname;
        case 3:
            return s->Schulort;
        case 4:
            return ZahlText(s->Pufferzeit);
        case 23:
            return BPVZeitText(s->Schulanfang1);
        case 24:
            return BPVZeitText(s->Schulende1);
        case 25:
            return BPVZeitText(s->Schulende2);
        case 26:
            return BPVZeitText(s->Schulende3);
        default:
            return {};
    }
}

int TBPVSchulenEditorModell::SortierungVonSpalte(int spalte) const {
    return TBPVSchulen::SortierungVonSpalte(spalte);
}

int TBPVSchulenEditorModell::AktuelleSortierung() const {
    return Liste().Sortierung;
}

void TBPVSchulenEditorModell::ListeSortieren(int code) {
    Liste().Sortieren(code);
}

std::string TBPVSchulenEditorModell::Suchfeld(int index) const {
    const TBPVSchule* s = Liste().Items(index);
    return s ? s->Schulname : std::string();
}

// ---- pupils ----

TBPVSchulerEditorModell::TBPVSchulerEditorModell()
    : TBPVListenEditorModell("Schüler - ", ";Name;Wohnort;Heimat-Haltestelle;ASS-Nr.;Schule;Beginn;Ende",
                             &QDSRecErzeugen<TBPVSchulerRec>) {
    TabelleAnlegen();
    SuchTitel = "Schüler suchen";
    SuchSpalte = 1;
    // One colour for each of the eight header columns, with column 0 the empty leading column.
    Spaltenfarben = {clNone, clNone, clNone, FarbeHaltestelle, FarbeHaltestelle, clNone, FarbeBeginn, FarbeEnde};
}

std::unique_ptr<TQDSTabelle> TBPVSchulerEditorModell::TabelleErzeugen() const {
    return std::make_unique<TBPVSchulerTab>();
}

TBPVSchulerTab& TBPVSchulerEditorModell::Liste() const {
    return static_cast<TBPVSchulerTab&>(*Tabelle);
}

std::string TBPVSchulerEditorModell::ZellenText(int spalte, int index) const {
    if (index < 0 || index >= Tabelle->Count()) return {};
    const TBPVSchulerRec* s = Liste().Items(index);
    if (!s) return {};
    switch (spalte) {
        case 1:
            return s->Schuelername;
        case 2:
            return s->Wohnort;
        case 3:
            return s->StartHst;
        case 4:
            // Unlike the school list, an ASS number of 0 is shown here as "0".
            return ZahlText(s->StartASSNr);
        case 5:
            return s->Schule;
        case 6:
            return BPVZeitText(s->Anfang);
        case 7:
            return BPVZeitText(s->Ende);
        default:
            return {};
    }
}

int TBPVSchulerEditorModell::SortierungVonSpalte(int spalte) const {
    return TBPVSchulerTab::SortierungVonSpalte(spalte);
}

int TBPVSchulerEditorModell::AktuelleSortierung() const {
    return Liste().Sortierung;
}

void TBPVSchulerEditorModell::ListeSortieren(int code) {
    Liste().Sortieren(code);
}

std::string TBPVSchulerEditorModell::Suchfeld(int index) const {
    const TBPVSchulerRec* s = Liste().Items(index);
    return s ? s->Schuelername : std::string();
}

// ---- group rows ----

TBPVGruppenEditorModell::TBPVGruppenEditorModell()
    : TBPVListenEditorModell("Gruppen - ", ";Gruppe;Mitglied;Kategorie", &QDSRecErzeugen<TBPVGruppenMitglied>) {
    TabelleAnlegen();
    SuchTitel = "Gruppe suchen";
    SuchSpalte = 1;
}

std::unique_ptr<TQDSTabelle> TBPVGruppenEditorModell::TabelleErzeugen() const {
    return std::make_unique<TBPVGruppenMitglieder>();
}

TBPVGruppenMitglieder& TBPVGruppenEditorModell::Liste() const {
    return static_cast<TBPVGruppenMitglieder&>(*Tabelle);
}

std::string TBPVGruppenEditorModell::ZellenText(int spalte, int index) const {
    if (index < 0 || index >= Tabelle->Count()) return {};
    const TBPVGruppenMitglied* g = Liste().Items(index);
    if (!g) return {};
    switch (spalte) {
        case 1:
            return g->Gruppe;
        case 2:
            return g->Mitglied;
        case 3:
            return ZahlText(g->MitgliedKat);
        default:
            return {};
    }
}

int TBPVGruppenEditorModell::SortierungVonSpalte(int spalte) const {
    return TBPVGruppenMitglieder::SortierungVonSpalte(spalte);
}

int TBPVGruppenEditorModell::AktuelleSortierung() const {
    return Liste().Sortierung;
}

void TBPVGruppenEditorModell::ListeSortieren(int code) {
    Liste().Sortieren(code);
}

std::string TBPVGruppenEditorModell::Suchfeld(int index) const {
    const TBPVGruppenMitglied* g = Liste().Items(index);
    return g ? g->Gruppe : std::string();
}

bool TBPVGruppenEditorModell::GruppenmitgliedHinzufuegen(const std::string& mitglied, int kategorie) {
    if (!AktuellerDatensatz()) return false;
    const TBPVGruppenMitglied* aktuell = Liste().Items(Index);
    if (!aktuell) return false;
    // The new row is a copy of the current one, so group name and other fields carry over before
    // member and category are set.
    auto kopie = std::make_unique<TBPVGruppenMitglied>(0, Tabelle.get());
    kopie->Assign(*aktuell);
    kopie->Mitglied = mitglied;
    kopie->MitgliedKat = kategorie;
    // It goes in directly after the current row and becomes the current row.
    Tabelle->Insert(Index + 1, std::move(kopie));
    ++Index;
    Geaendert = true;
    return true;
}

/*
 * Implements the base model of the list editors: it owns a table of records and a clipboard
 * record, maps grid cells onto records, and carries out the commands of a list window. Subclasses
 * supply the table and the cell texts through virtual hooks, and each subclass constructor runs
 * TabelleAnlegen before the model is used. An edit sets Geaendert and then calls NachAenderung so
 * the subclass can refresh its table index; the window callbacks are optional and are checked
 * before each call. Search and check results go into Meldungen and Fundliste as raw record
 * pointers, which VerweiseVergessen clears before records are freed or replaced. Search data and
 * the reference toggle live in the shared settings, so every model given the same settings object
 * sees the same values.
 */
#include "timetable_window/listen/ListenEditorModell.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "settings/module/ListenEditorEinstellungen.h"
#include "settings/module/ListenEditorSuchenDaten.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable_window/listen/ListenEditorPruefbericht.h"
#include "timetable_window/listen/ListenEditorSuche.h"

namespace {

// The transport modes whose break-point texts name a stop, in the order they are tried.
constexpr std::array<int, 6> BrechpunktVerkehrsmittel = {11, 1, 2, 3, 4, 9};

// Turns the table's code-page switch off while it lives and restores it in every case.
class TOhneDOSKonvertierung {
public:
    // The previous switch value is saved before it is cleared, so the destructor can put it back.
    explicit TOhneDOSKonvertierung(TQDSTabelle& tabelle) : FTabelle(tabelle), FAlt(tabelle.DOSKonvertierung) {
        tabelle.DOSKonvertierung = false;
    }
    // The restore runs in the destructor, so an exception thrown while writing the stream still
    // leaves the table's switch as it was.
    ~TOhneDOSKonvertierung() { FTabelle.DOSKonvertierung = FAlt; }
    // Copying is forbidden so that one saved value is never restored twice.
    TOhneDOSKonvertierung(const TOhneDOSKonvertierung&) = delete;
    TOhneDOSKonvertierung& operator=(const TOhneDOSKonvertierung&) = delete;

private:
    TQDSTabelle& FTabelle;
    bool FAlt;
};

// Shows a modal error box with only an OK button.
void FehlerMelden(const std::string& text) {
    MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
}

}  // namespace

std::string HaltestellenText(const THaltestellen* haltestellen, std::int32_t nummer, bool verweiseAufloesen) {
    // Stop number 0 means no stop and gives an empty cell.
    if (nummer == 0) return {};
    // Only with resolving on and a stop list present are the transport modes tried in order, and
    // the first non-empty break-point text is returned. Otherwise, for example for stop 123 with
    // no such texts, the result is "123".
    if (verweiseAufloesen && haltestellen) {
        if (const THaltestelle* hst = haltestellen->GetHaltestelle(nummer)) {
            for (const int vm : BrechpunktVerkehrsmittel) {
                std::string text = hst->GetBrechpunkt(vm);
                if (!text.empty()) return text;
            }
        }
    }
    return std::to_string(nummer);
}

TListenEditorModell::TListenEditorModell(std::string titel, std::string listenname,
                                         TQDSRecKlasse datensatzklasse, TListenEditorEinstellungen* gemeinsam,
                                         const THaltestellen* haltestellen)
    : Titel(std::move(titel)),
      Listenname(std::move(listenname)),
      Datensatzklasse(datensatzklasse),
      Haltestellen(haltestellen),
      FGemeinsam(gemeinsam) {
    // Without shared settings the model creates its own defaults and owns them in FEigene, so
    // FGemeinsam is never null after construction.
    if (!FGemeinsam) {
        FEigene = std::make_unique<TListenEditorEinstellungen>();
        FEigene->SetDefaults();
        FGemeinsam = FEigene.get();
    }
}

TListenEditorModell::~TListenEditorModell() {
    // The clipboard belongs to the table: it goes first.
    Zwischenablage.reset();
    // The table goes after the clipboard record, which was given a pointer to it.
    Tabelle.reset();
}

void TListenEditorModell::TabelleAnlegen() {
    // The clipboard record is made after the table because it receives the table pointer.
    Tabelle = TabelleErzeugen();
    Zwischenablage = Datensatzklasse(0, Tabelle.get());
}

// By default every data cell is empty.
std::string TListenEditorModell::ZellenText(int, int) const {
    return {};
}

int TListenEditorModell::TabellePruefen(TMyStringList& meldungen, std::vector<TQDSRec*>& datensaetze) {
    // The generic check knows no records, so each message gets a nullptr and MeldungAnspringen
    // later refuses to jump for it.
    const int stufe = Tabelle->Check(&meldungen);
    datensaetze.assign(static_cast<std::size_t>(meldungen.Count()), nullptr);
    return stufe;
}

std::string TListenEditorModell::Lesefehler(const TQDSRec&) const {
    return {};
}

void TListenEditorModell::NachAenderung() {}

bool TListenEditorModell::FelderImDOSZeichensatz() const {
    return false;
}

// ---- grid ----

void TListenEditorModell::SpaltenUeberschriftenSetzen(const std::string& kopf) {
    // The captions come from a semicolon list whose first, empty entry belongs to the row-number
    // column.
    Spaltentitel.SetSemicolonText(kopf);
}

int TListenEditorModell::DatenZeilen() const {
    // At least one row is reported, so an empty list still shows a row in which "<leer>" can
    // appear.
    return std::max(1, Tabelle ? Tabelle->Count() : 0);
}

std::string TListenEditorModell::ZellText(int spalte, int zeile) const {
    // Grid row 0 holds the captions and grid row r shows record r-1. For example, ZellText(3, 1)
    // asks ZellenText(3, 0) for the first record.
    if (zeile <= 0)
        return spalte >= 0 && spalte < Spaltentitel.Count() ? Spaltentitel[spalte] : std::string();
    if (spalte <= 0) return std::to_string(zeile);
    return ZellenText(spalte, zeile - 1);
}

bool TListenEditorModell::IstFett(int spalte) const {
    return std::find(FetteSpalten.begin(), FetteSpalten.end(), spalte) != FetteSpalten.end();
}

TFarbe TListenEditorModell::Spaltenfarbe(int spalte) const {
    // An index outside the colour vector gives clNone, so lists that never set colours draw none.
    if (spalte < 0 || static_cast<std::size_t>(spalte) >= Spaltenfarben.size()) return clNone;
    return Spaltenfarben[static_cast<std::size_t>(spalte)];
}

std::string TListenEditorModell::AusserhalbText(int spalte) const {
    // For example, an empty transfer-time list shows "<leer>" in column 3 and nothing in its other
    // columns.
    return Tabelle && Tabelle->Count() == 0 && spalte == LeerSpalte ? "<leer>" : std::string();
}

// ---- shared state ----

TListenEditorSuchenDaten& TListenEditorModell::SuchenDaten() const {
    // The search data come from the shared settings, so all models sharing them search with the
    // same text and options.
    return FGemeinsam->SuchenDaten;
}

bool TListenEditorModell::VerweiseAufloesen() const {
    return FGemeinsam->VerweiseAuflosen;
}

void TListenEditorModell::VerweiseAufloesenUmschalten() {
    // The toggle is shared, so it flips the display of every model using these settings.
    FGemeinsam->VerweiseAuflosen = !FGemeinsam->VerweiseAuflosen;
}

std::string TListenEditorModell::HaltestellenText(std::int32_t nummer) const {
    // The :: selects the free function, which this member shadows by name.
    return ::HaltestellenText(Haltestellen, nummer, VerweiseAufloesen());
}

// ---- the file ----

void TListenEditorModell::Laden(const std::string& pfad) {
    // After loading, NachAenderung refreshes the subclass's index, the change flag is cleared and
    // the cursor goes to the first record.
    Dateiname = pfad;
    Tabelle->Load(pfad);
    NachAenderung();
    Geaendert = false;
    Index = 0;
}

bool TListenEditorModell::Speichern() {
    FehlerMelden("Speichern ist mit dieser Programmversion nicht möglich.");
    return false;
}

bool TListenEditorModell::SpeichernAbfragen() {
    // The result tells the caller whether it may go on: yes passes on the result of Speichern, no
    // discards the changes and returns true, and cancelling returns false.
    if (!Geaendert) return true;
    switch (MyMessageDlg("Änderungen an den Daten speichern?", mdWarnung,
                         Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen), 0)) {
        case mrYes:
            return Speichern();
        case mrNo:
            return true;
        default:
            return false;
    }
}

// ---- commands ----

TQDSRec* TListenEditorModell::AktuellerDatensatz() const {
    // Gives nullptr when there is no table or the cursor is outside it, for example in an empty
    // list.
    if (!Tabelle || Index < 0 || Index >= Tabelle->Count()) return nullptr;
    return Tabelle->Items(Index);
}

bool TListenEditorModell::Aktiviert(TListenEditorBefehl befehl) const {
    const int anzahl = Tabelle ? Tabelle->Count() : 0;
    switch (befehl) {
        case TListenEditorBefehl::Pruefen:
        case TListenEditorBefehl::Hinzufuegen:
            return true;
        case TListenEditorBefehl::Speichern:
        case TListenEditorBefehl::Zeichenerklaerung:
            return false;
        case TListenEditorBefehl::Bearbeiten:
        case TListenEditorBefehl::Duplizieren:
        case TListenEditorBefehl::Entfernen:
        case TListenEditorBefehl::Kopieren:
        case TListenEditorBefehl::Einfuegen:
            return DatensatzAktuell();
        case TListenEditorBefehl::Sortieren:
            // Sorting needs at least two records and a sort function. Moving needs a neighbour:
            // with 3 records and Index 2, NachUnten is off because 2 < 2 fails.
            return anzahl > 1 && Sortierfunktion != nullptr;
        case TListenEditorBefehl::NachOben:
            return DatensatzAktuell() && Index > 0;
        case TListenEditorBefehl::NachUnten:
            return DatensatzAktuell() && Index < anzahl - 1;
        case TListenEditorBefehl::Suchen:
            return anzahl > 0;
        case TListenEditorBefehl::WeiterSuchen:
            return anzahl > 0 && !SuchenDaten().SuchText.empty();
    }
    // Reached only for a value outside the enumerators.
    return false;
}

namespace {

constexpr const char* KeinDialog = "Für diese Liste ist kein Datensatz-Dialog verfügbar.";

}  // namespace

void TListenEditorModell::NeuerDatensatzEinfuegen(std::unique_ptr<TQDSRec> datensatz) {
    // An empty table just gets the record. Otherwise the record goes right after the cursor,
    // clamped to 0..Count; with 5 records and Index 4, it lands at position 5, the end. Either way
    // the new record becomes current.
    if (Tabelle->Count() == 0) {
        Tabelle->Add(std::move(datensatz));
        Index = 0;
    } else {
        const int neu = std::clamp(Index + 1, 0, Tabelle->Count());
        Tabelle->Insert(neu, std::move(datensatz));
        Index = neu;
    }
    Geaendert = true;
    NachAenderung();
}

bool TListenEditorModell::Hinzufuegen() {
    if (!DatensatzDialog) {
        FehlerMelden(KeinDialog);
        return false;
    }
    // The new record belongs to the table, so that its dialog sees the table.
    std::unique_ptr<TQDSRec> neu = Datensatzklasse(0, Tabelle.get());
    int navigation = 0;
    // A cancelled or view-only dialog discards the record, which unique_ptr frees. The navigation
    // result is not used here.
    if (!DatensatzDialog(*neu, NurAnsehen, navigation, false) || NurAnsehen) return false;
    NeuerDatensatzEinfuegen(std::move(neu));
    return true;
}

void TListenEditorModell::Bearbeiten() {
    if (!DatensatzDialog) {
        FehlerMelden(KeinDialog);
        return;
    }
    if (!DatensatzAktuell()) return;
    // The copy has no table and only holds a snapshot of each record before its dialog. The loop
    // keeps editing neighbouring records for as long as the dialog asks to navigate.
    const std::unique_ptr<TQDSRec> kopie = Datensatzklasse(0, nullptr);
    while (TQDSRec* datensatz = AktuellerDatensatz()) {
        kopie->Assign(*datensatz);
        int navigation = 0;
        const bool bestaetigt = DatensatzDialog(*datensatz, NurAnsehen, navigation, true);
        if (bestaetigt && NurAnsehen) {
            // A dialog for viewing changes nothing: should one answer as confirmed, the record stays.
            datensatz->Assign(*kopie);
        } else if (bestaetigt) {
            // The change flag is only ever raised here: once set, a later unchanged record doesn't
            // clear it.
            if (!Geaendert) Geaendert = !datensatz->Equals(*kopie);
            NachAenderung();
            if (AnsichtAktualisieren) AnsichtAktualisieren();
        }
        // Navigation 1 means the previous record and 2 the next; anything else ends the loop. So
        // does leaving the table: at Index 0 with navigation 1, the new index is -1 and the loop
        // breaks.
        const int neu = navigation == 1 ? Index - 1 : navigation == 2 ? Index + 1 : -1;
        if (neu < 0 || neu >= Tabelle->Count()) break;
        Index = neu;
        if (BefehleAktualisieren) BefehleAktualisieren();
    }
}

bool TListenEditorModell::Duplizieren() {
    TQDSRec* datensatz = AktuellerDatensatz();
    if (!datensatz) return false;
    // Only OK goes on; the copy is then inserted after the current record and becomes current.
    if (MyMessageDlg("Eine Kopie des Datensatzes #BBB" + datensatz->DisplayText() + "#bbb wird hinzugefügt.",
                     mdBestaetigung, Knopf(mbOK) | Knopf(mbAbbrechen), 0) != mrOk)
        return false;
    std::unique_ptr<TQDSRec> kopie = Datensatzklasse(0, Tabelle.get());
    kopie->Assign(*datensatz);
    NeuerDatensatzEinfuegen(std::move(kopie));
    return true;
}

bool TListenEditorModell::Entfernen() {
    TQDSRec* datensatz = AktuellerDatensatz();
    if (!datensatz) return false;
    // The warning shows only while LoeschWarnung is set; ticking its box turns it off for the rest
    // of this model's life.
    if (LoeschWarnung) {
        TMyMessageDlgInfo info;
        info.FocusButton = mbAbbrechen;
        info.CheckBoxCaption = "Diese Warnung während dieser Bearbeitung nicht mehr zeigen";
        info.CheckBoxChecked = false;
        if (MyMessageDlg("Soll der Datensatz #BBB" + datensatz->DisplayText() +
                             "#bbb wirklich gelöscht werden?\r\r"
                             "Eventuell wird auf diesen Datensatz in anderen Datensätzen, Listen oder in den "
                             "Fahrplandaten verwiesen. Das Löschen dieses Datensatzes kann dann zu Fehlern "
                             "führen.",
                         mdWarnung, Knopf(mbOK) | Knopf(mbAbbrechen), 0, &info) != mrOk)
            return false;
        LoeschWarnung = !info.CheckBoxChecked;
    }
    // Pointers in the messages and finds are cleared before the record is freed, so none is left
    // pointing at a freed record.
    VerweiseVergessen(datensatz);
    Tabelle->FreeAndDelete(Index);
    // The cursor is kept within the shrunken table: deleting record 4 of 5 leaves Index 3, and
    // deleting the only record leaves 0.
    Index = std::clamp(Index, 0, std::max(0, Tabelle->Count() - 1));
    Geaendert = true;
    NachAenderung();
    return true;
}

void TListenEditorModell::Kopieren() {
    const TQDSRec* datensatz = AktuellerDatensatz();
    if (!datensatz) return;
    // The clipboard takes the record's contents through Assign and stays the same object.
    Zwischenablage->Assign(*datensatz);
    if (KurzMeldungDreiSekunden)
        KurzMeldungDreiSekunden("Inhalte des Datensatzes " + datensatz->DisplayText() +
                                " wurden in die Zwischenablage kopiert.");
}

bool TListenEditorModell::Einfuegen() {
    TQDSRec* datensatz = AktuellerDatensatz();
    if (!datensatz) return false;
    const std::string text = datensatz->DisplayText();
    // The question is asked only when the current record has a display text; otherwise it is
    // overwritten straight away. Only a yes answer goes on.
    if (!text.empty() &&
        MyMessageDlg("Die Inhalte des Datensatzes #BBB" + text + "#bbb mit denen des Datensatzes #BBB" +
                         Zwischenablage->DisplayText() + "#bbb aus der Zwischenablage überschreiben?",
                     mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return false;
    datensatz->Assign(*Zwischenablage);
    Geaendert = true;
    NachAenderung();
    return true;
}

void TListenEditorModell::Sortieren() {
    // The enable check is repeated, so a direct call on an unsortable list changes nothing.
    if (!Aktiviert(TListenEditorBefehl::Sortieren)) return;
    Tabelle->Sort(Sortierfunktion);
    Geaendert = true;
    NachAenderung();
}

bool TListenEditorModell::Verschieben(int richtung) {
    // The sign of richtung picks the direction, and the same checks as the commands ensure the
    // neighbour exists. For example, Index 2 with richtung -1 swaps records 2 and 1 and moves the
    // cursor to 1.
    if (!Aktiviert(richtung < 0 ? TListenEditorBefehl::NachOben : TListenEditorBefehl::NachUnten))
        return false;
    const int nachbar = Index + (richtung < 0 ? -1 : 1);
    Tabelle->Exchange(Index, nachbar);
    Index = nachbar;
    Geaendert = true;
    NachAenderung();
    return true;
}

// ---- views ----

bool TListenEditorModell::TabelleAlsText(std::string& text) {
    try {
        // The table writes without its own conversion, because any code-page conversion is applied
        // to the whole text below.
        TOhneDOSKonvertierung ohneDOS(*Tabelle);
        std::stringstream strom;
        Tabelle->WriteToStream(&strom);
        text = FelderImDOSZeichensatz() ? OemZuAnsi(strom.str()) : strom.str();
        return true;
    } catch (const std::exception&) {
        FehlerMelden(
            "In die Textansicht kann nicht gewechselt werden, da beim Konvertieren der Tabellendaten in "
            "einen "
            "Text ein Fehler aufgetreten ist.");
        return false;
    }
}

bool TListenEditorModell::TextEinlesen(const std::string& text, bool textGeaendert) {
    // The text is parsed into a separate table, so a failed parse leaves the current records
    // untouched.
    std::unique_ptr<TQDSTabelle> neu;
    try {
        neu = TabelleErzeugen();
        neu->DOSKonvertierung = false;
        std::stringstream strom(FelderImDOSZeichensatz() ? AnsiZuOem(text) : text);
        neu->LoadFromStream(&strom);
        for (const TQDSRec* datensatz : *neu)
            if (datensatz && !Lesefehler(*datensatz).empty()) throw EConvertError(Lesefehler(*datensatz));
    } catch (const std::exception&) {
        FehlerMelden(
            "In die Tabellenansicht kann nicht gewechselt werden, da beim Einlesen des Textes ein Fehler "
            "aufgetreten ist.");
        return false;
    }
    // Every line was good: the records read replace the table's, now belonging to it.
    VerweiseVergessen(nullptr);
    std::vector<std::unique_ptr<TQDSRec>> datensaetze;
    // The records are extracted from last to first and re-added by reverse iteration, which keeps
    // their order: A, B, C come out as C, B, A and go back in as A, B, C.
    for (int i = neu->Count() - 1; i >= 0; --i) datensaetze.push_back(neu->Extract(i));
    Tabelle->Clear();
    for (auto it = datensaetze.rbegin(); it != datensaetze.rend(); ++it) {
        if (!*it) continue;
        (*it)->Tabelle = Tabelle.get();
        Tabelle->Add(std::move(*it));
    }
    Index = std::clamp(Index, 0, std::max(0, Tabelle->Count() - 1));
    // Reading back text that wasn't edited doesn't mark the list as changed.
    if (textGeaendert) Geaendert = true;
    NachAenderung();
    return true;
}

// ---- search and report ----

// The scan: rows from the start row to the end row in the direction's order, each once; columns always
// left to right. A search from here begins in its start row with the column right of the cursor (so with
// the current-column range that row gives nothing); a search from the beginning scans its start row whole.
// Without the listing option the scan stops at the first match and makes it current; with it every match
// is listed and the cursor stays.
bool TListenEditorModell::TabelleDurchsuchen(int beginn) {
    TListenEditorSuchenDaten& daten = SuchenDaten();
    const bool auflisten = daten.SuchenUndAuflisten;
    if (auflisten) {
        Meldungen.clear();
        MeldungAuswahl = -1;
        Fundliste.Clear();
    }
    const int anzahl = Tabelle->Count();
    const int schritt = daten.Richtung == TListenEditorSuchenDaten::RichtungRueckwaerts ? -1 : 1;
    const bool abHier = beginn == TListenEditorSuchenDaten::BeginnAktuelleZelle;
    const int letzteSpalte = SpaltenAnzahl() - 1;
    // The cursor column is clamped to 1..last column, so column 0 or a column past the end counts
    // as a valid data column.
    const int aktuelleSpalte = std::clamp(Spalte, 1, std::max(1, letzteSpalte));
    const bool nurAktuelle = daten.Bereich == TListenEditorSuchenDaten::BereichAktuelleSpalte;
    const int ersteSpalte = nurAktuelle ? aktuelleSpalte : 1;
    const int bisSpalte = nurAktuelle ? aktuelleSpalte : letzteSpalte;
    bool gefunden = false;
    if (anzahl > 0) {
        const int start = abHier ? std::clamp(Index, 0, anzahl - 1) : (schritt > 0 ? 0 : anzahl - 1);
        // For example, a backward search from here at Index 3 scans rows 3, 2, 1 and 0 and then
        // stops, without wrapping around.
        const int ende = schritt > 0 ? anzahl - 1 : 0;
        for (int i = start;; i += schritt) {
            // Only the first row of a search from here skips the cursor column and the columns to
            // its left.
            const int vonSpalte = abHier && i == start ? std::max(ersteSpalte, Spalte + 1) : ersteSpalte;
            for (int c = vonSpalte; c <= bisSpalte; ++c) {
                std::string markiert;
                if (!SuchtextVergleichen(ZellenText(c, i), daten.SuchText, daten.GrossKlein,
                                         daten.GanzeZellen, markiert))
                    continue;
                TQDSRec* datensatz = Tabelle->Items(i);
                auto eintrag = std::make_unique<TListenEditorFundlisteEintrag>();
                eintrag->Datensatz = datensatz;
                eintrag->Zeile = i + 1;
                eintrag->Spalte = c;
                TListenEditorFundlisteEintrag* fund = eintrag.get();
                Fundliste.Add(std::move(eintrag));
                Meldungen.push_back({std::to_string(i + 1) + ". Datensatz (" +
                                         (datensatz ? datensatz->DisplayText() : std::string()) + "), " +
                                         std::to_string(c) + ". Spalte: " + markiert,
                                     nullptr, fund});
                // The selection points at the first find, even when more are listed.
                if (!gefunden) MeldungAuswahl = static_cast<int>(Meldungen.size()) - 1;
                gefunden = true;
                if (!auflisten) {
                    Index = i;
                    Spalte = c;
                    return true;
                }
            }
            if (i == ende) break;
        }
    }
    // The not-found box appears only when nothing was found at all.
    if (!gefunden)
        MyMessageDlg("Der Text #BBB" + daten.SuchText + "#bbb wurde nicht gefunden.", mdInformation,
                     Knopf(mbOK), 0);
    return gefunden;
}

int TListenEditorModell::PlausibilitaetPruefen() {
    Meldungen.clear();
    MeldungAuswahl = -1;
    if (KurzMeldungZeigen) KurzMeldungZeigen("Daten werden geprüft ... ");
    TMyStringList zeilen;
    std::vector<TQDSRec*> datensaetze;
    int stufe = 0;
    try {
        // The check may throw; the progress message is closed before the exception is passed on.
        stufe = TabellePruefen(zeilen, datensaetze);
    } catch (...) {
        if (KurzMeldungSchliessen) KurzMeldungSchliessen();
        throw;
    }
    if (KurzMeldungSchliessen) KurzMeldungSchliessen();
    // Each message line is paired with the record at the same position, or nullptr when the record
    // vector is shorter.
    for (int i = 0; i < zeilen.Count(); ++i)
        Meldungen.push_back({zeilen[i],
                             static_cast<std::size_t>(i) < datensaetze.size()
                                 ? datensaetze[static_cast<std::size_t>(i)]
                                 : nullptr,
                             nullptr});
    const TPruefberichtMeldung bericht = PruefberichtMeldung(stufe);
    MyMessageDlg(bericht.Text, bericht.Art, Knopf(mbOK), 0);
    // After the report box, the first message is selected if there is any.
    if (!Meldungen.empty()) MeldungAuswahl = 0;
    return stufe;
}

bool TListenEditorModell::MeldungAnspringen(int zeile) {
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= Meldungen.size()) return false;
    const TListenEditorMeldung& meldung = Meldungen[static_cast<std::size_t>(zeile)];
    // Search finds carry their record in the find entry, and check messages carry it directly.
    const TQDSRec* datensatz = meldung.Fund ? meldung.Fund->Datensatz : meldung.Datensatz;
    if (!datensatz) return false;
    // The record may have been deleted since: only one still in the table counts.
    const int index = Tabelle->IndexOf(datensatz);
    if (index < 0) return false;
    Index = index;
    // Check messages jump to the first data column; search finds jump to the column where they
    // matched.
    Spalte = meldung.Fund ? meldung.Fund->Spalte : 1;
    return true;
}

void TListenEditorModell::VerweiseVergessen(const TQDSRec* datensatz) {
    // A nullptr argument clears every reference, as before the table's records are replaced in
    // TextEinlesen.
    for (TListenEditorMeldung& meldung : Meldungen)
        if (!datensatz || meldung.Datensatz == datensatz) meldung.Datensatz = nullptr;
    for (TListenEditorFundlisteEintrag* eintrag : Fundliste)
        if (eintrag && (!datensatz || eintrag->Datensatz == datensatz)) eintrag->Datensatz = nullptr;
}

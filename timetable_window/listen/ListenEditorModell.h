#pragma once
// TListenEditorModell: what a list editor shows and does, without its window. A list editor views and
// edits one of the timetable system's semicolon list files (a TQDSTabelle) record by record in a grid
// and, alternatively, as plain text; the window TListenEditor (timetable_window/ui/listen/ListenEditor.h) paints
// the model, asks the user and calls it. Each list of the family (timetable_window/listen/ListenEditorMitglieder.h)
// derives from the model, fills its fields and gives the text of each cell (ZellenText).
//
// The grid: column 0 holds the row numbers, row 0 the captions (Spaltentitel); data row r shows record
// r - 1 of the table in list order, and there is always at least one data row, so an empty list shows one
// empty row. The cursor (Index, Spalte) is the record index of the current row and the current grid
// column; a record is current when Index lies within the table.
//
// The model keeps its own copy of the list: edits live in it until the window closes. Saving is not
// possible (Speichern reports it and writes nothing).
//
// Records that the message list refers to (findings of the plausibility check, hits of a search) may be
// deleted after the message was made: every reference is looked up in the table before it is used, and
// deleting or replacing records forgets the references to them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/Farben.h"
#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class THaltestellen;
class TListenEditorEinstellungen;
class TListenEditorIndivEinstellungen;
class TListenEditorSuchenDaten;

// One hit of a search: the record (not owned), the grid row and column at the time of the search.
class TListenEditorFundlisteEintrag {
public:
    TQDSRec* Datensatz = nullptr;
    int Zeile = 0;
    int Spalte = 0;
};

// The hits that the message list refers to; owned by the editor, emptied by a listing search.
class TListenEditorFundliste : public TMyList<TListenEditorFundlisteEintrag> {};

// One line of the message list with the object it refers to: a record of the table (a finding of the
// plausibility check), a hit of a search, or nothing.
struct TListenEditorMeldung {
    std::string Text;
    TQDSRec* Datensatz = nullptr;
    TListenEditorFundlisteEintrag* Fund = nullptr;
};

// The commands whose enabled state depends on the list and the cursor.
enum class TListenEditorBefehl {
    Pruefen,           // "&Plausibilität prüfen"
    Speichern,         // "&Speichern"
    Hinzufuegen,       // "Datensatz &hinzufügen..."
    Bearbeiten,        // "&Datensatz bearbeiten..."
    Duplizieren,       // "Datensatz dupli&zieren"
    Entfernen,         // "Datensatz &entfernen"
    Kopieren,          // "Inhalte &kopieren"
    Einfuegen,         // "Inhalte e&infügen"
    Sortieren,         // "&Sortieren"
    NachOben,          // "Nach &oben verschieben"
    NachUnten,         // "Nach &unten verschieben"
    Suchen,            // "&Suchen..."
    WeiterSuchen,      // "&Weiter suchen"
    Zeichenerklaerung  // "&Zeichenerklärung"
};

// The text of a stop number in the list editors: while references are resolved, the stop's first
// break-point text for transport mode 11, 1, 2, 3, 4, 9; otherwise, or without one, the number in decimal.
// Stop number 0 gives an empty text.
std::string HaltestellenText(const THaltestellen* haltestellen, std::int32_t nummer, bool verweiseAufloesen);

class TListenEditorModell {
public:
    // The record dialog of the list: edits the record (view-only or not, with or without the two
    // navigation buttons) and answers true when the user confirmed and the record was overwritten; the
    // navigation code (0 none, 1 previous, 2 next) comes back in every case.
    using TDatensatzDialog =
        std::function<bool(TQDSRec& datensatz, bool nurAnsicht, int& navigation, bool mitNavigation)>;
    // The standard sort order of two records.
    using TSortierfunktion = int (*)(const TQDSRec*, const TQDSRec*);

    // titel: the window caption; listenname: the file name in the list folder without ".LST".
    // gemeinsam: the list-editor settings shared by all list editors (search state, resolving references);
    // none gives the model a set of its own. haltestellen: the stop list the stop columns resolve (none:
    // stop numbers stay numbers).
    TListenEditorModell(std::string titel, std::string listenname, TQDSRecKlasse datensatzklasse,
                        TListenEditorEinstellungen* gemeinsam, const THaltestellen* haltestellen);
    virtual ~TListenEditorModell();
    TListenEditorModell(const TListenEditorModell&) = delete;
    TListenEditorModell& operator=(const TListenEditorModell&) = delete;

    // ---- what a list of the family gives ----

    // The text of a data cell: grid column (1 = first data column) and record index (0-based). Called for
    // indexes outside the table too (the empty row of an empty list, the rows a search passes). The base
    // returns an empty text.
    virtual std::string ZellenText(int spalte, int index) const;
    // A new, empty table of the list's class (the model's own Tabelle and the copy a text is read into).
    virtual std::unique_ptr<TQDSTabelle> TabelleErzeugen() const = 0;
    // The table's plausibility check: one line per finding and the record each concerns (or none); the
    // highest severity found. The base calls the table's Check and attaches no records.
    virtual int TabellePruefen(TMyStringList& meldungen, std::vector<TQDSRec*>& datensaetze);
    // Why a record read from a text is unusable; empty for a good record (the base: always empty).
    virtual std::string Lesefehler(const TQDSRec& datensatz) const;
    // After records were added, removed, moved or edited: rebuilds what the table keeps over its records
    // (indexes). The base does nothing.
    virtual void NachAenderung();
    // True when the record class itself writes text fields in the DOS code page (whatever the table's
    // switch says): the text view then shows and reads them converted. The base: false.
    virtual bool FelderImDOSZeichensatz() const;

    // ---- fields ----
    std::string Titel;
    std::string Listenname;
    TQDSRecKlasse Datensatzklasse;
    std::unique_ptr<TQDSTabelle> Tabelle;
    // The editor's own contents clipboard (a record of the list's class belonging to Tabelle).
    std::unique_ptr<TQDSRec> Zwischenablage;
    TDatensatzDialog DatensatzDialog;
    TSortierfunktion Sortierfunktion = nullptr;
    // This list's part of the list-editor settings (window, column widths, message-list height); none
    // leaves nothing stored.
    TListenEditorIndivEinstellungen* Einstellungen = nullptr;
    // One caption per grid column (item 0 belongs to the row-number column).
    TMyStringList Spaltentitel;
    // Grid columns drawn bold.
    std::vector<int> FetteSpalten;
    // Per grid column a font colour, clNone for none; columns beyond the end have none.
    std::vector<TFarbe> Spaltenfarben;
    // Marker column: on an empty table it shows "<leer>".
    int LeerSpalte = 1;
    std::string Dateiname;
    bool Geaendert = false;
    // The list can only be viewed (this version cannot save it): the record dialogs of add and the edit
    // loop open for viewing, so no edit is made that would be lost. A list that can be saved clears it.
    bool NurAnsehen = true;
    bool LoeschWarnung = true;
    TListenEditorFundliste Fundliste;
    std::vector<TListenEditorMeldung> Meldungen;
    int MeldungAuswahl = -1;  // selected line of the message list, -1 none
    // The cursor: record index of the current row, current grid column.
    int Index = 0;
    int Spalte = 1;
    const THaltestellen* Haltestellen;

    // ---- what the window lends the model ----
    // The short notice shown for three seconds (the caller waits); none: nothing is shown.
    std::function<void(const std::string&)> KurzMeldungDreiSekunden;
    // The shared short notice while the check runs, and its close.
    std::function<void(const std::string&)> KurzMeldungZeigen;
    std::function<void()> KurzMeldungSchliessen;
    // The view is to follow the data (row count, widths, changed marker) within the edit loop.
    std::function<void()> AnsichtAktualisieren;
    // The commands' states are to follow the cursor within the edit loop.
    std::function<void()> BefehleAktualisieren;

    // ---- grid ----
    // Splits the header text at ';' into Spaltentitel (the row-number column's caption first, empty).
    void SpaltenUeberschriftenSetzen(const std::string& kopf);
    int SpaltenAnzahl() const { return Spaltentitel.Count(); }
    // The larger of 1 and the record count.
    int DatenZeilen() const;
    // The text of any grid cell: a caption in row 0, record index + 1 in the row-number column, else
    // ZellenText.
    std::string ZellText(int spalte, int zeile) const;
    bool IstFett(int spalte) const;
    TFarbe Spaltenfarbe(int spalte) const;
    // ZellenText's answer outside the table: "<leer>" in the marker column of an empty list, else empty.
    std::string AusserhalbText(int spalte) const;

    // ---- shared state ----
    TListenEditorEinstellungen& Gemeinsam() const { return *FGemeinsam; }
    TListenEditorSuchenDaten& SuchenDaten() const;
    bool VerweiseAufloesen() const;
    void VerweiseAufloesenUmschalten();
    // HaltestellenText over the model's stop list and the shared flag.
    std::string HaltestellenText(std::int32_t nummer) const;

    // ---- the file ----
    // Keeps the path and reads the list with the table's own load; errors pass on. Geaendert false, the
    // cursor on the first record.
    void Laden(const std::string& pfad);
    // Shows "Speichern ist mit dieser Programmversion nicht möglich." and answers false; nothing is
    // written.
    virtual bool Speichern();
    // True when the window may close: unchanged, or "Nein" to "Änderungen an den Daten speichern?"
    // (the edits are dropped); "Ja" tries to save (refused), "Abbrechen" keeps the window.
    bool SpeichernAbfragen();

    // ---- commands ----
    TQDSRec* AktuellerDatensatz() const;
    bool DatensatzAktuell() const { return AktuellerDatensatz() != nullptr; }
    bool Aktiviert(TListenEditorBefehl befehl) const;

    // Add: a new record in the record dialog, inserted after the current one (the only one in an empty
    // list) and made current. False when nothing was added (always in a list that can only be viewed).
    bool Hinzufuegen();
    // The edit loop over the current record and, by the dialog's navigation, its neighbours.
    void Bearbeiten();
    bool Duplizieren();
    virtual bool Entfernen();
    void Kopieren();
    bool Einfuegen();
    void Sortieren();
    // richtung -1 up, +1 down: exchanges the current record with its neighbour; the cursor follows.
    bool Verschieben(int richtung);

    // ---- views ----
    // The table in its file form (header line and one line per record) with the table's code-page switch
    // off; false (after the message) when it cannot be made.
    bool TabelleAlsText(std::string& text);
    // Reads the text into a new table of the list's class; only when every line is good do its records
    // replace the table's (else the message, and the table stays as it was). textGeaendert: the text was
    // modified in the view (then Geaendert is set).
    bool TextEinlesen(const std::string& text, bool textGeaendert);

    // ---- search and report ----
    // Searches the grid by the shared search settings from the beginning (TListenEditorSuchenDaten::
    // BeginnAnfang) or from the cursor; see the .cpp. True when something was found.
    bool TabelleDurchsuchen(int beginn);
    // The plausibility report: the findings become the message list, the result is reported; returns the
    // severity. A failing check still closes the notice and passes on.
    int PlausibilitaetPruefen();
    // The record a message line refers to made current (a finding: in the first data column; a hit: in
    // its column); false when the line refers to nothing or its record is no longer in the table.
    bool MeldungAnspringen(int zeile);

protected:
    // For the constructor of a list of the family: creates Tabelle (TabelleErzeugen) and the contents
    // clipboard belonging to it.
    void TabelleAnlegen();

private:
    // Forgets every reference of the message list and the hit list to the record (all records: nullptr).
    void VerweiseVergessen(const TQDSRec* datensatz);
    void NeuerDatensatzEinfuegen(std::unique_ptr<TQDSRec> datensatz);

    TListenEditorEinstellungen* FGemeinsam;
    std::unique_ptr<TListenEditorEinstellungen> FEigene;
};

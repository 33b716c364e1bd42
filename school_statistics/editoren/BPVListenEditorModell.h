#pragma once
// TBPVListenEditorModell: what the list editors of the school-transport statistics (schools, pupils,
// group rows) show and do, without their window. It builds on the list editors' model (cursor, adding
// behind the current record, the edit loop over the record dialog, the changed flag) and adds what these
// editors do differently: the list file is read and written through the retry box, a header click sorts
// by the list's sort code of that column, a row can be inserted empty, the search asks for one text and
// walks the records one match after the other, and deleting asks the short question.
//
// The three lists differ in their table, their cell texts, their searched field and column; each has its
// model below (TBPVSchulenEditorModell, TBPVSchulerEditorModell, TBPVGruppenEditorModell).
#include <functional>
#include <memory>
#include <string>

#include "timetable_window/listen/ListenEditorModell.h"

class TBPVSchulen;
class TBPVSchulerTab;
class TBPVGruppenMitglieder;

class TBPVListenEditorModell : public TListenEditorModell {
public:
    // Asks for a search text (in: the text shown, out: the text typed) under the caption; false on
    // cancel.
    using TSuchtextEingabe = std::function<bool(std::string& text, const std::string& titel)>;

    // titelPraefix: "Schulen - " and its twins; kopf: the ";"-separated column titles.
    TBPVListenEditorModell(std::string titelPraefix, const std::string& kopf, TQDSRecKlasse datensatzklasse);

    // ---- what each list gives ----
    // The list's sort code of a grid column (0 none), its current code, and the sort by a code.
    virtual int SortierungVonSpalte(int spalte) const = 0;
    virtual int AktuelleSortierung() const = 0;
    virtual void ListeSortieren(int code) = 0;
    // The field the search looks at, of record index.
    virtual std::string Suchfeld(int index) const = 0;
    // The search dialog's caption and the grid column a match selects.
    std::string SuchTitel;
    int SuchSpalte = 1;
    // "Schulen - " and its twins.
    std::string TitelPraefix;

    // ---- the file ----
    // Reads the list file. A missing file gives an empty list (saving creates it); a file that cannot be
    // read goes through the retry box, and after "Ignorieren" the answer is false and nothing should be
    // shown (the list stays empty, so that no save overwrites the file with it).
    bool ListeLaden(const std::string& pfad);
    // Writes the list through the retry box; only a written file clears the changed flag.
    bool Speichern() override;
    // The caption: the prefix and the file name as the system writes paths.
    std::string Fenstertitel() const;

    // ---- commands ----
    // "Soll der markierte Datensatz wirklich gelöscht werden?" (warning, Yes/No); on Yes the current
    // record goes.
    bool Entfernen() override;
    // A click on the header of data column spalte: its code, negated when it is the current one.
    void KopfKlick(int spalte);
    // "&Sortieren": code 1.
    void StandardSortieren();
    // Inserts an empty record before the current one (at 0 in an empty list).
    bool ZeileEinfuegen();
    // The search: asks through eingabe, then goes through the records from the first, asking after each
    // match whether to go on; selects the last match. True when something matched.
    bool Suchen(const TSuchtextEingabe& eingabe);
};

// The text of a time field: hours, a point and two-digit minutes; empty for -1.
std::string BPVZeitText(int hhmm);

class TBPVSchulenEditorModell : public TBPVListenEditorModell {
public:
    TBPVSchulenEditorModell();
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    int SortierungVonSpalte(int spalte) const override;
    int AktuelleSortierung() const override;
    void ListeSortieren(int code) override;
    std::string Suchfeld(int index) const override;
    TBPVSchulen& Liste() const;
};

class TBPVSchulerEditorModell : public TBPVListenEditorModell {
public:
    TBPVSchulerEditorModell();
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    int SortierungVonSpalte(int spalte) const override;
    int AktuelleSortierung() const override;
    void ListeSortieren(int code) override;
    std::string Suchfeld(int index) const override;
    TBPVSchulerTab& Liste() const;
};

class TBPVGruppenEditorModell : public TBPVListenEditorModell {
public:
    TBPVGruppenEditorModell();
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    int SortierungVonSpalte(int spalte) const override;
    int AktuelleSortierung() const override;
    void ListeSortieren(int code) override;
    std::string Suchfeld(int index) const override;
    TBPVGruppenMitglieder& Liste() const;
    // "Gruppen&mitglied hinzufügen...": a copy of the current row with the member and its category,
    // inserted behind it and made current. False without a current row.
    bool GruppenmitgliedHinzufuegen(const std::string& mitglied, int kategorie);
};

#pragma once
// What the line-timetable window knows and decides without its widgets: the working copy of the plan it
// shows, the marks on trips and rows, the header rows, the same-stop markers, the history, the edit state,
// and the opening and saving of plans with their fallbacks, questions and messages.
//
// The window (timetable_window/ui/FahrplanForm.h) is the model's view: it tells the model where the grid's
// cursor stands, and the model asks it to move the cursor, to rebuild the header rows, to refresh, to show
// the change state and to run the open dialog. A test drives the model through a view of its own.
//
// Edit mode belongs to each window: a new window starts in view mode, and switching one window changes
// neither another window nor anything but the setting EditModus, which keeps the last choice.
//
// The model works on the global objects of the timetable system (the store, the stop list, the tables and
// the settings, timetable/GlobaleObjekte.h); every message goes through the program's message box.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/IntegerListList.h"
#include "settings/ablage/FahrplanHistory.h"
#include "timetable/plaene/PlanStand.h"
#include "timetable_window/fenster/FahrplanSuche.h"
#include "timetable_window/fenster/FahrtGultigkeiten.h"

class TLinienPlan;
class TLinieOffnenDaten;

// The window as the model sees it.
class TFahrplanFensterSicht {
public:
    virtual ~TFahrplanFensterSicht() = default;
    // The trip and stop row of the grid's current cell; below 1 in the fixed area.
    virtual int AktuelleFahrt() const = 0;
    virtual int AktuelleHSt() const = 0;
    // Puts the cursor on the trip and row (clamped to the plan); with sichtbar the view scrolls only as far
    // as needed, else the cell is brought near the top left.
    virtual void ZelleAnsteuern(int fahrt, int hst, bool sichtbar) = 0;
    // The grid takes the header rows the model has computed (KopfzeilenBerechnen).
    virtual void KopfzeilenEinrichten() = 0;
    // Redraws everything that depends on the working copy.
    virtual void Aktualisieren() = 0;
    // The text of status panel 0 ("Geändert", "Nur Ansicht" or nothing).
    virtual void StatusTextSetzen(const std::string& text) = 0;
    // Runs the open dialog on the data; false when the user leaves it without choosing.
    virtual bool LinieOffnenDialog(TLinieOffnenDaten& daten) = 0;
};

class TFahrplanFensterModell {
public:
    static constexpr int MaxFahrten = 750;
    static constexpr int MaxHSt = 150;

    // The working copy is created empty on the global stop list.
    explicit TFahrplanFensterModell(TFahrplanFensterSicht& sicht);
    ~TFahrplanFensterModell();
    TFahrplanFensterModell(const TFahrplanFensterModell&) = delete;
    TFahrplanFensterModell& operator=(const TFahrplanFensterModell&) = delete;

    TLinienPlan& Plan() const { return *LinienPlan; }

    // ---- modes and change state ----
    bool IstEditModus() const { return FEditModus; }
    // Stores the mode of this window and the setting EditModus (no question, no refresh: the window's
    // mode command asks and applies).
    void EditModusMerken(bool an);
    // A new window: view mode, the setting keeps the last choice of the other windows.
    void EditModusAnfangen() { FEditModus = false; }
    // Edit mode: stores Geandert and shows "Geändert" or nothing; view mode: shows "Nur Ansicht".
    void GeandertSetzen(bool geaendert);
    // The grid text of an hhmm time: in view mode 24 hours less from 2400 on, at least three digits.
    std::string ZeitText(int zeit) const;

    // ---- header rows ----
    // Whether the optional rows of lines, train numbers, courses and capacities are shown: always in edit
    // mode; else, with AnsichtFahrtAttrAutomatisch, when trips carry such attributes; else by the settings.
    bool FahrtlinienZeigen() const;
    bool ZugnummernZeigen() const;
    bool KurseZeigen() const;
    bool KapazitatenZeigen() const;
    // Row 0 trip numbers, row 1 footnotes, then the optional rows that are shown; KopfzeilenAnzahl counts
    // them.
    void KopfzeilenBerechnen();
    // The width of the stop-name column in characters: 30, raised to the longest name of a row's two stops,
    // rounded up to a multiple of 5.
    int NamensspaltenZeichen() const;

    // ---- marks ----
    void FahrtMarkierungUmschalten();
    void HStMarkierungUmschalten();
    void FahrtMarkierungenLoschen();
    void HStMarkierungenLoschen();
    void AllesMarkieren();
    bool IstFahrtMarkiert(int fahrt) const;
    bool IstHStMarkiert(int hst) const;
    // The marked rows of the plan in order.
    std::vector<int> MarkierteZeilen() const;
    // "Fahrtenbereich Anfang" and "Fahrtenbereich Ende": the range from the current trip to the last marked
    // trip after it (or the first marked trip before it) is marked.
    void SpaltenMarkAnfang();
    void SpaltenMarkEnde();
    // The same-stop markers of the rows that share a stop with the row (ReferenzZeile): '0' on the row
    // itself, '5' another first stop, '4' another second stop, '3' another stopping-point letter, '1' the
    // same letter, '2' neither has one; no marker on a neighbouring row of the same stopping point.
    void GleicheHaltestellenMarkieren(int hst);
    // The marker digit of a row, 0 for none.
    char GleicheHStMarke(int hst) const;

    // ---- opening ----
    // Opens the key for the type into the working copy (an empty key or type 0 runs the open dialog with
    // the search text first); typenZuerst chooses the order of the fallback tries. gewaehlteHSt receives
    // the stop chosen in the dialog, else 0. True when a plan was opened.
    bool LinienPlanOffnen(const std::string& linie, int vtag, const std::string& suchtext, bool typenZuerst,
                          std::int32_t* gewaehlteHSt = nullptr);
    // Opens a variant of the current plan and keeps the cursor at the same stop and time: 0 the open dialog,
    // 1 to 6 that type, 8 and 9 the tariff data plans, 14 the other direction, 15 and 16 the next and the
    // previous plan of the store's index, 17 the connection line AnschlussLinie, 20 to 41 the quick-dial line
    // at position code - 20.
    void VarianteOffnen(int code, const std::string& suchtext);
    // The trip running now (the first trip but the last whose time at its row is not before now) and its
    // row: the given row, or with row 0 the first row where the trip has a time.
    int AktuelleFahrtSuchen(int hst, int& ergebnisHSt) const;
    // Opens the key and type unless they are shown, marks the legs (per leg: the trip, then its rows) and
    // puts the cursor on the trip and row.
    void FahrtZeigen(const std::string& linie, int vtag,
                     const std::vector<std::vector<std::int32_t>>& teilfahrten, int hst, int fahrt);
    // Fills FahrtGultigkeiten for today.
    void HeutigeFahrtenErmitteln();
    // "Heutige Fahrten kennzeichnen": inverts the desktop setting; switching it off empties
    // FahrtGultigkeiten, switching it on fills them for the working copy. Returns the new value.
    bool HeutigeFahrtenKennzeichnenUmschalten();

    // ---- saving ----
    // Writes the working copy into the store after its checks; true when written. When the stored plan
    // of the key is no longer the one this window read (or last saved), because another program or
    // window has saved or removed it since, the user is asked whether to overwrite those changes; "Nein"
    // saves nothing and keeps the working copy with its changes.
    bool Speichern();
    // True when the caller may go on: nothing to save, saved, or changes dropped ("Nein"); false on
    // "Abbrechen".
    bool SpeichernAbfragen();

    // ---- state (the fields of the window) ----
    std::unique_ptr<TLinienPlan> LinienPlan;
    std::unique_ptr<TLinienPlan> FahrtenZwischenablage;  // none until trips are copied
    std::array<bool, MaxFahrten + 1> FahrtMarkiert{};
    std::array<bool, MaxHSt + 1> HStMarkiert{};
    int MarkAnfang = 0;
    int MarkEnde = 0;

    int ZeileFahrtnummern = 0;
    int ZeileFussnoten = 1;
    int ZeileFahrtlinien = -1;
    int ZeileZugnummern = -1;
    int ZeileKurse = -1;
    int ZeileKapazitaten = -1;
    std::array<int, 5> ReserveZeilen{-1, -1, -1, -1, -1};
    int KopfzeilenAnzahl = 0;

    bool SucheVorwarts = true;
    int ReferenzZeile = 0;
    TFahrplanHistory History;
    bool Geandert = false;
    int Eingaberichtung = 0;
    int Referenzfahrt = 0;
    bool LinieOderVTagGeandert = false;
    int GrunddatenFeld = 0;
    int FahrtattributFeld = 0;
    int HStAttributFeld = 0;
    TIntegerListList FahrtHervorhebung;
    TFahrtGultigkeiten FahrtGultigkeiten;
    bool HatVMittel = false;
    bool HatLinie = false;
    bool HatZug = false;
    bool HatKurs = false;
    bool HatKapazitat = false;
    std::string AnschlussLinie;

    // Display options of the stop column.
    bool TaxistandeZeigen = false;
    bool StadtRadStationenZeigen = false;
    bool HStNummernZeigen = false;
    bool BrechpunkteZeigen = false;
    bool MastenZeigen = false;
    bool BarrierefreiheitZeigen = false;
    bool AusstattungInTooltip = false;
    bool UmsteigeknotenZeigen = false;

private:
    // The position a variant switch keeps.
    struct TPosition {
        int Zeit = 0;
        std::int32_t HSt = 0;
        std::int32_t Vorher = 0;
        std::int32_t Nachher = 0;
    };
    TPosition PositionMerken(bool mitHaltestellen) const;
    void PositionWiederherstellen(int code, const TPosition& position);
    int ZeileDerPosition(int code, const TPosition& position) const;
    int FahrtZurZeit(int zeile, int zeit) const;
    void NachbarplanOeffnen(int richtung);
    bool KurzwahllinieOeffnen(int n);
    // Reads the plan of the key into the copy and its stored record into the stand; false when it cannot
    // be read. Type 8 goes through the store's builder of dynamic tariff plans.
    bool PlanLesen(const std::string& linie, int vtag, TLinienPlan& ziel, TPlanStand& stand);
    // The question before a save overwrites what somebody else saved since the plan was read; true on "Ja".
    bool FremdeAenderungenUeberschreiben() const;

    TFahrplanFensterSicht& FSicht;
    std::array<char, MaxHSt + 1> FGleicheHStMarken{};
    bool FEditModus = false;
    // The stored record of the plan as this window read it or last saved it.
    TPlanStand FGelesenerStand;
};

// The valid time of a cell without its boarding or alighting mark; -1 when the cell holds no time.
int GueltigeZeit(int wert);

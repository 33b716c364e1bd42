#pragma once
// What the result window "Suchergebnis - Fahrtenausgabe" decides, without any widget: its two journey
// lists (the search result and the kept list "Ewige Liste") and which one is shown, the selected journey
// and the moves through the list, sorting, the marks of the journey list, the texts of a journey row, the
// comparison with the best journey, the flag letters of the status bar and which commands are enabled.
// The window (shell/ui/fahrt/FahrtenAusgabeForm) paints and asks; tests drive this class directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "planner/fahrt/Fahrten.h"
#include "planner/fahrt/MehrUmstZeitStrecke.h"

class TFahrtenSammlung;
class TFahrtwunsch;
class THaltestellen;
struct TPlanerUmgebung;

// What a printout of the shown journey shows: the ticks of the window's view menu.
struct TFahrtDruckOptionen {
    bool MobHinweise = false;      // "&Mobilitätshinweise" ticked or the list sorted by mobility
    bool Abfahrtsbereiche = false;
    bool Gleise = false;
    bool FahrradHinweise = false;
    bool TarifHinweise = false;
};

// The visible parts of one row of the journey list.
struct TFahrtenZeile {
    struct TLinie {
        std::string Text;   // line text, "Fuß" for a footpath
        std::string Linie;  // what the font colour is looked up by: the trip's line text when the line
                            // list knows it, else the line key
    };
    bool Sammlung = false;  // flag 16: the green mark
    bool Gesperrt = false;  // flag 8: the red mark
    std::string Nummer;     // "1."
    std::string Abfahrt;    // departure of the first leg
    std::vector<TLinie> Linien;
    std::string Ankunft;    // arrival of the last leg
    std::string Fahrzeit;   // "(1:25)"
    bool Rollstuhl = false;  // every boarding and alighting point is step-free and mobility hints are on
};

// The enabled state of the commands that depend on the journey list (not on the detail row).
struct TFahrtenAusgabeBefehle {
    bool Loeschen = false;            // "&Löschen", "&Kopieren", "&Ausschneiden", "Als Datensatz kopieren",
                                      // "Fahrt &drucken...", "Fahrt  -->  Druck&ablage"
    bool InEwigeListe = false;        // "Fahrt  -->  Ewige &Liste"
    bool Besser = false;              // "&Besser", "Bes&te"
    bool Schlechter = false;          // "Sc&hlechter", "Sch&lechteste"
    bool NachAbfahrt = true;          // "Nach A&bfahrtszeit"
    bool NachAnkunft = true;          // "Nach A&nkunftszeit"
    bool TelviraSichtbar = false;     // "Als Datensatz kopieren", "Fahrt im Telvira-Traveltainer zeigen"
    bool Traveltainer = false;
    bool TarifEinzel = false;         // "&Tarifauskunft Einzelkarten..."
    bool TarifZeit = false;           // "Tarifauskunft &Zeit- und Schülerkarten"
    bool Streckentarifierung = false;
    bool Entfernungsstatistik = false;
    bool Linienverlauf = false;       // "&Grafischer Linienverlauf"
    bool Markieren = false;           // "Fahrt für Fahrtensammlung &markieren" (enabled)
    bool MarkierenHaken = false;      // ... and ticked
    bool Sperren = false;             // "S&perren" (enabled)
    bool SperrenHaken = false;        // ... and ticked
    bool Sammlung = false;            // "Fahrtensammlung dr&ucken...", "Fahrten&sammlung --> Druckablage"
};

class TFahrtenAusgabe {
public:
    // The mark columns of the journey list.
    static constexpr int MarkeKeine = 0;
    static constexpr int MarkeSammlung = 1;
    static constexpr int MarkeSperre = 2;

    explicit TFahrtenAusgabe(const TPlanerUmgebung& umgebung);
    TFahrtenAusgabe(const TFahrtenAusgabe&) = delete;
    TFahrtenAusgabe& operator=(const TFahrtenAusgabe&) = delete;

    // Shows the kept list (true) or the search result (false): the list, its name and the selection of
    // the first journey that is not locked.
    void ListeWaehlen(bool ewigeListe);
    // The index NachSucheZeigen selects: the first journey that is not locked, 0 when all are locked or
    // the list is empty.
    int ErsteNichtGesperrte() const;
    // AktFahrt := ErsteNichtGesperrte.
    void NachSucheWaehlen();
    // Flag 16 on every journey of the list shown.
    void AlleMarkieren();

    // The moves through the list; false when the move was not possible.
    bool Besser();
    bool Schlechter();
    void Beste();
    void Schlechteste();

    // The sort mode of "Nach A&bfahrtszeit": 6 (earliest first) in a time-range search, else 1.
    std::uint8_t AbfahrtSortModus() const;
    // Sorts the list shown (mode 5 also sets MobilitaetsSortierung and forgets the shown journey), selects
    // journey 0.
    void Sortieren(std::uint8_t modus);
    // Sorts again with the list's current mode (after "F&ahren statt warten").
    void NeuSortieren();

    // The mark column of an x position in the journey list.
    static int MarkenSpalte(int x);
    // Toggles the flag (8 or 16) of journey i; false when there is no such journey.
    bool FlagUmschalten(int i, std::int32_t flag);
    // A press in the journey list at the row and x position, and its release: the release over the same
    // row and mark column toggles that mark. True when a flag changed.
    void MarkeDruecken(int zeile, int x);
    bool MarkeLoslassen(int zeile, int x);

    // The selected journey, nullptr for an empty list.
    TFahrt* Aktuelle() const;
    int Anzahl() const { return FahrtenAktuell->Count(); }
    // AktFahrt within 0 .. count-1 (0 for an empty list).
    void AktFahrtBegrenzen();

    // The row of journey i (an empty row beyond the list).
    TFahrtenZeile Zeile(int i, bool mobilitaetsHinweise) const;
    // The line columns of the journey list: as many as the journey with the most legs shows (a ride
    // through the via stop on one trip fills one column).
    int LinienSpalten() const;
    // The status bar's flag letters of the selected journey: "M" (16), "X" (1), "E" (2), "S" (8).
    std::string FlagText() const;
    // The comparison of the selected journey with journey 0 by the list's sort mode.
    std::string Vergleichstext() const;
    // "Ewige Liste (3 Fahrten)" while the kept list is shown, else empty.
    std::string ListenText() const;
    TFahrtenAusgabeBefehle Befehle() const;

    // Reads the kept list from the file named by the extended setting EwigeListeDateiname (a file that
    // cannot be opened leaves it empty; a damaged one is reported by the reader).
    void EwigeListeLaden();
    // Writes the kept list into its file whenever it changed, so that a crash loses nothing (the journey
    // box is written through a temporary file). Without a file name it waits for the window's close,
    // where the save dialog asks for one.
    void EwigeListeGeaendert();

    // The kept list holds the journey: a journey with its fingerprint that is the same journey in full (as
    // the removal of duplicates compares, TFahrten::DoppelteEntfernen).
    bool EwigeListeEnthaelt(const TFahrt& fahrt) const;
    // "Fahrt  -->  Ewige &Liste": the shown journey of the search result into the kept list. A second copy
    // is asked for first (No: nothing changes); the copy carries no flags, the original gets flag 2 ("E").
    // False when nothing was copied.
    bool InEwigeListeKopieren();
    // The question of "&Löschen" (and the end of the question of "&Ausschneiden"): true on Yes.
    std::string LoeschenFrage() const;
    bool LoeschenFragen() const;
    // Removes the selected journey from the list shown; a selection beyond the end moves back by one.
    // False when the list is empty.
    bool AktuelleEntfernen();

    // The collection of the journeys of the list shown that carry flag 16, as copies in list order;
    // nullptr when none is marked.
    std::unique_ptr<TFahrtenSammlung> Sammlung(bool mitAbfahrtszeiten) const;
    // A copy of the selected journey with the print options; nullptr for an empty list.
    std::unique_ptr<TFahrt> DruckKopie(const TFahrtDruckOptionen& optionen) const;
    // The print tray's entry of a journey: "Verbindung: 7.05 - 7.40  A  -->  B, 510  512  " (departure and
    // arrival, the first leg's boarding and the last leg's alighting stop without marker character, then
    // every leg's line text followed by two blanks).
    static std::string DruckablageText(const TFahrt& fahrt, const THaltestellen* haltestellen, bool nachDIN5008);

    // After a search asked by a transfer-time command: AktFahrt := the first journey of the list shown
    // whose route matches MehrUmstZeitStrecke (true when one does); the route is emptied in either case.
    // Nothing happens without a route.
    bool MehrUmstZeitFahrtWaehlen();

    TFahrten FahrtenSuchergebnis;
    TFahrten FahrtenEwigeListe;
    TFahrten* FahrtenAktuell;
    // The main window's current request; none until the first search.
    const TFahrtwunsch* Fahrtwunsch = nullptr;
    std::string Listenname = "Suchergebnis";
    bool EwigeListeAktiv = false;
    bool Chronologisch = false;
    bool MobilitaetsSortierung = false;
    std::int32_t AngezeigteFahrtKennung = 0;
    // Line sequence and transfer stops of the journey for which a transfer-time command asked a search.
    TMehrUmstZeitStrecke MehrUmstZeitStrecke;
    int AktFahrt = 0;
    bool Beschaeftigt = false;
    // The edition made for Telvira shows its two commands.
    bool TelviraAusgabe = false;
    // Whether the print tray holds a print command that is enabled.
    std::function<bool()> DruckablageDruckbar;
    // Saves the kept list as a journey box under the name (empty: the save dialog asks); the name written
    // to, empty when none. Replaced by tests.
    std::function<std::string(TFahrten&, const std::string&)> EwigeListeSchreiben;

    const TPlanerUmgebung& Umgebung() const { return FUmgebung; }

private:
    const TPlanerUmgebung& FUmgebung;
    int FMarkeZeile = -1;
    int FMarkeSpalte = MarkeKeine;
};

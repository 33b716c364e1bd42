#pragma once
// Chaining line combinations into journeys. A line combination names only the lines a passenger rides;
// the chaining finds in the line plans of the travel day every way to ride them one after another (where
// to board, where to change, where to alight: the chains), then builds each chain trip by trip, from the
// request's time forwards (departure search) or backwards from it (arrival search), adds the transfer
// times, and stores every journey that can be ridden in the journey list.
//
// The plans of the lines are fetched once per pass and held while it runs. A chain is first ridden in
// plain numbers (trip, departure and arrival of each leg, the changes' minutes) by the trip lookup over
// the plans' tables in the day timetable (planner/verkettung/Tagesfahrplan.h), which method A and the check
// read too: the first usable trip of a row whose minutes rise is found by binary search, another row is
// scanned as the trip lookup scans it. Only a chain whose
// journey succeeds, in the direction it is kept, gets its legs; the work per chain and per trip looked at
// allocates nothing else.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "planner/suche/EreignisTakt.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/KettenGlied.h"
#include "planner/verkettung/Tagesfahrplan.h"

class TFahrt;
class TFahrten;
class TFahrtwunsch;
class TKombiListe;
class TLinienKombination;
class TLinienPlan;
class TTeilFahrt;
class TUmsteigezeiten;
struct TPlanerUmgebung;

// The change candidates of one line of a combination. Boarding rows with their stops, alighting rows.
// For the second line on, entry i of its boarding rows and entry i of the previous line's alighting rows
// describe the same change.
struct TKandidaten {
    static constexpr int Max = 150;
    std::array<std::int32_t, Max> Einstieg{};
    std::array<std::int32_t, Max> EinstiegHSt{};
    std::array<std::int32_t, Max> Ausstieg{};
    int EinAnzahl = 0;
    int AusAnzahl = 0;
};

// The chains of one combination: Anzahl chains of Laenge legs each.
class TKetten {
public:
    static constexpr int MaxKetten = 250;

    int Anzahl() const { return FAnzahl; }
    int Laenge() const { return FLaenge; }
    const TKettenGlied* Kette(int i) const { return FGlieder.data() + static_cast<std::size_t>(i) * FLaenge; }
    // Empties the store for chains of the given length (keeps its memory).
    void Leeren(int laenge);
    // Room for one more chain, appended; its legs are to be filled.
    TKettenGlied* Anhaengen();
    // Drops the last chain appended.
    void LetzteVerwerfen() { --FAnzahl; }
    bool Voll() const { return FAnzahl >= MaxKetten; }

private:
    std::vector<TKettenGlied> FGlieder;
    int FAnzahl = 0;
    int FLaenge = 0;
};

class TVerkettung {
public:
    // Status of a chain build: 0 success, -k leg k has no usable trip (or a row outside its plan).
    static constexpr int Erfolg = 0;
    // The journey list is cut back to this many once it grows past MaxFahrten.
    static constexpr int MaxFahrten = 900;
    static constexpr int BehalteneFahrten = 601;
    // The most lines of a combination the enumeration takes.
    static constexpr int MaxLinien = 64;
    // Digit settings tried between two looks at the events, the stop flag and the clock.
    static constexpr int PruefSchritte = 256;
    // Digit settings one combination's enumeration tries at most (a multiple of PruefSchritte): a
    // combination that rides back and forth over many stops has more settings than any search can
    // try, while the enumerations of ordinary combinations stay far below.
    static constexpr int MaxSchritte = 1 << 20;

    // The environment and the request stay bound for the life of the object (one pass).
    TVerkettung(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch);
    ~TVerkettung();
    TVerkettung(const TVerkettung&) = delete;
    TVerkettung& operator=(const TVerkettung&) = delete;

    // Turns every combination into journeys and appends them to the list; then sorts the list with
    // duplicates removed, keeps only journeys over the via stop, and sets the largest leg count and the
    // platform texts. Ends early when the list's Abbrechen is set (cleared at the start). With a time
    // limit (seconds, 0 none) the enumeration of chains stops once the pass has run that long: the
    // chains found so far, method A's first, are still built, later combinations get only method A's.
    void FahrtenBerechnen(TFahrten& fahrten, const TKombiListe& kombinationen, int zeitgrenze = 0);
    // The plans, candidates and chains of one combination; false when a plan is missing or no chain
    // is left. The chain the combination carries from search method A (Weg), when it fits the plans,
    // comes first and is not enumerated again; the enumeration fills the store up to MaxKetten chains
    // in all. abbrechen (optional) and the pass's time limit stop the enumeration.
    bool KettenBilden(const TLinienKombination& kombination, const bool* abbrechen = nullptr);
    // Build one journey along a chain of the last KettenBilden: forwards from a departure time or
    // backwards from an arrival time. The status (Erfolg or -k).
    int FahrtVorwarts(int zeit, const TKettenGlied* kette, TFahrt& fahrt);
    int FahrtRuckwarts(int zeit, const TKettenGlied* kette, TFahrt& fahrt);
    // The journey values of a built journey.
    void FahrtAbschliessen(TFahrt& fahrt) const;

    const TKetten& Ketten() const { return FKetten; }
    const TKandidaten& Kandidaten(int k) const { return FKandidaten[static_cast<std::size_t>(k)]; }

private:
    // A plan of the pass with its table in the day timetable.
    struct TPassPlan {
        std::shared_ptr<TLinienPlan> Plan;
        std::shared_ptr<const TPlanTabelle> Tabelle;
    };
    // A line of the current combination with what the legs need of it.
    struct TLinie {
        std::string Name;  // as the combination names it
        std::string OhneRichtung;
        std::string Richtung;  // "H", "R" or empty
        std::string Wahr;      // display name
        std::uint8_t VMittel = 0;
        std::uint8_t Merkmale = 0;
        const TLinienPlan* Plan = nullptr;
        TPassPlan* PassPlan = nullptr;
    };
    // The minimum transfer time of a change.
    struct TUmstieg {
        std::int32_t Minuten = -1;
        std::int32_t OhneErh = -1;
        bool Standard = true;
    };
    // One leg of a journey in numbers: what its trip lookup was asked (time hhmm, the continued trip and
    // its time) and found (trip, departure and arrival hhmm), and the change that goes with it (before
    // the leg when built forwards, the change into it when built backwards).
    struct TGliedZeit {
        int Zeit = 0;
        int Weiter = 0;
        int WeiterZeit = -1;
        int Fahrt = 0;
        int Abfahrt = -1;
        int Ankunft = -1;
        TUmstieg Umstieg;
    };

    TPassPlan* PlanHolen(const std::string& linie);
    // What the trip lookup of line k is asked for the leg (with the plan's table).
    TFahrtSuchAnfrage Anfrage(int k, const TKettenGlied& glied, bool ankunft, const TGliedZeit& z) const;
    // The trip of leg k as FahrtSuchen finds it (status Gefunden), in numbers into z; false when none.
    bool FahrtFinden(int k, const TKettenGlied& glied, bool ankunft, TGliedZeit& z);
    // The journey along the chain in numbers (Erfolg or -k of a failed leg k, 1-based).
    int ZeitenBilden(bool ankunft, int zeit, const TKettenGlied* kette, std::vector<TGliedZeit>& z);
    // The legs of a journey along the chain whose numbers ZeitenBilden gave in that direction.
    void TeilFahrtenBilden(bool ankunft, const TKettenGlied* kette, const std::vector<TGliedZeit>& z,
                           TFahrt& fahrt);
    bool LinienVorbereiten(const TLinienKombination& kombination);
    // The change rows from line k to line k + 1, matched in the next plan; false when none is left.
    bool UmstiegeSuchen(int k);
    void KettenAufzaehlen(const bool* abbrechen);
    // Whether digit m of the enumeration, set behind the digits before it, can still lead to a chain
    // the enumeration keeps (KetteGueltig).
    bool ZiffernMoeglich(const std::array<int, MaxLinien>& ziffern, int m) const;
    // The pass's time limit is over, by the last reading of the clock that the pump of the steps took
    // (once over it stays over).
    bool ZeitUm();
    // A step of the event clock; true when the caller's flag or the time limit stops the enumeration.
    bool Abgebrochen(const bool* abbrechen);
    // The chains of the digits with every setting of the last line's alighting row; false when the
    // list of chains is full.
    bool LetzteZifferAufzaehlen(const std::array<int, MaxLinien>& ziffern);
    // The legs of the chain of the digits, the last line alighting at its row letzteZiffer.
    void KetteFuellen(const std::array<int, MaxLinien>& ziffern, int letzteZiffer, TKettenGlied* kette) const;
    bool KetteGueltig(const TKettenGlied* kette) const;
    // The chain fits the lines prepared: one leg per line from the start to the destination, each row a
    // row of that line's plan at the leg's stop, and a chain the enumeration would keep.
    bool WegPasst(const std::vector<TKettenGlied>& weg) const;
    // The change from line k to line k + 1 at the stop and time (hhmm), by the transfer rules
    // (UmsteigezeitNachRegeln), kept for the combination.
    TUmstieg Umsteigezeit(int k, std::int32_t hst, int zeit);
    TUmstieg UmsteigezeitNachRegeln(int k, std::int32_t hst, int zeit) const;
    std::unique_ptr<TTeilFahrt> TeilFahrtBilden(int k, const TKettenGlied& glied,
                                                const TFahrtSuchErgebnis& e) const;
    // The leg of line k along the chain's leg with the numbers ZeitenBilden found (kept for the
    // combination, so that a leg is looked up and made once).
    std::unique_ptr<TTeilFahrt> TeilFahrtHolen(int k, const TKettenGlied& glied, bool ankunft,
                                               const TGliedZeit& g);
    void FahrtBeginnen(TFahrt& fahrt) const;
    static void KnappHinweiseSetzen(TFahrt& fahrt, const std::vector<bool>& standard);
    // The journey is built; -k of a failed leg k (1-based), else Erfolg.
    int Bilden(bool ankunft, int zeit, const TKettenGlied* kette, TFahrt& fahrt);
    // The journey along the chain as the pass keeps it: built in the search's direction and, with the
    // optimisation of the special wishes, rebuilt from the other end when that succeeds; the legs are
    // made once, for the direction kept. Erfolg or the status of the first build.
    int Verketten(bool ankunft, bool optimieren, const TKettenGlied* kette, TFahrt& fahrt);

    const TPlanerUmgebung& FUmgebung;
    const TFahrtwunsch& FWunsch;
    std::string FGeltungszeit;
    std::unique_ptr<TUmsteigezeiten> FLeereUmsteigezeiten;
    std::unordered_map<std::string, TPassPlan> FPlaene;  // the plans of the pass
    std::vector<TLinie> FLinien;
    std::vector<TKandidaten> FKandidaten;
    TKetten FKetten;
    bool FVorgabeKette = false;  // chain 0 of the store is the one method A rode
    TFahrtSuchErgebnis FErgebnis;
    std::vector<TGliedZeit> FZeiten, FUmgebauteZeiten;
    std::unordered_map<std::uint64_t, TUmstieg> FUmstiegsMinuten;  // Umsteigezeit by stop, line k and time
    // FahrtFinden's answers by line k, direction, rows and time: the trip and its times when found.
    struct TGefundeneFahrt {
        bool Gefunden = false;
        int Fahrt = 0, Abfahrt = -1, Ankunft = -1;
    };
    std::unordered_map<std::uint64_t, TGefundeneFahrt> FGefundeneFahrten;
    // The legs made for the journeys of the combination, by what their lookup is asked and their stops.
    struct TGliedSchluessel {
        std::uint64_t Anfrage = 0;
        std::uint64_t Haltestellen = 0;
        bool operator==(const TGliedSchluessel&) const = default;
    };
    struct TGliedHash {
        std::size_t operator()(const TGliedSchluessel& s) const noexcept;
    };
    std::unordered_map<TGliedSchluessel, std::unique_ptr<TTeilFahrt>, TGliedHash> FTeilFahrten;
    std::vector<bool> FStandard;  // per leg: the change before it took the default minutes
    int FZeitgrenze = 0;          // seconds, 0 none
    double FStartzeit = 0;
    bool FZeitUm = false;
    TEreignisTakt FTakt;
};

// One pass of the chaining with a fresh TVerkettung.
void FahrtenBerechnen(const TPlanerUmgebung& umgebung, TFahrten& fahrten, const TFahrtwunsch& wunsch,
                      const TKombiListe& kombinationen, int zeitgrenze = 0);

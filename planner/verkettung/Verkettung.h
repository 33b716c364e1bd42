#pragma once
// Chaining line combinations into journeys. A line combination names only the lines a passenger rides;
// the chaining finds in the line plans of the travel day every way to ride them one after another (where
// to board, where to change, where to alight: the chains), then builds each chain trip by trip, from the
// request's time forwards (departure search) or backwards from it (arrival search), adds the transfer
// times, and stores every journey that can be ridden in the journey list.
//
// The plans of the lines are fetched once per pass and held while it runs; what is worked out from them
// (trips, changes, legs) is kept for the passes of the search. A chain is first ridden in
// plain numbers (trip, departure and arrival of each leg, the changes' minutes) by the trip lookup over
// the plans' tables in the day timetable (planner/verkettung/Tagesfahrplan.h), which method A and the check
// read too: the first usable trip of a row whose minutes rise is found by binary search, another row is
// scanned as the trip lookup scans it. A chain whose journey succeeds, in the direction it is kept, is
// noted in numbers: per leg the template of its leg (made once for a line, its rows and the time
// its lookup is asked) and the change before it. Its journey values and sort key are computed from the
// templates; the journey itself is made only when the pass ends and it is still in the list (not cut off
// at 601 once the list grew past 900), so that the list, its order and its journeys are those of making
// every journey at once.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/listen/Ueberschreibpuffer.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/EreignisTakt.h"
#include "planner/grund/KettenGlied.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/SchluesselTabelle.h"
#include "planner/verkettung/Tagesfahrplan.h"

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

// The chains of one combination: Anzahl chains of Laenge legs each. Beside each leg its candidate pair:
// the number of its pair of boarding and alighting candidates within the combination, or -1 (a chain
// from elsewhere, or a combination with too many pairs), by which the chaining finds the leg's slot of
// kept answers without a lookup.
class TKetten {
public:
    static constexpr int MaxKetten = 250;

    int Anzahl() const { return FAnzahl; }
    int Laenge() const { return FLaenge; }
    const TKettenGlied* Kette(int i) const { return FGlieder.data() + static_cast<std::size_t>(i) * FLaenge; }
    const std::int32_t* Paare(int i) const { return FPaare.data() + static_cast<std::size_t>(i) * FLaenge; }
    // The candidate pairs of a chain of the store (nullptr for a chain that is not one of its chains).
    const std::int32_t* PaareVon(const TKettenGlied* kette) const {
        const std::less<const TKettenGlied*> vor;
        const TKettenGlied* anfang = FGlieder.data();
        if (FLaenge == 0 || vor(kette, anfang) ||
            !vor(kette, anfang + static_cast<std::size_t>(FAnzahl) * FLaenge))
            return nullptr;
        const auto glied = static_cast<std::size_t>(kette - anfang);
        return glied % static_cast<std::size_t>(FLaenge) == 0 ? FPaare.data() + glied : nullptr;
    }
    // Empties the store for chains of the given length (keeps its memory).
    void Leeren(int laenge);
    // Room for one more chain, appended; its legs and their candidate pairs are to be filled.
    TKettenGlied* Anhaengen() {
        if (Voll()) return nullptr;
        return FGlieder.data() + static_cast<std::size_t>(FAnzahl++) * FLaenge;
    }
    std::int32_t* LetztePaare() { return FPaare.data() + static_cast<std::size_t>(FAnzahl - 1) * FLaenge; }
    // Drops the last chain appended.
    void LetzteVerwerfen() { --FAnzahl; }
    bool Voll() const { return FAnzahl >= MaxKetten; }

private:
    TUeberschreibpuffer<TKettenGlied> FGlieder;
    TUeberschreibpuffer<std::int32_t> FPaare;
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

    // The environment and the request stay bound for the life of the object: one pass, or the passes of
    // one search, for which the lines' trip lookups, changes, candidates and legs it keeps hold alike (the
    // plans themselves are held while a pass runs).
    TVerkettung(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch);
    ~TVerkettung();
    TVerkettung(const TVerkettung&) = delete;
    TVerkettung& operator=(const TVerkettung&) = delete;

    // Turns every combination into journeys and appends them to the list; then sorts the list with
    // duplicates removed, keeps only journeys over the via stop, and sets the largest leg count and the
    // platform texts. Ends early when the list's Abbrechen is set (cleared at the start). With a time
    // limit (seconds, 0 none) the enumeration of chains stops once the pass has run that long: the
    // chains found so far, method A's first, are still built, later combinations get only method A's.
    void FahrtenBerechnen(TFahrten& fahrten, const TKombiListe& kombinationen, double zeitgrenze = 0);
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

    // The journeys of the pass's list so far (those of the list before the pass included); the journey
    // list itself gets the new ones when the pass ends.
    int FahrtenAnzahl() const { return static_cast<int>(FListe.size()); }
    const TKetten& Ketten() const { return FKetten; }
    const TKandidaten& Kandidaten(int k) const { return FKandidaten[static_cast<std::size_t>(k)]; }

private:
    // A plan of the pass with its table in the day timetable.
    struct TPassPlan {
        std::shared_ptr<TLinienPlan> Plan;
        std::shared_ptr<const TPlanTabelle> Tabelle;
    };
    // A line of the object's passes with what the legs need of it (its plan set for the current
    // combination).
    struct TLinie {
        int Nr = 0;        // in the object's passes
        std::string Name;  // as the combination names it
        std::string OhneRichtung;
        std::string Richtung;  // "H", "R" or empty
        std::string Wahr;      // display name
        std::uint8_t VMittel = 0;
        std::uint8_t Merkmale = 0;
        bool Fahrrad = false;  // the line features' bicycle bit
        bool MitPlan = false;  // Wahr is set from the plan
        const TLinienPlan* Plan = nullptr;
        TPassPlan* PassPlan = nullptr;
        int PlanStand = -1;  // FPlaeneStand when PassPlan was set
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
        // FahrtFinden's kept answer for the leg (FFahrtAntworten), -1 none.
        int Antwort = -1;
        // What the lookup of the leg after it in the build's order is asked (and, built forwards, the change
        // before that leg), once the leg was ridden: a build that takes the leg over goes on from there.
        int FolgeZeit = 0;
        int FolgeWeiter = 0;
        int FolgeWeiterZeit = -1;
        TUmstieg FolgeUmstieg;
    };
    // A leg of a noted journey: its template and the change before it.
    struct TTeilNotiz {
        int Vorlage = 0;
        TUmstieg Umstieg;
    };
    // A leg as made once, with the bicycle feature of its line.
    struct TVorlage {
        std::unique_ptr<TTeilFahrt> Teil;
        bool Fahrrad = false;
        TTeilWerte Werte;  // TeilWerte of the leg
    };
    // An entry of the pass's journey list: a journey of the list from before the pass (Anfang is -1 - its
    // place in that list), or a noted one (its legs in FNotizTeile from Anfang on).
    struct TListenEintrag {
        TFahrt* Alt = nullptr;
        int Anfang = -1;
        int Anzahl = 0;
        std::int32_t CheckSum = 0;  // the journey's fingerprint
        int Folge = -1;             // a noted journey's values (FFolgen)
    };
    class TVorlagenSicht;

    TPassPlan* PlanHolen(const std::string& linie);
    // What the trip lookup of line k is asked for the leg (with the plan's table).
    TFahrtSuchAnfrage Anfrage(int k, const TKettenGlied& glied, bool ankunft, const TGliedZeit& z) const;
    TLinie* LinieHolen(const std::string& name);
    // The trip of leg k as FahrtSuchen finds it (status Gefunden), in numbers into z; false when none.
    // paar: the leg's candidate pair in the current combination, -1 none.
    bool FahrtFinden(int k, const TKettenGlied& glied, bool ankunft, TGliedZeit& z, std::int32_t paar = -1);
    // Its answer when the leg's slot has none for the time: from the kept table, else by the lookup.
    [[gnu::noinline]] bool FahrtAusTabelle(int k, const TKettenGlied& glied, bool ankunft, TGliedZeit& z,
                                           std::int32_t paar);
    // Its lookup by FahrtSuchen, the answer kept at z.Antwort (when that is set).
    bool FahrtNachschlagen(int k, const TKettenGlied& glied, bool ankunft, TGliedZeit& z);
    // The journey along the chain in numbers (Erfolg or -k of a failed leg k, 1-based).
    // The numbers are kept for the direction (Zeiten) until the next build in it.
    int ZeitenBilden(bool ankunft, int zeit, const TKettenGlied* kette);
    const std::vector<TGliedZeit>& Zeiten(bool ankunft) const { return FLetzterBau[ankunft ? 1 : 0].Z; }
    // Its two directions from the legs ab on (counted from the start side; those before it are in z).
    // Backwards, the legs 0 to gleichUnten - 1 equal those of the last build in that direction, whose
    // numbers are still in z: once a leg among them is asked what that build asked it, the rest of the
    // build is that build's (status letzterStatus).
    int ZeitenVorwaerts(int zeit, const TKettenGlied* kette, const std::int32_t* paare,
                        std::vector<TGliedZeit>& z, int ab);
    int ZeitenRueckwaerts(int zeit, const TKettenGlied* kette, const std::int32_t* paare,
                          std::vector<TGliedZeit>& z, int ab, int gleichUnten, int letzterStatus);
    // The legs of a journey along the chain whose numbers ZeitenBilden gave in that direction, as
    // templates and changes in travel order (appended to teile).
    void TeileNotieren(bool ankunft, const TKettenGlied* kette, const std::vector<TGliedZeit>& z,
                       std::vector<TTeilNotiz>& teile);
    // The journey of noted legs.
    void FahrtAusTeilen(const TTeilNotiz* teile, int anzahl, TFahrt& fahrt) const;
    // -- Making a journey of noted legs (its places, legs copied from the templates, values):
    // The request's places and via stop into the journey.
    void OrteSetzen(TFahrt& fahrt) const;
    // The legs of the notes appended, each a copy of its template with the change before it and the hint
    // of a tight change.
    void TeileAnhaengen(const TTeilNotiz* teile, int anzahl, TFahrt& fahrt) const;
    // The hint of a tight change into the leg after the previous one (none for the first leg): KnappGenau
    // when the gap is exactly the change's minutes without increases and no standard time gave them,
    // KnappZuKurz when it is shorter, else 0.
    static std::int32_t KnappHinweis(const TTeilFahrt* vorige, const TTeilFahrt& teil, bool standard);
    // A new journey of a noted entry's legs with its values, as FahrtAusTeilen and FahrtAbschliessen make
    // it, the footpaths' stops taken over from their neighbours.
    std::unique_ptr<TFahrt> FahrtMachen(const TListenEintrag& eintrag) const;
    // --
    bool LinienVorbereiten(const TLinienKombination& kombination);
    // The change candidates from line k to line k + 1 (kept by the two lines), into the
    // candidates of both; false when none is left.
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
    // The chains of the digits (FKettenZiffern) with every setting of the last line's alighting row; false
    // when the list of chains is full.
    bool LetzteZifferAufzaehlen();
    bool KetteGueltig(const TKettenGlied* kette) const;
    // The chain fits the lines prepared: one leg per line from the start to the destination, each row a
    // row of that line's plan at the leg's stop, and a chain the enumeration would keep.
    bool WegPasst(const std::vector<TKettenGlied>& weg) const;
    // The change from line k to line k + 1 at the stop and time (hhmm), by the transfer rules
    // (UmsteigezeitNachRegeln), kept for the combination.
    struct TUmstiegsAntwort;
    TUmstiegsAntwort Umsteigezeit(int k, std::int32_t hst, int zeit);
    TUmstieg UmsteigezeitNachRegeln(int k, std::int32_t hst, int zeit) const;
    std::unique_ptr<TTeilFahrt> TeilFahrtBilden(int k, const TKettenGlied& glied,
                                                const TFahrtSuchErgebnis& e) const;
    // The template of the leg of line k along the chain's leg with the numbers ZeitenBilden found (kept
    // for the passes, so that a leg is looked up and made once); extra step-free bits of a cross-platform
    // change at the via stop (TFAbHB, TFAnHB) give a template of its own.
    int VorlageHolen(int k, const TKettenGlied& glied, bool ankunft, const TGliedZeit& g, std::int32_t abHB,
                     std::int32_t anHB);
    // The journey cleared, with the request's places and via stop.
    void FahrtBeginnen(TFahrt& fahrt) const;
    // The journey is built; -k of a failed leg k (1-based), else Erfolg.
    int Bilden(bool ankunft, int zeit, const TKettenGlied* kette, TFahrt& fahrt);
    // The journey along the chain as the pass keeps it: built in the search's direction and, with the
    // optimisation of the special wishes, rebuilt from the other end when that succeeds; its legs noted
    // for the direction kept and its entry with its sort key added to the pass's list. Erfolg or the
    // status of the first build.
    int Verketten(bool ankunft, bool optimieren, const TKettenGlied* kette);
    // The pass's list: the journeys of the list before it, then the noted ones.
    void ListeBeginnen(const TFahrten& fahrten);
    // The list sorted as TFahrten::Sort sorts it, cut back to BehalteneFahrten (the journeys of the list
    // before the pass that are cut off stay in the journey list until ListeAbschliessen frees them).
    void ListeKuerzen();
    // The list sorted, the noted journeys made, into fahrten in that order (the journeys of the list before
    // the pass that are no longer in it freed).
    void ListeAbschliessen(TFahrten& fahrten);
    // ---- the pass's list: duplicates ----
    // Whether the noted journey at place k of the sorted list (FReihenfolge) has a later one with the same
    // legs among the places that follow it with its fingerprint: TFahrten::DoppelteEntfernen drops it then.
    bool SpaeterGleicheTeile(std::size_t k) const;

    const TPlanerUmgebung& FUmgebung;
    const TFahrtwunsch& FWunsch;
    std::string FGeltungszeit;
    std::unique_ptr<TUmsteigezeiten> FLeereUmsteigezeiten;
    std::unordered_map<std::string, TPassPlan> FPlaene;  // the plans of the pass
    int FPlaeneStand = 0;                                // counts the times FPlaene was emptied
    std::vector<std::unique_ptr<TLinie>> FPassLinien;    // the lines of the passes by number
    std::unordered_map<std::string, int> FLinienNr;
    std::vector<TLinie*> FLinien;  // the lines of the current combination
    std::vector<TKandidaten> FKandidaten;
    TKetten FKetten;
    bool FVorgabeKette = false;  // chain 0 of the store is the one method A rode
    TFahrtSuchErgebnis FErgebnis;
    // The last build in each direction (forwards, backwards): its combination, time, chain, numbers, how
    // many legs from its start side were ridden, and its status.
    struct TLetzterBau {
        int Kombination = -1;
        int Zeit = 0;
        std::array<TKettenGlied, MaxLinien> Kette{};
        // Its legs: in the chain store when the chain is one of its chains (which stay for the
        // combination), else the copy in Kette.
        const TKettenGlied* Glieder = nullptr;
        std::vector<TGliedZeit> Z;
        int Fertig = 0;
        int Status = 0;
    };
    std::array<TLetzterBau, 2> FLetzterBau;
    // Keeps a build of the chain (in the chain store or not) with its status as the last in its direction.
    void BauMerken(TLetzterBau& letzter, bool ankunft, int zeit, const TKettenGlied* kette, bool imVorrat,
                   int status) const;
    int FKombinationNr = 0;  // counts the combinations KettenBilden prepared
    // Keys of the kept answers.
    using TSchluessel = TZahlenSchluessel;

    // ---- a noted journey's values, kept per pass by its sequence of templates ----
    // The values and the sort key of a noted journey follow from its templates alone (the changes'
    // minutes enter neither), and many chains of a pass give the same legs: they are worked out once per
    // sequence of templates, as FahrtDatenBerechnen gives them for the journey made of these legs.
    struct TFolge {
        TFahrtDaten Daten;
        int SchluesselNr = 0;  // its key in FListenSchluessel
    };
    // The values of the noted legs' sequence (its place in FFolgen), worked out when the pass meets it
    // first. A sequence the table cannot hold (FolgenSchluessel) gets a place of its own each time.
    int FolgeHolen(const TTeilNotiz* teile, int anzahl);
    // The templates as a key of FFolgenNr: three numbers of 21 bits in a word, nine templates at most;
    // false for a longer sequence or a number beyond its field.
    static bool FolgenSchluessel(const TTeilNotiz* teile, int anzahl, TZahlenSchluessel& schluessel);
    std::vector<TFolge> FFolgen;
    TSchluesselTabelle<int> FFolgenNr;

    // ---- a combination chained again in the pass ----
    // A pass often holds combinations of the same lines several times (method B's variants of one line
    // sequence). When such a combination has the chains of one chained before in the pass, each chain
    // builds as it built then (the same lookups, kept or not, give the same answers): the entries that
    // combination added to the list are added again, chain by chain, without building them. The same
    // lines and the same chain of method A give the same chains, unless the time limit cut the enumeration
    // short: then not even the chains are enumerated again.
    struct TWiederholung {
        // Hashes of (Namen, Weg) and of (Linien, Ketten): the search for an earlier combination passes
        // over the others at one comparison each.
        std::size_t NamenWegHash = 0;
        std::size_t LinienKettenHash = 0;
        std::vector<std::string> Namen;    // the combination's lines
        std::vector<TKettenGlied> Weg;     // its chain of method A
        bool Vollstaendig = false;         // its enumeration was not cut by the time limit
        std::vector<int> Linien;           // the lines' numbers (FPassLinien)
        int Anzahl = 0;                    // its chains
        std::vector<TKettenGlied> Ketten;  // the chains one after the other
        // The entries its chains added, each with its chain.
        std::vector<std::pair<int, TListenEintrag>> Eintraege;
    };
    // Before KettenBilden: true when an earlier combination of the pass had these lines and chain of
    // method A and was enumerated whole, and the time limit is not over; its entries are added again
    // (Wiederholen).
    bool WiederholungOhneKetten(const TLinienKombination& kombination, TFahrten& fahrten);
    // After KettenBilden (also one that found no chain): true when an earlier combination of the pass had
    // these lines and chains; its entries are added again. Otherwise false, and the entries the chains
    // add are recorded (Verketten).
    bool WiederholungAnhaengen(const TLinienKombination& kombination, TFahrten& fahrten);
    // The entries of the recorded combination added again, with the events stepped per chain, as the loop
    // over the chains adds them.
    void Wiederholen(const TWiederholung& w, TFahrten& fahrten);
    // An entry of a noted journey to the end of the list, the list cut when it grew past MaxFahrten.
    void EintragAnhaengen(const TListenEintrag& eintrag);
    std::vector<TWiederholung> FWiederholungen;
    int FAufnahme = -1;  // the combination being recorded (FWiederholungen), -1 none
    // The legs made in the passes, by their lines, rows, stops, trip and times (and the requested time of a
    // night bus, whose intermediate destinations depend on it) and their extra step-free bits: all a leg
    // shows, so that equal legs share one template however their lookups were asked.
    std::vector<TVorlage> FVorlagen;
    TSchluesselTabelle<int> FVorlagenNr;
    // The pass's journey list with the sort key of each entry; the noted legs.
    std::vector<TListenEintrag> FListe;
    TSchluesselListe FListenSchluessel;
    // ---- the pass's list: ListeKuerzen's buffer (the list cut) ----
    std::vector<TListenEintrag> FGekuerzt;
    std::vector<char> FAlteBehalten;  // ListeAbschliessen's: the journeys from before the pass still in it
    std::vector<TTeilNotiz> FNotizTeile;
    std::vector<TTeilNotiz> FTeile;  // one journey's legs outside the pass
    std::vector<int> FReihenfolge;
    TFahrtenSortArt FSortArt;
    double FZeitgrenze = 0;  // seconds, 0 none
    double FStartzeit = 0;
    bool FZeitUm = false;
    TEreignisTakt FTakt;

    // ---- the enumeration's caches (chains and their numbers), kept for the passes ----
    // A change candidate from one line toward the next: the alighting row, the boarding row in the next
    // plan and its stop.
    struct TUmsteigeKandidat {
        std::int32_t Ausstieg = 0;
        std::int32_t Einstieg = 0;
        std::int32_t HSt = 0;
    };
    // The change candidates from line k to line k + 1: each change row of UmsteigezeilenSuchen matched in
    // the next plan.
    void UmsteigeKandidatenSuchen(int k, std::vector<TUmsteigeKandidat>& kandidaten) const;
    // By the two line numbers.
    std::unordered_map<std::uint64_t, std::vector<TUmsteigeKandidat>> FUmsteigeKandidaten;
    // The legs of the enumeration's digits so far: digit m sets the boarding of leg m and the alighting
    // of leg m - 1 (ZifferSetzen, once it passed ZiffernMoeglich).
    std::array<TKettenGlied, MaxLinien> FKettenZiffern{};
    void ZifferSetzen(const std::array<int, MaxLinien>& ziffern, int m);
    // A change's minimum transfer time with the times it gives: after an arrival at zeit, before a
    // departure at zeit.
    struct TUmstiegsAntwort {
        TUmstieg Umstieg;
        int Danach = 0;  // HHMMSumme(zeit, Minuten)
        int Davor = 0;   // HHMMDifferenz(zeit, Minuten)
    };
    // Umsteigezeit by stop, the two lines and time.
    TSchluesselTabelle<TUmstiegsAntwort> FUmstiegsMinuten;
    // FahrtFinden's answer to a leg asked at a time in a direction: the trip and its times when found, and
    // what follows from them with the line on the other side of the leg's change (after it forwards,
    // before it backwards) and the line after the leg: that change and the leg's template.
    struct TFahrtAntwort {
        bool Gefunden = false;
        int Fahrt = 0, Abfahrt = -1, Ankunft = -1;
        int UmstiegLinie = -1;  // line number of the change kept, -1 none
        std::int32_t UmstiegHSt = 0;
        TUmstiegsAntwort Umstieg;
        int VorlageNaechste = -1;  // naechste of VorlageHolen's key, -1 no template kept
        std::uint8_t VorlageBits = 0;
        int Vorlage = -1;
    };
    // Whether leg g's answer keeps its change with line partner at the stop.
    bool AntwortUmstieg(const TGliedZeit& g, int partner, std::int32_t hst) const {
        return g.Antwort >= 0 &&
               FFahrtAntworten[static_cast<std::size_t>(g.Antwort)].UmstiegLinie == partner &&
               FFahrtAntworten[static_cast<std::size_t>(g.Antwort)].UmstiegHSt == hst;
    }
    // Umsteigezeit(von, hst, zeit) when the answer keeps no change for them, kept with the answer.
    TUmstiegsAntwort UmstiegMerken(const TGliedZeit& g, int partner, int von, std::int32_t hst, int zeit);
    // The template leg g's answer keeps for naechste and bits (as AntwortVorlage), -1 none.
    int AntwortVorlageGemerkt(const TGliedZeit& g, int naechste, std::uint8_t bits) const {
        if (g.Antwort < 0) return -1;
        const TFahrtAntwort& a = FFahrtAntworten[static_cast<std::size_t>(g.Antwort)];
        return a.VorlageNaechste == naechste && a.VorlageBits == bits ? a.Vorlage : -1;
    }
    // The template of leg k by its answer's (VorlageHolen when the answer keeps none for them).
    int AntwortVorlage(int k, const TKettenGlied& glied, bool ankunft, const TGliedZeit& g, std::int32_t abHB,
                       std::int32_t anHB);
    std::vector<TFahrtAntwort> FFahrtAntworten;
    // Their places by line, direction, rows, stops and time.
    TSchluesselTabelle<int> FGefundeneFahrten;

    // ---- chains and their times: the legs' slots ----
    // A leg of the passes (line, rows, stops) with the answers FahrtFinden last gave it per direction
    // (forwards, backwards): the two times last asked, the later first, and their answers. The chains of a
    // pass ask a leg again and again at one or two times; the slot answers those by an array read and a
    // compare, FGefundeneFahrten only the others.
    struct TGliedPlatz {
        struct TRichtung {
            std::array<int, 2> Zeit{{-1, -1}};
            std::array<int, 2> Antwort{{-1, -1}};
            // The time and its answer put first, the first one second.
            void Vorn(int zeit, int antwort) {
                Zeit[1] = Zeit[0];
                Antwort[1] = Antwort[0];
                Zeit[0] = zeit;
                Antwort[0] = antwort;
            }
        };
        std::array<TRichtung, 2> Richtung;
    };
    // The boarding candidates of a line are those of the change from the line before it (or the rows at
    // the start), its alighting candidates those of the change to the line after it (or the rows at the
    // destination): the same lists in every combination of the passes that has the three lines in a row. Such
    // a triple of lines gets a block of slots, one per pair of its candidates (boarding d, alighting e at
    // d x alighting candidates + e), when a combination first has it. Numbers the candidate pairs of the
    // current combination by the blocks (FPaarBasis); false when a block would be too large.
    bool PaareNummerieren();
    static constexpr std::int32_t MaxPaare = 1 << 12;
    // The most slots of the passes (32 bytes each).
    static constexpr std::size_t MaxPlaetze = std::size_t{1} << 18;
    std::vector<TGliedPlatz> FGliedPlaetze;
    // A triple's block: its first slot and its size.
    struct TPlatzBlock {
        std::int32_t Anfang = 0;
        std::int32_t Anzahl = 0;
    };
    // By the numbers of the lines before (0 the start), of the line and after it (0 the destination), each
    // but the line's plus 1.
    TSchluesselTabelle<TPlatzBlock> FPlatzBloecke;
    bool FMitPaaren = false;
    // The slot of leg k's pair (boarding d, alighting e) is FPaarBasis[k] + d x (the leg's alighting
    // candidates) + e.
    std::array<std::int32_t, MaxLinien + 1> FPaarBasis{};
    // Per digit set, FPaarBasis plus its boarding's part; the legs' pairs so far.
    std::array<std::int32_t, MaxLinien> FPaarZeile{};
    std::array<std::int32_t, MaxLinien> FPaarZiffern{};
};

// One pass of the chaining with a fresh TVerkettung.
void FahrtenBerechnen(const TPlanerUmgebung& umgebung, TFahrten& fahrten, const TFahrtwunsch& wunsch,
                      const TKombiListe& kombinationen, double zeitgrenze = 0);

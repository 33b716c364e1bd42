#pragma once
// Search method A: the best connection of a request found by the A* search over transfer nodes. A node
// is a stop reached at a time by a line, with the flag whether the via stop lies behind it and the group
// of lines that may be boarded next. Successors come from the line plans of the travel day (every node stop a
// line reaches from the node's stop, with the first usable trip); the cost is the arrival time (searching
// backwards from an arrival: the negated departure time) and the estimate the shortest riding time to
// the destination from the adjacency matrix. The result is the lines of the best path in travel order.
// After a departure search a second pass runs backwards from the arrival found, so that the journey
// leaves as late as possible (and the other way round).
//
// The search node TUmsteigeknoten lives in this namespace; the transfer-node table of the timetable
// model is another class.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "planner/methode_a/AStern.h"
#include "planner/methode_a/UmstiegsTafel.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/KettenGlied.h"
#include "planner/verkettung/Tagesfahrplan.h"

class TAdjazenzMatrixFile;
class THStTabBedLinie;
class TFahrtwunsch;
struct TSuchZustand;
class TLinienPlan;
class TUmsteigezeit;
class TUmsteigezeiten;
struct TPlanerUmgebung;

namespace QdAStern {

class TVerbindungssuche;

class TUmsteigeknoten : public AStern::TNode {
public:
    explicit TUmsteigeknoten(TVerbindungssuche* suche) : Suche(suche) {}

    AStern::TNodeList Successors() override;
    std::int32_t PathCost() override;
    void Evaluate(std::int32_t& schlussel1, std::int32_t& schlussel2) override;
    bool IsGoal() override;

    std::int32_t HSt = 0;       // 0 marks a retired node
    bool UberErreicht = false;  // the via stop lies on the path to this node (always without via stop)
    // The line group that may be boarded next as a text number of the search; at the via stop also the
    // text "$" + line + "$" + trip of the trip that led there, which may ride on (FahrtLinie, FahrtNr).
    std::int32_t KontextNr = -1;
    const std::string* FahrtLinie = nullptr;
    std::int32_t FahrtNr = 0;
    std::int32_t KnotenNr = -1;  // node number in the adjacency matrix
    std::int32_t Zeit = 0;       // minutes: earliest departure (departure search), latest arrival
    std::string Linie;           // the line that led here; empty at the root
    // That line's class at the stop (TVerbindungssuche::LinienKlasse) as a text number of the search; -1
    // at the root.
    std::int32_t KlasseNr = -1;
    std::uint8_t VMittel = 0;
    // The rows of that line's plan where the ride to this node boarded and alighted (in travel order,
    // also in an arrival search); 0 at the root.
    std::int32_t EinstiegZeile = 0;
    std::int32_t AusstiegZeile = 0;
    std::int32_t Schatzung1 = -1;
    std::int32_t Schatzung2 = -1;
    TVerbindungssuche* Suche;
};

using TUmsteigeknotenListe = std::vector<TUmsteigeknoten*>;

class TVerbindungssuche {
public:
    // Opens the whole-timetable store for reading (closed again at the end when it was closed before)
    // and reads the node files of the path (without extension). The errors of reading them pass on.
    TVerbindungssuche(const TPlanerUmgebung& umgebung, const std::string& knotenPfad,
                      const TFahrtwunsch& wunsch, const TSuchZustand& zustand,
                      const TUmsteigezeiten* umsteigezeiten);
    ~TVerbindungssuche();
    TVerbindungssuche(const TVerbindungssuche&) = delete;
    TVerbindungssuche& operator=(const TVerbindungssuche&) = delete;

    // An allowed line serves the start, the destination and the via stop within the search window.
    bool Bereit();
    // Empties the search's lists and frees its nodes.
    void Zurucksetzen();
    // One A* run: the lines of the best path in travel order (empty when none or cancelled); the
    // departure and arrival of the path in minutes (the one not searched for stays -1). Weg holds the
    // path as a chain afterwards: per line the rows and stops where it boarded and alighted.
    std::vector<std::string> Suchen(int& abfahrt, int& ankunft);
    // The allowed lines of the stop whose hours meet the search window (FensterFrage), with their modes.
    void LinienAnHSt(std::int32_t hst, std::vector<std::string>& linien,
                     std::vector<std::uint8_t>& vmittel) const;
    // The same lines, each handed to dazu with its entry of HALTSTEL.TAB.
    void LinienAnHSt(std::int32_t hst, const std::function<void(const THStTabBedLinie&)>& dazu) const;
    // The stop's node number; a stop that is no node becomes an extra node first.
    int KnotenNrHolen(std::int32_t hst, bool hinaus);

    bool Ankunftssuche() const;
    // The day type of a line's plans: night buses the night of the request, footpaths 1, else the
    // travel day's.
    std::int32_t VTagFur(int verkehrsmittel) const;
    // The distance between two node numbers, KeineVerbindung when either is unknown.
    int Abstand(int von, int nach) const;

    TUmsteigeknoten* Startknoten = nullptr;
    std::unique_ptr<TUmsteigeknoten> Zielknoten;
    std::unique_ptr<TUmsteigeknoten> Uberknoten;
    TUmsteigeknotenListe Knoten;
    AStern::TNodeList Ergebnis;
    std::vector<TKettenGlied> Weg;
    AStern::TGraphSearch Suche;
    const TPlanerUmgebung& Umgebung;
    const TFahrtwunsch& Fahrtwunsch;
    // The time and kind of the pass (the backward pass's are not the request's).
    const TSuchZustand& Zustand;
    const TUmsteigezeiten* Umsteigezeiten;
    std::unique_ptr<TAdjazenzMatrixFile> Matrix;

private:
    friend class TUmsteigeknoten;
    // One expansion of a node (QdAStern.cpp).
    class TNachfolgerBildung;
    // A group or class text as a number (TUmstiegsTafel::TextNr): equal texts, equal numbers.
    int TextNr(const std::string& text) { return FTafel->TextNr(text); }
    // A node's stop, flag, group and class (the last two as TextNr).
    struct TKnotenSchluessel {
        std::int32_t HSt = 0;
        std::int32_t Kontext = 0;
        std::int32_t Klasse = 0;
        bool Uber = false;
        bool operator==(const TKnotenSchluessel&) const = default;
    };
    // The live nodes by key, in a list per stop (a stop holds a node per group, class and flag reached
    // there, a few); emptied between the passes, its room kept.
    class TKnotenTabelle {
    public:
        // The node is the key's from now on.
        void Setzen(const TKnotenSchluessel& schluessel, TUmsteigeknoten* knoten);
        // The key's place, made (without a node) when the key has none: it stays the key's until the
        // table is emptied, so that a caller may keep it for the pass (Durchgang).
        int Stelle(const TKnotenSchluessel& schluessel);
        TUmsteigeknoten* Knoten(int stelle) const {
            return FEintraege[static_cast<std::size_t>(stelle)].Knoten;
        }
        void Setzen(int stelle, TUmsteigeknoten* knoten) {
            FEintraege[static_cast<std::size_t>(stelle)].Knoten = knoten;
        }
        // Counts the times the table was emptied.
        int Durchgang() const { return FDurchgang; }
        void Leeren();

    private:
        struct TEintrag {
            TKnotenSchluessel Schluessel;
            TUmsteigeknoten* Knoten = nullptr;
            int Naechster = -1;  // the next entry of the stop
        };
        // The first entry of the stop's list (-1: none); stops beyond MaxHStNummer share one list.
        int& Erster(std::int32_t hst);
        std::vector<int> FErster;  // by stop number
        int FErsterSonst = -1;
        std::vector<TEintrag> FEintraege;
        int FDurchgang = 0;
    };
    // Appends a node to the node list; it is the node table's for its stop, flag, group and class from
    // now on.
    void KnotenAufnehmen(TUmsteigeknoten* knoten, int kontextNr, int klasseNr);
    // What a ride of a line alights into at a row of its plan: the groups of the row's stop for the line
    // with the rule's minutes into them (kept across searches by the tafel), the line's class there, and
    // the stop's increase of the transfer minutes. Worked out on the first ride to the row.
    struct TAnkunft {
        bool Bekannt = false;
        TUmstiegsTafel::TZeile* Zeile = nullptr;
        int KlasseNr = 0;
        std::int32_t Erhoehung = 0;
        // The places of the nodes a ride makes here in the node table, in the pass Durchgang: per group,
        // then the group of all lines, each without and with the via stop behind; -1 until looked up.
        std::vector<int> Stellen;
        int Durchgang = -1;
    };
    // A plan of the search with its rows' TAnkunft. The plan itself is held (and pinned in the store)
    // only while it is among the search's most recently used plans (PlanZeigen); what the search worked
    // out about its rows stays.
    struct TPlanEintrag : TAngehefteterPlan {
        std::string Variante;  // the line with direction letter, as fetched
        int VarianteNr = 0;    // as a text number
        // The line's class at every stop when the special wishes look at the line one arrives with
        // (LinienKlasse), as a text number; -1 otherwise.
        int EigeneKlasseNr = -1;
        std::int32_t VTag = 0;
        int Nr = 0;                                   // numbered in the order the search met its plans
        bool Vorhanden = false;                       // the store has the plan
        int VMittel = 0;                              // the plan's mode
        std::shared_ptr<const TPlanTabelle> Tabelle;  // the plan's table in the day timetable
        std::vector<TAnkunft> Ankuenfte;              // by row
    };
    // The entry of a line's plan (with direction letter, or as listed) for a day type, made on first use.
    // The search reads the plan's table in the day timetable and fetches the plan itself only to decide
    // a trip with footnotes, on-call flag or on-demand ranges; it keeps at most PlaeneGepinntHoechstens
    // (planner/verkettung/Fahrtsuche.h) plans pinned and lets go of the one it used longest ago when it needs
    // another.
    TPlanEintrag* PlanEintrag(const std::string& variante, std::int32_t vtag);
    // The entry's plan, fetched and pinned again when the search let go of it; nullptr when the store
    // has none (or cannot hand it out). Valid until the next plan is fetched.
    const TLinienPlan* PlanZeigen(TPlanEintrag& eintrag);
    // Fetches the entry's plan from the store and pins it, first letting go of the plan used longest
    // ago when the search pins as many as it may (the store may read another plan into that one, so its
    // entry no longer holds it).
    const TLinienPlan* PlanAnheften(TPlanEintrag& eintrag);
    // The allowed lines of a stop in the search window (LinienAnHSt) with the plan entries of their
    // three variants (H, R, as listed), worked out once per stop and pass.
    struct TLinieAnHSt {
        std::string Linie;
        std::uint8_t VMittel = 0;
        std::array<TPlanEintrag*, 3> Eintraege{};
    };
    const std::vector<TLinieAnHSt>& LinienAn(std::int32_t hst);
    // The transfer-rule group (UmsteigeRegelKennung) of boarding the plan at the stop after arriving by
    // the line and mode, as a text number; worked out once (TUmstiegsTafel::RegelKennungNr) for the stop,
    // the arriving line's class there (lines of one class are named by the same rules) and the plan.
    int GruppeNr(std::int32_t hst, int klasseNr, const std::string& linie, int vmittel,
                 const TPlanEintrag& ab);
    TAnkunft& AnkunftAn(TPlanEintrag& eintrag, int zeile);
    // The node stops one ride of the plan reaches from the stop (hinaus; else those one ride reaches it
    // from), with the least riding minutes, merged into nachbarn: the neighbours of an extra node.
    void NachbarnDesPlans(const TPlanTabelle& plan, std::int32_t hst, bool hinaus,
                          std::vector<std::pair<std::int32_t, int>>& nachbarn);
    // The stop's node number in the matrix (TAdjazenzMatrixFile::Position), looked up once per stop
    // and search.
    int Position(std::int32_t hst) {
        if (hst >= 0 && hst <= MaxHStNummer && !FPositionen.empty()) {
            const int p = FPositionen[static_cast<std::size_t>(hst)];
            if (p != PositionUnbekannt) return p;
        }
        return PositionLesen(hst);
    }
    int PositionLesen(std::int32_t hst);
    static constexpr std::int32_t MaxHStNummer = 32767;
    static constexpr int PositionUnbekannt = std::numeric_limits<int>::min();
    // Which lines may be boarded at a stop, and after how many minutes, depends on the line one arrives
    // with: through the explicit transfers, the special wishes against changing within buses and ships
    // or into the other direction of the same line, and the transfer-time rules of the stop (the groups
    // and the minutes). Lines that none of these tell apart at the stop form one class and share their
    // nodes; an earlier arrival by a line of another class must not hide a node. The class is the line
    // itself when one of those special wishes is set (TPlanEintrag::EigeneKlasseNr), else the class of the
    // rules (TUmstiegsTafel: the line itself when the explicit transfers name it, else the rules of the
    // stop that name it with their side, and whether it is a footpath).
    bool EigeneKlassen() const;

    bool FGesamtfahrplanWarZu = false;
    // The answers of the transfer rules, the environment's (kept across searches) or this search's own.
    std::shared_ptr<TUmstiegsTafel> FTafel;
    TKnotenTabelle FKnotenNach;                                            // the live ones
    int FAlleNr = 0;                                                       // the text "**"
    std::vector<int> FPositionen;                                          // by stop number
    std::unordered_map<std::string, TPlanEintrag> FPlaene;                 // by line and day type
    TAngeheftetePlaene FGepinnt{Umgebung};                                 // the entries holding a plan
    std::unordered_map<std::int32_t, std::vector<TLinieAnHSt>> FLinienAn;  // by stop, this pass
    // The plan entries of a line of HALTSTEL.TAB at a stop (its entry there), for both passes.
    std::unordered_map<const THStTabBedLinie*, std::array<TPlanEintrag*, 3>> FEintraegeDerLinie;
    // The same by the line's name and mode.
    std::unordered_map<std::string, std::array<TPlanEintrag*, 3>> FEintraegeNachName;
    std::string FNameSchluessel;
    std::string FPlanSchluessel;
};

// The node files of the system: program folder + TABPath + "KNOTEN" (without extension).
std::string KnotenDateiPfad(const TPlanerUmgebung& umgebung);

}  // namespace QdAStern

// Search method A for the request: the lines of the best connection in travel order, empty when none was
// found or the search was cancelled; with weg also the chain it rode (one leg per line, empty with no
// lines). haltwunsch (optional, not owned) is the caller's stop request: set while the search lets events
// run, it cancels the search (AStern::TGraphSearch::Haltwunsch). Node files that cannot be read are
// reported as "Fehler beim Initialisieren der A*-Verbindungssuche:" with the reason, and the result is
// empty, so the caller goes on with its other methods. The passes search from the time and kind of the
// search's state (the backward pass sets them), which are put back at the end; the request is left as it is.
std::vector<std::string> ASternSuche(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                     TSuchZustand& zustand, const TUmsteigezeiten* umsteigezeiten,
                                     std::vector<TKettenGlied>* weg = nullptr,
                                     const bool* haltwunsch = nullptr);
std::vector<std::string> ASternSuche(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                     TSuchZustand& zustand, const TUmsteigezeiten* umsteigezeiten,
                                     const std::string& knotenPfad, std::vector<TKettenGlied>* weg = nullptr,
                                     const bool* haltwunsch = nullptr);
// The same as a search of its own (a state of its own).
std::vector<std::string> ASternSuche(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                     const TUmsteigezeiten* umsteigezeiten, const std::string& knotenPfad,
                                     std::vector<TKettenGlied>* weg = nullptr,
                                     const bool* haltwunsch = nullptr);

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

#include "planner/grund/KettenGlied.h"
#include "planner/methode_a/AStern.h"
#include "planner/methode_a/ASternVorrat.h"
#include "planner/methode_a/AdjazenzMatrixFile.h"
#include "planner/methode_a/UmstiegsTafel.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/Tagesfahrplan.h"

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
    // The node as new for the search, its room for successors kept (a node of the vorrat's pool taken
    // up again).
    void Erneuern(TVerbindungssuche* suche);

    void Successors(AStern::TNodeList& nachfolger) override;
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
    // The plan entry of the line that led here (its Variante is the line, with direction letter when the
    // plan has one); nullptr at the root.
    const TPlanEintrag* Eintrag = nullptr;
    // The line that led here; empty at the root.
    const std::string& Linie() const { return Eintrag ? Eintrag->Variante : KeineLinie; }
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

private:
    static const std::string KeineLinie;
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
    // The nodes of the pass.
    int KnotenAnzahl() const { return FV->KnotenAnzahl(); }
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
    // One expansion of a node (QdAStern.cpp), for a departure search or (Rueckwaerts) an arrival search.
    template <bool Rueckwaerts>
    class TNachfolgerBildung;
    // A group or class text as a number (TUmstiegsTafel::TextNr): equal texts, equal numbers.
    int TextNr(const std::string& text) { return FTafel->TextNr(text); }
    // A node of the vorrat's pool for this search.
    TUmsteigeknoten* NeuerKnoten();
    // Appends a node to the node list; it is the node table's for its stop, flag, group and class from
    // now on.
    void KnotenAufnehmen(TUmsteigeknoten* knoten, int kontextNr, int klasseNr);
    // What a ride of the plan alights into at a row, its rule answers worked out on the first ride there
    // (kept across searches), the stop's increase of the transfer minutes once per search.
    TAnkunft& AnkunftAn(TPlanEintrag& eintrag, int zeile) {
        TAnkunft& a = eintrag.Ankuenfte[static_cast<std::size_t>(zeile)];
        if (!a.Zeile || a.Suche != FV->Suche()) AnkunftLesen(eintrag, zeile, a);
        return a;
    }
    void AnkunftLesen(TPlanEintrag& eintrag, int zeile, TAnkunft& a);
    // The line's class at the row's stop: its own with the special wishes that look at the line one
    // arrives with (EigeneKlassen), else the class of the rules.
    int KlasseNr(const TPlanEintrag& eintrag, const TAnkunft& a) const {
        return FEigeneKlassen ? eintrag.EigeneKlasseNr : a.Zeile->KlasseNr;
    }
    // The entry of a line's plan (with direction letter, or as listed) for a day type, made on first use
    // and kept in the vorrat. The search reads the plan's table in the day timetable and fetches the plan
    // itself only to decide a trip with footnotes, on-call flag or on-demand ranges; it keeps at most
    // PlaeneGepinntHoechstens (planner/verkettung/Fahrtsuche.h) plans pinned and lets go of the one it
    // used longest ago when it needs another.
    TPlanEintrag* PlanEintrag(const std::string& variante, std::int32_t vtag);
    // The entry's plan, fetched and pinned again when the search let go of it; nullptr when the store
    // has none (or cannot hand it out). Valid until the next plan is fetched.
    const TLinienPlan* PlanZeigen(TPlanEintrag& eintrag);
    // The entry of the day before's plan of the entry's variant whose trips from 24:00 on count in the
    // small hours (same rows, a time from 24:00 on), nullptr when none does.
    TPlanEintrag* VortagEintrag(TPlanEintrag& eintrag);
    // Fetches the entry's plan from the store and pins it, first letting go of the plan used longest
    // ago when the search pins as many as it may (the store may read another plan into that one, so its
    // entry no longer holds it).
    const TLinienPlan* PlanAnheften(TPlanEintrag& eintrag);
    // By row of the entry's plan the node numbers of the rows' stops where a ride may end (alighting;
    // searching backwards: boarding), made on first use.
    const std::vector<int>& ZielPositionen(TPlanEintrag& eintrag, bool ankunft);
    // The allowed lines of a stop in the search window (LinienAnHSt) with the plan entries of their
    // three variants (H, R, as listed), worked out once per stop and pass.
    std::vector<TLinieAnHSt>& LinienAn(std::int32_t hst);
    void LinienAnLesen(std::int32_t hst, std::vector<TLinieAnHSt>& linien);
    // The plan entries of the three variants of a line of HALTSTEL.TAB for the day type, made once.
    const std::array<TPlanEintrag*, 3>& EintraegeDerLinie(const THStTabBedLinie& linie, std::int32_t vtag);
    // The transfer-rule group (UmsteigeRegelKennung) of boarding the plan at the stop after arriving by
    // the line and mode, as a text number; worked out once (TUmstiegsTafel::RegelKennungNr) for the stop,
    // the arriving line's class there (lines of one class are named by the same rules) and the plan.
    int GruppeNr(std::int32_t hst, int klasseNr, const std::string& linie, int vmittel,
                 const TPlanEintrag& ab);
    // The node stops one ride of the plan reaches from the stop (hinaus; else those one ride reaches it
    // from), with the least riding minutes, merged into nachbarn: the neighbours of an extra node.
    void NachbarnDesPlans(const TPlanTabelle& plan, std::int32_t hst, bool hinaus,
                          std::vector<std::pair<std::int32_t, int>>& nachbarn);
    // The stop's node number in the matrix (TAdjazenzMatrixFile::Position), looked up once per stop.
    int Position(std::int32_t hst) {
        const int p = FV->IndexPosition(hst, Matrix->Index.Nummern);
        if (p > 0) return p;
        if (hst < 0 || hst > TKnotenTabelle::MaxHStNummer) return Matrix->Position(hst);
        return Matrix->ZusatzAnzahl() > 0 ? Matrix->ZusatzPosition(hst) : -1;
    }
    // Which lines may be boarded at a stop, and after how many minutes, depends on the line one arrives
    // with: through the explicit transfers, the special wishes against changing within buses and ships
    // or into the other direction of the same line, and the transfer-time rules of the stop (the groups
    // and the minutes). Lines that none of these tell apart at the stop form one class and share their
    // nodes; an earlier arrival by a line of another class must not hide a node. The class is the line
    // itself when one of those special wishes is set (TPlanEintrag::EigeneKlasseNr), else the class of the
    // rules (TUmstiegsTafel: the line itself when the explicit transfers name it, else the rules of the
    // stop that name it with their side, and whether it is a footpath).
    bool EigeneKlassen() const;

    // Ankunftssuche() of the pass that runs (Suchen), for the nodes' keys and expansions.
    bool FRueckwaerts = false;
    // The matrix buffer of the distances to the pass's goal node (Spaltenpuffer, searching backwards
    // Zeilenpuffer); nullptr when the goal is an extra node.
    const std::vector<std::int16_t>* FPuffer = nullptr;
    // FPuffer for the goal node (Zielknoten) of the pass, once its buffer is read.
    const std::vector<std::int16_t>* ZielPuffer() const;
    bool FGesamtfahrplanWarZu = false;
    // The answers of the transfer rules, the environment's (kept across searches) or this search's own.
    std::shared_ptr<TUmstiegsTafel> FTafel;
    // What is kept across searches: the environment's vorrat, or this search's own when there is none
    // or another search holds it.
    std::unique_ptr<TASternVorrat> FEigenerVorrat;
    TASternVorrat* FV = nullptr;
    bool FEigeneKlassen = false;             // EigeneKlassen()
    int FAlleNr = 0;                         // the text "**"
    TAngeheftetePlaene FGepinnt{Umgebung};   // the entries holding a plan
    std::vector<TPlanEintrag*> FAngeheftet;  // the entries this search pinned a plan for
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

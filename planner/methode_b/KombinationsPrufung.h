#pragma once
// The check of a pass's line combinations against the line plans of the travel day: can the first line be
// boarded at the start, can each line be left for the next one at a common stop, can the last line be left
// at the destination, and does a trip of each line run within the check window of the request. Lines
// named without direction letter are resolved to H or R; the other directions are tried as variants, and
// with a line preset also the shorter variants. The usable combinations go into the finished list.
//
// The plans of a pass are fetched once per line name and held (pinned in the store) while the check runs,
// at most PlaeneGepinntHoechstens of them at a time; the loops over trips and rows allocate nothing. The
// cancel flag PrufAbbruch is seen after every combination and inside the variant loops.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "planner/methode_b/LinKombi.h"
#include "planner/suche/EreignisTakt.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/Tagesfahrplan.h"
#include "timetable/LinienPlan.h"

class TFahrtwunsch;
struct TSuchZustand;
struct TPlanerUmgebung;

// The plans of one pass by line name: fetched once for the travel day and pinned until the object goes;
// but of more plans than PlaeneGepinntHoechstens the one used longest ago is let go and fetched again
// when it is asked for next.
class TPassPlaene {
public:
    TPassPlaene(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch);
    TPassPlaene(const TPassPlaene&) = delete;
    TPassPlaene& operator=(const TPassPlaene&) = delete;

    // The plan of the line for the travel day, nullptr when the store has none. The pointer holds until
    // the next plan is asked for; its table in the day timetable (tabelle, optional) while the object
    // lives.
    const TLinienPlan* Plan(const std::string& linie, const TPlanTabelle** tabelle = nullptr);
    // The store has a plan of the line for the travel day (through its index, without loading it).
    bool Vorhanden(const std::string& linie);
    // How often a plan was fetched from the store (each line once while the cache holds them all).
    int Abrufe() const { return FAbrufe; }

private:
    struct TEintrag : TAngehefteterPlan {
        bool Geholt = false;
        int Vorhanden = -1;
        std::shared_ptr<const TPlanTabelle> Tabelle;
    };

    const TPlanerUmgebung& FUmgebung;
    const TFahrtwunsch& FWunsch;
    std::unordered_map<std::string, TEintrag> FPlaene;
    TAngeheftetePlaene FGepinnt;  // after FPlaene: lets go of their plans before they go
    int FAbrufe = 0;
};

class TKombinationsPrufung {
public:
    // Answers of LiniePrufen.
    static constexpr int Brauchbar = 0;
    static constexpr int KeineFahrtImFenster = 1;
    static constexpr int KeinPlan = 2;
    static constexpr int KeinEinstieg = 3;
    static constexpr int KeinAusstieg = 4;
    // In automatic mode at most this many combinations pass.
    static constexpr int MaxBestanden = 160;
    // In automatic mode the check takes a combination of as many lines as the pass's first one while
    // fewer than grenze have passed, a longer one while fewer than (grenze + MaxBestanden) / 2, and ends
    // when MaxBestanden have passed.
    static bool Nimmt(int anzahl, int ersteAnzahl, int bestanden, int grenze) {
        return anzahl == ersteAnzahl ? bestanden < grenze : bestanden < (grenze + MaxBestanden) / 2;
    }

    TKombinationsPrufung(const TPlanerUmgebung& umgebung, TLinienKombinationen& kombinationen,
                         const TFahrtwunsch& wunsch, TSuchZustand& zustand);

    // One line between the previous (resolved; empty for the first line) and the next line (as named;
    // empty for the last): 0 usable, 1 no trip in the check window, 2 no plan, 3 no boarding, 4 no
    // alighting. A first or last line that cannot be used at the start or the destination is added to
    // the search state's StartSperrLinien or ZielSperrLinien.
    int LiniePrufen(const std::string& vorige, const std::string& linie, const std::string& naechste);
    // True when the combination fails; otherwise its lines carry their resolved direction letters. Sets
    // Art.
    bool KombinationPrufen(TLinienKombination& kombination, char art);
    // The whole check of the pass (see TLinienKombinationen::Prufen).
    void Prufen(TFertigeKombinationen& fertige, const TLinienKombination& aStern, int grenze);

    TPassPlaene& Plaene() { return FPlaene; }
    // The combinations checked so far (passed in automatic mode, all with a line preset).
    const TKombiListe& Gepruft() const { return FGepruft; }

private:
    // The rows of the checked line where it is boarded (einstieg) or left, with their minutes: where one
    // changes from or to the other line, else at the start or destination. False when there is none.
    using TZeilenZeiten = std::array<const std::int16_t*, TLinienPlan::MaxHSt>;
    struct TLinienZeiten;
    bool ZeilenLesen(const TLinienPlan& plan, const TLinienZeiten& zeiten, const std::string& linie,
                     const std::string& andere, bool einstieg, THStZeilen& zeilen, TZeilenZeiten& minuten);
    void KombinationAufnehmen(const TLinienKombination& kombination);
    void Richtungsvarianten(const TLinienKombination& c, const std::vector<char>& mitRichtung);
    void Teilkombinationen(int ab);
    void AStarVarianten(const TLinienKombination& aStern);

    const TPlanerUmgebung& FUmgebung;
    TLinienKombinationen& K;
    const TFahrtwunsch& FWunsch;
    TSuchZustand& FZustand;
    TPassPlaene FPlaene;
    TFertigeKombinationen* FFertige = nullptr;
    // The minutes by trip (TPlanTabelle::EinstiegMinuten, AusstiegMinuten) of the boarding and
    // alighting rows of the line LiniePrufen checks.
    TZeilenZeiten FEinZeiten{}, FAusZeiten{};
    // The change rows between two lines (UmsteigezeilenSuchen), asked once per pass: by the other line,
    // the line checked and the side ('E' boarding from the other line, 'A' alighting toward it).
    struct TUmstiegsZeilen {
        bool Gefunden = false;
        THStZeilen Zeilen;
    };
    std::unordered_map<std::string, TUmstiegsZeilen> FUmstiegsZeilen;
    std::string FUmstiegsSchluessel;
    TKombiListe FGepruft;
    bool FVorgabe = false;
    TEreignisTakt FTakt;
};

// The bit masks over n lines (bit k - 1 = line k, n at most 64) that leave out at most auslassen lines,
// from all lines down to 1, in descending order. The callback returns false to stop.
void MaskenAbsteigend(int n, int auslassen, const std::function<bool(std::uint64_t)>& f);

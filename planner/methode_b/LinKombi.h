#pragma once
// Line combinations: the skeleton of a journey, the sequence of lines a passenger rides without times.
// The line-combination search enumerates them, the check keeps those the line plans of the travel day
// can serve, and the chaining turns them into journeys. Here: the working set of a pass, the cache of
// combinations the main window keeps across searches, and the small statistics that rank combinations
// (headways of the lines at a stop, per-line values of the line transfer table LINIEN.TAB). The
// combination and its list are in planner/grund/LinienKombination.h, the finished combinations of a
// search's journeys in planner/anfrage/FertigeKombinationen.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/listen/LinienList.h"
#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"
#include "planner/anfrage/FertigeKombinationen.h"
#include "planner/anfrage/Sonderwunsche.h"
#include "planner/grund/LinienKombination.h"

class TFahrtwunsch;
struct TSuchZustand;
class TOrt;
struct TPlanerUmgebung;

// ---- headways ----

class TLinienTakt {
public:
    std::string Linie;
    std::int32_t Takt = 30;
};

class TLinienTakte : public TMyList<TLinienTakt> {
public:
    static constexpr std::int32_t StandardTakt = 30;

    TLinienTakte() { SetCapacity(16); }
    // The headway of the line (exact name), StandardTakt when it is not listed.
    std::int32_t Takt(const std::string& linie) const;
    // One entry per line serving the stop (HALTSTEL.TAB) with its headway of the day part (0..3).
    void FurHaltestelle(const TPlanerUmgebung& umgebung, std::int32_t hst, int tageszeit);
};

class TStatistik {
public:
    void Clear();

    std::string Linie;
    std::int32_t Wert1 = 60;
    std::int32_t Wert2 = 30;
    TLinienTakte Takte;
};

// The statistics cache of one build: at most 50 lines.
class TStatistiken : public TMyList<TStatistik> {
public:
    static constexpr int MaxEintraege = 50;
    static constexpr int KeinEintrag = 13;

    // 0 and the position of the line's statistics, loaded from LINIEN.TAB when not cached (a full cache
    // gives up an entry drawn through the random source of the modal seam); 13 and -1 when LINIEN.TAB has
    // no entry of exactly that name.
    int Holen(const TPlanerUmgebung& umgebung, const std::string& linie, int tageszeit, int& position);
};

// ---- caches across searches ----

// The key of a pass's cached combinations.
class TAKKenndaten {
public:
    TAKKenndaten() = default;
    TAKKenndaten(const TAKKenndaten&) = delete;
    TAKKenndaten& operator=(const TAKKenndaten&) = delete;

    void Clear();
    void Assign(const TAKKenndaten& quelle);
    // Places, day part and bounds equal; of the special wishes the mode flags, the blocked lines (same
    // names in the same order) and SicherheitProzent.
    bool Passt(const TAKKenndaten& andere) const;

    std::int32_t StartSatz = 0;
    std::int32_t StartArt = 0;
    std::int32_t ZielSatz = 0;
    std::int32_t ZielArt = 0;
    std::int32_t Tageszeit = 0;
    std::array<std::int32_t, 4> Grenzen{};
    TSonderwunsche Sonderwunsche;
};

class TAlteKombinationen {
public:
    TKombiListe Liste;
    bool ZuWenig = false;
};

class TAlteKombinationenListe : public TMyList<TAlteKombinationen> {
public:
    bool Vorhanden(int pass, const TAKKenndaten& kenndaten) const;
    // Empties the target and copies the pass's combinations into it; the pass's flag.
    void Holen(int pass, TKombiListe& ziel, bool& zuWenig) const;
    // Different keys empty the whole cache first; then the pass's entry gets copies of the list's
    // combinations, the flag and the key.
    void Speichern(int pass, const TKombiListe& liste, bool zuWenig, const TAKKenndaten& kenndaten);
    void Clear() override;

    TAKKenndaten Kenndaten;
};

// The working set of one pass.
class TLinienKombinationen {
public:
    static constexpr int MaxBehalten = 500;

    TLinienKombinationen() { Liste.SetCapacity(1500); }
    // Back to the state of a new working set, the list's room kept (the next pass of a search).
    void Leeren();
    void Sortieren();
    // Sortieren, then the first 500 stay.
    void Kurzen();
    void AlleUmkehren();

    // The line-combination search (method B, planner/methode_b/KombinationsSuche.cpp): fills Liste with the
    // combinations of exactly `linien` lines; 0, or the diagnosis code 1-12 of a stop that cannot be served
    // (Liste then stays empty). zeitgrenze in seconds, 0 none; zuWenig: fewer than 2 x grenze were kept.
    // Sets the check window of the search's state and leaves its blocked lines out at start and destination.
    int Suchen(const TPlanerUmgebung& umgebung, int linien, const TFahrtwunsch& wunsch, TSuchZustand& zustand,
               double zeitgrenze, bool& zuWenig, int grenze, TAlteKombinationenListe* alte);
    // Fills Liste from the request's line preset: one line per leg, odometer order, at most 500. The check
    // window of the search's state becomes 0 .. 3200.
    void AusLinienvorgabe(const TFahrtwunsch& wunsch, TSuchZustand& zustand);
    // The check against the line plans of the travel day (planner/methode_b/KombinationsPruefung.cpp): the
    // usable combinations, their direction variants and (with a line preset) shorter variants go into
    // `fertige`. The check reads the window and adds to the blocked lines of the search's state.
    void Prufen(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch, TSuchZustand& zustand,
                TFertigeKombinationen& fertige, const TLinienKombination& aStern, int grenze);

    TKombiListe Liste;
    std::int32_t Gefunden = 0;
    TLinienTakte Takte;
    bool Vertauscht = false;
    bool MitNachtbus = false;
    bool Abbruch = false;
    bool PrufAbbruch = false;
    TKombiListe Sackgassen;  // at most 50
};

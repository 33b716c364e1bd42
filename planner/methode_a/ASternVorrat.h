#pragma once
// What method A keeps from one search to the next (held by TPlanerUmgebung like the day timetable and
// the transfer answers): the entries of the plans it met with what it worked out about their rows, the
// plan entries of the lines of HALTSTEL.TAB, the node number of every stop, the node table's arrays and
// the nodes themselves, which a search takes up again instead of making them anew. None of it depends on
// a request; what does (the special wishes, the window, the stops' extra transfer minutes) is decided
// per search.
//
// It holds while what it was worked out from does: the day timetable (the same object and its Stand),
// the transfer answers (the same tafel, not emptied since), the store, and the reading of the node
// files (TGeleseneKnotenMatrix::Lesung). A search aligns it first (Abgleichen); any difference empties
// it. One search at a time uses it (Belegen); a search that finds it in use works with one of its own.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "planner/methode_a/UmstiegsTafel.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/Tagesfahrplan.h"

class TGesamtfahrplan;
class THStTabBedLinie;

namespace QdAStern {

class TUmsteigeknoten;

// What a ride of a line alights into at a row of its plan: the transfer answers of the row (the groups
// of the row's stop for the line with the rule's minutes into them, and the line's class there), the
// places of the nodes a ride makes here in the node table (per group, then the group of all lines, each
// without and with the via stop behind; -1 until looked up; KlasseNr the class they were looked up for),
// per search the stop's increase of the transfer minutes, and the best times rides reached it at in the
// pass Durchgang.
struct TAnkunft {
    TUmstiegsTafel::TZeile* Zeile = nullptr;  // nullptr until the first ride to the row
    std::uint64_t Suche = 0;                  // the search Erhoehung was read in
    std::int32_t Erhoehung = 0;
    std::vector<int> Stellen;
    int StellenKlasse = -1;
    // The earliest (searching backwards: latest) time a ride of the pass reached the row at, without
    // and with the via stop behind, by day and at night (the halves of TUmstiegsTafel::Nacht).
    std::array<int, 4> Beste{};
    int Durchgang = -1;
};

// A plan of a line (with direction letter, or as listed) for a day type, with its table in the day
// timetable and its rows' TAnkunft. The plan itself is held (and pinned in the store) only during a
// search, while it is among the search's most recently used plans.
struct TPlanEintrag : TAngehefteterPlan {
    std::string Variante;      // the line with direction letter, as fetched
    std::string OhneRichtung;  // the line without direction letter (LinieOhneRichtung)
    int VarianteNr = 0;        // as a text number
    // The line's class at every stop when the special wishes look at the line one arrives with, as a
    // text number.
    int EigeneKlasseNr = -1;
    std::int32_t VTag = 0;
    bool Vorhanden = false;                       // the store has the plan
    bool Behalten = true;                         // the day timetable keeps the table
    int VMittel = 0;                              // the plan's mode
    std::shared_ptr<const TPlanTabelle> Tabelle;  // the plan's table in the day timetable
    std::vector<TAnkunft> Ankuenfte;              // by row
    // By row the node number of the row's stop in the node index (-1: none), when the row lets one
    // alight (board: ZielEin); else 0. Made on the first ride from the plan.
    std::vector<int> ZielAus, ZielEin;
    // The entry of the variant's plan of the day before whose trips from 24:00 on the rides take too
    // (planner/verkettung/Vortagsfahrten.h), found for the day type VortagVTag and this entry's table
    // VortagFuer; nullptr when none counts.
    TPlanEintrag* Vortag = nullptr;
    std::int32_t VortagVTag = -1;
    const TPlanTabelle* VortagFuer = nullptr;
};

// A line of HALTSTEL.TAB at a stop with the plan entries of its three variants (H, R, as listed) and their
// rows at the stop, and what boarding them there after arriving by a line of a class and mode gives, for
// the classes and modes asked so far: the transfer-rule groups (GruppeUnbekannt until asked) and whether
// the explicit transfers allow the change. A class names the lines the explicit transfers name one by
// one (TUmstiegsTafel), so the answer of the explicit transfers holds for the class.
struct TLinieAnHSt {
    static constexpr int GruppeUnbekannt = -1;
    struct TGruppen {
        int Klasse = 0;
        int VMittel = 0;
        std::array<int, 3> Nr{GruppeUnbekannt, GruppeUnbekannt, GruppeUnbekannt};
        std::int8_t Explizit = -1;  // the explicit transfers allow the change (1) or not (0); -1 unknown
    };
    const THStTabBedLinie* Linie = nullptr;
    std::uint8_t VMittel = 0;
    std::int32_t VTag = -1;  // the day type of the entries
    std::array<TPlanEintrag*, 3> Eintraege{};
    // Per variant its table's rows at the stop, ascending (TPlanTabelle::ZeilenAn); none without table.
    std::array<std::pair<const std::int16_t*, const std::int16_t*>, 3> Zeilen{};
    std::vector<TGruppen> Gruppen;
};

// A node's stop, flag, group and class (the last two as text numbers of the tafel).
struct TKnotenSchluessel {
    std::int32_t HSt = 0;
    std::int32_t Kontext = 0;
    std::int32_t Klasse = 0;
    bool Uber = false;
    bool operator==(const TKnotenSchluessel&) const = default;
};

// The live nodes by key, in a list per stop (a stop holds a node per group, class and flag reached there,
// a few). A key keeps its place from pass to pass; emptying the table (a new pass) only lets go of the
// nodes.
class TKnotenTabelle {
public:
    static constexpr std::int32_t MaxHStNummer = 32767;
    // The node is the key's from now on.
    void Setzen(const TKnotenSchluessel& schluessel, TUmsteigeknoten* knoten);
    // The key's place, made (without a node) when the key has none: it stays the key's until the table
    // forgets its keys (Vergessen), so that a caller may keep it.
    int Stelle(const TKnotenSchluessel& schluessel);
    // The key's node of this pass; nullptr when none.
    TUmsteigeknoten* Knoten(int stelle) const {
        const TEintrag& e = FEintraege[static_cast<std::size_t>(stelle)];
        return e.Durchgang == FDurchgang ? e.Knoten : nullptr;
    }
    void Setzen(int stelle, TUmsteigeknoten* knoten) {
        TEintrag& e = FEintraege[static_cast<std::size_t>(stelle)];
        e.Knoten = knoten;
        e.Durchgang = FDurchgang;
    }
    // Counts the passes (the times the table was emptied).
    int Durchgang() const { return FDurchgang; }
    // A new pass: no key has a node.
    void Leeren() { ++FDurchgang; }
    // Forgets the keys and their places too.
    void Vergessen();
    // How many keys have a place.
    int Anzahl() const { return static_cast<int>(FEintraege.size()); }

private:
    struct TEintrag {
        TKnotenSchluessel Schluessel;
        TUmsteigeknoten* Knoten = nullptr;
        int Durchgang = -1;  // the pass Knoten belongs to
        int Naechster = -1;  // the next entry of the stop
    };
    // The first entry of the stop's list (-1: none); stops beyond MaxHStNummer share one list.
    int& Erster(std::int32_t hst);
    std::vector<int> FErster;  // by stop number
    int FErsterSonst = -1;
    std::vector<TEintrag> FEintraege;
    int FDurchgang = 0;
};

class TASternVorrat {
public:
    TASternVorrat();
    ~TASternVorrat();
    TASternVorrat(const TASternVorrat&) = delete;
    TASternVorrat& operator=(const TASternVorrat&) = delete;

    // Empties the vorrat unless it was worked out from these tables (see above). A search whose plan
    // tables were not all kept by the day timetable leaves nothing of its plans for the next.
    void Abgleichen(const TTagesfahrplan* tagesfahrplan, const TUmstiegsTafel* tafel,
                    const TGesamtfahrplan* store, std::uint64_t matrixLesung);
    // Takes the vorrat for a search: false when another search holds it. Freigeben gives it back.
    bool Belegen();
    void Freigeben();
    // Counts the searches that took the vorrat (the first is 1).
    std::uint64_t Suche() const { return FSuche; }

    // The node number of a stop in the node index, looked up once (-1: no node).
    int IndexPosition(std::int32_t hst, const std::vector<std::int16_t>& index);

    // A node of the pool: one of an earlier pass or search taken up again, or a new one.
    TUmsteigeknoten* NeuerKnoten() {
        return FKnotenBenutzt < FKnoten.size() ? FKnoten[FKnotenBenutzt++].get() : KnotenAnhaengen();
    }
    // Every node of the pool free again.
    void KnotenFreigeben() { FKnotenBenutzt = 0; }
    int KnotenAnzahl() const { return static_cast<int>(FKnotenBenutzt); }

    // Marks of the stops one expansion's path has visited: a stop is marked when its mark is Marke().
    // NeueMarke starts a new set.
    std::uint32_t NeueMarke();
    std::uint32_t& Marke(std::int32_t hst) { return FMarken[static_cast<std::size_t>(hst)]; }

    std::unordered_map<std::string, TPlanEintrag> Plaene;  // by line and day type
    // The plan entries of a line of HALTSTEL.TAB at a stop (its entry there) per day type, and by name,
    // mode and day type.
    std::unordered_map<const THStTabBedLinie*,
                       std::vector<std::pair<std::int32_t, std::array<TPlanEintrag*, 3>>>>
        EintraegeDerLinie;
    std::unordered_map<std::string, std::array<TPlanEintrag*, 3>> EintraegeNachName;
    bool AlleBehalten = true;  // every plan entry's table is kept by the day timetable
    TKnotenTabelle KnotenNach;
    // A stop's lines in the window of a pass (LinienAn), by stop number; Durchgang tells the pass.
    struct TLinienAn {
        int Durchgang = -1;
        std::vector<TLinieAnHSt> Linien;
    };
    std::vector<TLinienAn> LinienAn;
    std::unordered_map<std::int32_t, TLinienAn> LinienAnSonst;  // stops beyond MaxHStNummer

private:
    void Leeren();
    // A new node at the end of the pool, handed out.
    TUmsteigeknoten* KnotenAnhaengen();

    const TTagesfahrplan* FTagesfahrplan = nullptr;
    std::uint64_t FTagesStand = 0;
    const TUmstiegsTafel* FTafel = nullptr;
    std::uint64_t FTafelLeerungen = 0;
    const TGesamtfahrplan* FStore = nullptr;
    std::uint64_t FMatrixLesung = 0;
    bool FBelegt = false;
    std::uint64_t FSuche = 0;
    std::vector<int> FPositionen;  // by stop number; PositionUnbekannt until looked up
    std::vector<std::unique_ptr<TUmsteigeknoten>> FKnoten;
    std::size_t FKnotenBenutzt = 0;
    std::vector<std::uint32_t> FMarken;  // by stop number
    std::uint32_t FMarke = 0;
};

}  // namespace QdAStern

/*
 * Keeps the node table's key lists and the vorrat's lookups, node pool and stop marks across
 * searches. TKnotenTabelle chains the entries of one stop through Naechster from a head in
 * FErster, so a key's place stays fixed until Vergessen. TASternVorrat empties itself in
 * Abgleichen when any source differs, hands out pooled nodes by index and caches a node number and
 * a visit mark per stop.
 */
#include "planner/methode_a/ASternVorrat.h"

#include <limits>

#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_a/QdAStern.h"

namespace QdAStern {

namespace {

constexpr int PositionUnbekannt = std::numeric_limits<int>::min();
constexpr std::size_t HStAnzahl = static_cast<std::size_t>(TKnotenTabelle::MaxHStNummer) + 1;

}  // namespace

// ---- the node table ---------------------------------------------------------------------------------

int& TKnotenTabelle::Erster(std::int32_t hst) {
    // Stop numbers outside 0..MaxHStNummer all share FErsterSonst; the per-stop heads are
    // allocated on first use.
    if (hst < 0 || hst > MaxHStNummer) return FErsterSonst;
    if (FErster.empty()) FErster.assign(HStAnzahl, -1);
    return FErster[static_cast<std::size_t>(hst)];
}

int TKnotenTabelle::Stelle(const TKnotenSchluessel& schluessel) {
    int& erster = Erster(schluessel.HSt);
    for (int i = erster; i >= 0; i = FEintraege[static_cast<std::size_t>(i)].Naechster)
        if (FEintraege[static_cast<std::size_t>(i)].Schluessel == schluessel) return i;
    // A missing key goes in without a node at the head of its stop's list, so the list is searched
    // newest first.
    FEintraege.push_back({schluessel, nullptr, -1, erster});
    erster = static_cast<int>(FEintraege.size()) - 1;
    return erster;
}

void TKnotenTabelle::Setzen(const TKnotenSchluessel& schluessel, TUmsteigeknoten* knoten) {
    Setzen(Stelle(schluessel), knoten);
}

void TKnotenTabelle::Vergessen() {
    // Resets only the heads of stops that hold entries instead of refilling the whole array.
    for (const TEintrag& e : FEintraege) Erster(e.Schluessel.HSt) = -1;
    FEintraege.clear();
    ++FDurchgang;
}

// ---- the vorrat -------------------------------------------------------------------------------------

TASternVorrat::TASternVorrat() = default;
TASternVorrat::~TASternVorrat() = default;

void TASternVorrat::Leeren() {
    EintraegeDerLinie.clear();
    EintraegeNachName.clear();
    Plaene.clear();
    AlleBehalten = true;
    FPositionen.clear();
    KnotenNach.Vergessen();  // its keys are text numbers of the tafel
    // The lines at the stops hold plan entries.
    for (TLinienAn& l : LinienAn) {
        l.Durchgang = -1;
        l.Linien.clear();
    }
    LinienAnSonst.clear();
}

void TASternVorrat::Abgleichen(const TTagesfahrplan* tagesfahrplan, const TUmstiegsTafel* tafel,
                               const TGesamtfahrplan* store, std::uint64_t matrixLesung) {
    const std::uint64_t tagesStand = tagesfahrplan ? tagesfahrplan->Stand() : 0;
    const std::uint64_t leerungen = tafel ? tafel->Leerungen() : 0;
    // Any change of source, or a plan table not kept (AlleBehalten false), empties everything; the
    // new sources are stored either way.
    if (!AlleBehalten || tagesfahrplan != FTagesfahrplan || tagesStand != FTagesStand || tafel != FTafel ||
        leerungen != FTafelLeerungen || store != FStore || matrixLesung != FMatrixLesung)
        Leeren();
    FTagesfahrplan = tagesfahrplan;
    FTagesStand = tagesStand;
    FTafel = tafel;
    FTafelLeerungen = leerungen;
    FStore = store;
    FMatrixLesung = matrixLesung;
}

bool TASternVorrat::Belegen() {
    // Belegen fails while the vorrat is held; each success counts a new search, so Suche starts at
    // 1.
    if (FBelegt) return false;
    FBelegt = true;
    ++FSuche;
    return true;
}

void TASternVorrat::Freigeben() {
    FBelegt = false;
}

int TASternVorrat::IndexPosition(std::int32_t hst, const std::vector<std::int16_t>& index) {
    if (hst < 0 || hst > TKnotenTabelle::MaxHStNummer) return -1;
    if (FPositionen.empty()) FPositionen.assign(HStAnzahl, PositionUnbekannt);
    int& p = FPositionen[static_cast<std::size_t>(hst)];
    // The first call for a stop scans the given index and stores the 1-based node number or -1, so
    // a stop at index[2] gives 3; later calls answer from the cache until Leeren.
    if (p == PositionUnbekannt) {
        p = -1;
        for (std::size_t i = 0; i < index.size(); ++i) {
            if (index[i] == hst) {
                p = static_cast<int>(i) + 1;
                break;
            }
        }
    }
    return p;
}

TUmsteigeknoten* TASternVorrat::KnotenAnhaengen() {
    // Room for a few successors once: an expanded node rarely has more.
    FKnoten.push_back(std::make_unique<TUmsteigeknoten>(nullptr));
    FKnoten.back()->Nachfolger.reserve(8);
    // Called only when every pooled node is in use, so FKnotenBenutzt is the index of the node
    // just appended.
    return FKnoten[FKnotenBenutzt++].get();
}

std::uint32_t TASternVorrat::NeueMarke() {
    // When the counter would overflow, all marks return to 0 and counting restarts, so no old mark
    // equals a new one.
    if (FMarken.empty() || FMarke == std::numeric_limits<std::uint32_t>::max()) {
        FMarken.assign(HStAnzahl, 0);
        FMarke = 0;
    }
    return ++FMarke;
}

}  // namespace QdAStern

std::shared_ptr<QdAStern::TASternVorrat> NeuerASternVorrat() {
    return std::make_shared<QdAStern::TASternVorrat>();
}

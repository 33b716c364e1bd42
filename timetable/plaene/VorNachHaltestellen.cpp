/*
 * Collects, for each stop that the trips of line timetables serve, the distinct (stop before, stop
 * after, line) triples, and gives the stops where these neighbour pairs differ the list of lines
 * that serve them. VorNachHaltestellenSammeln only adds to the list it gets, so one
 * TVorNachHaltestellen can gather several plans before LinienAnVerzweigungen reads it. Stops are
 * matched by stop number and entries are found by linear search.
 */
#include "timetable/plaene/VorNachHaltestellen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/LinienList.h"
#include "foundation/listen/MyStringList.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Orders the two neighbours so that direction does not count: a trip from 3 to 9 and one from 9 to
// 3 give the same pair (3, 9).
std::pair<std::int32_t, std::int32_t> Paar(const THaltestellenVorNachEintrag& e) {
    return {std::min(e.VorHSt, e.NachHSt), std::max(e.VorHSt, e.NachHSt)};
}

}  // namespace

bool THaltestellenVorNachEintrage::HatVerschiedeneNachbarn() const {
    if (Count() == 0) return false;
    const auto erstes = Paar(*Items(0));
    for (int i = 1; i < Count(); ++i)
        if (Paar(*Items(i)) != erstes) return true;
    return false;
}

void THaltestellenVorNachEintrage::LinienNamen(TMyStringList& linien) const {
    linien.Clear();
    for (int i = 0; i < Count(); ++i) {
        std::string name = LinieOhneRichtung(Items(i)->Linie);
        // Direction variants of one line give one name, kept in the order in which they first
        // appear.
        if (linien.IndexOf(name) < 0) linien.Add(std::move(name));
    }
}

bool THaltestellenVorNachEintrage::Enthaelt(std::int32_t vorHSt, std::int32_t nachHSt,
                                            const std::string& linie) const {
    for (int i = 0; i < Count(); ++i) {
        const THaltestellenVorNachEintrag* e = Items(i);
        // Here the order of the neighbours and the direction letter both count, so the two
        // directions of a line are stored as separate entries.
        if (e->VorHSt == vorHSt && e->NachHSt == nachHSt && e->Linie == linie) return true;
    }
    return false;
}

int TVorNachHaltestellen::IndexOfNummer(std::int32_t nummer) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->HStNummer == nummer) return i;
    return -1;
}

TVorNachHaltestelle* TVorNachHaltestellen::FindNummer(std::int32_t nummer) const {
    const int index = IndexOfNummer(nummer);
    return index < 0 ? nullptr : Items(index);
}

void TLinienPlan::VorNachHaltestellenSammeln(TVorNachHaltestellen& liste) const {
    THStZeilen folge;
    for (int f = 1; f <= FFahrtenAnzahl; ++f) {
        // folge holds the trip's rows in order; each row's neighbours are the stop numbers of the
        // rows before and after it, 0 at the trip's first and last row.
        FahrtHStFolge(f, false, folge);
        for (int i = 0; i < folge.Anzahl; ++i) {
            const int zeile = folge.Zeilen[static_cast<std::size_t>(i)];
            const std::int32_t nummer = HStNummer[static_cast<std::size_t>(zeile)];
            // Rows with the same stop number share one entry, so a stop that a line serves twice
            // collects both neighbour pairs.
            TVorNachHaltestelle* eintrag = liste.FindNummer(nummer);
            if (!eintrag) {
                auto neu = std::make_unique<TVorNachHaltestelle>();
                neu->HStNummer = nummer;
                neu->Haltestelle = GetHaltestelle(zeile);
                eintrag = neu.get();
                liste.Add(std::move(neu));
            }
            const std::int32_t vor =
                i > 0 ? HStNummer[static_cast<std::size_t>(folge.Zeilen[static_cast<std::size_t>(i - 1)])] : 0;
            const std::int32_t nach =
                i + 1 < folge.Anzahl ? HStNummer[static_cast<std::size_t>(folge.Zeilen[static_cast<std::size_t>(i + 1)])]
                                     : 0;
            if (eintrag->Eintrage.Enthaelt(vor, nach, Linie)) continue;
            auto neu = std::make_unique<THaltestellenVorNachEintrag>();
            neu->VorHSt = vor;
            neu->NachHSt = nach;
            neu->Linie = Linie;
            eintrag->Eintrage.Add(std::move(neu));
        }
    }
}

void LinienAnVerzweigungen(THaltestellen& haltestellen, const TVorNachHaltestellen& vorNach,
                           const TIntegerList* filter, const TLinienliste* linienliste) {
    for (int i = 1; i < haltestellen.Count(); ++i) {
        THaltestelle* haltestelle = haltestellen.Items(i);
        if (!haltestelle) continue;
        if (filter && !filter->Contains(haltestelle->Nummer)) continue;
        // The old list is dropped before the test, so a stop that does not branch ends with no
        // line list; stops left out by the filter keep theirs.
        haltestelle->Linien.reset();
        const TVorNachHaltestelle* eintrag = vorNach.FindNummer(haltestelle->Nummer);
        if (!eintrag || !eintrag->Eintrage.HatVerschiedeneNachbarn()) continue;
        TMyStringList namen;
        eintrag->Eintrage.LinienNamen(namen);
        if (linienliste) linienliste->LinienSortieren(namen);
        haltestelle->Linien = std::make_unique<TLinienList>();
        haltestelle->Linien->AssignStrings(namen);
    }
}

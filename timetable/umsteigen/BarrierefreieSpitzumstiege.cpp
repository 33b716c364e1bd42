/*
 * Loads the step-free change rows through the shared line-checked QDS loader and answers whether a
 * change between two lines at a stop is step-free. Queries go through a lazy index from stop to
 * row positions. The index is rebuilt when it is marked stale or when the row count differs from
 * the count at build time, and loading and clearing drop it first.
 */
#include "timetable/umsteigen/BarrierefreieSpitzumstiege.h"

#include "timetable/grund/QDSZeilenPruefung.h"

// Only HST has a checking conversion, so only a bad HST gives a read error.
const std::array<TQDSFeld<TBarrierefreierSpitzumstieg>, 4> TBarrierefreierSpitzumstieg::Felder = {{
    {"HST", &TBarrierefreierSpitzumstieg::HST, &GanzzahlSpalte<&TBarrierefreierSpitzumstieg::HST>},
    {"LIN1", &TBarrierefreierSpitzumstieg::LIN1},
    {"LIN2", &TBarrierefreierSpitzumstieg::LIN2},
    {"TEXT", &TBarrierefreierSpitzumstieg::TEXT},
}};

TBarrierefreierSpitzumstieg::TBarrierefreierSpitzumstieg(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TBarrierefreierSpitzumstieg::Clear() {
    HST = 0;
    LIN1.Clear();
    LIN2.Clear();
    TEXT.clear();
    Lesefehler.clear();
}

TBarrierefreieSpitzumstiege::TBarrierefreieSpitzumstiege(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TBarrierefreierSpitzumstieg>) {
    Header.SetSemicolonText("HST;LIN1;LIN2;TEXT");
}

void TBarrierefreieSpitzumstiege::Clear() {
    // The index is dropped before the rows go, so no positions of old rows remain.
    IndexVerwerfen();
    TQDSTabelle::Clear();
}

std::int32_t TBarrierefreieSpitzumstiege::LoadFromFile(const std::string& dateiName) {
    IndexVerwerfen();
    return QDSTabelleZeilengeprueftLaden<TBarrierefreierSpitzumstieg>(*this, dateiName);
}

TBarrierefreierSpitzumstieg* TBarrierefreieSpitzumstiege::Items(int index) const {
    return dynamic_cast<TBarrierefreierSpitzumstieg*>(TQDSTabelle::Items(index));
}

void TBarrierefreieSpitzumstiege::IndexVerwerfen() const {
    FIndex.clear();
    FIndexGueltig = false;
}

void TBarrierefreieSpitzumstiege::IndexSicherstellen() const {
    // The count check notices rows that were added or removed, but not an HST changed in place,
    // which is why IndexVerwerfen is public.
    if (FIndexGueltig && FIndexAnzahl == Count()) return;
    FIndex.clear();
    for (int i = 0; i < Count(); ++i)
        if (const TBarrierefreierSpitzumstieg* zeile = Items(i)) FIndex[zeile->HST].push_back(i);
    FIndexAnzahl = Count();
    FIndexGueltig = true;
}

bool TBarrierefreieSpitzumstiege::IstBarrierefrei(std::int32_t hst, const std::string& linie1,
                                                  const std::string& linie2) const {
    IndexSicherstellen();
    const auto it = FIndex.find(hst);
    if (it == FIndex.end()) return false;
    for (const int i : it->second) {
        const TBarrierefreierSpitzumstieg* zeile = i < Count() ? Items(i) : nullptr;
        // Each row is compared with the stop again, because HST may have changed since the index
        // was built.
        if (!zeile || zeile->HST != hst) continue;
        // Both orders match. Example: a row with LIN1 "5" and LIN2 "12" also answers the query
        // ("12", "5") through the second clause.
        if ((zeile->LIN1.Contains(linie1) && zeile->LIN2.Contains(linie2)) ||
            (zeile->LIN1.Contains(linie2) && zeile->LIN2.Contains(linie1)))
            return true;
    }
    return false;
}

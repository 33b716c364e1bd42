/*
 * A QDS table of rows that name a stop HST and two line lists LIN1 and LIN2, answering whether a
 * change between two lines at a stop is listed. IstBarrierefrei works through a cached map from
 * HST to row indices, built on first use. Clear and LoadFromFile drop the map, and
 * IndexSicherstellen builds it again when the row count differs from the count at build time.
 */
#include "timetable/BarrierefreieSpitzumstiege.h"

#include <algorithm>

#include "timetable/QDSZeilenPruefung.h"

TBarrierefreierSpitzumstieg::TBarrierefreierSpitzumstieg(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSExemplarRec(tag, tabelle) {
    Clear();
}

void TBarrierefreierSpitzumstieg::Clear() {
    HST = 0;
    LIN1.Clear();
    LIN2.Clear();
    TEXT.clear();
    Lesefehler.clear();
}

void TBarrierefreierSpitzumstieg::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TBarrierefreierSpitzumstieg*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    HST = q->HST;
    LIN1.Assign(q->LIN1);
    LIN2.Assign(q->LIN2);
    TEXT = q->TEXT;
}

void TBarrierefreierSpitzumstieg::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    Clear();
    // Only columns present in both lists are read; missing columns keep the values Clear set.
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        const std::string& name = kopf[i];
        if (name == "HST")
            GanzzahlSpalteLesen("HST", werte[i], HST, Lesefehler);
        else if (name == "LIN1")
            LIN1.SetListText(werte[i]);
        else if (name == "LIN2")
            LIN2.SetListText(werte[i]);
        else if (name == "TEXT")
            TEXT = werte[i];
    }
}

void TBarrierefreierSpitzumstieg::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    werte.Clear();
    for (const std::string& name : kopf) {
        if (name == "HST")
            werte.Add(std::to_string(HST));
        else if (name == "LIN1")
            werte.Add(LIN1.GetListText());
        else if (name == "LIN2")
            werte.Add(LIN2.GetListText());
        else if (name == "TEXT")
            werte.Add(TEXT);
        else
            werte.Add(std::string());
    }
}

TBarrierefreieSpitzumstiege::TBarrierefreieSpitzumstiege(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TBarrierefreierSpitzumstieg>) {
    Header.SetSemicolonText("HST;LIN1;LIN2;TEXT");
}

void TBarrierefreieSpitzumstiege::Clear() {
    // The index is dropped before the rows go, so no stored index points past the emptied table.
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

// The index members are changed in const methods, so they must be declared mutable.
void TBarrierefreieSpitzumstiege::IndexVerwerfen() const {
    FIndex.clear();
    FIndexGueltig = false;
}

void TBarrierefreieSpitzumstiege::IndexSicherstellen() const {
    // Besides the flag, only the row count is compared; rows added or removed outside Clear and
    // LoadFromFile also lead to a rebuild.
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
        // The index and HST are checked again per row, so an entry that no longer fits is skipped
        // instead of being read out of range.
        const TBarrierefreierSpitzumstieg* zeile = i < Count() ? Items(i) : nullptr;
        if (!zeile || zeile->HST != hst) continue;
        // The order of the two lines does not matter: a row whose LIN1 contains 5 and whose LIN2
        // contains 7 answers true for (5, 7) and for (7, 5).
        if ((zeile->LIN1.Contains(linie1) && zeile->LIN2.Contains(linie2)) ||
            (zeile->LIN1.Contains(linie2) && zeile->LIN2.Contains(linie1)))
            return true;
    }
    // false when the stop has no row or no row holds the pair.
    return false;
}

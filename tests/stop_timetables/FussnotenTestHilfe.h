#pragma once
// Footnote tables for the stop-timetable tests, built in memory with the footnote records of the system.
#include <memory>
#include <utility>

#include "foundation/listen/IntegerList.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/KomplFussnoten.h"

// Appends a footnote and rebuilds the index; the caller sets further fields on the returned record.
inline TFussnote& FussnoteAnlegen(TFussnoten& tabelle, std::int32_t fn, char buchstabe = 0) {
    auto f = std::make_unique<TFussnote>();
    f->FN = fn;
    f->BU = buchstabe;
    TFussnote& ref = *f;
    tabelle.Add(std::unique_ptr<TQDSRec>(std::move(f)));
    tabelle.IndexNeuAufbauen();
    return ref;
}

// Footnotes 901.. with the early-trip functions 1, 2, 3, 12, 13, 23, 101 and 110: footnote 900 + k is the
// one of function k.
inline void FruhFussnotenAnlegen(TFussnoten& tabelle) {
    for (int k : {1, 2, 3, 12, 13, 23, 101, 110}) FussnoteAnlegen(tabelle, 900 + k).FFF = k;
}

inline void KombinationAnlegen(TKomplFussnoten& tabelle, std::int32_t fn,
                               std::initializer_list<std::int32_t> teile) {
    auto k = std::make_unique<TKomplFussnote>();
    k->FN = fn;
    k->KOMPL = TIntegerList(teile);
    tabelle.Add(std::unique_ptr<TQDSRec>(std::move(k)));
}

/*
 * Keeps one in-memory row per stop with its extra transfer minutes. Every lookup, change and
 * removal finds the row by a linear scan over stop numbers, so the first row for a stop is always
 * the one used.
 */
#include "timetable/umsteigen/UmstZeitErhohungen.h"

const std::array<TQDSFeld<TUmstZeitErhohung>, 3> TUmstZeitErhohung::Felder = {{
    {"", &TUmstZeitErhohung::HSt},
    {"", &TUmstZeitErhohung::Name},
    {"", &TUmstZeitErhohung::Minuten},
}};

TUmstZeitErhohung::TUmstZeitErhohung(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TUmstZeitErhohung::Clear() {
    HSt = 0;
    Name.clear();
    Minuten = 0;
}

TUmstZeitErhohungen::TUmstZeitErhohungen(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TUmstZeitErhohung>) {}

TUmstZeitErhohung* TUmstZeitErhohungen::Items(int index) const {
    return dynamic_cast<TUmstZeitErhohung*>(TQDSTabelle::Items(index));
}

int TUmstZeitErhohungen::IndexOfHSt(std::int32_t hst) const {
    for (int i = 0; i < Count(); ++i) {
        const TUmstZeitErhohung* rec = Items(i);
        if (rec && rec->HSt == hst) return i;
    }
    return -1;
}

std::int32_t TUmstZeitErhohungen::ErhohungFurHSt(std::int32_t hst) const {
    const int i = IndexOfHSt(hst);
    return i >= 0 ? Items(i)->Minuten : 0;
}

void TUmstZeitErhohungen::ErhohungHinzufugen(std::int32_t hst, const std::string& name,
                                             std::int32_t minuten) {
    int i = IndexOfHSt(hst);
    // A new row is created with the table's Tag and this table as owner, then appended; Add
    // returns its position, which is used below.
    if (i < 0) i = Add(std::make_unique<TUmstZeitErhohung>(Tag, this));
    TUmstZeitErhohung* rec = Items(i);
    rec->HSt = hst;
    rec->Name = name;
    // Example: 5 then 3 gives 8; -999 then 4 gives 4; 6 then -999 gives -999.
    if (minuten == TUmstZeitErhohung::KeinUmstieg || rec->Minuten == TUmstZeitErhohung::KeinUmstieg)
        rec->Minuten = minuten;
    else
        rec->Minuten += minuten;
}

void TUmstZeitErhohungen::ErhohungEntfernen(std::int32_t hst) {
    const int i = IndexOfHSt(hst);
    if (i >= 0) FreeAndDelete(i);
}

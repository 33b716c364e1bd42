/*
 * Reads and writes the period list through the generic table base as the columns PER, FARBEBG and
 * TEXT, with DOS conversion switched on. Each record starts from Clear's values. Lookups by
 * position or number fall back to the first period, or to FStandard, a period that is only
 * constructed and so holds PER 0, FARBEBG 15 and an empty TEXT.
 */
#include "timetable/fussnoten/FussnotenPerioden.h"

const std::array<TQDSFeld<TFussnotenPeriode>, 3> TFussnotenPeriode::Felder = {{
    {"PER", &TFussnotenPeriode::PER},
    {"FARBEBG", &TFussnotenPeriode::FARBEBG},
    {"TEXT", &TFussnotenPeriode::TEXT},
}};

TFussnotenPeriode::TFussnotenPeriode(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

std::string TFussnotenPeriode::DisplayText() const {
    return TEXT + " (" + std::to_string(PER) + ")";
}

void TFussnotenPeriode::Clear() {
    PER = 0;
    FARBEBG = 15;
    TEXT.clear();
}

TFussnotenPerioden::TFussnotenPerioden() : TQDSTabelle(0, &QDSRecErzeugen<TFussnotenPeriode>) {
    Header.SetSemicolonText("PER;FARBEBG;TEXT");
    DOSKonvertierung = true;
}

void TFussnotenPerioden::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
}

void TFussnotenPerioden::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

TFussnotenPeriode* TFussnotenPerioden::GetPeriode(int index) const {
    if (Count() == 0) return nullptr;
    // A position outside the list, such as -1 or Count(), yields the first period. Only an empty
    // table yields nullptr.
    if (index < 0 || index >= Count()) index = 0;
    return static_cast<TFussnotenPeriode*>(Items(index));
}

int TFussnotenPerioden::IndexOfPeriode(std::int32_t per) const {
    // The search runs linearly in file order, so when a number appears twice the earlier period is
    // found.
    for (int i = 0; i < Count(); ++i) {
        const auto* p = static_cast<const TFussnotenPeriode*>(Items(i));
        if (p && p->PER == per) return i;
    }
    return -1;
}

TFussnotenPeriode* TFussnotenPerioden::FindPeriode(std::int32_t per) const {
    const int pos = IndexOfPeriode(per);
    return pos >= 0 ? static_cast<TFussnotenPeriode*>(Items(pos)) : nullptr;
}

const TFussnotenPeriode* TFussnotenPerioden::PeriodeOderStandard(std::int32_t per) const {
    const TFussnotenPeriode* p = FindPeriode(per);
    return p ? p : &FStandard;
}

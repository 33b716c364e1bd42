/*
 * Binds the three columns of a route-shortcut row to its members and sets up the table that reads
 * them, with its header text and DOS conversion.
 */
#include "timetable/umsteigen/StreckenAbkurzungen.h"

const std::array<TQDSFeld<TStreckenAbkurzung>, 3> TStreckenAbkurzung::Felder = {{
    {"LINIE1", &TStreckenAbkurzung::LINIE1},
    {"LINIE2", &TStreckenAbkurzung::LINIE2},
    {"ABKSTR", &TStreckenAbkurzung::ABKSTR},
}};

TStreckenAbkurzung::TStreckenAbkurzung(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TStreckenAbkurzung::Clear() {
    LINIE1.clear();
    LINIE2.clear();
    ABKSTR.Clear();
}

TStreckenAbkurzungen::TStreckenAbkurzungen(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TStreckenAbkurzung>) {
    Header.SetSemicolonText("LINIE1;LINIE2;ABKSTR");
    DOSKonvertierung = true;
}

TStreckenAbkurzung* TStreckenAbkurzungen::Items(int index) const {
    // A position past the end falls back to First(); a negative index is passed to
    // TQDSTabelle::Items unchanged.
    if (index >= Count()) return dynamic_cast<TStreckenAbkurzung*>(First());
    return dynamic_cast<TStreckenAbkurzung*>(TQDSTabelle::Items(index));
}

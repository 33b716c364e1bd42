/*
 * Holds records of two line texts, LINIE1 and LINIE2, with a list ABKSTR, read and written column
 * by column through the header LINIE1;LINIE2;ABKSTR. Unlike the other tables, values are taken as
 * they stand, with no quote removal and no recorded read errors.
 */
#include "timetable/StreckenAbkurzungen.h"

#include <algorithm>

TStreckenAbkurzung::TStreckenAbkurzung(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSExemplarRec(tag, tabelle) {
    Clear();
}

void TStreckenAbkurzung::Clear() {
    LINIE1.clear();
    LINIE2.clear();
    ABKSTR.Clear();
}

void TStreckenAbkurzung::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TStreckenAbkurzung*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    LINIE1 = q->LINIE1;
    LINIE2 = q->LINIE2;
    ABKSTR.Assign(q->ABKSTR);
}

void TStreckenAbkurzung::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    Clear();
    // Values without a header column, and unknown columns, are ignored.
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        if (kopf[i] == "LINIE1")
            LINIE1 = werte[i];
        else if (kopf[i] == "LINIE2")
            LINIE2 = werte[i];
        else if (kopf[i] == "ABKSTR")
            ABKSTR.SetListText(werte[i]);
    }
}

void TStreckenAbkurzung::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    // Every header column gets a value, empty for unknown names, keeping the row width.
    werte.Clear();
    for (const std::string& name : kopf) {
        if (name == "LINIE1")
            werte.Add(LINIE1);
        else if (name == "LINIE2")
            werte.Add(LINIE2);
        else if (name == "ABKSTR")
            werte.Add(ABKSTR.GetListText());
        else
            werte.Add(std::string());
    }
}

TStreckenAbkurzungen::TStreckenAbkurzungen(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TStreckenAbkurzung>) {
    Header.SetSemicolonText("LINIE1;LINIE2;ABKSTR");
    DOSKonvertierung = true;
}

TStreckenAbkurzung* TStreckenAbkurzungen::Items(int index) const {
    // An index at or past the end returns First() instead of failing: with 3 records, index 5
    // gives the first one.
    if (index >= Count()) return dynamic_cast<TStreckenAbkurzung*>(First());
    return dynamic_cast<TStreckenAbkurzung*>(TQDSTabelle::Items(index));
}

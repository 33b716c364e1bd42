/*
 * The special-day table: records are made by the TSondertag factory, the DOS switch is set at
 * construction, and loading and saving go straight to the table's file routines. Lookups by STAG
 * scan the rows linearly and go through the checked cast in Items, so rows of another record type
 * never match. Check compares every pair of rows and reports each pair that shares a number.
 */
#include "timetable/kalender/Sondertage.h"

#include "foundation/listen/MyStringList.h"

TSondertag::TSondertag(std::int32_t tag, TQDSTabelle* tabelle) : TQDSExemplarRec(tag, tabelle) {
    Clear();
}

int SondertagVergleich(const TQDSRec* a, const TQDSRec* b) {
    const auto* x = dynamic_cast<const TQDSSondertag*>(a);
    const auto* y = dynamic_cast<const TQDSSondertag*>(b);
    // When a cast fails, a record that is not a special day sorts before one that is, and two such
    // records compare equal: with only a failing, 0 - 1 gives -1.
    if (!x || !y) return (x ? 1 : 0) - (y ? 1 : 0);
    if (x->STAG != y->STAG) return x->STAG < y->STAG ? -1 : 1;
    const int c = x->NAME.compare(y->NAME);
    // The result of compare is folded to -1, 0 or 1, so callers see a plain sign.
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

TSondertage::TSondertage(std::int32_t tag) : TQDSSondertage(tag, &QDSRecErzeugen<TSondertag>) {
    DOSKonvertierung = true;
}

void TSondertage::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
}

void TSondertage::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

int TSondertage::Check(TMyStringList* meldungen) {
    return Check(meldungen, nullptr);
}

int TSondertage::Check(TMyStringList* meldungen, std::vector<TQDSRec*>* datensaetze) {
    if (meldungen) meldungen->Clear();
    if (datensaetze) datensaetze->clear();
    int ergebnis = 0;
    // Each pair is tested, so a number held by k rows gives k(k-1)/2 warnings; three rows with
    // STAG 5 give the pairs 1-2, 1-3 and 2-3.
    for (int n = 0; n < Count(); ++n) {
        for (int m = n + 1; m < Count(); ++m) {
            const TQDSSondertag* a = Items(n);
            TQDSSondertag* b = Items(m);
            // Rows whose cast fails are skipped rather than reported.
            if (!a || !b || a->STAG != b->STAG) continue;
            if (meldungen)
                meldungen->Add("Warnung: " + std::to_string(n + 1) + ". und " + std::to_string(m + 1) +
                               ". Datensatz haben dieselbe Nummer (#BBB" + std::to_string(a->STAG) +
                               "#bbb).");
            // The later record of the pair is stored even without a message list, so both lists
            // stay aligned when both are given.
            if (datensaetze) datensaetze->push_back(b);
            ergebnis = 2;
        }
    }
    return ergebnis;
}

TQDSSondertag* TSondertage::Items(int index) const {
    return dynamic_cast<TQDSSondertag*>(TQDSTabelle::Items(index));
}

int TSondertage::IndexOf(std::int32_t stag) const {
    for (int i = 0; i < Count(); ++i) {
        const TQDSSondertag* rec = Items(i);
        if (rec && rec->STAG == stag) return i;
    }
    return -1;
}

std::string TSondertage::Name(std::int32_t stag) const {
    const int i = IndexOf(stag);
    // Items(i) is not null here because IndexOf only returns positions whose cast succeeded.
    if (i < 0) return "<Sondertag " + std::to_string(stag) + ">";
    return Items(i)->NAME;
}

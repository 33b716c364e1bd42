/*
 * Reads and writes the footnote combinations, each with the columns FN, KOMPL (a list of footnote
 * numbers) and TEXT. Load reports lines whose numbers could not be read only after the whole file
 * has been read, through QDSLesefehlerMelden. FindKombination returns the first record in file
 * order for which KOMPL.IsSubsetOf holds against the given footnote list.
 */
#include "timetable/fussnoten/KomplFussnoten.h"

#include <algorithm>

#include "foundation/listen/MyStringList.h"
#include "foundation/text/Zahltexte.h"
#include "timetable/grund/QDSZeilenPruefung.h"

namespace {

// KOMPL: the whole numbers of a list text in order; an item that is no whole number is left out and noted.
void KomplLesen(TKomplFussnote& r, const char*, const std::string& wert) {
    // KOMPL is cleared first so that rereading a record keeps no earlier numbers. Empty items are
    // skipped without a note.
    r.KOMPL.Clear();
    TMyStringList teile;
    teile.SetListText(wert);
    for (const std::string& teil : teile) {
        if (teil.empty()) continue;
        int zahl = 0;
        // An item that is no whole number is dropped and noted in Lesefehler, while the other
        // numbers still load, so the items 3, x and 5 give KOMPL 3, 5.
        if (GanzeZahlLesen(teil, zahl))
            r.KOMPL.Add(zahl);
        else
            LesefehlerAnhaengen(r.Lesefehler, KeineGanzeZahl("KOMPL", teil));
    }
}

}  // namespace

const std::array<TQDSFeld<TKomplFussnote>, 3> TKomplFussnote::Felder = {{
    {"FN", &TKomplFussnote::FN, &OptionaleGanzzahlSpalte<&TKomplFussnote::FN>},
    {"KOMPL", &TKomplFussnote::KOMPL, &KomplLesen},
    {"TEXT", &TKomplFussnote::TEXT, true},
}};

TKomplFussnote::TKomplFussnote(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

std::string TKomplFussnote::DisplayText() const {
    return KOMPL.GetSpaceText();
}

void TKomplFussnote::Clear() {
    FN = 0;
    KOMPL.Clear();
    TEXT.clear();
    // Lesefehler is cleared as well, so a cleared record carries no reading errors from an earlier
    // line.
    Lesefehler.clear();
}

TKomplFussnoten::TKomplFussnoten() : TQDSTabelle(0, &QDSRecErzeugen<TKomplFussnote>) {
    Header.SetSemicolonText("FN;KOMPL;TEXT");
    DOSKonvertierung = true;
}

void TKomplFussnoten::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
    QDSLesefehlerMelden<TKomplFussnote>(*this, dateiName);
}

void TKomplFussnoten::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

int TKomplFussnoten::IndexOfKombination(const TIntegerList& fussnoten) const {
    // File order decides: when several combinations match, the earliest one wins, even if a later
    // one would match more of the given footnotes.
    for (int i = 0; i < Count(); ++i) {
        const TKomplFussnote* k = GetKomplFussnote(i);
        if (k && k->KOMPL.IsSubsetOf(fussnoten)) return i;
    }
    return -1;
}

TKomplFussnote* TKomplFussnoten::FindKombination(const TIntegerList& fussnoten) const {
    const int pos = IndexOfKombination(fussnoten);
    return pos >= 0 ? GetKomplFussnote(pos) : nullptr;
}

/*
 * Holds a table of combined footnotes, each with a number FN, a list KOMPL of footnote numbers,
 * and a free TEXT. Records are read and written column by column through the header names
 * FN;KOMPL;TEXT. Read errors are collected per record in Lesefehler and reported by Load after the
 * whole file is in. The lookups search for the first record whose KOMPL is a subset of a given
 * footnote list.
 */
#include "timetable/KomplFussnoten.h"

#include <algorithm>

#include "foundation/MyStringList.h"
#include "foundation/Zahltexte.h"
#include "timetable/QDSZeilenPruefung.h"

TKomplFussnote::TKomplFussnote(std::int32_t tag, TQDSTabelle* tabelle) : TQDSExemplarRec(tag, tabelle) {
    Clear();
}

std::string TKomplFussnote::DisplayText() const {
    return KOMPL.GetSpaceText();
}

void TKomplFussnote::Clear() {
    FN = 0;
    KOMPL.Clear();
    TEXT.clear();
    Lesefehler.clear();
}

void TKomplFussnote::Assign(const TQDSRec& quelle) {
    // Lesefehler is neither copied here nor compared in Equals, so two records that differ only in
    // their read errors count as equal.
    const auto* q = dynamic_cast<const TKomplFussnote*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    FN = q->FN;
    KOMPL.Assign(q->KOMPL);
    TEXT = q->TEXT;
}

bool TKomplFussnote::Equals(const TQDSRec& anderer) const {
    const auto* a = dynamic_cast<const TKomplFussnote*>(&anderer);
    if (!a) VergleichsFehler(anderer);
    return FN == a->FN && KOMPL == a->KOMPL && TEXT == a->TEXT;
}

void TKomplFussnote::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    Clear();
    // Values are matched to columns by header name: a value without a header, or a header without
    // a value, is ignored, and unknown column names are skipped.
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        const std::string& name = kopf[i];
        const std::string& wert = werte[i];
        if (name == "FN") {
            OptionaleGanzzahlSpalteLesen("FN", wert, FN, Lesefehler);
        } else if (name == "KOMPL") {
            KOMPL.Clear();
            TMyStringList teile;
            teile.SetListText(wert);
            // Empty parts are skipped, and a part that is not a whole number is reported instead
            // of added, so "3 x 5" gives KOMPL 3,5 and one read error.
            for (const std::string& teil : teile) {
                if (teil.empty()) continue;
                int zahl = 0;
                if (GanzeZahlLesen(teil, zahl))
                    KOMPL.Add(zahl);
                else
                    LesefehlerAnhaengen(Lesefehler, KeineGanzeZahl("KOMPL", teil));
            }
        } else if (name == "TEXT") {
            TEXT = HochkommasEntfernen(wert);
        }
    }
}

void TKomplFussnote::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    // One value is written per header column, in header order, with an empty value for unknown
    // names, so the written row always has as many fields as the header.
    werte.Clear();
    for (const std::string& name : kopf) {
        if (name == "FN")
            werte.Add(std::to_string(FN));
        else if (name == "KOMPL")
            werte.Add(KOMPL.GetSpaceText());
        else if (name == "TEXT")
            werte.Add(TEXT);
        else
            werte.Add(std::string());
    }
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
    // Returns the first match in table order, not the closest one; -1 when no record's KOMPL fits
    // into the list.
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

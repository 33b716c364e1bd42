/*
 * Tables for operators, line-operator rows and stop-timetable rows, each loaded and saved through
 * the table's file routines. The plausibility checks share TBefunde: it empties the caller's lists
 * once, then each warning raises the level to 2 and adds a message and its record at matching
 * positions. Operator lookups search the VU index by binary search when the index covers every
 * row, and otherwise scan the table. The other two tables are searched linearly.
 */
#include "timetable/linien/Betreiber.h"

#include <algorithm>

#include "foundation/listen/IntegerList.h"
#include "timetable/linien/Linien.h"

namespace {

// The sign of a comparison as -1, 0 or 1; a compare result of 17 gives 1.
int Vorzeichen(int wert) {
    return (wert > 0) - (wert < 0);
}

// The findings of a plausibility check: the messages and, when asked for, the record of each message.
class TBefunde {
public:
    // Both output lists are emptied here, so each check starts from nothing even when it finds
    // nothing.
    TBefunde(TMyStringList* meldungen, std::vector<TQDSRec*>* datensaetze)
        : FMeldungen(meldungen), FDatensaetze(datensaetze) {
        if (FMeldungen) FMeldungen->Clear();
        if (FDatensaetze) FDatensaetze->clear();
    }
    void Warnung(std::string text, TQDSRec* rec) {
        // The level only rises: it is 0 until the first warning and 2 from then on.
        FStufe = std::max(FStufe, 2);
        if (FMeldungen) FMeldungen->Add(std::move(text));
        // The record is pushed whether or not messages are collected, so position k of both lists
        // refers to the same finding.
        if (FDatensaetze) FDatensaetze->push_back(rec);
    }
    int Stufe() const { return FStufe; }

private:
    TMyStringList* FMeldungen;
    std::vector<TQDSRec*>* FDatensaetze;
    int FStufe = 0;
};

}  // namespace

// ---- TVerkehrsunternehmenListe ----

TVerkehrsunternehmenListe::TVerkehrsunternehmenListe() {
    DOSKonvertierung = true;
    IdxInit({&VUVergleich});
}

int TVerkehrsunternehmenListe::VUVergleich(const TVerkehrsunternehmen* a, const TVerkehrsunternehmen* b) {
    return Vorzeichen(a->VU.compare(b->VU));
}

void TVerkehrsunternehmenListe::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
    // After both calls, table positions follow VU order, and the index length equals Count, which
    // is what IndexOfVU needs for its binary search.
    IdxSortAll();
    // Sorting the table rebuilds the index as well.
    Sort(&VUVergleich);
}

void TVerkehrsunternehmenListe::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

int TVerkehrsunternehmenListe::Check(TMyStringList* meldungen) {
    return Check(meldungen, nullptr);
}

int TVerkehrsunternehmenListe::Check(TMyStringList* meldungen, std::vector<TQDSRec*>* datensaetze) {
    TBefunde befunde(meldungen, datensaetze);
    for (int i = 0; i < Count(); ++i) {
        const TVerkehrsunternehmen* rec = GetVU(i);
        const std::string n = std::to_string(i + 1);
        // A row without a code is left out of the pair test, so two codeless rows give two
        // separate warnings and no duplicate warning.
        if (rec->VU.empty()) {
            befunde.Warnung("Warnung: " + n + ". Datensatz hat kein internes Kürzel.", GetVU(i));
            continue;
        }
        // A code in rows 1, 2 and 3 gives three warnings (1-2, 1-3, 2-3), each naming the later
        // row.
        for (int j = i + 1; j < Count(); ++j) {
            if (GetVU(j)->VU != rec->VU) continue;
            befunde.Warnung("Warnung: " + n + ". und " + std::to_string(j + 1) +
                                ". Datensatz haben dasselbe Kürzel (#BBB" + rec->VU + "#bbb).",
                            GetVU(j));
        }
    }
    return befunde.Stufe();
}

int TVerkehrsunternehmenListe::IndexOfVU(std::string_view vu) const {
    const TIntegerList* index = IdxGetIndex(&VUVergleich);
    // An index whose length differs from the row count is treated as stale, and the scan returns
    // the first row with that code.
    if (!index || index->Count() != Count()) {
        // Only the table's own loading keeps the index current; a stale one is never searched.
        for (int i = 0; i < Count(); ++i)
            if (GetVU(i)->VU == vu) return i;
        return -1;
    }
    const auto& positionen = index->Werte();
    // The positions are ordered by VU through VUVergleich, which orders like the comparison of
    // string views used here, so lower_bound finds the first position whose code is not less than
    // vu.
    const auto it = std::lower_bound(
        positionen.begin(), positionen.end(), vu,
        [this](std::int32_t pos, std::string_view code) { return std::string_view(GetVU(pos)->VU) < code; });
    // lower_bound may land on the next greater code; searching "B" among "A" and "C" lands on "C",
    // and this check turns that into -1.
    if (it == positionen.end() || GetVU(*it)->VU != vu) return -1;
    return *it;
}

TVerkehrsunternehmen* TVerkehrsunternehmenListe::FindVU(std::string_view vu) const {
    const int pos = IndexOfVU(vu);
    return pos >= 0 ? GetVU(pos) : nullptr;
}

std::string TVerkehrsunternehmenListe::KontaktTexte() const {
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        const TVerkehrsunternehmen* vu = GetVU(i);
        // Two carriage returns come before every block except the first, which leaves a blank line
        // between operators.
        if (i > 0) text += "\r\r";
        text += vu->NAME;
        const auto zeile = [&text](const std::string& vorspann, const std::string& wert) {
            // An empty field is left out together with its label.
            if (!wert.empty()) text += "\r" + vorspann + wert;
        };
        zeile("", vu->STRASSE);
        zeile("", vu->ORT);
        zeile("Telefon: ", vu->TEL);
        zeile("Telefax: ", vu->FAX);
        zeile("E-Mail: ", vu->EMAIL);
        zeile("Internet: ", vu->WWW);
    }
    return text;
}

std::string TVerkehrsunternehmenListe::AbkurzungenText() const {
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        // A blank comes before every entry but the first, so an empty ABK still produces its
        // separator, and two blanks appear side by side.
        if (i > 0) text += ' ';
        text += GetVU(i)->ABK;
    }
    return text;
}

void TVerkehrsunternehmenListe::AuswahlKopieren(const TMyStringList& codes, TQDSTabelle* ziel) const {
    if (!ziel) return;
    ziel->Clear();
    for (const std::string& code : codes) {
        const TVerkehrsunternehmen* vu = FindVU(code);
        if (!vu) continue;
        // The copy is made with the target's Tag and owner, then takes the fields through Assign;
        // a code given twice is copied twice.
        std::unique_ptr<TQDSRec> kopie = vu->NeuesExemplar(ziel->Tag, ziel);
        kopie->Assign(*vu);
        ziel->Add(std::move(kopie));
    }
    // The target's indexes are rebuilt once, after all copies have been added.
    ziel->IdxSortAll();
}

// ---- TLinienVerkehrsunternehmen ----

const std::array<TQDSFeld<TLinienVerkehrsunternehmen>, 2> TLinienVerkehrsunternehmen::Felder = {{
    {"LINIE", &TLinienVerkehrsunternehmen::LINIE},
    {"VU", &TLinienVerkehrsunternehmen::VU},
}};

TLinienVerkehrsunternehmen::TLinienVerkehrsunternehmen(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSFelderRec(tag, tabelle) {
    Clear();
}

std::string TLinienVerkehrsunternehmen::DisplayText() const {
    return "Linie " + LINIE;
}

void TLinienVerkehrsunternehmen::Clear() {
    LINIE.clear();
    VU.Clear();
}

// ---- TLinienVerkehrsunternehmenListe ----

TLinienVerkehrsunternehmenListe::TLinienVerkehrsunternehmenListe()
    : TQDSTabelle(0, &QDSRecErzeugen<TLinienVerkehrsunternehmen>) {
    Header.SetSemicolonText("LINIE;VU");
    DOSKonvertierung = true;
}

void TLinienVerkehrsunternehmenListe::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
}

void TLinienVerkehrsunternehmenListe::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

int TLinienVerkehrsunternehmenListe::Check(TMyStringList* meldungen) {
    return Check(meldungen, nullptr);
}

int TLinienVerkehrsunternehmenListe::Check(TMyStringList* meldungen, std::vector<TQDSRec*>* datensaetze) {
    TBefunde befunde(meldungen, datensaetze);
    for (int i = 0; i < Count(); ++i) {
        const TLinienVerkehrsunternehmen* rec = Items(i);
        for (int j = i + 1; j < Count(); ++j) {
            TLinienVerkehrsunternehmen* spaeter = Items(j);
            // Lines must be byte-equal to count as repeats; case and blanks matter.
            if (spaeter->LINIE != rec->LINIE) continue;
            befunde.Warnung("Warnung: " + std::to_string(i + 1) + ". und " + std::to_string(j + 1) +
                                ". Datensatz haben dieselbe Linie (#BBB" + rec->LINIE + "#bbb).",
                            spaeter);
        }
    }
    return befunde.Stufe();
}

TLinienVerkehrsunternehmen* TLinienVerkehrsunternehmenListe::Items(int index) const {
    if (IsEmpty()) return nullptr;
    // A position past the end falls back to the first row; a negative position is passed on
    // unchanged.
    if (index >= Count()) index = 0;
    return static_cast<TLinienVerkehrsunternehmen*>(TQDSTabelle::Items(index));
}

int TLinienVerkehrsunternehmenListe::LinienVUVergleich(const TLinienVerkehrsunternehmen* a,
                                                       const TLinienVerkehrsunternehmen* b) {
    // Without the global line list, every pair compares equal.
    if (!Linienliste) return 0;
    return Linienliste->VergleicheNachNummer(a->LINIE, b->LINIE);
}

// ---- THStPlanVULinie ----

const std::array<TQDSFeld<THStPlanVULinie>, 6> THStPlanVULinie::Felder = {{
    {"LINIEN", &THStPlanVULinie::LINIEN},
    {"LOGOLINKS", &THStPlanVULinie::LOGOLINKS},
    {"LOGORECHTS", &THStPlanVULinie::LOGORECHTS},
    {"LOGOINFO", &THStPlanVULinie::LOGOINFO},
    {"TEXTOBEN", &THStPlanVULinie::TEXTOBEN},
    {"TEXTUNTEN", &THStPlanVULinie::TEXTUNTEN},
}};

THStPlanVULinie::THStPlanVULinie(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

std::string THStPlanVULinie::DisplayText() const {
    return LOGOLINKS + "/" + LOGORECHTS;
}

void THStPlanVULinie::Clear() {
    LINIEN.Clear();
    for (std::string* feld : {&LOGOLINKS, &LOGORECHTS, &LOGOINFO, &TEXTOBEN, &TEXTUNTEN}) feld->clear();
}

// ---- THStPlanVULinien ----

THStPlanVULinien::THStPlanVULinien() : TQDSTabelle(0, &QDSRecErzeugen<THStPlanVULinie>) {
    // The header lists LINIEN last, so its column order differs from the order of Felder.
    Header.SetSemicolonText("LOGOLINKS;LOGORECHTS;LOGOINFO;TEXTOBEN;TEXTUNTEN;LINIEN");
}

void THStPlanVULinien::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
}

void THStPlanVULinien::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

THStPlanVULinie* THStPlanVULinien::Items(int index) const {
    if (IsEmpty()) return nullptr;
    if (index >= Count()) index = 0;
    return static_cast<THStPlanVULinie*>(TQDSTabelle::Items(index));
}

int THStPlanVULinien::IndexOfLinie(std::string_view linie) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->LINIEN.Contains(linie)) return i;
    return -1;
}

THStPlanVULinie* THStPlanVULinien::ZeileZurLinie(std::string_view linie) const {
    const int pos = IndexOfLinie(linie);
    return pos >= 0 ? Items(pos) : nullptr;
}

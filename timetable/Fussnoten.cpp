/*
 * Defines footnote records and the table of them, with their file columns matched by name. Each
 * footnote carries a number FN, a letter BU, texts and carry-over footnotes FMF/FSA/FSO. It also
 * has two restricted sections, each made of a from/to stop pair (VH/BH) and an operating-day
 * expression (ST) with a negation flag. The operating-day expressions go from file text to token
 * lists and back through the three Betriebstage functions, and one of them also builds the display
 * form. The table keeps an index sorted by FN that Load rebuilds after reading; lookups by number
 * use it only while it matches the record count. Check reports incomplete sections and duplicate
 * numbers as warnings.
 */
#include "timetable/Fussnoten.h"

#include <algorithm>
#include <string_view>

#include "foundation/Codepage.h"
#include "foundation/Fehler.h"
#include "foundation/TextHelfer.h"
#include "foundation/Zahltexte.h"
#include "timetable/BetriebstageFormel.h"
#include "timetable/QDSZeilenPruefung.h"

namespace {

constexpr const char* kFussnotenKopf =
    "FN;BU;FFF;FMF;FSA;FSO;FARBEFG;ST1;VH1;BH1;ST2;VH2;BH2;PER;TEXT;SPECTEXT";
constexpr const char* kGedankenstrich = "\x96";  // en dash in Windows-1252

// These characters become tokens of their own even when written without blanks, as in "1&!2".
bool IstOperator(char c) {
    return c == '!' || c == '&' || c == '(' || c == ')' || c == '~';
}

// The integer text of a column that is written only when it differs from its default.
std::string ZahlOhneVorgabe(std::int32_t wert, std::int32_t vorgabe) {
    // Default values are written as empty cells. For example, FMF equal to KeinUbertrag gives ""
    // and FMF 7 gives "7".
    return wert == vorgabe ? std::string() : std::to_string(wert);
}

}  // namespace

// ---- Operating-day expressions in text form ----

void BetriebstageTextLesen(const std::string& text, TIntegerList& tokens, bool& negation) {
    // Trace for "~(1&!2)": blanks are put around each operator, giving "~ ( 1 & ! 2 )". The list
    // then yields KlammerAuf, 1, Und, Nicht, 2, KlammerZu, and "~" sets negation instead of adding
    // a token.
    tokens.Clear();
    negation = false;
    std::string getrennt;
    getrennt.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!IstOperator(c)) {
            getrennt.push_back(c);
            continue;
        }
        // A blank is added only where none is already present, so text that already has blanks is
        // not padded twice.
        if (!getrennt.empty() && getrennt.back() != ' ') getrennt.push_back(' ');
        getrennt.push_back(c);
        if (i + 1 < text.size() && text[i + 1] != ' ') getrennt.push_back(' ');
    }
    TMyStringList teile;
    teile.SetListText(getrennt);
    for (const std::string& teil : teile) {
        if (teil == "&")
            tokens.Add(Betriebstage::Und);
        else if (teil == "(")
            tokens.Add(Betriebstage::KlammerAuf);
        else if (teil == ")")
            tokens.Add(Betriebstage::KlammerZu);
        else if (teil == "!")
            tokens.Add(Betriebstage::Nicht);
        else if (teil == "~")
            negation = true;
        else if (int zahl = 0; GanzeZahlLesen(teil, zahl))
            tokens.Add(zahl);
    }
}

// Writes the inverse of BetriebstageTextLesen. A "~" always comes first, wherever it stood in the
// text that was read.
std::string BetriebstageTextSchreiben(const TIntegerList& tokens, bool negation) {
    TMyStringList teile;
    if (negation) teile.Add("~");
    for (const std::int32_t token : tokens) {
        switch (token) {
            case Betriebstage::Und:
                teile.Add("&");
                break;
            case Betriebstage::KlammerAuf:
                teile.Add("(");
                break;
            case Betriebstage::KlammerZu:
                teile.Add(")");
                break;
            case Betriebstage::Nicht:
                teile.Add("!");
                break;
            default:
                teile.Add(std::to_string(token));
                break;
        }
    }
    return teile.GetListText();
}

// Trace for tokens (, 1, &, !, 2, ) with negation gives "–[(1 & !2 )]". Each number and ")" adds a
// trailing blank, and only the last one is trimmed.
std::string BetriebstageAnzeigeText(const TIntegerList& tokens, bool negation) {
    std::string text;
    if (negation) text = std::string(kGedankenstrich) + "[";
    for (const std::int32_t token : tokens) {
        switch (token) {
            case Betriebstage::Und:
                text += "& ";
                break;
            case Betriebstage::KlammerAuf:
                text += "(";
                break;
            case Betriebstage::KlammerZu:
                text += ") ";
                break;
            case Betriebstage::Nicht:
                text += "!";
                break;
            default:
                // A negative token is shown with a leading en dash instead of "-". The 64-bit cast
                // keeps the negation of the lowest 32-bit value from overflowing.
                if (token < 0)
                    text += kGedankenstrich + std::to_string(-static_cast<std::int64_t>(token)) + " ";
                else
                    text += std::to_string(token) + " ";
                break;
        }
    }
    // Only blanks are trimmed: the en dash of a negated expression stays.
    const std::size_t anfang = text.find_first_not_of(' ');
    // Text made only of blanks becomes empty rather than reaching substr with npos.
    text = anfang == std::string::npos ? std::string()
                                       : text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
    if (negation) text += "]";
    return text;
}

// ---- TFussnote ----

TFussnote::TFussnote(std::int32_t tag, TQDSTabelle* tabelle) : TQDSExemplarRec(tag, tabelle) {
    Clear();
}

TFussnote::~TFussnote() = default;

std::string TFussnote::DisplayText() const {
    return std::to_string(FN);
}

// The date list is dropped as well, so a record reused for a new row keeps no list parsed from the
// previous one.
void TFussnote::Clear() {
    FN = 0;
    BU = 0;
    TEXT.clear();
    SPECTEXT.clear();
    VH1 = 0;
    BH1 = 0;
    Negation1 = false;
    ST1.Clear();
    VH2 = 0;
    BH2 = 0;
    Negation2 = false;
    ST2.Clear();
    FARBEFG = StandardFarbe;
    FMF = KeinUbertrag;
    FSA = KeinUbertrag;
    FSO = KeinUbertrag;
    FFF = 0;
    PER = 0;
    Lesefehler.clear();
    FDatumsliste.reset();
}

// Lesefehler is not copied. The date list is reset rather than copied, so the copy has none even
// when the source has one.
void TFussnote::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TFussnote*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    if (q == this) return;
    FN = q->FN;
    BU = q->BU;
    TEXT = q->TEXT;
    SPECTEXT = q->SPECTEXT;
    VH1 = q->VH1;
    BH1 = q->BH1;
    Negation1 = q->Negation1;
    ST1.Assign(q->ST1);
    VH2 = q->VH2;
    BH2 = q->BH2;
    Negation2 = q->Negation2;
    ST2.Assign(q->ST2);
    FARBEFG = q->FARBEFG;
    FMF = q->FMF;
    FSA = q->FSA;
    FSO = q->FSO;
    FFF = q->FFF;
    PER = q->PER;
    FDatumsliste.reset();
}

// Compares every file column and the negation flags; Lesefehler and the parsed date list are left
// out.
bool TFussnote::Equals(const TQDSRec& anderer) const {
    const auto* a = dynamic_cast<const TFussnote*>(&anderer);
    if (!a) VergleichsFehler(anderer);
    return FN == a->FN && BU == a->BU && TEXT == a->TEXT && SPECTEXT == a->SPECTEXT && VH1 == a->VH1 &&
           BH1 == a->BH1 && Negation1 == a->Negation1 && ST1 == a->ST1 && VH2 == a->VH2 && BH2 == a->BH2 &&
           Negation2 == a->Negation2 && ST2 == a->ST2 && FARBEFG == a->FARBEFG && FMF == a->FMF &&
           FSA == a->FSA && FSO == a->FSO && FFF == a->FFF && PER == a->PER;
}

void TFussnote::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    Clear();
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        const std::string& name = kopf[i];
        const std::string& wert = werte[i];
        if (name == "FN")
            OptionaleGanzzahlSpalteLesen("FN", wert, FN, Lesefehler);
        else if (name == "BU") {
            const std::string_view b = GetrimmtSicht(wert);
            // Only an uppercase ASCII first character is kept after trimming. "AB" gives 'A',
            // while "b", "1" and "" give 0.
            BU = (!b.empty() && b.front() >= 'A' && b.front() <= 'Z') ? b.front() : 0;
        } else if (name == "FFF")
            OptionaleGanzzahlSpalteLesen("FFF", wert, FFF, Lesefehler);
        else if (name == "FMF")
            OptionaleGanzzahlSpalteLesen("FMF", wert, FMF, Lesefehler);
        else if (name == "FSA")
            OptionaleGanzzahlSpalteLesen("FSA", wert, FSA, Lesefehler);
        else if (name == "FSO")
            OptionaleGanzzahlSpalteLesen("FSO", wert, FSO, Lesefehler);
        else if (name == "FARBEFG")
            OptionaleGanzzahlSpalteLesen("FARBEFG", wert, FARBEFG, Lesefehler);
        else if (name == "ST1")
            BetriebstageTextLesen(wert, ST1, Negation1);
        else if (name == "VH1")
            OptionaleGanzzahlSpalteLesen("VH1", wert, VH1, Lesefehler);
        else if (name == "BH1")
            OptionaleGanzzahlSpalteLesen("BH1", wert, BH1, Lesefehler);
        else if (name == "ST2")
            BetriebstageTextLesen(wert, ST2, Negation2);
        else if (name == "VH2")
            OptionaleGanzzahlSpalteLesen("VH2", wert, VH2, Lesefehler);
        else if (name == "BH2")
            OptionaleGanzzahlSpalteLesen("BH2", wert, BH2, Lesefehler);
        else if (name == "PER")
            OptionaleGanzzahlSpalteLesen("PER", wert, PER, Lesefehler);
        else if (name == "TEXT")
            TEXT = OemZuAnsi(wert);
        else if (name == "SPECTEXT")
            SPECTEXT = OemZuAnsi(wert);
    }
    // Runs after the loop, when the whole row including TEXT has been read. The list is parsed
    // from TEXT without its first character.
    if (IstDatumsliste()) {
        FDatumsliste = std::make_unique<TDateList>();
        try {
            FDatumsliste->AusdruckLesen(TEXT.substr(1));
        } catch (const EQdException& e) {
            // The list stays empty, so the footnote's trips run on no day rather than on every day.
            FDatumsliste->Clear();
            LesefehlerAnhaengen(Lesefehler, "Fußnote " + std::to_string(FN) + ": " + e.Message);
        }
    }
}

void TFussnote::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    werte.Clear();
    // Unknown column names get empty text, so the row matches the header column for column.
    for (int i = 0; i < kopf.Count(); ++i) {
        const std::string& name = kopf[i];
        std::string text;
        if (name == "FN")
            text = std::to_string(FN);
        else if (name == "BU")
            text = BU ? std::string(1, BU) : std::string();
        else if (name == "FFF")
            text = ZahlOhneVorgabe(FFF, 0);
        else if (name == "FMF")
            text = ZahlOhneVorgabe(FMF, KeinUbertrag);
        else if (name == "FSA")
            text = ZahlOhneVorgabe(FSA, KeinUbertrag);
        else if (name == "FSO")
            text = ZahlOhneVorgabe(FSO, KeinUbertrag);
        else if (name == "FARBEFG")
            text = ZahlOhneVorgabe(FARBEFG, StandardFarbe);
        else if (name == "ST1")
            text = BetriebstageTextSchreiben(ST1, Negation1);
        else if (name == "VH1")
            text = ZahlOhneVorgabe(VH1, 0);
        else if (name == "BH1")
            text = ZahlOhneVorgabe(BH1, 0);
        else if (name == "ST2")
            text = BetriebstageTextSchreiben(ST2, Negation2);
        else if (name == "VH2")
            text = ZahlOhneVorgabe(VH2, 0);
        else if (name == "BH2")
            text = ZahlOhneVorgabe(BH2, 0);
        else if (name == "PER")
            text = ZahlOhneVorgabe(PER, 0);
        else if (name == "TEXT")
            text = AnsiZuOem(TEXT);
        else if (name == "SPECTEXT")
            text = AnsiZuOem(SPECTEXT);
        werte.Add(std::move(text));
    }
}

// For date-list footnotes the first character of TEXT is left out of the shown text.
std::string TFussnote::GetText() const {
    return IstDatumsliste() ? TEXT.substr(1) : TEXT;
}

std::string TFussnote::GetSpecTextOderText() const {
    return SPECTEXT.empty() ? TEXT : SPECTEXT;
}

// Days 1, 2 and 3 map to FMF, FSA and FSO; any other day gives KeinUbertrag.
std::int32_t TFussnote::UbertragFussnote(int verkehrstag) const {
    switch (verkehrstag) {
        case 1:
            return FMF;
        case 2:
            return FSA;
        case 3:
            return FSO;
        default:
            return KeinUbertrag;
    }
}

// ---- TFussnoten ----

TFussnoten::TFussnoten() : TQDSTabelle(0, &QDSRecErzeugen<TFussnote>) {
    Header.SetSemicolonText(kFussnotenKopf);
    // Registers FNVergleich as the only index, which IndexOf looks up by the same function.
    IdxInit({&FNVergleich});
}

int TFussnoten::FNVergleich(const TFussnote* a, const TFussnote* b) {
    // Three-way comparison without subtraction, so extreme numbers cannot overflow. For example, 5
    // against 3 gives 1 - 0 = 1.
    return (a->FN > b->FN) - (a->FN < b->FN);
}

void TFussnoten::IndexNeuAufbauen() {
    IdxSortAll();
}

void TFussnoten::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
    // The index is rebuilt right after reading, since IndexOf falls back to a linear scan whenever
    // index and list differ in size.
    IndexNeuAufbauen();
    QDSLesefehlerMelden<TFussnote>(*this, dateiName);
}

void TFussnoten::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

int TFussnoten::Check(TMyStringList* meldungen) {
    return Check(meldungen, nullptr);
}

// Returns 0 when everything passes and 2 when there is any warning. When both output lists are
// given, the n-th message belongs to the n-th record, because both are filled together.
int TFussnoten::Check(TMyStringList* meldungen, std::vector<TQDSRec*>* datensaetze) {
    if (meldungen) meldungen->Clear();
    if (datensaetze) datensaetze->clear();
    int stufe = 0;
    const auto warnung = [&](std::string text, TFussnote* rec) {
        stufe = 2;
        if (meldungen) meldungen->Add(std::move(text));
        if (datensaetze) datensaetze->push_back(rec);
    };
    const auto abschnittPruefen = [&](TFussnote* f, const std::string& n, std::int32_t vh, std::int32_t bh,
                                      const TIntegerList& st, const char* welcher) {
        const std::string abschnitt = std::string(welcher) + " eingeschränkten Abschnitt";
        // For example, VH1 = 12 and BH1 = 0 gives the first warning, while VH1 = BH1 = 0 means an
        // unrestricted section and gives none.
        if (vh != 0 && bh == 0)
            warnung("Warnung: Im " + n + ". Datensatz ist im " + abschnitt +
                        " keine Bis-Haltestelle eingetragen (d. h. Abschnitt gilt bis zum Ende der Fahrt).",
                    f);
        if (vh == 0 && bh != 0)
            warnung("Warnung: Im " + n + ". Datensatz ist im " + abschnitt +
                        " keine Von-Haltestelle eingetragen (d. h. Abschnitt gilt ab dem Beginn der Fahrt).",
                    f);
        if (vh != 0 && bh != 0 && st.IsEmpty())
            warnung("Warnung: Im " + n + ". Datensatz keine Betriebstage für " + std::string(welcher) +
                        " eingeschränkten Abschnitt angegeben.",
                    f);
    };
    for (int i = 0; i < Count(); ++i) {
        auto* f = dynamic_cast<TFussnote*>(Items(i));
        if (!f) continue;
        // Record numbers in messages start at 1.
        const std::string n = std::to_string(i + 1);
        abschnittPruefen(f, n, f->VH1, f->BH1, f->ST1, "ersten");
        abschnittPruefen(f, n, f->VH2, f->BH2, f->ST2, "zweiten");
    }
    // Every pair is compared, so three records with the same FN give warnings for 1/2, 1/3 and
    // 2/3, each pointing at the later record.
    for (int i = 0; i < Count(); ++i) {
        const auto* f = dynamic_cast<const TFussnote*>(Items(i));
        if (!f) continue;
        for (int j = i + 1; j < Count(); ++j) {
            auto* g = dynamic_cast<TFussnote*>(Items(j));
            if (!g || g->FN != f->FN) continue;
            warnung("Warnung: " + std::to_string(i + 1) + ". und " + std::to_string(j + 1) +
                        ". Datensatz haben dieselbe Fußnotennummer (#BBB" + std::to_string(f->FN) + "#bbb).",
                    g);
        }
    }
    return stufe;
}

TFussnote* TFussnoten::GetFussnote(int index) const {
    if (Count() == 0) return nullptr;
    // An index out of range falls back to the first record; only an empty table gives nullptr.
    if (index < 0 || index >= Count()) index = 0;
    return static_cast<TFussnote*>(Items(index));
}

int TFussnoten::IndexOf(std::int32_t fn) const {
    const TIntegerList* index = IdxGetIndex(&FNVergleich);
    // When the counts differ, the index is taken as stale and only the linear scan is used.
    if (!index || index->Count() != Count()) {
        // A stale index (the list changed without a rebuild) is never searched.
        for (int i = 0; i < Count(); ++i) {
            const auto* f = static_cast<const TFussnote*>(Items(i));
            if (f && f->FN == fn) return i;
        }
        return -1;
    }
    const auto& positionen = index->Werte();
    const auto it =
        std::lower_bound(positionen.begin(), positionen.end(), fn, [this](std::int32_t pos, std::int32_t k) {
            return static_cast<const TFussnote*>(Items(pos))->FN < k;
        });
    if (it == positionen.end() || static_cast<const TFussnote*>(Items(*it))->FN != fn) return -1;
    return *it;
}

TFussnote* TFussnoten::FindFussnote(std::int32_t fn) const {
    const int pos = IndexOf(fn);
    return pos >= 0 ? static_cast<TFussnote*>(Items(pos)) : nullptr;
}

const TFussnote* TFussnoten::FussnoteOderStandard(std::int32_t fn) const {
    const TFussnote* f = FindFussnote(fn);
    // Never returns null: an unknown number gets the table's FStandard record.
    return f ? f : &FStandard;
}

char TFussnoten::Buchstabe(std::int32_t fn) const {
    const TFussnote* f = FindFussnote(fn);
    // 0 means the number is unknown or its footnote has no letter.
    return f ? f->BU : 0;
}

// Returns the first footnote in table order whose FFF equals n. Because Clear leaves FFF at 0, n =
// 0 matches any record without that column. When no footnote matches it throws instead of
// returning a value.
std::int32_t TFussnoten::FussnoteMitFruhFunktion(std::int32_t n) const {
    for (int i = 0; i < Count(); ++i) {
        const auto* f = static_cast<const TFussnote*>(Items(i));
        if (f && f->FFF == n) return f->FN;
    }
    throw ERangeError(
        "Keine Fußnote mit Früh-Funktionalität " + std::to_string(n) +
        " gefunden. Spätfahrten können beim Übertrag auf einen anderen Verkehrstag keine passenden "
        "Fußnoten bekommen. Erstellung des Fahrplans im 0 Uhr-Format nicht möglich.");
}

/*
 * Holds the footnote table. Each footnote has a number FN, an optional letter, texts, carry-over
 * footnotes for other day types, up to two stop sections restricted by operating-day expressions,
 * a colour and a period value. Expressions are token lists of numbers and Betriebstage operator
 * codes. Their text form separates operators with blanks and may carry "~" for negation.
 * TFussnoten loads the file and rebuilds a sort index by FN, which IndexOf searches by binary
 * search while the index matches the list. It also checks sections and duplicate numbers, and a
 * TEXT for which IstDatumsliste holds is parsed into a date list on reading.
 */
#include "timetable/fussnoten/Fussnoten.h"

#include <algorithm>
#include <string_view>

#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "timetable/grund/QDSZeilenPruefung.h"
#include "timetable/kalender/BetriebstageFormel.h"

namespace {

// The order follows Felder, leaving out its two nameless negation entries.
constexpr const char* kFussnotenKopf =
    "FN;BU;FFF;FMF;FSA;FSO;FARBEFG;ST1;VH1;BH1;ST2;VH2;BH2;PER;TEXT;SPECTEXT";
constexpr const char* kGedankenstrich = "\x96";  // en dash in Windows-1252

// '~' is split off like an operator, but it becomes the negation flag, not a token.
bool IstOperator(char c) {
    return c == '!' || c == '&' || c == '(' || c == ')' || c == '~';
}

}  // namespace

// ---- Operating-day expressions in text form ----

void BetriebstageTextLesen(const std::string& text, TIntegerList& tokens, bool& negation) {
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
        // Blanks go around every operator, so "3&(4!5)" becomes "3 & ( 4 ! 5 )". Operators written
        // without blanks still end up as parts of their own.
        if (!getrennt.empty() && getrennt.back() != ' ') getrennt.push_back(' ');
        getrennt.push_back(c);
        if (i + 1 < text.size() && text[i + 1] != ' ') getrennt.push_back(' ');
    }
    TMyStringList teile;
    teile.SetListText(getrennt);
    // Parts that are neither operators nor integers are dropped without a message. A "~" anywhere
    // in the text sets the flag, and repeated ones still give just true.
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

std::string BetriebstageTextSchreiben(const TIntegerList& tokens, bool negation) {
    TMyStringList teile;
    // "~" is written in front, and the reader accepts it anywhere, so a written text reads back to
    // the same tokens and flag.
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

std::string BetriebstageAnzeigeText(const TIntegerList& tokens, bool negation) {
    std::string text;
    // A negated expression is shown wrapped in the en dash, "[" and "]".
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
                // A negative number is shown with the en dash instead of a minus: -5 becomes the
                // dash, "5" and a blank. Widening to 64 bits lets the lowest int32 be negated
                // without overflow.
                if (token < 0)
                    text += kGedankenstrich + std::to_string(-static_cast<std::int64_t>(token)) + " ";
                else
                    text += std::to_string(token) + " ";
                break;
        }
    }
    // Only blanks are trimmed: the en dash of a negated expression stays.
    const std::size_t anfang = text.find_first_not_of(' ');
    // For the tokens 3, Und, KlammerAuf, 4, KlammerZu the text "3 & (4 ) " is trimmed to "3 & (4
    // )".
    text = anfang == std::string::npos ? std::string()
                                       : text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
    if (negation) text += "]";
    return text;
}

// ---- TFussnote ----

namespace {

// The integer text of a column that is written only when it differs from its default.
template <std::int32_t TFussnote::*Feld, std::int32_t Vorgabe>
std::string ZahlOhneVorgabe(const TFussnote& r) {
    // With FMF at KeinUebertrag the column stays empty. Any other value is written as its decimal
    // text.
    return r.*Feld == Vorgabe ? std::string() : std::to_string(r.*Feld);
}

template <std::int32_t TFussnote::*Feld, std::int32_t Vorgabe>
constexpr TQDSFeld<TFussnote> ZahlFeld(const char* name) {
    // Pairs the reader of optional integer columns with the writer that leaves out the default.
    return {name, Feld, &OptionaleGanzzahlSpalte<Feld>, &ZahlOhneVorgabe<Feld, Vorgabe>};
}

// An operating-day expression and its negation flag in one column.
template <TIntegerList TFussnote::*Tokens, bool TFussnote::*Negation>
constexpr TQDSFeld<TFussnote> BetriebstageFeld(const char* name) {
    // The field is registered under the token list, but its reader fills both the tokens and the
    // negation flag from one text, and its writer puts both back into it.
    return {name, Tokens,
            [](TFussnote& r, const char*, const std::string& w) {
                BetriebstageTextLesen(w, r.*Tokens, r.*Negation);
            },
            [](const TFussnote& r) { return BetriebstageTextSchreiben(r.*Tokens, r.*Negation); }};
}

template <std::string TFussnote::*Feld>
constexpr TQDSFeld<TFussnote> DOSTextFeld(const char* name) {
    // Converted by OemZuAnsi on reading and by AnsiZuOem on writing, so the stored member and the
    // file text go through different conversions.
    return {name, Feld, [](TFussnote& r, const char*, const std::string& w) { r.*Feld = OemZuAnsi(w); },
            [](const TFussnote& r) { return AnsiZuOem(r.*Feld); }};
}

}  // namespace

// The nameless entries hold Negation1 and Negation2 without a column of their own. Their values
// are read and written inside the ST1 and ST2 texts.
const std::array<TQDSFeld<TFussnote>, 18> TFussnote::Felder = {{
    {"FN", &TFussnote::FN, &OptionaleGanzzahlSpalte<&TFussnote::FN>},
    {"BU", &TFussnote::BU,
     [](TFussnote& r, const char*, const std::string& w) {
         const std::string_view b = GetrimmtSicht(w);
         // Only an upper-case letter A to Z counts after trimming. "b", "1" or an empty value give
         // 0, meaning no letter.
         r.BU = (!b.empty() && b.front() >= 'A' && b.front() <= 'Z') ? b.front() : 0;
     },
     [](const TFussnote& r) { return r.BU ? std::string(1, r.BU) : std::string(); }},
    ZahlFeld<&TFussnote::FFF, 0>("FFF"),
    ZahlFeld<&TFussnote::FMF, TFussnote::KeinUebertrag>("FMF"),
    ZahlFeld<&TFussnote::FSA, TFussnote::KeinUebertrag>("FSA"),
    ZahlFeld<&TFussnote::FSO, TFussnote::KeinUebertrag>("FSO"),
    ZahlFeld<&TFussnote::FARBEFG, TFussnote::StandardFarbe>("FARBEFG"),
    BetriebstageFeld<&TFussnote::ST1, &TFussnote::Negation1>("ST1"),
    {"", &TFussnote::Negation1},
    ZahlFeld<&TFussnote::VH1, 0>("VH1"),
    ZahlFeld<&TFussnote::BH1, 0>("BH1"),
    BetriebstageFeld<&TFussnote::ST2, &TFussnote::Negation2>("ST2"),
    {"", &TFussnote::Negation2},
    ZahlFeld<&TFussnote::VH2, 0>("VH2"),
    ZahlFeld<&TFussnote::BH2, 0>("BH2"),
    ZahlFeld<&TFussnote::PER, 0>("PER"),
    DOSTextFeld<&TFussnote::TEXT>("TEXT"),
    DOSTextFeld<&TFussnote::SPECTEXT>("SPECTEXT"),
}};

TFussnote::TFussnote(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

TFussnote::~TFussnote() = default;

std::string TFussnote::DisplayText() const {
    return std::to_string(FN);
}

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
    FMF = KeinUebertrag;
    FSA = KeinUebertrag;
    FSO = KeinUebertrag;
    FFF = 0;
    PER = 0;
    Lesefehler.clear();
    // Drops any parsed date list, so a cleared record holds none until ReadFields parses again.
    FDatumsliste.reset();
}

void TFussnote::Assign(const TQDSRec& quelle) {
    if (&quelle == this) return;
    TQDSFelderRec::Assign(quelle);
    // After the base copy the date list is dropped, so the copy holds none even when the source
    // had one.
    FDatumsliste.reset();
}

void TFussnote::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    TQDSFelderRec::ReadFields(werte, kopf);
    // Runs after the base read, since it needs the final TEXT. The parsed expression starts after
    // the first character of TEXT.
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

std::string TFussnote::GetText() const {
    // For a date-list footnote the first character of TEXT is left out, matching what ReadFields
    // parsed.
    return IstDatumsliste() ? TEXT.substr(1) : TEXT;
}

std::string TFussnote::GetSpecTextOderText() const {
    return SPECTEXT.empty() ? TEXT : SPECTEXT;
}

// Day types 1, 2 and 3 map to FMF, FSA and FSO. Every other type gives KeinUebertrag.
std::int32_t TFussnote::UbertragFussnote(int verkehrstag) const {
    switch (verkehrstag) {
        case 1:
            return FMF;
        case 2:
            return FSA;
        case 3:
            return FSO;
        default:
            return KeinUebertrag;
    }
}

// ---- TFussnoten ----

TFussnoten::TFussnoten() : TQDSTabelle(0, &QDSRecErzeugen<TFussnote>) {
    Header.SetSemicolonText(kFussnotenKopf);
    // One index, ordered by FN, which IndexOf and FindFussnote search.
    IdxInit({&FNVergleich});
}

int TFussnoten::FNVergleich(const TFussnote* a, const TFussnote* b) {
    // Gives -1, 0 or 1 without subtracting, so extreme FN values cannot overflow.
    return (a->FN > b->FN) - (a->FN < b->FN);
}

void TFussnoten::IndexNeuAufbauen() {
    IdxSortAll();
}

void TFussnoten::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
    // The index is rebuilt right after loading, so that IndexOf can use its binary search instead
    // of the linear scan.
    IndexNeuAufbauen();
    QDSLesefehlerMelden<TFussnote>(*this, dateiName);
}

void TFussnoten::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

int TFussnoten::Check(TMyStringList* meldungen) {
    return Check(meldungen, nullptr);
}

int TFussnoten::Check(TMyStringList* meldungen, std::vector<TQDSRec*>* datensaetze) {
    if (meldungen) meldungen->Clear();
    if (datensaetze) datensaetze->clear();
    // Stays 0 when nothing is found and becomes 2 at the first warning. meldungen and datensaetze
    // grow in step, one entry per warning.
    int stufe = 0;
    const auto warnung = [&](std::string text, TFussnote* rec) {
        stufe = 2;
        if (meldungen) meldungen->Add(std::move(text));
        if (datensaetze) datensaetze->push_back(rec);
    };
    const auto abschnittPruefen = [&](TFussnote* f, const std::string& n, std::int32_t vh, std::int32_t bh,
                                      const TIntegerList& st, const char* welcher) {
        const std::string abschnitt = std::string(welcher) + " eingeschränkten Abschnitt";
        // The three cases: a from-stop without a to-stop, a to-stop without a from-stop, and both
        // given but no operating days.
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
        const std::string n = std::to_string(i + 1);
        abschnittPruefen(f, n, f->VH1, f->BH1, f->ST1, "ersten");
        abschnittPruefen(f, n, f->VH2, f->BH2, f->ST2, "zweiten");
    }
    // Each pair i < j with the same FN warns once and lists the later record. Three records with
    // FN 5 give three warnings: (1,2), (1,3) and (2,3).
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
    // An index out of range falls back to the first record instead of nullptr, so GetFussnote(-1)
    // and GetFussnote(Count()) both return record 0.
    if (index < 0 || index >= Count()) index = 0;
    return static_cast<TFussnote*>(Items(index));
}

int TFussnoten::IndexOf(std::int32_t fn) const {
    const TIntegerList* index = IdxGetIndex(&FNVergleich);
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
    // FStandard stands in for an unknown number, so the caller never gets nullptr.
    return f ? f : &FStandard;
}

char TFussnoten::Buchstabe(std::int32_t fn) const {
    const TFussnote* f = FindFussnote(fn);
    // Returns 0 both when the number is unknown and when the footnote has no letter.
    return f ? f->BU : 0;
}

std::int32_t TFussnoten::FussnoteMitFruhFunktion(std::int32_t n) const {
    for (int i = 0; i < Count(); ++i) {
        const auto* f = static_cast<const TFussnote*>(Items(i));
        // The first footnote in list order wins. FFF defaults to 0, so n = 0 returns the first
        // footnote that has no FFF set.
        if (f && f->FFF == n) return f->FN;
    }
    // Throws instead of returning a marker, so the caller cannot go on without a footnote for the
    // carried-over late trips.
    throw ERangeError(
        "Keine Fußnote mit Früh-Funktionalität " + std::to_string(n) +
        " gefunden. Spätfahrten können beim Übertrag auf einen anderen Verkehrstag keine passenden "
        "Fußnoten bekommen. Erstellung des Fahrplans im 0 Uhr-Format nicht möglich.");
}

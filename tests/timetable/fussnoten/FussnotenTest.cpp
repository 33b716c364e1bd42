// Footnotes, periods, combined footnotes and timetable remarks: reading and writing their list files, the
// plausibility check, lookups, operating-day expressions and on which days a footnote lets its trip run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/Codepage.h"
#include "foundation/zeit/DatumZeit.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestNamen.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable/fussnoten/FussnotenTage.h"
#include "timetable/fussnoten/KomplFussnoten.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/kalender/BetriebstageFormel.h"
#include "timetable/kalender/QuoradaKalender.h"

namespace {

// The full column header in the order the table writes it; used to read records and to compare the
// first saved line.
const std::string kKopf = "FN;BU;FFF;FMF;FSA;FSO;FARBEFG;ST1;VH1;BH1;ST2;VH2;BH2;PER;TEXT;SPECTEXT";

// Copies the list into a vector so EXPECT_EQ can compare and print it.
std::vector<std::int32_t> FussnotenWerte(const TIntegerList& l) {
    return std::vector<std::int32_t>(l.begin(), l.end());
}

// One footnote read from a header and a record line, as the table reads it.
void Lesen(TFussnote& f, const std::string& kopf, const std::string& zeile) {
    // Header and record are split into fields; ReadFields matches values to columns by header
    // name, so columns missing from the header keep their defaults.
    TMyStringList k;
    TMyStringList w;
    k.SetTableLine(kopf);
    w.SetTableLine(zeile);
    f.ReadFields(w, k);
}

// The lines of a list file with CR LF, written below a temporary folder; the text path to it.
class ListenOrdner : public ::testing::Test {
protected:
    // The LISTEN subfolder must exist before Schreiben writes below it.
    void SetUp() override { std::filesystem::create_directories(ordner.Pfad() / "LISTEN"); }
    // Each line, the last included, ends with CR LF.
    std::string Schreiben(const std::string& name, const std::vector<std::string>& zeilen) {
        std::string inhalt;
        for (const std::string& z : zeilen) inhalt += z + "\r\n";
        ordner.Schreiben("LISTEN/" + name, inhalt);
        return Pfad(name);
    }
    // The path handed to the code under test joins the folder text and file name with a backslash,
    // while writing and reading back go through the folder with "/".
    std::string Pfad(const std::string& name) const { return ordner.Text() + "LISTEN\\" + name; }
    // Reads a saved file back as its lines, for comparing what Save wrote.
    std::vector<std::string> Zeilen(const std::string& name) const {
        TMyStringList l;
        l.SetText(ordner.Lesen("LISTEN/" + name));
        return std::vector<std::string>(l.begin(), l.end());
    }

    TempOrdner ordner;
};

// Values go to special days 1..n in order: {2, 2, 1} sets day 3 to 1 (applies) and days 1 and 2 to
// 2 (does not).
TSondertagesatz Satz(std::vector<int> werte) {
    TSondertagesatz s;
    for (std::size_t n = 0; n < werte.size(); ++n) s.SetWert(static_cast<int>(n) + 1, werte[n]);
    return s;
}

}  // namespace

// ---- Operating-day expressions ----

TEST(Betriebstage, TextFormLesenSchreibenAnzeigen) {
    TIntegerList tokens;
    bool negation = false;
    // The leading ~ sets the negation flag and is no token; & becomes 0, ( 30000, ! 30002 and )
    // 30001, while special-day numbers stay as they are.
    BetriebstageTextLesen("~1&(2!3)", tokens, negation);
    EXPECT_TRUE(negation);
    EXPECT_EQ(FussnotenWerte(tokens), (std::vector<std::int32_t>{1, 0, 30000, 2, 30002, 3, 30001}));
    // Writing puts a blank between all tokens and after the ~, so the text reads back to the same
    // tokens.
    EXPECT_EQ(BetriebstageTextSchreiben(tokens, negation), "~ 1 & ( 2 ! 3 )");
    // The display form shows negation as an en dash with the formula in square brackets.
    EXPECT_EQ(BetriebstageAnzeigeText(tokens, negation), "\x96[1 & (2 !3 )]");

    // An item that is no integer is dropped; commas separate; a negative number shows with an en dash.
    BetriebstageTextLesen("1 abc,-4", tokens, negation);
    EXPECT_FALSE(negation);
    EXPECT_EQ(FussnotenWerte(tokens), (std::vector<std::int32_t>{1, -4}));
    EXPECT_EQ(BetriebstageAnzeigeText(tokens, negation),
              "1 \x96"
              "4");

    // Reading replaces: an empty text clears tokens and flag.
    negation = true;
    BetriebstageTextLesen("", tokens, negation);
    EXPECT_TRUE(tokens.IsEmpty());
    EXPECT_FALSE(negation);
    EXPECT_EQ(BetriebstageTextSchreiben(tokens, false), "");
}

// One formula case: tokens, negation flag, special-day values (0 leaves a day undefined) and the
// expected result.
struct FormelFall {
    std::vector<std::int32_t> tokens;
    bool negation;
    std::vector<int> werte;  // special days 1.. : 1 applies, 2 does not
    TTagesErgebnis erwartet;
};

namespace {

// The case as text: the tokens (a minus as "m"), "nicht" for a negated formula, and the expected result.
std::string FormelFallText(const FormelFall& fall) {
    // For example {-3} without negation expecting Ja gives " m3 Ja", and the negated NOT case
    // gives " 30002 3 nicht Nein".
    std::string text;
    for (const std::int32_t t : fall.tokens)
        text.append(t < 0 ? " m" : " ").append(std::to_string(t < 0 ? -t : t));
    if (fall.negation) text += " nicht";
    text += fall.erwartet == TTagesErgebnis::Ja     ? " Ja"
            : fall.erwartet == TTagesErgebnis::Nein ? " Nein"
                                                    : " Offen";
    return text;
}

}  // namespace

// Prints a failing case as its case text.
void PrintTo(const FormelFall& fall, std::ostream* os) {
    *os << FormelFallText(fall);
}

class BetriebstageFormelTest : public ::testing::TestWithParam<FormelFall> {};

// Evaluates the formula on the special-day record, then for a definite result checks the overload
// that takes signed answers.
TEST_P(BetriebstageFormelTest, Wert) {
    const FormelFall& fall = GetParam();
    TIntegerList tokens;
    for (std::int32_t t : fall.tokens) tokens.Add(t);
    const TBetriebstageFormel formel(tokens, fall.negation);
    const TSondertagesatz werte = Satz(fall.werte);
    EXPECT_EQ(formel.Auswerten(werte), fall.erwartet);
    // The answer overload returns a bool and has no open state, so open cases are skipped.
    if (fall.erwartet != TTagesErgebnis::Offen) {
        // The same through resolved answers (+n applies, -n does not).
        TIntegerList antworten;
        // A value of 0 adds no answer, so an undefined day is simply absent from the list.
        for (std::size_t n = 0; n < fall.werte.size(); ++n) {
            const int nummer = static_cast<int>(n) + 1;
            if (fall.werte[n] == 1) antworten.Add(nummer);
            if (fall.werte[n] == 2) antworten.Add(-nummer);
        }
        EXPECT_EQ(formel.Auswerten(antworten), fall.erwartet == TTagesErgebnis::Ja);
    }
}

// Short names for the case table below and for the day tests later in the file.
constexpr TTagesErgebnis Ja = TTagesErgebnis::Ja;
constexpr TTagesErgebnis Nein = TTagesErgebnis::Nein;
constexpr TTagesErgebnis Offen = TTagesErgebnis::Offen;

// Traced examples: {30002, 3} with day 3 applying gives Nein, and a second NOT ({30002, 30002, 3})
// still gives Nein; in (3 and 4) or 5 with {2, 2, 1, 2, 2}, day 4 fails the term and 5 fails too,
// so Nein.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BetriebstageFormelTest,
    ::testing::Values(
        // An empty list holds; negation has no effect on it.
        FormelFall{{}, false, {}, Ja}, FormelFall{{}, true, {}, Ja}, FormelFall{{3}, false, {2, 2, 1}, Ja},
        FormelFall{{3}, false, {2, 2, 2}, Nein}, FormelFall{{3}, true, {2, 2, 1}, Nein},
        FormelFall{{-3}, false, {2, 2, 2}, Ja}, FormelFall{{-3}, false, {2, 2, 1}, Nein},
        FormelFall{{30002, 3}, false, {2, 2, 1}, Nein}, FormelFall{{30002, 30002, 3}, false, {2, 2, 1}, Nein},
        // Neighbours are ORed, AND separates terms.
        FormelFall{{3, 0, 4}, false, {2, 2, 1, 2}, Nein}, FormelFall{{3, 0, 4}, false, {2, 2, 1, 1}, Ja},
        FormelFall{{3, 4}, false, {2, 2, 1, 2}, Ja}, FormelFall{{3, 4}, false, {2, 2, 2, 2}, Nein},
        // (3 and 4) or 5.
        FormelFall{{30000, 3, 0, 4, 30001, 5}, false, {2, 2, 2, 2, 1}, Ja},
        FormelFall{{30000, 3, 0, 4, 30001, 5}, false, {2, 2, 1, 1, 2}, Ja},
        FormelFall{{30000, 3, 0, 4, 30001, 5}, false, {2, 2, 1, 2, 2}, Nein},
        // 1 and (2 or not 3), negated.
        FormelFall{{1, 0, 30000, 2, 30002, 3, 30001}, true, {1, 2, 2}, Nein},
        FormelFall{{1, 0, 30000, 2, 30002, 3, 30001}, true, {1, 2, 1}, Ja},
        // A stray AND does not change the value.
        FormelFall{{3, 0}, false, {2, 2, 1}, Ja}, FormelFall{{0, 0, 3}, false, {2, 2, 2}, Nein},
        // A named special day the day leaves undefined (or beyond the day's values) leaves it open.
        FormelFall{{3, 4}, false, {2, 2, 1, 0}, Offen}, FormelFall{{9}, false, {1}, Offen}),
    [](const ::testing::TestParamInfo<FormelFall>& info) {
        // The case text goes into the test name so a failing case can be found.
        return TestFallName(info.index, FormelFallText(info.param), 64);
    });

// A hundred thousand opening brackets that are never closed; evaluation must finish and still give
// the value of special day 1.
TEST(Betriebstage, TiefeKlammernLaufenNichtUeber) {
    TIntegerList tokens;
    for (int i = 0; i < 100000; ++i) tokens.Add(Betriebstage::KlammerAuf);
    tokens.Add(1);
    const TBetriebstageFormel formel(tokens, false);
    EXPECT_EQ(formel.Auswerten(Satz({1})), Ja);
    EXPECT_EQ(formel.Auswerten(Satz({2})), Nein);
}

// ---- The footnote record ----

TEST(Fussnote, BuchstabeNurGrossbuchstaben) {
    // Lower case and digits give 0, quotes and blanks around the value are stripped ("\" K \""
    // gives K), and only the first letter of "Zx" counts.
    const std::vector<std::pair<std::string, char>> faelle = {
        {"b", 0}, {"1", 0}, {"\" K \"", 'K'}, {"", 0}, {"Zx", 'Z'}};
    for (const auto& [wert, erwartet] : faelle) {
        TFussnote f;
        Lesen(f, "FN;BU", "1;" + wert);
        EXPECT_EQ(f.BU, erwartet) << wert;
    }
}

TEST(Fussnote, FelderLesenUndTexte) {
    TFussnote f;
    Lesen(f, kKopf,
          "7;A;2;11;12;13;4;~1&(2!3);100;200;-5;0;300;9;" + AnsiZuOem("Fährt nicht am Fr") + ";Spezial");
    EXPECT_EQ(f.FN, 7);
    EXPECT_EQ(f.BU, 'A');
    EXPECT_EQ(f.FFF, 2);
    // UbertragFussnote(1..3) returns FMF, FSA and FSO (11, 12, 13); number 4 has no column and
    // gives -2.
    EXPECT_EQ(f.UbertragFussnote(1), 11);
    EXPECT_EQ(f.UbertragFussnote(2), 12);
    EXPECT_EQ(f.UbertragFussnote(3), 13);
    EXPECT_EQ(f.UbertragFussnote(4), -2);
    EXPECT_EQ(f.FARBEFG, 4);
    EXPECT_TRUE(f.Negation1);
    EXPECT_EQ(f.ST1Text(), "\x96[1 & (2 !3 )]");
    EXPECT_EQ(f.VH1, 100);
    EXPECT_EQ(f.BH1, 200);
    // "-5" in ST2 is one negative token, not a NOT plus 5.
    EXPECT_EQ(FussnotenWerte(f.ST2), (std::vector<std::int32_t>{-5}));
    EXPECT_EQ(f.ST2Text(),
              "\x96"
              "5");
    EXPECT_EQ(f.BH2, 300);
    EXPECT_EQ(f.PER, 9);
    EXPECT_EQ(f.TEXT, "Fährt nicht am Fr");  // converted from the DOS code page
    EXPECT_EQ(f.GetSpecTextOderText(), "Spezial");
    // The display text is the footnote number alone.
    EXPECT_EQ(f.DisplayText(), "7");
    EXPECT_TRUE(f.Lesefehler.empty());
    // TEXT does not start with @, so no day list is built.
    EXPECT_EQ(f.Datumsliste(), nullptr);

    TFussnote d;
    // A TEXT beginning with @ is read as a day list, here three days; GetText drops the @, and
    // with no SPECTEXT the @ text is returned as it stands.
    Lesen(d, "FN;TEXT", "8;@1.-3.6.2024");
    ASSERT_NE(d.Datumsliste(), nullptr);
    EXPECT_EQ(d.Datumsliste()->Count(), 3);
    EXPECT_EQ(d.GetText(), "1.-3.6.2024");
    EXPECT_EQ(d.GetSpecTextOderText(), "@1.-3.6.2024");
}

TEST(Fussnote, ZuweisenVergleichenUndFremdeKlasse) {
    TFussnote a;
    // Only FN, BU, ST1 and TEXT are filled; TEXT is an @ day list.
    Lesen(a, kKopf, "7;A;;;;;;~1 2;;;3;;;;@1.6.2024;");
    TFussnote b;
    b.Assign(a);
    EXPECT_TRUE(b.Equals(a));
    EXPECT_EQ(b.Datumsliste(), nullptr);  // a copy has no day list of its own
    // Negation1 alone is enough to make Equals false.
    b.Negation1 = false;
    EXPECT_FALSE(b.Equals(a));

    TFussnotenPeriode p;
    try {
        (void)a.Equals(p);
        FAIL() << "EConvertError erwartet";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "TFussnotenPeriode kann nicht mit TFussnote verglichen werden");
    }
    // Assign rejects the other class the same way.
    EXPECT_THROW(a.Assign(p), EConvertError);
}

// ---- The footnote table ----

using FussnotenDatei = ListenOrdner;

TEST_F(FussnotenDatei, VorgabenWerdenLeerGeschriebenUndWiederGelesen) {
    TFussnoten tabelle;
    auto f = std::make_unique<TFussnote>(0, &tabelle);
    f->FN = 5;
    f->TEXT = "Schultage";
    BetriebstageTextLesen("~1&(2!3)", f->ST1, f->Negation1);
    tabelle.Add(std::move(f));
    tabelle.Save(Pfad(TFussnoten::Dateiname));

    const auto zeilen = Zeilen(TFussnoten::Dateiname);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], kKopf);
    // Unset fields are written empty rather than as their defaults, and ST1 in the spaced text
    // form.
    EXPECT_EQ(zeilen[1], "5;;;;;;;~ 1 & ( 2 ! 3 );;;;;;;Schultage;");

    TFussnoten gelesen;
    gelesen.Load(Pfad(TFussnoten::Dateiname));
    ASSERT_EQ(gelesen.Count(), 1);
    const TFussnote* g = gelesen.GetFussnote(0);
    // Read back, empty columns take the defaults (FARBEFG 15, FMF and FSO -2), and the read record
    // equals the saved one.
    EXPECT_EQ(g->FARBEFG, 15);
    EXPECT_EQ(g->FMF, -2);
    EXPECT_EQ(g->FSO, -2);
    EXPECT_TRUE(g->Equals(*tabelle.GetFussnote(0)));
}

TEST_F(FussnotenDatei, NachschlagenNachNummer) {
    // The % line is skipped, and records keep file order, not number order.
    const std::string pfad = Schreiben(TFussnoten::Dateiname, {"FN;BU;FFF;TEXT", "% Kommentar", "30;C;0;drei",
                                                               "10;A;2;eins", "20;B;1;zwei"});
    TFussnoten tabelle;
    tabelle.Load(pfad);
    ASSERT_EQ(tabelle.Count(), 3);
    // IndexOf gives the position in file order, or -1 for an unknown number.
    EXPECT_EQ(tabelle.IndexOf(20), 2);
    EXPECT_EQ(tabelle.IndexOf(30), 0);
    EXPECT_EQ(tabelle.IndexOf(25), -1);
    EXPECT_EQ(tabelle.FindFussnote(10)->TEXT, "eins");
    EXPECT_EQ(tabelle.FindFussnote(11), nullptr);
    EXPECT_EQ(tabelle.Buchstabe(20), 'B');
    EXPECT_EQ(tabelle.Buchstabe(99), 0);
    EXPECT_EQ(tabelle.GetFussnote(7)->FN, 30);  // past the end: the first one

    // An unknown number gets a default footnote with FN 0 and FARBEFG 15, even on an empty table.
    const TFussnote* standard = tabelle.FussnoteOderStandard(99);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->FN, 0);
    EXPECT_EQ(standard->FARBEFG, 15);
    // For a known number it is the very object FindFussnote returns.
    EXPECT_EQ(tabelle.FussnoteOderStandard(10), tabelle.FindFussnote(10));

    // Finds the footnote whose FFF equals the argument: 1 gives 20 and 2 gives 10; no match throws
    // ERangeError with this text.
    EXPECT_EQ(tabelle.FussnoteMitFruhFunktion(1), 20);
    EXPECT_EQ(tabelle.FussnoteMitFruhFunktion(2), 10);
    try {
        tabelle.FussnoteMitFruhFunktion(3);
        FAIL() << "ERangeError erwartet";
    } catch (const ERangeError& e) {
        EXPECT_EQ(
            e.Message,
            "Keine Fußnote mit Früh-Funktionalität 3 gefunden. Spätfahrten können beim Übertrag auf einen "
            "anderen Verkehrstag keine passenden Fußnoten bekommen. Erstellung des Fahrplans im 0 "
            "Uhr-Format nicht möglich.");
    }

    // On an empty table GetFussnote has no first record to fall back on and returns null.
    TFussnoten leer;
    EXPECT_EQ(leer.GetFussnote(0), nullptr);
    EXPECT_EQ(leer.FussnoteOderStandard(1)->FN, 0);
}

TEST_F(FussnotenDatei, UnlesbareDatumslisteBeendetDasLesenNicht) {
    // The blank line counts, so the bad day list "32.1.2024" is reported as Zeile 4; "3;x;" has
    // plain text.
    const std::string pfad = Schreiben(
        TFussnoten::Dateiname, {"FN;TEXT", "1;@1.-5.6.2024", "", "2;@32.1.2024", "3;x;", "4;@8.6.2024"});
    TFussnoten tabelle;
    try {
        tabelle.Load(pfad);
        FAIL() << "EInOutError erwartet";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, pfad);
        EXPECT_NE(e.Grund.find("Zeile 4: Fußnote 2: Fehler beim Dekodieren des Ausdrucks '32.1.2024'"),
                  std::string::npos)
            << e.Grund;
        EXPECT_EQ(e.Grund.find("Zeile 2"), std::string::npos);
    }
    // Every footnote is kept and indexed; the good day lists are read.
    ASSERT_EQ(tabelle.Count(), 4);
    EXPECT_EQ(tabelle.FindFussnote(4)->Datumsliste()->Count(), 1);
    EXPECT_EQ(tabelle.FindFussnote(1)->Datumsliste()->Count(), 5);
    const TFussnote* schlecht = tabelle.FindFussnote(2);
    ASSERT_NE(schlecht, nullptr);
    EXPECT_EQ(schlecht->TEXT, "@32.1.2024");  // a save keeps the text
    // Its trips run on no day rather than on every day.
    EXPECT_EQ(FussnoteGiltAmTag(*schlecht, DatumKodieren(2024, 1, 31), TSondertagesatz()), Nein);
}

TEST_F(FussnotenDatei, ZahlspalteOhneGanzeZahlWirdGemeldet) {
    // "3x" is rejected as a whole, not read as 3.
    const std::string pfad = Schreiben(TFussnoten::Dateiname, {"FN;FARBEFG;PER", "1;3x;2", "2;;"});
    TFussnoten tabelle;
    try {
        tabelle.Load(pfad);
        FAIL() << "EInOutError erwartet";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Grund, "Zeile 2: FARBEFG '3x' ist keine ganze Zahl");
        // what() contains the display form of the path.
        EXPECT_NE(std::string(e.what()).find(PfadFuerAnzeige(pfad)), std::string::npos);
    }
    // After the error both records are kept: the bad field keeps its default 15 while PER on the
    // same line is still read.
    ASSERT_EQ(tabelle.Count(), 2);
    EXPECT_EQ(tabelle.FindFussnote(1)->FARBEFG, 15);
    EXPECT_EQ(tabelle.FindFussnote(1)->PER, 2);
    EXPECT_EQ(tabelle.FindFussnote(2)->FARBEFG, 15);
}

TEST_F(FussnotenDatei, FehlendeDateiNenntDieDatei) {
    TFussnoten tabelle;
    try {
        // A missing file throws EInOutError whose text names the file.
        tabelle.Load(Pfad("FEHLT.LST"));
        FAIL() << "EInOutError erwartet";
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("FEHLT.LST"), std::string::npos);
    }
}

TEST(FussnotenPruefung, MeldungenUndStufe) {
    TFussnoten tabelle;
    // Builds a footnote with from- and to-stops for both sections and the ST1 formula, and adds it
    // unindexed.
    const auto neu = [&tabelle](std::int32_t fn, std::int32_t vh1, std::int32_t bh1, std::string st1,
                                std::int32_t vh2, std::int32_t bh2) {
        auto f = std::make_unique<TFussnote>(0, &tabelle);
        f->FN = fn;
        f->VH1 = vh1;
        f->BH1 = bh1;
        BetriebstageTextLesen(st1, f->ST1, f->Negation1);
        f->VH2 = vh2;
        f->BH2 = bh2;
        tabelle.Add(std::move(f));
    };
    neu(1, 0, 0, "", 0, 0);
    TMyStringList meldungen;
    meldungen.Add("alt");
    // A plausible table gives 0 and leaves no message; the earlier line "alt" is cleared too.
    EXPECT_EQ(tabelle.Check(&meldungen), 0);
    EXPECT_EQ(meldungen.Count(), 0);

    neu(2, 100, 0, "3", 0, 300);     // first section open at the end, second without from-stop
    neu(3, 100, 200, "", 100, 200);  // both sections without operating days
    // A second record with number 2.
    neu(2, 0, 200, "4", 0, 0);
    std::vector<TQDSRec*> datensaetze;
    // With these warnings the result is 2; messages come in record order, counted from 1, and the
    // duplicate number comes last.
    EXPECT_EQ(tabelle.Check(&meldungen, &datensaetze), 2);
    const std::vector<std::string> erwartet = {
        "Warnung: Im 2. Datensatz ist im ersten eingeschränkten Abschnitt keine Bis-Haltestelle eingetragen "
        "(d. h. Abschnitt gilt bis zum Ende der Fahrt).",
        "Warnung: Im 2. Datensatz ist im zweiten eingeschränkten Abschnitt keine Von-Haltestelle eingetragen "
        "(d. h. Abschnitt gilt ab dem Beginn der Fahrt).",
        "Warnung: Im 3. Datensatz keine Betriebstage für ersten eingeschränkten Abschnitt angegeben.",
        "Warnung: Im 3. Datensatz keine Betriebstage für zweiten eingeschränkten Abschnitt angegeben.",
        "Warnung: Im 4. Datensatz ist im ersten eingeschränkten Abschnitt keine Von-Haltestelle eingetragen "
        "(d. h. Abschnitt gilt ab dem Beginn der Fahrt).",
        "Warnung: 2. und 4. Datensatz haben dieselbe Fußnotennummer (#BBB2#bbb).",
    };
    EXPECT_EQ(std::vector<std::string>(meldungen.begin(), meldungen.end()), erwartet);
    // One record pointer per message: the first message belongs to the second record.
    ASSERT_EQ(datensaetze.size(), erwartet.size());
    EXPECT_EQ(datensaetze[0], tabelle.GetFussnote(1));
    EXPECT_EQ(datensaetze[5], tabelle.GetFussnote(3));  // the later one of the pair
    // Without output lists Check still returns the same result.
    EXPECT_EQ(tabelle.Check(nullptr), 2);
}

// ---- On which days a footnote applies ----

namespace {

// Ten calendar days from Monday 3 June 2024: special day 1 applies on weekdays, 2 on school days
// (3 to 6 June), special day 3 is undefined on 7 June.
std::unique_ptr<TKalenderTagesListe> JuniKalender() {
    // Ten days, 3 to 12 June 2024; Wochentag 1 to 5 counts as a weekday. A value of 1 applies, 2
    // does not and 0 leaves the day undefined.
    auto liste = std::make_unique<TKalenderTagesListe>();
    for (int tag = 3; tag <= 12; ++tag) {
        auto zeile = std::make_unique<TKalenderzeilendaten>();
        zeile->Datum = DatumKodieren(2024, 6, tag);
        const bool werktag = Wochentag(zeile->Datum) >= 1 && Wochentag(zeile->Datum) <= 5;
        zeile->Sondertage.SetWert(1, werktag ? 1 : 2);
        zeile->Sondertage.SetWert(2, tag <= 6 ? 1 : 2);
        zeile->Sondertage.SetWert(3, tag == 7 ? 0 : 2);
        liste->Add(std::move(zeile));
    }
    return liste;
}

}  // namespace

TEST_F(FussnotenDatei, DatumslisteUndSondertagsregelAmTag) {
    const std::string pfad =
        Schreiben(TFussnoten::Dateiname, {
                                             "FN;ST1;ST2;TEXT",
                                             "1;;;@4.-6.,10.6.2024",    // day list only
                                             "2;2;;nur an Schultagen",  // special-day rule
                                             "3;1;;@5.,8.6.2024",  // day list and rule: listed weekdays only
                                             "4;~2;-3;ohne Schultage",  // negated first, second section
                                             "5;;;Hinweis",             // no restriction
                                         });
    TFussnoten tabelle;
    tabelle.Load(pfad);
    const auto kalender = JuniKalender();
    TFussnotenTage tage;
    // Aufbauen precomputes every footnote over the calendar's days, and the first and last day are
    // the calendar's.
    tage.Aufbauen(tabelle, *kalender);
    EXPECT_EQ(tage.ErsterTag(), static_cast<std::int32_t>(DatumKodieren(2024, 6, 3)));
    EXPECT_EQ(tage.LetzterTag(), static_cast<std::int32_t>(DatumKodieren(2024, 6, 12)));

    const auto juni = [](int tag) { return DatumKodieren(2024, 6, tag); };
    // The day list: inside and outside it, also beyond the calendar.
    EXPECT_EQ(tage.Gilt(1, juni(4)), Ja);
    EXPECT_EQ(tage.Gilt(1, juni(6)), Ja);
    EXPECT_EQ(tage.Gilt(1, juni(7)), Nein);
    EXPECT_EQ(tage.Gilt(1, juni(3)), Nein);
    // 10 June is in the list and so gives Ja, though it is a Monday after the school days.
    EXPECT_EQ(tage.Gilt(1, juni(10)), Ja);
    // A pure day list also answers beyond the calendar: June 2025 is not listed, so Nein.
    EXPECT_EQ(tage.Gilt(1, DatumKodieren(2025, 6, 10)), Nein);
    // The special-day rule: school days only; outside the calendar nothing is known.
    EXPECT_EQ(tage.Gilt(2, juni(5)), Ja);
    EXPECT_EQ(tage.Gilt(2, juni(7)), Nein);
    EXPECT_EQ(tage.Gilt(2, juni(11)), Nein);
    EXPECT_EQ(tage.Gilt(2, DatumKodieren(2024, 7, 1)), Offen);
    // Listed days are evaluated as usual; Saturday 8 June is listed but no weekday.
    EXPECT_EQ(tage.Gilt(3, juni(5)), Ja);
    // 8 June is listed but special day 1 is 2 there, so Nein; 6 June is a weekday but not listed,
    // so Nein.
    EXPECT_EQ(tage.Gilt(3, juni(8)), Nein);
    EXPECT_EQ(tage.Gilt(3, juni(6)), Nein);
    // Negated first section; the second open on 7 June, where special day 3 is undefined.
    EXPECT_EQ(tage.Gilt(4, juni(5)), Nein);
    EXPECT_EQ(tage.Gilt(4, juni(7)), Offen);
    EXPECT_EQ(tage.Gilt(4, juni(10)), Ja);
    EXPECT_EQ(tage.AbschnittGilt(4, 1, juni(7)), Ja);
    EXPECT_EQ(tage.AbschnittGilt(4, 2, juni(7)), Offen);
    EXPECT_EQ(tage.AbschnittGilt(4, 2, juni(10)), Ja);
    EXPECT_EQ(tage.AbschnittGilt(4, 1, juni(5)), Nein);
    // No restriction, and a number without footnote (the default footnote).
    EXPECT_EQ(tage.Gilt(5, juni(5)), Ja);
    EXPECT_EQ(tage.Gilt(5, DatumKodieren(2030, 1, 1)), Ja);
    // 77 is not in the table and takes the default footnote, which holds on every day.
    EXPECT_EQ(tage.Gilt(77, juni(5)), Ja);
}

// Checks the precomputed answers against FussnoteGiltAmTag for 1 to 14 June, which reaches past
// the calendar on both sides.
TEST_F(FussnotenDatei, VorberechnetGleichDirekt) {
    const std::string pfad =
        Schreiben(TFussnoten::Dateiname,
                  {
                      "FN;ST1;ST2;TEXT", "1;1 & (2 !3);;", "2;~-1 2;1;@3.-9.6.2024", "3;!(1&2) 3;~3;",
                      "4;3;;@1.-30.6.2024",
                      "4;2;;doppelt",  // a second footnote 4: the lookup by number decides which one counts
                  });
    TFussnoten tabelle;
    tabelle.Load(pfad);
    const auto kalender = JuniKalender();
    TFussnotenTage tage;
    tage.Aufbauen(tabelle, *kalender);
    for (int tag = 1; tag <= 14; ++tag) {
        const TDateTime datum = DatumKodieren(2024, 6, tag);
        const int pos = kalender->IndexOfDatum(datum);
        // Days outside the calendar are evaluated with an empty special-day record.
        const TSondertagesatz werte = pos >= 0 ? kalender->Items(pos)->Sondertage : TSondertagesatz();
        const bool abgedeckt = pos >= 0;
        for (std::int32_t fn = 1; fn <= 4; ++fn) {
            // The same lookup chooses between the two footnotes 4 for the direct answer, so both
            // sides must agree on it.
            const TFussnote& f = *tabelle.FussnoteOderStandard(fn);
            const TTagesErgebnis direkt = FussnoteGiltAmTag(f, datum, werte);
            if (abgedeckt) {
                EXPECT_EQ(tage.Gilt(fn, datum), direkt) << fn << " am " << tag;
                for (int a = 1; a <= 2; ++a)
                    EXPECT_EQ(tage.AbschnittGilt(fn, a, datum), FussnotenAbschnittGiltAmTag(f, a, werte));
            } else if (tage.Gilt(fn, datum) != Offen) {
                // Outside the calendar an answer is given only where it cannot depend on special days.
                EXPECT_EQ(tage.Gilt(fn, datum), direkt) << fn << " am " << tag;
            }
        }
    }
    // An emptied table knows no footnote: everything is left to the full evaluation.
    tage.Leeren();
    // After Leeren even the unknown number 77 is open instead of taking the default footnote.
    EXPECT_EQ(tage.Gilt(2, DatumKodieren(2024, 6, 5)), Offen);
    EXPECT_EQ(tage.Gilt(77, DatumKodieren(2024, 6, 5)), Offen);
    EXPECT_EQ(tage.AbschnittGilt(1, 1, DatumKodieren(2024, 6, 5)), Offen);
}

// Table and calendar live only in the inner block, so the answers must come from what tage keeps
// itself.
TEST(FussnotenTageOhneTabelle, BleibtNachFreigabeDerTabelleGueltig) {
    TFussnotenTage tage;
    {
        TFussnoten tabelle;
        // Footnote 1 is a lone NOT, footnote 2 is special day 1.
        for (const char* st1 : {"!", "1"}) {
            auto f = std::make_unique<TFussnote>(0, &tabelle);
            f->FN = tabelle.Count() + 1;
            BetriebstageTextLesen(st1, f->ST1, f->Negation1);
            tabelle.Add(std::move(f));
        }
        // The number index is rebuilt after adding records by hand, before Aufbauen looks them up.
        tabelle.IndexNeuAufbauen();
        const auto kalender = JuniKalender();
        tage.Aufbauen(tabelle, *kalender);
    }
    // A lone NOT never holds, inside or outside the calendar: it names no special day.
    EXPECT_EQ(tage.Gilt(1, DatumKodieren(2024, 6, 5)), Nein);
    EXPECT_EQ(tage.Gilt(1, DatumKodieren(2025, 6, 5)), Nein);
    // 8 June is a Saturday, so special day 1 fails; outside the calendar footnote 2 depends on it
    // and stays open.
    EXPECT_EQ(tage.Gilt(2, DatumKodieren(2024, 6, 8)), Nein);
    EXPECT_EQ(tage.Gilt(2, DatumKodieren(2025, 6, 5)), Offen);
}

TEST(FussnotenTageKalender, AusDerKalenderdatei) {
    TempOrdner ordner;
    std::string inhalt;
    // Three calendar lines, stored in the DOS code page; only the 4 June line, with "AA", is
    // expected to satisfy 1&2.
    for (const char* z : {" 3. 6.2024,1,1,A-,2024; Montag", " 4. 6.2024,1,1,AA,2024; Dienstag",
                          " 5. 6.2024,1,1,-A,2024; Mittwoch"})
        inhalt += AnsiZuOem(z) + std::string("\r\n");
    ordner.Schreiben("DATA/KALENDER.TXT", inhalt);
    TQuoradaKalender kalender;
    kalender.DateinameSetzen(ordner.Text() + "DATA\\KALENDER.TXT");
    // The rows read from the file feed Aufbauen just like the built JuniKalender list.
    const auto zeilen = kalender.AlleZeilenLesen();

    TFussnoten tabelle;
    auto f = std::make_unique<TFussnote>(0, &tabelle);
    f->FN = 1;
    BetriebstageTextLesen("1&2", f->ST1, f->Negation1);
    tabelle.Add(std::move(f));
    tabelle.IndexNeuAufbauen();

    TFussnotenTage tage;
    tage.Aufbauen(tabelle, *zeilen);
    EXPECT_EQ(tage.Gilt(1, DatumKodieren(2024, 6, 3)), Nein);
    EXPECT_EQ(tage.Gilt(1, DatumKodieren(2024, 6, 4)), Ja);
    EXPECT_EQ(tage.Gilt(1, DatumKodieren(2024, 6, 5)), Nein);
}

// ---- Periods ----

using PeriodenDatei = ListenOrdner;

TEST_F(PeriodenDatei, PeriodenLesenUndNachschlagen) {
    const std::string pfad =
        Schreiben(TFussnotenPerioden::Dateiname,
                  {"PER;FARBEBG;TEXT", "2;7;" + AnsiZuOem("Sommerfahrplan Ä"), "5;;Winter"});
    TFussnotenPerioden perioden;
    perioden.Load(pfad);
    ASSERT_EQ(perioden.Count(), 2);
    // The display text is the text with the number in parentheses; the text is converted from the
    // DOS code page when read.
    EXPECT_EQ(perioden.GetPeriode(0)->DisplayText(), "Sommerfahrplan Ä (2)");
    EXPECT_EQ(perioden.IndexOfPeriode(5), 1);
    // An empty FARBEBG gives 15, an unknown number null, a position past the end the first period,
    // and PeriodeOderStandard a default with PER 0.
    EXPECT_EQ(perioden.FindPeriode(5)->FARBEBG, 15);
    EXPECT_EQ(perioden.FindPeriode(3), nullptr);
    EXPECT_EQ(perioden.GetPeriode(9)->PER, 2);
    const TFussnotenPeriode* standard = perioden.PeriodeOderStandard(3);
    EXPECT_EQ(standard->PER, 0);
    EXPECT_EQ(standard->FARBEBG, 15);

    perioden.Save(pfad);
    const auto zeilen = Zeilen(TFussnotenPerioden::Dateiname);
    ASSERT_EQ(zeilen.size(), 3u);
    // Saving converts the text back to the DOS code page.
    EXPECT_EQ(zeilen[1], "2;7;" + AnsiZuOem("Sommerfahrplan Ä"));
}

// ---- Combined footnotes ----

using KomplFussnotenDatei = ListenOrdner;

TEST_F(KomplFussnotenDatei, KombinationFinden) {
    const std::string pfad =
        Schreiben(TKomplFussnoten::Dateiname, {"FN;KOMPL;TEXT", "90;3 5;'Schule'", "91;;leer"});
    TKomplFussnoten kompl;
    kompl.Load(pfad);
    ASSERT_EQ(kompl.Count(), 2);
    EXPECT_EQ(kompl.GetKomplFussnote(0)->TEXT, "Schule");
    EXPECT_EQ(kompl.GetKomplFussnote(0)->DisplayText(), "3 5");
    // A row matches when all its numbers are in the list: {1, 3, 5} holds 3 and 5, so 90.
    EXPECT_EQ(kompl.FindKombination(TIntegerList{1, 3, 5})->FN, 90);
    // 3 and 4 do not hold 5: the row without numbers matches any list.
    EXPECT_EQ(kompl.FindKombination(TIntegerList{3, 4})->FN, 91);
    EXPECT_EQ(kompl.IndexOfKombination(TIntegerList{3, 4}), 1);

    TKomplFussnoten nurEine;
    nurEine.Add(std::make_unique<TKomplFussnote>());
    nurEine.GetKomplFussnote(0)->KOMPL = TIntegerList{3, 5};
    // With no empty row to fall back on, {3, 4} finds nothing.
    EXPECT_EQ(nurEine.FindKombination(TIntegerList{3, 4}), nullptr);
}

TEST_F(KomplFussnotenDatei, KombinationMitUngueltigerNummerWirdGemeldet) {
    const std::string pfad = Schreiben(TKomplFussnoten::Dateiname, {"FN;KOMPL;TEXT", "90;3 x 5;a", "91;4;b"});
    TKomplFussnoten kompl;
    try {
        kompl.Load(pfad);
        FAIL() << "EInOutError erwartet";
    } catch (const EInOutError& e) {
        // The reason names the first bad item; the good items 3 and 5 are kept, and both rows are
        // read.
        EXPECT_EQ(e.Grund, "Zeile 2: KOMPL 'x' ist keine ganze Zahl");
    }
    ASSERT_EQ(kompl.Count(), 2);
    EXPECT_EQ(FussnotenWerte(kompl.GetKomplFussnote(0)->KOMPL), (std::vector<std::int32_t>{3, 5}));
}

// ---- Timetable remarks ----

using AnmerkungenDatei = ListenOrdner;

TEST_F(AnmerkungenDatei, AnmerkungenLesenFindenSchreiben) {
    const std::string pfad =
        Schreiben(TFahrplanAnmerkungen::Dateiname, {
                                                       "RI;LINIE;VTAG;HST;ZEIT;FPOS;HPOS;FNOTE;TEXT;SPECTEXT",
                                                       "H;12;0;0;;0;0;0;;Linientext",
                                                       "H;12;2;4711;1230;3;0;0;Zelle;",
                                                       ";N5;9;0;;0;0;0;Daten;",
                                                   });
    TFahrplanAnmerkungen anmerkungen;
    anmerkungen.LoadFromFile(pfad);
    ASSERT_EQ(anmerkungen.Count(), 3);
    EXPECT_EQ(anmerkungen.GetAnmerkung(0)->Linie, "12H");
    EXPECT_EQ(anmerkungen.GetAnmerkung(0)->ZEIT, -1);

    // VTAG 0 applies on the types 1 to 6, not on 8 or 9; the first match wins.
    EXPECT_EQ(anmerkungen.AnmerkungsText("12H", 1, 0, 0, 0, 800, 1), "Linientext");
    EXPECT_EQ(anmerkungen.AnmerkungsText("12H", 6, 0, 0, 0, 800, 1), "Linientext");
    EXPECT_EQ(anmerkungen.AnmerkungsText("12H", 8, 0, 0, 0, 800, 1), "");
    EXPECT_EQ(anmerkungen.AnmerkungsText("12R", 1, 0, 0, 0, 800, 1), "");
    // VTAG 9 applies only on 9, not on 8.
    EXPECT_EQ(anmerkungen.AnmerkungsText("N5", 9, 7, 2, 3, 100, 1), "Daten");
    EXPECT_EQ(anmerkungen.AnmerkungsText("N5", 8, 7, 2, 3, 100, 1), "");
    anmerkungen.FreeAndDelete(0);  // now the cell remark comes first
    // The cell remark needs the fifth argument equal to FPOS 3 and the time 1230 exactly: 4 or
    // 1231 find nothing.
    EXPECT_EQ(anmerkungen.AnmerkungsText("12H", 2, 0, 5, 3, 1230, 4711), "Zelle");
    EXPECT_EQ(anmerkungen.AnmerkungsText("12H", 2, 0, 5, 4, 1230, 4711), "");
    EXPECT_EQ(anmerkungen.AnmerkungsText("12H", 2, 0, 5, 3, 1231, 4711), "");
}

// Saving splits the direction letter into its own column ("12H" gives "12;H", "N5" an empty one)
// and writes ZEIT as -1; reading joins them again, lower-case "7h" included.
TEST_F(AnmerkungenDatei, AnmerkungenSchreibenLinieUndRichtungGetrennt) {
    TFahrplanAnmerkungen anmerkungen;
    for (const char* linie : {"12H", "N5", "7h"}) {
        auto a = std::make_unique<TFahrplanAnmerkung>(0, &anmerkungen);
        a->Linie = linie;
        a->TEXT = "x";
        anmerkungen.Add(std::move(a));
    }
    const std::string pfad = Pfad(TFahrplanAnmerkungen::Dateiname);
    anmerkungen.SaveToFile(pfad);
    const auto zeilen = Zeilen(TFahrplanAnmerkungen::Dateiname);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[1], "12;H;0;0;-1;0;0;0;x;");
    EXPECT_EQ(zeilen[2], "N5;;0;0;-1;0;0;0;x;");

    TFahrplanAnmerkungen gelesen;
    gelesen.LoadFromFile(pfad);
    ASSERT_EQ(gelesen.Count(), 3);
    EXPECT_EQ(gelesen.GetAnmerkung(0)->Linie, "12H");
    EXPECT_EQ(gelesen.GetAnmerkung(1)->Linie, "N5");
    EXPECT_EQ(gelesen.GetAnmerkung(2)->Linie, "7h");
}

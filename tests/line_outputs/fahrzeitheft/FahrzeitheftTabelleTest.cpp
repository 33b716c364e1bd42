// The running-time booklet's table: trip types folded into columns, half-route trips absorbed, arrival and
// departure rows of a stop, stops served for boarding or alighting only, the destination display, rows
// thinned by the seeded generator, columns merged, crossed stop orders, the drawing on a recording canvas
// and a table printed into a PDF file.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/PdfDateiDrucker.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/fahrzeitheft/FahrtTyp.h"
#include "line_outputs/fahrzeitheft/FahrzeitheftTabelle.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/grund/Zeitwerte.h"

namespace {

// Stops 1 .. 40 "Halt 1" .. "Halt 40", 41 a name far wider than 5 cm, 42 "^Ziel Halt 1" (no real stop).
class FahrzeitheftSystem : public FahrplanTestSystem {
public:
    static constexpr int LangerName = 41;
    static constexpr int Zielanzeige = 42;
    FahrzeitheftSystem() {
        std::string halte;
        for (int i = 1; i <= 40; ++i) halte += std::to_string(i) + ";;Halt " + std::to_string(i) + "\r\n";
        halte += "41;;Rabenwald Gewerbegebiet Nordost Industriepark Süd\r\n42;;^Ziel Halt 1\r\n";
        ordner.Schreiben("LISTEN/HALT_1", halte);
        Haltestellen->LoadFromFile(ordner.Text() + "LISTEN\\HALT_?");
    }
};

// A plan of "7H" over the stops with one trip per start time; a trip serves the rows whose offset
// (minutes after its start) is not negative.
std::unique_ptr<TLinienPlan> HeftPlan(const std::vector<int>& halte, const std::vector<std::vector<int>>& fahrten,
                                  const std::string& linie = "7H", int vtag = 1) {
    std::vector<TTestPlanZeile> zeilen;
    for (int h : halte) zeilen.push_back({h, {}});
    auto plan = FahrplanTestSystem::Plan(linie, vtag, zeilen);
    plan->SetFahrtenAnzahl(static_cast<int>(fahrten.size()));
    plan->Verlauf = "@Halt 1\\Halt 2\\@Halt 3\\";
    for (std::size_t f = 0; f < fahrten.size(); ++f) {
        const int start = fahrten[f][0];
        for (std::size_t r = 1; r < fahrten[f].size() && r <= halte.size(); ++r)
            if (fahrten[f][r] >= 0)
                plan->SetZeit(static_cast<int>(f) + 1, static_cast<int>(r),
                              MinutenZuHHMM(HHMMZuMinuten(start) + fahrten[f][r]));
    }
    return plan;
}

std::vector<int> HeftSpalte(const TFahrzeitheftTabelle& t, int j) {
    return t.Spalten.Items(j)->Werte();
}

class FahrzeitheftTest : public ::testing::Test {
protected:
    FahrzeitheftSystem system;
    TFahrzeitheftTabelle tabelle;
};

TEST_F(FahrzeitheftTest, GleicheFahrzeitenJedeStundeEineSpalte) {
    system.Speichern(HeftPlan({1, 2, 3}, {{705, 0, 5, 12}, {805, 0, 5, 12}, {735, 0, 5, 12}}));
    // Saturday's 9.05 falls into the same column.
    system.Speichern(HeftPlan({1, 2, 3}, {{905, 0, 5, 12}}, "7H", 2));
    tabelle.Aufbauen("7H");
    EXPECT_EQ(tabelle.LinieMitRichtung, "7H");
    EXPECT_EQ(tabelle.Linie, "7");
    ASSERT_EQ(tabelle.SpaltenAnzahl(), 2);
    EXPECT_EQ(HeftSpalte(tabelle, 0), (std::vector<int>{5, 10, 17}));
    EXPECT_EQ(HeftSpalte(tabelle, 1), (std::vector<int>{35, 40, 47}));
    EXPECT_FALSE(tabelle.IstLeer());
}

struct HalbeFall {
    const char* Name;
    bool HalbeZuerst;
};

class FahrzeitheftHalbeStrecke : public FahrzeitheftTest, public ::testing::WithParamInterface<HalbeFall> {};

TEST_P(FahrzeitheftHalbeStrecke, WirdVonDerGanzenAufgenommen) {
    const std::vector<int> ganze{705, 0, 5, 12};
    const std::vector<int> halbe{805, 0, 5};
    system.Speichern(HeftPlan({1, 2, 3}, GetParam().HalbeZuerst ? std::vector<std::vector<int>>{halbe, ganze}
                                                             : std::vector<std::vector<int>>{ganze, halbe}));
    tabelle.Aufbauen("7H");
    ASSERT_EQ(tabelle.SpaltenAnzahl(), 1);
    EXPECT_EQ(HeftSpalte(tabelle, 0), (std::vector<int>{5, 10, 17}));
}

INSTANTIATE_TEST_SUITE_P(Faelle, FahrzeitheftHalbeStrecke,
                         ::testing::Values(HalbeFall{"GanzeZuerst", false}, HalbeFall{"HalbeZuerst", true}),
                         [](const auto& i) { return std::string(i.param.Name); });

TEST(FahrtTyp, TeilNurMitGleichenMinutenAnGleicherStelle) {
    TFahrtTyp ganz, teil;
    ganz.Haltestellen = {1, 2, 3};
    ganz.Zeiten = {5, 10, 17};
    teil.Haltestellen = {2, 3};
    teil.Zeiten = {10, 17};
    EXPECT_TRUE(teil.IstTeilVon(ganz));
    teil.Zeiten = {110, 117};  // the next hour: the same minutes
    EXPECT_TRUE(teil.IstTeilVon(ganz));
    teil.Zeiten = {11, 18};
    EXPECT_FALSE(teil.IstTeilVon(ganz));
    teil.Haltestellen = {1, 3};
    teil.Zeiten = {5, 17};
    EXPECT_FALSE(teil.IstTeilVon(ganz));
    EXPECT_EQ(ganz.Fahrzeit(), 12);
}

TEST_F(FahrzeitheftTest, DoppelzeileAbAnUndDurchfahrt) {
    // Rows: Halt 1, Halt 3 (arrival), Halt 3 (departure), Halt 6. A trip passing through at 7.06 (only the
    // arrival row), one starting at Halt 3 at 7.20 (departure row), one ending there at 7.36.
    auto plan = HeftPlan({1, 3, 3, 6}, {{700, 0, 6, -1, 12}, {720, -1, -1, 0, 4}, {730, 0, 6, -1, -1}});
    system.Speichern(std::move(plan));
    tabelle.Aufbauen("7H");
    ASSERT_EQ(tabelle.SpaltenAnzahl(), 3);
    ASSERT_TRUE(tabelle.IstDoppelzeile(1));
    EXPECT_EQ(HeftSpalte(tabelle, 0), (std::vector<int>{0, 6, 6, 12}));   // passing: both rows
    EXPECT_EQ(HeftSpalte(tabelle, 1), (std::vector<int>{30, 36, -1, -1}));  // ending: " an" only
    EXPECT_EQ(HeftSpalte(tabelle, 2), (std::vector<int>{-1, -1, 20, 24}));  // starting: " ab" only
}

TEST_F(FahrzeitheftTest, NurEchteHaltestellenUndAktiveFahrten) {
    auto plan = HeftPlan({1, 2, FahrzeitheftSystem::Zielanzeige}, {{700, 0, 5, 5}, {810, 0, 9}, {920, 0, 7}});
    plan->SetFahrtAktiv(2, false);
    plan->SetASTFahrt(3, true);
    system.Speichern(std::move(plan));
    tabelle.Aufbauen("7H");
    // The destination display is no row of the table.
    EXPECT_EQ(tabelle.Zeilen.Werte(), (std::vector<int>{1, 2}));
    ASSERT_EQ(tabelle.SpaltenAnzahl(), 1);
    EXPECT_EQ(HeftSpalte(tabelle, 0), (std::vector<int>{0, 5}));
}

// ---- stops served for boarding or alighting only, the destination display ----

// A regional line as the sample has it: rows Halt 1 to Halt 4 and the destination display below. The
// trip at 7.05 serves Halt 2 for boarding only, the one at 7.35 Halt 3 for alighting only, the one at
// 8.20 Halt 1 and Halt 2 for boarding only (it begins with a marked stop); every trip takes 3, 6 and 10
// minutes to Halt 2, 3 and 4 and shows its destination in the display row.
std::unique_ptr<TLinienPlan> HeftPlanMitMarken() {
    auto plan = HeftPlan({1, 2, 3, 4, FahrzeitheftSystem::Zielanzeige},
                         {{705, 0, 3, 6, 10}, {735, 0, 3, 6, 10}, {820, 0, 3, 6, 10}});
    plan->SetZeit(1, 2, NurEinstiegMarke + 708);
    plan->SetZeit(2, 3, NurAusstiegMarke + 741);
    plan->SetZeit(3, 1, NurEinstiegMarke + 820);
    plan->SetZeit(3, 2, NurEinstiegMarke + 823);
    for (int f = 1; f <= 3; ++f) plan->SetZeit(f, 5, ZielanzeigeMarke);
    return plan;
}

TEST_F(FahrzeitheftTest, MarkierteHalteMitIhrenZeitenUndZielOhneLeerzeile) {
    system.Speichern(HeftPlanMitMarken());
    tabelle.Aufbauen("7H");
    // The last row is the destination itself: a trip ending there shows its minute in its " an" row.
    EXPECT_EQ(tabelle.Zeilen.Werte(), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_EQ(tabelle.SpaltenAnzahl(), 3);
    EXPECT_EQ(HeftSpalte(tabelle, 0), (std::vector<int>{5, 8, 11, 15}));
    EXPECT_EQ(HeftSpalte(tabelle, 1), (std::vector<int>{20, 23, 26, 30}));
    EXPECT_EQ(HeftSpalte(tabelle, 2), (std::vector<int>{35, 38, 41, 45}));
    for (int j = 0; j < tabelle.SpaltenAnzahl(); ++j)
        for (int i = 0; i < tabelle.ZeilenAnzahl(); ++i)
            EXPECT_FALSE(tabelle.ZwischenZeiten(j, i)) << j << " " << i;
}

TEST(FahrtTyp, MarkierteHalteMitIhrerZeitInZeitfolge) {
    FahrzeitheftSystem system;
    const auto plan = HeftPlanMitMarken();
    TFahrtTyp typ;
    typ.AusFahrt(*plan, 3);  // boarding only at its first two stops
    EXPECT_EQ(typ.Haltestellen.Werte(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(typ.Zeiten.Werte(), (std::vector<int>{20, 23, 26, 30}));
    EXPECT_EQ(typ.Fahrzeit(), 10);
    typ.AusFahrt(*plan, 2);  // alighting only in the middle
    EXPECT_EQ(typ.Zeiten.Werte(), (std::vector<int>{35, 38, 41, 45}));
}

TEST_F(FahrzeitheftTest, LeerOhnePlanOderSchluessel) {
    tabelle.Aufbauen("");
    EXPECT_TRUE(tabelle.IstLeer());
    tabelle.Aufbauen("99H");
    EXPECT_TRUE(tabelle.IstLeer());
}

// ---- thinning the rows ----

struct DuennFall {
    const char* Name;
    std::vector<int> NichtFett;  // stop numbers of rows not bold; empty: every row plain
    bool AlleFett;
    int Weg;  // the stop whose row goes
};

class FahrzeitheftAusduennen : public FahrzeitheftTest, public ::testing::WithParamInterface<DuennFall> {};

TEST_P(FahrzeitheftAusduennen, EinundreissigZeilenVerlierenGenauEine) {
    const DuennFall& f = GetParam();
    std::vector<int> halte;
    std::vector<int> fahrt{700};
    for (int i = 1; i <= 31; ++i) {
        halte.push_back(i);
        fahrt.push_back(i - 1);
    }
    auto plan = HeftPlan(halte, {fahrt});
    if (f.AlleFett)
        for (int r = 1; r <= 31; ++r)
            plan->SetFett(r, std::find(f.NichtFett.begin(), f.NichtFett.end(), r) == f.NichtFett.end());
    system.Speichern(std::move(plan));
    for (int lauf = 0; lauf < 2; ++lauf) {
        TFahrzeitheftTabelle t;
        t.Aufbauen("7H");
        ASSERT_EQ(t.ZeilenAnzahl(), 30);
        EXPECT_FALSE(t.Zeilen.Contains(f.Weg)) << t.Zeilen.GetSpaceText();
        EXPECT_EQ(t.Spalten.Items(0)->Count(), 30);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FahrzeitheftAusduennen,
    ::testing::Values(DuennFall{"OhneFett", {}, false, 20},
                      DuennFall{"FettUeberlebtErstenDurchgang", {11}, true, 11},
                      DuennFall{"AlleFettImZweitenDurchgang", {}, true, 20}),
    [](const auto& i) { return std::string(i.param.Name); });

TEST(FahrzeitheftZufall, LinearerKongruenzGenerator) {
    std::uint32_t seed = 100;
    EXPECT_EQ(TFahrzeitheftTabelle::Zufall(seed, 29), 4);
    EXPECT_EQ(seed, 592679413u);
    EXPECT_EQ(TFahrzeitheftTabelle::Zufall(seed, 1), 0);
}

// ---- merging the columns ----

TEST_F(FahrzeitheftTest, ZwanzigSpaltenGleicheEndzifferZuerst) {
    // Seventeen trips at 6.40 with running times 1 .. 17 minutes, and three with 30 minutes at :05, :25
    // and :36. The first pass merges :25 into :05 (same last digit); the neighbour pass would have taken
    // :36.
    std::vector<std::vector<int>> fahrten;
    for (int d = 1; d <= 17; ++d) fahrten.push_back({640, 0, d});
    for (int start : {705, 725, 736}) fahrten.push_back({start, 0, 30});
    system.Speichern(HeftPlan({1, 2}, fahrten));
    tabelle.Aufbauen("7H");
    ASSERT_EQ(tabelle.SpaltenAnzahl(), 19);
    std::vector<int> starts;
    for (int j = 0; j < tabelle.SpaltenAnzahl(); ++j) starts.push_back(tabelle.ErsteZeit(j));
    EXPECT_EQ(std::count(starts.begin(), starts.end(), 25), 0);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), 5), 1);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), 36), 1);
}

TEST_F(FahrzeitheftTest, NachbarnMitGleichenFahrzeitenImZweitenDurchgang) {
    // Twenty columns with distinct last digits among the equal ones: :01 .. :04 all with 30 minutes.
    std::vector<std::vector<int>> fahrten;
    for (int d = 1; d <= 16; ++d) fahrten.push_back({640, 0, d});
    for (int start : {701, 702, 703, 704}) fahrten.push_back({start, 0, 30});
    system.Speichern(HeftPlan({1, 2}, fahrten));
    tabelle.Aufbauen("7H");
    ASSERT_EQ(tabelle.SpaltenAnzahl(), 19);
    EXPECT_EQ(tabelle.ErsteZeit(18), 3);  // :04 went into :03
}

TEST_F(FahrzeitheftTest, VerschraenkteReihenfolgeWirdEingefuegt) {
    // Rows Halt 1, Halt 3, Halt 2, Halt 6; the first trip serves Halt 2 before Halt 3.
    ModalAntworter antworter(mrOk);
    system.Speichern(HeftPlan({1, 3, 2, 6}, {{700, 0, 10, 5, 15}, {800, 0, 5, 10, 15}}));
    tabelle.Aufbauen("7H");
    EXPECT_EQ(tabelle.Zeilen.Werte(), (std::vector<int>{1, 3, 2, 3, 6}));
    ASSERT_EQ(tabelle.SpaltenAnzahl(), 2);
    EXPECT_EQ(HeftSpalte(tabelle, 0), (std::vector<int>{0, -1, 5, 10, 15}));
    EXPECT_EQ(HeftSpalte(tabelle, 1), (std::vector<int>{0, 5, 10, -1, 15}));
    // The merge always finds a place for every stop: nothing to report.
    EXPECT_TRUE(antworter.Anfragen.empty());
}

// ---- drawing ----

class FahrzeitheftZeichnenTest : public FahrzeitheftTest {
protected:
    void Zeichnen(AufzeichnenderCanvas& g, double versatz = 0) {
        TCanvas canvas(&g);
        TEnhCanvas c(&canvas);
        c.SetMetricMapping(100, 1.0);
        tabelle.Zeichnen(c, versatz);
        canvas.End();
    }
};

TEST_F(FahrzeitheftZeichnenTest, KopfZellenSchattenUndFuss) {
    // Columns: 7.05 (1, 2, 3), 7.30 the same stops 11 minutes long, 8.00 without Halt 2 (passes it).
    system.Speichern(HeftPlan({1, 2, FahrzeitheftSystem::LangerName},
                          {{705, 0, 5, 10}, {730, 0, 6, 11}, {800, 0, -1, 10}}));
    tabelle.Aufbauen("7H");
    ASSERT_EQ(tabelle.SpaltenAnzahl(), 3);
    AufzeichnenderCanvas g{4960, 7016};
    Zeichnen(g);
    const std::string alle = g.AlleTexte();
    for (const char* text : {"7", "Ri. 1", "2026", "05", "10", "15", "30", "36", "41", "00", "| ", " ab", " an",
                             "Erstellt mit Quorada 5.4s – www.quorada.example"})
        EXPECT_FALSE(g.TexteMit(text).empty()) << text << " in " << alle;
    EXPECT_TRUE(g.TexteMit("Ri. 2").empty());
    // The column numbers: 1, then 2 for the same shape with other running times, 1 for another shape.
    const auto einsen = g.TexteMit("1");
    const auto zweien = g.TexteMit("2");
    EXPECT_EQ(einsen.size(), 2u) << alle;
    EXPECT_EQ(zweien.size(), 1u) << alle;
    // The long name is cut with "…".
    bool gekuerzt = false;
    for (const auto& t : g.Texte)
        if (t.Text.size() > 1 && t.Text.back() == '\x85' && t.Text.rfind("Rabenwald", 0) == 0) gekuerzt = true;
    EXPECT_TRUE(gekuerzt) << alle;
    EXPECT_EQ(alle.find("Industriepark Süd"), std::string::npos);
    // The minute of the passing column sits between the rows of its times.
    const auto strich = g.TexteMit("| ");
    ASSERT_EQ(strich.size(), 1u);
    // Every second column shaded: column 2 only with three columns.
    EXPECT_EQ(g.Flaechen.size(), 1u);
}

// The words of the line of pdftotext's layout that begins with the stop's name, after the name.
std::vector<std::string> HeftPdfZeile(const std::string& text, const std::string& name) {
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        const std::size_t start = zeile.find_first_not_of(' ');
        if (start == std::string::npos || zeile.compare(start, name.size() + 1, name + " ") != 0) continue;
        std::istringstream woerter(zeile.substr(start + name.size()));
        std::vector<std::string> ergebnis;
        for (std::string wort; woerter >> wort;) ergebnis.push_back(wort);
        return ergebnis;
    }
    return {"(keine Zeile " + name + ")"};
}

// The table printed into a PDF file as the booklet prints it (metric mapping, the first half of the page)
// and read back with pdftotext: the stops served for boarding or alighting only show their minutes, and
// the trips ending at the destination show theirs in its " an" row. The page is kept as a picture.
TEST_F(FahrzeitheftZeichnenTest, MarkierteHalteUndZielAufDerGedrucktenSeite) {
    system.Speichern(HeftPlanMitMarken());
    tabelle.Aufbauen("7H");
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("heft.pdf"));
    {
        TPdfDateiDrucker drucker(QStringZuAnsi(pdf), 600, nullptr);
        drucker.SetTitle("Fahrtzeitheft");
        drucker.BeginDoc();
        drucker.DruckCanvas().SetMetricMapping(100, 1.0);
        tabelle.Drucken(drucker.DruckCanvas(), 0);
        drucker.EndDoc();
    }
    const std::string text =
        AusfuehrenAnsi(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_EQ(HeftPdfZeile(text, "Halt 1"), (std::vector<std::string>{"ab", "05", "20", "35"})) << text;
    EXPECT_EQ(HeftPdfZeile(text, "Halt 2"), (std::vector<std::string>{"08", "23", "38"})) << text;
    EXPECT_EQ(HeftPdfZeile(text, "Halt 3"), (std::vector<std::string>{"11", "26", "41"})) << text;
    EXPECT_EQ(HeftPdfZeile(text, "Halt 4"), (std::vector<std::string>{"an", "15", "30", "45"})) << text;
    EXPECT_EQ(text.find('|'), std::string::npos) << text;
    Ausfuehren(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                QStringLiteral("-singlefile"), pdf, BildDatei("Fahrzeitheft_Marken_Ziel")});
}

TEST_F(FahrzeitheftZeichnenTest, RueckrichtungUndZweiteHaelfte) {
    system.Speichern(HeftPlan({3, 2, 1}, {{705, 0, 5, 10}}, "7R"));
    tabelle.Aufbauen("7R");
    AufzeichnenderCanvas oben{4960, 7016};
    AufzeichnenderCanvas unten{4960, 7016};
    Zeichnen(oben, 0);
    Zeichnen(unten, 14);
    ASSERT_FALSE(oben.TexteMit("Ri. 2").empty());
    const double y0 = oben.TexteMit("Ri. 2")[0].Position.y();
    const double y14 = unten.TexteMit("Ri. 2")[0].Position.y();
    // 14 cm further down at 600 dpi.
    EXPECT_NEAR(y14 - y0, 14 / 2.54 * 600, 8);
}

TEST_F(FahrzeitheftZeichnenTest, MehrAlsDreissigZeilenBleibenImHalbenBlatt) {
    // Every row in a double row with its neighbour, so nothing can go.
    std::vector<int> halte;
    std::vector<int> fahrt{700};
    for (int i = 1; i <= 20; ++i) {
        halte.push_back(i);
        halte.push_back(i);
        fahrt.push_back(2 * i - 2);
        fahrt.push_back(2 * i - 1);
    }
    system.Speichern(HeftPlan(halte, {fahrt}));
    tabelle.Aufbauen("7H");
    ASSERT_EQ(tabelle.ZeilenAnzahl(), 40);
    AufzeichnenderCanvas g{4960, 7016};
    Zeichnen(g);
    const auto fuss = g.TexteMit("Erstellt mit Quorada 5.4s – www.quorada.example");
    ASSERT_EQ(fuss.size(), 1u);
    EXPECT_LT(fuss[0].Position.y(), 14 / 2.54 * 600);
}

}  // namespace

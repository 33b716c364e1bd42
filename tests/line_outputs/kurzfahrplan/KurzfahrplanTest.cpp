// The short timetable: which trips it takes at a stop, its destinations and footnote codes, its identity
// number, and its print on a recording canvas (header, times, letters, legends, closing rule).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/kurzfahrplan/Kurzfahrplan.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/line_outputs/buchfahrplan/BuchplanTestSystem.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/grund/Zeitwerte.h"

namespace {

using KurzMarken = std::array<bool, TKurzfahrplan::MaxFahrten>;

// Line 7H, Monday to Friday, rows 1 Altstadt, 2 Markt, 3 Bahnhof, 4 Schule, 5 Hafen, 6 Ende, 7 the
// destination display "^Ziel Markt", 8 "^Ziel Ende". The short timetable is taken at row 2 (Markt).
//   1  6.00 to Ende (row 6)                      7  7.00 deactivated
//   2  6.10 to Bahnhof (row 3)                   8  7.10 on-call trip to Ende
//   3  6.20 to Schule (row 4)                    9  7.20 to Ende, footnote 9
//   4  6.30 to Ende, display "^Ziel Markt"      10  7.30 to Ende, footnote 5
//   5  6.40 ends at Markt                       11  7.40 to Ende, footnote 9 again
//   6  6.50 boarding only at Markt              12 24.00 to Ende, at Markt 24.05
class KurzfahrplanTest : public ::testing::Test {
protected:
    static constexpr int Markt = 2;

    static void Fahrt(TLinienPlan& plan, int f, int abfahrt, int bis) {
        for (int r = 1; r <= bis; ++r) plan.SetZeit(f, r, MinutenZuHHMM(abfahrt + 5 * (r - 1)));
    }
    static std::unique_ptr<TLinienPlan> Linie7(int vtag = 1, int ersteZeit = 6 * 60) {
        auto plan = FahrplanTestSystem::Plan("7H", vtag,
                                             {{1, {}},
                                              {2, {}},
                                              {3, {}},
                                              {4, {}},
                                              {5, {}},
                                              {6, {}},
                                              {9, {}},
                                              {BuchplanTestSystem::HStZielEnde, {}}});
        plan->SetFahrtenAnzahl(12);
        const int bis[] = {6, 3, 4, 6, 2, 6, 6, 6, 6, 6, 6, 6};
        for (int f = 1; f <= 11; ++f) Fahrt(*plan, f, ersteZeit + 10 * (f - 1), bis[f - 1]);
        Fahrt(*plan, 12, 24 * 60, 6);
        plan->SetZeit(4, 7, ZielanzeigeMarke);
        plan->SetZeit(6, Markt, NurEinstiegMarke + plan->GetZeit(6, Markt));
        plan->SetFahrtAktiv(7, false);
        plan->SetASTFahrt(8, true);
        plan->SetFussnote1(9, 9);
        plan->SetFussnote1(10, 5);
        plan->SetFussnote1(11, 9);
        return plan;
    }

    std::vector<int> Zeiten() const {
        std::vector<int> z;
        for (const auto& e : kurz.Abfahrten) z.push_back(e.Zeit);
        return z;
    }

    BuchplanTestSystem system;
    TKurzfahrplan kurz;
};

TEST_F(KurzfahrplanTest, NimmtNurAbfahrtenDerZeile) {
    system.Speichern(Linie7());
    ASSERT_EQ(kurz.Laden("7H", 1, Markt, KurzMarken{}, 1), 0);
    EXPECT_EQ(kurz.Linie, "7");
    EXPECT_EQ(kurz.HStNummer, 2);
    EXPECT_EQ(kurz.GZeit, "2026");
    // Trip 5 ends at Markt, trip 7 is deactivated; trip 6 boards there only, so it departs there.
    EXPECT_EQ(Zeiten(), (std::vector<int>{605, 615, 625, 635, 655, 715, 725, 735, 745, 2405}));
}

TEST_F(KurzfahrplanTest, MarkierteFahrtenAllein) {
    system.Speichern(Linie7());
    KurzMarken marken{};
    marken[0] = marken[2] = marken[4] = true;  // trip 5 is marked but ends at the row
    ASSERT_EQ(kurz.Laden("7H", 1, Markt, marken, 1), 0);
    EXPECT_EQ(Zeiten(), (std::vector<int>{605, 625}));
}

TEST_F(KurzfahrplanTest, AnkunftslisteUndUnbekannteArt) {
    system.Speichern(Linie7());
    ASSERT_EQ(kurz.Laden("7H", 1, 1, KurzMarken{}, 0), 0);
    EXPECT_TRUE(kurz.Abfahrten.empty());  // every trip starts at row 1
    ASSERT_EQ(kurz.Laden("7H", 1, Markt, KurzMarken{}, 2), 0);
    EXPECT_TRUE(kurz.Abfahrten.empty());
}

TEST_F(KurzfahrplanTest, ZieleNachEndzeileHauptzielZuletzt) {
    system.Speichern(Linie7());
    ASSERT_EQ(kurz.Laden("7H", 1, Markt, KurzMarken{}, 1), 0);
    // Bahnhof (row 3), Schule (row 4), then Ende and the display "^Ziel Markt", both ending in row 6,
    // in the order they first appeared; the last one is the main destination.
    ASSERT_EQ(kurz.AnzahlZiele(), 4);
    EXPECT_EQ(kurz.Ziele[0].ZielHSt, 3);
    EXPECT_EQ(kurz.Ziele[1].ZielHSt, 4);
    EXPECT_EQ(kurz.Ziele[2].ZielHSt, 6);
    EXPECT_EQ(kurz.Ziele[3].ZielHSt, 9);
    EXPECT_EQ(kurz.Ziele[3].EndZeile, 6);
    std::vector<int> codes;
    for (const auto& e : kurz.Abfahrten) codes.push_back(e.ZielCode);
    // 6.05 Ende, 6.15 Bahnhof, 6.25 Schule, 6.35 display, 6.55 Ende, 7.15 on-call (none), 7.25 .. 24.05
    // Ende.
    EXPECT_EQ(codes, (std::vector<int>{3, 1, 2, 4, 3, 0, 3, 3, 3, 3}));
}

TEST_F(KurzfahrplanTest, GleicheEndzeileBehaeltReihenfolgeAuchNachTausch) {
    // Ende, the display (both row 6) and then Bahnhof (row 3): an exchange sort would put the display
    // before Ende when Bahnhof moves to the front.
    const std::pair<int, int> ziele[] = {{6, 6}, {9, 6}, {3, 3}};
    for (const auto& [hst, zeile] : ziele) {
        kurz.Abfahrten.push_back({600, 0, 0, 0});
        kurz.Abfahrten.back().ZielCode = kurz.ZielKennung(hst, zeile);
    }
    kurz.ZieleSortieren();
    ASSERT_EQ(kurz.AnzahlZiele(), 3);
    EXPECT_EQ(kurz.Ziele[0].ZielHSt, 3);
    EXPECT_EQ(kurz.Ziele[1].ZielHSt, 6);
    EXPECT_EQ(kurz.Ziele[2].ZielHSt, 9);
    EXPECT_EQ(kurz.Abfahrten[0].ZielCode, 2);
    EXPECT_EQ(kurz.Abfahrten[1].ZielCode, 3);
    EXPECT_EQ(kurz.Abfahrten[2].ZielCode, 1);
}

TEST_F(KurzfahrplanTest, FussnotenCodesNachErstemAuftreten) {
    system.Speichern(Linie7());
    ASSERT_EQ(kurz.Laden("7H", 1, Markt, KurzMarken{}, 1), 0);
    std::vector<int> codes;
    for (const auto& e : kurz.Abfahrten) codes.push_back(e.FussnotenCode);
    EXPECT_EQ(codes, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 2, 1, 0}));
    EXPECT_EQ(kurz.Abfahrten[7].Fussnote, 5);
}

// A time at the row with or without a boarding or alighting mark: a departure list takes a time a
// passenger can board at, an arrival list one a passenger can alight at; either takes it without its mark.
struct KurzHaltMarkenFall {
    const char* Name;
    int Marke;  // added to the time at Markt
    bool Abfahrt;
    bool Ankunft;
};

// Failures name the case.
void PrintTo(const KurzHaltMarkenFall& fall, std::ostream* os) { *os << fall.Name; }

class KurzfahrplanHaltMarken : public KurzfahrplanTest, public ::testing::WithParamInterface<KurzHaltMarkenFall> {};

TEST_P(KurzfahrplanHaltMarken, AbfahrtenUndAnkuenfte) {
    const KurzHaltMarkenFall& fall = GetParam();
    // Line 3H: Altstadt 6.00, Markt 6.05 (with the case's mark), Bahnhof 6.10.
    auto plan = FahrplanTestSystem::Plan("3H", 1, {{1, {600}}, {2, {fall.Marke + 605}}, {3, {610}}});
    system.Speichern(std::move(plan));
    // The times of the list of the kind: the plain time 6.05 or nothing.
    const auto liste = [&](int art) {
        EXPECT_EQ(kurz.Laden("3H", 1, Markt, KurzMarken{}, art), 0);
        return Zeiten();
    };
    EXPECT_EQ(liste(1), fall.Abfahrt ? std::vector<int>{605} : std::vector<int>{});
    EXPECT_EQ(liste(0), fall.Ankunft ? std::vector<int>{605} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KurzfahrplanHaltMarken,
    ::testing::Values(KurzHaltMarkenFall{"OhneMarke", 0, true, true},
                      KurzHaltMarkenFall{"NurEinstieg", NurEinstiegMarke, true, false},
                      KurzHaltMarkenFall{"NurAusstieg", NurAusstiegMarke, false, true},
                      KurzHaltMarkenFall{"BeideMarken", BeideHaltMarken, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(KurzfahrplanTest, NachtbusAbZwoelfUhr) {
    auto plan = FahrplanTestSystem::Plan("N1", 1, {{1, {1130, 1200, 1201, 2330}}, {2, {1135, 1205, 1206, 2335}}},
                                         TKurzfahrplan::NachtBus);
    system.Speichern(std::move(plan));
    ASSERT_EQ(kurz.Laden("N1", 1, 1, KurzMarken{}, 1), 0);
    EXPECT_EQ(Zeiten(), (std::vector<int>{1201, 2330}));
}

TEST_F(KurzfahrplanTest, OhnePlanLeerUndEins) {
    EXPECT_EQ(kurz.Laden("99H", 1, 1, KurzMarken{}, 1), 1);
    EXPECT_TRUE(kurz.Abfahrten.empty());
    EXPECT_EQ(kurz.Kennung, 0);
}

TEST_F(KurzfahrplanTest, KennungGleichBeiNeubauAndersBeiAenderung) {
    system.Speichern(Linie7());
    system.Speichern(Linie7(2));
    auto kennung = [&](const std::string& linie, int vtag) {
        TKurzfahrplan k;
        EXPECT_EQ(k.Laden(linie, vtag, Markt, KurzMarken{}, 1), 0);
        return k.Kennung;
    };
    const int erste = kennung("7H", 1);
    EXPECT_NE(erste, 0);
    EXPECT_EQ(kennung("7H", 1), erste);
    EXPECT_NE(kennung("7H", 2), erste);
    auto andereZeit = Linie7();
    andereZeit->SetZeit(1, Markt, 606);
    system.Speichern(std::move(andereZeit));
    EXPECT_NE(kennung("7H", 1), erste);
    auto andereLinie = Linie7();
    andereLinie->Linie = "8H";
    system.Speichern(std::move(andereLinie));
    EXPECT_NE(kennung("8H", 1), kennung("7H", 1));
}

TEST(KurzfahrplanZiele, UeberSechsundzwanzigZieleKleinbuchstabenDannFragezeichen) {
    TKurzfahrplan kurz;
    for (int i = 1; i <= 54; ++i) {
        kurz.Abfahrten.push_back({600 + i, 0, 0, 0});
        kurz.Abfahrten.back().ZielCode = kurz.ZielKennung(100 + i, i);
    }
    EXPECT_EQ(kurz.AnzahlZiele(), 54);
    EXPECT_EQ(kurz.Abfahrten[53].ZielCode, 54);
    EXPECT_EQ(TKurzfahrplan::ZielBuchstabe(1), "A");
    EXPECT_EQ(TKurzfahrplan::ZielBuchstabe(26), "Z");
    EXPECT_EQ(TKurzfahrplan::ZielBuchstabe(27), "a");
    EXPECT_EQ(TKurzfahrplan::ZielBuchstabe(52), "z");
    EXPECT_EQ(TKurzfahrplan::ZielBuchstabe(53), "?");
}

TEST(KurzfahrplanZeit, DreiStellen) {
    EXPECT_EQ(TKurzfahrplan::ZeitText(2405), "005");
    EXPECT_EQ(TKurzfahrplan::ZeitText(5), "005");
    EXPECT_EQ(TKurzfahrplan::ZeitText(45), "045");
    EXPECT_EQ(TKurzfahrplan::ZeitText(930), "930");
    EXPECT_EQ(TKurzfahrplan::ZeitText(1230), "1230");
    EXPECT_EQ(TKurzfahrplan::ZeitText(2530), "130");
}

// ---- the print ----

class KurzfahrplanDruckTest : public KurzfahrplanTest {
protected:
    void Drucken(AufzeichnenderCanvas& geraet, bool letztes = true) {
        TCanvas canvas(&geraet);
        TEnhCanvas c(&canvas);
        d.Init(c, geraet.height(), geraet.width());
        links = d.X;
        kurz.Drucken(d, letztes);
        canvas.End();
    }
    static const TAufgezeichneterText* Text(const AufzeichnenderCanvas& g, const std::string& text) {
        for (const auto& t : g.Texte)
            if (t.Text == text) return &t;
        ADD_FAILURE() << "kein Text " << text << " in " << g.AlleTexte();
        return nullptr;
    }
    TPrintData d;
    int links = 0;
};

TEST_F(KurzfahrplanDruckTest, KopfZeitenBuchstabenUndLegenden) {
    EditorEinstellungen->BuchplanLiniensymbole = false;
    EditorEinstellungen->BuchplanVMSymbole = false;
    system.Speichern(Linie7());
    ASSERT_EQ(kurz.Laden("7H", 1, Markt, KurzMarken{}, 1), 0);
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    const auto* linie = Text(g, "7");
    const auto* halt = Text(g, "Markt");
    const auto* tag = Text(g, ", Montag bis Freitag");
    const auto* periode = Text(g, "2026");
    ASSERT_TRUE(linie && halt && tag && periode);
    EXPECT_TRUE(linie->Fett);
    EXPECT_TRUE(halt->Fett);
    EXPECT_FALSE(tag->Fett);
    EXPECT_NE(g.AlleTexte().find(" ab |Markt|"), std::string::npos) << g.AlleTexte();
    EXPECT_GT(periode->Position.x(), g.width() / 2);

    // 24.05 prints as 005; 6.15 (Bahnhof) carries an italic "A" right after it.
    EXPECT_FALSE(g.TexteMit("005").empty());
    EXPECT_TRUE(g.TexteMit("2405").empty());
    const auto* t615 = Text(g, "615");
    const auto* t605 = Text(g, "605");
    const auto* t625 = Text(g, "625");
    const auto* t715 = Text(g, "715");
    const auto* t725 = Text(g, "725");
    ASSERT_TRUE(t615 && t605 && t625 && t715 && t725);
    const auto buchstabeA = g.TexteMit("A");
    ASSERT_FALSE(buchstabeA.empty());
    EXPECT_TRUE(buchstabeA[0].Kursiv);
    EXPECT_EQ(buchstabeA[0].Position.y(), t615->Position.y());
    EXPECT_GT(buchstabeA[0].Position.x(), t615->Position.x());
    EXPECT_LT(buchstabeA[0].Position.x(), t625->Position.x());
    // Cells: main destination 4 + 1 + 1.5 units, a letter likewise, the on-call trip 4 + 1.5 units.
    const int u = d.HUnit;
    const double ab605 = t615->Position.x() - t605->Position.x();
    EXPECT_NEAR(ab605, 6.5 * u, 3);
    // The on-call trip 7.15 is not followed by a unit of space: 7.25 sits closer.
    const double ab715 = t725->Position.x() - t715->Position.x();
    EXPECT_NEAR(ab605 - ab715, u, 3);
    // The main destination has no letter; the code of the main destination (D) is never printed.
    EXPECT_TRUE(g.TexteMit("D").empty());

    // 6.05 goes to Ende (C): the main destination is the display "^Ziel Markt", listed last without letter.
    for (const std::string& text : {std::string("B"), std::string("C"), std::string("Bahnhof"),
                                    std::string("Schule"), std::string("Ende"), std::string("Ziel Markt"),
                                    std::string("nur an Schultagen"), std::string("nicht am 24.12."),
                                    NummerSymbolText(1), NummerSymbolText(2)})
        EXPECT_FALSE(g.TexteMit(text).empty()) << text << " in " << g.AlleTexte();
    const auto* markt = Text(g, "Ziel Markt");
    const auto* ende = Text(g, "Ende");
    ASSERT_TRUE(markt && ende);
    EXPECT_GT(markt->Position.y(), ende->Position.y());
    EXPECT_GT(Text(g, "nur an Schultagen")->Position.y(), markt->Position.y());
    EXPECT_LT(Text(g, "nur an Schultagen")->Position.y(), Text(g, "nicht am 24.12.")->Position.y());

    // The closing rule across the frame closes the frame as the last object.
    const auto regel = std::find_if(g.Linien.begin(), g.Linien.end(), [&](const QLineF& l) {
        return std::abs(l.y1() - d.FrameBottom) < 1.5 && std::abs(l.y2() - d.FrameBottom) < 1.5 &&
               std::abs(l.x1() - d.FrameLeft) < 1.5 && std::abs(l.x2() - d.FrameRight) < 1.5;
    });
    std::string lange;
    for (const QLineF& l : g.Linien)
        if (std::abs(l.x2() - l.x1()) > g.width() / 2)
            lange += std::to_string(l.x1()) + "," + std::to_string(l.y1()) + "-" + std::to_string(l.x2()) + "," +
                     std::to_string(l.y2()) + " ";
    EXPECT_NE(regel, g.Linien.end()) << d.FrameLeft << " " << d.FrameRight << " " << d.FrameBottom << ": " << lange;
    EXPECT_LT(d.FrameBottom, g.height() / 2);
}

TEST_F(KurzfahrplanDruckTest, NachtbusKopfUndFussnotenUeberZwanzig) {
    auto plan = FahrplanTestSystem::Plan("N1", 1, {{1, {1300, 2330}}, {2, {1305, 2335}}}, TKurzfahrplan::NachtBus);
    plan->ExtLinie = "N1";
    system.Speichern(std::move(plan));
    ASSERT_EQ(kurz.Laden("N1", 1, 1, KurzMarken{}, 1), 0);
    // A restricted departure with a code beyond the 20 numbered symbols still shows its mark.
    kurz.Abfahrten[1].Fussnote = 9;
    kurz.Abfahrten[1].FussnotenCode = 23;
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    EXPECT_FALSE(g.TexteMit(", Nacht zum Montag bis Freitag").empty()) << g.AlleTexte();
    const auto marken = g.TexteMit(NummerSymbolText(23));
    ASSERT_EQ(marken.size(), 2u) << g.AlleTexte();
    EXPECT_EQ(marken[0].Position.y(), Text(g, "2330")->Position.y());
    EXPECT_EQ(marken[1].Position.y(), Text(g, "nur an Schultagen")->Position.y());
}

TEST_F(KurzfahrplanDruckTest, SymboleImKopf) {
    EditorEinstellungen->BuchplanLiniensymbole = true;
    EditorEinstellungen->BuchplanVMSymbole = true;
    system.Speichern(Linie7());
    ASSERT_EQ(kurz.Laden("7H", 1, Markt, KurzMarken{}, 1), 0);
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    const std::string alle = g.AlleTexte();
    const std::string vm = VerkehrsmittelSymbolText(11, false, false, 0, 1);
    ASSERT_FALSE(vm.empty());
    EXPECT_LT(alle.find(vm), alle.find(" ab ")) << alle;
    EXPECT_EQ(alle.find("|7|"), std::string::npos) << alle;
}

TEST_F(KurzfahrplanDruckTest, ZweimalGedrucktGleich) {
    system.Speichern(Linie7());
    ASSERT_EQ(kurz.Laden("7H", 1, Markt, KurzMarken{}, 1), 0);
    AufzeichnenderCanvas a{4960, 7016};
    AufzeichnenderCanvas b{4960, 7016};
    Drucken(a, false);
    Drucken(b, false);
    EXPECT_EQ(a.AlleTexte(), b.AlleTexte());
    EXPECT_EQ(a.Linien.size(), b.Linien.size());
}

}  // namespace

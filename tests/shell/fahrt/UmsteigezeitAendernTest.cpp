// The transfer-time commands of the result window without the window: the increase at a transfer, the
// explanation and its check box, the change of the increase table per command, the route remembered for
// the next search, and how the window's logic selects the journey with that route afterwards.
#include <gtest/gtest.h>

#include <ostream>

#include "planner/fahrt/MehrUmstZeitStrecke.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/FahrtenAusgabe.h"
#include "shell/fahrt/UmsteigezeitAendern.h"
#include "shell/fahrt/WeitereSuche.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestNamen.h"
#include "tests/shell/FahrtenFixture.h"
#include "tests/shell/ShellTestSystem.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"

namespace {

TFahrtPunkt Punkt(const std::string& linie, std::int32_t hst, std::int32_t zeit, std::int32_t minUmstZeit = 0) {
    TFahrtPunkt p;
    p.Linie = linie;
    p.HSt = hst;
    p.WHSt = hst;
    p.Zeit = zeit;
    p.MinUmstZeit = minUmstZeit;
    return p;
}

// A table that holds for stop 2 the given value (none when 0).
void Vorbelegen(TUmstZeitErhohungen& tabelle, std::int32_t bisher) {
    if (bisher != 0) tabelle.ErhohungHinzufugen(2, "Markt", bisher);
}

constexpr std::int32_t KeineZeile = -1;  // the stop has no row afterwards

std::int32_t Zeile(const TUmstZeitErhohungen& tabelle, std::int32_t hst) {
    const int i = tabelle.IndexOfHSt(hst);
    return i < 0 ? KeineZeile : tabelle.Items(i)->Minuten;
}

// ---- "Mehr Umsteigezeit": the values at the transfer ----

struct WerteFall {
    const char* name;
    std::int32_t ankunft;  // A's time
    std::int32_t abfahrt;  // D's time
    std::int32_t mindest;  // D's leg's minimum
    std::int32_t bisher;   // the stop's row before (0: none)
    std::int32_t v, n;     // expected available time and increase
    std::int32_t danach;   // the row after the command
    bool meldung;          // whether the explanation shows
};

void PrintTo(const WerteFall& f, std::ostream* os) { *os << f.name; }

class MehrUmstZeitWerteTest : public ::testing::TestWithParam<WerteFall> {};

TEST_P(MehrUmstZeitWerteTest, ErhoehungUndTabelle) {
    const WerteFall& f = GetParam();
    TUmstZeitErhohungen tabelle;
    Vorbelegen(tabelle, f.bisher);
    const TFahrtPunkt a = Punkt("7H", 2, f.ankunft);
    const TFahrtPunkt d = Punkt("12R", 2, f.abfahrt, f.mindest);
    const TUmstZeitWerte w = UmstZeitWerteBerechnen(a, d, tabelle);
    EXPECT_EQ(w.HSt, 2);
    EXPECT_EQ(w.Verfuegbar, f.v);
    EXPECT_EQ(w.Mindest, f.mindest);
    EXPECT_EQ(w.Bisher, f.bisher);
    EXPECT_EQ(w.Erhoehung, f.n);

    const auto fahrt = FixtureFahrt({{"7H", 1, 2, 800, f.ankunft}, {"12R", 2, 3, f.abfahrt, f.abfahrt + 20}});
    ModalAntworter antworter(mrOk);
    bool hinweis = true;
    TMehrUmstZeitStrecke strecke;
    EXPECT_TRUE(UmsteigezeitAendern(TUmstZeitBefehl::Mehr, *fahrt, a, d, tabelle, nullptr, hinweis, strecke));
    EXPECT_EQ(Zeile(tabelle, 2), f.danach);
    EXPECT_EQ(antworter.Anfragen.size(), f.meldung ? 1u : 0u);
    EXPECT_TRUE(hinweis);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, MehrUmstZeitWerteTest,
    ::testing::Values(
        WerteFall{"ZehnMinutenVerfuegbarFuenfGalten", 815, 825, 5, 0, 10, 6, 6, true},
        WerteFall{"GenauDieMindestzeit", 815, 820, 5, 0, 5, 1, 1, true},
        WerteFall{"UeberDieStundeHinweg", 858, 903, 2, 0, 5, 4, 4, true},
        WerteFall{"NachMitternachtMitStundenUeber23", 2358, 2403, 2, 0, 5, 4, 4, true},
        // The minimum that applied already holds the earlier increase of 3: the row grows to 7.
        WerteFall{"EineFruehereErhoehungWaechst", 810, 820, 7, 3, 10, 4, 7, true},
        // After "Keine Umsteigezeit (0 min)" the stop returns to no increase, without the explanation.
        WerteFall{"NachKeineUmsteigezeitZurueckAufNull", 815, 825, 0, KeineUmsteigezeit, 10, 0, 0, false},
        // A minimum above the available time (data changed since the search) still increases by one.
        WerteFall{"MindestUeberVerfuegbarWenigstensEineMinute", 815, 818, 5, 0, 3, 1, 1, true}),
    [](const ::testing::TestParamInfo<WerteFall>& info) { return TestFallName(info.index, info.param.name); });

// ---- the table per command ----

struct BefehlFall {
    const char* name;
    TUmstZeitBefehl befehl;
    std::int32_t bisher;  // 0: no row
    std::int32_t danach;  // KeineZeile: no row
    bool linien;          // lines compared in the route
};

void PrintTo(const BefehlFall& f, std::ostream* os) { *os << f.name; }

class UmstZeitBefehlTest : public ::testing::TestWithParam<BefehlFall> {};

TEST_P(UmstZeitBefehlTest, TabelleUndStrecke) {
    const BefehlFall& f = GetParam();
    ShellTestSystem system;
    TUmstZeitErhohungen tabelle;
    Vorbelegen(tabelle, f.bisher);
    tabelle.ErhohungHinzufugen(5, "Altmarkt", 4);  // another stop stays as it is
    // 7 to stop 4, on foot to 5, 12 on: the selected transfer is at stop 2 (the fixture's stop numbers
    // are not looked at here).
    const auto fahrt = FixtureFahrt({{"7H", 1, 4, 800, 815}, {"Fuß", 4, 5, 815, 820}, {"12R", 5, 2, 825, 850}});
    const TFahrtPunkt a = Punkt("7H", 2, 815);
    const TFahrtPunkt d = Punkt("12R", 2, 825, 3);
    ModalAntworter antworter(mrOk);
    bool hinweis = false;
    TMehrUmstZeitStrecke strecke;
    ASSERT_TRUE(UmsteigezeitAendern(f.befehl, *fahrt, a, d, tabelle, &system.haltestellen, hinweis, strecke));
    EXPECT_EQ(Zeile(tabelle, 2), f.danach);
    EXPECT_EQ(Zeile(tabelle, 5), 4);
    if (f.danach != KeineZeile) {
        EXPECT_EQ(tabelle.Items(tabelle.IndexOfHSt(2))->Name, "Markt");
    }
    EXPECT_TRUE(antworter.Anfragen.empty()) << "the explanation is switched off";
    EXPECT_FALSE(hinweis);
    // The route: the transfer stops always, the lines only for "gleiche Linien".
    EXPECT_TRUE(strecke.HaltestellenPruefen);
    EXPECT_EQ(strecke.LinienPruefen, f.linien);
    ASSERT_EQ(strecke.UmstHaltestellen.Count(), 2);
    EXPECT_EQ(strecke.UmstHaltestellen.Get(0), 4);
    EXPECT_EQ(strecke.UmstHaltestellen.Get(1), 5);
    ASSERT_EQ(strecke.Linien.Count(), 3);
    EXPECT_EQ(strecke.Linien.Items(0), "7H");
    EXPECT_EQ(strecke.Linien.Items(2), "12R");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, UmstZeitBefehlTest,
    ::testing::Values(BefehlFall{"MehrOhneZeile", TUmstZeitBefehl::Mehr, 0, 8, false},
                      BefehlFall{"MehrGleicheLinienAddiert", TUmstZeitBefehl::MehrGleicheLinien, 2, 10, true},
                      BefehlFall{"KeineOhneZeile", TUmstZeitBefehl::Keine, 0, KeineUmsteigezeit, false},
                      BefehlFall{"KeineErsetztEineErhoehung", TUmstZeitBefehl::Keine, 6, KeineUmsteigezeit, false},
                      BefehlFall{"NormalEntferntDieZeile", TUmstZeitBefehl::Normal, 6, KeineZeile, false},
                      BefehlFall{"NormalEntferntKeineUmsteigezeit", TUmstZeitBefehl::Normal, KeineUmsteigezeit,
                                 KeineZeile, false},
                      BefehlFall{"NormalOhneZeileBleibtOhne", TUmstZeitBefehl::Normal, 0, KeineZeile, false}),
    [](const ::testing::TestParamInfo<BefehlFall>& info) { return TestFallName(info.index, info.param.name); });

// ---- the explanation ----

class MehrUmstZeitHinweisTest : public ::testing::Test {
protected:
    ShellTestSystem system;
    TUmstZeitErhohungen tabelle;
    std::unique_ptr<TFahrt> fahrt = FixtureFahrt({{"7H", 1, 2, 800, 815}, {"12R", 2, 3, 825, 850}});
    TFahrtPunkt a = Punkt("7H", 2, 815);
    TFahrtPunkt d = Punkt("12R", 2, 825, 5);
    TMehrUmstZeitStrecke strecke;
};

TEST_F(MehrUmstZeitHinweisTest, DerTextMitSeinenAuszeichnungen) {
    ModalAntworter antworter(mrOk);
    bool hinweis = true;
    ASSERT_TRUE(UmsteigezeitAendern(TUmstZeitBefehl::Mehr, *fahrt, a, d, tabelle, &system.haltestellen, hinweis,
                                    strecke));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& m = antworter.Anfragen[0];
    EXPECT_EQ(m.Text,
              "Erhöhung der Mindestumsteigezeit an Markt:\r\r"
              "In dieser Verbindung verfügbare Umsteigezeit: #BBB10 min#bbb\r"
              "Bisherige Mindestumsteigezeit für den Übergang #BBB7#bbb#FCL808080H#fcl > "
              "#BBB12#bbb#FCL808080R#fcl: #BBB5 min#bbb\r"
              "–> Erhöhung der Mindestumsteigezeit #BBBum 6 min#bbb (für #BBBalle#bbb Linienübergänge)\r\r"
              "Weitere Erläuterungen in der Hilfe.");
    EXPECT_EQ(m.MeldungsArt, mdInformation);
    EXPECT_EQ(m.Knoepfe, Knopf(mbOK) | Knopf(mbAbbrechen));
    EXPECT_EQ(m.CheckBoxText, "Diesen Hinweis nicht mehr zeigen");
    EXPECT_FALSE(m.CheckBoxHaken);
    EXPECT_TRUE(hinweis) << "the check box was left unticked";
    EXPECT_EQ(Zeile(tabelle, 2), 6);
}

TEST_F(MehrUmstZeitHinweisTest, LinienOhneRichtungsbuchstabenZeigenKeinenGrauenBuchstaben) {
    a.Linie = "S1";
    d.Linie = "SEV";
    const TUmstZeitWerte w = UmstZeitWerteBerechnen(a, d, tabelle);
    const std::string text = MehrUmstZeitHinweisText("Markt", a, d, w);
    EXPECT_NE(text.find("#BBBS1#bbb#FCL808080#fcl > #BBBSEV#bbb#FCL808080#fcl: "), std::string::npos) << text;
}

TEST_F(MehrUmstZeitHinweisTest, DerHakenSchaltetDenHinweisAb) {
    ModalAntworter antworter([](TModalAnfrage& m) {
        m.CheckBoxHaken = true;
        return static_cast<int>(mrOk);
    });
    bool hinweis = true;
    ASSERT_TRUE(UmsteigezeitAendern(TUmstZeitBefehl::MehrGleicheLinien, *fahrt, a, d, tabelle, &system.haltestellen,
                                    hinweis, strecke));
    EXPECT_FALSE(hinweis);
    EXPECT_EQ(Zeile(tabelle, 2), 6);
    // Switched off, the next increase shows nothing.
    ASSERT_TRUE(UmsteigezeitAendern(TUmstZeitBefehl::Mehr, *fahrt, a, d, tabelle, &system.haltestellen, hinweis,
                                    strecke));
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(Zeile(tabelle, 2), 12);
}

TEST_F(MehrUmstZeitHinweisTest, AbbrechenAendertWederTabelleNochEinstellung) {
    tabelle.ErhohungHinzufugen(2, "Markt", 2);
    strecke.LoadFromFahrt(*fahrt, true, true);
    strecke.UmstHaltestellen.Clear();  // a mark: the route must stay as it was
    ModalAntworter antworter([](TModalAnfrage& m) {
        m.CheckBoxHaken = true;  // ticked, but cancelled
        return static_cast<int>(mrCancel);
    });
    bool hinweis = true;
    EXPECT_FALSE(UmsteigezeitAendern(TUmstZeitBefehl::Mehr, *fahrt, a, d, tabelle, &system.haltestellen, hinweis,
                                     strecke));
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_TRUE(hinweis);
    EXPECT_EQ(Zeile(tabelle, 2), 2);
    EXPECT_EQ(tabelle.Count(), 1);
    EXPECT_EQ(strecke.UmstHaltestellen.Count(), 0);
}

TEST_F(MehrUmstZeitHinweisTest, KeineDanachMehrOhneHinweisZurueckAufNull) {
    ModalAntworter antworter(mrOk);
    bool hinweis = true;
    ASSERT_TRUE(UmsteigezeitAendern(TUmstZeitBefehl::Keine, *fahrt, a, d, tabelle, &system.haltestellen, hinweis,
                                    strecke));
    EXPECT_EQ(Zeile(tabelle, 2), KeineUmsteigezeit);
    ASSERT_TRUE(UmsteigezeitAendern(TUmstZeitBefehl::Mehr, *fahrt, a, d, tabelle, &system.haltestellen, hinweis,
                                    strecke));
    EXPECT_EQ(Zeile(tabelle, 2), 0);
    EXPECT_EQ(tabelle.ErhohungFurHSt(2), 0);
    EXPECT_TRUE(antworter.Anfragen.empty());
}

// ---- the journey selected after the search ----

class MehrUmstZeitFahrtWaehlenTest : public ::testing::Test {
protected:
    MehrUmstZeitFahrtWaehlenTest() { umgebung.Grundeinstellungen = &grund; }
    TGrundEinstellungen grund;
    TPlanerUmgebung umgebung;
};

TEST_F(MehrUmstZeitFahrtWaehlenTest, DieFahrtMitDenGleichenUmstiegenOderLinien) {
    TFahrtenAusgabe a(umgebung);
    // 0: 5 to 3, 12 on; 1: 6 to 3, 12 on; 2: one leg.
    a.FahrtenSuchergebnis.Add(FixtureFahrt({{"5H", 1, 3, 750, 810}, {"12R", 3, 2, 815, 845}}));
    a.FahrtenSuchergebnis.Add(FixtureFahrt({{"6H", 1, 3, 752, 812}, {"12R", 3, 2, 820, 850}}));
    a.FahrtenSuchergebnis.Add(FixtureFahrt({{"5H", 1, 2, 805, 840}}));
    const auto gezeigt = FixtureFahrt({{"6H", 1, 3, 740, 800}, {"12R", 3, 2, 805, 835}});

    // Without a route nothing is chosen.
    a.AktFahrt = 2;
    EXPECT_FALSE(a.MehrUmstZeitFahrtWaehlen());
    EXPECT_EQ(a.AktFahrt, 2);

    // Stops only: the first journey changing at stop 3.
    a.MehrUmstZeitStrecke.LoadFromFahrt(*gezeigt, true, false);
    EXPECT_TRUE(a.MehrUmstZeitFahrtWaehlen());
    EXPECT_EQ(a.AktFahrt, 0);
    EXPECT_EQ(a.MehrUmstZeitStrecke.Anzahl(), 0);

    // Stops and lines: the journey with line 6.
    a.AktFahrt = 2;
    a.MehrUmstZeitStrecke.LoadFromFahrt(*gezeigt, true, true);
    EXPECT_TRUE(a.MehrUmstZeitFahrtWaehlen());
    EXPECT_EQ(a.AktFahrt, 1);

    // No match: the selection stays, the route is emptied all the same.
    const auto anders = FixtureFahrt({{"6H", 1, 4, 740, 800}, {"12R", 4, 2, 805, 835}});
    a.MehrUmstZeitStrecke.LoadFromFahrt(*anders, true, false);
    EXPECT_FALSE(a.MehrUmstZeitFahrtWaehlen());
    EXPECT_EQ(a.AktFahrt, 1);
    EXPECT_EQ(a.MehrUmstZeitStrecke.Anzahl(), 0);
}

}  // namespace

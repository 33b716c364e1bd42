// The build of one stop timetable on small stores written with the system's own writer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "tests/common/ModalAntworter.h"
#include "tests/stop_timetables/HaltestellenfahrplanTestNetz.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/LinienHinweise.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

using Abfahrtsliste = std::vector<std::string>;

// Line 5 towards Ende, three trips on Monday to Friday:
//
//   Altstadt(1) --- Markt(2) --- Bahnhof(3)
//     7.00           7.05          7.10
//     8.00           8.05          8.10
//     9.00           9.05          9.10
TEST(Haltestellenfahrplan, EinfacheLinieGibtTabelleKolonneUndZiel) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::StandardPlan("5H", 1));
    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "5H", 1), 0);

    EXPECT_EQ(h.Linie, "5");
    EXPECT_EQ(h.LinieMitRichtung, "5H");
    EXPECT_EQ(h.HStNummer, 1);
    EXPECT_TRUE(h.PlanGeladen[1]);
    EXPECT_FALSE(h.PlanGeladen[2]);
    EXPECT_EQ(HStPlanTestNetz::Abfahrten(h, 1), (Abfahrtsliste{"07:00A", "08:00A", "09:00A"}));
    EXPECT_TRUE(HStPlanTestNetz::Abfahrten(h, 2).empty());
    ASSERT_EQ(h.Kolonne.Count(), 2);
    EXPECT_EQ(h.Kolonne.Items(0)->HStNummer, 2);
    EXPECT_EQ(h.Kolonne.Items(1)->HStNummer, 3);
    EXPECT_EQ(h.Kolonne.Items(1)->Linienweg[1], 'A');
    EXPECT_EQ(h.Kolonne.Items(1)->MaxFahrzeit, 10);
    EXPECT_EQ(h.Ziele, TIntegerList({3}));
    EXPECT_EQ(h.LetzterBuchstabe, 'A');
    EXPECT_EQ(h.Gultigkeit, "2026");
    EXPECT_EQ(h.GultigVon, DatumKodieren(2026, 6, 1));
    EXPECT_EQ(h.GultigBis, DatumKodieren(2026, 6, 30));
}

// A loop line: Markt is served twice (rows 2 and 4) on Monday to Friday and Saturday, once on Sunday.
//
//   Altstadt(1) - Markt(2) - Bahnhof(3) - Markt(4) - Ende(6)
TEST(Haltestellenfahrplan, RingzeileWahltDieGleicheVorkommnisInAllenTagesarten) {
    HStPlanTestNetz netz;
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(
        HStPlanTestNetz::Plan("7H", 1, {{1, {700}}, {2, {705}}, {3, {710}}, {2, {715}}, {6, {720}}}));
    plaene.push_back(
        HStPlanTestNetz::Plan("7H", 2, {{1, {800}}, {2, {805}}, {3, {810}}, {2, {815}}, {6, {820}}}));
    plaene.push_back(HStPlanTestNetz::Plan("7H", 3, {{1, {900}}, {2, {905}}, {6, {920}}}));
    netz.Speichern(std::move(plaene));

    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "7H", 4, 1), 0);
    EXPECT_EQ(HStPlanTestNetz::Abfahrten(h, 1), (Abfahrtsliste{"07:15A"}));
    EXPECT_EQ(HStPlanTestNetz::Abfahrten(h, 2), (Abfahrtsliste{"08:15A"}));  // the second Markt as well
    EXPECT_EQ(HStPlanTestNetz::Abfahrten(h, 3), (Abfahrtsliste{"09:05A"}));  // its only Markt

    // From the first Markt the trips of Monday to Friday and Saturday ride three rows (letter B), the
    // Sunday trip one row (A).
    ASSERT_EQ(netz.Bauen(h, "7H", 2, 1), 0);
    EXPECT_EQ(HStPlanTestNetz::Abfahrten(h, 1), (Abfahrtsliste{"07:05B"}));
    EXPECT_EQ(HStPlanTestNetz::Abfahrten(h, 2), (Abfahrtsliste{"08:05B"}));
    EXPECT_EQ(HStPlanTestNetz::Abfahrten(h, 3), (Abfahrtsliste{"09:05A"}));
    EXPECT_FALSE(h.HatDoppelteHaltestelle());

    // From Altstadt the column holds Markt twice.
    ASSERT_EQ(netz.Bauen(h, "7H", 1, 1), 0);
    EXPECT_TRUE(h.HatDoppelteHaltestelle());
}

// Which departures a trip gives at Markt (row 2), by the trip's data and the run's filters.
//
//   Altstadt(1) --- Markt(2) --- Bahnhof(3)
//   trip 1  7.00      7.05         7.10
//   trip 2  8.00      8.05         8.10      changed by each case
//   trip 3  9.00      9.05         9.10
struct TAuswahlFall {
    const char* Name;
    std::function<void(TLinienPlan&)> Plan;
    std::function<void(THStPlanDaten&)> Einstellungen;
    Abfahrtsliste Erwartet;
};

TEST(Haltestellenfahrplan, AuswahlDerAbfahrten) {
    const TAuswahlFall faelle[] = {
        {"ohne Filter", {}, {}, {"07:05A", "08:05A", "09:05A"}},
        {"Ziel an der Zeile", [](TLinienPlan& p) { p.SetZeit(2, 3, -1); }, {}, {"07:05A", "09:05A"}},
        {"Einstieg nur bei Bedarf",
         [](TLinienPlan& p) { p.BedarfHalte.EintragHinzufugen(+1, 2, 2, 2); },
         {},
         {"07:05A", "09:05A"}},
        {"Ausstieg nur bei Bedarf",
         [](TLinienPlan& p) { p.BedarfHalte.EintragHinzufugen(-1, 2, 2, 2); },
         {},
         {"07:05A", "08:05A", "09:05A"}},
        {"deaktiviert", [](TLinienPlan& p) { p.SetFahrtAktiv(2, false); }, {}, {"07:05A", "09:05A"}},
        {"deaktiviert gezeigt",
         [](TLinienPlan& p) { p.SetFahrtAktiv(2, false); },
         [](THStPlanDaten& d) { d.DeaktiviertIgnorieren = true; },
         {"07:05A", "08:05A", "09:05A"}},
        {"für Aushang gesperrt",
         [](TLinienPlan& p) { p.SetFahrtFurAushangAktiv(2, false); },
         {},
         {"07:05A", "09:05A"}},
        {"für Aushang gesperrt gezeigt",
         [](TLinienPlan& p) { p.SetFahrtFurAushangAktiv(2, false); },
         [](THStPlanDaten& d) { d.FurAushangDeaktiviertIgnorieren = true; },
         {"07:05A", "08:05A", "09:05A"}},
        {"NurLinie der Attributlinie",
         [](TLinienPlan& p) {
             TFahrtattribut a;
             a.Linie = "5E";
             p.SetAttribute(2, a);
         },
         [](THStPlanDaten& d) { d.NurLinie = "5E"; },
         {"08:05A"}},
        {"NurLinie der eigenen Linie",
         [](TLinienPlan& p) {
             TFahrtattribut a;
             a.Linie = "5E";
             p.SetAttribute(2, a);
         },
         [](THStPlanDaten& d) { d.NurLinie = "5"; },
         {"07:05A", "09:05A"}},
        {"NurFussnoten",
         [](TLinienPlan& p) { p.SetFussnote1(2, 7); },
         [](THStPlanDaten& d) { d.NurFussnoten = TIntegerList({7}); },
         {"08:05A"}},
        // 7 only as first footnote: 0 in the list keeps the trips without first footnote.
        {"NurFussnoten mit 0",
         [](TLinienPlan& p) { p.SetFussnote1(2, 7); },
         [](THStPlanDaten& d) {
             d.NurFussnoten = TIntegerList({0, 7});
         },
         {"07:05A", "08:05A", "09:05A"}},
        // 7 as first and as attribute footnote: 0 keeps nothing more.
        {"NurFussnoten mit 0, beide Arten",
         [](TLinienPlan& p) {
             p.SetFussnote1(2, 7);
             p.SetFussnoteFA(3, 7);
         },
         [](THStPlanDaten& d) {
             d.NurFussnoten = TIntegerList({0, 7});
         },
         {"08:05A", "09:05A"}},
        {"NichtFussnoten",
         [](TLinienPlan& p) { p.SetFussnoteFA(2, 7); },
         [](THStPlanDaten& d) { d.NichtFussnoten = TIntegerList({7}); },
         {"07:05A", "09:05A"}},
        {"NichtPerioden",
         [](TLinienPlan& p) { p.SetFussnote1(2, 8); },
         [](THStPlanDaten& d) { d.NichtPerioden = TIntegerList({4}); },
         {"07:05A", "09:05A"}},
        // 8-12 June has weekdays, 13-14 June only a weekend: the Monday-to-Friday trips run on no day.
        {"Zeitraum mit Werktagen",
         {},
         [](THStPlanDaten& d) {
             d.ZeitraumVon = DatumKodieren(2026, 6, 8);
             d.ZeitraumBis = DatumKodieren(2026, 6, 12);
         },
         {"07:05A", "08:05A", "09:05A"}},
        {"Zeitraum nur Wochenende",
         {},
         [](THStPlanDaten& d) {
             d.ZeitraumVon = DatumKodieren(2026, 6, 13);
             d.ZeitraumBis = DatumKodieren(2026, 6, 14);
         },
         {}},
    };
    for (const TAuswahlFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        HStPlanTestNetz netz;
        FussnoteAnlegen(*Fussnoten, 7);
        FussnoteAnlegen(*Fussnoten, 8).PER = 4;
        auto plan = HStPlanTestNetz::StandardPlan("5H", 1);
        if (fall.Plan) fall.Plan(*plan);
        netz.Speichern(std::move(plan));
        THaltestellenfahrplan h;
        ASSERT_EQ(netz.Bauen(h, "5H", 2, 1, fall.Einstellungen), 0);
        EXPECT_EQ(HStPlanTestNetz::Abfahrten(h, 1), fall.Erwartet);
    }
}

TEST(Haltestellenfahrplan, DeaktivierteFahrtenSetzenIhreMarken) {
    HStPlanTestNetz netz;
    auto plan = HStPlanTestNetz::StandardPlan("5H", 1);
    plan->SetFahrtAktiv(1, false);
    plan->SetFahrtFurAushangAktiv(3, false);
    netz.Speichern(std::move(plan));
    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "5H", 1), 0);
    EXPECT_FALSE(h.HatDeaktivierte);
    EXPECT_FALSE(h.HatFurAushangDeaktivierte);
    ASSERT_EQ(netz.Bauen(h, "5H", 1, 1,
                         [](THStPlanDaten& d) {
                             d.DeaktiviertIgnorieren = true;
                             d.FurAushangDeaktiviertIgnorieren = true;
                         }),
              0);
    EXPECT_TRUE(h.HatDeaktivierte);
    EXPECT_TRUE(h.HatFurAushangDeaktivierte);
}

// A night bus (mode 12): trips up to 12.00 get no trip type; the day table keeps them below its first
// row, which becomes the first filled row from 12 on.
//
//   Altstadt(1) -- Markt(2) -- Bahnhof(3)
//   11.00 / 23.30 / 25.10
TEST(Haltestellenfahrplan, NachtBusBeginntMitDerErstenAbendstunde) {
    HStPlanTestNetz netz;
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(HStPlanTestNetz::Plan(
        "N1H", 1, {{1, {1100, 2330, 2510}}, {2, {1105, 2335, 2515}}, {4, {1110, 2340, 2520}}}, 12));
    netz.Speichern(std::move(plaene));
    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "N1H", 1), 0);
    EXPECT_TRUE(h.NachtBus);
    EXPECT_EQ(h.Tabellen.Tabelle(1)->ErsteStunde, 23);
    EXPECT_EQ(HStPlanTestNetz::Abfahrten(h, 1), (Abfahrtsliste{"11:00A", "23:30A", "25:10A"}));
    EXPECT_EQ(h.Tabellen.Tabelle(2)->ErsteStunde, 24);
}

// Trip types by row distance, then length: trip 1 rides two rows (with a stop between), trip 2 one row,
// trip 3 two rows passing Markt.
//
//   Altstadt(1) - Markt(2) - Bahnhof(3)
//   trip 1  7.00    7.05      7.10
//   trip 2  8.00    8.05       -
//   trip 3  9.00     |        9.10
TEST(Haltestellenfahrplan, FahrttypenNachZeilenabstandUndLange) {
    HStPlanTestNetz netz;
    netz.Speichern(
        HStPlanTestNetz::Plan("5H", 1, {{1, {700, 800, 900}}, {2, {705, 805, -1}}, {3, {710, -1, 910}}}));
    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "5H", 1), 0);
    EXPECT_EQ(HStPlanTestNetz::Abfahrten(h, 1), (Abfahrtsliste{"07:00C", "08:00A", "09:00B"}));
    EXPECT_EQ(h.LetzterBuchstabe, 'C');
    // A (Markt) ends on C's way; B opens a way of its own that passes Markt.
    ASSERT_EQ(h.Kolonne.Count(), 2);
    EXPECT_EQ(h.Kolonne.Items(1)->HStNummer, 3);
    EXPECT_TRUE(h.Ziele.Contains(2));
    EXPECT_TRUE(h.Ziele.Contains(3));
}

// The running minutes of an on-call trip count only when they tell the stops apart: 0, 0, 10, 10 at four
// stops do not; the column then takes the minutes of the type's other trip.
//
//   Altstadt(1) - Markt(2) - Bahnhof(3) - Schule(4)
//   trip 1 (on call)  7.00  7.00  7.10  7.10
//   trip 2            8.00  8.03  8.06  8.09
TEST(Haltestellenfahrplan, FahrzeitenEinerRufbusfahrt) {
    for (const bool mitLinienfahrt : {true, false}) {
        SCOPED_TRACE(mitLinienfahrt);
        HStPlanTestNetz netz;
        auto plan = mitLinienfahrt
                        ? HStPlanTestNetz::Plan(
                              "5H", 1, {{1, {700, 800}}, {2, {700, 803}}, {3, {710, 806}}, {4, {710, 809}}})
                        : HStPlanTestNetz::Plan("5H", 1, {{1, {700}}, {2, {700}}, {3, {710}}, {4, {710}}});
        plan->SetASTFahrt(1, true);
        netz.Speichern(std::move(plan));
        THaltestellenfahrplan h;
        ASSERT_EQ(netz.Bauen(h, "5H", 1), 0);
        ASSERT_EQ(h.Kolonne.Count(), 3);
        EXPECT_EQ(h.LetzterBuchstabe, 'A');
        std::vector<int> minuten;
        for (const TKolonnenzeile* z : h.Kolonne) minuten.push_back(z->MaxFahrzeit);
        EXPECT_EQ(minuten, mitLinienfahrt ? (std::vector<int>{3, 6, 9}) : (std::vector<int>{-1, -1, -1}));
    }
}

// 30 trips each ending one row further build; a 31st type fails.
TEST(Haltestellenfahrplan, HoechstensDreissigFahrttypen) {
    for (const int fahrten : {30, 31}) {
        SCOPED_TRACE(fahrten);
        HStPlanTestNetz netz;
        std::string halt;
        for (int s = 1; s <= 32; ++s) halt += std::to_string(s) + ";;Halt " + std::to_string(s) + "\r\n";
        netz.ordner.Schreiben("LISTEN/HALT_1", halt);
        Haltestellen->LoadFromFile(netz.ordner.Text() + "LISTEN\\HALT_?");
        std::vector<TTestPlanZeile> zeilen;
        for (int r = 1; r <= 32; ++r) {
            TTestPlanZeile z{r, {}};
            for (int f = 1; f <= fahrten; ++f) {
                const int minuten = 360 + f + r - 1;  // 6.00 + f at the first row, one minute per row
                z.Zellen.push_back(r <= f + 1 ? minuten / 60 * 100 + minuten % 60 : -1);
            }
            zeilen.push_back(z);
        }
        netz.Speichern(HStPlanTestNetz::Plan("9H", 1, zeilen));
        THaltestellenfahrplan h;
        const int code = netz.Bauen(h, "9H", 1);
        EXPECT_EQ(code, fahrten == 30 ? 0 : THaltestellenfahrplan::ZuvieleFahrttypen);
        if (fahrten == 30) {
            EXPECT_EQ(h.LetzterBuchstabe, 'A' + 29);
        }
    }
}

TEST(Haltestellenfahrplan, FehlenderFahrplanGibtCode2) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::StandardPlan("5H", 1));
    THaltestellenfahrplan h;
    EXPECT_EQ(netz.Bauen(h, "5H", 1, 2), THaltestellenfahrplan::FahrplanVerschwunden);
    EXPECT_EQ(netz.Bauen(h, "6H", 1, 1), THaltestellenfahrplan::FahrplanVerschwunden);
    // A row outside the plan cannot be its stop.
    EXPECT_EQ(netz.Bauen(h, "5H", 4, 1), THaltestellenfahrplan::FahrplanVerschwunden);
    EXPECT_EQ(netz.Bauen(h, "5H", 0, 1), THaltestellenfahrplan::FahrplanVerschwunden);
}

TEST(Haltestellenfahrplan, FehlerMeldenTexte) {
    const std::pair<int, const char*> faelle[] = {
        {1, "Die Linie enthält zuviele verschiedene Linienwege."},
        {2, "Fahrplan verschwunden."},
        {4, "Zuviele verschiedene Fahrttypen."},
        {3, "Unbekannter Haltestellenfahrplanfehler."},
        {0, "Unbekannter Haltestellenfahrplanfehler."},
    };
    for (const auto& [code, text] : faelle) {
        ModalAntworter antworter;
        THaltestellenfahrplan::FehlerMelden(code);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text, text);
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    }
}

// With AlleMasten every boardable row of the stop counts, and the post shown is none.
//
//   Altstadt(1) - Markt(2) post a - Bahnhof(3) - Markt(2) post b - Ende(6)
//   trip 1: 7.00 7.05 7.10 - 7.20; trip 2: 8.00 - 8.10 8.15 8.20
TEST(Haltestellenfahrplan, AlleMastenMehrereHaltepunkte) {
    HStPlanTestNetz netz;
    auto plan = HStPlanTestNetz::Plan(
        "8H", 1, {{1, {700, 800}}, {2, {705, -1}}, {3, {710, 810}}, {2, {-1, 815}}, {6, {720, 820}}});
    plan->SetHStFlags(2, HaltepunktBuchstabeBits('a'));
    plan->SetHStFlags(4, HaltepunktBuchstabeBits('b'));
    netz.Speichern(std::move(plan));
    THaltestellenfahrplan h;
    ASSERT_EQ(
        netz.Bauen(h, "8H", 2, 1,
                   [](THStPlanDaten& d) { d.QRCodeText = "https://fahrplan.example/hst/$HST/$MAST/$LIN"; }),
        0);
    EXPECT_EQ(h.Haltepunkt, 'a');
    EXPECT_EQ(h.QRCodeText(), "https://fahrplan.example/hst/2/a/8");
    EXPECT_FALSE(h.MehrereHaltepunkte);
    EXPECT_EQ(HStPlanTestNetz::Abfahrten(h, 1), (Abfahrtsliste{"07:05A"}));

    ASSERT_EQ(netz.Bauen(h, "8H", 2, 1, [](THStPlanDaten& d) { d.AlleMasten = true; }), 0);
    EXPECT_EQ(h.Haltepunkt, 0);
    EXPECT_TRUE(h.MehrereHaltepunkte);
    ASSERT_EQ(HStPlanTestNetz::Abfahrten(h, 1).size(), 2u);
}

// Footnotes: 3 (letter X), 8 and 9 (both letter B), 2 and 5 without letter, on trips and on the line.
TEST(Haltestellenfahrplan, FussnotenMitBuchstabenZuerstDoppelteBuchstabenGeloescht) {
    HStPlanTestNetz netz;
    FussnoteAnlegen(*Fussnoten, 3, 'X');
    FussnoteAnlegen(*Fussnoten, 8, 'B');
    FussnoteAnlegen(*Fussnoten, 9, 'B');
    FussnoteAnlegen(*Fussnoten, 2);
    FussnoteAnlegen(*Fussnoten, 5);
    auto plan = HStPlanTestNetz::Plan("5H", 1, {{1, {700, 800, 900, 1000}}, {2, {705, 805, 905, 1005}}});
    plan->SetFussnote1(1, 9);
    plan->SetFussnote1(2, 5);
    plan->SetFussnoteFA(3, 3);
    plan->SetFussnote1(4, 8);
    plan->LinFussnote = 2;
    netz.Speichern(std::move(plan));
    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "5H", 1, 1, [](THStPlanDaten& d) { d.Layout = 0; }), 0);
    EXPECT_EQ(h.Fussnoten, TIntegerList({3, 2, 5, 8, 9}));
    EXPECT_EQ(h.FussnotenBuchstaben, TIntegerList({'X', 0, 0, 0, 0}));
    // Layout 6 leaves the line footnote out.
    ASSERT_EQ(netz.Bauen(h, "5H", 1, 1), 0);
    EXPECT_EQ(h.Fussnoten, TIntegerList({3, 5, 8, 9}));
}

// Line 510, mode 6: the fingerprint's head, equal for two builds, changed by one minute.
TEST(Haltestellenfahrplan, KennungErkenntGeaenderteMinute) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::StandardPlan("510H", 1, 6));
    THaltestellenfahrplan a, b;
    ASSERT_EQ(netz.Bauen(a, "510H", 1), 0);
    ASSERT_EQ(netz.Bauen(b, "510H", 1), 0);
    EXPECT_EQ(a.Kennung().rfind("HSTP051006"
                                "0000000510",
                                0),
              0u)
        << a.Kennung();
    EXPECT_EQ(a.Kennung(), b.Kennung());

    auto plan = HStPlanTestNetz::StandardPlan("510H", 1, 6);
    plan->SetZeit(2, 1, 801);
    netz.Speichern(std::move(plan));
    ASSERT_EQ(netz.Bauen(b, "510H", 1), 0);
    EXPECT_NE(a.Kennung(), b.Kennung());
}

// A late trip in the 0-o'clock format needs an early-trip footnote; without one the build raises, and
// the object can be built again (the work data went with the exception).
TEST(Haltestellenfahrplan, AusnahmeImAufbauLasstNichtsZurueck) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::Plan("5H", 1, {{1, {700, 2410}}, {2, {705, 2415}}}));
    THaltestellenfahrplan h;
    EXPECT_THROW(netz.Bauen(h, "5H", 1, 1, [](THStPlanDaten& d) { d.Mit0UhrBeginnen = true; }), ERangeError);
    FruhFussnotenAnlegen(*Fussnoten);
    ASSERT_EQ(netz.Bauen(h, "5H", 1, 1, [](THStPlanDaten& d) { d.Mit0UhrBeginnen = true; }), 0);
    EXPECT_FALSE(HStPlanTestNetz::Abfahrten(h, 2).empty());  // carried to Saturday morning
}

// The regional format lists the departures with the code letters of the stops they serve.
TEST(Haltestellenfahrplan, RegionalformatFulltDieAbfahrtsliste) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::Plan("5H", 1, {{1, {700, 800}}, {2, {705, 805}}, {3, {710, -1}}}));
    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "5H", 1, 1, [](THStPlanDaten& d) { d.Layout = 5; }), 0);
    ASSERT_EQ(h.IhrBusAbfahrten.Count(), 2);
    EXPECT_EQ(h.IhrBusAbfahrten.Items(0)->Zeit, 700);
    EXPECT_EQ(h.IhrBusAbfahrten.Items(0)->Kennbuchstaben.Count(), 2);  // Markt and Bahnhof
    EXPECT_EQ(h.IhrBusAbfahrten.Items(1)->Kennbuchstaben.Count(), 1);  // Markt only
    EXPECT_TRUE(HStPlanTestNetz::Abfahrten(h, 1).empty());
    EXPECT_EQ(h.Kennung().rfind("HSTP0005"
                                "11"
                                "0000000005"
                                "TAB",
                                0),
              0u)
        << h.Kennung();
}

// The hints of the line hint file: by kind, stop and output format, the dash set; stickers with their
// rectangle.
TEST(Haltestellenfahrplan, HinweiseDerLinienHinweisDatei) {
    HStPlanTestNetz netz;
    struct TProgrammordner {
        std::string Alt = ProgrammVerzeichnis;
        ~TProgrammordner() { ProgrammVerzeichnis = Alt; }
    } programmordner;
    ProgrammVerzeichnis = netz.ordner.Text();
    ErweiterteEinstellungen->DATPath = "DATA\\";
    LinienHinweisMeldungenZuruecksetzen();
    netz.ordner.Schreiben("DATA/TEXLINFO.TXT",
                          "\\KHINWEIS{5,~H}\r\nMo-Fr - Schulzeit\r\n\\KHINWEIS{5,~S}\r\nNur im Format 6\r\n"
                          "\\FHINWEIS{5,#1}\r\nAn Altstadt\r\n\\FHINWEIS{5,#2}\r\nAn Markt\r\n"
                          "\\AHINWEIS{5,(2,3,4,5)}\r\nAufkleber\r\n\\KHINWEIS{7}\r\nAndere Linie\r\n");
    netz.Speichern(HStPlanTestNetz::StandardPlan("5H", 1));
    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "5H", 1, 1,
                         [](THStPlanDaten& d) {
                             d.Layout = 0;
                             d.LinienInfoTexte = true;
                         }),
              0);
    EXPECT_EQ(h.KHinweise.GetCommaText(), "\"Mo–Fr – Schulzeit\"");
    EXPECT_EQ(h.FHinweise.GetCommaText(), "\"An Altstadt\"");
    ASSERT_EQ(h.AHinweise.Count(), 1);
    EXPECT_EQ(h.AHinweise[0], "Aufkleber");
    ASSERT_EQ(h.AHinweisRechtecke.Count(), 1);
    EXPECT_EQ(h.AHinweisRechtecke.Items(0)->Links, 2);
    EXPECT_EQ(h.AHinweisRechtecke.Items(0)->Oben, 3);
    EXPECT_EQ(h.AHinweisRechtecke.Items(0)->Breite, 4);
    EXPECT_EQ(h.AHinweisRechtecke.Items(0)->Hoehe, 5);
    EXPECT_EQ(h.BHinweise.Count(), 0);

    ASSERT_EQ(netz.Bauen(h, "5H", 1, 1, [](THStPlanDaten& d) { d.LinienInfoTexte = true; }), 0);
    EXPECT_EQ(h.KHinweise.GetCommaText(), "\"Nur im Format 6\"");
    ASSERT_EQ(netz.Bauen(h, "5H", 1, 1, [](THStPlanDaten& d) { d.LinienInfoTexte = false; }), 0);
    EXPECT_EQ(h.KHinweise.Count() + h.FHinweise.Count() + h.AHinweise.Count(), 0);
}

// Destinations: where a trip type ends, and a row that a way serves with the line's intermediate
// destination flag; a second stop of the same destination name is left out.
//
//   Altstadt(1) - Markt(2) - Bahnhof(3) [intermediate destination] - Schule(4) - Hafen(5)
//   trip 1 rides to Schule, trip 2 to Hafen; Hafen's destination name is "Schule".
TEST(Haltestellenfahrplan, ZieleNachBuchstabenZwischenzielUndName) {
    HStPlanTestNetz netz;
    netz.ordner.Schreiben("LISTEN/HALT_1",
                          "1;;Altstadt\r\n2;;Markt\r\n3;;Bahnhof\r\n4;;Schule\r\n5;;Hafen;;Schule\r\n");
    Haltestellen->LoadFromFile(netz.ordner.Text() + "LISTEN\\HALT_?");
    auto plan = HStPlanTestNetz::Plan(
        "5H", 1, {{1, {700, 800}}, {2, {705, 805}}, {3, {710, 810}}, {4, {715, 815}}, {5, {-1, 820}}});
    plan->SetHStFlags(3, TLinienPlan::HStZwischenzielLinie);
    netz.Speichern(std::move(plan));
    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "5H", 1), 0);
    EXPECT_EQ(h.Ziele, TIntegerList({3, 4}));
}

// The trip-attribute lines of the shown trips, and whether a trip runs under the line's own name.
TEST(Haltestellenfahrplan, AttributlinienDerFahrten) {
    HStPlanTestNetz netz;
    auto plan = HStPlanTestNetz::StandardPlan("5H", 1);
    TFahrtattribut a;
    a.Linie = "5E";
    a.VMittel = 11;
    plan->SetAttribute(1, a);
    plan->SetAttribute(3, a);
    netz.Speichern(std::move(plan));
    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "5H", 1), 0);
    ASSERT_EQ(h.AttrLinien.Count(), 1);
    EXPECT_EQ(h.AttrLinien.Items(0)->Linie, "5E");
    EXPECT_TRUE(h.HatEigeneLinie);  // trip 2
    EXPECT_EQ(h.Tabellen.Tabelle(1)->Zeile(7).Items(0)->AttrLinie, "5E");
}

}  // namespace

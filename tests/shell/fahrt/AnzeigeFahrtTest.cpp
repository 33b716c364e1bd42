// The display model of a journey: points built from a journey, intermediate stops filled in from a small
// line plan in the store and removed again, written back, the distances, the rule of the ticket
// assistant's choice "nicht Mo-Fr von 6 bis 9 Uhr" and the messages of the fare query.
#include <gtest/gtest.h>

#include "fares/TarifPunkte.h"
#include "planner/fahrt/Fahrt.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/AnzeigeFahrtTarif.h"
#include "shell/fahrt/FahrtImFahrplan.h"
#include "shell/fahrt/TarifStreckenRechner.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestNamen.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Stops 1 Adorf ... 6 Furt on a straight line, 1 km apart; line 5H runs trip 1 Adorf 10.00, Bach 10.01,
// Cstadt 10.03, Dorf 10.05, Eck 10.07.
class AnzeigeFahrtTest : public ::testing::Test {
protected:
    AnzeigeFahrtTest() {
        for (int i = 1; i <= 6; ++i) {
            THaltestelle* h = haltestellen->GetHaltestelle(i);
            h->X = 3500000 + 1000 * i;
            h->Y = 5900000;
        }
        gesamt.Erzeugen(ordner.Text());
        Plan("5H", {{1, {1000}}, {2, {1001}}, {3, {1003}}, {4, {1005}}, {5, {1007}}});
        umgebung.Haltestellen = haltestellen.get();
        umgebung.Gesamtfahrplan = &gesamt;
        umgebung.Grundeinstellungen = &grund;
    }

    TLinienPlan& Plan(const std::string& linie, const std::vector<TTestZeile>& zeilen, int vtag = 1) {
        auto plan = std::make_unique<TLinienPlan>(haltestellen.get());
        PlanFuellen(*plan, zeilen, vtag);
        plan->Linie = linie;
        plan->VMittel = vmStadtBus;
        TLinienPlan& ref = *plan;
        gesamt.TemporaerenPlanHinzufuegen(std::move(plan), true);
        return ref;
    }

    // A leg of line 5H's trip 1 (or a footpath when linie is empty).
    static std::unique_ptr<TTeilFahrt> Teil(int von, int ab, int nach, int an, const std::string& linie = "5") {
        auto t = std::make_unique<TTeilFahrt>();
        t->TFStartHSt = t->TFStartWHSt = von;
        t->TFZielHSt = t->TFZielWHSt = nach;
        t->TFStartzeit = ab;
        t->TFZielzeit = an;
        if (linie.empty()) {
            t->TFLinie = t->TFLinie_Wahr = "F1";
            t->TFLinie_VMittel = vmFussweg;
        } else {
            t->TFLinie = t->TFLinie_Wahr = linie;
            t->TFLinienrichtung = "H";
            t->TFLinie_VMittel = vmStadtBus;
            t->TFFahrtNr = 1;
            t->TFEndstation = t->TFWEndstation = 5;
        }
        return t;
    }

    std::unique_ptr<TFahrt> Fahrt(std::vector<std::unique_ptr<TTeilFahrt>> teile) {
        auto f = std::make_unique<TFahrt>(haltestellen.get());
        f->FahrtDaten.VTag = 1;
        for (auto& t : teile) f->TeilFahrten.Add(std::move(t));
        return f;
    }
    std::unique_ptr<TFahrt> Bus() {
        std::vector<std::unique_ptr<TTeilFahrt>> teile;
        teile.push_back(Teil(1, 1000, 5, 1007));
        return Fahrt(std::move(teile));
    }

    std::vector<int> Zeiten(const TAnzeigeFahrt& a) const {
        std::vector<int> z;
        for (int i = 1; i <= a.Anzahl(); ++i) z.push_back(a.Punkt(i)->Zeit);
        return z;
    }
    std::vector<int> Arten(const TAnzeigeFahrt& a) const {
        std::vector<int> z;
        for (int i = 1; i <= a.Anzahl(); ++i) z.push_back(a.Punkt(i)->Art);
        return z;
    }

    TempOrdner ordner;
    std::unique_ptr<THaltestellen> haltestellen =
        TestHaltestellen({"Adorf", "Bach", "Cstadt", "Dorf", "Eck", "Furt"});
    TGesamtfahrplan gesamt{haltestellen.get()};
    TGrundEinstellungen grund;
    TAnzeigeFahrtUmgebung umgebung;
};

TEST_F(AnzeigeFahrtTest, PunkteEinerFahrtMitZwischenhalt) {
    auto fahrt = Bus();
    auto z = std::make_unique<TZwischenhalt>();
    z->ZHHSt = z->ZHWHSt = 3;
    z->ZHZeit = 1003;
    z->ZHPos = 3;
    z->ZHHStAttr = 7;  // footnote 7 at the stop
    fahrt->TeilFahrten.GetItem(0)->TFZwischenhalte.Add(std::move(z));
    fahrt->TeilFahrten.GetItem(0)->TFLinFussnote = 4;
    fahrt->TeilFahrten.GetItem(0)->TFLB = TTeilFahrt::LBWLAN;
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    EXPECT_EQ(Arten(a), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Zeiten(a), (std::vector<int>{1000, 1003, 1007}));
    EXPECT_EQ(a.Punkt(2)->Linie, "5H");
    EXPECT_EQ(a.Punkt(0), nullptr);
    EXPECT_EQ(a.Punkt(4), nullptr);
    EXPECT_EQ(a.TeilFahrtenAnzahl, 1);
    EXPECT_TRUE(a.MitWLAN);
    EXPECT_FALSE(a.MitFahrrad);
    EXPECT_EQ(a.Fussnoten.Count(), 2);
    EXPECT_EQ(a.Fussnoten.Get(0), 4) << "line footnotes first";
    EXPECT_EQ(a.Fussnoten.Get(1), 7);
    EXPECT_EQ(a.Fahrzeit(), 7);
    // The fare query left the shown points as they were, and the distances went into the journey.
    EXPECT_EQ(a.Distanz, 4000);
    EXPECT_EQ(fahrt->Distanz, 4000);
    EXPECT_EQ(a.LuftLinieStartZiel, 4000);
}

// Rows between start and end at 10.01, 10.03 and 10.05, the end at 10.07: mode 1 takes the stop at 10.05.
TEST_F(AnzeigeFahrtTest, VorletzterHaltAllein) {
    auto fahrt = Bus();
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    ASSERT_EQ(a.Anzahl(), 2);
    a.ZwischenhalteEinfugen(1, TAnzeigeFahrt::ZwischenhalteVorletzter);
    EXPECT_EQ(Zeiten(a), (std::vector<int>{1000, 1005, 1007}));
    EXPECT_EQ(a.Punkt(2)->WHSt, 4);
    EXPECT_EQ(a.Punkt(2)->Pos, 4);
    EXPECT_EQ(a.Punkt(2)->Art, TFahrtPunkt::ArtZwischenhalt);
}

TEST_F(AnzeigeFahrtTest, AlleZwischenhalteUndWiederEntfernen) {
    auto fahrt = Bus();
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    // Given as its end point directly after its start, the leg is meant.
    a.ZwischenhalteEinfugen(2, TAnzeigeFahrt::ZwischenhalteAlle);
    EXPECT_EQ(Zeiten(a), (std::vector<int>{1000, 1001, 1003, 1005, 1007}));
    EXPECT_EQ(Arten(a), (std::vector<int>{1, 2, 2, 2, 3}));
    EXPECT_TRUE(a.HatZwischenhalte(1));
    EXPECT_TRUE(a.HatZwischenhalte(3));
    EXPECT_TRUE(a.HatZwischenhalte(5));

    // Once shown, a second filling does nothing.
    a.ZwischenhalteEinfugen(1, TAnzeigeFahrt::ZwischenhalteAlle);
    EXPECT_EQ(a.Anzahl(), 5);

    a.ZwischenhalteZurueckschreiben(*fahrt);
    const TZwischenhalte& zh = fahrt->TeilFahrten.GetItem(0)->TFZwischenhalte;
    ASSERT_EQ(zh.Count(), 3);
    EXPECT_EQ(zh.GetItem(0)->ZHWHSt, 2);
    EXPECT_EQ(zh.GetItem(2)->ZHZeit, 1005);
    EXPECT_EQ(zh.GetItem(1)->ZHPos, 3);

    a.ZwischenhaltLoschen(3);
    EXPECT_EQ(Zeiten(a), (std::vector<int>{1000, 1001, 1005, 1007}));
    a.ZwischenhaltLoschen(1);  // a leg start stays
    EXPECT_EQ(a.Anzahl(), 4);
    a.ZwischenhalteEntfernen(3);
    EXPECT_EQ(Zeiten(a), (std::vector<int>{1000, 1007}));
    EXPECT_FALSE(a.HatZwischenhalte(1));

    // The journey keeps the stops written back: a new model shows them.
    TAnzeigeFahrt b(umgebung);
    b.AusFahrt(*fahrt, nullptr);
    EXPECT_EQ(Zeiten(b), (std::vector<int>{1000, 1001, 1003, 1005, 1007}));
}

// Mode 2 shows the stops that carry a timetable remark; the remark text becomes the vehicle-change note.
TEST_F(AnzeigeFahrtTest, NurHalteMitAnmerkung) {
    TFahrplanAnmerkungen anmerkungen;
    auto a1 = std::make_unique<TFahrplanAnmerkung>();
    a1->Linie = "5H";
    a1->HST = 3;
    a1->TEXT = "Hier Wagen wechseln.";
    anmerkungen.Add(std::unique_ptr<TQDSRec>(std::move(a1)));
    auto a2 = std::make_unique<TFahrplanAnmerkung>();
    a2->Linie = "6H";  // another line
    a2->HST = 4;
    a2->TEXT = "Nicht hier.";
    anmerkungen.Add(std::unique_ptr<TQDSRec>(std::move(a2)));
    umgebung.FahrplanAnmerkungen = &anmerkungen;

    auto fahrt = Bus();
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    a.ZwischenhalteEinfugen(1, TAnzeigeFahrt::ZwischenhalteMitAnmerkung);
    EXPECT_EQ(Zeiten(a), (std::vector<int>{1000, 1003, 1007}));
    EXPECT_TRUE(a.Punkt(2)->FahrzeugWechsel);
    EXPECT_EQ(a.Punkt(2)->FahrzeugWechselText, "Hier Wagen wechseln.");
}

TEST_F(AnzeigeFahrtTest, AnschlusszeilenWerdenNieGezeigt) {
    gesamt.TemporaerePlaeneEntfernen("5H");
    Plan("5H", {{1, {1000}}, {2, {1001}}, {3, {1003}}, {4, {1005}}, {5, {1007}}}).SetAnschlusszeile(3, true);
    auto fahrt = Bus();
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    a.ZwischenhalteEinfugen(1, TAnzeigeFahrt::ZwischenhalteAlle);
    EXPECT_EQ(Zeiten(a), (std::vector<int>{1000, 1001, 1005, 1007}));
}

// A leg at 00:19 of the travel day on a trip of the day before's plan (day type 2, the travel day's night
// before), which holds it at 24:19: its stops come from that plan, 24 hours earlier, whether the search
// marked the leg or a journey file lost the mark. The travel day's own plan has a trip at 0:19 too.
TEST_F(AnzeigeFahrtTest, ZwischenhalteEinerFahrtDesVortags) {
    Plan("6H", {{1, {19, 520}}, {2, {30, 521}}, {3, {40, 523}}}, 1);
    Plan("6H", {{1, {600, 2419}}, {2, {601, 2420}}, {3, {603, 2422}}}, 2);
    for (const bool markiert : {true, false}) {
        std::vector<std::unique_ptr<TTeilFahrt>> teile;
        teile.push_back(Teil(1, 19, 3, 22, "6"));
        teile.back()->TFFahrtNr = 2;
        teile.back()->TFVortag = markiert;
        teile.back()->TFEndstation = teile.back()->TFWEndstation = 3;
        auto fahrt = Fahrt(std::move(teile));
        fahrt->FahrtDaten.VTagV = 2;
        TAnzeigeFahrt a(umgebung);
        a.AusFahrt(*fahrt, nullptr);
        ModalAntworter antworter;
        antworter.Anfragen.clear();
        a.ZwischenhalteEinfugen(1, TAnzeigeFahrt::ZwischenhalteAlle);
        EXPECT_TRUE(antworter.Anfragen.empty()) << markiert;
        EXPECT_EQ(Zeiten(a), (std::vector<int>{19, 20, 22})) << markiert;
        ASSERT_EQ(a.Anzahl(), 3) << markiert;
        EXPECT_EQ(a.Punkt(2)->WHSt, 2) << markiert;
        // A leg read from a file has lost its mark: found in the day before's plan only, it gets it back,
        // so that its timetable view opens that plan.
        for (const int punkt : {1, 2, 3}) EXPECT_TRUE(a.Punkt(punkt)->Vortag) << markiert << " " << punkt;
        EXPECT_EQ(FahrtImFahrplanVTag(a, 1), 2) << markiert;
    }
}

TEST_F(AnzeigeFahrtTest, FehlenderPlanOderFahrtWirdGemeldet) {
    ModalAntworter antworter;
    auto fahrt = Bus();
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    antworter.Anfragen.clear();

    a.Punkt(2)->Zeit = 1008;  // no trip of the plan arrives at Eck at 10.08
    a.ZwischenhalteEinfugen(1, TAnzeigeFahrt::ZwischenhalteAlle);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Keine passende Fahrt im Fahrplan gefunden.");
    EXPECT_EQ(a.Anzahl(), 2);

    a.Punkt(1)->Linie = "7H";
    a.ZwischenhalteEinfugen(1, TAnzeigeFahrt::ZwischenhalteAlle);
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[1].Text, "Fahrplan der Linie 7H nicht gefunden.");
    EXPECT_EQ(a.Anzahl(), 2);
}

TEST_F(AnzeigeFahrtTest, HoechstensSechshundertPunkte) {
    TAnzeigeFahrt a(umgebung);
    for (int i = 1; i <= TAnzeigeFahrt::MaxPunkte; ++i) ASSERT_TRUE(a.Einfugen(i, std::make_unique<TFahrtPunkt>()));
    EXPECT_FALSE(a.Einfugen(1, std::make_unique<TFahrtPunkt>()));
    EXPECT_EQ(a.Anzahl(), TAnzeigeFahrt::MaxPunkte);
    a.Loschen(1);
    EXPECT_FALSE(a.Einfugen(a.Anzahl() + 2, std::make_unique<TFahrtPunkt>())) << "beyond the end";
    EXPECT_TRUE(a.Einfugen(a.Anzahl() + 1, std::make_unique<TFahrtPunkt>()));
}

// A leg whose three intermediate stops do not fit: the one that fits is taken, the user is told once that
// not all were, and the display keeps its 600 points.
TEST_F(AnzeigeFahrtTest, ZuvieleZwischenhalteWerdenEinmalGemeldet) {
    ModalAntworter antworter;
    auto fahrt = Bus();
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    ASSERT_EQ(a.Anzahl(), 2);
    // Points after the leg's end leave room for one more.
    while (a.Anzahl() < TAnzeigeFahrt::MaxPunkte - 1) ASSERT_TRUE(a.Einfugen(a.Anzahl() + 1, std::make_unique<TFahrtPunkt>()));
    antworter.Anfragen.clear();

    a.ZwischenhalteEinfugen(1, TAnzeigeFahrt::ZwischenhalteAlle);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Zuviele Fahrtpunkte. Nicht alle wurden übernommen.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdInformation);
    EXPECT_EQ(a.Anzahl(), TAnzeigeFahrt::MaxPunkte);
    // The stops come from the end backwards: the last one before the end was taken.
    EXPECT_EQ(a.Punkt(1)->Zeit, 1000);
    EXPECT_EQ(a.Punkt(2)->Art, TFahrtPunkt::ArtZwischenhalt);
    EXPECT_EQ(a.Punkt(2)->Zeit, 1005);
    EXPECT_EQ(a.Punkt(3)->Art, TFahrtPunkt::ArtEnde);

    // When they all fit, nothing is said.
    TAnzeigeFahrt b(umgebung);
    b.AusFahrt(*fahrt, nullptr);
    while (b.Anzahl() < TAnzeigeFahrt::MaxPunkte - 3) ASSERT_TRUE(b.Einfugen(b.Anzahl() + 1, std::make_unique<TFahrtPunkt>()));
    antworter.Anfragen.clear();
    b.ZwischenhalteEinfugen(1, TAnzeigeFahrt::ZwischenhalteAlle);
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(b.Anzahl(), TAnzeigeFahrt::MaxPunkte);
}

TEST_F(AnzeigeFahrtTest, EntfernungenOhneDiePseudohaltestellen) {
    TAnzeigeFahrt a(umgebung);
    auto punkt = [&](int art, std::int32_t hst) {
        auto p = std::make_unique<TFahrtPunkt>();
        p->Art = art;
        p->HSt = p->WHSt = hst;
        p->Linie = "5H";
        a.Einfugen(a.Anzahl() + 1, std::move(p));
    };
    punkt(1, TAnzeigeFahrt::StartpunktHSt);
    punkt(3, 2);
    punkt(1, 2);
    punkt(3, 5);
    punkt(1, 5);
    punkt(3, TAnzeigeFahrt::ZielpunktHSt);
    a.EntfernungenErmitteln();
    EXPECT_EQ(a.LuftLinieStartZiel, 3000);
    EXPECT_EQ(a.Distanz, 3000);

    // A stop without coordinates makes the route length unknown.
    haltestellen->GetHaltestelle(5)->X = -1;
    a.EntfernungenErmitteln();
    EXPECT_EQ(a.Distanz, -1);
    EXPECT_FALSE(a.DistanzExakt);
}

struct TZeitFall {
    const char* Name;
    int Ab;
    int An;
    int VTag;
    int FTag;
    bool Erwartet;
};

class AusserhalbMoFr6bis9Test : public ::testing::TestWithParam<TZeitFall> {};

TEST_P(AusserhalbMoFr6bis9Test, Regel) {
    const TZeitFall& f = GetParam();
    TAnzeigeFahrt a(TAnzeigeFahrtUmgebung{});
    auto start = std::make_unique<TFahrtPunkt>();
    start->Art = TFahrtPunkt::ArtStart;
    start->Zeit = f.Ab;
    auto ende = std::make_unique<TFahrtPunkt>();
    ende->Art = TFahrtPunkt::ArtEnde;
    ende->Zeit = f.An;
    a.Einfugen(1, std::move(start));
    a.Einfugen(2, std::move(ende));
    a.VTag = f.VTag;
    a.FTag = f.FTag;
    EXPECT_EQ(a.AusserhalbMoFr6bis9(), f.Erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AusserhalbMoFr6bis9Test,
    ::testing::Values(TZeitFall{"Werktag2330bis2440", 2330, 2440, 1, 1, true},
                      TZeitFall{"Werktag710bis750", 710, 750, 1, 1, false},
                      TZeitFall{"Samstag710bis750", 710, 750, 2, 2, true},
                      TZeitFall{"Sonntag710bis750", 710, 750, 3, 1, true},
                      TZeitFall{"AnkunftVor6", 500, 600, 1, 1, true},
                      TZeitFall{"AnkunftNach6", 500, 601, 1, 1, false},
                      TZeitFall{"AbfahrtUm9", 900, 1000, 1, 1, true},
                      TZeitFall{"Abfahrt859", 859, 1000, 1, 1, false},
                      TZeitFall{"NachtAnkunftBis30Uhr", 2430, 3000, 1, 1, true},
                      TZeitFall{"NachtAnkunftNach30Uhr", 2430, 3010, 1, 1, false},
                      TZeitFall{"NachtVorSonntag", 2430, 3010, 1, 3, true}),
    [](const ::testing::TestParamInfo<TZeitFall>& info) { return std::string(info.param.Name); });

TEST(AusserhalbMoFr6bis9, OhnePunkteFalsch) {
    TAnzeigeFahrt a(TAnzeigeFahrtUmgebung{});
    a.VTag = 2;
    EXPECT_FALSE(a.AusserhalbMoFr6bis9());
}

// ---- the fare query ----

// Records what the query asks and answers with fixed results.
class TTestRechner : public TTarifStreckenRechner {
public:
    bool AusTarifplanErmitteln(TTarifPunkte& punkte, const TLinienPlan&,
                               const std::vector<std::int32_t>& haltestellen,
                               THStTeilstrecken&) const override {
        Folgen.push_back(haltestellen);
        if (!Weg) return false;
        const std::size_t aufruf = Folgen.size() - 1;
        for (std::size_t i = 0; i < haltestellen.size(); ++i) {
            auto p = std::make_unique<TTarifPunkt>();
            p->Nummer = haltestellen[i];
            p->Zahlgrenze = aufruf < Marken.size() ? Marken[aufruf][i] : 1;
            // Every stop in a zone of its own, which differs from call to call.
            p->Tarifzonen.Anhaengen(100 + 10 * static_cast<int>(aufruf) + haltestellen[i]);
            punkte.Add(std::move(p));
        }
        return true;
    }
    bool EnthaeltRundfahrt(const TTarifPunkte&) const override { return Rundfahrt; }
    std::string PreisstufeErmitteln(const TTarifPunkte& route, int& regel) const override {
        RoutenPunkte = route.Count();
        Route.Assign(route);
        regel = 3;
        return "1b";
    }
    void ZeitkartenErmitteln(TTarifPunkte&, TZeitTarifDaten& daten) const override {
        daten.TarifzonenAnzahl = Zonenanzahl;
        auto k = std::make_unique<TTarifzonenKombination>();
        k->Add(605);
        daten.TarifzonenKombinationen.HinzufugenEindeutig(std::move(k));
    }
    void SchuelerkartenErmitteln(const TTarifPunkte&, const TZeitTarifDaten&, TSchulerTarifDaten& daten) const override {
        daten.SchulerkartenArt = 2;
    }

    bool Weg = true;
    bool Rundfahrt = false;
    std::uint8_t Zonenanzahl = 2;          // 0: the zone search ended early
    std::vector<std::vector<int>> Marken;  // fare-stage markers of the points, per call
    mutable TTarifPunkte Route;            // the route as the fare level was asked for it
    mutable std::vector<std::vector<std::int32_t>> Folgen;
    mutable int RoutenPunkte = -1;
};

class TarifAbfrageTest : public AnzeigeFahrtTest {
protected:
    TarifAbfrageTest() {
        grund.FAusgabeTarifHinweise = true;
        umgebung.Tarifrechner = &rechner;
    }
    // Footpath from Adorf, bus Bach - Eck, footpath to Furt.
    std::unique_ptr<TFahrt> FussBusFuss() {
        std::vector<std::unique_ptr<TTeilFahrt>> teile;
        teile.push_back(Teil(1, 955, 2, 1001, ""));
        auto bus = Teil(2, 1001, 5, 1007);
        teile.push_back(std::move(bus));
        teile.push_back(Teil(5, 1007, 6, 1012, ""));
        return Fahrt(std::move(teile));
    }
    TTestRechner rechner;
};

TEST_F(TarifAbfrageTest, NurFusswegGibtDreiMeldungen) {
    std::vector<std::unique_ptr<TTeilFahrt>> teile;
    teile.push_back(Teil(1, 1000, 2, 1010, ""));
    auto fahrt = Fahrt(std::move(teile));
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    EXPECT_EQ(a.Tarifdaten.EinzelTarifDaten.Meldung,
              "RUR-Einzelkarten-Auskunft nicht möglich (nur Fußwege oder kostenlose Linien).");
    EXPECT_EQ(a.Tarifdaten.ZeitTarifDaten.Meldung,
              "RUR-Zeitkarten-Auskunft nicht möglich (nur Fußwege oder kostenlose Linien).");
    EXPECT_EQ(a.Tarifdaten.SchulerTarifDaten.Meldung,
              "RUR-Schülerkarten-Auskunft nicht möglich (nur Fußwege oder kostenlose Linien).");
    EXPECT_TRUE(a.HatEinzelTarif());
    EXPECT_TRUE(rechner.Folgen.empty());
    // The journey keeps the result, so a second display does not ask again.
    EXPECT_EQ(fahrt->Tarifdaten.ZeitTarifDaten.Meldung, a.Tarifdaten.ZeitTarifDaten.Meldung);
}

TEST_F(TarifAbfrageTest, LinieOhneTarifplanWirdGenannt) {
    auto fahrt = Bus();
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    EXPECT_EQ(a.Tarifdaten.EinzelTarifDaten.Meldung,
              "RUR-Einzelkarten-Auskunft nicht möglich (keine Tarifdaten für Linie 5).");
    EXPECT_EQ(a.Tarifdaten.ZeitTarifDaten.Meldung,
              "RUR-Zeitkarten-Auskunft nicht möglich (keine Tarifdaten für Linie 5).");
    EXPECT_EQ(a.Tarifdaten.SchulerTarifDaten.Meldung,
              "RUR-Schülerkarten-Auskunft nicht möglich (keine Tarifdaten für Linie 5).");
}

TEST_F(TarifAbfrageTest, FusswegeVorneUndHintenZaehlenNicht) {
    Plan("5H", {{1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}, {5, {5}}}, 8);
    auto fahrt = FussBusFuss();
    TAnzeigeFahrt a(umgebung);
    TTarifPunkte ziel;
    a.AusFahrt(*fahrt, nullptr);
    const int punkte = a.Anzahl();
    a.TarifErmitteln(nullptr, false, &ziel);
    EXPECT_EQ(a.Anzahl(), punkte) << "the query puts the shown points back";
    // The bus leg alone, with every intermediate stop of its trip.
    ASSERT_EQ(rechner.Folgen.size(), 2u);
    EXPECT_EQ(rechner.Folgen[1], (std::vector<std::int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(ziel.Count(), 4);
    ASSERT_EQ(ziel.Linien.Count(), 1);
    EXPECT_EQ(ziel.Linien.Items(0)->Linie, "5H");
    EXPECT_EQ(ziel.Tarifart, 8);
    EXPECT_EQ(ziel.Abfahrtszeit, 955);
    EXPECT_EQ(ziel.Ankunftszeit, 1012);
    EXPECT_EQ(a.Tarifdaten.EinzelTarifDaten.Meldung, "");
    EXPECT_EQ(a.Tarifdaten.EinzelTarifDaten.QDPreisstufen, "1b");
    EXPECT_EQ(a.Tarifdaten.EinzelTarifDaten.Preisbereich, 3);
    EXPECT_EQ(a.Tarifdaten.ZeitTarifDaten.TarifzonenAnzahl, 2);
    EXPECT_EQ(a.Tarifdaten.SchulerTarifDaten.SchulerkartenArt, 2);
    EXPECT_TRUE(a.HatZeitTarif());
    EXPECT_TRUE(a.HatSchulerTarif());
}

TEST_F(TarifAbfrageTest, LinienwegFehltUndRundfahrt) {
    Plan("5H", {{1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}, {5, {5}}}, 8);
    rechner.Weg = false;
    auto fahrt = Bus();
    TAnzeigeFahrt a(umgebung);
    a.TarifErmitteln(nullptr, false, nullptr);  // no points: only foot and free lines
    EXPECT_NE(a.Tarifdaten.EinzelTarifDaten.Meldung.find("nur Fußwege"), std::string::npos);
    a.AusFahrt(*fahrt, nullptr);
    EXPECT_EQ(a.Tarifdaten.ZeitTarifDaten.Meldung,
              "RUR-Zeitkarten-Auskunft nicht möglich (Linienweg fehlt in Tarifdaten für Linie 5).");

    rechner.Weg = true;
    rechner.Rundfahrt = true;
    a.TarifErmitteln(nullptr, false, nullptr);
    EXPECT_EQ(a.Tarifdaten.EinzelTarifDaten.Meldung,
              "RUR-Einzelkarten-Auskunft nicht möglich (enthält Rund-/Rückfahrt).");
    EXPECT_EQ(a.Tarifdaten.ZeitTarifDaten.Meldung, "");
    EXPECT_EQ(a.Tarifdaten.ZeitTarifDaten.TarifzonenAnzahl, 2) << "the advice parts are still computed";
}

TEST_F(TarifAbfrageTest, OhneTarifhinweiseNurEntfernungen) {
    grund.FAusgabeTarifHinweise = false;
    auto fahrt = Bus();
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    EXPECT_FALSE(a.HatEinzelTarif());
    EXPECT_FALSE(a.HatZeitTarif());
    EXPECT_EQ(a.Distanz, 4000);
    EXPECT_TRUE(rechner.Folgen.empty());
}

// Where two legs meet, the junction stop's two points share their zones, and the second leg's sections go on
// with the route's numbering: its first section takes the route's last number, and a section of the leg that
// would then carry that number too takes one the leg does not use.
TEST_F(TarifAbfrageTest, ZweiTeilstueckeWerdenAmUmsteigepunktVerbunden) {
    Plan("5H", {{1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}, {5, {5}}}, 8);
    std::vector<std::unique_ptr<TTeilFahrt>> teile;
    teile.push_back(Teil(1, 1000, 3, 1003));
    teile.push_back(Teil(3, 1003, 5, 1007));
    auto fahrt = Fahrt(std::move(teile));
    fahrt->TeilFahrten.GetItem(1)->TFFahrtNr = 2;
    rechner.Marken = {{3, 0, 5}, {4, 5, 6}};
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    const TTarifPunkte& route = rechner.Route;
    ASSERT_EQ(route.Count(), 6);
    std::vector<int> marken;
    for (int i = 0; i < route.Count(); ++i) marken.push_back(route.Items(i)->Zahlgrenze);
    EXPECT_EQ(marken, (std::vector<int>{3, 0, 5, 5, 1, 6}));
    ASSERT_EQ(route.Linien.Count(), 2);
    EXPECT_EQ(route.Linien.Items(1)->ErsterPunkt, 3);
    EXPECT_EQ(route.Linien.Items(1)->FahrtNummer, 2);
    EXPECT_EQ(route.Linien.Items(0)->AnzeigeLinie, "5");
    // Stop 3 closes the first leg (zone 103) and opens the second (zone 113): both points get both zones.
    EXPECT_EQ(route.Items(2)->Tarifzonen.Werte, (std::array<std::int32_t, 4>{103, 113, -1, -1}));
    EXPECT_EQ(route.Items(3)->Tarifzonen.Werte, (std::array<std::int32_t, 4>{113, 103, -1, -1}));
    EXPECT_EQ(route.Items(4)->Tarifzonen.Werte, (std::array<std::int32_t, 4>{114, -1, -1, -1}));
}

TEST_F(TarifAbfrageTest, AbgebrocheneZonensucheGibtKeineSchuelerauskunft) {
    Plan("5H", {{1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}, {5, {5}}}, 8);
    rechner.Zonenanzahl = 0;  // the search was cancelled after finding one combination
    auto fahrt = Bus();
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    EXPECT_EQ(a.Tarifdaten.ZeitTarifDaten.TarifzonenKombinationen.Count(), 1);
    EXPECT_EQ(a.Tarifdaten.SchulerTarifDaten.SchulerkartenArt, 0);
    EXPECT_EQ(
        a.Tarifdaten.SchulerTarifDaten.Meldung,
        "RUR-Schülerkarten-Auskunft nicht möglich (keine Tarifzonen aus Zeitkartenauskunft vorhanden).");
}

// The program's computations (installed by the loader) on a tariff plan of line 5H: one block over Adorf to
// Eck, all in the core zone 105 and ring A, a fare stage at Cstadt.
TEST_F(TarifAbfrageTest, RechnungDesProgrammsAusDemTarifplan) {
    struct TGlobal {
        TGlobal() {
            GlobaleObjekteAnlegen();
            GrundEinstellungen->TarifPeriode = 21;
        }
        ~TGlobal() { GlobaleObjekteFreigeben(); }
    } global;
    umgebung.Tarifrechner = &TarifPunkteRechner();
    auto zeile = [](int lauf, int marke) {
        return std::vector<int>{lauf, marke, 1, -1, 105, -1, -1, -1, 1, -1, -1, -1, 14, -1, -1, -1};
    };
    Plan("5H", {{1, zeile(1, 0)}, {2, zeile(2, 0)}, {3, zeile(3, 3)}, {4, zeile(4, 0)}, {5, zeile(5, 0)}}, 8);
    auto fahrt = Bus();
    TAnzeigeFahrt a(umgebung);
    a.AusFahrt(*fahrt, nullptr);
    TTarifPunkte route;
    a.TarifErmitteln(nullptr, false, &route);

    ASSERT_EQ(route.Count(), 5);
    ASSERT_EQ(route.Linien.Count(), 1);
    EXPECT_EQ(route.Linien.Items(0)->Teilstrecken.Count(), 5)
        << "the leg's tariff route with its part routes";
    EXPECT_EQ(route.Items(2)->Zahlgrenze, 3);
    // Across the fare stage from the core area: two part routes, level 2 (one ring: code 4).
    const TEinzelTarifDaten& e = a.Tarifdaten.EinzelTarifDaten;
    EXPECT_EQ(e.Meldung, "");
    EXPECT_EQ(e.QDPreisstufen, "2");
    EXPECT_EQ(e.Preisbereich, 4);
    // One core zone: code 2; 10.00 to 10.07 on a weekday lies in the day's blocked time only.
    const TZeitTarifDaten& z = a.Tarifdaten.ZeitTarifDaten;
    EXPECT_EQ(z.TarifzonenAnzahl, 2);
    ASSERT_EQ(z.TarifzonenKombinationen.Count(), 1);
    EXPECT_EQ(z.TarifzonenKombinationen.Items(0)->ZonenText(), "105");
    EXPECT_FALSE(z.Zuschlagpflichtig);
    EXPECT_FALSE(z.InCCSperrzeit);
    EXPECT_TRUE(z.InFFSperrzeit);
    EXPECT_EQ(a.Tarifdaten.SchulerTarifDaten.SchulerkartenArt, 1);
    EXPECT_EQ(a.Tarifdaten.SchulerTarifDaten.Meldung, "");
}

}  // namespace

// Filling a line sketch from the store: plan look-ups per direction and day type, the points a trip
// contributes (arrival and departure rows, cuts at rows), levels and colours of the route ends, distinct
// polylines, support points, track-side rail positions, points without coordinates and the labels.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "tests/common/ModalAntworter.h"
#include "tests/line_outputs/linienskizze/LinienskizzeTestSystem.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

using TSkRouten = std::vector<std::vector<int>>;

// Gtest builds this fixture anew for each test, so the sketch in sys starts empty in every test.
class LinienskizzenAufbau : public testing::Test {
protected:
    LinienskizzeTestSystem sys;
};

TEST_F(LinienskizzenAufbau, LinieOhneRichtungFragtJedeRichtungUndJedenTagestypAb) {
    std::vector<std::pair<std::string, int>> abfragen;
    // The look-up is replaced so that it only records each (line, day type) pair it is asked for
    // and returns nullptr, which means no plan is found and nothing is drawn.
    sys.aufbau->PlanHolen = [&](const std::string& linie, int vtag) -> std::shared_ptr<TLinienPlan> {
        abfragen.emplace_back(linie, vtag);
        return nullptr;
    };
    // A bare line number with day type 0 is asked for as given, then with H, then with R, each for
    // day types 1, 2 and 3. That makes nine look-ups in that order.
    sys.Hinzufugen("5", 0);
    const std::vector<std::pair<std::string, int>> erwartet = {
        {"5", 1}, {"5", 2}, {"5", 3}, {"5H", 1}, {"5H", 2}, {"5H", 3}, {"5R", 1}, {"5R", 2}, {"5R", 3}};
    EXPECT_EQ(abfragen, erwartet);

    abfragen.clear();
    // In a comma-and-space list, "7H" already has its direction and is asked for once. "8" expands
    // to 8, 8H and 8R. With day type 2 only that day type is asked.
    sys.Hinzufugen("7H, 8", 2);
    EXPECT_EQ(abfragen, (std::vector<std::pair<std::string, int>>{{"7H", 2}, {"8", 2}, {"8H", 2}, {"8R", 2}}));
}

// Stop 2 fills two rows, arrival at 705 and departure at 707, yet gives one point. The route is 1,
// 2, 3, with one label per distinct stop.
TEST_F(LinienskizzenAufbau, AnkunftUndAbfahrtEinerHaltestelleSindEinPunkt) {
    // Rows: 1, 2 (arrival), 2 (departure), 3.
    sys.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {2, {707}}, {3, {712}}}));
    sys.Hinzufugen("5H");
    EXPECT_EQ(sys.Routen(), (TSkRouten{{1, 2, 3}}));
    EXPECT_EQ(sys.skizze.HStBeschriftungen.Count(), 3);
    EXPECT_EQ(sys.Label(2)->Name, "Markt");
}

TEST_F(LinienskizzenAufbau, BisZeileZaehltAuchWennDieNaechsteZeileIhreHaltestelleHat) {
    sys.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {2, {707}}, {3, {712}}}));
    // The cut runs from row 1 to row 2, the arrival row of stop 2. The route ends at stop 2 and
    // does not run on to 3, though row 3 is stop 2's departure.
    sys.Hinzufugen("5H", 1, 1, 1, 2);
    EXPECT_EQ(sys.Routen(), (TSkRouten{{1, 2}}));
}

TEST_F(LinienskizzenAufbau, GleicheZeitenAnDenSchnittzeilenSchneidetDieZeilenposition) {
    // Rows 2 and 3 share the time 705, rows 3 and 4 the time 710.
    sys.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {705}}, {4, {710}}, {5, {710}}}));
    // Cutting rows 3 to 4 gives {3, 4} even though row 2 shares 705 with row 3 and row 5 shares
    // 710 with row 4. The cut follows the row position, not the time.
    sys.Hinzufugen("5H", 1, 1, 3, 4);
    EXPECT_EQ(sys.Routen(), (TSkRouten{{3, 4}}));
    // The sketch is cleared so that the second call's route is the only one compared.
    sys.skizze.Leeren();
    sys.Hinzufugen("5H", 1, 1, 2, 5);
    EXPECT_EQ(sys.Routen(), (TSkRouten{{2, 3, 4, 5}}));
}

// Stops served for boarding or alighting only (their times carry 20000 or 10000) are stops of the route and
// cut by their plain times: a journey's two rides on one trip give two routes meeting at the change point.
struct TSkMarkenFall {
    const char* Name;
    // Rows where the trip is cut. As the cases show, 0 leaves that end uncut: 0, 0 gives the whole
    // trip.
    int Von, Bis;
    // Expected stop numbers of the single resulting route.
    std::vector<int> Route;
};

class SkizzeHaltMitMarke : public testing::TestWithParam<TSkMarkenFall> {
protected:
    LinienskizzeTestSystem sys;
};

TEST_P(SkizzeHaltMitMarke, GehoertZurRouteUndWirdNachDerZeitGeschnitten) {
    // Rows 2 and 3 take boarding passengers only, row 4 lets them alight only; row 6 is the destination
    // display of the trip, no time.
    sys.Speichern(FahrplanTestSystem::Plan(
        "5H", 1,
        {{1, {700}}, {2, {NurEinstiegMarke + 703}}, {3, {NurEinstiegMarke + 705}}, {4, {NurAusstiegMarke + 712}},
         {5, {717}}, {3, {ZielanzeigeMarke}}}));
    // Cases 1..3 and 3..5 both contain stop 3. Stop 3 shows up again in row 6 but only with the
    // destination mark, and the whole trip gives 1..5 without repeating it.
    sys.Hinzufugen("5H", 1, 1, GetParam().Von, GetParam().Bis);
    EXPECT_EQ(sys.Routen(), TSkRouten{GetParam().Route});
}

// Each case is named after its Name field.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SkizzeHaltMitMarke,
    testing::Values(TSkMarkenFall{"GanzeFahrt", 0, 0, {1, 2, 3, 4, 5}},
                    TSkMarkenFall{"ErsteFahrtDerReise", 1, 3, {1, 2, 3}},
                    TSkMarkenFall{"ZweiteFahrtDerReise", 3, 5, {3, 4, 5}},
                    TSkMarkenFall{"AbMarkiertemHalt", 2, 0, {2, 3, 4, 5}},
                    TSkMarkenFall{"BisMarkiertemHalt", 0, 4, {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LinienskizzenAufbau, FusswegVerbindetVonZeileUndBisZeile) {
    sys.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}, {4, {715}}}));
    // The trailing true joins only the from row and the to row, so stops 2 and 3 between them are
    // left out: {1, 4}.
    sys.Hinzufugen("5H", 1, 1, 1, 4, true);
    EXPECT_EQ(sys.Routen(), (TSkRouten{{1, 4}}));
}

TEST_F(LinienskizzenAufbau, EinEinzigerPunktGibtKeinePolylinieUndDieLabelsGehenWieder) {
    // Stop 6 has no coordinates: only stop 1 is usable.
    sys.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {6, {705}}}));
    // Stop 1 alone cannot make a polyline. The label it got is taken away again, so no labels
    // remain.
    sys.Hinzufugen("5H");
    EXPECT_TRUE(sys.Routen().empty());
    EXPECT_EQ(sys.skizze.HStBeschriftungen.Count(), 0);
}

TEST_F(LinienskizzenAufbau, EineLinieOhneAnderenWegLaesstDieLabelsFruehererAufrufe) {
    sys.SpeichernAlle(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}}),
                   FahrplanTestSystem::Plan("6H", 1, {{3, {700}}, {6, {705}}}));
    sys.Hinzufugen("5H");
    // 6H has only stop 3 with coordinates, so it adds no route of its own. 5H's route 1-2 is the
    // only one.
    sys.Hinzufugen("6H");
    EXPECT_EQ(sys.Routen(), (TSkRouten{{1, 2}}));
    // A route exists, so the label of this call's lone point stays.
    EXPECT_NE(sys.Label(3), nullptr);
}

// The bool picks which of the two lines comes first in the single call.
class SkizzeEbeneInBeidenReihenfolgen : public LinienskizzenAufbau, public testing::WithParamInterface<bool> {};

TEST_P(SkizzeEbeneInBeidenReihenfolgen, HaltestelleBehaeltEbeneEins) {
    // On 5H stop 2 is an inner stop (level 3), on 6H an end (level 1).
    sys.SpeichernAlle(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}),
                   FahrplanTestSystem::Plan("6H", 1, {{2, {700}}, {4, {705}}}));
    // Space-separated list. Either order must give the same result at stop 2.
    sys.Hinzufugen(GetParam() ? "5H 6H" : "6H 5H");
    ASSERT_NE(sys.Label(2), nullptr);
    // Stop 2 is an end on 6H (level 1) and inner on 5H (level 3). Level 1 and the red end colour
    // win whichever line comes first.
    EXPECT_EQ(sys.Label(2)->Ebene, 1);
    EXPECT_EQ(sys.Label(2)->Randfarbe, SkizzeRot);
    int anzahl = 0;
    // Count labels numbered 2 to show that the second line did not add a duplicate.
    for (int i = 0; i < sys.skizze.HStBeschriftungen.Count(); ++i)
        anzahl += sys.skizze.HStBeschriftungen.Items(i)->Nummer == 2;
    EXPECT_EQ(anzahl, 1);
}

INSTANTIATE_TEST_SUITE_P(Reihenfolge, SkizzeEbeneInBeidenReihenfolgen, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "InnenZuerst" : "EndeZuerst"; });

struct TSkMarkierungsFall {
    const char* Name;
    // Passed to Hinzufugen as the seventh argument.
    int Markierung;
    // Whether the first, respectively last, point is filled green instead of red.
    bool ErsterGruen;
    bool LetzterGruen;
};

class SkizzeMarkierungDerEnden : public LinienskizzenAufbau, public testing::WithParamInterface<TSkMarkierungsFall> {};

TEST_P(SkizzeMarkierungDerEnden, FaerbtDieEnden) {
    sys.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}));
    // From the cases: 0 leaves both ends red, 1 greens the last end, 2 the first, and 3 and 4
    // both.
    sys.Hinzufugen("5H", 1, 1, 0, 0, false, GetParam().Markierung);
    ASSERT_EQ(sys.Routen(), (TSkRouten{{1, 2, 3}}));
    const auto farbe = [](bool gruen) { return gruen ? SkizzeGruen : SkizzeRot; };
    EXPECT_EQ(sys.Punkt(0, 0).Fuellfarbe, farbe(GetParam().ErsterGruen));
    EXPECT_EQ(sys.Punkt(0, 2).Fuellfarbe, farbe(GetParam().LetzterGruen));
    // The label's edge colour follows the fill colour of its end point.
    EXPECT_EQ(sys.Label(1)->Randfarbe, farbe(GetParam().ErsterGruen));
    EXPECT_EQ(sys.Label(3)->Randfarbe, farbe(GetParam().LetzterGruen));
    EXPECT_EQ(sys.Punkt(0, 0).Ebene, 1);
    EXPECT_DOUBLE_EQ(sys.Punkt(0, 0).Radius, SkizzeRadiusEnde);
    // The inner stop: level 3, black, blue label.
    EXPECT_EQ(sys.Punkt(0, 1).Ebene, 3);
    EXPECT_EQ(sys.Punkt(0, 1).Fuellfarbe, SkizzeSchwarz);
    EXPECT_EQ(sys.Label(2)->Randfarbe, SkizzeBlau);
}

// The expected flags trace each mark value: 0 neither, 1 last only, 2 first only, 3 and 4 both
// ends green.
INSTANTIATE_TEST_SUITE_P(Markierungen, SkizzeMarkierungDerEnden,
                         testing::Values(TSkMarkierungsFall{"Keine", 0, false, false},
                                         TSkMarkierungsFall{"ErsteTeilstrecke", 1, false, true},
                                         TSkMarkierungsFall{"LetzteTeilstrecke", 2, true, false},
                                         TSkMarkierungsFall{"EineTeilstrecke", 3, true, true},
                                         TSkMarkierungsFall{"Zwischenstrecke", 4, true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LinienskizzenAufbau, GleicheFolgeEinePolylinieUmgekehrteZwei) {
    // -1 means trip 3 skips row 1. Trip 3 reaches row 3 at 900 and row 2 at 905.
    sys.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700, 800, -1}}, {2, {705, 805, 905}}, {3, {710, 810, 900}}}));
    sys.Hinzufugen("5H");
    // Trips 1 and 2 run 1-2-3, trip 3 runs 3-2.
    EXPECT_EQ(sys.Routen(), (TSkRouten{{1, 2, 3}, {3, 2}}));
}

TEST_F(LinienskizzenAufbau, FettMarkierteZeileGibtEbeneZwei) {
    auto plan = FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}});
    // Marking row 2 bold lifts its inner stop from level 3 to level 2.
    plan->SetFett(2, true);
    sys.Speichern(std::move(plan));
    sys.Hinzufugen("5H");
    EXPECT_EQ(sys.Punkt(0, 1).Ebene, 2);
}

TEST_F(LinienskizzenAufbau, StutzpunkteKommenZwischenDieNachbarn) {
    LinienskizzeTestSystem::Stutzpunkt(9000001, 3561500, 5930900);
    LinienskizzeTestSystem::Stutzpunkt(9000002, 3561800, 5930950);
    // The course stored under "5" places two support points between stops 1 and 2. The route of
    // plan 5H takes them over in that order.
    LinienskizzeTestSystem::Strecke("5", {1, 9000001, 9000002, 2, 3});
    sys.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}));
    sys.Hinzufugen("5H");
    EXPECT_EQ(sys.Routen(), (TSkRouten{{1, 9000001, 9000002, 2, 3}}));
    // A support point gets level 4 and radius 0, so it bends the line without drawing a dot. Its
    // label has an empty name and a silver edge.
    EXPECT_EQ(sys.Punkt(0, 1).Ebene, 4);
    EXPECT_DOUBLE_EQ(sys.Punkt(0, 1).Radius, 0);
    EXPECT_EQ(sys.Label(9000001)->Randfarbe, SkizzeSilber);
    EXPECT_EQ(sys.Label(9000001)->Name, "");
}

TEST_F(LinienskizzenAufbau, BahnhofAufSchienenlinieLiegtAmGleis) {
    // Point -2 is the track-side position used for stop 2.
    LinienskizzeTestSystem::Stutzpunkt(-2, 3562100, 5931100);
    Haltestellen->GetHaltestelle(2)->Name = "BF. Markt";
    // Built with the extra argument 4, unlike the bus plans, so the route runs over -2 instead of
    // stop 2.
    sys.Speichern(FahrplanTestSystem::Plan("R7H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}, 4));
    sys.Hinzufugen("R7H");
    EXPECT_EQ(sys.Routen(), (TSkRouten{{1, -2, 3}}));
    EXPECT_EQ(sys.Punkt(0, 1).X, 3562100);
    // The label of -2 drops the "BF. " from "BF. Markt".
    EXPECT_EQ(sys.Label(-2)->Name, "Markt");
    // A bus line through the same stop keeps the stop's own position.
    sys.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}));
    sys.skizze.Leeren();
    sys.Hinzufugen("5H");
    EXPECT_EQ(sys.Routen(), (TSkRouten{{1, 2, 3}}));
}

// A stop's label carries the stop's name without its marker character and, as second text, its
// break-point text for the plan's transport mode.
TEST_F(LinienskizzenAufbau, BeschriftungTraegtNameUndBrechpunktDesVerkehrsmittels) {
    Haltestellen->GetHaltestelle(2)->Name = "*Markt";
    // Break points are set for two transport modes. Plan 5H's label takes "MKB", the text stored
    // under mode 11.
    Haltestellen->GetHaltestelle(2)->SetBrechpunkt(VerkehrsmittelBuchstabe(11)[0], "MKB");
    Haltestellen->GetHaltestelle(2)->SetBrechpunkt(VerkehrsmittelBuchstabe(4)[0], "MKZ");
    sys.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}));
    sys.Hinzufugen("5H");
    ASSERT_NE(sys.Label(2), nullptr);
    EXPECT_EQ(sys.Label(2)->Name, "Markt");
    EXPECT_EQ(sys.Label(2)->Text2, "MKB");
    // Stop 3 has no break point, so its second text is empty.
    EXPECT_EQ(sys.Label(3)->Text2, "");
}

TEST_F(LinienskizzenAufbau, PunktOhneKoordinatenPunktiertDieLinieDarueber) {
    // Stop 6 between 2 and 3 has no coordinates. It is left out of the route and gets no label.
    sys.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {6, {707}}, {3, {710}}}));
    sys.Hinzufugen("5H");
    EXPECT_EQ(sys.Routen(), (TSkRouten{{1, 2, 3}}));
    EXPECT_FALSE(sys.Punkt(0, 0).GepunktetWeiter);
    // The point before the gap, stop 2, marks that the segment on to stop 3 is drawn dotted. The
    // first point is not marked.
    EXPECT_TRUE(sys.Punkt(0, 1).GepunktetWeiter);
    EXPECT_EQ(sys.Label(6), nullptr);
}

TEST_F(LinienskizzenAufbau, PunktXUndPunktY) {
    LinienskizzeTestSystem::Stutzpunkt(9000005, 3570000, 5940000);
    // -1 stands for "no position": point 0, unknown support point 9000006 and stop 6 without
    // coordinates all give it.
    EXPECT_EQ(sys.aufbau->PunktX(0), -1);
    EXPECT_EQ(sys.aufbau->PunktX(3), 3563000);
    EXPECT_EQ(sys.aufbau->PunktY(3), 5931500);
    // A support point's coordinates come back as stored for it.
    EXPECT_EQ(sys.aufbau->PunktX(9000005), 3570000);
    EXPECT_EQ(sys.aufbau->PunktY(9000005), 5940000);
    EXPECT_EQ(sys.aufbau->PunktX(9000006), -1);
    EXPECT_EQ(sys.aufbau->PunktX(6), -1);
}

TEST_F(LinienskizzenAufbau, OhneHaltestellenlisteMeldetEinFehlerfenster) {
    // Built without a stop list, adding lines shows an error window instead of drawing.
    TLinienskizzenAufbau ohne(sys.skizze, nullptr, nullptr);
    std::string meldung;
    // Answers the modal request with OK and keeps its text for the check below.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        meldung = a.Text;
        return KnopfErgebnis(mbOK);
    });
    ohne.LinienHinzufugen("5", 1, 0, 0, 0, false, 0, nullptr);
    EXPECT_EQ(meldung, "HStListe = NIL in TLinienskizzenForm");
}

// Progress that records open, close and each message in Protokoll, and reports a cancel once the
// message count reaches AbbruchNach.
class TSkAufgezeichneterFortschritt : public TSkizzenFortschritt {
public:
    void Oeffnen(const std::string& titel) override { Protokoll.push_back("auf:" + titel); }
    void Schliessen() override { Protokoll.push_back("zu"); }
    void MeldungSetzen(const std::string& text) override {
        Protokoll.push_back(text);
        // Pre-increment counts from 1: with AbbruchNach 1 the first message already cancels. The
        // default -1 is never reached.
        if (++Meldungen == AbbruchNach) Abgebrochen = true;
    }
    bool IstAbgebrochen() const override { return Abgebrochen; }
    std::vector<std::string> Protokoll;
    int Meldungen = 0;
    int AbbruchNach = -1;
    bool Abgebrochen = false;
};

TEST_F(LinienskizzenAufbau, FortschrittZeigtLinieUndTagestypUndBrichtZwischenPlaenenAb) {
    sys.SpeichernAlle(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}}),
                   FahrplanTestSystem::Plan("5R", 1, {{2, {700}}, {3, {705}}}));
    TSkAufgezeichneterFortschritt fortschritt;
    // Cancel after the first message.
    fortschritt.AbbruchNach = 1;
    TLinienskizzenAufbau aufbau(sys.skizze, Haltestellen, &fortschritt);
    aufbau.LinienHinzufugen("5", 1, 0, 0, 0, false, 0, nullptr);
    // The cancel is checked between plans. 5H for Mo-Fr, whose message came first, is still added;
    // 5R is not asked, and the window is closed.
    EXPECT_EQ(fortschritt.Protokoll,
              (std::vector<std::string>{"auf:Linien hinzufügen", "Hinzufügen: Linie 5H, Mo-Fr", "zu"}));
    EXPECT_EQ(sys.Routen(), (TSkRouten{{1, 2}}));
}

// Stops flagged O, alone or among other flags as in "BO", become grey background points at level
// 5.
TEST_F(LinienskizzenAufbau, HintergrundHaltestellenSindGraueFlaggeOPunkte) {
    Haltestellen->GetHaltestelle(2)->Flags = "O";
    Haltestellen->GetHaltestelle(3)->Flags = "BO";
    Haltestellen->GetHaltestelle(6)->Flags = "O";  // no coordinates
    LinienskizzeTestSystem::Stutzpunkt(-3, 3563050, 5931550);
    sys.aufbau->HintergrundHaltestellenLaden();
    // Stops 2 and 3 count. Stop 6 has the flag but no coordinates, so it is skipped.
    ASSERT_EQ(sys.skizze.HintergrundHaltestellen.Count(), 2);
    const TPolygonPunkt& p3 = *sys.skizze.HintergrundHaltestellen.Items(1);
    // Stop 3's background point uses its track-side position -3 and that position's X.
    EXPECT_EQ(p3.Nummer, -3);
    EXPECT_EQ(p3.X, 3563050);
    EXPECT_EQ(p3.Ebene, 5);
    EXPECT_EQ(p3.Fuellfarbe, SkizzeGrau);
    ASSERT_NE(sys.Label(2), nullptr);
    EXPECT_EQ(sys.Label(2)->Ebene, 5);
    EXPECT_EQ(sys.Label(2)->Name, "Markt");
    // A route through stop 2 replaces the background label (its level is lower).
    sys.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {4, {710}}}));
    sys.Hinzufugen("5H");
    EXPECT_EQ(sys.Label(2)->Ebene, 3);
}

}  // namespace

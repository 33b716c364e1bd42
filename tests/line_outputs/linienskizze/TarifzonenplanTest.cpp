// The tariff-zone plan: the zone description of a choice (rings and single zones), the routes of a data
// plan of type 8 cut to the chosen zones, the fare-boundary pseudo stop, the subtitle with the transport
// modes, and the switches of the boundaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_outputs/linienskizze/TarifzonenplanDaten.h"
#include "tests/line_outputs/linienskizze/LinienskizzeTestSystem.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

TTarifzonenplanDaten SkDaten(const std::string& zonen, std::vector<int> vmittel = {11, 12}) {
    TTarifzonenplanDaten d;
    d.Zonen.SetSpaceText(zonen);
    for (int v : vmittel) d.VMittel.Add(v);
    return d;
}

struct TSkZonenFall {
    const char* Name;
    std::string Zonen;
    std::string Text;
};

class SkizzeZonenText : public testing::TestWithParam<TSkZonenFall> {};

TEST_P(SkizzeZonenText, BeschreibtDieWahl) {
    EXPECT_EQ(SkDaten(GetParam().Zonen).ZonenText(), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SkizzeZonenText,
    testing::Values(TSkZonenFall{"RingA", TarifzonenDerRinge(1, 1), "Ring A"},
                    TSkZonenFall{"RingeAB", TarifzonenDerRinge(1, 2), "Ringe AB"},
                    TSkZonenFall{"NullAllein", "000", "000"},
                    TSkZonenFall{"Tippfehler", "3O1", "3O1"},
                    TSkZonenFall{"RingeABUndEinzelne", TarifzonenDerRinge(1, 2) + "601 705", "Ringe AB, 601, 705"},
                    TSkZonenFall{"RingFehltEineZone", "000 101 103 105 106 108 201 203 204 205 206 208", "000, 101, 103, 105, 106, 108, 201, 203, 204, 205, 206, 208"},
                    TSkZonenFall{"RingeACOhneB", TarifzonenDerRinge(1, 1) + TarifzonenDerRinge(3, 3) + "301", "Ringe AC, 301"},
                    TSkZonenFall{"Leer", "", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TarifzonenTabelle, HaeltDie166ZonenDerAchtRinge) {
    EXPECT_EQ(TarifzonenTabelle().size(), 166u);
    EXPECT_EQ(TarifzonenDerRinge(1, 1), "000 101 103 105 106 108 201 203 204 205 206 208 209 ");
    EXPECT_EQ(TarifzonenDerRinge(8, 8), "1207 1217 1227 1237 1247 1208 1209 1259 ");
}

class SkizzeTarifzonenplan : public testing::Test {
protected:
    // A data plan of type 8: one block of 16 columns, column 1 the running numbers, column 5 the first
    // zone column, column 6 the second.
    static std::unique_ptr<TLinienPlan> Datenplan(const std::string& linie,
                                                  const std::vector<std::vector<int>>& zeilen) {
        std::vector<TTestPlanZeile> z;
        for (const auto& zeile : zeilen) {
            std::vector<int> zellen(16, -1);
            zellen[0] = zeile[1];
            zellen[4] = zeile[2];
            if (zeile.size() > 3) zellen[5] = zeile[3];
            z.push_back({zeile[0], zellen});
        }
        return FahrplanTestSystem::Plan(linie, 8, z);
    }

    LinienskizzeTestSystem sys;
};

TEST_F(SkizzeTarifzonenplan, VerlassenUndWiederkehrenGibtEinePolylinieMitLuecke) {
    // Stop 10 is the fare-boundary pseudo stop.
    Haltestellen->GetHaltestelle(10)->Flags = "Z";
    sys.Speichern(Datenplan("5H", {{1, 1, 101},        // ring A
                                   {10, 2, 101},       // pseudo stop: passed over
                                   {2, 3, 999, 301},   // chosen through the second zone column
                                   {3, 4, 650},        // outside
                                   {6, 5, 650},        // outside, no coordinates
                                   {4, 6, 705},        // chosen zone
                                   {5, 7, 601}}));     // chosen zone
    const TTarifzonenplanDaten daten = SkDaten(TarifzonenDerRinge(1, 2) + "601 705");
    sys.skizze.Titel = "alt";
    sys.skizze.TitelFarbigText = "alt farbig";
    sys.aufbau->TarifzonenplanZeigen(daten);
    ASSERT_EQ(sys.Routen(), (std::vector<std::vector<int>>{{1, 2, 0, 4, 5}}));
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(sys.Punkt(0, i).Ebene, 1) << i;
    EXPECT_EQ(sys.Label(10), nullptr);
    EXPECT_EQ(sys.skizze.Titel, "Tarifzonenplan");
    EXPECT_EQ(sys.skizze.Untertitel, "Zonen: Ringe AB, 601, 705  (nur StadtBus, NachtBus)");
    EXPECT_EQ(sys.skizze.TitelFarbig(), "Tarifzonenplan");
    EXPECT_FALSE(sys.skizze.Eigenschaften.Stadtgrenze);
    EXPECT_FALSE(sys.skizze.Eigenschaften.GroBraum);
}

// The fare-boundary pseudo stop is passed over even in a chosen zone and with coordinates of its own: its
// neighbours are joined directly, and it gets neither a point nor a label.
TEST_F(SkizzeTarifzonenplan, ZahlgrenzeIstKeinPunkt) {
    Haltestellen->GetHaltestelle(10)->Flags = "Z";
    LinienskizzeTestSystem::Koordinaten(10, 3565500, 5932750);
    sys.Speichern(Datenplan("5H", {{1, 1, 101}, {10, 2, 101}, {2, 3, 101}}));
    sys.aufbau->TarifzonenplanZeigen(SkDaten(TarifzonenDerRinge(1, 1)));
    ASSERT_EQ(sys.Routen(), (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_FALSE(sys.Punkt(0, 0).GepunktetWeiter);
    EXPECT_EQ(sys.Label(10), nullptr);
}

TEST_F(SkizzeTarifzonenplan, NimmtNurLinienDerGewaehltenVerkehrsmittel) {
    FahrplanTestSystem::Linie("R7", 4);
    sys.SpeichernAlle(Datenplan("5H", {{1, 1, 101}, {2, 2, 101}}), Datenplan("R7H", {{3, 1, 101}, {4, 2, 101}}));
    std::vector<std::string> abgefragt;
    sys.aufbau->PlanHolen = [&, vorher = sys.aufbau->PlanHolen](const std::string& linie, int vtag) {
        abgefragt.push_back(linie + "/" + std::to_string(vtag));
        return vorher(linie, vtag);
    };
    bool neu = false;
    sys.aufbau->Neuzeichnen = [&] { neu = true; };
    sys.aufbau->TarifzonenplanZeigen(SkDaten("101", {11}));
    EXPECT_EQ(abgefragt, (std::vector<std::string>{"5/8", "5H/8", "5R/8"}));
    EXPECT_EQ(sys.Routen(), (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_TRUE(neu);
}

struct TSkVerkehrsmittelFall {
    const char* Name;
    std::vector<int> VMittel;
    std::string Text;
};

class SkizzeVerkehrsmittelBeschreibung : public SkizzeTarifzonenplan, public testing::WithParamInterface<TSkVerkehrsmittelFall> {};

TEST_P(SkizzeVerkehrsmittelBeschreibung, StehtImUntertitel) {
    sys.aufbau->TarifzonenplanZeigen(SkDaten("000", GetParam().VMittel));
    EXPECT_EQ(sys.skizze.Untertitel, "Zonen: 000  (" + GetParam().Text + ")");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SkizzeVerkehrsmittelBeschreibung,
    testing::Values(TSkVerkehrsmittelFall{"Alle", {1, 2, 3, 4, 6, 7, 9, 10, 11, 12}, "alle Verkehrsmittel"},
                    TSkVerkehrsmittelFall{"OhneZwei", {1, 2, 3, 4, 6, 7, 9, 10}, "ohne StadtBus, NachtBus"},
                    TSkVerkehrsmittelFall{"NurEins", {9}, "nur Hafenfähre"},
                    TSkVerkehrsmittelFall{"HalbHalb", {1, 2, 3, 4, 6}, "nur U-Bahn, S-Bahn, A-Bahn, R-Bahn, ZizevAdo"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

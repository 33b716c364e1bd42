// Fare texts, zones and rings of the route column from a tariff timetable built in memory: "*" where the
// ways differ, fare-boundary rows where a path crosses a fare stage, zones thinned and aligned.
#include <gtest/gtest.h>

#include <string>

#include "fares/TarifPunkte.h"
#include "stop_timetables/modell/Kolonne.h"
#include "tests/fares/TarifPunkteTestHilfe.h"
#include "tests/stop_timetables/KolonneTestHilfe.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

constexpr int kGrenze = 40;  // the fare-stage pseudo stop

class KolonneTarif : public ::testing::Test {
protected:
    KolonneTarif() : alteGrenze_(ErsteZahlgrenzeHSt) { ErsteZahlgrenzeHSt = kGrenze; }
    ~KolonneTarif() override { ErsteZahlgrenzeHSt = alteGrenze_; }

    void SetUp() override {
        //   tariff timetable of line 510 (one strict block):
        //   stop 1 zone 101 | stop 2 zone 101 | fare stage (40) zones 101, 103 | stop 3 zone 102
        PlanFuellen(tarifplan,
                    {{1, Block8(1, 0, {}, {101}, {7})},
                     {2, Block8(2, 0, {}, {101}, {7})},
                     {kGrenze, Block8(3, 3, {}, {101, 103}, {7, 8})},
                     {3, Block8(4, 0, {}, {102}, {8})}},
                    8);
        daten.HSt = 1;
        daten.LinieMitRichtung = "510H";
        daten.VMittel = 11;
        daten.Layout = 0;
        daten.Zahlgrenze = kGrenze;
        // The fare text of a path: here the number of its tariff points (0 for a path the block refuses).
        daten.PreisText = [](const TTarifPunkte& p) { return std::to_string(p.Count()); };
    }

    std::int32_t alteGrenze_;
    TLinienPlan tarifplan{nullptr};
    TKolonnenTarifDaten daten;
    TKolonnenTarifErgebnis ergebnis;
};

std::string Zeilen(const TKolonne& k) {
    std::string s;
    for (const TKolonnenzeile* z : k) {
        s += (s.empty() ? "" : " ") + std::to_string(z->HStNummer) + ":";
        for (int w = 1; w <= 2; ++w)
            s += (w > 1 ? "," : "") + (IstKennbuchstabe(z->Linienweg[w])
                                           ? std::string(1, static_cast<char>(z->Linienweg[w]))
                                           : std::to_string(z->Linienweg[w]));
        s += "[" + z->Preisangabe + "]";
        for (std::int32_t zone : z->Tarifzonen)
            if (zone != -1) s += "z" + std::to_string(zone);
        for (std::int32_t ring : z->Tarifringe)
            if (ring != -1) s += "r" + std::to_string(ring);
    }
    return s;
}

TEST_F(KolonneTarif, SternGrenzzeileUndAusgeduennteZonen) {
    //   way 1 (type A): from stop 1 via 2 to 3; way 2 (type B): from stop 1 straight to 3, which the
    //   strict block refuses (it skips stop 2): the fares of the two ways differ at stop 3.
    TKolonne k;
    TLinienwegeWarnung w;
    ASSERT_EQ(k.LinienwegeAufbauen({TestFahrtTyp('B', {3}), TestFahrtTyp('A', {2, 3})}, w), 0);
    k.TarifangabenErmitteln(tarifplan, daten, ergebnis);
    // The fare-boundary row stands before stop 3 with the ways that serve stop 3 marked 3; the zone 103
    // that the boundary adds to 101 is dropped as 101 goes on from the boarding stop.
    EXPECT_EQ(Zeilen(k), "2:1,2[2]z101r7 40:3,3[4]z101r7 3:A,B[*]z102r8");
    EXPECT_TRUE(ergebnis.Preisstufenunterschiede);
    EXPECT_EQ(ergebnis.Tarifzonen, (std::array<std::int32_t, 4>{101, -1, -1, -1}));
    EXPECT_EQ(ergebnis.Tarifringe, (std::array<std::int32_t, 4>{7, -1, -1, -1}));
    EXPECT_FALSE(k.Items(1)->Endpunkt);
}

TEST_F(KolonneTarif, OhnePreisstufenUndZonenImStadtfahrplan) {
    TKolonne k;
    TLinienwegeWarnung w;
    ASSERT_EQ(k.LinienwegeAufbauen({TestFahrtTyp('A', {2, 3})}, w), 0);
    daten.Preisstufen = false;
    daten.Layout = 6;  // the city timetable shows no zones
    k.TarifangabenErmitteln(tarifplan, daten, ergebnis);
    EXPECT_EQ(Zeilen(k), "2:1,0[] 3:A,0[]");
    EXPECT_FALSE(ergebnis.Preisstufenunterschiede);
    EXPECT_EQ(ergebnis.Tarifzonen, (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
}

TEST_F(KolonneTarif, GleicheFahrpreiseOhneStern) {
    //   type B (to stop 2) is a prefix of type A (to stop 3): one way, one fare per row.
    TKolonne k;
    TLinienwegeWarnung w;
    ASSERT_EQ(k.LinienwegeAufbauen({TestFahrtTyp('B', {2}), TestFahrtTyp('A', {2, 3})}, w), 0);
    k.TarifangabenErmitteln(tarifplan, daten, ergebnis);
    EXPECT_EQ(Zeilen(k), "2:B,0[2]z101r7 40:3,0[4]z101r7 3:A,0[4]z102r8");
    EXPECT_FALSE(ergebnis.Preisstufenunterschiede);
}

}  // namespace

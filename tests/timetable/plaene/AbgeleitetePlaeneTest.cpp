// Derived plans of the whole-timetable store: the temporary footpath plans of a place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/timetable/AbgeleitetePlaeneTestHilfe.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/plaene/AbgeleitetePlaene.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

// ---- footpath plans ----

namespace {

// Adds a stop of the place, with its number and its walking minutes to the place.
void OrtsHaltestelle(TOrtsHaltestellen& liste, std::int32_t nr, int fussweg) {
    auto h = std::make_unique<TOrtsHaltestelle>();
    h->Nummer = nr;
    h->Fussweg = fussweg;
    liste.Add(std::move(h));
}

}  // namespace

TEST_F(AbgeleitetePlaene, FusswegZellenInBeidenRichtungen) {
    TOrtsHaltestellen nah;
    OrtsHaltestelle(nah, A, 5);
    OrtsHaltestelle(nah, B, 12);

    // The plan gets the line name with its direction, the public number without it, mode 14 and
    // fixed colours and form. The time model is 0, and there is one trip over the stops plus the
    // place's own stop.
    const auto hin = FusswegPlanErstellen(*gfp, 32001, "F998H", true, nah, "J26");
    EXPECT_EQ(hin->Linie, "F998H");
    EXPECT_EQ(hin->ExtLinie, "F998");
    EXPECT_EQ(hin->VMittel, 14);
    EXPECT_EQ(hin->Farbe1, 164);
    EXPECT_EQ(hin->Farbe2, 15);
    EXPECT_EQ(hin->Form, 10);
    EXPECT_EQ(hin->VTag, 1);
    EXPECT_EQ(hin->Geltungszeit, "J26");
    EXPECT_EQ(hin->Verlauf, "@Temporärer Fußweg");
    EXPECT_EQ(hin->GetZeitenModell(), 0);
    ASSERT_EQ(hin->GetHStAnz(), 3);
    ASSERT_EQ(hin->GetFahrtenAnzahl(), 1);
    // Going towards the place, the longest walk (B, 12 minutes) starts at 0 and A starts at 12 - 5
    // = 7. All walks reach stop 32001 at 12, and the rows keep the order of the list.
    const std::vector<std::pair<int, int>> hinZeilen = {{A, 7}, {B, 0}, {32001, 12}};
    for (int h = 1; h <= 3; ++h) {
        EXPECT_EQ(hin->HStNummer[static_cast<std::size_t>(h)],
                  hinZeilen[static_cast<std::size_t>(h - 1)].first);
        EXPECT_EQ(hin->ZugeordneteHStNummer[static_cast<std::size_t>(h)],
                  hin->HStNummer[static_cast<std::size_t>(h)]);
        EXPECT_EQ(hin->GetZeit(1, h), hinZeilen[static_cast<std::size_t>(h - 1)].second) << h;
        // The nearby stops only allow boarding on the way there.
        EXPECT_EQ(hin->IstNurEinsteigen(h), h <= 2) << h;
    }

    const auto zurueck = FusswegPlanErstellen(*gfp, 32002, "F998R", false, nah, "J26");
    // The way back starts at the place stop at 0, and each stop is reached after its own walk. The
    // rows come in reverse list order and only allow alighting.
    const std::vector<std::pair<int, int>> zurueckZeilen = {{32002, 0}, {B, 12}, {A, 5}};
    for (int h = 1; h <= 3; ++h) {
        EXPECT_EQ(zurueck->HStNummer[static_cast<std::size_t>(h)],
                  zurueckZeilen[static_cast<std::size_t>(h - 1)].first);
        EXPECT_EQ(zurueck->GetZeit(1, h), zurueckZeilen[static_cast<std::size_t>(h - 1)].second) << h;
        EXPECT_EQ(zurueck->IstNurAussteigen(h), h >= 2) << h;
    }

    // A walk of an hour or more stands as a time: 75 minutes are 0115.
    TOrtsHaltestellen weit;
    OrtsHaltestelle(weit, A, 75);
    // With A alone, row 2 is the place stop, reached after 75 minutes and stored as 115.
    EXPECT_EQ(FusswegPlanErstellen(*gfp, 32001, "F999H", true, weit, "")->GetZeit(1, 2), 115);
}

TEST_F(AbgeleitetePlaene, FusswegErsetztTemporaereUndGecachtePlaene) {
    Speichern("77H", 1, {{A, {700}}, {B, {705}}}, 1);
    Speichern("77R", 2, {{B, {700}}, {A, {705}}}, 1);
    // The stream is opened for reading so the plans can be fetched into the cache. 77H is then
    // locked while the test holds it.
    gfp->OpenStream(GfpModusLesen);
    const std::shared_ptr<TLinienPlan> gehalten = gfp->LinienPlanHolen("77H", 1);
    ASSERT_NE(gehalten, nullptr);
    gfp->LinienPlanSperren(gehalten.get());
    ASSERT_NE(gfp->LinienPlanHolen("77R", 2), nullptr);

    TOrtsHaltestellen nah;
    OrtsHaltestelle(nah, C, 4);
    TemporarenFusswegAnlegen(*gfp, 32001, "77H", nah, "J26");
    // Each call builds both directions for VTag 1, so the second call replaces the two temporary
    // plans and there are still 2.
    TemporarenFusswegAnlegen(*gfp, 32001, "77R", nah, "J26");  // replaces both again

    // Every cached plan of line 77 is gone, also the locked one; the caller's plan stays intact.
    EXPECT_EQ(gfp->Cache.IndexOf("77H", 1), -1);
    EXPECT_EQ(gfp->Cache.IndexOf("77R", 2), -1);
    // The cache drops its entries, but the caller's shared_ptr keeps the old plan alive and
    // unchanged.
    EXPECT_EQ(gehalten->Linie, "77H");
    EXPECT_EQ(gehalten->HStNummer[1], A);
    EXPECT_EQ(gehalten->GetZeit(1, 2), 705);

    ASSERT_EQ(gfp->TemporarePlane.Count(), 2);
    // (77H, 1) is stored: the index keeps its one entry; (77R, 1) gets one temporary entry.
    int eintraege77H = 0;
    int eintraege77R = 0;
    for (int i = 0; i < gfp->Index.Count(); ++i) {
        const auto& e = gfp->Index.GetEintrag(i);
        // Only VTag 1 entries count; the stored 77R plan is VTag 2.
        if (e.VTag != 1) continue;
        eintraege77H += e.Linie == "77H";
        eintraege77R += e.Linie == "77R";
    }
    EXPECT_EQ(eintraege77H, 1);
    EXPECT_EQ(eintraege77R, 1);

    // The temporary footpath comes before the stored plan of the same key.
    const auto fuss = gfp->LinienPlanHolen("77H", 1);
    ASSERT_NE(fuss, nullptr);
    EXPECT_NE(fuss, gehalten);
    EXPECT_EQ(fuss->VMittel, 14);
    EXPECT_EQ(fuss->HStNummer[1], C);
    const auto fussR = gfp->LinienPlanHolen("77R", 1);
    ASSERT_NE(fussR, nullptr);
    // The back direction starts at the place stop 32001.
    EXPECT_EQ(fussR->HStNummer[1], 32001);

    gfp->TemporareLinienPlaneEntfernen();
    // Removing the temporary plans leaves only stored keys, so 77H for VTag 1 remains and 77R for
    // VTag 1 disappears.
    EXPECT_FALSE(gfp->LinienPlanVorhanden("77R", 1));
    EXPECT_TRUE(gfp->LinienPlanVorhanden("77H", 1));
}

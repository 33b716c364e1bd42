// The line timetable model: counts and limits, the two time models, row flags and stopping points,
// boarding and alighting, the stop cache, trip data, header texts and the on-demand ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/system/Fehler.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Eintraege returns the ranges as TBedarfHalt values in stored order, so vectors can be compared
// directly.
std::vector<TBedarfHalt> Bereiche(const TBedarfHalte& halte) {
    return halte.Eintraege();
}

}  // namespace

// --- Construction, counts and limits --------------------------------------------------------------------

TEST(LinienPlanModell, NeuerPlanIstLeerUndExplizit) {
    // A new plan starts in the explicit model (1), with colours 8 and 15 and no symbol (-1).
    // IstFahrtLeer is true even for a trip beyond the count of 0.
    TLinienPlan plan(nullptr);
    EXPECT_EQ(plan.GetZeitenModell(), 1);
    EXPECT_EQ(plan.GetFahrtenAnzahl(), 0);
    EXPECT_EQ(plan.GetHStAnz(), 0);
    EXPECT_EQ(plan.Farbe1, 8);
    EXPECT_EQ(plan.Farbe2, 15);
    EXPECT_EQ(plan.Symbol, -1);
    EXPECT_EQ(plan.VTag, 0);
    EXPECT_TRUE(plan.IstFahrtLeer(1));
}

TEST(LinienPlanModell, FahrtenAnzahlGrenze) {
    TLinienPlan plan(nullptr);
    // The limit itself (750) is accepted. The refused 751 leaves the previous count of 10 and the
    // time columns unchanged.
    plan.SetFahrtenAnzahl(750);
    plan.SetFahrtenAnzahl(10);
    try {
        plan.SetFahrtenAnzahl(751);
        FAIL() << "751 trips accepted";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message, "AFahrtenAnzahl > 750 in TLinienplan.SetFahrtenAnzahl.");
    }
    EXPECT_EQ(plan.GetFahrtenAnzahl(), 10);
    EXPECT_EQ(plan.Zeiten.Count(), 10);
    // A negative count is treated as 0 and also clears the trip attributes.
    plan.SetFahrtenAnzahl(-3);
    EXPECT_EQ(plan.GetFahrtenAnzahl(), 0);
    EXPECT_EQ(plan.Fahrtattribute.Count(), 0);
}

TEST(LinienPlanModell, HStAnzGrenze) {
    TLinienPlan plan(nullptr);
    // 150 rows is the limit. The flag and attribute arrays are sized to the row count and stay at
    // 150 after the refusal.
    plan.SetHStAnz(150);
    try {
        plan.SetHStAnz(151);
        FAIL() << "151 rows accepted";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message, "AHStAnz > 150 in TLinienplan.SetHStAnz.");
    }
    EXPECT_EQ(plan.GetHStAnz(), 150);
    EXPECT_EQ(plan.HStFlags.Count(), 150);
    EXPECT_EQ(plan.HStAttribute.Count(), 150);
}

TEST(LinienPlanModell, NeueZellenSindLeerUndAlteBleiben) {
    //        F1    F2(new)
    // H1   0800     -
    // H2   0810     -
    // H3(new) -     -
    TLinienPlan plan(nullptr);
    // PlanFuellen takes one entry per row: the stop number, then one value per trip.
    PlanFuellen(plan, {{1, {800}}, {2, {810}}});
    // Growing fills the new cells with -1. Shrinking drops the rows beyond the new count, and the
    // remaining cells keep their values.
    plan.SetFahrtenAnzahl(2);
    plan.SetHStAnz(3);
    EXPECT_EQ(FahrtZellen(plan, 1), (std::vector<int>{800, 810, -1}));
    EXPECT_EQ(FahrtZellen(plan, 2), (std::vector<int>{-1, -1, -1}));
    plan.SetHStAnz(1);
    EXPECT_EQ(FahrtZellen(plan, 1), (std::vector<int>{800}));
}

TEST(LinienPlanModell, ZugriffeAusserhalbDesPlansSindHarmlos) {
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800}}});
    // Reads outside the plan give -1, 0 or nullptr, and writes outside it are dropped without an
    // exception.
    EXPECT_EQ(plan.GetZeit(0, 1), -1);
    EXPECT_EQ(plan.GetZeit(2, 1), -1);
    EXPECT_EQ(plan.GetZeit(1, 151), -1);
    plan.SetZeit(5, 5, 1200);  // ignored
    plan.SetFussnote1(751, 3);
    plan.SetHStFlags(200, 4);
    EXPECT_EQ(plan.GetFussnote1(751), 0);
    EXPECT_EQ(plan.GetHStFlags(200), 0);
    EXPECT_EQ(plan.GetHaltestelle(0), nullptr);
}

// --- Time models ----------------------------------------------------------------------------------------

TEST(LinienPlanZeitenModell, GleicheAbstaendeTeilenEinProfil) {
    //        F1      F2
    // H1   0800    0900
    // H2  10805   10905    (alighting only)
    // H3  20810   20910    (boarding only)
    // H4  30815   30915    (both marks)
    // H5   3201    3201    (destination marker)
    // H6     -       -
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800, 900}},
                       {2, {10805, 10905}},
                       {3, {20810, 20910}},
                       {4, {30815, 30915}},
                       {5, {3201, 3201}},
                       {6, {-1, -1}}});
    // Both trips have the same gaps and marks, so the conversion builds one shared profile. The
    // explicit columns are emptied.
    plan.SetZeitenModell(0);
    EXPECT_EQ(plan.GetZeitenModell(), 0);
    EXPECT_EQ(plan.Zeiten.Count(), 0);
    ASSERT_EQ(plan.Profile.Count(), 1);
    ASSERT_EQ(plan.ProfilFahrten.Count(), 2);
    // Each trip refers to profile 1 with its start in minutes: 0800 is 480 and 0900 is 540.
    EXPECT_EQ(plan.ProfilFahrten.Items(0), (TProfilFahrt{1, 480}));
    EXPECT_EQ(plan.ProfilFahrten.Items(1), (TProfilFahrt{1, 540}));
    // Row 1 is the zero offset. The marker 3201 is kept raw in the profile, and an empty row is
    // stored as -1000.
    EXPECT_EQ(plan.Profile.GetWert(0, 0), 0);
    EXPECT_EQ(plan.Profile.GetWert(0, 4), 3201);
    EXPECT_EQ(plan.Profile.GetWert(0, 5), -1000);
    // Reading in the profile model.
    EXPECT_EQ(plan.GetZeit(2, 2), 10905);
    EXPECT_EQ(plan.GetZeit(2, 5), 3201);
    EXPECT_EQ(plan.GetZeit(2, 6), -1);
    // In the profile model GetZeitMin returns plain minutes. The marker is returned as 3201 rather
    // than converted.
    EXPECT_EQ(plan.GetZeitMin(2, 1), 540);
    EXPECT_EQ(plan.GetZeitMin(2, 5), 3201);
    EXPECT_EQ(plan.GetZeitMin(2, 6), -1);

    // Converting back clears the profiles and rebuilds each cell exactly, marks and empty cells
    // included.
    plan.SetZeitenModell(1);
    EXPECT_EQ(plan.Profile.Count(), 0);
    EXPECT_EQ(plan.ProfilFahrten.Count(), 0);
    EXPECT_EQ(FahrtZellen(plan, 1), (std::vector<int>{800, 10805, 20810, 30815, 3201, -1}));
    EXPECT_EQ(FahrtZellen(plan, 2), (std::vector<int>{900, 10905, 20910, 30915, 3201, -1}));
}

TEST(LinienPlanZeitenModell, DatenplanBehaeltWerte) {
    // VTag 8: running numbers and zones, no start time applies.
    //        F1    F2
    // H1      1   510
    // H2      2   511
    // H3   1001    -
    TLinienPlan plan(nullptr);
    // The third argument sets VTag 8. Values are then kept as stored instead of being turned into
    // minutes.
    PlanFuellen(plan, {{1, {1, 510}}, {2, {2, 511}}, {3, {1001, -1}}}, 8);
    plan.SetZeitenModell(0);
    EXPECT_EQ(plan.Profile.GetWert(0, 2), 1001);
    EXPECT_EQ(plan.GetZeit(2, 2), 511);
    // The value 1001 is returned unchanged, not read as 10:01.
    EXPECT_EQ(plan.GetZeitMin(1, 3), 1001);
    plan.SetZeitenModell(1);
    EXPECT_EQ(FahrtZellen(plan, 1), (std::vector<int>{1, 2, 1001}));
    EXPECT_EQ(FahrtZellen(plan, 2), (std::vector<int>{510, 511, -1}));
}

TEST(LinienPlanZeitenModell, ZeitenNichtInZeilenfolgeKommenUnveraendertZurueck) {
    // Rows not in time order: the first value (2000) is later than values further down; 0320 lies exactly
    // 1000 minutes before it, which must not read as an empty profile cell. F2 begins with a marker.
    //        F1     F2
    // H1   2000   3201
    // H2   0805   0700
    // H3   0320   0720
    TLinienPlan plan(nullptr);
    // Trip 1 starts at 2000 and falls to 0320 further down. Its offsets are negative, and one of
    // them lies exactly 1000 minutes back, which the conversion must keep apart from the empty
    // marker.
    PlanFuellen(plan, {{1, {2000, 3201}}, {2, {805, 700}}, {3, {320, 2241}}});
    plan.SetZeitenModell(0);
    EXPECT_EQ(plan.GetZeit(1, 3), 320);
    EXPECT_EQ(plan.GetZeit(2, 3), 2241);
    plan.SetZeitenModell(1);
    EXPECT_EQ(FahrtZellen(plan, 1), (std::vector<int>{2000, 805, 320}));
    EXPECT_EQ(FahrtZellen(plan, 2), (std::vector<int>{3201, 700, 2241}));
}

TEST(LinienPlanZeitenModell, NegativeAbstaendeImProfil) {
    //        F1
    // H1   0810
    // H2   0800
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {810}}, {2, {800}}});
    plan.SetZeitenModell(0);
    // 0810 is 490 minutes and 0800 is 480, so the profile stores -10.
    EXPECT_EQ(plan.Profile.GetWert(0, 1), -10);
    plan.SetZeitenModell(1);
    EXPECT_EQ(FahrtZellen(plan, 1), (std::vector<int>{810, 800}));
}

TEST(LinienPlanZeitenModell, LeereFahrtUndExpliziteMarkeMinuten) {
    TLinienPlan plan(nullptr);
    // Trip 1 is empty in both rows. Trip 2 has the marker in row 1 and 815 in row 2.
    PlanFuellen(plan, {{1, {-1, 3201}}, {2, {-1, 815}}});
    EXPECT_EQ(plan.GetZeitMin(2, 1), 1921);  // HHMMZuMinuten(3201) in the explicit model
    EXPECT_TRUE(plan.IstFahrtLeer(1));
    EXPECT_FALSE(plan.IstFahrtLeer(2));
    plan.SetZeitenModell(0);
    // An empty trip gets start 0 and still reads empty after conversion.
    EXPECT_EQ(plan.ProfilFahrten.Items(0).Start, 0);
    EXPECT_EQ(plan.GetZeit(1, 1), -1);
    EXPECT_TRUE(plan.IstFahrtLeer(1));
}

TEST(LinienPlanZeitenModell, SetZeitImProfilModellMeldetFehler) {
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800}}});
    plan.SetZeitenModell(0);
    try {
        // In the profile model cells cannot be set. The exception carries the value, and the cell
        // keeps 800.
        plan.SetZeit(1, 1, 815);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "Im Profile-Modell kann einer Zeit kein Wert zugewiesen werden (TLinienPlan.SetZeit(815)).");
    }
    EXPECT_EQ(plan.GetZeit(1, 1), 800);
}

TEST(LinienPlanZeitenModell, ZaehlerImProfilModell) {
    // The file reader fills a plan this way.
    TLinienPlan plan(nullptr);
    plan.VTag = 1;
    plan.SetZeitenModell(0);
    plan.SetHStAnz(2);
    plan.SetFahrtenAnzahl(2);
    // Profile numbers in ProfilFahrten are 1-based, so profile 1 is row 0 of Profile.
    plan.Profile.SetDimension(1, 2);
    plan.Profile.SetWert(0, 0, 0);
    plan.Profile.SetWert(0, 1, 7);
    // Start 600 minutes is 10:00. Row 2 adds 7 minutes, giving 1007 in HHMM.
    plan.ProfilFahrten.Items(0) = {1, 600};
    // Trip 2 keeps profile number 0 (none): it reads empty.
    EXPECT_EQ(plan.GetZeit(1, 2), 1007);
    EXPECT_EQ(plan.GetZeit(2, 1), -1);
    // Adding a row extends the profile rows, and the new row reads empty.
    plan.SetHStAnz(3);
    EXPECT_EQ(plan.Profile.Zeilen(), 3);
    EXPECT_EQ(plan.GetZeit(1, 3), -1);
    plan.SetZeitenModell(1);
    EXPECT_EQ(FahrtZellen(plan, 1), (std::vector<int>{1000, 1007, -1}));
    EXPECT_EQ(FahrtZellen(plan, 2), (std::vector<int>{-1, -1, -1}));
}

// --- Copies and header texts ------------------------------------------------------------------------------

TEST(LinienPlanModell, AssignKopiertAllesTief) {
    TLinienPlan quelle(nullptr);
    PlanFuellen(quelle, {{4, {800, 900}}, {7, {810, 910}}});
    quelle.Verlauf = "@Grünweg\\ - Mühle";
    quelle.SetFussnote1(2, 12);
    quelle.SetFussnoteFA(1, 3);
    quelle.SetNurEinsteigen(1, true);
    quelle.HStAttribute.SetAttribut(2, 0x00050009);
    quelle.BedarfHalte.EintragHinzufugen(1, 2, 1, 2);
    quelle.SetZeitenModell(0);

    TLinienPlan kopie(nullptr);
    // The target has 3 rows and different values before Assign. All of them must be replaced.
    PlanFuellen(kopie, {{1, {1}}, {1, {1}}, {1, {1}}});
    kopie.Assign(quelle);
    // The copy takes the source's model (profile, 0) as well as its values.
    EXPECT_EQ(kopie.GetZeitenModell(), 0);
    EXPECT_EQ(kopie.GetHStAnz(), 2);
    EXPECT_EQ(kopie.Verlauf, quelle.Verlauf);
    EXPECT_EQ(kopie.GetZeit(2, 2), 910);
    EXPECT_EQ(kopie.GetFussnote1(2), 12);
    EXPECT_EQ(kopie.GetFussnoteFA(1), 3);
    EXPECT_TRUE(kopie.IstNurEinsteigen(1));
    EXPECT_EQ(kopie.HStAttribute.GetAttribut(2), 0x00050009);
    // Row 2 of the source was filled with stop number 7.
    EXPECT_EQ(kopie.HStNummer[2], 7);
    EXPECT_TRUE(kopie.BedarfHalte.IstBedarfHalt(1, 2, 2));
    // Deep: changing the copy leaves the source alone.
    kopie.SetZeitenModell(1);
    kopie.SetZeit(1, 1, 1111);
    EXPECT_EQ(quelle.GetZeit(1, 1), 800);
}

TEST(LinienPlanModell, LinieVTagUndKurzverlauf) {
    TLinienPlan plan(nullptr);
    plan.Linie = "123H";
    // GetLinieVTag joins Linie and VTag with '-'. It is empty when VTag is 0 or Linie is empty.
    EXPECT_EQ(plan.GetLinieVTag(), "");  // VTag 0
    plan.VTag = 1;
    EXPECT_EQ(plan.GetLinieVTag(), "123H-1");
    plan.Linie.clear();
    EXPECT_EQ(plan.GetLinieVTag(), "");

    // Route texts are held in the Windows code page: umlauts come back as they are.
    plan.Verlauf = "@Königsplatz\\ - Hauptstraße - @Süd\\";
    EXPECT_EQ(plan.GetKurzVerlauf(), "Königsplatz - Süd");
    plan.KurzVerlauf = "Königsplatz - Mühlenstraße";
    EXPECT_EQ(plan.GetKurzVerlauf(), "Königsplatz - Mühlenstraße");
}

// --- Trip data --------------------------------------------------------------------------------------------

TEST(LinienPlanFahrtdaten, FahrtByteBits) {
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800, 900}}});
    EXPECT_TRUE(plan.IstFahrtAktiv(1));
    plan.SetFahrtAktiv(1, false);
    plan.SetFahrtFurAushangAktiv(2, false);
    plan.SetASTFahrt(2, true);
    plan.SetNiederflurFahrt(1, true);
    // Trip 1: bit 1 is the inactive bit and 128 the low-floor bit. Trip 2: bit 2 is the
    // not-for-notice bit and 64 the AST bit.
    EXPECT_EQ(plan.FahrtByte[1], 1 | 128);
    EXPECT_EQ(plan.FahrtByte[2], 2 | 64);
    EXPECT_FALSE(plan.IstFahrtAktiv(1));
    EXPECT_FALSE(plan.IstFahrtFurAushangAktiv(2));
    EXPECT_TRUE(plan.IstASTFahrt(2));
    EXPECT_TRUE(plan.IstNiederflurFahrt(1));
    plan.FahrtByte[1] |= 8;
    EXPECT_TRUE(plan.IstISAPseudofahrt(1));
    // Making trip 1 active clears only bit 1 and leaves 8 and 128.
    plan.SetFahrtAktiv(1, true);
    EXPECT_EQ(plan.FahrtByte[1], 8 | 128);
}

TEST(LinienPlanFahrtdaten, FussnotenUndAttribute) {
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800, 900}}});
    plan.SetFussnoteFA(2, 7);
    plan.SetFussnoteFA(3, 9);  // beyond the trips: ignored
    // The footnote is set on trip 2 only; trip 3 lies beyond the trips and keeps 0.
    EXPECT_EQ(plan.GetFussnoteFA(3), 0);
    EXPECT_EQ(plan.GetFussnote(2), 7);
    plan.SetFussnote1(2, 4);
    // When both exist, GetFussnote prefers footnote 1 over the FA footnote.
    EXPECT_EQ(plan.GetFussnote(2), 4);
    EXPECT_FALSE(plan.HatZug());
    // IstLeer looks at trip data, not times. Trip 1 has a time but no footnote or attribute, so it
    // reads empty; trip 2 has the FA footnote.
    EXPECT_TRUE(plan.IstLeer(1));
    EXPECT_FALSE(plan.IstLeer(2));

    TFahrtattribut attribut;
    attribut.Zug = "RE 4711 Sonderzug";  // cut to 10 characters
    attribut.Kapazitat = 80;
    plan.SetAttribute(1, attribut);
    // Zug is cut to 10 characters.
    EXPECT_EQ(plan.GetAttribute(1).Zug, "RE 4711 So");
    EXPECT_TRUE(plan.HatZug());
    EXPECT_TRUE(plan.HatKapazitat());
    EXPECT_FALSE(plan.HatKurs());
    EXPECT_FALSE(plan.HatLinie());
    EXPECT_FALSE(plan.HatVMittel());
}

TEST(LinienPlanFahrtdaten, SpezialdatenLiefernNullsatz) {
    TLinienPlan plan(nullptr);
    // Even without trips, any trip number yields a record of RecordGroesse zero bytes, never
    // nullptr.
    const std::uint8_t* satz = plan.SpezDaten.KN12.GetDaten(5);
    ASSERT_NE(satz, nullptr);
    for (int i = 0; i < TKN12SpezDaten::RecordGroesse; ++i) EXPECT_EQ(satz[i], 0);
    EXPECT_NE(plan.SpezDaten.KN2.GetDaten(1), nullptr);
}

// --- Row flags, stopping points, stops --------------------------------------------------------------------

TEST(LinienPlanZeilen, FlagZugriffe) {
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800}}});
    struct Fall {
        // Pointers to member functions let one loop check each setter and getter against its
        // single bit.
        void (TLinienPlan::*setzen)(int, bool);
        bool (TLinienPlan::*lesen)(int) const;
        std::uint16_t bit;
    };
    const Fall faelle[] = {
        {&TLinienPlan::SetDoppelterRingabschnitt, &TLinienPlan::IstDoppelterRingabschnitt, 1},
        {&TLinienPlan::SetBedarfshaltestelle, &TLinienPlan::IstBedarfshaltestelle, 2},
        {&TLinienPlan::SetAnschlusszeile, &TLinienPlan::IstAnschlusszeile, 4},
        {&TLinienPlan::SetFett, &TLinienPlan::IstFett, 8},
        {&TLinienPlan::SetBarrierefrei, &TLinienPlan::IstBarrierefrei, 32},
        {&TLinienPlan::SetNurAussteigen, &TLinienPlan::IstNurAussteigen, 64},
        {&TLinienPlan::SetNurEinsteigen, &TLinienPlan::IstNurEinsteigen, 128},
        {&TLinienPlan::SetZwischenzielFahrt, &TLinienPlan::IstZwischenzielFahrt, 256},
        {&TLinienPlan::SetFurAushangDeaktiviert, &TLinienPlan::IstFurAushangDeaktiviert, 16384},
    };
    for (const Fall& fall : faelle) {
        plan.SetHStFlags(1, 0);
        (plan.*fall.setzen)(1, true);
        EXPECT_EQ(plan.GetHStFlags(1), fall.bit);
        EXPECT_TRUE((plan.*fall.lesen)(1));
        (plan.*fall.setzen)(1, false);
        EXPECT_EQ(plan.GetHStFlags(1), 0);
        EXPECT_FALSE((plan.*fall.lesen)(1));
    }
    EXPECT_TRUE(plan.IstSortiert(1));
    // 16 and 32768 together clear the sorted state and mark the stop as a Zwischenziel line.
    plan.SetHStFlags(1, 16 | 32768);
    EXPECT_FALSE(plan.IstSortiert(1));
    EXPECT_TRUE(plan.IstZwischenzielLinie(1));
    // HatHStFlag is true only when all given bits are set: 16|8 fails because 8 is missing.
    EXPECT_TRUE(plan.HatHStFlag(1, 16 | 32768));
    EXPECT_FALSE(plan.HatHStFlag(1, 16 | 8));
}

TEST(LinienPlanZeilen, Haltepunkte) {
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{3, {800}}, {3, {805}}, {3, {810}}});
    // Bits 512, 1024, 2048 and 4096 form a number from 1 to 15 that maps to 'a' + n - 1. All four
    // give 15, which is 'o'. 8192 turns the letter to upper case.
    plan.SetHStFlags(1, 512);                 // pole 1: 'a'
    plan.SetHStFlags(2, 512 | 8192 | 8);      // pole 1, departure area: 'A'
    plan.SetHStFlags(3, 512 | 1024 | 2048 | 4096 | 4);  // pole 15: 'o'
    EXPECT_EQ(plan.GetHaltepunkt(1), 'a');
    EXPECT_EQ(plan.GetHaltepunkt(2), 'A');
    EXPECT_EQ(plan.GetHaltepunkt(3), 'o');
    // The entry pairs the row's stop number 3 with its stopping-point letter.
    EXPECT_EQ(plan.GetHaltepunktEintrag(2), (THaltepunktEintrag{3, 'A'}));
    EXPECT_FALSE(plan.IstGleicherHaltepunkt(1, 2));
    // Bold (8) is ignored when comparing stopping points. A different assigned stop number makes
    // the rows differ even with the same letter.
    plan.SetHStFlags(2, 512 | 8);  // 'a' again, bold does not matter
    EXPECT_TRUE(plan.IstGleicherHaltepunkt(1, 2));
    plan.ZugeordneteHStNummer[2] = 4;
    EXPECT_FALSE(plan.IstGleicherHaltepunkt(1, 2));
}

TEST(LinienPlanZeilen, HaltestelleAusCacheUndPlatzhalter) {
    auto hst = TestHaltestellen({"Markt", "Bahnhof"});
    TLinienPlan plan(hst.get());
    // Stop number 99 is not among the test stops, so row 3 gets the placeholder Items(0).
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {99, {810}}});
    plan.ZugeordneteHStNummer[1] = 2;
    EXPECT_EQ(plan.GetHaltestelle(1)->Name, "Markt");
    // GetAnzeigeHaltestelle uses the assigned stop number (2), while GetHaltestelle uses HStNummer
    // (1).
    EXPECT_EQ(plan.GetAnzeigeHaltestelle(1)->Name, "Bahnhof");
    EXPECT_EQ(plan.GetHaltestelle(3), hst->Items(0));  // unknown number: the placeholder
    // A changed number is seen at once: the cached stop's number no longer matches.
    plan.HStNummer[1] = 2;
    EXPECT_EQ(plan.GetHaltestelle(1)->Name, "Bahnhof");
    // A cache entry set by hand is used while its number matches.
    plan.HaltestelleCacheSetzen(2, hst->Items(2));
    EXPECT_EQ(plan.GetHaltestelle(2), hst->Items(2));
    plan.HaltestelleCacheSetzen(2, nullptr);
    EXPECT_EQ(plan.GetHaltestelle(2)->Name, "Bahnhof");
}

TEST(LinienPlanZeilen, AnschlusszeilenArt) {
    auto hst = TestHaltestellen({"Markt", "|-UZoben", "-UZunten", "-", "-UZoben"});
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800}}, {2, {-1}}, {3, {-1}}, {4, {-1}}, {5, {-1}}, {1, {-1}}});
    for (int r = 2; r <= 4; ++r) plan.SetAnschlusszeile(r, true);
    plan.SetAnschlusszeile(6, true);
    // The kind comes from the stop name, and only on rows flagged as connection rows: "|-UZoben"
    // gives 1, "-UZunten" 2, and "-" 3.
    EXPECT_EQ(plan.GetAnschlusszeilenArt(1), 0);
    EXPECT_EQ(plan.GetAnschlusszeilenArt(2), 1);  // leading control character removed
    EXPECT_EQ(plan.GetAnschlusszeilenArt(3), 2);
    EXPECT_EQ(plan.GetAnschlusszeilenArt(4), 3);
    EXPECT_EQ(plan.GetAnschlusszeilenArt(5), 0);  // no connection row, whatever the name
    EXPECT_EQ(plan.GetAnschlusszeilenArt(6), 0);  // connection row of an ordinary stop
}

TEST(LinienPlanZeilen, EinUndAussteigen) {
    // Rows (stop / stopping point / flags):
    // H1  A         first row: no alighting
    // H2  B  'a'    arrival row of B
    // H3  B  'a'    departure row of B (same stopping point)
    // H4  C         alighting only
    // H5  X         connection row
    // H6  D         boarding only (last real row: no boarding anyway)
    // H7  Y         connection row
    TLinienPlan plan(nullptr);
    // Connection rows (stop 9) have no times. They are skipped when looking for the neighbouring
    // real row.
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {2, {806}}, {3, {810}}, {9, {-1}}, {4, {820}}, {9, {-1}}});
    plan.SetHStFlags(2, 512);
    plan.SetHStFlags(3, 512);
    plan.SetNurAussteigen(4, true);
    plan.SetAnschlusszeile(5, true);
    plan.SetNurEinsteigen(6, true);
    plan.SetAnschlusszeile(7, true);

    EXPECT_TRUE(plan.IstEinsteigenMoglich(1));
    EXPECT_FALSE(plan.IstAussteigenMoglich(1));
    EXPECT_FALSE(plan.IstEinsteigenMoglich(2));  // next row is the same stopping point
    EXPECT_TRUE(plan.IstAussteigenMoglich(2));
    EXPECT_TRUE(plan.IstEinsteigenMoglich(3));
    EXPECT_FALSE(plan.IstAussteigenMoglich(3));
    EXPECT_FALSE(plan.IstEinsteigenMoglich(4));  // alighting only
    EXPECT_TRUE(plan.IstAussteigenMoglich(4));
    EXPECT_FALSE(plan.IstEinsteigenMoglich(6));  // followed only by a connection row
    EXPECT_FALSE(plan.IstAussteigenMoglich(6));  // boarding only
    // The second argument chooses boarding (true) or alighting (false). Row 6 allows boarding
    // only; row 4 allows alighting only.
    EXPECT_TRUE(plan.EinOderAusstiegErlaubt(6, true));
    EXPECT_FALSE(plan.EinOderAusstiegErlaubt(6, false));
    EXPECT_FALSE(plan.EinOderAusstiegErlaubt(4, true));
    // BeideSortiert needs both rows sorted, so the not-sorted flag on row 2 alone makes it false.
    EXPECT_TRUE(plan.BeideSortiert(1, 2));
    plan.SetHStFlag(2, TLinienPlan::HStNichtSortiert, true);
    EXPECT_FALSE(plan.BeideSortiert(1, 2));
}

TEST(LinienPlanZeilen, AnkunftsUndAbfahrtszeilen) {
    // Rows: A, B 'a' (arrival), connection row, B 'a' (departure), B 'b', C, C.
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {9, {-1}}, {2, {806}}, {2, {807}}, {3, {810}}, {3, {811}}});
    plan.SetHStFlags(2, 512);
    plan.SetHStFlags(4, 512);
    plan.SetHStFlags(5, 1024);
    plan.SetAnschlusszeile(3, true);
    struct Fall {
        int Zeile;
        bool Ankunft;
        bool Abfahrt;
    };
    // Each row is checked for arrival and departure. A row counts as an arrival when the preceding
    // real row is not the same stopping point, and as a departure when the following one is not.
    for (const Fall& f : {Fall{1, false, true},   // the first row: no row before
                          Fall{2, true, false},   // the next real row is the same stopping point
                          Fall{4, false, true},   // the row before the connection row is
                          Fall{5, false, false},  // another stopping point of the same stop
                          Fall{6, true, false}, Fall{7, true, true}}) {
        SCOPED_TRACE(f.Zeile);
        EXPECT_EQ(plan.IstAnkunftsZeile(f.Zeile), f.Ankunft);
        EXPECT_EQ(plan.IstAbfahrtsZeile(f.Zeile), f.Abfahrt);
    }
    // Rows outside the plan are neither arrival nor departure rows.
    EXPECT_FALSE(plan.IstAnkunftsZeile(0));
    EXPECT_FALSE(plan.IstAbfahrtsZeile(8));
}

TEST(LinienPlanAnmerkungen, UebernehmenNachLinieUndVerkehrstag) {
    TFahrplanAnmerkungen tabelle;
    auto anmerkung = [&](const std::string& linie, int vTag, const std::string& text) {
        auto rec = std::make_unique<TFahrplanAnmerkung>();
        rec->Linie = linie;
        rec->VTAG = vTag;
        rec->TEXT = text;
        tabelle.Add(std::unique_ptr<TQDSRec>(std::move(rec)));
    };
    anmerkung("5H", 1, "eins");
    anmerkung("5H", 0, "alle");
    anmerkung("5R", 1, "andere Richtung");
    anmerkung("5H", 2, "samstags");
    TLinienPlan plan(nullptr);
    plan.Linie = "5H";
    plan.VTag = 1;
    // For VTag 1, the remarks of the same line with VTag 1 or 0 are taken, in table order. The
    // other direction and VTag 2 are skipped.
    plan.AnmerkungenUbernehmen(&tabelle);
    ASSERT_EQ(plan.Anmerkungen->Count(), 2);
    EXPECT_EQ(static_cast<TFahrplanAnmerkung*>(plan.Anmerkungen->Items(0))->TEXT, "eins");
    EXPECT_EQ(static_cast<TFahrplanAnmerkung*>(plan.Anmerkungen->Items(1))->TEXT, "alle");
    // For VTag 4 the "0" remark of the line is not taken, so nothing remains.
    plan.VTag = 4;  // further types take no "0" remarks
    plan.AnmerkungenUbernehmen(&tabelle);
    EXPECT_EQ(plan.Anmerkungen->Count(), 0);
    plan.VTag = 2;
    // A null table leaves the plan with an empty remark list.
    plan.AnmerkungenUbernehmen(nullptr);
    EXPECT_EQ(plan.Anmerkungen->Count(), 0);
}

// --- On-demand ranges -------------------------------------------------------------------------------------

TEST(BedarfHalte, HinzufuegenLoeschenAbfragen) {
    TBedarfHalte halte;
    // The first argument sets the sign: 1 stores +3, -1 stores -3, and 0 keeps the trip as given.
    halte.EintragHinzufugen(1, -3, 2, 4);   // +3
    halte.EintragHinzufugen(-1, 3, 5, 5);   // -3
    halte.EintragHinzufugen(0, -7, 1, 1);   // as given
    EXPECT_EQ(Bereiche(halte), (std::vector<TBedarfHalt>{{3, 2, 4}, {-3, 5, 5}, {-7, 1, 1}}));
    EXPECT_TRUE(halte.IstBedarfHalt(1, 3, 2));
    EXPECT_FALSE(halte.IstBedarfHalt(1, 3, 5));
    EXPECT_TRUE(halte.IstBedarfHalt(-1, 3, 5));
    EXPECT_FALSE(halte.IstBedarfHalt(-1, 3, 4));
    // Deleting with sign 1 removes only the +3 entry. The call with 0 and 7 then removes the -7
    // entry.
    halte.EintrageLoschen(1, 3);
    EXPECT_EQ(Bereiche(halte), (std::vector<TBedarfHalt>{{-3, 5, 5}, {-7, 1, 1}}));
    halte.EintrageLoschen(0, 7);
    EXPECT_EQ(Bereiche(halte), (std::vector<TBedarfHalt>{{-3, 5, 5}}));
}

TEST(BedarfHalte, Normalisieren) {
    TBedarfHalte halte;
    halte.Add({3, 2, 4});
    halte.Add({3, 5, 7});   // touches [2, 4]
    halte.Add({-3, 5, 7});  // other sign: stays apart
    halte.Add({-3, 5, 7});  // duplicate
    halte.Add({4, 6, 5});   // inverted
    halte.Add({3, 9, 9});   // gap of one row: stays apart
    // Normalisieren merges touching ranges of the same signed trip: 2..4 and 5..7 become 2..7. It
    // drops duplicates and the inverted 6..5 range, and keeps ranges one row apart separate, in
    // first-seen order.
    halte.Normalisieren();
    EXPECT_EQ(Bereiche(halte), (std::vector<TBedarfHalt>{{3, 2, 7}, {-3, 5, 7}, {3, 9, 9}}));
}

TEST(BedarfHalte, FahrtenFolgen) {
    TBedarfHalte halte;
    halte.Add({2, 1, 1});
    halte.Add({-3, 1, 1});
    halte.Add({5, 1, 1});
    halte.Add({750, 2, 2});
    // Inserting trip 3 moves entries of trip 3 and above up by one, keeping the sign. The 750
    // entry is dropped because it would pass the 750-trip limit.
    halte.FahrtEingefugt(3);
    EXPECT_EQ(Bereiche(halte), (std::vector<TBedarfHalt>{{2, 1, 1}, {-4, 1, 1}, {6, 1, 1}}));
    // Removing trip 4 deletes its entry (-4) and moves 6 down to 5.
    halte.FahrtEntfernt(4);
    EXPECT_EQ(Bereiche(halte), (std::vector<TBedarfHalt>{{2, 1, 1}, {5, 1, 1}}));
    halte.Add({-2, 3, 3});
    // Swapping trips 2 and 5 also swaps the negative entry, so -2 becomes -5.
    halte.FahrtenTauschen(2, 5);
    EXPECT_EQ(Bereiche(halte), (std::vector<TBedarfHalt>{{5, 1, 1}, {2, 1, 1}, {-5, 3, 3}}));
}

TEST(BedarfHalte, ZeilenEinfuegenUndEntfernen) {
    TBedarfHalte halte;
    halte.Add({1, 150, 150});
    halte.Add({2, 140, 150});
    halte.Add({3, 5, 12});
    // Inserting row 10 drops the range at 150, cuts 140..150 to 141..150 at the limit, and widens
    // 5..12 to 5..13.
    halte.HStEingefugt(10);
    EXPECT_EQ(Bereiche(halte), (std::vector<TBedarfHalt>{{2, 141, 150}, {3, 5, 13}}));
    halte.Add({4, 7, 7});
    // Removing row 7 deletes the single-row range 7..7 and shrinks or shifts the others.
    halte.HStEntfernt(7);
    EXPECT_EQ(Bereiche(halte), (std::vector<TBedarfHalt>{{2, 140, 149}, {3, 5, 12}}));
}

TEST(BedarfHalte, ZeilenTauschenTeiltBereiche) {
    TBedarfHalte halte;
    halte.HStGetauscht(3, 8);  // empty list: nothing
    EXPECT_EQ(halte.Count(), 0);
    halte.Add({1, 2, 5});
    halte.Add({2, 3, 8});  // holds both rows: unchanged
    // Range 2..5 holds row 3 but not row 8, so it splits into 2, 4..5 and 8. Range 3..8 holds both
    // rows and stays.
    halte.HStGetauscht(3, 8);
    std::vector<TBedarfHalt> ergebnis = Bereiche(halte);
    // The split ranges come back in no fixed order, so they are sorted by trip and first row
    // before comparing.
    std::sort(ergebnis.begin(), ergebnis.end(), [](const TBedarfHalt& a, const TBedarfHalt& b) {
        return std::tie(a.Fahrt, a.Erste) < std::tie(b.Fahrt, b.Erste);
    });
    EXPECT_EQ(ergebnis, (std::vector<TBedarfHalt>{{1, 2, 2}, {1, 4, 5}, {1, 8, 8}, {2, 3, 8}}));
}

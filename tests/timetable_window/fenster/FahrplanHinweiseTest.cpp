// The hints of the grid: the stop-name column, the footnote and attribute rows of a trip, the remarks of
// time cells; a short part for the tool tip and a long part for the status bar.
#include <gtest/gtest.h>

#include <memory>

#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable_window/fenster/FahrplanHinweise.h"

namespace {

// Each call adds one footnote to the shared footnote list and rebuilds the list's index right
// away, so the fixture can add footnotes one by one.
void HinweisFussnote(int nr, const std::string& text) {
    auto f = std::make_unique<TFussnote>();
    f->FN = nr;
    f->TEXT = text;
    Fussnoten->Add(std::move(f));
    Fussnoten->IndexNeuAufbauen();
}

class FahrplanHinweiseTest : public ::testing::Test {
protected:
    // Footnote 12 ends with a space, but the hints checked in AnrufSatzVorDerFussnote expect its
    // text without that space. Footnote 40 supplies the "40: Mit Fahrrad" part used by the stop
    // attribute in TeileMitZeilenumbruchUndKomma.
    FahrplanHinweiseTest() : plan(FahrplanTestSystem::StandardPlan("5H", 1)) {
        HinweisFussnote(12, "Nur an Schultagen ");
        HinweisFussnote(40, "Mit Fahrrad");
    }
    // Members are built in the order they are declared, so system exists before StandardPlan runs
    // in the initializer list, and it is destroyed after plan.
    FahrplanTestSystem system;
    std::unique_ptr<TLinienPlan> plan;
};

}  // namespace

// Row 0 and the plain rows 1 and 4 give no hint, and for row 1 that holds whether the last
// argument is true or false.
TEST_F(FahrplanHinweiseTest, EinfacheHaltestelleOhneHinweis) {
    EXPECT_FALSE(HStNamenHinweis(*plan, 1, false).Vorhanden());
    EXPECT_FALSE(HStNamenHinweis(*plan, 1, true).Vorhanden());
    EXPECT_FALSE(HStNamenHinweis(*plan, 0, false).Vorhanden());
    EXPECT_FALSE(HStNamenHinweis(*plan, 4, false).Vorhanden());
}

// The lower-case letter 'c' shows as "Haltepunkt/Mast 3", while the upper-case 'B' shows as an
// area with the letter kept. Text() joins the short and long parts with '|'.
TEST_F(FahrplanHinweiseTest, MastUndAbfahrtsbereich) {
    plan->SetHStFlags(2, HaltepunktBuchstabeBits('c'));
    TGitterHinweis h = HStNamenHinweis(*plan, 2, false);
    EXPECT_EQ(h.Kurz, "Markt, Haltepunkt/Mast 3");
    EXPECT_EQ(h.Lang, "Langer Haltestellenname: Markt, Haltepunkt/Mast 3");
    EXPECT_EQ(h.Text(), "Markt, Haltepunkt/Mast 3|Langer Haltestellenname: Markt, Haltepunkt/Mast 3");
    plan->SetHStFlags(2, HaltepunktBuchstabeBits('B'));
    EXPECT_EQ(HStNamenHinweis(*plan, 2, false).Kurz, "Markt, Abfahrtsbereich B");
}

// The comma in the long name gets a space after it. The short part separates its pieces with '\r',
// while the long part uses ", " and puts "Langer Haltestellenname: " in front.
TEST_F(FahrplanHinweiseTest, TeileMitZeilenumbruchUndKomma) {
    Haltestellen->GetHaltestelle(3)->Langname = "Rabenwald,Bahnhof";
    plan->SetNurEinsteigen(3, true);
    plan->SetBedarfshaltestelle(3, true);
    plan->HStAttribute.SetAttribut(3, 40);
    plan->SetZwischenzielFahrt(3, true);
    const TGitterHinweis h = HStNamenHinweis(*plan, 3, false);
    EXPECT_EQ(h.Kurz,
              "Rabenwald, Bahnhof\rhält nur zum Einsteigen, Bedarfshaltestelle (hält nur auf Verlangen)\r"
              "fahrtbezogenes Zwischenziel\r40: Mit Fahrrad");
    EXPECT_EQ(
        h.Lang,
        "Langer Haltestellenname: Rabenwald, Bahnhof, hält nur zum Einsteigen, Bedarfshaltestelle (hält nur "
        "auf Verlangen), fahrtbezogenes Zwischenziel, 40: Mit Fahrrad");
    // Setting alighting only on top of boarding only makes the two rules merge into "kein Ein-
    // oder Ausstieg möglich".
    plan->SetNurAussteigen(3, true);
    EXPECT_NE(HStNamenHinweis(*plan, 3, false).Kurz.find("kein Ein- oder Ausstieg möglich, Bedarfs"),
              std::string::npos);
}

// Row 1 has no name part, so the long part starts directly with the first rule and has no leading
// separator. A true last argument adds the equipment of the plan row and of the stop, where Flags
// "T" becomes Taxistand. With false, that equipment is left out.
TEST_F(FahrplanHinweiseTest, AusstattungOhneLeerenTrenner) {
    plan->SetNurAussteigen(1, true);
    EXPECT_EQ(HStNamenHinweis(*plan, 1, true).Lang, "hält nur zum Aussteigen");
    plan->SetBarrierefrei(1, true);
    Haltestellen->GetHaltestelle(1)->Flags = "T";
    EXPECT_EQ(HStNamenHinweis(*plan, 1, true).Lang, "hält nur zum Aussteigen, barrierefrei, Taxistand");
    EXPECT_EQ(HStNamenHinweis(*plan, 1, false).Lang, "hält nur zum Aussteigen");
}

// The call-ahead sentence comes before the footnote text. The short part joins them with '\r' and
// the long part with "  -  ".
TEST_F(FahrplanHinweiseTest, AnrufSatzVorDerFussnote) {
    EXPECT_FALSE(FussnotenZeileHinweis(*plan, 2, false).Vorhanden());
    plan->SetFussnote1(2, 12);
    plan->SetASTFahrt(2, true);
    TGitterHinweis h = FussnotenZeileHinweis(*plan, 2, false);
    EXPECT_EQ(h.Kurz, "Diese Fahrt verkehrt nur nach telefonischer Anmeldung.\rNur an Schultagen");
    EXPECT_EQ(h.Lang, "Diese Fahrt verkehrt nur nach telefonischer Anmeldung.  -  Nur an Schultagen");
    plan->SetNiederflurFahrt(2, true);
    plan->SetFahrtAktiv(2, false);
    // With the last argument true, the text starts with "Fährt heute nicht." and the low-floor and
    // deactivated sentences follow the footnote.
    h = FussnotenZeileHinweis(*plan, 2, true);
    EXPECT_EQ(
        h.Kurz,
        "Fährt heute nicht.\rDiese Fahrt verkehrt nur nach telefonischer Anmeldung.\rNur an Schultagen\r"
        "Auf dieser Fahrt wird in der Regel ein Niederflurfahrzeug eingesetzt.\rDiese Fahrt ist "
        "deaktiviert.");
    // Red counts only for the types 1 to 3.
    plan->VTag = 5;
    // Trip 3 has no footnote and no flag set in this test, so with type 5 its short part is empty.
    EXPECT_EQ(FussnotenZeileHinweis(*plan, 3, true).Kurz, "");
}

// VMittel 2 shows as "S-Bahn". When the trip's own VMittel is 0, the number label follows the
// plan's VMittel: with 0 it reads "Fahrt 4711", and with 3 it reads "Zug 4711".
TEST_F(FahrplanHinweiseTest, AttributZeilen) {
    TFahrtattribut a;
    a.VMittel = 2;
    a.Linie = "S3";
    a.Zug = "RB 24711";
    a.Kapazitat = 120;
    plan->SetAttribute(1, a);
    EXPECT_EQ(FahrtlinienHinweis(*plan, 1).Text(), "S-Bahn, Linie S3|Diese Fahrt fährt als S-Bahn, Linie S3");
    EXPECT_EQ(ZugnummernHinweis(*plan, 1).Kurz, "Zug RB 24711");
    EXPECT_EQ(KapazitaetHinweis(*plan, 1).Text(), "Kapazität: 120|Kapazität: 120");
    a.VMittel = 0;
    a.Linie.clear();
    a.Zug = "4711";
    a.Kapazitat = 0;
    plan->SetAttribute(1, a);
    EXPECT_FALSE(FahrtlinienHinweis(*plan, 1).Vorhanden());
    EXPECT_EQ(ZugnummernHinweis(*plan, 1).Kurz, "Fahrt 4711");
    plan->VMittel = 3;
    EXPECT_EQ(ZugnummernHinweis(*plan, 1).Kurz, "Zug 4711");
    // A capacity of 0 gives no hint. Trip 9 had nothing set, so it has no number hint either.
    EXPECT_FALSE(KapazitaetHinweis(*plan, 1).Vorhanden());
    EXPECT_FALSE(ZugnummernHinweis(*plan, 9).Vorhanden());
}

// The remark belongs to line "5H" with FPOS 2, and it shows only in the cell whose first index is
// 2. Unlike the row hints above, its Text() has no '|'.
TEST_F(FahrplanHinweiseTest, ZeitzelleZeigtIhreAnmerkung) {
    EXPECT_FALSE(ZeitzellenHinweis(*plan, 2, 1).Vorhanden());
    auto anmerkung = std::make_unique<TFahrplanAnmerkung>();
    anmerkung->Linie = "5H";
    anmerkung->FPOS = 2;
    anmerkung->TEXT = "Wartet auf den Zug";
    plan->Anmerkungen->Add(std::move(anmerkung));
    EXPECT_EQ(ZeitzellenHinweis(*plan, 2, 1).Text(), "Wartet auf den Zug");
    EXPECT_FALSE(ZeitzellenHinweis(*plan, 1, 1).Vorhanden());
}

// The command states of the timetable window for a stop row: stop timetables only where passengers
// board, line outputs for regular days, area map and QR link only with a provider and an address.
#include <gtest/gtest.h>

#include "settings/ablage/Versionsdaten.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "settings/module/StadtplanEinstellungen.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable_window/fenster/FahrplanMenuZustaende.h"

namespace {

// umgebung stores only the addresses of the three settings members. A test can therefore change
// stadtplan, hstPlan or version and see the effect at the next MenuZustaendeBerechnen call without
// linking them again.
class FahrplanMenuZustaendeTest : public ::testing::Test {
protected:
    FahrplanMenuZustaendeTest() : plan(FahrplanTestSystem::StandardPlan("510H", 1)) {
        umgebung.Stadtplan = &stadtplan;
        umgebung.HStPlan = &hstPlan;
        umgebung.Version = &version;
    }
    // system is declared first, so it exists before StandardPlan runs in the initializer list.
    FahrplanTestSystem system;
    std::unique_ptr<TLinienPlan> plan;
    TStadtplanEinstellungen stadtplan;
    THStPlanEinstellungen hstPlan;
    TVersionsdaten version;
    TMenuZustandUmgebung umgebung;
};

}  // namespace

// With alighting only, row 2 loses the stop timetable, but the book-form and line outputs stay
// enabled. Row 0 turns off every state that depends on a row. The tariff points follow the edition
// flags in version: with RURAusgabe 0 they are off, and ZOLAAusgabe 1 turns them back on.
TEST_F(FahrplanMenuZustaendeTest, OhneEinstiegKeineHaltestellenfahrplaeneAberLinienausgaben) {
    TMenuZustaende z = MenuZustaendeBerechnen(*plan, 2, umgebung);
    EXPECT_TRUE(z.HStPlan);
    EXPECT_TRUE(z.Regulaer);
    EXPECT_TRUE(z.Tarifpunkte);  // RUR edition by default
    plan->SetNurAussteigen(2, true);
    z = MenuZustaendeBerechnen(*plan, 2, umgebung);
    EXPECT_FALSE(z.HStPlan);
    EXPECT_TRUE(z.Regulaer);
    EXPECT_TRUE(z.Buchfahrplan);
    EXPECT_TRUE(z.HStLinienInfo);
    // No valid row: nothing of the row.
    z = MenuZustaendeBerechnen(*plan, 0, umgebung);
    EXPECT_FALSE(z.HStPlan);
    EXPECT_FALSE(z.Regulaer);
    EXPECT_FALSE(z.HStLinienInfo);
    // Tariff points only in editions with route tariffing.
    version.RURAusgabe = 0;
    EXPECT_FALSE(MenuZustaendeBerechnen(*plan, 1, umgebung).Tarifpunkte);
    version.ZOLAAusgabe = 1;
    EXPECT_TRUE(MenuZustaendeBerechnen(*plan, 1, umgebung).Tarifpunkte);
    // Type 8: book-form print only.
    plan->VTag = 8;
    z = MenuZustaendeBerechnen(*plan, 1, umgebung);
    EXPECT_FALSE(z.Regulaer);
    EXPECT_TRUE(z.Buchfahrplan);
    EXPECT_FALSE(z.HStPlan);
}

// An empty string means the stop timetable can be shown. VTag is set back to 2 before row 3 is
// checked, so only the row's alighting rule is left to fail. That message contains a '\r' line
// break.
TEST_F(FahrplanMenuZustaendeTest, HaltestellenfahrplanAufDemBildschirmPrueft) {
    EXPECT_EQ(HStPlanZeigenFehler(*plan, 1), "");
    plan->VTag = 8;
    EXPECT_EQ(HStPlanZeigenFehler(*plan, 1),
              "Aus diesem Verkehrstag heraus kann kein Haltestellenfahrplan erstellt werden. Wählen Sie dazu "
              "einen normalen Verkehrstag (Mo-Fr, Sa oder So).");
    plan->VTag = 2;
    plan->SetNurAussteigen(3, true);
    EXPECT_EQ(HStPlanZeigenFehler(*plan, 3), "Für diese Haltestelle kann kein\rFahrplan angezeigt werden.");
}

// With an empty Adresse, both the menu text and the hint say that no provider is chosen, and both
// commands are off. After SetDefaults the text names the provider's host. The commands stay off
// until the stop has X and Y set, and then both turn on.
TEST_F(FahrplanMenuZustaendeTest, UmgebungsplanNurMitAnbieterUndKoordinaten) {
    stadtplan.Adresse.clear();
    TMenuZustaende z = MenuZustaendeBerechnen(*plan, 1, umgebung);
    EXPECT_EQ(z.UmgebungsplanText, "&Umgebungsplan (kein Anbieter gewählt)");
    EXPECT_EQ(z.UmgebungsplanHinweis, "Umgebungsplan (kein Anbieter gewählt)");
    EXPECT_FALSE(z.Umgebungsplan);
    EXPECT_FALSE(z.UmgebungsplanLinkKopieren);
    stadtplan.SetDefaults();
    z = MenuZustaendeBerechnen(*plan, 1, umgebung);
    EXPECT_EQ(z.UmgebungsplanText, "&Umgebungsplan (Link zu www.openstreetmap.org)");
    EXPECT_FALSE(z.Umgebungsplan);  // the stop has no coordinates
    THaltestelle* altstadt = Haltestellen->GetHaltestelle(1);
    altstadt->X = 3565000;
    altstadt->Y = 5935000;
    z = MenuZustaendeBerechnen(*plan, 1, umgebung);
    EXPECT_TRUE(z.Umgebungsplan);
    EXPECT_TRUE(z.UmgebungsplanLinkKopieren);
}

// Without a QR text, the QR command is off but copying the link stays enabled. With a web address,
// the menu text shows only its host name, without scheme or path. A text that is not a web address
// keeps the command off.
TEST_F(FahrplanMenuZustaendeTest, QRCodeOhneAdresseAberLinkKopierenBleibt) {
    hstPlan.QRCodeText.clear();
    TMenuZustaende z = MenuZustaendeBerechnen(*plan, 1, umgebung);
    EXPECT_EQ(z.QRCodeText, "QR-Code ausführen (keine URL angegeben)");
    EXPECT_EQ(z.QRCodeHinweis, "QR-Code des Haltestellenfahrplans ausführen (keine URL angegeben)");
    EXPECT_FALSE(z.QRCode);
    EXPECT_TRUE(z.QRCodeLinkKopieren);
    hstPlan.QRCodeText = "https://fahrplan.example/hst";
    z = MenuZustaendeBerechnen(*plan, 1, umgebung);
    EXPECT_EQ(z.QRCodeText, "QR-Code ausführen (Link zu fahrplan.example)");
    EXPECT_TRUE(z.QRCode);
    // A text that is no web address.
    hstPlan.QRCodeText = "Rufen Sie an";
    EXPECT_FALSE(MenuZustaendeBerechnen(*plan, 1, umgebung).QRCode);
}

// Of the stop's plans, only the access plan with a file set is enabled, and the equipment entry
// keeps its plain text. Druckerbeschreibung is appended to both the short and the long part of the
// print hint.
TEST_F(FahrplanMenuZustaendeTest, PlaeneDerHaltestelle) {
    Haltestellen->GetHaltestelle(2)->Zugangsplan = "markt.png";
    TMenuZustaende z = MenuZustaendeBerechnen(*plan, 2, umgebung);
    EXPECT_TRUE(z.Zugangsplan);
    EXPECT_FALSE(z.Tunnelplan);
    EXPECT_FALSE(z.AbBereichePlan);
    EXPECT_FALSE(z.HStAusstattung);
    EXPECT_EQ(z.HStAusstattungText, "&Ausstattung");
    umgebung.Druckerbeschreibung = " (PDF)";
    EXPECT_EQ(
        MenuZustaendeBerechnen(*plan, 2, umgebung).HStPlanDruckenHinweis,
        "Haltestellenfahrplan drucken (PDF)|Druckt ohne Druckerdialog einen Haltestellenfahrplan aus (PDF)");
}

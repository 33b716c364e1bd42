// The links of a stop: the city-map address from its coordinates, the notice before going online (answered
// through the modal seam, the browser standing in through the shell seam), the QR address of the stop
// timetable, and the tunnel plans with their PDF notice.
#include <gtest/gtest.h>

#include "settings/module/HStPlanEinstellungen.h"
#include "settings/module/StadtplanEinstellungen.h"
#include "shell/haltestelle/HStLinks.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/ShellAntworter.h"
#include "tests/shell/ShellTestSystem.h"
#include "timetable/grund/Geodaesie.h"
#include "timetable/haltestellen/Haltestelle.h"

namespace {

// Stop 2 of the test system gets Gauss-Krüger coordinates, and the city-map template takes
// latitude and longitude through $LAT and $LON.
class HStLinksTest : public ::testing::Test {
protected:
    HStLinksTest() {
        THaltestelle* markt = system.haltestellen.GetHaltestelle(2);
        markt->X = 3562050;
        markt->Y = 5931050;
        stadtplan.Adresse = "https://karte.example/?lat=$LAT&lon=$LON";
    }
    ShellTestSystem system;
    TStadtplanEinstellungen stadtplan;
};

TEST_F(HStLinksTest, StadtplanAdresseAusDenKoordinaten) {
    // The expected address is built the same way from the WGS84 conversion, and the prefixes
    // checked below place the stop near 53 degrees north and 9 degrees east.
    const TGeoKoordinate geo = GaussKruegerNachWGS84(3562050, 5931050);
    const std::string url = UmgebungsplanURL(2, 1, system.haltestellen, stadtplan);
    EXPECT_EQ(url, KoordinatenInURLEinsetzen(stadtplan.Adresse, geo.Breite, geo.Laenge));
    EXPECT_EQ(url.rfind("https://karte.example/?lat=53.", 0), 0u) << url;
    EXPECT_NE(url.find("&lon=9."), std::string::npos) << url;
    EXPECT_TRUE(HatUmgebungsplan(2, 1, system.haltestellen, stadtplan));
    // Without coordinates there is no map.
    EXPECT_EQ(UmgebungsplanURL(1, 1, system.haltestellen, stadtplan), "");
    EXPECT_FALSE(HatUmgebungsplan(1, 1, system.haltestellen, stadtplan));
    // A zero Y alone is enough to yield no address.
    EXPECT_EQ(UmgebungsplanURLAusKoordinaten(stadtplan.Adresse, 3562050, 0), "");
}

TEST_F(HStLinksTest, HinweisVorDemStadtplan) {
    struct TFall {
        const char* Name;
        int Antwort;
        bool Haken;
        bool Geoeffnet;
        bool HinweisDanach;
    };
    // Cancel opens nothing and keeps the notice even with the box ticked; OK opens; OK with the
    // box ticked opens and switches the notice off.
    const TFall faelle[] = {{"Abbrechen", mrCancel, true, false, true},
                            {"OK", mrOk, false, true, true},
                            {"OK mit Haken", mrOk, true, true, false}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        // Reset for each case, since the case before may have switched the notice off.
        stadtplan.OnlineHinweisZeigen = true;
        ShellAntworter shell;
        // The responder checks the notice's check box and text before giving the case's tick and
        // answer.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            EXPECT_EQ(a.CheckBoxText, "Diesen Hinweis künftig nicht mehr zeigen.");
            EXPECT_NE(a.Text.find("Online-Stadtplan aufgerufen"), std::string::npos);
            EXPECT_NE(a.Text.find("Es wird jetzt eine Verbindung zum Internet hergestellt."),
                      std::string::npos);
            a.CheckBoxHaken = f.Haken;
            return f.Antwort;
        });
        EXPECT_EQ(UmgebungsplanZeigen(2, 1, system.haltestellen, stadtplan), f.Geoeffnet);
        ASSERT_EQ(shell.Anfragen.size(), f.Geoeffnet ? 1u : 0u);
        if (f.Geoeffnet) {
            EXPECT_EQ(shell.Anfragen[0].Operation, "open");
            // The browser seam receives exactly the address UmgebungsplanURL builds.
            EXPECT_EQ(shell.Anfragen[0].Datei, UmgebungsplanURL(2, 1, system.haltestellen, stadtplan));
        }
        EXPECT_EQ(stadtplan.OnlineHinweisZeigen, f.HinweisDanach);
    }
    // With the notice off the address opens at once; an empty address opens nothing.
    ShellAntworter shell;
    // The last case left the notice off, so this cancelling responder must never be asked; the
    // empty address adds no second browser call.
    ModalAntworter antworter(mrCancel);
    EXPECT_TRUE(UmgebungsplanZeigen(2, 1, system.haltestellen, stadtplan));
    EXPECT_FALSE(UmgebungsplanOeffnen("", stadtplan));
    EXPECT_EQ(shell.Anfragen.size(), 1u);
    EXPECT_TRUE(antworter.Anfragen.empty());
}

// A browser that cannot be started: the user is told that the map could not be opened, with its address;
// the notice switched off by its check box stays off.
TEST_F(HStLinksTest, StadtplanOhneBrowserWirdGemeldet) {
    stadtplan.OnlineHinweisZeigen = false;
    // The shell seam answers with SE_ERR_NOASSOC, as if nothing were registered to open the
    // address.
    ShellAntworter shell(SE_ERR_NOASSOC);
    ModalAntworter antworter(mrOk);
    EXPECT_FALSE(UmgebungsplanZeigen(2, 1, system.haltestellen, stadtplan));
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& meldung = antworter.Anfragen[0];
    EXPECT_EQ(meldung.MeldungsArt, mdFehler);
    // The message starts with the address that was handed to the shell, with more text after it.
    EXPECT_EQ(
        meldung.Text.rfind(
            "Der Umgebungsplan konnte nicht geöffnet werden:\r\r" + shell.Anfragen[0].Datei + "\r\r", 0),
        0u)
        << meldung.Text;
}

TEST_F(HStLinksTest, QRAdresseDerHaltestelle) {
    THStPlanEinstellungen hstPlan;
    hstPlan.QRCodeText = "https://fahrplan.example/hst/$HST/$MAST/$LIN";
    // $HST, $MAST and $LIN become 6, B and 510; the line reaches the address as 510, without the R
    // of 510R.
    const std::string url =
        HStPlanQRCodeText(6, 'B', "510R", 6, "510", hstPlan, system.haltestellen, nullptr);
    EXPECT_EQ(url, "https://fahrplan.example/hst/6/B/510");
    // The https address counts as one to open; plain text and an ftp address do not.
    EXPECT_TRUE(IstQRCodeURL(url));
    EXPECT_FALSE(IstQRCodeURL("Haltestelle 6"));
    EXPECT_FALSE(IstQRCodeURL("ftp://x.example"));
    // With the notice on, the responder records its text, ticks the box and confirms: the address
    // opens, and the notice is off afterwards.
    hstPlan.QRCodeURLAusfuhrenHinweisZeigen = true;
    ShellAntworter shell;
    std::string hinweis;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        hinweis = a.Text;
        a.CheckBoxHaken = true;
        return static_cast<int>(mrOk);
    });
    EXPECT_TRUE(QRCodeURLOeffnen(url, hstPlan));
    EXPECT_NE(hinweis.find("Folgende Adresse wird aufgerufen:\r\r#BBB" + url + "#bbb\r\r"),
              std::string::npos);
    EXPECT_NE(hinweis.find("#BBBOptionen > QR-Code#bbb"), std::string::npos);
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    EXPECT_EQ(shell.Anfragen[0].Datei, url);
    EXPECT_FALSE(hstPlan.QRCodeURLAusfuhrenHinweisZeigen);
}

TEST_F(HStLinksTest, TunnelplanMitHinweisUndFehlern) {
    // Stops 1 and 2 carry the tunnel keys TUN1 and TUN2 in their eighth field, Marktplatz none;
    // only the PDF for TUN1 is written.
    system.ordner.Schreiben("LISTEN3/HALT_1",
                            "1;;Bf. Altona;;;;;TUN1\r\n2;;Markt;;;;;TUN2\r\n4;;Marktplatz\r\n");
    THaltestellen liste;
    liste.LoadFromFile(system.ordner.Text() + "LISTEN3\\HALT_?");
    system.ordner.Schreiben("DATA/Tunnel/TunnelTUN1.pdf", "%PDF-1.4\n");
    const std::string daten = system.ordner.Text() + "DATA\\";
    // The plan file is the data folder plus Tunnel\Tunnel, the key and .pdf.
    EXPECT_EQ(TunnelplanDatei(daten, "TUN1"), daten + "Tunnel\\TunnelTUN1.pdf");
    ShellAntworter shell;
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        meldungen.push_back(a.Text);
        return static_cast<int>(mrOk);
    });
    bool nichtMehrZeigen = false;
    int hinweise = 0;
    // Builds a notice callback that counts its calls, sets the flag it is given and answers as
    // told; the flag it sets is nichtMehrZeigen.
    auto hinweis = [&](bool antwort) {
        return [&, antwort](bool& flag) {
            ++hinweise;
            flag = true;
            return antwort;
        };
    };
    // Stop 3 has no tunnel key and stop 2 no file for its key: both fail with their own message
    // and never reach the notice.
    EXPECT_FALSE(TunnelplanZeigen(3, liste, daten, nichtMehrZeigen, hinweis(true)));
    EXPECT_FALSE(TunnelplanZeigen(2, liste, daten, nichtMehrZeigen, hinweis(true)));
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], "Der Haltestelle Marktplatz (Nr. 3) ist kein Tunnelplan zugeordnet.");
    EXPECT_EQ(meldungen[1], "Für die Haltestelle Markt (Nr. 2) ist kein Tunnelplan verfügbar.");
    EXPECT_EQ(hinweise, 0);
    // Cancel on the notice opens nothing.
    EXPECT_FALSE(
        TunnelplanZeigen(1, liste, daten, nichtMehrZeigen, [&](bool&) { return ++hinweise, false; }));
    // The cancelling callback returns false without touching the flag, so no file was opened.
    EXPECT_TRUE(shell.Anfragen.empty());
    // Confirmed, the callback sets nichtMehrZeigen and the plan opens.
    EXPECT_TRUE(TunnelplanZeigen(1, liste, daten, nichtMehrZeigen, hinweis(true)));
    EXPECT_TRUE(nichtMehrZeigen);
    EXPECT_TRUE(TunnelplanZeigen(1, liste, daten, nichtMehrZeigen, hinweis(true)));
    EXPECT_EQ(hinweise, 2);  // the notice is not asked again once switched off
    // Both openings go to the TUN1 file with the open operation; the cancelled attempt added none.
    ASSERT_EQ(shell.Anfragen.size(), 2u);
    EXPECT_EQ(shell.Anfragen[0].Operation, "open");
    EXPECT_EQ(shell.Anfragen[0].Datei, daten + "Tunnel\\TunnelTUN1.pdf");
}

}  // namespace

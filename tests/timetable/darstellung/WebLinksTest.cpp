// The signed trip link of the passenger-information service and the browser notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/system/ShellAusfuehren.h"
#include "foundation/zeit/DatumZeit.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/ShellAntworter.h"
#include "timetable/darstellung/WebLinks.h"

namespace {

// The trailing H of "123H" is dropped, the line and trip are joined by an escaped blank, and the
// date goes out as yyyy-mm-dd.
TEST(WebLinks, TraveltainerFahrtUrl) {
    const std::string url =
        TraveltainerFahrtUrl("123H", "4711", DatumKodieren(2024, 3, 1), "geheim", "http://dienst.test/");
    // h: MD5 of "123 4711" + "2024-03-01" + the key, in lower case.
    EXPECT_EQ(url,
              "http://dienst.test/cgi-bin/tls.observer_vdv_ausgabe_schnittstelle_fahrten.pl"
              "?h=d17ddfb692e962df500883cc422936a7&d=2024-03-01&f=123%204711");
    // The key only enters the signature and must never appear in the link itself.
    EXPECT_EQ(url.find("geheim"), std::string::npos);
    // Another key signs differently.
    EXPECT_NE(
        TraveltainerFahrtUrl("123H", "4711", DatumKodieren(2024, 3, 1), "anders", "http://dienst.test/"),
        url);
    // Every blank of the link is escaped.
    const std::string mitBlanks =
        TraveltainerFahrtUrl("S 1", "Zug 5", DatumKodieren(2024, 12, 24), "k", "http://h");
    // Blanks inside the line and the trip number are escaped as %20 as well, not only the joining
    // blank.
    EXPECT_EQ(mitBlanks.find(' '), std::string::npos);
    EXPECT_NE(mitBlanks.find("&d=2024-12-24&f=S%201%20Zug%205"), std::string::npos);
    EXPECT_EQ(TraveltainerFahrtUrl("1", "2", DatumKodieren(2024, 1, 2), "k").rfind("https://", 0), 0u);
}

// Records the shell's requests instead of opening a browser.
class WebLinksTest : public ::testing::Test {
protected:
    // Records each shell request instead of running it; geoeffnet refers to its request list.
    ShellAntworter shell;
    std::vector<TShellAnfrage>& geoeffnet = shell.Anfragen;
};

// Confirming with the box ticked opens the URL unescaped and clears the flag, so later calls skip
// the notice; the message puts "\r\r" between sentence and URL.
TEST_F(WebLinksTest, HinweisBestaetigtUndAbgeschaltet) {
    ModalAntworter antworter([](TModalAnfrage& a) {
        a.CheckBoxHaken = true;
        return static_cast<int>(mrOk);
    });
    bool hinweis = true;
    UrlImBrowserOeffnen("https://example.test/a b", hinweis);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& box = antworter.Anfragen[0];
    EXPECT_EQ(box.Art, TModalArt::Meldung);
    EXPECT_EQ(box.Text, "Der Internet-Browser wird aufgerufen mit der URL\r\rhttps://example.test/a b");
    EXPECT_EQ(box.MeldungsArt, mdBestaetigung);
    EXPECT_EQ(box.Knoepfe, Knopf(mbOK) | Knopf(mbAbbrechen));
    EXPECT_EQ(box.CheckBoxText, "Diesen Hinweis nicht mehr zeigen");
    EXPECT_FALSE(hinweis);
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0].Operation, "open");
    EXPECT_EQ(geoeffnet[0].Datei, "https://example.test/a b");
    EXPECT_EQ(geoeffnet[0].Anzeige, 1);
}

// OK without the tick opens the URL but keeps the notice switched on.
TEST_F(WebLinksTest, HinweisBestaetigtOhneHaken) {
    ModalAntworter antworter(mrOk);
    bool hinweis = true;
    UrlImBrowserOeffnen("https://example.test", hinweis);
    EXPECT_TRUE(hinweis);
    EXPECT_EQ(geoeffnet.size(), 1u);
}

// Cancel opens nothing, and the ticked box is then ignored, so the notice stays on.
TEST_F(WebLinksTest, AbbrechenOeffnetNichts) {
    ModalAntworter antworter([](TModalAnfrage& a) {
        a.CheckBoxHaken = true;
        return static_cast<int>(mrCancel);
    });
    bool hinweis = true;
    UrlImBrowserOeffnen("https://example.test", hinweis);
    EXPECT_TRUE(hinweis);
    EXPECT_TRUE(geoeffnet.empty());
}

// A browser that cannot be started is named in a German message, not only on the console.
TEST(WebLinks, FehlgeschlagenesOeffnenWirdGemeldet) {
    // The shell answers with SE_ERR_NOASSOC, so the single request fails and an error box with
    // only OK follows, starting with the sentence and the URL.
    ShellAntworter shell(SE_ERR_NOASSOC);
    ModalAntworter antworter(mrOk);
    bool hinweis = false;
    UrlImBrowserOeffnen("https://example.test/fahrt?h=1", hinweis);
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& box = antworter.Anfragen[0];
    EXPECT_EQ(box.MeldungsArt, mdFehler);
    EXPECT_EQ(box.Knoepfe, Knopf(mbOK));
    EXPECT_EQ(box.Text.rfind("Die Internetseite konnte nicht geöffnet werden:\r\rhttps://example.test/fahrt?h=1", 0),
              0u)
        << box.Text;
}

// With the notice off no box is shown at all, so the cancelling responder is never asked.
TEST_F(WebLinksTest, AbgeschalteterHinweisOeffnetSofort) {
    ModalAntworter antworter(mrCancel);
    bool hinweis = false;
    UrlImBrowserOeffnen("https://example.test", hinweis);
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_FALSE(hinweis);
    ASSERT_EQ(geoeffnet.size(), 1u);
}

}  // namespace

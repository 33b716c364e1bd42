// The online timetable page of the book-form timetable: the golden page of line 12H, the navigation
// buttons, the validity note, map links, the line symbol from letter pictures, the operators, the footer
// at a fixed clock, and names with "&", "<" and '"' escaped, every page read by the HTML parser check.
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <cstdlib>
#include <iostream>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/DatumZeit.h"
#include "line_outputs/buchexport/BuchplanExport.h"
#include "line_outputs/buchexport/FussnotenZeichen.h"
#include "line_outputs/buchexport/LinienSymbolHtml.h"
#include "line_outputs/buchexport/OnlineSeitenDaten.h"
#include "settings/ablage/Versionsdaten.h"
#include "tests/line_outputs/HtmlPruefen.h"
#include "tests/line_outputs/buchfahrplan/BuchplanTestSystem.h"
#include "timetable/haltestellen/Haltestelle.h"

// Checks for the online timetable pages of the book-form timetable, in the pre layout
// (BuchFormatHTMLOnline) and the span-with-classes layout (BuchFormatHTMLOnlineNeu). SetUp fixes
// the editor settings, replaces the clock with a fixed moment and saves the online page data.
// TearDown restores the column count, the clock and the page data, so tests may change the page
// data freely. Each test saves the lines it needs through the test system, loads a plan into buch
// and renders a page. It then matches exact substrings or golden files, and checks well-formedness
// through HtmlPruefen on copies written to a temporary folder.
extern const char QdLinienausgabenTestOrdner[];

namespace {

// Golden files sit in the buchexport subfolder; the trailing slash lets a bare file name be
// appended.
std::string OnlineOrdner() {
    return std::string(QdLinienausgabenTestOrdner) + "/buchexport/";
}

// Plain substring search; an empty part is always found.
bool Hat(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

class BuchplanOnlineTest : public ::testing::Test {
protected:
    // The clock returns the encoded day plus 7 * 60 + 5 = 425 minutes as 425/1440 of a day, so
    // every footer reads 07:05. UhrSetzen hands back the old function, and TearDown uses it to
    // restore the clock.
    void SetUp() override {
        EditorEinstellungen->BuchplanTakteVerwenden = true;
        EditorEinstellungen->BuchplanKeineLeerzeilen = false;
        EditorEinstellungen->Buchplan24UhrZu0UhrWandeln = true;
        EditorEinstellungen->BuchplanVMSymbole = false;
        EditorEinstellungen->BuchplanSpaltenProBlock = 16;
        alteUhr = UhrSetzen([] { return DatumKodieren(2026, 10, 14) + (7 * 60 + 5) / 1440.0; });
        alteSeite = OnlineSeitenDaten();
    }
    // Undoes each change made in SetUp, so the clock and the page data do not carry into later
    // tests.
    void TearDown() override {
        EditorEinstellungen->BuchplanSpaltenProBlock = 22;
        UhrSetzen(alteUhr);
        OnlineSeitenDaten() = alteSeite;
    }
    // Unlike SetUp in the HTML test, nothing is saved here; each test saves its lines before
    // calling Laden, and it may pass another line or day type.
    void Laden(const std::string& linie = "12H", int vtag = 1) {
        ASSERT_EQ(BuchplanTestSystem::Laden(buch, linie, vtag), 0);
    }
    std::string Seite() { return buch.AlsText(BuchFormatHTMLOnline).GetText(); }
    // Returns the path of the written copy in the temporary folder, for HtmlPruefen.
    std::string Schreiben(const std::string& text, const char* name) {
        const std::string datei = QStringZuAnsi(ordner.filePath(QString::fromLatin1(name)));
        GanzeDateiSchreiben(datei, text);
        return datei;
    }

    BuchplanTestSystem system;
    TBuchfahrplan buch;
    QTemporaryDir ordner;
    TUhrFunktion alteUhr;
    TOnlineSeitenDaten alteSeite;
};

struct OnlineGoldFall {
    const char* Name;
    int Format;
    const char* Datei;
};

class BuchplanOnlineGold : public BuchplanOnlineTest, public ::testing::WithParamInterface<OnlineGoldFall> {};

TEST_P(BuchplanOnlineGold, Linie12HByteFuerByteUndWohlgeformt) {
    system.Linie12Speichern();
    Laden();
    // Set after loading, on the loaded plan; this period puts the validity note into the golden
    // page.
    buch.Fahrplanperiode = "2026";
    const std::string text = buch.AlsText(GetParam().Format).GetText();
    const std::string gold = OnlineOrdner() + GetParam().Datei;
    const char* neu = std::getenv("QD_GOLDSEITE_NEU");
    if (neu && *neu && std::string(neu) != "0") {
        GanzeDateiSchreiben(gold, text);
        std::cout << "Goldene Datei neu geschrieben: " << gold << "\n";
    } else {
        EXPECT_EQ(text, GanzeDateiLesen(gold)) << gold << " (QD_GOLDSEITE_NEU=1 schreibt sie neu)";
    }
    // Online pages are full documents, so the fragment flag is left at its default.
    const std::string bericht = HtmlPruefen(Schreiben(text, GetParam().Datei));
    EXPECT_TRUE(Hat(bericht, "\nOK\n")) << bericht;
    // The footer shows the fixed clock from SetUp, not the real time.
    EXPECT_TRUE(Hat(text, "Erstellt am 14.10.2026 07:05")) << text;
    EXPECT_TRUE(Hat(text, "</p>\r\n</body>\r\n</html>\r\n")) << text;
    EXPECT_TRUE(Hat(text, "<a href=\"./12R-1.htm\"><img src=\"../symbols/BtnRichtung.png\"")) << text;
}

INSTANTIATE_TEST_SUITE_P(Formate, BuchplanOnlineGold,
                         ::testing::Values(OnlineGoldFall{"Online", 5, "buchplan_12H_5.htm"},
                                           OnlineGoldFall{"OnlineNeu", 10, "buchplan_12H_10.htm"}),
                         [](const ::testing::TestParamInfo<OnlineGoldFall>& i) {
                             return std::string(i.param.Name);
                         });

TEST_F(BuchplanOnlineTest, SpanSeiteMitKlassenZellen) {
    system.Linie12Speichern();
    Laden();
    const TMyStringList zeilen = buch.AlsText(BuchFormatHTMLOnlineNeu);
    const std::string text = zeilen.GetText();
    EXPECT_FALSE(Hat(text, "<pre>"));
    // The block opens with a thick rule and a header of the stop column and the day-type name,
    // each piece a classed span.
    EXPECT_TRUE(Hat(text, "<p>\r\n<span class=\"FplBlock\">\r\n<span class=\"ZeileStrichDick\"></span><br /><span "
                          "class=\"ZeileHeader\"><span class=\"HStHeader\">Haltestellen</span><span "
                          "class=\"VStrichHeader\">&nbsp;</span><span class=\"VTagHeader\"><b>Montag bis "
                          "Freitag</b></span></span><br />\r\n"))
        << text;
    EXPECT_TRUE(Hat(text, "<span class=\"ZeileGrau\"><span class=\"Stadtplan\">&nbsp;</span><span "
                          "class=\"ZlName\">Linie:&nbsp;</span><span class=\"VStrichZeile\">&nbsp;</span>"))
        << text;
    EXPECT_TRUE(Hat(text, "<span class=\"FALinie\" style=\"color:000000\">12E</span>")) << text;
    // A boarding-only time is bold, italic and green inside its Zeit cell.
    EXPECT_TRUE(Hat(text, "<span class=\"Zeit\"><b><i><span style=\"color:green\">515</span></i></b></span>"))
        << text;
    // The interval text is split into three Takt cells: "alle", the minutes and "Min.".
    EXPECT_TRUE(Hat(text, "<span class=\"Takt\">alle</span>")) << text;
    EXPECT_TRUE(Hat(text, "<span class=\"Takt\">10</span>")) << text;
    EXPECT_TRUE(Hat(text, "<span class=\"Takt\">Min.</span>")) << text;
    EXPECT_TRUE(Hat(text, "<span class=\"ZeileStrichDick\"></span><br />\r\n</span>\r\n</p>\r\n")) << text;
    // Map links of the span page.
    EXPECT_TRUE(Hat(text, "<span class=\"Stadtplan\"><img class=\"StadtplanGrafik\" "
                          "src=\"../symbols/StadtplanGrau_96px.png\" border=0 title=\"Kein Umgebungsplan "
                          "verfügbar\" alt=\"P\" /></span><span class=\"HStName\">"))
        << text;
    // Trip numbers only for rail plans.
    EXPECT_FALSE(Hat(text, "Zugnummer:")) << text;
}

TEST_F(BuchplanOnlineTest, NavigationNachTagenUndRichtung) {
    system.Linie12Speichern();
    Laden();
    const std::string text = Seite();
    // The day-type buttons link to files named line and day type: 12H-1 for Monday to Friday and
    // 12H-3 for Sunday. Saturday is a disabled picture with no link because this direction has no
    // trips that day.
    EXPECT_TRUE(Hat(text, "<a href=\"./12H-1.htm\"><img src=\"../symbols/BtnMoFr.png\" alt=\"Montag bis "
                          "Freitag\" title=\"Montag bis Freitag\" /></a>&nbsp;\r\n"))
        << text;
    EXPECT_TRUE(Hat(text, "<img src=\"../symbols/BtnSaDisabled.png\" alt=\"Sonnabend\" title=\"Sonnabend kein "
                          "Betrieb in dieser Richtung\" />&nbsp;\r\n"))
        << text;
    EXPECT_TRUE(Hat(text, "<a href=\"./12H-3.htm\"><img src=\"../symbols/BtnSo.png\"")) << text;
    EXPECT_TRUE(Hat(text, "<a href=\"./12R-1.htm\"><img src=\"../symbols/BtnRichtung.png\" alt=\"Richtung\" "
                          "title=\"Andere Richtung\" /></a>\r\n"))
        << text;
    EXPECT_FALSE(Hat(text, "BtnRichtungDisabled.png")) << text;
}

TEST_F(BuchplanOnlineTest, OhneGegenrichtungUndSonntag) {
    // Only 12H is saved, so the direction button and the Sunday button are both disabled.
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(BuchplanTestSystem::Linie12H());
    system.Speichern(std::move(plaene));
    Laden();
    const std::string text = Seite();
    EXPECT_TRUE(Hat(text, "<img src=\"../symbols/BtnRichtungDisabled.png\" alt=\"Richtung\" title=\"F&auml;hrt an "
                          "diesem Tag nur in eine Richtung\" />\r\n"))
        << text;
    EXPECT_TRUE(Hat(text, "BtnSoDisabled.png")) << text;
}

TEST_F(BuchplanOnlineTest, GueltigkeitOderBesondererFahrplan) {
    system.Linie12Speichern();
    Laden();
    buch.Fahrplanperiode = "2026";
    std::string text = Seite();
    // A known period key prints its name and the range from the calendar.
    EXPECT_TRUE(Hat(text, "<span class=\"gzeit\">Jahresfahrplan, \r\n1.6.2026&nbsp;bis&nbsp;30.6.2026</span>\r\n"))
        << text;
    // "XXX" gives the red note for a special timetable without a range. "W 2030" gives a winter
    // timetable with the key itself, spaces as &nbsp;, in place of dates.
    buch.Fahrplanperiode = "XXX";
    text = Seite();
    EXPECT_TRUE(Hat(text, "<span class=\"gzeit\"><span style=\"color:#DC2A3C\">Besonderer Fahrplan, <br />kein "
                          "G&uuml;ltigkeitszeitraum angegeben</span></span>\r\n"))
        << text;
    // A key the calendar does not know stands for its dates.
    buch.Fahrplanperiode = "W 2030";
    text = Seite();
    EXPECT_TRUE(Hat(text, "Winterfahrplan, \r\nW&nbsp;2030</span>")) << text;
}

TEST_F(BuchplanOnlineTest, UmgebungsplanNurMitKoordinaten) {
    system.Linie12Speichern();
    // Only stop 1 gets coordinates, so only its rows should carry a map link.
    Haltestellen->GetHaltestelle(1)->X = 3566000;
    Haltestellen->GetHaltestelle(1)->Y = 5935000;
    Laden();
    const TMyStringList zeilen = buch.AlsText(BuchFormatHTMLOnline);
    int mit = 0, ohne = 0;
    for (const std::string& z : zeilen) {
        // Rows with dots are the stop rows of the pre layout, and the one for Altstadt must hold
        // the link picture.
        if (Hat(z, "Altstadt") && Hat(z, "....")) {
            EXPECT_TRUE(Hat(z, "target=_new><img src=\"../symbols/Link_Umgebungsplan.png\" width=9 height=10 "
                               "border=0 title=\"Umgebungsplan (Link zu www.openstreetmap.org)\" alt=\"P\" "
                               "/></a> "))
                << z;
        }
        // Each bool adds 0 or 1, so mit and ohne count the rows of each kind.
        mit += Hat(z, "Link_Umgebungsplan.png");
        ohne += Hat(z, "title=\"Kein Umgebungsplan verfügbar\"");
    }
    EXPECT_EQ(mit, 1);
    EXPECT_EQ(ohne, 7);  // the other stop rows of the block
    // The address is an attribute: its "&" written as the entity.
    EXPECT_TRUE(Hat(zeilen.GetText(), "<a href=\"https://www.openstreetmap.org/?mlat=")) << zeilen.GetText();
    // The query separator inside the href is written as &amp;.
    EXPECT_TRUE(Hat(zeilen.GetText(), "&amp;mlon=")) << zeilen.GetText();
    const std::string neu = buch.AlsText(BuchFormatHTMLOnlineNeu).GetText();
    EXPECT_TRUE(Hat(neu, "target=_new><img class=\"StadtplanGrafik\" src=\"../symbols/Stadtplan_96px.png\" border=0 "
                         "title=\"Umgebungsplan (Link zu www.openstreetmap.org)\" alt=\"P\" /></a></span>"))
        << neu;
    // Header and footnote rows keep the column free.
    EXPECT_TRUE(Hat(zeilen.GetText(), "<img src=\"../symbols/Link_UmgebungsplanLeer.png\" border=0 width=9 "
                                      "height=10 /> "));
}

TEST_F(BuchplanOnlineTest, LinienSymbolAusBuchstabenbildern) {
    // Expected: a left end picture, then five letter cells with "_" padding on both sides of "5",
    // then a right end. Padding cells have an empty alt, and every letter cell has the title
    // "Linie 5".
    const std::string bus5 = LinienSymbolHtml("Bus", "5", "Blau", false, "Weiss");
    std::string erwartet = "<img src=\"../symbols/BusLinieLinksBlau.png\" alt=\"\" title=\"\" />";
    for (const char* c : {"_", "_", "5", "_", "_"})
        erwartet += std::string("<img src=\"../symbols/Linie") + c + "Blau.png\" alt=\"" +
                    (std::string(c) == "_" ? "" : c) + "\" title=\"Linie 5\" />";
    erwartet += "<img src=\"../symbols/BusLinieRechtsBlau.png\" alt=\"\" title=\"\" />";
    EXPECT_EQ(bus5, erwartet);
    // An empty string means no symbol: here for Strab "5a" in Rot, and below for a Bus in Lila.
    EXPECT_EQ(LinienSymbolHtml("Strab", "5a", "Rot", false, "Weiss"), "");
    EXPECT_EQ(LinienSymbolHtml("Bahn", "U1H", "Blau", false, "Weiss"),
              "<img src=\"../symbols/LinieU1.png\" alt=\"U1\" title=\"Linie U1\" />");
    // Hyphen, Ä and slash map to the named pictures Hyph, Auml and Slash. The inverted variant
    // adds the second colour in lower case plus Inv to the file name, and the alt texts are
    // encoded.
    const std::string zug = LinienSymbolHtml("Bahn", "R-Ä/1", "Schwarz", true, "Gelb");
    EXPECT_TRUE(Hat(zug, "BahnLinieLinksSchwarzgelbInv.png")) << zug;
    EXPECT_TRUE(Hat(zug, "LinieHyphSchwarzgelbInv.png\" alt=\"Bindestrich\"")) << zug;
    EXPECT_TRUE(Hat(zug, "LinieAumlSchwarzgelbInv.png\" alt=\"&Auml;\"")) << zug;
    EXPECT_TRUE(Hat(zug, "LinieSlashSchwarzgelbInv.png\" alt=\"Schr&auml;gstrich\"")) << zug;
    EXPECT_EQ(LinienSymbolHtml("Bus", "5", "Lila", false, "Weiss"), "");
    EXPECT_EQ(LinienSymbolArt(12), "Bus");
    EXPECT_EQ(LinienSymbolArt(11), "Bahn");
    EXPECT_EQ(LinienSymbolArt(13), "Schiff");
    EXPECT_EQ(LinienSymbolArt(0), "Strab");
    // A line without letter pictures in its colours falls back to its name in a large font.
    system.Linie12Speichern();
    Laden();
    const std::string text = Seite();
    EXPECT_TRUE(Hat(text, "<td>\r\n  <img src=\"../symbols/StrabLinieLinksViolett.png\"")) << text;
    // With "5a" there are no pictures, so the escaped ExtLinie is written in FONT size 6.
    buch.Linie = "5a";
    buch.ExtLinie = "5a<";
    EXPECT_TRUE(Hat(Seite(), "<td>\r\n  <FONT size=6>5a&lt;</FONT>&nbsp;&nbsp;<FONT size=4><sup>mit</sup>"));
}

TEST_F(BuchplanOnlineTest, VerkehrsunternehmenNachKuerzel) {
    system.Linie12Speichern();
    Laden();
    std::string text = Seite();
    EXPECT_TRUE(Hat(text, "  <span style=\"font-size:10pt\">Verkehrsunternehmen: </span><a "
                          "href=\"https://www.lrb.example\" title=\"Landesbahn Rabenwald\" "
                          "target=_new><b>LRB</b></a>,&nbsp;<a href=\"https://www.rvb.example\" "
                          "title=\"Rabenwalder Verkehrsbetriebe\" target=_new><b>RVB</b></a>\r\n"))
        << text;
    // An address the home-page check refuses is not linked.
    VerkehrsunternehmenListe->FindVU("RVB")->WWW = "javascript:alert(1)";
    text = Seite();
    EXPECT_TRUE(Hat(text, "target=_new><b>LRB</b></a>,&nbsp;<b>RVB</b>\r\n")) << text;
    EXPECT_FALSE(Hat(text, "javascript")) << text;
    // A line the line list does not know: the label alone.
    buch.Linie = "99";
    text = Seite();
    EXPECT_TRUE(Hat(text, "Verkehrsunternehmen: </span>\r\n</td>")) << text;
}

TEST_F(BuchplanOnlineTest, FusszeileMitSeitendatenUndAusgabe) {
    system.Linie12Speichern();
    OnlineSeitenDaten().QuellenSeite = "../q.htm";
    OnlineSeitenDaten().ImpressumSeite = "../i.htm";
    OnlineSeitenDaten().HerausgeberHinweis = " durch Test & Co";
    // The version data is swapped to set VelmtalAusgabe = 1. It is restored right after Seite and
    // before the checks, so a failing EXPECT does not leave it changed.
    std::unique_ptr<TVersionsdaten> alteVersion = std::move(Versionsdaten);
    Versionsdaten = std::make_unique<TVersionsdaten>();
    Versionsdaten->VelmtalAusgabe = 1;
    Laden();
    const std::string text = Seite();
    Versionsdaten = std::move(alteVersion);
    EXPECT_TRUE(Hat(text, "angegebene Verkehrsunternehmen oder f&uuml;r den Kreis Velmtal an das "
                          "B&uuml;rgertelefon 0800 1234561.</SPAN><BR />"))
        << text;
    EXPECT_TRUE(Hat(text, "<a href=\"../q.htm\"><b>Quellenangaben und Datenlizenzen</b></a>, <a "
                          "href=\"../i.htm\" target=_top><b>Impressum und Datenschutzerklärung</b></a><br />"))
        << text;
    // HerausgeberHinweis follows the creation time with its "&" encoded.
    EXPECT_TRUE(Hat(text, "Erstellt am 14.10.2026 07:05 durch Test &amp; Co</p>")) << text;
}

TEST_F(BuchplanOnlineTest, NamenWerdenKodiert) {
    system.Linie12Speichern();
    Laden();
    // Reports of both layouts before any name changes, for comparison at the end.
    const std::string vorher = HtmlPruefen(Schreiben(Seite(), "vorher.htm"));
    const std::string vorherNeu =
        HtmlPruefen(Schreiben(buch.AlsText(BuchFormatHTMLOnlineNeu).GetText(), "vorherneu.htm"));
    ASSERT_TRUE(Hat(vorher, "\nOK\n")) << vorher;
    // Stop 5 and operator RVB are changed in the shared lists and then reloaded, so the plan picks
    // up the new names.
    Haltestellen->GetHaltestelle(5)->Name = "Hafen & <Kai> \"Nord\"";
    TVerkehrsunternehmen* rvb = VerkehrsunternehmenListe->FindVU("RVB");
    rvb->NAME = "Rabe & \"Wald\" <GmbH>";
    rvb->ABK = "R&<\"";
    Laden();
    // Set on the loaded plan, after Laden.
    buch.ExtLinie = "12<\"&";
    const std::string text = Seite();
    {
        const std::string neu = buch.AlsText(BuchFormatHTMLOnlineNeu).GetText();
        EXPECT_TRUE(Hat(neu, "Hafen &amp; &lt;Kai&gt;")) << neu;
        EXPECT_EQ(HtmlPruefen(Schreiben(neu, "neu.htm")), vorherNeu);
    }
    EXPECT_FALSE(Hat(text, "<Kai>")) << text;
    EXPECT_TRUE(Hat(text, "Hafen &amp; &lt;Kai&gt;")) << text;
    EXPECT_TRUE(Hat(text, "title=\"Rabe &amp; &quot;Wald&quot; &lt;GmbH&gt;\"")) << text;
    // Outside attributes the quote stays raw, while in the title attribute above it becomes
    // &quot;.
    EXPECT_TRUE(Hat(text, "<b>R&amp;&lt;\"</b>")) << text;
    EXPECT_TRUE(Hat(text, "<title>Fahrplan Linie 12&lt;\"&amp;, Hin, Mo-Fr</title>")) << text;
    // In the query the line name is percent-encoded as %3C%22%26, and the parameter separator is
    // &amp;.
    EXPECT_TRUE(Hat(text, "liniensuche.php?linie=12%3C%22%26&amp;aez=1")) << text;
    EXPECT_TRUE(Hat(text, "Linie <b>12&lt;\"&amp;: </b>")) << text;
    // The names add no element: the parser finds the same elements as before.
    EXPECT_EQ(HtmlPruefen(Schreiben(text, "kodiert.htm")), vorher);
}

}  // namespace

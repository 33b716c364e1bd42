// The info line below the grid: footnotes, route, connecting lines and departure and arrival of the
// current trip, each drawn only when its key changed.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <memory>

#include "foundation/listen/LinienList.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable_window/fenster/InfoZeile.h"

namespace {

// Adds a footnote with the given number and text to the global Fussnoten list and rebuilds the
// index after each add, so a lookup by number finds it at once.
void InfoFussnote(int nr, const std::string& text) {
    auto f = std::make_unique<TFussnote>();
    f->FN = nr;
    f->TEXT = text;
    Fussnoten->Add(std::move(f));
    Fussnoten->IndexNeuAufbauen();
}

// Collects the texts that the last Zeichnen call recorded in Gezeichnet, in drawing order. Tests
// can then compare what was drawn without reading pixels from the image.
std::vector<std::string> InfoTexte(const TInfoZeile& zeile) {
    std::vector<std::string> texte;
    for (const TInfoZeile::TText& t : zeile.Gezeichnet) texte.push_back(t.Text);
    return texte;
}

// Fixture with the standard plan of line "5H", a 600x40 image to draw into, a fresh info line, and
// footnotes 7, 12 and 40, which the tests refer to by number.
class InfoZeileTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so system exists before plan is made and outlives
    // it. The footnotes are added in the body, after every member is ready.
    InfoZeileTest() : plan(FahrplanTestSystem::StandardPlan("5H", 1)), bild(600, 40, QImage::Format_RGB32) {
        InfoFussnote(7, "Hält nur bei Bedarf");
        InfoFussnote(12, "Nur an Schultagen");
        InfoFussnote(40, "Mit Fahrradmitnahme");
    }
    FahrplanTestSystem system;
    std::unique_ptr<TLinienPlan> plan;
    QImage bild;
    TInfoZeile zeile;
};

}  // namespace

// For trip 2 at row 2, Fussnote1 of the trip takes the first place and FA takes the second. The
// row's attribute only gets a place that is still free, as the cases below trace.
TEST_F(InfoZeileTest, FussnotenDerFahrtUndDerZeile) {
    plan->SetFussnote1(2, 12);
    plan->SetFussnoteFA(2, 40);
    plan->HStAttribute.SetAttribut(2, 7);
    // Fussnote1 is 12 and FA is 40, so both places are taken and the row's 7 is not shown.
    EXPECT_EQ(InfoZeileFussnoten(*plan, 2, 2).Erste, 12);
    EXPECT_EQ(InfoZeileFussnoten(*plan, 2, 2).Zweite, 40);
    ASSERT_TRUE(zeile.Zeichnen(bild, *plan, 2, 2));
    EXPECT_EQ(InfoTexte(zeile),
              (std::vector<std::string>{"12: Nur an Schultagen", "40: Mit Fahrradmitnahme"}));
    // Each footnote gets its own text line. The second is drawn lower than the first, and only the
    // first is checked as bold.
    EXPECT_GT(zeile.Gezeichnet[1].Y, zeile.Gezeichnet[0].Y);
    EXPECT_TRUE(zeile.Gezeichnet[0].Fett);
    // After drawing footnotes, the key holds the first footnote's number, here 12.
    EXPECT_EQ(zeile.Schluessel, 12);
    // Without FA the row's footnote is the second.
    plan->SetFussnoteFA(2, 0);
    ASSERT_TRUE(zeile.Zeichnen(bild, *plan, 2, 2));
    EXPECT_EQ(InfoTexte(zeile),
              (std::vector<std::string>{"12: Nur an Schultagen", "7: Hält nur bei Bedarf"}));
    // FA alone is the first; the same footnote twice is drawn once; no trip: only the row.
    plan->SetFussnote1(2, 0);
    plan->SetFussnoteFA(2, 40);
    // With Fussnote1 cleared, FA moves up into the first place and the row's 7 fills the second.
    EXPECT_EQ(InfoZeileFussnoten(*plan, 2, 2).Erste, 40);
    EXPECT_EQ(InfoZeileFussnoten(*plan, 2, 2).Zweite, 7);
    // The row now also carries 40, so both places name the same footnote and only one text line is
    // drawn.
    plan->HStAttribute.SetAttribut(2, 40);
    zeile.Zeichnen(bild, *plan, 2, 2);
    EXPECT_EQ(InfoTexte(zeile), (std::vector<std::string>{"40: Mit Fahrradmitnahme"}));
    // Trip 0 leaves the first place empty and the row's 40 is second. Row 0 gives no second
    // footnote at all.
    EXPECT_EQ(InfoZeileFussnoten(*plan, 0, 2).Erste, 0);
    EXPECT_EQ(InfoZeileFussnoten(*plan, 0, 2).Zweite, 40);
    EXPECT_EQ(InfoZeileFussnoten(*plan, 2, 0).Zweite, 0);
    // Mode 0 draws on every call, even with the same key.
    const int vorher = zeile.Zeichnungen;
    EXPECT_TRUE(zeile.Zeichnen(bild, *plan, 2, 2));
    EXPECT_EQ(zeile.Zeichnungen, vorher + 1);
}

TEST_F(InfoZeileTest, VerlaufFettNormalFett) {
    // Backslashes split the route into stops. A leading @ makes a stop bold and is not part of its
    // text, so "@A" is drawn as a bold "A".
    const std::vector<TVerlaufStueck> stuecke = InfoZeileVerlaufStuecke("@A\\B\\@C");
    ASSERT_EQ(stuecke.size(), 3u);
    EXPECT_TRUE(stuecke[0].Fett);
    EXPECT_FALSE(stuecke[1].Fett);
    EXPECT_TRUE(stuecke[2].Fett);
    plan->Verlauf = "@A\\B\\@C";
    // Art 1 draws the route. Each stop is followed by a " - " separator except the last, and the
    // separator is never bold.
    zeile.Art = 1;
    ASSERT_TRUE(zeile.Zeichnen(bild, *plan, 1, 1));
    ASSERT_EQ(InfoTexte(zeile), (std::vector<std::string>{"A", " - ", "B", " - ", "C"}));
    EXPECT_TRUE(zeile.Gezeichnet[0].Fett);
    EXPECT_FALSE(zeile.Gezeichnet[1].Fett);
    EXPECT_FALSE(zeile.Gezeichnet[2].Fett);
    EXPECT_TRUE(zeile.Gezeichnet[4].Fett);
    // Every piece starts right of the one before, so the route runs left to right on a single line
    // when it fits.
    for (std::size_t i = 1; i < zeile.Gezeichnet.size(); ++i)
        EXPECT_GT(zeile.Gezeichnet[i].X, zeile.Gezeichnet[i - 1].X);
    // The key 1 stays: a second call draws nothing, and that is counted.
    const int vorher = zeile.Zeichnungen;
    EXPECT_FALSE(zeile.Zeichnen(bild, *plan, 2, 2));
    EXPECT_EQ(zeile.Zeichnungen, vorher);
    // The window's refresh sets the key back: it draws again.
    zeile.Schluessel = -1;
    EXPECT_TRUE(zeile.Zeichnen(bild, *plan, 2, 2));
    EXPECT_EQ(zeile.Zeichnungen, vorher + 1);
}

TEST_F(InfoZeileTest, LangerVerlaufBrichtUm) {
    // The comma inside "Markt,Nord" comes back with a space after it, as "Markt, Nord" at index 2
    // after "Altstadt" and its separator.
    plan->Verlauf = "Altstadt\\Markt,Nord\\Bahnhof\\Schule\\Hafen\\Ende\\Altstadt\\Markt\\Bahnhof";
    // At 160 pixels the long route cannot fit on one line, so it wraps: the last piece ends up
    // lower than the first.
    QImage schmal(160, 80, QImage::Format_RGB32);
    zeile.Art = 1;
    ASSERT_TRUE(zeile.Zeichnen(schmal, *plan, 1, 1));
    EXPECT_EQ(zeile.Gezeichnet[2].Text, "Markt, Nord");
    EXPECT_GT(zeile.Gezeichnet.back().Y, zeile.Gezeichnet.front().Y);
}

TEST_F(InfoZeileTest, AnschlussLinienOhneEigeneLinieUndRaute) {
    FahrplanTestSystem::Linie("5", 11);
    FahrplanTestSystem::Linie("7", 11);
    FahrplanTestSystem::Linie("510", 11);
    // A badge text is padded to a fixed width. One character gets two spaces on each side, two
    // characters get one, and three characters get none.
    EXPECT_EQ(AnschlussBadgeText("7"), "  7  ");
    EXPECT_EQ(AnschlussBadgeText("12"), " 12 ");
    EXPECT_EQ(AnschlussBadgeText("510"), "510");
    THaltestelle* markt = Haltestellen->GetHaltestelle(2);
    markt->Linien = std::make_unique<TLinienList>();
    for (const char* l : {"510", "#", "5", "X9", "7"}) markt->Linien->Add(l);
    zeile.Art = 2;
    ASSERT_TRUE(zeile.Zeichnen(bild, *plan, 1, 2));
    // HandZeiger is set once badges have been drawn.
    EXPECT_TRUE(zeile.HandZeiger);
    EXPECT_EQ(InfoTexte(zeile), (std::vector<std::string>{"  7  ", "510", " X9 "}));
    ASSERT_EQ(zeile.AnschlussLinien.Count(), 3);
    const TInfoZeileAnschlussLinie* sieben = zeile.AnschlussLinien.Items(0);
    // LinieAn finds the badge that contains a point. Both the top-left and bottom-right corners
    // count as inside, and a point 30 pixels right of the last badge finds none.
    EXPECT_EQ(zeile.AnschlussLinien.LinieAn(sieben->Links, sieben->Oben), sieben);
    EXPECT_EQ(zeile.AnschlussLinien.LinieAn(sieben->Rechts, sieben->Unten), sieben);
    const TInfoZeileAnschlussLinie* x9 = zeile.AnschlussLinien.Items(2);
    EXPECT_EQ(zeile.AnschlussLinien.LinieAn((x9->Links + x9->Rechts) / 2, x9->Unten - 1)->Linie, "X9");
    EXPECT_EQ(zeile.AnschlussLinien.LinieAn(x9->Rechts + 30, x9->Unten), nullptr);
    // The same stop again draws nothing.
    EXPECT_FALSE(zeile.Zeichnen(bild, *plan, 2, 2));
    // In this mode the key is the stop of the given row. Only the first argument changed, so
    // nothing is redrawn and the key stays 2.
    EXPECT_EQ(zeile.Schluessel, 2);
}

TEST_F(InfoZeileTest, AbfahrtUndAnkunftDerFahrt) {
    zeile.Art = 3;
    // Art 3 shows trip 2 leaving Altstadt at 8:00 and reaching Bahnhof at 8:10, the first and last
    // stops with times.
    ASSERT_TRUE(zeile.Zeichnen(bild, *plan, 2, 1));
    EXPECT_EQ(InfoTexte(zeile),
              (std::vector<std::string>{"8:00", " ab ", "Altstadt", "8:10", " an ", "Bahnhof"}));
    EXPECT_EQ(zeile.Schluessel, 800 + 8100 + 1 + 3 + 2);
    // " ab " and " an " start at the same X, so the departure and arrival lines line up.
    EXPECT_EQ(zeile.Gezeichnet[1].X, zeile.Gezeichnet[4].X);
    // A trip of one row shows that stop as departure and arrival.
    auto einzeln = FahrplanTestSystem::Plan("5H", 1, {{1, {-1}}, {2, {705}}, {3, {-1}}});
    TInfoZeile z;
    z.Art = 3;
    ASSERT_TRUE(z.Zeichnen(bild, *einzeln, 1, 1));
    EXPECT_EQ(InfoTexte(z), (std::vector<std::string>{"7:05", " ab ", "Markt", "7:05", " an ", "Markt"}));
    // Unchanged key: nothing drawn.
    EXPECT_FALSE(zeile.Zeichnen(bild, *plan, 2, 3));
}

TEST_F(InfoZeileTest, DatenartenDerTarifplaene) {
    // The text depends on both arguments. For 2 and 5 the first argument gives a different text,
    // 12 has a text only with 8, and 19 gives "" with either.
    EXPECT_EQ(InfoZeileDatenartText(8, 1), "Reihenfolge, in der die Haltestellen bedient werden");
    EXPECT_EQ(InfoZeileDatenartText(8, 2),
              "Teilstrecken / Teilbereiche abgegrenzt durch Zahlgrenzen in Varnholm AB");
    EXPECT_EQ(InfoZeileDatenartText(9, 2), "Teilstrecken / Teilbereiche abgegrenzt durch Zahlgrenzen");
    EXPECT_EQ(InfoZeileDatenartText(8, 5), "Tarifbereiche (City, Stadtverkehr, Innenstadt)");
    EXPECT_EQ(InfoZeileDatenartText(9, 5), "Tarifbereiche (Regionalbereiche, Teilbereich Innenstadt, City)");
    EXPECT_EQ(InfoZeileDatenartText(8, 10), "Tarifzonen");
    EXPECT_EQ(InfoZeileDatenartText(8, 12), "Tarifringe");
    EXPECT_EQ(InfoZeileDatenartText(9, 12), "");
    EXPECT_EQ(InfoZeileDatenartText(8, 18), "Tarifkreise");
    EXPECT_EQ(InfoZeileDatenartText(8, 19), "");
}

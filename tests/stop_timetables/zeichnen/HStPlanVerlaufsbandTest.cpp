// The route band of a drawn stop timetable on a recording canvas: the marks of the route ways per state
// and format (hollow stop circle, pass, early end letter, end bar), dashed gaps, the travel times, the
// stop names with their narrowing, request stop and footnote mark, the fare zones and rings, the band
// across the page of format 7 and the column headings.
#include <gtest/gtest.h>

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/common/ModalAntworter.h"
#include "tests/stop_timetables/HStPlanZeichenTestHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

class HStPlanVerlaufsbandTest : public HStPlanZeichenTest {
protected:
    HStPlanVerlaufsbandTest() : HStPlanZeichenTest(4200, 6200) {
        Haltestelle(0, "!", "");
        Haltestelle(1, "Nordstadt, Markt", "");
        Haltestelle(2, "Südheim Bahnhof", "");
        Haltestelle(3, "Westdorf, Kirche", "");
        Haltestelle(4, "Ostend", "");
        Haltestelle(5, "Mühlbach", "");
        plan.HStNummer = 1;
        plan.LetzterBuchstabe = 'A';
        plan.Einstellungen.Farben.Hervorhebungen = true;
    }

    static void Haltestelle(int nummer, const std::string& name, const std::string& flags) {
        HaltestelleAnlegen(nummer, name).Flags = flags;
    }

    // A row of the route column with the values of ways 1, 2, ...
    TKolonnenzeile& Zeile(std::int32_t hst, const std::vector<std::int32_t>& wege) {
        auto z = std::make_unique<TKolonnenzeile>();
        z->HStNummer = hst;
        for (std::size_t v = 0; v < wege.size(); ++v) {
            z->Linienweg[v + 1] = wege[v];
            z->Fahrzeit[v + 1] = static_cast<std::int32_t>(3 * plan.Kolonne.Count() + 2);
        }
        z->MinFahrzeit = z->MaxFahrzeit = 3 * plan.Kolonne.Count() + 2;
        TKolonnenzeile& r = *z;
        plan.Kolonne.Add(std::move(z));
        return r;
    }

    // The route band alone, drawn in the geometry of the layout.
    std::unique_ptr<THStPlanZeichnung> Band(std::int32_t layout) {
        auto z = Zeichnung(layout);
        double fahrzeitBreite = 0, wegBreite = 0;
        if (layout != 5)
            std::tie(fahrzeitBreite, wegBreite) =
                plan.Kolonne.SpaltenBreiten(layout, plan.Einstellungen.FahrzeitDarstellung);
        z->FormatSetzen(layout, false, false, fahrzeitBreite, wegBreite);
        z->VerlaufsbandZeichnen();
        return z;
    }

    // The running position of the first row.
    static double ErsteZeile(const THStPlanZeichnung& z) {
        if (z.Layout == 6) return z.Verlaufsband.Oben + 0.4 + z.UhrMinutenHoehe;
        if (z.Layout == 5) return z.Verlaufsband.Oben + 0.45 + z.UhrMinutenHoehe;
        return z.Verlaufsband.Oben;
    }
    static int Spalte(const THStPlanZeichnung& z, int weg, int wege) {
        return z.Layout == 1 ? std::clamp(wege, 6, 8) - weg + 1 : weg;
    }
    static double WegX(const THStPlanZeichnung& z, int spalte) {
        return z.Verlaufsband.Links + z.LinienwegX + (spalte - 1) * z.LinienwegAbstand + 0.1425;
    }

    // Filled shapes whose centre lies within 2 units of (x, y).
    std::vector<QRectF> FlaechenUm(double x, double y) const {
        std::vector<QRectF> r;
        for (const QRectF& f : geraet.Flaechen)
            if (std::abs(f.center().x() - x) <= 2 && std::abs(f.center().y() - y) <= 2) r.push_back(f);
        return r;
    }
    // Vertical centre lines at x (within a unit) that lie between the heights von and bis.
    std::vector<QLineF> SenkrechteBei(double x, double von, double bis) const {
        std::vector<QLineF> r;
        for (const QLineF& l : geraet.Linien)
            if (std::abs(l.x1() - x) <= 1 && std::abs(l.x2() - x) <= 1 && l.y1() != l.y2() &&
                std::min(l.y1(), l.y2()) >= von - 1 && std::max(l.y1(), l.y2()) <= bis + 1)
                r.push_back(l);
        return r;
    }
};

// Way 1 stops, passes and ends the full route; way 2 stops and ends early with the letter B.
TEST_F(HStPlanVerlaufsbandTest, WegzeichenJeZustandUndFormat) {
    Zeile(2, {1, 1});
    Zeile(3, {2, 'B'});
    Zeile(4, {'A', 0});
    for (std::int32_t layout : {0, 1, 4, 6}) {
        SCOPED_TRACE(layout);
        AufzeichnungLeeren();
        plan.Einstellungen.FahrzeitDarstellung = 2;
        auto z = Band(layout);
        const double u = z->Bandzeile / 9;
        const double k = layout == 6 ? 0.04 : 0.02;
        const double p0 = ErsteZeile(*z);
        const auto t = [&](int zeile) { return p0 + zeile * z->Bandzeile + k; };
        const double x1 = z->XPosition(WegX(*z, Spalte(*z, 1, 2)));
        const int radius = z->CmZuY(1.6 * u);

        // a stop: a hollow circle of 1.6 u at 4.5 u, lines above and below
        const auto kreis = FlaechenUm(x1, z->YPosition(t(0) + 4.5 * u));
        ASSERT_FALSE(kreis.empty());
        EXPECT_NEAR(kreis[0].height(), 2 * radius, 2);
        EXPECT_EQ(SenkrechteBei(x1, z->YPosition(t(0)), z->YPosition(t(0) + 3 * u)).size(), 1u);
        EXPECT_EQ(SenkrechteBei(x1, z->YPosition(t(0) + 6 * u), z->YPosition(t(0) + 9 * u)).size(), 1u);
        // a pass: lines, no mark
        EXPECT_TRUE(FlaechenUm(x1, z->YPosition(t(1) + 4.5 * u)).empty());
        EXPECT_EQ(SenkrechteBei(x1, z->YPosition(t(1)), z->YPosition(t(1) + 5 * u)).size(), 1u);
        // the end of the full route: a bar in formats 0 to 4, the hollow circle in format 6
        if (layout == 6) {
            const auto ende = FlaechenUm(x1, z->YPosition(t(2) + 4.5 * u));
            ASSERT_FALSE(ende.empty());
            EXPECT_NEAR(ende[0].height(), 2 * radius, 2);
        } else {
            const auto ende = FlaechenUm(x1, z->YPosition(t(2) + 5 * u));
            ASSERT_FALSE(ende.empty());
            EXPECT_NEAR(ende[0].width(), z->CmZuX(3 * u), 3);
            EXPECT_NEAR(ende[0].height(), z->CmZuY(2 * u), 2);
        }
        // the early end of way 2: its printed letter, bold italic, at the column's left
        const auto b = geraet.TexteMit("B");
        ASSERT_EQ(b.size(), 1u);
        EXPECT_TRUE(b[0].Fett);
        EXPECT_TRUE(b[0].Kursiv);
        const int spalte2 = Spalte(*z, 2, 2);
        EXPECT_EQ(b[0].Position.x(),
                  z->XPosition(z->Verlaufsband.Links + z->LinienwegX + (spalte2 - 1) * z->LinienwegAbstand +
                               (layout == 6 ? 0.025 : 0)));
        EXPECT_EQ(b[0].Position.y(), z->YPosition(p0 + 2 * z->Bandzeile + (layout == 6 ? 0.005 : 0)));
    }
}

// Formats 2 and 3 mark a stop with a small square on a straight line a sixth of a row left of the column.
TEST_F(HStPlanVerlaufsbandTest, Format2Und3MitQuadraten) {
    Zeile(2, {1});
    Zeile(3, {2});
    Zeile(4, {'A'});
    for (std::int32_t layout : {2, 3}) {
        SCOPED_TRACE(layout);
        geraet.Linien.clear();
        geraet.Flaechen.clear();
        auto z = Band(layout);
        const double bz = z->Bandzeile;
        const double x = WegX(*z, 1) - bz / 6;
        const auto t = [&](int zeile) { return z->Verlaufsband.Oben + zeile * bz + 0.02; };
        for (int zeile : {0, 2}) {
            const auto q = FlaechenUm(z->XPosition(x + bz / 8), z->YPosition(t(zeile) + bz / 2));
            ASSERT_FALSE(q.empty()) << zeile;
            EXPECT_NEAR(q[0].width(), z->CmZuX(bz / 4), 2);
            EXPECT_NEAR(q[0].height(), z->CmZuY(bz / 4), 2);
        }
        EXPECT_TRUE(FlaechenUm(z->XPosition(x + bz / 8), z->YPosition(t(1) + bz / 2)).empty());
        EXPECT_EQ(SenkrechteBei(z->XPosition(x), z->YPosition(t(1)), z->YPosition(t(1) + bz)).size(), 1u);
        EXPECT_EQ(SenkrechteBei(z->XPosition(x), z->YPosition(t(2)), z->YPosition(t(2) + bz / 2)).size(), 1u);
    }
}

// The regional format prints the code letters only, bold where the code shows for the last time.
TEST_F(HStPlanVerlaufsbandTest, Format5KennbuchstabenFettBeimLetztenMal) {
    Zeile(2, {'A'});
    Zeile(3, {'B'});
    Zeile(4, {'A'});
    Zeile(5, {'B'});
    auto z = Band(5);
    const auto a = geraet.TexteMit("A");
    ASSERT_EQ(a.size(), 2u) << geraet.AlleTexte();
    EXPECT_FALSE(a[0].Fett);
    EXPECT_TRUE(a[1].Fett);
    EXPECT_EQ(a[0].Position.y(), z->YPosition(ErsteZeile(*z) + z->Bandzeile));
    const auto b = geraet.TexteMit("B");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_FALSE(b[0].Fett);
    EXPECT_TRUE(b[1].Fett);
    // centred in the way column
    const double mitte = z->XPosition(z->Verlaufsband.Links + 0.1 + z->LinienwegX + z->LinienwegAbstand / 2);
    EXPECT_LT(a[0].Position.x(), mitte);
    EXPECT_GT(a[0].Position.x(), mitte - z->CmZuX(z->LinienwegAbstand / 2));
    EXPECT_TRUE(SenkrechteBei(z->XPosition(WegX(*z, 1)), 0, 6200).empty());  // no lines in this format
}

TEST_F(HStPlanVerlaufsbandTest, LueckenGestricheltNurMitGekuerztGestrichelt) {
    TKolonnenzeile& z0 = Zeile(2, {1});
    z0.LuckeVor[1] = 1;
    z0.LuckeNach[1] = 1;
    TKolonnenzeile& z1 = Zeile(3, {2});
    z1.LuckeVor[1] = 1;
    Zeile(4, {'A'});
    struct Fall {
        bool gestrichelt;
        std::size_t stuecke;
    };
    for (const Fall& f : {Fall{true, 2}, Fall{false, 1}}) {
        SCOPED_TRACE(f.gestrichelt);
        geraet.Linien.clear();
        plan.Einstellungen.GekurztGestrichelt = f.gestrichelt;
        auto z = Band(0);
        const double u = z->Bandzeile / 9;
        const double t0 = z->Verlaufsband.Oben + 0.02, t1 = t0 + z->Bandzeile;
        const double x = z->XPosition(WegX(*z, 1));
        EXPECT_EQ(SenkrechteBei(x, z->YPosition(t0), z->YPosition(t0 + 3 * u)).size(), f.stuecke);
        EXPECT_EQ(SenkrechteBei(x, z->YPosition(t0 + 6 * u), z->YPosition(t0 + 9 * u)).size(), f.stuecke);
        EXPECT_EQ(SenkrechteBei(x, z->YPosition(t1), z->YPosition(t1 + 5 * u)).size(), f.stuecke);
    }
}

TEST_F(HStPlanVerlaufsbandTest, FahrzeitVonBisOderEinzeln) {
    TKolonnenzeile& a = Zeile(2, {1});
    a.MinFahrzeit = 5;
    a.MaxFahrzeit = 9;
    TKolonnenzeile& b = Zeile(3, {'A'});
    b.MinFahrzeit = b.MaxFahrzeit = 12;
    for (std::int32_t layout : {0, 6}) {
        SCOPED_TRACE(layout);
        geraet.Texte.clear();
        plan.Einstellungen.FahrzeitDarstellung = 2;
        auto z = Band(layout);
        const double fx = z->Verlaufsband.Links + z->FahrzeitX;
        const int y = z->YPosition(ErsteZeile(*z) + z->Bandzeile);
        const auto strich = geraet.TexteMit("\x96");
        ASSERT_EQ(strich.size(), 1u) << geraet.AlleTexte();
        EXPECT_EQ(strich[0].Position.y(), y);
        const auto von = geraet.TexteMit("5");
        const auto bis = geraet.TexteMit("9");
        ASSERT_EQ(von.size(), 1u);
        ASSERT_EQ(bis.size(), 1u);
        EXPECT_LT(von[0].Position.x(), strich[0].Position.x());
        EXPECT_EQ(bis[0].Position.x(), z->XPosition(fx + z->FahrzeitMaxX));
        EXPECT_EQ(geraet.TexteMit("12").size(), 1u);
    }
    // Travel times per way instead in format 0 with the display of minutes per way.
    geraet.Texte.clear();
    plan.Einstellungen.FahrzeitDarstellung = 1;
    Band(0);
    EXPECT_TRUE(geraet.TexteMit("\x96").empty());
    EXPECT_EQ(geraet.TexteMit("2").size(), 1u) << geraet.AlleTexte();  // way 1's minutes at the first row
}

TEST_F(HStPlanVerlaufsbandTest, LangerNameWirdSchmalerBisSechsPunkt) {
    struct Fall {
        std::string name;
        double minPunkte, maxPunkte;
    };
    const std::vector<Fall> faelle = {
        {"Ostend", 10, 10},
        {"Westdorf, Kirchplatz am Brunnen", 6.5, 9.5},
        {std::string(120, 'M'), 6, 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        geraet.Texte.clear();
        plan.Kolonne.Clear();
        Haltestellen->GetHaltestelle(4)->Name = f.name;
        Zeile(4, {'A'});
        auto z = Band(0);
        const auto t = geraet.TexteMit(f.name);
        ASSERT_EQ(t.size(), 1u) << geraet.AlleTexte();
        EXPECT_GE(t[0].Pixel, PunkteZuEinheiten(f.minPunkte));
        EXPECT_LE(t[0].Pixel, PunkteZuEinheiten(f.maxPunkte));
        EXPECT_EQ(t[0].Position.x(), z->XPosition(z->Verlaufsband.Links + z->HaltestellenX));
        // the largest size in steps of 0.5 pt from 10 pt down that fits the space up to the travel time
        const int platz = z->CmZuX(z->FahrzeitX - z->HaltestellenX);
        double passt = 10;
        enh.SetFont(plan.Einstellungen.Schriften.SchmaleSchriftart, 0, passt);
        while (passt > 6 && enh.EnhTextWidth(f.name) > platz) enh.SetFontSize(passt -= 0.5);
        EXPECT_EQ(t[0].Pixel, PunkteZuEinheiten(passt));
    }
}

TEST_F(HStPlanVerlaufsbandTest, NameMitBedarfshaltUndFussnote) {
    TKolonnenzeile& a = Zeile(2, {1});
    a.HStFlags = 2;
    a.HStAttribut = 7;
    Zeile(3, {'A'}).HStAttribut = 9;
    plan.Fussnoten.Add(7);
    plan.FussnotenBuchstaben.Add(0);
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&meldungen](TModalAnfrage& m) {
        meldungen.push_back(m.Text);
        return static_cast<int>(mrOk);
    });
    Band(0);
    const auto bedarf = TexteMitTeil("Südheim Bahnhof");
    ASSERT_EQ(bedarf.size(), 1u) << geraet.AlleTexte();
    EXPECT_EQ(bedarf[0].Text.rfind("\xD7 Südheim Bahnhof", 0), 0u);
    EXPECT_NE(bedarf[0].Text.find(NummerSymbolText(1)), std::string::npos) << bedarf[0].Text;
    // footnote 9 is not in the timetable's list: a message and "?"
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Interner Fehler: Eine verwendete Fußnote ist nicht sichtbar.");
    EXPECT_FALSE(TexteMitTeil("?").empty()) << geraet.AlleTexte();
}

TEST_F(HStPlanVerlaufsbandTest, ZoneWiederholtAlsLinieUndRingMitZweiZeichen) {
    for (int i = 0; i < 4; ++i) {
        TKolonnenzeile& z = Zeile(2 + i, {i == 3 ? 'A' : 1});
        z.TarifzonenAnzahl = 1;
        z.Tarifzonen = {430, -1, -1, -1};
    }
    TKolonnenzeile& ring2 = *plan.Kolonne.Items(0);
    ring2.TarifringeAnzahl = 2;
    ring2.Tarifringe = {1, 2, -1, -1};
    TKolonnenzeile& ring1 = *plan.Kolonne.Items(2);
    ring1.TarifringeAnzahl = 2;
    ring1.Tarifringe = {3, -1, -1, -1};
    auto z = Band(0);
    // the first and the last row show the zone, the two between continue it as a line
    const auto zonen = geraet.TexteMit("430");
    ASSERT_EQ(zonen.size(), 2u) << geraet.AlleTexte();
    const double xZone = z->Verlaufsband.Links + z->TarifzonenX + 0.52;
    EXPECT_EQ(zonen[0].Position.y(), z->YPosition(z->Verlaufsband.Oben + z->Bandzeile));
    EXPECT_EQ(zonen[1].Position.y(), z->YPosition(z->Verlaufsband.Oben + 4 * z->Bandzeile));
    EXPECT_EQ(SenkrechteBei(z->XPosition(xZone - 0.2), 0, 6200).size(), 2u);
    // two ring letters at 5 pt beside the circle's centre, one at 8 pt
    const auto a = geraet.TexteMit("A");
    const auto b = geraet.TexteMit("B");
    const auto c = geraet.TexteMit("C");
    ASSERT_EQ(a.size(), 1u) << geraet.AlleTexte();
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(a[0].Pixel, PunkteZuEinheiten(5));
    EXPECT_EQ(b[0].Pixel, PunkteZuEinheiten(5));
    EXPECT_EQ(c[0].Pixel, PunkteZuEinheiten(8));
    EXPECT_LT(a[0].Position.x(), b[0].Position.x());
    EXPECT_LT(a[0].Position.y(), b[0].Position.y());
}

TEST_F(HStPlanVerlaufsbandTest, Format7QuerMitGedrehtenNamen) {
    Zeile(2, {1, 1});
    Zeile(3, {2, 'B'});
    Zeile(4, {'A', 0}).Endpunkt = true;
    auto z = Band(7);
    // the names turned by 60 degrees, one column of 0.5 cm per stop after the lead-in column
    const double q = (5 - 2) * z->LinienwegAbstand;
    for (int i = 0; i < 3; ++i) {
        const std::string name = Haltestellen->GetName(2 + i);
        const auto t = TexteMitTeil(name);
        ASSERT_EQ(t.size(), 1u) << geraet.AlleTexte();
        EXPECT_NEAR(t[0].Winkel, 60, 0.5);
        EXPECT_NEAR(t[0].Position.x(), z->XPosition(z->Verlaufsband.Links + (i + 2) * z->Bandzeile - 0.2), 2);
        EXPECT_NEAR(t[0].Position.y(), z->YPosition(z->Verlaufsband.Oben + z->HaltestellenX + q - 0.05), 2);
    }
    EXPECT_TRUE(TexteMitTeil("Ostend")[0].Fett);
    // way 1 runs as a horizontal line; its stop is a filled circle of 1.6 u
    const double u = z->Bandzeile / 9;
    const double y1 = z->YPosition(z->Verlaufsband.Oben + z->LinienwegX + 0.1425 + q);
    const double t1 = z->Verlaufsband.Links + z->Bandzeile + 0.04;
    const auto kreis = FlaechenUm(z->XPosition(t1 + 4.5 * u), y1);
    ASSERT_FALSE(kreis.empty());
    EXPECT_NEAR(kreis[0].height(), 2 * z->CmZuY(1.6 * u), 2);
    // the early end of way 2 in bold italic 9 pt
    const auto b = geraet.TexteMit("B");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_TRUE(b[0].Fett && b[0].Kursiv);
    EXPECT_EQ(b[0].Pixel, PunkteZuEinheiten(9));
}

TEST_F(HStPlanVerlaufsbandTest, SpaltenkopfJeFormat) {
    Zeile(2, {1});
    Zeile(3, {'A'});
    struct Fall {
        std::int32_t layout;
        std::int32_t darstellung;
        std::vector<std::string> texte;
        std::vector<std::string> nicht;
    };
    ModalAntworter antworter;
    const std::vector<Fall> faelle = {
        {0,
         1,
         {"Bedeutung der Kennzeichen", "Linien-", "weg", "Fahrzeit", "in Minuten", "Preis-", "bereich",
          "Tarifzonen", "Ring", "Haltestellen ab hier"},
         {"Fahrtdauer"}},
        {3, 2, {"Fahrtdauer", "Min./Max."}, {"Fahrzeit"}},
        {1, 1, {"Bedeutung der Fußnoten", "Linienweg und Fahrzeit in Minuten"}, {"Linien-"}},
        {1, 2, {"Linienweg und Fahrtdauer (Min./Max.)"}, {}},
        {6,
         2,
         {"Linienwege und Haltestellen", "Linienweg", "ca. Min.", "Tarif"},
         {"Bedeutung der Kennzeichen"}},
        {5,
         2,
         {"Fahrziele", "Fahrt hält, wenn Buchstabe hinter Abfahrtszeit aufgeführt"},
         {"Bedeutung der Kennzeichen"}},
        {7, 2, {}, {"Bedeutung der Kennzeichen", "Linienweg", "Haltestellen ab hier"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.layout);
        geraet.Texte.clear();
        plan.Einstellungen.FahrzeitDarstellung = f.darstellung;
        Seite(f.layout);
        for (const std::string& t : f.texte)
            EXPECT_EQ(geraet.TexteMit(t).size(), 1u) << t << "\n" << geraet.AlleTexte();
        for (const std::string& t : f.nicht) EXPECT_TRUE(geraet.TexteMit(t).empty()) << t;
    }
}

TEST_F(HStPlanVerlaufsbandTest, GekuerzteSpalteZeigtAuswahl) {
    ModalAntworter antworter;
    for (int i = 0; i < 80; ++i) Zeile(2 + i % 4, {i == 79 ? 'A' : 1});
    Seite(0);
    EXPECT_EQ(geraet.TexteMit("Haltestellen ab hier (Auswahl)").size(), 1u) << geraet.AlleTexte();
    EXPECT_EQ(plan.Kolonne.Count(), 80);  // the timetable's column comes back whole

    geraet.Texte.clear();
    plan.Einstellungen.WeitereHStAlsFussnote = true;
    Seite(6);
    EXPECT_EQ(geraet.TexteMit("Haltestellen ab hier (weitere siehe unten)").size(), 1u) << geraet.AlleTexte();
}

}  // namespace

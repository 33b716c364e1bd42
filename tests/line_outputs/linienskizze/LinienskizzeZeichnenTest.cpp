// Fitting and drawing a line sketch on a recording page: the default extent and its scale bar, a route on
// one vertical, north up, the placement of stop labels (frame edges, levels, no overlaps), the highest
// label level, area labels that show by scale, the city boundary's extent with the white masks, titles and
// the footer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "line_outputs/linienskizze/Linienskizze.h"
#include "line_outputs/linienskizze/SkizzenAusgabe.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// A landscape A4 page at 254 dots per inch (100 dots per cm) with a drawing canvas over it.
class SkSeite {
public:
    SkSeite() : seite(2970, 2100, 254), canvas(&seite, true), enh(&canvas, nullptr) {}
    AufzeichnenderCanvas seite;
    TCanvas canvas;
    TEnhCanvas enh;
};

void SkRoute(TLinienskizze& skizze, std::initializer_list<std::pair<int, int>> punkte, int ebene = 3) {
    auto route = std::make_unique<TPolygon>();
    int nr = skizze.Routen.Count() * 100;
    for (auto [x, y] : punkte) {
        auto p = std::make_unique<TPolygonPunkt>();
        p->Nummer = ++nr;
        p->X = x;
        p->Y = y;
        p->Ebene = ebene;
        p->Radius = SkizzeRadiusHalt;
        route->Add(std::move(p));
    }
    skizze.Routen.Add(std::move(route));
}

TPunktBeschriftung& SkLabel(TLinienskizze& skizze, const std::string& name, int x, int y, int ebene) {
    auto b = std::make_unique<TPunktBeschriftung>();
    b->Nummer = skizze.HStBeschriftungen.Count() + 1;
    b->Name = name;
    b->BildX = x;
    b->BildY = y;
    b->Ebene = ebene;
    b->Radius = SkizzeRadiusHalt;
    skizze.HStBeschriftungen.Add(std::move(b));
    return *skizze.HStBeschriftungen.Items(skizze.HStBeschriftungen.Count() - 1);
}

void SkRahmen(TLinienskizze& s, int l, int o, int r, int u) {
    s.RahmenLinks = l;
    s.RahmenOben = o;
    s.RahmenRechts = r;
    s.RahmenUnten = u;
}

TEST(LinienskizzeAbbilden, LeereSkizzeNimmtDenStandardbereichUndZehnKilometer) {
    TLinienskizze skizze;
    std::int32_t minX, minY, maxX, maxY;
    skizze.AusdehnungBestimmen(minX, minY, maxX, maxY, true, true);
    EXPECT_EQ(minX, SkizzeStandardMinX);
    EXPECT_EQ(maxX, SkizzeStandardMaxX);
    EXPECT_EQ(minY, SkizzeStandardMinY);
    EXPECT_EQ(maxY, SkizzeStandardMaxY);
    skizze.Titel = "Grafischer Linienverlauf";
    SkSeite s;
    LinienskizzeAusgeben(skizze, s.enh, TSkizzenAusgabeArt::Drucker, 29.7, 21.0, 1);
    EXPECT_EQ(skizze.MassstabText, "10 km");
    const std::string texte = s.seite.AlleTexte();
    EXPECT_NE(texte.find("10 km"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Grafischer Linienverlauf"), std::string::npos);
    EXPECT_NE(texte.find("Erstellt mit Quorada 5.4s, www.quorada.example"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Gebietsgrenzen: Beispieldaten"), std::string::npos);
}

TEST(LinienskizzeAbbilden, RoutenAufEinerSenkrechtenBekommen200MeterZentriertNordenOben) {
    TLinienskizze skizze;
    SkRoute(skizze, {{3560000, 5930000}, {3560000, 5935000}});
    std::int32_t minX, minY, maxX, maxY;
    skizze.AusdehnungBestimmen(minX, minY, maxX, maxY, false, false);
    EXPECT_EQ(minX, 3559900);
    EXPECT_EQ(maxX, 3560100);
    EXPECT_EQ(minY, 5930000);
    EXPECT_EQ(maxY, 5935000);
    skizze.Abbilden(100, 200, 1100, 700, 50, 30, minX, minY, maxX, maxY);
    const TPolygonPunkt& sued = *skizze.Routen.Items(0)->Items(0);
    const TPolygonPunkt& nord = *skizze.Routen.Items(0)->Items(1);
    EXPECT_EQ(sued.BildX, 600);
    EXPECT_EQ(nord.BildX, 600);
    EXPECT_LT(nord.BildY, sued.BildY);
    EXPECT_EQ(sued.BildY - nord.BildY, 490);  // the height fits with 2 % to spare
    EXPECT_EQ(skizze.TitelY, 150);
    EXPECT_EQ(skizze.FussY, 730);
    // 200 m across: the scale bar has its least length.
    EXPECT_EQ(skizze.MassstabText, "0,1 km");
}

TEST(LinienskizzeAbbilden, MassstabText) {
    EXPECT_EQ(MassstabTextVonMetern(100), "0,1 km");
    EXPECT_EQ(MassstabTextVonMetern(1000), "1 km");
    EXPECT_EQ(MassstabTextVonMetern(100000), "100 km");
}

class SkizzeLabelPlatzierung : public testing::Test {
protected:
    SkizzeLabelPlatzierung() {
        skizze.Eigenschaften.Stadtgrenze = false;
        s.enh.SetMetricMapping(38, 1);
        s.enh.SetFont("Arial", 0, 8);
        w = s.enh.TextWidth("Markt");
        h = s.enh.TextHeight("Markt");
        d1 = s.enh.CmToUnitsX(0.15);
        SkRahmen(skizze, 10, 10, 1000, 700);
        skizze.TitelY = 5;
        skizze.FussY = 705;
    }
    SkSeite s;
    TLinienskizze skizze;
    int w = 0, h = 0, d1 = 0;
};

TEST_F(SkizzeLabelPlatzierung, AmRechtenRandErstLinksDannDarunter) {
    // The blocker takes the place left of the point at the right edge, one unit above its baseline.
    TPunktBeschriftung& blocker = SkLabel(skizze, "Markt", 1000 - 2 * d1 - w, 498, 1);
    TPunktBeschriftung& links = SkLabel(skizze, "Markt", 995, 300, 2);
    TPunktBeschriftung& unten = SkLabel(skizze, "Markt", 1000 - d1 + d1, 500, 2);
    skizze.Zeichnen(s.enh, true, 1, false);
    ASSERT_TRUE(blocker.Platziert);
    EXPECT_EQ(blocker.PlatziertX, 1000 - d1 - w);
    ASSERT_TRUE(links.Platziert);
    EXPECT_EQ(links.PlatziertX, 995 - d1 - w);
    EXPECT_EQ(links.PlatziertY, 300);
    ASSERT_TRUE(unten.Platziert);
    EXPECT_EQ(unten.PlatziertX, 1000 - d1 - w);
    EXPECT_EQ(unten.PlatziertY, 500 + h);
    EXPECT_EQ(s.seite.TexteMit("Markt").size(), 3u);
}

TEST_F(SkizzeLabelPlatzierung, EbeneEinsZuerstUndKeineUeberlappung) {
    TPunktBeschriftung& normal = SkLabel(skizze, "Markt", 500, 400, 3);
    TPunktBeschriftung& ende = SkLabel(skizze, "Markt", 500, 400, 1);
    skizze.Zeichnen(s.enh, true, 1, false);
    ASSERT_TRUE(ende.Platziert);
    EXPECT_EQ(ende.PlatziertX, 500 + d1);
    ASSERT_TRUE(normal.Platziert);
    EXPECT_EQ(normal.PlatziertX, 500 - d1 - w);
    // A crowd of labels around one point: the placed rectangles never overlap.
    TLinienskizze voll;
    voll.Eigenschaften.Stadtgrenze = false;
    SkRahmen(voll, 10, 10, 1000, 700);
    for (int i = 0; i < 12; ++i) SkLabel(voll, "Markt", 500 + (i % 3) * 7, 400 + (i / 3) * 5, 1 + i % 3);
    voll.Zeichnen(s.enh, true, 1, false);
    int platziert = 0;
    for (int i = 0; i < voll.HStBeschriftungen.Count(); ++i) {
        const TPunktBeschriftung& a = *voll.HStBeschriftungen.Items(i);
        if (!a.Platziert) continue;
        ++platziert;
        for (int k = i + 1; k < voll.HStBeschriftungen.Count(); ++k) {
            const TPunktBeschriftung& b = *voll.HStBeschriftungen.Items(k);
            if (!b.Platziert) continue;
            const bool getrennt = a.PlatziertX + w <= b.PlatziertX || b.PlatziertX + w <= a.PlatziertX ||
                                  a.PlatziertY <= b.PlatziertY - h || b.PlatziertY <= a.PlatziertY - h;
            EXPECT_TRUE(getrennt) << i << " " << k;
        }
    }
    EXPECT_GE(platziert, 3);
    EXPECT_LT(platziert, 12);
}

TEST_F(SkizzeLabelPlatzierung, ZuBreitFuerDenRahmenBleibtUngezeichnet) {
    SkRahmen(skizze, 10, 10, 10 + w / 2, 700);
    TPunktBeschriftung& b = SkLabel(skizze, "Markt", 10 + w / 4, 400, 1);
    skizze.Zeichnen(s.enh, true, 1, false);
    EXPECT_FALSE(b.Platziert);
    EXPECT_TRUE(s.seite.TexteMit("Markt").empty());
}

TEST_F(SkizzeLabelPlatzierung, HoechsteEbeneNullZeichnetNurRoutenkreise) {
    skizze.Eigenschaften.HStAbZOrder = 0;
    SkRoute(skizze, {{3560000, 5930000}, {3561000, 5931000}}, 1);
    skizze.Abbilden(10, 10, 1000, 700, 5, 5, 3559000, 5929000, 3562000, 5932000);
    auto hintergrund = std::make_unique<TPolygonPunkt>();
    hintergrund->X = 3560500;
    hintergrund->Y = 5930500;
    hintergrund->BildX = 500;
    hintergrund->BildY = 300;
    hintergrund->Ebene = 5;
    hintergrund->Radius = SkizzeRadiusHalt;
    skizze.HintergrundHaltestellen.Add(std::move(hintergrund));
    SkLabel(skizze, "Markt", 500, 300, 1);
    skizze.Zeichnen(s.enh, true, 1, false);
    EXPECT_TRUE(s.seite.TexteMit("Markt").empty());
    // Two route circles and nothing else filled (no boundaries: no masks).
    EXPECT_EQ(s.seite.Flaechen.size(), 2u);
    skizze.Eigenschaften.HStAbZOrder = 5;
    AufzeichnenderCanvas zweite(2970, 2100, 254);
    TCanvas c2(&zweite, true);
    TEnhCanvas e2(&c2, nullptr);
    e2.SetMetricMapping(38, 1);
    skizze.Zeichnen(e2, true, 1, false);
    EXPECT_EQ(zweite.Flaechen.size(), 3u);
    EXPECT_EQ(zweite.TexteMit("Markt").size(), 1u);
}

// An area label of 1000 m height for the extent of the route (metres across).
std::string SkBereichsTexte(int breiteMeter) {
    TLinienskizze skizze;
    skizze.Eigenschaften.Stadtgrenze = true;
    SkRoute(skizze, {{3560000, 5930000}, {3560000 + breiteMeter, 5930000 + breiteMeter / 2}});
    auto b = std::make_unique<TBeschriftung>();
    b->XKOOR = 3560000 + breiteMeter / 2;
    b->YKOOR = 5930000;
    b->SIZEM = 1000;
    b->TEXT = "MB";
    skizze.Gebietsbeschriftungen.Add(std::move(b));
    SkSeite s;
    LinienskizzeAusgeben(skizze, s.enh, TSkizzenAusgabeArt::Drucker, 29.7, 21.0, 1);
    return s.seite.TexteMit("MB").empty() ? "versteckt" : "gezeigt";
}

TEST(LinienskizzeZeichnen, BereichsbeschriftungZeigtSichNachMassstab) {
    EXPECT_EQ(SkBereichsTexte(10000), "gezeigt");
    EXPECT_EQ(SkBereichsTexte(100000), "versteckt");
    EXPECT_EQ(SkBereichsTexte(2000), "versteckt");  // larger than 140 pt
}

TEST(LinienskizzeZeichnen, NurStadtgrenzeBestimmtDieAusdehnungUndDieMaskenVerdeckenDenRest) {
    TLinienskizze skizze;
    skizze.Eigenschaften.Stadtgrenze = true;
    skizze.Eigenschaften.GroBraum = false;
    const auto polygon = [&](std::initializer_list<std::pair<int, int>> punkte) {
        auto p = std::make_unique<TPolygon>();
        for (auto [x, y] : punkte) {
            auto q = std::make_unique<TPolygonPunkt>();
            q->X = x;
            q->Y = y;
            p->Add(std::move(q));
        }
        skizze.Grenzen.Add(std::move(p));
    };
    polygon({{3560000, 5930000}, {3570000, 5930000}, {3570000, 5940000}});
    polygon({{3500000, 5900000}, {3600000, 5990000}});
    std::int32_t minX, minY, maxX, maxY;
    skizze.AusdehnungBestimmen(minX, minY, maxX, maxY, true, false);
    EXPECT_EQ(minX, 3560000);
    EXPECT_EQ(maxX, 3570000);
    EXPECT_EQ(maxY, 5940000);
    skizze.AusdehnungBestimmen(minX, minY, maxX, maxY, true, true);
    EXPECT_EQ(minX, 3500000);
    SkSeite s;
    LinienskizzeAusgeben(skizze, s.enh, TSkizzenAusgabeArt::Drucker, 29.7, 21.0, 1);
    // Both polygons are drawn (2 + 1 segments), and four white masks lie around the frame.
    EXPECT_GE(s.seite.Linien.size(), 6u);
    int masken = 0;
    for (const QRectF& r : s.seite.Flaechen) masken += r.left() <= 0.5 || r.top() <= 0.5;
    EXPECT_GE(masken, 3);
    EXPECT_EQ(s.seite.Flaechen.size(), 4u);
}

}  // namespace

// The footer and the scale bar never overprint each other: on the 16 x 12 cm clipboard picture the bar
// leaves the footer's baseline (between the texts is too narrow for it), on a landscape A4 page it keeps
// its place in the middle of the footer. What is drawn is where the layout says.
struct TSkFussFall {
    const char* Name;
    TSkizzenAusgabeArt Art;
    double BreiteCm, HoeheCm;
    int PunkteProCm;  // of the recording page
    bool AufDerFusszeile;
};

class LinienskizzeFusszeile : public ::testing::TestWithParam<TSkFussFall> {};

TEST_P(LinienskizzeFusszeile, MassstabUndFusstexteUeberdeckenSichNicht) {
    const TSkFussFall& fall = GetParam();
    const int breite = static_cast<int>(fall.BreiteCm * fall.PunkteProCm);
    const int hoehe = static_cast<int>(fall.HoeheCm * fall.PunkteProCm);
    AufzeichnenderCanvas seite(breite, hoehe, static_cast<int>(std::lround(fall.PunkteProCm * 2.54)));
    TCanvas canvas(&seite, true);
    TEnhCanvas enh(&canvas, nullptr);
    TLinienskizze skizze;
    LinienskizzeAusgeben(skizze, enh, fall.Art, fall.BreiteCm, fall.HoeheCm, 1);
    ASSERT_EQ(skizze.MassstabText, "10 km");
    const TSkizzenFusszeile l = skizze.FusszeileAnordnen(enh, 1);

    // The two footer texts stay apart, and the bar with its text is clear of both.
    EXPECT_LT(l.LinksEnde, l.RechtsAnfang);
    const bool nebeneinander = l.MassstabLinks > l.LinksEnde && l.MassstabRechts < l.RechtsAnfang;
    const bool darunter = l.MassstabOben > skizze.FussY;
    EXPECT_TRUE(nebeneinander || darunter) << "Maßstab " << l.MassstabLinks << ".." << l.MassstabRechts
                                           << ", Fußtexte bis " << l.LinksEnde << " und ab " << l.RechtsAnfang;
    EXPECT_EQ(l.MassstabGrundlinie == l.Grundlinie, fall.AufDerFusszeile);
    if (fall.AufDerFusszeile) {
        EXPECT_EQ(l.MassstabMitte, std::lround(skizze.RahmenLinks + (skizze.RahmenRechts - skizze.RahmenLinks) / 2.0));
    }
    // The bar stays inside the drawing area.
    EXPECT_GE(l.MassstabLinks, 0);
    EXPECT_LE(l.MassstabRechts, enh.CmToUnitsX(fall.BreiteCm));
    EXPECT_LT(l.MassstabGrundlinie, enh.CmToUnitsY(fall.HoeheCm));

    // Drawn where laid out (the page counts in its own points, the drawing in units of 38 or 100 per cm).
    const double faktor = fall.PunkteProCm / static_cast<double>(SkizzenAusgabe(fall.Art).EinheitenProCm);
    const auto texte = seite.TexteMit("  10 km");
    ASSERT_EQ(texte.size(), 1u) << seite.AlleTexte();
    EXPECT_NEAR(texte[0].Position.x(), (l.MassstabMitte + skizze.MassstabLaenge / 2) * faktor, 2 * faktor);
    EXPECT_NEAR(texte[0].Position.y(), l.MassstabGrundlinie * faktor, 2 * faktor);
    const auto quelle = seite.TexteMit(SkizzeGrenzenQuelle);
    ASSERT_EQ(quelle.size(), 1u);
    EXPECT_NEAR(quelle[0].Position.x(), l.RechtsAnfang * faktor, 2 * faktor);
    EXPECT_NEAR(quelle[0].Position.y(), l.Grundlinie * faktor, 2 * faktor);
}

INSTANTIATE_TEST_SUITE_P(Ausgaben, LinienskizzeFusszeile,
                         ::testing::Values(TSkFussFall{"Zwischenablage", TSkizzenAusgabeArt::Zwischenablage, 16,
                                                       12, 100, false},
                                           TSkFussFall{"DruckerA4quer", TSkizzenAusgabeArt::Drucker, 29.7, 21.0,
                                                       100, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

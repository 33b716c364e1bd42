// The head of a drawn stop timetable on a recording canvas: the line number and its size, the title with
// the stop and the destinations (two lines and dropped names in the regional format), the request-stop
// sign, the hint line, the validity texts, the colour switch of formats 0, 1 and 4, the page height of
// pre-printed forms, the route column that comes back after the drawing, and the night-bus plan.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanNachtBusBild.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/stop_timetables/HStPlanZeichenTestHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/NachtBusNetzDateien.h"

namespace {

class HStPlanKopfTest : public HStPlanZeichenTest {
protected:
    HStPlanKopfTest() {
        Haltestelle(0, "!", "");
        Haltestelle(1, "Nordstadt, Markt", "");
        Haltestelle(2, "Südheim Bahnhof", "Südheim");
        Haltestelle(3, "Westdorf, Kirche", "");
        Haltestelle(4, "S-Nordstadt", "");
        Haltestelle(5, "Nordstadt", "");
        plan.HStNummer = 1;
        plan.Ziele.Add(2);
        plan.Ziele.Add(3);
        plan.Gultigkeit = "2026";
        plan.GultigVon = DatumKodieren(2025, 12, 14);
        plan.GultigBis = DatumKodieren(2026, 12, 12);
        plan.Einstellungen.Farben.Hervorhebungen = true;
    }

    static void Haltestelle(int nummer, const std::string& name, const std::string& ziel) {
        HaltestelleAnlegen(nummer, name).Zielname = ziel;
    }
};

TEST_F(HStPlanKopfTest, ZuBreiteLiniennummerMit50Punkt) {
    struct Fall {
        std::int32_t layout;
        std::string nummer;
        double punkte;
    };
    const std::vector<Fall> faelle = {
        {0, "7", 62}, {1, "7", 62}, {4, "7", 62}, {0, "1234", 50}, {1, "1234", 50}, {4, "1234", 50},
    };
    for (const Fall& f : faelle) {
        geraet.Texte.clear();
        plan.ExtLinie = f.nummer;
        auto z = Seite(f.layout);
        const auto texte = geraet.TexteMit(f.nummer);
        ASSERT_EQ(texte.size(), 1u) << f.layout << " " << f.nummer;
        EXPECT_EQ(texte[0].Pixel, PunkteZuEinheiten(f.punkte)) << f.layout << " " << f.nummer;
        EXPECT_TRUE(texte[0].Fett);
        // centred on the line block, on its baseline 1.95 cm below the top
        EXPECT_EQ(texte[0].Position.y(), z->YPosition(1.95));
        EXPECT_GT(texte[0].Position.x(), z->XPosition(0));
    }
}

TEST_F(HStPlanKopfTest, PapierformatSkaliertSchriftenUndLagen) {
    // On A6 every font and length is half, on A5 0.7071 of the A4 value; the screen ignores the paper.
    struct Fall {
        std::int32_t papier;
        bool bildschirm;
        double faktor;
    };
    for (const Fall& f : std::vector<Fall>{{THStPlanEinstellungen::PapierA6Hoch, false, 0.5},
                                           {THStPlanEinstellungen::PapierA5Hoch, false, 0.7071},
                                           {THStPlanEinstellungen::PapierA4Hoch, false, 1.0},
                                           {THStPlanEinstellungen::PapierA6Hoch, true, 1.0}}) {
        geraet.Texte.clear();
        enh.SetMetricMapping(HStPlanEinheitenProCm, 1.0);  // the drawing multiplies the font scale
        plan.ExtLinie = "7";
        plan.Einstellungen.PapierFormat = f.papier;
        plan.Einstellungen.Layout = 0;
        THStPlanZeichnung z(enh, plan.Einstellungen, &plan, f.bildschirm, 0, 0, 19.69, 29.7, 1);
        z.Zeichnen();
        const auto texte = geraet.TexteMit("7");
        ASSERT_EQ(texte.size(), 1u) << geraet.AlleTexte();
        EXPECT_EQ(texte[0].Pixel,
                  static_cast<int>(std::lround(HStPlanEinheitenProCm * f.faktor * 62 * 2.54 / 72)))
            << f.papier;
        EXPECT_EQ(texte[0].Position.y(), static_cast<int>(std::trunc(f.faktor * 1.95 * 200))) << f.papier;
    }
}

TEST_F(HStPlanKopfTest, BedarfshaltestelleUndHaltepunktImTitel) {
    plan.HStFlags = 2;
    auto z = Seite(0);
    // The title's line (the footer names the stop too, below the tables).
    auto standort = TexteMitTeil("Nordstadt, Markt");
    std::erase_if(standort, [&z](const TAufgezeichneterText& t) {
        return t.Position.y() > z->YPosition(z->Titelblock.Unten());
    });
    ASSERT_EQ(standort.size(), 1u) << geraet.AlleTexte();
    EXPECT_EQ(standort[0].Text, "Nordstadt, Markt \xD7");
    EXPECT_TRUE(standort[0].Fett);
    EXPECT_EQ(geraet.TexteMit("Abfahrten ab").size(), 1u);
    EXPECT_EQ(geraet.TexteMit("Richtung").size(), 1u);
    // the last two destinations, the first by its destination name
    EXPECT_EQ(plan.ZielText, "Südheim / Westdorf, Kirche");

    geraet.Texte.clear();
    plan.HStFlags = 0;
    plan.Haltepunkt = 'B';
    Seite(0);
    EXPECT_EQ(TexteMitTeil("Nordstadt, Markt").at(0).Text.find("\xD7"), std::string::npos);
    EXPECT_FALSE(plan.HaltepunktText.empty());
}

TEST_F(HStPlanKopfTest, MehrereHaltepunkteImHinweis) {
    plan.MehrereHaltepunkte = true;
    auto z = Seite(0);
    const auto hinweis = geraet.TexteMit("Achtung: Abfahrten eventuell an unterschiedlichen Haltepunkten!");
    ASSERT_EQ(hinweis.size(), 1u) << geraet.AlleTexte();
    EXPECT_EQ(hinweis[0].Position.y(), z->YPosition(z->Titelblock.Unten() - 0.05));

    geraet.Texte.clear();
    plan.MehrereHaltepunkte = false;
    plan.KHinweise.Add("Umleitung wegen Bauarbeiten");
    Seite(6);
    EXPECT_EQ(geraet.TexteMit("Umleitung wegen Bauarbeiten").size(), 1u) << geraet.AlleTexte();
    EXPECT_EQ(plan.KHinweisImKopf, 1);
}

TEST_F(HStPlanKopfTest, GueltigkeitNachArt) {
    struct Fall {
        std::int32_t layout;
        std::int32_t art;
        bool mitDatum;
        std::vector<std::string> texte;
    };
    const std::vector<Fall> faelle = {
        {3,
         THStPlanEinstellungen::GZeitAutomatischVonBis,
         true,
         {"Jahresfahrplan: 14.12.2025 bis 12.12.2026"}},
        {3, THStPlanEinstellungen::GZeitAutomatischVonBis, false, {"Jahresfahrplan: 2026"}},
        {0,
         THStPlanEinstellungen::GZeitAutomatischVonBis,
         true,
         {"Jahresfahrplan", "14.12.2025", "bis 12.12.2026"}},
        {6,
         THStPlanEinstellungen::GZeitAutomatischVonBis,
         true,
         {"Jahresfahrplan", "14.12.2025", "bis 12.12.2026"}},
        {3, THStPlanEinstellungen::GZeitAutomatischAb, true, {"Gültig ab 14.12.2025"}},
        {3, THStPlanEinstellungen::GZeitAutomatischAb, false, {"Gültig ab 2026"}},
        {3, THStPlanEinstellungen::GZeitVonBis, true, {"Gültig vom 01.03.2026 bis 31.03.2026"}},
        {3, THStPlanEinstellungen::GZeitAbDatum, true, {"Gültig ab 01.03.2026"}},
        {3, THStPlanEinstellungen::GZeitFreierText, true, {"Sommerferien"}},
        {2, THStPlanEinstellungen::GZeitFreierText, true, {"Sommerferien"}},
        {7, THStPlanEinstellungen::GZeitAbDatum, true, {"Gültig ab 01.03.2026"}},
    };
    for (const Fall& f : faelle) {
        geraet.Texte.clear();
        plan.Einstellungen.GZeitArt = f.art;
        plan.Einstellungen.GZeitVonBisVon = DatumKodieren(2026, 3, 1);
        plan.Einstellungen.GZeitVonBisBis = DatumKodieren(2026, 3, 31);
        plan.Einstellungen.GZeitAb = DatumKodieren(2026, 3, 1);
        plan.Einstellungen.GZeitFrei = "Sommerferien";
        plan.GultigVon = f.mitDatum ? DatumKodieren(2025, 12, 14) : 0;
        plan.GultigBis = f.mitDatum ? DatumKodieren(2026, 12, 12) : 0;
        Seite(f.layout);
        for (const std::string& t : f.texte)
            EXPECT_EQ(geraet.TexteMit(t).size(), 1u)
                << "Format " << f.layout << " Art " << f.art << ": " << t << " in " << geraet.AlleTexte();
    }
    // A single date range prints one day.
    geraet.Texte.clear();
    plan.Einstellungen.GZeitArt = THStPlanEinstellungen::GZeitVonBis;
    plan.Einstellungen.GZeitVonBisBis = plan.Einstellungen.GZeitVonBisVon;
    Seite(3);
    EXPECT_EQ(geraet.TexteMit("Gültig am 01.03.2026").size(), 1u) << geraet.AlleTexte();
}

TEST_F(HStPlanKopfTest, ZieleImRegionalformatMitDoppeltenNamen) {
    // A destination that is its predecessor in a fuller form ("S-Nordstadt" after "Nordstadt") takes its
    // place; the plain form after the fuller one is left out; a name already shown is not repeated.
    plan.Einstellungen.NurOrteImKopf = false;
    const std::string t = " " + SonderzeichenText(254) + " ";
    struct Fall {
        std::vector<int> ziele;
        std::string text;
    };
    const std::vector<Fall> faelle = {
        {{3, 5, 4}, "Westdorf, Kirche" + t + "S-Nordstadt"},
        {{3, 4, 5}, "Westdorf, Kirche" + t + "S-Nordstadt"},
        {{3, 2, 3}, "Westdorf, Kirche" + t + "Südheim"},
        {{5, 3, 4}, "Nordstadt" + t + "Westdorf, Kirche" + t + "S-Nordstadt"},
    };
    for (const Fall& f : faelle) {
        plan.Ziele.Clear();
        for (int hst : f.ziele) plan.Ziele.Add(hst);
        Seite(5);
        EXPECT_EQ(plan.ZielText, f.text);
    }
    // With places only, stops of other places show their place.
    plan.Einstellungen.NurOrteImKopf = true;
    plan.Ziele.Clear();
    for (int hst : {2, 3}) plan.Ziele.Add(hst);
    Seite(6);
    EXPECT_EQ(plan.ZielText, "Südheim" + t + "Westdorf");
}

TEST_F(HStPlanKopfTest, LangeZieleAufZweiZeilenUndUnpassendeFallenWeg) {
    // Three names that each take well over half of the title at the reduced size: the first stays on line 1,
    // the second does not fit beside it or beside the third and is dropped, the third goes to line 2.
    plan.Einstellungen.NurOrteImKopf = false;
    auto probe =
        std::make_unique<THStPlanZeichnung>(enh, plan.Einstellungen, &plan, false, 0, 0, 19.69, 29.7, 1);
    probe->FormatSetzen(5, false, false, 0, 0);
    const int titel = probe->CmZuX(probe->Titelblock.Breite);
    enh.SetFont(plan.Einstellungen.Schriften.SchmaleSchriftart, fsBold, 16);
    const auto langerName = [&](const std::string& anfang) {
        std::string n = anfang;
        while (enh.EnhTextWidth(n) < titel * 6 / 10) n += "x";
        return n;
    };
    const std::string a = langerName("Altdorf "), b = langerName("Buchheim "), c = langerName("Celle ");
    Haltestelle(6, a, "");
    Haltestelle(7, b, "");
    Haltestelle(8, c, "");
    plan.Ziele.Clear();
    for (int hst : {6, 7, 8}) plan.Ziele.Add(hst);
    auto z = Seite(5);
    const auto zeile1 = TexteMitTeil("Altdorf");
    const auto zeile2 = TexteMitTeil("Celle");
    ASSERT_EQ(zeile1.size(), 1u) << geraet.AlleTexte();
    ASSERT_EQ(zeile2.size(), 1u) << geraet.AlleTexte();
    EXPECT_TRUE(TexteMitTeil("Buchheim").empty());
    EXPECT_EQ(zeile1[0].Position.y(), z->YPosition(z->Titelblock.Oben + 0.95));
    EXPECT_EQ(zeile2[0].Position.y(), z->YPosition(z->Titelblock.Oben + 1.5));
    EXPECT_EQ(zeile1[0].Pixel, PunkteZuEinheiten(16));  // the reduced size
}

TEST_F(HStPlanKopfTest, SchwarzweissInDenFormaten014) {
    struct Fall {
        std::int32_t layout;
        bool farbig;
    };
    for (const Fall& f : std::vector<Fall>{
             {0, false}, {1, false}, {4, false}, {2, true}, {3, true}, {5, true}, {6, true}, {7, true}}) {
        plan.Einstellungen.Farben.Farbig = true;
        Seite(f.layout);
        EXPECT_EQ(plan.Einstellungen.Farben.Farbig, f.farbig) << "Format " << f.layout;
    }
}

TEST_F(HStPlanKopfTest, VordruckHatDieHoeheDesFormulars) {
    struct Fall {
        std::int32_t layout;
        bool vordruck;
        double hoehe;
    };
    for (const Fall& f : std::vector<Fall>{{5, true, 28.05},
                                           {6, true, 28.05},
                                           {7, true, 28.05},
                                           {6, false, 29.7},
                                           {4, true, 29.7},
                                           {0, true, 29.7}}) {
        plan.Einstellungen.AufVordruck = f.vordruck;
        auto z = Seite(f.layout);
        EXPECT_DOUBLE_EQ(z->Hoehe, f.hoehe) << "Format " << f.layout;
        if (f.layout == 6) {
            EXPECT_DOUBLE_EQ(z->Fusszeile.Oben, f.hoehe - 0.35);
        }
    }
}

// A route column of n rows for stops 1..n, one way.
void KolonneFullen(TKolonne& k, int n) {
    for (int i = 1; i <= n; ++i) {
        auto z = std::make_unique<TKolonnenzeile>();
        z->HStNummer = i;
        z->Linienweg[1] = 1;
        k.Add(std::move(z));
    }
}

TEST_F(HStPlanKopfTest, VerlaufsspalteKommtZurueck) {
    KolonneFullen(plan.Kolonne, 80);
    Seite(0);
    EXPECT_EQ(plan.Kolonne.Count(), 80);
    EXPECT_FALSE(plan.Kolonne.Gekurzt);
    EXPECT_FALSE(plan.WeitereHaltestellen.Count() == 0);  // the drawing's shortening lists the dropped stops
}

TEST_F(HStPlanKopfTest, VerlaufsspalteKommtAuchNachEinemFehlerZurueck) {
    // A night-bus line whose network picture cannot be drawn: the error message is the last step that runs
    // after the column was thinned; the answer raises, as an error of an area would.
    KolonneFullen(plan.Kolonne, 80);
    plan.NachtBus = true;
    plan.Einstellungen.NachtBusNetzplan = true;
    auto rec = std::make_unique<TQDSHStPlanNachtBusNetzDatei>(0, HStPlanNachtBusNetzDateien);
    rec->LINIE = "510";
    rec->NETZBMPSW = "..\\netz.bmp";
    HStPlanNachtBusNetzDateien->Add(std::move(rec));
    ModalAntworter antworter([](TModalAnfrage&) -> int { throw std::runtime_error("Abbruch im Bereich"); });
    EXPECT_THROW(Seite(0), std::runtime_error);
    EXPECT_EQ(plan.Kolonne.Count(), 80);
}

TEST(HStPlanNachtBusBild, NamenAusserhalbDesDatenordnersWerdenAbgelehnt) {
    struct Fall {
        std::string name;
        bool erlaubt;
    };
    const std::vector<Fall> faelle = {
        {"NACHTNETZ.BMP", true}, {"netze\\n1.bmp", true},       {"a..b.bmp", true},
        {"..\\n1.bmp", false},   {"netze/../../n1.bmp", false}, {"\\tmp\\n1.bmp", false},
        {"/etc/passwd", false},  {"C:\\Bilder\\n1.bmp", false}, {"..", false},
    };
    for (const Fall& f : faelle) {
        const std::string grund = NachtBusBildNameFehler(f.name);
        EXPECT_EQ(grund.empty(), f.erlaubt) << f.name;
        if (!f.erlaubt) {
            EXPECT_NE(grund.find(f.name), std::string::npos) << grund;
            EXPECT_THROW(NachtBusBildLaden("DATA\\", f.name), EQdException) << f.name;
        }
    }
}

TEST_F(HStPlanKopfTest, NachtBusNetzplanMitAbgelehntemNamenZeichnetNichtsUndMeldet) {
    TempOrdner ordner;
    const std::string altesVerzeichnis = ProgrammVerzeichnis;
    ProgrammVerzeichnis = ordner.Text();
    ErweiterteEinstellungen->DATPath = "DATA\\";
    // A picture one folder up from the data folder: it must not be read.
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::black);
    std::filesystem::create_directories(ordner.Pfad() / "DATA");
    ASSERT_TRUE(bild.save(QString::fromStdString((ordner.Pfad() / "netz.bmp").string()), "BMP"));
    auto rec = std::make_unique<TQDSHStPlanNachtBusNetzDatei>(0, HStPlanNachtBusNetzDateien);
    rec->LINIE = "510";
    rec->NETZBMPSW = "..\\netz.bmp";
    HStPlanNachtBusNetzDateien->Add(std::move(rec));
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&meldungen](TModalAnfrage& a) {
        meldungen.push_back(a.Text);
        return static_cast<int>(mrOk);
    });
    plan.Einstellungen.Layout = 0;
    plan.Einstellungen.Farben.Farbig = false;  // the black-and-white picture
    auto z = std::make_unique<THStPlanZeichnung>(enh, plan.Einstellungen, &plan, false, 0, 0, 19.69, 29.7, 1);
    z->FormatSetzen(0, true, false, 0, 0);
    z->NachtBusNetzplanZeichnen(z->NachtBusPlanBereich);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(
        meldungen[0].rfind("Beim Zeichnen des NachtBus-Netzplans ist folgender Fehler aufgetreten:\r\r", 0),
        0u);
    EXPECT_NE(meldungen[0].find("..\\netz.bmp"), std::string::npos);
    EXPECT_NE(meldungen[0].find("Wenn dieser Fehler öfter auftritt"), std::string::npos);
    EXPECT_TRUE(geraet.Linien.empty());  // no frame: nothing drawn

    // The same picture inside the data folder is drawn and framed.
    meldungen.clear();
    ASSERT_TRUE(bild.save(QString::fromStdString((ordner.Pfad() / "DATA" / "netz.bmp").string()), "BMP"));
    HStPlanNachtBusNetzDateien->Items(0)->NETZBMPSW = "netz.bmp";
    z->NachtBusNetzplanZeichnen(z->NachtBusPlanBereich);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(geraet.Linien.size(), 4u);
    ProgrammVerzeichnis = altesVerzeichnis;
}

}  // namespace

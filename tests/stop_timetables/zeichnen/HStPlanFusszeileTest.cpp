// The edges of a drawn stop timetable: the footer's stop identifier, direction tag, data date and the
// placing of the version text, the single line of the 2022 forms, the logos by anchor and their messages,
// the imprint lines set smaller, the credit, the reading guide, and the stickers and pictures of the hint
// file (a picture keeps its aspect; missing, damaged and outside files are skipped).
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Webadressen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/stop_timetables/HStPlanZeichenTestHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

class HStPlanRandTest : public HStPlanZeichenTest {
protected:
    // The program directory points to a temporary folder with DATA and LFP subfolders, so picture
    // and index lookups stay inside it. The clock is fixed so the printed time is predictable, and
    // the destructor restores both the clock and the directory.
    HStPlanRandTest() {
        altesVerzeichnis = ProgrammVerzeichnis;
        ProgrammVerzeichnis = ordner.Text();
        ErweiterteEinstellungen->DATPath = "DATA\\";
        ErweiterteEinstellungen->LFPPath = "LFP\\";
        std::filesystem::create_directories(ordner.Pfad() / "DATA");
        std::filesystem::create_directories(ordner.Pfad() / "LFP");
        // Stops 0–41 are created before stop 42; halt42 keeps a pointer to the last one so a test
        // can give it an identifier later. The footer tests expect "N0042" for it while it has
        // none.
        for (int i = 0; i < 42; ++i) HaltestelleAnlegen(i, i == 0 ? "!" : "Nordstadt, Markt");
        halt42 = &HaltestelleAnlegen(42, "Nordstadt, Markt");
        plan.HStNummer = 42;
        plan.Gultigkeit = "2026";
        // The logo settings are cleared, so no logo is configured unless a test sets one.
        plan.Einstellungen.LogoLinks = "";
        plan.Einstellungen.LogoRechts = "";
        plan.Einstellungen.LogoInfo = "";
        // UhrSetzen returns the previous clock function, which the destructor puts back.
        altesUhr = UhrSetzen([] { return DatumKodieren(2026, 12, 13) + ZeitKodieren(10, 5); });
    }
    ~HStPlanRandTest() override {
        UhrSetzen(altesUhr);
        ProgrammVerzeichnis = altesVerzeichnis;
    }

    // The geometry of the layout set on a canvas (this fixture's recording one or a picture page).
    std::unique_ptr<THStPlanZeichnung> Zeichnung(TEnhCanvas& leinwand, std::int32_t layout) {
        // Baseline alignment makes each recorded text position a baseline, which the tests compare
        // with YPosition results.
        leinwand.SetMetricMapping(HStPlanEinheitenProCm, 1.0);
        leinwand.SetTextAlign(TA_BASELINE);
        plan.Einstellungen.Layout = layout;
        // This is a page of 19.69 × 29.7 cm at the origin.
        auto z = std::make_unique<THStPlanZeichnung>(leinwand, plan.Einstellungen, &plan, false, 0, 0, 19.69,
                                                     29.7, 1);
        // The layout format is applied after construction and before any area is drawn.
        z->FormatSetzen(layout, false, false, 1.0, 1.0);
        return z;
    }

    // One area alone on the recording canvas: the footer or the logo strip.
    std::unique_ptr<THStPlanZeichnung> Allein(std::int32_t layout, void (THStPlanZeichnung::*bereich)()) {
        // Only texts and lines are cleared, so each call sees just the texts and lines of the one
        // area it draws; filled areas are not reset here.
        geraet.Texte.clear();
        geraet.Linien.clear();
        auto z = Zeichnung(enh, layout);
        ((*z).*bereich)();
        return z;
    }
    std::unique_ptr<THStPlanZeichnung> Fusszeile(std::int32_t layout) {
        return Allein(layout, &THStPlanZeichnung::FusszeileZeichnen);
    }
    std::unique_ptr<THStPlanZeichnung> Logos(std::int32_t layout) {
        return Allein(layout, &THStPlanZeichnung::LogosZeichnen);
    }

    void BildSchreiben(const std::string& name, int breite, int hoehe) {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        bild.fill(Qt::red);
        // A failed save stops only this helper; the calling test continues.
        ASSERT_TRUE(bild.save(QString::fromStdString((ordner.Pfad() / "DATA" / name).string())));
    }

    TempOrdner ordner;
    THaltestelle* halt42 = nullptr;
    std::string altesVerzeichnis;
    TUhrFunktion altesUhr;
};

// A white page of 508 dpi (one pixel per drawing unit) for what the recording canvas does not keep.
struct TBildSeite {
    // 20000 dots per metre is 508 dpi, or 200 pixels per cm, so the default 4000 × 6000 pixels
    // cover 20 × 30 cm, enough for the 19.69 × 29.7 cm page.
    explicit TBildSeite(int breite = 4000, int hoehe = 6000) : bild(breite, hoehe, QImage::Format_RGB32) {
        bild.fill(Qt::white);
        bild.setDotsPerMeterX(20000);
        bild.setDotsPerMeterY(20000);
        leinwand = std::make_unique<TCanvas>(&bild);
        enh = std::make_unique<TEnhCanvas>(leinwand.get());
    }
    // The canvas is ended before the members go away; they are destroyed in reverse order (enh,
    // leinwand, bild), so the image outlives both canvases.
    ~TBildSeite() { leinwand->End(); }
    // The bounds of everything not white.
    QRect Bedeckt() const {
        // This starts as an empty QRect and stays empty if every pixel is white;
        // KeinLogoUndFehlendeRessource relies on that.
        QRect r;
        for (int y = 0; y < bild.height(); ++y) {
            const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
            for (int x = 0; x < bild.width(); ++x)
                if (zeile[x] != qRgb(255, 255, 255)) r = r.united(QRect(x, y, 1, 1));
        }
        return r;
    }
    QImage bild;
    std::unique_ptr<TCanvas> leinwand;
    std::unique_ptr<TEnhCanvas> enh;
};

TEST_F(HStPlanRandTest, HaltestellenkennungUndRichtung) {
    struct Fall {
        std::string linie;
        std::string richtung;
    };
    // The expected direction tags are Ri1 for "510H" and for a bare "510", and Ri2 for "510R".
    for (const Fall& f : std::vector<Fall>{{"510H", "Ri1"}, {"510", "Ri1"}, {"510R", "Ri2"}}) {
        plan.LinieMitRichtung = f.linie;
        // Layouts 0, 2, 3 and 4 draw each footer item as its own text.
        for (std::int32_t layout : {0, 2, 3, 4}) {
            auto z = Fusszeile(layout);
            EXPECT_EQ(geraet.TexteMit("N0042").size(), 1u) << layout << " " << geraet.AlleTexte();
            ASSERT_EQ(geraet.TexteMit(f.richtung).size(), 1u) << f.linie << " " << layout;
            EXPECT_EQ(geraet.TexteMit("Angaben ohne Gewähr").size(), 1u);
            EXPECT_EQ(geraet.TexteMit("Fpl. 2026").size(), 1u);
        }
        // Layouts 5 and 6 join the direction and the stop identifier into one text, so the test
        // searches the joined string instead.
        for (std::int32_t layout : {5, 6}) {
            Fusszeile(layout);
            EXPECT_NE(geraet.AlleTexte().find(" \xB7 " + f.richtung + " \xB7 N0042"), std::string::npos)
                << geraet.AlleTexte();
        }
    }
    // A stop with an identifier shows it instead.
    halt42->HStID = "de:05334:42";
    Fusszeile(0);
    EXPECT_EQ(geraet.TexteMit("de:05334:42").size(), 1u) << geraet.AlleTexte();
}

TEST_F(HStPlanRandTest, StandortzeileDerFormate1Und7) {
    // With this flag the stop name is drawn with the trailing \xD7 mark in both layouts below.
    plan.HStFlags = 2;  // request stop
    auto z = Fusszeile(7);
    EXPECT_EQ(geraet.AlleTexte(), "Standort:  |Nordstadt, Markt \xD7|") << geraet.AlleTexte();
    EXPECT_TRUE(geraet.TexteMit("Nordstadt, Markt \xD7")[0].Fett);
    // In layout 7 the baseline sits three quarters of the way down the footer.
    EXPECT_EQ(geraet.Texte[0].Position.y(), z->YPosition(z->Fusszeile.Oben + 0.75 * z->Fusszeile.Hoehe));

    z = Fusszeile(1);
    ASSERT_EQ(geraet.Texte.size(), 2u) << geraet.AlleTexte();
    EXPECT_EQ(geraet.Texte[0].Text, "Abfahrten ab  ");
    EXPECT_EQ(geraet.Texte[1].Text, "Nordstadt, Markt \xD7");
    // In layout 1 the baseline sits 0.15 cm above the footer's bottom.
    EXPECT_EQ(geraet.Texte[0].Position.y(), z->YPosition(z->Fusszeile.Unten() - 0.15));
    // centred: as much room on the left as on the right
    enh.SetFont(plan.Einstellungen.Schriften.StandardSchriftart, 0, 14);
    const double ende = geraet.Texte[1].Position.x() + enh.TextWidth(geraet.Texte[1].Text);
    EXPECT_NEAR(geraet.Texte[0].Position.x() - z->XPosition(0), z->XPosition(z->Fusszeile.Rechts()) - ende,
                3);
}

TEST_F(HStPlanRandTest, DatenstandAusDemIndexDesGesamtfahrplans) {
    // With no index file the data date shows as zeros, followed by the fixed clock's time.
    Fusszeile(0);
    EXPECT_EQ(geraet.TexteMit("00.00.00 00:00 / 13.12.26 10:05").size(), 1u) << geraet.AlleTexte();

    const QString index = QString::fromStdString((ordner.Pfad() / "LFP" / "ALLE-LFP.IND").string());
    QFile datei(index);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("x");
    datei.close();
    // The file is reopened because setFileTime needs an open file; the write before it ensures the
    // file exists.
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    ASSERT_TRUE(
        datei.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(7, 8)), QFileDevice::FileModificationTime));
    datei.close();
    Fusszeile(0);
    EXPECT_EQ(geraet.TexteMit("05.03.26 07:08 / 13.12.26 10:05").size(), 1u) << geraet.AlleTexte();
    // Layout 6 joins the data date, the print time and plan.Gultigkeit into a single text.
    Fusszeile(6);
    EXPECT_EQ(geraet.TexteMit("05.03.26 07:08 \xB7 13.12.26 10:05 \xB7 2026").size(), 1u)
        << geraet.AlleTexte();
}

TEST_F(HStPlanRandTest, VersionUndGewaehrMitGleichenAbstaenden) {
    for (std::int32_t layout : {5, 6}) {
        // The widths are measured with the narrow font at size 9. Each gap is start minus the
        // previous text's end, and both gaps must match within 3 units. The stop line must follow
        // at the same gap, and the data line starts at the footer's left edge, XPosition(0).
        auto z = Fusszeile(layout);
        // Four texts on one baseline: data line, version, "Angaben ohne Gewähr", stop line; the gaps
        // between them are equal.
        const auto version = geraet.TexteMit("Quorada 5.4s");
        const auto gewaehr = geraet.TexteMit("Angaben ohne Gewähr");
        const auto daten = geraet.TexteMit("00.00.00 00:00 \xB7 13.12.26 10:05 \xB7 2026");
        ASSERT_EQ(version.size(), 1u) << geraet.AlleTexte();
        ASSERT_EQ(gewaehr.size(), 1u);
        ASSERT_EQ(daten.size(), 1u);
        enh.SetFont(plan.Einstellungen.Schriften.SchmaleSchriftart, 0, 9);
        const double dEnde = daten[0].Position.x() + enh.TextWidth(daten[0].Text);
        const double vEnde = version[0].Position.x() + enh.TextWidth("Quorada 5.4s");
        const double gEnde = gewaehr[0].Position.x() + enh.TextWidth("Angaben ohne Gewähr");
        const double luecke1 = version[0].Position.x() - dEnde;
        const double luecke2 = gewaehr[0].Position.x() - vEnde;
        EXPECT_GT(luecke1, 0);
        EXPECT_NEAR(luecke1, luecke2, 3) << layout;
        const auto halt = std::find_if(geraet.Texte.begin(), geraet.Texte.end(),
                                       [](const auto& t) { return t.Text.rfind("Nordstadt", 0) == 0; });
        ASSERT_NE(halt, geraet.Texte.end()) << geraet.AlleTexte();
        EXPECT_NEAR(halt->Position.x() - gEnde, luecke1, 3) << layout;
        EXPECT_EQ(daten[0].Position.x(), z->XPosition(0));
    }
}

TEST_F(HStPlanRandTest, Fehldruck2022AufVordruckEineZeileUndNurObereLinie) {
    // On the pre-printed form with the 2022 flag, the footer is one text at the left edge that
    // ends with the validity year, and the version text is absent.
    plan.Einstellungen.AufVordruck = true;
    plan.Einstellungen.Fehldruck2022 = true;
    for (std::int32_t layout : {5, 6}) {
        auto z = Fusszeile(layout);
        ASSERT_EQ(geraet.Texte.size(), 1u) << geraet.AlleTexte();
        const std::string& zeile = geraet.Texte[0].Text;
        EXPECT_EQ(zeile.substr(zeile.size() - 4), "2026");
        EXPECT_EQ(geraet.Texte[0].Position.x(), z->XPosition(0));
        EXPECT_EQ(geraet.AlleTexte().find("Quorada"), std::string::npos);

        z = Logos(layout);
        // Line ends are compared as exact integers, so a strip line counts only if it is
        // horizontal at exactly the strip's top or bottom.
        const int oben = z->YPosition(z->Logoleiste.Oben), unten = z->YPosition(z->Logoleiste.Unten());
        int obere = 0, untere = 0;
        for (const QLineF& l : geraet.Linien) {
            obere += l.y1() == oben && l.y2() == oben;
            untere += l.y1() == unten && l.y2() == unten;
        }
        EXPECT_EQ(obere, 1) << layout;
        EXPECT_EQ(untere, 0) << layout;
    }
    // Without the 2022 flag the strip has both lines.
    plan.Einstellungen.Fehldruck2022 = false;
    auto z = Logos(5);
    const int unten = z->YPosition(z->Logoleiste.Unten());
    EXPECT_TRUE(std::any_of(geraet.Linien.begin(), geraet.Linien.end(),
                            [unten](const QLineF& l) { return l.y1() == unten && l.y2() == unten; }));
}

TEST_F(HStPlanRandTest, LogoNachAnkerUndHoehe) {
    struct Fall {
        int anker;
        int dx;  // in widths / 2
        bool unten;
    };
    // The cases show how the anchor places the logo. 0 and the unknown 99 put its left edge at x
    // and its top at y. 2 puts its right edge at x (dx −2 half widths), and 6 centres it (dx −1).
    // Adding 8 moves the logo above y, and adding 16 changes nothing.
    const std::vector<Fall> faelle = {{0, 0, false},  {2, -2, false}, {6, -1, false}, {8, 0, true},
                                      {24, 0, true},  {10, -2, true}, {26, -2, true}, {14, -1, true},
                                      {30, -1, true}, {99, 0, false}};
    for (bool info : {false, true}) {
        for (const Fall& f : faelle) {
            // A new page per case makes Bedeckt see only this logo.
            TBildSeite seite(1500, 1500);
            auto z = Zeichnung(*seite.enh, 0);
            const int x = 750, y = 750;
            const int w = z->LogoZeichnen(x, y, info, true, info ? "INFOLINE" : "RUR", f.anker);
            const double hoeheCm = info ? 0.95 : 0.8;
            const double seitenverhaeltnis = info ? 4.0 : 3.0;  // the pictures are 200 x 50 and 150 x 50
            // The width is the height in cm times the picture's aspect, plus one. For example, the
            // info logo at 0.95 cm × 4 gives CmZuX(3.8) + 1.
            EXPECT_EQ(w, z->CmZuX(seitenverhaeltnis * hoeheCm) + 1) << f.anker;
            const int h = z->CmZuY(hoeheCm);
            // The pictures have a narrow white margin: the drawn part is centred in the logo's rectangle.
            const QRect r = seite.Bedeckt();
            // A logo above the anchor has its top at y − h − 1.
            const double links = x + f.dx * w / 2.0, oben = f.unten ? y - h - 1 : y;
            EXPECT_NEAR(r.left() + r.width() / 2.0, links + w / 2.0, 3) << f.anker << " " << info;
            EXPECT_NEAR(r.top() + r.height() / 2.0, oben + h / 2.0, 3) << f.anker << " " << info;
            EXPECT_LE(r.height(), h) << f.anker << " " << info;
            EXPECT_GT(r.height(), h * 9 / 10) << f.anker << " " << info;
            EXPECT_LE(r.width(), w) << f.anker << " " << info;
            EXPECT_GT(r.width(), w * 9 / 10) << f.anker << " " << info;
        }
    }
}

TEST_F(HStPlanRandTest, KeinLogoUndFehlendeRessource) {
    std::vector<std::string> meldungen;
    // Every modal request is answered with mrOk and its text recorded, so messages are collected
    // instead of blocking.
    ModalAntworter antworter([&meldungen](TModalAnfrage& a) {
        meldungen.push_back(a.Text);
        return static_cast<int>(mrOk);
    });
    TBildSeite seite;
    auto z = Zeichnung(*seite.enh, 0);
    // "<kein Logo>" and an empty name draw nothing, return width 0 and raise no message.
    EXPECT_EQ(z->LogoZeichnen(100, 100, false, true, "<kein Logo>", 0), 0);
    EXPECT_EQ(z->LogoZeichnen(100, 100, false, true, "", 0), 0);
    EXPECT_TRUE(meldungen.empty());
    // An unknown name raises exactly one message, naming the upper-cased name followed by LOGO,
    // and leaves the page white.
    EXPECT_EQ(z->LogoZeichnen(100, 100, false, false, "Unbekannt", 0), 0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Die Ressource UNBEKANNTLOGO ist nicht in der Programmdatei enthalten.");
    EXPECT_TRUE(seite.Bedeckt().isEmpty());
}

TEST_F(HStPlanRandTest, ZuLangeImpressumzeileBisDreiPunkt) {
    // A 300-character first line makes both imprint lines drop to 3 points together, even though
    // the second line is short.
    plan.Einstellungen.Fusszeile1 = std::string(300, 'W');
    plan.Einstellungen.Fusszeile2 = "Kurz";
    Logos(0);
    const auto lang = geraet.TexteMit(plan.Einstellungen.Fusszeile1);
    ASSERT_EQ(lang.size(), 1u);
    EXPECT_EQ(lang[0].Pixel, PunkteZuEinheiten(3));
    ASSERT_EQ(geraet.TexteMit("Kurz").size(), 1u);
    EXPECT_EQ(geraet.TexteMit("Kurz")[0].Pixel, PunkteZuEinheiten(3));

    // With lines that fit, the first is set at 12 points and the second at 11.
    plan.Einstellungen.Fusszeile1 = "Verkehrsverbund";
    Logos(0);
    ASSERT_EQ(geraet.TexteMit("Verkehrsverbund").size(), 1u);
    EXPECT_EQ(geraet.TexteMit("Verkehrsverbund")[0].Pixel, PunkteZuEinheiten(12));
    EXPECT_EQ(geraet.TexteMit("Kurz")[0].Pixel, PunkteZuEinheiten(11));
}

TEST_F(HStPlanRandTest, ErstelltMitNurOhneProduktnamenInDenZeilen) {
    struct Fall {
        std::string zeile1;
        bool vermerk;
    };
    // The credit and web address appear unless the first line mentions the product name in any
    // case. The default line is never drawn itself, yet the credit still appears.
    const std::vector<Fall> faelle = {
        {"Erstellt mit dem Fahrplanauskunftssystem Quorada", true},  // the default line is left out
        {"Verkehrsverbund", true},
        {"Fahrplan aus quorada", false},
    };
    for (const Fall& f : faelle) {
        plan.Einstellungen.Fusszeile1 = f.zeile1;
        Logos(0);
        EXPECT_EQ(geraet.TexteMit("Erstellt mit Quorada 5.4s").size(), f.vermerk ? 1u : 0u) << f.zeile1;
        EXPECT_EQ(geraet.TexteMit(ProduktWebAdresse).size(), f.vermerk ? 1u : 0u);
        EXPECT_EQ(geraet.TexteMit("Erstellt mit dem Fahrplanauskunftssystem Quorada").size(), 0u);
    }
}

TEST_F(HStPlanRandTest, Kurzanleitung) {
    geraet.Texte.clear();
    auto z = Zeichnung(enh, 5);
    // The reading guide is drawn alone; its first numbered item must sit 2.0 cm below the top of
    // the box.
    z->KurzAnleitungZeichnen();
    const std::string alle = geraet.AlleTexte();
    for (const char* teil :
         {"So lesen Sie unseren|", "Regionalfahrplan:|", "Fahrziel|",
          "Diese Fahrt wird Sie ans Ziel bringen!|", "Hinweise zu einigen Fahrten.|", "1.|", "2.|"})
        EXPECT_NE(alle.find(teil), std::string::npos) << teil << " in " << alle;
    EXPECT_TRUE(geraet.TexteMit("Regionalfahrplan:")[0].Fett);
    EXPECT_EQ(geraet.TexteMit("1.")[0].Position.y(), z->YPosition(z->Anleitungsbox.Oben + 2.0));
}

TEST_F(HStPlanRandTest, TextaufkleberWeissUndGerahmt) {
    plan.AHinweise.Add("Baustelle");
    // The fixture sets up one text hint with its rectangle; the text must start at 2.1 cm or
    // further right, and at least one filled area must be drawn for the sticker.
    plan.AHinweisRechtecke.Add(std::make_unique<TRechteck>(TRechteck{10, 1, 2, 5}));
    geraet.Texte.clear();
    auto z = Zeichnung(enh, 0);
    z->AufkleberZeichnen();
    ASSERT_EQ(geraet.TexteMit("Baustelle").size(), 1u);
    EXPECT_GE(geraet.TexteMit("Baustelle")[0].Position.x(), z->XPosition(2.1));
    EXPECT_FALSE(geraet.Flaechen.empty());
}

TEST_F(HStPlanRandTest, BildBehaeltSeinSeitenverhaeltnis) {
    // The 400 × 300 picture has an aspect of 4:3. In the larger rectangle it must come out 4 cm
    // wide and 3 cm high with its top at 5 cm, so it is scaled to keep its aspect instead of being
    // stretched.
    BildSchreiben("bild.png", 400, 300);
    plan.BHinweise.Add("bild.png");
    plan.BHinweisRechtecke.Add(std::make_unique<TRechteck>(TRechteck{5, 10, 3, 4}));  // 10 cm high
    TBildSeite seite;
    auto z = Zeichnung(*seite.enh, 0);
    z->AufkleberZeichnen();
    const QRect r = seite.Bedeckt();
    EXPECT_NEAR(r.width(), z->CmZuX(4), 2);
    EXPECT_NEAR(r.height(), z->CmZuY(3), 2);
    EXPECT_NEAR(r.top(), z->YPosition(5), 2);
}

TEST_F(HStPlanRandTest, FehlendeBeschaedigteUndAeussereBilderWerdenUebergangen) {
    BildSchreiben("gut.png", 40, 30);
    {
        // This file carries only a PNG signature and no image data, so it cannot be loaded.
        std::ofstream kaputt(ordner.Pfad() / "DATA" / "kaputt.png", std::ios::binary);
        kaputt << "\x89PNG\r\n\x1A\nnichts";
    }
    BildSchreiben("gut.png", 40, 30);
    // A copy of the good picture outside DATA is reached by both a relative path and an absolute
    // path.
    std::filesystem::copy_file(ordner.Pfad() / "DATA" / "gut.png", ordner.Pfad() / "aussen.png");
    // Five hints are added in order. The missing file is skipped without a message; the damaged
    // file and both outside paths each raise one message, in list order. The good picture at the
    // end is still drawn, so a skipped entry does not stop the loop.
    for (const char* name : {"fehlt.png", "kaputt.png", "..\\aussen.png", "/tmp/aussen.png", "gut.png"}) {
        plan.BHinweise.Add(name);
        plan.BHinweisRechtecke.Add(std::make_unique<TRechteck>(TRechteck{5, 10, 3, 4}));
    }
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&meldungen](TModalAnfrage& a) {
        meldungen.push_back(a.Text);
        return static_cast<int>(mrOk);
    });
    TBildSeite seite;
    auto z = Zeichnung(*seite.enh, 0);
    z->AufkleberZeichnen();
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_NE(meldungen[0].find("kaputt.png"), std::string::npos) << meldungen[0];
    EXPECT_NE(meldungen[1].find("..\\aussen.png"), std::string::npos) << meldungen[1];
    EXPECT_NE(meldungen[2].find("/tmp/aussen.png"), std::string::npos) << meldungen[2];
    // The good picture after them is drawn.
    EXPECT_NEAR(seite.Bedeckt().height(), z->CmZuY(3), 2);
}

}  // namespace

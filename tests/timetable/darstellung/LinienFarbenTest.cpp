// Line, transport-mode and day colours: which colour ids stand for what, resolved through colour tables
// written for the test, and drawn through the canvas onto an image.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <string>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/Farben.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/linien/Linien.h"

namespace {

// Colour tables with the ids of the modes, the tariff classes, two train categories and the day schemes
// (greyscale, Quorada, QLZ, WKJ, ZMK until 2021; ZMK from 2022 and the historic row colour are left out so
// that their defaults show); installed with a line list and settings as the colour routines' environment.
class LinienFarbenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ordner.Schreiben("FARBSYS.TXT",
                         "FARBE;R;G;B\r\n"
                         "0;0;0;0\r\n15;255;255;255\r\n8;128;128;128\r\n"
                         "151;0;90;170\r\n152;0;150;70\r\n154;90;90;90\r\n161;0;110;180\r\n"
                         "191;200;0;0\r\n193;0;0;160\r\n213;255;200;0\r\n"
                         "300;90;90;90\r\n301;250;250;250\r\n302;220;220;220\r\n303;10;10;10\r\n"
                         "350;0;70;150\r\n351;255;255;254\r\n352;200;220;250\r\n353;0;35;75\r\n"
                         "410;100;130;0\r\n411;255;255;200\r\n412;240;250;200\r\n413;50;65;0\r\n"
                         "450;160;0;0\r\n451;255;250;250\r\n452;250;230;230\r\n453;80;0;0\r\n"
                         "522;255;240;200\r\n");
        ordner.Schreiben("FARBUSR.TXT", "FARBE;R;G;B\r\n154;180;20;40\r\n");
        tabellen.LoadFromFiles(ordner.Text() + "FARBSYS.TXT", ordner.Text() + "FARBUSR.TXT");
        ordner.Schreiben("LINIEN.LST",
                         "LINIE;VMITTEL;FARBE;FARBE2;FORM\r\n"
                         "U1;1;151;15;0\r\nR7;4;154;15;11\r\nX9;11;999;15;2\r\n");
        liste.Load(ordner.Text() + "LINIEN.LST");
        vorherListe = Linienliste;
        Linienliste = &liste;
        vorher = FarbUmgebung;
        FarbUmgebung = {&tabellen, &grund, &erweitert};
    }
    void TearDown() override {
        FarbUmgebung = vorher;
        Linienliste = vorherListe;
    }

    TempOrdner ordner;
    TFarbTabellen tabellen;
    TLinienliste liste;
    TGrundEinstellungen grund;
    TErweiterteEinstellungen erweitert;
    TLinienliste* vorherListe = nullptr;
    TFarbUmgebung vorher;
};

QRgb Rgb(TFarbe farbe) {
    int r = 0, g = 0, b = 0;
    FarbeZuRGB(farbe, r, g, b);
    return qRgb(r, g, b);
}

TEST_F(LinienFarbenTest, FarbIdsDerVerkehrsmittel) {
    const struct {
        int Vm, Farbe, Form;
    } faelle[] = {{1, 151, 0},  {2, 152, 1},   {3, 153, 1}, {4, 154, 11}, {5, 155, 0},    {6, 156, 2},
                  {7, 157, 2},  {8, 158, 3},   {9, 159, 3}, {10, 160, 2}, {11, 161, 2},   {12, 162, 2},
                  {13, 163, 2}, {14, 164, 10}, {0, 8, 0},   {15, 8, 0},   {0x84, 154, 11}};
    for (const auto& f : faelle) {
        std::int32_t farbe = 0, farbe2 = 0, form = 0;
        VerkehrsmittelFarbIds(f.Vm, farbe, farbe2, form);
        EXPECT_EQ(farbe, f.Farbe) << f.Vm;
        EXPECT_EQ(farbe2, 15) << f.Vm;
        EXPECT_EQ(form, f.Form) << f.Vm;
    }
    std::int32_t farbe = 0, farbe2 = 0, form = 0;
    LinienFarbIds("U1H", farbe, farbe2, form);  // from the line list
    EXPECT_EQ(farbe, 151);
    LinienFarbIds("77", farbe, farbe2, form);  // unknown: a city bus
    EXPECT_EQ(farbe, 161);
    LinienFarbIdsMitVerkehrsmittel("77", 12, farbe, farbe2, form);
    EXPECT_EQ(farbe, 162);
}

TEST_F(LinienFarbenTest, LinienfarbenAnUndAus) {
    TFarbe text = 0, hintergrund = 0;
    VerkehrsmittelFarben(4, text, hintergrund);  // FORM 11: the colours change places
    EXPECT_EQ(text, PaletteRGB(180, 20, 40));    // the user's colour of id 154
    EXPECT_EQ(hintergrund, PaletteRGB(255, 255, 255));
    VerkehrsmittelFarben(1, text, hintergrund);
    EXPECT_EQ(text, PaletteRGB(255, 255, 255));
    EXPECT_EQ(hintergrund, PaletteRGB(0, 90, 170));
    LinienFarben("X9", text, hintergrund);  // id 999 unknown: grey with white text
    EXPECT_EQ(hintergrund, 0x808080);
    EXPECT_EQ(text, 0xFFFFFF);
    VerkehrsmittelFarben(3, text, hintergrund);  // id 153 missing from the tables
    EXPECT_EQ(hintergrund, 0x808080);
    EXPECT_EQ(LinienSchriftfarbe("U1"), PaletteRGB(0, 90, 170));

    grund.LinienfarbenVerwenden = false;
    for (const char* linie : {"U1", "R7", "X9", "77"}) {
        TFarbe haupt = 0, textfarbe = 0;
        std::int32_t form = 0;
        LinienFarbenUndForm(linie, haupt, textfarbe, form);
        EXPECT_EQ(haupt, 0) << linie;
        EXPECT_EQ(textfarbe, 0xFFFFFF) << linie;
    }
}

TEST_F(LinienFarbenTest, DunklereFarbeUndFesteRegeln) {
    EXPECT_EQ(DunklereFarbe(PaletteRGB(30, 30, 30), PaletteRGB(90, 0, 0)), PaletteRGB(90, 0, 0));  // equal: b
    EXPECT_EQ(DunklereFarbe(PaletteRGB(0, 0, 0), PaletteRGB(90, 0, 0)), PaletteRGB(0, 0, 0));
    EXPECT_EQ(ZuggattungFarbe("ICE", 0, 0), PaletteRGB(200, 0, 0));
    EXPECT_EQ(ZuggattungFarbe("IR", 0, 0), PaletteRGB(0, 0, 160));
    EXPECT_EQ(ZuggattungFarbe("ice", 0, 0), 0);
    EXPECT_EQ(TarifFarbe(3, 0, 0), PaletteRGB(255, 200, 0));
    EXPECT_EQ(TarifFarbe(4, 0, 0), 0xFFFFFF);                   // id 214 unknown: white
    EXPECT_EQ(TarifFarbe(9, 0, 0), PaletteRGB(255, 255, 255));  // id 15
    EXPECT_EQ(OrtsartFarbe(10), clBtnFace);
    EXPECT_EQ(OrtsartFarbe(2), PaletteRGB(0, 0, 96));
    grund.KatFarbenVerwenden = false;
    EXPECT_EQ(OrtsartFarbe(2), clBtnText);
}

TEST_F(LinienFarbenTest, VerkehrstagFarbeOhneFarbe) {
    erweitert.GrauwertHintergrund = 25;
    for (const int tag : {1, 2, 3, 8}) {
        EXPECT_EQ(VerkehrstagFarbe(tag, 2, false, true, 1, 0, 0), CMYKZuFarbe(0, 0, 0, 70));
        EXPECT_EQ(VerkehrstagFarbe(tag, 4, false, true, 1, 0, 0), 0xFFFFFF);
        EXPECT_EQ(VerkehrstagFarbe(tag, 1, false, true, 1, 0, 0), CMYKZuFarbe(0, 0, 0, 25));
        EXPECT_EQ(VerkehrstagFarbe(tag, 3, false, true, 1, 0, 0), 0);
        EXPECT_EQ(VerkehrstagFarbe(tag, 1, true, false, 1, 0, 0), 0xFFFFFF);
        EXPECT_EQ(VerkehrstagFarbe(tag, 4, true, false, 1, 0, 0), 0);
    }
    EXPECT_EQ(VerkehrstagFarbe(1, 3, true, true, 1, 0, 0), PaletteRGB(0, 35, 75));
    // Day 5 in the Quorada scheme takes the fallback ids 300 to 303.
    EXPECT_EQ(FarbschemaFarbe(5, 1, 1, 0, 0), PaletteRGB(220, 220, 220));
    EXPECT_EQ(FarbschemaFarbe(5, 2, 1, 0, 0), PaletteRGB(90, 90, 90));
    EXPECT_EQ(FarbschemaFarbe(1, 5, 1, 0, 0), 0xC0C0C0);
    EXPECT_EQ(FarbschemaFarbe(1, 1, 7, 0, 0), 0xC0C0C0);
}

// A line, a mode and every day-colour scheme drawn through the canvas: each patch on the image has the
// colour that the tables give for its ids (or the scheme's default where the tables lack the id).
TEST_F(LinienFarbenTest, FarbenAufDemBild) {
    constexpr int Feld = 10;
    QImage bild(4 * Feld, 8 * Feld, QImage::Format_RGB32);
    bild.fill(Qt::magenta);
    struct TFeld {
        int Spalte, Zeile;
        QRgb Erwartet;
    };
    std::vector<TFeld> felder;
    {
        TCanvas leinwand(&bild);
        const auto malen = [&](int spalte, int zeile, TFarbe farbe, QRgb erwartet) {
            leinwand.Brush.Color = farbe;
            leinwand.FillRect(TRect{spalte * Feld, zeile * Feld, (spalte + 1) * Feld, (zeile + 1) * Feld});
            felder.push_back({spalte, zeile, erwartet});
        };
        TFarbe text = 0, hintergrund = 0;
        LinienFarben("R7", text, hintergrund);
        malen(0, 0, hintergrund, qRgb(255, 255, 255));
        malen(1, 0, text, qRgb(180, 20, 40));
        VerkehrsmittelFarben(1, text, hintergrund);
        malen(2, 0, hintergrund, qRgb(0, 90, 170));
        malen(3, 0, text, qRgb(255, 255, 255));

        const QRgb hellgrau = Rgb(CMYKZuFarbe(0, 0, 0, 10));
        const QRgb erwartet[7][4] = {
            {qRgb(220, 220, 220), qRgb(90, 90, 90), qRgb(10, 10, 10), qRgb(250, 250, 250)},  // greyscale
            {qRgb(200, 220, 250), qRgb(0, 70, 150), qRgb(0, 35, 75), qRgb(255, 255, 254)},   // Quorada
            {hellgrau, qRgb(128, 128, 128), qRgb(0, 0, 0), qRgb(255, 255, 255)},  // ZMK 2022: defaults
            {qRgb(240, 250, 200), qRgb(100, 130, 0), qRgb(50, 65, 0), qRgb(255, 255, 200)},  // QLZ
            {qRgb(255, 240, 200), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0, 0, 0)},        // WKJ
            {qRgb(192, 192, 192), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0, 0, 0)},        // ZHQ historic
            {qRgb(250, 230, 230), qRgb(160, 0, 0), qRgb(80, 0, 0), qRgb(255, 250, 250)},     // ZMK until 2021
        };
        for (int schema = 0; schema < 7; ++schema)
            for (int element = 1; element <= 4; ++element)
                malen(element - 1, schema + 1, VerkehrstagFarbe(1, element, true, true, schema, 0, 0),
                      erwartet[schema][element - 1]);
        leinwand.End();
    }
    bild.save(BildDatei("linienfarben.png"));  // a test artefact to look at
    for (const TFeld& f : felder) {
        const int x = f.Spalte * Feld + Feld / 2;
        const int y = f.Zeile * Feld + Feld / 2;
        EXPECT_EQ(bild.pixel(x, y), f.Erwartet) << "Feld " << f.Spalte << "/" << f.Zeile << ": " << std::hex
                                                << bild.pixel(x, y) << " statt " << f.Erwartet;
    }
}

}  // namespace

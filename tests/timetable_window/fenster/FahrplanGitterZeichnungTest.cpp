// What the timetable grid draws in each kind of cell, read from the cell descriptions without pixels:
// times with their colours and marks, connection rows, data plans, the legs of a journey, period colours,
// bold rows, the trip-number, footnote, attribute and row-number cells, the stop names with their symbols,
// and the duty rows of the second grid; and one painting that puts the description on pixels.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>
#include <memory>

#include "foundation/druck/EnhCanvas.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "tests/timetable_window/TestSicht.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"
#include "timetable_window/fenster/FahrplanGitterZeichnung.h"
#include "timetable_window/fenster/FahrplanKursdaten.h"

namespace {

using namespace FahrplanFarben;

constexpr TRect Zelle{100, 50, 142, 64};

class FahrplanGitterZeichnungTest : public ::testing::Test {
protected:
    void SetUp() override {
        modell = std::make_unique<TFahrplanFensterModell>(sicht);
        sicht.Modell = modell.get();
        zeichnung = std::make_unique<TFahrplanGitterZeichnung>(*modell);
    }
    // The working copy becomes the plan (view mode, header rows computed).
    void Plan(std::unique_ptr<TLinienPlan> plan) {
        modell->Plan().Assign(*plan);
        modell->HatZug = modell->Plan().HatZug();
        modell->KopfzeilenBerechnen();
    }
    int FesteSpalten() const { return modell->IstEditModus() ? 3 : 2; }
    TFahrplanZelle Zeichne(int spalte, int zeile, bool fokus = false) const {
        TGitterZellenOrt ort;
        ort.Spalte = spalte;
        ort.Zeile = zeile;
        ort.Rechteck = Zelle;
        ort.Fokussiert = fokus;
        ort.FesteSpalten = FesteSpalten();
        ort.AktuelleZeile = aktuelleZeile;
        return zeichnung->Beschreiben(ort);
    }
    // The cell of a trip and a stop row.
    TFahrplanZelle Zeit(int fahrt, int hst, bool fokus = false) const {
        return Zeichne(TFahrplanGitterZeichnung::FahrtZuSpalte(fahrt, FesteSpalten()),
                       zeichnung->HStZuZeile(hst), fokus);
    }
    TFahrplanZelle Name(int hst) const { return Zeichne(1, zeichnung->HStZuZeile(hst)); }
    TFahrplanZelle Nummer(int hst) const { return Zeichne(0, zeichnung->HStZuZeile(hst)); }
    // A plan of one row holding the values as trips.
    void EineZeile(std::vector<int> werte, int vtag = 1, int vmittel = 11) {
        Plan(FahrplanTestSystem::Plan("5H", vtag, {{1, werte}}, vmittel));
    }

    FahrplanTestSystem system;
    TestSicht sicht;
    std::unique_ptr<TFahrplanFensterModell> modell;
    std::unique_ptr<TFahrplanGitterZeichnung> zeichnung;
    int aktuelleZeile = -1;
};

}  // namespace

TEST_F(FahrplanGitterZeichnungTest, ZeitenIhreTexteUndFarben) {
    GrundEinstellungen->LinienfarbenVerwenden = true;
    EineZeile({2515, 10730, 20005, 30730, 3201, 5, 1230, -1});
    const TFahrplanPalette& p = zeichnung->Palette;
    struct Fall {
        int Fahrt;
        const char* Text;
        TFarbe Farbe;
    };
    for (const Fall& f :
         {Fall{1, "115", Navy}, Fall{2, "<730", p.FarbeSonderzeit}, Fall{3, ">005", p.FarbeSonderzeit},
          Fall{4, "30730", p.FarbeText}, Fall{5, "o   ", p.FarbeText}, Fall{6, "005", p.FarbeText},
          Fall{7, "1230", p.FarbeText}}) {
        SCOPED_TRACE(f.Fahrt);
        const TFahrplanZelle z = Zeit(f.Fahrt, 1);
        EXPECT_EQ(z.Text(), f.Text);
        EXPECT_EQ(z.Schrift().Color, f.Farbe);
        EXPECT_EQ(z.Grund, p.FarbeGrund);
        const TZellenElement* e = z.Erstes(TZellenElementArt::Text);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Ausrichtung, TTextAusrichtung::Rechts);
        EXPECT_EQ(e->X, Zelle.Right - 4);
        EXPECT_EQ(e->Y, Zelle.Bottom - 3);
        EXPECT_EQ(e->Schrift.Size(), 9);
    }
    EXPECT_TRUE(Zeit(8, 1).Elemente.empty());  // no time, no stop passed: background only

    // Without line colours, in edit mode, or on a night line's plan of today: 2515 as it is.
    GrundEinstellungen->LinienfarbenVerwenden = false;
    EXPECT_EQ(Zeit(1, 1).Text(), "2515");
    GrundEinstellungen->LinienfarbenVerwenden = true;
    modell->EditModusMerken(true);
    EXPECT_EQ(Zeit(1, 1).Text(), "2515");
    EXPECT_EQ(Zeit(1, 1).Schrift().Color, p.FarbeText);
    modell->EditModusMerken(false);
    EineZeile({2515}, 5, 12);
    EXPECT_EQ(Zeit(1, 1).Text(), "2515");
    EineZeile({2515}, 1, 12);
    EXPECT_EQ(Zeit(1, 1).Text(), "115");
}

TEST_F(FahrplanGitterZeichnungTest, FokusUndFahrtzustaende) {
    EineZeile({2515, 800, 900, 1000, 1100});
    TLinienPlan& plan = modell->Plan();
    const TFahrplanPalette& p = zeichnung->Palette;
    const TFahrplanZelle fokus = Zeit(1, 1, true);
    EXPECT_EQ(fokus.Grund, p.FarbeFokus);
    EXPECT_EQ(fokus.Schrift().Color, p.FarbeFokusText);
    // An on-call trip that is also deactivated: silver italic (deactivation wins).
    plan.SetASTFahrt(2, true);
    EXPECT_EQ(Zeit(2, 1).Schrift().Color, p.FarbeAST);
    plan.SetFahrtAktiv(2, false);
    EXPECT_EQ(Zeit(2, 1).Schrift().Color, Silber);
    EXPECT_TRUE(Zeit(2, 1).Schrift().Style & fsItalic);
    EXPECT_EQ(Zeit(2, 1, true).Schrift().Color, p.FarbeFokusText);
    EXPECT_TRUE(Zeit(2, 1, true).Schrift().Style & fsItalic);
    // An ISA pseudo trip in red; a trip after midnight that is deactivated keeps silver.
    plan.FahrtByte[3] |= TLinienPlan::FahrtISAPseudofahrt;
    EXPECT_EQ(Zeit(3, 1).Schrift().Color, p.FarbeRot);
    plan.SetFahrtAktiv(1, false);
    EXPECT_EQ(Zeit(1, 1).Text(), "115");
    EXPECT_EQ(Zeit(1, 1).Schrift().Color, Silber);
    // On-demand ranges by sign: +1 red, -1 green, both silver, each italic.
    plan.BedarfHalte.EintragHinzufugen(+1, 4, 1, 1);
    EXPECT_EQ(Zeit(4, 1).Schrift().Color, p.FarbeRot);
    EXPECT_TRUE(Zeit(4, 1).Schrift().Style & fsItalic);
    plan.BedarfHalte.EintragHinzufugen(-1, 5, 1, 1);
    EXPECT_EQ(Zeit(5, 1).Schrift().Color, p.FarbeGruen);
    plan.BedarfHalte.EintragHinzufugen(-1, 4, 1, 1);
    EXPECT_EQ(Zeit(4, 1).Schrift().Color, Silber);
}

TEST_F(FahrplanGitterZeichnungTest, AnschlusszeilenUndDurchfahrt) {
    Plan(FahrplanTestSystem::Plan(
        "5H", 1, {{1, {700, 700}}, {7, {130, -1}}, {8, {-1, 45}}, {2, {710, -1}}, {3, {720, 730}}}));
    TLinienPlan& plan = modell->Plan();
    plan.SetAnschlusszeile(2, true);
    plan.SetAnschlusszeile(3, true);
    const TFahrplanPalette& p = zeichnung->Palette;
    // "-UZoben": kind 1, minutes in red.
    EXPECT_EQ(Zeit(1, 2).Text(), "90");
    EXPECT_EQ(Zeit(1, 2).Schrift().Color, p.FarbeRot);
    // "-": kind 3 as well; a row of a stop that is no connection kind (0) in blue italics.
    EXPECT_EQ(Zeit(2, 3).Text(), "45");
    plan.SetAnschlusszeile(4, true);
    EXPECT_EQ(Zeit(1, 4).Text(), "710");
    EXPECT_EQ(Zeit(1, 4).Schrift().Color, p.FarbeBlau);
    EXPECT_TRUE(Zeit(1, 4).Schrift().Style & fsItalic);
    plan.SetAnschlusszeile(4, false);
    // Trip 2 passes row 4 without stopping: a black line at two thirds of the width; not in a connection row.
    const TFahrplanZelle durch = Zeit(2, 4);
    const TZellenElement* linie = durch.Erstes(TZellenElementArt::Linie);
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->X, Zelle.Left + (Zelle.Right - Zelle.Left + 1) * 2 / 3);
    EXPECT_EQ(linie->Y, Zelle.Top);
    EXPECT_EQ(linie->Y2, Zelle.Bottom);
    EXPECT_EQ(linie->Farbe, Schwarz);
    EXPECT_EQ(Zeit(2, 2).Erstes(TZellenElementArt::Linie), nullptr);
}

TEST_F(FahrplanGitterZeichnungTest, DatenplaeneZeigenTarifwerte) {
    // Type 9: blocks of 10 columns, kind k in column k.
    Plan(FahrplanTestSystem::Plan("5H", 9,
                                  {{1, {1050, 0, 5, 3, 3, 1, 600, 600, 600, 600}},
                                   {2, {1200, 99, 101, 3, 3, 1, 610, 600, 600, 600}},
                                   {3, {1005, -1, -1, -1, -1, -1, 610, -1, -1, -1}}}));
    const TFahrplanZelle lauf = Zeit(1, 1);
    EXPECT_EQ(lauf.Text(), "\x9B 50");
    EXPECT_TRUE(lauf.Erstes(TZellenElementArt::Text)->ErstesZeichenSymbol);
    EXPECT_EQ(Zeit(1, 2).Text(), "???");
    EXPECT_FALSE(Zeit(1, 2).Erstes(TZellenElementArt::Text)->ErstesZeichenSymbol);
    EXPECT_EQ(Zeit(1, 3).Text(), "\x9B  5");
    // Kind 1: a silver line at the right edge and a window-text line at the left one.
    std::vector<TFarbe> farben;
    for (const TZellenElement& e : lauf.Elemente)
        if (e.Art == TZellenElementArt::Linie) farben.push_back(e.Farbe);
    EXPECT_EQ(farben, (std::vector<TFarbe>{Silber, zeichnung->Palette.FarbeText}));
    // Kind 2: the fare stage 0 as the marks font's diamond in silver, others by their text.
    const TFahrplanZelle stufe0 = Zeit(2, 1);
    const TZellenElement* raute = stufe0.Erstes(TZellenElementArt::Symbol);
    ASSERT_NE(raute, nullptr);
    EXPECT_EQ(raute->Text, "\xE2");
    EXPECT_EQ(raute->Schrift.Color, Silber);
    EXPECT_EQ(Zeit(2, 2).Text(), "Zg");
    // Kinds 3 to 6 centred.
    EXPECT_EQ(Zeit(3, 1).Erstes(TZellenElementArt::Text)->Ausrichtung, TTextAusrichtung::Mitte);
    EXPECT_EQ(Zeit(2, 2).Erstes(TZellenElementArt::Text)->Ausrichtung, TTextAusrichtung::Rechts);
    // Kind 7 (a zone): a line under a row whose next row holds another value.
    auto unten = [](const TFahrplanZelle& z) {
        for (const TZellenElement& e : z.Elemente)
            if (e.Art == TZellenElementArt::Linie && e.Y == Zelle.Bottom - 1 && e.Y2 == Zelle.Bottom - 1)
                return true;
        return false;
    };
    EXPECT_TRUE(unten(Zeit(7, 1)));
    EXPECT_FALSE(unten(Zeit(7, 2)));
    // Kind 10 of type 9: the block's end, two lines.
    int linien = 0;
    for (const TZellenElement& e : Zeit(10, 1).Elemente)
        linien += e.Art == TZellenElementArt::Linie && e.X == e.X2;
    EXPECT_EQ(linien, 2);
    // The trip-number row names the kinds.
    struct Kopf {
        int Fahrt;
        const char* Text;
    };
    for (const Kopf& k :
         {Kopf{1, "Lauf"}, Kopf{2, "GH Zg"}, Kopf{3, "Tb 1"}, Kopf{6, "Tb 4"}, Kopf{7, "Tz 1"}})
        EXPECT_EQ(Zeichne(TFahrplanGitterZeichnung::FahrtZuSpalte(k.Fahrt, 2), 0).Text(), k.Text) << k.Fahrt;
    // Type 8: blocks of 16 columns; the last is "Kr 4".
    Plan(FahrplanTestSystem::Plan("5H", 8, {{1, std::vector<int>(17, 1)}}));
    EXPECT_EQ(Zeichne(TFahrplanGitterZeichnung::FahrtZuSpalte(16, 2), 0).Text(), "Kr 4");
    EXPECT_EQ(Zeichne(TFahrplanGitterZeichnung::FahrtZuSpalte(17, 2), 0).Text(), "Lauf");
}

TEST_F(FahrplanGitterZeichnungTest, DatenplaeneTrennenIhreGruppenAmRechtenRand) {
    // At the right edge of a column: two lines in the text colour at the end of a block, a silver line
    // after the kinds that close a group, none after the others.
    struct Fall {
        int VTag;
        int Spalten;
        std::vector<int> Silber;
        int Blockende;
    };
    for (const Fall& f : {Fall{9, 10, {1, 2, 6}, 10}, Fall{8, 16, {1, 2, 4, 10, 14}, 18}}) {
        Plan(FahrplanTestSystem::Plan("5H", f.VTag,
                                      {{1, std::vector<int>(static_cast<std::size_t>(f.Spalten), 1)}}));
        for (int fahrt = 1; fahrt <= f.Spalten; ++fahrt) {
            const int k = modell->Plan().SpaltenDatenart(fahrt);
            std::vector<TFarbe> rechts;
            for (const TZellenElement& e : Zeit(fahrt, 1).Elemente)
                if (e.Art == TZellenElementArt::Linie && e.X == e.X2 && e.X >= Zelle.Right - 1)
                    rechts.push_back(e.Farbe);
            std::vector<TFarbe> erwartet;
            if (k == f.Blockende)
                erwartet = {zeichnung->Palette.FarbeText, zeichnung->Palette.FarbeText};
            else if (std::find(f.Silber.begin(), f.Silber.end(), k) != f.Silber.end())
                erwartet = {Silber};
            EXPECT_EQ(rechts, erwartet) << "Typ " << f.VTag << ", Art " << k;
        }
    }
}

TEST_F(FahrplanGitterZeichnungTest, TeilfahrtenEinerVerbindungUndPeriodenFarben) {
    system.Farben(
        "212;Wechsel;10;10;10;;;;;;\r\n213;Mitte;20;20;20;;;;;;\r\n214;Anfang;30;30;30;;;;;;\r\n"
        "215;Ende;40;40;40;;;;;;\r\n50;Periode;200;220;240;;;;;;\r\n");
    Plan(FahrplanTestSystem::Plan("5H", 1,
                                  {{1, {700, 800}},
                                   {2, {705, 805}},
                                   {3, {710, 810}},
                                   {4, {715, 815}},
                                   {5, {720, 820}},
                                   {6, {725, 825}}}));
    modell->FahrtHervorhebung.Add(std::make_unique<TIntegerList>(TIntegerList{2, 1, 2, 3}));
    modell->FahrtHervorhebung.Add(std::make_unique<TIntegerList>(TIntegerList{2, 3, 4, 5}));
    const std::vector<TFarbe> erwartet{PaletteRGB(30, 30, 30), PaletteRGB(20, 20, 20), PaletteRGB(10, 10, 10),
                                       PaletteRGB(20, 20, 20), PaletteRGB(40, 40, 40), clWindow};
    for (int hst = 1; hst <= 6; ++hst)
        EXPECT_EQ(Zeit(2, hst).Grund, erwartet[static_cast<std::size_t>(hst - 1)]) << hst;
    EXPECT_EQ(Zeit(1, 2).Grund, clWindow);  // another trip
    EXPECT_EQ(Zeit(2, 2, true).Grund, zeichnung->Palette.FarbeFokus);
    // A footpath's leg colours its ends only.
    modell->Plan().VMittel = 14;
    EXPECT_EQ(Zeit(2, 2).Grund, clWindow);

    // Periods: footnote 4 of period 7 colours the cells of its trip.
    modell->FahrtHervorhebung.Clear();
    auto periode = std::make_unique<TFussnotenPeriode>();
    periode->PER = 7;
    periode->FARBEBG = 50;
    periode->TEXT = "Ferien";
    FussnotenPerioden->Add(std::move(periode));
    auto fussnote = std::make_unique<TFussnote>();
    fussnote->FN = 4;
    fussnote->PER = 7;
    Fussnoten->Add(std::move(fussnote));
    Fussnoten->IndexNeuAufbauen();
    modell->Plan().SetFussnote1(1, 4);
    EXPECT_EQ(Zeit(1, 3).Grund, PaletteRGB(200, 220, 240));
    EXPECT_EQ(Zeit(2, 3).Grund, clWindow);
    // A period without a colour in the tables leaves the background.
    FussnotenPerioden->FindPeriode(7)->FARBEBG = 51;
    EXPECT_EQ(Zeit(1, 3).Grund, clWindow);
}

TEST_F(FahrplanGitterZeichnungTest, FetteZeilenNachGitterlinien) {
    Plan(FahrplanTestSystem::Plan("5H", 1,
                                  {{1, {700}},
                                   {2, {705}},
                                   {3, {710}},
                                   {4, {715}},
                                   {5, {720}},
                                   {6, {725}},
                                   {1, {730}},
                                   {2, {735}},
                                   {3, {740}},
                                   {4, {745}}}));
    modell->Plan().SetFett(2, true);
    zeichnung->GitterZeigen = false;
    for (int hst = 1; hst <= 10; ++hst) {
        const bool fett = hst == 1 || hst == 5 || hst == 9;
        EXPECT_EQ((Zeit(1, hst).Schrift().Style & fsBold) != 0, fett) << hst;
        EXPECT_EQ((Name(hst).Schrift().Style & fsBold) != 0, fett) << hst;
    }
    zeichnung->GitterZeigen = true;
    for (int hst = 1; hst <= 10; ++hst)
        EXPECT_EQ((Zeit(1, hst).Schrift().Style & fsBold) != 0, hst == 2) << hst;
}

TEST_F(FahrplanGitterZeichnungTest, AnmerkungZeigtDieRoteEcke) {
    EineZeile({700, 800});
    auto anmerkung = std::make_unique<TFahrplanAnmerkung>();
    anmerkung->Linie = "5H";
    anmerkung->FPOS = 2;
    anmerkung->TEXT = "Wartet auf den Zug aus Rabenwald";
    modell->Plan().Anmerkungen->Add(std::move(anmerkung));
    auto pixel = [](const TFahrplanZelle& z) {
        std::vector<std::pair<int, int>> p;
        for (const TZellenElement& e : z.Elemente)
            if (e.Art == TZellenElementArt::Pixel) p.emplace_back(e.X - Zelle.Right, e.Y - Zelle.Top);
        return p;
    };
    EXPECT_TRUE(pixel(Zeit(1, 1)).empty());
    const auto ecke = pixel(Zeit(2, 1));
    EXPECT_EQ(ecke.size(), 10u);
    for (const auto& p :
         std::vector<std::pair<int, int>>{{-4, 0}, {-1, 0}, {-4, 3}, {-1, 3}, {-3, 4}, {-2, 4}})
        EXPECT_NE(std::find(ecke.begin(), ecke.end(), p), ecke.end()) << p.first << "/" << p.second;
}

TEST_F(FahrplanGitterZeichnungTest, FahrtnummernFussnotenUndHeutigeGueltigkeit) {
    EineZeile({700, 800, 900, 1000});
    TLinienPlan& plan = modell->Plan();
    plan.SetFussnote1(1, 4);
    plan.SetFussnote1(2, 123);
    plan.SetFussnoteFA(3, 12);
    plan.SetNiederflurFahrt(2, true);
    plan.SetASTFahrt(2, true);
    modell->FahrtMarkiert[3] = true;
    // Trip numbers; a marked one orange and bold.
    EXPECT_EQ(Zeichne(2, 0).Text(), "1");
    EXPECT_EQ(Zeichne(4, 0).Grund, PaletteRGB(255, 165, 0));
    EXPECT_TRUE(Zeichne(4, 0).Schrift().Style & fsBold);
    // Footnote 1: two blanks on each side of one digit, none around three; white on black.
    const TFahrplanZelle eins = Zeichne(2, 1);
    const TZellenElement* fn = eins.Erstes(TZellenElementArt::Text);
    ASSERT_NE(fn, nullptr);
    EXPECT_EQ(fn->Text, "  4  ");
    EXPECT_EQ(fn->Grund, Schwarz);
    EXPECT_EQ(fn->Schrift.Name, "MS Sans Serif");
    EXPECT_EQ(fn->Schrift.Color, Weiss);
    EXPECT_TRUE(fn->Schrift.Style & fsBold);
    EXPECT_EQ(fn->Ausrichtung, TTextAusrichtung::Mitte);
    // With a flag the number goes to the right; the symbols of the flags from the left.
    const TFahrplanZelle zwei = Zeichne(3, 1);
    EXPECT_EQ(zwei.Erstes(TZellenElementArt::Text)->Text, "123");
    EXPECT_EQ(zwei.Erstes(TZellenElementArt::Text)->Ausrichtung, TTextAusrichtung::Rechts);
    EXPECT_TRUE(zwei.HatBild("ANRUF9"));
    EXPECT_TRUE(zwei.HatBild("ROLLI9"));
    EXPECT_EQ(zwei.Erstes(TZellenElementArt::Bild)->X, Zelle.Left);  // two flags: from the edge
    // FA on the lower line.
    EXPECT_EQ(FahrplanFarben::Schwarz, Zeichne(4, 1).Erstes(TZellenElementArt::Text)->Grund);
    EXPECT_EQ(Zeichne(4, 1).Erstes(TZellenElementArt::Text)->Text, " 12 ");
    EXPECT_EQ(Zeichne(4, 1).Erstes(TZellenElementArt::Text)->Y, Zelle.Bottom - 5);
    // Today's bar: silver while nothing is known, then the colour of the trip's triple.
    auto balken = [&](int fahrt) {
        for (const TZellenElement& e : Zeichne(TFahrplanGitterZeichnung::FahrtZuSpalte(fahrt, 2), 1).Elemente)
            if (e.Art == TZellenElementArt::Linie && e.Y == Zelle.Bottom - 1) return e.Farbe;
        return clNone;
    };
    EXPECT_EQ(balken(1), Silber);
    modell->FahrtGultigkeiten.Hinzufugen(0, 4, TFahrtGultigkeit::Rot, 0);
    modell->FahrtGultigkeiten.Hinzufugen(0, 0, TFahrtGultigkeit::Gruen, 0);
    EXPECT_EQ(balken(1), TFahrtGultigkeit::Rot);
    EXPECT_EQ(balken(4), TFahrtGultigkeit::Gruen);
    // No bar on a plan of another type than 1 to 3.
    plan.VTag = 5;
    EXPECT_EQ(balken(4), clNone);
    // Beyond the last trip only the background.
    EXPECT_TRUE(Zeichne(6, 1).Elemente.empty());
    EXPECT_TRUE(Zeichne(6, 0).Elemente.empty());
    // Column 0 of rows 0 and 1 and column 1 of row 0 are not drawn at all.
    EXPECT_FALSE(Zeichne(0, 0).Gezeichnet);
    EXPECT_FALSE(Zeichne(0, 1).Gezeichnet);
    EXPECT_FALSE(Zeichne(1, 0).Gezeichnet);
    EXPECT_TRUE(Zeichne(1, 1).Gezeichnet);
}

TEST_F(FahrplanGitterZeichnungTest, ZugnummernZeileUndReferenzfahrt) {
    auto plan = FahrplanTestSystem::Plan("R7H", 1, {{1, {700, 800}}}, 4);
    TFahrtattribut a;
    a.Zug = "RE 12345";
    plan->SetAttribute(1, a);
    a.Zug = "12345";
    plan->SetAttribute(2, a);
    Plan(std::move(plan));
    ASSERT_EQ(modell->ZeileZugnummern, 2);
    const TFahrplanZelle rb = Zeichne(2, 2);
    EXPECT_EQ(rb.Text(), "#IIIRE#iii 12345");
    EXPECT_EQ(rb.Erstes(TZellenElementArt::Markup)->Ausrichtung, TTextAusrichtung::Mitte);
    EXPECT_EQ(rb.Schrift().Size(), 7);  // more than six characters: a point smaller
    EXPECT_EQ(Zeichne(3, 2).Text(), "12345");
    EXPECT_EQ(Zeichne(3, 2).Schrift().Size(), 8);
    // Stop rows begin below the header rows.
    EXPECT_EQ(zeichnung->HStZuZeile(1), 3);
    EXPECT_EQ(zeichnung->ZeileZuHSt(3), 1);
    EXPECT_EQ(zeichnung->FesteZeilen(), 3);
    // In edit mode column 2 shows the reference trip, in its own colour, or nothing.
    modell->EditModusMerken(true);
    modell->KopfzeilenBerechnen();
    EXPECT_TRUE(Zeichne(2, zeichnung->HStZuZeile(1)).Elemente.empty());
    modell->Referenzfahrt = 2;
    const TFahrplanZelle referenz = Zeichne(2, zeichnung->HStZuZeile(1));
    EXPECT_EQ(referenz.Text(), "800");
    EXPECT_EQ(referenz.Schrift().Color, zeichnung->Palette.FarbeReferenzfahrt);
    EXPECT_EQ(Zeichne(3, zeichnung->HStZuZeile(1)).Text(), "700");
}

TEST_F(FahrplanGitterZeichnungTest, ZeilennummernMitPfeilenDerGleichenHaltestellen) {
    Plan(FahrplanTestSystem::Plan("5H", 1, {{2, {700}}, {1, {705}}, {3, {710}}, {4, {715}}, {2, {720}}}));
    modell->GleicheHaltestellenMarkieren(1);
    modell->HStMarkiert[3] = true;
    aktuelleZeile = zeichnung->HStZuZeile(1);
    const TFahrplanZelle eins = Nummer(1);
    EXPECT_EQ(eins.Text(), "1");
    EXPECT_EQ(eins.Erstes(TZellenElementArt::Text)->X, Zelle.Right - zeichnung->ZeilennummerAbstand);
    EXPECT_TRUE(eins.Erstes(TZellenElementArt::Text)->Abschneiden);
    const TZellenElement* pfeil = eins.Erstes(TZellenElementArt::Symbol);
    ASSERT_NE(pfeil, nullptr);
    EXPECT_EQ(pfeil->Text, "\xE8");
    EXPECT_EQ(pfeil->Schrift.Color, zeichnung->Palette.FarbeFokus);
    EXPECT_EQ(pfeil->X, Zelle.Right - 1);
    // Row 5 shares the stop with no letter on either: marker 2.
    ASSERT_NE(Nummer(5).Erstes(TZellenElementArt::Symbol), nullptr);
    EXPECT_EQ(Nummer(5).Erstes(TZellenElementArt::Symbol)->Schrift.Color, PaletteRGB(178, 223, 167));
    EXPECT_EQ(Nummer(2).Erstes(TZellenElementArt::Symbol), nullptr);
    EXPECT_EQ(Nummer(3).Grund, PaletteRGB(255, 165, 0));
    EXPECT_TRUE(Nummer(3).Schrift().Style & fsBold);
}

TEST_F(FahrplanGitterZeichnungTest, HaltestellennamenMitArtenSymbolenUndZusaetzen) {
    Plan(FahrplanTestSystem::Plan(
        "5H", 1,
        {{1, {700}}, {9, {-1}}, {2, {705}}, {2, {706}}, {10, {-1}}, {11, {-1}}, {3, {710}}, {4, {715}}}));
    TLinienPlan& plan = modell->Plan();
    const TFahrplanPalette& p = zeichnung->Palette;
    EXPECT_EQ(Name(1).Text(), "Altstadt");
    EXPECT_EQ(Name(1).Erstes(TZellenElementArt::Markup)->X, Zelle.Left + 4);
    // "^" names green italics, cleaned of their mark.
    EXPECT_EQ(Name(2).Text(), "Ziel Markt");
    EXPECT_EQ(Name(2).Schrift().Color, p.FarbeGruen);
    EXPECT_TRUE(Name(2).Schrift().Style & fsItalic);
    // Arrival and departure of the same stopping point.
    auto zusatz = [&](int hst) {
        const TFahrplanZelle z = Name(hst);
        for (const TZellenElement& e : z.Elemente)
            if (e.Art == TZellenElementArt::Text && e.X == Zelle.Right) return e.Text;
        return std::string();
    };
    EXPECT_EQ(zusatz(3), "an");
    EXPECT_EQ(zusatz(4), "ab");
    EXPECT_EQ(zusatz(7), "");
    // "*" names blue italics unless the row is a connection row of kind 1 or 2; "!" names silver.
    EXPECT_EQ(Name(5).Schrift().Color, p.FarbeBlau);
    EXPECT_EQ(Name(6).Schrift().Color, Silber);
    // Boarding or alighting only: their pictures at the right edge.
    plan.SetNurEinsteigen(7, true);
    EXPECT_TRUE(Name(7).HatBild("NUREIN"));
    plan.SetNurAussteigen(7, true);
    EXPECT_TRUE(Name(7).HatBild("KEINEINAUS"));
    plan.SetNurEinsteigen(7, false);
    EXPECT_TRUE(Name(7).HatBild("NURAUS"));
    // Symbols behind the name, the footnote of the row and the stop numbers in front.
    plan.SetBedarfshaltestelle(8, true);
    plan.SetBarrierefrei(8, true);
    plan.HStAttribute.SetAttribut(8, 5);
    modell->BarrierefreiheitZeigen = true;
    modell->HStNummernZeigen = true;
    const TFahrplanZelle schule = Name(8);
    EXPECT_EQ(schule.Text(), "      4  Schule");
    std::vector<std::string> dahinter;
    for (const TZellenElement& e : schule.Elemente)
        if (e.HinterName) dahinter.push_back(e.Text);
    EXPECT_EQ(dahinter, (std::vector<std::string>{"ROLLI9", "BEDHST9", "  5  "}));
    // The stopping-point letter in capitals behind the name.
    plan.HStBuchstabeWechseln(1, true);
    modell->MastenZeigen = true;
    const TFahrplanZelle mast = Name(1);
    const TZellenElement* buchstabe = nullptr;
    for (const TZellenElement& e : mast.Elemente)
        if (e.HinterName && e.Art == TZellenElementArt::Text) buchstabe = &e;
    ASSERT_NE(buchstabe, nullptr);
    EXPECT_EQ(buchstabe->Text, "A");
    EXPECT_EQ(buchstabe->Schrift.Color, Silber);  // a small letter on the plan
    EXPECT_TRUE(buchstabe->Schrift.Style & fsBold);
    EXPECT_EQ(buchstabe->Vorschub, 12);
    // A shown stop other than the searched one: the searched one with the transfer nodes, in red italics.
    plan.ZugeordneteHStNummer[8] = 6;
    modell->HStNummernZeigen = false;
    EXPECT_EQ(Name(8).Text(), "Ende");
    modell->UmsteigeknotenZeigen = true;
    EXPECT_EQ(Name(8).Text(), "Schule");
    EXPECT_EQ(Name(8).Schrift().Color, p.FarbeRot);
    modell->UmsteigeknotenZeigen = false;
    modell->EditModusMerken(true);
    EXPECT_EQ(Name(8).Schrift().Color, p.FarbeBlau);
}

TEST_F(FahrplanGitterZeichnungTest, DienstzeilenDesZweitenGitters) {
    EineZeile({700, 800, 900});
    TFahrtKursdaten k;
    k.Wendezeit = 7;
    k.Folgefahrt = 2512;
    k.AbHaltestelle = "MKT";
    k.AufLinie = "6";
    k.Aussetzer = 1;
    k.AussetzerZeit = 930;
    FahrtKursdatenSetzen(modell->Plan(), 2, k);
    modell->Plan().SetFahrtAktiv(3, false);
    auto zelle = [&](int spalte, int zeile, bool fokus = false) {
        TGitterZellenOrt ort;
        ort.Spalte = spalte;
        ort.Zeile = zeile;
        ort.Rechteck = Zelle;
        ort.Fokussiert = fokus;
        ort.FesteSpalten = 2;
        return zeichnung->DienstzeileBeschreiben(ort);
    };
    const std::vector<std::string> beschriftung{"Wendezeit", "Folgefahrt", "ab Haltestelle", "auf Linie",
                                                "Aussetzer"};
    for (int z = 0; z < 5; ++z) EXPECT_EQ(zelle(1, z).Text(), beschriftung[static_cast<std::size_t>(z)]);
    const std::vector<std::string> werte{"7", "112", "MKT", "6", "930"};
    for (int z = 0; z < 5; ++z) EXPECT_EQ(zelle(3, z).Text(), werte[static_cast<std::size_t>(z)]) << z;
    EXPECT_EQ(zelle(3, 0).Schrift().Color, FahrplanFarben::Navy);
    EXPECT_EQ(zelle(3, 0).Grund, FahrplanFarben::Weiss);
    EXPECT_TRUE(zelle(2, 0).Elemente.empty());  // trip 1 has no course data
    EXPECT_TRUE(zelle(5, 0).Elemente.empty());  // beyond the last trip
    EXPECT_EQ(zelle(3, 1, true).Grund, zeichnung->Palette.FarbeFokus);
    // Without a run-out entry its time is not shown.
    k.Aussetzer = 0;
    FahrtKursdatenSetzen(modell->Plan(), 2, k);
    EXPECT_TRUE(zelle(3, 4).Elemente.empty());
    EXPECT_EQ(FahrtKursdaten(modell->Plan(), 4).Wendezeit, 0);  // a trip without a record reads zeros
}

TEST_F(FahrplanGitterZeichnungTest, DieBeschreibungAufPixeln) {
    EineZeile({700, 800});
    auto anmerkung = std::make_unique<TFahrplanAnmerkung>();
    anmerkung->Linie = "5H";
    anmerkung->TEXT = "Hinweis";
    modell->Plan().Anmerkungen->Add(std::move(anmerkung));
    modell->Plan().SetFussnote1(1, 4);
    QImage bild(200, 100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter painter(&bild);
        TCanvas canvas(&painter);
        TEnhCanvas enh(&canvas);
        TFahrplanZelle zeit = Zeit(1, 1);
        zeit.Grund = PaletteRGB(10, 200, 30);
        FahrplanZelleZeichnen(enh, zeit);
        // The footnote row is twice as high as a stop row: its cell at the image's top left.
        TGitterZellenOrt ort;
        ort.Spalte = 2;
        ort.Zeile = 1;
        ort.Rechteck = {0, 0, 40, 35};
        ort.FesteSpalten = FesteSpalten();
        FahrplanZelleZeichnen(enh, zeichnung->Beschreiben(ort));
    }
    EXPECT_EQ(bild.pixelColor(Zelle.Left + 1, Zelle.Top + 8), QColor(10, 200, 30));  // the background
    EXPECT_EQ(bild.pixelColor(Zelle.Right - 1, Zelle.Top), QColor(255, 0, 0));       // the remark's corner
    EXPECT_EQ(bild.pixelColor(Zelle.Right - 2, Zelle.Top + 4), QColor(255, 0, 0));
    EXPECT_EQ(bild.pixelColor(Zelle.Right - 2, Zelle.Top), QColor(10, 200, 30));
    // Some pixels of the time differ from the background, and the footnote's box is black.
    int schrift = 0;
    for (int x = Zelle.Left; x <= Zelle.Right - 5; ++x)
        for (int y = Zelle.Top + 5; y <= Zelle.Bottom; ++y)
            schrift += bild.pixelColor(x, y) != QColor(10, 200, 30);
    EXPECT_GT(schrift, 10);
    int schwarz = 0;
    for (int x = 0; x <= 40; ++x)
        for (int y = 0; y <= 35; ++y) schwarz += bild.pixelColor(x, y) == QColor(0, 0, 0);
    EXPECT_GT(schwarz, 20);
}

// The caption and panels of the timetable window: the caption by mode and type, the traffic-day panel of
// night lines, tariff plans and line footnotes, the line symbol and the footnote area with the line's hints.
#include <gtest/gtest.h>

#include <memory>

#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable_window/fenster/FahrplanFensterTexte.h"

namespace {

// Adds a footnote with its number, text and period to the global footnote list, then rebuilds the
// index so that lookups by number find it.
void TexteFussnote(int nr, const std::string& text, int per = 0) {
    auto f = std::make_unique<TFussnote>();
    f->FN = nr;
    f->TEXT = text;
    f->PER = per;
    Fussnoten->Add(std::move(f));
    Fussnoten->IndexNeuAufbauen();
}

}  // namespace

TEST(FahrplanFensterTitel, NachModusUndVerkehrstag) {
    FahrplanTestSystem system;
    // The caption is built from the key split into number and direction, the abbreviation of the
    // type, and the mode: type 1 gives "Mo-Fr", 3 gives "So", 8 gives "T", and true selects the
    // editor.
    EXPECT_EQ(FahrplanFensterTitel("510H", 1, false), "510 H Mo-Fr - Fahrplanansicht - Quorada");
    EXPECT_EQ(FahrplanFensterTitel("510H", 3, true), "510 H So - Fahrplaneditor - Quorada");
    EXPECT_EQ(FahrplanFensterTitel("510R", 8, false), "510 R T - Fahrplanansicht - Quorada");
    // Without a key, only the mode and the program name remain.
    EXPECT_EQ(FahrplanFensterTitel("", 1, false), "Fahrplanansicht - Quorada");
    // The abbreviation comes from the settings; "N1" has no direction letter, which leaves the
    // double space in "N1  Hx".
    ErweiterteEinstellungen->VTageAbk[5] = "Hx";
    EXPECT_EQ(FahrplanFensterTitel("N1", 5, false), "N1  Hx - Fahrplanansicht - Quorada");
}

TEST(VerkehrstagPanel, NachtlinieTarifUndLinienfussnote) {
    FahrplanTestSystem system;
    // The third argument sets the means of transport; with 12 the panel reads "Nacht zum
    // Sonnabend", with 11 just "Sonnabend".
    auto plan = FahrplanTestSystem::StandardPlan("N1H", 2, 12);
    EXPECT_EQ(VerkehrstagPanelText(*plan, false), "Nacht zum Sonnabend");
    plan->VMittel = 11;
    EXPECT_EQ(VerkehrstagPanelText(*plan, false), "Sonnabend");
    // With true, the line's key is put in front of the text.
    EXPECT_EQ(VerkehrstagPanelText(*plan, true), "N1: Sonnabend");
    plan->VTag = 8;
    EXPECT_EQ(VerkehrstagPanelText(*plan, false), "RUR-Tarif");
    plan->VTag = 9;
    EXPECT_EQ(VerkehrstagPanelText(*plan, false), "RUR-Tarif (bis S 2002)");
    plan->VTag = 1;
    TexteFussnote(3, "Nur an Schultagen");
    plan->LinFussnote = 3;
    // The line footnote is added in parentheses, starting with a small letter.
    EXPECT_EQ(VerkehrstagPanelText(*plan, false), "Montag bis Freitag (nur an Schultagen)");
    EXPECT_EQ(LinienFussnoteImVerkehrstag("Verkehrt täglich"), "Verkehrt täglich");
    // Only some first words lose their capital: "Von" becomes "von", while "Verkehrt" and "Nurmi"
    // stay as they are.
    EXPECT_EQ(LinienFussnoteImVerkehrstag("Von Mai bis Oktober"), "von Mai bis Oktober");
    EXPECT_EQ(LinienFussnoteImVerkehrstag("Nurmi"), "Nurmi");
    TFarbe grund = 0;
    TFarbe text = 0;
    // Each type has its own background and text colour: type 8 black on light green, type 7 white
    // on grey.
    VerkehrstagPanelFarben(8, grund, text);
    EXPECT_EQ(grund, PaletteRGB(178, 223, 167));
    EXPECT_EQ(text, PaletteRGB(0, 0, 0));
    VerkehrstagPanelFarben(7, grund, text);
    EXPECT_EQ(grund, PaletteRGB(128, 128, 128));
    EXPECT_EQ(text, PaletteRGB(255, 255, 255));
}

TEST(VerkehrstagPanel, KnoepfeFolgenDenPlaenenDesSchluessels) {
    FahrplanTestSystem system;
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::StandardPlan("5H", 1));
    plaene.push_back(FahrplanTestSystem::StandardPlan("5R", 3));
    plaene.push_back(FahrplanTestSystem::StandardPlan("5", 6));
    plaene.push_back(FahrplanTestSystem::StandardPlan("7H", 2));
    system.Speichern(std::move(plaene));
    // A type counts as available when any plan with the same line number exists for it, whatever
    // the direction: "5R" of type 3 and "5" of type 6 count for "5H", and "7H" of type 2 counts
    // for "7". The array is indexed by type.
    const std::array<bool, 10> da = VerkehrstageVerfuegbar("5H");
    EXPECT_TRUE(da[1]);
    EXPECT_FALSE(da[2]);
    EXPECT_TRUE(da[3]);
    EXPECT_FALSE(da[4]);
    EXPECT_TRUE(da[6]);
    EXPECT_FALSE(da[8]);
    EXPECT_TRUE(VerkehrstageVerfuegbar("7")[2]);
    EXPECT_FALSE(VerkehrstageVerfuegbar("7")[1]);
}

TEST(Liniensymbol, ZeichenBildUndSchriftgroesse) {
    // Kinds 0 to 3 map to consecutive letters, 10 to 13 map to 240 to 243, and 14 goes back to
    // 'p'.
    EXPECT_EQ(LiniensymbolZeichen(0), 'p');
    EXPECT_EQ(LiniensymbolZeichen(1), 'q');
    EXPECT_EQ(LiniensymbolZeichen(3), 's');
    EXPECT_EQ(static_cast<unsigned char>(LiniensymbolZeichen(10)), 240);
    EXPECT_EQ(static_cast<unsigned char>(LiniensymbolZeichen(13)), 243);
    EXPECT_EQ(LiniensymbolZeichen(14), 'p');
    // Kinds without a picture, such as 0 and 15, give 0.
    EXPECT_EQ(VerkehrsmittelBildNummer(5), 10);
    EXPECT_EQ(VerkehrsmittelBildNummer(14), 12);
    EXPECT_EQ(VerkehrsmittelBildNummer(15), 0);
    EXPECT_EQ(VerkehrsmittelBildNummer(0), 0);
    // The font shrinks with the length of the label: up to "R7" it stays at 14, and each character
    // from the fourth on takes 2 points off, down to 8 for six characters.
    EXPECT_EQ(LinienLabelGroesse("R7", 14), 14);
    EXPECT_EQ(LinienLabelGroesse("X500", 14), 12);
    EXPECT_EQ(LinienLabelGroesse("X5000", 14), 10);
    EXPECT_EQ(LinienLabelGroesse("X50000", 14), 8);
}

TEST(FussnotenBereich, HinweisePeriodenUndBadges) {
    FahrplanTestSystem system;
    const std::string altOrdner = ProgrammVerzeichnis;
    // The hint file is read below the program folder, so the folder is pointed at the test folder
    // and set back at the end.
    ProgrammVerzeichnis = system.ordner.Text();
    system.ordner.Schreiben("DATA/TEXLINFO.TXT",
                            "\\KHINWEIS{5}\r\nErster Hinweis\r\n\\KHINWEIS{5}\r\nZweiter Hinweis\r\n"
                            "\\FHINWEIS{5}\r\nFahrplanhinweis\r\n\\KHINWEIS{7}\r\nAndere Linie\r\n");
    auto periode = std::make_unique<TFussnotenPeriode>();
    periode->PER = 4;
    periode->TEXT = "Schulzeit";
    FussnotenPerioden->Add(std::move(periode));
    TexteFussnote(3, "Nur an Schultagen", 4);
    TexteFussnote(12, "Mit Fahrrad");
    auto plan = FahrplanTestSystem::StandardPlan("5H", 1);
    // Without footnotes: the hints alone.
    TFussnotenBereich ohne = FussnotenBereichAufbauen(*plan, "DATA\\");
    EXPECT_EQ(ohne.ErsterHinweis, "Erster Hinweis");
    EXPECT_EQ(ohne.Text(), "Zweiter Hinweis\r\nFahrplanhinweis");
    EXPECT_TRUE(ohne.Fussnoten.empty());
    // Footnotes of the line, the trips and the rows, once each and sorted.
    plan->LinFussnote = 12;
    plan->SetFussnote1(2, 3);
    plan->SetFussnoteFA(3, 12);
    plan->HStAttribute.SetAttribut(1, 3);
    TFussnotenBereich bereich = FussnotenBereichAufbauen(*plan, "DATA\\");
    EXPECT_EQ(bereich.Fussnoten, (std::vector<int>{3, 12}));
    EXPECT_EQ(bereich.Perioden, (std::vector<int>{4}));
    const std::string nb(1, '\xA0');
    EXPECT_EQ(bereich.Text(), "Zweiter Hinweis\r\nFahrplanhinweis\r\n" + nb + "Schulzeit" + nb + "    " +
                                  "  3" + nb + nb + nb + "Nur an Schultagen    " + " 12" + nb + nb +
                                  "Mit Fahrrad    ");
    int spannen = 0;
    for (const TFussnotenBereichStueck& s : bereich.Stuecke)
        if (s.Spanne) ++spannen;
    // Three pieces are spans, as many as the one period and the two footnotes in the text.
    EXPECT_EQ(spannen, 3);
    // A footnote badge is the number as plain text.
    EXPECT_EQ(FussnotenBadge(123), "123");
    ProgrammVerzeichnis = altOrdner;
}

// The report SBQ.tex of the hand-worked fixture against a reviewed golden file, and its details.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "foundation/system/Dateien.h"
#include "survey/sbq/QLMAuswertungsfahrten.h"
#include "tests/common/TempOrdner.h"
#include "tests/survey/fahrten/QLMTestHilfe.h"
#include "tests/survey/sbq/SBQTestHilfe.h"

extern const char QdSBQGoldOrdner[];  // tests/survey/sbq of the tree (tests/CMakeLists.txt)

namespace {

// The fixture of the computation tests, and in period 2 (summer) twelve lines "L01" .. "L12" of one
// not-surveyed trip each, so that its line table shows five rows, the dots and five rows, and every layer
// row's count 0 is red.
void BerichtsFixtur(TQLMAuswertungsfahrten_OX_VT& l) {
    FixturFuellen(l);
    for (int i = 1; i <= 12; ++i) {
        const std::string name = std::string(i < 10 ? "L0" : "L") + std::to_string(i);
        SBQFahrtAnhaengen(l, {2, 'S', 'R', name, "SO0525", 8, 1, -1, -1, "Bus_12 & Co", 1000});
    }
}

std::string GoldVergleich(const std::string& geschrieben, const std::string& goldName) {
    const std::string gold = std::string(QdSBQGoldOrdner) + "/" + goldName;
    if (std::getenv("QD_SBQGOLD_NEU")) std::ofstream(gold, std::ios::binary) << geschrieben;
    std::ifstream in(gold, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SBQBericht, YVTWieGoldDatei) {
    TempOrdner tmp;
    TQLMAuswertungsfahrten_OX_VT liste;
    BerichtsFixtur(liste);
    liste.SBQBerichtYVT(FixturKoeffizienten(), {"Verkehrsbetriebe Velmtal", "Autor\\thanks{Fu\xdfnote}"});
    SBQBerichtSpeichern(liste.Bericht, tmp.Text() + "SBQ.tex");
    const std::string tex = tmp.Lesen("SBQ.tex");
    EXPECT_EQ(tex, GoldVergleich(tex, "SBQ_YVT_gold.tex"));

    // Details the golden file must hold, whatever it says.
    EXPECT_NE(tex.find("\\mathcode`,=\"013B\r\n\\mathcode`.=\"613A\r\n"), std::string::npos);
    EXPECT_NE(tex.find("Schwerbehindertenquotienten f\xc3\xbcr Verkehrsbetriebe Velmtal}\r\n"), std::string::npos);
    EXPECT_NE(tex.find("Autor\\thanks{Fu\xc3\x9fnote}"), std::string::npos);  // UTF-8
    EXPECT_NE(tex.find("\\multicolumn{2}{c|}{alle Jahreszeiten}"), std::string::npos);
    EXPECT_NE(tex.find("\\begin{quote}\r\n  keine\r\n\\end{quote}"), std::string::npos);  // periods 3, 4
    EXPECT_NE(tex.find("  1 & a & 8,00 & 20,00 \\\\\r\n  2 & B & 21,00 & 201,00 \\\\\r\n  3 & C & 0,00 & 0,00"),
              std::string::npos);
    EXPECT_NE(tex.find("  5 & L05 & 0,00 & 0,00 \\\\\r\n  $\\vdots$ & $\\vdots$ & $\\vdots$ & $\\vdots$ \\\\ \r\n"
                       "  8 & L08 & 0,00 & 0,00 \\\\\r\n"),
              std::string::npos);
    EXPECT_NE(tex.find("Bus-12 \\& Co & 87 \\\\"), std::string::npos);
    // Line B's layer 2 has one surveyed trip (orange), period 2's lines none (red); layers without W stay plain.
    EXPECT_NE(tex.find(" & &  &  & \\textcolor{Orange}{1} &  &  &  & 220 & 220 & "), std::string::npos);
    EXPECT_NE(tex.find(" & &  &  & \\textcolor{Rot}{0} &  &  &  & 87 & 0 & "), std::string::npos);
    EXPECT_NE(tex.find(" & &  &  & 0 &  &  &  & 0 & 0 & "), std::string::npos);
    EXPECT_EQ(tex.find("\\textcolor{Orange}{0}"), std::string::npos);
    EXPECT_EQ(tex.find("\n\n"), std::string::npos);
    EXPECT_EQ(tex.find("\n", 0), tex.find("\r\n", 0) + 1);
}

TEST(SBQBericht, KMZWieGoldDatei) {
    TempOrdner tmp;
    TQLMAuswertungsfahrten_OX_VT liste;
    BerichtsFixtur(liste);
    liste.SBQBerichtKMZ(FixturKoeffizienten(), {"Unternehmen~XY", "Autor\\thanks{Anmerkung}"});
    SBQBerichtSpeichern(liste.Bericht, tmp.Text() + "SBQ.tex");
    const std::string tex = tmp.Lesen("SBQ.tex");
    EXPECT_EQ(tex, GoldVergleich(tex, "SBQ_KMZ_gold.tex"));
    EXPECT_NE(tex.find("\\multicolumn{4}{c|}{Lokal} & \\multicolumn{4}{c|}{Regional}"), std::string::npos);
    EXPECT_NE(tex.find("(Linie B, lokale Linie)"), std::string::npos);
    EXPECT_NE(tex.find("(Linie L01, regionale Linie)"), std::string::npos);
}

TEST(SBQBericht, TitelNachAusgabe) {
    {
        QLMGebietSetzen oberkarst(2);
        const TSBQBerichtKopf k = SBQBerichtKopfDerAusgabe();
        EXPECT_NE(k.Unternehmen.find("Oberkarst"), std::string::npos);
        EXPECT_NE(k.Autor.find("\\thanks{"), std::string::npos);
    }
    {
        QLMGebietSetzen velmtal(1);
        EXPECT_NE(SBQBerichtKopfDerAusgabe().Unternehmen.find("Velmtal"), std::string::npos);
    }
    QLMGebietSetzen andere(0);
    EXPECT_EQ(SBQBerichtKopfDerAusgabe().Unternehmen, "Unternehmen~XY");
}

TEST(SBQBericht, LaTeXSonderzeichen) {
    EXPECT_EQ(SBQLaTeXText("a\\b&c%d$e#f_g{h}i~j^k"),
              "a\\textbackslash{}b\\&c\\%d\\$e\\#f\\_g\\{h\\}i\\textasciitilde{}j\\textasciicircum{}k");
    // Eth and thorn, which the fonts cannot set, become plain letters.
    EXPECT_EQ(SBQLaTeXText("\xd0\xf0\xde\xfe"), "DdThth");
}

}  // namespace

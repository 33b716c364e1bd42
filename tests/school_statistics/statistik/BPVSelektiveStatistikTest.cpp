// The selective statistics without the dialog: marking and stepping of the time boxes, the questions of
// the take-over, and the run from a result file to the statistics text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/DatumZeit.h"
#include "school_statistics/auftraege/BPVJobErgebnisse.h"
#include "school_statistics/listen/BPVListenFelder.h"
#include "school_statistics/statistik/BPVSelektiveStatistik.h"
#include "settings/module/BPVSelektiveStatistikDaten.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"

namespace {

// Tests the helpers of the selective statistics without showing its dialog. ZeitMarkiert and
// ZeitSchritt work on the time texts of the filter boxes, SelektiveStatistikPruefen asks the
// take-over questions through the modal seam, and StatistikTextErmitteln reads a result file and
// builds the statistics text. ModalAntworter answers each modal request with a fixed result and
// records it, so each test checks both the effect of the answers and the texts asked. Where a time
// must start from the clock, UhrSetzen replaces the clock function. Each parameter struct carries
// a Name that becomes the test's suffix.
struct TMarkFall {
    const char* Name;
    std::string Text;
    int Unbeschraenkt;
    bool Markiert;
};
class ZeitMarkiertTest : public ::testing::TestWithParam<TMarkFall> {};
TEST_P(ZeitMarkiertTest, Fett) {
    EXPECT_EQ(ZeitMarkiert(GetParam().Text, GetParam().Unbeschraenkt), GetParam().Markiert);
}
// A time is marked only when it parses and differs from its box's unbounded value: 0 for the lower
// bound and 3200 for the upper one. Both . and : are accepted as separators.
INSTANTIATE_TEST_SUITE_P(Zeiten, ZeitMarkiertTest,
                         ::testing::Values(TMarkFall{"VonNull", "0.00", 0, false},
                                           TMarkFall{"BisEnde", "32.00", 3200, false},
                                           TMarkFall{"VonSiebenDreissig", "7.30", 0, true},
                                           TMarkFall{"BisSiebenDreissig", "7:30", 3200, true},
                                           TMarkFall{"Unlesbar", "abc", 0, false},
                                           TMarkFall{"Leer", "", 3200, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TSchrittFall {
    const char* Name;
    std::string Text;
    bool Hoch;
    std::string Ergebnis;
};
class ZeitSchrittTest : public ::testing::TestWithParam<TSchrittFall> {};
TEST_P(ZeitSchrittTest, Pfeil) { EXPECT_EQ(ZeitSchritt(GetParam().Text, GetParam().Hoch), GetParam().Ergebnis); }
// Each arrow moves 10 minutes across the hour (8.05 down gives 7.55) and is clamped to 0.00 and
// 32.00, so 0.05 down gives 0.00 rather than a negative time.
INSTANTIATE_TEST_SUITE_P(Pfeile, ZeitSchrittTest,
                         ::testing::Values(TSchrittFall{"RunterBeiNullFuenf", "0.05", false, "0.00"},
                                           TSchrittFall{"RunterBeiNullZehn", "0.10", false, "0.00"},
                                           TSchrittFall{"RunterBeiNullFuenfzehn", "0.15", false, "0.05"},
                                           TSchrittFall{"RunterUeberStunde", "8.05", false, "7.55"},
                                           TSchrittFall{"HochBis32", "31.55", true, "32.00"},
                                           TSchrittFall{"HochBei32", "32.00", true, "32.00"},
                                           TSchrittFall{"HochUeberStunde", "7.55", true, "8.05"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BPVSelektiveStatistik, UnlesbareZeitBeginntBeiDerUhrzeit) {
    const TUhrFunktion alt = UhrSetzen([] { return 45000.0 + 1.5 / 24; });  // 1:30, counted as 25:30
    // Unreadable text steps from the current clock time, so up from 25:30 gives 25.40; at 14:00
    // the empty text, stepped down, gives 13.50.
    EXPECT_EQ(ZeitSchritt("abc", true), "25.40");
    UhrSetzen([] { return 45000.0 + 14.0 / 24; });
    EXPECT_EQ(ZeitSchritt("", false), "13.50");
    // The saved clock function is put back so that later tests see the real time.
    UhrSetzen(alt);
}

// The take-over questions: which are asked, and what Cancel or Ignore answers.
TEST(BPVSelektiveStatistik, KombinationUndLeereListenFragen) {
    TBPVSelektiveStatistikDaten d;
    {
        ModalAntworter antworter(mrCancel);
        // With default data no question is asked, even with Cancel ready, and the check passes.
        EXPECT_TRUE(SelektiveStatistikPruefen(d));
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    // Departure from 8.00 after arrival until 7.00, start code 1 with an empty stop list, and
    // target code 3 with no group chosen: each of these raises one question.
    d.AbfahrtVon = 800;
    d.AnkunftBis = 700;
    d.StartKategorie = 1;
    d.ZielKategorie = 3;
    {
        ModalAntworter antworter(mrIgnore);
        // Ignore answers every question and the check goes on, so all three are asked in this
        // order and true is returned.
        EXPECT_TRUE(SelektiveStatistikPruefen(d));
        ASSERT_EQ(antworter.Anfragen.size(), 3u);
        EXPECT_EQ(antworter.Anfragen[0].Text,
                  "Die Kombination #BBBAbfahrten ab 8.00 Uhr#bbb und #BBBAnkünfte bis 7.00 Uhr#bbb ist nicht "
                  "sinnvoll, da diese Bedingung von keiner Fahrt erfüllt werden kann.");
        EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbAbbrechen) | Knopf(mbIgnorieren));
        EXPECT_EQ(antworter.Anfragen[1].Text,
                  "Sie haben den Startort-Filter #BBBHaltestellen#bbb gewählt, aber die Liste ist #BBBleer#bbb. "
                  "Diese Bedingung wird somit von keiner Fahrt erfüllt.");
        EXPECT_EQ(antworter.Anfragen[2].Text,
                  "Sie haben den Zielort-Filter #BBBGruppen#bbb gewählt, aber #BBBkeine Gruppen#bbb ausgewählt. "
                  "Diese Bedingung wird somit von keiner Fahrt erfüllt.");
    }
    {
        ModalAntworter antworter(mrCancel);
        // Cancel on the first question ends the check with false before the other two are asked.
        EXPECT_FALSE(SelektiveStatistikPruefen(d));
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
    }
    // An arrival limit of 3200 removes the combination question and a stop in the list removes the
    // start question; target code 2 now asks about schools, and Cancel there returns false.
    d.AnkunftBis = 3200;
    d.StartHaltestellen.Add(2);
    d.ZielKategorie = 2;
    {
        ModalAntworter antworter(mrCancel);
        EXPECT_FALSE(SelektiveStatistikPruefen(d));
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_NE(antworter.Anfragen[0].Text.find("Zielort-Filter #BBBSchulen#bbb"), std::string::npos);
    }
}

TEST(BPVSelektiveStatistik, LeereErgebnisdateiGibtDieMeldung) {
    TempOrdner ordner;
    ordner.Schreiben("leer.csv", "INDEX;STARTNAME;STARTNR;STARTKAT;ZIELNAME;ZIELNR;ZIELKAT;ABZEIT;ANZEIT;VIEL\r\n");
    TBPVSelektiveStatistikDaten d;
    d.ErgebnisDateiname = ordner.Text() + "leer.csv";
    ModalAntworter antworter(mrOk);
    // With only the header line no job result is read: no text comes back, and one box names the
    // file in its display form.
    EXPECT_FALSE(StatistikTextErmitteln(d).has_value());
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(
        antworter.Anfragen[0].Text,
        "Es wurden keine Jobergebnisse geladen. Die " + PfadFuerAnzeige(d.ErgebnisDateiname) +
            " ist entweder nicht vorhanden, leer, von einem anderen Programm geöffnet (Excel?) oder enthält "
            "keine gültigen Jobergebnisse.");
}

TEST(BPVSelektiveStatistik, ErgebnisseGefiltertZuText) {
    TempOrdner ordner;
    TBPVJobErgebnisse ergebnisse;
    // Three results from StartNr 2 to ZielNr 1: 7.00 to 7.30 for 2 pupils, 13.00 to 13.20 for 1,
    // and one without times for 3.
    for (const auto& [ab, an, viel] :
         {std::tuple{700, 730, 2}, std::tuple{1300, 1320, 1}, std::tuple{-1, -1, 3}}) {
        auto e = std::make_unique<TBPVJobErgebnis>(0, &ergebnisse);
        e->INDEX = ergebnisse.Count() + 1;
        e->StartKat = 1;
        e->StartNr = 2;
        e->ZielKat = 7;
        e->ZielNr = 1;
        e->ABZEIT = ab;
        e->ANZEIT = an;
        e->VIEL = viel;
        ergebnisse.Add(std::move(e));
    }
    ergebnisse.SaveToFile(ordner.Text() + "Ergebnisse.csv");
    TBPVSelektiveStatistikDaten d;
    d.ErgebnisDateiname = ordner.Text() + "Ergebnisse.csv";
    std::vector<std::string> notizen;
    ModalAntworter antworter(mrOk);
    // The callback gets the progress notes in order; the later call passes no callback and still
    // returns a text.
    const auto text = StatistikTextErmitteln(d, [&](const std::string& n) { notizen.push_back(n); });
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(notizen, (std::vector<std::string>{"Jobergebnisse werden geladen...", "Filter anwenden..."}));
    // The maximum, 730 - 700 = 30 minutes, and the count of 2 leave the result without times out
    // of the connections found.
    EXPECT_NE(text->find("Maximum: 30 min\r"), std::string::npos) << *text;
    EXPECT_NE(text->find("Gefundene Verbindungen: 2\r"), std::string::npos) << *text;
    // A departure window that leaves only the afternoon result.
    d.AbfahrtVon = 1200;
    const auto nachmittag = StatistikTextErmitteln(d);
    ASSERT_TRUE(nachmittag.has_value());
    EXPECT_NE(*nachmittag, *text);
    // Only 13.00 to 13.20 remains, so the maximum drops to 20 minutes.
    EXPECT_NE(nachmittag->find("Maximum: 20 min\r"), std::string::npos) << *nachmittag;
}

// A million pupils in ten results give their figures at once; a result of more pupils than a school can
// have is refused in the reading box, which names the file and the line, and nothing is evaluated.
TEST(BPVSelektiveStatistik, GrosseUndUnmoeglicheSchuelerzahlen) {
    TempOrdner ordner;
    const std::string kopf =
        "INDEX;STARTNAME;STARTNR;STARTKAT;ZIELNAME;ZIELNR;ZIELKAT;ABZEIT;ANZEIT;VIEL\r\n";
    std::string zeilen;
    // Row i arrives at 7(10+i), that is 7.11 to 7.20, so the ten durations run 11 to 20 minutes,
    // each for BPVSchuelerJeJobHoechstens pupils; ten such rows give the 1000000 trips checked
    // below.
    for (int i = 1; i <= 10; ++i)
        zeilen += std::to_string(i) + ";Markt;2;1;Gymnasium;1;7;700;7" + std::to_string(10 + i) + ";" +
                  std::to_string(BPVSchuelerJeJobHoechstens) + "\r\n";
    ordner.Schreiben("gross.csv", kopf + zeilen);
    TBPVSelektiveStatistikDaten d;
    d.ErgebnisDateiname = ordner.Text() + "gross.csv";
    {
        ModalAntworter antworter(mrOk);
        const auto text = StatistikTextErmitteln(d);
        ASSERT_TRUE(text.has_value());
        EXPECT_TRUE(antworter.Anfragen.empty());
        EXPECT_NE(text->find("\rGefundene Schülerfahrten: 1000000\r"), std::string::npos) << *text;
        // Over these equally weighted durations the median reported is 16 minutes.
        EXPECT_NE(text->find("\rMedian: 16 min\r"), std::string::npos) << *text;
    }
    ordner.Schreiben("kaputt.csv",
                     kopf + "1;Markt;2;1;Gymnasium;1;7;700;720;2\r\n2;Markt;2;1;Gymnasium;1;7;700;720;" +
                         std::to_string(BPVSchuelerJeJobHoechstens + 1) + "\r\n");
    d.ErgebnisDateiname = ordner.Text() + "kaputt.csv";
    // Ignore on the read error still leaves nothing loaded, and the no-results box follows it.
    ModalAntworter antworter(mrIgnore);
    EXPECT_FALSE(StatistikTextErmitteln(d).has_value());
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Fehler beim Lesen der Datei " + PfadFuerAnzeige(d.ErgebnisDateiname) +
                  ":\rZeile 3: Die Anzahl der Schüler (VIEL) " +
                  std::to_string(BPVSchuelerJeJobHoechstens + 1) +
                  " ist unmöglich groß; ein Job steht für höchstens " +
                  std::to_string(BPVSchuelerJeJobHoechstens) + " Schüler einer Schule.");
    EXPECT_EQ(antworter.Anfragen[1].Text.rfind("Es wurden keine Jobergebnisse geladen. Die ", 0), 0u);
}

}  // namespace

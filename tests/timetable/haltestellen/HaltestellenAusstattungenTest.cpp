// Stop equipment (HSTEIGEN.TXT) and the stop-list writer read back.
#include <gtest/gtest.h>

#include <string>

#include "foundation/listen/LinienList.h"
#include "foundation/system/Fehler.h"
#include "tests/common/TempOrdner.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenAusstattungen.h"
#include "timetable/haltestellen/StopListeSchreiben.h"

namespace {

// Writes HSTEIGEN.TXT into a temporary folder and loads it; Pfad returns the same path that error
// messages carry.
class HaltestellenAusstattungenTest : public ::testing::Test {
protected:
    void Laden(const std::string& inhalt) {
        ordner.Schreiben("HSTEIGEN.TXT", inhalt);
        liste.LoadFromFile(Pfad());
    }
    std::string Pfad() const { return ordner.Text() + "HSTEIGEN.TXT"; }

    TempOrdner ordner;
    THaltestellenAusstattungen liste;
};

TEST_F(HaltestellenAusstattungenTest, BlockMitEigenschaften) {
    Laden(
        "% Ausstattung\r\n"
        "Vorher:ignoriert\r\n"
        "\\1234,5\\\r\n"
        "Parkplatz:20 Plätze|kostenpflichtig\r\n"
        "  Toilette:ja  \r\n"
        "Fahrradstände:12 % alt\r\n"
        ":kein Schlüssel\r\n"
        "ohne Doppelpunkt\r\n"
        "\r\n"
        "\\1234\\\r\n"
        "Aufzug:ja\r\n");
    ASSERT_EQ(liste.Count(), 2);
    const THaltestellenAusstattung& block = *liste[0];
    EXPECT_EQ(block.HSt, 1234);
    EXPECT_EQ(block.Linien.Count(), 1);
    ASSERT_EQ(block.Count(), 3);
    EXPECT_EQ(block[0]->Schluessel, "Parkplatz");
    EXPECT_EQ(block[0]->Wert, "20 Plätze");
    EXPECT_EQ(block[0]->Bemerkung, "kostenpflichtig");
    EXPECT_EQ(block[1]->Schluessel, "Toilette");
    EXPECT_EQ(block[1]->Wert, "ja");
    EXPECT_EQ(block[1]->Bemerkung, "");
    EXPECT_EQ(block[2]->Wert, "12");
    EXPECT_EQ(liste.IndexOfHStLinie(1234, "5H"), 0);
    EXPECT_EQ(liste.IndexOfHStLinie(1234, "5"), 0);
    // Another line skips the limited block and falls through to the unrestricted one at index 1.
    EXPECT_EQ(liste.IndexOfHStLinie(1234, "7"), 1);  // the unrestricted block
    EXPECT_EQ(liste.IndexOfHStLinie(99, "5"), -1);
}

TEST_F(HaltestellenAusstattungenTest, NurEingeschraenkterBlock) {
    // With only a limited block, another line finds nothing: there is no fallback to it.
    Laden("\\1234,5\\\r\nAufzug:ja\r\n");
    EXPECT_EQ(liste.IndexOfHStLinie(1234, "7"), -1);
}

TEST_F(HaltestellenAusstattungenTest, FehlerhafteHaltestellennummerWirdNachDemLesenGemeldet) {
    ordner.Schreiben(
        "HSTEIGEN.TXT",
        "\\12a\\\r\nToilette:ja\r\n\\\\\r\nAufzug:nein\r\n\\20\\\r\nAufzug:ja\r\n\\x,5\\\r\nA:b\r\n");
    try {
        liste.LoadFromFile(Pfad());
        FAIL() << "keine Meldung";
    } catch (const EInOutError& e) {
        // The exception carries the file path, and its reason lists the line of each bad stop
        // number.
        EXPECT_EQ(e.DateiName, Pfad());
        EXPECT_NE(e.Grund.find("Zeile 1: Haltestellennummer '12a' ist keine ganze Zahl"), std::string::npos)
            << e.Grund;
        EXPECT_NE(e.Grund.find("Zeile 7: Haltestellennummer 'x'"), std::string::npos) << e.Grund;
    }
    // The properties after a bad or empty block line are ignored; the good block is read.
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste[0]->HSt, 20);
    ASSERT_EQ(liste[0]->Count(), 1);
    EXPECT_EQ(liste[0]->Items(0)->Wert, "ja");
}

TEST_F(HaltestellenAusstattungenTest, FehlendeDatei) {
    try {
        liste.LoadFromFile(Pfad());
        FAIL() << "keine Meldung";
    } catch (const EInOutError& e) {
        // The message wording must match exactly, with the path in parentheses.
        EXPECT_EQ(e.Grund, "Haltestellenausstattungen nicht gefunden (" + Pfad() + ").");
    }
}

// The writer and the reader agree on every column, umlauts included; trailing empty columns are dropped.
TEST(StopListeSchreibenUndLesen, GleicheHaltestellenMitUmlauten) {
    TempOrdner ordner;
    THaltestellen hst;
    // An empty stop at index 0 makes hst[i] the stop numbered i in the comparison loop.
    hst.Add(std::make_unique<THaltestelle>());
    const auto stop = [&](int nr, const char* name, const char* lang, const char* ziel, const char* linien,
                          const char* zugang) {
        auto h = std::make_unique<THaltestelle>();
        h->Nummer = nr;
        h->HStID = "de:" + std::to_string(nr);
        h->Flags = nr == 1 ? "TZ" : "";
        h->Name = name;
        h->Langname = lang;
        h->Zielname = ziel;
        // An empty line list leaves Linien null; the final check treats null as an empty comma
        // text on both sides.
        if (*linien) {
            h->Linien = std::make_unique<TLinienList>();
            h->Linien->SetCommaText(linien);
        }
        h->Zugangsplan = zugang;
        hst.Add(std::move(h));
    };
    stop(1, "Übersee Bahnhof", "Übersee, Bahnhof (Süd)", "Übersee", "R7,510", "Zugänge Ü.pdf");
    stop(2, "Große Straße", "", "", "", "");
    // A semicolon inside a name must survive the round trip through a semicolon-separated file.
    stop(3, "Ölmühle;Ärztehaus", "", "Ölmühle", "T2", "");
    StopListeSchreiben(ordner.Text() + "HALT_1", hst);
    const std::string text = ordner.Lesen("HALT_1");
    // Stop 2 has only an ID and a name, so its row is three columns with CRLF endings and no
    // trailing empty fields.
    EXPECT_NE(text.find("de:2;;Gro\xE1"
                        "e Stra\xE1"
                        "e\r\n"),
              std::string::npos)
        << text;  // three columns, DOS

    THaltestellen wieder;
    // Reads back through the HALT_? pattern, the same way the platform fixture loads its stops.
    wieder.LoadFromFile(ordner.Text() + "HALT_?");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(wieder.GetHaltestelle(i), nullptr);
        const THaltestelle& a = *hst[i];
        const THaltestelle& b = *wieder.GetHaltestelle(i);
        EXPECT_EQ(b.Name, a.Name);
        // Long and target names are compared through their getters on both sides, so an empty
        // field compares by what the getter returns.
        EXPECT_EQ(b.GetLangname(), a.GetLangname());
        EXPECT_EQ(b.GetZielname(), a.GetZielname());
        EXPECT_EQ(b.HStID, a.HStID);
        EXPECT_EQ(b.Flags, a.Flags);
        EXPECT_EQ(b.Zugangsplan, a.Zugangsplan);
        EXPECT_EQ(b.Linien ? b.Linien->CommaText() : "", a.Linien ? a.Linien->CommaText() : "");
    }
}

}  // namespace

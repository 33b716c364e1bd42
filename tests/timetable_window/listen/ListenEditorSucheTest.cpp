// The search of the list editors: comparing a cell with the search text, the scan of the grid by range,
// start and direction, the hit list, the text view's search and the history of search texts.
#include <gtest/gtest.h>

#include "foundation/listen/MyStringList.h"
#include "settings/module/ListenEditorSuchenDaten.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "timetable_window/listen/ListenEditorSuche.h"

// Without GrossKlein case is ignored, umlauts included, and the mark wraps only the first
// occurrence in the cell's own spelling; with GanzeZellen both cell and search text are trimmed
// and must then be equal, so " 12 " matches "12" but not "1"; an empty cell or search text never
// matches.
TEST(ListenEditorSuchtext, VergleichenUndMarkieren) {
    struct Fall {
        const char* Zelle;
        const char* Such;
        bool GrossKlein;
        bool GanzeZellen;
        bool Treffer;
        const char* Markiert;
    };
    const std::vector<Fall> faelle = {
        {"Rabenwald Hbf", "wald", false, false, true, "Raben#BBBwald#bbb Hbf"},
        {"Rabenwald Hbf", "WALD", false, false, true, "Raben#BBBwald#bbb Hbf"},
        {"Rabenwald Hbf", "WALD", true, false, false, ""},
        {"Rabenwald Hbf", "wald", true, false, true, "Raben#BBBwald#bbb Hbf"},
        {"Kühlenbrück", "KÜHL", false, false, true, "#BBBKühl#bbbenbrück"},
        {"Kühlenbrück", "KÜHL", true, false, false, ""},
        {"a b a", "a", false, false, true, "#BBBa#bbb b a"},
        {" 12 ", "12", false, true, true, "#BBB12#bbb"},
        {" 12 ", "1", false, true, false, ""},
        {" Marktplatz", "MARKTPLATZ ", false, true, true, "#BBBMarktplatz#bbb"},
        {" Marktplatz", "MARKTPLATZ", true, true, false, ""},
        {"", "x", false, false, false, ""},
        {"x", "", false, false, false, ""},
    };
    for (const Fall& f : faelle) {
        // Preset so each miss also shows that the marked text is set to empty.
        std::string markiert = "alt";
        EXPECT_EQ(SuchtextVergleichen(f.Zelle, f.Such, f.GrossKlein, f.GanzeZellen, markiert), f.Treffer)
            << f.Zelle << " / " << f.Such;
        EXPECT_EQ(markiert, f.Markiert) << f.Zelle << " / " << f.Such;
    }
}

TEST(ListenEditorSuchtext, TextSuchen) {
    // Offsets: "Abc" at 8, "abc" at 12, "ABC" at 16; ignoring case the search from 0 finds 8, with
    // case 12; starting at 9 or 13 skips past the earlier match, and from 17 nothing is left.
    const std::string text = "FN;TEXT\nAbc;abc\nABC";
    EXPECT_EQ(TextSuchen(text, "abc", 0, false), 8);
    EXPECT_EQ(TextSuchen(text, "abc", 0, true), 12);
    EXPECT_EQ(TextSuchen(text, "abc", 9, false), 12);
    EXPECT_EQ(TextSuchen(text, "abc", 13, false), 16);
    EXPECT_EQ(TextSuchen(text, "abc", 17, false), -1);
    // Case-insensitive matching covers umlauts, so "ä" finds "Ä" at 0, while this text holds no Ä
    // at all.
    EXPECT_EQ(TextSuchen(text, "Ä", 0, false), -1);
    EXPECT_EQ(TextSuchen("ä", "Ä", 0, false), 0);
    // An empty search text and a start beyond the end both give -1.
    EXPECT_EQ(TextSuchen(text, "", 0, false), -1);
    EXPECT_EQ(TextSuchen(text, "x", 99, false), -1);
}

// The history keeps at most 32 texts, newest first; a text searched again moves to the top.
TEST(ListenEditorSuchtext, HistorieHaeltZweiunddreissig) {
    TMyStringList historie;
    // Forty texts leave t40 down to t9; t1 to t8 fell off the end.
    for (int i = 1; i <= 40; ++i) SuchtextMerken(historie, "t" + std::to_string(i));
    ASSERT_EQ(historie.Count(), 32);
    EXPECT_EQ(historie[0], "t40");
    EXPECT_EQ(historie[31], "t9");
    // A repeated text moves up without a second entry, so the count stays 32 and t9 stays last.
    SuchtextMerken(historie, "t20");
    EXPECT_EQ(historie.Count(), 32);
    EXPECT_EQ(historie[0], "t20");
    EXPECT_EQ(historie[1], "t40");
    EXPECT_EQ(historie.IndexOf("t9"), 31);
    EXPECT_EQ(std::count(historie.begin(), historie.end(), "t20"), 1);
}

namespace {

// Footnotes whose texts hold the search text "ab" in chosen cells: record i has FN i + 1 and the texts
// below (column 15 is TEXT, column 16 the special text, shown only where it differs from the text).
class ListenEditorTabellenSuche : public ::testing::Test {
protected:
    void SetUp() override {
        TFussnoten tabelle;
        // Hits for "ab": 0:15, 1:16, 2:15, 2:16 and 4:15; record 3 has none and record 4's special
        // text does not match.
        const std::vector<std::pair<const char*, const char*>> texte = {
            {"ab", ""}, {"xx", "ab"}, {"ab", "abc"}, {"yy", ""}, {"ab", "cd"},
        };
        int fn = 1;
        for (const auto& [text, sonder] : texte) {
            auto f = Fussnote(fn++, 0, text);
            f->SPECTEXT = sonder;
            tabelle.Add(std::move(f));
        }
        system.Schreiben(tabelle, TListenEditorArt::Fussnoten);
        modell = system.Modell(TListenEditorArt::Fussnoten);
        // The settings are shared across models and SetUp reruns per case, so they are reset
        // before each use.
        daten().Clear();
        daten().SuchText = "ab";
    }
    TListenEditorSuchenDaten& daten() { return modell->SuchenDaten(); }

    // The hits listed, each as "record index:grid column".
    std::vector<std::string> Funde() const {
        std::vector<std::string> f;
        // Each line's Fund is dereferenced, so this suits only message lists filled by a search,
        // not by a check.
        for (const TListenEditorMeldung& m : modell->Meldungen)
            f.push_back(std::to_string(modell->Tabelle->IndexOf(m.Fund->Datensatz)) + ":" +
                        std::to_string(m.Fund->Spalte));
        return f;
    }

    ListenEditorTestSystem system;
    // Rebuilt by each SetUp call; the tests reach its settings through daten().
    std::unique_ptr<TListenEditorModell> modell;
};

}  // namespace

// Each case: cursor, range, start and direction; the hit made current (or none), or with the listing
// option every hit.
TEST_F(ListenEditorTabellenSuche, Abtastung) {
    using D = TListenEditorSuchenDaten;
    struct Fall {
        const char* Name;
        int Index, Spalte;
        int Bereich, Beginn, Richtung;
        bool Auflisten;
        std::vector<std::string> Funde;
        int NachIndex, NachSpalte;  // cursor afterwards
    };
    // Traced on the hits above: forward skips the cursor cell, so 0:15 leads to 1:16; backward,
    // the start row's cells right of the cursor come first, then earlier rows in descending order,
    // each left to right, so from 3:1 the next hit is 2:15, not 2:16; BeginnAnfang starts at the
    // first record, or the last when backward; with the current-column range the start row is left
    // out even when its cell matches.
    const std::vector<Fall> faelle = {
        {"vorwärts ab hier: rechts vom Cursor",
         0,
         15,
         D::BereichAlleSpalten,
         D::BeginnAktuelleZelle,
         D::RichtungVorwaerts,
         false,
         {"1:16"},
         1,
         16},
        {"vorwärts ab hier in der letzten Zelle: nichts",
         4,
         16,
         D::BereichAlleSpalten,
         D::BeginnAktuelleZelle,
         D::RichtungVorwaerts,
         false,
         {},
         4,
         16},
        {"rückwärts ab hier in der ersten Zeile: nur ihr Rest",
         0,
         14,
         D::BereichAlleSpalten,
         D::BeginnAktuelleZelle,
         D::RichtungRueckwaerts,
         false,
         {"0:15"},
         0,
         15},
        {"rückwärts ab hier in der ersten Zeile hinter dem Treffer: nichts",
         0,
         15,
         D::BereichAlleSpalten,
         D::BeginnAktuelleZelle,
         D::RichtungRueckwaerts,
         false,
         {},
         0,
         15},
        {"rückwärts ab hier: die Zeilen davor, links nach rechts",
         3,
         1,
         D::BereichAlleSpalten,
         D::BeginnAktuelleZelle,
         D::RichtungRueckwaerts,
         false,
         {"2:15"},
         2,
         15},
        {"von vorne in der aktuellen Spalte mit dem ersten Datensatz",
         3,
         15,
         D::BereichAktuelleSpalte,
         D::BeginnAnfang,
         D::RichtungVorwaerts,
         false,
         {"0:15"},
         0,
         15},
        {"ab hier in der aktuellen Spalte: die Startzeile zählt nicht",
         2,
         15,
         D::BereichAktuelleSpalte,
         D::BeginnAktuelleZelle,
         D::RichtungVorwaerts,
         false,
         {"4:15"},
         4,
         15},
        {"von vorne rückwärts: vom letzten Datensatz",
         0,
         1,
         D::BereichAlleSpalten,
         D::BeginnAnfang,
         D::RichtungRueckwaerts,
         false,
         {"4:15"},
         4,
         15},
        {"alle auflisten, der Cursor bleibt",
         1,
         3,
         D::BereichAlleSpalten,
         D::BeginnAnfang,
         D::RichtungVorwaerts,
         true,
         {"0:15", "1:16", "2:15", "2:16", "4:15"},
         1,
         3},
        {"alle auflisten rückwärts ab hier",
         3,
         1,
         D::BereichAlleSpalten,
         D::BeginnAktuelleZelle,
         D::RichtungRueckwaerts,
         true,
         {"2:15", "2:16", "1:16", "0:15"},
         3,
         1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Rebuilds the model and clears the shared settings, so no case sees the cursor or options
        // of the one before.
        SetUp();
        modell->Index = fall.Index;
        modell->Spalte = fall.Spalte;
        daten().Bereich = fall.Bereich;
        daten().Richtung = fall.Richtung;
        daten().SuchenUndAuflisten = fall.Auflisten;
        ModalAntworter antworten(mrOk);
        // Returns whether any hit was found; a listing search keeps the cursor and lists every hit
        // in scan order.
        EXPECT_EQ(modell->TabelleDurchsuchen(fall.Beginn), !fall.Funde.empty());
        EXPECT_EQ(Funde(), fall.Funde);
        EXPECT_EQ(modell->Index, fall.NachIndex);
        EXPECT_EQ(modell->Spalte, fall.NachSpalte);
        // A miss shows one information dialog naming the marked search text and leaves no
        // selection; a hit shows none and selects the first line.
        if (fall.Funde.empty()) {
            ASSERT_EQ(antworten.Anfragen.size(), 1u);
            EXPECT_EQ(antworten.Anfragen[0].Text, "Der Text #BBBab#bbb wurde nicht gefunden.");
            EXPECT_EQ(antworten.Anfragen[0].MeldungsArt, mdInformation);
            EXPECT_EQ(modell->MeldungAuswahl, -1);
        } else {
            EXPECT_TRUE(antworten.Anfragen.empty());
            EXPECT_EQ(modell->MeldungAuswahl, 0);
        }
    }
}

// The line of a hit and its entry: record number, display text, column number and the marked cell.
TEST_F(ListenEditorTabellenSuche, MeldungszeileEinesTreffers) {
    modell->Index = 0;
    modell->Spalte = 15;
    daten().SuchText = "B";
    // From 0:15 the cursor cell is skipped, so "B" first matches the special text "ab" of record
    // index 1; a search without listing stops there.
    ASSERT_TRUE(modell->TabelleDurchsuchen(TListenEditorSuchenDaten::BeginnAktuelleZelle));
    ASSERT_EQ(modell->Meldungen.size(), 1u);
    // Record number 2 is index 1 counted from 1; the column is given as 16, with the matching
    // letter marked.
    EXPECT_EQ(modell->Meldungen[0].Text, "2. Datensatz (2), 16. Spalte: a#BBBb#bbb");
    ASSERT_EQ(modell->Fundliste.Count(), 1);
    // The hit list and the message line share the same hit object.
    EXPECT_EQ(modell->Fundliste.Items(0), modell->Meldungen[0].Fund);
    // The hit stores Zeile 2 and Spalte 16 for record index 1, together with the record itself.
    EXPECT_EQ(modell->Fundliste.Items(0)->Zeile, 2);
    EXPECT_EQ(modell->Fundliste.Items(0)->Spalte, 16);
    EXPECT_EQ(modell->Fundliste.Items(0)->Datensatz, modell->Tabelle->Items(1));
}

// Without the listing option repeated searches append one line per hit; a listing search empties the list
// first.
TEST_F(ListenEditorTabellenSuche, WeiterSuchenSammeltZeilen) {
    modell->Index = 0;
    modell->Spalte = 1;
    std::vector<std::string> cursor;
    // From 0:1 five forward searches walk every hit in turn, each appending a line that becomes
    // the selection.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(modell->TabelleDurchsuchen(TListenEditorSuchenDaten::BeginnAktuelleZelle));
        cursor.push_back(std::to_string(modell->Index) + ":" + std::to_string(modell->Spalte));
        EXPECT_EQ(modell->MeldungAuswahl, i);
    }
    EXPECT_EQ(cursor, (std::vector<std::string>{"0:15", "1:16", "2:15", "2:16", "4:15"}));
    EXPECT_EQ(modell->Meldungen.size(), 5u);
    EXPECT_EQ(modell->Fundliste.Count(), 5);
    {
        ModalAntworter antworten(mrOk);
        // From 4:15 nothing follows; the miss dialog appears and the five lines stay.
        EXPECT_FALSE(modell->TabelleDurchsuchen(TListenEditorSuchenDaten::BeginnAktuelleZelle));
        EXPECT_EQ(antworten.Anfragen.size(), 1u);
    }
    EXPECT_EQ(modell->Meldungen.size(), 5u);
    // A listing search clears the old lines and hits first, leaving only the one "cd" hit, 4:16.
    daten().SuchenUndAuflisten = true;
    daten().SuchText = "cd";
    EXPECT_TRUE(modell->TabelleDurchsuchen(TListenEditorSuchenDaten::BeginnAnfang));
    EXPECT_EQ(Funde(), (std::vector<std::string>{"4:16"}));
    EXPECT_EQ(modell->Fundliste.Count(), 1);
}

// A hit whose record was deleted since leads nowhere; the others still do.
TEST_F(ListenEditorTabellenSuche, TrefferEinesGeloeschtenDatensatzes) {
    daten().SuchenUndAuflisten = true;
    ASSERT_TRUE(modell->TabelleDurchsuchen(TListenEditorSuchenDaten::BeginnAnfang));
    ASSERT_EQ(modell->Meldungen.size(), 5u);
    modell->LoeschWarnung = false;
    modell->Index = 2;
    ASSERT_TRUE(modell->Entfernen());
    // Lines 3 and 4 were hits in the deleted record.
    modell->Index = 0;
    modell->Spalte = 1;
    // Failed jumps leave the cursor at 0:1.
    EXPECT_FALSE(modell->MeldungAnspringen(2));
    EXPECT_FALSE(modell->MeldungAnspringen(3));
    EXPECT_EQ(modell->Index, 0);
    EXPECT_EQ(modell->Spalte, 1);
    // The hit keeps its record, not its row: record 4 moved up to index 3 after the deletion, and
    // the jump follows it to 3:15.
    EXPECT_TRUE(modell->MeldungAnspringen(4));
    EXPECT_EQ(modell->Index, 3);
    EXPECT_EQ(modell->Spalte, 15);
    EXPECT_TRUE(modell->MeldungAnspringen(1));
    EXPECT_EQ(modell->Index, 1);
    EXPECT_EQ(modell->Spalte, 16);
    // Line numbers outside the list, above or below, return false.
    EXPECT_FALSE(modell->MeldungAnspringen(5));
    EXPECT_FALSE(modell->MeldungAnspringen(-1));
    // Records replaced by a text leave no hit that leads anywhere.
    std::string text;
    ASSERT_TRUE(modell->TabelleAlsText(text));
    ASSERT_TRUE(modell->TextEinlesen(text, false));
    // Checks all five lines, including the two that already led nowhere before the round trip.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(modell->MeldungAnspringen(i)) << i;
}

// The search settings are shared by every list editor.
TEST_F(ListenEditorTabellenSuche, SuchdatenSindGemeinsam) {
    // A second model from the same system gets the very same settings object, held in
    // QuoradaEinstellungen.
    const auto anderes = system.Modell(TListenEditorArt::Fussnoten);
    EXPECT_EQ(&anderes->SuchenDaten(), &modell->SuchenDaten());
    EXPECT_EQ(&modell->SuchenDaten(), &QuoradaEinstellungen->ListenEditor().SuchenDaten);
    // Without the shared settings a model has its own, at their defaults.
    const auto eigenes = ListenEditorModellErzeugen(TListenEditorArt::Fussnoten, nullptr, nullptr);
    EXPECT_NE(&eigenes->SuchenDaten(), &modell->SuchenDaten());
    EXPECT_EQ(eigenes->SuchenDaten().Bereich, TListenEditorSuchenDaten::BereichAlleSpalten);
    EXPECT_EQ(eigenes->SuchenDaten().Beginn, TListenEditorSuchenDaten::BeginnAktuelleZelle);
    EXPECT_EQ(eigenes->SuchenDaten().Richtung, TListenEditorSuchenDaten::RichtungVorwaerts);
}

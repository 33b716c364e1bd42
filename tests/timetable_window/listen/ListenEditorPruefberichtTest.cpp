// The plausibility report of the list editors: the message by severity, the findings as the message list
// with the records they concern, the jump to a finding's record, and the colouring of message lines.
#include <gtest/gtest.h>

#include "foundation/system/Fehler.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable/linien/Betreiber.h"
#include "timetable_window/listen/ListenEditorPruefbericht.h"

namespace {

// Appended to the report text of every level other than 0; the level-0 text ends with its own full
// stop instead.
constexpr const char* Klick =
    ".\r\rKlicken Sie auf einen Eintrag in der Meldungsliste, um direkt zum entsprechenden Datensatz zu "
    "gelangen.";

// A footnote list whose check gives the planted findings: the lines, the record index of each (-1 none)
// and the severity; or fails.
class GepflanzteBefunde : public TFussnotenEditorModell {
public:
    // The base gets two null pointers; the four footnotes, numbered 1 to 4, give record indices 0
    // to 3 for the planted findings to point at.
    GepflanzteBefunde() : TFussnotenEditorModell(nullptr, nullptr) {
        for (int i = 1; i <= 4; ++i) Tabelle->Add(Fussnote(i, 0, "F" + std::to_string(i)));
    }
    // Throws before touching the output lists when Scheitern is set; otherwise both lists are
    // cleared and refilled in step, one record pointer per message line with nullptr for index -1,
    // and Stufe is returned as the check's level.
    int TabellePruefen(TMyStringList& meldungen, std::vector<TQDSRec*>& datensaetze) override {
        if (Scheitern) throw EConvertError("Prüfung gescheitert");
        meldungen.Clear();
        datensaetze.clear();
        for (const auto& [text, index] : Befunde) {
            meldungen.Add(text);
            datensaetze.push_back(index >= 0 ? Tabelle->Items(index) : nullptr);
        }
        return Stufe;
    }
    // Planted findings as (line, record index) pairs, in the order the message list shows them.
    std::vector<std::pair<std::string, int>> Befunde;
    // Level returned by the check; PlausibilitaetPruefen passes it back unchanged, as the cases
    // below expect.
    int Stufe = 0;
    bool Scheitern = false;
};

}  // namespace

// Levels 0 to 3 each have their own text, while 4 and -1 fall back to a generic one; levels 0 and
// 1 are shown as information, every other level in the table as a warning.
TEST(ListenEditorPruefbericht, MeldungJeStufe) {
    struct Fall {
        int Stufe;
        std::string Text;
        TMeldungsArt Art;
    };
    const std::vector<Fall> faelle = {
        {0, "Es wurden #BBBkeine Unstimmigkeiten#bbb gefunden.", mdInformation},
        {1, std::string("Es wurden #BBBHinweise#bbb gefunden") + Klick, mdInformation},
        {2, std::string("Es wurden #BBBWarnungen#bbb gefunden") + Klick, mdWarnung},
        {3, std::string("Es wurden #BBBFehler#bbb gefunden") + Klick, mdWarnung},
        {4, std::string("Es wurden Auffälligkeiten gefunden") + Klick, mdWarnung},
        {-1, std::string("Es wurden Auffälligkeiten gefunden") + Klick, mdWarnung},
    };
    for (const Fall& fall : faelle) {
        // The report of a check with that result, through the model.
        GepflanzteBefunde modell;
        modell.Stufe = fall.Stufe;
        // Only non-zero levels get findings, so level 0 also checks an empty message list with no
        // selection (-1), while level 2, for example, gives two lines with the first selected.
        if (fall.Stufe != 0) modell.Befunde = {{"Hinweis: eins", 1}, {"ohne Datensatz", -1}};
        std::vector<std::string> notizen;
        int geschlossen = 0;
        // The notice callbacks count by reference: each check shows the progress notice once and
        // closes it once.
        modell.KurzMeldungZeigen = [&](const std::string& t) { notizen.push_back(t); };
        modell.KurzMeldungSchliessen = [&] { ++geschlossen; };
        // Answers each modal dialog with mrOk and records it; a check shows exactly one dialog,
        // the report, with only an OK button.
        ModalAntworter antworten(mrOk);
        EXPECT_EQ(modell.PlausibilitaetPruefen(), fall.Stufe);
        ASSERT_EQ(antworten.Anfragen.size(), 1u) << fall.Stufe;
        EXPECT_EQ(antworten.Anfragen[0].Text, fall.Text);
        EXPECT_EQ(antworten.Anfragen[0].MeldungsArt, fall.Art) << fall.Stufe;
        EXPECT_EQ(antworten.Anfragen[0].Knoepfe, Knopf(mbOK));
        // The free function gives the same text for a level without any model.
        EXPECT_EQ(PruefberichtMeldung(fall.Stufe).Text, fall.Text);
        EXPECT_EQ(notizen, (std::vector<std::string>{"Daten werden geprüft ... "}));
        EXPECT_EQ(geschlossen, 1);
        // Every planted finding becomes a message line, including the one without a record.
        EXPECT_EQ(modell.Meldungen.size(), modell.Befunde.size());
        EXPECT_EQ(modell.MeldungAuswahl, modell.Befunde.empty() ? -1 : 0);
    }
}

// Double-clicking a finding makes its record current in the first data column; a finding without a
// record, or whose record was deleted since, does nothing.
TEST(ListenEditorPruefbericht, BefundFuehrtZumDatensatz) {
    ListenEditorTestSystem system;
    GepflanzteBefunde modell;
    // Findings point at record indices 2, none and 3; level 3 gives the error text.
    modell.Befunde = {{"Warnung: dritter", 2}, {"Fehler: ohne", -1}, {"Hinweis: vierter", 3}};
    modell.Stufe = 3;
    ModalAntworter antworten(mrOk);
    modell.PlausibilitaetPruefen();
    ASSERT_EQ(modell.Meldungen.size(), 3u);
    EXPECT_EQ(modell.Meldungen[0].Text, "Warnung: dritter");
    EXPECT_EQ(modell.Meldungen[0].Datensatz, modell.Tabelle->Items(2));
    // Check findings carry no Fund; only search hits do.
    EXPECT_EQ(modell.Meldungen[0].Fund, nullptr);
    // An unrelated column, so the jump's reset to column 1 is visible.
    modell.Spalte = 7;
    EXPECT_TRUE(modell.MeldungAnspringen(0));
    EXPECT_EQ(modell.Index, 2);
    EXPECT_EQ(modell.Spalte, 1);
    // A finding without a record returns false and leaves the cursor where it was.
    EXPECT_FALSE(modell.MeldungAnspringen(1));
    EXPECT_EQ(modell.Index, 2);
    // With LoeschWarnung off, the record at index 3, target of the third finding, is deleted.
    modell.LoeschWarnung = false;
    modell.Index = 3;
    ASSERT_TRUE(modell.Entfernen());
    // The third finding's record is gone, so the jump fails and the cursor stays at index 2.
    EXPECT_FALSE(modell.MeldungAnspringen(2));
    EXPECT_EQ(modell.Index, 2);
    // Record 2 survived the deletion, so the first finding still leads there.
    EXPECT_TRUE(modell.MeldungAnspringen(0));
}

// A check that fails still closes the notice; the failure passes on.
TEST(ListenEditorPruefbericht, GescheitertePruefungSchliesstDieNotiz) {
    GepflanzteBefunde modell;
    modell.Scheitern = true;
    int geschlossen = 0;
    modell.KurzMeldungZeigen = [](const std::string&) {};
    modell.KurzMeldungSchliessen = [&] { ++geschlossen; };
    // The EConvertError thrown by TabellePruefen reaches the caller as that type.
    EXPECT_THROW(modell.PlausibilitaetPruefen(), EConvertError);
    EXPECT_EQ(geschlossen, 1);
}

// The tables' own checks with planted findings, each finding with the record it concerns; a list without
// a check of its own finds nothing.
TEST(ListenEditorPruefbericht, EigenePruefungenDerListen) {
    // The test system holds the stored tables; each block writes one list with planted duplicates
    // or gaps before the models read them.
    ListenEditorTestSystem system;
    {
        TFussnoten tabelle;
        tabelle.Add(Fussnote(1, 0, "eins"));
        auto offen = Fussnote(2, 0, "offen");
        // Record 1 gets a VH1 value, which the footnote check reports as a section without a
        // to-stop.
        offen->VH1 = 5;
        tabelle.Add(std::move(offen));
        // FN 1 again, at index 2; the duplicate finding points at this later record, not the
        // first.
        tabelle.Add(Fussnote(1, 0, "noch eins"));
        system.Schreiben(tabelle, TListenEditorArt::Fussnoten);
    }
    {
        TSondertage tabelle;
        // Numbers 3, 4, 3: records 0 and 2 clash, and the finding names index 2.
        for (const int stag : {3, 4, 3}) {
            auto s = std::make_unique<TSondertag>();
            s->STAG = stag;
            tabelle.Add(std::move(s));
        }
        system.Schreiben(tabelle, TListenEditorArt::Sondertage);
    }
    {
        TLinienVerkehrsunternehmenListe tabelle;
        for (const char* linie : {"5", "5"}) {
            auto l = std::make_unique<TLinienVerkehrsunternehmen>();
            l->LINIE = linie;
            tabelle.Add(std::move(l));
        }
        system.Schreiben(tabelle, TListenEditorArt::LinienVerkehrsunternehmen);
    }
    // Written as raw text with two identical rows, which still give no finding here.
    system.Rohschreiben(TListenEditorArt::KomplFussnoten, "KOMPL;FN;TEXT\r\n1 2;3;a\r\n1 2;3;a\r\n");
    struct Fall {
        TListenEditorArt Art;
        std::vector<std::pair<std::string, int>> Befunde;  // line, record index
    };
    const std::vector<Fall> faelle = {
        {TListenEditorArt::Fussnoten,
         {{"Warnung: Im 2. Datensatz ist im ersten eingeschränkten Abschnitt keine Bis-Haltestelle "
           "eingetragen "
           "(d. h. Abschnitt gilt bis zum Ende der Fahrt).",
           1},
          {"Warnung: 1. und 3. Datensatz haben dieselbe Fußnotennummer (#BBB1#bbb).", 2}}},
        {TListenEditorArt::Sondertage,
         {{"Warnung: 1. und 3. Datensatz haben dieselbe Nummer (#BBB3#bbb).", 2}}},
        {TListenEditorArt::LinienVerkehrsunternehmen,
         {{"Warnung: 1. und 2. Datensatz haben dieselbe Linie (#BBB5#bbb).", 1}}},
        {TListenEditorArt::KomplFussnoten, {}},
    };
    for (const Fall& fall : faelle) {
        const auto modell = system.Modell(fall.Art);
        SCOPED_TRACE(modell->Titel);
        ModalAntworter antworten(mrOk);
        const int stufe = modell->PlausibilitaetPruefen();
        ASSERT_EQ(antworten.Anfragen.size(), 1u);
        // All planted findings are warnings, so each list with findings reports level 2 and the
        // others 0.
        EXPECT_EQ(stufe, fall.Befunde.empty() ? 0 : 2);
        ASSERT_EQ(modell->Meldungen.size(), fall.Befunde.size());
        for (std::size_t i = 0; i < fall.Befunde.size(); ++i) {
            EXPECT_EQ(modell->Meldungen[i].Text, fall.Befunde[i].first);
            EXPECT_EQ(modell->Meldungen[i].Datensatz, modell->Tabelle->Items(fall.Befunde[i].second));
        }
        if (fall.Befunde.empty()) {
            EXPECT_EQ(antworten.Anfragen[0].Text, "Es wurden #BBBkeine Unstimmigkeiten#bbb gefunden.");
        }
    }
}

// Only a Hinweis, Warnung or Fehler prefix at the very start is wrapped in a colour tag, the rest
// of the line kept as is; the word in mid-line, search-hit lines and the empty string pass
// unchanged.
TEST(ListenEditorPruefbericht, MeldungstextEinfaerben) {
    struct Fall {
        const char* Text;
        const char* Gefaerbt;
    };
    const std::vector<Fall> faelle = {
        {"Hinweis: a", "#FCL000088Hinweis:#fcl a"},
        {"Warnung: 1. und 3. Datensatz", "#FCLFF8800Warnung:#fcl 1. und 3. Datensatz"},
        {"Fehler: x", "#FCLFF0000Fehler:#fcl x"},
        {"Fehler:", "#FCLFF0000Fehler:#fcl"},
        {"Ein Fehler: x", "Ein Fehler: x"},
        {"2. Datensatz (2), 16. Spalte: a#BBBb#bbb", "2. Datensatz (2), 16. Spalte: a#BBBb#bbb"},
        {"", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(MeldungstextEinfaerben(f.Text), f.Gefaerbt);
}

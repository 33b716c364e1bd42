// The list editors' model of the school-transport lists: cell texts and colours, header sorting, inserting,
// searching, deleting, the edit loop, and reading and writing the list file through the retry box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/system/Pfade.h"
#include "school_statistics/editoren/BPVListenEditorModell.h"
#include "school_statistics/listen/BPVGruppenMitglieder.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"

namespace {

// The school is created with the table as its second argument and then moved into it. The
// reference is taken before the move because s is empty afterwards.
TBPVSchule& SchuleAnfuegen(TBPVSchulenEditorModell& m, const std::string& name, const std::string& ort) {
    auto s = std::make_unique<TBPVSchule>(0, m.Tabelle.get());
    s->Schulname = name;
    s->Schulort = ort;
    TBPVSchule& r = *s;
    m.Tabelle->Add(std::move(s));
    return r;
}

// Column 2 is the name column, so this gives the names in row order.
std::vector<std::string> Namen(const TBPVSchulenEditorModell& m) {
    std::vector<std::string> namen;
    for (int i = 0; i < m.Tabelle->Count(); ++i) namen.push_back(m.ZellenText(2, i));
    return namen;
}

// ZellText(column, row) gives header texts on row 0 and row numbers in column 0.
// ZellenText(column, index) gives record data. Stops take three columns each (name, ASS, minutes)
// from column 5 on. Stop 1's minutes show "0" because it has a name, stop 2's show because it has
// an ASS, and stop 3's stay empty.
TEST(BPVListenEditorModell, ZellenDerSchulen) {
    TBPVSchulenEditorModell m;
    TBPVSchule& s = SchuleAnfuegen(m, "Gymnasium", "Rabenwald");
    s.Pufferzeit = 0;
    s.HstName[0] = "Rabenwald Schulzentrum";
    s.HstASS[0] = 4711;
    s.HstGehmin[0] = 0;
    s.HstASS[1] = 12;  // ASS only: the minutes show
    s.HstGehmin[1] = 3;
    s.HstGehmin[2] = 5;  // neither name nor ASS: no minutes
    s.Schulanfang1 = 745;
    s.Schulende2 = 1300;
    EXPECT_EQ(m.ZellText(1, 0), "Aktiv");
    EXPECT_EQ(m.ZellText(26, 0), "Ende 3");
    EXPECT_EQ(m.SpaltenAnzahl(), 27);
    EXPECT_EQ(m.ZellText(0, 1), "1");
    EXPECT_EQ(m.ZellenText(1, 0), "  X");
    s.Aktiv = false;
    EXPECT_EQ(m.ZellenText(1, 0), "");
    EXPECT_EQ(m.ZellenText(2, 0), "Gymnasium");
    EXPECT_EQ(m.ZellenText(3, 0), "Rabenwald");
    EXPECT_EQ(m.ZellenText(4, 0), "0");
    EXPECT_EQ(m.ZellenText(5, 0), "Rabenwald Schulzentrum");
    EXPECT_EQ(m.ZellenText(6, 0), "4711");
    EXPECT_EQ(m.ZellenText(7, 0), "0");
    EXPECT_EQ(m.ZellenText(8, 0), "");
    EXPECT_EQ(m.ZellenText(9, 0), "12");
    EXPECT_EQ(m.ZellenText(10, 0), "3");
    EXPECT_EQ(m.ZellenText(13, 0), "");
    EXPECT_EQ(m.ZellenText(23, 0), "7.45");
    EXPECT_EQ(m.ZellenText(24, 0), "");
    EXPECT_EQ(m.ZellenText(25, 0), "13.00");
    // Column colours: stops navy, begin green, ends maroon, others none.
    EXPECT_EQ(m.Spaltenfarbe(4), clNone);
    EXPECT_EQ(m.Spaltenfarbe(5), 0x800000);
    EXPECT_EQ(m.Spaltenfarbe(22), 0x800000);
    EXPECT_EQ(m.Spaltenfarbe(23), 0x008000);
    EXPECT_EQ(m.Spaltenfarbe(26), 0x000080);
}

TEST(BPVListenEditorModell, ZellenDerSchuelerUndGruppen) {
    // In the grid, the pupil's start ASS 0 shows as "0", unlike the dialog's empty box. An unset
    // end stays empty. The group row's category shows as the bare code "1", without the dialog's
    // label.
    TBPVSchulerEditorModell p;
    auto s = std::make_unique<TBPVSchulerRec>(0, p.Tabelle.get());
    s->Schuelername = "Anna";
    s->StartASSNr = 0;
    s->Anfang = 805;
    p.Tabelle->Add(std::move(s));
    EXPECT_EQ(p.ZellenText(1, 0), "Anna");
    EXPECT_EQ(p.ZellenText(4, 0), "0");
    EXPECT_EQ(p.ZellenText(6, 0), "8.05");
    EXPECT_EQ(p.ZellenText(7, 0), "");
    EXPECT_EQ(p.Spaltenfarbe(3), 0x800000);
    EXPECT_EQ(p.Spaltenfarbe(6), 0x008000);
    EXPECT_EQ(p.Spaltenfarbe(7), 0x000080);
    EXPECT_EQ(p.ZellText(3, 0), "Heimat-Haltestelle");

    TBPVGruppenEditorModell g;
    auto z = std::make_unique<TBPVGruppenMitglied>(0, g.Tabelle.get());
    z->Gruppe = "Nord";
    z->Mitglied = "Markt";
    z->MitgliedKat = 1;
    g.Tabelle->Add(std::move(z));
    EXPECT_EQ(g.ZellenText(3, 0), "1");
    EXPECT_EQ(g.Spaltenfarbe(1), clNone);
    EXPECT_EQ(g.SuchTitel, "Gruppe suchen");
}

TEST(BPVListenEditorModell, LeereListe) {
    // An empty list still reports one grid data row but no current record. Inserting adds the
    // first record at index 0 and marks the list changed.
    TBPVSchulenEditorModell m;
    EXPECT_EQ(m.DatenZeilen(), 1);
    EXPECT_FALSE(m.DatensatzAktuell());
    EXPECT_EQ(m.ZellText(2, 1), "");
    ASSERT_TRUE(m.ZeileEinfuegen());
    EXPECT_EQ(m.Tabelle->Count(), 1);
    EXPECT_EQ(m.Index, 0);
    EXPECT_TRUE(m.Geaendert);

    TBPVSchulenEditorModell n;
    // Adding opens the record dialog without navigation. When the dialog confirms, the new record
    // becomes current.
    n.DatensatzDialog = [](TQDSRec& d, bool, int& nav, bool mitNavigation) {
        EXPECT_FALSE(mitNavigation);
        static_cast<TBPVSchule&>(d).Schulname = "Neu";
        nav = 0;
        return true;
    };
    ASSERT_TRUE(n.Hinzufuegen());
    EXPECT_EQ(n.Index, 0);
    EXPECT_EQ(Namen(n), std::vector<std::string>{"Neu"});
}

TEST(BPVListenEditorModell, KopfKlickSortiert) {
    // A second click on the same header reverses the order (code -1), and a third restores
    // ascending. The place column has code 2 and orders Ort1, Ort2, Ort3, which gives C, B, A.
    // StandardSortieren returns to name ascending, code 1.
    TBPVSchulenEditorModell m;
    SchuleAnfuegen(m, "B", "Ort2");
    SchuleAnfuegen(m, "C", "Ort1");
    SchuleAnfuegen(m, "A", "Ort3");
    m.KopfKlick(2);
    EXPECT_EQ(m.AktuelleSortierung(), 1);
    EXPECT_EQ(Namen(m), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(m.Geaendert);
    m.KopfKlick(2);
    EXPECT_EQ(m.AktuelleSortierung(), -1);
    EXPECT_EQ(Namen(m), (std::vector<std::string>{"C", "B", "A"}));
    m.KopfKlick(2);
    EXPECT_EQ(m.AktuelleSortierung(), 1);
    m.KopfKlick(3);
    EXPECT_EQ(m.AktuelleSortierung(), 2);
    EXPECT_EQ(Namen(m), (std::vector<std::string>{"C", "B", "A"}));
    // A stop column: no code, the order stays, the list is marked changed.
    m.Geaendert = false;
    m.KopfKlick(5);
    EXPECT_EQ(m.AktuelleSortierung(), 0);
    EXPECT_EQ(Namen(m), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_TRUE(m.Geaendert);
    m.StandardSortieren();
    EXPECT_EQ(m.AktuelleSortierung(), 1);
    EXPECT_EQ(Namen(m), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(BPVListenEditorModell, ZeileEinfuegenVorDerAktuellen) {
    // The empty record goes before the current one and becomes current itself. An index outside
    // the two rows is refused.
    TBPVSchulenEditorModell m;
    SchuleAnfuegen(m, "A", "");
    SchuleAnfuegen(m, "B", "");
    m.Index = 1;
    ASSERT_TRUE(m.ZeileEinfuegen());
    EXPECT_EQ(Namen(m), (std::vector<std::string>{"A", "", "B"}));
    EXPECT_EQ(m.Index, 1);
    m.Index = 7;
    EXPECT_FALSE(m.ZeileEinfuegen());
}

// Four schools for searching in the name column. Eingabe returns a search box that checks it
// starts empty, notes its title and confirms the given text.
class BPVSucheTest : public ::testing::Test {
protected:
    void SetUp() override {
        SchuleAnfuegen(m, "Hauptstraße", "");
        SchuleAnfuegen(m, "Berg", "");
        SchuleAnfuegen(m, "Am Strand", "");
        SchuleAnfuegen(m, "ÄHRENFELD", "");
    }
    TBPVSchulenEditorModell::TSuchtextEingabe Eingabe(const std::string& text) {
        return [this, text](std::string& t, const std::string& titel) {
            EXPECT_TRUE(t.empty());
            titelGesehen = titel;
            t = text;
            return true;
        };
    }
    TBPVSchulenEditorModell m;
    std::string titelGesehen;
};

// "str" matches "Hauptstraße" at index 0 and "Am Strand" at index 2, ignoring case. After each hit
// a box asks whether to go on. After the last hit, Yes asks nothing more, so two boxes leave the
// current row at 2 in column 2. The search text is wrapped in #BBB and #bbb in the message.
TEST_F(BPVSucheTest, JaFindetAlleNacheinander) {
    std::vector<int> indizes;
    ModalAntworter antworter([&](TModalAnfrage&) {
        indizes.push_back(m.Index);
        return mrYes;
    });
    EXPECT_TRUE(m.Suchen(Eingabe("str")));
    EXPECT_EQ(titelGesehen, "Schule suchen");
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Suchtext #BBBstr#bbb gefunden. \r\rWeiter suchen?");
    EXPECT_EQ(indizes, (std::vector<int>{0, 2}));
    EXPECT_EQ(m.Index, 2);
    EXPECT_EQ(m.Spalte, 2);
}

// No ends the search at the first hit.
TEST_F(BPVSucheTest, NeinBleibtBeimErsten) {
    ModalAntworter antworter(mrNo);
    EXPECT_TRUE(m.Suchen(Eingabe("str")));
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(m.Index, 0);
}

TEST_F(BPVSucheTest, UmlauteUndKeinTreffer) {
    {
        ModalAntworter antworter(mrNo);
        EXPECT_TRUE(m.Suchen(Eingabe("ährenf")));
        EXPECT_EQ(m.Index, 3);
    }
    ModalAntworter antworter(mrOk);
    m.Index = 1;
    EXPECT_FALSE(m.Suchen(Eingabe("xyz")));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Suchtext #BBBxyz#bbb nicht gefunden.");
    EXPECT_EQ(m.Index, 1);
    EXPECT_FALSE(m.Suchen(Eingabe("")));
    EXPECT_EQ(antworter.Anfragen.size(), 2u);
    // Cancel in the dialog: nothing asked.
    EXPECT_FALSE(m.Suchen([](std::string&, const std::string&) { return false; }));
    EXPECT_EQ(antworter.Anfragen.size(), 2u);
}

TEST(BPVListenEditorModell, GruppeWirdNachGruppeGesucht) {
    // Both rows share the member "Nordstadt"; the hit for "SÜ" is "Süd" in column 1, the group
    // column, at index 1.
    TBPVGruppenEditorModell g;
    for (const char* gruppe : {"Nord", "Süd"}) {
        auto z = std::make_unique<TBPVGruppenMitglied>(0, g.Tabelle.get());
        z->Gruppe = gruppe;
        z->Mitglied = "Nordstadt";
        g.Tabelle->Add(std::move(z));
    }
    ModalAntworter antworter(mrNo);
    EXPECT_TRUE(g.Suchen([](std::string& t, const std::string& titel) {
        EXPECT_EQ(titel, "Gruppe suchen");
        t = "SÜ";
        return true;
    }));
    EXPECT_EQ(g.Index, 1);
    EXPECT_EQ(g.Spalte, 1);
}

TEST(BPVListenEditorModell, EntfernenFragt) {
    // Deleting asks a Yes/No warning. No keeps the rows and the changed flag. Yes removes the
    // current last row, moves the current index to the remaining row 0 and marks the list changed.
    TBPVSchulenEditorModell m;
    SchuleAnfuegen(m, "A", "");
    SchuleAnfuegen(m, "B", "");
    m.Index = 1;
    {
        ModalAntworter nein(mrNo);
        EXPECT_FALSE(m.Entfernen());
        ASSERT_EQ(nein.Anfragen.size(), 1u);
        EXPECT_EQ(nein.Anfragen[0].Text, "Soll der markierte Datensatz wirklich gelöscht werden?");
        EXPECT_EQ(nein.Anfragen[0].MeldungsArt, mdWarnung);
        EXPECT_EQ(nein.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
    }
    EXPECT_FALSE(m.Geaendert);
    ModalAntworter ja(mrYes);
    EXPECT_TRUE(m.Entfernen());
    EXPECT_EQ(Namen(m), std::vector<std::string>{"A"});
    EXPECT_EQ(m.Index, 0);
    EXPECT_TRUE(m.Geaendert);
}

// The edit loop: previous on the first and next on the last end it after the take-over; OK without a
// change leaves the changed flag as it was.
TEST(BPVListenEditorModell, BearbeitenSchleife) {
    // Each dialog call takes its navigation code from navigationen in turn. 2 from "A" moves on to
    // "B", and 2 on the last row ends the loop. Both edits are kept and "B" stays current. Code 1
    // on the first row ends after one take-over.
    TBPVSchulenEditorModell m;
    SchuleAnfuegen(m, "A", "");
    SchuleAnfuegen(m, "B", "");
    std::vector<int> navigationen{2, 2};
    std::vector<std::string> gesehen;
    m.DatensatzDialog = [&](TQDSRec& d, bool, int& nav, bool mitNavigation) {
        EXPECT_TRUE(mitNavigation);
        auto& s = static_cast<TBPVSchule&>(d);
        gesehen.push_back(s.Schulname);
        s.Schulname += "x";
        nav = navigationen[gesehen.size() - 1];
        return true;
    };
    m.Index = 0;
    m.Bearbeiten();
    EXPECT_EQ(gesehen, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Namen(m), (std::vector<std::string>{"Ax", "Bx"}));
    EXPECT_EQ(m.Index, 1);
    EXPECT_TRUE(m.Geaendert);

    gesehen.clear();
    navigationen = {1};
    m.Index = 0;
    m.Bearbeiten();
    EXPECT_EQ(gesehen, std::vector<std::string>{"Ax"});
    EXPECT_EQ(Namen(m)[0], "Axx");

    m.Geaendert = false;
    // A dialog that changes nothing and returns 0 leaves the changed flag false.
    m.DatensatzDialog = [](TQDSRec&, bool, int& nav, bool) {
        nav = 0;
        return true;
    };
    m.Bearbeiten();
    EXPECT_FALSE(m.Geaendert);
}

TEST(BPVListenEditorModell, GruppenmitgliedHinzufuegen) {
    // With no rows there is no current group, so adding fails. With row 0 ("Nord") current, the
    // member is inserted right after it with that group, name and category. It becomes current,
    // and "Süd" moves to index 2.
    TBPVGruppenEditorModell g;
    EXPECT_FALSE(g.GruppenmitgliedHinzufuegen("Markt", 1));
    for (const char* gruppe : {"Nord", "Süd"}) {
        auto z = std::make_unique<TBPVGruppenMitglied>(0, g.Tabelle.get());
        z->Gruppe = gruppe;
        z->Mitglied = "Rathaus";
        z->MitgliedKat = 1;
        g.Tabelle->Add(std::move(z));
    }
    g.Index = 0;
    ASSERT_TRUE(g.GruppenmitgliedHinzufuegen("Gymnasium", 7));
    ASSERT_EQ(g.Tabelle->Count(), 3);
    EXPECT_EQ(g.Index, 1);
    EXPECT_EQ(g.ZellenText(1, 1), "Nord");
    EXPECT_EQ(g.ZellenText(2, 1), "Gymnasium");
    EXPECT_EQ(g.ZellenText(3, 1), "7");
    EXPECT_EQ(g.ZellenText(1, 2), "Süd");
    EXPECT_TRUE(g.Geaendert);
}

class BPVListenDateiTest : public ::testing::Test {
protected:
    TempOrdner ordner;
};

// A missing file loads as an empty list with no box. Saving then creates the file and clears the
// flag, and a second model reads back an equal record.
TEST_F(BPVListenDateiTest, FehlendeDateiGibtLeereListeDieSpeichernAnlegt) {
    TBPVSchulenEditorModell m;
    const std::string pfad = ordner.Text() + "Schulen.csv";
    ModalAntworter antworter(mrOk);
    ASSERT_TRUE(m.ListeLaden(pfad));
    EXPECT_EQ(m.Tabelle->Count(), 0);
    EXPECT_TRUE(antworter.Anfragen.empty());
    // The path as the system writes it.
    EXPECT_EQ(m.Fenstertitel(), "Schulen - " + PfadFuerAnzeige(pfad));
    EXPECT_EQ(m.Fenstertitel().find('\\'), std::string::npos) << m.Fenstertitel();
    SchuleAnfuegen(m, "Gymnasium", "Rabenwald").Schulanfang1 = 745;
    m.Geaendert = true;
    ASSERT_TRUE(m.Speichern());
    EXPECT_FALSE(m.Geaendert);
    TBPVSchulenEditorModell n;
    ASSERT_TRUE(n.ListeLaden(pfad));
    ASSERT_EQ(n.Tabelle->Count(), 1);
    EXPECT_TRUE(n.Tabelle->Items(0)->Equals(*m.Tabelle->Items(0)));
}

TEST_F(BPVListenDateiTest, SchliessenFragtNachSpeichern) {
    // Cancel keeps the flag and writes nothing. No returns true without writing. Yes saves, and
    // the file reloads with the one row.
    const std::string pfad = ordner.Text() + "Schulen.csv";
    TBPVSchulenEditorModell m;
    ASSERT_TRUE(m.ListeLaden(pfad));
    SchuleAnfuegen(m, "A", "");
    m.Geaendert = true;
    {
        ModalAntworter abbrechen(mrCancel);
        EXPECT_FALSE(m.SpeichernAbfragen());
        ASSERT_EQ(abbrechen.Anfragen.size(), 1u);
        EXPECT_EQ(abbrechen.Anfragen[0].Text, "Änderungen an den Daten speichern?");
        EXPECT_TRUE(m.Geaendert);
        EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / "Schulen.csv"));
    }
    {
        ModalAntworter nein(mrNo);
        EXPECT_TRUE(m.SpeichernAbfragen());
        EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / "Schulen.csv"));
    }
    ModalAntworter ja(mrYes);
    EXPECT_TRUE(m.SpeichernAbfragen());
    TBPVSchulenEditorModell n;
    ASSERT_TRUE(n.ListeLaden(pfad));
    EXPECT_EQ(n.Tabelle->Count(), 1);
}

// A file that cannot be read: after "Ignorieren" no editor is to be shown (so that no save overwrites the
// file with an empty list). A failed save keeps the changed flag.
TEST_F(BPVListenDateiTest, UnlesbareDateiUndFehlgeschlagenesSpeichern) {
    // A folder under the file's name makes both reading and writing fail. Each failure shows one
    // retry box, and Ignore gives false. The failed save keeps the flag, and the folder is left as
    // it was.
    std::filesystem::create_directories(ordner.Pfad() / "Schulen.csv");
    TBPVSchulenEditorModell m;
    {
        ModalAntworter ignorieren(mrIgnore);
        EXPECT_FALSE(m.ListeLaden(ordner.Text() + "Schulen.csv"));
        ASSERT_EQ(ignorieren.Anfragen.size(), 1u);
    }
    SchuleAnfuegen(m, "A", "");
    m.Geaendert = true;
    ModalAntworter ignorieren(mrIgnore);
    EXPECT_FALSE(m.Speichern());
    EXPECT_EQ(ignorieren.Anfragen.size(), 1u);
    EXPECT_TRUE(m.Geaendert);
    EXPECT_TRUE(std::filesystem::is_directory(ordner.Pfad() / "Schulen.csv"));
}

}  // namespace

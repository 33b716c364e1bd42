// The pupil list: its columns and the sorts with their ties, and the group rows' file and sorts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school_statistics/listen/BPVGruppenMitglieder.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "tests/common/TempOrdner.h"

namespace {

// Checks the pupil list and the group rows against CSV text in a temporary folder. Both classes
// read columns by header name, keep defaults for unreadable values and write back in their own
// fixed column order. Sortieren takes a column code whose sign reverses the whole order, and ties
// on the chosen key fall through to further keys. Liste builds a pupil list from plain data in the
// given order, and Namen reads the names back in list order.
TEST(BPVSchuler, DateiLesenUndSchreiben) {
    TempOrdner ordner;
    ordner.Schreiben("Schueler.csv",
                     "Ende;Schülername;Start-ASSNr;Schule;Start-Hst;Wohnort;Anfang\r\n"
                     "13:15;Anna Berg;17;Realschule;Markt;Rabenwald;\r\n"
                     ";Ben Cordes;x;;Hafen;;0:00\r\n");
    TBPVSchulerTab schuler;
    schuler.LoadFromFile(ordner.Text() + "Schueler.csv");
    ASSERT_EQ(schuler.Count(), 2);
    const TBPVSchulerRec& a = *schuler.Items(0);
    EXPECT_EQ(a.Schuelername, "Anna Berg");
    EXPECT_EQ(a.StartASSNr, 17);
    EXPECT_EQ(a.Ende, 1315);
    // Anfang is empty in the first row and 0:00 in the second; both read as -1, the value for no
    // time.
    EXPECT_EQ(a.Anfang, -1);
    EXPECT_EQ(a.Index, -1);  // no column
    // "x" is no integer, so StartASSNr keeps its default 0.
    EXPECT_EQ(schuler.Items(1)->StartASSNr, 0);

    // The writer ignores the input's column order, leaves out Index, writes -1 times as empty
    // fields and writes other times as hh:mm:ss.
    schuler.SaveToFile(ordner.Text() + "Neu.csv");
    EXPECT_EQ(ordner.Lesen("Neu.csv"),
              "Schülername;Wohnort;Start-Hst;Start-ASSNr;Schule;Anfang;Ende\r\n"
              "Anna Berg;Rabenwald;Markt;17;Realschule;;13:15:00\r\n"
              "Ben Cordes;;Hafen;0;;;\r\n");
}

TEST(BPVSchuler, KopieMitIndex) {
    TBPVSchulerRec a, b;
    a.Schuelername = "Anna";
    a.Index = 12;
    b.Assign(a);
    // Index is copied by Assign and counts in Equals, so two records that differ only in it are
    // unequal.
    EXPECT_EQ(b.Index, 12);
    EXPECT_TRUE(a.Equals(b));
    b.Index = 13;
    EXPECT_FALSE(a.Equals(b));
}

struct Schuler {
    const char* Name;
    const char* Ort;
    const char* Hst;
    int ASS;
    const char* Schule;
};

std::unique_ptr<TBPVSchulerTab> Liste(const std::vector<Schuler>& daten) {
    auto liste = std::make_unique<TBPVSchulerTab>();
    for (const Schuler& d : daten) {
        // Each record is created with the list as owner and handed over through the unique_ptr;
        // nothing is sorted here.
        auto s = std::make_unique<TBPVSchulerRec>(0, liste.get());
        s->Schuelername = d.Name;
        s->Wohnort = d.Ort;
        s->StartHst = d.Hst;
        s->StartASSNr = d.ASS;
        s->Schule = d.Schule;
        liste->Add(std::move(s));
    }
    return liste;
}

std::vector<std::string> Namen(const TBPVSchulerTab& liste) {
    std::vector<std::string> namen;
    for (int i = 0; i < liste.Count(); ++i) namen.push_back(liste.Items(i)->Schuelername);
    return namen;
}

TEST(BPVSchuler, NachASSAbsteigendMitGleichstaenden) {
    // Ties on ASS 5: by stop, then pupil, place and school ascending; -4 reverses the whole order.
    auto liste = Liste({{"Carl", "Au", "Markt", 5, "R"},
                        {"Anna", "Au", "Markt", 5, "R"},
                        {"Dora", "Au", "Bahnhof", 5, "R"},
                        {"Emil", "Au", "Zoo", 9, "R"},
                        {"Anna", "Au", "Markt", 5, "G"},
                        {"Fritz", "Au", "Zoo", 1, "R"},
                        {"anna", "Ahr", "Markt", 5, "R"}});
    // Ascending by ASS the list would run Fritz (1); then the ASS 5 group Dora (Bahnhof), anna
    // (Ahr), Anna (G), Anna (R), Carl; then Emil (9). -4 turns exactly this list round.
    liste->Sortieren(-4);
    EXPECT_EQ(liste->Sortierung, -4);
    const std::vector<std::string> erwartet = {"Emil", "Carl", "Anna", "Anna", "anna", "Dora", "Fritz"};
    EXPECT_EQ(Namen(*liste), erwartet);
    // "anna" (Ahr) before "Anna" (Au) when ascending: a equals A, the place decides; then school G before R.
    EXPECT_EQ(liste->Items(4)->Wohnort, "Ahr");
    EXPECT_EQ(liste->Items(3)->Schule, "G");
    EXPECT_EQ(liste->Items(2)->Schule, "R");
}

TEST(BPVSchuler, SpaltenCodesUndAndereSortierungen) {
    for (int spalte = 1; spalte <= 5; ++spalte) EXPECT_EQ(TBPVSchulerTab::SortierungVonSpalte(spalte), spalte);
    EXPECT_EQ(TBPVSchulerTab::SortierungVonSpalte(6), 0);
    EXPECT_EQ(TBPVSchulerTab::SortierungVonSpalte(0), 0);

    auto liste = Liste({{"Berta", "Zell", "Hafen", 2, "Realschule"},
                        {"Ärmin", "Au", "Markt", 1, "Gymnasium"},
                        {"Anton", "Bach", "Hafen", 3, "Berufsschule"}});
    liste->Sortieren(1);  // "Ä" sorts by its code, after the ASCII letters
    EXPECT_EQ(Namen(*liste), (std::vector<std::string>{"Anton", "Berta", "Ärmin"}));
    liste->Sortieren(2);
    EXPECT_EQ(Namen(*liste), (std::vector<std::string>{"Ärmin", "Anton", "Berta"}));
    // Code 3 sorts by stop. On the Hafen tie Berta comes before Anton, although Anton leads by
    // name and stood before her.
    liste->Sortieren(3);
    EXPECT_EQ(Namen(*liste), (std::vector<std::string>{"Berta", "Anton", "Ärmin"}));
    // Code 5 sorts by school: Berufsschule, Gymnasium, Realschule.
    liste->Sortieren(5);
    EXPECT_EQ(Namen(*liste), (std::vector<std::string>{"Anton", "Ärmin", "Berta"}));
    // Code 0 leaves the current order as it is; -7, an unknown code, only reverses it.
    liste->Sortieren(0);
    EXPECT_EQ(Namen(*liste), (std::vector<std::string>{"Anton", "Ärmin", "Berta"}));
    liste->Sortieren(-7);
    EXPECT_EQ(Namen(*liste), (std::vector<std::string>{"Berta", "Ärmin", "Anton"}));
}

TEST(BPVGruppenMitglieder, MarkierungEntferntUndSortierungen) {
    TempOrdner ordner;
    ordner.Schreiben("Gruppen.csv",
                     "MITGLIED_KAT;GRUPPE;MITGLIED\r\n1;Nord;!Rathaus\r\n7;Nord;Gymnasium\r\n1;Ahr;*Markt\r\n"
                     "1;Nord;Bahnhof\r\n");
    TBPVGruppenMitglieder zeilen;
    zeilen.LoadFromFile(ordner.Text() + "Gruppen.csv");
    ASSERT_EQ(zeilen.Count(), 4);
    // Loading removes a leading ! or * from the member name, and MitgliedKat is read as a number.
    EXPECT_EQ(zeilen.Items(0)->Mitglied, "Rathaus");
    EXPECT_EQ(zeilen.Items(0)->MitgliedKat, 1);
    EXPECT_EQ(zeilen.Items(2)->Mitglied, "Markt");

    zeilen.Items(3)->Mitglied = "!Bahnhof";  // written as it stands
    zeilen.SaveToFile(ordner.Text() + "Neu.csv");
    // The header order differs from the input's, and the ! set after loading is written unchanged.
    EXPECT_EQ(ordner.Lesen("Neu.csv"),
              "GRUPPE;MITGLIED;MITGLIED_KAT\r\nNord;Rathaus;1\r\nNord;Gymnasium;7\r\nAhr;Markt;1\r\n"
              "Nord;!Bahnhof;1\r\n");

    const auto folge = [&zeilen] {
        std::string t;
        for (int i = 0; i < zeilen.Count(); ++i) t += zeilen.Items(i)->Mitglied + " ";
        return t;
    };
    // Code 1 sorts by group, then category, then member: Ahr comes first, and in Nord the two
    // category-1 rows come before Gymnasium, with ! sorting before letters by its code.
    zeilen.Sortieren(1);
    EXPECT_EQ(folge(), "Markt !Bahnhof Rathaus Gymnasium ");
    zeilen.Sortieren(2);
    EXPECT_EQ(folge(), "!Bahnhof Gymnasium Markt Rathaus ");
    // Ascending by category, the three category-1 rows run !Bahnhof, Markt, Rathaus by member, and
    // Gymnasium's 7 comes last; -3 reverses all of it.
    zeilen.Sortieren(-3);
    EXPECT_EQ(folge(), "Gymnasium Rathaus Markt !Bahnhof ");
    EXPECT_EQ(TBPVGruppenMitglieder::SortierungVonSpalte(3), 3);
    EXPECT_EQ(TBPVGruppenMitglieder::SortierungVonSpalte(4), 0);
}

}  // namespace

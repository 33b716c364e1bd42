// Job lists: the file with its columns and dates, the same file read as journey requests, and the merging
// of equal jobs with its cancel flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Datum.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "school_statistics/auftraege/BPVJobListe.h"
#include "school_statistics/listen/BPVListenFelder.h"
#include "tests/common/TempOrdner.h"

namespace {

const char* const JobKopf =
    "SCHIDX;SCHÜLER;WOHNORT;VIEL;SCHULE;SCHULORT;STARTKAT;STARTNR;STARTNAME;ZIELKAT;ZIELNR;ZIELNAME;DATUM;"
    "ZEITART;SZZEIT1;SZZEIT2";

// Builds a job in which only the pupil, the place and the second time vary. Start category 1 no.
// 12, target category 7 no. 2, date, time kind 1 and first time 745 are fixed, so two jobs built
// here are equal except for those three values.
std::unique_ptr<TBPVJob> Job(TBPVJobListe& liste, const std::string& schuler, const std::string& ort,
                             int zeit2 = 745) {
    auto j = std::make_unique<TBPVJob>(0, &liste);
    j->SCHIDX = 4;
    j->Schuler = schuler;
    j->Wohnort = ort;
    j->StartKat = 1;
    j->StartNr = 12;
    j->ZielKat = 7;
    j->ZielNr = 2;
    j->Datum = DatumKodieren(2026, 3, 11);
    j->ZeitArt = 1;
    j->SZZeit1 = 745;
    j->SZZeit2 = zeit2;
    return j;
}

TEST(BPVJobListe, DateiSchreibenUndLesen) {
    TempOrdner ordner;
    TBPVJobListe liste;
    auto j = Job(liste, "Anna Berg", "Rabenwald");
    j->Schule = "Gymnasium";
    j->Schulort = "Rabenwald";
    j->StartName = "Markt";
    j->ZielName = "Gymnasium";
    liste.Add(std::move(j));
    liste.Add(std::make_unique<TBPVJob>(0, &liste));  // the defaults; DATUM 0 is 30.12.1899
    liste.SaveToFile(ordner.Text() + "Jobs_1.txt");
    // The expected file has CRLF line ends and dates as dd.mm.yyyy. A job with nothing set is
    // written with VIEL 1, ZEITART 0 and both times -1.
    EXPECT_EQ(ordner.Lesen("Jobs_1.txt"),
              std::string(JobKopf) +
                  "\r\n4;Anna Berg;Rabenwald;1;Gymnasium;Rabenwald;1;12;Markt;7;2;Gymnasium;11.03.2026;1;745;745\r\n"
                  "0;;;1;;;0;0;;0;0;;30.12.1899;0;-1;-1\r\n");

    // Reading the file back restores each column, including date 0 and time -1 of the default job.
    TBPVJobListe gelesen;
    gelesen.LoadFromFile(ordner.Text() + "Jobs_1.txt");
    ASSERT_EQ(gelesen.Count(), 2);
    EXPECT_EQ(gelesen.Items(0)->Schuler, "Anna Berg");
    EXPECT_EQ(gelesen.Items(0)->Datum, DatumKodieren(2026, 3, 11));
    EXPECT_EQ(gelesen.Items(0)->ZeitArt, 1);
    EXPECT_EQ(gelesen.Items(1)->Datum, 0);
    EXPECT_EQ(gelesen.Items(1)->VIEL, 1);
    EXPECT_EQ(gelesen.Items(1)->SZZeit1, -1);
}

TEST(BPVJobListe, UnlesbaresBleibtBeiDerVorgabe) {
    TempOrdner ordner;
    // Only four columns, in another order, and none of their values can be read: a word for a
    // count, 31 February, a time with a colon and a letter for the time kind.
    ordner.Schreiben("J.txt", "VIEL;DATUM;SZZEIT1;ZEITART\r\nviele;31.2.2026;7:45;x\r\n");
    TBPVJobListe liste;
    liste.LoadFromFile(ordner.Text() + "J.txt");
    // The line still becomes a job, and each unreadable field keeps the value of a new job: VIEL
    // 1, DATUM 0, SZZEIT1 -1, ZEITART 0.
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.Items(0)->VIEL, 1);
    EXPECT_EQ(liste.Items(0)->Datum, 0);
    EXPECT_EQ(liste.Items(0)->SZZeit1, -1);
    EXPECT_EQ(liste.Items(0)->ZeitArt, 0);
}

TEST(BPVJobListe, AlsTabelleVonFahrtwuenschenGelesen) {
    TempOrdner ordner;
    TBPVJobListe liste;
    auto j = Job(liste, "Anna", "Au", 800);
    j->VIEL = 3;
    liste.Add(std::move(j));
    liste.SaveToFile(ordner.Text() + "Jobs.txt");

    // The same file is loaded through a generic table whose records are made as TFahrtwunsch.
    // STARTKAT/STARTNR land in Start, ZIELKAT/ZIELNR in Ziel's Kategorie and Satznummer, and DATUM
    // in Fahrttag.
    TQDSTabelle wuensche(0, &QDSRecErzeugen<TFahrtwunsch>);
    wuensche.LoadFromFile(ordner.Text() + "Jobs.txt");
    ASSERT_EQ(wuensche.Count(), 1);
    // A reference dynamic_cast throws std::bad_cast when the record is not a TFahrtwunsch, which
    // fails the test.
    const auto& w = dynamic_cast<const TFahrtwunsch&>(*wuensche.Items(0));
    EXPECT_EQ(w.Start->Kategorie, 1);
    EXPECT_EQ(w.Start->Nummer, 12);
    EXPECT_EQ(w.Ziel->Kategorie, 7);
    EXPECT_EQ(w.Ziel->Satznummer, 2);
    EXPECT_EQ(w.Fahrttag.Datum, DatumKodieren(2026, 3, 11));
    EXPECT_EQ(w.ZeitArt, 1);
    EXPECT_EQ(w.Zeit1, 745);
    EXPECT_EQ(w.Zeit2, 800);
    EXPECT_EQ(w.SCHIDX, 4);
    EXPECT_EQ(w.VIEL, 3);
}

TEST(BPVJobListe, DreiGleicheJobsWerdenEiner) {
    TBPVJobListe liste;
    liste.Add(Job(liste, "A", "Au"));
    liste.Add(Job(liste, "B", "Au"));
    liste.Add(Job(liste, "C", "Bach"));
    liste.Items(1)->VIEL = 2;
    liste.Items(0)->StartName = "Markt";
    liste.Items(2)->StartName = "anders";  // names do not count
    // Never set, so the merge runs to the end.
    const bool abbruch = false;
    liste.Zusammenfassen(abbruch);
    ASSERT_EQ(liste.Count(), 1);
    const TBPVJob& j = *liste.Items(0);
    // The sum of all three counts, 1 + 2 + 1 = 4, goes to the first job. Differing pupils and
    // places get " u. a.", SCHIDX drops to 0, and the first job's StartName is kept.
    EXPECT_EQ(j.VIEL, 4);
    EXPECT_EQ(j.Schuler, "A u. a.");
    EXPECT_EQ(j.Wohnort, "Au u. a.");
    EXPECT_EQ(j.SCHIDX, 0);
    EXPECT_EQ(j.StartName, "Markt");
}

TEST(BPVJobListe, GleicheSchuelerOhneMarkeUndUnterschiedeTrennen) {
    TBPVJobListe liste;
    liste.Add(Job(liste, "A", "Au"));
    liste.Add(Job(liste, "A", "Au", 800));  // SZZEIT2 differs
    liste.Add(Job(liste, "A", "Au"));
    auto anderesDatum = Job(liste, "D", "Au");
    anderesDatum->Datum += 1;
    liste.Add(std::move(anderesDatum));
    auto andereZeitart = Job(liste, "E", "Au");
    andereZeitart->ZeitArt = 0;
    liste.Add(std::move(andereZeitart));
    const bool abbruch = false;
    liste.Zusammenfassen(abbruch);
    // Jobs 1 and 3 are equal and merge. The 800 job, the other date and the other time kind each
    // stay alone, leaving four jobs.
    ASSERT_EQ(liste.Count(), 4);
    // Merged job: count 2 and SCHIDX 0. Because both were "A", the name gets no marker.
    EXPECT_EQ(liste.Items(0)->VIEL, 2);
    EXPECT_EQ(liste.Items(0)->Schuler, "A");  // the same pupil: no marker
    EXPECT_EQ(liste.Items(0)->SCHIDX, 0);
    // The job differing only in SZZEIT2 keeps its own count and SCHIDX 4.
    EXPECT_EQ(liste.Items(1)->SZZeit2, 800);
    EXPECT_EQ(liste.Items(1)->VIEL, 1);
    EXPECT_EQ(liste.Items(1)->SCHIDX, 4);
}

// Merged jobs stay within the pupils a job list may hold, so that the list written reads back: a job that
// would carry the sum past the bound stays a job of its own.
TEST(BPVJobListe, ZusammenfassenBleibtLesbar) {
    // Builds equal jobs with the given counts, merges them and returns the count of each job that
    // remains.
    const auto zusammengefasst = [](std::initializer_list<int> viele) {
        TBPVJobListe liste;
        for (const int viel : viele) {
            liste.Add(Job(liste, "A", "Au"));
            liste.Items(liste.Count() - 1)->VIEL = viel;
        }
        const bool abbruch = false;
        liste.Zusammenfassen(abbruch);
        std::vector<int> ergebnis;
        for (int i = 0; i < liste.Count(); ++i) ergebnis.push_back(liste.Items(i)->VIEL);
        return ergebnis;
    };
    const int grenze = BPVSchuelerJeJobHoechstens;
    // The sum reaches the bound exactly: (grenze - 20) + 5 + 15 = grenze, so all three merge.
    EXPECT_EQ(zusammengefasst({grenze - 20, 5, 15}), std::vector<int>{grenze});
    // Here (grenze - 20) + 21 = grenze + 1, one past the bound, so the second job stays apart.
    EXPECT_EQ(zusammengefasst({grenze - 20, 21}), (std::vector<int>{grenze - 20, 21}));

    // (grenze - 1) + 1 merges to exactly the bound. The written file must read back with that
    // count, so the bound itself is a readable count.
    TBPVJobListe liste;
    for (const int viel : {grenze - 1, 1}) {
        liste.Add(Job(liste, "A", "Au"));
        liste.Items(liste.Count() - 1)->VIEL = viel;
    }
    const bool abbruch = false;
    liste.Zusammenfassen(abbruch);
    const TempOrdner ordner;
    liste.SaveToFile(ordner.Text() + "Jobs.txt");
    TBPVJobListe gelesen;
    gelesen.LoadFromFile(ordner.Text() + "Jobs.txt");
    ASSERT_EQ(gelesen.Count(), 1);
    EXPECT_EQ(gelesen.Items(0)->VIEL, grenze);
}

TEST(BPVJobListe, AbbruchHaeltDasZusammenfassenAn) {
    TBPVJobListe liste;
    for (const char* s : {"A", "B", "C", "D"}) liste.Add(Job(liste, s, "Au"));
    bool abbruch = false;
    int schritte = 0;
    // The cancel button is pressed while the first step pumps the events.
    const TPumpFunktion alt = EreignisPumpeSetzen([&] {
        ++schritte;
        abbruch = true;
    });
    liste.Zusammenfassen(abbruch);
    EreignisPumpeSetzen(alt);
    // The pump ran once before the flag stopped the merge.
    EXPECT_EQ(schritte, 1);
    // The step finished before the cancel is kept: C and D are merged into C with count 2, and A
    // and B are left as they were.
    ASSERT_EQ(liste.Count(), 3);
    EXPECT_EQ(liste.Items(0)->VIEL, 1);
    EXPECT_EQ(liste.Items(2)->VIEL, 2);
    EXPECT_EQ(liste.Items(2)->Schuler, "C u. a.");
}

}  // namespace

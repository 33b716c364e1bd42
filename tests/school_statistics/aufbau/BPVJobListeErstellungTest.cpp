// The job-list build on small school and pupil lists against the sample's stops and a WISSEN.STR of the
// test: the jobs of one pupil by its own and its school's times, each problem logged once, the school
// number from the facility file, the travel day, the merge with cancel, the save and its failure.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/system/Pfade.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/FarbProtokoll.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "school_statistics/aufbau/BPVJobListeErstellenDaten.h"
#include "school_statistics/aufbau/BPVJobListeErstellung.h"
#include "school_statistics/auftraege/BPVJobListe.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/module/BPVEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"
#include "timetable/kalender/QuoradaKalender.h"

namespace {

using A = TProtokollArt;

// Home stop of most pupils in these tests; it must exist in the sample's stop list, since the
// jobs' StartNr is looked up from this name.
const char* const Heim = "Rabenwald Friedhof";

// One row of the school list. The defaults show how school times become job times: with Anfang 800
// and Puffer 10 the job to school must arrive by 750, and with Ende1 1300 the job home leaves from
// 1310.
struct TSchuleDef {
    std::string Name;
    int Anfang = 800, Ende1 = 1300, Puffer = 10;
    bool Aktiv = true;
};
// One row of the pupil list. Anfang or Ende of -1 means the pupil has no time of its own, and the
// school's time minus or plus its buffer applies. A pupil who gives only one of them gets only the
// job in that direction.
struct TSchuelerDef {
    std::string Name, Hst, Schule;
    int Anfang = -1, Ende = -1;
};

class BPVJobListeErstellungTest : public ::testing::Test {
protected:
    // Loads the sample's global objects and keeps the previous event pump in altePumpe, so that
    // TearDown can restore it before the globals are released.
    void SetUp() override {
        beispiel = std::make_unique<BeispielGlobaleObjekte>(BeispielOrdner());
        altePumpe = EreignisPumpeSetzen([] {});
        // Both lists and WISSEN.STR live in the temporary folder, so each test writes its own data
        // before calling Erstellen.
        daten.SchulenFilename = ordner.Text() + "Schulen.csv";
        daten.SchulerFilename = ordner.Text() + "Schüler.csv";
        // The run name "test" makes the save dialog propose "Jobs_test.txt".
        daten.Laufname = "test";
        // WISSEN.STR: five schools after the header, the fifth one the "Gymnasium am See".
        Wissen("STR02", {"Grundschule Nord", "Realschule", "Berufsschule", "Förderschule", "Gymnasium am See"});
    }
    void TearDown() override {
        EreignisPumpeSetzen(altePumpe);
        beispiel.reset();
    }

    // Writes WISSEN.STR with the given header and one record per name. Record numbers count from 1
    // after the header, so the fifth name becomes school number 5, which is the ZielNr of the
    // jobs.
    void Wissen(const std::string& kopf, const std::vector<std::string>& namen) {
        std::vector<TStrDatensatz> eintraege;
        for (const auto& n : namen) {
            TStrDatensatz s;
            s.Name = n;
            eintraege.push_back(s);
        }
        StrDateiSchreiben(ordner.Text() + "WISSEN.STR", kopf, eintraege);
    }

    // Writes both CSV files the build reads. Every school and pupil is placed in Rabenwald, which
    // is why the warnings read "aus Rabenwald".
    void Listen(const std::vector<TSchuleDef>& schulDefs, const std::vector<TSchuelerDef>& schuelerDefs) {
        TBPVSchulen schulen;
        for (const auto& d : schulDefs) {
            auto s = std::make_unique<TBPVSchule>(0, &schulen);
            s->Schulname = d.Name;
            s->Schulort = "Rabenwald";
            s->Aktiv = d.Aktiv;
            s->Pufferzeit = d.Puffer;
            s->Schulanfang1 = d.Anfang;
            s->Schulende1 = d.Ende1;
            schulen.Add(std::move(s));
        }
        schulen.SaveToFile(daten.SchulenFilename);
        TBPVSchulerTab schueler;
        for (const auto& d : schuelerDefs) {
            auto p = std::make_unique<TBPVSchulerRec>(0, &schueler);
            p->Schuelername = d.Name;
            p->Wohnort = "Rabenwald";
            p->StartHst = d.Hst;
            p->Schule = d.Schule;
            p->Anfang = d.Anfang;
            p->Ende = d.Ende;
            schueler.Add(std::move(p));
        }
        schueler.SaveToFile(daten.SchulerFilename);
    }

    // Runs the build; the save dialog answers with the file (empty: cancel), every box with Ignore.
    bool Erstellen(const std::string& ziel = "Jobs.txt", TDateTime fahrttag = DatumKodieren(2026, 3, 11)) {
        // A travel day of 0 makes the build take the first imported day of the calendar's validity
        // period.
        daten.Fahrttag = fahrttag;
        // Each modal request is answered here; every request is recorded in anfragen, and the
        // proposed file name is kept in vorschlag before it is replaced.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (a.Art == TModalArt::DateiSpeichern) {
                vorschlag = a.DateiName;
                if (ziel.empty()) return static_cast<int>(mrCancel);
                // "." points the save at the folder itself, so writing the file fails.
                a.DateiName = ziel == "." ? ordner.Text() : ordner.Text() + ziel;
                return static_cast<int>(mrOk);
            }
            // Any other box, including the retry box after a failed save, is answered with Ignore.
            return static_cast<int>(mrIgnore);
        });
        TBPVJobListeErstellung erstellung(daten, protokoll);
        erstellung.StrassenOrdner = ordner.Text();
        erstellung.Geltungszeit = Geltungszeit();
        // Watches each log line; once the merge message appears and the test asked for it, setting
        // Abbruch stops the build in the middle of merging.
        protokoll.BeiZeile = [&](const TProtokollZeile& z) {
            if (abbrechenBeimZusammenfassen && z.Text == "Schüler mit gleichen Wegen werden zusammengefasst...")
                erstellung.Abbruch = true;
        };
        const bool ok = erstellung.JoblisteErstellen();
        // gespeichert is empty when nothing was saved; otherwise the jobs are read back from that
        // file so the tests check what was written.
        anfragen = antworter.Anfragen;
        gespeichert = erstellung.GespeicherteJobliste;
        if (!gespeichert.empty()) jobs.LoadFromFile(gespeichert);
        return ok;
    }

    // The validity label of the sample's version data.
    static std::string Geltungszeit() {
        // Reads the sample's Version.txt line by line for the GELTUNGSZEIT entry.
        std::ifstream version(BeispielOrdner() / "Version.txt");
        for (std::string zeile; std::getline(version, zeile);)
            if (zeile.rfind("GELTUNGSZEIT=", 0) == 0) {
                while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' ')) zeile.pop_back();
                // 13 is the length of "GELTUNGSZEIT=". Trailing CR and spaces are removed first,
                // so a CRLF file yields "2026" rather than "2026\r".
                return zeile.substr(13);
            }
        return {};
    }

    // Counts the log lines of one kind that contain the given text; the tests use it to check that
    // a message appears exactly once.
    int Zeilen(A art, const std::string& teil) const {
        int n = 0;
        for (const auto& z : protokoll.Zeilen())
            if (z.Art == art && z.Text.find(teil) != std::string::npos) ++n;
        return n;
    }
    std::string Letzte() const { return protokoll.Zeilen().empty() ? "" : protokoll.Zeilen().back().Text; }

    std::unique_ptr<BeispielGlobaleObjekte> beispiel;
    TPumpFunktion altePumpe;
    TempOrdner ordner;
    TBPVJobListeErstellenDaten daten;
    // The log is kept across several Erstellen calls in one test, so Zeilen counts the lines of
    // every run; DieDreiZeilenDesFahrttags therefore checks different dates.
    TFarbProtokoll protokoll;
    TBPVJobListe jobs;
    std::vector<TModalAnfrage> anfragen;
    std::string vorschlag, gespeichert;
    bool abbrechenBeimZusammenfassen = false;
};

// An own start of 740 gives a single job that must arrive by 730 (740 minus the 10-minute buffer),
// with ZeitArt 1. The school is the fifth WISSEN.STR record.
TEST_F(BPVJobListeErstellungTest, EigeneAnfangszeitGibtEinenJobUndDieWarnung) {
    Listen({{"Gymnasium am See"}}, {{"Anna", Heim, "Gymnasium am See", 740, -1}});
    ASSERT_TRUE(Erstellen());
    ASSERT_EQ(jobs.Count(), 1);
    const TBPVJob& j = *jobs.Items(0);
    EXPECT_EQ(j.SZZeit1, 730);
    EXPECT_EQ(j.SZZeit2, 730);
    EXPECT_EQ(j.ZeitArt, 1);
    EXPECT_EQ(j.StartKat, 1);
    EXPECT_EQ(j.StartNr, Haltestellen->NummerVonName(Heim));
    EXPECT_EQ(j.StartName, Heim);
    EXPECT_EQ(j.ZielKat, 7);
    EXPECT_EQ(j.ZielNr, 5);  // the fifth record after the header
    EXPECT_EQ(j.ZielName, "Gymnasium am See");
    EXPECT_EQ(j.Datum, DatumKodieren(2026, 3, 11));
    EXPECT_EQ(Zeilen(A::Warnung, "Warnung: Schülerbezogene Anfangs-/Endzeiten überschreiben schulbezogene Zeiten."), 1);
    EXPECT_EQ(Letzte(), "Jobliste in Jobs.txt gespeichert.");
}

TEST_F(BPVJobListeErstellungTest, OhneEigeneZeitenGeltenDieZeitenDerSchule) {
    // Merging is off, so the one pupil keeps two jobs. The first arrives by 750 (800 minus 10);
    // the second leaves the school (category 7) from 1310 (1300 plus 10) with ZeitArt 0.
    daten.SchulerZusammenfassen = false;
    Listen({{"Gymnasium am See"}}, {{"Ben", Heim, "Gymnasium am See"}});
    ASSERT_TRUE(Erstellen());
    ASSERT_EQ(jobs.Count(), 2);
    EXPECT_EQ(jobs.Items(0)->SZZeit1, 750);
    EXPECT_EQ(jobs.Items(0)->ZeitArt, 1);
    EXPECT_EQ(jobs.Items(1)->SZZeit1, 1310);
    EXPECT_EQ(jobs.Items(1)->ZeitArt, 0);
    EXPECT_EQ(jobs.Items(1)->StartKat, 7);
    EXPECT_EQ(jobs.Items(1)->ZielKat, 1);
    EXPECT_EQ(Zeilen(A::Warnung, "Schülerbezogene"), 0);
    EXPECT_EQ(Zeilen(A::Erfolg, "2 Jobs erstellt."), 1);
}

TEST_F(BPVJobListeErstellungTest, JedesProblemWirdEinmalGemeldet) {
    // Eight pupils in pairs, each pair sharing one problem: a missing stop, a deactivated school,
    // a school absent from the list, and a school absent from WISSEN.STR. Each problem is logged
    // once, naming only the first pupil. With no valid job left, the build returns false.
    Listen({{"Gymnasium am See"}, {"Realschule", 800, 1300, 10, false}, {"Nirgendschule"}},
           {{"Carl", "Am Nirgendwo", "Gymnasium am See"},
            {"Dora", "Am Nirgendwo", "Gymnasium am See"},
            {"Emil", Heim, "Realschule"},
            {"Fritz", Heim, "Realschule"},
            {"Gerd", Heim, "Unbekannte Schule"},
            {"Hanna", Heim, "Unbekannte Schule"},
            {"Ida", Heim, "Nirgendschule"},
            {"Jan", Heim, "Nirgendschule"}});
    EXPECT_FALSE(Erstellen());
    EXPECT_EQ(Zeilen(A::Warnung, "Warnung: Hst. Am Nirgendwo (ASS 0) von Schüler Carl aus Rabenwald (und evtl. "
                                 "weiteren) nicht vorhanden."),
              1);
    // A looser match proves that Dora's identical stop problem produced no second line.
    EXPECT_EQ(Zeilen(A::Warnung, "Hst. Am Nirgendwo"), 1);
    EXPECT_EQ(Zeilen(A::Hinweis, "Hinweis: Schule Realschule ist in der Schulliste deaktiviert."), 1);
    EXPECT_EQ(Zeilen(A::Warnung, "Warnung: Schule Unbekannte Schule von Schüler Gerd aus Rabenwald (und evtl. "
                                 "weiteren) nicht in Schulliste gefunden."),
              1);
    EXPECT_EQ(Zeilen(A::Warnung, "Warnung: Schule Nirgendschule von Schüler Ida aus Rabenwald (und evtl. weiteren) "
                                 "nicht in WISSEN.STR vorhanden."),
              1);
    EXPECT_EQ(Zeilen(A::Erfolg, "3 Schulen aus Schulen.csv eingelesen, davon 2 aktiv und 1 deaktiviert."), 1);
    EXPECT_EQ(Zeilen(A::Erfolg, "8 Schüler aus Schüler.csv eingelesen."), 1);
    EXPECT_EQ(Letzte(), "Keine gültigen Verbindungsanfragen gefunden. Vorgang beendet.");
}

TEST_F(BPVJobListeErstellungTest, LangerSchulnameWirdGekuerztUndMitVierzigZeichenGefunden) {
    // The 45-character name is cut to 40. WISSEN.STR holds only the cut name as record 2, so the
    // school is still found and both jobs go to ZielNr 2.
    const std::string lang = "Gymnasium am See und an der langen Allee 12";  // 43 characters
    const std::string name45 = lang + "AB";
    ASSERT_EQ(name45.size(), 45u);
    Wissen("STR02", {"Grundschule Nord", name45.substr(0, 40)});
    Listen({{name45}}, {{"Anna", Heim, name45}});
    ASSERT_TRUE(Erstellen());
    EXPECT_EQ(Zeilen(A::Warnung, "Warnung: Schulname zu lang, wird auf 40 Zeichen gekürzt (" + name45 + ")"), 1);
    ASSERT_EQ(jobs.Count(), 2);
    EXPECT_EQ(jobs.Items(0)->ZielNr, 2);
    EXPECT_EQ(jobs.Items(0)->ZielName, name45.substr(0, 40));
}

TEST_F(BPVJobListeErstellungTest, OhneWissenDateiEntstehtKeinJob) {
    // Without WISSEN.STR the build logs the missing file, warns that no schools were loaded, and
    // still ends with a line of kind Fehler.
    std::filesystem::remove(ordner.Pfad() / "WISSEN.STR");
    Listen({{"Gymnasium am See"}}, {{"Anna", Heim, "Gymnasium am See"}});
    EXPECT_FALSE(Erstellen());
    EXPECT_EQ(Zeilen(A::Fehler, "Datei " + PfadFuerAnzeige(ordner.Text() + "WISSEN.STR") + " nicht gefunden."), 1);
    EXPECT_EQ(Zeilen(A::Warnung, "Warnung: Keine Schulen aus WISSEN.STR geladen."), 1);
    EXPECT_EQ(Letzte(), "Keine gültigen Verbindungsanfragen gefunden. Vorgang beendet.");
    EXPECT_EQ(protokoll.Zeilen().back().Art, A::Fehler);
}

TEST_F(BPVJobListeErstellungTest, FalscherKopfDerWissenDatei) {
    // A header other than "STR02" rejects the file, and the message names the found and the
    // expected header.
    Wissen("STR01", {"Gymnasium am See"});
    Listen({{"Gymnasium am See"}}, {{"Anna", Heim, "Gymnasium am See"}});
    EXPECT_FALSE(Erstellen());
    EXPECT_EQ(Zeilen(A::Fehler, "Ungültiges Dateiformat \"STR01\" der Datei " +
                                    PfadFuerAnzeige(ordner.Text() + "WISSEN.STR") + ", erwartet wird \"STR02\"."),
              1);
}

TEST_F(BPVJobListeErstellungTest, LeereListenBrechenAb) {
    Listen({{"Gymnasium am See"}}, {});
    EXPECT_FALSE(Erstellen());
    EXPECT_EQ(Letzte(), "Fehler: Schulen oder Schüler fehlen, Bearbeitung abgebrochen.");
}

// Three travel days in turn. With 0 the first day of the sample's period is chosen and logged;
// with the day after its end the build warns but still saves; with a day inside the period that
// day is used as given.
TEST_F(BPVJobListeErstellungTest, DieDreiZeilenDesFahrttags) {
    TDateTime von = 0, bis = 0;
    ASSERT_EQ(Geltungszeit(), "2026");
    QuoradaKalender->GeltungszeitraumErmitteln(Geltungszeit(), von, bis);
    ASSERT_GT(von, 0);
    ASSERT_GT(bis, von);
    Listen({{"Gymnasium am See"}}, {{"Anna", Heim, "Gymnasium am See"}});
    ASSERT_TRUE(Erstellen("Jobs.txt", 0));
    EXPECT_EQ(Zeilen(A::Erfolg, "Tag für Verbindungsanfragen: " + KurzDatumText(von) + " (erster importierter Tag)."), 1);
    EXPECT_EQ(jobs.Items(0)->Datum, von);
    ASSERT_TRUE(Erstellen("Jobs.txt", bis + 1));
    EXPECT_EQ(Zeilen(A::Warnung, "Tag für Verbindungsanfragen (" + KurzDatumText(bis + 1) +
                                     ") liegt außerhalb Fahrplanzeitraum."),
              1);
    ASSERT_TRUE(Erstellen("Jobs.txt", von + 1));
    EXPECT_EQ(Zeilen(A::Erfolg, "Tag für Verbindungsanfragen: " + KurzDatumText(von + 1)), 1);
}

// For a validity label the calendar does not know, FahrttagBestimmen returns the given day
// unchanged and warns, writing the date as day.month.year.
TEST_F(BPVJobListeErstellungTest, OhneKalenderZeitraumGiltDerGegebeneTag) {
    Listen({{"Gymnasium am See"}}, {{"Anna", Heim, "Gymnasium am See"}});
    TBPVJobListeErstellung erstellung(daten, protokoll);
    erstellung.Geltungszeit = "ZZZ";
    daten.Fahrttag = DatumKodieren(2030, 1, 2);
    EXPECT_EQ(erstellung.FahrttagBestimmen(), DatumKodieren(2030, 1, 2));
    EXPECT_EQ(Zeilen(A::Warnung, "Keinen Tag für Geltungszeit ZZZ im Kalender gefunden. Nehme 2.1.2030 als Fahrttag."),
              1);
}

TEST_F(BPVJobListeErstellungTest, GleicheWegeWerdenZusammengefasst) {
    // Anna and Ben share stop, school and times, so their four jobs merge into two, each with VIEL
    // 2. The file chosen in the dialog is stored in the settings as the latest job list.
    Listen({{"Gymnasium am See"}}, {{"Anna", Heim, "Gymnasium am See"}, {"Ben", Heim, "Gymnasium am See"}});
    ASSERT_TRUE(Erstellen());
    EXPECT_EQ(Zeilen(A::Erfolg, "4 Jobs zu 2 Jobs zusammengefasst (Schüler mit gleichen Wegen)."), 1);
    ASSERT_EQ(jobs.Count(), 2);
    EXPECT_EQ(jobs.Items(0)->VIEL, 2);
    EXPECT_EQ(vorschlag, "Jobs_test.txt");
    EXPECT_EQ(BPVEinstellungen->FahrtwunschlisteFilename, ordner.Text() + "Jobs.txt");
}

// Pupils read from a file have no index of their own (-1), and so have their jobs; only a merged job gets
// SCHIDX 0. Thirteen pupils: Anna and Ben share both trips, Gerd and Hanna name no school of the list,
// Ida's stop does not exist, the others ride alone (own begin or end, other stops).
TEST_F(BPVJobListeErstellungTest, JobsTragenDenIndexDerEingelesenenSchueler) {
    Listen({{"Gymnasium am See"}}, {{"Anna", Heim, "Gymnasium am See"},
                                    {"Ben", Heim, "Gymnasium am See"},
                                    {"Carl", "Rabenwald Stadion", "Gymnasium am See", 740, -1},
                                    {"Dora", "Heidekrug", "Gymnasium am See", -1, 1145},
                                    {"Emil", "Mühlweiler Post", "Gymnasium am See", 810, -1},
                                    {"Fritz", "Kühlenbrück Rathaus", "Gymnasium am See", -1, 1230},
                                    {"Gerd", Heim, "Unbekannte Schule"},
                                    {"Hanna", Heim, "Unbekannte Schule"},
                                    {"Ida", "Am Nirgendwo", "Gymnasium am See"},
                                    {"Jan", "Mühlweiler Sägewerk", "Gymnasium am See", 720, -1},
                                    {"Kai", "Kühlenbrück Bahnhof", "Gymnasium am See", -1, 1400},
                                    {"Lea", "Rabenwald Stadion", "Gymnasium am See", -1, 1500},
                                    {"Max", "Heidekrug", "Gymnasium am See", 700, -1}});
    // Reading the written pupil file back shows that every pupil comes without an index of its
    // own.
    TBPVSchulerTab gelesen;
    gelesen.LoadFromFile(daten.SchulerFilename);
    ASSERT_EQ(gelesen.Count(), 13);
    for (int i = 0; i < gelesen.Count(); ++i) EXPECT_EQ(gelesen.Items(i)->Index, -1) << i;

    ASSERT_TRUE(Erstellen());
    // Twelve jobs: two each for Anna and Ben, none for Gerd, Hanna and Ida, one for each of the
    // other eight. Merging Anna's and Ben's four jobs into two leaves ten.
    EXPECT_EQ(Zeilen(A::Erfolg, "12 Jobs zu 10 Jobs zusammengefasst (Schüler mit gleichen Wegen)."), 1);
    std::vector<int> index, viel;
    for (int i = 0; i < jobs.Count(); ++i) {
        index.push_back(jobs.Items(i)->SCHIDX);
        viel.push_back(jobs.Items(i)->VIEL);
    }
    EXPECT_EQ(index, (std::vector<int>{0, 0, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(viel, (std::vector<int>{2, 2, 1, 1, 1, 1, 1, 1, 1, 1}));

    // Without merging every job keeps the pupil's -1.
    daten.SchulerZusammenfassen = false;
    ASSERT_TRUE(Erstellen());
    ASSERT_EQ(jobs.Count(), 12);
    for (int i = 0; i < jobs.Count(); ++i) EXPECT_EQ(jobs.Items(i)->SCHIDX, -1) << i;
}

// Cancelling during the merge ends the run before the save dialog, so no save request was made and
// no file exists.
TEST_F(BPVJobListeErstellungTest, AbbruchBeimZusammenfassenSpeichertNichts) {
    abbrechenBeimZusammenfassen = true;
    Listen({{"Gymnasium am See"}}, {{"Anna", Heim, "Gymnasium am See"}, {"Ben", Heim, "Gymnasium am See"}});
    EXPECT_FALSE(Erstellen());
    EXPECT_EQ(Letzte(), "Vorgang durch Benutzer abgebrochen.");
    EXPECT_TRUE(gespeichert.empty());
    for (const auto& a : anfragen) EXPECT_NE(a.Art, TModalArt::DateiSpeichern);
    EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / "Jobs.txt"));
}

// A cancelled dialog and a failed write end with the same message. Across both runs no success
// line about saving appears, and nothing is recorded as saved.
TEST_F(BPVJobListeErstellungTest, SpeichernAbgelehntOderGescheitert) {
    Listen({{"Gymnasium am See"}}, {{"Anna", Heim, "Gymnasium am See"}});
    EXPECT_FALSE(Erstellen(""));
    EXPECT_EQ(Letzte(), "Jobliste nicht gespeichert, Vorgang abgebrochen.");
    // A folder as the target: the save fails, "Ignorieren" in the retry box, no success is logged.
    EXPECT_FALSE(Erstellen("."));
    EXPECT_EQ(Letzte(), "Jobliste nicht gespeichert, Vorgang abgebrochen.");
    EXPECT_EQ(Zeilen(A::Erfolg, "gespeichert."), 0);
    EXPECT_TRUE(gespeichert.empty());
}

TEST_F(BPVJobListeErstellungTest, OhneLaufnameSchlaegtDieLetzteJoblisteVor) {
    // Without a run name the dialog proposes the job list file stored in the settings.
    BPVEinstellungen->FahrtwunschlisteFilename = "Letzte.txt";
    daten.Laufname.clear();
    Listen({{"Gymnasium am See"}}, {{"Anna", Heim, "Gymnasium am See"}});
    ASSERT_TRUE(Erstellen());
    EXPECT_EQ(vorschlag, "Letzte.txt");
}

TEST_F(BPVJobListeErstellungTest, VerlassenDerAktivierungBrichtAb) {
    Listen({{"Gymnasium am See"}}, {{"Anna", Heim, "Gymnasium am See"}});
    // SchulenAktivieren receives the one school read. Returning false ends the build before
    // anything else is logged, leaving only the cancel line.
    TBPVJobListeErstellung erstellung(daten, protokoll);
    erstellung.StrassenOrdner = ordner.Text();
    int gezeigt = 0;
    erstellung.SchulenAktivieren = [&](TBPVSchulen& schulen) {
        ++gezeigt;
        EXPECT_EQ(schulen.Count(), 1);
        return false;
    };
    EXPECT_FALSE(erstellung.JoblisteErstellen());
    EXPECT_EQ(gezeigt, 1);
    ASSERT_EQ(protokoll.Zeilen().size(), 1u);
    EXPECT_EQ(Letzte(), "Vorgang durch Benutzer abgebrochen.");
}

// One run name to check and whether it is valid; Name also serves as the gtest parameter name.
struct TLaufnameFall {
    const char* Name;
    std::string Laufname;
    bool Gueltig;
};
class LaufnameTest : public ::testing::TestWithParam<TLaufnameFall> {};
TEST_P(LaufnameTest, Pruefung) { EXPECT_EQ(LaufnameGueltig(GetParam().Laufname), GetParam().Gueltig); }
INSTANTIATE_TEST_SUITE_P(Laufnamen, LaufnameTest,
                         ::testing::Values(TLaufnameFall{"Leer", "", true}, TLaufnameFall{"Datum", "20240305_1407", true},
                                           TLaufnameFall{"Leerzeichen", "Lauf 1", false},
                                           TLaufnameFall{"Anfuehrung", "a\"b", false},
                                           TLaufnameFall{"Stern", "a*b", false}, TLaufnameFall{"Schraeg", "a/b", false},
                                           TLaufnameFall{"Rueck", "a\\b", false}, TLaufnameFall{"Doppelpunkt", "a:b", false},
                                           TLaufnameFall{"Spitz", "a<b>", false}, TLaufnameFall{"Frage", "a?", false},
                                           TLaufnameFall{"Strich", "a|b", false}, TLaufnameFall{"Umlaut", "Prüfung", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The RTF export carries a five-colour table. Information lines use colour 1 and errors colour 5;
// ü is written as \'fc, and backslash and braces are escaped. The report name replaces the file's
// extension by .rtf or appends it, ignores dots in folder names, and falls back to a default name
// when empty.
TEST(BPVMeldungen, RtfMitFarbtabelleUndUmlauten) {
    TFarbProtokoll p;
    p.Hinzufuegen(A::Information, "Schüler a\\b {x}");
    p.Hinzufuegen(A::Fehler, "Ende");
    const std::string rtf = p.AlsRtf();
    EXPECT_NE(rtf.find("{\\colortbl ;\\red0\\green0\\blue128;\\red0\\green128\\blue0;\\red0\\green128\\blue128;"
                       "\\red255\\green165\\blue0;\\red255\\green0\\blue0;}"),
              std::string::npos)
        << rtf;
    EXPECT_NE(rtf.find("\\cf1 Sch\\'fcler a\\\\b \\{x\\}\\par"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\cf5 Ende\\par"), std::string::npos) << rtf;
    EXPECT_EQ(MeldungenDateiVorschlag(""), "Meldungen_Jobliste.rtf");
    EXPECT_EQ(MeldungenDateiVorschlag("C:\\a.b\\Jobs_20240305_1407.txt"), "C:\\a.b\\Jobs_20240305_1407.rtf");
    EXPECT_EQ(MeldungenDateiVorschlag("C:\\a.b\\Jobs"), "C:\\a.b\\Jobs.rtf");
}

// The run name is the date as yyyymmdd and the time as hhmm, joined by an underscore, with leading
// zeros kept, as in 20241231_0000.
TEST(BPVLaufname, AusDerUhrzeit) {
    EXPECT_EQ(LaufnameVonZeit(DatumKodieren(2024, 3, 5) + ZeitKodieren(14, 7)), "20240305_1407");
    EXPECT_EQ(LaufnameVonZeit(DatumKodieren(2024, 12, 31) + ZeitKodieren(0, 0)), "20241231_0000");
}

}  // namespace

// The job processor on the build's sample: a to-school and a from-school job find journeys whose times
// include the walks between the school and its stops, jobs that cannot be searched get no times, the
// results are numbered and read back from their file, and the cancel hook ends the run.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/suche/VerbindungSuche.h"
#include "school_statistics/abarbeitung/BPVJobAbarbeitung.h"
#include "school_statistics/auftraege/BPVJobErgebnisse.h"
#include "school_statistics/auftraege/BPVJobListe.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/anfrage/SuchBefehl.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/KopflosSuche.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"

namespace {

constexpr int Gymnasium = 1;  // record 1 of the sample's WISSEN.STR

class BPVJobAbarbeitungTest : public ::testing::Test {
protected:
    void SetUp() override {
        beispiel = std::make_unique<BeispielGlobaleObjekte>(BeispielOrdner());
        alt = EreignisPumpeSetzen([] {});
        PlanerUmgebungBinden(umgebung);
        umgebung.Geschwindigkeitsfaktor = 1.0;
        friedhof = Haltestellen->NummerVonName("Rabenwald Friedhof");
        ASSERT_GT(friedhof, 0);
    }
    void TearDown() override {
        EreignisPumpeSetzen(alt);
        beispiel.reset();
    }

    void JobAnhaengen(int startKat, int startNr, int zielKat, int zielNr, int zeitArt, int zeit) {
        auto j = std::make_unique<TBPVJob>(0, &jobs);
        j->StartKat = startKat;
        j->StartNr = startNr;
        j->StartName = "Start " + std::to_string(jobs.Count() + 1);
        j->ZielKat = zielKat;
        j->ZielNr = zielNr;
        j->ZielName = "Ziel " + std::to_string(jobs.Count() + 1);
        j->Datum = MittwochImMaerz();
        j->ZeitArt = static_cast<std::uint8_t>(zeitArt);
        j->SZZeit1 = j->SZZeit2 = zeit;
        j->VIEL = jobs.Count() + 2;
        jobs.Add(std::move(j));
    }

    // The journeys of the same request searched on their own, as (departure, arrival, walk minutes at the
    // school's end).
    struct TReise {
        int Ab, An, Weg;
    };
    std::vector<TReise> Reisen(int startKat, int startNr, int zielKat, int zielNr, int zeitArt, int zeit) {
        TFahrtwunsch wunsch(&umgebung);
        for (auto [ort, kat, nr] : {std::tuple{wunsch.Start.get(), startKat, startNr},
                                    std::tuple{wunsch.Ziel.get(), zielKat, zielNr}}) {
            if (kat == 1) {
                ort->Kategorie = 1;
                ort->Nummer = ort->Satznummer = nr;
            } else {
                TStrInfo info(Haltestellen);
                info.LoadFromSTR(nr, kat);
                ort->Assign(&info);
            }
        }
        wunsch.Zeit1 = wunsch.Zeit2 = zeit;
        wunsch.ZeitArt = static_cast<std::uint8_t>(zeitArt);
        wunsch.Fahrttag.Datum = MittwochImMaerz();
        wunsch.Fahrttag.AusKalenderLaden(umgebung);
        wunsch.Sonderwunsche->AusEinstellungenLaden(*DesktopEinstellungen);
        TSuchBefehl::FusswegeVorbereiten(wunsch);
        KopflosSuche suche(umgebung, wunsch);
        suche.Suche.Suchen(SuchZeitLimit(1.0), false);
        std::vector<TReise> reisen;
        for (int i = 0; i < suche.Fahrten.Count(); ++i) {
            const TFahrt& f = *suche.Fahrten.GetItem(i);
            const int n = f.TeilFahrten.Count();
            if (n == 0) continue;
            const TTeilFahrt& weg = *f.TeilFahrten.GetItem(startKat == 7 ? 0 : n - 1);
            reisen.push_back({f.TeilFahrten.GetItem(0)->TFStartzeit, f.TeilFahrten.GetItem(n - 1)->TFZielzeit,
                              weg.VMittel() == vmFussweg
                                  ? HHMMZuMinuten(weg.TFZielzeit) - HHMMZuMinuten(weg.TFStartzeit)
                                  : 0});
        }
        return reisen;
    }

    std::unique_ptr<BeispielGlobaleObjekte> beispiel;
    TPumpFunktion alt;
    TPlanerUmgebung umgebung;
    std::int32_t friedhof = 0;
    TBPVJobListe jobs;
    TBPVJobErgebnisse ergebnisse;
};

TEST_F(BPVJobAbarbeitungTest, ZurSchuleUndZurueckMitFusswegen) {
    JobAnhaengen(1, friedhof, 7, Gymnasium, 1, 750);   // to school: arrive by 7:50
    JobAnhaengen(7, Gymnasium, 1, friedhof, 0, 1310);  // home: leave from 13:10
    TBPVJobAbarbeitung abarbeitung(umgebung);
    std::vector<std::pair<int, int>> fortschritt;
    abarbeitung.Fortschritt = [&](int erledigt, int gesamt) { fortschritt.emplace_back(erledigt, gesamt); };
    EXPECT_TRUE(abarbeitung.Ausfuehren(jobs, ergebnisse));
    EXPECT_EQ(fortschritt, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    ASSERT_EQ(ergebnisse.Count(), 2);
    // No walks stay behind in the stop list after the run.
    for (std::int32_t nr = 1; nr <= Haltestellen->Count(); ++nr) {
        const THaltestelle* h = Haltestellen->GetHaltestelle(nr);
        if (h) {
            EXPECT_FALSE(h->HatLinie(ZielFussweg) || h->HatLinie(StartFussweg)) << nr;
        }
    }

    const TBPVJobErgebnis& hin = *ergebnisse.Items(0);
    EXPECT_EQ(hin.INDEX, 1);
    EXPECT_EQ(hin.StartName, "Start 1");
    EXPECT_EQ(hin.ZielKat, 7);
    EXPECT_EQ(hin.ZielNr, Gymnasium);
    EXPECT_EQ(hin.VIEL, 2);
    ASSERT_TRUE(hin.HatVerbindung());
    EXPECT_LE(hin.ANZEIT, 750);
    EXPECT_GT(hin.Dauer(), 0);
    // The journey taken ends with the walk to the school; none found arrives by 7:50 and leaves later.
    bool gefunden = false;
    for (const TReise& r : Reisen(1, friedhof, 7, Gymnasium, 1, 750)) {
        if (r.Ab == hin.ABZEIT && r.An == hin.ANZEIT && r.Weg > 0) gefunden = true;
        if (r.An <= 750) {
            EXPECT_LE(r.Ab, hin.ABZEIT);
        }
    }
    EXPECT_TRUE(gefunden);

    const TBPVJobErgebnis& zurueck = *ergebnisse.Items(1);
    EXPECT_EQ(zurueck.INDEX, 2);
    ASSERT_TRUE(zurueck.HatVerbindung());
    EXPECT_GE(zurueck.ABZEIT, 1310);
    EXPECT_GT(zurueck.Dauer(), 0);
    // It begins with the walk from the school; none found leaves from 13:10 and arrives earlier.
    gefunden = false;
    for (const TReise& r : Reisen(7, Gymnasium, 1, friedhof, 0, 1310)) {
        if (r.Ab == zurueck.ABZEIT && r.An == zurueck.ANZEIT && r.Weg > 0) gefunden = true;
        if (r.Ab >= 1310) {
            EXPECT_GE(r.An, zurueck.ANZEIT);
        }
    }
    EXPECT_TRUE(gefunden);

    TempOrdner ordner;
    ergebnisse.SaveToFile(ordner.Text() + "Ergebnisse.txt");
    TBPVJobErgebnisse gelesen;
    gelesen.LoadFromFile(ordner.Text() + "Ergebnisse.txt");
    ASSERT_EQ(gelesen.Count(), 2);
    EXPECT_EQ(gelesen.Items(1)->INDEX, 2);
    EXPECT_EQ(gelesen.Items(1)->ABZEIT, zurueck.ABZEIT);
    EXPECT_EQ(gelesen.Items(1)->ANZEIT, zurueck.ANZEIT);
    EXPECT_EQ(gelesen.Items(0)->Dauer(), hin.Dauer());
}

TEST_F(BPVJobAbarbeitungTest, OhneSucheKeineZeiten) {
    JobAnhaengen(1, 30999, 7, Gymnasium, 1, 750);      // unknown stop
    JobAnhaengen(1, friedhof, 7, 99, 1, 750);          // no such school
    JobAnhaengen(1, friedhof, 7, Gymnasium, 1, 3200);  // no time of the operating day
    JobAnhaengen(1, friedhof, 7, Gymnasium, 0, 760);   // no clock time
    JobAnhaengen(1, friedhof, 1, friedhof, 0, 800);    // start is destination
    JobAnhaengen(4, 1, 7, Gymnasium, 0, 800);          // a category jobs do not have
    TBPVJobAbarbeitung abarbeitung(umgebung);
    EXPECT_TRUE(abarbeitung.Ausfuehren(jobs, ergebnisse));
    ASSERT_EQ(ergebnisse.Count(), 6);
    for (int i = 0; i < ergebnisse.Count(); ++i) {
        EXPECT_EQ(ergebnisse.Items(i)->ABZEIT, -1) << i;
        EXPECT_EQ(ergebnisse.Items(i)->ANZEIT, -1) << i;
        EXPECT_EQ(ergebnisse.Items(i)->INDEX, i + 1);
        EXPECT_EQ(ergebnisse.Items(i)->VIEL, i + 2);
    }
}

TEST_F(BPVJobAbarbeitungTest, NachtsUnbedientKeineZeiten) {
    // No service reaches the school by 0:30 (the day before's last trip after midnight arrives at 0:43).
    JobAnhaengen(1, friedhof, 7, Gymnasium, 1, 30);
    JobAnhaengen(1, friedhof, 7, Gymnasium, 1, 750);
    TBPVJobAbarbeitung abarbeitung(umgebung);
    EXPECT_TRUE(abarbeitung.Ausfuehren(jobs, ergebnisse));
    ASSERT_EQ(ergebnisse.Count(), 2);
    EXPECT_EQ(ergebnisse.Items(0)->ABZEIT, -1);
    EXPECT_EQ(ergebnisse.Items(0)->ANZEIT, -1);
    EXPECT_TRUE(ergebnisse.Items(1)->HatVerbindung());  // the next job searches afresh
}

TEST_F(BPVJobAbarbeitungTest, AbbruchNachDemErstenJob) {
    JobAnhaengen(1, friedhof, 7, Gymnasium, 1, 750);
    JobAnhaengen(7, Gymnasium, 1, friedhof, 0, 1310);
    TBPVJobAbarbeitung abarbeitung(umgebung);
    abarbeitung.Abbruch = [this] { return ergebnisse.Count() == 1; };
    EXPECT_FALSE(abarbeitung.Ausfuehren(jobs, ergebnisse));
    ASSERT_EQ(ergebnisse.Count(), 1);
    EXPECT_EQ(ergebnisse.Items(0)->INDEX, 1);
}

}  // namespace

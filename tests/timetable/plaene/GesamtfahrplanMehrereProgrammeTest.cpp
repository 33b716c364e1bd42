// Several programs saving one store at the same time, as running programs on one program folder do: real
// processes (forks of the test program) write their own plans without pause while another reads. Every
// plan ends as its writer last saved it, nobody's plan is lost, the store opens, and the reader never
// meets an error. A program that finds the store locked waits with a notice and then writes, or gives up
// after 30 seconds having written nothing; a program killed inside its write bracket leaves the lock free;
// a read stream opened after another program replaced the data file reads it with the new index.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/system/Dateien.h"
#include "foundation/system/Pfade.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/GesperrtWarten.h"
#include "tests/common/KindProzess.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestNamen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace fs = std::filesystem;

namespace {

// A plan whose route text names its key and version; versions differ in their number of trips, so their
// records differ in size.
std::unique_ptr<TLinienPlan> VersionsPlan(const std::string& linie, int version) {
    auto plan = std::make_unique<TLinienPlan>(nullptr);
    plan->Linie = linie;
    plan->VTag = 1;
    plan->Verlauf = "@" + linie + " Fassung " + std::to_string(version);
    const int fahrten = 1 + version % 4;
    plan->SetHStAnz(3);
    plan->SetFahrtenAnzahl(fahrten);
    for (int f = 1; f <= fahrten; ++f)
        for (int h = 1; h <= 3; ++h) plan->SetZeit(f, h, 500 + 60 * f + 4 * h);
    for (int h = 1; h <= 3; ++h) plan->HStNummer[static_cast<std::size_t>(h)] = h;
    return plan;
}

bool VersionSchreiben(TGesamtfahrplan& g, const std::string& linie, int version) {
    auto plan = VersionsPlan(linie, version);
    return g.SchreibKlammer([&] { return g.LinienPlanSchreiben(*plan); });
}

// The version of the key's plan as the store reads it; -1 when it has none, -2 when it is not one of ours.
int GelesenVersion(TGesamtfahrplan& g, const std::string& linie) {
    TLinienPlan plan(nullptr);
    if (!g.LinienPlanLesen(linie, 1, plan)) return -1;
    const std::string anfang = "@" + linie + " Fassung ";
    if (!plan.Verlauf.starts_with(anfang)) return -2;
    const int version = std::stoi(plan.Verlauf.substr(anfang.size()));
    return plan.GetFahrtenAnzahl() == 1 + version % 4 ? version : -2;
}

std::vector<std::string> ProgrammLinien(char programm, int anzahl) {
    std::vector<std::string> linien;
    for (int i = 1; i <= anzahl; ++i) linien.push_back(std::string(1, programm) + std::to_string(i));
    return linien;
}

// The store of the tests: the plans of programs A and B and of nobody (N), each in version 0.
class GesamtfahrplanMehrereProgramme : public ::testing::Test {
protected:
    void SetUp() override {
        TGesamtfahrplan g(nullptr);
        g.Erzeugen(ordner.Text());
        for (const char programm : {'A', 'B', 'N'})
            for (const std::string& linie : ProgrammLinien(programm, kJeProgramm))
                ASSERT_TRUE(VersionSchreiben(g, linie, 0));
    }

    // Every plan of the program in the version; the first key that is not, with what it holds.
    ::testing::AssertionResult AlleIn(TGesamtfahrplan& g, char programm, int version) {
        for (const std::string& linie : ProgrammLinien(programm, kJeProgramm))
            if (const int gelesen = GelesenVersion(g, linie); gelesen != version)
                return ::testing::AssertionFailure() << linie << " hat Fassung " << gelesen;
        return ::testing::AssertionSuccess();
    }

    static constexpr int kJeProgramm = 8;
    TempOrdner ordner{TempOrdner::ImSpeicher{}};
};

}  // namespace

TEST_F(GesamtfahrplanMehrereProgramme, ZweiSchreiberUndEinLeserVerlierenNichts) {
    constexpr int kRunden = 25;
    const std::string ordnerText = ordner.Text();
    // Each writer saves its own plans, one per write bracket, round after round without pause.
    const auto schreiber = [&](char programm) {
        return [&ordnerText, programm] {
            TGesamtfahrplan g(nullptr);
            g.OrdnerOeffnen(ordnerText);
            for (int runde = 1; runde <= kRunden; ++runde)
                for (const std::string& linie : ProgrammLinien(programm, kJeProgramm))
                    if (!VersionSchreiben(g, linie, runde)) return 1;
            return 0;
        };
    };
    // The reader keeps one store open and looks for the others' saves as the timetable window does, and
    // opens the store afresh as a program starting; every plan must read as some version of it.
    const auto leser = [&](const std::function<bool()>& fertig) {
        TGesamtfahrplan offen(nullptr);
        offen.OrdnerOeffnen(ordnerText);
        for (int runde = 0; !fertig(); ++runde) {
            offen.FremdeAenderungenLaden();
            TGesamtfahrplan neu(nullptr);
            TGesamtfahrplan& g = runde % 2 == 0 ? offen : neu;
            if (&g == &neu) neu.OrdnerOeffnen(ordnerText);
            for (const char programm : {'A', 'B', 'N'})
                for (const std::string& linie : ProgrammLinien(programm, kJeProgramm))
                    if (GelesenVersion(g, linie) < 0) return 1;
        }
        return 0;
    };
    EXPECT_EQ(SchreiberNebenLeser({schreiber('A'), schreiber('B')}, leser), (std::vector<int>{0, 0, 0}));

    TGesamtfahrplan g(nullptr);
    ModalAntworter keineMeldung;
    g.OrdnerOeffnen(ordner.Text());
    EXPECT_EQ(g.Index.Count(), 3 * kJeProgramm);
    EXPECT_TRUE(AlleIn(g, 'A', kRunden));
    EXPECT_TRUE(AlleIn(g, 'B', kRunden));
    EXPECT_TRUE(AlleIn(g, 'N', 0));
    EXPECT_TRUE(keineMeldung.Anfragen.empty());
}

TEST_F(GesamtfahrplanMehrereProgramme, WerDenGesamtfahrplanGesperrtFindetWartetUndSchreibtDann) {
    TGesamtfahrplan erstes(nullptr);
    TGesamtfahrplan zweites(nullptr);
    erstes.OrdnerOeffnen(ordner.Text());
    zweites.OrdnerOeffnen(ordner.Text());
    // The first program is inside its write bracket and saves A1 there; it closes the bracket after five
    // seconds of the second one's waiting.
    erstes.CloseStream();
    erstes.OpenStream(GfpModusLesenSchreiben);
    auto a1 = VersionsPlan("A1", 1);
    ASSERT_TRUE(erstes.LinienPlanSchreiben(*a1));
    GesperrtWarten warten;
    warten.Bei(5000, [&] { erstes.CloseStream(); });

    EXPECT_TRUE(VersionSchreiben(zweites, "B1", 1));
    EXPECT_EQ(warten.Gewartet, 5000);
    EXPECT_EQ(warten.Hinweise,
              (std::vector<std::string>{
                  "Ein anderes Programm speichert gerade den Gesamtfahrplan. Bitte warten …", ""}));
    TGesamtfahrplan drittes(nullptr);
    drittes.OrdnerOeffnen(ordner.Text());
    EXPECT_EQ(GelesenVersion(drittes, "A1"), 1);
    EXPECT_EQ(GelesenVersion(drittes, "B1"), 1);
    EXPECT_EQ(GelesenVersion(drittes, "A2"), 0);
    EXPECT_EQ(drittes.Index.Count(), 3 * kJeProgramm);
}

// The first program's stream is closed while the second rewrites a plan in the middle, which replaces the
// data file: opening the stream again reads the files anew, so no record is looked for where the old
// index had it.
TEST_F(GesamtfahrplanMehrereProgramme, EinGeoeffneterStromLiestDieErsetzteDatenDateiMitIhremIndex) {
    TGesamtfahrplan erstes(nullptr);
    TGesamtfahrplan zweites(nullptr);
    erstes.OrdnerOeffnen(ordner.Text());
    zweites.OrdnerOeffnen(ordner.Text());
    erstes.CloseStream();
    ASSERT_TRUE(VersionSchreiben(zweites, "A2", 3));

    ModalAntworter keineMeldung;
    erstes.OpenStream(GfpModusLesen);
    EXPECT_EQ(GelesenVersion(erstes, "A2"), 3);
    EXPECT_TRUE(AlleIn(erstes, 'B', 0));
    EXPECT_TRUE(AlleIn(erstes, 'N', 0));
    EXPECT_TRUE(keineMeldung.Anfragen.empty());
}

namespace {

// What the second program does while the first holds the store's lock longer than anybody waits, and
// the end of the message it gets.
struct TZuLange {
    const char* Name;
    void (*Tun)(TGesamtfahrplan& zweites, const std::string& ordner);
    const char* Schluss;
};

void PrintTo(const TZuLange& fall, std::ostream* os) {
    *os << fall.Name;
}

const TZuLange kZuLange[] = {
    {"speichern", [](TGesamtfahrplan& g, const std::string&) { VersionSchreiben(g, "B1", 1); },
     "Es wurde nichts gespeichert."},
    {"oeffnen", [](TGesamtfahrplan& g, const std::string& ordner) { g.OrdnerOeffnen(ordner); },
     "Der Gesamtfahrplan wurde nicht gelesen."},
};

class GesamtfahrplanZuLangeGesperrt : public GesamtfahrplanMehrereProgramme,
                                      public ::testing::WithParamInterface<TZuLange> {};

}  // namespace

TEST_P(GesamtfahrplanZuLangeGesperrt, NachDreissigSekundenEineMeldungMitDemOrdnerUndNichtsGeschrieben) {
    TGesamtfahrplan erstes(nullptr);
    TGesamtfahrplan zweites(nullptr);
    erstes.OrdnerOeffnen(ordner.Text());
    zweites.OrdnerOeffnen(ordner.Text());
    const std::string daten = ordner.Lesen("ALLE-LFP.GFP");
    const std::string index = ordner.Lesen("ALLE-LFP.IND");
    erstes.CloseStream();
    erstes.OpenStream(GfpModusLesenSchreiben);
    GesperrtWarten warten;
    const std::string ordnerAnzeige = PfadFuerAnzeige(ordner.Text().substr(0, ordner.Text().size() - 1));
    try {
        GetParam().Tun(zweites, ordner.Text());
        ADD_FAILURE() << "nicht aufgegeben";
    } catch (const EInOutError& fehler) {
        EXPECT_EQ(fehler.Message,
                  "Ein anderes Programm speichert seit mehr als 30 Sekunden den Gesamtfahrplan in " +
                      ordnerAnzeige + ". " + GetParam().Schluss +
                      " Bitte versuchen Sie es später noch einmal.");
    }
    EXPECT_EQ(warten.Gewartet, 30000);
    ASSERT_EQ(warten.Hinweise.size(), 2u);
    EXPECT_EQ(warten.Hinweise.back(), "");
    erstes.CloseStream();
    EXPECT_EQ(ordner.Lesen("ALLE-LFP.GFP"), daten);
    EXPECT_EQ(ordner.Lesen("ALLE-LFP.IND"), index);
    // Once the other is done, the same call goes through at once.
    warten.Gewartet = 0;
    GetParam().Tun(zweites, ordner.Text());
    EXPECT_EQ(warten.Gewartet, 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, GesamtfahrplanZuLangeGesperrt, ::testing::ValuesIn(kZuLange),
                         [](const ::testing::TestParamInfo<TZuLange>& info) {
                             return TestFallName(info.index, info.param.Name);
                         });

// A program killed at each file step of its write bracket (a plan in the middle rewritten, so that the gap
// is removed by a new data file), while another has the store open: the other writes at once, without
// waiting, on the files as the killed one left them; the killed one's plan is in its old or its new version.
TEST_F(GesamtfahrplanMehrereProgramme, EinImSchreibenGetoetetesProgrammLaesstDieSperreFrei) {
    bool bisZumEnde = false;
    for (int schritt = 0; !bisZumEnde; ++schritt) {
        SCOPED_TRACE("Halt vor Schritt " + std::to_string(schritt + 1));
        ASSERT_LT(schritt, 100);
        TGesamtfahrplan zweites(nullptr);
        zweites.OrdnerOeffnen(ordner.Text());
        const int vorher = GelesenVersion(zweites, "A2");
        const std::string ordnerText = ordner.Text();
        const pid_t kind = KindStarten([&ordnerText, schritt] {
            TGesamtfahrplan g(nullptr);
            g.OrdnerOeffnen(ordnerText);
            int zaehler = 0;
            DateiSchrittStoerung halt([&](TDateiSchritt, const fs::path&) {
                if (zaehler++ == schritt) std::raise(SIGKILL);
                return 0;
            });
            return VersionSchreiben(g, "A2", schritt + 1) ? 0 : 1;
        });
        const int status = KindWarten(kind);
        bisZumEnde = status == 0;
        if (!bisZumEnde) {
            ASSERT_EQ(status, 128 + SIGKILL);
        }

        GesperrtWarten warten;
        ModalAntworter keineMeldung;
        EXPECT_TRUE(VersionSchreiben(zweites, "B2", schritt + 1));
        EXPECT_EQ(warten.Gewartet, 0);
        TGesamtfahrplan drittes(nullptr);
        drittes.OrdnerOeffnen(ordner.Text());
        const int a2 = GelesenVersion(drittes, "A2");
        EXPECT_TRUE(a2 == schritt + 1 || (!bisZumEnde && a2 == vorher)) << a2;
        EXPECT_EQ(GelesenVersion(drittes, "B2"), schritt + 1);
        EXPECT_EQ(GelesenVersion(drittes, "A1"), 0);
        EXPECT_EQ(drittes.Index.Count(), 3 * kJeProgramm);
        EXPECT_TRUE(keineMeldung.Anfragen.empty());
        for (const auto& eintrag : fs::directory_iterator(ordner.Pfad())) {
            const std::string name = eintrag.path().filename().string();
            EXPECT_TRUE(name == "ALLE-LFP.GFP" || name == "ALLE-LFP.IND" || name == "ALLE-LFP.LCK") << name;
        }
    }
}

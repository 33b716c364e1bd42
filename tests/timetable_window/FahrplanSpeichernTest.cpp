// Saving the working copy into the store: the refusals with their texts, the question before a changed
// key overwrites a plan, the check for trips without times (also after "Ja"), a plan written and read
// back unchanged, a failing write that leaves the store's files as they were, the question on unsaved
// changes with its three answers, the question when another program or window has changed the stored
// plan since the window read it ("Nein" keeps the window's changes, "Ja" writes over), and the wait while
// another program saves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "foundation/system/Dateien.h"
#include "foundation/system/Pfade.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/GesperrtWarten.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestNamen.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "tests/timetable_window/TestSicht.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"

namespace {

class FahrplanSpeichernTest : public ::testing::Test {
protected:
    void SetUp() override {
        system.Speichern(FahrplanTestSystem::StandardPlan("5H", 1));
        modell = std::make_unique<TFahrplanFensterModell>(sicht);
        sicht.Modell = modell.get();
        ModalAntworter antworter(mrOk);
        ASSERT_TRUE(modell->LinienPlanOffnen("5H", 1, {}, false));
        modell->EditModusMerken(true);
    }
    // Saves with every question answered by the function; the texts asked are kept.
    bool Speichern(int antwort = mrOk) {
        ModalAntworter antworter(antwort);
        const bool ok = modell->Speichern();
        texte.clear();
        for (const TModalAnfrage& a : antworter.Anfragen) texte.push_back(a.Text);
        anfragen = antworter.Anfragen;
        return ok;
    }
    // The plan of the key as the store now holds it (a fresh read), nullptr when it has none.
    std::unique_ptr<TLinienPlan> Gespeichert(const std::string& linie, int vtag) {
        auto plan = std::make_unique<TLinienPlan>(Haltestellen);
        if (!Gesamtfahrplan->LinienPlanLesen(linie, vtag, *plan)) return nullptr;
        return plan;
    }

    FahrplanTestSystem system;
    TestSicht sicht;
    std::unique_ptr<TFahrplanFensterModell> modell;
    std::vector<std::string> texte;
    std::vector<TModalAnfrage> anfragen;
};

// Another program on the same store: a store object of its own on the folder, which changes it in its
// write bracket.
void AnderesProgramm(FahrplanTestSystem& system, const std::function<bool(TGesamtfahrplan&)>& aenderung) {
    TGesamtfahrplan anderes(Haltestellen);
    anderes.OrdnerOeffnen(system.ordner.Text() + "PLAENE\\");
    ASSERT_TRUE(anderes.SchreibKlammer([&] { return aenderung(anderes); }));
}

// The standard plan 5H-1 with the first time 6.55.
bool FruehererPlanSchreiben(TGesamtfahrplan& g) {
    auto plan = FahrplanTestSystem::StandardPlan("5H", 1);
    plan->SetZeit(1, 1, 655);
    return g.LinienPlanSchreiben(*plan);
}

// What somebody else does to 5H-1 after the window has read it, and the first time of the stored plan
// afterwards (-1: none).
struct TZwischendurch {
    const char* Name;
    std::function<void(FahrplanTestSystem&)> Aendern;
    int ZeitDanach;
};

void PrintTo(const TZwischendurch& fall, std::ostream* os) {
    *os << fall.Name;
}

const std::vector<TZwischendurch> kZwischendurch = {
    {"ein anderes Programm speichert",
     [](FahrplanTestSystem& s) { AnderesProgramm(s, FruehererPlanSchreiben); }, 655},
    {"ein anderes Programm loescht",
     [](FahrplanTestSystem& s) {
         AnderesProgramm(s, [](TGesamtfahrplan& g) { return g.DeleteLFP("5H", 1); });
     },
     -1},
    {"ein anderes Fenster speichert",
     [](FahrplanTestSystem&) {
         TestSicht sicht;
         TFahrplanFensterModell fenster(sicht);
         sicht.Modell = &fenster;
         ModalAntworter antworter(mrOk);
         ASSERT_TRUE(fenster.LinienPlanOffnen("5H", 1, {}, false));
         fenster.EditModusMerken(true);
         fenster.Plan().SetZeit(1, 1, 655);
         fenster.GeandertSetzen(true);
         ASSERT_TRUE(fenster.Speichern());
         EXPECT_TRUE(antworter.Anfragen.empty());
     },
     655},
};

constexpr const char* UeberschreibenFrage =
    "Der Fahrplan der Linie #BBB5H#bbb für #BBBMo-Fr#bbb wurde inzwischen von einem anderen Programm oder "
    "Fenster im Gesamtfahrplan geändert.\r\rSollen diese Änderungen mit Ihren #BBBüberschrieben#bbb "
    "werden?\r\rBei „Nein“ wird nicht gespeichert; Ihre Änderungen bleiben im Fenster.";

class FahrplanSpeichernZwischendurchTest : public FahrplanSpeichernTest,
                                           public ::testing::WithParamInterface<TZwischendurch> {};

}  // namespace

TEST_F(FahrplanSpeichernTest, OhneLinieOderVerkehrstagWirdNichtGespeichert) {
    TLinienPlan& plan = modell->Plan();
    plan.Linie.clear();
    EXPECT_FALSE(Speichern());
    EXPECT_EQ(
        texte,
        std::vector<std::string>{
            "Der Fahrplan kann nicht gespeichert werden, da er #BBBkeine Linienbezeichnung#bbb enthält."});
    plan.Linie = "5H";
    plan.VTag = 0;
    EXPECT_FALSE(Speichern());
    EXPECT_EQ(texte,
              std::vector<std::string>{
                  "Der Fahrplan kann nicht gespeichert werden, da #BBBkein Verkehrstag#bbb angegeben ist."});
}

TEST_F(FahrplanSpeichernTest, EineFahrtOhneZeitenMitFussnoteHaeltDasSpeichernAuf) {
    TLinienPlan& plan = modell->Plan();
    plan.SetFahrtenAnzahl(4);
    plan.SetFussnote1(4, 7);
    const std::string vorher = system.DatenDatei();
    EXPECT_FALSE(Speichern());
    EXPECT_EQ(texte,
              std::vector<std::string>{
                  "Spalte 4 enthält Fußnote, FahrtByte oder Fahrtattribut, aber #BBBkeine Zeiten#bbb."});
    EXPECT_EQ(system.DatenDatei(), vorher);
    // A trip byte or an attribute counts alike.
    plan.SetFussnote1(4, 0);
    plan.SetASTFahrt(4, true);
    EXPECT_FALSE(Speichern());
    plan.SetASTFahrt(4, false);
    TFahrtattribut a;
    a.Kurs = "12";
    plan.SetAttribute(4, a);
    EXPECT_FALSE(Speichern());
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].rfind("Spalte 4 ", 0), 0u);
}

TEST_F(FahrplanSpeichernTest, EinGeaenderterSchluesselFragtVorDemUeberschreiben) {
    system.Speichern(FahrplanTestSystem::StandardPlan("6H", 1));
    TLinienPlan& plan = modell->Plan();
    plan.Linie = "6H";
    plan.SetZeit(1, 1, 655);
    modell->LinieOderVTagGeandert = true;
    modell->GeandertSetzen(true);
    EXPECT_FALSE(Speichern(mrNo));
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0],
              "Es gibt bereits einen Linienfahrplan #BBB6H-1#bbb.\r\rSoll der vorhandene Linienfahrplan "
              "#BBBüberschrieben#bbb werden?");
    EXPECT_EQ(Gespeichert("6H", 1)->GetZeit(1, 1), 700);
    EXPECT_TRUE(modell->Geandert);

    EXPECT_TRUE(Speichern(mrYes));
    EXPECT_EQ(Gespeichert("6H", 1)->GetZeit(1, 1), 655);
    EXPECT_FALSE(modell->LinieOderVTagGeandert);
    EXPECT_FALSE(modell->Geandert);
    EXPECT_EQ(sicht.Status, "");
}

TEST_F(FahrplanSpeichernTest, AuchNachJaWerdenFahrtenOhneZeitenGeprueft) {
    system.Speichern(FahrplanTestSystem::StandardPlan("6H", 1));
    TLinienPlan& plan = modell->Plan();
    plan.Linie = "6H";
    plan.SetFahrtenAnzahl(4);
    plan.SetFussnote1(4, 3);
    modell->LinieOderVTagGeandert = true;
    EXPECT_FALSE(Speichern(mrYes));
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[1], "Spalte 4 enthält Fußnote, FahrtByte oder Fahrtattribut, aber #BBBkeine Zeiten#bbb.");
    EXPECT_EQ(Gespeichert("6H", 1)->GetFahrtenAnzahl(), 3);  // the stored plan is unchanged
}

TEST_F(FahrplanSpeichernTest, GespeichertUndWiederGeoeffnetIstEsDerselbePlan) {
    TLinienPlan& plan = modell->Plan();
    plan.SetZeit(2, 2, 10807);
    plan.SetFussnote1(3, 4);
    TFahrtattribut a;
    a.Zug = "RB 4711";
    plan.SetAttribute(1, a);
    plan.SetFahrtAktiv(2, false);
    modell->GeandertSetzen(true);
    EXPECT_EQ(sicht.Status, "Geändert");
    EXPECT_TRUE(Speichern());
    EXPECT_TRUE(texte.empty());
    EXPECT_EQ(sicht.Status, "");
    EXPECT_TRUE(Gesamtfahrplan->GetStreamOffen());  // open for reading again

    TestSicht zweiteSicht;
    TFahrplanFensterModell zweites(zweiteSicht);
    zweiteSicht.Modell = &zweites;
    ModalAntworter antworter(mrOk);
    ASSERT_TRUE(zweites.LinienPlanOffnen("5H", 1, {}, false));
    const TLinienPlan& neu = zweites.Plan();
    ASSERT_EQ(neu.GetFahrtenAnzahl(), plan.GetFahrtenAnzahl());
    ASSERT_EQ(neu.GetHStAnz(), plan.GetHStAnz());
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        for (int h = 1; h <= plan.GetHStAnz(); ++h)
            EXPECT_EQ(neu.GetZeit(f, h), plan.GetZeit(f, h)) << f << "/" << h;
        EXPECT_EQ(neu.GetFussnote1(f), plan.GetFussnote1(f));
        EXPECT_EQ(neu.FahrtByte[static_cast<std::size_t>(f)], plan.FahrtByte[static_cast<std::size_t>(f)]);
        EXPECT_EQ(neu.GetAttribute(f), plan.GetAttribute(f));
    }
    for (int h = 1; h <= plan.GetHStAnz(); ++h) EXPECT_EQ(neu.GetHStFlags(h), plan.GetHStFlags(h));
}

TEST_F(FahrplanSpeichernTest, EinFehlschlagenderSchreibvorgangLaesstDieDateienUnveraendert) {
    modell->Plan().SetZeit(1, 1, 650);
    modell->GeandertSetzen(true);
    const std::string daten = system.DatenDatei();
    const std::string index = system.IndexDatei();
    {
        // Every step on the index fails as on a full disk.
        DateiSchrittStoerung stoerung([](TDateiSchritt, const std::filesystem::path& p) {
            return p.filename().string().find("ALLE-LFP.IND") != std::string::npos ? 28 : 0;
        });
        EXPECT_FALSE(Speichern());
    }
    // The store says why its write failed, the window which plan it could not save.
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_NE(texte[0].find("LinienPlanSchreiben"), std::string::npos) << texte[0];
    EXPECT_EQ(texte[1].rfind("Fehler beim Speichern des Fahrplans #BBB5H-1#bbb:\r\r", 0), 0u) << texte[1];
    EXPECT_EQ(system.DatenDatei(), daten);
    EXPECT_EQ(system.IndexDatei(), index);
    EXPECT_TRUE(modell->Geandert);
    EXPECT_EQ(sicht.Status, "Geändert");
    EXPECT_EQ(modell->Plan().GetZeit(1, 1), 650);
    // The store is readable as before, and a second try succeeds.
    EXPECT_TRUE(Gesamtfahrplan->GetStreamOffen());
    EXPECT_EQ(Gespeichert("5H", 1)->GetZeit(1, 1), 700);
    EXPECT_TRUE(Speichern());
    EXPECT_EQ(Gespeichert("5H", 1)->GetZeit(1, 1), 650);
}

TEST_F(FahrplanSpeichernTest, DieFrageVorDemVerwerfen) {
    // Nothing changed, or view mode: no question.
    {
        ModalAntworter antworter(mrCancel);
        EXPECT_TRUE(modell->SpeichernAbfragen());
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    modell->GeandertSetzen(true);
    struct Fall {
        int Antwort;
        bool Ergebnis;
    };
    for (const Fall& f : {Fall{mrCancel, false}, Fall{mrNo, true}}) {
        ModalAntworter antworter(f.Antwort);
        EXPECT_EQ(modell->SpeichernAbfragen(), f.Ergebnis);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        const TModalAnfrage& a = antworter.Anfragen[0];
        EXPECT_EQ(a.Text,
                  "Der Fahrplan der Linie #BBB5H#bbb für #BBBMo-Fr#bbb wurde geändert.\r\rMöchten Sie die "
                  "Änderungen speichern?");
        EXPECT_EQ(a.MeldungsArt, mdWarnung);
        EXPECT_EQ(a.Knoepfe, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen));
        EXPECT_EQ(a.FokusKnopf, mbAbbrechen);
    }
    EXPECT_TRUE(modell->Geandert);  // "Nein" drops nothing by itself: what follows replaces the plan
    modell->Plan().SetZeit(1, 1, 640);
    {
        ModalAntworter antworter(mrYes);
        EXPECT_TRUE(modell->SpeichernAbfragen());
    }
    EXPECT_EQ(Gespeichert("5H", 1)->GetZeit(1, 1), 640);
    EXPECT_FALSE(modell->Geandert);

    modell->GeandertSetzen(true);
    modell->Plan().VTag = 8;
    {
        ModalAntworter antworter(mrCancel);
        modell->SpeichernAbfragen();
        EXPECT_EQ(
            antworter.Anfragen.at(0).Text,
            "Die Tarifdaten der Linie #BBB5H#bbb wurden geändert.\r\rMöchten Sie die Änderungen speichern?");
    }
    modell->Plan().VTag = 7;
    {
        ModalAntworter antworter(mrCancel);
        modell->SpeichernAbfragen();
        EXPECT_EQ(antworter.Anfragen.at(0).Text,
                  "Der Linienfahrplan #BBB5H-7#bbb wurde geändert.\r\rMöchten Sie die Änderungen speichern?");
    }
}

TEST_F(FahrplanSpeichernTest, EinAbgebrochenerWechselBehaeltDenGeaendertenPlan) {
    system.Speichern(FahrplanTestSystem::StandardPlan("6H", 1));
    modell->Plan().SetZeit(1, 1, 630);
    modell->GeandertSetzen(true);
    {
        ModalAntworter antworter(mrCancel);
        EXPECT_FALSE(modell->LinienPlanOffnen("6H", 1, {}, false));
    }
    EXPECT_EQ(modell->Plan().Linie, "5H");
    EXPECT_EQ(modell->Plan().GetZeit(1, 1), 630);
    {
        ModalAntworter antworter(mrNo);
        EXPECT_TRUE(modell->LinienPlanOffnen("6H", 1, {}, false));
    }
    EXPECT_EQ(modell->Plan().Linie, "6H");
    EXPECT_FALSE(modell->Geandert);
    EXPECT_EQ(Gespeichert("5H", 1)->GetZeit(1, 1), 700);  // dropped
}

TEST_F(FahrplanSpeichernTest, ImAnsichtsModusZeigtDerStatusNurAnsicht) {
    modell->EditModusMerken(false);
    modell->GeandertSetzen(true);
    EXPECT_EQ(sicht.Status, "Nur Ansicht");
    EXPECT_FALSE(modell->Geandert);
}

TEST_P(FahrplanSpeichernZwischendurchTest, DieFrageVorDemUeberschreibenUndNeinBehaeltDieAenderungen) {
    modell->Plan().SetZeit(2, 2, 806);
    modell->GeandertSetzen(true);
    GetParam().Aendern(system);

    EXPECT_FALSE(Speichern(mrNo));
    EXPECT_EQ(texte, std::vector<std::string>{UeberschreibenFrage});
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].MeldungsArt, mdWarnung);
    EXPECT_EQ(anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
    EXPECT_EQ(anfragen[0].FokusKnopf, mbNein);
    const auto gespeichert = Gespeichert("5H", 1);
    EXPECT_EQ(gespeichert ? gespeichert->GetZeit(1, 1) : -1, GetParam().ZeitDanach);
    EXPECT_TRUE(modell->Geandert);
    EXPECT_EQ(sicht.Status, "Geändert");
    EXPECT_EQ(modell->Plan().GetZeit(1, 1), 700);
    EXPECT_EQ(modell->Plan().GetZeit(2, 2), 806);

    // "Ja" writes the window's plan over it; the window's next save asks nothing.
    EXPECT_TRUE(Speichern(mrYes));
    EXPECT_EQ(texte, std::vector<std::string>{UeberschreibenFrage});
    ASSERT_NE(Gespeichert("5H", 1), nullptr);
    EXPECT_EQ(Gespeichert("5H", 1)->GetZeit(1, 1), 700);
    EXPECT_EQ(Gespeichert("5H", 1)->GetZeit(2, 2), 806);
    EXPECT_FALSE(modell->Geandert);
    modell->Plan().SetZeit(3, 3, 911);
    modell->GeandertSetzen(true);
    EXPECT_TRUE(Speichern());
    EXPECT_TRUE(texte.empty()) << texte.front();
    EXPECT_EQ(Gespeichert("5H", 1)->GetZeit(3, 3), 911);
}

INSTANTIATE_TEST_SUITE_P(Faelle, FahrplanSpeichernZwischendurchTest, ::testing::ValuesIn(kZwischendurch),
                         [](const ::testing::TestParamInfo<TZwischendurch>& info) {
                             return TestFallName(info.index, info.param.Name);
                         });

TEST_F(FahrplanSpeichernTest, WiederGeoeffnetZeigtWasEinAnderesProgrammGespeichertHat) {
    AnderesProgramm(system, FruehererPlanSchreiben);
    {
        ModalAntworter antworter(mrOk);
        ASSERT_TRUE(modell->LinienPlanOffnen("5H", 1, {}, false));
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    EXPECT_EQ(modell->Plan().GetZeit(1, 1), 655);
    // The plan read is the stored one: saving it asks nothing.
    modell->Plan().SetZeit(2, 2, 806);
    modell->GeandertSetzen(true);
    EXPECT_TRUE(Speichern());
    EXPECT_TRUE(texte.empty()) << texte.front();
    EXPECT_EQ(Gespeichert("5H", 1)->GetZeit(1, 1), 655);
    EXPECT_EQ(Gespeichert("5H", 1)->GetZeit(2, 2), 806);
}

// Another program is inside its write bracket: the window waits with the notice and then saves, or, when
// the other holds the store longer than 30 seconds, says so naming the folder, writes nothing and keeps
// its changes for the next try.
TEST_F(FahrplanSpeichernTest, WartetAufEinAnderesProgrammDasGeradeSpeichert) {
    modell->Plan().SetZeit(1, 1, 650);
    modell->GeandertSetzen(true);
    TGesamtfahrplan anderes(Haltestellen);
    anderes.Open(system.ordner.Text() + "PLAENE\\ALLE-LFP.GFP",
                 system.ordner.Text() + "PLAENE\\ALLE-LFP.IND");
    anderes.OpenStream(GfpModusLesenSchreiben);
    const std::string daten = system.DatenDatei();
    const std::string index = system.IndexDatei();
    const std::string ordnerAnzeige = PfadFuerAnzeige(system.ordner.Text() + "PLAENE");
    {
        GesperrtWarten warten;
        EXPECT_FALSE(Speichern());
        EXPECT_EQ(warten.Gewartet, 30000);
        EXPECT_EQ(warten.Hinweise,
                  (std::vector<std::string>{
                      "Ein anderes Programm speichert gerade den Gesamtfahrplan. Bitte warten …", ""}));
    }
    EXPECT_EQ(
        texte,
        std::vector<std::string>{
            "Fehler beim Speichern des Fahrplans #BBB5H-1#bbb:\r\rEin anderes Programm speichert seit "
            "mehr als 30 Sekunden den Gesamtfahrplan in " +
            ordnerAnzeige + ". Es wurde nichts gespeichert. Bitte versuchen Sie es später noch einmal."});
    EXPECT_EQ(system.DatenDatei(), daten);
    EXPECT_EQ(system.IndexDatei(), index);
    EXPECT_TRUE(modell->Geandert);
    EXPECT_EQ(modell->Plan().GetZeit(1, 1), 650);

    // The next try: the other program is done after three seconds of waiting.
    GesperrtWarten warten;
    warten.Bei(3000, [&] { anderes.CloseStream(); });
    EXPECT_TRUE(Speichern());
    EXPECT_TRUE(texte.empty()) << texte.front();
    EXPECT_EQ(warten.Gewartet, 3000);
    EXPECT_EQ(warten.Hinweise.size(), 2u);
    EXPECT_FALSE(modell->Geandert);
    EXPECT_EQ(Gespeichert("5H", 1)->GetZeit(1, 1), 650);
}

// Opening plans into the timetable window's working copy: the fallback over types and directions, the
// plan of today by the seam's clock, the notes after opening, the plan kept when nothing opens or a
// record cannot be read, the tariff data plan built on demand, the variants that keep stop and time, the
// trip of a journey, the trip running now, and the marks and same-stop markers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "foundation/listen/IntegerList.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "tests/timetable_window/TestSicht.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"
#include "timetable_window/fenster/FahrplanSuche.h"

namespace {

// A Monday of the calendar used below.
const TDateTime Montag = DatumKodieren(2026, 3, 9);

class FahrplanOeffnenTest : public ::testing::Test {
protected:
    void SetUp() override {
        modell = std::make_unique<TFahrplanFensterModell>(sicht);
        sicht.Modell = modell.get();
        FahrplanTestSystem::Uhr(Montag + 10.0 / 24.0);
    }

    // Opens with every message answered by OK and recorded.
    bool Offnen(const std::string& linie, int vtag, bool typenZuerst = false) {
        ModalAntworter antworter(mrOk);
        const bool geoeffnet = modell->LinienPlanOffnen(linie, vtag, {}, typenZuerst);
        meldungen.clear();
        arten.clear();
        for (const TModalAnfrage& a : antworter.Anfragen) {
            meldungen.push_back(a.Text);
            arten.push_back(a.MeldungsArt);
        }
        return geoeffnet;
    }
    std::string Schluessel() const {
        return modell->Plan().Linie + " " + std::to_string(modell->Plan().VTag);
    }

    FahrplanTestSystem system;
    TestSicht sicht;
    std::unique_ptr<TFahrplanFensterModell> modell;
    std::vector<std::string> meldungen;
    std::vector<TMeldungsArt> arten;
};

}  // namespace

TEST(FahrplanSuche, ReihenfolgenDerVerkehrstage) {
    EXPECT_EQ(VTagReihenfolge(2), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(VTagReihenfolge(3), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(VTagReihenfolge(8), (std::vector<int>{8, 4, 5, 6, 1, 2, 3}));
    EXPECT_EQ(VTagReihenfolge(5), (std::vector<int>{5, 4, 6, 1, 2, 3}));
    EXPECT_EQ(DialogVTagReihenfolge(9), (std::vector<int>{9}));
    EXPECT_EQ(DialogVTagReihenfolge(4), (std::vector<int>{4, 5, 6, 1, 2, 3}));
    EXPECT_EQ(HeuteVTagReihenfolge(2), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(HeuteVTagReihenfolge(3), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(HeuteVTagReihenfolge(1), (std::vector<int>{1, 2, 3}));
}

TEST(FahrplanSuche, DreiRichtungswechselFuehrenZumAnfang) {
    EXPECT_EQ(LinieRichtungWeiterschalten("5H"), "5R");
    EXPECT_EQ(LinieRichtungWeiterschalten("5R"), "5");
    EXPECT_EQ(LinieRichtungWeiterschalten("5"), "5H");
    EXPECT_EQ(LinieRichtungWeiterschalten(LinieRichtungWeiterschalten(LinieRichtungWeiterschalten("510H"))),
              "510H");
}

TEST(FahrplanSuche, VersucheNachTypenOderRichtungen) {
    // The store holds 5H for Saturday and 5 for Monday to Friday.
    TPlanSuchIndex index;
    index.Vorhanden = [](const std::string& l, int t) {
        return (l == "5H" && t == 2) || (l == "5" && t == 1);
    };
    auto versuche = [](const TPlanSuchErgebnis& e) {
        std::vector<std::string> v;
        for (const TPlanSuchVersuch& x : e.Versuche) v.push_back(x.Linie + " " + std::to_string(x.VTag));
        return v;
    };
    const TPlanSuchErgebnis typen = PlanSuchen("5", VTagReihenfolge(2), false, index);
    EXPECT_EQ(versuche(typen), (std::vector<std::string>{"5 2", "5 1"}));
    EXPECT_EQ(typen.Linie, "5");
    EXPECT_EQ(typen.VTag, 1);
    const TPlanSuchErgebnis richtungen = PlanSuchen("5", VTagReihenfolge(2), true, index);
    EXPECT_EQ(versuche(richtungen), (std::vector<std::string>{"5 2", "5H 2"}));
    EXPECT_EQ(richtungen.Linie, "5H");
    EXPECT_EQ(richtungen.VTag, 2);

    // Nothing: three passes through the list, the direction changing after each pass.
    index.Vorhanden = [](const std::string&, int) { return false; };
    const TPlanSuchErgebnis nichts = PlanSuchen("7H", {1, 2, 3}, false, index);
    EXPECT_FALSE(nichts.Gefunden);
    EXPECT_EQ(versuche(nichts), (std::vector<std::string>{"7H 1", "7H 2", "7H 3", "7R 1", "7R 2", "7R 3",
                                                          "7 1", "7 2", "7 3"}));
    const TPlanSuchErgebnis zuerst = PlanSuchen("7H", {1, 2, 3}, true, index);
    EXPECT_EQ(versuche(zuerst), (std::vector<std::string>{"7H 1", "7R 1", "7 1", "7H 2", "7R 2", "7 2",
                                                          "7H 3", "7R 3", "7 3"}));
}

TEST(FahrplanSuche, TarifplanEinerDynTarifLinieZaehltMitEinemFahrplanDerTage1Bis3) {
    TPlanSuchIndex index;
    index.Vorhanden = [](const std::string& l, int t) { return l == "5H" && t == 1; };
    index.IstDynTarifLinie = [](const std::string& l) { return l.rfind('5', 0) == 0; };
    const TPlanSuchErgebnis e = PlanSuchen("5H", VTagReihenfolge(8), false, index);
    EXPECT_TRUE(e.Gefunden);
    EXPECT_TRUE(e.DynTarifPlan);
    EXPECT_EQ(e.VTag, 8);
    EXPECT_EQ(e.Versuche.size(), 1u);
    index.IstDynTarifLinie = [](const std::string&) { return false; };
    const TPlanSuchErgebnis ohne = PlanSuchen("5H", VTagReihenfolge(8), false, index);
    EXPECT_EQ(ohne.VTag, 1);  // the type list goes on to 4, 5, 6 and 1
}

TEST(FahrplanSuche, HeutigerVerkehrstagNachKalenderUndUhrzeit) {
    FahrplanTestSystem system;
    // Sunday 3, Monday 1, Tuesday 2 (a day of its own, so that the day after is told apart).
    system.Kalender(Montag - 3, Montag + 5, [](TDateTime d) {
        const int wt = Wochentag(d);
        return std::pair{wt == 0 ? 3 : wt == 2 ? 2 : 1, 1};
    });
    const TDateTime halbDrei = Montag + 2.5 / 24.0;
    const TDateTime acht = Montag + 8.0 / 24.0;
    EXPECT_EQ(HeutigerVTag(QuoradaKalender, halbDrei, false), 3);  // a day line: Sunday's type
    EXPECT_EQ(HeutigerVTag(QuoradaKalender, halbDrei, true), 1);   // a night line: Monday's
    EXPECT_EQ(HeutigerVTag(QuoradaKalender, acht, true), 2);       // a night line from 8 on: Tuesday's
    EXPECT_EQ(HeutigerVTag(QuoradaKalender, acht, false), 1);
    // Without the day in the calendar the weekday decides (Sunday 3, Saturday 2, others 1).
    const TDateTime samstag = Montag + 19;
    EXPECT_EQ(HeutigerVTag(QuoradaKalender, samstag + 10.0 / 24.0, false), 2);
    EXPECT_EQ(HeutigerVTag(QuoradaKalender, samstag + 1 + 2.0 / 24.0, false), 2);  // Sunday 2:00 is Saturday
    EXPECT_EQ(HeutigerVTag(QuoradaKalender, samstag + 1 + 2.0 / 24.0, true), 3);
    EXPECT_EQ(HeutigerVTag(nullptr, Montag + 1 + 9.0 / 24.0, false), 1);
}

TEST_F(FahrplanOeffnenTest, AndererVerkehrstagOderAndereRichtungJeNachReihenfolge) {
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::StandardPlan("5H", 2));
    plaene.push_back(FahrplanTestSystem::StandardPlan("5", 1));
    system.Speichern(std::move(plaene));

    ASSERT_TRUE(Offnen("5", 2, false));
    EXPECT_EQ(Schluessel(), "5 1");
    EXPECT_EQ(meldungen, std::vector<std::string>{"Anderen als den gewählten Verkehrstag geöffnet."});
    EXPECT_EQ(arten, std::vector<TMeldungsArt>{mdInformation});
    EXPECT_EQ(sicht.Status, "Nur Ansicht");
    EXPECT_GE(sicht.Kopfzeilen, 1);

    ASSERT_TRUE(Offnen("5", 2, true));
    EXPECT_EQ(Schluessel(), "5H 2");
    EXPECT_TRUE(meldungen.empty());  // no direction was asked for

    // A key with a direction letter that opens another direction says so.
    ASSERT_TRUE(Offnen("5R", 2, true));
    EXPECT_EQ(Schluessel(), "5H 2");  // 5R 2, then 5 2 (not stored), then 5H 2
    EXPECT_EQ(meldungen, std::vector<std::string>{"Andere als die gewählte Richtung geöffnet."});
}

TEST_F(FahrplanOeffnenTest, NichtsGefundenBehaeltDenPlanUndWarnt) {
    system.Speichern(FahrplanTestSystem::StandardPlan("7H", 1));
    ASSERT_TRUE(Offnen("7H", 1));
    modell->FahrtMarkiert[2] = true;
    const int aktualisiert = sicht.Aktualisiert;
    EXPECT_FALSE(Offnen("5H", 1));
    EXPECT_EQ(Schluessel(), "7H 1");
    EXPECT_EQ(modell->Plan().GetZeit(2, 1), 800);
    EXPECT_TRUE(modell->FahrtMarkiert[2]);
    EXPECT_EQ(meldungen, std::vector<std::string>{"Keinen Fahrplan der Linie 5 im Gesamtfahrplan gefunden."});
    EXPECT_EQ(arten, std::vector<TMeldungsArt>{mdWarnung});
    EXPECT_GT(sicht.Aktualisiert, aktualisiert);
}

TEST_F(FahrplanOeffnenTest, EinUnlesbarerSatzIstKeinGefundenerPlan) {
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::StandardPlan("7H", 1));
    plaene.push_back(FahrplanTestSystem::StandardPlan("5H", 1));  // the last record of the data file
    system.Speichern(std::move(plaene));
    ASSERT_TRUE(Offnen("7H", 1));
    sicht.Fahrt = 2;
    sicht.HSt = 3;
    modell->FahrtMarkiert[3] = true;
    modell->HStMarkiert[1] = true;
    const int historie = modell->History.Count();
    // The record of 5H loses its end: the index still lists it.
    const auto datei = system.ordner.Pfad() / "PLAENE" / "ALLE-LFP.GFP";
    std::filesystem::resize_file(datei, std::filesystem::file_size(datei) - 30);

    EXPECT_FALSE(Offnen("5H", 1));
    // The store names the damaged record, the window the plan it could not open.
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_NE(meldungen[0].find("ALLE-LFP.GFP"), std::string::npos) << meldungen[0];
    EXPECT_NE(meldungen[0].find("Linienplan 5H-1"), std::string::npos) << meldungen[0];
    EXPECT_EQ(meldungen[1], "Der geforderte Linienfahrplan (5H 1) konnte nicht geöffnet werden.");
    EXPECT_EQ(Schluessel(), "7H 1");
    EXPECT_EQ(modell->Plan().GetHStAnz(), 3);
    EXPECT_TRUE(modell->FahrtMarkiert[3]);
    EXPECT_TRUE(modell->HStMarkiert[1]);
    EXPECT_EQ(modell->History.Count(), historie);
}

TEST_F(FahrplanOeffnenTest, EinGeoeffneterPlanLoeschtMarkenUndMerktDenVorigenInDerHistorie) {
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::StandardPlan("7H", 1));
    plaene.push_back(FahrplanTestSystem::StandardPlan("5H", 1));
    system.Speichern(std::move(plaene));
    ASSERT_TRUE(Offnen("7H", 1));
    sicht.Fahrt = 2;
    sicht.HSt = 3;
    modell->FahrtMarkiert[3] = true;
    modell->MarkAnfang = modell->MarkEnde = 3;
    ASSERT_TRUE(Offnen("5H", 1));
    EXPECT_FALSE(modell->FahrtMarkiert[3]);
    EXPECT_EQ(modell->MarkAnfang, 0);
    EXPECT_EQ(modell->MarkEnde, 0);
    ASSERT_GE(modell->History.Count(), 1);
    const TFahrplanHistoryRec& letzter = *modell->History.GetItem(modell->History.Count() - 1);
    EXPECT_EQ(letzter.Linie, "7H");
    EXPECT_EQ(letzter.VTag, 1);
    EXPECT_EQ(letzter.FahrtNr, 2);
    EXPECT_EQ(letzter.HStPos, 3);
}

TEST_F(FahrplanOeffnenTest, DerTarifplanEinerDynTarifLinieEntstehtAufAnfrage) {
    system.Speichern(FahrplanTestSystem::StandardPlan("5H", 1));
    BesondereLinien->DynTarifLinien.Add("5");
    ASSERT_TRUE(Offnen("5H", 8));
    EXPECT_EQ(Schluessel(), "5H 8");
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Gesamtfahrplan->TemporarePlane.Count(), 1);
    // Such a plan cannot be saved under its key.
    modell->EditModusMerken(true);
    ModalAntworter antworter(mrOk);
    EXPECT_FALSE(modell->Speichern());
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(
        antworter.Anfragen[0].Text,
        "Es gibt bereits einen Fahrplan #BBB5H-8#bbb im Gesamtfahrplan als virtuelle Linie, der vermutlich "
        "temporär vom Programm angelegt wurde. Ein Fahrplan kann unter dieser Bezeichnung nicht gespeichert "
        "werden, da sie für interne Zwecke reserviert ist.");
}

TEST_F(FahrplanOeffnenTest, DerPlanVonHeuteNachDerUhrDerNaht) {
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    for (int vtag : {1, 2, 3}) plaene.push_back(FahrplanTestSystem::StandardPlan("5H", vtag));
    plaene.push_back(FahrplanTestSystem::StandardPlan("N1H", 1, 12));
    system.Speichern(std::move(plaene));
    FahrplanTestSystem::Linie("5", 11);
    FahrplanTestSystem::Linie("N1", 12);
    system.Kalender(Montag - 3, Montag + 5, [](TDateTime d) {
        const int wt = Wochentag(d);
        return std::pair{wt == 0 ? 3 : wt == 6 ? 2 : 1, 1};
    });
    // The open dialog answers with the line and type 0, the plan of today.
    std::string gewaehlt;
    sicht.Dialog = [&](TLinieOffnenDaten& d) {
        d.Linie = gewaehlt;
        d.VTag = 0;
        return true;
    };
    FahrplanTestSystem::Uhr(Montag + 2.5 / 24.0);
    gewaehlt = "5h";  // the dialog's text in small letters
    {
        ModalAntworter antworter(mrOk);
        ASSERT_TRUE(modell->LinienPlanOffnen("", 0, {}, false));
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    EXPECT_EQ(Schluessel(), "5H 3");  // 2:30 on Monday: Sunday's plan for a day line
    gewaehlt = "N1H";
    {
        ModalAntworter antworter(mrOk);
        ASSERT_TRUE(modell->LinienPlanOffnen("", 0, {}, false));
    }
    EXPECT_EQ(Schluessel(), "N1H 1");
    // At 8:00 on the calendar's last day (a Saturday) the night line asks for another type than it has:
    // it opens Monday to Friday with the note.
    FahrplanTestSystem::Uhr(Montag + 5 + 8.0 / 24.0);
    {
        ModalAntworter antworter(mrOk);
        ASSERT_TRUE(modell->LinienPlanOffnen("", 0, {}, false));
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text, "Nicht den heutigen Verkehrstag geöffnet.");
    }
    // Leaving the dialog opens nothing and says nothing.
    sicht.Dialog = nullptr;
    {
        ModalAntworter antworter(mrOk);
        EXPECT_FALSE(modell->LinienPlanOffnen("", 0, {}, false));
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    EXPECT_EQ(Schluessel(), "N1H 1");
    EXPECT_EQ(sicht.DialogDaten.Linie, "N1");  // the dialog was preset with the key without direction letter
    EXPECT_EQ(sicht.DialogDaten.VTag, 1);
}

TEST_F(FahrplanOeffnenTest, DieAktuelleFahrtNachDerUhr) {
    system.Speichern(
        FahrplanTestSystem::Plan("5H", 1, {{1, {2500, 2520, 2540, 2600}}, {2, {2505, 2525, 2545, 2605}}}));
    system.Speichern(FahrplanTestSystem::Plan("N1H", 1, {{1, {2500, 2520, 2540, 2600}}}, 12));
    ASSERT_TRUE(Offnen("5H", 1));
    FahrplanTestSystem::Uhr(Montag + 1.5 / 24.0);  // 1:30 counts as 25:30 on a day line
    int hst = 0;
    EXPECT_EQ(modell->AktuelleFahrtSuchen(0, hst), 3);
    EXPECT_EQ(hst, 1);
    EXPECT_EQ(modell->AktuelleFahrtSuchen(2, hst), 3);
    EXPECT_EQ(hst, 2);
    FahrplanTestSystem::Uhr(Montag + (2 * 60 + 59) / 1440.0);  // 26:59: none is later, the last trip
    EXPECT_EQ(modell->AktuelleFahrtSuchen(0, hst), 4);
    ASSERT_TRUE(Offnen("N1H", 1));
    FahrplanTestSystem::Uhr(Montag + 1.5 / 24.0);  // a night line compares 130
    EXPECT_EQ(modell->AktuelleFahrtSuchen(0, hst), 1);
}

TEST_F(FahrplanOeffnenTest, VerkehrstagWechselSuchtVorwaertsUndDannRueckwaerts) {
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::Plan(
        "5H", 1, {{1, {700, 800, 900}}, {2, {705, 805, 905}}, {3, {710, 810, 910}}}));
    // Saturday has a row more at the start and trips every 25 minutes.
    plaene.push_back(FahrplanTestSystem::Plan("5H", 2,
                                              {{6, {650, 715, 740, 805, 830}},
                                               {1, {700, 725, 750, 815, 840}},
                                               {2, {705, 730, 755, 820, 845}},
                                               {3, {710, 735, 800, 825, 850}}}));
    system.Speichern(std::move(plaene));
    ASSERT_TRUE(Offnen("5H", 1));
    sicht.Fahrt = 2;
    sicht.HSt = 2;  // Markt at 8:05
    {
        ModalAntworter antworter(mrOk);
        modell->VarianteOffnen(2, {});
    }
    EXPECT_EQ(Schluessel(), "5H 2");
    EXPECT_EQ(sicht.HSt, 3);    // Markt is row 3 there
    EXPECT_EQ(sicht.Fahrt, 4);  // forward: the first trip at 8:05 or later (8:20)
    EXPECT_FALSE(sicht.ZuletztSichtbar);
    EXPECT_FALSE(modell->SucheVorwarts);
    sicht.Fahrt = 3;  // 7:55
    {
        ModalAntworter antworter(mrOk);
        modell->VarianteOffnen(1, {});
    }
    EXPECT_EQ(Schluessel(), "5H 1");
    EXPECT_EQ(sicht.HSt, 2);
    EXPECT_EQ(sicht.Fahrt, 1);  // backward: the last trip at 7:55 or earlier (7:05)
    EXPECT_TRUE(modell->SucheVorwarts);
}

TEST_F(FahrplanOeffnenTest, OhneTrefferGiltDieLetzteFahrtMitZeitDieDieSucheSah) {
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(
        FahrplanTestSystem::Plan("5H", 1, {{1, {700, 800, 900}}, {2, {-1, 805, 905}}, {3, {710, 810, 910}}}));
    plaene.push_back(
        FahrplanTestSystem::Plan("5H", 2, {{1, {700, 725, 750}}, {2, {705, 730, -1}}, {3, {710, 735, 800}}}));
    system.Speichern(std::move(plaene));
    ASSERT_TRUE(Offnen("5H", 1));
    sicht.Fahrt = 3;
    sicht.HSt = 2;  // Markt at 9:05: no Saturday trip is as late
    {
        ModalAntworter antworter(mrOk);
        modell->VarianteOffnen(2, {});
    }
    EXPECT_EQ(Schluessel(), "5H 2");
    EXPECT_EQ(sicht.Fahrt, 2);  // forward: the last trip with a time at Markt
    sicht.Fahrt = 1;            // 7:05: no Monday trip is as early
    {
        ModalAntworter antworter(mrOk);
        modell->VarianteOffnen(1, {});
    }
    EXPECT_EQ(Schluessel(), "5H 1");
    EXPECT_EQ(sicht.HSt, 2);
    EXPECT_EQ(sicht.Fahrt, 2);  // backward: the earliest trip with a time at Markt, passed last
}

TEST_F(FahrplanOeffnenTest, OhneZeitInDerZelleZaehltDasMittelDerNachbarn) {
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(
        FahrplanTestSystem::Plan("5H", 1, {{1, {700, -1, 900, 1000}}, {2, {705, -1, 905, 1005}}}));
    plaene.push_back(FahrplanTestSystem::Plan("5H", 2, {{1, {750, 800, 820}}, {2, {755, 801, 825}}}));
    system.Speichern(std::move(plaene));
    ASSERT_TRUE(Offnen("5H", 1));
    sicht.Fahrt = 2;
    sicht.HSt = 2;  // no time: the mean of 7:05 and 9:05 in hhmm, 805
    {
        ModalAntworter antworter(mrOk);
        modell->VarianteOffnen(2, {});
    }
    EXPECT_EQ(sicht.Fahrt, 3);  // the first at 805 or later: 8:25
}

TEST_F(FahrplanOeffnenTest, AndereRichtungFindetDieHaltestelleInUmgekehrterFolge) {
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}, {4, {715}}}));
    plaene.push_back(FahrplanTestSystem::Plan(
        "5R", 1, {{4, {720, 820}}, {3, {725, 825}}, {2, {730, 830}}, {1, {735, 835}}}));
    system.Speichern(std::move(plaene));
    ASSERT_TRUE(Offnen("5H", 1));
    sicht.Fahrt = 1;
    sicht.HSt = 3;  // Bahnhof, between Markt and Schule
    {
        ModalAntworter antworter(mrOk);
        modell->VarianteOffnen(14, {});
    }
    EXPECT_EQ(Schluessel(), "5R 1");
    EXPECT_EQ(sicht.HSt, 2);  // Bahnhof again, its neighbours in the other order
    EXPECT_EQ(sicht.Fahrt, 1);
}

TEST_F(FahrplanOeffnenTest, NaechsterUndVorigerPlanDesIndex) {
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::StandardPlan("5H", 1));
    plaene.push_back(FahrplanTestSystem::StandardPlan("6H", 1));
    plaene.push_back(FahrplanTestSystem::StandardPlan("7H", 1));
    system.Speichern(std::move(plaene));
    ASSERT_TRUE(Offnen("6H", 1));
    ModalAntworter antworter(mrOk);
    modell->VarianteOffnen(15, {});
    EXPECT_EQ(Schluessel(), "7H 1");
    modell->VarianteOffnen(15, {});
    EXPECT_EQ(Schluessel(), "7H 1");  // stays on the last entry
    modell->VarianteOffnen(16, {});
    modell->VarianteOffnen(16, {});
    modell->VarianteOffnen(16, {});
    EXPECT_EQ(Schluessel(), "5H 1");
}

TEST_F(FahrplanOeffnenTest, EineFahrtZeigenMarkiertIhreTeilfahrten) {
    system.Speichern(FahrplanTestSystem::Plan(
        "5H", 1, {{1, {700, 800}}, {2, {705, 805}}, {3, {710, 810}}, {4, {715, 815}}}));
    {
        ModalAntworter antworter(mrOk);
        modell->FahrtZeigen("5H", 1, {{2, 1, 2, 3}, {2, 3, 4}}, 3, 2);
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    EXPECT_EQ(Schluessel(), "5H 1");
    ASSERT_EQ(modell->FahrtHervorhebung.Count(), 2);
    EXPECT_EQ(modell->FahrtHervorhebung.Items(0)->Count(), 4);
    EXPECT_EQ(modell->FahrtHervorhebung.Items(1)->Last(), 4);
    EXPECT_EQ(sicht.Fahrt, 2);
    EXPECT_EQ(sicht.HSt, 3);
    // A row and trip beyond the plan end at its last row and trip.
    modell->FahrtZeigen("5H", 1, {}, 99, 99);
    EXPECT_EQ(sicht.Fahrt, 2);
    EXPECT_EQ(sicht.HSt, 4);
    EXPECT_EQ(modell->FahrtHervorhebung.Count(), 0);

    ModalAntworter antworter(mrOk);
    modell->FahrtZeigen("9H", 1, {}, 1, 1);
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Keinen Fahrplan der Linie 9 im Gesamtfahrplan gefunden.");
    EXPECT_EQ(antworter.Anfragen[1].Text,
              "Der geforderte Linienfahrplan (9H 1) konnte nicht geöffnet werden.");
    EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdFehler);
    EXPECT_EQ(Schluessel(), "5H 1");
}

TEST_F(FahrplanOeffnenTest, FahrtenbereichAnfangUndEnde) {
    system.Speichern(
        FahrplanTestSystem::Plan("5H", 1, {{1, {700, 710, 720, 730, 740, 750, 800, 810, 820, 830}}}));
    ASSERT_TRUE(Offnen("5H", 1));
    // In a fresh plan either command marks the current trip alone.
    sicht.Fahrt = 4;
    modell->SpaltenMarkAnfang();
    for (int f = 1; f <= 10; ++f) EXPECT_EQ(modell->IstFahrtMarkiert(f), f == 4) << f;

    modell->FahrtMarkierungenLoschen();
    modell->MarkAnfang = modell->MarkEnde = 0;
    sicht.Fahrt = 9;
    modell->FahrtMarkierungUmschalten();
    sicht.Fahrt = 5;
    modell->SpaltenMarkAnfang();
    for (int f = 1; f <= 10; ++f) EXPECT_EQ(modell->IstFahrtMarkiert(f), f >= 5 && f <= 9) << f;

    modell->FahrtMarkierungenLoschen();
    modell->MarkAnfang = modell->MarkEnde = 0;
    sicht.Fahrt = 5;
    modell->FahrtMarkierungUmschalten();
    sicht.Fahrt = 9;
    modell->SpaltenMarkEnde();
    for (int f = 1; f <= 10; ++f) EXPECT_EQ(modell->IstFahrtMarkiert(f), f >= 5 && f <= 9) << f;

    // Clearing the marks keeps the range's ends: "Anfang" on trip 7 marks 7 to the end 9.
    modell->FahrtMarkierungenLoschen();
    sicht.Fahrt = 7;
    modell->SpaltenMarkAnfang();
    for (int f = 1; f <= 10; ++f) EXPECT_EQ(modell->IstFahrtMarkiert(f), f >= 7 && f <= 9) << f;

    modell->AllesMarkieren();
    for (int f = 1; f <= 10; ++f) EXPECT_TRUE(modell->IstFahrtMarkiert(f));
    EXPECT_TRUE(modell->IstHStMarkiert(1));
    EXPECT_FALSE(modell->IstHStMarkiert(2));  // the plan has one row
}

TEST_F(FahrplanOeffnenTest, GleicheHaltestellenBekommenIhreMarken) {
    // Rows: 1 Altstadt, 2 Markt a, 3 Markt a, 4 Bahnhof, 5 Schule, 6 Markt a, 7 Markt b, 8 Markt shown as
    // Hafen, 9 Hafen shown as Markt, 10 Markt, 11 Ende, 12 Markt.
    auto plan = FahrplanTestSystem::Plan("5H", 1,
                                         {{1, {700}},
                                          {2, {705}},
                                          {2, {706}},
                                          {3, {710}},
                                          {4, {715}},
                                          {2, {720}},
                                          {2, {721}},
                                          {2, {725}},
                                          {5, {730}},
                                          {2, {735}},
                                          {6, {740}},
                                          {2, {745}}});
    for (int hst : {2, 3, 6, 7}) plan->HStBuchstabeWechseln(hst, true);
    plan->HStBuchstabeWechseln(7, true);
    plan->ZugeordneteHStNummer[8] = 5;
    plan->ZugeordneteHStNummer[9] = 2;
    system.Speichern(std::move(plan));
    ASSERT_TRUE(Offnen("5H", 1));
    ASSERT_EQ(modell->Plan().GetHaltepunkt(2), 'a');
    ASSERT_EQ(modell->Plan().GetHaltepunkt(7), 'b');
    auto marken = [&] {
        std::string m;
        for (int hst = 1; hst <= 12; ++hst)
            m.push_back(modell->GleicheHStMarke(hst) ? modell->GleicheHStMarke(hst) : '.');
        return m;
    };
    modell->GleicheHaltestellenMarkieren(2);
    EXPECT_EQ(modell->ReferenzZeile, 2);
    // Row 3 is the neighbour of the same stopping point: no marker; four rows on the same letter: '1'.
    EXPECT_EQ(marken(), ".0...13453.3");
    modell->GleicheHaltestellenMarkieren(10);
    // Against a row without letter: '3' for the lettered rows, '2' for another row without letter.
    EXPECT_EQ(marken(), ".33..33450.2");
    // Every marker goes with a new reference row.
    modell->GleicheHaltestellenMarkieren(1);
    EXPECT_EQ(marken(), "0...........");
}

TEST_F(FahrplanOeffnenTest, KopfzeilenNachFahrtattributenUndModus) {
    auto plan = FahrplanTestSystem::StandardPlan("R7H", 1, 4);
    TFahrtattribut a;
    a.Zug = "RB 12345";
    plan->SetAttribute(2, a);
    system.Speichern(std::move(plan));
    ASSERT_TRUE(Offnen("R7H", 1));
    EXPECT_TRUE(modell->HatZug);
    EXPECT_EQ(modell->KopfzeilenAnzahl, 1);
    EXPECT_EQ(modell->ZeileZugnummern, 2);
    EXPECT_EQ(modell->ZeileFahrtlinien, -1);
    // Without the automatic choice the settings decide.
    EditorEinstellungen->AnsichtFahrtAttrAutomatisch = false;
    EditorEinstellungen->AnsichtKurse = true;
    EditorEinstellungen->AnsichtZugnummern = false;
    EditorEinstellungen->AnsichtFahrtlinien = false;
    modell->KopfzeilenBerechnen();
    EXPECT_EQ(modell->KopfzeilenAnzahl, 1);
    EXPECT_EQ(modell->ZeileKurse, 2);
    // Edit mode shows all four.
    modell->EditModusMerken(true);
    modell->KopfzeilenBerechnen();
    EXPECT_EQ(modell->KopfzeilenAnzahl, 4);
    EXPECT_EQ(modell->ZeileFahrtlinien, 2);
    EXPECT_EQ(modell->ZeileZugnummern, 3);
    EXPECT_EQ(modell->ZeileKurse, 4);
    EXPECT_EQ(modell->ZeileKapazitaten, 5);
}

TEST_F(FahrplanOeffnenTest, NamensspalteUndZeittext) {
    EXPECT_EQ(modell->ZeitText(2405), "005");
    EXPECT_EQ(modell->ZeitText(5), "005");
    EXPECT_EQ(modell->ZeitText(1230), "1230");
    modell->EditModusMerken(true);
    EXPECT_EQ(modell->ZeitText(2405), "2405");
    EXPECT_TRUE(ErweiterteEinstellungen->EditModus);  // the setting keeps the choice
    modell->EditModusMerken(false);

    system.Speichern(FahrplanTestSystem::StandardPlan("5H", 1));
    ASSERT_TRUE(Offnen("5H", 1));
    EXPECT_EQ(modell->NamensspaltenZeichen(), 30);
    Haltestellen->GetHaltestelle(2)->Name = std::string(31, 'x');
    EXPECT_EQ(modell->NamensspaltenZeichen(), 35);
    Haltestellen->GetHaltestelle(2)->Name = std::string(30, 'x');
    EXPECT_EQ(modell->NamensspaltenZeichen(), 30);
}

// Search method A on the small network of KnotenNetzTestHilfe.h: the lines found, the backward pass,
// the via stop, node files that cannot be read, and cancelling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/SuchZustand.h"
#include "planner/methode_a/AStern.h"
#include "planner/methode_a/AdjazenzMatrix.h"
#include "planner/methode_a/QdAStern.h"
#include "tests/common/ModalAntworter.h"
#include "tests/planner/LaufendeUhr.h"
#include "tests/planner/methode_a/KnotenNetzTestHilfe.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

namespace {

using Linien = std::vector<std::string>;

class MethodeA : public ::testing::Test {
protected:
    void SetUp() override {
        TAdjazenzMatrix matrix;
        TAdjazenzMatrixErstellenControls controls;
        ASSERT_TRUE(matrix.Erstellen(netz.ordner.Text(), netz.gesamt, controls));
        wunsch.Fahrttag.VTag = 1;
        wunsch.Fahrttag.Datum = 45000;
        wunsch.Start = Haltestelle(1);
        wunsch.Ziel = Haltestelle(4);
        wunsch.Zeit1 = 750;
        wunsch.ZeitArt = TFahrtwunsch::ZeitArtAbfahrt;
    }

    std::unique_ptr<TOrt> Haltestelle(int nummer) {
        auto ort = std::make_unique<TOrt>(netz.haltestellen.get());
        ort->Kategorie = 1;
        ort->Nummer = nummer;
        return ort;
    }

    Linien Suchen() {
        return ASternSuche(netz.umgebung, wunsch, &umsteigezeiten, netz.ordner.Text() + "KNOTEN");
    }

    // A transfer rule at the stop from the lines of lin1 to those of lin2 (and back).
    void Regel(int hst, int minuten, const std::string& lin1, const std::string& lin2) {
        auto regel = std::make_unique<TUmsteigezeit>();
        regel->HST = hst;
        regel->MIN = minuten;
        regel->LIN1.Add(lin1);
        regel->LIN2.Add(lin2);
        umsteigezeiten.Add(std::move(regel));
    }

    KnotenNetz netz;
    TFahrtwunsch wunsch{&netz.umgebung};
    TUmsteigezeiten umsteigezeiten;
    ModalAntworter antworter;
};

}  // namespace

TEST_F(MethodeA, RueckwaertssucheFindetDieSpaetereAbfahrtMitGleicherAnkunft) {
    // Forward from A at 7:50 the earliest arrival at D is 10:05 over 1H (8:00) and 2H; backwards from
    // 10:05 the latest departure at A is 4H at 9:10, which reaches 2H as well.
    wunsch.Sonderwunsche->KeineASternRuckwartssuche = true;
    EXPECT_EQ(Suchen(), (Linien{"1H", "2H"}));
    wunsch.Sonderwunsche->KeineASternRuckwartssuche = false;
    EXPECT_EQ(Suchen(), (Linien{"4H", "2H"}));
    // The request is as it was.
    EXPECT_EQ(wunsch.Zeit1, 750);
    EXPECT_EQ(wunsch.ZeitArt, TFahrtwunsch::ZeitArtAbfahrt);
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST_F(MethodeA, AnkunftssucheLiefertDieLinienInFahrtrichtung) {
    wunsch.ZeitArt = TFahrtwunsch::ZeitArtAnkunft;
    wunsch.Zeit1 = 1010;
    wunsch.Sonderwunsche->KeineASternRuckwartssuche = true;
    EXPECT_EQ(Suchen(), (Linien{"4H", "2H"}));
    // Arriving by 10:04 nothing reaches D.
    wunsch.Zeit1 = 1004;
    EXPECT_TRUE(Suchen().empty());
}

TEST_F(MethodeA, AnkunftssucheNimmtDieSpaetesteAbfahrtEinerLinie) {
    // Arriving at C by 9:30, 1H offers its trip from A at 8:00 (C 8:30) and at 9:00 (C 9:20); the row is
    // sorted, and going backwards the first trip that counts must be the later one.
    wunsch.Ziel = Haltestelle(3);
    wunsch.ZeitArt = TFahrtwunsch::ZeitArtAnkunft;
    wunsch.Zeit1 = 930;
    {
        const TSuchZustand zustand(wunsch);
        QdAStern::TVerbindungssuche suche(netz.umgebung, netz.ordner.Text() + "KNOTEN", wunsch, zustand,
                                          &umsteigezeiten);
        int abfahrt = -1;
        int ankunft = -1;
        EXPECT_EQ(suche.Suchen(abfahrt, ankunft), (Linien{"1H"}));
        EXPECT_EQ(abfahrt, 9 * 60);
        EXPECT_EQ(ankunft, -1);
        // The nodes of the pass belong to the search until it is reset.
        EXPECT_GT(suche.KnotenAnzahl(), 1);
        suche.Zurucksetzen();
        EXPECT_EQ(suche.KnotenAnzahl(), 0);
        EXPECT_TRUE(suche.Knoten.empty() && suche.Ergebnis.empty() && !suche.Startknoten);
    }
    // A departure search at 8:00 whose forward pass reaches C at 8:30 leaves, after the backward pass,
    // with the same trip: nothing later arrives by 8:30.
    wunsch.ZeitArt = TFahrtwunsch::ZeitArtAbfahrt;
    wunsch.Zeit1 = 800;
    {
        const TSuchZustand zustand(wunsch);
        QdAStern::TVerbindungssuche suche(netz.umgebung, netz.ordner.Text() + "KNOTEN", wunsch, zustand,
                                          &umsteigezeiten);
        int abfahrt = -1;
        int ankunft = -1;
        EXPECT_EQ(suche.Suchen(abfahrt, ankunft), (Linien{"1H"}));
        EXPECT_EQ(ankunft, 8 * 60 + 30);
    }
}

TEST_F(MethodeA, UeberHaltestelleErzwingtDieDurchfahrt) {
    // Over F the only way is 5H and 6H (arrival 11:00), although 2H arrives earlier.
    wunsch.UberHSt = 6;
    EXPECT_EQ(Suchen(), (Linien{"5H", "6H"}));
    wunsch.Sonderwunsche->KeineASternRuckwartssuche = true;
    EXPECT_EQ(Suchen(), (Linien{"5H", "6H"}));
    wunsch.UberHSt = 0;
    EXPECT_EQ(Suchen(), (Linien{"1H", "2H"}));
}

TEST_F(MethodeA, GeaenderteUmsteigeregelnGeltenAbDerNaechstenSuche) {
    // What the transfer rules answer is kept from search to search in the environment
    // (TUmstiegsTafel); a change of the rules, the factor or the stop's increase counts from the next
    // search on. Backwards from 10:05 the latest departure at A is 4H at 9:10 (C 9:40, 2H at 10:00)
    // while the change at C from 4H to 2H takes at most 20 minutes, else 1H at 9:00 (C 9:20).
    const Linien mit4H{"4H", "2H"};
    const Linien mit1H{"1H", "2H"};
    EXPECT_EQ(Suchen(), mit4H);
    Regel(3, 25, "4H", "2H");  // a rule added
    EXPECT_EQ(Suchen(), mit1H);
    umsteigezeiten.Items(0)->MIN = 15;  // changed in place, and said so
    umsteigezeiten.IndexVerwerfen();
    EXPECT_EQ(Suchen(), mit4H);
    wunsch.Sonderwunsche->SetUmstZeitProzent(150);  // 22.5 minutes, rounded to 22
    EXPECT_EQ(Suchen(), mit1H);
    wunsch.Sonderwunsche->SetUmstZeitProzent(100);
    EXPECT_EQ(Suchen(), mit4H);
    TUmstZeitErhohungen erhoehungen;
    erhoehungen.ErhohungHinzufugen(3, "Cstadt", 6);  // 21 minutes
    netz.umgebung.UmstZeitErhohungen = &erhoehungen;
    EXPECT_EQ(Suchen(), mit1H);
    netz.umgebung.UmstZeitErhohungen = nullptr;
    EXPECT_EQ(Suchen(), mit4H);
    umsteigezeiten.Clear();  // read again: the same number of rules, other minutes
    Regel(3, 30, "4H", "2H");
    EXPECT_EQ(Suchen(), mit1H);
}

TEST_F(MethodeA, DurchDieUeberHaltestelleImSelbenFahrzeug) {
    // A line that runs on through the via stop: staying on the vehicle gives the line twice.
    netz.gesamt.TemporaerePlaeneEntfernen("5H");
    netz.Plan("5H", {{1, {810}}, {6, {840}}, {4, {850}}});
    netz.gesamt.CacheLeeren();
    netz.tabelle.Clear();
    for (int hst : {1, 2, 3, 4, 6}) netz.LinienSetzen(hst);
    netz.tabelle.IndexAufbauen();
    wunsch.UberHSt = 6;
    wunsch.Sonderwunsche->KeineASternRuckwartssuche = true;
    EXPECT_EQ(Suchen(), (Linien{"5H", "5H"}));
}

TEST_F(MethodeA, FehlendeKnotendateienWerdenGemeldetUndDieSucheGehtWeiter) {
    netz.gesamt.CloseStream();
    const Linien ergebnis = ASternSuche(netz.umgebung, wunsch, &umsteigezeiten, netz.ordner.Text() + "FEHLT");
    EXPECT_TRUE(ergebnis.empty());
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text.rfind("Fehler beim Initialisieren der A*-Verbindungssuche:\r", 0),
              0u)
        << antworter.Anfragen[0].Text;
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_FALSE(netz.gesamt.GetStreamOffen()) << "the store is closed again";
    EXPECT_EQ(wunsch.Zeit1, 750);
}

TEST_F(MethodeA, NichtBedienteHaltestelleGibtNichts) {
    wunsch.Ziel = Haltestelle(5);
    EXPECT_TRUE(Suchen().empty());
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST_F(MethodeA, HaltestelleOhneKnotenWirdZusatzknotenUeberIhreNachbarn) {
    // A line 9H from Eck (no node of the files) to C: the search gives Eck an extra node whose neighbour
    // is C, as start of a departure search and as goal of an arrival search.
    netz.Plan("9H", {{5, {800}}, {3, {820}}});
    netz.gesamt.CacheLeeren();
    netz.tabelle.Clear();
    for (int hst : {1, 2, 3, 4, 5, 6}) netz.LinienSetzen(hst);
    netz.tabelle.IndexAufbauen();
    wunsch.Start = Haltestelle(5);
    wunsch.Sonderwunsche->KeineASternRuckwartssuche = true;
    EXPECT_EQ(Suchen(), (Linien{"9H", "2H"}));
    wunsch.ZeitArt = TFahrtwunsch::ZeitArtAnkunft;
    wunsch.Zeit1 = 1010;
    EXPECT_EQ(Suchen(), (Linien{"9H", "2H"}));
    // Leaving Eck after its only trip finds nothing.
    wunsch.ZeitArt = TFahrtwunsch::ZeitArtAbfahrt;
    wunsch.Zeit1 = 801;
    EXPECT_TRUE(Suchen().empty());
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST_F(MethodeA, AbbruchBeendetDieSucheOhneErgebnis) {
    TLaufendeUhr uhr;   // the first expansion lets events run
    bool halt = false;  // the caller's stop request, as the search window's cancel sets it
    const TPumpFunktion alt = EreignisPumpeSetzen([&halt] { halt = true; });
    const Linien ergebnis =
        ASternSuche(netz.umgebung, wunsch, &umsteigezeiten, netz.ordner.Text() + "KNOTEN", nullptr, &halt);
    EreignisPumpeSetzen(alt);
    EXPECT_TRUE(ergebnis.empty());
    EXPECT_EQ(wunsch.Zeit1, 750);
}

// Handing journeys on without the window: copying into the kept list (with the question before a second
// copy), removing the shown journey, the collection of the marked journeys, the print copy with the
// window's options and the print tray's entry text.
#include <gtest/gtest.h>

#include "foundation/system/ModalSeam.h"
#include "planner/fahrt/FahrtenSammlung.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/FahrtenAusgabe.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/FahrtenFixture.h"
#include "tests/shell/ShellTestSystem.h"

namespace {

class FahrtenWeitergabeTest : public ::testing::Test {
protected:
    FahrtenWeitergabeTest() {
        umgebung.Grundeinstellungen = &grund;
        umgebung.Erweitert = &erweitert;
        erweitert.EwigeListeDateiname = "Ewige Liste.fbx";
        ausgabe.EwigeListeSchreiben = [this](TFahrten&, const std::string&) {
            ++geschrieben;
            return std::string();
        };
        MorgenFahrten(ausgabe.FahrtenSuchergebnis);
    }
    TGrundEinstellungen grund;
    TErweiterteEinstellungen erweitert;
    TPlanerUmgebung umgebung;
    TFahrtenAusgabe ausgabe{umgebung};
    int geschrieben = 0;
};

const std::string Frage =
    "Diese Fahrt ist bereits in der \"Ewigen Liste\" enthalten.\rSoll sie nochmals hinein kopiert werden?";

}  // namespace

TEST_F(FahrtenWeitergabeTest, KopieOhneFlagsUndDasOriginalZeigtE) {
    ausgabe.AktFahrt = 1;
    TFahrt* original = ausgabe.Aktuelle();
    original->FahrtDaten.Flags = FahrtFlagGesperrt | FahrtFlagSammlung;
    ModalAntworter antworter(mrYes);
    ASSERT_TRUE(ausgabe.InEwigeListeKopieren());
    EXPECT_TRUE(antworter.Anfragen.empty());  // the first copy asks nothing
    ASSERT_EQ(ausgabe.FahrtenEwigeListe.Count(), 1);
    EXPECT_EQ(ausgabe.FahrtenEwigeListe.GetItem(0)->FahrtDaten.Flags, 0);
    EXPECT_TRUE(ausgabe.FahrtenEwigeListe.GetItem(0)->GleicheFahrt(*original));
    EXPECT_EQ(original->FahrtDaten.Flags, FahrtFlagGesperrt | FahrtFlagSammlung | FahrtFlagKopiert);
    EXPECT_NE(ausgabe.FlagText().find('E'), std::string::npos) << ausgabe.FlagText();
}

// A second copy is asked for; No changes nothing, Yes adds it.
TEST_F(FahrtenWeitergabeTest, ZweiteKopieNurNachRueckfrage) {
    ausgabe.AktFahrt = 0;
    {
        ModalAntworter ja(mrYes);
        ASSERT_TRUE(ausgabe.InEwigeListeKopieren());
    }
    {
        ModalAntworter nein(mrNo);
        EXPECT_FALSE(ausgabe.InEwigeListeKopieren());
        ASSERT_EQ(nein.Anfragen.size(), 1u);
        EXPECT_EQ(nein.Anfragen[0].Text, Frage);
        EXPECT_EQ(nein.Anfragen[0].MeldungsArt, mdWarnung);
        EXPECT_EQ(nein.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
        EXPECT_EQ(ausgabe.FahrtenEwigeListe.Count(), 1);
    }
    {
        ModalAntworter ja(mrYes);
        EXPECT_TRUE(ausgabe.InEwigeListeKopieren());
        EXPECT_EQ(ja.Anfragen.size(), 1u);
        EXPECT_EQ(ausgabe.FahrtenEwigeListe.Count(), 2);
    }
}

// The question compares journeys in full: another journey that happens to share the fingerprint is no
// duplicate and is copied without asking.
TEST_F(FahrtenWeitergabeTest, GleicheKennungAberAndereFahrtIstKeinDuplikat) {
    ausgabe.AktFahrt = 0;
    ModalAntworter antworter(mrNo);
    ASSERT_TRUE(ausgabe.InEwigeListeKopieren());
    ausgabe.AktFahrt = 3;
    ausgabe.Aktuelle()->FahrtDaten.CheckSum = ausgabe.FahrtenEwigeListe.GetItem(0)->FahrtDaten.CheckSum;
    EXPECT_TRUE(ausgabe.InEwigeListeKopieren());
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(ausgabe.FahrtenEwigeListe.Count(), 2);
}

// Removing asks with the list's name; the last journey removed selects the new last; the only one
// removed leaves the list empty.
TEST_F(FahrtenWeitergabeTest, LoeschenWaehltDieNeueLetzte) {
    EXPECT_EQ(ausgabe.LoeschenFrage(),
              "Soll die angezeigte Verbindung aus der Liste \"Suchergebnis\" entfernt werden?");
    {
        ModalAntworter nein(mrNo);
        EXPECT_FALSE(ausgabe.LoeschenFragen());
        ASSERT_EQ(nein.Anfragen.size(), 1u);
        EXPECT_EQ(nein.Anfragen[0].MeldungsArt, mdWarnung);
    }
    ausgabe.AktFahrt = 3;
    const TFahrt* dritte = ausgabe.FahrtenSuchergebnis.GetItem(2);
    ASSERT_TRUE(ausgabe.AktuelleEntfernen());
    EXPECT_EQ(ausgabe.Anzahl(), 3);
    EXPECT_EQ(ausgabe.AktFahrt, 2);
    EXPECT_EQ(ausgabe.Aktuelle(), dritte);
    ausgabe.AktFahrt = 1;
    const TFahrt* danach = ausgabe.FahrtenSuchergebnis.GetItem(2);
    ASSERT_TRUE(ausgabe.AktuelleEntfernen());
    EXPECT_EQ(ausgabe.Aktuelle(), danach);  // in the middle the next one moves up
    EXPECT_EQ(geschrieben, 0);              // the search result is not saved

    // The kept list: its name in the question, written after the removal.
    ausgabe.FahrtenEwigeListe.Add(FixtureFahrt({{"5H", 1, 2, 805, 840}}));
    ausgabe.ListeWaehlen(true);
    EXPECT_EQ(ausgabe.LoeschenFrage(),
              "Soll die angezeigte Verbindung aus der Liste \"Ewige Liste\" entfernt werden?");
    ASSERT_TRUE(ausgabe.AktuelleEntfernen());
    EXPECT_EQ(ausgabe.Anzahl(), 0);
    EXPECT_EQ(ausgabe.Aktuelle(), nullptr);
    EXPECT_EQ(geschrieben, 1);
    EXPECT_FALSE(ausgabe.AktuelleEntfernen());
}

TEST_F(FahrtenWeitergabeTest, SammlungDerMarkiertenInListenfolge) {
    EXPECT_EQ(ausgabe.Sammlung(false), nullptr);  // nothing marked: nothing
    ausgabe.FahrtenSuchergebnis.GetItem(3)->FahrtDaten.Flags = FahrtFlagSammlung;
    ausgabe.FahrtenSuchergebnis.GetItem(1)->FahrtDaten.Flags = FahrtFlagSammlung | FahrtFlagGesperrt;
    ausgabe.FahrtenSuchergebnis.GetItem(2)->FahrtDaten.Flags = FahrtFlagGesperrt;
    const auto sammlung = ausgabe.Sammlung(true);
    ASSERT_NE(sammlung, nullptr);
    ASSERT_EQ(sammlung->Fahrten.Count(), 2);
    EXPECT_TRUE(sammlung->Fahrten.GetItem(0)->GleicheFahrt(*ausgabe.FahrtenSuchergebnis.GetItem(1)));
    EXPECT_TRUE(sammlung->Fahrten.GetItem(1)->GleicheFahrt(*ausgabe.FahrtenSuchergebnis.GetItem(3)));
    EXPECT_NE(sammlung->Fahrten.GetItem(0), ausgabe.FahrtenSuchergebnis.GetItem(1));  // copies
    EXPECT_TRUE(sammlung->MitAbfahrtszeiten);
    EXPECT_FALSE(ausgabe.Sammlung(false)->MitAbfahrtszeiten);
}

TEST_F(FahrtenWeitergabeTest, DruckkopieMitDenOptionenDesFensters) {
    ausgabe.AktFahrt = 2;
    TFahrtDruckOptionen o;
    o.Gleise = true;
    o.TarifHinweise = true;
    const auto kopie = ausgabe.DruckKopie(o);
    ASSERT_NE(kopie, nullptr);
    EXPECT_TRUE(kopie->GleicheFahrt(*ausgabe.Aktuelle()));
    EXPECT_TRUE(kopie->MitGleisen);
    EXPECT_TRUE(kopie->MitTarifHinweisen);
    EXPECT_FALSE(kopie->MitMobHinweise);
    EXPECT_FALSE(kopie->MitAbfahrtsbereichen);
    EXPECT_FALSE(kopie->MitFahrradHinweisen);
    TFahrtenAusgabe leer(umgebung);
    EXPECT_EQ(leer.DruckKopie(o), nullptr);
}

TEST(DruckablageTextTest, ZeitenHaltestellenUndLinien) {
    ShellTestSystem system;
    auto f = FixtureFahrt({{"510H", 1, 4, 705, 720}, {"512R", 4, 2, 725, 740}});
    EXPECT_EQ(TFahrtenAusgabe::DruckablageText(*f, &system.haltestellen, false),
              "Verbindung: 7.05 - 7.40  Bf. Altona  -->  Markt, 510  512  ");
    // A trip's own line text wins; the clock after DIN 5008.
    f->TeilFahrten.GetItem(1)->TFFahrtAttribute.Linie = "RE 7";
    EXPECT_EQ(TFahrtenAusgabe::DruckablageText(*f, &system.haltestellen, true),
              "Verbindung: 07:05 - 07:40  Bf. Altona  -->  Markt, 510  RE 7  ");
    // One trip of 510 through the via stop Marktplatz is one ride: its line once.
    auto durch = FixtureFahrt({{"510H", 1, 4, 705, 720}, {"510H", 4, 2, 720, 740}});
    EXPECT_EQ(TFahrtenAusgabe::DruckablageText(*durch, &system.haltestellen, false),
              "Verbindung: 7.05 - 7.40  Bf. Altona  -->  Markt, 510  ");
}

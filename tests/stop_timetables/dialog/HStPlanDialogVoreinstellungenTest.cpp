// The preset menu of the stop-timetable dialog: each item asks with its own text and, on OK only, changes
// exactly what its preset changes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "stop_timetables/dialog/HStPlanDialogVoreinstellungen.h"
#include "stop_timetables/modell/HStPlanDaten.h"
#include "tests/common/ModalAntworter.h"

namespace {

// Every value of the settings as one text, so that two objects compare whole (a field added to the
// settings must be added here too).
std::string Abbild(const THStPlanEinstellungen& e) {
    std::ostringstream s;
    // Fields are joined with '|', but runs of flags are written back to back. Each bool prints as
    // one digit 0 or 1, so the joined text still shows which flag differs. Lists go in through
    // their space-separated text.
    s << e.PapierFormat << '|' << e.ObererRandCM << '|' << e.LinkerRandCM << '|' << e.HohenskalierungProzent
      << '|' << e.HStAuswahl << '|' << e.HStListeDateiname << '|' << e.HStListeFurPHPSpeichern << '|'
      << e.HStListeFurPHPDateiname << '|' << e.AlleHStLinien.GetSpaceText() << '|' << e.AlleMasten
      << e.AlleGleichenMasten << e.Differenzdruck << e.DiffDruckReferenzSchreiben << '|'
      << e.DiffDruckListeName << '|' << e.NurOrteImKopf << e.LangeNamenInKolonne << '|'
      << e.FahrzeitDarstellung << '|' << e.Layout << '|' << e.AufVordruck << e.Fehldruck2022
      << e.LinieMitFALinien << e.VerlaufImKopf << e.StandortGross << e.GekurztGestrichelt
      << e.WeitereHStAlsFussnote << e.Mit0UhrBeginnen << e.KurzAnleitung << '|' << e.SpatFahrtUbertragungsart
      << '|' << e.GZeitArt << '|' << e.GZeitVonBisVon << '|' << e.GZeitVonBisBis << '|' << e.GZeitAb << '|'
      << e.GZeitFrei << '|' << e.NachtBusNetzplan << e.VULinVerwenden << e.Preisstufen << e.Tarifzonen << '|'
      << e.Preisangabe << '|' << e.HinweisTextDrucken << e.HinweisText << '|' << e.LinienInfoTexte << '|'
      << e.Fusszeile1 << '|' << e.Fusszeile2 << '|' << e.Fusszeile3 << '|' << e.Fusszeile4 << '|'
      << e.LogoLinks << '|' << e.LogoRechts << '|' << e.LogoInfo << '|' << e.QRCodeDrucken << e.QRCodeText
      << '|' << e.QRCodeUberschrift << '|' << e.QRCodeUnterschrift << '|' << e.QRCodeURLAusfuhrenHinweisZeigen
      << '|' << e.Farben.Farbig << e.Farben.Hervorhebungen << e.Farben.RundeEcken << e.Farben.VMSymbole
      << e.Farben.LinienSymbole << e.Farben.SymboleInvers << e.Farben.VTageFarbschema << e.Farben.FarbSystem
      << '|' << e.Schriften.StandardSchriftart << '|' << e.Schriften.SchmaleSchriftart
      << e.Schriften.SchmalWieStandard << '|' << e.Schriften.GrosseSchriftart << e.Schriften.GrossWieStandard
      << '|' << e.Statistik << '|' << e.ZeitraumVon << '|' << e.ZeitraumBis << '|'
      << e.NurFussnoten.GetSpaceText() << '|' << e.NichtFussnoten.GetSpaceText() << '|'
      << e.OhneFussnoten.GetSpaceText() << '|' << e.NichtPerioden.GetSpaceText() << '|'
      << e.DeaktiviertIgnorieren << e.FurAushangDeaktiviertIgnorieren << '|' << e.NurLinie << '|'
      << e.RiAngabeFrei;
    return s.str();
}

// Settings far from every preset, with the run's own choices filled in.
void Ausgefallen(THStPlanEinstellungen& e) {
    // Values unlikely to match any preset, so applying one visibly changes the text. HStAuswahl,
    // AlleHStLinien, NurLinie, NurFussnoten and PapierFormat stand for the run's own choices,
    // which are checked again after a preset.
    e.Layout = 4;
    e.PapierFormat = 3;
    e.HStAuswahl = 4;
    e.AlleHStLinien.SetSpaceText("510 520");
    e.NurLinie = "510";
    e.ZeitraumVon = 46000;
    e.NurFussnoten.AddValues({0, 110});
    e.RiAngabeFrei = "Hafen";
    e.Fusszeile1 = "eigene Zeile";
    e.LogoLinks = "Bahn";
    e.Farben.VTageFarbschema = 5;
    e.Schriften.StandardSchriftart = "Courier New";
}

// Closing sentence that every preset question must end with, including the two leading carriage
// returns that separate it from the specific text.
const std::string kSchluss =
    "\r\rDie neuen Einstellungen werden nur dann endgültig übernommen, wenn Sie den Dialog anschließend mit "
    "OK "
    "beenden oder auf Übernehmen klicken.";

// All 20 entries must have distinct names and distinct questions. Two entries sharing one text
// would make a user unable to tell them apart.
TEST(HStPlanDialogVoreinstellungen, ZwanzigEintraegeMitEigenemText) {
    const auto& liste = HStPlanVoreinstellungen();
    ASSERT_EQ(liste.size(), 20u);
    std::set<std::string> namen, fragen;
    for (const THStPlanVoreinstellung& v : liste) {
        namen.insert(v.Name);
        fragen.insert(v.Frage);
        // A question shorter than kSchluss would make the start index of substr wrap around as an
        // unsigned size. This check reports that case in its own words.
        EXPECT_GE(v.Frage.size(), kSchluss.size());
        EXPECT_EQ(v.Frage.substr(v.Frage.size() - kSchluss.size()), kSchluss) << v.Beschriftung;
    }
    EXPECT_EQ(namen.size(), 20u);
    EXPECT_EQ(fragen.size(), 20u);
    // Entry 0 carries no preset: it is the reset to the program defaults, and its question is
    // checked in full.
    EXPECT_FALSE(liste[0].Vorgabe.has_value());
    EXPECT_EQ(liste[0].Frage,
              "Alle Einstellungen für Haltestellenfahrpläne werden auf die programmseitigen Voreinstellungen "
              "zurückgesetzt." +
                  kSchluss);
}

TEST(HStPlanDialogVoreinstellungen, TexteUndArtenEinzelnerEintraege) {
    struct TFall {
        const char* Beschriftung;
        const char* Anfang;
        TMeldungsArt Art;
    };
    // Captions keep their '&' accelerator marks and are matched exactly. Each Anfang is the whole
    // question before kSchluss, so double spaces and #BBB…#bbb markup must match exactly too.
    const TFall faelle[] = {
        {"RUR-&Stadtfahrplan (für Hausgebrauch)",
         "Alle Einstellungen werden auf die Werte für #BBBRUR-Stadtfahrpläne#bbb für den \"Hausgebrauch\" "
         "gesetzt. ",
         mdBestaetigung},
        {"RUR-Stadtfahrplan (A&ushang auf Vordruck)",
         "Alle Einstellungen werden auf die Werte für den Druck von #BBBHVV-Stadtfahrplänen#bbb auf "
         "speziellem "
         "Vordruckpapier gesetzt. ",
         mdBestaetigung},
        {"Telvira-Regionalfahrplan (auf Vordruck)",
         "Alle Einstellungen werden auf die Werte für den Druck von #BBBTelvira-Regionalfahrplänen#bbb auf "
         "speziellem #BBBVordruck#bbbpapier  gesetzt. ",
         mdBestaetigung},
        {"Fennmark-Stadtfahrplan (auf Vordruck)",
         "Alle Einstellungen werden auf die Werte für den Druck von #BBBFennmark-Stadtfahrplänen#bbb auf "
         "speziellem #BBBVordruck#bbbpapier gesetzt. ",
         mdBestaetigung},
        {"Korvenau-Regionalfahrplan (komplett)",
         "Alle Einstellungen werden auf die Werte für den Druck von #BBBKorvenau-Regionalfahrplänen#bbb "
         "gesetzt. ",
         mdBestaetigung},
        {"WKJ-Fahrplan (für Hausgebrauch)",
         "Alle Einstellungen werden auf die Werte für #BBBWKJ-Fahrpläne#bbb für den \"Hausgebrauch\" "
         "gesetzt. ",
         mdWarnung},
        {"WKJ-Fahrplan (Aushang auf Vordruck)",
         "Alle Einstellungen werden auf die Werte für den Druck von #BBBWKJ-Fahrplänen#bbb auf speziellem "
         "#BBBVordruck#bbbpapier  gesetzt. ",
         mdBestaetigung},
        {"&QLZ-Stadtfahrplan (für Hausgebrauch)",
         "Alle Einstellungen werden auf die Werte für #BBBQLZ-Stadtfahrpläne#bbb für den \"Hausgebrauch\" "
         "gesetzt. ",
         mdWarnung},
        {"&JQV-Aushangfahrplan (alt)",
         "Alle Einstellungen für Haltestellenfahrpläne werden auf die Werte für die Erstellung von "
         "#BBBAushangfahrplänen bei der JQV#bbb gesetzt.\r\rVerwenden Sie diese Einstellungen nur mit der "
         "speziellen Quorada-Version, in die die PlanB-Fahrplandaten direkt importiert werden!",
         mdBestaetigung},
    };
    for (const TFall& fall : faelle) {
        const THStPlanVoreinstellung* gefunden = nullptr;
        for (const THStPlanVoreinstellung& v : HStPlanVoreinstellungen())
            if (v.Beschriftung == fall.Beschriftung) gefunden = &v;
        // ASSERT stops the test here so the lines below never dereference a null pointer.
        ASSERT_NE(gefunden, nullptr) << fall.Beschriftung;
        EXPECT_EQ(gefunden->Frage, fall.Anfang + kSchluss) << fall.Beschriftung;
        // Most entries confirm; the two "Hausgebrauch" entries of WKJ and QLZ are expected as
        // warnings.
        EXPECT_EQ(gefunden->Art, fall.Art) << fall.Beschriftung;
    }
}

// For each entry, the expected result comes from the same unusual start. VorgabeAnwenden is called
// once when the entry has a preset, otherwise SetDefaults.
TEST(HStPlanDialogVoreinstellungen, JederEintragFragtUndAendertNurSeineWerte) {
    for (const THStPlanVoreinstellung& v : HStPlanVoreinstellungen()) {
        THStPlanDaten erwartet;
        Ausgefallen(erwartet);
        if (v.Vorgabe)
            erwartet.VorgabeAnwenden(*v.Vorgabe);
        else
            erwartet.SetDefaults();

        // Cancel: nothing changes.
        THStPlanDaten daten;
        Ausgefallen(daten);
        // Snapshot of the whole settings before Cancel, compared again after the block.
        const std::string vorher = Abbild(daten);
        {
            // The block ends the Cancel answerer before the OK answerer below is created, so the
            // two recorders never exist at the same time.
            ModalAntworter antworter(mrCancel);
            EXPECT_FALSE(HStPlanVoreinstellungAnwenden(v, daten)) << v.Beschriftung;
            ASSERT_EQ(antworter.Anfragen.size(), 1u);
            const TModalAnfrage& a = antworter.Anfragen[0];
            EXPECT_EQ(a.Text, v.Frage);
            EXPECT_EQ(a.MeldungsArt, v.Art);
            // Every entry offers the same two buttons, whatever its kind.
            EXPECT_EQ(a.Knoepfe, Knopf(mbOK) | Knopf(mbAbbrechen));
        }
        // Cancel must leave every field, not just the checked ones, as it was.
        EXPECT_EQ(Abbild(daten), vorher) << v.Beschriftung;

        // OK: exactly the preset's values (the entry's own preset, applied once; what each preset sets is
        // the settings' own test).
        ModalAntworter antworter(mrOk);
        // The second call answers OK, so the entry must report success and change the data.
        EXPECT_TRUE(HStPlanVoreinstellungAnwenden(v, daten)) << v.Beschriftung;
        // The whole text must match, so a field the entry changes beyond its own preset would show
        // up here.
        EXPECT_EQ(Abbild(daten), Abbild(erwartet)) << v.Beschriftung;
        // Guards the test itself: if Ausgefallen matched some preset, OK would change nothing and
        // the equality above would prove nothing.
        EXPECT_NE(Abbild(daten), vorher) << v.Beschriftung;
        // Only entries with a preset are checked here; the default reset is covered by the
        // comparison with erwartet.
        if (v.Vorgabe) {
            // A preset leaves the run's choice of stops and its trip filters alone.
            EXPECT_EQ(daten.HStAuswahl, 4) << v.Beschriftung;
            EXPECT_EQ(daten.NurLinie, "510") << v.Beschriftung;
            EXPECT_EQ(daten.NurFussnoten.GetSpaceText(), "0 110") << v.Beschriftung;
            EXPECT_EQ(daten.PapierFormat, 3) << v.Beschriftung;
        }
    }
}

}  // namespace

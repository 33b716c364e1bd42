// Which controls of the stop-timetable dialog the layout allows, and which follow the box beside them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "stop_timetables/dialog/HStPlanDialogFreigaben.h"

namespace {

// One control and the exact set of layouts in which it must be enabled; in every other layout it
// must be disabled.
struct TLayoutFall {
    const char* Name;
    std::set<int> Layouts;  // the layouts that enable the control
};

// Computes the enables for every layout 0 to 7 and checks each listed control both ways. For
// example, EditZeile3 must be on in layout 7 and off in 0 to 6. The night-bus network plan is
// visible only in layouts 0 and 3.
TEST(HStPlanDialogFreigaben, NachLayout) {
    const std::vector<TLayoutFall> faelle = {
        {"CheckBoxStandortImKopf", {0, 2, 3, 4, 5, 6}},
        {"CheckBoxLinieMitFALinien", {5, 6, 7}},
        {"CheckBoxLangeNamen", {0, 1, 2, 3, 4, 5, 6}},
        {"CheckBoxGekurztGestrichelt", {0, 1, 4, 6, 7}},
        {"CheckBoxWeitereHStAlsFussnote", {5, 6}},
        {"CheckBoxPreisstufen", {0, 2, 3, 4, 5, 6}},
        {"RadioButtonTasten", {0, 2, 3, 4, 5, 6}},
        {"RadioButtonTarifgebiet", {0, 2, 3, 4, 5, 6}},
        {"CheckBoxTarifzonen", {0, 2, 3, 4}},
        {"CheckBoxKurzanleitung", {5}},
        {"CheckBoxAufVordruck", {5, 6, 7}},
        {"CheckBoxNurOrteImKopf", {5, 6}},
        {"RadioButtonFzLinienwege", {0, 1, 2, 3, 4}},
        {"RadioButtonFzMinMax", {0, 1, 2, 3, 4}},
        {"LabelFzDarstellung", {0, 1, 2, 3, 4}},
        {"ComboBoxRiAngabeFrei", {5, 6, 7}},
        {"LabelRiAngabeFrei", {5, 6, 7}},
        {"EditZeile3", {7}},
        {"EditZeile4", {7}},
        {"LabelZeile3", {7}},
        {"LabelZeile4", {7}},
    };
    for (int layout = 0; layout <= 7; ++layout) {
        THStPlanDialogZustand z;
        z.Layout = layout;
        const auto f = HStPlanDialogFreigaben(z);
        for (const TLayoutFall& fall : faelle) {
            // ASSERT stops here when a name is missing from the map, before at() below is called
            // with it.
            ASSERT_TRUE(f.count(fall.Name)) << fall.Name;
            EXPECT_EQ(f.at(fall.Name), fall.Layouts.count(layout) == 1) << fall.Name << " layout " << layout;
        }
        EXPECT_EQ(HStPlanNachtBusNetzplanSichtbar(layout), layout == 0 || layout == 3) << layout;
    }
}

// One change to the dialog state and the controls it must switch on or off. Controls in neither
// list are not checked for that case.
struct TBoxFall {
    const char* Beschreibung;
    void (*Setzen)(THStPlanDialogZustand&);
    std::vector<std::string> An;   // enabled after the change
    std::vector<std::string> Aus;  // disabled after the change
};

TEST(HStPlanDialogFreigaben, FolgenDerBoxDaneben) {
    const std::vector<TBoxFall> faelle = {
        {"alle Masten",
         [](THStPlanDialogZustand& z) { z.AlleMasten = true; },
         {},
         {"CheckBoxAlleGleichenMasten"}},
        {"Standort nicht im Kopf",
         [](THStPlanDialogZustand& z) { z.StandortImKopf = false; },
         {},
         {"CheckBoxStandortGross"}},
        {"ohne Preisstufen",
         [](THStPlanDialogZustand& z) { z.Preisstufen = false; },
         {"CheckBoxPreisstufen"},
         {"RadioButtonTasten", "RadioButtonFahrpreise", "RadioButtonTarifgebiet"}},
        {"Preisstufen im Layout 1",
         [](THStPlanDialogZustand& z) {
             z.Layout = 1;
             z.Preisstufen = true;
         },
         {},
         {"CheckBoxPreisstufen", "RadioButtonTasten", "RadioButtonFahrpreise"}},
        {"auf Vordruck",
         [](THStPlanDialogZustand& z) { z.AufVordruck = true; },
         {"CheckBoxFehldruck2022"},
         {}},
        {"ohne Hinweistext",
         [](THStPlanDialogZustand& z) { z.InfoText = false; },
         {},
         {"LabelText", "EditInfoText", "ButtonInfoText1", "ButtonInfoText2", "ButtonInfoText3"}},
        {"Liste",
         [](THStPlanDialogZustand& z) { z.Menge = 2; },
         {"EditHStListe", "ButtonHStListe"},
         {"EditAlleHStLinien", "CheckBoxHStListeFurPHPSpeichern"}},
        {"Linien",
         [](THStPlanDialogZustand& z) { z.Menge = 4; },
         {"EditAlleHStLinien", "ButtonAlleHStLinienHinzufugen", "ButtonAlleLinien"},
         {"EditHStListe"}},
        {"alle Haltestellen",
         [](THStPlanDialogZustand& z) { z.Menge = 5; },
         {"CheckBoxHStListeFurPHPSpeichern"},
         {"EditHStListe", "ButtonAlleLinien"}},
        {"ohne Referenzliste",
         [](THStPlanDialogZustand& z) { z.DiffDruckListeLeer = true; },
         {},
         {"CheckBoxDifferenzdruck", "CheckBoxDiffDruckReferenzSchreiben", "ButtonDiffDruckListeLoschen"}},
        {"Gültig vom",
         [](THStPlanDialogZustand& z) { z.GZeitArt = 2; },
         {"EditGZeitVonBisVon", "EditGZeitVonBisBis"},
         {"EditGZeitAb", "ComboBoxGZeitFrei"}},
        {"Gültig ab",
         [](THStPlanDialogZustand& z) { z.GZeitArt = 3; },
         {"EditGZeitAb"},
         {"EditGZeitVonBisVon", "ComboBoxGZeitFrei"}},
        {"freier Text",
         [](THStPlanDialogZustand& z) { z.GZeitArt = 4; },
         {"ComboBoxGZeitFrei"},
         {"EditGZeitAb", "EditGZeitVonBisBis"}},
        {"3-Uhr-Format",
         [](THStPlanDialogZustand& z) { z.Mit0UhrBeginnen = false; },
         {},
         {"RadioButtonWochenfeiertage", "RadioButtonStandardwoche"}},
        {"QR-Code",
         [](THStPlanDialogZustand& z) { z.QRCodeDrucken = true; },
         {"LabelQRCodeText", "EditQRCodeText", "BitBtnPlatzhalterHinzufugen"},
         {}},
    };
    // The state each case starts from enables the opposite of what the case expects.
    THStPlanDialogZustand grund;
    // The base state has no stop set chosen, no validity kind and no QR code. The three checks
    // after it confirm that this state starts opposite to some of the cases, so each case shows an
    // actual switch.
    grund.Menge = 0;
    grund.GZeitArt = 0;
    grund.QRCodeDrucken = false;
    const auto vorher = HStPlanDialogFreigaben(grund);
    EXPECT_FALSE(vorher.at("EditQRCodeText"));
    EXPECT_TRUE(vorher.at("CheckBoxAlleGleichenMasten"));
    EXPECT_TRUE(vorher.at("RadioButtonStandardwoche"));
    // Each case copies the base state and applies only its own change, so the cases do not affect
    // one another. For example, switching Preisstufen off disables the three price buttons but
    // keeps the box itself enabled, while in layout 1 the box is disabled as well.
    for (const TBoxFall& fall : faelle) {
        THStPlanDialogZustand z = grund;
        fall.Setzen(z);
        const auto f = HStPlanDialogFreigaben(z);
        for (const std::string& n : fall.An) EXPECT_TRUE(f.at(n)) << fall.Beschreibung << ": " << n;
        for (const std::string& n : fall.Aus) EXPECT_FALSE(f.at(n)) << fall.Beschreibung << ": " << n;
    }
}

}  // namespace

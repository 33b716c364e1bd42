/*
 * Works out which controls of the stop-timetable dialog are enabled from a snapshot of the dialog
 * state. Most entries are layout membership tests through LayoutEiner. Others follow a single
 * check box or the chosen Menge or GZeitArt code, and the price radio buttons need both a layout
 * test and a check box. Every assignment is unconditional, so the map always holds the same
 * component names and only their flags vary with the state.
 */
#include "stop_timetables/dialog/HStPlanDialogFreigaben.h"

#include <initializer_list>

namespace {

// Linear search; an empty list gives false.
bool LayoutEiner(std::int32_t wert, std::initializer_list<std::int32_t> werte) {
    for (std::int32_t w : werte)
        if (w == wert) return true;
    return false;
}

}  // namespace

std::map<std::string, bool> HStPlanDialogFreigaben(const THStPlanDialogZustand& z) {
    const std::int32_t l = z.Layout;
    std::map<std::string, bool> f;
    f["CheckBoxAlleGleichenMasten"] = !z.AlleMasten;
    f["CheckBoxStandortImKopf"] = LayoutEiner(l, {0, 2, 3, 4, 5, 6});
    f["CheckBoxStandortGross"] = z.StandortImKopf;
    f["CheckBoxLinieMitFALinien"] = LayoutEiner(l, {5, 6, 7});
    f["CheckBoxLangeNamen"] = l != 7;
    f["CheckBoxGekurztGestrichelt"] = LayoutEiner(l, {0, 1, 4, 6, 7});
    f["CheckBoxWeitereHStAlsFussnote"] = LayoutEiner(l, {5, 6});
    // Example: layout 7 disables the price-level check box and, with it, the three radio buttons
    // below, whatever z.Preisstufen holds.
    const bool preisstufen = l != 1 && l != 7;
    f["CheckBoxPreisstufen"] = preisstufen;
    for (const char* n : {"RadioButtonTasten", "RadioButtonFahrpreise", "RadioButtonTarifgebiet"})
        f[n] = preisstufen && z.Preisstufen;
    f["CheckBoxTarifzonen"] = LayoutEiner(l, {0, 2, 3, 4});
    f["CheckBoxKurzanleitung"] = l == 5;
    f["CheckBoxAufVordruck"] = LayoutEiner(l, {5, 6, 7});
    f["CheckBoxFehldruck2022"] = z.AufVordruck;
    f["CheckBoxNurOrteImKopf"] = LayoutEiner(l, {5, 6});
    for (const char* n : {"RadioButtonFzLinienwege", "RadioButtonFzMinMax", "LabelFzDarstellung"})
        f[n] = l >= 0 && l <= 4;
    for (const char* n :
         {"LabelText", "EditInfoText", "ButtonInfoText1", "ButtonInfoText2", "ButtonInfoText3"})
        f[n] = z.InfoText;
    // The chained assignments give both controls the same flag.
    f["EditHStListe"] = f["ButtonHStListe"] = z.Menge == 2;
    f["EditAlleHStLinien"] = f["ButtonAlleHStLinienHinzufugen"] = f["ButtonAlleLinien"] = z.Menge == 4;
    f["CheckBoxHStListeFurPHPSpeichern"] = z.Menge == 5;
    for (const char* n :
         {"CheckBoxDifferenzdruck", "CheckBoxDiffDruckReferenzSchreiben", "ButtonDiffDruckListeLoschen"})
        f[n] = !z.DiffDruckListeLeer;
    f["ComboBoxRiAngabeFrei"] = f["LabelRiAngabeFrei"] = LayoutEiner(l, {5, 6, 7});
    for (const char* n : {"EditZeile3", "EditZeile4", "LabelZeile3", "LabelZeile4"}) f[n] = l == 7;
    f["EditGZeitVonBisVon"] = f["EditGZeitVonBisBis"] = z.GZeitArt == 2;
    f["EditGZeitAb"] = z.GZeitArt == 3;
    f["ComboBoxGZeitFrei"] = z.GZeitArt == 4;
    f["RadioButtonWochenfeiertage"] = f["RadioButtonStandardwoche"] = z.Mit0UhrBeginnen;
    for (const char* n : {"LabelQRCodeText", "EditQRCodeText", "BitBtnPlatzhalterHinzufugen"})
        f[n] = z.QRCodeDrucken;
    return f;
}

bool HStPlanNachtBusNetzplanSichtbar(std::int32_t layout) {
    return layout == 0 || layout == 3;
}

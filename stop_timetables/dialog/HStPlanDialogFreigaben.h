#pragma once
// Which controls of the stop-timetable dialog are enabled: most options belong to some layouts only, and
// some controls depend on a check box or radio button beside them. The dialog collects the state of the
// controls the rules read, asks here, and applies the answer by component name; a control not named in
// the answer keeps its state.
#include <cstdint>
#include <map>
#include <string>

struct THStPlanDialogZustand {
    std::int32_t Layout = 6;          // the layout of the chosen format button
    std::int32_t Menge = 0;           // the quantity code of the chosen button of the page "Massendruck"
    std::int32_t GZeitArt = 0;        // the chosen validity-text kind
    bool AlleMasten = false;          // CheckBoxAlleMasten
    bool StandortImKopf = true;       // CheckBoxStandortImKopf
    bool Preisstufen = true;          // CheckBoxPreisstufen
    bool AufVordruck = false;         // CheckBoxAufVordruck
    bool InfoText = true;             // CheckBoxInfoText
    bool DiffDruckListeLeer = false;  // EditDiffDruckListe holds no text
    bool Mit0UhrBeginnen = true;      // CheckBoxMit0UhrBeginnen
    bool QRCodeDrucken = false;       // CheckBoxQRCodeDrucken
};

// Component name → enabled.
std::map<std::string, bool> HStPlanDialogFreigaben(const THStPlanDialogZustand& z);

// The night-bus plans are offered only for the layouts that print them.
bool HStPlanNachtBusNetzplanSichtbar(std::int32_t layout);

#pragma once
// The preset menu of the stop-timetable dialog: each item asks before it resets the dialog's settings to
// the program's defaults or applies one preset of THStPlanEinstellungen. Only the dialog's own copy
// changes; nothing reaches the caller before OK or "Übernehmen".
#include <optional>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "settings/module/HStPlanEinstellungen.h"

struct THStPlanVoreinstellung {
    std::string Untermenue;  // empty: the item stands in the menu itself
    std::string Name;        // component name of the menu item
    std::string Beschriftung;
    std::optional<THStPlanVorgabe> Vorgabe;  // none: the program's defaults
    TMeldungsArt Art = mdBestaetigung;
    std::string Frage;  // the whole question, its closing sentence included
};

// The 20 items in menu order.
const std::vector<THStPlanVoreinstellung>& HStPlanVoreinstellungen();

// Asks (OK and Cancel) and on OK applies the item to the settings; true when applied.
bool HStPlanVoreinstellungAnwenden(const THStPlanVoreinstellung& v, THStPlanEinstellungen& daten);

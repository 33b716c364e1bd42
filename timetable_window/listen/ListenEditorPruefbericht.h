#pragma once
// The texts of the list editors' plausibility report and of the lines of their message list.
#include <string>

#include "foundation/system/ModalSeam.h"

// The message that reports the highest severity of a check (0 none, 1 hints, 2 warnings, 3 errors, any
// other value unusual findings) and the kind of its box.
struct TPruefberichtMeldung {
    std::string Text;
    TMeldungsArt Art = mdInformation;
};
TPruefberichtMeldung PruefberichtMeldung(int stufe);

// A message line with its leading word coloured for the message list: "Hinweis:" dark blue, "Warnung:"
// orange, "Fehler:" red (mark-up "#FCL" + colour ... "#fcl"); other lines unchanged.
std::string MeldungstextEinfaerben(const std::string& text);

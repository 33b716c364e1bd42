#pragma once
// The product and its version as the printouts' footers name them ("Quorada 5.4s").
#include <string>

#include "settings/ablage/Hersteller.h"

inline std::string ProgrammNameMitVersion() {
    return std::string("Quorada ") + ProgrammVersionText;
}

#include "planner/fahrt/FahrtZeile.h"

#include "planner/fahrt/Fahrt.h"

THaltMarke HaltMarke(bool bedarfHaltAus, bool fahrzeugWechsel, std::int32_t hstByte) {
    if (bedarfHaltAus) return THaltMarke::NurAussteigen;
    if (fahrzeugWechsel) return THaltMarke::Fahrzeugwechsel;
    if (hstByte & TTeilFahrt::HBBedarfshalt) return THaltMarke::Bedarfshalt;
    return THaltMarke::Keine;
}

std::string GleisText(const std::string& gleis) {
    return gleis.empty() ? std::string() : " (Gl. " + gleis + ")";
}

std::string FusswegText(int minuten) {
    return minuten == 0 ? std::string("Fußweg") : "Fußweg (" + std::to_string(minuten) + " min)";
}

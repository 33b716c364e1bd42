/*
 * Decides the words and marks of a journey row in one place for every form that shows it. It
 * covers the check that a leg continues the ride of the leg before it, the one mark a stop row
 * carries, and the track and footpath texts of a row.
 */
#include "planner/fahrt/FahrtZeile.h"

#include "planner/fahrt/Fahrt.h"
#include "timetable/grund/VerkehrsmittelCodes.h"

// A footpath never continues a ride. Every other field listed must match, so a leg that differs in
// any footnote or in the previous-day flag starts a new ride.
bool BleibtImFahrzeug(const TTeilFahrt& vorher, const TTeilFahrt& teil) {
    return teil.VMittel() != vmFussweg && teil.TFStartHSt == vorher.TFZielHSt &&
           teil.TFFahrtNr == vorher.TFFahrtNr && teil.TFVortag == vorher.TFVortag &&
           teil.TFLinie == vorher.TFLinie && teil.TFLinienrichtung == vorher.TFLinienrichtung &&
           teil.TFLinFussnote == vorher.TFLinFussnote && teil.TFFussnote == vorher.TFFussnote &&
           teil.TFFahrtAttribute.FussnoteFA == vorher.TFFahrtAttribute.FussnoteFA;
}

bool BleibtImFahrzeug(const TTeilFahrten& teile, int i) {
    // The first leg has no leg before it, and an index outside the list yields false. A missing
    // item also yields false.
    if (i < 1 || i >= teile.Count()) return false;
    const TTeilFahrt* vorher = teile.GetItem(i - 1);
    const TTeilFahrt* teil = teile.GetItem(i);
    return vorher && teil && BleibtImFahrzeug(*vorher, *teil);
}

// The order of the tests is the precedence. Alighting only wins over a vehicle change, which wins
// over the request-stop bit in hstByte.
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

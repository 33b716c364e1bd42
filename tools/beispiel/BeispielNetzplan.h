#pragma once
// The information graphics of the sample: the network plan drawn from the stops' coordinates (a PNG picture
// with the coordinate file of its stop hot spots) and the fare-ring plan (a JPEG picture).
#include <string>

struct TBeispielNetz;

// File names below the data folder, as GRAFINFO.TXT names them.
constexpr const char* BeispielNetzplanBild = "NETZPLAN.PNG";
constexpr const char* BeispielNetzplanKoordinaten = "NETZPLAN.TXT";
constexpr const char* BeispielRingplanBild = "RINGPLAN.JPG";

// Writes the three files into the data folder (a system text path ending with "\"). Deterministic: the same
// network gives the same files.
void NetzplanBilderSchreiben(const TBeispielNetz& netz, const std::string& datenOrdner);

#pragma once
// The time layers of a passenger survey: a survey draws its sample per line and layer, a layer being a
// day kind (Monday to Friday, Saturday, Sunday) and a band of hours in which a trip's middle time falls.
// The bands differ between the three survey regions; the internal layers are the same everywhere.
// Times are hhmm values (hours may pass 23).
#include <string>

class TVersionsdaten;

// The survey region of an edition: 1 Velmtal, 2 Oberkarst, 3 Drevenstadt (the edition flags tested in
// this order), 1 for every other edition and without version data.
int QLMGebiet(const TVersionsdaten* versionsdaten);
// The region of the run's version data.
int QLMGebiet();

// The middle time of departure and arrival as hhmm: the mean of their minutes, a half minute rounded to
// the even minute.
int QLMMittelzeit(int abfahrt, int ankunft);

// The layer code of a trip for its day kind (1 Monday to Friday, 2 Saturday, 3 Sunday; 4 to 6 count as
// Monday to Friday), departure, arrival and survey region; 0 for any other day kind or region.
int QLMZeitschichtExtern(int tagesart, int abfahrt, int ankunft, int gebiet);
// The internal layer code (the same in every region); 0 for day kinds other than 1 to 3.
int QLMZeitschichtIntern(int tagesart, int abfahrt, int ankunft);
// The text of a layer code ("MF0509"); "??????" for a code without a text.
std::string QLMZeitschichtText(int code);

#pragma once
// The data files of line sketches in the data folder of the timetable system (the program folder plus the
// data sub-folder of the extended settings, "DATA\" by default): the boundary file and the area-label
// table, and the plan font of the settings that the sketch's texts use.
#include <string>

class TLinienskizze;

// The data folder with its trailing backslash.
std::string SkizzenDatenOrdner();
// Reads the boundary polygons and then the area labels into the sketch. A file error raises (EInOutError
// naming the file); what was read before stays.
void LinienskizzenDatenLaden(TLinienskizze& skizze);
// The plan font of the extended settings ("Arial" when none is set).
std::string SkizzenPlanschrift();

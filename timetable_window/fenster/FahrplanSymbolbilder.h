#pragma once
// The twelve small pictures of the timetable grid, drawn by the program itself (9 pixels high, transparent
// around the pictogram): "ROLLI9" accessible, "TAXI9" taxi stand, "ANRUF9" on-call trip, "STADTRAD9"
// bicycle-rental station, "BEDHST9" request stop, "HSTHSTPLANDEAK9" row left out of stop timetables,
// "FAHRTHSTPLANDEAK9" trip left out of stop timetables, "NUREIN" boarding only, "NURAUS" alighting only,
// "KEINEINAUS" neither, "ZWISCHENZIELFAHRT9" and "ZWISCHENZIELLINIE9" trip-related and line-related
// intermediate destination.
#include <QtGui/QImage>
#include <array>
#include <string>

inline constexpr std::array<const char*, 12> SymbolbildNamen = {"ROLLI9",
                                                                "TAXI9",
                                                                "ANRUF9",
                                                                "STADTRAD9",
                                                                "BEDHST9",
                                                                "HSTHSTPLANDEAK9",
                                                                "FAHRTHSTPLANDEAK9",
                                                                "NUREIN",
                                                                "NURAUS",
                                                                "KEINEINAUS",
                                                                "ZWISCHENZIELFAHRT9",
                                                                "ZWISCHENZIELLINIE9"};

// The picture of the name, drawn once and kept for the run; a null picture for an unknown name.
const QImage& Symbolbild(const std::string& name);

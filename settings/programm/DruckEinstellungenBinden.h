#pragma once
// Binds what the printing and the print tray use (foundation/druck/DruckEinstellungen.h) to the program's
// settings objects. The objects are not copied: they must outlive everything that uses the result.
#include "foundation/druck/DruckEinstellungen.h"

class TDesktopEinstellungen;
class TErweiterteEinstellungen;
class TGrundEinstellungen;

// The page and header: font SFSchriftart, top margin PersFahrplanObererRand, the PersFahrplan... header
// fields, the revision of the version data and the date of the timetable data in LFPPath.
TDruckKopfEinstellungen DruckKopfEinstellungenBinden(TGrundEinstellungen& grund,
                                                     const TErweiterteEinstellungen& erweitert);

// The page header as above, the tray's Druckbox... options and the window records DruckboxForm and
// VorschauForm of the desktop settings.
TDruckablageEinstellungen DruckablageEinstellungenBinden(TGrundEinstellungen& grund,
                                                         const TErweiterteEinstellungen& erweitert,
                                                         TDesktopEinstellungen& desktop);

/*
 * Builds the print settings bundles from the basic, extended and desktop settings. Plain fields
 * are handed on as they stand. The revision, the timetable date and both window records are
 * reached through lambdas that read the settings objects each time they are called. The tray
 * bundle embeds the header bundle, so both use the same fields.
 */
#include "settings/programm/DruckEinstellungenBinden.h"

#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/Fahrplanstand.h"
#include "settings/programm/GrundEinstellungen.h"

namespace {

// Wraps one window record as a getter of its bounds, a getter of its state as int and a setter of
// both. The record is captured by reference. A state outside 0..255 is narrowed to its low byte
// when stored.
TFensterPlatz FensterPlatz(TWindowData& daten) {
    return {[&daten] { return daten.GetBounds(); }, [&daten] { return static_cast<int>(daten.GetState()); },
            [&daten](const TFormRechteck& rechteck, int zustand) {
                daten.SetBounds(rechteck);
                daten.SetState(static_cast<std::uint8_t>(zustand));
            }};
}

}  // namespace

TDruckKopfEinstellungen DruckKopfEinstellungenBinden(TGrundEinstellungen& grund,
                                                     const TErweiterteEinstellungen& erweitert) {
    return {erweitert.SFSchriftart,
            grund.PersFahrplanObererRand,
            grund.PersFahrplanKopfart,
            grund.PersFahrplanZusatz,
            grund.PersFahrplanVarZusatz,
            grund.PersFahrplanAbsender,
            grund.PersFahrplanAnschrift1,
            grund.PersFahrplanAnschrift2,
            grund.PersFahrplanAnschrift3,
            grund.PersFahrplanAnschrift4,
            [] { return Versionsdaten ? Versionsdaten->Revision : std::string("???"); },
            [&erweitert] { return FahrplanStandText(false, false, erweitert.LFPPath); }};
}

TDruckablageEinstellungen DruckablageEinstellungenBinden(TGrundEinstellungen& grund,
                                                         const TErweiterteEinstellungen& erweitert,
                                                         TDesktopEinstellungen& desktop) {
    return {DruckKopfEinstellungenBinden(grund, erweitert),
            grund.FlacheSpeedButtons,
            grund.DruckboxSymbolleiste,
            grund.DruckboxStayOnTop,
            grund.DruckboxAutoShow,
            grund.DruckboxAutoShowDelay,
            desktop.FensterInTaskLeiste,
            FensterPlatz(desktop.DruckboxForm),
            FensterPlatz(desktop.VorschauForm)};
}

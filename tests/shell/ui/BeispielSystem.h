/*
 * Loads the sample system's stop list from the build folder, then points the global street folder
 * and the stop-chooser environment at that system for as long as the object lives. The destructor
 * puts both back as they were. The chooser environment keeps raw pointers to this object's stop
 * list and basic settings, so choosers must not be used after the object is destroyed. favoriten
 * and hier are references into grund, so changing them changes what the chooser sees.
 */
#pragma once
// The sample timetable system of the build folder, loaded for the shell's window tests (which keep their
// screenshots with the others: tests/common/Bildschirmfoto.h).
#include <string>

#include "foundation/system/Pfade.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/TestOrdner.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"
#include "timetable/umsteigen/Umsteigeknoten.h"

class BeispielSystem {
public:
    BeispielSystem() {
        Ordner = PfadZuText(BeispielOrdner()) + "\\";
        haltestellen.LoadFromFile(Ordner + "LISTEN\\HALT_?.LST");
        altStrassen = StrassenUmgebung.Ordner;
        StrassenUmgebung.Ordner = Ordner + "STRASSEN\\";
        altUmgebung = HStWahlUmgebung;
        // The chooser environment is reset to a default before it is filled, so nothing left by an
        // earlier test is carried over.
        HStWahlUmgebung = THStWahlUmgebung();
        HStWahlUmgebung.Haltestellen = &haltestellen;
        grund.HaltestelleHier = 0;
        grund.HStWahlMitUmlStrassen = true;
        grund.HStWahlMitEinrichtungen = true;
        HStWahlUmgebung.Grund = &grund;
        KategorieDateienPruefen(HStWahlUmgebung.KategorieDateiFehlt);
    }
    ~BeispielSystem() {
        StrassenUmgebung.Ordner = altStrassen;
        HStWahlUmgebung = altUmgebung;
    }
    std::int32_t Nummer(const std::string& name) const { return haltestellen.NummerVonName(name); }
    std::string Daten() const { return Ordner + "DATA\\"; }

    std::string Ordner;
    THaltestellen haltestellen;
    TGrundEinstellungen grund;
    TMeineHaltestellen& favoriten = grund.HaltestellenFavoriten;
    std::int32_t& hier = grund.HaltestelleHier;

private:
    std::string altStrassen;
    THStWahlUmgebung altUmgebung;
};

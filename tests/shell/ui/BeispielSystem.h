#pragma once
// The sample timetable system of the build folder, loaded for the shell's window tests, and the
// screenshots they keep in the build folder.
#include <QtCore/QDir>
#include <QtWidgets/QWidget>
#include <string>

#include "foundation/Pfade.h"
#include "settings/GrundEinstellungen.h"
#include "shell/HStWahlUmgebung.h"
#include "timetable/Haltestellen.h"
#include "timetable/Strassen.h"
#include "timetable/Umsteigeknoten.h"

class BeispielSystem {
public:
    BeispielSystem() {
        Ordner = PfadZuText(std::filesystem::path(QD_BEISPIEL_ORDNER)) + "\\";
        haltestellen.LoadFromFile(Ordner + "LISTEN\\HALT_?.LST");
        altStrassen = StrassenUmgebung.Ordner;
        StrassenUmgebung.Ordner = Ordner + "STRASSEN\\";
        altUmgebung = HStWahlUmgebung;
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

// Saves the window as <name>.png into the screenshot folder of the build and returns the picture.
inline QImage Bildschirmfoto(QWidget* fenster, const char* name) {
    QDir().mkpath(QStringLiteral(QD_BILD_ORDNER));
    const QImage bild = fenster->grab().toImage();
    bild.save(QStringLiteral(QD_BILD_ORDNER "/") + QLatin1String(name) + QStringLiteral(".png"), "PNG");
    return bild;
}

#pragma once
// TEmpfangerEingabeDaten: the header data of a "Persönlicher Fahrplan" that the print tray asks for
// before a job: the additional line and, for a window envelope, the sender and four address lines.
#include <string>

struct TDruckKopfEinstellungen;

class TEmpfangerEingabeDaten {
public:
    TEmpfangerEingabeDaten() = default;
    // Filled from the settings: Zusatz from the additional line of header kind 1 or of kind 3, else
    // empty; the sender and address lines from their settings.
    explicit TEmpfangerEingabeDaten(const TDruckKopfEinstellungen& einstellungen);

    std::string Zusatz;
    std::string Absender;
    std::string Anschrift1;
    std::string Anschrift2;
    std::string Anschrift3;
    std::string Anschrift4;

    void Assign(const TEmpfangerEingabeDaten& andere) { *this = andere; }
    // Back into the settings after the dialog: kind 1 stores Zusatz as the additional line of kind 1,
    // kind 3 as that of kind 3; every kind stores the sender and the address lines.
    void Speichern(TDruckKopfEinstellungen& einstellungen, int kopfart) const;
};

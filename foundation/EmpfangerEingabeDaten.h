#pragma once
// TEmpfangerEingabeDaten: the header data of a "Persönlicher Fahrplan" that the print tray asks for
// before a job: the additional line and, for a window envelope, the sender and four address lines.
#include <string>

class TGrundEinstellungen;

class TEmpfangerEingabeDaten {
public:
    TEmpfangerEingabeDaten() = default;
    // Filled from the settings: Zusatz from PersFahrplanZusatz (header kind 1) or PersFahrplanVarZusatz
    // (kind 3), else empty; the sender and address lines from their settings.
    explicit TEmpfangerEingabeDaten(const TGrundEinstellungen& einstellungen);

    std::string Zusatz;
    std::string Absender;
    std::string Anschrift1;
    std::string Anschrift2;
    std::string Anschrift3;
    std::string Anschrift4;

    void Assign(const TEmpfangerEingabeDaten& andere) { *this = andere; }
    // Back into the settings after the dialog: kind 1 stores Zusatz in PersFahrplanZusatz, kind 3 in
    // PersFahrplanVarZusatz; every kind stores the sender and the address lines.
    void Speichern(TGrundEinstellungen& einstellungen, int kopfart) const;
};

/*
 * Copies the personal-timetable header fields from the settings into this object and back again:
 * the constructor reads them, and Speichern writes them. The header kind decides which of the two
 * Zusatz settings is used.
 */
#include "foundation/EmpfangerEingabeDaten.h"

#include "settings/GrundEinstellungen.h"

TEmpfangerEingabeDaten::TEmpfangerEingabeDaten(const TGrundEinstellungen& e)
    : Zusatz(e.PersFahrplanKopfart == 1   ? e.PersFahrplanZusatz
             : e.PersFahrplanKopfart == 3 ? e.PersFahrplanVarZusatz
                                          : std::string()),
      Absender(e.PersFahrplanAbsender),
      Anschrift1(e.PersFahrplanAnschrift1),
      Anschrift2(e.PersFahrplanAnschrift2),
      Anschrift3(e.PersFahrplanAnschrift3),
      Anschrift4(e.PersFahrplanAnschrift4) {}

void TEmpfangerEingabeDaten::Speichern(TGrundEinstellungen& e, int kopfart) const {
    // Any other kind leaves both Zusatz settings unchanged.
    if (kopfart == 1) e.PersFahrplanZusatz = Zusatz;
    if (kopfart == 3) e.PersFahrplanVarZusatz = Zusatz;
    e.PersFahrplanAbsender = Absender;
    e.PersFahrplanAnschrift1 = Anschrift1;
    e.PersFahrplanAnschrift2 = Anschrift2;
    e.PersFahrplanAnschrift3 = Anschrift3;
    e.PersFahrplanAnschrift4 = Anschrift4;
}

/*
 * Carries the header's extra line, sender and address lines between the print settings and the
 * input dialog. The constructor copies them out, choosing the extra line by header kind, and
 * Speichern writes them back.
 */
#include "foundation/druck/EmpfangerEingabeDaten.h"

#include "foundation/druck/DruckEinstellungen.h"

TEmpfangerEingabeDaten::TEmpfangerEingabeDaten(const TDruckKopfEinstellungen& e)
    : Zusatz(e.Kopfart == 1   ? e.Zusatz
             : e.Kopfart == 3 ? e.VarZusatz
                              : std::string()),
      Absender(e.Absender),
      Anschrift1(e.Anschrift1),
      Anschrift2(e.Anschrift2),
      Anschrift3(e.Anschrift3),
      Anschrift4(e.Anschrift4) {}

void TEmpfangerEingabeDaten::Speichern(TDruckKopfEinstellungen& e, int kopfart) const {
    if (kopfart == 1) e.Zusatz = Zusatz;
    if (kopfart == 3) e.VarZusatz = Zusatz;
    e.Absender = Absender;
    e.Anschrift1 = Anschrift1;
    e.Anschrift2 = Anschrift2;
    e.Anschrift3 = Anschrift3;
    e.Anschrift4 = Anschrift4;
}

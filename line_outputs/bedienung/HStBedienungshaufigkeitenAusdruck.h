#pragma once
// THStBedienungshaufigkeitenAusdruck: the one landscape page "Bedienungshäufigkeit" of a stop: a head
// with the stop, the interval length, the counted kinds and the day, the lines of assigned stops,
// transport modes, lines and footnotes, the bar chart of the values per interval over the time axis, and
// a foot with the time of printing and the program (timetable_window/werkzeuge/SaeulenDiagrammSeite.h).
#include <string>

#include "foundation/druck/DruckDokument.h"
#include "foundation/druck/Farben.h"

class THStBedienungshaufigkeiten;
class THStBedienungshaufigkeitenEinstellungen;

// The label step of the time axis (in intervals) for the interval length in minutes and the hours begun
// of the span (span div 60 + 1): SaeulenDiagrammZeitschritte of one hour less; at least 1. The tick step
// is half of it when it is even.
void BedienungshaeufigkeitZeitschritte(int laenge, int stunden, int& beschriftung, int& striche);
// The bar colour of the counted kinds.
TFarbe BedienungshaeufigkeitFarbe(const THStBedienungshaufigkeitenEinstellungen& e);
// The note of the counted kinds behind the head ("(nur beginnende Fahrten)", ...), empty for all three.
std::string BedienungshaeufigkeitArtenText(const THStBedienungshaufigkeitenEinstellungen& e);

class THStBedienungshaufigkeitenAusdruck : public TDruckDokument {
public:
    // Neither is owned.
    THStBedienungshaufigkeitenAusdruck(const THStBedienungshaufigkeiten& zaehlung,
                                       const THStBedienungshaufigkeitenEinstellungen& einstellungen);

    void Vorbereiten() override;
    void SeiteZeichnen(TEnhCanvas& canvas, int seite) override;

    // The head's right part: the type names, or the date with the types.
    std::string TagText() const;

private:
    const THStBedienungshaufigkeiten& FZaehlung;
    const THStBedienungshaufigkeitenEinstellungen& FEinstellungen;
};

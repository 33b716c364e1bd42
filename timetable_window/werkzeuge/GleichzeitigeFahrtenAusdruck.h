#pragma once
// TGleichzeitigeFahrtenAusdruck: the one landscape page "Anzahl gleichzeitiger Fahrten": a head with the
// interval length and the day, the bar chart of the counts per interval over the time axis, and a foot
// with the time of printing and the program (SaeulenDiagrammSeite.h). Positions are centimetres placed
// through the canvas's metric mapping, so the page view and the printer give the same page.
#include <string>

#include "foundation/druck/DruckDokument.h"

class TGleichzeitigeFahrten;
class TGleichzeitigeFahrtenEinstellungen;

class TGleichzeitigeFahrtenAusdruck : public TDruckDokument {
public:
    // Neither is owned.
    TGleichzeitigeFahrtenAusdruck(const TGleichzeitigeFahrten& fahrten,
                                  const TGleichzeitigeFahrtenEinstellungen& einstellungen);

    // One page, landscape.
    void Vorbereiten() override;
    void SeiteZeichnen(TEnhCanvas& canvas, int seite) override;

    // The head's right part: "ddd., d. mmmm yyyy (type)" or "(type / night type)" when they differ.
    std::string TagText() const;

private:
    const TGleichzeitigeFahrten& FFahrten;
    const TGleichzeitigeFahrtenEinstellungen& FEinstellungen;
};

#pragma once
// TGleichzeitigeFahrtenAusdruck: the one landscape page "Anzahl gleichzeitiger Fahrten": a head with the
// interval length and the day, a bar chart of the counts per interval over the time axis, and a foot with
// the time of printing and the program. Positions are centimetres placed through the canvas's metric
// mapping, so the page view and the printer give the same page.
#include <string>

#include "foundation/druck/DruckDokument.h"

class TGleichzeitigeFahrten;
class TGleichzeitigeFahrtenEinstellungen;

// The count axis for the largest count: its top and its step. B = max(5, hoechste); above 500 hundreds,
// above 100 fifties, above 50 tens, 6 to 50 fives (the top always above B), 5 gives 5 in steps of 1.
void GleichzeitigeFahrtenSkala(int hoechste, int& oben, int& schritt);
// The label step E of the time axis (in intervals) for the interval length L and the span of H hours,
// and the tick step F (E / 2 when E is even, else E).
void GleichzeitigeFahrtenZeitschritte(int laenge, int stunden, int& beschriftung, int& striche);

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

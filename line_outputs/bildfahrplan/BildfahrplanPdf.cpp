#include "line_outputs/bildfahrplan/BildfahrplanPdf.h"

#include "foundation/druck/DruckObjekte.h"
#include "line_outputs/bildfahrplan/Bildfahrplan.h"

namespace {

// The window side of a print into a file: no dialog, no progress window.
class TPdfDruckFenster : public TBildfahrplanDruckFenster, public TDruckFortschritt {
public:
    explicit TPdfDruckFenster(TBildfahrplanPdfDrucker& drucker) : FDrucker(drucker) {}
    TDruckAusgabe& Drucker() override { return FDrucker; }
    bool DruckerWaehlen() override { return true; }
    // The object is its own progress window, so there is nothing to open and nothing to close.
    TDruckFortschritt& FortschrittOeffnen() override { return *this; }
    void FortschrittSchliessen() override {}
    void MeldungSetzen(const std::string&) override {}
    bool IstAbgebrochen() const override { return false; }

private:
    TBildfahrplanPdfDrucker& FDrucker;
};

}  // namespace

// The printer object lives only for this call, so the file is complete once Drucken returns.
void BildfahrplanPdfSchreiben(TBildfahrplan& plan, const std::string& datei) {
    TBildfahrplanPdfDrucker drucker(datei);
    TPdfDruckFenster fenster(drucker);
    plan.Drucken(fenster);
}

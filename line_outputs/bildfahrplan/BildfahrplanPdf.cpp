#include "line_outputs/bildfahrplan/BildfahrplanPdf.h"

#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>
#include <filesystem>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "line_outputs/bildfahrplan/Bildfahrplan.h"
#include "timetable/GlobaleObjekte.h"

namespace {

constexpr int BildfahrplanPunkteProZoll = 300;

// The window side of a print into a file: no dialog, no progress window.
class TPdfDruckFenster : public TBildfahrplanDruckFenster, public TDruckFortschritt {
public:
    explicit TPdfDruckFenster(TBildfahrplanPdfDrucker& drucker) : FDrucker(drucker) {}
    TDruckAusgabe& Drucker() override { return FDrucker; }
    bool DruckerWaehlen() override { return true; }
    TDruckFortschritt& FortschrittOeffnen() override { return *this; }
    void FortschrittSchliessen() override {}
    void MeldungSetzen(const std::string&) override {}
    bool IstAbgebrochen() const override { return false; }

private:
    TBildfahrplanPdfDrucker& FDrucker;
};

}  // namespace

TBildfahrplanPdfDrucker::TBildfahrplanPdfDrucker(std::string datei) : FDatei(std::move(datei)) {}

TBildfahrplanPdfDrucker::~TBildfahrplanPdfDrucker() {
    Schliessen();
}

void TBildfahrplanPdfDrucker::BeginDoc() {
    Schliessen();
    FPdf = std::make_unique<QPdfWriter>(QString::fromStdString(DateiPfad(FDatei).string()));
    FPdf->setResolution(BildfahrplanPunkteProZoll);
    FPdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                    FQuer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0)));
    FPdf->setTitle(AnsiZuQString(FTitel));
    FCanvas = std::make_unique<TCanvas>(FPdf.get(), false);
    if (!FCanvas->Begin()) {
        Schliessen();
        throw EInOutError(FDatei, "Die Datei kann nicht geschrieben werden");
    }
    FEnh = std::make_unique<TEnhCanvas>(FCanvas.get(), SpecialCharacters);
    Seiten = 1;
}

void TBildfahrplanPdfDrucker::EndDoc() {
    Schliessen();
}

void TBildfahrplanPdfDrucker::Abort() {
    Schliessen();
    std::error_code fehler;
    std::filesystem::remove(DateiPfad(FDatei), fehler);
}

void TBildfahrplanPdfDrucker::NewPage() {
    if (FPdf) FPdf->newPage();
    ++Seiten;
}

int TBildfahrplanPdfDrucker::PageWidth() const {
    return FPdf ? FPdf->width() : 0;
}

int TBildfahrplanPdfDrucker::PageHeight() const {
    return FPdf ? FPdf->height() : 0;
}

TEnhCanvas& TBildfahrplanPdfDrucker::DruckCanvas() {
    if (!FEnh) throw EQdException("Der Druckauftrag ist nicht gestartet.");
    return *FEnh;
}

void TBildfahrplanPdfDrucker::Schliessen() {
    FEnh.reset();
    if (FCanvas) FCanvas->End();
    FCanvas.reset();
    FPdf.reset();
}

void BildfahrplanPdfSchreiben(TBildfahrplan& plan, const std::string& datei) {
    TBildfahrplanPdfDrucker drucker(datei);
    TPdfDruckFenster fenster(drucker);
    plan.Drucken(fenster);
}

/*
 * Writes the plan pages to a PDF file through QPdfWriter. BeginDoc opens an A4 page without
 * margins, in landscape or portrait as FQuer says, and wraps it in a canvas and an enhanced canvas
 * that draws the special characters. NewPage adds pages, and EndDoc closes the file. Abort closes
 * it and then deletes it. Drawing through DruckCanvas is only possible between BeginDoc and the
 * close.
 */
#include "line_outputs/abanplan/AbAnPlanPdf.h"

#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>
#include <filesystem>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "timetable/GlobaleObjekte.h"

namespace {
constexpr int PunkteProZoll = 254;
}

TAbAnPlanPdf::TAbAnPlanPdf(std::string datei) : FDatei(std::move(datei)) {}

TAbAnPlanPdf::~TAbAnPlanPdf() {
    Schliessen();
}

void TAbAnPlanPdf::BeginDoc() {
    // A second BeginDoc first closes any document still open.
    Schliessen();
    FPdf = std::make_unique<QPdfWriter>(QString::fromStdString(DateiPfad(FDatei).string()));
    FPdf->setResolution(PunkteProZoll);
    FPdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), FQuer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0)));
    FPdf->setTitle(AnsiZuQString(FTitel));
    FPdf->setCreator(QStringLiteral("Quorada"));
    FCanvas = std::make_unique<TCanvas>(FPdf.get(), false);
    // Closing what was built before the throw leaves nothing open for later calls or the
    // destructor.
    if (!FCanvas->Begin()) {
        Schliessen();
        throw EInOutError(FDatei, "Die Datei kann nicht geschrieben werden");
    }
    FEnh = std::make_unique<TEnhCanvas>(FCanvas.get(), SpecialCharacters);
    // The writer opens the first page itself; NewPage counts each further one.
    FSeiten = 1;
}

void TAbAnPlanPdf::EndDoc() {
    Schliessen();
}

void TAbAnPlanPdf::Abort() {
    Schliessen();
    std::error_code fehler;
    // The error_code overload keeps a missing file or a failed removal from throwing.
    std::filesystem::remove(DateiPfad(FDatei), fehler);
}

void TAbAnPlanPdf::NewPage() {
    if (!FPdf) return;
    FPdf->newPage();
    ++FSeiten;
}

// FEnh is only set between BeginDoc and the close.
TEnhCanvas& TAbAnPlanPdf::DruckCanvas() {
    return *FEnh;
}

int TAbAnPlanPdf::PageWidth() const {
    return FPdf ? FPdf->width() : 0;
}

int TAbAnPlanPdf::PageHeight() const {
    return FPdf ? FPdf->height() : 0;
}

void TAbAnPlanPdf::Schliessen() {
    // The enhanced canvas goes first, then the canvas ends, and the writer it paints on is
    // released last.
    FEnh.reset();
    if (FCanvas) FCanvas->End();
    FCanvas.reset();
    FPdf.reset();
}

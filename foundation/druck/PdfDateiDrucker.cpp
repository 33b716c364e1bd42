#include "foundation/druck/PdfDateiDrucker.h"

#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>
#include <filesystem>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"

TPdfDateiDrucker::TPdfDateiDrucker(std::string datei, int punkteProZoll, TSpecialCharacters* zeichen)
    : FDatei(std::move(datei)), FPunkteProZoll(punkteProZoll), FZeichen(zeichen) {}

TPdfDateiDrucker::~TPdfDateiDrucker() {
    Schliessen();
}

void TPdfDateiDrucker::BeginDoc() {
    Schliessen();
    FPdf = std::make_unique<QPdfWriter>(QString::fromStdString(DateiPfad(FDatei).string()));
    FPdf->setResolution(FPunkteProZoll);
    FPdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), FQuer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0)));
    FPdf->setTitle(AnsiZuQString(FTitel));
    FPdf->setCreator(QStringLiteral("Quorada"));
    FCanvas = std::make_unique<TCanvas>(FPdf.get(), false);
    if (!FCanvas->Begin()) {
        Schliessen();
        throw EInOutError(FDatei, "Die Datei kann nicht geschrieben werden");
    }
    FEnh = FZeichen ? std::make_unique<TEnhCanvas>(FCanvas.get(), FZeichen) : std::make_unique<TEnhCanvas>(FCanvas.get());
    FSeiten = 1;
}

void TPdfDateiDrucker::EndDoc() {
    Schliessen();
}

void TPdfDateiDrucker::Abort() {
    Schliessen();
    std::error_code fehler;
    std::filesystem::remove(DateiPfad(FDatei), fehler);
}

void TPdfDateiDrucker::NewPage() {
    if (!FPdf) return;
    FPdf->newPage();
    ++FSeiten;
}

TEnhCanvas& TPdfDateiDrucker::DruckCanvas() {
    if (!FEnh) throw EQdException("Der Druckauftrag ist nicht gestartet.");
    return *FEnh;
}

int TPdfDateiDrucker::PageWidth() const {
    return FPdf ? FPdf->width() : 0;
}

int TPdfDateiDrucker::PageHeight() const {
    return FPdf ? FPdf->height() : 0;
}

void TPdfDateiDrucker::Schliessen() {
    FEnh.reset();
    if (FCanvas) FCanvas->End();
    FCanvas.reset();
    FPdf.reset();
}

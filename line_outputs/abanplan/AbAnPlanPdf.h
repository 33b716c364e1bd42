#pragma once
// A printer that writes its job into a PDF file (A4, no margins, 254 dots per inch: one dot is 0.1 mm),
// titled by the job's title: the departure and arrival plans print into it without any printer, for
// qdtool and for checks with the PDF tools. Abort removes the file.
#include <memory>
#include <string>

#include "foundation/druck/DruckAusgabe.h"

class QPdfWriter;
class TCanvas;

class TAbAnPlanPdf : public TDruckAusgabe {
public:
    explicit TAbAnPlanPdf(std::string datei);  // a text path
    ~TAbAnPlanPdf() override;

    void SetTitle(const std::string& titel) override { FTitel = titel; }
    void SetOrientation(int ausrichtung) override { FQuer = ausrichtung == 1; }
    void SetCopies(int) override {}
    // EInOutError naming the file when it cannot be written.
    void BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    void NewPage() override;
    int PageWidth() const override;
    int PageHeight() const override;
    TEnhCanvas& DruckCanvas() override;

    const std::string& Titel() const { return FTitel; }
    int Seiten() const { return FSeiten; }

private:
    void Schliessen();

    std::string FDatei;
    std::string FTitel;
    bool FQuer = false;
    int FSeiten = 0;
    std::unique_ptr<QPdfWriter> FPdf;
    std::unique_ptr<TCanvas> FCanvas;
    std::unique_ptr<TEnhCanvas> FEnh;
};

#pragma once
// A printer that writes a print job into a PDF file (A4, no margins, 300 dots per inch), and the print of a
// graphical timetable into such a file exactly as the window prints it (for tools and checks that need no
// printer).
#include <memory>
#include <string>

#include "foundation/druck/DruckAusgabe.h"

class QPdfWriter;
class TCanvas;
class TBildfahrplan;

class TBildfahrplanPdfDrucker : public TDruckAusgabe {
public:
    explicit TBildfahrplanPdfDrucker(std::string datei);  // a text path
    ~TBildfahrplanPdfDrucker() override;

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

    int Seiten = 0;  // pages begun in the last job

private:
    void Schliessen();

    std::string FDatei;
    std::string FTitel;
    bool FQuer = false;
    std::unique_ptr<QPdfWriter> FPdf;
    std::unique_ptr<TCanvas> FCanvas;
    std::unique_ptr<TEnhCanvas> FEnh;
};

// Prints the timetable into the file as the window's print does (landscape pages, title "Bildfahrplan").
void BildfahrplanPdfSchreiben(TBildfahrplan& plan, const std::string& datei);

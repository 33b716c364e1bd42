#pragma once
// TEnhPrinter: the platform printer together with one TEnhCanvas over its canvas. One global instance,
// EnhPrinter(), serves all printing. Printing to a PDF file works without any printer: set the
// printer's output format and file name (Printer->setOutputFileName) before BeginDoc.
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/EnhCanvas.h"

class QPrinter;

class TEnhPrinter : public TDruckAusgabe {
public:
    explicit TEnhPrinter(QPrinter* printer);  // printer not owned
    ~TEnhPrinter() override;
    TEnhPrinter(const TEnhPrinter&) = delete;
    TEnhPrinter& operator=(const TEnhPrinter&) = delete;

    QPrinter* Printer = nullptr;
    // Carries its mapping and symbol table from job to job; the table is the printouts' table
    // (Drucksymboltabelle, foundation/druck/Sonderzeichentabelle.h), which it follows.
    std::unique_ptr<TEnhCanvas> Canvas;

    // Job control. BeginDoc raises EQdException when the job cannot be started.
    void BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    void NewPage() override;
    bool Printing() const;
    TEnhCanvas& DruckCanvas() override { return *Canvas; }

    void SetCopies(int anzahl) override;
    void SetOrientation(int ausrichtung) override;  // 0 portrait, 1 landscape
    int Orientation() const;
    void SetTitle(const std::string& titel) override;
    std::string Title() const;

    int PageWidth() const override;  // printable page in device pixels
    int PageHeight() const override;
    double PageWidthCm() const;
    double PageHeightCm() const;
    int PageNumber() const { return seitenNummer_; }

    std::vector<std::string> Printers() const;  // names of the installed printers
    int PrinterIndex() const { return druckerIndex_; }
    void SetPrinterIndex(int index);  // -1 = the default printer
    // " (auf ...)" naming the current printer, for captions and hints.
    std::string Description() const;

private:
    std::unique_ptr<TCanvas> druckerCanvas_;
    int seitenNummer_ = 0;
    int druckerIndex_ = -1;
};

// " (" + text + ")" naming the printer with that index in the list of installed printers (-1 = default).
std::string DruckerBeschreibung(const std::vector<std::string>& drucker, int index);

// The one printer wrapper of the run, created with the platform printer on first use.
TEnhPrinter& EnhPrinter();
// Frees it and the platform printer; the program calls it before the application object goes.
void EnhPrinterFreigeben();

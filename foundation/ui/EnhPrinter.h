#pragma once
// TEnhPrinter: the platform printer together with one TEnhCanvas over its canvas. One global instance,
// EnhPrinter(), serves all printing. Printing to a PDF file works without any printer: set the
// printer's output format and file name (Printer->setOutputFileName) before BeginDoc. A job that starts
// with nowhere to go (no printer installed, no file chosen) gets the print dialog, whose PDF printer keeps
// the pages in a file.
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/EnhCanvas.h"

class QPrinter;
class TDruckzielWahren;

// What a print job says when it has nowhere to go and the print dialog gave it no file either.
extern const char* const KeinDruckerMeldung;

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

    // Job control. BeginDoc of a job without a target (HatDruckziel) first shows the print dialog with the
    // job's title (the PDF file it chooses serves this job only); cancelled, it raises EDruckAbgebrochen.
    // It raises EQdException when the job cannot be started (KeinDruckerMeldung without a target).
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

    // Whether a job has somewhere to go: an installed printer or a file to print into.
    bool HatDruckziel() const;
    // The print dialog through the modal seam, the job's title set first so that the dialog proposes it as
    // the name of a PDF file. True on OK.
    bool DruckdialogZeigen(const std::string& titel);

    std::vector<std::string> Printers() const;  // names of the installed printers
    int PrinterIndex() const { return druckerIndex_; }
    void SetPrinterIndex(int index);  // -1 = the default printer
    // " (auf ...)" naming the current printer, for captions and hints.
    std::string Description() const;

private:
    std::unique_ptr<TCanvas> druckerCanvas_;
    // The target before the print dialog that BeginDoc showed itself, put back when the job ends.
    std::unique_ptr<TDruckzielWahren> auftragsZiel_;
    int seitenNummer_ = 0;
    int druckerIndex_ = -1;
};

// " (" + text + ")" naming the printer with that index in the list of installed printers (-1 = default).
std::string DruckerBeschreibung(const std::vector<std::string>& drucker, int index);

// The one printer wrapper of the run, created with the platform printer on first use.
TEnhPrinter& EnhPrinter();
// Frees it and the platform printer; the program calls it before the application object goes.
void EnhPrinterFreigeben();

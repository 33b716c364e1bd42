#pragma once
// A printer that writes its job into a PDF file (A4, no margins, at a given resolution), titled by the
// job's title: printouts go into it without any printer, for qdtool and for checks with the PDF tools.
// Abort removes the file.
#include <memory>
#include <string>

#include "foundation/druck/DruckAusgabe.h"

class QPdfWriter;
class TCanvas;
class TSpecialCharacters;

class TPdfDateiDrucker : public TDruckAusgabe {
public:
    // datei: a text path; zeichen: the special-character table of the canvas (none: plain texts).
    TPdfDateiDrucker(std::string datei, int punkteProZoll, TSpecialCharacters* zeichen);
    ~TPdfDateiDrucker() override;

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
    // EQdException when no job is started.
    TEnhCanvas& DruckCanvas() override;

    const std::string& Titel() const { return FTitel; }
    int Seiten() const { return FSeiten; }  // pages begun in the last job

private:
    void Schliessen();

    std::string FDatei;
    int FPunkteProZoll;
    TSpecialCharacters* FZeichen;
    std::string FTitel;
    bool FQuer = false;
    int FSeiten = 0;
    std::unique_ptr<QPdfWriter> FPdf;
    std::unique_ptr<TCanvas> FCanvas;
    std::unique_ptr<TEnhCanvas> FEnh;
};

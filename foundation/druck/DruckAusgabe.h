#pragma once
// TDruckAusgabe: the device a print job goes to, as the printing logic sees it: job control and one
// TEnhCanvas over the device. The platform printer (TEnhPrinter, foundation/ui/EnhPrinter.h) is one; a
// test may use any other.
#include <string>

#include "foundation/system/Fehler.h"

class TEnhCanvas;

// BeginDoc of a job that needed the print dialog (no printer, no file) which the user cancelled.
class EDruckAbgebrochen : public EQdException {
public:
    EDruckAbgebrochen() : EQdException("Der Druckauftrag wurde abgebrochen.") {}
};

class TDruckAusgabe {
public:
    virtual ~TDruckAusgabe() = default;
    virtual void SetTitle(const std::string& titel) = 0;
    virtual void SetOrientation(int ausrichtung) = 0;  // 0 portrait, 1 landscape
    virtual void SetCopies(int anzahl) = 0;
    virtual void BeginDoc() = 0;
    virtual void EndDoc() = 0;
    virtual void Abort() = 0;
    virtual void NewPage() = 0;
    virtual int PageWidth() const = 0;  // printable page in device pixels
    virtual int PageHeight() const = 0;
    virtual TEnhCanvas& DruckCanvas() = 0;
};

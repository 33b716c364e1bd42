#pragma once
// TDruckDokument: a printout that knows its pages in advance and draws any one page on request, in metric
// mapping. It shows itself in the page view (TSeitenansichtForm, foundation/ui/SeitenansichtForm.h) and
// prints page ranges on any print device.
#include <cstdint>
#include <string>

class TEnhCanvas;
class TDruckAusgabe;

class TDruckDokument {
public:
    TDruckDokument() = default;
    virtual ~TDruckDokument() = default;

    std::int32_t Seitenzahl = -1;   // -1 until prepared
    std::uint8_t Orientierung = 0;  // 0 portrait, 1 landscape
    std::string Titel = "Druckdokument";

    // Lays the document out and sets Seitenzahl and Orientierung; the base sets Seitenzahl to -1.
    virtual void Vorbereiten() { Seitenzahl = -1; }
    // Draws page `seite` (from 1) onto the canvas; the base draws nothing.
    virtual void SeiteZeichnen(TEnhCanvas& /*canvas*/, int /*seite*/) {}

    // Prints the pages from max(1, ersteSeite) to letzteSeite (0: to the last; beyond the last: to the
    // last) with a new page between two pages. Errors of the document pass on; the job is then not ended.
    void Drucken(TDruckAusgabe& drucker, const std::string& titel, int kopien, int ersteSeite,
                 int letzteSeite);
};

#pragma once
// Printable objects and the page frame. Every product the user collects in the print tray derives from
// TDruckObjekt: it computes an identity number from its content (by which the tray recognises a second
// copy) and prints itself into a TPrintData, the page frame that flows the output from line to line and
// page to page. TDruckObjekte is the ordered list of such objects with the common page header of the
// "Persönlicher Fahrplan" and the loop that prints the selected ones. The same frame serves the print
// preview, where only the page looked at reaches the shown bitmap.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/druck/DruckEinstellungen.h"
#include "foundation/listen/MyList.h"

class TEnhCanvas;
class TDruckAusgabe;
class TPrintData;

// The progress window of a print job as the print loop sees it (TDBDruckForm in the program).
class TDruckFortschritt {
public:
    virtual ~TDruckFortschritt() = default;
    virtual void MeldungSetzen(const std::string& text) = 0;
    virtual bool IstAbgebrochen() const = 0;
};

class TDruckObjekt {
public:
    virtual ~TDruckObjekt() = default;
    std::int32_t Kennung = 0;
    bool Ausgewaehlt = false;
    // Sets Kennung from the content; the base keeps 0, so two objects of a class without its own
    // computation count as the same object.
    virtual void KennungBerechnen() {}
    // Prints the object into the frame at its current position; the base prints nothing.
    virtual void Drucken(TPrintData& /*druck*/, bool /*istLetztes*/) {}
};

class TPrintData {
public:
    std::int32_t X = 0;  // left text margin of the objects
    std::int32_t Y = 0;  // current line position (baseline)
    std::int32_t FrameLeft = 0;
    std::int32_t FrameRight = 0;
    std::int32_t FrameTop = 0;
    std::int32_t FrameBottom = 0;
    std::int32_t TopMargin = 0;
    std::int32_t UsableHeight = 0;
    std::int32_t PageWidth = 0;
    std::int32_t HUnit = 0;
    std::int32_t LineHeight = 0;
    std::int32_t PageNo = 0;
    std::int32_t PreviewPage = 0;
    TEnhCanvas* CurCanvas = nullptr;
    TEnhCanvas* RealCanvas = nullptr;
    TEnhCanvas* DummyCanvas = nullptr;
    TDruckFortschritt* ProgressForm = nullptr;
    bool Preview = false;
    // While printing: the device that starts new pages; none in preview.
    TDruckAusgabe* Drucker = nullptr;
    // The settings read: top margin and print font. Not owned; none gives no margin and "Arial".
    const TDruckKopfEinstellungen* Einstellungen = nullptr;

    // Sets the frame up for a new job on canvas c with the page's height and width in its units.
    void Init(TEnhCanvas& c, int hoehe, int breite);
    bool ToPrinter() const { return !Preview; }
    void DrawPageFrame(bool fortsetzung);
    void NewPage();
    void NewLine();
    // The end of an object: a rule across the frame two thirds of a line above the position, then a line
    // further; the last object closes the frame at that rule.
    void AbschlussLinie(bool istLetztes);
    // The print font of the settings ("Arial" without settings).
    std::string Druckschrift() const;
};

class TDruckObjekte : public TMyList<TDruckObjekt> {
public:
    // The settings are read at each job; the settings they are bound to must outlive the list.
    explicit TDruckObjekte(const TDruckKopfEinstellungen& einstellungen);
    TDruckObjekte(const TDruckObjekte&) = delete;
    TDruckObjekte& operator=(const TDruckObjekte&) = delete;

    TDruckFortschritt* ProgressForm = nullptr;
    std::unique_ptr<TPrintData> PrintData;

    // The page header on the first page; an empty title gives "Persönlicher Fahrplan".
    void KopfDrucken(const std::string& titel);
    // Prints the objects with Ausgewaehlt in list order; true when the user broke the job off.
    bool AusgewaehlteDrucken();

    // The footer line below the header: product, revision, timetable date, disclaimer.
    std::string FusszeileText() const;

private:
    TDruckKopfEinstellungen einstellungen_;
};

// Texts of the header that belong to the installation.
namespace DruckKopf {
inline constexpr const char* Produkt = "Quorada";
inline constexpr const char* ProduktZeile2 = "Fahrplanauskunft und Fahrplanbearbeitung";
inline constexpr const char* StandardTitel = "Persönlicher Fahrplan";
inline constexpr const char* Fortsetzung = "weiter auf Seite ";
}  // namespace DruckKopf

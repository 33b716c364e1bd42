/*
 * Wraps one QPrinter in a pair of canvases, runs print jobs on it and keeps the single printer
 * wrapper of the run. BeginDoc checks for a target, shows the print dialog when there is none and
 * opens the canvas. NewPage counts pages while the canvas paints. EndDoc or Abort closes the
 * canvas, resets the page count and drops the guard that restores the target chosen in BeginDoc's
 * dialog.
 */
#include "foundation/ui/EnhPrinter.h"

#include <QtGui/QPageLayout>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>

#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckzielWahren.h"

const char* const KeinDruckerMeldung =
    "Es ist kein Drucker eingerichtet.\rÜber den Druckdialog kann in eine PDF-Datei gedruckt werden.";

TEnhPrinter::TEnhPrinter(QPrinter* printer)
    : Printer(printer), druckerCanvas_(std::make_unique<TCanvas>(printer, false)) {
    Canvas = std::make_unique<TEnhCanvas>(druckerCanvas_.get());
    // The printer is made before the timetable system is loaded; its canvas gets the symbol table of the
    // printouts whenever the loader has read it.
    DrucksymboltabelleFolgen(*Canvas);
}

// The guard goes first, while Printer still exists, because restoring the target writes to
// Printer. The symbol table link is dropped before its canvas is freed, and the wrapping canvas
// before the printer canvas it wraps.
TEnhPrinter::~TEnhPrinter() {
    auftragsZiel_.reset();
    DrucksymboltabelleNichtMehrFolgen(*Canvas);
    Canvas.reset();
    druckerCanvas_.reset();
}

void TEnhPrinter::BeginDoc() {
    // Without a printer and without a file there is nothing to print to (a start tried anyway would leave
    // the printer active and refusing every later setting): every job, also one its command starts without
    // asking, goes through the print dialog then, whose PDF printer keeps the pages in a file.
    if (!HatDruckziel()) {
        // The guard is made before the dialog, so the file and title the dialog sets are put back
        // after this job. Resetting it on failure restores them at once.
        auftragsZiel_ = std::make_unique<TDruckzielWahren>(*this);
        const bool ok = DruckdialogZeigen(Title());
        if (!ok || !HatDruckziel()) {
            auftragsZiel_.reset();
            if (!ok) throw EDruckAbgebrochen();
            throw EQdException(KeinDruckerMeldung);
        }
    }
    // Also reached after the dialog has chosen a file. The page number starts at 1 only when the
    // canvas has actually begun.
    if (!druckerCanvas_->Begin()) {
        auftragsZiel_.reset();
        throw EQdException("Der Druckauftrag konnte nicht gestartet werden.");
    }
    seitenNummer_ = 1;
}

void TEnhPrinter::EndDoc() {
    druckerCanvas_->End();
    seitenNummer_ = 0;
    auftragsZiel_.reset();
}

void TEnhPrinter::Abort() {
    Printer->abort();
    druckerCanvas_->End();
    seitenNummer_ = 0;
    auftragsZiel_.reset();
}

// A non-PDF format means a platform printer. PDF counts as a target only with a file name, so a
// PDF printer with an empty name has none.
bool TEnhPrinter::HatDruckziel() const {
    return Printer->outputFormat() != QPrinter::PdfFormat || !Printer->outputFileName().isEmpty();
}

bool TEnhPrinter::DruckdialogZeigen(const std::string& titel) {
    SetTitle(titel);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Drucken;
    anfrage.Daten = Printer;
    return ModalAusfuehren(anfrage) == mrOk;
}

void TEnhPrinter::NewPage() {
    if (!Printing()) return;
    Printer->newPage();
    ++seitenNummer_;
}

bool TEnhPrinter::Printing() const {
    return druckerCanvas_->Painter() != nullptr;
}

void TEnhPrinter::SetCopies(int anzahl) {
    Printer->setCopyCount(anzahl);
}

void TEnhPrinter::SetOrientation(int ausrichtung) {
    Printer->setPageOrientation(ausrichtung == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int TEnhPrinter::Orientation() const {
    return Printer->pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
}

void TEnhPrinter::SetTitle(const std::string& titel) {
    Printer->setDocName(AnsiZuQString(titel));
}

std::string TEnhPrinter::Title() const {
    return QStringZuAnsi(Printer->docName());
}

int TEnhPrinter::PageWidth() const {
    return Printer->width();
}
int TEnhPrinter::PageHeight() const {
    return Printer->height();
}

double TEnhPrinter::PageWidthCm() const {
    // Pixels divided by dots per inch give inches, and times 2.54 give centimetres: 4960 pixels at
    // 600 dpi are about 21 cm.
    return static_cast<double>(PageWidth()) / Printer->logicalDpiX() * 2.54;
}

double TEnhPrinter::PageHeightCm() const {
    return static_cast<double>(PageHeight()) / Printer->logicalDpiY() * 2.54;
}

std::vector<std::string> TEnhPrinter::Printers() const {
    std::vector<std::string> namen;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) namen.push_back(QStringZuAnsi(n));
    return namen;
}

// The index is stored even when it matches no installed printer. Any index outside the list other
// than -1, or -1 without a named default, leaves the printer name unchanged.
void TEnhPrinter::SetPrinterIndex(int index) {
    druckerIndex_ = index;
    const QStringList namen = QPrinterInfo::availablePrinterNames();
    if (index >= 0 && index < namen.size()) {
        Printer->setPrinterName(namen[index]);
    } else if (index == -1) {
        const QString standard = QPrinterInfo::defaultPrinterName();
        if (!standard.isEmpty()) Printer->setPrinterName(standard);
    }
}

// An empty list takes precedence over the index, so with no printers even -1 gives " (kein Drucker
// installiert)". Index 1 of {A, B} gives " (auf B)".
std::string DruckerBeschreibung(const std::vector<std::string>& drucker, int index) {
    std::string text;
    if (drucker.empty())
        text = "kein Drucker installiert";
    else if (index == -1)
        text = "auf Standarddrucker";
    else if (index < 0 || index >= static_cast<int>(drucker.size()))
        text = "auf unbekanntem Drucker";
    else
        text = "auf " + drucker[static_cast<std::size_t>(index)];
    return " (" + text + ")";
}

std::string TEnhPrinter::Description() const {
    try {
        return DruckerBeschreibung(Printers(), druckerIndex_);
    } catch (const std::exception& e) {
        return std::string(" (Fehler beim Bestimmen des aktuellen Druckers: ") + e.what() + ")";
    }
}

namespace {

struct TDruckSchicht {
    std::unique_ptr<QPrinter> Drucker;
    std::unique_ptr<TEnhPrinter> Huelle;
};

TDruckSchicht& Schicht() {
    static TDruckSchicht schicht;
    return schicht;
}

}  // namespace

// Made on the first call with high resolution. The QPrinter outlives the wrapper that points at
// it, and EnhPrinterFreigeben frees the wrapper first.
TEnhPrinter& EnhPrinter() {
    TDruckSchicht& s = Schicht();
    if (!s.Huelle) {
        s.Drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        s.Huelle = std::make_unique<TEnhPrinter>(s.Drucker.get());
    }
    return *s.Huelle;
}

void EnhPrinterFreigeben() {
    TDruckSchicht& s = Schicht();
    s.Huelle.reset();
    s.Drucker.reset();
}

/*
 * Implements the print run's window side with Qt. It captures the window that is active at
 * construction and hands out the program's printer and its print dialog through the modal seam. A
 * progress form is created when the run opens it, retitled while the run goes on and destroyed
 * when it closes.
 */
#include "stop_timetables/ui/HStPlanDruckFensterQt.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DBDruckForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FormHelfer.h"

// The window is taken once, at construction; if none is active it stays null, and positioning and
// disabling are skipped.
THStPlanDruckFensterQt::THStPlanDruckFensterQt() : fenster_(QApplication::activeWindow()) {}

THStPlanDruckFensterQt::~THStPlanDruckFensterQt() = default;

TDruckAusgabe& THStPlanDruckFensterQt::Drucker() {
    return EnhPrinter();
}

bool THStPlanDruckFensterQt::DruckerWaehlen() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Drucken;
    anfrage.Daten = EnhPrinter().Printer;
    // True only when the modal request ends with mrOk; any other result counts as cancelled.
    return ModalAusfuehren(anfrage) == mrOk;
}

TDruckFortschritt& THStPlanDruckFensterQt::FortschrittOeffnen() {
    // Not a child of the window: disabling the window would disable its cancel button too.
    fortschritt_ = std::make_unique<TDBDruckForm>(nullptr);
    if (fenster_) FormPositionieren(fortschritt_.get(), fenster_, 1);
    fortschritt_->show();
    return *fortschritt_;
}

void THStPlanDruckFensterQt::FortschrittTitel(const std::string& titel) {
    if (fortschritt_) fortschritt_->setWindowTitle(AnsiZuQString(titel));
}

void THStPlanDruckFensterQt::FortschrittSchliessen() {
    // Resetting destroys the form; a later FortschrittTitel finds no form and does nothing.
    fortschritt_.reset();
}

void THStPlanDruckFensterQt::FensterSperren(bool gesperrt) {
    if (fenster_) fenster_->setEnabled(!gesperrt);
}

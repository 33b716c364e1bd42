/*
 * Qt windows for the two display interfaces of TBildfahrplan. The wait window is a
 * TAllgAnzeigeForm over the given owner, created on Zeigen, relabelled by TextSetzen and destroyed
 * by Schliessen. The print window gives the plan the program's EnhPrinter, asks for the printer
 * through a modal request of kind Drucken, and owns a TDBDruckForm progress window from
 * FortschrittOeffnen until FortschrittSchliessen.
 */
#include "line_outputs/ui/bildfahrplan/BildfahrplanFensterQt.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/AllgAnzeigeForm.h"
#include "foundation/ui/DBDruckForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FormHelfer.h"

TBildfahrplanWarteFenster::TBildfahrplanWarteFenster(QWidget* owner) : FOwner(owner) {}

TBildfahrplanWarteFenster::~TBildfahrplanWarteFenster() = default;

void TBildfahrplanWarteFenster::Zeigen(const std::string& titel, const std::string& text) {
    // Each call makes a new form; assigning it to the unique_ptr destroys any wait window already
    // shown.
    FForm = std::make_unique<TAllgAnzeigeForm>(FOwner);
    FForm->setWindowTitle(AnsiZuQString(titel));
    FForm->LabelMitte->setText(AnsiZuQString(text));
    FForm->show();
    // Handles pending events so the window is drawn before control goes back to the caller.
    QApplication::processEvents();
}

void TBildfahrplanWarteFenster::TextSetzen(const std::string& text) {
    // Does nothing before Zeigen or after Schliessen, when no form exists.
    if (FForm) FForm->LabelMitte->setText(AnsiZuQString(text));
}

void TBildfahrplanWarteFenster::Schliessen() {
    FForm.reset();
}

TBildfahrplanDruckFensterQt::TBildfahrplanDruckFensterQt(QWidget* owner) : FOwner(owner) {}

TBildfahrplanDruckFensterQt::~TBildfahrplanDruckFensterQt() = default;

TDruckAusgabe& TBildfahrplanDruckFensterQt::Drucker() {
    return EnhPrinter();
}

bool TBildfahrplanDruckFensterQt::DruckerWaehlen() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Drucken;
    anfrage.Daten = EnhPrinter().Printer;
    // True only when the modal request ends with mrOk; any other result counts as cancelled.
    return ModalAusfuehren(anfrage) == mrOk;
}

TDruckFortschritt& TBildfahrplanDruckFensterQt::FortschrittOeffnen() {
    FFortschritt = std::make_unique<TDBDruckForm>(FOwner);
    FormBildschirmMitte(FFortschritt.get());
    FFortschritt->show();
    // The reference stays valid until FortschrittSchliessen, a later FortschrittOeffnen or the
    // destruction of this object.
    return *FFortschritt;
}

void TBildfahrplanDruckFensterQt::FortschrittSchliessen() {
    FFortschritt.reset();
}

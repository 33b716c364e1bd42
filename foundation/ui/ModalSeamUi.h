#pragma once
// The program's handler of the modal seam: shows the real windows.
#include <QtCore/QString>

#include "foundation/system/ModalSeam.h"

// Answers one request with a real window.
int ModalMitFenster(TModalAnfrage& anfrage);

// Installs ModalMitFenster as the handler of the seam; the program calls it once at start.
void ModalSeamUiInstallieren();

// The folder of the PDF file last chosen in a print dialog of this run (empty before the first): the print
// dialog proposes each job's file there. A test that prints through the real dialog sets it back.
QString LetzterDruckordner();
void LetzterDruckordnerSetzen(const QString& ordner);

#pragma once
// The program's handler of the modal seam: shows the real windows.
#include <QtCore/QString>
#include <string>

#include "foundation/system/ModalSeam.h"

// Answers one request with a real window.
int ModalMitFenster(TModalAnfrage& anfrage);

// Shows a notice of logic that waits (HinweisZeigen) as the short notice over the active window; an empty
// text takes it away. The user's input waits meanwhile, as in the wait it accompanies.
void HinweisMitFenster(const std::string& text);

// Installs ModalMitFenster and HinweisMitFenster as the handlers of the seam; the program calls it once at
// start.
void ModalSeamUiInstallieren();

// The folder of the PDF file last chosen in a print dialog (empty before the first): the print dialog
// proposes each job's file there. A test that prints through the real dialog sets it back.
QString LetzterDruckordner();
void LetzterDruckordnerSetzen(const QString& ordner);
// Keeps that folder in a setting (a path in Windows-1252), so that it outlasts the run: read from it when a
// dialog proposes a file, written into it when the folder changes. The setting must live until it is
// unbound with nullptr; unbound, the folder lasts for the run.
void DruckordnerBinden(std::string* einstellung);

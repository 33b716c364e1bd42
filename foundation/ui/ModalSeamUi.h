#pragma once
// The program's handler of the modal seam: shows the real windows.
#include "foundation/system/ModalSeam.h"

// Answers one request with a real window.
int ModalMitFenster(TModalAnfrage& anfrage);

// Installs ModalMitFenster as the handler of the seam; the program calls it once at start.
void ModalSeamUiInstallieren();

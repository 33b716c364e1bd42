#pragma once
// Fills the shell's slots of the fare windows (shell/ui/TarifFensterDienste.h) that this library serves:
// the ticket assistant and the tariff-point window. The program calls it at start.
void TarifFensterAnmelden();

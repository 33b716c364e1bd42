#pragma once
// Fills the shell's slots of the fare windows (shell/ui/dienste/TarifFensterDienste.h) and the main window's
// fare commands (shell/ui/dienste/HauptfensterDienste.h) that this library serves: the ticket assistant, the
// tariff-point window, the season-ticket advice, the distance statistics, the operator information, the
// ticket overview and the ticket machine. The program calls it at start.
void TarifFensterAnmelden();

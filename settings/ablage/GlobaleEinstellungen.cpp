/*
 * Defines the global settings pointers. Each stays nullptr until the global objects are created,
 * so code that runs earlier finds null.
 */
#include "settings/ablage/GlobaleEinstellungen.h"

TQuoradaEinstellungen* QuoradaEinstellungen = nullptr;
TDesktopEinstellungen* DesktopEinstellungen = nullptr;
TGrundEinstellungen* GrundEinstellungen = nullptr;
TErweiterteEinstellungen* ErweiterteEinstellungen = nullptr;
TEditorEinstellungen* EditorEinstellungen = nullptr;
TBPVEinstellungen* BPVEinstellungen = nullptr;
TDINOEinstellungen* DINOEinstellungen = nullptr;
TKursGlobalEinstellungen* KursGlobalEinstellungen = nullptr;

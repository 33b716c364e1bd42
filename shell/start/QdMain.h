#pragma once
// The start and end of the main program's settings, and the check of the stored settings when the main
// window is first shown. The settings are the whole settings aggregate, kept in the user's settings store
// under "Software\" + ProgrammTitel + "\Quorada 5\".
class TQuoradaEinstellungen;

// Module start: every setting to its default, then the stored settings read.
void QdMainStart(TQuoradaEinstellungen& einstellungen);
// Module end: the settings written back unless EinstellungenNichtSichern is set.
void QdMainEnde(TQuoradaEinstellungen& einstellungen);

// The first showing of the main window: when the stored integrity flag is not 1, the error message, all
// settings reset to their defaults, and the warning to restart. True when the settings were reset.
bool EinstellungenIntegritaetPruefen(TQuoradaEinstellungen& einstellungen);

// The two messages of the check.
extern const char* const IntegritaetFehlerText;
extern const char* const IntegritaetNeustartText;

#pragma once
// The start and end of the main program's settings, and the check of the stored settings when the main
// window is first shown. The settings are reached through TQdMainEinstellungen: the parts the main window
// reads and the three operations of the whole settings (reset to defaults, read from and write to the
// user's settings store).
#include <functional>

class TDesktopEinstellungen;
class TGrundEinstellungen;
class TErweiterteEinstellungen;

struct TQdMainEinstellungen {
    TDesktopEinstellungen* Desktop = nullptr;
    TGrundEinstellungen* Grund = nullptr;
    TErweiterteEinstellungen* Erweitert = nullptr;
    std::function<void()> SetDefaults;
    std::function<void()> LoadFromRegistry;
    std::function<void()> SaveToRegistry;
};

// Module start: every setting to its default, then the stored settings read.
void QdMainStart(const TQdMainEinstellungen& einstellungen);
// Module end: the settings written back unless EinstellungenNichtSichern is set.
void QdMainEnde(const TQdMainEinstellungen& einstellungen);

// The first showing of the main window: when the stored integrity flag is not 1, the error message, all
// settings reset to their defaults, and the warning to restart. True when the settings were reset.
bool EinstellungenIntegritaetPruefen(const TQdMainEinstellungen& einstellungen);

// The two messages of the check.
extern const char* const IntegritaetFehlerText;
extern const char* const IntegritaetNeustartText;

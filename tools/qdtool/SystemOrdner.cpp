/*
 * Resolves a system folder to an absolute, normalized path ending in a backslash and appends the
 * sub-folder names of freshly defaulted extended settings, so the global settings are not
 * consulted.
 */
#include "tools/qdtool/SystemOrdner.h"

#include <filesystem>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "settings/programm/ErweiterteEinstellungen.h"

void OrdnerMussExistieren(const std::string& ordner) {
    if (!VerzeichnisExistiert(ordner)) throw EInOutError(ordner, "Der Ordner existiert nicht.");
}

TSystemOrdner SystemOrdner(const std::string& ordner) {
    OrdnerMussExistieren(ordner);
    std::error_code ec;
    const std::filesystem::path voll = std::filesystem::absolute(DateiPfad(ordner), ec);
    TSystemOrdner s;
    // If the absolute path cannot be made, the folder text is kept as given; for example "sys"
    // becomes "sys\".
    s.Ordner = ec ? ordner : PfadZuText(voll.lexically_normal());
    if (s.Ordner.empty() || s.Ordner.back() != '\\') s.Ordner += '\\';
    TErweiterteEinstellungen einstellungen;
    einstellungen.SetDefaults();
    s.Listen = s.Ordner + einstellungen.LSTPath;
    s.Daten = s.Ordner + einstellungen.DATPath;
    s.Plaene = s.Ordner + einstellungen.LFPPath;
    s.Tabellen = s.Ordner + einstellungen.TABPath;
    s.Strassen = s.Ordner + einstellungen.STRPath;
    return s;
}

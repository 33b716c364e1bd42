#include "foundation/druck/ProgrammSchriften.h"

#include <algorithm>

#include "foundation/druck/SchriftNamen.h"
#include "foundation/druck/TmpFont.h"

namespace {

// Installs one font; returns why it is not installed although its file is there (empty otherwise).
std::string Installieren(TTmpFont& schrift, const std::string& datei, const std::string& fot,
                         const std::string& familie, bool neuErstellen) {
    schrift.Install(datei, fot, neuErstellen);
    if (!schrift.Installed) return schrift.Ladefehler;
    const auto& familien = schrift.Familien();
    if (std::find(familien.begin(), familien.end(), familie) != familien.end()) return {};
    // Another font under the program's file name would draw wrong glyphs for every symbol.
    schrift.Remove();
    return "enthält nicht die Schrift \"" + familie + "\"";
}

}  // namespace

std::string ProgrammSchriftenInstallieren(const std::string& programmordner, TTmpFont& symbole,
                                          TTmpFont& symbole2, TTmpFont& zeichen, bool neuErstellen) {
    struct TSchriftDatei {
        TTmpFont& Schrift;
        const char* Name;
        const char* Familie;
    };
    const TSchriftDatei dateien[] = {
        {symbole, "OPNVSY", SymbolSchriftName},
        {symbole2, "OPNVSY2", SymbolSchrift2Name},
        {zeichen, "QDZEICH", ZeichenSchriftName},
    };
    std::string meldung;
    for (const TSchriftDatei& d : dateien) {
        const std::string datei = programmordner + "SYSTEM\\" + d.Name + ".TTF";
        const std::string grund = Installieren(
            d.Schrift, datei, programmordner + "SYSTEM\\" + d.Name + ".FOT", d.Familie, neuErstellen);
        if (!grund.empty()) meldung += "Die Schriftdatei " + datei + " " + grund + ".\r";
    }
    if (!meldung.empty()) meldung += "Statt der Symbole werden Ersatztexte angezeigt.";
    return meldung;
}

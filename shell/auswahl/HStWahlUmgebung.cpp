/*
 * Holds the single global chooser environment and fills it. The constructor sets the edition texts
 * from default version data. HStWahlUmgebungAnbinden later points it at the global stop list,
 * transfer nodes, settings, city map and version data, and stores the missing-file flags worked
 * out by KategorieDateienPruefen. While no basic settings are bound, the accessors give no
 * favourites and no home stop and report every category as ticked.
 */
#include "shell/auswahl/HStWahlUmgebung.h"

#include <filesystem>

#include "foundation/system/Pfade.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/auswahl/StrassenEditData.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/TarifgebietCodes.h"

THStWahlUmgebung HStWahlUmgebung;

THStWahlUmgebung::THStWahlUmgebung() {
    EditionTexteSetzen(TVersionsdaten());
}

void THStWahlUmgebung::EditionTexteSetzen(const TVersionsdaten& version) {
    // An empty home town in the version data falls back to KreisName(1).
    Heimatort = version.Heimatort.empty() ? KreisName(1) : version.Heimatort;
    Bezirkskuerzel = version.Kreiskuerzel;
}

TMeineHaltestellen* THStWahlUmgebung::Favoriten() const {
    return Grund ? &Grund->HaltestellenFavoriten : nullptr;
}

std::int32_t* THStWahlUmgebung::HaltestelleHier() const {
    return Grund ? &Grund->HaltestelleHier : nullptr;
}

bool THStWahlUmgebung::HStWahlMitVXStrassen() const {
    return !Grund || Grund->HStWahlMitVXStrassen;
}

bool THStWahlUmgebung::HStWahlMitUmlStrassen() const {
    return !Grund || Grund->HStWahlMitUmlStrassen;
}

bool THStWahlUmgebung::HStWahlMitEinrichtungen() const {
    return !Grund || Grund->HStWahlMitEinrichtungen;
}

void HStWahlUmgebungAnbinden(const std::array<bool, 10>& kategorieDateiFehlt) {
    HStWahlUmgebung.Haltestellen = Haltestellen;
    HStWahlUmgebung.Umsteigeknoten = Umsteigeknoten;
    HStWahlUmgebung.Grund = GrundEinstellungen;
    HStWahlUmgebung.KategorieDateiFehlt = kategorieDateiFehlt;
    HStWahlUmgebung.Stadtplan = QuoradaEinstellungen ? &QuoradaEinstellungen->Stadtplan() : nullptr;
    HStWahlUmgebung.EditionTexteSetzen(Versionsdaten ? *Versionsdaten : TVersionsdaten());
}

void KategorieDateienPruefen(std::array<bool, 10>& fehlt) {
    for (std::size_t i = 0; i < fehlt.size(); ++i) {
        const std::string datei = KategorieDateiName(static_cast<std::int32_t>(i));
        std::error_code ec;
        // Index 0 is checked like the rest. A size query that fails sets ec and so also flags the
        // file.
        fehlt[i] = datei.empty() || !DateiExistiert(datei) ||
                   std::filesystem::file_size(DateiPfad(datei), ec) == 0 || ec;
    }
}

#pragma once
// The route tariff ("Streckentarifierung") of a route's tariff points: the texts of the 21 columns of the
// tariff-point window, and the printout TTarifPunkteAusdruck, a table with one row per point in which a
// value shared by consecutive points is written once per run and joined by lines.
#include <array>
#include <string>
#include <vector>

#include "fares/TarifPunkte.h"
#include "foundation/druck/DruckObjekte.h"

class THaltestellen;

inline constexpr int TarifpunkteSpalten = 21;

// Width (screen pixels at 96 dpi) and header of each column of the window's table.
extern const std::array<int, TarifpunkteSpalten> TarifpunkteSpaltenBreiten;
extern const std::array<const char*, TarifpunkteSpalten> TarifpunkteSpaltenKoepfe;

// The cell texts of every point, one row of 21 texts per point (column 0 the row number). The part routes
// in columns 4 and 5 keep a number that continues from the row above in its column.
std::vector<std::array<std::string, TarifpunkteSpalten>> TarifpunkteZeilen(const TTarifPunkte& punkte,
                                                                           const THaltestellen& haltestellen);

// The point is the fare-stage pseudo stop put between two stops.
bool IstZahlgrenzenPunkt(const TTarifPunkte& punkte, int i);

class TTarifPunkteAusdruck : public TDruckObjekt {
public:
    TTarifPunkte Punkte;
    // The stop names; nullptr: the global stop list.
    const THaltestellen* Haltestellen = nullptr;

    void KennungBerechnen() override;
    void Drucken(TPrintData& druck, bool istLetztes) override;
};

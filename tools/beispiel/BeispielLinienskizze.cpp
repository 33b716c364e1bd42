#include "tools/beispiel/BeispielLinienskizze.h"

#include <cstdint>
#include <vector>

#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Dateien.h"
#include "timetable/haltestellen/HaltestellenKoordinaten.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielSystem.h"

namespace {

// These numbers appear both in the route record and as coordinate records below, so both places
// must use the same constants.
constexpr std::int32_t StutzpunktWestRabenwald = 9000001;
constexpr std::int32_t StutzpunktHeidekrugSued = 9000002;

}  // namespace

void LinienskizzenDatenSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz) {
    GanzeDateiSchreiben(ziel.Daten + "LSkBESCHR.TXT",
                        "% Kreiskennzeichen und Ortsnamen des grafischen Linienverlaufs\r\n"
                        "XKOOR;YKOOR;SIZEM;MINSIZEPT;MAXSIZEPT;FARBE;TEXT\r\n"
                        "3562400;5931300;400;10;140;7;Rabenwald\r\n"
                        "3555500;5935000;1500;10;140;7;RWL\r\n"
                        "3543500;5927500;1500;10;140;7;OSM\r\n");
    GanzeDateiSchreiben(ziel.Daten + "MARLBECK.TXT",
                        "% Stadtgrenze Rabenwald\r\n"
                        "3560600,5929300\r\n3563900,5929100\r\n3564200,5931800\r\n3563900,5933300\r\n"
                        "3561000,5932800\r\n3560600,5929300\r\n"
                        "0,0\r\n"
                        "% Großraum Rabenwalder Land\r\n"
                        "3538500,5924500\r\n3569500,5924000\r\n3570000,5935000\r\n3552000,5939500\r\n"
                        "3538500,5931000\r\n3538500,5924500\r\n");

    // Line 510 leaves Rabenwald at Brückenstraße westwards along the river before it turns north to Heidekrug.
    const std::vector<std::int32_t> punkte = {netz.Nummer("Rabenwald Brückenstraße"), StutzpunktWestRabenwald,
                                              StutzpunktHeidekrugSued, netz.Nummer("Heidekrug")};
    std::string strecken;
    const std::string linien = "510";
    // Record layout: one byte holding the length of the line-name string, the string itself, a
    // 32-bit point count, then each point number as 32 bits; the single length byte limits the
    // string to 255 characters.
    strecken += static_cast<char>(linien.size());
    strecken += linien;
    LeInt32Anhaengen(strecken, static_cast<std::int32_t>(punkte.size()));
    // The route starts and ends at real stop numbers looked up by name, so the network must
    // contain both stops or Nummer throws.
    for (std::int32_t p : punkte) LeInt32Anhaengen(strecken, p);
    GanzeDateiSchreiben(ziel.Daten + "StutzPkt.dat", strecken);

    // Appending to the file's existing contents keeps every earlier record; running this twice
    // would add the three records twice.
    std::string koordinaten = GanzeDateiLesen(ziel.Daten + "HStKoor.dat");
    koordinaten += HStKoor::Datensatz(StutzpunktWestRabenwald, 3560300, 5930450);
    koordinaten += HStKoor::Datensatz(StutzpunktHeidekrugSued, 3559200, 5931500);
    // The railway stops at Rabenwald Hbf on the far side of the station building.
    koordinaten += HStKoor::Datensatz(-netz.Nummer("Rabenwald Hbf"), 3561760, 5930520);
    GanzeDateiSchreiben(ziel.Daten + "HStKoor.dat", koordinaten);
}

/*
 * Builds the street folder's district list and four street files from the sample network. TRaster
 * indexes the placed stops by cell so that each record can list its nearby stops with walking
 * minutes. StadtteileBilden derives the district lines, each town's centre stop and the line
 * numbers of its quarters. Eintrag fills one record from these. StrassenSchreiben writes
 * STTEILE.TXT first, collects streets and hospitals in one pass over the stops and town centres
 * and own destinations in passes over the towns, then writes each list through StrDateiSchreiben.
 */
#include "tools/beispiel/BeispielStrassen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "foundation/system/Dateien.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/TextHelfer.h"
#include "timetable/haltestellen/Strassen.h"
#include "tools/beispiel/BeispielNetz.h"

namespace {

// The stops of the network in square cells of the walking radius, so that the nearby stops of a point are
// found in its cell and the eight around it.
class TRaster {
public:
    // Entry 0 is skipped, as are stops with a negative coordinate, without a name, or whose name
    // starts with '^'; none of these can become a nearby stop. The cell is integer division by the
    // radius, e.g. X 2500, Y 900 with radius 1000 gives cell (2, 0).
    explicit TRaster(const TBeispielNetz& netz) : FNetz(netz) {
        for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
            const TBeispielHaltestelle& h = netz.Haltestellen[nr];
            if (h.X < 0 || h.Y < 0 || h.Name.empty() || h.Name[0] == '^') continue;
            FZellen[{h.X / StrassenUmkreis, h.Y / StrassenUmkreis}].push_back(static_cast<int>(nr));
        }
    }

    // Up to six stops within the radius of the point, nearest first (equal distances by number).
    std::vector<TStrDatensatz::THaltestellenPlatz> Nahe(std::int32_t x, std::int32_t y) const {
        // Cells are as wide as the radius, so every stop within the radius lies in the 3x3 block
        // around the point's cell; the distance check below drops the block's stops that are
        // farther away.
        std::vector<std::pair<double, int>> gefunden;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                auto it = FZellen.find({x / StrassenUmkreis + dx, y / StrassenUmkreis + dy});
                if (it == FZellen.end()) continue;
                for (int nr : it->second) {
                    const TBeispielHaltestelle& h = FNetz.Haltestellen[static_cast<std::size_t>(nr)];
                    const double abstand =
                        std::hypot(static_cast<double>(h.X - x), static_cast<double>(h.Y - y));
                    if (abstand <= StrassenUmkreis) gefunden.emplace_back(abstand, nr);
                }
            }
        }
        // Pairs sort by distance first, then by stop number, which gives the tie rule.
        std::sort(gefunden.begin(), gefunden.end());
        std::vector<TStrDatensatz::THaltestellenPlatz> plaetze;
        for (const auto& [abstand, nr] : gefunden) {
            // Stops once the record's StrHaltestellenPlaetze places are full.
            if (plaetze.size() == static_cast<std::size_t>(StrHaltestellenPlaetze)) break;
            // One minute plus the walk rounded up, e.g. 500 m gives 1 + ceil(6.25) = 8 minutes; a
            // stop exactly at the point still gets 1.
            const auto minuten = static_cast<std::int16_t>(1 + std::ceil(abstand / GehMeterJeMinute));
            plaetze.push_back({nr, minuten});
        }
        return plaetze;
    }

private:
    const TBeispielNetz& FNetz;
    std::map<std::pair<int, int>, std::vector<int>> FZellen;
};

// Districts: the towns are lines 1..n of STTEILE.TXT, the quarters follow.
struct TStadtteile {
    std::vector<std::string> Zeilen;
    std::vector<int> Nord, Sued;  // by town: line of the quarter, 0 when the town has none
    std::vector<const TBeispielHaltestelle*> Zentrum;  // by town: its first stop
};

TStadtteile StadtteileBilden(const TBeispielNetz& netz) {
    TStadtteile t;
    t.Zeilen = netz.Orte;
    const std::size_t orte = netz.Orte.size();
    t.Nord.assign(orte, 0);
    t.Sued.assign(orte, 0);
    t.Zentrum.assign(orte, nullptr);
    std::vector<int> anzahl(orte, 0);
    for (const TBeispielHaltestelle& h : netz.Haltestellen) {
        if (h.Ort < 0) continue;
        const auto ort = static_cast<std::size_t>(h.Ort);
        ++anzahl[ort];
        if (!t.Zentrum[ort]) t.Zentrum[ort] = &h;
    }
    for (std::size_t o = 0; o < orte; ++o) {
        if (anzahl[o] < 8) continue;
        t.Zeilen.push_back(netz.Orte[o] + "-Nord");
        t.Nord[o] = static_cast<int>(t.Zeilen.size());
        t.Zeilen.push_back(netz.Orte[o] + "-Süd");
        t.Sued[o] = static_cast<int>(t.Zeilen.size());
    }
    return t;
}

// The remainder lies in 0..89999, so the code always has five digits: town 0 gives 99901, town 1
// gives 99904, and town 33 wraps to 89901 + 99 = 90000 % 90000 = 0, giving 10000.
std::string Postleitzahl(int ort) {
    return std::to_string(10000 + (89901 + 3 * ort) % 90000);
}

// Uses the town number modulo 100, so towns 5 and 105 share a code.
std::string Polizeikennung(int ort) {
    return "P" + ZweiStellig(ort % 100);
}

// Name and address are cut to StrNamenLaenge before conversion to the DOS code page. The districts
// are the town's line (ort + 1) and the quarter line (0 when none), with the other two slots 0.
// The nearby stops fill the front of the record's fixed array; unused places keep their default
// values.
TStrDatensatz Eintrag(const std::string& name, const std::string& anschrift, int ort, int viertel,
                      std::int32_t x, std::int32_t y, const TRaster& raster) {
    TStrDatensatz satz;
    satz.Name = AnsiZuOem(name.substr(0, StrNamenLaenge));
    satz.Anschrift = AnsiZuOem(anschrift.substr(0, StrNamenLaenge));
    satz.PLZ = Postleitzahl(ort);
    satz.Stadtteile = {ort + 1, viertel, 0, 0};
    satz.Polizei = AnsiZuOem(Polizeikennung(ort));
    satz.X = x;
    satz.Y = y;
    const auto nahe = raster.Nahe(x, y);
    std::copy(nahe.begin(), nahe.end(), satz.Haltestellen.begin());
    return satz;
}

}  // namespace

void StrassenSchreiben(const std::string& strassenOrdner, const TBeispielNetz& netz) {
    const TRaster raster(netz);
    const TStadtteile stadtteile = StadtteileBilden(netz);

    std::string zeilen;
    for (const std::string& z : stadtteile.Zeilen) zeilen += z + "\r\n";
    // Lines end in CRLF, and district n is line n of this file, matching the numbers stored in the
    // records.
    GanzeDateiSchreiben(strassenOrdner + "STTEILE.TXT", zeilen);

    std::vector<TStrDatensatz> strassen, krankenhaeuser, orte, eigene;
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        if (h.Ort < 0 || h.X < 0 || h.Y < 0) continue;
        const auto o = static_cast<std::size_t>(h.Ort);
        const std::string& ort = netz.Orte[o];
        const TBeispielHaltestelle* zentrum = stadtteile.Zentrum[o];
        // Stops at or north of the centre's Y get the northern quarter, all others the southern
        // one; for a town without quarters both values are 0.
        const int viertel = zentrum && h.Y >= zentrum->Y ? stadtteile.Nord[o] : stadtteile.Sued[o];
        // Only a name that is the town name, a space and something more yields a street: stop 7
        // "Rabenwald Schillerstraße" gives "Rabenwald, Schillerstraße" at "Schillerstraße 8" (1 +
        // 7 % 40), placed 60 m east and 40 m north of the stop.
        if (h.Name.size() > ort.size() + 1 && h.Name.compare(0, ort.size() + 1, ort + " ") == 0) {
            const std::string teil = h.Name.substr(ort.size() + 1);
            const std::string hausnummer = std::to_string(1 + static_cast<int>(nr) % 40);
            strassen.push_back(Eintrag(ort + ", " + teil, teil + " " + hausnummer, h.Ort, viertel, h.X + 60,
                                       h.Y + 40, raster));
        }
        if (h.Name.find("Krankenhaus") != std::string::npos) {
            const std::string name = h.Langname.empty() ? h.Name : h.Langname;
            krankenhaeuser.push_back(
                Eintrag(name, "Am Krankenhaus 1", h.Ort, viertel, h.X + 30, h.Y + 90, raster));
        }
    }
    // One entry per town with a placed centre stop, with no quarter.
    for (std::size_t o = 0; o < netz.Orte.size(); ++o) {
        const TBeispielHaltestelle* zentrum = stadtteile.Zentrum[o];
        if (!zentrum || zentrum->X < 0 || zentrum->Y < 0) continue;
        orte.push_back(
            Eintrag(netz.Orte[o], "Ortsmitte", static_cast<int>(o), 0, zentrum->X, zentrum->Y, raster));
    }
    // Own destinations: a sports ground north-east and an allotment garden south-west of each town's centre
    // (in the town's quarters when it has them), and one place whose name needs the DOS code page.
    for (std::size_t o = 0; o < netz.Orte.size() && eigene.size() < 6; ++o) {
        // The loop condition is checked before each town and each town adds two entries, so at
        // most three towns contribute and the list never exceeds 6 entries.
        const TBeispielHaltestelle* zentrum = stadtteile.Zentrum[o];
        if (!zentrum || zentrum->X < 0 || zentrum->Y < 0) continue;
        const int ort = static_cast<int>(o);
        eigene.push_back(Eintrag("Sportplatz " + netz.Orte[o], "Am Sportplatz 2", ort, stadtteile.Nord[o],
                                 zentrum->X + 350, zentrum->Y + 420, raster));
        eigene.push_back(Eintrag("Kleingärten " + netz.Orte[o] + "-Süd", "Gartenweg 14", ort,
                                 stadtteile.Sued[o], zentrum->X - 300, zentrum->Y - 380, raster));
    }
    // Each list goes to its own file; the header names which stem number belongs to which file.
    StrDateiSchreiben(strassenOrdner + StrDateiStamm(2) + ".STR", StrFormatKennung, strassen);
    StrDateiSchreiben(strassenOrdner + StrDateiStamm(4) + ".STR", StrFormatKennung, krankenhaeuser);
    StrDateiSchreiben(strassenOrdner + StrDateiStamm(8) + ".STR", StrFormatKennung, eigene);
    StrDateiSchreiben(strassenOrdner + StrDateiStamm(9) + ".STR", StrFormatKennung, orte);
}

#pragma once
// The route column of a stop timetable: the stops that follow the timetable's stop, in order, with the
// running minutes and, per route way, whether the way serves a stop (1), passes it (2), marks a fare
// boundary there (3) or ends a trip type there (its letter, 'A'..'n'). Beside them the fare text, the
// tariff zones and rings of each stop.
//
// The route ways come from the trip types of the timetable (the build makes them): every type that is
// no prefix of a longer one opens a way; the shorter types that follow the same stops end on that way.
// The drawing shortens a copy of the column to the rows that fit and asks for the widths of its columns.
//
// The fingerprints (Kennung) are fixed formats: differential printing stores and compares them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"

class TGesamtfahrplan;
class THaltestellen;
class TLinienPlan;
class TTarifPunkte;
class TUmsteigeknoten;

constexpr int MaxLinienwege = 30;
// Values of Linienweg besides the letters.
constexpr std::int32_t LinienwegBedient = 1;
constexpr std::int32_t LinienwegDurchfahrt = 2;
constexpr std::int32_t LinienwegTarifgrenze = 3;
// A trip type's letter code ('A'..'n').
constexpr bool IstKennbuchstabe(std::int32_t wert) {
    return wert >= 65 && wert <= 110;
}

class TKolonnenzeile {
public:
    using TWegWerte = std::array<std::int32_t, MaxLinienwege + 1>;  // index 1..30; 0 unused

    TKolonnenzeile();
    virtual ~TKolonnenzeile() = default;
    void Assign(const TKolonnenzeile& andere) { *this = andere; }
    // "KZ" + "LW" + the non-zero way values + "MP"/"TRFGRZ"/"H" stop + "FZ" running minutes of the ways
    // that run + "PB" fare text + "TZ" zones + "RG" rings.
    std::string Kennung(const THaltestellen* haltestellen) const;

    // The way serves the row (1 or a letter).
    bool Bedient(int weg) const {
        return Linienweg[weg] == LinienwegBedient || IstKennbuchstabe(Linienweg[weg]);
    }

    TWegWerte Linienweg{};
    bool Endpunkt = false;
    TWegWerte LuckeVor{};
    TWegWerte LuckeNach{};
    std::int32_t HStNummer = 0;
    std::int32_t HStFlags = 0;
    std::int32_t HStAttribut = 0;
    TWegWerte Fahrzeit{};
    std::int32_t MinFahrzeit = 0;
    std::int32_t MaxFahrzeit = 0;
    std::string Preisangabe;
    std::int32_t TarifzonenAnzahl = 0;
    std::array<std::int32_t, 4> Tarifzonen{};
    std::int32_t TarifringeAnzahl = 0;
    std::array<std::int32_t, 4> Tarifringe{};
};

// One stop of a trip type, behind the timetable's stop.
struct TFahrtTypHalt {
    std::int32_t HSt = 0;
    std::int32_t Flags = 0;
    std::int32_t Attribut = 0;
    std::int32_t MinFahrzeit = 0;
    std::int32_t MaxFahrzeit = 0;
};

// A trip type: its letter and its stops after the timetable's stop.
struct TFahrtTyp {
    char Buchstabe = 'A';
    std::vector<TFahrtTypHalt> Halte;

    // This type's stops (number and attribute) begin the other's.
    bool IstPrafixVon(const TFahrtTyp& andere) const;
};

// What the warning about too many route ways names, and whether the build has shown it already.
struct TLinienwegeWarnung {
    std::int32_t Layout = 6;
    bool Statistik = false;  // statistics runs show no message
    std::string Linie;
    std::string Richtung;
    std::string Haltestelle;
    bool Gezeigt = false;
};

// What the fare texts, zones and rings of the column are computed from.
struct TKolonnenTarifDaten {
    std::int32_t HSt = 0;          // the timetable's stop, where every path begins
    std::string LinieMitRichtung;  // the line segment of the tariff points
    std::string AnzeigeLinie;
    std::uint8_t VMittel = 0;
    std::int32_t Layout = 6;
    bool Preisstufen = true;      // fare texts
    bool Tarifzonen = true;       // zones and rings (not in layouts 5 and 6)
    std::int32_t Zahlgrenze = 0;  // the fare-boundary stop (THaltestellen::ErsteZahlgrenze)
    // The fare text of a path's tariff points; empty: no text. KolonnenPreisText (PreisangabeText.h)
    // gives the text of the settings' kind of fare data.
    std::function<std::string(const TTarifPunkte& punkte)> PreisText;
};

// What the computation gives the timetable besides the rows.
struct TKolonnenTarifErgebnis {
    std::array<std::int32_t, 4> Tarifzonen{-1, -1, -1, -1};  // of the boarding stop
    std::array<std::int32_t, 4> Tarifringe{-1, -1, -1, -1};
    bool Preisstufenunterschiede = false;  // some row's fare differs between ways ("*")
};

class TKolonne : public TMyList<TKolonnenzeile> {
public:
    // Build code of more than 30 route ways.
    static constexpr int ZuvieleLinienwege = 1;
    static constexpr const char* ZuvieleLinienwegeText = "Die Linie enthält zuviele verschiedene Linienwege.";

    void Clear() override;
    // Copies of the other's rows; nullptr leaves the column empty.
    void Assign(const TKolonne* andere);
    std::string Kennung(const THaltestellen* haltestellen) const;

    // Builds the rows and ways from the trip types (in their order; the last opens way 1). 0, or
    // ZuvieleLinienwege when a 31st way would be needed. More ways than the layout shows give one warning
    // per build (not in statistics runs).
    int LinienwegeAufbauen(const std::vector<TFahrtTyp>& typen, TLinienwegeWarnung& warnung);
    // Some row has the request-stop flag (2).
    bool HatBedarfshaltestelle() const;

    // Fare texts, zones and rings of every row from the line's tariff timetable (traffic-day type 8):
    // per way the path from the timetable's stop to the row gives tariff points; a fare text that differs
    // between ways shows "*"; fare-boundary rows (Linienweg 3) are inserted where the path crosses fare
    // stages; zones and rings are thinned at the end.
    void TarifangabenErmitteln(const TLinienPlan& tarifplan, const TKolonnenTarifDaten& daten,
                               TKolonnenTarifErgebnis& ergebnis);
    // The same with the tariff timetable of the line fetched from the store (made when missing) and
    // locked while the step runs; nothing when the store has none.
    void TarifangabenErmitteln(TGesamtfahrplan& gesamtfahrplan, const std::string& linie,
                               const TKolonnenTarifDaten& daten, TKolonnenTarifErgebnis& ergebnis);

    // Thins the zones and rings: a zone shared with the row before is kept as long as following rows
    // share it, and zones beyond it there are dropped; then each row's zones and rings stand in the
    // places of its predecessor's. The timetable's own zones and rings stand before the first row.
    void TarifzonenAusdunnen(const std::array<std::int32_t, 4>& eigeneZonen,
                             const std::array<std::int32_t, 4>& eigeneRinge);
    // Places the row's zones where the predecessor has them (count 4) and its first two rings in the
    // predecessor's order (count 2).
    static void ZeileAusrichten(TKolonnenzeile& zeile, const TKolonnenzeile& vorganger);

    // Removes rows of the lowest priority until at most max remain; the gaps are marked on the ways.
    // zusatz gives the priority a stop adds (transfer node, flag W, another name for trains); may be empty.
    // entfernt: the stops that left the column, each once, in column order.
    void Kurzen(int max, int layout, TIntegerList& entfernt,
                const std::function<int(std::int32_t hst)>& zusatz = {});
    // The highest way index with a value in the first row; 0 for an empty column.
    int AnzahlLinienwege() const;
    // (running-time width, way width) in cm.
    std::pair<double, double> SpaltenBreiten(int layout, int fahrzeitDarstellung) const;

    // Some way that serves the row has the letter there or further down.
    bool BuchstabeFolgt(std::int32_t buchstabe, int zeile) const;
    // Linienweg[1] of the last row whose Linienweg[1] is in the list; 0 when none.
    std::int32_t LetzteKennung(const TIntegerList& liste) const;
    // No later row has the row's Linienweg[1].
    bool KennungLetztmals(int zeile) const;
    // The row is not one of the last two, the next row's Linienweg[1] differs, and a row after the next
    // has the row's value again.
    bool KennungKehrtWieder(int zeile) const;
    bool HStFolgtNochmals(int zeile) const;
    bool HStKamSchon(int zeile) const;

    bool Gekurzt = false;
};

// The priority a stop adds when the column is shortened: 10 per started five lines at its transfer node's
// main stop (the stop itself when it belongs to no node), 50 for the flag W, 20 when its name for trains
// (mode 11) differs from its name for mode 1.
int KolonnenHaltestellenPrioritat(const THaltestellen& haltestellen, const TUmsteigeknoten* knoten,
                                  std::int32_t hst);

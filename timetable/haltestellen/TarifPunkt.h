#pragma once
// TTarifPunkt: the tariff data of a stop or of a point of a route - fare stage, partial routes and four
// groups of values (tariff areas, tariff zones, tariff rings, districts) - with the optional price-range
// overview that travels with it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/listen/MyList.h"
#include "timetable/grund/TarifWerte.h"

// One entry of a price-range overview: a price range reached by changing into a bus.
class TTarPktPreisbereichUbersichtUmstiegInBusPreisbereich {
public:
    void Clear();
    void Assign(const TTarPktPreisbereichUbersichtUmstiegInBusPreisbereich& quelle);

    std::int32_t Preisbereich = 0;
    std::string Bezeichnung;
    std::uint8_t Kennzeichen = 0;
};

class TTarPktPreisbereichUbersichtUmstiegInBusPreisbereiche
    : public TMyList<TTarPktPreisbereichUbersichtUmstiegInBusPreisbereich> {};

// The price-range overview of a tariff point; created on demand.
class TTarPktPreisbereichUbersichtDaten {
public:
    // 0 and no entries.
    void Clear();
    // Copies the value and every entry.
    void Assign(const TTarPktPreisbereichUbersichtDaten& quelle);

    std::int32_t Preisbereich = 0;
    TTarPktPreisbereichUbersichtUmstiegInBusPreisbereiche UmstiegInBusPreisbereiche;
};

class TTarifPunkt {
public:
    // A cleared point.
    TTarifPunkt();
    ~TTarifPunkt();
    TTarifPunkt(const TTarifPunkt&) = delete;
    TTarifPunkt& operator=(const TTarifPunkt&) = delete;

    // Numbers and Reserve 0; fare stage and partial routes -1; every group empty; the price-range overview,
    // if any, is cleared and kept.
    void Clear();
    // Copies every field; the price-range overview is copied when the source has one (created here when
    // needed) and freed when the source has none.
    void Assign(const TTarifPunkt& quelle);
    // Clear, then reads the tariff-information form "areas;districts;zones": each field a comma text of which
    // the first four items count. Area codes, district codes and zone texts that give no number are skipped;
    // each zone also brings its tariff ring, unless that ring equals the ring appended last.
    void SetText(const std::string& text);
    // Same fare stage and, group by group, the same four slot values in any order (counts not compared).
    bool TarifGleich(const TTarifPunkt& anderer) const;
    // The point put between two adjacent route points whose tariff data differ: cleared, then, when there is
    // a fare-stage stop (ErsteZahlgrenzeHSt > 0), numbered with that stop and given in each group the
    // distinct values of both points (previous slot 1, current slot 1, previous slot 2, ...), at most four;
    // the counts stay 0.
    void Verbinden(const TTarifPunkt& aktuell, const TTarifPunkt& vorher);

    // The overview, created on first use.
    TTarPktPreisbereichUbersichtDaten& PreisbereicheHolen();

    std::unique_ptr<TTarPktPreisbereichUbersichtDaten> Preisbereiche;
    std::int32_t Nummer;
    std::int32_t AnzeigeNummer;
    std::int32_t Reserve;
    std::int32_t Zahlgrenze;
    std::int32_t Teilstrecke1;
    std::int32_t Teilstrecke2;
    TTarifWerte Tarifbereiche;
    TTarifWerte Tarifzonen;
    TTarifWerte Tarifringe;
    TTarifWerte Kreise;
};

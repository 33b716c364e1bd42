#pragma once
// TTarifzonenplanDaten: what a tariff-zone plan shows - the chosen tariff zones (zone texts such as "000"
// or "301", in the order entered) and the chosen transport modes - with the fixed table of the 166 zones of
// rings A to H and the description of a zone choice for the plan's subtitle.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/listen/VerkehrsmittelListe.h"

// The zones of the fixed table in table order, ring A to H.
std::span<const std::int32_t> TarifzonenTabelle();
// The transport modes a plan may show, in the order of the choice list: 1 to 4, 6, 7, 9 to 12.
inline constexpr std::array<std::int32_t, 10> TarifzonenplanVerkehrsmittel = {1, 2, 3, 4, 6, 7, 9, 10, 11, 12};

class TTarifzonenplanDaten {
public:
    void Clear();
    void Assign(const TTarifzonenplanDaten& andere);

    // "Ring " / "Ringe " with the letters of the complete rings, then every other zone text of the list,
    // joined by ", ".
    std::string ZonenText() const;
    // Every zone of the fixed table in ring ring (1..8) is in the zone list.
    bool RingVollstaendig(int ring) const;

    TMyStringList Zonen;
    TVerkehrsmittelListe VMittel;
};

// The zone texts of every zone of the fixed table whose ring lies in von..bis, in table order, each
// followed by a blank (the ring buttons of the dialog).
std::string TarifzonenDerRinge(int von, int bis);

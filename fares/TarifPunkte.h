#pragma once
// TTarifPunkte: the fare view of one route - its tariff points (TTarifPunkt) in route order, the line
// segments that say which line carries the passenger from which point on, and the header values of the
// fare evaluation. TTarifPunkteListe holds several such lists (one per stop run of a line when the
// dynamic tariff-plan builder makes a plan, fares/DynTarifPlan.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/MyList.h"
#include "timetable/TarifPunkt.h"

class QObject;

// One line segment of a route: from point ErsterPunkt on, the passenger rides this line.
class TTarifPunktLinie {
public:
    void Assign(const TTarifPunktLinie& quelle);

    std::string Linie;         // with its direction letter
    std::string AnzeigeLinie;  // as shown
    std::uint8_t Verkehrsmittel = 0;
    std::int32_t FahrtNummer = 0;
    std::int32_t ErsterPunkt = 0;  // index of the segment's first point in the owning list
};

class TTarifPunktLinien : public TMyList<TTarifPunktLinie> {
public:
    // Empties the list, then appends a copy of every segment of the other list.
    void Assign(const TTarifPunktLinien& quelle);
};

class TTarifPunkte : public TMyList<TTarifPunkt> {
public:
    // An empty list with an empty segment list and the header values of Clear.
    TTarifPunkte();

    // Frees the points and the segments; header values back to their empty values.
    void Clear() override;

    // Empties the list, then appends a copy (TTarifPunkt::Assign) of every point of the source in order,
    // copies the segments and the header values. The source is unchanged.
    void Assign(const TTarifPunkte& quelle);

    // A value group of a tariff point (count and four slots).
    using TWerteGruppe = decltype(TTarifPunkt::Tarifzonen);

    // The orders of the four slots that the alignment tries, in this sequence: entry k of an order names
    // the source slot (0-based) of slot k.
    using TSlotOrdnung = std::array<std::uint8_t, 4>;
    static constexpr std::array<TSlotOrdnung, 24> SlotOrdnungen = {{
        {0, 1, 2, 3}, {1, 0, 2, 3}, {0, 2, 1, 3}, {1, 2, 0, 3}, {2, 0, 1, 3}, {2, 1, 0, 3},
        {0, 1, 3, 2}, {1, 0, 3, 2}, {0, 2, 3, 1}, {1, 2, 3, 0}, {2, 0, 3, 1}, {2, 1, 3, 0},
        {0, 3, 1, 2}, {1, 3, 0, 2}, {0, 3, 2, 1}, {1, 3, 2, 0}, {2, 3, 0, 1}, {2, 3, 1, 0},
        {3, 0, 1, 2}, {3, 1, 0, 2}, {3, 0, 2, 1}, {3, 1, 2, 0}, {3, 2, 0, 1}, {3, 2, 1, 0},
    }};

    // For every point from the second on, in order, and for each of its groups zones, rings and districts
    // (not the areas): the first slot order in which no value other than -1 stands in another slot than the
    // equal value of the (already aligned) point before; the last order when none fits. The group's count
    // then becomes the number of the last slot holding a value other than -1 (unchanged when all are -1).
    void SpaltenAusrichten();

    // One group of a point aligned to the same group of the point before (see SpaltenAusrichten).
    static void GruppeAusrichten(TWerteGruppe& gruppe, const TWerteGruppe& vorher);

    TTarifPunktLinien Linien;            // the line segments, in the order they were added
    std::int32_t Tarifart = 0;           // 8 or 9: the data-plan type the points come from
    std::int32_t Abfahrtszeit = -1;      // hhmm at the first point
    std::int32_t Ankunftszeit = -1;      // hhmm at the last point (may exceed 2400)
    std::int32_t Verkehrstagart = 0;     // 1 Mon-Fri, 2 Saturday, 3 Sunday
    std::string Fahrplanperiode;         // timetable-period key of the tariff data
    QObject* Besitzerfenster = nullptr;  // window of the zone search's wait window; not owned

private:
    void KopfLeeren();
};

// Several tariff-point lists (owned).
class TTarifPunkteListe : public TMyList<TTarifPunkte> {
public:
    // The last list; nullptr when the list is empty.
    TTarifPunkte* Last() const;
};

#pragma once
// TTarifPunkte: the fare view of one route - its tariff points (TTarifPunkt) in route order, the line
// segments that say which line carries the passenger from which point on, and the header values of the
// fare evaluation. Everything the system says about the zone and ring tariff is computed from such a list:
// the fare level of a single ticket, the zones and rings of season and pupils' tickets, the fare column of
// stop timetables. TTarifPunkteListe holds several such lists (one per stop run of a line when the
// dynamic tariff-plan builder makes a plan, fares/DynTarifPlan.h).
//
// The members are implemented by topic: TarifPunkte.cpp (the list, its segments and the point queries),
// TarifPunkteAusTarifplan.cpp (a leg's points from a line's tariff plan), TarifPunkteRegeln.cpp (the
// fare-level rules) and TarifPunkteSuche.cpp (the zone and ring searches and the pupils' ticket code).
//
// A point's stop is TTarifPunkt::Nummer (the plan's first stop-number column), its shown stop
// AnzeigeNummer (the second), and Reserve carries the bold flag of the plan row. Points between stops carry
// the fare-stage pseudo stop (ErsteZahlgrenzeHSt).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fares/Teilstrecken.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"
#include "timetable/haltestellen/TarifPunkt.h"

class QObject;
class TLinienPlan;
class TTarifzonenKombinationen;

// One line segment of a route: from point ErsterPunkt on, the passenger rides this line.
class TTarifPunktLinie {
public:
    // Copies every field, the part routes too.
    void Assign(const TTarifPunktLinie& quelle);

    std::string Linie;         // with its direction letter
    std::string AnzeigeLinie;  // as shown
    std::uint8_t Verkehrsmittel = 0;  // transport mode of the leg (7 fast bus, 14 footpath)
    std::int32_t FahrtNummer = 0;
    std::int32_t ErsterPunkt = 0;  // index of the segment's first point in the owning list
    THStTeilstrecken Teilstrecken;  // the tariff route the leg was found in; empty when none was given
};

class TTarifPunktLinien : public TMyList<TTarifPunktLinie> {
public:
    // Empties the list, then appends a copy of every segment of the other list.
    void Assign(const TTarifPunktLinien& quelle);
    // Some segment has this transport mode.
    bool HatVerkehrsmittel(int verkehrsmittel) const;
};

// Rail-like for the fare: the line's transport mode is 1 to 4 or 14, or the line (without its direction
// letter) is one of the rail lines with bus-like numbers 901 to 904, 911 to 913, 915, 921 and 922.
bool IstSchienenlinie(const std::string& linie);

class TTarifPunkte : public TMyList<TTarifPunkt> {
public:
    // An empty list with an empty segment list and the header values of Clear.
    TTarifPunkte();

    // Frees the points and the segments; header values back to their empty values.
    void Clear() override;

    // Empties the list, then appends a copy (TTarifPunkt::Assign) of every point of the source in order,
    // copies the segments and the header values. The source is unchanged.
    void Assign(const TTarifPunkte& quelle);

    // ---- segments ----

    // Appends a segment; an empty display line gives the line without its direction letter, no part routes
    // an empty part-route object (else a copy).
    void LinieHinzufugen(const std::string& linie, const std::string& anzeigeLinie,
                         std::uint8_t verkehrsmittel, std::int32_t fahrtNummer, std::int32_t ersterPunkt,
                         const THStTeilstrecken* teilstrecken);
    // The segment that covers point i: the last one (searching from the end) whose first point is i or
    // less; nullptr when there is none.
    const TTarifPunktLinie* LinieVonPunkt(int i) const;
    // Its Linie, AnzeigeLinie and Verkehrsmittel; empty or 0 without a segment.
    std::string LinieAnPunkt(int i) const;
    std::string AnzeigeLinieAnPunkt(int i) const;
    std::uint8_t VerkehrsmittelAnPunkt(int i) const;
    // i is the first point of some segment.
    bool IstLinienanfang(int i) const;
    // i + 1 is the first point of a segment other than the first, or i is the last point.
    bool IstLinienende(int i) const;

    // ---- fare stages and part routes ----

    // Sets the fare-stage marker of point i; nothing for an index outside the list.
    void SetZahlgrenze(int i, std::int32_t wert);
    // The smallest fare-stage number from 1 on that no point carries; 99 when 1 to 98 are all taken (99
    // also when it is taken itself).
    std::int32_t NeueZahlgrenzenNummer() const;
    // Point i (i > 0) continues the part route of point i - 1: its Teilstrecke1, or its Teilstrecke2, is
    // set and equals Teilstrecke1 of point i - 1.
    bool TeilstreckeDurchgehend(int i) const;
    // The first segment from the second on that starts at point i with a real change (another line,
    // another trip, or the part route does not go on); vorher receives the segment before it. False and
    // nullptrs when there is none.
    bool LinienwechselAn(int i, const TTarifPunktLinie** vorher, const TTarifPunktLinie** nachher) const;
    // The route changes vehicle, footpaths at its ends apart.
    bool HatUmstieg() const;
    // A change at point i that counts for the fare: a real change, not between two rail-like lines, not
    // inside area 100 and - with gleicheLinie - not onto the same line along a continuing part route.
    bool IstTarifUmstieg(int i, bool gleicheLinie) const;

    // ---- point and route queries ----

    // One of the first count area slots of point i holds the area.
    bool LiegtImTarifbereich(int i, std::int32_t bereich) const;
    // Area 100 (the inner city part area).
    bool LiegtImTeilbereichInnenstadt(int i) const;
    // One of the first count zone slots of point i is a core-area zone.
    bool LiegtImKernbereich(int i) const;
    // Some segment's line is a fast-bus line (mode 7 in the line list).
    bool HatSchnellbus() const;
    // Some segment's line is in the A15 line list.
    bool HatA15Linie() const;
    // A zone of a special fare at some point, or a segment on a season-ticket-only line (K lines of the
    // tariff information file): no fare level is given for such routes.
    bool HatSonderTarif() const;
    // The route passes a stop of a leg again two or more points away from a leg boundary: a circular or
    // return trip, for which no single fare is given.
    bool EnthaeltRundfahrt() const;
    // The journey touches 6:00 to 9:00 or 16:00 to 18:00 on a weekday.
    bool BeruehrtSperrzeiten() const;
    // The journey touches 6:00 to 18:00 on a weekday.
    bool BeruehrtTagessperrzeit() const;

    // For every point from the second on, in order, and for each of its groups zones, rings and districts
    // (not the areas): the first slot order in which no value other than -1 stands in another slot than the
    // equal value of the (already aligned) point before; the last order when none fits. The group's count
    // then becomes the number of the last slot holding a value other than -1 (unchanged when all are -1).
    void SpaltenAusrichten();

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

    // One group of a point aligned to the same group of the point before (see SpaltenAusrichten).
    static void GruppeAusrichten(TWerteGruppe& gruppe, const TWerteGruppe& vorher);

    // ---- building from a tariff plan (TarifPunkteAusTarifplan.cpp) ----

    // Fills the list from the first block of the tariff plan (traffic-day type 8 or 9) whose tariff route
    // covers the stop sequence (real stop numbers, at most 150); true when one does. With kurzen, requested
    // stops at both ends that the plan does not know are dropped first. teilstrecken, when given, receives
    // the part routes of the whole tariff route found. False and an empty list when the plan has no columns
    // or no block covers the sequence.
    bool AusTarifplanErmitteln(const TLinienPlan& plan, const TIntegerList& haltestellen, bool kurzen,
                               THStTeilstrecken* teilstrecken);
    // The indices of the inserted points before point a that are worth showing (those whose zones tell
    // something their neighbours do not); true when there are any.
    bool TarifgrenzpunkteVor(int a, TIntegerList& liste) const;

    // ---- fare-level rules (TarifPunkteRegeln.cpp) ----

    // The fare level of a single ticket: the rule code (1 to 15, 0 = none) and the level text with its
    // supplements ("2+Z13"); code 0 and an empty text for a special fare or a list not of type 8.
    void PreisstufeErmitteln(int& regel, std::string& stufe) const;
    // The number of part routes travelled (1, 2, ...), -1 when it cannot be told; sonder is set when a
    // special-route list decided.
    int Teilstreckenanzahl(bool& sonder) const;
    // No point is a counted change.
    bool OhneTarifUmstieg() const;
    // At the change at point a the passenger could have stayed in the previous vehicle up to the next fare
    // stage or the end of the next leg, or have boarded the next vehicle already at the previous fare stage
    // or the start of the previous leg.
    bool UmstiegAufGleichemWeg(int a) const;

    // The rules, each the level text (with supplements) when it applies, else empty.
    std::string RegelStadtverkehr() const;
    std::string RegelCityBereich() const;
    std::string RegelCity() const;
    std::string RegelEineTeilstreckeSchnellbus() const;
    std::string RegelEineTeilstrecke() const;
    // ringeAbDrei: the ring count is 3 or more (computed whatever the result).
    std::string RegelZweiTeilstrecken(bool& ringeAbDrei) const;
    std::string RegelEineZone() const;
    std::string RegelZweiZonen() const;
    std::string RegelKernbereich() const;
    // n = 2 to 6.
    std::string RegelTarifringe(int n) const;

    // ---- zone and ring searches (TarifPunkteSuche.cpp) ----

    // Fills the list with the smallest sets of zones that cover the route point by point, sorted, and
    // returns the smallest validity-area code among them: 17 when none was found, 0 for an empty list and 0
    // when the search was cancelled (the combinations found so far stay). Shows the wait window "Tarifzonen
    // suchen" over Besitzerfenster after two seconds; a route with a circular or return trip cancels itself
    // then.
    int TarifzonenSuchen(TTarifzonenKombinationen& kombinationen) const;
    // The smallest number of rings among the smallest sets of rings that cover the route; 8 when none was
    // found (an empty list too).
    int TarifringAnzahl() const;
    // The special-fare districts that every point lies in, ascending; true when there are any.
    bool SchuelerkartenKreise(TIntegerList& kreise) const;
    // The pupils' ticket code 1 to 6 from the zone combinations; ziel receives a copy of them, kreise the
    // districts of code 3 (else it is empty).
    int SchuelerkartenErmitteln(const TTarifzonenKombinationen& zonen, TTarifzonenKombinationen& ziel,
                                TIntegerList& kreise) const;

    TTarifPunktLinien Linien;            // the line segments, in the order they were added
    std::int32_t Tarifart = 0;           // 8 or 9: the data-plan type the points come from
    std::int32_t Abfahrtszeit = -1;      // hhmm at the first point
    std::int32_t Ankunftszeit = -1;      // hhmm at the last point (may exceed 2400)
    std::int32_t Verkehrstagart = 0;     // 1 Mon-Fri, 2 Saturday, 3 Sunday
    std::string Fahrplanperiode;         // timetable-period key of the tariff data
    QObject* Besitzerfenster = nullptr;  // window of the zone search's wait window; not owned

private:
    void KopfLeeren();
    // The last point of the segment at position k of the segment list.
    int LetzterPunktVonLinie(int k) const;
    // UmstiegAufGleichemWeg with the fare-stage markers of the points taken from the list (one a point)
    // instead of the points themselves, when it is given.
    bool UmstiegAufGleichemWeg(int a, const TIntegerList* zahlgrenzen) const;
    // The steps of Teilstreckenanzahl: the near-area special route, the special part-route lists (1, 2 or
    // -1), and the part routes counted from the fare-stage markers left after boarding and alighting.
    bool NahbereichsSonderstrecke() const;
    int SonderTeilstrecken() const;
    int GezaehlteTeilstrecken(const TIntegerList& marken, const std::vector<bool>& umstieg) const;
};

// Several tariff-point lists (owned).
class TTarifPunkteListe : public TMyList<TTarifPunkte> {
public:
    // The last list; nullptr when the list is empty.
    TTarifPunkte* Last() const;
};

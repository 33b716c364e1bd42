#pragma once
// TAbAnPlanEintrag: one call of one trip at the plan's stop, holding its arrival (HerkunftNr > 0), its
// departure (ZielNr > 0) or both. A call whose arrival and departure times differ (two rows of one stop
// point) gives two entries, the earlier with Art 2 and the later with Art 3, each the other's Partner.
#include <array>
#include <cstdint>
#include <string>

class TAbAnPlanEintrag {
public:
    // Art: only an arrival or only a departure; both; the earlier / the later half of a split call.
    static constexpr std::int32_t ArtEinzeln = 0;
    static constexpr std::int32_t ArtBeide = 1;
    static constexpr std::int32_t ArtFrueher = 2;
    static constexpr std::int32_t ArtSpaeter = 3;
    // The lamp cells' special character after the build (lamp at rest).
    static constexpr std::int32_t LampeRuhe = 250;

    std::int32_t HaltepunktNr = 0;    // the row's stop point
    std::int32_t HerkunftNr = 0;      // the trip's origin; 0 = no arrival
    std::int32_t ZielNr = 0;          // the trip's destination; 0 = no departure
    std::int32_t ZwischenzielNr = 0;  // first intermediate destination after the stop; 0 = none
    std::int32_t Zeit = 0;            // hhmm, 0..3199
    std::int32_t VTag = 0;            // traffic-day type of the timetable read
    std::string LinieRichtung;        // the key read: line name, plus "H" or "R" when added
    std::string ExtLinie;             // the timetable's external line number
    std::string FahrtLinie;           // the trip's own line text, else ExtLinie
    std::uint8_t VMittel = 0;         // transport mode of the timetable
    std::int32_t Fahrt = 0;           // trip (column, from 1)
    std::int32_t Zeile = 0;           // row; the row above when that is the same stop point
    std::int32_t Art = ArtEinzeln;
    std::int32_t LinienFussnote = 0;
    std::int32_t Fussnote1 = 0;
    bool Fussnote1Ab = false;
    bool Fussnote1An = false;
    std::int32_t Fussnote2 = 0;
    bool Fussnote2Ab = false;
    bool Fussnote2An = false;
    TAbAnPlanEintrag* Partner = nullptr;  // not owned
    std::int32_t HStAttribut = 0;         // low 16 bits (signed): the stop footnote
    std::array<std::int32_t, 4> Lampen{LampeRuhe, LampeRuhe, LampeRuhe, LampeRuhe};

    bool HatAnkunft() const { return HerkunftNr > 0; }
    bool HatAbfahrt() const { return ZielNr > 0; }
    // The stop footnote of the row, 0 when none.
    std::int32_t HStFussnote() const { return static_cast<std::int16_t>(HStAttribut & 0xFFFF); }
    // Mode 0 the departure side, 1 the arrival side: the entry holds it.
    bool HatSeite(int modus) const { return modus == 1 ? HatAnkunft() : HatAbfahrt(); }
    // Footnote 1 / 2 applies to the side of the mode.
    bool Fussnote1Gilt(int modus) const { return Fussnote1 > 0 && (modus == 1 ? Fussnote1An : Fussnote1Ab); }
    bool Fussnote2Gilt(int modus) const { return Fussnote2 > 0 && (modus == 1 ? Fussnote2An : Fussnote2Ab); }
};

// Rank of an entry among calls of one minute: arrivals first (0, 1), both (2), departures (3, 4).
int AbAnPlanEintragRang(const TAbAnPlanEintrag& e);
// Time, rank, line key; and the same after the traffic-day type.
int AbAnPlanVergleichZeit(const TAbAnPlanEintrag* a, const TAbAnPlanEintrag* b);
int AbAnPlanVergleichVTagZeit(const TAbAnPlanEintrag* a, const TAbAnPlanEintrag* b);

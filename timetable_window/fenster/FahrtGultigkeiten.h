#pragma once
// Which trips of a line timetable run today: a colour per footnote triple (the plan's line footnote, the
// trip's footnote 1 and its attribute footnote FA), which the grid draws as a bar under each trip's
// footnotes. Green runs today, orange runs today on part of the route, red does not run today; grey when
// nothing is known.
#include <cstdint>
#include <string>

#include "foundation/druck/Farben.h"
#include "foundation/listen/MyList.h"
#include "foundation/zeit/DatumZeit.h"

class TFussnote;
class TFussnoten;
class TKalenderTagesListe;
class TLinienPlan;
class TSondertagesatz;
struct TPlanerUmgebung;

class TFahrtGultigkeit {
public:
    std::int32_t LinFussnote = 0;
    std::int32_t Fussnote1 = 0;
    std::int32_t FussnoteFA = 0;
    TFarbe Farbe = Grau;

    static constexpr TFarbe Grau = 0xC0C0C0;    // nothing known
    static constexpr TFarbe Rot = 0x0000FF;     // does not run today (colour value 255)
    static constexpr TFarbe Orange = 0x00C0FF;  // runs today on part of the route (RGB 255, 192, 0)
    static constexpr TFarbe Gruen = 0x00FF00;   // runs today (RGB 0, 255, 0)
};

class TFahrtGultigkeiten : public TMyList<TFahrtGultigkeit> {
public:
    // Position of the triple's entry, -1 when absent.
    int IndexOf(std::int32_t linFussnote, std::int32_t fussnote1, std::int32_t fussnoteFA) const;
    void Hinzufugen(std::int32_t linFussnote, std::int32_t fussnote1, TFarbe farbe, std::int32_t fussnoteFA);
    // The colour of the triple's entry, else that of the default entry (0, 0, 0), else grey.
    TFarbe FarbeSuchen(std::int32_t linFussnote, std::int32_t fussnote1, std::int32_t fussnoteFA) const;
};

// Whether a footnote applies to a day.
enum class TFussnotenGeltung { Nein, Ja, Teilweise };

// The footnote applies to the day: not when it is a list of dates without the day; only on part of the
// route when one of its two sections has an operating-day expression and a from-stop or to-stop; else
// when both operating-day expressions hold for the day's special days (nacht: the night-line flag).
TFussnotenGeltung FussnoteGiltAmTag(const TFussnote& fussnote, TDateTime tag,
                                    const TSondertagesatz& sondertage, bool nacht,
                                    const TPlanerUmgebung& umgebung);

// Fills the colours for today (from 3 o'clock on; before that yesterday counts) at the time jetzt. The
// calendar's day is looked up in the list of all its lines; a day missing there or of another timetable
// period than the version data's (geltungszeit) gives the grey default entry, a day of another
// traffic-day type than the plan's the red one. Otherwise every new triple of the plan's trips gets its
// colour from its three footnotes (FussnoteOderStandard of the table).
void HeutigeFahrtenErmitteln(TFahrtGultigkeiten& gueltigkeiten, const TLinienPlan& plan,
                             const TKalenderTagesListe* kalender, TDateTime jetzt,
                             const std::string& geltungszeit, const TFussnoten& fussnoten,
                             const TPlanerUmgebung& umgebung);

#pragma once
// On which days a footnote lets its trip run.
//
// A footnote whose text is a day list ("@...") lets its trip run only on the listed days; on those, and
// for every other footnote, each of its two operating-day expressions (ST1, ST2) must hold against the
// special days of the day. An expression that names a special day the calendar leaves undefined on that
// day cannot be decided here: the journey planner asks the user then, so the answer is Offen.
//
// The journey planner asks this for every trip it chains, so TFussnotenTage decides it once per footnote
// and calendar day when the timetable system is loaded: a lookup is then a binary search for the footnote
// number and one byte read. Days outside the table's range are decided from the day list alone where that
// suffices, otherwise they are Offen; Offen always means "decide it the full way", never a guess.
//
// Gilt treats both sections as concerning the whole trip. A caller that tests whether a restricted
// section (VH/BH) concerns the ride takes the section values from AbschnittGilt instead. The values are
// those of the calendar day itself; night-bus trips tested against the following night's special days
// are decided the full way.
#include <cstdint>
#include <vector>

#include "foundation/zeit/DatumZeit.h"
#include "timetable/kalender/BetriebstageFormel.h"
#include "timetable/kalender/DatumsListe.h"

class TFussnote;
class TFussnoten;
class TKalenderTagesListe;
class TSondertagesatz;

// Whether the footnote lets its whole trip run on the day with those special-day values: Nein when the
// day is not in its day list; otherwise the first expression decides when it does not hold or is open,
// else the second.
TTagesErgebnis FussnoteGiltAmTag(const TFussnote& fussnote, TDateTime datum, const TSondertagesatz& werte);
// The value of one section's expression on the day (abschnitt 1 or 2; any other gives Ja), without the
// day list. An empty expression holds.
TTagesErgebnis FussnotenAbschnittGiltAmTag(const TFussnote& fussnote, int abschnitt,
                                           const TSondertagesatz& werte);

class TFussnotenTage {
public:
    // Most days one table covers; a calendar reaching further is covered from its first day on.
    static constexpr int MaxTage = 4 * 366;

    // Decides every footnote of the table on every day of the calendar lines (their special-day values;
    // a date without a line counts as having no special day defined). Keeps what it needs of the
    // footnotes (no reference to the table); rebuild after the table or the calendar changed.
    void Aufbauen(const TFussnoten& fussnoten, const TKalenderTagesListe& kalender);
    void Leeren();

    // The covered days (whole day numbers); ErsterTag > LetzterTag when nothing is covered.
    std::int32_t ErsterTag() const { return FErsterTag; }
    std::int32_t LetzterTag() const { return FErsterTag + FAnzahlTage - 1; }

    // FussnoteGiltAmTag for the footnote with that number (FindFussnote); a number without footnote is
    // the built-in default footnote, which always lets its trip run. Offen for everything before
    // Aufbauen and after Leeren.
    TTagesErgebnis Gilt(std::int32_t fn, TDateTime datum) const;
    // FussnotenAbschnittGiltAmTag for the footnote with that number.
    TTagesErgebnis AbschnittGilt(std::int32_t fn, int abschnitt, TDateTime datum) const;

private:
    struct TEintrag {
        std::int32_t FN = 0;
        bool IstDatumsliste = false;
        bool HatListe = false;
        TDateList Liste;
        TBetriebstageFormel Formel1;
        TBetriebstageFormel Formel2;
        // Per covered day: bits 0-1 the whole answer, 2-3 section 1, 4-5 section 2. Empty when the
        // footnote has neither day list nor expression: it always holds.
        std::vector<std::uint8_t> Tage;
    };
    // The steps of Aufbauen: the covered days from the calendar's dates; the special-day values of each
    // covered day (keine where the calendar has no line); the entry of a footnote.
    void TageBereichSetzen(const TKalenderTagesListe& kalender);
    std::vector<const TSondertagesatz*> SondertageJeTag(const TKalenderTagesListe& kalender,
                                                        const TSondertagesatz& keine) const;
    TEintrag EintragBilden(const TFussnote& f, const std::vector<const TSondertagesatz*>& werte) const;
    const TEintrag* Eintrag(std::int32_t fn) const;
    // The day's byte, or -1 when the day is not covered.
    int TagesWert(const TEintrag& eintrag, TDateTime datum) const;

    bool FAufgebaut = false;
    std::vector<TEintrag> FEintraege;  // ascending by FN
    std::int32_t FErsterTag = 0;
    int FAnzahlTage = 0;
};

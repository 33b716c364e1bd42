#pragma once
// THaltestellenfahrplanListe: the built stop timetables of one step of a print run (one stop with its
// lines, or one direction line), with what a step does to them: drop the unchanged ones against the
// reference list, print them as one job, record them in the reference list, or give their statistics
// lines.
//
// A build that fails (an error code, or an exception such as a missing early-trip footnote) is reported
// for that timetable with its text; the step goes on with the next one.
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"

class TDruckAusgabe;
class TDruckFortschritt;
class THStPlanDiffDruckListe;
class TMyStringList;
class TQuoradaKalender;

// The timetable holds no departure: in the regional format (layout 5) its list is empty, otherwise all
// three day-type tables are.
bool HStPlanIstLeer(const THaltestellenfahrplan& plan);

// The message for a build of the line key at the row and day type that ended with an exception's text.
std::string HStPlanAufbauFehlerText(const std::string& linie, std::int32_t hstPosition, std::int32_t vtag,
                                    const std::string& text);

class THaltestellenfahrplanListe : public TMyList<THaltestellenfahrplan> {
public:
    THaltestellenfahrplan* Items(int index) const { return TMyList::Items(index); }

    // Builds the timetable of the line key at the row and day type; appends it when it holds departures.
    // An error code or an exception is reported (naming the timetable) and the timetable dropped. True
    // when appended.
    bool Aufbauen(const THStPlanDaten& einstellungen, const std::string& linie, TQuoradaKalender& kalender,
                  std::int32_t hstPosition, std::int32_t vtag);

    // Empties the list, then for each line key (footpaths left out) the timetables of every boarding row
    // of the stop, from the first day type 1..3 whose plan gives at least one.
    void HaltestelleAufbauen(const THStPlanDaten& einstellungen, std::int32_t hst, TQuoradaKalender& kalender,
                             const TMyStringList& linien);
    // Empties the list, then the timetables of every boarding row of the first day type 1..3 the store
    // has a plan of the key for.
    void LinieAufbauen(const THStPlanDaten& einstellungen, const std::string& linie,
                       TQuoradaKalender& kalender);

    // Drops every timetable whose reference row has its fingerprint. Nothing without a list.
    void UnveraenderteEntfernen(const THStPlanDiffDruckListe* referenz);
    // Records every timetable: its row updated (or appended) with line, stop, post, identifier text, the
    // seam's time and the fingerprint. Nothing without a list.
    void InReferenzlisteEintragen(THStPlanDiffDruckListe* referenz) const;

    // Prints every timetable as one job of the title, one page each, until the progress window is
    // cancelled (then the job is aborted). An empty list prints nothing. The current folder is kept. An
    // exception while printing aborts the job and passes on.
    void Drucken(const std::string& titel, TDruckAusgabe& drucker, TDruckFortschritt& fortschritt);

    // The statistics lines: the header of the first timetable when zeilen is still empty, then one line
    // per timetable.
    void StatistikZeilenAnhaengen(TMyStringList& zeilen) const;
};

#pragma once
// The two-part hints of the timetable grid: a short text for the tool tip and a long text after "|" for
// the status bar. The stop-name column tells about the stop of a row, the header rows about a trip, the
// time cells their remarks.
#include <string>

class TLinienPlan;

struct TGitterHinweis {
    std::string Kurz;
    std::string Lang;
    bool Vorhanden() const { return !Kurz.empty(); }
    // Short part + "|" + long part (the short part alone when there is no long one); empty without a hint.
    std::string Text() const { return Lang.empty() ? Kurz : Kurz + "|" + Lang; }
};

// The hint of a stop row in the stop-name column; none outside the plan's rows.
TGitterHinweis HStNamenHinweis(const TLinienPlan& plan, int hst, bool ausstattungInTooltip);

// The footnote row of a trip: "Fährt heute nicht." when heuteRot (types 1 to 3 only), the on-call
// sentence, footnote 1, footnote FA, then the trip's flags.
TGitterHinweis FussnotenZeileHinweis(const TLinienPlan& plan, int fahrt, bool heuteRot);
// The lines row: mode and line of the trip's attribute record.
TGitterHinweis FahrtlinienHinweis(const TLinienPlan& plan, int fahrt);
// The train-number row: "Zug " or "Fahrt " and the number.
TGitterHinweis ZugnummernHinweis(const TLinienPlan& plan, int fahrt);
// The capacity row: "Kapazität: " + capacity.
TGitterHinweis KapazitaetHinweis(const TLinienPlan& plan, int fahrt);
// A time cell: its remark.
TGitterHinweis ZeitzellenHinweis(const TLinienPlan& plan, int fahrt, int hst);

/*
 * Implements the plan data object and its transfer to and from the timetable window's order. The
 * constructor creates the travel day before Clear, because Clear writes into it. Clear resets the
 * stored settings first, then the run's choices, so the travel day takes the defaults' date. The
 * two free functions copy the run's choices field by field in each direction.
 */
#include "line_outputs/abanplan/AbAnPlanDaten.h"

#include "planner/anfrage/Fahrttag.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

// Fahrttag must exist before Clear, which dereferences it.
TAbAnPlanDaten::TAbAnPlanDaten() : Fahrttag(std::make_unique<TFahrttag>()) {
    Clear();
}

TAbAnPlanDaten::~TAbAnPlanDaten() = default;

void TAbAnPlanDaten::Clear() {
    // The stored settings' defaults come first, because Datum is read from them for the travel day
    // below.
    SetDefaults();
    HSt = 0;
    WHSt = 0;
    AbBereiche.clear();
    Linien.Clear();
    Uber1 = 0;
    Uber2 = 0;
    UberUnd = false;
    RichtungH = true;
    RichtungR = true;
    VTage.Clear();
    Fahrttag->Clear();
    Fahrttag->Datum = Datum;
    // The following date is the day after Datum (dates count in days).
    Fahrttag->FolgeDatum = Datum + 1;
    VonZeit = 0;
    BisZeit = OhneBisZeit;
}

// The base settings are always copied. The run's choices are copied only when the source is a
// TAbAnPlanDaten, and the travel day is copied into this object's own TFahrttag rather than
// shared.
void TAbAnPlanDaten::Assign(const TAbAnPlanEinstellungen& andere) {
    if (&andere == this) return;
    TAbAnPlanEinstellungen::Assign(andere);
    const auto* daten = dynamic_cast<const TAbAnPlanDaten*>(&andere);
    if (!daten) return;
    HSt = daten->HSt;
    WHSt = daten->WHSt;
    AbBereiche = daten->AbBereiche;
    Linien.Clear();
    Linien.AddStrings(daten->Linien);
    Uber1 = daten->Uber1;
    Uber2 = daten->Uber2;
    UberUnd = daten->UberUnd;
    RichtungH = daten->RichtungH;
    RichtungR = daten->RichtungR;
    VTage.Assign(daten->VTage);
    Fahrttag->Assign(*daten->Fahrttag);
    VonZeit = daten->VonZeit;
    BisZeit = daten->BisZeit;
}

void AbAnPlanDatenAusAuftrag(const TAbAnPlanEinstellungen& einstellungen, const TAbAnPlanAuftrag& auftrag,
                             TAbAnPlanDaten& daten) {
    // The qualified call takes only the stored settings part of the data.
    daten.TAbAnPlanEinstellungen::Assign(einstellungen);
    daten.HSt = auftrag.HSt1;
    // Without an explicit stop point the order's HSt2 stands for it.
    daten.WHSt = auftrag.WHSt > 0 ? auftrag.WHSt : auftrag.HSt2;
    daten.AbBereiche = auftrag.AbBereiche;
    daten.Linien.Clear();
    for (const std::string& linie : auftrag.Linien) daten.Linien.Add(linie);
    daten.Uber1 = auftrag.Uber1;
    daten.Uber2 = auftrag.Uber2;
    daten.UberUnd = auftrag.UberUnd;
    daten.RichtungH = auftrag.RichtungH;
    daten.RichtungR = auftrag.RichtungR;
    daten.VTage.Clear();
    for (int vtag : auftrag.VTage) daten.VTage.Add(vtag);
    // The travel day only gets the settings' date and the day after; it is filled from the
    // calendar elsewhere.
    daten.Fahrttag->Clear();
    daten.Fahrttag->Datum = daten.Datum;
    daten.Fahrttag->FolgeDatum = daten.Datum + 1;
    daten.VonZeit = auftrag.VonZeit;
    daten.BisZeit = auftrag.BisZeit;
}

void AbAnPlanDatenInAuftrag(const TAbAnPlanDaten& daten, TAbAnPlanEinstellungen& einstellungen,
                            TAbAnPlanAuftrag& auftrag) {
    // The travel day is not carried back into the order, and WHSt is written back as it stands.
    einstellungen.Assign(daten);
    auftrag.HSt1 = daten.HSt;
    auftrag.WHSt = daten.WHSt;
    auftrag.AbBereiche = daten.AbBereiche;
    auftrag.Linien.assign(daten.Linien.begin(), daten.Linien.end());
    auftrag.Uber1 = daten.Uber1;
    auftrag.Uber2 = daten.Uber2;
    auftrag.UberUnd = daten.UberUnd;
    auftrag.RichtungH = daten.RichtungH;
    auftrag.RichtungR = daten.RichtungR;
    auftrag.VTage.clear();
    for (int i = 0; i < daten.VTage.Count(); ++i) auftrag.VTage.push_back(daten.VTage[i]);
    auftrag.VonZeit = daten.VonZeit;
    auftrag.BisZeit = daten.BisZeit;
}

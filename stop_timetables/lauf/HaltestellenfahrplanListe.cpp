/*
 * Builds, filters, records and prints the stop timetables of one step. HaltestelleAufbauen and
 * LinieAufbauen fetch line plans per day type from the global Gesamtfahrplan and keep each pinned
 * with TPlanSperre while its rows are scanned. Each wanted row goes to Aufbauen, which builds one
 * THaltestellenfahrplan, reports a failure and keeps only timetables that have departures.
 * UnveraenderteEntfernen and InReferenzlisteEintragen match timetables to rows of a
 * THStPlanDiffDruckListe and compare or store the timetable's Kennung there. Drucken prints what
 * is left with the first timetable's settings, and StatistikZeilenAnhaengen turns the list into
 * statistics lines.
 */
#include "stop_timetables/lauf/HaltestellenfahrplanListe.h"

#include <memory>

#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/OrdnerWahren.h"
#include "stop_timetables/lauf/HStPlanDiffDruckListe.h"
#include "stop_timetables/lauf/HStPlanStatistik.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Holds a plan of the store pinned while a step reads it.
class TPlanSperre {
public:
    // The plan is pinned in the constructor and released in the destructor, so it stays pinned for
    // exactly the lifetime of the scope, early exits included. Copying is deleted so that one pin
    // is never released twice. An empty pointer pins nothing.
    explicit TPlanSperre(std::shared_ptr<TLinienPlan> plan) : plan_(std::move(plan)) {
        if (plan_) Gesamtfahrplan->LinienPlanSperren(plan_.get());
    }
    ~TPlanSperre() {
        if (plan_) Gesamtfahrplan->LinienPlanFreigeben(plan_.get());
    }
    TPlanSperre(const TPlanSperre&) = delete;
    TPlanSperre& operator=(const TPlanSperre&) = delete;
    const TLinienPlan* operator->() const { return plan_.get(); }
    explicit operator bool() const { return static_cast<bool>(plan_); }

private:
    std::shared_ptr<TLinienPlan> plan_;
};

// Gives nullptr when there is no global schedule, and callers then skip that day type.
std::shared_ptr<TLinienPlan> StorePlanHolen(const std::string& linie, int vtag) {
    return Gesamtfahrplan ? Gesamtfahrplan->LinienPlanHolen(linie, vtag) : nullptr;
}

// Gives 0 for any character outside A..Z.
char GrossMast(char mast) {
    return mast >= 'A' && mast <= 'Z' ? mast : 0;
}

}  // namespace

bool HStPlanIstLeer(const THaltestellenfahrplan& plan) {
    // The regional layout only checks its departure list. The other layouts count as empty only
    // when each of day types 1..3 has no table or an empty one.
    if (plan.Einstellungen.Layout == 5) return plan.IhrBusAbfahrten.Count() == 0;
    for (int vtag = 1; vtag <= 3; ++vtag) {
        const TAbZeitTabelle* t = plan.Tabellen.Tabelle(vtag);
        if (t && !t->IstLeer()) return false;
    }
    return true;
}

std::string HStPlanAufbauFehlerText(const std::string& linie, std::int32_t hstPosition, std::int32_t vtag,
                                    const std::string& text) {
    return "Der Haltestellenfahrplan der Linie " + linie + " (Zeile " + std::to_string(hstPosition) +
           ", Verkehrstag " + std::to_string(vtag) + ") kann nicht erstellt werden:\r\r" + text;
}

bool THaltestellenfahrplanListe::Aufbauen(const THStPlanDaten& einstellungen, const std::string& linie,
                                          TQuoradaKalender& kalender, std::int32_t hstPosition,
                                          std::int32_t vtag) {
    // The plan is owned by a unique_ptr, so a failed or empty timetable is freed on every early
    // return.
    auto plan = std::make_unique<THaltestellenfahrplan>();
    int fehler = 0;
    try {
        fehler = plan->Aufbauen(einstellungen, linie, kalender, hstPosition, vtag);
    } catch (...) {
        // An exception is shown in a message box with the line, row and day type. An error code is
        // passed to FehlerMelden instead. Either way nothing is appended.
        MyMessageDlg(
            HStPlanAufbauFehlerText(linie, hstPosition, vtag, AusnahmeText(std::current_exception())),
            mdFehler, Knopf(mbOK), 0);
        return false;
    }
    if (fehler != 0) {
        THaltestellenfahrplan::FehlerMelden(fehler);
        return false;
    }
    // An empty timetable is dropped without a message.
    if (HStPlanIstLeer(*plan)) return false;
    Add(std::move(plan));
    return true;
}

void THaltestellenfahrplanListe::HaltestelleAufbauen(const THStPlanDaten& einstellungen, std::int32_t hst,
                                                     TQuoradaKalender& kalender,
                                                     const TMyStringList& linien) {
    Clear();
    for (int i = 0; i < linien.Count(); ++i) {
        const std::string& linie = linien[i];
        if (IstFusswegLinie(linie)) continue;
        bool gefunden = false;
        // Later day types are tried only while none of the earlier ones produced a timetable.
        // Within one plan every boarding row at the stop is built, so a line that calls at the
        // stop twice yields two timetables.
        for (int vtag = 1; vtag <= 3 && !gefunden; ++vtag) {
            const TPlanSperre plan(StorePlanHolen(linie, vtag));
            if (!plan) continue;
            // Rows run from 1 to GetHStAnz, and HStNummer is indexed by that row number.
            for (int r = 1; r <= plan->GetHStAnz(); ++r)
                if (plan->EinstiegMoglich(r) && plan->HStNummer[static_cast<std::size_t>(r)] == hst &&
                    Aufbauen(einstellungen, linie, kalender, r, vtag))
                    gefunden = true;
        }
    }
}

void THaltestellenfahrplanListe::LinieAufbauen(const THStPlanDaten& einstellungen, const std::string& linie,
                                               TQuoradaKalender& kalender) {
    Clear();
    for (int vtag = 1; vtag <= 3; ++vtag) {
        const TPlanSperre plan(StorePlanHolen(linie, vtag));
        if (!plan) continue;
        for (int r = 1; r <= plan->GetHStAnz(); ++r)
            if (plan->EinstiegMoglich(r)) Aufbauen(einstellungen, linie, kalender, r, vtag);
        // Stops after the first day type that has a plan, even if none of its rows gave a
        // timetable. HaltestelleAufbauen instead tries the next day type in that case.
        return;
    }
}

void THaltestellenfahrplanListe::UnveraenderteEntfernen(const THStPlanDiffDruckListe* referenz) {
    if (!referenz) return;
    // Runs backwards so that FreeAndDelete does not shift entries that have not been visited yet.
    for (int i = Count() - 1; i >= 0; --i) {
        const THStPlanDiffDruckListeRec* zeile = referenz->Referenzzeile(*Items(i));
        // A timetable is kept when it has no reference row or when that row's fingerprint differs.
        if (zeile && zeile->DDS == Items(i)->Kennung()) FreeAndDelete(i);
    }
}

void THaltestellenfahrplanListe::InReferenzlisteEintragen(THStPlanDiffDruckListe* referenz) const {
    if (!referenz) return;
    for (const THaltestellenfahrplan* plan : *this) {
        THStPlanDiffDruckListeRec* zeile = referenz->Referenzzeile(*plan);
        if (zeile) {
            // An existing row is cleared before it is filled again, so no old values remain. A
            // missing row is created and appended to the list.
            zeile->Clear();
        } else {
            auto neu = std::make_unique<THStPlanDiffDruckListeRec>(0, referenz);
            zeile = neu.get();
            referenz->Add(std::move(neu));
        }
        zeile->Linie = plan->LinieMitRichtung;
        zeile->HStNummer = plan->HStNummer;
        // A post letter outside A..Z is not stored, so that the row is found again after a reload.
        zeile->Mast = GrossMast(plan->Haltepunkt);
        const THaltestelle* h = Haltestellen ? Haltestellen->FindHaltestelle(plan->HStNummer) : nullptr;
        zeile->VUHST = h ? h->HStID : std::string();
        zeile->Zeitpunkt = JetztDatumZeit();
        zeile->DDS = plan->Kennung();
    }
}

void THaltestellenfahrplanListe::Drucken(const std::string& titel, TDruckAusgabe& drucker,
                                         TDruckFortschritt& fortschritt) {
    if (Count() == 0) return;
    // The first timetable's settings set the orientation for the whole job and are passed to every
    // page.
    const THStPlanDaten& erste = Items(0)->Einstellungen;
    const bool quer = erste.PapierFormat == THStPlanEinstellungen::PapierA5Quer;
    drucker.SetOrientation(quer ? 1 : 0);
    drucker.SetTitle(titel);
    {
        // The folder guard only spans BeginDoc, so the current folder is restored as soon as the
        // document has started.
        TOrdnerWahren ordner;
        drucker.BeginDoc();
    }
    try {
        TEnhCanvas& canvas = drucker.DruckCanvas();
        // Converts pixels to centimetres (pixels × 2.54 / pixels per inch); max(1, …) prevents
        // division by zero. Example: 4960 px at 600 ppi gives about 21.0 cm.
        const double blattBreite = drucker.PageWidth() * 2.54 / std::max(1, canvas.PixelsPerInchX());
        const double blattHoehe = drucker.PageHeight() * 2.54 / std::max(1, canvas.PixelsPerInchY());
        // Cancelling is checked before each page, so a cancel stops the job after the current
        // page.
        for (int i = 0; i < Count() && !fortschritt.IstAbgebrochen(); ++i) {
            fortschritt.MeldungSetzen("Seite " + std::to_string(i + 1) + " wird gedruckt.");
            EreignissePumpen();
            Items(i)->SeiteDrucken(canvas, erste, blattBreite, blattHoehe);
            // NewPage is called only between pages, so no blank page is left at the end.
            if (i + 1 < Count()) drucker.NewPage();
            EreignissePumpen();
        }
    } catch (...) {
        // The job is aborted before the exception is passed on, so the printer is not left with an
        // open document.
        drucker.Abort();
        throw;
    }
    if (fortschritt.IstAbgebrochen())
        drucker.Abort();
    else
        drucker.EndDoc();
}

void THaltestellenfahrplanListe::StatistikZeilenAnhaengen(TMyStringList& zeilen) const {
    if (Count() == 0) return;
    // The header is added only to an empty list, so several steps appending to the same list share
    // one header. It follows the first timetable's layout.
    if (zeilen.Count() == 0) zeilen.Add(StatistikKopf(*Items(0)));
    for (const THaltestellenfahrplan* plan : *this) zeilen.Add(StatistikZeile(*plan, false));
}

/*
 * Runs the output commands of a timetable window: stop timetables, departure and arrival plans,
 * short and book-form timetables, file and clipboard exports, running-time booklets, graphical
 * timetables, tariff points, line sketches and operator information. Handlers read the current
 * plan, row, trip and marks from the window F. Where a feature comes from an optional service in
 * FahrplanAusgabeDienste(), the handler first checks that the service is set, then runs its
 * dialogs, calls the service and hands the result to F to print, show or put in the print tray.
 * Settings in QuoradaEinstellungen and EditorEinstellungen act as dialog defaults and are written
 * back after a confirmed dialog. Service exceptions are caught and shown in an error box, and long
 * runs lock the window behind a progress display that is released on every exit.
 */
#include "timetable_window/ausgaben/FahrplanAusgaben.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "fares/TarifPunkte.h"
#include "foundation/SystemHelfer.h"
#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/EnhString.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/OrdnerWahren.h"
#include "foundation/text/TextHelfer.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/module/AbAnPlanEinstellungen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/auswahl/LinienAuswahl.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/LinienPlanTextausgabe.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ausgaben/HStPlanAnzeige.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"

// Eleven description/pattern pairs for the save dialog. ExportCode turns the 1-based filter index
// the dialog returns into an export code, so this order must match ExportCodes.
const char* const ExportFilter =
    "Windows-Textdatei (*.txt)|*.txt|MS DOS-Textdatei (*.txt)|*.txt|Excel-CSV-Datei (*.csv)|*.csv|"
    "HTML-Fragment (*.htm)|*.htm|HTML-Dokument (*.htm)|*.htm|HTML-Online-Fahrplan (*.htm)|*.htm|"
    "Fahrplanbuchseite (*.fps)|*.fps|Quorada-DOS-Textfahrplan (*.txt)|*.txt|"
    "CSV-Datei für Re-Import (*.csv)|*.csv|HTML-Online-Fahrplan neu (*.htm)|*.htm|Alle Dateien (*.*)|*.*";

namespace {

// Export code for each filter position. Index 3 (Excel CSV) gives code 8, index 7 (book page)
// gives 6, index 8 (DOS text) gives 7, and index 11 (all files) falls back to 1.
constexpr int ExportCodes[11] = {1, 2, 8, 3, 4, 5, 6, 7, 9, 10, 1};
// Codes this file handles itself instead of passing them to the book timetable's own export.
constexpr int ExportCodeFahrplanbuchseite = 6;
constexpr int ExportCodeDOSText = 7;
constexpr int ExportCodeReImport = 9;

constexpr const char* TabSheetFahrten = "TabSheetFahrten";
constexpr int FahrzeitheftVersatz = 14;  // centimetres of the second table on a page
// Used both as the print dialog title and as the print job title.
constexpr const char* FahrzeitheftTitel = "Fahrtzeitheft";

// Information box with only an OK button; its result is ignored.
void Information(const std::string& text) {
    MyMessageDlg(text, mdInformation, Knopf(mbOK), 0);
}

// Stop rows count from 1 up to GetHStAnz. Callers check this before they index HStNummer or
// ZugeordneteHStNummer by row.
bool GueltigeHSt(const TLinienPlan& plan, int hst) {
    return hst >= 1 && hst <= plan.GetHStAnz();
}

// Drops the time-of-day fraction, so the calendar is asked about the whole day rather than the
// current moment.
TDateTime Heute() {
    return std::floor(JetztDatumZeit());
}

// The folder part of a text path, with its separator.
std::string OrdnerVon(const std::string& datei) {
    // Either slash kind counts as a separator. "C:/a/b.txt" gives "C:/a/", and a bare name with no
    // separator gives an empty string.
    const std::size_t p = datei.find_last_of("\\/");
    return p == std::string::npos ? std::string() : datei.substr(0, p + 1);
}

// The calendar of the program, nullptr while it is bound to no file.
TQuoradaKalender* Kalender() {
    // A null global and a calendar with an empty file name both count as no calendar, so callers
    // fall back to their weekday rules.
    return QuoradaKalender && !QuoradaKalender->Dateiname().empty() ? QuoradaKalender : nullptr;
}

}  // namespace

// Indexes out of range, including 0, map to code 1 instead of reading past the table.
int ExportCode(int filterIndex) {
    return filterIndex >= 1 && filterIndex <= 11 ? ExportCodes[filterIndex - 1] : 1;
}

// Copies the periods found in the plan's footnotes into a vector. An empty result means the plan
// has no periods, and PeriodenAbfragen then skips its question.
std::vector<int> PlanPerioden(const TLinienPlan& plan) {
    TIntegerList liste;
    plan.PeriodenDerFussnoten(Fussnoten, &liste, true);
    std::vector<int> perioden;
    for (int i = 0; i < liste.Count(); ++i) perioden.push_back(liste[i]);
    return perioden;
}

std::string PeriodenMeldung(const std::vector<int>& perioden) {
    // Without program settings, colour system 0 is used. Without colour tables, every swatch is
    // the system button face colour.
    const int farbSystem = GrundEinstellungen ? GrundEinstellungen->GerateFarbSystem : 0;
    auto farbe = [&](std::int32_t id) {
        const TFarbe standard = SystemButtonFace();
        return FarbTabellen ? FarbTabellen->FarbeOderStandard(id, farbSystem, standard) : standard;
    };
    std::string text = "Dieser Fahrplan enthält unterschiedliche Perioden:\r\r";
    for (int per : perioden) {
        // Period 0 stands for trips with no period and always uses colour id 15. An unknown period
        // id gets an empty name and that same colour.
        std::string name = "nicht betroffene Fahrten (ohne Periode)";
        std::int32_t farbId = 15;
        if (per != 0) {
            const TFussnotenPeriode* p =
                FussnotenPerioden ? FussnotenPerioden->PeriodeOderStandard(per) : nullptr;
            name = p ? p->TEXT : std::string();
            farbId = p ? p->FARBEBG : 15;
        }
        // One line per period, in the order the plan lists them, with the colour written as hex
        // inside the markup the message box renders.
        text += " #BCL" + EnhColorHex(farbe(farbId)) + "- " + name + "  #bcl\r";
    }
    // This wording names the OK and Auswählen buttons, so it must match the buttons
    // PeriodenAbfragen offers.
    text +=
        "\rKlicken Sie auf #BBBOK#bbb, um #UUUalle#uuu Fahrten zu drucken, oder auf #BBBAuswählen#bbb, um "
        "#UUUeinzelne Perioden#uuu für den Ausdruck auszuwählen, wodurch der Fahrplan übersichtlicher wird.";
    return text;
}

// Picks the service days for a departure/arrival plan. Printing with "all days" as the default
// gives {1,2,3}. A plan day outside 4..6 is used as it is, so 2 gives {2}. For days 4..6, today's
// day from the calendar is used, or the weekday rule when there is no calendar or it has no entry
// for today.
std::vector<int> AbAnPlanVTage(int planVTag, bool drucken, bool alleTageStandard) {
    if (drucken && alleTageStandard) return {1, 2, 3};
    if (planVTag < 4 || planVTag > 6) return {planVTag};
    const TDateTime heute = Heute();
    if (TQuoradaKalender* kalender = Kalender()) {
        if (std::unique_ptr<TKalenderDatensatz> tag = kalender->TagLesen(heute)) return {tag->GetTag(1).VTag};
    }
    return {WochentagsVTage(heute).Tag};
}

// A line without direction expands to itself plus an H and an R variant: "12" gives
// {"12","12H","12R"}, and each is loaded as its own table.
std::vector<std::string> FahrzeitheftSchluessel(const std::string& linie) {
    if (LinieHatRichtung(linie)) return {linie};
    return {linie, linie + "H", linie + "R"};
}

// ---- the launches ---------------------------------------------------------------------------------------

TFahrplanAusgaben::TFahrplanAusgaben(TAusgabeFenster& fenster) : F(fenster) {}

// Error box with only an OK button, used by every catch block in this file.
void TFahrplanAusgaben::FehlerMelden(const std::string& text) {
    MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
}

// ---- stop timetables ----

int TFahrplanAusgaben::PeriodenAbfragen() {
    // Returns mrOk without asking when the plan has no periods, or when any of its periods is in
    // the NichtPerioden list of the stop-plan settings. Otherwise it returns the button the user
    // clicked: OK, cancel or select.
    const std::vector<int> perioden = PlanPerioden(F.AusgabePlan());
    if (perioden.empty()) return mrOk;
    if (QuoradaEinstellungen) {
        const TIntegerList& aus = QuoradaEinstellungen->HStPlan().NichtPerioden;
        for (int per : perioden)
            if (aus.Contains(per)) return mrOk;
    }
    return MyMessageDlg(PeriodenMeldung(perioden), mdInformation,
                        Knopf(mbOK) | Knopf(mbAbbrechen) | Knopf(mbAuswaehlen), 0);
}

bool TFahrplanAusgaben::HStPlanZeigenVerfuegbar() {
    return static_cast<bool>(HStPlanAnzeigeSlot());
}

// Printing depends only on the print service being set. The menu and button handlers check this
// before they open any dialog.
bool TFahrplanAusgaben::HStPlanDruckenVerfuegbar() {
    return static_cast<bool>(FahrplanAusgabeDienste().HStPlaeneDrucken);
}

void TFahrplanAusgaben::TabSheetFahrtenSetzen() {
    if (EditorEinstellungen) EditorEinstellungen->HStPlanDlgTabSheet = TabSheetFahrten;
}

// With no warning service or no settings, it returns mrOk so callers go on as if no warning
// applied. Otherwise the service's answer (OK, change or cancel) is passed through.
int TFahrplanAusgaben::FilterWarnung() {
    const auto& warnung = FahrplanAusgabeDienste().HStPlanFilterWarnung;
    if (!warnung || !QuoradaEinstellungen) return mrOk;
    return warnung(QuoradaEinstellungen->HStPlan());
}

// Repeats the dialog and the filter warning until the user confirms or cancels. The dialog edits a
// copy of the settings, which is written back only when confirmed, so cancelling leaves them
// unchanged. A "change" answer from the warning reopens the dialog on the trips sheet. Without a
// dialog service the warning is asked once, and "change" then yields false.
bool TFahrplanAusgaben::HStPlanDialogSchleife(bool drucken) {
    const auto& dialog = FahrplanAusgabeDienste().HStPlanDialogAusfuhren;
    if (!QuoradaEinstellungen) return false;
    const TLinienPlan& plan = F.AusgabePlan();
    for (;;) {
        if (dialog) {
            THStPlanEinstellungen daten;
            daten.Assign(QuoradaEinstellungen->HStPlan());
            const int hst = F.AusgabeHSt();
            // The dialog gets the assigned stop number of the current row, or 0 when the row is
            // invalid.
            const std::int32_t gezeigt =
                GueltigeHSt(plan, hst) ? plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)] : 0;
            if (!dialog(daten, drucken, gezeigt, plan.Linie, !F.MarkierteHSt().empty())) return false;
            QuoradaEinstellungen->HStPlan().Assign(daten);
        }
        const int antwort = FilterWarnung();
        if (antwort == mrChange && dialog) {
            TabSheetFahrtenSetzen();
            continue;
        }
        return antwort == mrOk;
    }
}

void TFahrplanAusgaben::HStPlanAnzeigen() {
    F.HStPlanZeigen();
}

void TFahrplanAusgaben::MenuItemHStPlanZeigenClick() {
    if (HStPlanDialogSchleife(false)) HStPlanAnzeigen();
}

// The period question comes first. Its "select" answer switches to the trips sheet and takes the
// full dialog path. Only after OK does the filter warning run, and its "change" answer diverts the
// same way. Cancel at either step does nothing.
void TFahrplanAusgaben::SpeedButtonHStPlanZeigenClick() {
    const int antwort = PeriodenAbfragen();
    if (antwort == mrSelect) {
        TabSheetFahrtenSetzen();
        MenuItemHStPlanZeigenClick();
        return;
    }
    if (antwort != mrOk) return;
    const int warnung = FilterWarnung();
    if (warnung == mrChange) {
        TabSheetFahrtenSetzen();
        MenuItemHStPlanZeigenClick();
    } else if (warnung == mrOk) {
        HStPlanAnzeigen();
    }
}

// Hands the stop-plan settings, the plan, the current row and the marked rows to the print
// service. With lists, the settings' line list, list file name and stop selection are passed;
// without them, a null list, an empty name and 0. On an exception the window is unlocked before
// the error box, and the menu state is refreshed in every case.
void TFahrplanAusgaben::HStPlaeneDrucken(bool druckerFragen, bool mitListen) {
    const auto& drucken = FahrplanAusgabeDienste().HStPlaeneDrucken;
    if (!drucken || !QuoradaEinstellungen) return;
    const THStPlanEinstellungen& s = QuoradaEinstellungen->HStPlan();
    std::vector<std::string> linien;
    for (int i = 0; i < s.AlleHStLinien.Count(); ++i) linien.push_back(s.AlleHStLinien[i]);
    try {
        drucken(s, F.AusgabePlan(), F.AusgabeHSt(), F.MarkierteHSt(), druckerFragen,
                mitListen ? &linien : nullptr, mitListen ? s.HStListeDateiname : std::string(),
                mitListen ? s.HStAuswahl : 0);
    } catch (...) {
        F.FensterSperren(false);
        FehlerMelden(AusnahmeText(std::current_exception()));
    }
    F.AusgabeMenuZustandeSetzen();
}

// When called from the print button, druckerFragen is false, so the printer is not asked for a
// second time.
void TFahrplanAusgaben::MenuItemHStPlanDruckenClick(bool vomDruckknopf) {
    if (!HStPlanDruckenVerfuegbar()) return;
    if (HStPlanDialogSchleife(true)) HStPlaeneDrucken(!vomDruckknopf, true);
}

// Follows the same order as the show button but ends in printing without the stop lists.
void TFahrplanAusgaben::SpeedButtonHStPDruckenClick() {
    if (!HStPlanDruckenVerfuegbar()) return;
    const int antwort = PeriodenAbfragen();
    if (antwort == mrSelect) {
        TabSheetFahrtenSetzen();
        MenuItemHStPlanDruckenClick(true);
        return;
    }
    if (antwort != mrOk) return;
    const int warnung = FilterWarnung();
    if (warnung == mrChange) {
        TabSheetFahrtenSetzen();
        MenuItemHStPlanDruckenClick(true);
    } else if (warnung == mrOk) {
        HStPlaeneDrucken(F.SymbolschriftNurErsatzname(), false);
    }
}

// ---- departure and arrival plans ----

bool TFahrplanAusgaben::AbAnPlanVerfuegbar() {
    return static_cast<bool>(FahrplanAusgabeDienste().AbAnPlanErstellen);
}

// Builds departure or arrival plans for row hst, then prints them or shows them on screen. It
// returns before any progress display when the service, the settings or the row is missing, or
// when a dialog or display service that this call needs is absent.
void TFahrplanAusgaben::AbAnPlanErstellen(int hst, bool drucken, bool ankunft, bool ohneDialog,
                                          bool ohneDruckDialog) {
    const TFahrplanAusgabeDienste& d = FahrplanAusgabeDienste();
    const TLinienPlan& plan = F.AusgabePlan();
    if (!d.AbAnPlanErstellen || !QuoradaEinstellungen || !GueltigeHSt(plan, hst)) return;
    if (!ohneDialog && !d.AbAnPlanDialogAusfuhren) return;
    if (!drucken && !d.AbAnPlanAnzeigen) return;
    F.FortschrittAnlegen("Abfahrtplan wird erstellt...", false);
    // This guard is created right after the progress display. It refreshes the menu state and
    // frees the progress display on every later return and on exceptions, so the early returns
    // below need no cleanup of their own.
    struct TAbschluss {
        TAusgabeFenster& F;
        ~TAbschluss() {
            F.AusgabeMenuZustandeSetzen();
            F.FortschrittFreigeben();
        }
    } abschluss{F};

    TAbAnPlanEinstellungen daten;
    daten.Assign(QuoradaEinstellungen->AbAnPlan());
    TAbAnPlanAuftrag auftrag;
    const auto h = static_cast<std::size_t>(hst);
    auftrag.HSt1 = plan.HStNummer[h];
    // A second stop is set only when the row's assigned stop differs from the row's own stop
    // number.
    if (plan.ZugeordneteHStNummer[h] != auftrag.HSt1) auftrag.HSt2 = plan.ZugeordneteHStNummer[h];
    auftrag.VTage = AbAnPlanVTage(plan.VTag, drucken, daten.AlleTageStandard);
    if (!ohneDialog) {
        if (!d.AbAnPlanDialogAusfuhren(ankunft, daten, auftrag)) return;
    } else {
        // Without the dialog only the first stop is used. This is the case for the speed button
        // and for printing marked stops.
        auftrag.HSt2 = 0;
    }
    // The screen shows only one day when days are handled separately. {1,2,3} is cut to {1} after
    // a warning.
    if (!drucken && daten.AllgTag && auftrag.VTage.size() > 1) {
        MyMessageDlg("Für die Bildschirmanzeige kann nur ein Verkehrstag gewählt werden.", mdWarnung,
                     Knopf(mbOK), 0);
        auftrag.VTage.resize(1);
    }
    // Dialog changes are saved before the print dialog, so they persist even if the user cancels
    // printing.
    QuoradaEinstellungen->AbAnPlan().Assign(daten);

    std::vector<std::vector<int>> plaene;
    // Without AllgTag, or with VTageZusammen, all days go into one plan; otherwise each day gets
    // its own plan. For example, AllgTag with VTage {1,2,3} and VTageZusammen false yields three
    // plans: {1}, {2} and {3}.
    if (!daten.AllgTag || daten.VTageZusammen)
        plaene.push_back(auftrag.VTage);
    else
        for (int vtag : auftrag.VTage) plaene.push_back({vtag});
    if (!ohneDruckDialog &&
        !F.DruckDialog(d.AbAnPlanDruckTitel ? d.AbAnPlanDruckTitel(ankunft, daten, auftrag) : std::string()))
        return;

    // The window is locked while the service builds each plan, and events are pumped so the
    // progress display can paint. A build error stops all remaining plans, while a null result
    // only skips that plan. A printing or display error also ends the loop.
    for (const std::vector<int>& vtage : plaene) {
        F.FortschrittZeigen(true);
        F.FensterSperren(true);
        EreignissePumpen();
        std::unique_ptr<TAbAnPlanAusgabe> abAnPlan;
        try {
            abAnPlan = d.AbAnPlanErstellen(daten, auftrag, vtage);
        } catch (...) {
            F.FensterSperren(false);
            F.FortschrittZeigen(false);
            FehlerMelden(AusnahmeText(std::current_exception()));
            return;
        }
        F.FensterSperren(false);
        F.FortschrittZeigen(false);
        if (!abAnPlan) continue;
        try {
            if (drucken)
                abAnPlan->Drucken(ankunft);
            else if (d.AbAnPlanAnzeigen)
                d.AbAnPlanAnzeigen(std::move(abAnPlan));
        } catch (...) {
            FehlerMelden(AusnahmeText(std::current_exception()));
            return;
        }
    }
}

void TFahrplanAusgaben::MenuItemAbfahrtplanDruckenClick() {
    AbAnPlanErstellen(F.AusgabeHSt(), true, false, false, false);
}

void TFahrplanAusgaben::MenuItemAnkunftplanDruckenClick() {
    AbAnPlanErstellen(F.AusgabeHSt(), true, true, false, false);
}

void TFahrplanAusgaben::MenuItemAbAnPlanZeigenClick() {
    AbAnPlanErstellen(F.AusgabeHSt(), false, false, false, true);
}

void TFahrplanAusgaben::SpeedButtonAbAnPlanZeigenClick() {
    AbAnPlanErstellen(F.AusgabeHSt(), false, false, true, true);
}

// Prints one plan per marked row after a confirmation that names the printer. Invalid rows are
// skipped, and rows sharing a stop number are printed once: rows 3 and 9 with the same stop give
// one plan. Each call skips both the plan dialog and the print dialog.
void TFahrplanAusgaben::PlaeneFuerMarkierteHSt(bool ankunft) {
    const std::vector<int> zeilen = F.MarkierteHSt();
    if (zeilen.empty()) {
        FehlerMelden("Es sind keine Haltestellen markiert.");
        return;
    }
    const std::string text =
        std::string(
            ankunft
                ? "Für alle markierten Haltestellen wird ein (evtl. mehrseitiger) Ankuntsplan gedruckt "
                : "Für alle markierten Haltestellen wird ein (evtl. mehrseitiger) Abfahrtsplan gedruckt ") +
        Getrimmt(F.Druckerbeschreibung()) + ".";
    if (MyMessageDlg(text, mdBestaetigung, Knopf(mbOK) | Knopf(mbAbbrechen), 0) != mrOk) return;
    const TLinienPlan& plan = F.AusgabePlan();
    std::set<std::int32_t> erledigt;
    for (int zeile : zeilen) {
        if (!GueltigeHSt(plan, zeile)) continue;
        if (!erledigt.insert(plan.HStNummer[static_cast<std::size_t>(zeile)]).second) continue;
        AbAnPlanErstellen(zeile, true, ankunft, true, true);
    }
}

void TFahrplanAusgaben::MenuItemBedienHaufigkeitClick() {
    if (MyMessageDlg("Um für eine Haltestelle die Bedienungshäufigkeit nach Zeitintervallen zu berechnen, "
                     "erstellen Sie zunächst einen Ankunft-/Abfahrtplan mit den gewünschten Ankünften und "
                     "Abfahrten. In dem Fenster mit dem Ankunft-/Abfahrtplan finden Sie dann den Befehl zum "
                     "Berechnen der Bedienungshäufigkeit.",
                     mdInformation, Knopf(mbOK) | Knopf(mbAbbrechen), 0) != mrOk)
        return;
    // After the hint, the normal screen plan with its dialog is built.
    AbAnPlanErstellen(F.AusgabeHSt(), false, false, false, true);
}

// ---- short timetable ----

bool TFahrplanAusgaben::KurzfahrplanVerfuegbar() {
    return static_cast<bool>(FahrplanAusgabeDienste().KurzfahrplanLaden);
}

namespace {

// The row must be valid and allow boarding. Otherwise a warning is shown and false is returned, so
// callers need no message of their own.
bool KurzfahrplanMoeglich(const TLinienPlan& plan, int hst) {
    if (GueltigeHSt(plan, hst) && plan.EinstiegMoglich(hst)) return true;
    MyMessageDlg("Für diese Haltestelle kann kein\rFahrplan erstellt werden.", mdWarnung, Knopf(mbOK), 0);
    return false;
}

}  // namespace

void TFahrplanAusgaben::MenuItemKurzfahrplanClick() {
    const auto& laden = FahrplanAusgabeDienste().KurzfahrplanLaden;
    const TLinienPlan& plan = F.AusgabePlan();
    const int hst = F.AusgabeHSt();
    if (!laden || !KurzfahrplanMoeglich(plan, hst)) return;
    try {
        // The service gets the plan's line and day, the marked trips and the current row. A null
        // result prints nothing.
        std::unique_ptr<TDruckObjekt> kurz = laden(plan.Linie, plan.VTag, 1, F.MarkierteFahrten(), hst);
        if (kurz) F.EinzelobjektDrucken(std::move(kurz), "Kurzfahrplan", true);
    } catch (...) {
        FehlerMelden(AusnahmeText(std::current_exception()));
    }
    F.AusgabeMenuZustandeSetzen();
}

void TFahrplanAusgaben::MenuItemKurzPlanNachDruckboxClick() {
    const auto& laden = FahrplanAusgabeDienste().KurzfahrplanLaden;
    const TLinienPlan& plan = F.AusgabePlan();
    const int hst = F.AusgabeHSt();
    if (!laden || !KurzfahrplanMoeglich(plan, hst)) return;
    try {
        // The print tray is asked for first, and the timetable is loaded only when the user
        // confirms.
        if (F.DruckablageFragen()) {
            std::unique_ptr<TDruckObjekt> kurz = laden(plan.Linie, plan.VTag, 1, F.MarkierteFahrten(), hst);
            const std::int32_t gezeigt = plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)];
            // The tray entry's title names the row's assigned stop, cleaned, and the line without
            // direction. Without a stop list the name is empty.
            const std::string name =
                Haltestellen ? HaltestellenNameBereinigen(Haltestellen->GetName(gezeigt), 1) : std::string();
            if (kurz)
                F.DruckablageHinzufuegen("Kurzfahrplan", 0, std::move(kurz),
                                         "Kurzfahrplan: " + LinieOhneRichtung(plan.Linie) + " ab " + name +
                                             ", " + VerkehrstagName(plan.VTag, ErweiterteEinstellungen));
        }
    } catch (...) {
        FehlerMelden(AusnahmeText(std::current_exception()));
    }
    F.AusgabeMenuZustandeSetzen();
}

// ---- book-form line timetable ----

bool TFahrplanAusgaben::BuchfahrplanVerfuegbar() {
    // Needs both the dialog service and the load service; handlers check this before calling
    // either.
    const TFahrplanAusgabeDienste& d = FahrplanAusgabeDienste();
    return d.BuchplanDialogAusfuehren && d.BuchfahrplanLaden;
}

bool TFahrplanAusgaben::ExportVerfuegbar() {
    return true;  // the plan's own formats are always there
}

void TFahrplanAusgaben::MenuItemBuchfahrplanDruckenClick() {
    const TFahrplanAusgabeDienste& d = FahrplanAusgabeDienste();
    const TLinienPlan& plan = F.AusgabePlan();
    // A plan with VTag 8 only gets a hint that tariff data is printed through the route tariff
    // display.
    if (plan.VTag == 8) {
        Information(
            "Die Tarifdaten können Sie ausdrucken, indem Sie im Fahrplan (Mo-Fr, Sa oder So) eine Fahrt "
            "auswählen und dann die Streckentarifierung anzeigen lassen (im Menü \"Extras\").");
        return;
    }
    // The dialog is run with argument 0 here, -1 for the print tray and the clipboard, and 1 for
    // export.
    if (!BuchfahrplanVerfuegbar() || !d.BuchplanDialogAusfuehren(0)) return;
    try {
        std::unique_ptr<TBuchfahrplanAusgabe> buch =
            d.BuchfahrplanLaden(plan.Linie, plan.VTag, F.MarkierteHSt(), F.MarkierteFahrten());
        if (buch) F.EinzelobjektDrucken(buch->DruckObjekt(), "Linienfahrplan", true);
    } catch (...) {
        FehlerMelden(AusnahmeText(std::current_exception()));
    }
    F.AusgabeMenuZustandeSetzen();
}

void TFahrplanAusgaben::MenuItemBuchfahrplanNachDruckBoxClick() {
    const TFahrplanAusgabeDienste& d = FahrplanAusgabeDienste();
    const TLinienPlan& plan = F.AusgabePlan();
    if (plan.VTag == 8) {
        Information(
            "Die Tarifdaten können Sie in die Druckablage kopieren, indem Sie im Fahrplan (Mo-Fr, Sa oder "
            "So) eine Fahrt auswählen und dann die Streckentarifierung anzeigen lassen (im Menü "
            "\"Extras\").");
        return;
    }
    if (!BuchfahrplanVerfuegbar()) return;
    try {
        // The print tray is asked for only after the dialog was confirmed.
        if (d.BuchplanDialogAusfuehren(-1) && F.DruckablageFragen()) {
            std::unique_ptr<TBuchfahrplanAusgabe> buch =
                d.BuchfahrplanLaden(plan.Linie, plan.VTag, F.MarkierteHSt(), F.MarkierteFahrten());
            if (buch)
                F.DruckablageHinzufuegen("Linienfahrplan", 0, buch->DruckObjekt(),
                                         "Linienfahrplan: " + plan.Linie + ", " +
                                             VerkehrstagKurzname(plan.VTag, ErweiterteEinstellungen));
        }
    } catch (...) {
        FehlerMelden(AusnahmeText(std::current_exception()));
    }
    F.AusgabeMenuZustandeSetzen();
}

void TFahrplanAusgaben::MenuItemBuchfahrplanExportierenClick() {
    const TFahrplanAusgabeDienste& d = FahrplanAusgabeDienste();
    const TLinienPlan& plan = F.AusgabePlan();
    // Without the book timetable the dialog is not there; the plan's own formats need none.
    if (d.BuchplanDialogAusfuehren && !d.BuchplanDialogAusfuehren(1)) return;
    TEditorEinstellungen* e = EditorEinstellungen;
    // The save dialog starts with the plan's line/day name as the file name and the last filter
    // and folder from the editor settings.
    std::string datei = plan.GetLinieVTag();
    int filter = e ? e->ExportFilterIndex : 1;
    if (!F.ExportDialog(datei, filter, e ? e->ExportInitialDir : std::string())) return;
    // Codes 6, 7 and 9 are handled here. All other codes go to the loaded book timetable's own
    // export, which needs the load service.
    const int code = ExportCode(filter);
    try {
        if (code == ExportCodeFahrplanbuchseite) {
            Information("Dieses Format wird in dieser Version nicht unterstützt.");
        } else if (code == ExportCodeDOSText) {
            DOSTextfahrplanSpeichern(plan, datei, !F.UmsteigeknotenZeigen(),
                                     e ? e->BuchplanAbfahrtsbereiche : true);
        } else if (code == ExportCodeReImport) {
            ReImportCSVSpeichern(plan, datei);
        } else if (!d.BuchfahrplanLaden) {
            Information("Dieses Format wird in dieser Version nicht unterstützt.");
        } else if (std::unique_ptr<TBuchfahrplanAusgabe> buch =
                       d.BuchfahrplanLaden(plan.Linie, plan.VTag, F.MarkierteHSt(), F.MarkierteFahrten())) {
            buch->Exportieren(datei, code);
        }
    } catch (...) {
        FehlerMelden(AusnahmeText(std::current_exception()));
    }
    // Folder and filter are stored even when the export threw, because the save dialog was
    // confirmed. The folder is taken from the chosen path.
    if (e) {
        e->ExportInitialDir = OrdnerVon(datei);
        e->ExportFilterIndex = filter;
    }
}

// Copies the book timetable to the clipboard in a format the user picks. The choice starts from
// the last stored format, or 1, and the format is stored only after a successful copy.
void TFahrplanAusgaben::MenuItemLinienfahrplanNachZwischenablageKopierenClick() {
    const TFahrplanAusgabeDienste& d = FahrplanAusgabeDienste();
    const TLinienPlan& plan = F.AusgabePlan();
    if (plan.VTag == 8) {
        Information("Die Tarifdaten können nicht in die Zwischenablage kopiert werden.");
        return;
    }
    if (!BuchfahrplanVerfuegbar() || !d.ZwischenablageFormatWaehlen) return;
    try {
        if (d.BuchplanDialogAusfuehren(-1)) {
            std::unique_ptr<TBuchfahrplanAusgabe> buch =
                d.BuchfahrplanLaden(plan.Linie, plan.VTag, F.MarkierteHSt(), F.MarkierteFahrten());
            int format = EditorEinstellungen ? EditorEinstellungen->BuchplanClipboardFormat : 1;
            if (buch && d.ZwischenablageFormatWaehlen(format)) {
                buch->InZwischenablage(format);
                F.KurzMeldung("Linienfahrplan wurde in die Zwischenablage kopiert.");
                if (EditorEinstellungen) EditorEinstellungen->BuchplanClipboardFormat = format;
            }
        }
    } catch (...) {
        FehlerMelden(AusnahmeText(std::current_exception()));
    }
    F.AusgabeMenuZustandeSetzen();
}

void TFahrplanAusgaben::MenuItemFTDDruckenClick() {
    const TFahrplanAusgabeDienste& d = FahrplanAusgabeDienste();
    // The title the print tray gives the page.
    if (!d.BuchfahrplanLaden || !F.DruckDialog("Fahrplanbuchseite")) return;
    const TLinienPlan& plan = F.AusgabePlan();
    try {
        // A null load result prints nothing. Unlike the other book handlers, this one does not
        // refresh the menu state afterwards.
        if (std::unique_ptr<TBuchfahrplanAusgabe> buch =
                d.BuchfahrplanLaden(plan.Linie, plan.VTag, F.MarkierteHSt(), F.MarkierteFahrten()))
            buch->FahrplanbuchseiteDrucken();
    } catch (...) {
        FehlerMelden(AusnahmeText(std::current_exception()));
    }
}

// ---- running-time booklet ----

bool TFahrplanAusgaben::FahrzeitheftVerfuegbar() {
    return static_cast<bool>(FahrplanAusgabeDienste().FahrzeitheftTabelleLaden);
}

// Collects running-time tables for lines the user chooses and prints them two per page. The
// chooser starts with the plan's line without direction and the plan's day.
void TFahrplanAusgaben::MenuItemFahrzeitHeftClick() {
    const auto& laden = FahrplanAusgabeDienste().FahrzeitheftTabelleLaden;
    if (!laden) return;
    const TLinienPlan& plan = F.AusgabePlan();
    TOrdnerWahren ordner;
    TLinieOffnenDaten wahl;
    wahl.Linie = LinieOhneRichtung(plan.Linie);
    wahl.VTag = plan.VTag;
    if (!F.LinienWaehlen(wahl, "Linien für Fahrzeitheft wählen")) return;
    std::vector<std::string> schluessel;
    {
        std::string teil;
        // Splits the comma list, trims spaces and drops empty parts: "12, 7 ,,3" gives "12", "7"
        // and "3". The appended comma flushes the last part.
        for (char c : wahl.Linie + ",") {
            if (c != ',') {
                teil += c;
                continue;
            }
            const std::size_t a = teil.find_first_not_of(' ');
            if (a != std::string::npos)
                schluessel.push_back(teil.substr(a, teil.find_last_not_of(' ') - a + 1));
            teil.clear();
        }
    }
    if (schluessel.empty()) {
        FehlerMelden(
            "Sie haben keine einzige Linie ausgewählt.\rMarkieren Sie eine oder mehrere Linien mit "
            "Groß+Maus oder Strg+Maus.");
        return;
    }

    std::vector<std::unique_ptr<TFahrzeitheftTabelleAusgabe>> tabellen;
    bool abgebrochen = false;
    F.FortschrittAnlegen("", true);
    F.FortschrittZeigen(true);
    F.FensterSperren(true);
    try {
        // Cancelling is checked once per line, before loading. Tables that are null or empty are
        // dropped.
        for (const std::string& linie : schluessel) {
            F.FortschrittText("Linie " + linie + " ...");
            EreignissePumpen();
            if (F.FortschrittAbgebrochen()) {
                abgebrochen = true;
                break;
            }
            for (const std::string& s : FahrzeitheftSchluessel(linie)) {
                std::unique_ptr<TFahrzeitheftTabelleAusgabe> tabelle = laden(s);
                if (tabelle && !tabelle->IstLeer()) tabellen.push_back(std::move(tabelle));
            }
        }
    } catch (...) {
        // On both the error exit and the normal exit, the window is unlocked and the progress
        // display freed before any message.
        F.FensterSperren(false);
        F.FortschrittFreigeben();
        FehlerMelden(AusnahmeText(std::current_exception()));
        return;
    }
    F.FensterSperren(false);
    F.FortschrittFreigeben();
    // A cancelled run shows nothing and prints nothing.
    if (abgebrochen) return;
    if (tabellen.empty()) {
        Information("In den gewählten Linien wurden keine Fahrten gefunden.");
        return;
    }
    if (!F.DruckDialog(FahrzeitheftTitel)) return;
    FahrzeitheftDrucken(tabellen);
}

// Prints the tables in order, two per page, and returns false on cancel or error. Once BeginDoc
// has run, an error aborts the job rather than leaving it open.
bool TFahrplanAusgaben::FahrzeitheftDrucken(
    std::vector<std::unique_ptr<TFahrzeitheftTabelleAusgabe>>& tabellen) {
    TDruckAusgabe& drucker = F.AusgabeDrucker();
    F.FortschrittAnlegen("", true);
    F.FortschrittZeigen(true);
    F.FensterSperren(true);
    bool abgebrochen = false;
    bool begonnen = false;
    try {
        drucker.SetOrientation(0);
        drucker.SetTitle(FahrzeitheftTitel);
        {
            TOrdnerWahren ordner;
            drucker.BeginDoc();
            begonnen = true;
        }
        TEnhCanvas& canvas = drucker.DruckCanvas();
        canvas.SetMetricMapping(100, 1.0);
        int seite = 1;
        const int anzahl = static_cast<int>(tabellen.size());
        for (int i = 0; i < anzahl; ++i) {
            // Even indexes print at the top with offset 0, odd ones at FahrzeitheftVersatz.
            // Cancelling is checked only before the second table of a page. With three tables, 0
            // goes at the top and 1 below it, then a new page starts and 2 goes at the top; no
            // empty page follows, because a new page starts only after an odd index that has a
            // successor.
            const bool zweite = i % 2 == 1;
            if (zweite) {
                F.FortschrittText("Seite " + std::to_string(seite) + " wird gedruckt...");
                EreignissePumpen();
                if (F.FortschrittAbgebrochen()) {
                    abgebrochen = true;
                    break;
                }
            }
            tabellen[static_cast<std::size_t>(i)]->Drucken(canvas, zweite ? FahrzeitheftVersatz : 0);
            if (zweite && i + 1 < anzahl) {
                drucker.NewPage();
                // The metric mapping is set again after each new page, just as it was after
                // BeginDoc.
                canvas.SetMetricMapping(100, 1.0);
                ++seite;
            }
        }
        // A cancelled job is aborted instead of ended.
        if (abgebrochen)
            drucker.Abort();
        else
            drucker.EndDoc();
    } catch (...) {
        if (begonnen) drucker.Abort();
        F.FensterSperren(false);
        F.FortschrittFreigeben();
        FehlerMelden(AusnahmeText(std::current_exception()));
        return false;
    }
    F.FensterSperren(false);
    F.FortschrittFreigeben();
    return !abgebrochen;
}

// ---- graphical timetable ----

bool TFahrplanAusgaben::BildfahrplanVerfuegbar() {
    return static_cast<bool>(FahrplanAusgabeDienste().BildfahrplanErstellen);
}

// Shows a graphical timetable for one chosen day. When the calendar has an entry for today, its
// day and special days are preselected, and the chooser is told whether that day differs from the
// plan's day.
void TFahrplanAusgaben::MenuItemBildfahrplanClick() {
    const TFahrplanAusgabeDienste& d = FahrplanAusgabeDienste();
    if (!d.BildfahrplanErstellen) return;
    const TLinienPlan& plan = F.AusgabePlan();
    TSondertagesatz sondertage;
    int vtag = plan.VTag;
    if (TQuoradaKalender* kalender = Kalender()) {
        if (std::unique_ptr<TKalenderDatensatz> tag = kalender->TagLesen(Heute())) {
            sondertage = tag->GetTag(1).Sondertage;
            vtag = tag->GetTag(1).VTag;
        }
    }
    if (!F.TagWaehlen(sondertage, vtag, vtag != plan.VTag)) return;
    // Days 1..3 are shifted by 3 for the course table, so 2 gives 5; other days pass through
    // unchanged.
    const int kursVTag = vtag >= 1 && vtag <= 3 ? vtag + 3 : vtag;
    const int fahrt = F.AusgabeFahrt();
    std::string kurs;
    // The course of the current trip, cut to 10 characters. With no valid trip, or an empty
    // course, "-----" is sent.
    if (fahrt >= 1 && fahrt <= plan.GetFahrtenAnzahl()) kurs = plan.GetAttribute(fahrt).Kurs.substr(0, 10);
    if (kurs.empty()) kurs = "-----";
    std::unique_ptr<TBildfahrplanAusgabe> bild;
    try {
        const int code = d.BildfahrplanErstellen(F.AusgabeKurstabelle(kursVTag), plan.Linie, vtag, kurs, 2930,
                                                 0, sondertage, bild);
        // A nonzero code is shown as the service's text for it, or as the bare number when there
        // is no text service, and no picture is shown.
        if (code != 0) {
            FehlerMelden(d.BildfahrplanFehlerText ? d.BildfahrplanFehlerText(code) : std::to_string(code));
            return;
        }
        if (bild) bild->Zeigen();
    } catch (...) {
        FehlerMelden(AusnahmeText(std::current_exception()));
    }
}

// ---- tariff points, line sketch, operators ----

void TFahrplanAusgaben::MenuItemTarifpunkteClick() {
    const TLinienPlan& plan = F.AusgabePlan();
    const int fahrt = F.AusgabeFahrt();
    // Needs tariff display support in the window and a valid current trip; otherwise it returns
    // without a message.
    if (!F.TarifpunkteVerfuegbar() || fahrt < 1 || fahrt > plan.GetFahrtenAnzahl()) return;
    try {
        TIntegerList nummern;
        // The trip's stop numbers are matched against the day-8 plan of the same line, which the
        // overall timetable fetches or creates.
        plan.FahrtHStNummernListe(fahrt, false, nummern);
        std::shared_ptr<TLinienPlan> tarifplan;
        if (Gesamtfahrplan)
            tarifplan = Gesamtfahrplan->LinienPlanHolenOderAnlegen(plan.Linie, 8, TarifzonenErganzungen,
                                                                   BesondereLinien);
        if (!tarifplan) {
            Information("Für diese Linie sind keine RUR-Tarifdaten verfügbar.");
            return;
        }
        TTarifPunkte punkte;
        // A failed match and a result with no points are both reported as incomplete tariffing.
        if (!punkte.AusTarifplanErmitteln(*tarifplan, nummern, true, nullptr) || punkte.Count() == 0) {
            Information("Für diese Fahrt ist keine vollständige Tarifierung verfügbar.");
            return;
        }
        // The tariff plan's line data is added for the current trip, and the columns are aligned
        // before display.
        punkte.LinieHinzufugen(tarifplan->Linie, tarifplan->ExtLinie, tarifplan->VMittel, fahrt, 0, nullptr);
        punkte.SpaltenAusrichten();
        F.TarifpunkteZeigen(punkte);
    } catch (...) {
        FehlerMelden(AusnahmeText(std::current_exception()));
    }
}

bool TFahrplanAusgaben::LinienskizzeVerfuegbar() {
    return static_cast<bool>(FahrplanAusgabeDienste().LinienskizzeZeigen);
}

void TFahrplanAusgaben::MenuItemLinienskizzeClick() {
    const auto& zeigen = FahrplanAusgabeDienste().LinienskizzeZeigen;
    if (!zeigen) return;
    const TLinienPlan& plan = F.AusgabePlan();
    try {
        // The sketch service gets the line with its direction and the plan's day.
        zeigen(plan.Linie, plan.VTag);
    } catch (...) {
        FehlerMelden(AusnahmeText(std::current_exception()));
    }
}

void TFahrplanAusgaben::MenuItemVerkehrsunternehmenClick() {
    const TLinienPlan& plan = F.AusgabePlan();
    // Operators are looked up by the line without direction. Both the line list entry and window
    // support are needed, otherwise an information box is shown; the title suffix names the plan's
    // external line.
    const std::string linie = LinieOhneRichtung(plan.Linie);
    const TMyStringList* unternehmen =
        Linienliste ? Linienliste->VerkehrsunternehmenDerLinie(linie) : nullptr;
    if (!unternehmen || !F.VerkehrsunternehmenVerfuegbar()) {
        Information("Es sind keine Informationen über das Verkehrsunternehmen verfügbar.");
        return;
    }
    F.VerkehrsunternehmenZeigen({linie}, " (Linie " + plan.ExtLinie + ")");
}

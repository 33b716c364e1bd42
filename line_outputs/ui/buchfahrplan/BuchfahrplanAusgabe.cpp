/*
 * Holds one loaded TBuchfahrplan and passes it on for printing, exporting or copying. Laden turns
 * 1-based mark lists into flag arrays and loads the plan with the filter options from the editor
 * settings. If loading fails, it shows a message and returns null. DruckObjekt and
 * FahrplanbuchseiteDrucken move the plan out, so afterwards Buch is null and Exportieren and
 * InZwischenablage only show the "not supported" message.
 */
#include "line_outputs/ui/buchfahrplan/BuchfahrplanAusgabe.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/ui/DruckboxForm.h"
#include "line_outputs/buchexport/BuchplanExport.h"
#include "line_outputs/buchfahrplan/Buchfahrplan.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/module/EditorEinstellungen.h"
#include "timetable_window/ui/FahrplanAusgabeBefehle.h"

namespace {

// The same message covers an unsupported format code and a plan that has already been handed away.
constexpr const char* NichtUnterstuetzt = "Dieses Format wird in dieser Version nicht unterstützt.";

}  // namespace

TBuchfahrplanDruckAusgabe::TBuchfahrplanDruckAusgabe(std::unique_ptr<TBuchfahrplan> buch)
    : Buch(std::move(buch)) {}

TBuchfahrplanDruckAusgabe::~TBuchfahrplanDruckAusgabe() = default;

std::unique_ptr<TBuchfahrplanDruckAusgabe> TBuchfahrplanDruckAusgabe::Laden(
    const std::string& linie, int vtag, const std::vector<int>& markierteHSt,
    const std::vector<int>& markierteFahrten) {
    TBuchplanFahrtMarken fahrten{};
    TBuchplanZeilenMarken zeilen{};
    // Marks are 1-based and out-of-range numbers are dropped. For example, trip 3 sets fahrten[2],
    // while 0 or anything above MaxSpalten is ignored.
    for (int f : markierteFahrten)
        if (f >= 1 && f <= TBuchfahrplan::MaxSpalten) fahrten[static_cast<std::size_t>(f - 1)] = true;
    for (int z : markierteHSt)
        if (z >= 1 && z <= TBuchfahrplan::MaxZeilen) zeilen[static_cast<std::size_t>(z - 1)] = true;
    auto buch = std::make_unique<TBuchfahrplan>();
    const TEditorEinstellungen* e = ::EditorEinstellungen;
    // Without editor settings the plan loads unfiltered: no deactivated trips, no line, no
    // footnote lists, and dates 0, which is what the dialog stores for an empty field.
    const int ergebnis =
        e ? buch->Laden(linie, vtag, fahrten, zeilen, e->BuchplanDeaktivierteFahrten, e->BuchplanNurLinie,
                        &e->BuchplanNurFussnoten, &e->BuchplanNichtFussnoten, e->BuchplanVon, e->BuchplanBis)
          : buch->Laden(linie, vtag, fahrten, zeilen, false, "", nullptr, nullptr, 0, 0);
    // Any nonzero result counts as a failure.
    if (ergebnis != 0) {
        MyMessageDlg("Der Linienfahrplan " + linie + " konnte nicht geladen werden.", mdFehler, Knopf(mbOK),
                     0);
        return nullptr;
    }
    return std::make_unique<TBuchfahrplanDruckAusgabe>(std::move(buch));
}

std::unique_ptr<TDruckObjekt> TBuchfahrplanDruckAusgabe::DruckObjekt() {
    // This transfers ownership, so a second call returns null and the other outputs fall back to
    // the message.
    return std::move(Buch);
}

void TBuchfahrplanDruckAusgabe::Exportieren(const std::string& datei, int code) {
    // The check on Buch is needed because DruckObjekt or FahrplanbuchseiteDrucken may already have
    // moved the plan out.
    if (Buch && TBuchplanExport::FormatUnterstuetzt(code))
        Buch->AlsTextSpeichern(datei, code);
    else
        MyMessageDlg(NichtUnterstuetzt, mdInformation, Knopf(mbOK), 0);
}

void TBuchfahrplanDruckAusgabe::InZwischenablage(int format) {
    if (Buch && TBuchplanExport::FormatUnterstuetzt(format))
        Buch->InZwischenablage(format);
    else
        MyMessageDlg(NichtUnterstuetzt, mdInformation, Knopf(mbOK), 0);
}

void TBuchfahrplanDruckAusgabe::FahrplanbuchseiteDrucken() {
    if (!Buch) return;
    // If there is no print tray, the plan is kept and nothing is printed.
    if (TDruckboxForm* tray = TFahrplanAusgabeBefehle::Druckablage())
        tray->EinzelobjektDrucken(std::move(Buch), false, "Fahrplanbuchseite");
}

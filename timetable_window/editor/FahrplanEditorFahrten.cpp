// The editor's commands on the trips of the working copy as a whole: sorting, merging trips that differ
// only in complementary footnotes, deleting duplicate trips and adding the late trips of a night bus.
#include <string>
#include <vector>

#include "foundation/druck/MyMessageDlg.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/editor/EditorFahrtenZusammenfassenDaten.h"
#include "timetable_window/editor/FahrplanEditor.h"
#include "timetable_window/editor/FahrtenZusammenfassen.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"

namespace {

// NachtBusFahrtenHinzufugen refuses any plan whose VMittel differs from this value and shows an
// error instead.
constexpr int NachtBusVMittel = 12;
// Only rows of real stops are checked against this limit, so a value of 815 in a row that is not a
// real stop does not block the command.
constexpr int NachtBusGrenze = 800;  // a night-bus plan holds no time from 8.00 on

}  // namespace

void TFahrplanEditor::FahrtenSortieren(int art) {
    TLinienPlan& plan = Plan();
    ExplizitSetzen();
    std::vector<int> reihenfolge;
    plan.FahrtenSortieren(art, &reihenfolge);
    // The marks and the reference trip go where their trips went.
    const auto alteMarken = FModell.FahrtMarkiert;
    const int alteReferenz = FModell.Referenzfahrt;
    // reihenfolge maps each new position to the old one and starts at index 1. With {_, 3, 1, 2},
    // new trip 1 takes the mark of old trip 3, and a reference trip 3 becomes trip 1.
    for (int neu = 1; neu < static_cast<int>(reihenfolge.size()); ++neu) {
        const int alt = reihenfolge[static_cast<std::size_t>(neu)];
        FModell.FahrtMarkiert[static_cast<std::size_t>(neu)] = alteMarken[static_cast<std::size_t>(alt)];
        // A reference of 0 or less is left as it is. A reference whose trip is not found in the
        // order also keeps its old number.
        if (alteReferenz > 0 && alt == alteReferenz) FModell.Referenzfahrt = neu;
    }
    Geaendert();
}

void TFahrplanEditor::ZusammenfassenMelden(int anzahl) {
    // Only a positive count marks the plan as changed. A count of zero or below just refreshes the
    // view, and the message tells the user that nothing was merged.
    if (anzahl > 0)
        Geaendert();
    else
        FSicht.Aktualisieren();
    MyMessageDlg(anzahl > 0 ? std::to_string(anzahl) + " Fahrten sind jetzt überflüssig und mit Fußnote 999."
                            : std::string("Keine gleichen Fahrten zum Zusammenfassen gefunden."),
                 mdInformation, Knopf(mbOK), 0);
}

void TFahrplanEditor::FahrtenZusammenfassenMitDialog() {
    TEditorFahrtenZusammenfassenDaten daten;
    // A cancelled dialog returns before ExplizitSetzen, so the command leaves nothing behind.
    if (!FDialoge.Zusammenfassen(daten)) return;
    ExplizitSetzen();
    ZusammenfassenMelden(::FahrtenZusammenfassen(Plan(), daten));
}

void TFahrplanEditor::Fahrten10bis50Zusammenfassen() {
    ExplizitSetzen();
    ZusammenfassenMelden(::Fahrten10bis50Zusammenfassen(Plan()));
}

void TFahrplanEditor::DoppelteFahrtenLoschen() {
    std::vector<int> geloescht;
    // geloescht receives the positions of the removed trips, and the count is what the plan
    // reports.
    const int anzahl = Plan().DoppelteFahrtenEntfernen(&geloescht);
    if (anzahl == 0) {
        MyMessageDlg("Keine gleichen Fahrten gefunden.", mdInformation, Knopf(mbOK), 0);
        return;
    }
    // The marks and the reference trip follow the deleted trips as with "Spalte löschen".
    for (int p : geloescht) FahrtMarkenLoeschen(p);
    Geaendert();
    MyMessageDlg(std::to_string(anzahl) + (anzahl == 1 ? " Fahrt wurde gelöscht, weil sie doppelt vorkam."
                                                       : " Fahrten wurden gelöscht, weil sie doppelt oder "
                                                         "mehrfach vorkamen."),
                 mdInformation, Knopf(mbOK), 0);
}

void TFahrplanEditor::NachtBusFahrtenHinzufugen() {
    TLinienPlan& plan = Plan();
    if (plan.VMittel != NachtBusVMittel) {
        MyMessageDlg("Diese Linie ist kein NachtBus.", mdFehler, Knopf(mbOK), 0);
        return;
    }
    ExplizitSetzen();
    // Every trip and row is scanned before anything is added. The first time at or past the limit
    // ends the command and puts the cursor on that cell.
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        for (int r = 1; r <= plan.GetHStAnz(); ++r) {
            // Without a stop table, or in a row that is not a real stop, the cell is not checked
            // at all.
            if (!plan.Haltestellen ||
                !plan.Haltestellen->IstEchteHaltestelle(plan.HStNummer[static_cast<std::size_t>(r)]))
                continue;
            const int wert = plan.GetZeit(f, r);
            if (IstZeitwert(wert) && wert >= NachtBusGrenze) {
                MyMessageDlg("Fahrplan enthält bereits Zeit nach 8.00 Uhr.", mdFehler, Knopf(mbOK), 0);
                FSicht.ZelleAnsteuern(f, r, true);
                return;
            }
        }
    }
    // The limit is checked against twice the current count. With a limit of 100, a plan of 50
    // trips passes and one of 51 does not.
    if (2 * plan.GetFahrtenAnzahl() > TLinienPlan::MaxFahrten) {
        MyMessageDlg("Fahrplan enthält zuviele Fahrten.", mdFehler, Knopf(mbOK), 0);
        return;
    }
    plan.NachtBusFahrtenHinzufugen();
    Geaendert();
}

#include "stop_timetables/ui/HStPlanFensterAnmelden.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <memory>

#include "foundation/ModalSeam.h"
#include "foundation/Text1252.h"
#include "foundation/ui/DBDruckForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FormHelfer.h"
#include "stop_timetables/HStPlaeneDrucken.h"
#include "stop_timetables/HStPlanDaten.h"
#include "stop_timetables/ui/HStPlanDialog.h"
#include "timetable_window/FahrplanAusgabeDienste.h"
#include "timetable_window/HStPlanAnzeige.h"

namespace {

// The print run's window side: the program's printer, its print dialog and the progress window over the
// active window, which is disabled for the run.
class THStPlanDruckFensterQt : public THStPlanDruckFenster {
public:
    THStPlanDruckFensterQt() : fenster_(QApplication::activeWindow()) {}

    TDruckAusgabe& Drucker() override { return EnhPrinter(); }
    bool DruckerWaehlen() override {
        TModalAnfrage anfrage;
        anfrage.Art = TModalArt::Drucken;
        anfrage.Daten = EnhPrinter().Printer;
        return ModalAusfuehren(anfrage) == mrOk;
    }
    TDruckFortschritt& FortschrittOeffnen() override {
        // Not a child of the window: disabling the window would disable its cancel button too.
        fortschritt_ = std::make_unique<TDBDruckForm>(nullptr);
        if (fenster_) FormPositionieren(fortschritt_.get(), fenster_, 1);
        fortschritt_->show();
        return *fortschritt_;
    }
    void FortschrittTitel(const std::string& titel) override {
        if (fortschritt_) fortschritt_->setWindowTitle(AnsiZuQString(titel));
    }
    void FortschrittSchliessen() override { fortschritt_.reset(); }
    void FensterSperren(bool gesperrt) override {
        if (fenster_) fenster_->setEnabled(!gesperrt);
    }

private:
    QWidget* fenster_;
    std::unique_ptr<TDBDruckForm> fortschritt_;
};

}  // namespace

void HStPlanFensterAnmelden() {
    TFahrplanAusgabeDienste& dienste = FahrplanAusgabeDienste();

    // The settings dialog over the active window, and the warning about active trip filters.
    dienste.HStPlanDialogAusfuhren = [](THStPlanEinstellungen& daten, bool drucken, std::int32_t hst,
                                        const std::string& linie, bool zeilenMarkiert) {
        return HStPlanDialogAusfuhren(QApplication::activeWindow(), daten, drucken, hst, linie,
                                      zeilenMarkiert);
    };
    dienste.HStPlanFilterWarnung = [](const THStPlanEinstellungen& daten) {
        return HStPlanFilterWarnung(daten);
    };
    // The print run of stop timetables.
    dienste.HStPlaeneDrucken = [](const THStPlanEinstellungen& einstellungen, const TLinienPlan& plan,
                                  int hst, const std::vector<int>& markierteHSt, bool druckerFragen,
                                  const std::vector<std::string>* linien, const std::string& listenDatei,
                                  int menge) {
        THStPlanDaten daten;
        daten.Assign(einstellungen);
        THStPlanDruckAuftrag auftrag;
        auftrag.Plan = &plan;
        auftrag.HSt = hst;
        auftrag.MarkierteHSt = markierteHSt;
        auftrag.DruckerFragen = druckerFragen;
        auftrag.Linien = linien;
        auftrag.ListenDatei = listenDatei;
        auftrag.Menge = menge;
        THStPlanDruckFensterQt fenster;
        HStPlaeneDrucken(fenster, daten, auftrag);
    };
}

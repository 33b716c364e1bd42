#pragma once
// The print run's window side in the program: the program's printer, its print dialog through the modal
// seam and the progress window over the active window, which is disabled for the run.
#include <memory>
#include <string>

#include "stop_timetables/lauf/HStPlaeneDrucken.h"

class QWidget;
class TDBDruckForm;

class THStPlanDruckFensterQt : public THStPlanDruckFenster {
public:
    THStPlanDruckFensterQt();
    ~THStPlanDruckFensterQt() override;

    TDruckAusgabe& Drucker() override;
    bool DruckerWaehlen() override;
    TDruckFortschritt& FortschrittOeffnen() override;
    void FortschrittTitel(const std::string& titel) override;
    void FortschrittSchliessen() override;
    void FensterSperren(bool gesperrt) override;

private:
    QWidget* fenster_;
    std::unique_ptr<TDBDruckForm> fortschritt_;
};

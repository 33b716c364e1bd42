#pragma once
// The print run of stop timetables that the line-timetable window starts: one timetable (quantity code 0),
// a line's (1), the stops of a list file (2), one stop's (3), the lines of a list (4), every stop (5) or
// the stops of the line or of the marked rows (6). Step by step it builds the timetables, drops those that
// did not change since the last print ("Differenzdruck"), prints the others as one job per step, records
// them in the reference list, or writes the suitability statistics instead of printing.
//
// The window's side of the run (printer, print dialog, progress window, disabling) comes through
// THStPlanDruckFenster, so the run itself needs no window.
#include <cstdint>
#include <string>
#include <vector>

class TDruckAusgabe;
class TDruckFortschritt;
class THStPlanDaten;
class TLinienPlan;

class THStPlanDruckFenster {
public:
    virtual ~THStPlanDruckFenster() = default;
    // The printer the jobs go to.
    virtual TDruckAusgabe& Drucker() = 0;
    // The window's print dialog; false when the user cancels.
    virtual bool DruckerWaehlen() = 0;
    // Creates and shows the progress window "Drucken" over the window with an empty message; it stays
    // until FortschrittSchliessen.
    virtual TDruckFortschritt& FortschrittOeffnen() = 0;
    virtual void FortschrittTitel(const std::string& titel) = 0;
    virtual void FortschrittSchliessen() = 0;
    // Disables (true) or enables the window for the run.
    virtual void FensterSperren(bool gesperrt) = 0;
};

// What the window hands over: its plan with the current row and the marked rows, whether to ask for the
// printer, the line keys (nullptr none), the list file and the quantity code.
struct THStPlanDruckAuftrag {
    const TLinienPlan* Plan = nullptr;
    int HSt = 0;
    std::vector<int> MarkierteHSt;
    bool DruckerFragen = false;
    const std::vector<std::string>* Linien = nullptr;
    std::string ListenDatei;
    int Menge = 0;
};

// The run on the settings (the fixed direction text may be emptied in them and in the stored settings).
void HStPlaeneDrucken(THStPlanDruckFenster& fenster, THStPlanDaten& daten,
                      const THStPlanDruckAuftrag& auftrag);

// Where a file of the run ("HStPDiffDruck.txt", "HStPlanStat.csv") goes: the file as named when its folder
// exists and can be written, else a file of the same name in the data folder (created when missing).
std::string HStPlanDateiOrt(const std::string& datei, const std::string& datenOrdner);
// The user's data folder of the program (no trailing separator).
std::string HStPlanDatenOrdner();

// The print job titles.
std::string HStPlanEinzelTitel(const std::string& linie, std::int32_t hst);
std::string HStPlanLinienTitel(const std::string& linie);
std::string HStPlanHaltestellenTitel(std::int32_t hst);

#pragma once
// The outputs that the timetable window launches but that lie above it: the stop timetables (their settings
// dialog, the filter warning and the print run; the screen view is HStPlanAnzeigeSlot) and the line-timetable
// outputs (departure and arrival plans, short and book-form timetables, the running-time booklet, the
// graphical timetable and the line sketch). Those libraries register their routines here when the program
// starts; a command whose slot is empty stays disabled. The window passes plain data and the settings
// records of settings/; the outputs build their own run data from them, so the window needs no type of
// theirs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TAbAnPlanEinstellungen;
class TDruckObjekt;
class TEnhCanvas;
class THStPlanEinstellungen;
class TKurstabelle;
class TLinienPlan;
class TSondertagesatz;

// One departure/arrival plan built for its traffic-day types: printed here, or shown in its own window
// through the slot AbAnPlanAnzeigen.
class TAbAnPlanAusgabe {
public:
    virtual ~TAbAnPlanAusgabe() = default;
    virtual void Drucken(bool ankunft) = 0;
};

// What the window asks of a departure/arrival plan besides the stored settings: the search stop, the
// shown stop when it differs (0 none) and the traffic-day types; the dialog adds the run's choices (the
// stop point, 0 all; the stop-point letters; the lines, none = all; the via stops, 0 none; the line
// directions read; the time window).
struct TAbAnPlanAuftrag {
    std::int32_t HSt1 = 0;
    std::int32_t HSt2 = 0;
    std::vector<int> VTage;
    std::int32_t WHSt = 0;
    std::string AbBereiche;
    std::vector<std::string> Linien;
    std::int32_t Uber1 = 0;
    std::int32_t Uber2 = 0;
    bool UberUnd = false;
    bool RichtungH = true;
    bool RichtungR = true;
    std::int32_t VonZeit = 0;
    std::int32_t BisZeit = 3159;
};

// A loaded book-form line timetable.
class TBuchfahrplanAusgabe {
public:
    virtual ~TBuchfahrplanAusgabe() = default;
    // The timetable as a printable object of the print tray.
    virtual std::unique_ptr<TDruckObjekt> DruckObjekt() = 0;
    virtual void Exportieren(const std::string& datei, int code) = 0;
    virtual void InZwischenablage(int format) = 0;
    virtual void FahrplanbuchseiteDrucken() = 0;
};

// One table of the running-time booklet; it draws itself at a vertical offset in centimetres.
class TFahrzeitheftTabelleAusgabe {
public:
    virtual ~TFahrzeitheftTabelleAusgabe() = default;
    virtual bool IstLeer() const = 0;
    virtual void Drucken(TEnhCanvas& canvas, int versatz) = 0;
};

// A built graphical timetable, shown modally in its window.
class TBildfahrplanAusgabe {
public:
    virtual ~TBildfahrplanAusgabe() = default;
    virtual void Zeigen() = 0;
};

struct TFahrplanAusgabeDienste {
    // ---- stop timetables ----
    // The settings dialog on the data (printing: batch allowed), for the shown stop of the current row and
    // the line key; true on OK.
    std::function<bool(THStPlanEinstellungen& daten, bool drucken, std::int32_t hst, const std::string& linie,
                       bool zeilenMarkiert)>
        HStPlanDialogAusfuhren;
    // The warning about active trip filters: 1 go on (mrOk), 2 stop (mrCancel), 11 change (mrChange).
    std::function<int(const THStPlanEinstellungen& daten)> HStPlanFilterWarnung;
    // The print run: the settings, the plan with its current and marked rows, whether to ask for the
    // printer, the line keys (nullptr none), the list file and the quantity code.
    std::function<void(const THStPlanEinstellungen& daten, const TLinienPlan& plan, int hst,
                       const std::vector<int>& markierteHSt, bool druckerFragen,
                       const std::vector<std::string>* linien, const std::string& listenDatei, int menge)>
        HStPlaeneDrucken;

    // ---- departure and arrival plans ----
    // The dialog on the settings and the order (arrivals or departures); true on OK.
    std::function<bool(bool ankunft, TAbAnPlanEinstellungen& daten, TAbAnPlanAuftrag& auftrag)>
        AbAnPlanDialogAusfuhren;
    // The title of the printed plan (departures or arrivals) for the settings and the order; its print
    // dialog proposes it as the name of a PDF file.
    std::function<std::string(bool ankunft, const TAbAnPlanEinstellungen& daten, const TAbAnPlanAuftrag& auftrag)>
        AbAnPlanDruckTitel;
    // Builds one plan for the given traffic-day types.
    std::function<std::unique_ptr<TAbAnPlanAusgabe>(
        const TAbAnPlanEinstellungen& daten, const TAbAnPlanAuftrag& auftrag, const std::vector<int>& vtage)>
        AbAnPlanErstellen;
    // Shows a built plan in its own window, which takes it over; while empty the screen commands stay
    // disabled.
    std::function<void(std::unique_ptr<TAbAnPlanAusgabe> plan)> AbAnPlanAnzeigen;

    // ---- short timetable ----
    // (line key, traffic-day type, 1, marked trips, row) → the printable short timetable.
    std::function<std::unique_ptr<TDruckObjekt>(const std::string& linie, int vtag, int art,
                                                const std::vector<int>& markierteFahrten, int hst)>
        KurzfahrplanLaden;

    // ---- book-form line timetable ----
    // The options dialog "Linienfahrpläne" in a mode (-1 its default, 0 print, 1 export); true on OK.
    std::function<bool(int modus)> BuchplanDialogAusfuehren;
    // (line key, traffic-day type, marked rows, marked trips) with the values the dialog left in the
    // editor settings.
    std::function<std::unique_ptr<TBuchfahrplanAusgabe>(const std::string& linie, int vtag,
                                                        const std::vector<int>& markierteHSt,
                                                        const std::vector<int>& markierteFahrten)>
        BuchfahrplanLaden;
    // The clipboard-format chooser; true when confirmed.
    std::function<bool(int& format)> ZwischenablageFormatWaehlen;

    // ---- running-time booklet ----
    // The table of one line key; nullptr or an empty table when the key yields no rows.
    std::function<std::unique_ptr<TFahrzeitheftTabelleAusgabe>(const std::string& linie)>
        FahrzeitheftTabelleLaden;

    // ---- graphical timetable ----
    // (course table, line key, type, course text, 2930, 0, special days, out: the plan) → 0 or an error code.
    std::function<int(const TKurstabelle& kurse, const std::string& linie, int vtag, const std::string& kurs,
                      int wert1, int wert2, const TSondertagesatz& sondertage,
                      std::unique_ptr<TBildfahrplanAusgabe>& plan)>
        BildfahrplanErstellen;
    std::function<std::string(int code)> BildfahrplanFehlerText;

    // ---- line sketch ----
    std::function<void(const std::string& linie, int vtag)> LinienskizzeZeigen;
};

// The process-wide slots (empty until the outputs register themselves).
TFahrplanAusgabeDienste& FahrplanAusgabeDienste();

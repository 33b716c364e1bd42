#pragma once
// TFahrplanAusgaben: the output launches of the timetable window. For each command it checks the plan and
// the current row, runs the dialogs in their order, passes line key, traffic-day type, row, trip, marks and
// settings to the output (through the slots of FahrplanAusgabeDienste.h, or directly where the output lies
// below the window), stores the settings back and shows the messages. Long builds disable the window and
// show its progress window; when a build fails the window is enabled again, the progress window goes and the
// error reaches the user as a message. What the launches need of the window is TAusgabeFenster.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TDruckAusgabe;
class TDruckObjekt;
class TFahrzeitheftTabelleAusgabe;
class TKurstabelle;
class TLinieOffnenDaten;
class TLinienPlan;
class TSondertagesatz;
class TTarifPunkte;

class TAusgabeFenster {
public:
    virtual ~TAusgabeFenster() = default;
    virtual const TLinienPlan& AusgabePlan() const = 0;
    virtual int AusgabeHSt() const = 0;    // the current row, 0 none
    virtual int AusgabeFahrt() const = 0;  // the current trip, 0 none
    virtual std::vector<int> MarkierteHSt() const = 0;
    virtual std::vector<int> MarkierteFahrten() const = 0;
    // The window's course table of traffic-day type 4, 5 or 6.
    virtual const TKurstabelle& AusgabeKurstabelle(int vtag) const = 0;
    virtual void AusgabeMenuZustandeSetzen() = 0;
    // The stop timetable of the current row on screen with the stored settings (its own checks).
    virtual void HStPlanZeigen() = 0;
    // The window shows transfer nodes (the DOS text names its rows by the other stop number then).
    virtual bool UmsteigeknotenZeigen() const = 0;
    // PrintDialog1 for the job with the title, which the dialog proposes as the name of a PDF file; true on
    // OK.
    virtual bool DruckDialog(const std::string& titel) = 0;
    // SaveDialogExport with the proposed name, folder and filter position; true when a file was chosen.
    virtual bool ExportDialog(std::string& datei, int& filterIndex, const std::string& ordner) = 0;
    // Disables (true) or enables the window.
    virtual void FensterSperren(bool gesperrt) = 0;
    // The progress window "Erstellen": created with its text (cancel button shown or hidden), its text
    // changed, shown or hidden, asked for a cancel and released.
    virtual void FortschrittAnlegen(const std::string& text, bool abbrechbar) = 0;
    virtual void FortschrittText(const std::string& text) = 0;
    virtual void FortschrittZeigen(bool sichtbar) = 0;
    virtual bool FortschrittAbgebrochen() const = 0;
    virtual void FortschrittFreigeben() = 0;
    // The print tray: a single object printed through it, its question about printed entries, an object
    // added under a kind (gender 0, 1, 2) and a name.
    virtual bool EinzelobjektDrucken(std::unique_ptr<TDruckObjekt> objekt, const std::string& name,
                                     bool mitDruckdialog) = 0;
    virtual bool DruckablageFragen() = 0;
    virtual void DruckablageHinzufuegen(const std::string& art, int geschlecht,
                                        std::unique_ptr<TDruckObjekt> objekt, const std::string& name) = 0;
    virtual bool DruckablageVorhanden() const = 0;
    // " (...)" naming the printer.
    virtual std::string Druckerbeschreibung() const = 0;
    // The printer that the booklet prints on.
    virtual TDruckAusgabe& AusgabeDrucker() = 0;
    // The line chooser with the caption, multi-selection on; true on OK.
    virtual bool LinienWaehlen(TLinieOffnenDaten& daten, const std::string& titel) = 0;
    // The day dialog "Eigenschaften des Tages": the special days and the type in and out, the warning when
    // the type differs from the plan's; true on OK.
    virtual bool TagWaehlen(TSondertagesatz& sondertage, int& vtag, bool warnen) = 0;
    // The tariff-point window and the operator information, when they are there.
    virtual bool TarifpunkteVerfuegbar() const = 0;
    virtual void TarifpunkteZeigen(const TTarifPunkte& punkte) = 0;
    virtual bool VerkehrsunternehmenVerfuegbar() const = 0;
    virtual void VerkehrsunternehmenZeigen(const std::vector<std::string>& linien,
                                           const std::string& titelZusatz) = 0;
    virtual void KurzMeldung(const std::string& text) = 0;
    // The symbol font is listed only under its substitute face name (the main window's start-up flag).
    virtual bool SymbolschriftNurErsatzname() const = 0;
};

// The export formats of SaveDialogExport, in filter order (positions 1 to 11).
extern const char* const ExportFilter;
// The export code of a filter position (1 for a position outside 1 to 11).
int ExportCode(int filterIndex);

// The message of PeriodenAbfragen for the periods (colours from the period and colour tables).
std::string PeriodenMeldung(const std::vector<int>& perioden);
// The periods of the plan's trips that stop timetables show (active, not barred): distinct, ascending,
// 0 last; a lone 0 is dropped.
std::vector<int> PlanPerioden(const TLinienPlan& plan);

// The traffic-day types of a departure/arrival plan: printing with all days preset gives 1, 2, 3;
// otherwise the plan's type, for types 4 to 6 today's type from the calendar or by weekday.
std::vector<int> AbAnPlanVTage(int planVTag, bool drucken, bool alleTageStandard);

// The keys a booklet tries for one chosen key: a key with a direction letter itself, otherwise the key,
// key + "H" and key + "R".
std::vector<std::string> FahrzeitheftSchluessel(const std::string& linie);

class TFahrplanAusgaben {
public:
    explicit TFahrplanAusgaben(TAusgabeFenster& fenster);

    // ---- stop timetables ----
    // OK (mrOk), Abbrechen (mrCancel) or "Auswählen..." (mrSelect); OK without asking when there is
    // nothing to choose.
    int PeriodenAbfragen();
    void MenuItemHStPlanZeigenClick();
    void SpeedButtonHStPlanZeigenClick();
    void MenuItemHStPlanDruckenClick(bool vomDruckknopf = false);
    void SpeedButtonHStPDruckenClick();
    // The commands need their slots.
    static bool HStPlanZeigenVerfuegbar();
    static bool HStPlanDruckenVerfuegbar();

    // ---- departure and arrival plans ----
    void AbAnPlanErstellen(int hst, bool drucken, bool ankunft, bool ohneDialog, bool ohneDruckDialog);
    void MenuItemAbfahrtplanDruckenClick();
    void MenuItemAnkunftplanDruckenClick();
    void MenuItemAbAnPlanZeigenClick();
    void SpeedButtonAbAnPlanZeigenClick();
    void PlaeneFuerMarkierteHSt(bool ankunft);
    void MenuItemBedienHaufigkeitClick();
    static bool AbAnPlanVerfuegbar();

    // ---- short timetable ----
    void MenuItemKurzfahrplanClick();
    void MenuItemKurzPlanNachDruckboxClick();
    static bool KurzfahrplanVerfuegbar();

    // ---- book-form line timetable ----
    void MenuItemBuchfahrplanDruckenClick();
    void MenuItemBuchfahrplanNachDruckBoxClick();
    void MenuItemBuchfahrplanExportierenClick();
    void MenuItemLinienfahrplanNachZwischenablageKopierenClick();
    void MenuItemFTDDruckenClick();
    static bool BuchfahrplanVerfuegbar();
    // The export needs the book timetable only for its own codes.
    static bool ExportVerfuegbar();

    // ---- booklet, graphical timetable, tariff points, line sketch, operators ----
    void MenuItemFahrzeitHeftClick();
    // Prints the tables two to a page (portrait, title "Fahrtzeitheft"); false after a cancel.
    bool FahrzeitheftDrucken(std::vector<std::unique_ptr<TFahrzeitheftTabelleAusgabe>>& tabellen);
    static bool FahrzeitheftVerfuegbar();
    void MenuItemBildfahrplanClick();
    static bool BildfahrplanVerfuegbar();
    void MenuItemTarifpunkteClick();
    void MenuItemLinienskizzeClick();
    static bool LinienskizzeVerfuegbar();
    void MenuItemVerkehrsunternehmenClick();

private:
    // Runs the stop-timetable dialog loop; true when the caller goes on with the settings now stored.
    bool HStPlanDialogSchleife(bool drucken);
    // The filter warning on the stored settings; returns its answer (mrOk when no warning is registered).
    int FilterWarnung();
    void TabSheetFahrtenSetzen();
    void HStPlanAnzeigen();
    void HStPlaeneDrucken(bool druckerFragen, bool mitListen);
    // Shows the error of a failed build.
    static void FehlerMelden(const std::string& text);

    TAusgabeFenster& F;
};

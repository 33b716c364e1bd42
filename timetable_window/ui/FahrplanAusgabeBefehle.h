#pragma once
// The output commands of the timetable window: the menus "&Drucken" and "E&xtras", the pop-up items and
// tool buttons of stop timetables, departure/arrival plans, graphical timetable, tariff points and line
// sketch, the system tools, and what the launches (timetable_window/ausgaben/FahrplanAusgaben.h) need of the
// window: its plan and marks, the print and export dialogs, the progress window, the print tray, the line
// chooser and the day dialog.
#include <QtCore/QObject>
#include <array>
#include <memory>

#include "timetable_window/ausgaben/FahrplanAusgaben.h"
#include "timetable_window/werkzeuge/Kurstabelle.h"

class TDBDruckForm;
class TDruckboxForm;
class TFahrplanForm;
struct TMenuZustaende;

class TFahrplanAusgabeBefehle : public QObject, public TAusgabeFenster {
    Q_OBJECT
public:
    explicit TFahrplanAusgabeBefehle(TFahrplanForm& form);
    ~TFahrplanAusgabeBefehle() override;

    // Creates the menus, pop-up items and tool buttons and connects them.
    void BefehleAnlegen();
    // Enables the output commands for the states of a row; a command whose output is not registered stays
    // disabled.
    void ZustaendeSetzen(const TMenuZustaende& z);

    TFahrplanAusgaben& Ausgaben() { return FAusgaben; }
    // The print tray of the run, nullptr when there is none.
    static TDruckboxForm* Druckablage();

    // ---- TAusgabeFenster ----
    const TLinienPlan& AusgabePlan() const override;
    int AusgabeHSt() const override;
    int AusgabeFahrt() const override;
    std::vector<int> MarkierteHSt() const override;
    std::vector<int> MarkierteFahrten() const override;
    const TKurstabelle& AusgabeKurstabelle(int vtag) const override;
    void AusgabeMenuZustandeSetzen() override;
    void HStPlanZeigen() override;
    bool UmsteigeknotenZeigen() const override;
    bool DruckDialog(const std::string& titel) override;
    bool ExportDialog(std::string& datei, int& filterIndex, const std::string& ordner) override;
    void FensterSperren(bool gesperrt) override;
    void FortschrittAnlegen(const std::string& text, bool abbrechbar) override;
    void FortschrittText(const std::string& text) override;
    void FortschrittZeigen(bool sichtbar) override;
    bool FortschrittAbgebrochen() const override;
    void FortschrittFreigeben() override;
    bool EinzelobjektDrucken(std::unique_ptr<TDruckObjekt> objekt, const std::string& name,
                             bool mitDruckdialog) override;
    bool DruckablageFragen() override;
    void DruckablageHinzufuegen(const std::string& art, int geschlecht, std::unique_ptr<TDruckObjekt> objekt,
                                const std::string& name) override;
    bool DruckablageVorhanden() const override;
    std::string Druckerbeschreibung() const override;
    TDruckAusgabe& AusgabeDrucker() override;
    bool LinienWaehlen(TLinieOffnenDaten& daten, const std::string& titel) override;
    bool TagWaehlen(TSondertagesatz& sondertage, int& vtag, bool warnen) override;
    bool TarifpunkteVerfuegbar() const override;
    void TarifpunkteZeigen(const TTarifPunkte& punkte) override;
    bool VerkehrsunternehmenVerfuegbar() const override;
    void VerkehrsunternehmenZeigen(const std::vector<std::string>& linien,
                                   const std::string& titelZusatz) override;
    void KurzMeldung(const std::string& text) override;
    bool SymbolschriftNurErsatzname() const override;

protected:
    // Clicks on the operator and line-footnote panels show the operators.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    TFahrplanForm& Form;
    TFahrplanAusgaben FAusgaben;
    std::array<TKurstabelle, 3> FKurstabellen;  // traffic-day types 4, 5, 6; created empty
    std::unique_ptr<TDBDruckForm> FFortschritt;
};

/*
 * Adds the timetable window's print, export and extra commands to its menu bar, table pop-up and
 * tool bar, and enables or disables them from the window's menu state. Each command calls the
 * TFahrplanAusgaben member FAusgaben, which in turn asks this object for what it needs of the
 * window. That covers the plan, the current stop and trip, marked rows, dialogs, the progress
 * window, the print tray and the printer. BefehleAnlegen looks up the form's menus, actions, tool
 * bar layout and panels by name or member, so the form must have built them first. ZustaendeSetzen
 * then finds the new items again by their object names. The progress window lives in FFortschritt
 * from FortschrittAnlegen until FortschrittFreigeben.
 */
#include "timetable_window/ui/FahrplanAusgabeBefehle.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <algorithm>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/DBDruckForm.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/DruckzielWahren.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "shell/auswahl/LinienAuswahl.h"
#include "shell/start/Programmwerte.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "shell/ui/dienste/TarifFensterDienste.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/fenster/FahrplanMenuZustaende.h"
#include "timetable_window/ui/FahrplanForm.h"
#include "timetable_window/ui/fenster/Bildknopf.h"
#include "timetable_window/ui/kalender/HeutigeSTDialog.h"
#include "timetable_window/ui/werkzeuge/SystemWerkzeugForms.h"

TFahrplanAusgabeBefehle::TFahrplanAusgabeBefehle(TFahrplanForm& form)
    : QObject(&form), Form(form), FAusgaben(*this) {
    // Every course table is built once here; AusgabeKurstabelle later picks one of them by day.
    for (TKurstabelle& t : FKurstabellen) KurstabelleErstellen(t);
}

TFahrplanAusgabeBefehle::~TFahrplanAusgabeBefehle() = default;

TDruckboxForm* TFahrplanAusgabeBefehle::Druckablage() {
    // The tray is searched among the top-level widgets by type and object name on every call.
    // nullptr means no tray is open, and tray commands then do nothing.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* tray = qobject_cast<TDruckboxForm*>(w))
            if (tray->objectName() == QStringLiteral("DruckboxForm")) return tray;
    return nullptr;
}

void TFahrplanAusgabeBefehle::BefehleAnlegen() {
    QMenu* fensterMenu = Form.findChild<QMenu*>(QStringLiteral("MenuFenster"));
    // Each new menu goes before the window menu. Without MenuFenster the before-action is null,
    // and Qt appends the menu at the end of the bar.
    auto menu = [this, fensterMenu](const char* name, const char* text) {
        auto* m = Benannt(new QMenu(AnsiZuQString(text), &Form), name);
        Form.menuBar()->insertMenu(fensterMenu ? fensterMenu->menuAction() : nullptr, m);
        return m;
    };
    auto befehl = [this](QMenu* m, const char* name, const char* text, auto handler) {
        QAction* a = Form.NeueAktion(m, name, text);
        // This object is the connection's context, so the handlers are disconnected when it is
        // destroyed.
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    // A print command: a file chosen in its print dialog serves that print only.
    auto einDruck = [](auto handler) {
        return [handler] {
            const TDruckzielWahren ziel(EnhPrinter());
            handler();
        };
    };
    // The lambdas capture A by reference. FAusgaben is a member, so it lives as long as the
    // connections made with this as context.
    TFahrplanAusgaben& A = FAusgaben;

    QMenu* drucken = menu("MenuDrucken", "&Drucken");
    befehl(drucken, "MenuItemHStPlanDrucken", "&Haltestellenfahrplan drucken...",
           [&A] { A.MenuItemHStPlanDruckenClick(false); });
    drucken->addSeparator();
    befehl(drucken, "MenuItemAbfahrtplanDrucken", "A&bfahrtplan drucken...",
           einDruck([&A] { A.MenuItemAbfahrtplanDruckenClick(); }));
    befehl(drucken, "MenuItemAnkunftplanDrucken", "A&nkunftplan drucken...",
           einDruck([&A] { A.MenuItemAnkunftplanDruckenClick(); }));
    befehl(drucken, "ActionAbfahrtsplaneMarkHSt", "Abfahrtspläne für alle markierten Haltestellen",
           einDruck([&A] { A.PlaeneFuerMarkierteHSt(false); }));
    befehl(drucken, "ActionAnkunftsplaneMarkHSt", "Ankunftspläne für alle markierten Haltestellen",
           einDruck([&A] { A.PlaeneFuerMarkierteHSt(true); }));
    drucken->addSeparator();
    befehl(drucken, "MenuItemKurzfahrplan", "K&urzfahrplan drucken...",
           einDruck([&A] { A.MenuItemKurzfahrplanClick(); }));
    befehl(drucken, "MenuItemKurzPlanNachDruckbox", "&Kurzfahrplan  -->  Druckablage",
           [&A] { A.MenuItemKurzPlanNachDruckboxClick(); });
    drucken->addSeparator();
    befehl(drucken, "MenuItemBuchfahrplanDrucken", "L&inienfahrplan drucken...",
           einDruck([&A] { A.MenuItemBuchfahrplanDruckenClick(); }));
    befehl(drucken, "MenuItemBuchfahrplanNachDruckBox", "&Linienfahrplan  -->  Druckablage...",
           [&A] { A.MenuItemBuchfahrplanNachDruckBoxClick(); });
    befehl(drucken, "MenuItemLinienfahrplanNachZwischenablageKopieren",
           "Linienfahrplan --> Z&wischenablage...",
           [&A] { A.MenuItemLinienfahrplanNachZwischenablageKopierenClick(); });
    befehl(drucken, "MenuItemBuchfahrplanExportieren", "E&xportieren...",
           [&A] { A.MenuItemBuchfahrplanExportierenClick(); });
    befehl(drucken, "MenuItemFTDDrucken", "&Fahrplanbuchseite drucken...",
           einDruck([&A] { A.MenuItemFTDDruckenClick(); }));
    drucken->addSeparator();
    befehl(drucken, "MenuItemFahrzeitHeft", "Fahr&zeitheft drucken...",
           einDruck([&A] { A.MenuItemFahrzeitHeftClick(); }));
    drucken->addSeparator();
    // Without an open tray the item does nothing. ZustaendeSetzen keeps it disabled in that case.
    befehl(drucken, "MenuItemDruckboxDrucken", "D&ruckablage drucken...", [] {
        if (TDruckboxForm* tray = Druckablage()) tray->Drucken(true);
    });

    QMenu* extras = menu("MenuExtras", "E&xtras");
    befehl(extras, "MenuItemAbAnPlanZeigen", "&Ankunft-/Abfahrtplan...",
           [&A] { A.MenuItemAbAnPlanZeigenClick(); });
    befehl(extras, "MenuItemBedienHaufigkeit", "Bedienungs&häufigkeit nach Zeitintervallen...",
           [&A] { A.MenuItemBedienHaufigkeitClick(); });
    extras->addSeparator();
    befehl(extras, "MenuItemBildfahrplan", "&Bildfahrplan...", [&A] { A.MenuItemBildfahrplanClick(); });
    befehl(extras, "MenuItemTarifpunkte", "&Streckentarifierung von Fahrt",
           [&A] { A.MenuItemTarifpunkteClick(); });
    befehl(extras, "MenuItemLinienskizze", "Grafischer &Linienverlauf",
           [&A] { A.MenuItemLinienskizzeClick(); });
    befehl(extras, "MenuItemVerkehrsunternehmen", "Verkehrs&unternehmen",
           [&A] { A.MenuItemVerkehrsunternehmenClick(); });

    // The system tools, each modal over the window.
    if (QMenu* system = Form.findChild<QMenu*>(QStringLiteral("MenuSystem"))) {
        system->addSeparator();
        befehl(system, "MenuItemAdMatrixErstellen", "&Adjazenzmatrix erstellen...",
               [this] { AdjazenzmatrixErstellenZeigen(&Form); });
        befehl(system, "MenuItemFehlendeAnschlusse", "F&ehlende Umsteigemöglichkeiten suchen...",
               [this] { FehlendeAnschlusseZeigen(&Form); });
        befehl(system, "MenuItemLeereGleiseDateiExportieren", "Leere &Gleise-Datei erstellen...",
               [this] { GleiseDateiErstellenZeigen(&Form); });
    }

    // The stop timetable on screen runs through the launches: the menu item with the dialog, the tool button
    // after the period question.
    if (QAction* zeigen = Form.Aktion("MenuItemHStPlanZeigen")) {
        // The form's own connections of the action are removed first; otherwise a click would run
        // both the form's handler and the launch.
        disconnect(zeigen, &QAction::triggered, &Form, nullptr);
        connect(zeigen, &QAction::triggered, this, [&A] { A.MenuItemHStPlanZeigenClick(); });
    }
    // The tool button is rewired the same way, so it runs only the launch path with the period
    // question.
    disconnect(Form.SpeedButtonHStPlanZeigen, &QToolButton::clicked, &Form, nullptr);
    connect(Form.SpeedButtonHStPlanZeigen, &QToolButton::clicked, this,
            [&A] { A.SpeedButtonHStPlanZeigenClick(); });

    // The pop-up items of the stop timetable.
    QAction* erstes = Form.PopupTabelle->actions().isEmpty() ? nullptr : Form.PopupTabelle->actions().first();
    QAction* popupZeigen = Form.NeueAktion(nullptr, "PopupItemHStPlanZeigen", "Haltestellenfahrplan &zeigen");
    QAction* popupDrucken =
        Form.NeueAktion(nullptr, "PopupItemHStPlanDrucken", "Haltestellenfahrplan &drucken...");
    Form.PopupTabelle->insertAction(erstes, popupZeigen);
    Form.PopupTabelle->insertAction(erstes, popupDrucken);
    Form.PopupTabelle->insertSeparator(erstes);
    connect(popupZeigen, &QAction::triggered, this, [&A] { A.MenuItemHStPlanZeigenClick(); });
    connect(popupDrucken, &QAction::triggered, this, [&A] { A.MenuItemHStPlanDruckenClick(false); });

    // Tool buttons.
    auto* leiste = qobject_cast<QHBoxLayout*>(Form.PanelToolBar->layout());
    // The index comes from the clock label before any button is added. Every button is then
    // inserted at this same index, so each new one lands before the previous one: the final order
    // is Druck, Ab/An, Bild, Tarif, Skizze, then the stretch. If the label is not in the layout,
    // the index is negative and Qt appends the buttons at the end.
    const int vorUhr = leiste->indexOf(Form.LabelUhrzeit) - 1;  // before the stretch
    auto knopf = [this, leiste, &vorUhr](const char* name, const char* text, const char* hinweis,
                                         QStyle::StandardPixmap bild, auto handler) {
        auto* k = Benannt(new QToolButton(Form.PanelToolBar), name);
        k->setText(AnsiZuQString(text));
        k->setToolTip(AnsiZuQString(hinweis));
        BildknopfMachen(k, bild);
        leiste->insertWidget(vorUhr, k);
        connect(k, &QToolButton::clicked, this, handler);
        return k;
    };
    knopf("SpeedButtonLinienskizze", "Skizze", "Grafischer Linienverlauf", QStyle::SP_FileDialogContentsView,
          [&A] { A.MenuItemLinienskizzeClick(); });
    knopf("SpeedButtonTarifpunkte", "Tarif", "Streckentarifierung von Fahrt", QStyle::SP_FileDialogInfoView,
          [&A] { A.MenuItemTarifpunkteClick(); });
    knopf("SpeedButtonBildfahrplan", "Bild", "Bildfahrplan", QStyle::SP_FileDialogListView,
          [&A] { A.MenuItemBildfahrplanClick(); });
    knopf("SpeedButtonAbAnPlanZeigen", "Ab/An", "Ankunft-/Abfahrtplan", QStyle::SP_BrowserReload,
          [&A] { A.SpeedButtonAbAnPlanZeigenClick(); });
    knopf("SpeedButtonHStPDrucken", "Druck", "Haltestellenfahrplan drucken", QStyle::SP_FileIcon,
          [&A] { A.SpeedButtonHStPDruckenClick(); });

    // Clicks on the operator and line-footnote panels reach eventFilter, which opens the operator
    // window.
    Form.PanelUnternehmen->installEventFilter(this);
    Form.PanelLinFussnote->installEventFilter(this);
}

bool TFahrplanAusgabeBefehle::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only a left-button release over one of the two panels counts, and only while the operator
    // service is set. The event is always passed on, so the panels handle it as before.
    if (ereignis->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton &&
        (objekt == Form.PanelUnternehmen || objekt == Form.PanelLinFussnote) &&
        VerkehrsunternehmenVerfuegbar())
        FAusgaben.MenuItemVerkehrsunternehmenClick();
    return QObject::eventFilter(objekt, ereignis);
}

void TFahrplanAusgabeBefehle::ZustaendeSetzen(const TMenuZustaende& z) {
    // Each name is applied both to an action and to a tool button with that object name. Whichever
    // of them exists is set, and a missing one is skipped.
    auto setzen = [this](const char* name, bool an) {
        if (QAction* a = Form.Aktion(name)) a->setEnabled(an);
        if (auto* k = Form.findChild<QToolButton*>(QString::fromLatin1(name))) k->setEnabled(an);
    };
    const bool hstDruck = z.HStPlan && TFahrplanAusgaben::HStPlanDruckenVerfuegbar();
    setzen("MenuItemHStPlanDrucken", hstDruck);
    setzen("SpeedButtonHStPDrucken", hstDruck);
    setzen("PopupItemHStPlanDrucken", hstDruck);
    setzen("PopupItemHStPlanZeigen", z.HStPlan && TFahrplanAusgaben::HStPlanZeigenVerfuegbar());
    if (auto* k = Form.findChild<QToolButton*>(QStringLiteral("SpeedButtonHStPDrucken"))) {
        // The hint is split at its first '|'. For "Drucken|Druckt den Plan" the tooltip is
        // "Drucken" and the status tip "Druckt den Plan". Without '|' the whole text becomes the
        // tooltip and the status tip stays as it was.
        const std::size_t strich = z.HStPlanDruckenHinweis.find('|');
        k->setToolTip(AnsiZuQString(z.HStPlanDruckenHinweis.substr(0, strich)));
        if (strich != std::string::npos)
            k->setStatusTip(AnsiZuQString(z.HStPlanDruckenHinweis.substr(strich + 1)));
    }
    const bool kurz = z.HStPlan && TFahrplanAusgaben::KurzfahrplanVerfuegbar();
    setzen("MenuItemKurzfahrplan", kurz);
    setzen("MenuItemKurzPlanNachDruckbox", kurz);
    // This item is enabled only while a tray is open and the tray's own print item exists and is
    // enabled.
    setzen("MenuItemDruckboxDrucken", Druckablage() != nullptr && Druckablage()->MenuItemDrucken &&
                                          Druckablage()->MenuItemDrucken->isEnabled());
    const bool abAn = z.Regulaer && TFahrplanAusgaben::AbAnPlanVerfuegbar();
    // The timetable dialog service must be set for the dialog commands.
    const bool abAnDialog = abAn && static_cast<bool>(FahrplanAusgabeDienste().AbAnPlanDialogAusfuhren);
    // The screen commands need the plan window besides.
    const bool abAnAnzeige = static_cast<bool>(FahrplanAusgabeDienste().AbAnPlanAnzeigen);
    // The screen commands need both services. The print commands below need only the dialog, and
    // the marked-stop plans need neither service.
    setzen("MenuItemAbAnPlanZeigen", abAnDialog && abAnAnzeige);
    setzen("SpeedButtonAbAnPlanZeigen", abAn && abAnAnzeige);
    setzen("MenuItemAbfahrtplanDrucken", abAnDialog);
    setzen("MenuItemAnkunftplanDrucken", abAnDialog);
    setzen("MenuItemBedienHaufigkeit", abAnDialog && abAnAnzeige);
    setzen("ActionAbfahrtsplaneMarkHSt", abAn);
    setzen("ActionAnkunftsplaneMarkHSt", abAn);
    setzen("MenuItemBuchfahrplanExportieren", z.Regulaer && TFahrplanAusgaben::ExportVerfuegbar());
    const bool buch = z.Buchfahrplan && TFahrplanAusgaben::BuchfahrplanVerfuegbar();
    setzen("MenuItemBuchfahrplanDrucken", buch);
    setzen("MenuItemBuchfahrplanNachDruckBox", buch);
    setzen("MenuItemLinienfahrplanNachZwischenablageKopieren",
           buch && static_cast<bool>(FahrplanAusgabeDienste().ZwischenablageFormatWaehlen));
    // This item depends only on the loading service, not on the window's state.
    setzen("MenuItemFTDDrucken", static_cast<bool>(FahrplanAusgabeDienste().BuchfahrplanLaden));
    setzen("MenuItemFahrzeitHeft", TFahrplanAusgaben::FahrzeitheftVerfuegbar());
    setzen("MenuItemBildfahrplan", TFahrplanAusgaben::BildfahrplanVerfuegbar());
    setzen("SpeedButtonBildfahrplan", TFahrplanAusgaben::BildfahrplanVerfuegbar());
    const bool skizze = z.Regulaer && TFahrplanAusgaben::LinienskizzeVerfuegbar();
    setzen("MenuItemLinienskizze", skizze);
    setzen("SpeedButtonLinienskizze", skizze);
    const bool tarif = z.Tarifpunkte && TarifpunkteVerfuegbar();
    setzen("MenuItemTarifpunkte", tarif);
    setzen("SpeedButtonTarifpunkte", tarif);
    setzen("MenuItemVerkehrsunternehmen", VerkehrsunternehmenVerfuegbar());
}

// ---- what the launches need of the window ----

const TLinienPlan& TFahrplanAusgabeBefehle::AusgabePlan() const {
    // The launches always read the plan of the form's current model.
    return Form.Modell().Plan();
}

int TFahrplanAusgabeBefehle::AusgabeHSt() const {
    return Form.AktuelleHSt();
}

int TFahrplanAusgabeBefehle::AusgabeFahrt() const {
    return Form.AktuelleFahrt();
}

std::vector<int> TFahrplanAusgabeBefehle::MarkierteHSt() const {
    std::vector<int> zeilen;
    // Stops are counted from 1 to GetHStAnz inclusive. The result is ascending and empty when
    // nothing is marked.
    for (int h = 1; h <= AusgabePlan().GetHStAnz(); ++h)
        if (Form.Modell().IstHStMarkiert(h)) zeilen.push_back(h);
    return zeilen;
}

std::vector<int> TFahrplanAusgabeBefehle::MarkierteFahrten() const {
    std::vector<int> fahrten;
    // Trips are numbered from 1 in the same way, and the marked ones are returned in ascending
    // order.
    for (int f = 1; f <= AusgabePlan().GetFahrtenAnzahl(); ++f)
        if (Form.Modell().IstFahrtMarkiert(f)) fahrten.push_back(f);
    return fahrten;
}

const TKurstabelle& TFahrplanAusgabeBefehle::AusgabeKurstabelle(int vtag) const {
    // The day is clamped to 4…6 before it is turned into an index: 3 gives table 0, 5 gives table
    // 1, and 9 gives table 2.
    return FKurstabellen[static_cast<std::size_t>(std::clamp(vtag, 4, 6) - 4)];
}

void TFahrplanAusgabeBefehle::AusgabeMenuZustandeSetzen() {
    Form.MenuZustandeSetzen(0);
}

void TFahrplanAusgabeBefehle::HStPlanZeigen() {
    Form.HStPlanZeigen();
}

bool TFahrplanAusgabeBefehle::UmsteigeknotenZeigen() const {
    return Form.Modell().UmsteigeknotenZeigen;
}

bool TFahrplanAusgabeBefehle::DruckDialog(const std::string& titel) {
    // The print dialog works on the shared EnhPrinter with the job's title. Its result tells
    // whether to go on.
    return DruckdialogFuerAuftrag(EnhPrinter(), titel);
}

bool TFahrplanAusgabeBefehle::ExportDialog(std::string& datei, int& filterIndex, const std::string& ordner) {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiSpeichern;
    anfrage.Titel = "Fahrplan exportieren";
    anfrage.Filter = ExportFilter;
    anfrage.FilterIndex = filterIndex;
    anfrage.DateiName = datei;
    anfrage.Verzeichnis = ordner;
    // A cancel or an empty file name returns false and leaves datei and filterIndex unchanged.
    // Otherwise both take the dialog's values.
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return false;
    datei = anfrage.DateiName;
    filterIndex = anfrage.FilterIndex;
    return true;
}

void TFahrplanAusgabeBefehle::FensterSperren(bool gesperrt) {
    // The whole window is disabled while gesperrt is true, for long outputs.
    Form.setEnabled(!gesperrt);
}

void TFahrplanAusgabeBefehle::FortschrittAnlegen(const std::string& text, bool abbrechbar) {
    // Any earlier progress window is destroyed and replaced. The cancel button shows only for jobs
    // that can be cancelled.
    FFortschritt = std::make_unique<TDBDruckForm>(&Form);
    FFortschritt->setWindowTitle(AnsiZuQString("Erstellen"));
    FFortschritt->ButtonCancel->setVisible(abbrechbar);
    FFortschritt->MeldungSetzen(text);
}

void TFahrplanAusgabeBefehle::FortschrittText(const std::string& text) {
    // Calls made before FortschrittAnlegen or after FortschrittFreigeben are ignored.
    if (FFortschritt) FFortschritt->MeldungSetzen(text);
}

void TFahrplanAusgabeBefehle::FortschrittZeigen(bool sichtbar) {
    if (!FFortschritt) return;
    if (sichtbar) {
        // The window is positioned against the form each time it is shown.
        FormPositionieren(FFortschritt.get(), &Form, 1);
        FFortschritt->show();
    } else {
        FFortschritt->hide();
    }
}

bool TFahrplanAusgabeBefehle::FortschrittAbgebrochen() const {
    // Without a progress window, nothing counts as cancelled.
    return FFortschritt && FFortschritt->Abgebrochen;
}

void TFahrplanAusgabeBefehle::FortschrittFreigeben() {
    FFortschritt.reset();
}

bool TFahrplanAusgabeBefehle::EinzelobjektDrucken(std::unique_ptr<TDruckObjekt> objekt,
                                                  const std::string& name, bool mitDruckdialog) {
    TDruckboxForm* tray = Druckablage();
    // Without a tray the result is false and the object is freed when the function returns, since
    // it was never moved.
    return tray && tray->EinzelobjektDrucken(std::move(objekt), mitDruckdialog, name);
}

bool TFahrplanAusgabeBefehle::DruckablageFragen() {
    TDruckboxForm* tray = Druckablage();
    // Without a tray this returns false; otherwise it returns the tray's answer.
    return tray && tray->GedruckteObjekteAbfragen();
}

void TFahrplanAusgabeBefehle::DruckablageHinzufuegen(const std::string& art, int geschlecht,
                                                     std::unique_ptr<TDruckObjekt> objekt,
                                                     const std::string& name) {
    if (TDruckboxForm* tray = Druckablage())
        tray->ObjektHinzufuegen(art, geschlecht, std::move(objekt), name);
}

bool TFahrplanAusgabeBefehle::DruckablageVorhanden() const {
    return Druckablage() != nullptr;
}

std::string TFahrplanAusgabeBefehle::Druckerbeschreibung() const {
    return EnhPrinter().Description();
}

TDruckAusgabe& TFahrplanAusgabeBefehle::AusgabeDrucker() {
    return EnhPrinter();
}

bool TFahrplanAusgabeBefehle::LinienWaehlen(TLinieOffnenDaten& daten, const std::string& titel) {
    // The dialog works on a copy of daten, which is written back only when the dialog is
    // confirmed; with multiple selection several lines can be chosen.
    TLinieOffnenDialog dialog(&Form);
    FormPositionieren(&dialog, &Form, 1);
    dialog.setWindowTitle(AnsiZuQString(titel));
    dialog.SetMehrfachauswahl(true);
    dialog.Daten.Assign(daten);
    if (!dialog.Ausfuhren()) return false;
    daten.Assign(dialog.Daten);
    return true;
}

bool TFahrplanAusgabeBefehle::TagWaehlen(TSondertagesatz& sondertage, int& vtag, bool warnen) {
    THeutigeSTDialog dialog(&Form);
    dialog.SondertageSetzen(sondertage);
    dialog.VTagSetzen(vtag);
    // The warning timer runs only while the dialog is open and is stopped afterwards whatever the
    // result.
    if (warnen) dialog.TimerWarnung->start();
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = &dialog;
    const int ergebnis = ModalAusfuehren(anfrage);
    dialog.TimerWarnung->stop();
    // On a cancel, sondertage and vtag keep their values.
    if (ergebnis != mrOk) return false;
    sondertage = dialog.SondertageHolen();
    vtag = dialog.VTagHolen();
    return true;
}

bool TFahrplanAusgabeBefehle::TarifpunkteVerfuegbar() const {
    return static_cast<bool>(TarifFensterDienste().TarifpunkteFormZeigen);
}

void TFahrplanAusgabeBefehle::TarifpunkteZeigen(const TTarifPunkte& punkte) {
    // Without the tariff service nothing is shown; TarifpunkteVerfuegbar keeps the commands
    // disabled in that case.
    if (TarifFensterDienste().TarifpunkteFormZeigen)
        TarifFensterDienste().TarifpunkteFormZeigen(&Form, punkte);
}

bool TFahrplanAusgabeBefehle::VerkehrsunternehmenVerfuegbar() const {
    return static_cast<bool>(TarifFensterDienste().VerkehrsunternehmenInfoZeigen);
}

void TFahrplanAusgabeBefehle::VerkehrsunternehmenZeigen(const std::vector<std::string>& linien,
                                                        const std::string& titelZusatz) {
    (void)titelZusatz;  // the operator window names its lines itself
    // The call is skipped when the operator window service is not set.
    if (TarifFensterDienste().VerkehrsunternehmenInfoZeigen)
        TarifFensterDienste().VerkehrsunternehmenInfoZeigen(&Form, linien);
}

void TFahrplanAusgabeBefehle::KurzMeldung(const std::string& text) {
    KurzMeldungDreiSekunden(&Form, text);
}

bool TFahrplanAusgabeBefehle::SymbolschriftNurErsatzname() const {
    return SymbolschriftErsatzname;
}

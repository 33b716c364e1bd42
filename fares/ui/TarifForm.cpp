/*
 * Builds and runs the ticket-assistant window. The constructor lays out menus, a context menu, a
 * row of tool buttons and the painted answer area, and connects each command to a member. A
 * question goes from the input dialog into Daten. Berechnen runs TTicketsuche over the global fare
 * table into Ergebnis. Every paint describes Daten and Ergebnis anew through
 * TarifAntwortBeschreiben. Printing and the print tray take a TTarifInfo copy of Daten, Ergebnis
 * and Tarifperiode and hand it to the DruckboxForm found by name. TarifFormOffnen reuses or
 * creates the single window and can start a question in it.
 */
#include "fares/ui/TarifForm.h"

#include <QtCore/QEvent>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "fares/TarifInfo.h"
#include "fares/ui/TarifEingabeDialog.h"
#include "foundation/SystemHelfer.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/BeimVerlassen.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FensterDienste.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/start/Programmwerte.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/tarif/Fahrpreise.h"

namespace {

// A text-labelled tool button of fixed size 28×24 with its tooltip, named so it can be found by
// name.
QToolButton* SymbolKnopf(QWidget* eltern, const char* name, const char* text, const char* hinweis) {
    auto* k = Benannt(new QToolButton(eltern), name);
    k->setText(AnsiZuQString(text));
    k->setToolTip(AnsiZuQString(hinweis));
    k->setFixedSize(28, 24);
    return k;
}

}  // namespace

// The answer area is auto-filled with the palette's Base colour, so it has the background of an
// input field rather than the window colour.
TTarifAntwortFlaeche::TTarifAntwortFlaeche(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);
}

void TTarifAntwortFlaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // Without a Malen callback only the background shows.
    if (Malen) Malen(maler);
}

TTarifForm::TTarifForm(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setObjectName(QStringLiteral("TarifForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AnsiZuQString("Ticketassistent - Quorada"));
    // The fare period is read once here; a later change of the basic settings does not reach an
    // open window. It is 0 when there are no basic settings.
    Tarifperiode = ::GrundEinstellungen ? ::GrundEinstellungen->TarifPeriode : 0;

    QMenu* auskunft = menuBar()->addMenu(AnsiZuQString("&Auskunft"));
    MenuItemNeu = MenueAktion(this, auskunft, "MenuItemNeu", "&Neu...", QKeySequence(Qt::CTRL | Qt::Key_N));
    auskunft->addSeparator();
    MenuItemDrucken = MenueAktion(this, auskunft, "MenuItemDrucken", "Tarifauskunft &drucken...",
                                 QKeySequence(Qt::CTRL | Qt::Key_D));
    MenuItemInDruckablage =
        MenueAktion(this, auskunft, "MenuItemInDruckablage", "Tarifauskunft  -->  Druck&ablage",
                   QKeySequence(Qt::CTRL | Qt::Key_U));
    MenuItemDruckablageDrucken = MenueAktion(this, auskunft, "MenuItemDruckablageDrucken",
                                            "D&ruckablage drucken...", QKeySequence(Qt::CTRL | Qt::Key_P));
    MenuItemDruckablageAnzeigen = MenueAktion(this, auskunft, "MenuItemDruckablageAnzeigen",
                                             "Druckablage an&zeigen", QKeySequence(Qt::Key_F11));
    auskunft->addSeparator();
    MenuItemSchliessen = MenueAktion(this, auskunft, "MenuItemSchliessen", "S&chließen");
    QMenu* optionen = menuBar()->addMenu(AnsiZuQString("&Optionen"));
    MenuItemFarbenVerwenden = MenueAktion(this, optionen, "MenuItemFarbenVerwenden", "&Farben verwenden");
    MenuItemFarbenVerwenden->setCheckable(true);
    QMenu* fenster = menuBar()->addMenu(AnsiZuQString("&Fenster"));
    MenuItemNachstes =
        MenueAktion(this, fenster, "MenuItemNachstes", "&Nächstes", QKeySequence(Qt::CTRL | Qt::Key_Tab));
    MenuItemVoriges = MenueAktion(this, fenster, "MenuItemVoriges", "&Voriges",
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab));
    MenuItemListe =
        MenueAktion(this, fenster, "MenuItemListe", "&Liste...", QKeySequence(Qt::CTRL | Qt::Key_F12));
    fenster->addSeparator();
    MenuItemDruckablage = MenueAktion(this, fenster, "MenuItemDruckablage", "&Druckablage");
    MenuItemHauptfenster =
        MenueAktion(this, fenster, "MenuItemHauptfenster", "&Hauptfenster", QKeySequence(Qt::Key_F12));
    QMenu* hilfe = menuBar()->addMenu(AnsiZuQString("&Hilfe"));
    MenuItemInhalt = MenueAktion(this, hilfe, "MenuItemInhalt", "&Inhalt");
    MenuItemHilfeTarifauskunft =
        MenueAktion(this, hilfe, "MenuItemHilfeTarifauskunft", "Hilfe zur &Tarifauskunft");

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupItemNeu = MenueAktion(this, PopupMenu, "PopupItemNeu", "&Neu...");

    auto* zentral = new QWidget(this);
    auto* spalte = new QVBoxLayout(zentral);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    PanelSymbole = Benannt(new QWidget(zentral), "PanelSymbole");
    auto* reihe = new QHBoxLayout(PanelSymbole);
    reihe->setContentsMargins(4, 2, 4, 2);
    SpeedButtonNeu = SymbolKnopf(PanelSymbole, "SpeedButtonNeu", "Neu", "Neue Auskunft");
    SpeedButtonDrucken = SymbolKnopf(PanelSymbole, "SpeedButtonDrucken", "Dr", "Drucken");
    SpeedButtonInDruckablage =
        SymbolKnopf(PanelSymbole, "SpeedButtonInDruckablage", "DA", "In die Druckablage kopieren");
    SpeedButtonDruckablageDrucken =
        SymbolKnopf(PanelSymbole, "SpeedButtonDruckablageDrucken", "DD", "Druckablage drucken");
    SpeedButtonHilfe = SymbolKnopf(PanelSymbole, "SpeedButtonHilfe", "?", "Hilfe zur Tarifauskunft");
    for (QToolButton* k : {SpeedButtonNeu, SpeedButtonDrucken, SpeedButtonInDruckablage,
                           SpeedButtonDruckablageDrucken, SpeedButtonHilfe})
        reihe->addWidget(k);
    reihe->addStretch();
    PanelAntwort = Benannt(new TTarifAntwortFlaeche(zentral), "PanelAntwort");
    PanelAntwort->Malen = [this](QPainter& m) { AntwortMalen(m); };
    // The minimum size is scaled by DPI, so the answer has the same room on high-resolution
    // screens.
    PanelAntwort->setMinimumSize(DpiScaleX(860), DpiScaleY(330));
    spalte->addWidget(PanelSymbole);
    // Stretch factor 1: the answer area takes all extra height; the button row keeps its own.
    spalte->addWidget(PanelAntwort, 1);
    setCentralWidget(zentral);

    connect(MenuItemNeu, &QAction::triggered, this, [this] { NeueAuskunft(); });
    connect(PopupItemNeu, &QAction::triggered, this, [this] { NeueAuskunft(); });
    connect(SpeedButtonNeu, &QToolButton::clicked, this, [this] { NeueAuskunft(); });
    connect(MenuItemDrucken, &QAction::triggered, this, [this] { Drucken(true); });
    connect(SpeedButtonDrucken, &QToolButton::clicked, this, [this] { Drucken(::SymbolschriftErsatzname); });
    connect(MenuItemInDruckablage, &QAction::triggered, this, [this] { InDruckablage(); });
    connect(SpeedButtonInDruckablage, &QToolButton::clicked, this, [this] { InDruckablage(); });
    // The menu prints the tray with the print dialog; the tool button prints it without.
    connect(MenuItemDruckablageDrucken, &QAction::triggered, this, [this] { DruckablageDrucken(true); });
    connect(SpeedButtonDruckablageDrucken, &QToolButton::clicked, this,
            [this] { DruckablageDrucken(false); });
    connect(MenuItemDruckablage, &QAction::triggered, this, [this] { DruckablageZeigen(); });
    connect(MenuItemDruckablageAnzeigen, &QAction::triggered, this, [this] { DruckablageZeigen(); });
    connect(MenuItemFarbenVerwenden, &QAction::triggered, this, [this] { FarbenVerwendenClick(); });
    FensterlistenBefehleVerbinden(this, MenuItemNachstes, MenuItemVoriges, MenuItemListe, MenuItemHauptfenster);
    // Help only shows when the shell has set HilfeZeigen. "Inhalt" uses one context; the tariff
    // help entry and its button share another.
    auto hilfeZeigen = [](int kontext) {
        if (FensterDienste().HilfeZeigen) FensterDienste().HilfeZeigen(kontext);
    };
    connect(MenuItemInhalt, &QAction::triggered, this, [hilfeZeigen] { hilfeZeigen(300); });
    connect(MenuItemHilfeTarifauskunft, &QAction::triggered, this, [hilfeZeigen] { hilfeZeigen(302); });
    connect(SpeedButtonHilfe, &QToolButton::clicked, this, [hilfeZeigen] { hilfeZeigen(302); });
    connect(MenuItemSchliessen, &QAction::triggered, this, &QWidget::close);

    if (::GrundEinstellungen) SpeedButtonsFlachSetzen(this, ::GrundEinstellungen->FlacheSpeedButtons);
    adjustSize();
    // Saved non-empty bounds are restored. Otherwise the window is centred, but only when it fits
    // the screen in both directions.
    const bool platziert = ::DesktopEinstellungen && !::DesktopEinstellungen->TarifForm.GetBounds().IstLeer();
    if (platziert)
        DialogPlatzieren(this, &::DesktopEinstellungen->TarifForm, true);
    else {
        const QSize schirm = BildschirmGroesse();
        if (width() < schirm.width() && height() < schirm.height()) FormBildschirmMitte(this);
    }
    MenuStatusAktualisieren();
}

TTarifForm::~TTarifForm() {
    // Stores the window's place on every destruction, so the next window opens where this one was.
    if (::DesktopEinstellungen) DialogPlatzMerken(this, &::DesktopEinstellungen->TarifForm);
}

TTarifAntwortVorgaben TTarifForm::AntwortVorgaben() const {
    TTarifAntwortVorgaben v;
    v.Tarifperiode = Tarifperiode;
    // Without desktop settings colours default to on, matching the checkmark in
    // MenuStatusAktualisieren.
    v.Farben = ::DesktopEinstellungen ? ::DesktopEinstellungen->TarifFarben : true;
    v.FarbTabellen = ::FarbTabellen;
    v.FarbSystem = ::GrundEinstellungen ? ::GrundEinstellungen->GerateFarbSystem : 0;
    v.ZweiteSpalte = DpiScaleX(290);
    return v;
}

std::vector<TTarifAntwortText> TTarifForm::Antwort() {
    // Describes the answer against an off-screen image of the panel's size, so it works without a
    // paint event. The size is at least 1×1, so the image is valid even when the panel has no size
    // yet.
    QImage bild(PanelAntwort->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    TCanvas canvas(&bild);
    TEnhCanvas c(&canvas, ::SpecialCharacters);
    return TarifAntwortBeschreiben(c, Daten, Ergebnis, AntwortVorgaben());
}

void TTarifForm::AntwortMalen(QPainter& maler) {
    // Preisbereich 0 means no question has been answered yet; the area then stays blank.
    if (Daten.Preisbereich == 0) return;
    TCanvas canvas(&maler);
    TEnhCanvas c(&canvas, ::SpecialCharacters);
    // The description is built anew on every paint, so colours and settings changes show on the
    // next update.
    TarifAntwortMalen(c, TarifAntwortBeschreiben(c, Daten, Ergebnis, AntwortVorgaben()));
}

bool TTarifForm::NeueAuskunft() {
    if (!TarifEingabeDialogAusfuhren(this, Daten)) return false;
    Berechnen(Daten);
    return true;
}

void TTarifForm::Berechnen(const TTarifEingabeDaten& daten) {
    Daten.Assign(daten);
    Ergebnis.Clear();
    // The immediate repaint shows the emptied answer area before the possibly long search starts.
    PanelAntwort->repaint();
    EreignissePumpen();
    // With no fares the window shows an empty answer and the search is not run.
    if (!::Fahrpreise || ::Fahrpreise->IsEmpty()) return;
    // The window takes no input while the search runs, and comes back on every way out of it.
    setEnabled(false);
    TBeimVerlassen freigeben([this] {
        setEnabled(true);
        PanelAntwort->update();
    });
    TTicketsuche suche(*::Fahrpreise);
    suche.Besitzer = this;
    suche.Animationen = ::GrundEinstellungen ? ::GrundEinstellungen->Systemanimationen : true;
    // Only EQdException is caught here: the partial result is dropped and an error box shown.
    // Other exceptions propagate, and the guard still re-enables the window.
    try {
        suche.Suchen(Daten, Tarifperiode, Ergebnis);
    } catch (const EQdException& fehler) {
        Ergebnis.Clear();
        setEnabled(true);
        MyMessageDlg(fehler.Message, mdFehler, ::Knopf(mbOK), 0);
    }
}

TDruckboxForm* TTarifForm::Druckablage() const {
    // The print tray is looked up by its name "DruckboxForm" and may be absent; every caller
    // checks for nullptr.
    return qobject_cast<TDruckboxForm*>(KomponenteSuchen("DruckboxForm"));
}

void TTarifForm::Drucken(bool zeigeDialog) {
    TDruckboxForm* tray = Druckablage();
    if (tray) {
        // The tray gets its own copy of question, answer and period, so later questions in this
        // window do not change what is printed.
        auto info = std::make_unique<TTarifInfo>();
        info->Daten.Assign(Daten);
        info->Ergebnis.Assign(Ergebnis);
        info->Tarifperiode = Tarifperiode;
        info->KennungBerechnen();
        // Focus goes to the button row during printing and is cleared afterwards, so no control is
        // left focused.
        PanelSymbole->setFocus();
        tray->EinzelobjektDrucken(std::move(info), zeigeDialog, "Tarifauskunft");
        if (QWidget* f = focusWidget()) f->clearFocus();
    }
    MenuStatusAktualisieren();
}

void TTarifForm::InDruckablage() {
    TDruckboxForm* tray = Druckablage();
    // The copy goes into the tray only when the tray's query GedruckteObjekteAbfragen returns
    // true.
    if (tray && tray->GedruckteObjekteAbfragen()) {
        auto info = std::make_unique<TTarifInfo>();
        info->Daten.Assign(Daten);
        info->Ergebnis.Assign(Ergebnis);
        info->Tarifperiode = Tarifperiode;
        info->KennungBerechnen();
        // Stored under "Tarifauskunft" with TarifAblageText(Daten) as the tray entry's text.
        tray->ObjektHinzufuegen("Tarifauskunft", 1, std::move(info), TarifAblageText(Daten));
    }
    MenuStatusAktualisieren();
}

void TTarifForm::DruckablageDrucken(bool zeigeDialog) {
    if (TDruckboxForm* tray = Druckablage()) tray->Drucken(zeigeDialog);
    MenuStatusAktualisieren();
}

void TTarifForm::DruckablageZeigen() {
    if (TDruckboxForm* tray = Druckablage()) {
        tray->show();
        tray->raise();
    }
}

void TTarifForm::FarbenVerwendenClick() {
    if (::DesktopEinstellungen) ::DesktopEinstellungen->TarifFarben = !::DesktopEinstellungen->TarifFarben;
    MenuStatusAktualisieren();
    PanelAntwort->update();
}

void TTarifForm::MenuStatusAktualisieren() {
    const TDruckboxForm* tray = Druckablage();
    // Printing the tray is enabled exactly when the tray's own print command is enabled; without a
    // tray it is disabled.
    const bool druckbar = tray && tray->MenuItemDrucken && tray->MenuItemDrucken->isEnabled();
    MenuItemDruckablageDrucken->setEnabled(druckbar);
    SpeedButtonDruckablageDrucken->setEnabled(druckbar);
    MenuItemFarbenVerwenden->setChecked(::DesktopEinstellungen ? ::DesktopEinstellungen->TarifFarben : true);
    // The current printer's description is appended to both print tooltips. It is refreshed on
    // each activation, so a printer change elsewhere shows here.
    const std::string drucker = EnhPrinter().Description();
    SpeedButtonDrucken->setToolTip(AnsiZuQString("Drucken" + drucker));
    SpeedButtonDruckablageDrucken->setToolTip(AnsiZuQString("Druckablage drucken" + drucker));
}

void TTarifForm::changeEvent(QEvent* ereignis) {
    // Runs only when the window becomes active, not when it loses activation.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) MenuStatusAktualisieren();
    QMainWindow::changeEvent(ereignis);
}

void TTarifForm::contextMenuEvent(QContextMenuEvent* ereignis) {
    PopupMenu->popup(ereignis->globalPos());
}

void TarifFormOffnen(QWidget* owner, bool starten, const TTarifEingabeDaten* daten) {
    if (!::Fahrpreise || ::Fahrpreise->IsEmpty()) {
        MyMessageDlg(
            "Die Einzelticket-Tarifauskunft ist nicht verfügbar. Es sind keine RUR-Fahrpreise vorhanden.",
            mdFehler, Knopf(mbOK), 0);
        return;
    }
    // At most one window: an existing one is found by its object name and reused.
    auto* form = qobject_cast<TTarifForm*>(KomponenteSuchen("TarifForm"));
    const bool neu = form == nullptr;
    if (neu) form = new TTarifForm(owner);
    if (form->isMinimized()) form->showNormal();
    form->show();
    form->raise();
    if (!starten) return;
    bool ok = false;
    if (daten) {
        // The dialog works on a copy, so the caller's question stays unchanged on "Abbrechen".
        TTarifEingabeDaten eingabe = *daten;
        ok = TarifEingabeDialogAusfuhren(form, eingabe);
        if (ok) form->Berechnen(eingabe);
    } else {
        // A new window asks about its own Daten. A reused window offers its last question again.
        ok = form->NeueAuskunft();
    }
    // A window created by this call is closed, and deleted by WA_DeleteOnClose, when its first
    // dialog is cancelled. A reused window stays open.
    if (neu && !ok) form->close();
}

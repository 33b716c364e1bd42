// The timetable window around its grid: the info line and the panels, the command states of the current
// stop, the quick-dial lines, the trip-attribute views and the web link, the hints, mouse and keys of the
// grid, the history, the clock, the legend, the stop information and the copies of stop names.
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QStatusTipEvent>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "foundation/ui/MyDrawGrid.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/haltestelle/HStLinks.h"
#include "shell/start/Hilfe.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "shell/ui/haltestelle/AcrobatReaderDialog.h"
#include "shell/ui/haltestelle/HStAusstattungsForm.h"
#include "shell/ui/haltestelle/HaltestellenInfo.h"
#include "shell/ui/haltestelle/StationsplanFenster.h"
#include "shell/ui/start/FensterListe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/InfoGrafiken.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Typografie.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"
#include "timetable_window/ausgaben/HStPlanAnzeige.h"
#include "timetable_window/ausgaben/TraveltainerAbfrageDaten.h"
#include "timetable_window/ausgaben/TraveltainerAufruf.h"
#include "timetable_window/fenster/FahrplanFensterTexte.h"
#include "timetable_window/fenster/FahrplanGitterZeichnung.h"
#include "timetable_window/fenster/FahrplanHinweise.h"
#include "timetable_window/fenster/FahrplanHistorieMenu.h"
#include "timetable_window/fenster/FahrplanMenuZustaende.h"
#include "timetable_window/fenster/FahrplanUhrzeit.h"
#include "timetable_window/fenster/KurzwahlLeiste.h"
#include "timetable_window/ui/FahrplanAusgabeBefehle.h"
#include "timetable_window/ui/FahrplanEditorBindung.h"
#include "timetable_window/ui/FahrplanForm.h"
#include "timetable_window/ui/ausgaben/TraveltainerDatumDialog.h"
#include "timetable_window/ui/fenster/Bildknopf.h"
#include "timetable_window/ui/fenster/KurzwahlLinienDialog.h"
#include "timetable_window/ui/fenster/LegendeForm.h"
#include "timetable_window/werkzeuge/FahrplanEditorWerkzeuge.h"
#include "timetable_window/werkzeuge/HStNamenKopieren.h"

namespace {

// Object names of the five trip-attribute view actions. The index matches the cases of
// AnsichtEinstellung, so index 0 is the automatic mode, whose check disables the rows 1 to 4 here
// and in AnsichtUmschalten.
constexpr const char* AnsichtAktionen[5] = {"ActionAnsichtFahrtAttrAutomatisch", "ActionAnsichtFahrtlinien",
                                            "ActionAnsichtZugnummern", "ActionAnsichtKurse",
                                            "ActionAnsichtKapazitaten"};
// Prefix of the object names that mark history items. HistorieMenuAufbauen removes every action of
// the menu whose name starts with it. The fixed items "…HistoryZuruck", "…HistoryVorwarts",
// "…HistoryLoschen" and "…HistoryTrenner" do not start with it, so they survive each rebuild.
constexpr const char* HistorieName = "MenuItemFahrplanHistoryRec";

// Maps an index of AnsichtAktionen to the editor setting it toggles. Any index other than 0 to 3,
// negative ones included, falls to the default case and yields AnsichtKapazitaten.
bool* AnsichtEinstellung(TEditorEinstellungen& e, int welche) {
    switch (welche) {
        case 0:
            return &e.AnsichtFahrtAttrAutomatisch;
        case 1:
            return &e.AnsichtFahrtlinien;
        case 2:
            return &e.AnsichtZugnummern;
        case 3:
            return &e.AnsichtKurse;
        default:
            return &e.AnsichtKapazitaten;
    }
}

// The short and long part of a two-part hint.
void HinweisSetzen(QToolButton* knopf, const std::string& hinweis) {
    // Splits at the first '|': the part before it becomes the tooltip, the part after it the
    // status tip. For "Linie 5|Öffnet Linie 5" the tooltip is "Linie 5" and the status tip "Öffnet
    // Linie 5". Without a '|', find gives npos and substr(0, npos) is the whole string, so both
    // tips get the whole hint.
    const std::size_t strich = hinweis.find('|');
    knopf->setToolTip(AnsiZuQString(hinweis.substr(0, strich)));
    knopf->setStatusTip(AnsiZuQString(strich == std::string::npos ? hinweis : hinweis.substr(strich + 1)));
}

// Works on a copy of the widget's palette and sets it back, so only the background and text roles
// change and all other roles keep their values.
void PanelFarbenSetzen(QWidget* w, const QColor& grund, const QColor& text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, grund);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
}

// A colour of the colour table in the device's colour system, the standard colour when it is missing.
TFarbe PanelFarbe(int nummer, TFarbe standard) {
    // Without basic settings the device colour system is 0. Without a colour table the given
    // standard colour is returned unchanged.
    const int system = GrundEinstellungen ? GrundEinstellungen->GerateFarbSystem : 0;
    return FarbTabellen ? FarbTabellen->FarbeOderStandard(nummer, system, standard) : standard;
}

}  // namespace

// ---- creation of the commands
// ------------------------------------------------------------------------------

void TFahrplanForm::BefehleAnlegen() {
    // The builders below insert their items before "Schliessen". Each insert before the same
    // action lands after the items inserted earlier, so the call order fixes the order in the file
    // menu: reopen items, then quick-dial lines.
    QMenu* datei = findChild<QMenu*>(QStringLiteral("MenuDatei"));
    QAction* vorSchliessen = Aktion("MenuItemSchliessen");
    auto* leiste = qobject_cast<QHBoxLayout*>(PanelToolBar->layout());
    // The index of the stretch that stands right before the clock. A widget inserted at this index
    // lands before the stretch, so the buttons stay left of the clock.
    const int vorUhr = leiste->indexOf(LabelUhrzeit) - 1;  // before the stretch
    ErneutOeffnenBefehleAnlegen(datei, vorSchliessen);
    KurzwahlBefehleAnlegen(datei, vorSchliessen, leiste, vorUhr);
    FahrtAttributBefehleAnlegen(findChild<QMenu*>(QStringLiteral("MenuAnsicht")));
    // The stop, window and help menus are appended to the menu bar in this order.
    HaltestellenMenuAnlegen();
    FensterUndHilfeMenusAnlegen();

    // Tool buttons of the stop timetable and the network plan.
    SpeedButtonHStPlanZeigen = Benannt(new QToolButton(PanelToolBar), "SpeedButtonHStPlanZeigen");
    SpeedButtonHStPlanZeigen->setText(QStringLiteral("HSt-Plan"));
    SpeedButtonHStPlanZeigen->setToolTip(AnsiZuQString("Haltestellenfahrplan zeigen"));
    SpeedButtonUSAPlan = Benannt(new QToolButton(PanelToolBar), "SpeedButtonUSAPlan");
    SpeedButtonUSAPlan->setText(QStringLiteral("Netzplan"));
    BildknopfMachen(SpeedButtonHStPlanZeigen, QStyle::SP_FileDialogDetailedView);
    BildknopfMachen(SpeedButtonUSAPlan, QStyle::SP_DriveNetIcon);
    // The network-plan button is inserted first and the stop-plan button is then inserted at the
    // same index, which pushes it right. The quick-dial buttons were already inserted from vorUhr
    // onwards, so both buttons now come before them. The bar reads: stop plan, network plan,
    // quick-dial 0, 1, …, stretch, clock.
    leiste->insertWidget(vorUhr, SpeedButtonUSAPlan);
    leiste->insertWidget(vorUhr, SpeedButtonHStPlanZeigen);
    connect(SpeedButtonHStPlanZeigen, &QToolButton::clicked, this, &TFahrplanForm::HStPlanZeigen);
    connect(SpeedButtonUSAPlan, &QToolButton::clicked, this, &TFahrplanForm::MenuItemUSAPlanClick);

    // The footnote area is inserted directly above PanelInfoZeile. InfoZeileAnlegen then sets up
    // the info line's image and mode buttons.
    FussnotenbereichAnlegen();
    InfoZeileAnlegen();

    // The grid's mouse and keys.
    StringGrid1->viewport()->installEventFilter(this);
    StringGrid1->viewport()->setMouseTracking(true);
    connect(StringGrid1, &TMyDrawGrid::KeyPress, this, &TFahrplanForm::FormKeyPress);

    // The traffic-day buttons show the type of the plan, also after a click that opened nothing.
    for (QToolButton* k : {SpeedButtonVTagMoFr, SpeedButtonVTagSa, SpeedButtonVTagSo}) {
        // A click on a checkable button first toggles its check. VerkehrstagAnzeigen then sets all
        // three checks from the plan's VTag again.
        k->setCheckable(true);
        connect(k, &QToolButton::clicked, this, &TFahrplanForm::VerkehrstagAnzeigen);
    }

    // Clock and legend.
    LabelUhrzeit->setText(QStringLiteral("00:00:00 24:00:00"));
    // Each timer tick writes the current time into LabelUhrzeit through TimerUhrzeitTimer.
    connect(TimerUhrzeit, &QTimer::timeout, this, &TFahrplanForm::TimerUhrzeitTimer);
    LegendeForm = new TLegendeForm(this);
    LegendeForm->setObjectName(QStringLiteral("LegendeForm"));

    // Every change of the history rebuilds the "Erneut öffnen" items. The call right after it
    // builds them once for the history as it is now.
    FModell->History.OnChange = [this](TFahrplanHistory&) { HistorieMenuAufbauen(); };
    HistorieMenuAufbauen();
    // Fills the texts, hints and visibility of the quick-dial buttons and menu items that
    // KurzwahlBefehleAnlegen created empty and hidden.
    KurzwahlLeisteAufbauen();
}

// The window list and the help.
void TFahrplanForm::FensterUndHilfeMenusAnlegen() {
    // The window menu offers the window list, next, previous and the main window. The help menu
    // follows it because it is appended after it.
    QMenu* fenster = menuBar()->addMenu(AnsiZuQString("&Fenster"));
    fenster->setObjectName(QStringLiteral("MenuFenster"));
    connect(NeueAktion(fenster, "MenuItemFenster", "&Liste..."), &QAction::triggered, this,
            [this] { FensterlisteZeigen(this); });
    connect(NeueAktion(fenster, "MenuItemNachstesFenster", "&Nächstes"), &QAction::triggered, this,
            [this] { NachstesFensterZeigen(this); });
    connect(NeueAktion(fenster, "MenuItemVorigesFenster", "&Voriges"), &QAction::triggered, this,
            [this] { VorigesFensterZeigen(this); });
    connect(NeueAktion(fenster, "MenuItemHauptfenster", "&Hauptfenster"), &QAction::triggered, this,
            [] { HauptfensterZeigen(); });
    QMenu* hilfe = menuBar()->addMenu(AnsiZuQString("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("MenuHilfe"));
    connect(NeueAktion(hilfe, "MenuItemInhalt", "&Inhalt"), &QAction::triggered, this,
            [] { HilfeZeigen(200); });
    connect(NeueAktion(hilfe, "MenuItemFunktionen", "&Funktionen"), &QAction::triggered, this,
            [] { HilfeZeigen(201); });
}

// The footnote area below the grid: hints, periods and footnote badges of the plan.
void TFahrplanForm::FussnotenbereichAnlegen() {
    // The panel's object name is how FussnotenbereichAnzeigen finds it again with findChild to
    // show or hide it.
    auto* fussnoten = Benannt(new QWidget(centralWidget()), "PanelFussnoten");
    auto* fussnotenLayout = new QHBoxLayout(fussnoten);
    fussnotenLayout->setContentsMargins(2, 0, 2, 0);
    RichEditFussnoten->setParent(fussnoten);
    RichEditFussnoten->setFrameShape(QFrame::NoFrame);
    // Three text lines plus 8 pixels. For example, a line spacing of 16 gives a fixed height of
    // 56.
    RichEditFussnoten->setFixedHeight(3 * RichEditFussnoten->fontMetrics().lineSpacing() + 8);
    fussnotenLayout->addWidget(RichEditFussnoten);
    RichEditFussnoten->show();
    auto* mitte = qobject_cast<QVBoxLayout*>(centralWidget()->layout());
    // Inserting at PanelInfoZeile's index puts the footnote area directly above the info line. The
    // central widget's layout must be a QVBoxLayout, or qobject_cast yields null.
    mitte->insertWidget(mitte->indexOf(PanelInfoZeile), fussnoten);
}

// "&Erneut öffnen" with its fixed items (the history items come between the separators), the next and the
// previous plan of the overall timetable.
void TFahrplanForm::ErneutOeffnenBefehleAnlegen(QMenu* datei, QAction* vorSchliessen) {
    // The submenu goes into the file menu before "Schliessen". Back and forward come first, then
    // the history items, then delete.
    MenuItemNeuOffnen = Benannt(new QMenu(AnsiZuQString("&Erneut öffnen"), this), "MenuItemNeuOffnen");
    datei->insertMenu(vorSchliessen, MenuItemNeuOffnen);
    connect(NeueAktion(MenuItemNeuOffnen, "MenuItemFahrplanHistoryZuruck", "&Zurück"), &QAction::triggered,
            this, &TFahrplanForm::MenuItemFahrplanHistoryZuruckClick);
    connect(NeueAktion(MenuItemNeuOffnen, "MenuItemFahrplanHistoryVorwarts", "&Vorwärts"),
            &QAction::triggered, this, &TFahrplanForm::MenuItemFahrplanHistoryVorwartsClick);
    // The history items go between these two separators. The second one is named so
    // HistorieMenuAufbauen can find it and insert each item before it.
    MenuItemNeuOffnen->addSeparator();
    MenuItemNeuOffnen->addSeparator()->setObjectName(QStringLiteral("MenuItemFahrplanHistoryTrenner"));
    connect(NeueAktion(MenuItemNeuOffnen, "MenuItemFahrplanHistoryLoschen", "&Löschen"), &QAction::triggered,
            this, [this] { FModell->History.Clear(); });
    struct TSchritt {
        const char* Name;
        const char* Text;
        int Code;
    };
    // The next and previous plan items go straight into the file menu, after the "Erneut öffnen"
    // submenu. Each passes its code to VarianteOffnen.
    for (const TSchritt& s :
         {TSchritt{"MenuItemNachsterLFP", "Näc&hster", 15}, TSchritt{"MenuItemVorigerLFP", "&Voriger", 16}}) {
        QAction* a = NeueAktion(nullptr, s.Name, s.Text);
        datei->insertAction(vorSchliessen, a);
        // The code is copied into a local so the lambda captures an int by value. It does not
        // capture s, which refers into the initializer list that ends with the loop.
        const int code = s.Code;
        connect(a, &QAction::triggered, this, [this, code] {
            FModell->VarianteOffnen(code, {});
            // Clears status panel 1, where the grid's and menus' hints go, once the other plan has
            // been asked for.
            StatusPanel[1]->clear();
        });
    }
    // This separator closes the group of reopen and plan-step items before "Schliessen".
    datei->insertSeparator(vorSchliessen);
}

// The quick-dial lines: their menu and their tool buttons before the clock.
void TFahrplanForm::KurzwahlBefehleAnlegen(QMenu* datei, QAction* vorSchliessen, QHBoxLayout* leiste,
                                           int vorUhr) {
    // Inserted before "Schliessen" after the "Erneut öffnen" group, with its own separator below
    // it.
    MenuKurzwahl = Benannt(new QMenu(AnsiZuQString("&Kurzwahllinien"), this), "MenuItemKurzwahllinien");
    datei->insertMenu(vorSchliessen, MenuKurzwahl);
    datei->insertSeparator(vorSchliessen);
    // The items are created with empty text and told apart by the number in their object name.
    // KurzwahlLeisteAufbauen later finds them by that name and fills text, hint and state. The
    // index i is captured by value for the click.
    for (int i = 0; i < KurzwahlMenuAnzahl; ++i) {
        const std::string name = "MenuItemKurzwahl" + std::to_string(i);
        QAction* a = NeueAktion(MenuKurzwahl, name.c_str(), "");
        connect(a, &QAction::triggered, this, [this, i] { SpeedButtonKurzwahlClick(i); });
    }
    MenuKurzwahl->addSeparator();
    connect(NeueAktion(MenuKurzwahl, "MenuItemKWLDefinieren", "&Bearbeiten..."), &QAction::triggered, this,
            &TFahrplanForm::KurzwahllinienBearbeiten);
    // Each quick-dial button starts hidden. KurzwahlLeisteAufbauen shows only the buttons its data
    // marks as visible.
    for (int i = 0; i < KurzwahlKnopfAnzahl; ++i) {
        const std::string name = "SpeedButtonKurzwahl" + std::to_string(i);
        auto* knopf = Benannt(new QToolButton(PanelToolBar), name.c_str());
        knopf->hide();
        // With a custom context menu policy, a right-button request emits
        // customContextMenuRequested instead of opening a default menu. That signal is what opens
        // the list editor.
        knopf->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(knopf, &QToolButton::clicked, this, [this, i] { SpeedButtonKurzwahlClick(i); });
        // Releasing the right button over a quick-dial button edits the list.
        connect(knopf, &QWidget::customContextMenuRequested, this, &TFahrplanForm::KurzwahllinienBearbeiten);
        // vorUhr + i keeps the buttons in their index order, all of them before the stretch.
        leiste->insertWidget(vorUhr + i, knopf);
        SpeedButtonKurzwahl.push_back(knopf);
    }
}

// The trip-attribute rows in the view menu and the trips' context menu, and the legend.
void TFahrplanForm::FahrtAttributBefehleAnlegen(QMenu* ansicht) {
    // The five rows sit in a submenu "Fahrtbezogene Angaben" of the view menu. The same action
    // objects are also added to the trips' context menu.
    QMenu* attribute =
        Benannt(new QMenu(AnsiZuQString("Fahrtbezogene Angaben"), this), "MenuItemFahrtAttribute");
    ansicht->addSeparator();
    ansicht->addMenu(attribute);
    const char* texte[5] = {"Automatisch", "Verkehrsmittel und Linien", "Zug-/Fahrtnummern", "Kurse/Umläufe",
                            "Kapazitäten"};
    // Each action is added to both menus. A QAction placed in two menus keeps one checked and
    // enabled state, so a toggle in either menu shows in both.
    for (int i = 0; i < 5; ++i) {
        QAction* a = NeueAktion(attribute, AnsichtAktionen[i], texte[i]);
        a->setCheckable(true);
        // The initial check comes from the editor settings. Without them every row starts
        // unchecked.
        if (EditorEinstellungen) a->setChecked(*AnsichtEinstellung(*EditorEinstellungen, i));
        PopupMenuFahrtAttribute->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { AnsichtUmschalten(i); });
        // A separator after row 0 sets the automatic mode apart from the four single rows.
        if (i == 0) attribute->addSeparator();
    }
    // The single rows can only be chosen while the automatic mode is off. AnsichtUmschalten keeps
    // this rule on every toggle of row 0.
    for (int i = 1; i < 5; ++i)
        Aktion(AnsichtAktionen[i])->setEnabled(!Aktion(AnsichtAktionen[0])->isChecked());
    QAction* traveltainer =
        NeueAktion(PopupMenuFahrtAttribute, "ActionTraveltainerTelvira", "Fahrt im Traveltainer zeigen");
    // The Traveltainer item is in the context menu only and is visible only when version data
    // exist and allow the Telvira output.
    traveltainer->setVisible(Versionsdaten && Versionsdaten->TelviraAusgabe);
    connect(traveltainer, &QAction::triggered, this, &TFahrplanForm::ActionTraveltainerTelviraExecute);
    ansicht->addSeparator();
    connect(NeueAktion(ansicht, "MenuItemLegende", "Zeichenerklärung"), &QAction::triggered, this,
            &TFahrplanForm::MenuItemLegendeClick);
}

// The menu of the stop of the current row.
void TFahrplanForm::HaltestellenMenuAnlegen() {
    // Every command of this menu works on the stop of the grid's current row. MenuZustandeSetzen
    // enables and disables them to match that stop.
    QMenu* hst = menuBar()->addMenu(AnsiZuQString("&Haltestelle"));
    hst->setObjectName(QStringLiteral("MenuHaltestelle"));
    connect(NeueAktion(hst, "MenuItemHStPlanZeigen", "&Haltestellenfahrplan..."), &QAction::triggered, this,
            &TFahrplanForm::HStPlanZeigen);
    hst->addSeparator();
    // A helper that creates the action in the stop menu and connects it to the handler. The
    // generic parameter lets each lambda keep its own type.
    auto stopBefehl = [this, hst](const char* name, const char* text, auto handler) {
        QAction* a = NeueAktion(hst, name, text);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    stopBefehl("MenuItemHStAusstattung", HStAusstattungVorlage, [this] {
        // An AktuelleHSt below 1 means there is no stop row, so nothing opens. The stop's row
        // index is used to look up its assigned stop number in the plan.
        const int h = AktuelleHSt();
        if (h >= 1)
            HStAusstattungZeigen(FModell->Plan().ZugeordneteHStNummer[static_cast<std::size_t>(h)],
                                 FModell->Plan().Linie, this);
    });
    stopBefehl("MenuItemZugangsplan", "&Zugangsplan", [this] {
        const int h = AktuelleHSt();
        if (h >= 1)
            ZugangsplanZeigen(FModell->Plan().ZugeordneteHStNummer[static_cast<std::size_t>(h)],
                              HStDatenOrdner());
    });
    // The departure-area plan takes the plan's own HStNummer. The equipment, access and tunnel
    // plans take ZugeordneteHStNummer.
    stopBefehl("MenuItemAbBereichePlan", "Abfahrtsberei&che", [this] {
        const int h = AktuelleHSt();
        if (h >= 1)
            AbfahrtsbereichePlanZeigen(FModell->Plan().HStNummer[static_cast<std::size_t>(h)],
                                       HStDatenOrdner());
    });
    stopBefehl("MenuItemTunnelplan", "&Tunnelplan (PDF)", [this] {
        const int h = AktuelleHSt();
        if (h < 1 || !Haltestellen) return;
        // The flag is passed by reference. Without desktop settings it points at the local
        // ungenutzt, so the "don't show again" choice is thrown away after the call.
        bool ungenutzt = false;
        bool& nichtMehrZeigen =
            DesktopEinstellungen ? DesktopEinstellungen->TunnelAcrReadNichtMehrZeigen : ungenutzt;
        TunnelplanZeigen(FModell->Plan().ZugeordneteHStNummer[static_cast<std::size_t>(h)], *Haltestellen,
                         HStDatenOrdner(), nichtMehrZeigen,
                         [this](bool& flag) { return PDFHinweisZeigen(flag, this); });
    });
    // The menu text starts from the template with "kein Anbieter gewählt". MenuZustandeSetzen
    // replaces it with the text for the current stop.
    stopBefehl("MenuItemUmgebungsplan",
               VorlageFormatieren(UmgebungsplanMenuVorlage, "kein Anbieter gewählt").c_str(),
               [this] { MenuItemUmgebungsplanClick(); });
    // The two link commands name what they copy: the menu holds both.
    stopBefehl("MenuItemUmgebungsplanAdresseKopieren", "Link zum Umgebungsplan kopi&eren",
               [this] { MenuItemUmgebungsplanAdresseKopierenClick(); });
    stopBefehl("MenuItemHStLinienInfo", "&Linieninformationen", [this] { MenuItemHStLinienInfoClick(); });
    stopBefehl("MenuItemQRCodeAusfuhren",
               VorlageFormatieren(QRCodeMenuVorlage, "keine URL angegeben").c_str(), [this] {
                   std::string text;
                   // Stops silently when the row gives no QR text or the text is empty. The copy
                   // command below reports an empty text instead.
                   if (!QRCodeTextDerZeile(text) || text.empty()) return;
                   // Only web addresses are opened; anything else a QR text may hold never reaches the shell.
                   if (!IstWebAdresse(text)) {
                       MyMessageDlg("Der QR-Code enthält keine Internetadresse (http oder https):\r\r#BBB" +
                                        text + "#bbb",
                                    mdFehler, Knopf(mbOK), 0);
                       return;
                   }
                   // Opening also needs the Quorada settings, whose stop-plan part goes along with
                   // the URL.
                   if (QuoradaEinstellungen) QRCodeURLOeffnen(text, QuoradaEinstellungen->HStPlan());
               });
    stopBefehl("MenuItemQRCodeLinkKopieren", "Link des QR-Codes kopieren", [this] {
        std::string text;
        if (!QRCodeTextDerZeile(text)) return;
        // Here QRCodeTextDerZeile has succeeded but produced nothing, so the user is told rather
        // than an empty clipboard being left.
        if (text.empty()) {
            MyMessageDlg("Der QR-Code wäre leer.", mdFehler, Knopf(mbOK), 0);
            return;
        }
        // The text is copied as it is, whether or not it is a web address.
        CopyTextToClipboard(text);
        KurzMeldung("Der Inhalt des QR-Codes wurde in die Zwischenablage kopiert.");
    });
    hst->addSeparator();
    // The two flags of HStNamenKopieren are zieleDatei and langeNamen: short names, long names,
    // then the marked names for a destination file.
    stopBefehl("ActionHStNamenKopieren", "Haltestellennamen kopieren",
               [this] { HStNamenKopieren(false, false); });
    stopBefehl("ActionHStNamenLangKopieren", "Lange Haltestellennamen kopieren",
               [this] { HStNamenKopieren(false, true); });
    stopBefehl("MenuItemHStNamenKopierenNahbereich", "Mark. Hst.-Namen für Ziele-Datei k&opieren...",
               [this] { HStNamenKopieren(true, false); });
    stopBefehl("ActionHStNamenMQuestKopieren", "Haltestellennamen für mQuest kopieren",
               [this] { ActionHStNamenMQuestKopierenExecute(); });
    hst->addSeparator();
    connect(NeueAktion(hst, "MenuItemStrassenverzeichnis", "Straßen&verzeichnis..."), &QAction::triggered,
            this, &TFahrplanForm::MenuItemStrassenverzeichnisClick);
    connect(NeueAktion(hst, "MenuItemUSAPlan", "Netzplan"), &QAction::triggered, this,
            &TFahrplanForm::MenuItemUSAPlanClick);
}

// The info line and its four modes.
void TFahrplanForm::InfoZeileAnlegen() {
    {
        // The minimum height holds three lines of the bold 8-point font plus 6 pixels of margin.
        // The font is only used to measure and ends with the block.
        QFont schrift(QtSchriftName("MS Sans Serif"));
        schrift.setPointSize(8);
        schrift.setBold(true);
        ImageInfoZeile->setMinimumHeight(3 * QFontMetrics(schrift).height() + 6);
    }
    // With an ignored horizontal policy, the image's width never widens the window. The picture is
    // drawn to whatever size the label gets.
    ImageInfoZeile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ImageInfoZeile->setMouseTracking(true);
    // Mouse tracking and the filter bring moves and clicks to ImageInfoZeileMouseMove and
    // ImageInfoZeileMouseDown. They handle the connection lines of mode 2.
    ImageInfoZeile->installEventFilter(this);
    const std::array<QToolButton*, 4> modi{SpeedButtonFussnoten, SpeedButtonVerlauf, SpeedButtonAnschluss,
                                           SpeedButtonAbAn};
    for (int i = 0; i < 4; ++i) {
        // Each button's earlier clicked connections to this window are dropped first, so a click
        // runs only InfoZeilenArtSetzen. The button index is the mode: 0 footnotes, 1 route, 2
        // connecting lines, 3 departure and arrival.
        disconnect(modi[static_cast<std::size_t>(i)], &QToolButton::clicked, this, nullptr);
        connect(modi[static_cast<std::size_t>(i)], &QToolButton::clicked, this,
                [this, i] { InfoZeilenArtSetzen(i); });
    }
    SpeedButtonFussnoten->setToolTip(AnsiZuQString("Fußnoten"));
    SpeedButtonVerlauf->setToolTip(AnsiZuQString("Linienverlauf"));
    SpeedButtonAnschluss->setToolTip(AnsiZuQString("Anschlusslinien an der Haltestelle"));
    SpeedButtonAbAn->setToolTip(AnsiZuQString("Abfahrt und Ankunft der Fahrt"));
}

// ---- info line and panels
// ----------------------------------------------------------------------------------

void TFahrplanForm::InfoZeileZeichnen() {
    // Nothing happens before the info line's label exists.
    if (!ImageInfoZeile) return;
    // Both sides are at least 1 pixel, so the image is never empty, even before the label is laid
    // out.
    const QSize groesse(std::max(1, ImageInfoZeile->width()), std::max(1, ImageInfoZeile->height()));
    // A new image is made only when the size changed. Schluessel -1 marks whatever was drawn
    // before as out of date.
    if (InfoZeilenBild.size() != groesse) {
        InfoZeilenBild = QImage(groesse, QImage::Format_RGB32);
        InfoZeile.Schluessel = -1;
    }
    // Zeichnen reports whether it drew. The label's pixmap is replaced only then, which avoids a
    // pixmap conversion when nothing changed.
    if (InfoZeile.Zeichnen(InfoZeilenBild, FModell->Plan(), AktuelleFahrt(), AktuelleHSt()))
        ImageInfoZeile->setPixmap(QPixmap::fromImage(InfoZeilenBild));
    // The hand pointer appears only in the connecting-lines mode and only when the drawing asks
    // for it.
    ImageInfoZeile->setCursor(InfoZeile.Art == 2 && InfoZeile.HandZeiger ? Qt::PointingHandCursor
                                                                         : Qt::ArrowCursor);
}

void TFahrplanForm::InfoZeilenArtSetzen(int art) {
    // Out-of-range modes are clamped, so 7 becomes 3 and -1 becomes 0. The mode is saved in the
    // editor settings, and the key is reset because the picture's content changes with the mode.
    InfoZeile.Art = std::clamp(art, 0, 3);
    if (EditorEinstellungen) EditorEinstellungen->InfoZeile = InfoZeile.Art;
    InfoZeile.Schluessel = -1;
    InfoZeileZeichnen();
    const std::array<QToolButton*, 4> modi{SpeedButtonFussnoten, SpeedButtonVerlauf, SpeedButtonAnschluss,
                                           SpeedButtonAbAn};
    // Exactly the button of the current mode stays checked. Its click has already toggled it, so
    // its check is set here again.
    for (int i = 0; i < 4; ++i) modi[static_cast<std::size_t>(i)]->setChecked(i == InfoZeile.Art);
}

// Fills every panel of the current plan: network plan command, line symbol, means of transport,
// route, operators, line footnote, feature images and footnote area.
void TFahrplanForm::PanelsSchreiben() {
    NetzplanBefehlSchreiben();
    LiniensymbolSchreiben();
    const TLinienPlan& plan = FModell->Plan();
    // Only means-of-transport numbers 1 to 14 have a short name. Any other number leaves the panel
    // empty.
    PanelVerkehrsmittel->setText(AnsiZuQString(plan.VMittel >= 1 && plan.VMittel <= 14
                                                   ? std::string(VerkehrsmittelKurznamen[plan.VMittel])
                                                   : std::string()));
    // Route with dashes.
    PanelVerlauf->setText(
        AnsiZuQString(KommaLeerzeichenEinfuegen(GedankenstricheSetzen(plan.GetKurzVerlauf()))));
    UnternehmenSchreiben();
    LinienFussnoteSchreiben();
    // Features of the line.
    const int merkmale = LinienMerkmale ? LinienMerkmale->Merkmale(LinieOhneRichtung(plan.Linie)) : 0;
    ImageRolli->setVisible(merkmale & 1);
    ImageFahrrad->setVisible(merkmale & 4);
    ImageWLAN->setVisible(merkmale & 16);
    FussnotenbereichAnzeigen();
}

// The network plan's command and button: the caption of the info graphic of function 1.
void TFahrplanForm::NetzplanBefehlSchreiben() {
    // The index of the info graphic with function 1, or -1 when there is none or no table.
    // MenuItemUSAPlanClick asks the display service for the same function 1.
    const int grafik = InfoGrafiken ? InfoGrafiken->IndexOfFkt(1) : -1;
    // The command works only when such a graphic exists and the line-output services offer a way
    // to show info graphics.
    const bool netzplan = grafik >= 0 && LinienausgabeDienste().InfoGrafikZeigen;
    // The caption falls back to "Netzplan" when there is no graphic or its menu text is empty.
    std::string netzText = grafik >= 0 ? InfoGrafiken->Items(grafik)->MENUTEXT : std::string("Netzplan");
    if (netzText.empty()) netzText = "Netzplan";
    Aktion("MenuItemUSAPlan")->setText(AnsiZuQString(netzText));
    Aktion("MenuItemUSAPlan")->setEnabled(netzplan);
    std::string ohneUnd = netzText;
    // The tooltip drops the '&' accelerator marks, so "&Netzplan" shows as "Netzplan".
    std::erase(ohneUnd, '&');
    SpeedButtonUSAPlan->setToolTip(AnsiZuQString(ohneUnd));
    SpeedButtonUSAPlan->setEnabled(netzplan);
}

// The line symbol's colours and the line's name beside it.
void TFahrplanForm::LiniensymbolSchreiben() {
    const TLinienPlan& plan = FModell->Plan();
    // A missing colour number gives grey for colour 1 and white for colour 2.
    const TFarbe farbe1 = PanelFarbe(plan.Farbe1, PaletteRGB(128, 128, 128));
    const TFarbe farbe2 = PanelFarbe(plan.Farbe2, PaletteRGB(255, 255, 255));
    // The program's symbol font has no line-symbol shapes (its letters are plain letters), so the panel
    // shows the symbol as a field in its colours: a round symbol (shape above 9) in colour 2, any other in
    // colour 1; as the name stands beside the symbol here rather than on it, a name in colour 2 gets
    // colour 1 behind it.
    const QColor fenster = palette().color(QPalette::Base);
    // The symbol panel shows only its colour. Its text is cleared and drawn in the same colour as
    // its background.
    PanelLiniensymbol->clear();
    // For example, Form 12 is round: the symbol panel is filled with colour 2, the line name is
    // written in colour 1 on the window colour, and PanelLinie gets colour 2. For Form 3 every
    // place swaps the two colours.
    const bool rund = plan.Form > 9;
    PanelFarbenSetzen(LabelLinie, fenster, FarbeAlsQColor(rund ? farbe1 : farbe2));
    PanelFarbenSetzen(PanelLiniensymbol, FarbeAlsQColor(rund ? farbe2 : farbe1),
                      FarbeAlsQColor(rund ? farbe2 : farbe1));
    PanelFarbenSetzen(PanelLinie, rund ? FarbeAlsQColor(farbe2) : FarbeAlsQColor(farbe1),
                      palette().color(QPalette::Text));
    QFont lf = LabelLinie->font();
    lf.setFamily(QtSchriftName("Arial"));
    lf.setBold(true);
    // LinienLabelGroesse picks the point size for the external line name. The base size is
    // LinienSchriftGrosse, or 12 when that is 0 or below.
    lf.setPointSize(LinienLabelGroesse(plan.ExtLinie, LinienSchriftGrosse > 0 ? LinienSchriftGrosse : 12));
    LabelLinie->setFont(lf);
    // The label is at least as wide as its text in the new font plus 4 pixels. The panel around it
    // adds 12 pixels more.
    LabelLinie->setMinimumWidth(QFontMetrics(lf).horizontalAdvance(LabelLinie->text()) + 4);
    PanelLinie->setMinimumWidth(LabelLinie->minimumWidth() + 12);
}

// The operators of the line, with one per line in the hint.
void TFahrplanForm::UnternehmenSchreiben() {
    // Both are cleared first, so a line without lists or operators leaves an empty panel with no
    // tooltip.
    PanelUnternehmen->clear();
    PanelUnternehmen->setToolTip({});
    if (!Linienliste || !VerkehrsunternehmenListe) return;
    const TMyStringList* vu =
        Linienliste->VerkehrsunternehmenDerLinie(LinieOhneRichtung(FModell->Plan().Linie));
    if (!vu) return;
    std::string kurz;
    std::string kontakt;
    // The operators are joined with ", " for the panel and with "\r" for the tooltip. ["A", "B"]
    // gives "A, B" and "A\rB".
    for (int i = 0; i < vu->Count(); ++i) {
        kurz += (kurz.empty() ? "" : ", ") + vu->Get(i);
        kontakt += (kontakt.empty() ? "" : "\r") + vu->Get(i);
    }
    PanelUnternehmen->setText(AnsiZuQString(kurz));
    PanelUnternehmen->setToolTip(AnsiZuQString(kontakt));
}

// The line's footnote: its number in the footnote's colour on black, its text in the hint.
void TFahrplanForm::LinienFussnoteSchreiben() {
    const TLinienPlan& plan = FModell->Plan();
    // The number badge is shown only for a line footnote above 0 when footnotes are loaded.
    // Otherwise it is emptied and hidden.
    if (plan.LinFussnote > 0 && Fussnoten) {
        const TFussnote* f = Fussnoten->FussnoteOderStandard(plan.LinFussnote);
        PanelLinFussnoteNr->setText(QString::number(plan.LinFussnote));
        // The badge is black, with the number in the footnote's foreground colour, or white when
        // that colour is missing from the table.
        PanelFarbenSetzen(PanelLinFussnoteNr, Qt::black,
                          FarbeAlsQColor(PanelFarbe(f->FARBEFG, PaletteRGB(255, 255, 255))));
        PanelLinFussnoteNr->setToolTip(AnsiZuQString(f->GetText()));
        PanelLinFussnoteNr->show();
    } else {
        PanelLinFussnoteNr->clear();
        PanelLinFussnoteNr->setToolTip({});
        PanelLinFussnoteNr->hide();
    }
}

void TFahrplanForm::VerkehrstagAnzeigen() {
    const TLinienPlan& plan = FModell->Plan();
    TFarbe grund = 0;
    TFarbe text = 0;
    // VerkehrstagPanelFarben fills the background and text colour for the plan's day type. Both
    // start at 0 in case it sets neither.
    VerkehrstagPanelFarben(plan.VTag, grund, text);
    QPalette p = PanelVTag->palette();
    p.setColor(QPalette::Window, FarbeAlsQColor(grund));
    p.setColor(QPalette::WindowText, FarbeAlsQColor(text));
    PanelVTag->setPalette(p);
    // The second argument is true while PanelDaten is hidden, so the panel text can hold what that
    // panel would otherwise show.
    PanelVTag->setText(AnsiZuQString(VerkehrstagPanelText(plan, !PanelDaten->isVisibleTo(this))));
    const std::array<bool, 10> da = VerkehrstageVerfuegbar(plan.Linie);
    const std::array<QToolButton*, 3> knoepfe{SpeedButtonVTagMoFr, SpeedButtonVTagSa, SpeedButtonVTagSo};
    // VTag 1 to 3 checks its own button. Any other type checks Mo-Fr, except 4, 5, 6 and 8, which
    // check none. VTag 7 or 0 checks Mo-Fr, VTag 5 leaves all three unchecked.
    const bool andere = plan.VTag < 1 || plan.VTag > 3;
    for (int i = 0; i < 3; ++i) {
        knoepfe[static_cast<std::size_t>(i)]->setChecked(
            plan.VTag == i + 1 ||
            (i == 0 && andere && plan.VTag != 4 && plan.VTag != 5 && plan.VTag != 6 && plan.VTag != 8));
        // A button is enabled only when the line has plans of its day type, da[1] to da[3]. da[0]
        // is not used by the buttons.
        knoepfe[static_cast<std::size_t>(i)]->setEnabled(da[static_cast<std::size_t>(i + 1)]);
    }
    const char* items[7] = {"MenuItemVTagMoFrOffnen",  "MenuItemVTagSaOffnen",
                            "MenuItemVTagSoOffnen",    "MenuItemVTagGesternOffnen",
                            "MenuItemVTagHeuteOffnen", "MenuItemVTagMorgenOffnen",
                            "MenuItemVTagTarifOffnen"};
    // The day type each menu item opens, used as the index into da. Items that do not exist are
    // skipped by the null check.
    const int typen[7] = {1, 2, 3, 4, 5, 6, 8};
    for (int i = 0; i < 7; ++i)
        if (QAction* a = Aktion(items[i])) a->setEnabled(da[static_cast<std::size_t>(typen[i])]);
}

void TFahrplanForm::FussnotenbereichAnzeigen() {
    // Without advanced settings the data path is empty.
    const std::string datPfad = ErweiterteEinstellungen ? ErweiterteEinstellungen->DATPath : std::string();
    const TFussnotenBereich bereich = FussnotenBereichAufbauen(FModell->Plan(), datPfad);
    RichEditFussnoten->clear();
    // The cover image fills ImageAbdeck and is painted in the base colour. The first hint, if any,
    // is drawn on it.
    QImage deckel(std::max(1, ImageAbdeck->width()), std::max(1, ImageAbdeck->height()),
                  QImage::Format_RGB32);
    deckel.fill(palette().color(QPalette::Base));
    if (!bereich.ErsterHinweis.empty()) {
        QPainter p(&deckel);
        QFont f(QtSchriftName(FZeichnung->Schriftart));
        f.setPointSize(8);
        p.setFont(f);
        const QRect rahmen = deckel.rect().adjusted(2, 2, -2, -2);
        const QRect block = p.boundingRect(rahmen, Qt::TextWordWrap, AnsiZuQString(bereich.ErsterHinweis));
        QRect ziel = rahmen;
        // Centres the wrapped text block vertically. With a height of 60 and a block from 2 to 29,
        // the top is (60 + 2 - 29) / 2 = 16.
        ziel.setTop((deckel.height() + block.top() - block.bottom()) / 2);
        p.drawText(ziel, Qt::TextWordWrap, AnsiZuQString(bereich.ErsterHinweis));
    }
    ImageAbdeck->setPixmap(QPixmap::fromImage(deckel));
    QTextCursor cursor(RichEditFussnoten->document());
    for (const TFussnotenBereichStueck& s : bereich.Stuecke) {
        QTextCharFormat format;
        // Only span pieces get their colours and bold. Other pieces are inserted with an empty
        // format.
        if (s.Spanne) {
            format.setBackground(FarbeAlsQColor(s.Grund));
            format.setForeground(FarbeAlsQColor(s.Schrift));
            format.setFontWeight(QFont::Bold);
        }
        std::string text = s.Text;
        // Carriage returns become spaces, so each piece stays on the running footnote line.
        std::replace(text.begin(), text.end(), '\r', ' ');
        cursor.insertText(AnsiZuQString(text), format);
    }
    // The view goes back to the start, so the first footnote is visible after the text has been
    // rebuilt.
    RichEditFussnoten->moveCursor(QTextCursor::Start);
    // The whole footnote panel is hidden when the plan has no footnote pieces.
    if (QWidget* panel = findChild<QWidget*>(QStringLiteral("PanelFussnoten")))
        panel->setVisible(!bereich.Stuecke.empty());
}

// ---- command states
// ------------------------------------------------------------------------------------------

void TFahrplanForm::MenuZustandeSetzen(int hst) {
    const TLinienPlan& plan = FModell->Plan();
    // A stop of 0 means the current row's stop. Other callers pass a stop of their own.
    if (hst == 0) hst = AktuelleHSt();
    // Without Quorada settings the city-plan and stop-plan pointers stay unset in the environment
    // handed to the calculation.
    TMenuZustandUmgebung u;
    if (QuoradaEinstellungen) {
        u.Stadtplan = &QuoradaEinstellungen->Stadtplan();
        u.HStPlan = &QuoradaEinstellungen->HStPlan();
    }
    u.Version = Versionsdaten.get();
    const TMenuZustaende z = MenuZustaendeBerechnen(plan, hst, u);
    // Sets the state of the menu action and, when one exists, of the tool button with the same
    // object name.
    auto setzen = [this](const char* name, bool an) {
        if (QAction* a = Aktion(name)) a->setEnabled(an);
        if (auto* k = findChild<QToolButton*>(QString::fromLatin1(name))) k->setEnabled(an);
    };
    // The stop plan also needs a display slot to be set. Its button is set directly because its
    // object name differs from the action's.
    const bool hstPlan = z.HStPlan && static_cast<bool>(HStPlanAnzeigeSlot());
    setzen("MenuItemHStPlanZeigen", hstPlan);
    SpeedButtonHStPlanZeigen->setEnabled(hstPlan);
    setzen("MenuItemHStLinienInfo", z.HStLinienInfo);
    setzen("MenuItemHStAusstattung", z.HStAusstattung);
    Aktion("MenuItemHStAusstattung")->setText(AnsiZuQString(z.HStAusstattungText));
    // The access plan and the departure areas also need a station plan window to be available.
    setzen("MenuItemZugangsplan", z.Zugangsplan && StationsplanFensterVorhanden());
    setzen("MenuItemTunnelplan", z.Tunnelplan);
    setzen("MenuItemAbBereichePlan", z.AbBereichePlan && StationsplanFensterVorhanden());
    setzen("MenuItemUmgebungsplan", z.Umgebungsplan);
    Aktion("MenuItemUmgebungsplan")->setText(AnsiZuQString(z.UmgebungsplanText));
    Aktion("MenuItemUmgebungsplan")->setStatusTip(AnsiZuQString(z.UmgebungsplanHinweis));
    setzen("MenuItemUmgebungsplanAdresseKopieren", z.UmgebungsplanLinkKopieren);
    setzen("MenuItemQRCodeAusfuhren", z.QRCode);
    Aktion("MenuItemQRCodeAusfuhren")->setText(AnsiZuQString(z.QRCodeText));
    Aktion("MenuItemQRCodeAusfuhren")->setStatusTip(AnsiZuQString(z.QRCodeHinweis));
    setzen("MenuItemQRCodeLinkKopieren", z.QRCodeLinkKopieren);
    // The output commands take their states from the same calculation, so they follow the same
    // stop.
    if (AusgabeBefehle) AusgabeBefehle->ZustaendeSetzen(z);
}

void TFahrplanForm::HStPlanZeigen() {
    // An empty text means the plan can be shown for this stop. Any other text is shown as the
    // error, and nothing opens.
    const std::string fehler = HStPlanZeigenFehler(FModell->Plan(), AktuelleHSt());
    if (!fehler.empty()) {
        MyMessageDlg(fehler, mdFehler, Knopf(mbOK), 0);
        return;
    }
    if (!HStPlanAnzeigeSlot()) return;
    // Command and button stay disabled while the display runs, so it cannot be started a second
    // time meanwhile. Both are enabled again on the normal path and before an exception is passed
    // on.
    Aktion("MenuItemHStPlanZeigen")->setEnabled(false);
    SpeedButtonHStPlanZeigen->setEnabled(false);
    try {
        HStPlanAnzeigeSlot()(FModell->Plan(), AktuelleHSt());
    } catch (...) {
        Aktion("MenuItemHStPlanZeigen")->setEnabled(true);
        SpeedButtonHStPlanZeigen->setEnabled(true);
        throw;
    }
    Aktion("MenuItemHStPlanZeigen")->setEnabled(true);
    SpeedButtonHStPlanZeigen->setEnabled(true);
}

void TFahrplanForm::MenuItemStrassenverzeichnisClick() {
    // When the files of all ten categories are missing there is nothing to list. The user is told
    // and no dialog opens.
    const std::array<bool, 10>& fehlt = HStWahlUmgebung.KategorieDateiFehlt;
    if (std::all_of(fehlt.begin(), fehlt.end(), [](bool f) { return f; })) {
        MyMessageDlg("Es sind keine Einträge im Straßen- und Einrichtungsverzeichnis vorhanden.",
                     mdInformation, Knopf(mbOK), 0);
        return;
    }
    QAction* befehl = Aktion("MenuItemStrassenverzeichnis");
    // The command stays disabled while the dialog runs.
    befehl->setEnabled(false);
    {
        THaltestellenDialog dialog(this);
        dialog.Vorbereiten(3, "Straßen-/Einrichtungsverzeichnis", true);
        if (DesktopEinstellungen)
            FormGrenzenSetzen(&dialog, DesktopEinstellungen->EinrichtungenAnsichtForm.GetBounds(),
                              DesktopEinstellungen->EinrichtungenAnsichtForm.GetState(), false);
        dialog.Ausfuhren();
        if (DesktopEinstellungen)
            DesktopEinstellungen->EinrichtungenAnsichtForm.SetBounds(FormGrenzenLesen(&dialog));
    }
    befehl->setEnabled(true);
}

void TFahrplanForm::MenuItemUSAPlanClick() {
    // Shows info graphic function 1 only when the service offers that call, as
    // NetzplanBefehlSchreiben checked when it enabled the command.
    if (LinienausgabeDienste().InfoGrafikZeigen) LinienausgabeDienste().InfoGrafikZeigen(1);
}

// ---- quick-dial lines
// ----------------------------------------------------------------------------------------

void TFahrplanForm::KurzwahlLeisteAufbauen() {
    // Without editor settings an empty list is used, so the buttons and items come out as for no
    // quick-dial lines.
    const TMyStringList leer;
    const TMyStringList& linien = EditorEinstellungen ? EditorEinstellungen->Kurzwahllinienliste : leer;
    const std::vector<TKurzwahlKnopf> knoepfe = KurzwahlKnoepfe(linien);
    // Only as many buttons are set as there are both buttons and button data. Any further buttons
    // keep their earlier state.
    for (std::size_t i = 0; i < SpeedButtonKurzwahl.size() && i < knoepfe.size(); ++i) {
        QToolButton* k = SpeedButtonKurzwahl[i];
        k->setText(AnsiZuQString(knoepfe[i].Text));
        HinweisSetzen(k, knoepfe[i].Hinweis);
        k->setVisible(knoepfe[i].Sichtbar);
    }
    const std::vector<TKurzwahlMenuEintrag> eintraege = KurzwahlMenuEintraege(linien);
    for (int i = 0; i < KurzwahlMenuAnzahl; ++i) {
        const std::string name = "MenuItemKurzwahl" + std::to_string(i);
        QAction* a = Aktion(name.c_str());
        // KurzwahlMenuEintraege must return at least KurzwahlMenuAnzahl entries, since each item
        // takes the entry with its own index.
        const TKurzwahlMenuEintrag& e = eintraege[static_cast<std::size_t>(i)];
        a->setText(AnsiZuQString(e.Text));
        a->setStatusTip(AnsiZuQString(e.Hinweis));
        a->setEnabled(e.Aktiv);
    }
}

void TFahrplanForm::KurzwahllinienBearbeiten() {
    if (!EditorEinstellungen) return;
    std::string text = EditorEinstellungen->Kurzwahllinienliste.GetCommaText();
    // A cancelled edit changes nothing. Accepted text replaces the list as comma text.
    if (!KurzwahlLinienBearbeiten(this, text)) return;
    EditorEinstellungen->Kurzwahllinienliste.SetCommaText(text);
    // The quick-dial list lives in the shared editor settings, so every timetable window rebuilds
    // its bar and menu.
    for (TFahrplanForm* f : FahrplanfensterListe()) f->KurzwahlLeisteAufbauen();
}

void TFahrplanForm::SpeedButtonKurzwahlClick(int position) {
    const std::string linie = EditorEinstellungen
                                  ? KurzwahlLinie(EditorEinstellungen->Kurzwahllinienliste, position)
                                  : std::string();
    // A set position opens variant code 20 plus the position, so position 2 gives 22. An empty
    // position opens the list editor instead.
    if (!linie.empty())
        FModell->VarianteOffnen(20 + position, {});
    else
        KurzwahllinienBearbeiten();
}

// ---- trip-attribute rows and the web link ----------------------------------------------------------------

void TFahrplanForm::AnsichtUmschalten(int welche) {
    if (!EditorEinstellungen) return;
    bool* wert = AnsichtEinstellung(*EditorEinstellungen, welche);
    *wert = !*wert;
    Aktion(AnsichtAktionen[welche])->setChecked(*wert);
    if (welche == 0)
        for (int i = 1; i < 5; ++i) Aktion(AnsichtAktionen[i])->setEnabled(!*wert);
    // The current trip and stop are read before the head rows are recomputed, because the number
    // of head rows can change and move every stop row. ZelleAnsteuern then goes back to the same
    // trip and stop.
    const int fahrt = AktuelleFahrt();
    const int hst = AktuelleHSt();
    FModell->KopfzeilenBerechnen();
    KopfzeilenEinrichten();
    ZelleAnsteuern(fahrt, hst, true);
}

void TFahrplanForm::ActionTraveltainerTelviraExecute() {
    TTraveltainerDienste dienste;
    // The date query dialog that the Traveltainer call uses is this window's date dialog.
    dienste.Dialog = [this](TTraveltainerAbfrageDaten& daten) {
        return TraveltainerDatumAbfragen(this, daten);
    };
    TraveltainerFahrtZeigen(
        FModell->Plan(), AktuelleFahrt(),
        ErweiterteEinstellungen ? ErweiterteEinstellungen->TraveltainerKey : std::string(), dienste);
}

// ---- grid mouse, hints and keys
// -----------------------------------------------------------------------------

bool TFahrplanForm::StringGrid1MouseDown(Qt::MouseButton knopf, Qt::KeyboardModifiers umschalt, int x,
                                         int y) {
    // After a double click the next press is passed over once, and true keeps it from the grid.
    if (MausDownUbergehen) {
        MausDownUbergehen = false;
        return true;
    }
    int spalte = -1;
    int zeile = -1;
    // A point outside every cell leaves column and row at -1.
    StringGrid1->MouseToCell(x, y, spalte, zeile);
    if (knopf == Qt::LeftButton) {
        KlickMerken(spalte, zeile, umschalt);
        LinksKlickAnsteuern(spalte, zeile, umschalt);
    } else if (knopf == Qt::RightButton && spalte >= 0 && zeile >= 0) {
        RechtsKlickAnsteuern(spalte, zeile);
    }
    // The current cell may have changed, so the info line is drawn again for the new trip and
    // stop.
    InfoZeileZeichnen();
    // false lets the grid handle the press as well.
    return false;
}

// Which part of the grid a left click hit, for the commands that follow it.
void TFahrplanForm::KlickMerken(int spalte, int zeile, Qt::KeyboardModifiers umschalt) {
    const int festeZeilen = StringGrid1->FixedRows();
    const bool fahrtSpalte = spalte >= StringGrid1->FixedCols();
    // Trip columns start at the first non-fixed column. Each flag records one kind of cell for the
    // commands that follow the click.
    KlickImFahrtenbereich = fahrtSpalte && zeile >= festeZeilen;
    KlickFussnotenzeile = fahrtSpalte && zeile == FModell->ZeileFussnoten;
    // The zeile >= 0 checks keep a click outside all rows from matching a row number of -1.
    KlickFahrtlinienzeile = fahrtSpalte && zeile >= 0 && zeile == FModell->ZeileFahrtlinien;
    KlickZugnummernzeile = fahrtSpalte && zeile >= 0 && zeile == FModell->ZeileZugnummern;
    KlickKurszeile = fahrtSpalte && zeile >= 0 && zeile == FModell->ZeileKurse;
    const bool strg = umschalt & Qt::ControlModifier;
    // Column 1 holds the stop names. Ctrl decides which of the two name flags is set.
    KlickHStName = spalte == 1 && zeile >= festeZeilen && !strg;
    KlickHStNameStrg = spalte == 1 && zeile >= festeZeilen && strg;
}

// A left click on a fixed column selects the row, on a head row the trip, and starts dragging; with Shift
// it toggles the row's mark, on the trip numbers the trip's mark.
void TFahrplanForm::LinksKlickAnsteuern(int spalte, int zeile, Qt::KeyboardModifiers umschalt) {
    const int festeSpalten = StringGrid1->FixedCols();
    // Rows 0 to KopfzeilenAnzahl + 1 count as the trip's head rows. With 3 head rows, rows 0 to 4
    // select the trip.
    const int kopf = FModell->KopfzeilenAnzahl + 1;
    const bool umschaltTaste = umschalt & Qt::ShiftModifier;
    if (spalte >= 0 && spalte < festeSpalten && zeile >= StringGrid1->FixedRows()) {
        // The row is set before the mark is toggled, because HStMarkierungUmschalten takes no row.
        // MausZiehen lets the following moves drag the selection.
        StringGrid1->SetRow(zeile);
        MausZiehen = true;
        QCoreApplication::processEvents();
        if (umschaltTaste) {
            FModell->HStMarkierungUmschalten();
            StringGrid1->viewport()->update();
        }
    } else if (spalte >= festeSpalten && zeile >= 0 && zeile <= kopf) {
        // The trip's column is set before FahrtMarkierungUmschalten runs, which takes no trip
        // either.
        StringGrid1->SetCol(spalte);
        MausZiehen = true;
        QCoreApplication::processEvents();
        if (zeile == 0 && umschaltTaste) {
            FModell->FahrtMarkierungUmschalten();
            StringGrid1->viewport()->update();
        }
    }
}

// A right click moves the current cell to the row and trip it hit, before the context menu opens.
void TFahrplanForm::RechtsKlickAnsteuern(int spalte, int zeile) {
    const bool fahrtSpalte = spalte >= StringGrid1->FixedCols();
    const bool stoppzeile = zeile >= StringGrid1->FixedRows();
    // Column and row are set only where they fall in the trip or stop area. A right click on a
    // head row keeps the current stop row.
    if (fahrtSpalte) StringGrid1->SetCol(spalte);
    if (stoppzeile) StringGrid1->SetRow(zeile);
}

void TFahrplanForm::StringGrid1MouseUp() {
    // Ends the drag begun by a left click, so later moves with a button held no longer move the
    // selection.
    MausZiehen = false;
}

void TFahrplanForm::StringGrid1MouseMove(Qt::MouseButtons knoepfe, int x, int y) {
    int spalte = -1;
    int zeile = -1;
    StringGrid1->MouseToCell(x, y, spalte, zeile);
    const int festeSpalten = StringGrid1->FixedCols();
    const int kopf = FModell->KopfzeilenAnzahl + 1;
    const TLinienPlan& plan = FModell->Plan();
    const int fahrt = FahrtDerSpalte(spalte);
    // Rows outside the grid count as stop 0. Otherwise the drawing maps the grid row to the plan's
    // stop.
    const int hst = zeile < 0 ? 0 : FZeichnung->ZeileZuHSt(zeile);
    // While dragging, the row or column follows the pointer in the same areas where the click
    // began it.
    if ((knoepfe & Qt::LeftButton) && MausZiehen) {
        if (spalte >= 0 && spalte < festeSpalten && zeile >= StringGrid1->FixedRows())
            StringGrid1->SetRow(zeile);
        if (spalte >= festeSpalten && zeile >= 0 && zeile <= kopf) StringGrid1->SetCol(spalte);
    }
    bool zeigeAttributMenu = false;
    TGitterHinweis hinweis;
    // Column 1 gives the stop-name hint. A trip column gives a trip-cell hint only for trips 1 to
    // the plan's trip count, and any other cell gives an empty hint.
    if (spalte == 1) {
        hinweis = HStNamenHinweis(plan, hst, FModell->AusstattungInTooltip);
    } else if (spalte >= festeSpalten && fahrt >= 1 && fahrt <= plan.GetFahrtenAnzahl()) {
        zeigeAttributMenu = zeile >= 0 && zeile <= kopf;
        hinweis = FahrtzellenHinweis(fahrt, zeile, hst);
    }
    // Over a trip's head rows the property names the trip-attribute menu, elsewhere the table
    // menu.
    StringGrid1->setProperty("PopupMenu", zeigeAttributMenu ? QStringLiteral("PopupMenuFahrtAttribute")
                                                            : QStringLiteral("PopupTabelle"));
    // The short hint becomes the tooltip. Status panel 1 gets the long hint, or the short one when
    // there is no long one.
    GitterHinweisText = hinweis.Text();
    StringGrid1->viewport()->setToolTip(AnsiZuQString(hinweis.Kurz));
    StatusPanel[1]->setText(AnsiZuQString(hinweis.Lang.empty() ? hinweis.Kurz : hinweis.Lang));
}

// The trip a grid column shows: the reference trip in its column of the edit mode, 0 left of the trips.
int TFahrplanForm::FahrtDerSpalte(int spalte) const {
    const int festeSpalten = StringGrid1->FixedCols();
    if (spalte < 0) return 0;
    // In edit mode the column left of the trips shows the reference trip when one is set.
    if (FModell->Referenzfahrt > 0 && IstEditModus() && spalte == festeSpalten - 1)
        return FModell->Referenzfahrt;
    // Columns that map to no trip give a negative value, which is clamped to 0.
    return std::max(0, TFahrplanGitterZeichnung::SpalteZuFahrt(spalte, festeSpalten));
}

// The hint of a cell of a trip's column: of its footnote, line, train number or capacity row, or of a time.
TGitterHinweis TFahrplanForm::FahrtzellenHinweis(int fahrt, int zeile, int hst) const {
    const TLinienPlan& plan = FModell->Plan();
    const int kopf = FModell->KopfzeilenAnzahl + 1;
    if (zeile == FModell->ZeileFussnoten) {
        // The footnote row's hint is marked red when the trip's validity colour, found from the
        // line footnote and the trip's two footnotes, is red.
        const bool rot =
            FModell->FahrtGultigkeiten.FarbeSuchen(plan.LinFussnote, plan.GetFussnote1(fahrt),
                                                   plan.GetFussnoteFA(fahrt)) == TFahrtGultigkeit::Rot;
        return FussnotenZeileHinweis(plan, fahrt, rot);
    }
    if (zeile < 0) return {};
    if (zeile == FModell->ZeileFahrtlinien) return FahrtlinienHinweis(plan, fahrt);
    if (zeile == FModell->ZeileZugnummern) return ZugnummernHinweis(plan, fahrt);
    if (zeile == FModell->ZeileKapazitaten) return KapazitaetHinweis(plan, fahrt);
    // Time hints exist only below the head rows and only for rows that map to a stop of 1 or more.
    if (zeile > kopf && hst >= 1) return ZeitzellenHinweis(plan, fahrt, hst);
    return {};
}

void TFahrplanForm::StringGrid1DblClick() {
    // The edit dialogs of a double click belong to edit mode; in every mode the mouse-down that follows
    // belongs to the double click and is passed over.
    MausDownUbergehen = true;
    // In edit mode the editor binding handles the double click. Without a binding only the next
    // press is passed over.
    if (EditorBindung) EditorBindung->GitterDoppelklick();
}

void TFahrplanForm::FormKeyPress(char taste) {
    // Only keys that TasteOeffnetDialog accepts open anything. They open variant 0 with the key as
    // its one-letter text.
    if (!TasteOeffnetDialog(taste)) return;
    FModell->VarianteOffnen(0, std::string(1, taste));
}

void TFahrplanForm::ImageInfoZeileMouseMove(int x, int y) {
    // Only in the connecting-lines mode does a point show a tooltip: the short route of the line
    // under it, or none.
    const TInfoZeileAnschlussLinie* l =
        InfoZeile.Art == 2 ? InfoZeile.AnschlussLinien.LinieAn(x, y) : nullptr;
    ImageInfoZeile->setToolTip(l ? AnsiZuQString(l->KurzVerlauf) : QString());
}

void TFahrplanForm::ImageInfoZeileMouseDown(int x, int y) {
    if (InfoZeile.Art != 2) return;
    const TInfoZeileAnschlussLinie* l = InfoZeile.AnschlussLinien.LinieAn(x, y);
    if (!l) return;
    // The line clicked in the info line is stored in the model before variant 17 opens, so that
    // variant can read it.
    FModell->AnschlussLinie = l->Linie;
    FModell->VarianteOffnen(17, {});
}

bool TFahrplanForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == StringGrid1->viewport()) {
        // The cast is null for events that are not mouse events. It is used only in the mouse
        // cases.
        auto* maus = dynamic_cast<QMouseEvent*>(ereignis);
        switch (ereignis->type()) {
            case QEvent::MouseButtonPress:
                // The press handler's result decides whether the grid still sees the press.
                return StringGrid1MouseDown(maus->button(), maus->modifiers(), maus->position().toPoint().x(),
                                            maus->position().toPoint().y());
            case QEvent::MouseButtonDblClick:
                StringGrid1DblClick();
                // A double click is always kept from the grid, so the grid never handles it
                // itself.
                return true;
            case QEvent::MouseButtonRelease:
                StringGrid1MouseUp();
                // Release and move events reach the grid too, through the base filter at the end.
                break;
            case QEvent::MouseMove:
                StringGrid1MouseMove(maus->buttons(), maus->position().toPoint().x(),
                                     maus->position().toPoint().y());
                break;
            default:
                break;
        }
    } else if (objekt == ImageInfoZeile) {
        auto* maus = dynamic_cast<QMouseEvent*>(ereignis);
        if (ereignis->type() == QEvent::MouseMove)
            ImageInfoZeileMouseMove(maus->position().toPoint().x(), maus->position().toPoint().y());
        else if (ereignis->type() == QEvent::MouseButtonPress)
            ImageInfoZeileMouseDown(maus->position().toPoint().x(), maus->position().toPoint().y());
        else if (ereignis->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [this] {
                InfoZeile.Schluessel = -1;
                InfoZeileZeichnen();
            });
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

bool TFahrplanForm::event(QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::StatusTip:
            // The long part of the hint under the pointer goes into status panel 1.
            if (StatusPanel[1]) StatusPanel[1]->setText(static_cast<QStatusTipEvent*>(ereignis)->tip());
            return true;
        case QEvent::WindowActivate:
            // Every activation recalculates the command states, so they match the current stop and
            // settings whenever the window comes to the front.
            MenuZustandeSetzen(0);
            break;
        default:
            break;
    }
    return QMainWindow::event(ereignis);
}

void TFahrplanForm::keyPressEvent(QKeyEvent* ereignis) {
    const std::string text = QStringZuAnsi(ereignis->text());
    // A single character typed without Ctrl or Alt goes to FormKeyPress and is not passed on. So
    // 'a' asks to open a dialog, while Ctrl+A reaches the base class for shortcuts.
    if (text.size() == 1 && !(ereignis->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        FormKeyPress(text[0]);
        return;
    }
    QMainWindow::keyPressEvent(ereignis);
}

void TFahrplanForm::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    // After the base class has resized the window, the info line's key is reset, so the next draw
    // renders the picture for the new size.
    InfoZeile.Schluessel = -1;
}

// ---- history
// -----------------------------------------------------------------------------------------------

void TFahrplanForm::HistorieMenuAufbauen() {
    // Nothing is built before BefehleAnlegen has created the submenu.
    if (!MenuItemNeuOffnen) return;
    for (QAction* a : MenuItemNeuOffnen->actions())
        if (a->objectName().startsWith(QString::fromLatin1(HistorieName))) {
            MenuItemNeuOffnen->removeAction(a);
            // The items are removed from both the submenu and the window, since each was added to
            // both below.
            removeAction(a);
            a->setObjectName(QString());  // gone from the window at once, freed after the event
            a->deleteLater();
        }
    // Without the named separator, insertAction with null appends the items at the end of the
    // menu.
    QAction* trenner = nullptr;
    for (QAction* a : MenuItemNeuOffnen->actions())
        if (a->objectName() == QStringLiteral("MenuItemFahrplanHistoryTrenner")) trenner = a;
    try {
        for (const THistorieMenuEintrag& e : HistorieMenuEintraege(FModell->History)) {
            auto* a = new QAction(AnsiZuQString(e.Text), MenuItemNeuOffnen);
            a->setObjectName(AnsiZuQString(e.Name));
            a->setStatusTip(AnsiZuQString(e.Hinweis));
            a->setEnabled(e.Aktiv);
            // The entry marked for it gets Backspace as its shortcut.
            if (e.Ruecktaste) a->setShortcut(QKeySequence(Qt::Key_Backspace));
            // Entries with a negative index are shown but connected to nothing.
            if (e.Index >= 0) {
                const int index = e.Index;
                connect(a, &QAction::triggered, this, [this, index] { HistorieEintragOffnen(index); });
            }
            MenuItemNeuOffnen->insertAction(trenner, a);
            // Adding each item to the window keeps its shortcut active while the menu is closed.
            addAction(a);
        }
    } catch (const std::exception& e) {
        MyMessageDlg(std::string("Fehler beim Erzeugen des Menüs \"Neu öffnen\":\r") + e.what(), mdFehler,
                     Knopf(mbOK), 0);
    }
    // Delete, back and forward are enabled only while the history has entries.
    const bool voll = FModell->History.Count() > 0;
    for (const char* name : {"MenuItemFahrplanHistoryLoschen", "MenuItemFahrplanHistoryZuruck",
                             "MenuItemFahrplanHistoryVorwarts"})
        Aktion(name)->setEnabled(voll);
}

void TFahrplanForm::MenuItemFahrplanHistoryZuruckClick() {
    TFahrplanHistory& h = FModell->History;
    if (h.Count() == 0) return;
    // The update bracket is closed on both paths. An exception is passed on only after EndUpdate.
    h.BeginUpdate();
    try {
        // The last entry is copied before FreeAndDelete frees it, and the copy is then shown.
        const TFahrplanHistoryRec letzter = *h.GetItem(h.Count() - 1);
        h.FreeAndDelete(h.Count() - 1);
        FModell->FahrtZeigen(letzter.Linie, letzter.VTag, {}, letzter.HStPos, letzter.FahrtNr);
        // With more than one entry left, the last one moves to the front. [A, B, C] becomes [C, A,
        // B], so the next step back reaches B.
        if (h.Count() > 1) h.Move(h.Count() - 1, 0);
    } catch (...) {
        h.EndUpdate();
        throw;
    }
    h.EndUpdate();
}

void TFahrplanForm::MenuItemFahrplanHistoryVorwartsClick() {
    TFahrplanHistory& h = FModell->History;
    if (h.Count() == 0) return;
    h.BeginUpdate();
    try {
        // Forward takes the first entry, copies it before it is freed, and shows it. There is no
        // reordering here.
        const TFahrplanHistoryRec erster = *h.GetItem(0);
        h.FreeAndDelete(0);
        FModell->FahrtZeigen(erster.Linie, erster.VTag, {}, erster.HStPos, erster.FahrtNr);
    } catch (...) {
        h.EndUpdate();
        throw;
    }
    h.EndUpdate();
}

void TFahrplanForm::HistorieEintragOffnen(int index) {
    TFahrplanHistory& h = FModell->History;
    // Indices outside the history do nothing. A valid entry is copied, removed and shown like the
    // first entry in forward.
    if (index < 0 || index >= h.Count()) return;
    h.BeginUpdate();
    try {
        const TFahrplanHistoryRec eintrag = *h.GetItem(index);
        h.FreeAndDelete(index);
        FModell->FahrtZeigen(eintrag.Linie, eintrag.VTag, {}, eintrag.HStPos, eintrag.FahrtNr);
    } catch (...) {
        h.EndUpdate();
        throw;
    }
    h.EndUpdate();
}

// ---- clock, legend, stop information, copies
// ----------------------------------------------------------------

void TFahrplanForm::TimerUhrzeitTimer() {
    // The flag is static, so it is shared by every window. A tick that arrives while the label is
    // being written does nothing.
    static bool beschaeftigt = false;
    if (beschaeftigt) return;
    beschaeftigt = true;
    LabelUhrzeit->setText(AnsiZuQString(FahrplanUhrzeitText(JetztDatumZeit())));
    beschaeftigt = false;
}

void TFahrplanForm::MenuItemLegendeClick() {
    LegendeForm->Zeigen(this);
}

void TFahrplanForm::MenuItemUmgebungsplanClick() {
    const int h = AktuelleHSt();
    if (h < 1 || !Haltestellen || !QuoradaEinstellungen) return;
    // Only stops with an assigned number above 0 have a neighbourhood plan.
    const std::int32_t nr = FModell->Plan().ZugeordneteHStNummer[static_cast<std::size_t>(h)];
    if (nr > 0)
        UmgebungsplanZeigen(nr, FModell->Plan().VMittel, *Haltestellen, QuoradaEinstellungen->Stadtplan());
}

void TFahrplanForm::MenuItemUmgebungsplanAdresseKopierenClick() {
    const int h = AktuelleHSt();
    if (h < 1 || !Haltestellen || !QuoradaEinstellungen) return;
    const std::int32_t nr = FModell->Plan().ZugeordneteHStNummer[static_cast<std::size_t>(h)];
    if (nr <= 0) return;
    const std::string url =
        UmgebungsplanURL(nr, FModell->Plan().VMittel, *Haltestellen, QuoradaEinstellungen->Stadtplan());
    // With an empty URL nothing is copied and no message is shown.
    if (url.empty()) return;
    CopyTextToClipboard(url);
    KurzMeldung("Der Link zum Umgebungsplan wurde in die Zwischenablage kopiert.");
}

void TFahrplanForm::MenuItemHStLinienInfoClick() {
    const int h = AktuelleHSt();
    if (h < 1) return;
    // The dialog shows the line information for the stop's HStNummer and runs modally through
    // ModalAusfuehren. The return waits for it to close.
    THaltestellenInfo info(this);
    info.setWindowTitle(AnsiZuQString("Linieninformationen zur Haltestelle"));
    info.Anzeigen(FModell->Plan().HStNummer[static_cast<std::size_t>(h)], 1);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = &info;
    ModalAusfuehren(anfrage);
}

void TFahrplanForm::KurzMeldung(const std::string& text) {
    // The text of the last short message is kept in LetzteKurzMeldung before it is shown for three
    // seconds.
    LetzteKurzMeldung = text;
    KurzMeldungDreiSekunden(this, text);
}

bool TFahrplanForm::QRCodeTextDerZeile(std::string& text) const {
    const int h = AktuelleHSt();
    const TLinienPlan& plan = FModell->Plan();
    // Fails for a stop outside 1 to the plan's stop count, for a missing setting or stop table,
    // and for a stop without an assigned number. A true result can still carry an empty text.
    if (h < 1 || h > plan.GetHStAnz() || !QuoradaEinstellungen || !Haltestellen) return false;
    const std::int32_t hst = plan.ZugeordneteHStNummer[static_cast<std::size_t>(h)];
    if (hst <= 0) return false;
    text = HStPlanQRCodeText(hst, plan.GetHaltepunkt(h), plan.Linie, plan.VMittel, plan.ExtLinie,
                             QuoradaEinstellungen->HStPlan(), *Haltestellen, Linienliste);
    return true;
}

void TFahrplanForm::ZwischenablageZeilen(const std::vector<std::string>& zeilen) {
    std::string text;
    // One line is copied without a line break. Several lines each end in "\r\n", so ["A", "B"]
    // gives "A\r\nB\r\n".
    if (zeilen.size() == 1) {
        text = zeilen.front();
    } else {
        for (const std::string& z : zeilen) text += z + "\r\n";
    }
    CopyTextToClipboard(text);
}

void TFahrplanForm::HStNamenKopieren(bool zieleDatei, bool langeNamen) {
    std::vector<int> markiert;
    // The marked stops are collected in the plan's stop order, from 1 to the stop count.
    for (int h = 1; h <= FModell->Plan().GetHStAnz(); ++h)
        if (FModell->IstHStMarkiert(h)) markiert.push_back(h);
    const std::vector<std::string> zeilen = HStNamenZeilen(
        FModell->Plan(), markiert, AktuelleHSt(), zieleDatei, langeNamen, FModell->UmsteigeknotenZeigen);
    // When HStNamenZeilen yields no lines, nothing is copied and no message is shown.
    if (zeilen.empty()) return;
    ZwischenablageZeilen(zeilen);
    KurzMeldung(HStNamenKopiertMeldung(zeilen));
}

void TFahrplanForm::ActionHStNamenMQuestKopierenExecute() {
    std::vector<int> markiert;
    for (int h = 1; h <= FModell->Plan().GetHStAnz(); ++h)
        if (FModell->IstHStMarkiert(h)) markiert.push_back(h);
    const TMQuestZeilen m = MQuestZeilen(FModell->Plan(), AktuelleFahrt(), markiert);
    // The mQuest lines are built for the current trip and the marked stops. An error text stops
    // the copy and is shown instead.
    if (!m.Fehler.empty()) {
        MyMessageDlg(m.Fehler, mdFehler, Knopf(mbOK), 0);
        return;
    }
    std::string text;
    // Every line ends in "\r\n", even when there is only one, unlike ZwischenablageZeilen.
    for (const std::string& z : m.Zeilen) text += z + "\r\n";
    CopyTextToClipboard(text);
    KurzMeldung(MQuestKopiertMeldung(m.Zeilen));
}

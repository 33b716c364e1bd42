/*
 * Builds and runs the window that shows search results: a journey list on top, painted row by row
 * by a delegate from FAusgabe's rows, and the detail list of the shown journey below it, with
 * menus built from a table, a toolbar and three status panels. FAusgabe holds the journeys, the
 * current index AktFahrt and a busy flag that keeps navigation from running twice at once.
 * FahrtZeigen builds the display model and the detail rows for one index, and Aktualisieren then
 * brings the list rows, the commands and the status bar in line with FAusgabe. New searches leave
 * the window only through hooks such as SucheAnfordern. FormCreate restores ticks and placement
 * from the settings, and FormDestroy writes them back.
 */
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <string_view>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/Datum.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/auswahl/UmsteigeknotenErsetzen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/FahrtImFahrplan.h"
#include "shell/fahrt/RuckfahrtZeit.h"
#include "shell/fahrt/WeitereSuche.h"
#include "shell/start/Hilfe.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "shell/ui/dienste/FahrplanFensterDienste.h"
#include "shell/ui/fahrt/FahrtDetailListe.h"
#include "shell/ui/fahrt/RuckfahrtZeitDialog.h"
#include "shell/ui/start/FensterListe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"

namespace {

// The journey list paints its rows itself from the journeys; the list box holds empty rows.
class TFahrtenDelegate : public QStyledItemDelegate {
public:
    // Parented to the form, so Qt deletes the delegate with the window; FForm is used only while
    // the list it paints exists.
    explicit TFahrtenDelegate(TFahrtenAusgabeForm* form) : QStyledItemDelegate(form), FForm(form) {}
    // Hands every row to the form's painter, so the list widget's own items only supply a row
    // count and the selection.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The selected state goes on as a flag; whether the list has the focus is checked inside
        // the painter, which changes how a selected row looks.
        FForm->ListBoxFahrtenDrawItem(*painter, index.row(), option.rect,
                                      (option.state & QStyle::State_Selected) != 0);
    }
    // Every row is one font line high plus 2 pixels (for example 15 + 2 = 17). The list is set to
    // uniform item sizes, so Qt may ask this for one row and reuse the answer.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // The width follows the rectangle Qt offers, so a row spans the viewport.
        return {option.rect.width(), option.fontMetrics.height() + 2};
    }

private:
    // The form that owns the delegate; not owned here.
    TFahrtenAusgabeForm* FForm;
};

// The navigation glyphs: "BESSER" and "SCHLECHTER" (up and down), "GELBNL" and "GELBNR" (yellow arrows
// to the left and right).
QIcon Pfeil(const char* name) {
    // A fixed 20 by 20 canvas; the polygon points below are in these pixel coordinates.
    QPixmap bild(20, 20);
    // A transparent background, so only the arrow shows on the toolbar button.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    // Antialiasing smooths the slanted edges of the arrow heads.
    p.setRenderHint(QPainter::Antialiasing);
    // Copied into a std::string so the names can be compared with ==.
    const std::string n = name;
    QPolygonF form;
    // Any name other than the first three falls to the last branch and gets the arrow pointing
    // right.
    if (n == "BESSER")
        form << QPointF(10, 2) << QPointF(18, 12) << QPointF(13, 12) << QPointF(13, 18) << QPointF(7, 18)
             << QPointF(7, 12) << QPointF(2, 12);
    else if (n == "SCHLECHTER")
        form << QPointF(10, 18) << QPointF(18, 8) << QPointF(13, 8) << QPointF(13, 2) << QPointF(7, 2)
             << QPointF(7, 8) << QPointF(2, 8);
    else if (n == "GELBNL")
        form << QPointF(2, 10) << QPointF(12, 2) << QPointF(12, 7) << QPointF(18, 7) << QPointF(18, 13)
             << QPointF(12, 13) << QPointF(12, 18);
    else
        form << QPointF(18, 10) << QPointF(8, 2) << QPointF(8, 7) << QPointF(2, 7) << QPointF(2, 13)
             << QPointF(8, 13) << QPointF(8, 18);
    // A prefix test: rfind from position 0 matches only when the name starts with "GELB", so both
    // yellow names get the yellow brush.
    const bool gelb = n.rfind("GELB", 0) == 0;
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // Yellow for the two side arrows, green for "BESSER", red for everything else, "SCHLECHTER"
    // included.
    p.setBrush(gelb ? QColor(250, 210, 0) : (n == "BESSER" ? QColor(0, 150, 0) : QColor(200, 0, 0)));
    p.drawPolygon(form);
    // Ends painting before the pixmap is copied into the icon.
    p.end();
    return QIcon(bild);
}

// "ROLLI9": the wheelchair symbol.
QPixmap Rollstuhl(int hoehe) {
    // At least 9 pixels, so the figure stays readable in a very small font; for example a height
    // of 6 still gives a 9 pixel square.
    const int h = std::max(9, hoehe);
    QPixmap bild(h, h);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // A filled blue square is the background; the figure is drawn over it in white.
    p.fillRect(bild.rect(), QColor(0, 70, 160));
    // The stroke width grows with the size but is never thinner than 1 pixel: 1.2 at h = 12, 1.0
    // at h = 9.
    p.setPen(QPen(Qt::white, std::max(1.0, h / 10.0)));
    p.setBrush(Qt::NoBrush);
    // The wheel is a ring of radius h/4 in the lower left; its brush is off, so only the outline
    // is drawn.
    p.drawEllipse(QPointF(h * 0.45, h * 0.65), h * 0.25, h * 0.25);
    p.setBrush(Qt::white);
    // The head is a small filled circle near the top middle.
    p.drawEllipse(QPointF(h * 0.5, h * 0.18), h * 0.09, h * 0.09);
    // Body, seat and leg as three lines in fractions of h, so the drawing scales with the row's
    // font.
    p.drawLine(QPointF(h * 0.5, h * 0.3), QPointF(h * 0.5, h * 0.6));
    p.drawLine(QPointF(h * 0.5, h * 0.6), QPointF(h * 0.75, h * 0.6));
    p.drawLine(QPointF(h * 0.75, h * 0.6), QPointF(h * 0.85, h * 0.85));
    p.end();
    return bild;
}

}  // namespace

// FMarkenSchrift records whether the marks font is installed; the journey list painter falls back
// to plain circles without it.
TFahrtenAusgabeForm::TFahrtenAusgabeForm(const TPlanerUmgebung& umgebung, QWidget* owner)
    : QMainWindow(owner), FAusgabe(umgebung), FMarkenSchrift(SchriftVorhanden("Wingdings")) {
    // A window of its own beside the main window, even with an owner.
    setWindowFlag(Qt::Window);
    // The object names on this window and its children are the names the rest of the program uses
    // to find them.
    setObjectName(QStringLiteral("FahrtenAusgabeForm"));
    setWindowTitle(AnsiZuQString("Suchergebnis - Fahrtenausgabe"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Builds all child widgets, menus and the toolbar, and restores the settings; nothing in the
    // window is usable before it returns.
    FormCreate();
}

// Writes the ticks, the placement and the kept list back to the settings while the widgets still
// exist.
TFahrtenAusgabeForm::~TFahrtenAusgabeForm() {
    FormDestroy();
}

// Creates an action once per name and returns the same object on every later call, so a command
// placed in several menus and popups keeps one enabled and checked state. When the name is already
// known, the text and hier are ignored.
QAction* TFahrtenAusgabeForm::NeueAktion(QMenu* menu, const char* name, const char* text, bool hier) {
    // The lookup is by name string, so the menu table, the popups and the toolbar all reach the
    // same QAction by name.
    auto it = Aktionen.find(name);
    QAction* a = nullptr;
    if (it != Aktionen.end()) {
        // The same command in a second menu (popup, "&Drucken" and "&Fahrt") is the same action.
        a = it->second;
    } else {
        // Parented to the window, so Qt deletes the action with it.
        a = new QAction(AnsiZuQString(text), this);
        a->setObjectName(QString::fromLatin1(name));
        Aktionen[name] = a;
        // A command carried out elsewhere goes into NichtHier and is disabled here;
        // BefehlFreigeben keeps it disabled later.
        if (!hier) {
            NichtHier.insert(a);
            a->setEnabled(false);
        }
    }
    // A null menu only registers the action without placing it anywhere.
    if (menu) menu->addAction(a);
    return a;
}

// Returns nullptr for an unknown name; callers that dereference the result rely on the name being
// in the menu table.
QAction* TFahrtenAusgabeForm::Aktion(const char* name) const {
    const auto it = Aktionen.find(name);
    return it == Aktionen.end() ? nullptr : it->second;
}

// Enables only when the caller allows it and the command is not one carried out elsewhere, so
// every command in NichtHier stays disabled whatever a state update asks for.
void TFahrtenAusgabeForm::BefehlFreigeben(QAction* befehl, bool an) {
    befehl->setEnabled(an && !NichtHier.count(befehl));
}

namespace {
namespace AusgabeMenues {

// One line of the menu table of the result window. A menu opens with Menu (in the menu bar) or
// Untermenu (in the menu open) and closes at the next Menu or at Ende (back to the menu around it).
// Befehl and Schalter (a checkable command) are run by the handler; Fremd is a command carried out
// elsewhere than in this window (disabled here); Trenner is a separator.
enum class TMenuArt { Menu, Untermenu, Ende, Befehl, Schalter, Fremd, Trenner };
using TMenuHandler = void (*)(TFahrtenAusgabeForm&, QAction*);
// Entries for Menu and Untermenu use Name and Text; Ende and Trenner use only Art.
struct TMenuEintrag {
    TMenuArt Art;
    const char* Name = nullptr;
    const char* Text = nullptr;
    // Null for Fremd entries, so no triggered handler is connected for them here.
    TMenuHandler Handler = nullptr;
    const char* Hinweis = nullptr;  // tool tip
};

using F = TFahrtenAusgabeForm;
using A = TMenuArt;
// The separator line, used as an entry of the table below.
constexpr TMenuEintrag Trennlinie{A::Trenner};

// clang-format off
const TMenuEintrag Leiste[] = {
    {A::Menu, "MenuFahrt", "&Fahrt"},
    {A::Befehl, "MenuItemNeueVerbindung", "&Neue Verbindung...", [](F& f, QAction*) { if (f.NeueVerbindung) f.NeueVerbindung(); }},
    Trennlinie,
    {A::Befehl, "MenuItemBesser", "&Besser", [](F& f, QAction*) { f.BesserClick(); }},
    {A::Befehl, "MenuItemSchlechter", "Sc&hlechter", [](F& f, QAction*) { f.SchlechterClick(); }},
    {A::Befehl, "MenuItemBeste", "Bes&te", [](F& f, QAction*) { f.BesteClick(); }},
    {A::Befehl, "MenuItemSchlechteste", "Sch&lechteste", [](F& f, QAction*) { f.SchlechtesteClick(); }},
    Trennlinie,
    {A::Schalter, "MenuItemSperren", "S&perren", [](F& f, QAction*) { f.SperrenClick(); }},
    Trennlinie,
    {A::Befehl, "MenuItemFrueher", "&Früher", [](F& f, QAction*) { f.FrueherSpaeterClick(false); }, "Frühere Fahrt berechnen"},
    {A::Befehl, "MenuItemSpaeter", "&Später", [](F& f, QAction*) { f.FrueherSpaeterClick(true); }, "Spätere Fahrt berechnen"},
    {A::Befehl, "MenuItemRueckfahrt", "&Rückfahrt", [](F& f, QAction*) { f.RueckfahrtClick(); }},
    {A::Befehl, "MenuItemWeiterfahrt", "&Weiterfahrt", [](F& f, QAction*) { f.WeiterfahrtClick(); }},
    {A::Untermenu, "MenuUmsteigezeit", "Umsteigezeit"},
    {A::Befehl, "ActionMehrUmstZeit", "Mehr Umsteigezeit", [](F& f, QAction*) { f.UmsteigezeitClick(TUmstZeitBefehl::Mehr); }},
    {A::Befehl, "ActionMehrUmstZeitGleicheLinien", "Mehr Umsteigezeit (gleiche Linien)", [](F& f, QAction*) { f.UmsteigezeitClick(TUmstZeitBefehl::MehrGleicheLinien); }},
    {A::Befehl, "ActionNormaleUmstZeit", "Normale Umsteigezeit", [](F& f, QAction*) { f.UmsteigezeitClick(TUmstZeitBefehl::Normal); }},
    {A::Befehl, "ActionKeineUmstZeit", "Keine Umsteigezeit (0 min)", [](F& f, QAction*) { f.UmsteigezeitClick(TUmstZeitBefehl::Keine); }},
    {A::Befehl, "ActionHilfeMehrUmstZeit", "Hilfe zu Mehr Umsteigezeit", [](F&, QAction*) { HilfeZeigen(MehrUmstZeitHilfeKontext); }},
    {A::Ende},
    {A::Untermenu, "MenuFenster", "F&enster"},
    {A::Befehl, "MenuItemNaechstesFenster", "&Nächstes", [](F& f, QAction*) { NachstesFensterZeigen(&f); }},
    {A::Befehl, "MenuItemVorigesFenster", "&Voriges", [](F& f, QAction*) { VorigesFensterZeigen(&f); }},
    {A::Befehl, "MenuItemFensterListe", "&Liste...", [](F& f, QAction*) { FensterlisteZeigen(&f); }},
    {A::Fremd, "MenuItemFensterDruckablage", "&Druckablage"},
    {A::Befehl, "MenuItemHauptfenster", "&Hauptfenster", [](F&, QAction*) { HauptfensterZeigen(); }},
    {A::Ende},
    Trennlinie,
    {A::Befehl, "MenuItemSchliessen", "S&chließen", [](F& f, QAction*) { f.close(); }},

    {A::Menu, "MenuBearbeiten", "&Bearbeiten"},
    {A::Fremd, "MenuItemKopieren", "&Kopieren"},
    {A::Fremd, "MenuItemAusschneiden", "&Ausschneiden"},
    {A::Fremd, "MenuItemLoeschen", "&Löschen"},
    {A::Fremd, "ActionAlsDatensatzKopieren", "Als Datensatz kopieren"},

    {A::Menu, "MenuAnsicht", "&Ansicht"},
    {A::Schalter, "MenuItemTarif", "&Tarif", [](F& f, QAction*) { f.TarifClick(); }},
    {A::Schalter, "MenuItemAbfahrtsbereiche", "Abfahrtsberei&che", [](F& f, QAction* a) { f.HinweisClick(a); }},
    {A::Schalter, "MenuItemGleise", "&Gleise", [](F& f, QAction* a) { f.HinweisClick(a); }},
    {A::Schalter, "MenuItemMobHinweise", "&Mobilitätshinweise", [](F& f, QAction* a) { f.HinweisClick(a); }},
    {A::Schalter, "MenuItemFahrradHinweise", "Hinweise zur &Fahrradmitnahme", [](F& f, QAction* a) { f.HinweisClick(a); }},
    Trennlinie,
    {A::Schalter, "MenuItemSuchergebnis", "S&uchergebnis", [](F& f, QAction*) { f.ListeWaehlen(false); }},
    {A::Schalter, "MenuItemEwigeListe", "&Ewige Liste", [](F& f, QAction*) { f.ListeWaehlen(true); }},
    {A::Fremd, "MenuItemInEwigeListe", "Fahrt  -->  Ewige &Liste"},
    Trennlinie,
    {A::Schalter, "MenuItemSymbolleiste", "&Symbolleiste", [](F& f, QAction* a) { f.AnsichtClick(a); }},
    {A::Schalter, "MenuItemFahrtenliste", "Fa&hrtenliste", [](F& f, QAction* a) { f.AnsichtClick(a); }},
    {A::Schalter, "MenuItemStatusleiste", "St&atusleiste", [](F& f, QAction* a) { f.AnsichtClick(a); }},

    {A::Menu, "MenuSortieren", "&Sortieren"},
    {A::Schalter, "MenuItemNachAbfahrt", "Nach A&bfahrtszeit", [](F& f, QAction*) { f.NachAbfahrtClick(); }},
    {A::Schalter, "MenuItemNachAnkunft", "Nach A&nkunftszeit", [](F& f, QAction*) { f.SortierenClick(TFahrten::NachAnkunft); }},
    {A::Schalter, "MenuItemNachFahrzeit", "Nach &Fahrzeit", [](F& f, QAction*) { f.SortierenClick(TFahrten::NachFahrzeit); }},
    {A::Schalter, "MenuItemNachLinienanzahl", "Nach &Linienanzahl", [](F& f, QAction*) { f.SortierenClick(TFahrten::NachLinienanzahl); }},
    {A::Schalter, "MenuItemNachMobilitaet", "Nach &Mobilität", [](F& f, QAction*) { f.SortierenClick(TFahrten::NachMobilitaet); }},
    Trennlinie,
    {A::Schalter, "MenuItemFahrenStattWarten", "F&ahren statt warten", [](F& f, QAction*) { f.FahrenStattWartenClick(); }},

    {A::Menu, "MenuDrucken", "&Drucken"},
    {A::Fremd, "MenuItemFahrtDrucken", "Fahrt &drucken..."},
    {A::Fremd, "MenuItemFahrtInDruckablage", "Fahrt  -->  Druck&ablage", nullptr, "Fahrt in die Druckablage kopieren"},
    {A::Schalter, "MenuItemMarkieren", "Fahrt für Fahrtensammlung &markieren", [](F& f, QAction*) { f.MarkierenClick(); }},
    {A::Fremd, "MenuItemSammlungDrucken", "Fahrtensammlung dr&ucken..."},
    {A::Fremd, "MenuItemSammlungInDruckablage", "Fahrten&sammlung --> Druckablage", nullptr, "Markierte Fahrten als Fahrtensammlung in die Druckablage kopieren"},
    {A::Fremd, "MenuItemDruckablageDrucken", "D&ruckablage drucken..."},
    {A::Fremd, "MenuItemDruckablageAnzeigen", "Druckablage an&zeigen"},
    {A::Fremd, "MenuItemDruckerEinrichten", "Dru&cker einrichten..."},

    {A::Menu, "MenuHaltestelle", "&Haltestelle"},
    {A::Fremd, "MenuItemAusstattung", "&Ausstattung"},
    {A::Fremd, "MenuItemZugangsplan", "&Zugangsplan"},
    {A::Fremd, "MenuItemHStAbfahrtsbereiche", "Abfahrtsberei&che"},
    {A::Fremd, "MenuItemTunnelplan", "&Tunnelplan (PDF)"},
    {A::Fremd, "MenuItemUmgebungsplan", "&Umgebungsplan (kein Anbieter gewählt)"},
    {A::Fremd, "MenuItemLinkKopieren", "Link &kopieren"},
    Trennlinie,
    {A::Fremd, "MenuItemZwischenhaltestellen", "Z&wischenhaltestellen"},
    {A::Fremd, "MenuItemVorletzteHaltestelle", "&Vorletzte Haltestelle"},
    {A::Fremd, "MenuItemZwischenhaltLoeschen", "Zwischen&halt &löschen"},

    {A::Menu, "MenuExtras", "E&xtras"},
    {A::Befehl, "ActionFahrtImFahrplan", "Fahrt im Fahrplan zeigen", [](F& f, QAction*) { f.FahrtImFahrplanZeigen(); }},
    {A::Fremd, "ActionTraveltainer", "Fahrt im Telvira-Traveltainer zeigen"},
    {A::Fremd, "MenuItemTarifEinzel", "&Tarifauskunft Einzelkarten..."},
    {A::Fremd, "MenuItemTarifZeit", "Tarifauskunft &Zeit- und Schülerkarten"},
    {A::Fremd, "MenuItemStreckentarifierung", "&Streckentarifierung"},
    {A::Fremd, "MenuItemLinienverlauf", "&Grafischer Linienverlauf"},
    {A::Fremd, "MenuItemEntfernungsstatistik", "Ent&fernungsstatistik"},
    {A::Fremd, "MenuItemSchnellbahnplan", "S&chnellbahnplan"},
    {A::Fremd, "MenuItemVULinie", "V&erkehrsunternehmen (Linie ?)"},
    {A::Fremd, "MenuItemVUAlle", "Verkehrs&unternehmen (alle Linien)"},
    {A::Fremd, "ActionICal", "Als Termin (iCal) speichern..."},

    {A::Menu, "MenuHilfe", "H&ilfe"},
    {A::Fremd, "MenuItemHilfeInhalt", "&Inhalt"},
    {A::Fremd, "MenuItemHilfeFunktionen", "&Funktionen"},
    {A::Fremd, "MenuItemHilfeBeschreibung", "&Beschreibung"},
    {A::Fremd, "MenuItemHilfeFahrrad", "Fah&rradmitnahme"},
};
// clang-format on

// The popup of the detail list and the transfer-time menu of the transfer buttons: the commands they
// show by name, "-" a separator.
const char* const FahrtPopup[] = {"ActionFahrtImFahrplan",
                                  "ActionTraveltainer",
                                  "ActionICal",
                                  "MenuItemInEwigeListe",
                                  "MenuItemFahrtInDruckablage",
                                  "MenuItemDruckablageDrucken",
                                  "MenuItemKopieren",
                                  "-",
                                  "MenuItemSuchergebnis",
                                  "MenuItemEwigeListe",
                                  "-"};
// These entries reuse the actions of the "Umsteigezeit" submenu, so enabling them in
// UmsteigezeitBefehleSetzen changes the popup and the menu together. The help command is not in
// that set and stays enabled.
const char* const UmsteigezeitPopup[] = {"ActionMehrUmstZeit", "ActionMehrUmstZeitGleicheLinien",
                                         "ActionNormaleUmstZeit", "ActionKeineUmstZeit",
                                         "ActionHilfeMehrUmstZeit"};

// The commands the window's updates and handlers use, held in the window's fields of their names.
const std::pair<const char*, QAction * TFahrtenAusgabeForm::*> Gehalten[] = {
    {"ActionAlsDatensatzKopieren", &F::ActionAlsDatensatzKopieren},
    {"ActionFahrtImFahrplan", &F::ActionFahrtImFahrplan},
    {"ActionICal", &F::ActionICal},
    {"ActionKeineUmstZeit", &F::ActionKeineUmstZeit},
    {"ActionMehrUmstZeit", &F::ActionMehrUmstZeit},
    {"ActionMehrUmstZeitGleicheLinien", &F::ActionMehrUmstZeitGleicheLinien},
    {"ActionNormaleUmstZeit", &F::ActionNormaleUmstZeit},
    {"ActionTraveltainer", &F::ActionTraveltainer},
    {"MenuItemAbfahrtsbereiche", &F::MenuItemAbfahrtsbereiche},
    {"MenuItemAusschneiden", &F::MenuItemAusschneiden},
    {"MenuItemAusstattung", &F::MenuItemAusstattung},
    {"MenuItemBesser", &F::MenuItemBesser},
    {"MenuItemBeste", &F::MenuItemBeste},
    {"MenuItemDruckablageAnzeigen", &F::MenuItemDruckablageAnzeigen},
    {"MenuItemDruckablageDrucken", &F::MenuItemDruckablageDrucken},
    {"MenuItemEntfernungsstatistik", &F::MenuItemEntfernungsstatistik},
    {"MenuItemEwigeListe", &F::MenuItemEwigeListe},
    {"MenuItemFahrenStattWarten", &F::MenuItemFahrenStattWarten},
    {"MenuItemFahrradHinweise", &F::MenuItemFahrradHinweise},
    {"MenuItemFahrtDrucken", &F::MenuItemFahrtDrucken},
    {"MenuItemFahrtInDruckablage", &F::MenuItemFahrtInDruckablage},
    {"MenuItemFahrtenliste", &F::MenuItemFahrtenliste},
    {"MenuItemFensterDruckablage", &F::MenuItemFensterDruckablage},
    {"MenuItemGleise", &F::MenuItemGleise},
    {"MenuItemHStAbfahrtsbereiche", &F::MenuItemHStAbfahrtsbereiche},
    {"MenuItemInEwigeListe", &F::MenuItemInEwigeListe},
    {"MenuItemKopieren", &F::MenuItemKopieren},
    {"MenuItemLinienverlauf", &F::MenuItemLinienverlauf},
    {"MenuItemLinkKopieren", &F::MenuItemLinkKopieren},
    {"MenuItemLoeschen", &F::MenuItemLoeschen},
    {"MenuItemMarkieren", &F::MenuItemMarkieren},
    {"MenuItemMobHinweise", &F::MenuItemMobHinweise},
    {"MenuItemNachAbfahrt", &F::MenuItemNachAbfahrt},
    {"MenuItemNachAnkunft", &F::MenuItemNachAnkunft},
    {"MenuItemNachFahrzeit", &F::MenuItemNachFahrzeit},
    {"MenuItemNachLinienanzahl", &F::MenuItemNachLinienanzahl},
    {"MenuItemNachMobilitaet", &F::MenuItemNachMobilitaet},
    {"MenuItemSammlungDrucken", &F::MenuItemSammlungDrucken},
    {"MenuItemSammlungInDruckablage", &F::MenuItemSammlungInDruckablage},
    {"MenuItemSchlechter", &F::MenuItemSchlechter},
    {"MenuItemSchlechteste", &F::MenuItemSchlechteste},
    {"MenuItemSperren", &F::MenuItemSperren},
    {"MenuItemStatusleiste", &F::MenuItemStatusleiste},
    {"MenuItemStreckentarifierung", &F::MenuItemStreckentarifierung},
    {"MenuItemSuchergebnis", &F::MenuItemSuchergebnis},
    {"MenuItemSymbolleiste", &F::MenuItemSymbolleiste},
    {"MenuItemTarif", &F::MenuItemTarif},
    {"MenuItemTarifEinzel", &F::MenuItemTarifEinzel},
    {"MenuItemTarifZeit", &F::MenuItemTarifZeit},
    {"MenuItemTunnelplan", &F::MenuItemTunnelplan},
    {"MenuItemUmgebungsplan", &F::MenuItemUmgebungsplan},
    {"MenuItemVUAlle", &F::MenuItemVUAlle},
    {"MenuItemVULinie", &F::MenuItemVULinie},
    {"MenuItemVorletzteHaltestelle", &F::MenuItemVorletzteHaltestelle},
    {"MenuItemZugangsplan", &F::MenuItemZugangsplan},
    {"MenuItemZwischenhaltLoeschen", &F::MenuItemZwischenhaltLoeschen},
    {"MenuItemZwischenhaltestellen", &F::MenuItemZwischenhaltestellen},
};

}  // namespace AusgabeMenues
}  // namespace

// Walks the menu table once, creating top-level menus, submenus, separators and actions in table
// order; then it stores the held actions in their fields and builds the two popups. It has to run
// after both lists exist, because it wires them, and before the toolbar, whose buttons look up
// actions by name.
void TFahrtenAusgabeForm::MenuesAnlegen() {
    using namespace AusgabeMenues;
    // The menu that receives the next entries; the table has to start with a Menu entry, otherwise
    // a separator or action would be added to a null menu.
    QMenu* menu = nullptr;
    // A stack of the menus around each open submenu; Untermenu pushes and Ende pops, so each
    // Untermenu needs a matching Ende.
    std::vector<QMenu*> aussen;
    for (const TMenuEintrag& e : Leiste) {
        switch (e.Art) {
            case TMenuArt::Menu:
                // A menu of the menu bar belongs to the window without being a child of it: disabling the
                // window while a search runs leaves it alone. A disabled menu has the menu bar measure all
                // its titles anew (twice a search for each of the eight menus, far more than the rest of
                // the window's update); the disabled menu bar greys its titles itself.
                FMenues.push_back(std::make_unique<QMenu>(AnsiZuQString(e.Text)));
                // The unique_ptr in FMenues owns the menu; menuBar() only shows it.
                menu = FMenues.back().get();
                // Each new top-level entry replaces the current menu; the stack is left as it is,
                // which works only because every submenu in the table is closed by an Ende before
                // the next Menu.
                menuBar()->addMenu(menu);
                menu->setObjectName(QString::fromLatin1(e.Name));
                break;
            case TMenuArt::Untermenu:
                // Remembers the outer menu so that Ende can return to it; the submenu itself is a
                // child of that menu.
                aussen.push_back(menu);
                menu = menu->addMenu(AnsiZuQString(e.Text));
                menu->setObjectName(QString::fromLatin1(e.Name));
                break;
            case TMenuArt::Ende:
                // Back to the menu around the submenu, so the entries after Ende land there again.
                menu = aussen.back();
                aussen.pop_back();
                break;
            case TMenuArt::Trenner:
                menu->addSeparator();
                break;
            default: {
                // Befehl, Schalter and Fremd all become actions; only Fremd entries are passed as
                // not carried out here, and are therefore disabled.
                QAction* a = NeueAktion(menu, e.Name, e.Text, e.Art != TMenuArt::Fremd);
                // A Schalter shows a tick that its handler or Aktualisieren reads and sets.
                if (e.Art == TMenuArt::Schalter) a->setCheckable(true);
                if (e.Hinweis) a->setToolTip(AnsiZuQString(e.Hinweis));
                if (e.Handler)
                    connect(a, &QAction::triggered, this, [this, a, h = e.Handler] { h(*this, a); });
            }
        }
    }

    // Fills each named member through its pointer-to-member. The lookup runs after the whole table
    // has been built, so every name listed in Gehalten that is also in the table gets its action;
    // a name missing from the table would leave its field null.
    for (const auto& [name, feld] : Gehalten) this->*feld = Aktion(name);

    // Owned by the window; the popup holds the same actions as the menus, so enabled and checked
    // states match everywhere.
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenuFahrt"));
    for (const char* n : FahrtPopup) {
        // "-" entries become separators and are not looked up as actions.
        if (std::string_view(n) == "-")
            popup->addSeparator();
        else
            popup->addAction(Aktion(n));
    }
    // Registered as carried out elsewhere, so it stays disabled in this popup.
    NeueAktion(popup, "PopupItemHilfe", "&Hilfe", false);
    // The close command of the "&Fahrt" menu, shared, closes the window from the popup as well.
    popup->addAction(Aktion("MenuItemSchliessen"));
    auto* umstMenu = new QMenu(this);
    umstMenu->setObjectName(QStringLiteral("PopupMenuUmsteigezeit"));
    for (const char* n : UmsteigezeitPopup) umstMenu->addAction(Aktion(n));
    // The detail list's transfer button calls this hook with a screen point; the lambda captures
    // only the menu, which lives as long as the window.
    ListBoxFahrt->UmstiegsmenueOeffnen = [umstMenu](const QPoint& p) { umstMenu->popup(p); };
    // A new selection in the detail list can move onto or off a transfer row, so the transfer-time
    // commands are enabled or disabled again.
    connect(ListBoxFahrt, &QListWidget::currentRowChanged, this, [this] { UmsteigezeitBefehleSetzen(); });
    connect(ListBoxFahrt, &QListWidget::currentRowChanged, this, [this] { FahrtImFahrplanBefehlSetzen(); });
    // CustomContextMenu makes the list emit customContextMenuRequested instead of showing a menu
    // of its own.
    ListBoxFahrt->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested point is in viewport coordinates and is mapped to global coordinates before
    // the popup opens.
    connect(ListBoxFahrt, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& p) { popup->popup(ListBoxFahrt->viewport()->mapToGlobal(p)); });
}

// Builds the window in a fixed order: the lists, the status bar, the menus (which need both
// lists), the toolbar (which needs the actions), then the settings. FFertig is set last, so resize
// and move events during setup are not recorded as the window's rectangle.
void TFahrtenAusgabeForm::FormCreate() {
    auto* mitte = new QWidget(this);
    // The central panel: the kept-list label above a vertical splitter with the journey list and
    // the detail list.
    mitte->setObjectName(QStringLiteral("PanelFahrten"));
    auto* layout = new QVBoxLayout(mitte);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Hidden until Aktualisieren finds a non-empty list text.
    LabelAktBox = new QLabel(mitte);
    LabelAktBox->setObjectName(QStringLiteral("LabelAktBox"));
    LabelAktBox->setVisible(false);
    layout->addWidget(LabelAktBox);
    Splitter = new QSplitter(Qt::Vertical, mitte);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    // Neither list can be dragged to zero height.
    Splitter->setChildrenCollapsible(false);
    ListBoxFahrten = new QListWidget(Splitter);
    ListBoxFahrten->setObjectName(QStringLiteral("ListBoxFahrten"));
    // All painting of journey rows goes through the delegate to ListBoxFahrtenDrawItem.
    ListBoxFahrten->setItemDelegate(new TFahrtenDelegate(this));
    // Mouse tracking delivers moves without a button pressed, so the marks column hints can follow
    // the pointer.
    ListBoxFahrten->setMouseTracking(true);
    // Mouse events arrive on the viewport and key events on the list itself, so the filter is
    // installed on both.
    ListBoxFahrten->viewport()->installEventFilter(this);
    ListBoxFahrten->installEventFilter(this);
    ListBoxFahrten->viewport()->setMouseTracking(true);
    ListBoxFahrten->setUniformItemSizes(true);
    // The detail list gets key filtering only; its mouse handling is its own.
    ListBoxFahrt = new TFahrtDetailListe(Splitter);
    ListBoxFahrt->installEventFilter(this);
    Splitter->addWidget(ListBoxFahrten);
    Splitter->addWidget(ListBoxFahrt);
    // Overridden further down, where both lists get equal stretch.
    Splitter->setStretchFactor(1, 1);
    layout->addWidget(Splitter, 1);
    setCentralWidget(mitte);
    for (int i = 0; i < 3; ++i) {
        // Panel 0 shows the journey's number, panel 1 the flag letters and panel 2 the comparison
        // text.
        StatusPanel[i] = new QLabel(this);
        StatusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // Panel 2 is the wide one: at least 300 pixels, and with stretch 1 it takes up the rest of
        // the bar.
        StatusPanel[i]->setMinimumWidth(i == 2 ? 300 : 40);
        statusBar()->addWidget(StatusPanel[i], i == 2 ? 1 : 0);
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    // The menus are built here because they wire ListBoxFahrt, which has to exist by now.
    MenuesAnlegen();
    // A click on the current row does not emit currentRowChanged, so clicks are wired as well;
    // ListBoxFahrtenClick ignores the row that already shows.
    connect(ListBoxFahrten, &QListWidget::itemClicked, this, [this] { ListBoxFahrtenClick(); });
    // The keys that move the current row (arrows, Home, End, pages) show its journey as a click does; the
    // window's own changes of the row block the signal.
    connect(ListBoxFahrten, &QListWidget::currentRowChanged, this, [this] { ListBoxFahrtenClick(); });

    // The toolbar: the commands of the items, the two navigation buttons with their own glyphs and the
    // mobility sort that stays down while it is the list's order.
    ToolBar = addToolBar(AnsiZuQString("Symbolleiste"));
    // The toolbar's object name is how settings and helpers find it.
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Makes a toolbar button that fires the named action and follows its enabled state through
    // QAction::changed, so Aktualisieren and BefehlFreigeben also reach the toolbar. A null action
    // name gives a plain button.
    auto knopf = [this](const char* name, const char* aktion, const char* text) {
        auto* b = new QToolButton(ToolBar);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(AnsiZuQString(text));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        if (aktion) {
            QAction* a = Aktion(aktion);
            // The button triggers the shared action, so the menu's handler runs and checkable
            // actions change their tick.
            connect(b, &QToolButton::clicked, a, &QAction::trigger);
            connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
            // Sets the initial state now, because changed only reports later changes.
            b->setEnabled(a->isEnabled());
        }
        ToolBar->addWidget(b);
        return b;
    };
    // Index order matters: NavigationSetzen uses 0 and 1 for the up and down arrows and 2 and 3
    // for the yellow ones.
    FPfeile = {Pfeil("BESSER"), Pfeil("SCHLECHTER"), Pfeil("GELBNL"), Pfeil("GELBNR")};
    // Icon-only: the glyph comes from NavigationSetzen, which also sets the hint.
    SpeedButtonBesser = knopf("SpeedButtonBesser", "MenuItemBesser", "");
    SpeedButtonBesser->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SpeedButtonSchlechter = knopf("SpeedButtonSchlechter", "MenuItemSchlechter", "");
    SpeedButtonSchlechter->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar->addSeparator();
    knopf("SpeedButtonFrueher", "MenuItemFrueher", "Früher")
        ->setToolTip(AnsiZuQString("Frühere Fahrt berechnen"));
    knopf("SpeedButtonSpaeter", "MenuItemSpaeter", "Später")
        ->setToolTip(AnsiZuQString("Spätere Fahrt berechnen"));
    ToolBar->addSeparator();
    SpeedButtonMobilitaet = knopf("SpeedButtonMobilitaet", "MenuItemNachMobilitaet", "Mobilität");
    // Checkable so that Aktualisieren can keep it down while the mobility sort is the list's
    // order.
    SpeedButtonMobilitaet->setCheckable(true);
    SpeedButtonMobilitaet->setToolTip(AnsiZuQString("Nach Mobilität sortieren"));
    ToolBar->addSeparator();
    SpeedButtonDrucken = knopf("SpeedButtonDrucken", "MenuItemFahrtDrucken", "Drucken");
    knopf("SpeedButtonInDruckablage", "MenuItemFahrtInDruckablage", "Ablage")
        ->setToolTip(AnsiZuQString("Fahrt in die Druckablage kopieren"));
    knopf("SpeedButtonSammlung", "MenuItemSammlungInDruckablage", "Sammlung")
        ->setToolTip(AnsiZuQString("Markierte Fahrten als Fahrtensammlung in die Druckablage kopieren"));
    SpeedButtonDruckablageDrucken =
        knopf("SpeedButtonDruckablageDrucken", "MenuItemDruckablageDrucken", "Ablage drucken");
    knopf("SpeedButtonDatensatz", "ActionAlsDatensatzKopieren", "")
        ->setToolTip(AnsiZuQString("Als Datensatz kopieren"));
    SpeedButtonUmgebungsplan =
        knopf("SpeedButtonUmgebungsplan", "MenuItemUmgebungsplan", "kein Anbieter gewählt");
    // Binds the remaining commands and reads the printer description once; changeEvent reads it
    // again each time the window becomes active.
    BefehleAnbinden();
    DruckerBeschreibungHolen();

    // Placement, ticks and visibility from the settings.
    resize(640, 480);
    // May be null; then the fixed defaults in the else branch below apply.
    const TGrundEinstellungen* grund = ::GrundEinstellungen;
    // Without a record of its own the window opens over the window that asks for it (else in the middle
    // of the screen), not wherever the window system puts a new window.
    if (!DesktopEinstellungen ||
        !FormGrenzenSetzen(this, DesktopEinstellungen->FahrtenAusgabeForm.GetBounds(),
                           DesktopEinstellungen->FahrtenAusgabeForm.GetState(), false)) {
        // The window of the owner, else the active window of the application, is the one to open
        // over.
        const QWidget* ueber = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
        if (ueber) {
            // Without either, the window goes to the horizontal middle and a third of the way
            // down: a 640 by 480 window on a 1920 by 1080 screen lands at (640, 200).
            FormPositionieren(this, ueber, 1);
        } else {
            const QSize schirm = BildschirmGroesse();
            // An empty size from BildschirmGroesse leaves the position to the window system.
            if (!schirm.isEmpty()) move((schirm.width() - width()) / 2, (schirm.height() - height()) / 3);
        }
    }
    // Both lists grow and shrink with the window; their division is set when the window is first laid out.
    Splitter->setStretchFactor(0, 1);
    // Equal stretch: extra height is shared between both lists; showEvent sets the first division.
    Splitter->setStretchFactor(1, 1);
    // Restores each tick from the stored settings; the handlers are not triggered by setChecked on
    // these actions here, so the widgets are shown or hidden explicitly below.
    if (grund) {
        MenuItemMobHinweise->setChecked(grund->FAusgabeMobHinweise);
        MenuItemAbfahrtsbereiche->setChecked(grund->FAusgabeAbfahrtsbereiche);
        MenuItemGleise->setChecked(grund->FAusgabeGleisAngaben);
        MenuItemFahrradHinweise->setChecked(grund->FAusgabeFahrradHinweise);
        MenuItemTarif->setChecked(grund->FAusgabeTarifHinweise);
        MenuItemFahrenStattWarten->setChecked(grund->FahrenStattWarten);
        MenuItemSymbolleiste->setChecked(grund->FAusgabeWerkzeugleiste);
        MenuItemFahrtenliste->setChecked(grund->FAusgabeFahrtenliste);
        MenuItemStatusleiste->setChecked(grund->FAusgabeStatusleiste);
        // Applies the flat or raised look to every speed button of the window.
        SpeedButtonsFlachSetzen(this, grund->FlacheSpeedButtons);
        if (grund->LinienfarbenVerwenden) {
            TFarbe farbe = clWhite;
            // The colour table may be absent; white is then the journey list's background.
            if (FarbTabellen) farbe = FarbTabellen->FarbeOderStandard(15, 0, clWhite);
            QPalette p = ListBoxFahrten->palette();
            p.setColor(QPalette::Base, FarbeAlsQColor(farbe));
            ListBoxFahrten->setPalette(p);
        }
    } else {
        // Without stored settings these five start ticked and the hint and fare ticks start off.
        for (QAction* a : {MenuItemAbfahrtsbereiche, MenuItemGleise, MenuItemSymbolleiste,
                           MenuItemFahrtenliste, MenuItemStatusleiste})
            a->setChecked(true);
    }
    // The three parts follow their ticks, since setChecked above did not run AnsichtClick.
    ToolBar->setVisible(MenuItemSymbolleiste->isChecked());
    ListBoxFahrten->setVisible(MenuItemFahrtenliste->isChecked());
    statusBar()->setVisible(MenuItemStatusleiste->isChecked());
    // The edition flag from the version data decides which commands are offered; without version
    // data it is off.
    FAusgabe.TelviraAusgabe = Versionsdaten && Versionsdaten->TelviraAusgabe != 0;
    if (FAusgabe.TelviraAusgabe) {
        MenuItemTarif->setVisible(false);
        MenuItemFahrradHinweise->setVisible(false);
    }
    // The display model is made only now, after the settings, and before ListeWaehlen shows the
    // first journey through it.
    AnzeigeFahrt = std::make_unique<TAnzeigeFahrt>(AnzeigeFahrtUmgebungBinden());
    FAusgabe.EwigeListeLaden();
    // A zero checksum forces FahrtZeigen to build the display instead of taking the journey as
    // already shown.
    FAusgabe.AngezeigteFahrtKennung = 0;
    FAusgabe.MobilitaetsSortierung = false;
    // The starting rectangle, kept in case the window is closed without any later move or resize.
    FFensterRechteck = FormGrenzenRechteck(this);
    // Opens on the search result, which also sets the title, the navigation glyphs and the first
    // journey.
    ListeWaehlen(false);
    FFertig = true;
}

// Stores the window state in the settings; each part is skipped when its settings object is
// absent.
void TFahrtenAusgabeForm::FormDestroy() {
    TGrundEinstellungen* grund = ::GrundEinstellungen;
    if (grund) {
        // The journey list's current height becomes the one showEvent starts from next time.
        grund->FAusgabeFahrtenlisteHeight = ListBoxFahrten->height();
        grund->FAusgabeMobHinweise = MenuItemMobHinweise->isChecked();
        grund->FAusgabeAbfahrtsbereiche = MenuItemAbfahrtsbereiche->isChecked();
        grund->FAusgabeGleisAngaben = MenuItemGleise->isChecked();
        grund->FAusgabeFahrradHinweise = MenuItemFahrradHinweise->isChecked();
        grund->FAusgabeTarifHinweise = MenuItemTarif->isChecked();
        grund->FAusgabeWerkzeugleiste = MenuItemSymbolleiste->isChecked();
        grund->FAusgabeFahrtenliste = MenuItemFahrtenliste->isChecked();
        grund->FAusgabeStatusleiste = MenuItemStatusleiste->isChecked();
    }
    if (DesktopEinstellungen) {
        // Records the current rectangle first, unless the window is maximised or minimised, in
        // which case the last normal one is saved.
        FensterRechteckMerken();
        const QRect& r = FFensterRechteck;
        // Converted from width and height to right and bottom edges: left 100, top 50, 640 by 480
        // becomes {100, 50, 740, 530}.
        DesktopEinstellungen->FahrtenAusgabeForm.SetBounds(
            {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
        DesktopEinstellungen->FahrtenAusgabeForm.SetState(
            isMaximized() ? TWindowData::StateMaximiert
                          : (isMinimized() ? TWindowData::StateMinimiert : TWindowData::StateNormal));
    }
    // Writing the kept list returns the file name used; the stored name is replaced when the name
    // is non-empty or the list holds journeys, so an empty result for an empty list leaves the old
    // name.
    if (::ErweiterteEinstellungen && FAusgabe.EwigeListeSchreiben) {
        const std::string name = FAusgabe.EwigeListeSchreiben(FAusgabe.FahrtenEwigeListe,
                                                              ::ErweiterteEinstellungen->EwigeListeDateiname);
        if (!name.empty() || FAusgabe.FahrtenEwigeListe.Count() > 0)
            ::ErweiterteEinstellungen->EwigeListeDateiname = name;
    }
}

// Keeps the last rectangle of the window in its normal state, so that a maximised or minimised
// window is restored later to its normal size and place.
void TFahrtenAusgabeForm::FensterRechteckMerken() {
    const QRect r = FormGrenzenRechteck(this);
    // Skipped while minimised or maximised, and when both left and top are negative, so such
    // positions never overwrite the remembered rectangle.
    if (isMinimized() || isMaximized() || (r.left() < 0 && r.top() < 0)) return;
    FFensterRechteck = r;
}

// Only after FormCreate has finished; the initial resize and positioning are recorded once, at its
// end.
void TFahrtenAusgabeForm::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    if (FFertig) FensterRechteckMerken();
}

void TFahrtenAusgabeForm::moveEvent(QMoveEvent* ereignis) {
    QMainWindow::moveEvent(ereignis);
    if (FFertig) FensterRechteckMerken();
}

void TFahrtenAusgabeForm::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    // The splitter division is set on the first show only; later shows keep what the user dragged.
    if (!FListenHoeheGesetzt) {
        // The journey list gets its remembered height, but at least a third of the room the window gives
        // both lists, so that it shows more than a handful of journeys in a large window.
        FListenHoeheGesetzt = true;
        const int gesamt = Splitter->height();
        const int gemerkt = ::GrundEinstellungen ? ::GrundEinstellungen->FAusgabeFahrtenlisteHeight : 60;
        // The height is at least the remembered one, a third of the splitter and 20, but leaves
        // 100 pixels for the detail list, with a floor of 20. At 600 pixels with 60 remembered:
        // max(60, 200, 20) = 200, cap max(20, 500) = 500, so {200, 400}. At 100 pixels: max(60,
        // 33, 20) = 60, capped to 20, giving {20, 80}.
        const int liste = std::min(std::max({gemerkt, gesamt / 3, 20}), std::max(20, gesamt - 100));
        Splitter->setSizes({liste, std::max(gesamt - liste, 1)});
    }
    // Each show rebuilds the display of the current journey and the commands, since the journeys
    // may have changed while the window was hidden.
    FahrtZeigen(FAusgabe.AktFahrt);
    Aktualisieren();
}

void TFahrtenAusgabeForm::changeEvent(QEvent* ereignis) {
    QMainWindow::changeEvent(ereignis);
    // Every time the window becomes active the printer description is read again, so the print
    // commands see printer changes made meanwhile.
    if (FFertig && ereignis->type() == QEvent::ActivationChange && isActiveWindow())
        DruckerBeschreibungHolen();
}

// Switches the two navigation buttons between the up and down arrows and the yellow left and right
// arrows, and sets their hints. Icons and tool tips are only assigned when they differ, since each
// assignment lays out the toolbar again.
void TFahrtenAusgabeForm::NavigationSetzen(bool gelb, const std::string& hintBesser,
                                           const std::string& hintSchlechter) {
    // A new icon has the toolbar laid out again: set only when the glyphs change.
    if (FNavigationGelb != static_cast<int>(gelb)) {
        // Stored as an int, so the comparison above works with the int field.
        FNavigationGelb = gelb;
        // The yellow set maps "worse" to the right arrow (index 3) and "better" to the left one
        // (index 2).
        SpeedButtonSchlechter->setIcon(FPfeile[gelb ? 3 : 1]);
        SpeedButtonBesser->setIcon(FPfeile[gelb ? 2 : 0]);
    }
    const QString besser = AnsiZuQString(hintBesser);
    const QString schlechter = AnsiZuQString(hintSchlechter);
    if (SpeedButtonBesser->toolTip() != besser) SpeedButtonBesser->setToolTip(besser);
    if (SpeedButtonSchlechter->toolTip() != schlechter) SpeedButtonSchlechter->setToolTip(schlechter);
}

// Switches between the search result and the kept list: FAusgabe changes the list, the two ticks
// are set as a pair, navigation and the title follow the list, and the first journey shows.
void TFahrtenAusgabeForm::ListeWaehlen(bool ewigeListe) {
    FAusgabe.ListeWaehlen(ewigeListe);
    MenuItemEwigeListe->setChecked(ewigeListe);
    MenuItemSuchergebnis->setChecked(!ewigeListe);
    // The detail list takes the window colour as its background; it is assigned only when
    // different, to avoid repainting.
    if (ListBoxFahrt->palette().color(QPalette::Base) != palette().color(QPalette::Window)) {
        QPalette p = ListBoxFahrt->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Window));
        ListBoxFahrt->setPalette(p);
    }
    // In the kept list the buttons step backward and forward through its order instead of better
    // and worse.
    if (ewigeListe)
        NavigationSetzen(true, "Vorige Fahrt in der \"Ewigen Liste\"",
                         "Nächste Fahrt in der \"Ewigen Liste\"");
    else
        NavigationSetzen(false, "Bessere Fahrt", "Schlechtere Fahrt");
    setWindowTitle(AnsiZuQString(FAusgabe.Listenname + " - " + "Quorada"));
    // Zero forces the next FahrtZeigen to build the display even if a journey with the same
    // checksum shows.
    FAusgabe.AngezeigteFahrtKennung = 0;
    NachSucheZeigen();
}

// Only the flag and the navigation look change; the list and the shown journey are left as they
// are.
void TFahrtenAusgabeForm::ChronologischSetzen(bool chronologisch) {
    FAusgabe.Chronologisch = chronologisch;
    if (chronologisch)
        NavigationSetzen(true, "Vorige Fahrt", "Nächste Fahrt");
    else
        NavigationSetzen(false, "Bessere Fahrt", "Schlechtere Fahrt");
}

// Lets FAusgabe pick the journey to show after a search, then shows it and updates the commands.
void TFahrtenAusgabeForm::NachSucheZeigen() {
    FAusgabe.NachSucheWaehlen();
    FahrtZeigen(FAusgabe.AktFahrt);
    Aktualisieren();
}

void TFahrtenAusgabeForm::AlleMarkieren() {
    FAusgabe.AlleMarkieren();
    Aktualisieren();
}

// Shows the journey at index i in the detail list; an index outside 0..Anzahl-1 clears the display
// and the detail rows. A journey whose checksum matches the one showing is not rebuilt, as long as
// the detail list has rows.
void TFahrtenAusgabeForm::FahrtZeigen(int i) {
    // GetItem is only reached for indexes in range.
    TFahrt* f = i >= 0 && i < FAusgabe.Anzahl() ? FAusgabe.FahrtenAktuell->GetItem(i) : nullptr;
    if (f) {
        // Both tests: after the detail list was emptied, the same checksum still leads to a full
        // rebuild.
        if (f->FahrtDaten.CheckSum == FAusgabe.AngezeigteFahrtKennung && ListBoxFahrt->count() > 0) {
            // The journey shows already, perhaps from another entry of the list with the same checksum
            // (a search pass that found it again): that entry is the shown one now, and it keeps the fares
            // and distances the display computed, as building the display from it would have stored.
            FAngezeigt = i;
            // Copies the fares and distances of the display model into the entry only when it has
            // no fares of its own.
            if (!f->Tarifdaten.Vorhanden()) {
                f->Tarifdaten.Assign(&AnzeigeFahrt->Tarifdaten);
                f->Distanz = AnzeigeFahrt->Distanz;
                f->DistanzExakt = AnzeigeFahrt->DistanzExakt;
                f->LuftLinieStartZiel = AnzeigeFahrt->LuftLinieStartZiel;
            }
            // Returns without rebuilding the detail rows, so the selection inside the detail list
            // survives.
            return;
        }
        // The checksum identifies the shown journey for the next call.
        FAusgabe.AngezeigteFahrtKennung = f->FahrtDaten.CheckSum;
        FAngezeigt = i;
        // The display model (it computes and keeps the journey's fares the first time), with the
        // intermediate stops that carry a remark filled in for every leg that shows none.
        AnzeigeFahrt->AusFahrt(*f, this);
        AnzeigeFahrt->AnmerkungsZwischenhalteEinfuegen();
        // The blocker keeps currentRowChanged from running ListBoxFahrtenClick, which would call
        // back into this method.
        const QSignalBlocker sperre(ListBoxFahrten);
        // The journey list may still have fewer rows than journeys; Aktualisieren adds them later.
        if (i < ListBoxFahrten->count()) ListBoxFahrten->setCurrentRow(i);
    } else {
        FAusgabe.AngezeigteFahrtKennung = 0;
        FAngezeigt = -1;
        // Without a journey the display model is emptied, so its points no longer describe an old
        // journey.
        AnzeigeFahrt->Clear();
    }
    // Reached on both branches: the detail list is built from the ticks and the display model, or
    // emptied.
    DetailzeilenBilden();
}

// Gathers the ticks into the detail options and list flags, then fills the detail list from the
// display model of the journey at FAngezeigt, or empties it.
void TFahrtenAusgabeForm::DetailzeilenBilden() {
    TDetailOptionen o;
    o.Fahrradhinweise = MenuItemFahrradHinweise->isChecked();
    o.Abfahrtsbereiche = MenuItemAbfahrtsbereiche->isChecked();
    o.Gleise = MenuItemGleise->isChecked();
    ListBoxFahrt->Tarif = MenuItemTarif->isChecked();
    // Mobility hints show when ticked or while the list is sorted by mobility.
    ListBoxFahrt->Mobilitaet = MenuItemMobHinweise->isChecked() || FAusgabe.MobilitaetsSortierung;
    ListBoxFahrt->LinienfarbenVerwenden =
        !::GrundEinstellungen || ::GrundEinstellungen->LinienfarbenVerwenden;
    // The transfer buttons are painted only when the transfer-time commands are visible.
    ListBoxFahrt->UmstiegsknoepfeZeigen = ActionMehrUmstZeit->isVisible();
    const TFahrt* f = GezeigteFahrt();
    if (f) {
        // The detail list receives the points prepared from the display model, not from the
        // journey's legs.
        const TDetailDaten daten = DetailDatenAusAnzeigeFahrt(*AnzeigeFahrt, *f);
        ListBoxFahrt->Detailzeilen(f, o, &daten);
    } else {
        ListBoxFahrt->Detailzeilen(nullptr, o);
    }
}

// Brings the journey list, the commands, the ticks and the status bar in line with FAusgabe. It is
// called after every change of the journeys or of AktFahrt, and FahrtZeigen has to run first when
// the shown journey has changed.
void TFahrtenAusgabeForm::Aktualisieren() {
    // 1. As many rows as journeys, and the selection.
    const int n = FAusgabe.Anzahl();
    // Clamps AktFahrt to the journeys before it selects a row.
    FAusgabe.AktFahrtBegrenzen();
    const int zeilen = ListBoxFahrten->count();
    {
        // Blocked so that adding rows and setting the current row does not run
        // ListBoxFahrtenClick.
        const QSignalBlocker sperre(ListBoxFahrten);
        // The rows are empty placeholders; only their count matters, so rows are added at the end
        // and removed from the front.
        if (zeilen < n) ListBoxFahrten->model()->insertRows(zeilen, n - zeilen);
        if (zeilen > n) ListBoxFahrten->model()->removeRows(0, zeilen - n);
        // With no journeys no row is selected.
        if (n > 0) ListBoxFahrten->setCurrentRow(FAusgabe.AktFahrt);
    }
    // The rows are painted from FAusgabe, so the viewport is repainted even when the count did not
    // change.
    ListBoxFahrten->viewport()->update();
    // 2. The name of the kept list.
    const std::string box = FAusgabe.ListenText();
    LabelAktBox->setText(AnsiZuQString(box));
    // The label is hidden when the list text is empty.
    LabelAktBox->setVisible(!box.empty());

    // FAusgabe decides which commands are possible; the steps below only apply its answers.
    const TFahrtenAusgabeBefehle b = FAusgabe.Befehle();
    // 3. The two commands of the Telvira edition.
    ActionAlsDatensatzKopieren->setVisible(b.TelviraSichtbar);
    ActionTraveltainer->setVisible(b.TelviraSichtbar);
    // 4. Commands on the shown journey.
    for (QAction* a : {MenuItemLoeschen, MenuItemKopieren, MenuItemAusschneiden, ActionAlsDatensatzKopieren,
                       MenuItemFahrtDrucken, MenuItemFahrtInDruckablage})
        BefehlFreigeben(a, b.Loeschen);
    BefehlFreigeben(MenuItemDruckablageDrucken,
                    FAusgabe.DruckablageDruckbar && FAusgabe.DruckablageDruckbar());
    BefehlFreigeben(MenuItemInEwigeListe, b.InEwigeListe);
    // 5. Navigation.
    BefehlFreigeben(MenuItemBesser, b.Besser);
    // "Beste" follows "Besser" and "Schlechteste" follows "Schlechter", as each pair needs a
    // journey on that side.
    BefehlFreigeben(MenuItemBeste, b.Besser);
    BefehlFreigeben(MenuItemSchlechter, b.Schlechter);
    BefehlFreigeben(MenuItemSchlechteste, b.Schlechter);
    // 6. Sort ticks.
    const std::uint8_t modus = FAusgabe.FahrtenAktuell->SortModus;
    // Both departure sort modes tick the same item.
    MenuItemNachAbfahrt->setChecked(modus == TFahrten::NachAbfahrt ||
                                    modus == TFahrten::NachAbfahrtAufsteigend);
    MenuItemNachAnkunft->setChecked(modus == TFahrten::NachAnkunft);
    MenuItemNachFahrzeit->setChecked(modus == TFahrten::NachFahrzeit);
    MenuItemNachLinienanzahl->setChecked(modus == TFahrten::NachLinienanzahl);
    MenuItemNachMobilitaet->setChecked(modus == TFahrten::NachMobilitaet);
    // The toolbar button stays down while the mobility sort is active.
    SpeedButtonMobilitaet->setChecked(modus == TFahrten::NachMobilitaet);
    BefehlFreigeben(MenuItemNachAbfahrt, b.NachAbfahrt);
    BefehlFreigeben(MenuItemNachAnkunft, b.NachAnkunft);
    BefehlFreigeben(ActionTraveltainer, b.Traveltainer);
    // 7. The journey's number.
    StatusPanel[0]->setText(QString::number(FAusgabe.AktFahrt + 1));
    // 8. Fares, distances, marks.
    BefehlFreigeben(MenuItemTarifEinzel, b.TarifEinzel);
    BefehlFreigeben(MenuItemTarifZeit, b.TarifZeit);
    BefehlFreigeben(MenuItemStreckentarifierung, b.Streckentarifierung);
    BefehlFreigeben(MenuItemEntfernungsstatistik, b.Entfernungsstatistik);
    BefehlFreigeben(MenuItemLinienverlauf, b.Linienverlauf);
    BefehlFreigeben(MenuItemMarkieren, b.Markieren);
    // The ticks of marking and locking reflect the current journey, so they are set after
    // enabling.
    MenuItemMarkieren->setChecked(b.MarkierenHaken);
    BefehlFreigeben(MenuItemSperren, b.Sperren);
    MenuItemSperren->setChecked(b.SperrenHaken);
    // 9. Collections.
    BefehlFreigeben(MenuItemSammlungDrucken, b.Sammlung);
    BefehlFreigeben(MenuItemSammlungInDruckablage, b.Sammlung);
    // 10. Flag letters; 12. comparison.
    StatusPanel[1]->setText(AnsiZuQString(FAusgabe.FlagText()));
    // The last four steps update the status text and the commands that depend on the detail list's
    // selection.
    VergleichstextSetzen();
    UmsteigezeitBefehleSetzen();
    DetailBefehleSetzen();
    FahrtImFahrplanBefehlSetzen();
}

void TFahrtenAusgabeForm::VergleichstextSetzen() {
    StatusPanel[2]->setText(AnsiZuQString(FAusgabe.Vergleichstext()));
}

// Runs a navigation step with the busy flag set, so clicks and keys arriving meanwhile are
// dropped, then shows the new current journey. Aktualisieren runs after the flag is cleared. The
// step's return value is not used.
void TFahrtenAusgabeForm::Navigieren(const std::function<bool()>& schritt) {
    // A second navigation while one is running is ignored.
    if (FAusgabe.Beschaeftigt) return;
    FAusgabe.Beschaeftigt = true;
    schritt();
    FahrtZeigen(FAusgabe.AktFahrt);
    FAusgabe.Beschaeftigt = false;
    Aktualisieren();
}

// Moves one journey toward the better end. It returns when the command is disabled, busy, or at
// index 0; disabling the command first keeps a quick second press from stepping twice, and
// Aktualisieren enables it again.
void TFahrtenAusgabeForm::BesserClick() {
    QAction* a = MenuItemBesser;
    if (!a->isEnabled() || FAusgabe.Beschaeftigt || FAusgabe.AktFahrt <= 0) return;
    a->setEnabled(false);
    Navigieren([this] {
        --FAusgabe.AktFahrt;
        return true;
    });
}

// The same for the other direction: nothing happens when AktFahrt is already the last index, for
// example index 4 of 5 journeys.
void TFahrtenAusgabeForm::SchlechterClick() {
    QAction* a = MenuItemSchlechter;
    if (!a->isEnabled() || FAusgabe.Beschaeftigt || FAusgabe.AktFahrt + 1 >= FAusgabe.Anzahl()) return;
    a->setEnabled(false);
    Navigieren([this] {
        ++FAusgabe.AktFahrt;
        return true;
    });
}

// The step itself is FAusgabe's; the flag, display and update come from Navigieren.
void TFahrtenAusgabeForm::BesteClick() {
    Navigieren([this] {
        FAusgabe.Beste();
        return true;
    });
}

void TFahrtenAusgabeForm::SchlechtesteClick() {
    Navigieren([this] {
        FAusgabe.Schlechteste();
        return true;
    });
}

// Sorts the current list and shows its first journey, since the index of the old one means another
// journey after sorting.
void TFahrtenAusgabeForm::SortierenClick(std::uint8_t modus) {
    FAusgabe.Sortieren(modus);
    FahrtZeigen(0);
    Aktualisieren();
}

// FAusgabe chooses which departure mode applies.
void TFahrtenAusgabeForm::NachAbfahrtClick() {
    SortierenClick(FAusgabe.AbfahrtSortModus());
}

// Stores the new tick in the settings, then sorts again in the current mode, so that the new
// setting takes effect in the order.
void TFahrtenAusgabeForm::FahrenStattWartenClick() {
    if (::GrundEinstellungen)
        ::GrundEinstellungen->FahrenStattWarten = MenuItemFahrenStattWarten->isChecked();
    SortierenClick(FAusgabe.FahrtenAktuell->SortModus);
}

// Toggles the lock flag of the current journey; Aktualisieren then updates the tick and the marks
// column.
void TFahrtenAusgabeForm::SperrenClick() {
    FAusgabe.FlagUmschalten(FAusgabe.AktFahrt, FahrtFlagGesperrt);
    Aktualisieren();
}

// Toggles the collection mark of the current journey, the one the collection print commands use.
void TFahrtenAusgabeForm::MarkierenClick() {
    FAusgabe.FlagUmschalten(FAusgabe.AktFahrt, FahrtFlagSammlung);
    Aktualisieren();
}

// Shows the journey of the journey list's current row; it does nothing for no row (-1), for the
// row already current or while busy.
void TFahrtenAusgabeForm::ListBoxFahrtenClick() {
    const int zeile = ListBoxFahrten->currentRow();
    if (zeile < 0 || zeile == FAusgabe.AktFahrt || FAusgabe.Beschaeftigt) return;
    FAusgabe.AktFahrt = zeile;
    FahrtZeigen(zeile);
    Aktualisieren();
}

// The mobility tick also ends a mobility sort; it rebuilds the detail rows and repaints the
// journey list, whose rows read that tick, without a full update. The other hint ticks rebuild the
// detail rows and update everything.
void TFahrtenAusgabeForm::HinweisClick(QAction* aktion) {
    if (aktion == MenuItemMobHinweise) {
        FAusgabe.MobilitaetsSortierung = false;
        DetailzeilenBilden();
        ListBoxFahrten->viewport()->update();
        return;
    }
    DetailzeilenBilden();
    Aktualisieren();
}

// Turning fares on rebuilds the display model, where fares are computed; the zeroed checksum makes
// FahrtZeigen do that even for the journey already showing. Turning them off only rebuilds the
// rows.
void TFahrtenAusgabeForm::TarifClick() {
    const bool an = MenuItemTarif->isChecked();
    if (::GrundEinstellungen) ::GrundEinstellungen->FAusgabeTarifHinweise = an;
    if (an) {
        FAusgabe.AngezeigteFahrtKennung = 0;
        FahrtZeigen(FAusgabe.AktFahrt);
    } else {
        DetailzeilenBilden();
    }
    Aktualisieren();
}

// One handler for three ticks; the action decides which part is shown or hidden.
void TFahrtenAusgabeForm::AnsichtClick(QAction* aktion) {
    const bool an = aktion->isChecked();
    if (aktion == MenuItemSymbolleiste) ToolBar->setVisible(an);
    if (aktion == MenuItemFahrtenliste) ListBoxFahrten->setVisible(an);
    if (aktion == MenuItemStatusleiste) statusBar()->setVisible(an);
}

// Left steps to the better journey and Right to the worse one, only without modifiers or with just
// the keypad one; every other key goes on to QMainWindow.
void TFahrtenAusgabeForm::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->modifiers() == Qt::NoModifier || ereignis->modifiers() == Qt::KeypadModifier) {
        if (ereignis->key() == Qt::Key_Left) {
            BesserClick();
            ereignis->accept();
            return;
        }
        if (ereignis->key() == Qt::Key_Right) {
            SchlechterClick();
            ereignis->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(ereignis);
}

// Filters the two lists' keys and the journey list's mouse. Left and Right are taken before the
// lists would use them; Ctrl+C in the journey list is taken as well. Mouse events go on to
// FahrtenlisteMaus and then to normal handling, so selection in the list still works.
bool TFahrtenAusgabeForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The arrow keys move through the journeys from wherever the focus is in the window.
    if ((objekt == ListBoxFahrten || objekt == ListBoxFahrt) && ereignis->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ereignis);
        if ((k->key() == Qt::Key_Left || k->key() == Qt::Key_Right) &&
            (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier)) {
            keyPressEvent(k);
            // True stops the list from handling the arrow itself.
            return true;
        }
        // Ctrl+C in the journey list copies the shown journey as "&Kopieren" does.
        if (objekt == ListBoxFahrten && k->matches(QKeySequence::Copy)) {
            if (MenuItemKopieren && MenuItemKopieren->isEnabled()) MenuItemKopieren->trigger();
            // Consumed even when copying is disabled, so the list's own copy never runs.
            return true;
        }
    }
    // Only viewport events carry mouse positions in list coordinates; FahrtenlisteMaus returns at
    // once for other kinds of event.
    if (objekt == ListBoxFahrten->viewport()) FahrtenlisteMaus(ereignis);
    return QMainWindow::eventFilter(objekt, ereignis);
}

// The mouse on the journey list: the marks columns pressed and released (a click on a row also selects its
// journey), and their hints while it moves.
void TFahrtenAusgabeForm::FahrtenlisteMaus(QEvent* ereignis) {
    // -1 for a point below the last row.
    auto zeileBei = [this](const QPoint& p) {
        const QModelIndex index = ListBoxFahrten->indexAt(p);
        return index.isValid() ? index.row() : -1;
    };
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::MouseButtonPress && art != QEvent::MouseButtonRelease && art != QEvent::MouseMove)
        return;
    const auto* m = static_cast<const QMouseEvent*>(ereignis);
    if (art == QEvent::MouseMove) {
        // Moves only change the hint, by the column under the pointer.
        MarkenHinweisSetzen(m->pos().x());
        return;
    }
    // Only the left button presses and releases marks.
    if (m->button() != Qt::LeftButton) return;
    const int zeile = zeileBei(m->pos());
    if (art == QEvent::MouseButtonPress) {
        // FAusgabe remembers the press; the release decides whether a mark toggles.
        FAusgabe.MarkeDruecken(zeile, m->pos().x());
        return;
    }
    // True when releasing toggled a mark, which needs an update of the list.
    bool geaendert = FAusgabe.MarkeLoslassen(zeile, m->pos().x());
    // A click on a row also selects its journey.
    if (zeile >= 0 && zeile != FAusgabe.AktFahrt && !FAusgabe.Beschaeftigt) {
        FAusgabe.AktFahrt = zeile;
        FahrtZeigen(zeile);
        geaendert = true;
    }
    if (geaendert) Aktualisieren();
}

// The hint of the marks column under the mouse.
void TFahrtenAusgabeForm::MarkenHinweisSetzen(int x) {
    // FAusgabe maps the x position to a marks column; any other column clears the hint.
    switch (TFahrtenAusgabe::MarkenSpalte(x)) {
        case TFahrtenAusgabe::MarkeSammlung:
            ListBoxFahrten->setToolTip(AnsiZuQString("Fahrt für Fahrtensammlung markieren"));
            break;
        case TFahrtenAusgabe::MarkeSperre:
            ListBoxFahrten->setToolTip(AnsiZuQString("Fahrt sperren (bei neuer Verbindung nicht löschen)"));
            break;
        default:
            ListBoxFahrten->setToolTip(QString());
    }
}

// The width of an "x" in the journey list's font, the unit for all text column positions.
int TFahrtenAusgabeForm::ZeichenBreite() const {
    return QFontMetrics(ListBoxFahrten->font()).horizontalAdvance(QLatin1Char('x'));
}

// Paints one journey row: background, the two marks in fixed pixel columns, then number,
// departure, lines, arrival, duration and the wheelchair symbol in columns measured in multiples
// of w. For w = 7 with three line slots: number ends at 82, departure at 131, lines start at 145,
// arrival ends at 334, duration at 404, and the symbol starts at 425.
void TFahrtenAusgabeForm::ListBoxFahrtenDrawItem(QPainter& painter, int i, const QRect& r, bool ausgewaehlt) {
    const bool fokus = ListBoxFahrten->hasFocus();
    const QPalette& pal = ListBoxFahrten->palette();
    const QColor grund = pal.color(QPalette::Base);
    QColor schrift = pal.color(QPalette::Text);
    painter.save();
    // The full highlight only while the list has the focus; a selected row without focus gets just
    // an outline at the end.
    if (ausgewaehlt && fokus) {
        painter.fillRect(r, pal.color(QPalette::Highlight));
        schrift = pal.color(QPalette::HighlightedText);
    } else {
        painter.fillRect(r, grund);
    }
    const TFahrtenZeile z = FAusgabe.Zeile(i, MenuItemMobHinweise->isChecked());
    // A row with no number, for example beyond the journeys, stays blank.
    if (z.Nummer.empty()) {
        painter.restore();
        return;
    }
    const int w = ZeichenBreite();
    const QFontMetrics m(ListBoxFahrten->font());
    // The text baseline centres one font line vertically in the row.
    const int basis = r.top() + (r.height() - m.height()) / 2 + m.ascent();
    // The two marks in the first 40 pixels.
    painter.fillRect(QRect(r.left(), r.top(), 40, r.height()), grund);
    // The marks are the characters "l" (a filled circle) and 0x9F (a small one) of "Wingdings", drawn with
    // the program's marks font; without it as circles of the same size.
    const bool zeichenSchrift = FMarkenSchrift;
    auto marke = [&](int x, bool an, const QColor& farbe) {
        if (zeichenSchrift) {
            QFont f(QtSchriftName("Wingdings"));
            // The marks font is sized to the row, between 6 and 14 pixels.
            f.setPixelSize(std::max(6, std::min(14, r.height() - 2)));
            painter.setFont(f);
            // An unset mark is grey; a set one takes the mark's colour.
            painter.setPen(an ? farbe : QColor(0xc0, 0xc0, 0xc0));
            painter.drawText(QRect(r.left() + x - 10, r.top(), 20, r.height()), Qt::AlignCenter,
                             AnsiZuQString(std::string(1, an ? 'l' : '\x9F')));
            return;
        }
        // Without the marks font, a set mark is a circle up to 10 pixels across, and an unset one
        // a 4 pixel dot at the same centre.
        const int d = std::min(10, r.height() - 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(an ? farbe : QColor(0xc0, 0xc0, 0xc0));
        if (an)
            painter.drawEllipse(QRect(r.left() + x - d / 2, r.top() + (r.height() - d) / 2, d, d));
        else
            painter.drawEllipse(QRect(r.left() + x - 2, r.top() + r.height() / 2 - 2, 4, 4));
    };
    // The collection mark centred at x 9 in green, the lock mark at x 26 in red; mouse handling
    // finds them through FAusgabe's marks columns.
    marke(9, z.Sammlung, QColor(0, 0x80, 0));
    marke(26, z.Gesperrt, QColor(0xff, 0, 0));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(ListBoxFahrten->font());
    // Draws text right-aligned so that it ends at x.
    auto rechts = [&](const std::string& text, int x, const QColor& farbe) {
        const QString q = AnsiZuQString(text);
        painter.setPen(farbe);
        painter.drawText(r.left() + x - m.horizontalAdvance(q), basis, q);
    };
    // Draws text centred in a box of the given width starting at x.
    auto mitte = [&](const std::string& text, int x, int breite, const QColor& farbe) {
        const QString q = AnsiZuQString(text);
        painter.setPen(farbe);
        painter.drawText(r.left() + x + (breite - m.horizontalAdvance(q)) / 2, basis, q);
    };
    rechts(z.Nummer, 26 + 8 * w, schrift);
    rechts(z.Abfahrt, 26 + 15 * w, schrift);
    int x = 26 + 17 * w;
    // At least as many slots as the widest row needs, so the arrival column lines up in every row.
    const int plaetze = std::max<int>(FAusgabe.LinienSpalten(), static_cast<int>(z.Linien.size()));
    for (int s = 0; s < plaetze; ++s) {
        if (s < static_cast<int>(z.Linien.size())) {
            const QColor farbe =
                ausgewaehlt && fokus ? schrift : FarbeAlsQColor(LinienSchriftfarbe(z.Linien[s].Linie));
            mitte(z.Linien[s].Text, x, 6 * w, farbe);
            // A dash in the one-character gap between two lines, never after the last.
            if (s + 1 < static_cast<int>(z.Linien.size())) mitte("-", x + 6 * w, w, schrift);
        }
        x += 7 * w;
    }
    // x now points past the last slot, so arrival and duration follow the line columns.
    rechts(z.Ankunft, x + 6 * w, schrift);
    rechts(z.Fahrzeit, x + 16 * w, schrift);
    if (z.Rollstuhl) {
        // The symbol is painted once per height, not for every row.
        static std::map<int, QPixmap> bilder;
        // Keyed by the font ascent, so a font change makes a new pixmap; the map is shared by
        // every instance and keeps each size it has made.
        auto it = bilder.find(m.ascent());
        if (it == bilder.end()) it = bilder.emplace(m.ascent(), Rollstuhl(m.ascent())).first;
        const QPixmap& bild = it->second;
        // The symbol sits on the text baseline.
        painter.drawPixmap(r.left() + x + 19 * w, basis - bild.height(), bild);
    }
    if (ausgewaehlt && !fokus) {
        painter.setPen(pal.color(QPalette::Highlight));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

// The journey shown in the detail list, by FAngezeigt, which can differ from AktFahrt; null when
// that index is out of range.
const TFahrt* TFahrtenAusgabeForm::GezeigteFahrt() const {
    return FAngezeigt >= 0 && FAngezeigt < FAusgabe.Anzahl() ? FAusgabe.FahrtenAktuell->GetItem(FAngezeigt)
                                                             : nullptr;
}

// Fills a search request from the shown journey: start and destination from the display model and,
// when asked, the journey's day. The start and destination pointers are set before any check, so
// the request points at the caller's places even when false is returned for no shown journey.
bool TFahrtenAusgabeForm::GezeigteFahrtUebernehmen(TWeitereSuche& suche, TFahrttag& tag, TOrt& start,
                                                   TOrt& ziel, bool mitTag) const {
    suche.Start = &start;
    suche.Ziel = &ziel;
    const TFahrt* f = GezeigteFahrt();
    // An empty display model or no shown journey leaves the places and the day unchanged.
    if (!AnzeigeFahrt || AnzeigeFahrt->Anzahl() == 0 || !f) return false;
    start.Assign(AnzeigeFahrt->Start.get());
    ziel.Assign(AnzeigeFahrt->Ziel.get());
    if (mitTag) {
        FahrttagUebernehmen(tag, *f, FAusgabe.Umgebung());
        // The day is linked only when asked; otherwise the request keeps whatever day the caller
        // set.
        suche.SuchFahrttag = &tag;
    }
    return true;
}

// Asks for an earlier or a later search next to the shown journey and sends the request even when
// no journey shows, then without a search time set here. The request points at locals, so the hook
// must use them before it returns.
void TFahrtenAusgabeForm::FrueherSpaeterClick(bool spaeter) {
    TOrt start;
    TOrt ziel;
    TFahrttag tag;
    TWeitereSuche suche;
    suche.Code = spaeter ? SucheSpaeter : SucheFrueher;
    if (GezeigteFahrtUebernehmen(suche, tag, start, ziel, true)) {
        const int n = AnzeigeFahrt->Anzahl();
        // Later searches from the time of the first point, earlier ones from the time of the last
        // point; points are numbered from 1 to Anzahl.
        suche.SuchZeit = spaeter ? AnzeigeFahrt->Punkt(1)->Zeit : AnzeigeFahrt->Punkt(n)->Zeit;
    }
    if (SucheAnfordern) SucheAnfordern(suche);
}

// The name of the place a return journey starts from: the stop of the last point (of the request's
// destination without a shown journey), or the destination's own name for a street or facility.
std::string TFahrtenAusgabeForm::RueckfahrtOrtName(int n, std::int32_t hst) const {
    std::string name;
    // With a shown journey, the stop of its last point decides whether the destination is a point
    // instead of a stop.
    const std::int32_t suchHSt = n > 0 ? AnzeigeFahrt->Punkt(n)->HSt : hst;
    // When either number is the destination point's, no stop name is looked up.
    const bool punkt = suchHSt == THaltestellen::ZielpunktNummer || hst == THaltestellen::ZielpunktNummer;
    if (Haltestellen && !punkt)
        if (const THaltestelle* h = Haltestellen->GetHaltestelle(hst))
            name = HaltestellenNameBereinigen(h->Name, 1);
    // A street or facility as destination: its own name (the journey ends at the destination point).
    if (name.empty()) {
        const TOrt* ziel = n > 0 ? AnzeigeFahrt->Ziel.get()
                                 : (FAusgabe.Fahrtwunsch ? FAusgabe.Fahrtwunsch->Ziel.get() : nullptr);
        // Falls back to the destination's own name, from the display model or, without a journey,
        // from the request; empty when neither has one.
        if (ziel) name = HaltestellenNameBereinigen(ziel->GetName(), 1);
    }
    return name;
}

// The journey's day, or the request's without a shown journey.
std::string TFahrtenAusgabeForm::RueckfahrtTag(int n) const {
    // The weekday names come from the settings; without them an array of empty names is passed.
    const std::array<std::string, 7> namen =
        ::ErweiterteEinstellungen ? ::ErweiterteEinstellungen->VTageNamen : std::array<std::string, 7>{};
    if (const TFahrt* f = n > 0 ? GezeigteFahrt() : nullptr) {
        const TFahrtDaten& d = f->FahrtDaten;
        // A day type of 1 is passed as the flag for a day type without a date.
        return RueckfahrtTagText(d.TagArt == 1, d.VTag, d.VDatum, namen);
    }
    if (FAusgabe.Fahrtwunsch) {
        const TFahrttag& t = FAusgabe.Fahrtwunsch->Fahrttag;
        return RueckfahrtTagText(t.NurTagesart, t.VTag, t.Datum, namen);
    }
    // Empty without a journey and without a request.
    return {};
}

// Asks for the time of a return or onward journey, starting from the last point's stop and
// arrival, or from the request's destination and time. It returns 1 on cancel, 0 when the "ab/in"
// choice or the day box is ticked, and 2 otherwise, when a day has to be asked for; zeitart and
// zeit are set only when the answer is not a cancel.
int TFahrtenAusgabeForm::ZeitFragen(const std::string& titel, std::uint8_t& zeitart, std::int32_t& zeit) {
    TRuckfahrtZeitDialog dialog(this);
    const int n = AnzeigeFahrt ? AnzeigeFahrt->Anzahl() : 0;
    std::int32_t hst = 0;
    std::int32_t ankunft = 0;
    if (n > 0) {
        hst = AnzeigeFahrt->Punkt(n)->WHSt;
        ankunft = AnzeigeFahrt->Punkt(n)->Zeit;
    } else if (FAusgabe.Fahrtwunsch) {
        hst = FAusgabe.Fahrtwunsch->Ziel->Nummer;
        ankunft = FAusgabe.Fahrtwunsch->Zeit1;
    }
    const std::string name = RueckfahrtOrtName(n, hst);
    const std::string tag = RueckfahrtTag(n);
    TWindowData* platz = DesktopEinstellungen ? &DesktopEinstellungen->RuckWeiterEingabeDlgForm : nullptr;
    // The dialog opens where it was last placed and remembers its place afterwards, shared with
    // the destination dialog.
    DialogPlatzieren(&dialog, platz, true);
    dialog.Vorbereiten(name, ankunft, titel, tag);
    // The dialog starts with the arrival time as its value.
    dialog.WerteSetzen(0, ankunft);
    const int ergebnis = DialogModalZeigen(&dialog);
    DialogPlatzMerken(&dialog, platz);
    // A cancel leaves zeitart and zeit unchanged.
    if (ergebnis != mrOk) return 1;
    zeitart = dialog.ErgebnisZeitart;
    zeit = dialog.ErgebnisZeit;
    return dialog.RadioButtonAbIn->isChecked() || dialog.CheckBoxTag->isChecked() ? 0 : 2;
}

// A return journey needs only a time, and a day when asked; the rest comes from the shown journey.
void TFahrtenAusgabeForm::RueckfahrtClick() {
    TWeitereSuche suche;
    suche.Code = SucheRueckfahrt;
    RueckWeiterfahrtAnfordern(suche, "Uhrzeit eingeben (Rückfahrt)");
}

// Asks for the next destination, preset with ort. It returns true on cancel; otherwise false, and
// ort is replaced only when the dialog holds a place with a non-zero category, so an empty entry
// keeps the preset.
bool TFahrtenAusgabeForm::ZielFragen(TOrt& ort) {
    THaltestellenDialog dialog(this);
    TWindowData* platz = DesktopEinstellungen ? &DesktopEinstellungen->RuckWeiterEingabeDlgForm : nullptr;
    DialogPlatzieren(&dialog, platz, true);
    dialog.Vorbereiten(0, "Nächste Zielhaltestelle eingeben", true);
    dialog.Ort.Assign(&ort);
    const int ergebnis = dialog.Ausfuhren();
    DialogPlatzMerken(&dialog, platz);
    if (ergebnis == mrCancel) return true;
    if (dialog.Ort.Kategorie != 0) {
        ort.Assign(&dialog.Ort);
        if (HStWahlUmgebung.Haltestellen)
            UmsteigeknotenErsetzen(ort, *HStWahlUmgebung.Haltestellen, HStWahlUmgebung.Umsteigeknoten);
    }
    return false;
}

void TFahrtenAusgabeForm::WeiterfahrtClick() {
    TOrt ziel;
    // The destination is preset with the shown journey's start.
    if (AnzeigeFahrt) ziel.Assign(AnzeigeFahrt->Start.get());
    if (ZielFragen(ziel)) return;
    TWeitereSuche suche;
    suche.Code = SucheWeiterfahrt;
    suche.WeiterfahrtZiel = &ziel;
    // The request points at the local destination, which lives until RueckWeiterfahrtAnfordern
    // returns.
    RueckWeiterfahrtAnfordern(suche, "Uhrzeit eingeben (Weiterfahrt)");
}

// Completes a return or onward request: the time from the dialog, then either a day the user picks
// or the shown journey's day, then the start and destination from the shown journey, and sends it.
void TFahrtenAusgabeForm::RueckWeiterfahrtAnfordern(TWeitereSuche& suche, const std::string& titel) {
    const int antwort = ZeitFragen(titel, suche.SuchZeitart, suche.SuchZeit);
    // Cancelled in the time dialog: nothing is sent.
    if (antwort == 1) return;
    TFahrttag tag;
    if (antwort == 2) {
        // The day dialog starts from the request's day.
        if (FAusgabe.Fahrtwunsch) tag.Assign(FAusgabe.Fahrtwunsch->Fahrttag);
        // Stops when there is no day hook or when the hook returns true.
        if (!TagFragen || TagFragen(tag)) return;
        suche.SuchFahrttag = &tag;
    }
    // The same day: the shown journey's.
    TOrt start;
    TOrt ziel;
    // The shown journey's day is taken only for answer 0; with answer 2 the picked day stays
    // linked.
    GezeigteFahrtUebernehmen(suche, tag, start, ziel, antwort == 0);
    if (SucheAnfordern) SucheAnfordern(suche);
}

// The four transfer-time commands are enabled only when the detail list's selection is a transfer
// with both an arrival and a departure point above 0; the help command is left as it is.
void TFahrtenAusgabeForm::UmsteigezeitBefehleSetzen() {
    int an = 0, ab = 0;
    ListBoxFahrt->GewaehlterUmstieg(an, ab);
    const bool umstieg = an > 0 && ab > 0;
    for (QAction* a :
         {ActionMehrUmstZeit, ActionMehrUmstZeitGleicheLinien, ActionNormaleUmstZeit, ActionKeineUmstZeit})
        a->setEnabled(umstieg);
}

// Changes the transfer time at the selected transfer of the shown journey and, when that succeeds,
// asks for a new search of the same journey with the same day. It does nothing without both
// points, a shown journey or the transfer time table.
void TFahrtenAusgabeForm::UmsteigezeitClick(TUmstZeitBefehl befehl) {
    int an = 0, ab = 0;
    ListBoxFahrt->GewaehlterUmstieg(an, ab);
    const TFahrtPunkt* a = AnzeigeFahrt ? AnzeigeFahrt->Punkt(an) : nullptr;
    const TFahrtPunkt* d = AnzeigeFahrt ? AnzeigeFahrt->Punkt(ab) : nullptr;
    const TFahrt* f = GezeigteFahrt();
    if (!a || !d || !f || !::UmstZeitErhohungen) return;
    // Whether the explanation is shown; on by default without settings.
    bool hinweis = !::GrundEinstellungen || ::GrundEinstellungen->FAusgabeMehrUmstZeitHinweisZeigen;
    if (!UmsteigezeitAendern(befehl, *f, *a, *d, *::UmstZeitErhohungen, ::Haltestellen, hinweis,
                             FAusgabe.MehrUmstZeitStrecke))
        return;
    // The flag may have been changed by the dialog; it is kept in the settings.
    if (::GrundEinstellungen) ::GrundEinstellungen->FAusgabeMehrUmstZeitHinweisZeigen = hinweis;
    TOrt start;
    TOrt ziel;
    TFahrttag tag;
    TWeitereSuche suche;
    suche.Code = SucheUmsteigezeit;
    // -1 is passed as the search time for this kind of request.
    suche.SuchZeit = -1;
    GezeigteFahrtUebernehmen(suche, tag, start, ziel, true);
    if (SucheAnfordern) SucheAnfordern(suche);
}

// After a search with more transfer time, picks the journey that matches the remembered route and
// shows it. It does nothing when nothing is remembered; while busy, the route is dropped instead.
void TFahrtenAusgabeForm::MehrUmstZeitFahrtWaehlen() {
    if (FAusgabe.MehrUmstZeitStrecke.Anzahl() == 0) return;
    if (FAusgabe.Beschaeftigt) {
        FAusgabe.MehrUmstZeitStrecke.Clear();
        return;
    }
    FAusgabe.Beschaeftigt = true;
    // The busy flag holds during the choice, so navigation cannot interleave with it.
    if (FAusgabe.MehrUmstZeitFahrtWaehlen()) FahrtZeigen(FAusgabe.AktFahrt);
    FAusgabe.Beschaeftigt = false;
    Aktualisieren();
}

// Enabled only when the timetable window service is there and the detail list's selection gives a
// point above 0.
void TFahrtenAusgabeForm::FahrtImFahrplanBefehlSetzen() {
    const bool dienst = static_cast<bool>(FahrplanFensterDienste().FahrtZeigen);
    ActionFahrtImFahrplan->setEnabled(dienst && BefehlsPunkt(*AnzeigeFahrt, ListBoxFahrt->GewaehlterPunkt(),
                                                             ListBoxFahrt->currentRow()) > 0);
}

void TFahrtenAusgabeForm::FahrtImFahrplanZeigen() {
    const TFahrplanFensterDienste& dienste = FahrplanFensterDienste();
    if (!dienste.FahrtZeigen) return;
    // At most nine timetable windows are allowed; at the limit an error message explains why
    // nothing opens.
    if (dienste.FahrplanFensterAnzahl && dienste.FahrplanFensterAnzahl() >= 9) {
        MyMessageDlg(
            "Die maximale Anzahl Fahrplanfenster (9) ist bereits erreicht. Schließen Sie zunächst einige "
            "Fahrplanfenster.",
            mdFehler, Knopf(mbOK), 0);
        return;
    }
    // Computed again instead of trusting the enabled state, since the command can be triggered
    // from several places.
    const int punkt =
        BefehlsPunkt(*AnzeigeFahrt, ListBoxFahrt->GewaehlterPunkt(), ListBoxFahrt->currentRow());
    if (punkt == 0) {
        MyMessageDlg("Es ist keine Abfahrt oder Ankunft ausgewählt, die im Fahrplan gezeigt werden könnte.",
                     mdFehler, Knopf(mbOK), 0);
        return;
    }
    const TFahrtImFahrplan daten = FahrtImFahrplanDaten(*AnzeigeFahrt, punkt);
    try {
        // The service builds the new window; its exceptions, of the program's own type or standard
        // ones, are reported in a message instead of reaching the event loop.
        dienste.FahrtZeigen(this, daten.Linie, daten.VTag, daten.Teilfahrten, daten.Zeile, daten.Fahrt);
    } catch (const EQdException& e) {
        MyMessageDlg("Fehler beim Erzeugen eines weiteren Fahrplanfensters:\r\r" + e.Message, mdFehler,
                     Knopf(mbOK), 0);
    } catch (const std::exception& e) {
        MyMessageDlg("Fehler beim Erzeugen eines weiteren Fahrplanfensters:\r\r" + std::string(e.what()),
                     mdFehler, Knopf(mbOK), 0);
    }
}

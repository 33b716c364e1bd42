// The commands of the result window that hand the shown journey on: the kept list and the journey
// collections, the clipboard texts, the calendar entry, printing and the print tray, the windows of other
// subsystems (fares, line sketch, operators, information graphics, the line-timetable window, the
// passenger-information web service), the stop's plans and links, help, and the intermediate stops.
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <cmath>
#include <exception>
#include <set>

#include "fares/TarifPunkte.h"
#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/OeffnenMitMeldung.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/DruckzielWahren.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "planner/fahrt/FahrtDatensatz.h"
#include "planner/fahrt/FahrtenSammlung.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/module/StadtplanEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/FahrtImFahrplan.h"
#include "shell/fahrt/ICalExportDaten.h"
#include "shell/fahrt/ICalTermin.h"
#include "shell/fahrt/ICalText.h"
#include "shell/fahrt/LinienskizzenAuftrag.h"
#include "shell/fahrt/TarifEingabeAusAnzeige.h"
#include "shell/haltestelle/HStLinks.h"
#include "shell/start/Hilfe.h"
#include "shell/start/Programmwerte.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "shell/ui/dienste/TarifFensterDienste.h"
#include "shell/ui/fahrt/FahrtDetailListe.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "shell/ui/fahrt/FahrtensammlungDialog.h"
#include "shell/ui/fahrt/ICalExportDialog.h"
#include "shell/ui/haltestelle/AcrobatReaderDialog.h"
#include "shell/ui/haltestelle/HStAusstattungsForm.h"
#include "shell/ui/haltestelle/StationsplanFenster.h"
#include "shell/ui/start/FensterListe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/InfoGrafiken.h"
#include "timetable/darstellung/WebLinks.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenAusstattungen.h"

namespace {

// The information graphic of "S&chnellbahnplan".
constexpr int SchnellbahnplanFunktion = 1;

// A small picture for a toolbar button: the short text in a rounded frame of the colour.
QIcon Kuerzelbild(const QString& text, const QColor& farbe) {
    // Draws on a 24 by 20 pixmap that starts fully transparent, so only the rounded frame and the
    // text show on the toolbar. The frame is offset by half a pixel so that its one-pixel pen lies
    // on pixel centres under antialiasing.
    QPixmap bild(24, 20);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The border uses the same colour darkened with factor 130, so each button's outline matches
    // its fill.
    p.setPen(QPen(farbe.darker(130), 1));
    p.setBrush(farbe);
    p.drawRoundedRect(QRectF(0.5, 1.5, 23, 17), 3, 3);
    QFont f = p.font();
    // Longer labels get a smaller font so they fit the 24-pixel width. For example, "iCal" has 4
    // characters and gets 8 pixels, while "TP" or "€" gets 10.
    f.setPixelSize(text.size() > 2 ? 8 : 10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The text box is 24 by 18 starting at y 1, which centres the text over the frame drawn from y
    // 1.5 to 18.5.
    p.drawText(QRect(0, 1, 24, 18), Qt::AlignCenter, text);
    // The painter is ended before the pixmap is wrapped in the icon, so no open painter is still
    // working on it.
    p.end();
    return QIcon(bild);
}

// Only the first "%s" is replaced. For example, "A %s B %s" with "x" gives "A x B %s". A template
// without "%s" comes back unchanged, and an empty value just removes the marker.
std::string Ersetzt(const std::string& vorlage, const std::string& wert) {
    std::string t = vorlage;
    const std::size_t p = t.find("%s");
    if (p != std::string::npos) t.replace(p, 2, wert);
    return t;
}

}  // namespace

// The tray is searched anew on every call among the top-level windows, by both its type and the
// object name "DruckboxForm". It returns null when no such window exists, and every caller here
// treats null as "no tray" and skips the tray work.
TDruckboxForm* TFahrtenAusgabeForm::Druckablage() const {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* tray = qobject_cast<TDruckboxForm*>(w))
            if (tray->objectName() == QStringLiteral("DruckboxForm")) return tray;
    return nullptr;
}

void TFahrtenAusgabeForm::BefehleAnbinden() {
    // The helper looks an action up by name and silently skips names that have no action. It
    // always connects the handler when the action exists. It erases the action from NichtHier only
    // when verfuegbar is true, so a subsystem whose service is missing stays connected but remains
    // in that set.
    auto binden = [this](const char* name, auto handler, bool verfuegbar = true) {
        QAction* a = Aktion(name);
        if (!a) return;
        connect(a, &QAction::triggered, this, handler);
        if (verfuegbar) NichtHier.erase(a);
    };
    // These service tables hold optional functions. Casting a function member to bool below tests
    // whether the other library has filled it in.
    const TTarifFensterDienste& tarif = TarifFensterDienste();
    const TLinienausgabeDienste& ausgabe = LinienausgabeDienste();

    // The kept list, the clipboard, the collections and the print tray.
    binden("MenuItemInEwigeListe", [this] { InEwigeListeClick(); });
    binden("MenuItemLoeschen", [this] { LoeschenClick(); });
    binden("MenuItemKopieren", [this] { MenuItemKopierenClick(); });
    binden("MenuItemAusschneiden", [this] { MenuItemAusschneidenClick(); });
    binden("ActionAlsDatensatzKopieren", [this] { ActionInZwischenablageTelviraExecute(); });
    binden("MenuItemSammlungInDruckablage", [this] { SammlungInDruckablageClick(); });
    binden("MenuItemSammlungDrucken", [this] { SammlungDruckenClick(); });
    binden("MenuItemFahrtDrucken", [this] { MenuItemFahrtDruckenClick(true); });
    binden("MenuItemFahrtInDruckablage", [this] { MenuItemInDruckboxClick(); });
    binden("MenuItemDruckablageDrucken", [this] { DruckablageDruckenClick(true); });
    binden("MenuItemDruckablageAnzeigen", [this] { DruckablageAnzeigenClick(); });
    binden("MenuItemFensterDruckablage", [this] { DruckablageAnzeigenClick(); });
    binden("MenuItemDruckerEinrichten", [this] { DruckerEinrichtenClick(); });
    binden("ActionICal", [this] { ActionSpeichernAlsICalExecute(); });
    // The tray is looked up at the moment of the question, not now. The callback answers true only
    // when a tray is open, has a print item and that item is currently enabled.
    FAusgabe.DruckablageDruckbar = [this] {
        const TDruckboxForm* tray = Druckablage();
        return tray && tray->MenuItemDrucken && tray->MenuItemDrucken->isEnabled();
    };

    // The windows of other subsystems: only while their library has registered them.
    binden(
        "MenuItemTarifEinzel", [this] { TarifEinzelClick(); }, static_cast<bool>(tarif.TarifFormOffnen));
    binden(
        "MenuItemTarifZeit", [this] { TarifZeitClick(); }, static_cast<bool>(tarif.ZeitkartenDialogZeigen));
    binden(
        "MenuItemStreckentarifierung", [this] { StreckentarifierungClick(); },
        static_cast<bool>(tarif.TarifpunkteFormZeigen));
    binden(
        "MenuItemEntfernungsstatistik", [this] { EntfernungsstatistikClick(); },
        static_cast<bool>(tarif.EntfernungsstatistikZeigen));
    binden(
        "MenuItemVUAlle", [this] { VerkehrsunternehmenAlleClick(); },
        static_cast<bool>(tarif.VerkehrsunternehmenInfoZeigen));
    binden(
        "MenuItemVULinie", [this] { VerkehrsunternehmenLinieClick(); },
        static_cast<bool>(tarif.VerkehrsunternehmenInfoZeigen));
    binden(
        "MenuItemLinienverlauf", [this] { LinienverlaufClick(); },
        static_cast<bool>(ausgabe.LinienskizzenFormZeigen));
    // The rapid-transit map needs the graphics table and an entry for its function number. The
    // service that shows graphics is checked separately in the binding below.
    const bool schnellbahnplan = InfoGrafiken && InfoGrafiken->IndexOfFkt(SchnellbahnplanFunktion) >= 0;
    binden(
        "MenuItemSchnellbahnplan", [this] { SchnellbahnplanClick(); },
        schnellbahnplan && static_cast<bool>(ausgabe.InfoGrafikZeigen));
    if (schnellbahnplan) {
        const TQDSInfoGrafik* g = InfoGrafiken->Items(InfoGrafiken->IndexOfFkt(SchnellbahnplanFunktion));
        // When the graphics table gives a non-empty menu text for that entry, it replaces the
        // item's caption. Otherwise the caption stays as designed.
        if (g && !g->MENUTEXT.empty()) Aktion("MenuItemSchnellbahnplan")->setText(AnsiZuQString(g->MENUTEXT));
    }
    binden("ActionTraveltainer", [this] { TraveltainerClick(); });

    // The stop.
    binden("MenuItemAusstattung", [this] { AusstattungClick(); });
    binden("MenuItemZugangsplan", [this] { ZugangsplanClick(); });
    binden("MenuItemHStAbfahrtsbereiche", [this] { AbfahrtsbereichePlanClick(); });
    binden("MenuItemTunnelplan", [this] { TunnelplanClick(); });
    binden("MenuItemUmgebungsplan", [this] { UmgebungsplanClick(); });
    binden("MenuItemLinkKopieren", [this] { LinkKopierenClick(); });
    binden("MenuItemZwischenhaltestellen",
           [this] { ZwischenhaltestellenClick(TAnzeigeFahrt::ZwischenhalteAlle); });
    binden("MenuItemVorletzteHaltestelle",
           [this] { ZwischenhaltestellenClick(TAnzeigeFahrt::ZwischenhalteVorletzter); });
    binden("MenuItemZwischenhaltLoeschen", [this] { ZwischenhaltLoeschenClick(); });

    // Help.
    binden("MenuItemHilfeInhalt", [] { HilfeZeigen(100); });
    binden("MenuItemHilfeFunktionen", [] { HilfeZeigen(111); });
    binden("MenuItemHilfeBeschreibung", [] { HilfeZeigen(110); });
    binden("MenuItemHilfeFahrrad", [] { ServiceHilfeZeigen(10206); });
    binden("PopupItemHilfe", [] { HilfeZeigen(111); });
    Aktion("MenuItemHilfeFahrrad")
        ->setToolTip(AnsiZuQString("Beförderungsbedingungen für Fahrräder in den Verkehrsmitteln des RUR"));
    // These eight commands do not depend on the shown journey, the tray or a registered subsystem,
    // so they are switched on unconditionally.
    for (const char* n : {"MenuItemDruckablageAnzeigen", "MenuItemFensterDruckablage",
                          "MenuItemDruckerEinrichten", "MenuItemHilfeInhalt", "MenuItemHilfeFunktionen",
                          "MenuItemHilfeBeschreibung", "MenuItemHilfeFahrrad", "PopupItemHilfe"})
        Aktion(n)->setEnabled(true);
    // The item is enabled exactly when it is not in NichtHier. The binding above removes it only
    // when both the graphic entry and the display service exist.
    Aktion("MenuItemSchnellbahnplan")->setEnabled(!NichtHier.count(Aktion("MenuItemSchnellbahnplan")));

    // The two print buttons: the print dialog only while the symbol font is listed under its substitute.
    for (const char* n : {"SpeedButtonDrucken", "SpeedButtonDruckablageDrucken"}) {
        // Buttons missing from the toolbar are skipped.
        auto* b = ToolBar->findChild<QToolButton*>(QString::fromLatin1(n));
        if (!b) continue;
        // All earlier click connections are dropped first, so a click runs only the handler set
        // here and not an older one as well.
        disconnect(b, &QToolButton::clicked, nullptr, nullptr);
        if (std::string(n) == "SpeedButtonDrucken")
            connect(b, &QToolButton::clicked, this,
                    [this] { MenuItemFahrtDruckenClick(SymbolschriftErsatzname); });
        else
            connect(b, &QToolButton::clicked, this,
                    [this] { DruckablageDruckenClick(SymbolschriftErsatzname); });
    }

    // The toolbar buttons of the launches: pictures with the commands' hints.
    struct TKnopf {
        // Each entry gives the new button's object name, the name of the action it triggers, its
        // short label, its colour and its tooltip.
        const char* Name;
        const char* Aktion;
        const char* Kuerzel;
        QColor Farbe;
        const char* Hinweis;
    };
    const QColor blau(40, 90, 170), gruen(30, 130, 60), grau(90, 90, 90), rot(170, 40, 40);
    // A separator keeps the new launch buttons apart from the buttons already on the toolbar.
    ToolBar->addSeparator();
    for (const TKnopf& k :
         {TKnopf{"SpeedButtonNeueVerbindung", "MenuItemNeueVerbindung", "Neu", grau, "Neue Verbindung"},
          TKnopf{"SpeedButtonTarifEinzel", "MenuItemTarifEinzel", "€", gruen, "Tarifauskunft Einzelkarten"},
          TKnopf{"SpeedButtonTarifZeit", "MenuItemTarifZeit", "ZK", gruen,
                 "Tarifauskunft Zeit- und Schülerkarten"},
          TKnopf{"SpeedButtonStreckentarifierung", "MenuItemStreckentarifierung", "TP", gruen,
                 "Streckentarifierung"},
          TKnopf{"SpeedButtonEntfernungsstatistik", "MenuItemEntfernungsstatistik", "km", blau,
                 "Entfernungsstatistik"},
          TKnopf{"SpeedButtonLinienverlauf", "MenuItemLinienverlauf", "LV", blau, "Grafischer Linienverlauf"},
          TKnopf{"SpeedButtonVULinie", "MenuItemVULinie", "VU", blau,
                 "Verkehrsunternehmen der gewählten Linie"},
          TKnopf{"SpeedButtonICal", "ActionICal", "iCal", rot, "Als Termin (iCal) speichern"},
          TKnopf{"SpeedButtonAusstattung", "MenuItemAusstattung", "Au", grau, "Haltestellenausstattung"},
          TKnopf{"SpeedButtonZugangsplan", "MenuItemZugangsplan", "ZP", grau, "Zugangsplan"},
          TKnopf{"SpeedButtonAbfahrtsbereiche", "MenuItemHStAbfahrtsbereiche", "AB", grau,
                 "Abfahrtsbereiche"}}) {
        // The buttons hold no logic of their own: each one relies on the named action and its
        // handler from the bindings above.
        QAction* a = Aktion(k.Aktion);
        auto* b = new QToolButton(ToolBar);
        b->setObjectName(QString::fromLatin1(k.Name));
        b->setIcon(Kuerzelbild(AnsiZuQString(k.Kuerzel), k.Farbe));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setToolTip(AnsiZuQString(k.Hinweis));
        // A click triggers the action, so the button runs the same handler as the menu item.
        connect(b, &QToolButton::clicked, a, &QAction::trigger);
        // QAction::changed also fires when the action's enabled state changes. Through this
        // connection the button follows the enabling that DetailBefehleSetzen and the other
        // setters apply to the action.
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        // The current state is copied once, because changed only reports later changes.
        b->setEnabled(a->isEnabled());
        ToolBar->addWidget(b);
    }

    // Each change of the selected row recomputes which detail and stop commands apply.
    connect(ListBoxFahrt, &QListWidget::currentRowChanged, this, [this] { DetailBefehleSetzen(); });
}

// Returns 0 when there is no display journey or nothing is shown. Otherwise BefehlsPunkt derives
// the point from the chosen point and the current row. Every stop command passes this result to
// AnzeigeFahrt->Punkt and does nothing when that yields null.
int TFahrtenAusgabeForm::PunktDerBefehle() const {
    if (!AnzeigeFahrt || !GezeigteFahrt()) return 0;
    return BefehlsPunkt(*AnzeigeFahrt, ListBoxFahrt->GewaehlterPunkt(), ListBoxFahrt->currentRow());
}

// The clipboard text follows the same four view toggles (tariff, platforms, departure areas,
// bicycle hints) that the window shows.
TFahrtTextOptionen TFahrtenAusgabeForm::TextOptionen() const {
    TFahrtTextOptionen o;
    o.Tarif = MenuItemTarif->isChecked();
    o.Gleise = MenuItemGleise->isChecked();
    o.Abfahrtsbereiche = MenuItemAbfahrtsbereiche->isChecked();
    o.Fahrradhinweise = MenuItemFahrradHinweise->isChecked();
    return o;
}

// Mobility hints are printed when either the menu toggle is checked or the output is sorted by
// mobility, even with the toggle off.
TFahrtDruckOptionen TFahrtenAusgabeForm::DruckOptionen() const {
    TFahrtDruckOptionen o;
    o.MobHinweise = MenuItemMobHinweise->isChecked() || FAusgabe.MobilitaetsSortierung;
    o.Abfahrtsbereiche = MenuItemAbfahrtsbereiche->isChecked();
    o.Gleise = MenuItemGleise->isChecked();
    o.FahrradHinweise = MenuItemFahrradHinweise->isChecked();
    o.TarifHinweise = MenuItemTarif->isChecked();
    return o;
}

// Runs after every row change. Without a list widget or a display journey it leaves all states as
// they are.
void TFahrtenAusgabeForm::DetailBefehleSetzen() {
    if (!ListBoxFahrt || !AnzeigeFahrt) return;
    const bool liste = FAusgabe.Anzahl() > 0;
    const int gewaehlt = ListBoxFahrt->GewaehlterPunkt();
    const TFahrtPunkt* gewaehlterPunkt = AnzeigeFahrt->Punkt(gewaehlt);
    // Only a row that is itself an intermediate stop can be deleted.
    BefehlFreigeben(MenuItemZwischenhaltLoeschen,
                    gewaehlterPunkt && gewaehlterPunkt->Art == TFahrtPunkt::ArtZwischenhalt);
    // This mirrors the branches of ZwischenhaltestellenClick: a chosen point toggles its leg, and
    // a current row below 1 toggles all legs. For example, row 3 with no chosen point gives false,
    // so both commands are disabled. An empty list disables them in every case.
    const bool zwischen = liste && (gewaehlt > 0 || ListBoxFahrt->currentRow() < 1);
    BefehlFreigeben(MenuItemZwischenhaltestellen, zwischen);
    BefehlFreigeben(MenuItemVorletzteHaltestelle, zwischen);

    // The stop commands follow the point that the commands act on, not necessarily the raw
    // selection.
    HaltestellenBefehleSetzen(AnzeigeFahrt->Punkt(PunktDerBefehle()));
    BefehlFreigeben(ActionICal, GezeigteFahrt() != nullptr);
    // Showing the tray is only offered while a tray window exists.
    const bool ablage = Druckablage() != nullptr;
    BefehlFreigeben(MenuItemDruckablageAnzeigen, ablage);
    BefehlFreigeben(MenuItemFensterDruckablage, ablage);
}

void TFahrtenAusgabeForm::DruckerBeschreibungHolen() {
    // The hints of the print buttons name the printer. Its description is asked through the print
    // system's plugin, far slower than the rest of an update: only when the printer may have changed.
    FDruckerBeschreibung = EnhPrinter().Description();
    // The printer description is appended directly to the fixed text, with no separator added
    // here.
    SpeedButtonDrucken->setToolTip(AnsiZuQString("Angezeigte Fahrt drucken" + FDruckerBeschreibung));
    SpeedButtonDruckablageDrucken->setToolTip(AnsiZuQString("Druckablage drucken" + FDruckerBeschreibung));
}

void TFahrtenAusgabeForm::HaltestellenBefehleSetzen(const TFahrtPunkt* p) {
    const THaltestellen* hst = FAusgabe.Umgebung().Haltestellen;
    // The stop record is null when there is no point, no stop table, or the table does not know
    // the stop.
    const THaltestelle* h = p && hst ? hst->GetHaltestelle(p->HSt) : nullptr;
    // The stop's equipment: its name in the caption when the table lists the stop for the line.
    const bool ausstattung =
        p && HaltestellenAusstattungen && HaltestellenAusstattungen->IndexOfHStLinie(p->HSt, p->Linie) >= 0;
    // Without equipment data, or without a stop record, the caption is the template alone.
    // Otherwise the template is followed by a space and the cleaned stop name.
    MenuItemAusstattung->setText(
        AnsiZuQString(ausstattung && h ? FAusstattungVorlage + " " + HaltestellenNameBereinigen(h->Name, 1)
                                       : FAusstattungVorlage));
    BefehlFreigeben(MenuItemAusstattung, ausstattung);
    BefehlFreigeben(MenuItemVUAlle, p != nullptr);
    // Without a point the line shown in the caption is "?", and the command is disabled on the
    // next line.
    MenuItemVULinie->setText(AnsiZuQString(Ersetzt(FVULinieVorlage, p ? LinieOhneRichtung(p->Linie) : "?")));
    BefehlFreigeben(MenuItemVULinie, p != nullptr);
    // The access plan and the departure-area plan need both a non-empty plan entry in the stop
    // record and the station-plan window. The tunnel plan needs only its entry.
    BefehlFreigeben(MenuItemZugangsplan, h && !h->Zugangsplan.empty() && StationsplanFensterVorhanden());
    BefehlFreigeben(MenuItemTunnelplan, h && !h->Tunnelplan.empty());
    BefehlFreigeben(MenuItemHStAbfahrtsbereiche,
                    h && !h->AbfahrtsbereichePlan.empty() && StationsplanFensterVorhanden());
    UmgebungsplanBefehleSetzen(p, hst);
}

// The surroundings map: the provider's host in the captions.
void TFahrtenAusgabeForm::UmgebungsplanBefehleSetzen(const TFahrtPunkt* p, const THaltestellen* hst) {
    // The captions name the map provider whenever one is configured, even when the current point
    // has no map. The commands themselves are enabled only when a map exists for the point.
    const TStadtplanEinstellungen* stadtplan = HStWahlUmgebung.Stadtplan;
    const bool anbieter = stadtplan && !stadtplan->Adresse.empty();
    const std::string wert =
        anbieter ? "Link zu " + stadtplan->HostName() : std::string("kein Anbieter gewählt");
    const bool karte = anbieter && p && hst && HatUmgebungsplan(p->HSt, p->VMittel, *hst, *stadtplan);
    MenuItemUmgebungsplan->setText(AnsiZuQString(Ersetzt(FUmgebungsplanVorlage, wert)));
    // With a provider the button shows the fixed word "Umgebungsplan". Without one it shows the
    // reason text instead.
    SpeedButtonUmgebungsplan->setText(AnsiZuQString(anbieter ? std::string("Umgebungsplan") : wert));
    SpeedButtonUmgebungsplan->setToolTip(AnsiZuQString(Ersetzt(FUmgebungsplanHinweisVorlage, wert)));
    // Opening the map and copying its link have the same condition, because both need the stop's
    // map address.
    BefehlFreigeben(MenuItemUmgebungsplan, karte);
    BefehlFreigeben(MenuItemLinkKopieren, karte);
}

// ---- the kept list ----

void TFahrtenAusgabeForm::InEwigeListeClick() {
    // The window is refreshed only when copying into the kept list reports success.
    if (!FAusgabe.InEwigeListeKopieren()) return;
    Aktualisieren();
}

void TFahrtenAusgabeForm::LoeschenClick() {
    // Nothing happens for an empty list or when the user declines the question.
    if (FAusgabe.Anzahl() == 0 || !FAusgabe.LoeschenFragen()) return;
    FAusgabe.AktuelleEntfernen();
    // After removal the list's new current journey is shown before the commands are refreshed.
    FahrtZeigen(FAusgabe.AktFahrt);
    Aktualisieren();
}

// ---- the clipboard ----

// The shown journey as text on the clipboard; false (after the message) when it has no text.
bool TFahrtenAusgabeForm::GezeigteFahrtKopieren() {
    const TFahrt* f = GezeigteFahrt();
    // Both a missing journey and a text generator that returns no lines lead to the same error
    // message.
    const std::vector<std::string> zeilen = f ? FahrtAlsText(ListBoxFahrt->Daten(), *f, ListBoxFahrt->Codes(),
                                                             TextOptionen(), FAusgabe.Umgebung())
                                              : std::vector<std::string>();
    if (zeilen.empty()) {
        MyMessageDlg("Die Erstellung der Verbindung im Textformat ist fehlgeschlagen.", mdFehler, Knopf(mbOK),
                     0);
        return false;
    }
    // Joins the lines into one text and puts it on the clipboard.
    CopyTextToClipboard(FahrtTextZusammenfuegen(zeilen));
    return true;
}

void TFahrtenAusgabeForm::MenuItemKopierenClick() {
    if (!GezeigteFahrtKopieren()) return;
    // Without basic settings the long message is shown every time, and the checkbox choice is not
    // stored.
    TGrundEinstellungen* grund = ::GrundEinstellungen;
    if (!grund || grund->FAusgabeLangeKopierenMeldung) {
        TMyMessageDlgInfo info;
        info.CheckBoxCaption = "&Diese ausführliche Meldung künftig nicht mehr zeigen";
        MyMessageDlg(
            "Die angezeigte Verbindung wurde als Text in die Zwischenablage kopiert und kann jetzt "
            "in anderen Anwendungen mit dem Standardbefehl #BBBEinfügen#bbb (i. d. R. im Menü "
            "#BBBBearbeiten#bbb) in ein Dokument oder eine E-Mail eingefügt werden.",
            mdInformation, Knopf(mbOK), 0, &info);
        // The flag stores the inverse of the checkbox. Ticking "do not show" turns it off, so
        // later copies get only the short note.
        if (grund) grund->FAusgabeLangeKopierenMeldung = !info.CheckBoxChecked;
    } else {
        KurzMeldungDreiSekunden(this, "Die angezeigte Verbindung wurde in die Zwischenablage kopiert.");
    }
}

void TFahrtenAusgabeForm::MenuItemAusschneidenClick() {
    // The journey is removed only after it has been copied and the user has answered Yes. A failed
    // copy ends the command before the question is asked.
    if (!GezeigteFahrtKopieren()) return;
    const int antwort = MyMessageDlg(
        "Die angezeigte Verbindung wurde als Text in die Zwischenablage kopiert und kann jetzt in "
        "anderen "
        "Anwendungen mit dem Standardbefehl #BBBEinfügen#bbb (i. d. R. im Menü #BBBBearbeiten#bbb) in ein "
        "Dokument "
        "oder eine E-Mail eingefügt werden.\r\rSoll diese Verbindung jetzt aus der Liste \"" +
            FAusgabe.Listenname + "\" entfernt werden?",
        mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0);
    if (antwort != mrYes) return;
    // Unlike LoeschenClick, this removal asks no further question, because the dialog above
    // already served as the confirmation.
    FAusgabe.AktuelleEntfernen();
    FahrtZeigen(FAusgabe.AktFahrt);
    Aktualisieren();
}

void TFahrtenAusgabeForm::ActionInZwischenablageTelviraExecute() {
    // This works on the list's current journey from FAusgabe rather than on GezeigteFahrt. With no
    // current journey the command does nothing.
    const TFahrt* f = FAusgabe.Aktuelle();
    if (!f) return;
    try {
        FahrtDatensatzKopieren(*f, FAusgabe.Umgebung());
    } catch (const std::exception& e) {
        // Any std::exception from building the record is reported, and the success note is
        // skipped.
        MyMessageDlg(std::string("Fehler beim Kopieren der Fahrtdaten in die Zwischenablage: \r") + e.what(),
                     mdFehler, Knopf(mbOK), 0);
        return;
    }
    TGrundEinstellungen* grund = ::GrundEinstellungen;
    if (!grund || grund->FAusgabeLangeKopierenTelviraMeldung) {
        TMyMessageDlgInfo info;
        info.CheckBoxCaption = "&Diese ausführliche Meldung künftig nicht mehr zeigen";
        MyMessageDlg(
            "Die Daten der angezeigten Verbindung wurden in der Form Variable=Wert in die "
            "Zwischenablage kopiert und können jetzt in geeigneten Anwendungen eingefügt und "
            "verarbeitet werden.",
            mdInformation, Knopf(mbOK), 0, &info);
        // As with the text copy, the setting holds the inverse of the checkbox. This command has
        // its own setting, so each message can be hidden on its own.
        if (grund) grund->FAusgabeLangeKopierenTelviraMeldung = !info.CheckBoxChecked;
    } else {
        KurzMeldungDreiSekunden(
            this, "Die angezeigte Verbindung wurde als Datensatz in die Zwischenablage kopiert.");
    }
}

// ---- collections and printing ----

void TFahrtenAusgabeForm::SammlungInDruckablageClick() {
    // Without a collection only the refresh at the end runs.
    std::unique_ptr<TFahrtenSammlung> sammlung = FAusgabe.Sammlung(false);
    if (sammlung) {
        TFahrtensammlungDaten daten;
        TGrundEinstellungen* grund = ::GrundEinstellungen;
        // The dialog starts from the stored choice. When there are no settings it starts with
        // departure times off.
        daten.MitAbfahrtszeiten = grund && grund->FAusgabeFrtSmlMitAbfahrtszeiten;
        // When the options dialog is cancelled, nothing is stored and nothing is added to the
        // tray.
        if (FahrtensammlungOptionenAbfragen(daten, this)) {
            if (grund) grund->FAusgabeFrtSmlMitAbfahrtszeiten = daten.MitAbfahrtszeiten;
            sammlung->MitAbfahrtszeiten = daten.MitAbfahrtszeiten;
            TDruckboxForm* tray = Druckablage();
            // Ownership moves to the tray only when a tray exists and agrees to take objects.
            // Otherwise the collection is destroyed at the end of this block.
            if (tray && tray->GedruckteObjekteAbfragen())
                tray->ObjektHinzufuegen("Fahrtensammlung", 1, std::move(sammlung), "Fahrtensammlung");
        }
    }
    // The refresh runs on every path, including the cancelled ones.
    Aktualisieren();
}

void TFahrtenAusgabeForm::SammlungDruckenClick() {
    // The collection is printed at once with the print dialog. The printer description is re-read
    // afterwards, because the dialog may have switched printers.
    std::unique_ptr<TFahrtenSammlung> sammlung = FAusgabe.Sammlung(false);
    TDruckboxForm* tray = Druckablage();
    if (sammlung && tray) tray->EinzelobjektDrucken(std::move(sammlung), true, "Fahrtensammlung");
    DruckerBeschreibungHolen();
    Aktualisieren();
}

void TFahrtenAusgabeForm::MenuItemFahrtDruckenClick(bool mitDruckdialog) {
    // The copy is built with the current print toggles and handed to the tray, which takes
    // ownership. Without a tray the copy is destroyed here.
    std::unique_ptr<TFahrt> kopie = FAusgabe.DruckKopie(DruckOptionen());
    TDruckboxForm* tray = Druckablage();
    if (kopie && tray) tray->EinzelobjektDrucken(std::move(kopie), mitDruckdialog);
    DruckerBeschreibungHolen();
    Aktualisieren();
}

void TFahrtenAusgabeForm::MenuItemInDruckboxClick() {
    std::unique_ptr<TFahrt> kopie = FAusgabe.DruckKopie(DruckOptionen());
    TDruckboxForm* tray = Druckablage();
    if (kopie && tray && tray->GedruckteObjekteAbfragen()) {
        // The time format of the tray entry follows the DIN 5008 setting. It is off when there are
        // no settings.
        const bool din = ::GrundEinstellungen && ::GrundEinstellungen->UhrzeitNachDIN5008;
        // The entry text is taken from the copy before the copy is moved into the tray. After the
        // move, kopie no longer holds the journey.
        const std::string eintrag =
            TFahrtenAusgabe::DruckablageText(*kopie, FAusgabe.Umgebung().Haltestellen, din);
        tray->ObjektHinzufuegen("Fahrt", 1, std::move(kopie), eintrag);
    }
    Aktualisieren();
}

void TFahrtenAusgabeForm::DruckablageDruckenClick(bool mitDruckdialog) {
    // Without a tray nothing is printed, but the description and the command states are still
    // refreshed.
    if (TDruckboxForm* tray = Druckablage()) tray->Drucken(mitDruckdialog);
    DruckerBeschreibungHolen();
    Aktualisieren();
}

void TFahrtenAusgabeForm::DruckablageAnzeigenClick() {
    TDruckboxForm* tray = Druckablage();
    if (!tray) return;
    // A minimised tray is restored first; show, raise and activate then bring it to the front in
    // that order.
    if (tray->isMinimized()) tray->showNormal();
    tray->show();
    tray->raise();
    tray->activateWindow();
}

void TFahrtenAusgabeForm::DruckerEinrichtenClick() {
    // The set-up chooses printer and options; a file chosen here is not kept as the target of later
    // prints without a dialog (those go to the printer, never silently into an earlier file).
    const TDruckzielWahren ziel(EnhPrinter());
    // The guard made above lives until the end of this method. That covers both the modal set-up
    // and the re-reading of the description.
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Drucken;
    anfrage.Titel = "Druckereinrichtung";
    anfrage.Daten = EnhPrinter().Printer;
    ModalAusfuehren(anfrage);
    DruckerBeschreibungHolen();
    Aktualisieren();
}

// ---- the calendar entry ----

void TFahrtenAusgabeForm::ActionSpeichernAlsICalExecute() {
    // The calendar entry needs a shown journey; without one the command does nothing.
    const TFahrt* f = GezeigteFahrt();
    if (!f) return;
    const TDetailDaten& detail = ListBoxFahrt->Daten();
    const THaltestellen* hst = FAusgabe.Umgebung().Haltestellen;
    // Start and destination names come from the detail rows. They feed the default data, the file
    // name and the mail.
    const std::string start = ICalStartName(detail, hst);
    const std::string ziel = ICalZielName(detail, hst);
    TICalExportDaten daten;
    TDesktopEinstellungen* desktop = ::DesktopEinstellungen;
    // With desktop settings the export data is filled from them, the names and the journey's date.
    // Without them, only a file name built from "start_ziel" is set.
    if (desktop) {
        ICalExportDatenFuellen(daten, *desktop, start, ziel, f->FahrtDaten.VDatum);
    } else {
        daten.Dateiname = ICalDateiname(start + "_" + ziel);
    }
    // Cancelling the options dialog ends the command before anything is written.
    if (!ICalExportOptionenAbfragen(this, daten)) return;
    const std::string pfad = ICalTerminSpeichern(daten, detail, *f, ListBoxFahrt->Codes(),
                                                 MenuItemTarif->isChecked(), desktop, FAusgabe.Umgebung());
    // An empty path ends the command with no further note.
    if (pfad.empty()) return;
    // After saving, the chosen action decides what follows: the file is opened, sent by mail, or,
    // for any other action, only reported as saved.
    switch (daten.ICalAktion) {
        case TICalExportDaten::AktionAusfuehren:
            OeffnenMitMeldung(pfad, "Die Datei");
            break;
        case TICalExportDaten::AktionVersenden:
            ICalMailSenden(daten, pfad, start, ziel, f->FahrtDaten.VDatum);
            break;
        default:
            KurzMeldungDreiSekundenMitNachrichten(this,
                                                  "Datei " + OeffnenZielText(pfad) + " wurde gespeichert.");
    }
}

// ---- the windows of other subsystems ----

void TFahrtenAusgabeForm::TarifEinzelClick() {
    const TTarifFensterDienste& d = TarifFensterDienste();
    // Without a shown journey the tariff form still opens, with default input instead of the
    // journey's data.
    if (!d.TarifFormOffnen) return;
    d.TarifFormOffnen(this, GezeigteFahrt() ? TarifEingabeAusAnzeige(*AnzeigeFahrt) : TTarifEingabeDaten());
}

void TFahrtenAusgabeForm::TarifZeitClick() {
    const TTarifFensterDienste& d = TarifFensterDienste();
    if (!d.ZeitkartenDialogZeigen || !GezeigteFahrt()) return;
    // The time-ticket dialog receives both the time tariff data and the pupil tariff data of the
    // display journey.
    d.ZeitkartenDialogZeigen(this, AnzeigeFahrt->Tarifdaten.ZeitTarifDaten,
                             AnzeigeFahrt->Tarifdaten.SchulerTarifDaten);
}

void TFahrtenAusgabeForm::StreckentarifierungClick() {
    const TTarifFensterDienste& d = TarifFensterDienste();
    if (!d.TarifpunkteFormZeigen || !GezeigteFahrt()) return;
    TTarifPunkte punkte;
    // Tariff determination fills the point list; this is the only input for the form.
    AnzeigeFahrt->TarifErmitteln(this, false, &punkte);
    // An empty list is reported instead of opening an empty form.
    if (punkte.Count() == 0) {
        MyMessageDlg("Für diese Verbindung sind keine Tarifpunkte verfügbar.", mdInformation, Knopf(mbOK), 0);
        return;
    }
    // Columns are aligned before the list is handed to the form.
    punkte.SpaltenAusrichten();
    d.TarifpunkteFormZeigen(this, punkte);
}

void TFahrtenAusgabeForm::EntfernungsstatistikClick() {
    const TTarifFensterDienste& d = TarifFensterDienste();
    const TFahrt* f = GezeigteFahrt();
    if (!d.EntfernungsstatistikZeigen || !f) return;
    // The lines are those of the travel-time row, filled anew here in case the row was not painted yet.
    FahrzeitzeileText(ListBoxFahrt->Daten(), *f, ListBoxFahrt->Distanzinfo);
    // The form receives the distance information that was just rebuilt.
    d.EntfernungsstatistikZeigen(this, ListBoxFahrt->Distanzinfo);
}

void TFahrtenAusgabeForm::LinienverlaufClick() {
    const TLinienausgabeDienste& d = LinienausgabeDienste();
    const TFahrt* f = GezeigteFahrt();
    if (!d.LinienskizzenFormZeigen || !f) return;
    // The sketch order is built from the display journey, the stop table, the extended environment
    // and the basic settings, which may be absent.
    d.LinienskizzenFormZeigen(
        this, LinienskizzenAuftragBilden(*AnzeigeFahrt, FAusgabe.Umgebung().Haltestellen,
                                         FAusgabe.Umgebung().Erweitert, ::GrundEinstellungen));
}

void TFahrtenAusgabeForm::VerkehrsunternehmenAlleClick() {
    const TTarifFensterDienste& d = TarifFensterDienste();
    if (!d.VerkehrsunternehmenInfoZeigen) return;
    std::vector<std::string> linien;
    for (int i = 1; i <= AnzeigeFahrt->Anzahl(); ++i) {
        const TFahrtPunkt* p = AnzeigeFahrt->Punkt(i);
        const std::string linie = p ? LinieOhneRichtung(p->Linie) : std::string();
        if (!linie.empty() && std::find(linien.begin(), linien.end(), linie) == linien.end())
            linien.push_back(linie);
    }
    // Points without a line add nothing, so a journey made only of such points leads to this
    // message.
    if (linien.empty()) {
        MyMessageDlg(
            "Es sind keine Linien vorhanden, für die die Verkehrsunternehmen gezeigt werden könnten.",
            mdFehler, Knopf(mbOK), 0);
        return;
    }
    d.VerkehrsunternehmenInfoZeigen(this, linien);
}

void TFahrtenAusgabeForm::VerkehrsunternehmenLinieClick() {
    const TTarifFensterDienste& d = TarifFensterDienste();
    if (!d.VerkehrsunternehmenInfoZeigen) return;
    // Only the line of the point the commands act on is shown, again without its direction.
    const TFahrtPunkt* p = AnzeigeFahrt->Punkt(PunktDerBefehle());
    if (!p) {
        MyMessageDlg("Es ist keine Linie ausgewählt, für die die Verkehrsunternehmen gezeigt werden könnten.",
                     mdFehler, Knopf(mbOK), 0);
        return;
    }
    d.VerkehrsunternehmenInfoZeigen(this, {LinieOhneRichtung(p->Linie)});
}

void TFahrtenAusgabeForm::SchnellbahnplanClick() {
    const TLinienausgabeDienste& d = LinienausgabeDienste();
    // Function number 1 is passed only when the display service is registered; otherwise the click
    // does nothing.
    if (d.InfoGrafikZeigen) d.InfoGrafikZeigen(SchnellbahnplanFunktion);
}

void TFahrtenAusgabeForm::TraveltainerClick() {
    const TFahrtPunkt* p = AnzeigeFahrt->Punkt(PunktDerBefehle());
    const TFahrt* f = GezeigteFahrt();
    // The checks run in order: a point and a journey, then the point's train number, then the key,
    // then the confirmation for a later date. Only after all of them is the address built.
    if (!p || !f) {
        MyMessageDlg("Es ist keine Fahrt ausgewählt, die im Traveltainer gezeigt werden könnte.", mdFehler,
                     Knopf(mbOK), 0);
        return;
    }
    if (p->FahrtAttribute.Zug.empty()) {
        MyMessageDlg("Die markierte Fahrt hat keine Fahrtnummer.", mdFehler, Knopf(mbOK), 0);
        return;
    }
    const std::string schluessel =
        ::ErweiterteEinstellungen ? ::ErweiterteEinstellungen->TraveltainerKey : std::string();
    if (schluessel.empty()) {
        MyMessageDlg(
            "Es ist #BBBkein Key#bbb für die MD5-Hash-Berechnung vorhanden. Geben Sie Ihren Traveltainer-Key "
            "in den Einstellungen ein.\r\rEinen solchen Key besitzen in der Regel nur Mitarbeiter von "
            "Verkehrsunternehmen. Er wird benötigt für den Zugriff auf die Traveltainer-Webseite. Der "
            "Traveltainer ist ein Online-Dienst zur Standortbestimmung von Fahrzeugen.",
            mdFehler, Knopf(mbOK), 0);
        return;
    }
    const TDateTime datum = f->FahrtDaten.VDatum;
    // std::floor drops the fractional part of both values, so only the whole-number parts are
    // compared. For example, 10.75 against 10.2 gives 10 and 10, which is not in the future; 11.1
    // against 10.9 asks.
    if (std::floor(datum) > std::floor(JetztDatumZeit()) &&
        MyMessageDlg("Die Fahrt liegt in der Zukunft. Soll der Traveltainer trotzdem gestartet werden?",
                     mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return;
    try {
        const std::string url = TraveltainerFahrtUrl(p->LinieWahr, p->FahrtAttribute.Zug, datum, schluessel);
        // Without basic settings the browser call gets this local flag, so whatever it writes
        // there is dropped.
        bool ungenutzt = true;
        UrlImBrowserOeffnen(url,
                            ::GrundEinstellungen ? ::GrundEinstellungen->TraveltainerMeldung : ungenutzt);
    } catch (const std::exception& e) {
        MyMessageDlg(std::string("Fehler beim Aufruf des Traveltainers:\r\r") + e.what(), mdFehler,
                     Knopf(mbOK), 0);
    }
}

// ---- the stop ----

void TFahrtenAusgabeForm::AusstattungClick() {
    // Like the other stop commands, this does nothing when there is no point for the commands.
    if (const TFahrtPunkt* p = AnzeigeFahrt->Punkt(PunktDerBefehle()))
        HStAusstattungZeigen(p->HSt, p->Linie, this);
}

void TFahrtenAusgabeForm::ZugangsplanClick() {
    if (const TFahrtPunkt* p = AnzeigeFahrt->Punkt(PunktDerBefehle()))
        ZugangsplanZeigen(p->HSt, HStDatenOrdner());
}

void TFahrtenAusgabeForm::AbfahrtsbereichePlanClick() {
    if (const TFahrtPunkt* p = AnzeigeFahrt->Punkt(PunktDerBefehle()))
        AbfahrtsbereichePlanZeigen(p->HSt, HStDatenOrdner());
}

void TFahrtenAusgabeForm::TunnelplanClick() {
    const TFahrtPunkt* p = AnzeigeFahrt->Punkt(PunktDerBefehle());
    const THaltestellen* hst = FAusgabe.Umgebung().Haltestellen;
    if (!p || !hst) return;
    bool ungenutzt = false;
    // Without desktop settings, the PDF hint's "do not show again" choice goes into a local flag
    // and is lost after the call.
    bool& nichtMehrZeigen =
        ::DesktopEinstellungen ? ::DesktopEinstellungen->TunnelAcrReadNichtMehrZeigen : ungenutzt;
    // The callback lets the plan display show the PDF hint with this window as parent, passing the
    // flag through by reference.
    TunnelplanZeigen(p->HSt, *hst, HStDatenOrdner(), nichtMehrZeigen,
                     [this](bool& flag) { return PDFHinweisZeigen(flag, this); });
}

void TFahrtenAusgabeForm::UmgebungsplanClick() {
    const TFahrtPunkt* p = AnzeigeFahrt->Punkt(PunktDerBefehle());
    const THaltestellen* hst = FAusgabe.Umgebung().Haltestellen;
    // The map needs a point, the stop table and map settings. If any of them is missing, the click
    // does nothing.
    if (p && hst && HStWahlUmgebung.Stadtplan)
        UmgebungsplanZeigen(p->HSt, p->VMittel, *hst, *HStWahlUmgebung.Stadtplan);
}

void TFahrtenAusgabeForm::LinkKopierenClick() {
    const TFahrtPunkt* p = AnzeigeFahrt->Punkt(PunktDerBefehle());
    const THaltestellen* hst = FAusgabe.Umgebung().Haltestellen;
    if (!p || !hst || !HStWahlUmgebung.Stadtplan) return;
    const std::string url = UmgebungsplanURL(p->HSt, p->VMittel, *hst, *HStWahlUmgebung.Stadtplan);
    // When no address can be built, nothing is copied and no note is shown.
    if (url.empty()) return;
    CopyTextToClipboard(url);
    KurzMeldungDreiSekunden(this, "Der Link zum Umgebungsplan wurde in die Zwischenablage kopiert.");
}

// ---- intermediate stops ----

void TFahrtenAusgabeForm::ZwischenhalteGeaendert(int zeile) {
    // The detail rows are rebuilt first. The old row is restored only if it still exists, because
    // the row count may have shrunk.
    DetailzeilenBilden();
    if (zeile >= 0 && zeile < ListBoxFahrt->count()) ListBoxFahrt->setCurrentRow(zeile);
    // FAngezeigt is a zero-based index into the current journeys. Outside 0 to Anzahl minus 1 no
    // stored journey is updated.
    TFahrt* f = FAngezeigt >= 0 && FAngezeigt < FAusgabe.Anzahl()
                    ? FAusgabe.FahrtenAktuell->GetItem(FAngezeigt)
                    : nullptr;
    // Of the stored journey's flags, only the locked and collection bits survive; every other flag
    // is cleared.
    if (f) f->FahrtDaten.Flags &= FahrtFlagGesperrt | FahrtFlagSammlung;
    // The refresh runs before the intermediate stops are written back into the stored journey, and
    // before the kept list is told of the change.
    Aktualisieren();
    if (f) AnzeigeFahrt->ZwischenhalteZurueckschreiben(*f);
    // The kept list is told of the change only while it is active.
    if (FAusgabe.EwigeListeAktiv) FAusgabe.EwigeListeGeaendert();
}

void TFahrtenAusgabeForm::ZwischenhaltestellenClick(int modus) {
    if (!GezeigteFahrt()) return;
    const int zeile = ListBoxFahrt->currentRow();
    const int punkt = ListBoxFahrt->GewaehlterPunkt();
    TAnzeigeFahrt& a = *AnzeigeFahrt;
    // A chosen point toggles its own leg: existing intermediate stops are removed, and missing
    // ones are inserted in the requested mode.
    if (punkt > 0) {
        if (a.HatZwischenhalte(punkt))
            a.ZwischenhalteEntfernen(punkt);
        else
            a.ZwischenhalteEinfugen(punkt, modus);
    } else if (zeile < 1) {
        // No point chosen: every leg loses its intermediate stops, or when none shows any, every leg gets
        // them.
        bool entfernt = false;
        // Only start points carry a leg's intermediate stops, so other points are skipped.
        for (int i = 1; i <= a.Anzahl(); ++i) {
            const TFahrtPunkt* p = a.Punkt(i);
            if (p && p->Art == TFahrtPunkt::ArtStart && a.HatZwischenhalte(i)) {
                a.ZwischenhalteEntfernen(i);
                entfernt = true;
            }
        }
        // Inserting happens only when no leg had intermediate stops to remove. One click therefore
        // either clears all legs or fills all legs, never a mix.
        if (!entfernt)
            for (int i = a.Anzahl(); i >= 1; --i) {
                const TFahrtPunkt* p = a.Punkt(i);
                if (p && p->Art == TFahrtPunkt::ArtStart) a.ZwischenhalteEinfugen(i, modus);
            }
    }
    // With a current row of 1 or more and no chosen point, nothing is toggled, but the rows are
    // still rebuilt and the selection restored.
    ZwischenhalteGeaendert(zeile);
}

void TFahrtenAusgabeForm::ZwischenhaltLoeschenClick() {
    if (!GezeigteFahrt()) return;
    const int zeile = ListBoxFahrt->currentRow();
    const int punkt = ListBoxFahrt->GewaehlterPunkt();
    const TFahrtPunkt* p = AnzeigeFahrt->Punkt(punkt);
    // Only an intermediate stop is deleted. For any other point the rows are just rebuilt.
    if (p && p->Art == TFahrtPunkt::ArtZwischenhalt) AnzeigeFahrt->ZwischenhaltLoschen(punkt);
    ZwischenhalteGeaendert(zeile);
}

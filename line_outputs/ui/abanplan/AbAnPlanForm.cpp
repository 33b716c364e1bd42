/*
 * Shows a built departure or arrival plan as a grid, with a header row followed by one row per
 * plan entry, and can animate it against the clock. PlanAnzeigen takes ownership of the plan and
 * builds a TAbAnPlanAnimation over it. It then sizes the grid and sets the title, the traffic-day
 * label and which legend commands are enabled. While real time is on, TimerLampen ticks once a
 * second, and the animation calls back to show the clock, switch to late trips, scroll, and
 * repaint the two time cells of one entry. Every command is offered both as a menu action and as a
 * tool button bound to the same handler, and their checked states are kept in step. The colour and
 * real-time choices are read from and saved to the editor settings; the window's bounds go to the
 * desktop settings.
 */
#include "line_outputs/ui/abanplan/AbAnPlanForm.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/DruckzielWahren.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FensterDienste.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/MyDrawGrid.h"
#include "foundation/ui/SeitenansichtForm.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "line_outputs/bedienung/HStBedienungshaufigkeiten.h"
#include "line_outputs/bedienung/HStBedienungshaufigkeitenAusdruck.h"
#include "line_outputs/ui/abanplan/AbAnPlanFensterAnmelden.h"
#include "line_outputs/ui/abanplan/BedienungshaufigkeitenDialog.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/module/HStBedienungshaufigkeitenEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/start/Programmwerte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// The pause between the single-row steps of scrolling to the current time.
constexpr int AbAnPlanRollPause = 15;
// Rows further than this are reached in one jump.
constexpr int AbAnPlanRollSprung = 40;

// When no basic settings are loaded, times are not written in the DIN 5008 form.
bool AbAnPlanDIN5008() { return GrundEinstellungen && GrundEinstellungen->UhrzeitNachDIN5008; }

// The canvas font of a cell: the grid's font, bold or not, in the colour.
void AbAnPlanZellSchrift(TCanvas& canvas, const QFont& schrift, bool fett, TFarbe farbe) {
    canvas.Font.Name = QStringZuAnsi(schrift.family());
    // A font sized in pixels reports a point size of -1, so it falls back to 9 point here.
    canvas.Font.SetSize(static_cast<int>(std::lround(schrift.pointSizeF() > 0 ? schrift.pointSizeF() : 9)));
    canvas.Font.Style = fett ? fsBold : 0;
    canvas.Font.Color = farbe;
    // A clear brush keeps the text from painting a background over the cell fill that
    // DrawGridPlanDrawCell has already painted.
    canvas.Brush = TBrush{clWhite, bsClear};
}

}  // namespace

TAbAnPlanForm::TAbAnPlanForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("AbAnPlanForm"));
    // The window deletes itself when closed; the destructor then saves the view choices and the
    // window bounds.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AnsiZuQString("Ankunft-/Abfahrtplan - Quorada"));
    const QIcon symbol = LoadIconByName("QDANABPLANICON");
    if (!symbol.isNull()) setWindowIcon(symbol);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    PanelSymbole = Benannt(new QWidget(this), "PanelSymbole");
    auto* leiste = new QHBoxLayout(PanelSymbole);
    leiste->setContentsMargins(2, 2, 2, 2);
    leiste->setSpacing(2);
    // The buttons take no focus, so keyboard focus and the arrow keys stay on the grid.
    auto knopf = [this, leiste](const char* name, const char* text, const char* hinweis) {
        auto* k = Benannt(new QToolButton(PanelSymbole), name);
        k->setText(AnsiZuQString(text));
        if (hinweis) k->setToolTip(AnsiZuQString(hinweis));
        k->setFocusPolicy(Qt::NoFocus);
        leiste->addWidget(k);
        return k;
    };
    SpeedButtonEchtzeit = knopf("SpeedButtonEchtzeit", "Echtzeit", "Echtzeit-Animation");
    SpeedButtonEchtzeit->setCheckable(true);
    SpeedButtonFruheFahrten = knopf("SpeedButtonFruheFahrten", "0-3", "Frühe Fahrten animieren");
    SpeedButtonSpateFahrten = knopf("SpeedButtonSpateFahrten", "24-27", "Späte Fahrten animieren");
    SpeedButtonFruheFahrten->setCheckable(true);
    SpeedButtonSpateFahrten->setCheckable(true);
    SpeedButtonFruheFahrten->setChecked(true);
    leiste->addSpacing(6);
    SpeedButtonFarbig = knopf("SpeedButtonFarbig", "Farbig", "Darstellung farbig");
    SpeedButtonFarbig->setCheckable(true);
    leiste->addSpacing(6);
    SpeedButtonAnkunftplanDrucken = knopf("SpeedButtonAnkunftplanDrucken", "An drucken", nullptr);
    SpeedButtonAbfahrtplanDrucken = knopf("SpeedButtonAbfahrtplanDrucken", "Ab drucken", nullptr);
    leiste->addSpacing(6);
    SpeedButtonBedienHaufigkeit =
        knopf("SpeedButtonBedienHaufigkeit", "Häufigkeit", "Bedienungshäufigkeit nach Zeitintervallen");
    leiste->addSpacing(6);
    SpeedButtonHpLegende = knopf("SpeedButtonHpLegende", "Hp", "Abweichende Haltepunkte");
    SpeedButtonFNLegende = knopf("SpeedButtonFNLegende", "FN", "Fußnotenerklärung");
    leiste->addSpacing(6);
    LabelVTag = Benannt(new QLabel(AnsiZuQString("VTag"), PanelSymbole), "LabelVTag");
    LabelVTag->setAlignment(Qt::AlignCenter);
    LabelVTag->setAutoFillBackground(true);
    LabelVTag->setMinimumWidth(60);
    LabelVTag->setContentsMargins(4, 0, 4, 0);
    leiste->addWidget(LabelVTag);
    leiste->addStretch();
    PanelUhrzeit = Benannt(new QLabel(PanelSymbole), "PanelUhrzeit");
    PanelUhrzeit->setToolTip(AnsiZuQString("Aktuelle Uhrzeit"));
    PanelUhrzeit->setFrameShape(QFrame::Panel);
    PanelUhrzeit->setFrameShadow(QFrame::Sunken);
    PanelUhrzeit->setAlignment(Qt::AlignCenter);
    PanelUhrzeit->setMinimumWidth(60);
    QFont uhrSchrift = PanelUhrzeit->font();
    uhrSchrift.setBold(true);
    PanelUhrzeit->setFont(uhrSchrift);
    // The clock panel stays hidden until EchtzeitSetzen turns real time on.
    PanelUhrzeit->hide();
    leiste->addWidget(PanelUhrzeit);
    spalte->addWidget(PanelSymbole);

    DrawGridPlan = Benannt(new TMyDrawGrid(this), "DrawGridPlan");
    DrawGridPlan->SetFixedCols(0);
    DrawGridPlan->SetFixedRows(1);
    DrawGridPlan->SetRowCount(2);
    DrawGridPlan->ColSizing = false;
    // The columns' widths are made for a small font.
    QFont rasterSchrift = DrawGridPlan->font();
    rasterSchrift.setPointSizeF(8);
    DrawGridPlan->setFont(rasterSchrift);
    DrawGridPlan->SetGridLines(true, true, true, true);
    // Every cell, the header row included, is painted by DrawGridPlanDrawCell.
    DrawGridPlan->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, int z) {
        DrawGridPlanDrawCell(p, c, r, rect, z);
    };
    connect(DrawGridPlan, &TMyDrawGrid::Click, this, &TAbAnPlanForm::DrawGridPlanClick);
    spalte->addWidget(DrawGridPlan, 1);
    StatusBar1 = Benannt(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    spalte->addWidget(StatusBar1);

    TimerLampen = Benannt(new QTimer(this), "TimerLampen");
    // One tick per second drives the clock display and the lamps of the animation.
    TimerLampen->setInterval(1000);
    connect(TimerLampen, &QTimer::timeout, this, &TAbAnPlanForm::TimerLampenTimer);

    PopupMenuAbAnPlan = Benannt(new QMenu(this), "PopupMenuAbAnPlan");
    QMenu* m = PopupMenuAbAnPlan;
    PopupItemEchtzeit = MenueAktion(this, m, "PopupItemEchtzeit", "&Echtzeit-Animation");
    PopupItemEchtzeit->setCheckable(true);
    PopupItemFruheFahrten = MenueAktion(this, m, "PopupItemFruheFahrten", "F&rühe Fahrten animieren (0 bis 3 Uhr)");
    PopupItemSpateFahrten = MenueAktion(this, m, "PopupItemSpateFahrten", "&Späte Fahrten animieren (24 bis 27 Uhr)");
    PopupItemFruheFahrten->setCheckable(true);
    PopupItemSpateFahrten->setCheckable(true);
    PopupItemSpateFahrten->setChecked(true);
    m->addSeparator();
    PopupItemFarbig = MenueAktion(this, m, "PopupItemFarbig", "D&arstellung farbig");
    PopupItemFarbig->setCheckable(true);
    m->addSeparator();
    PopupItemAbfahrtplanDrucken = MenueAktion(this, m, "PopupItemAbfahrtplanDrucken", "A&bfahrtplan drucken...",
                                              QKeySequence(Qt::CTRL | Qt::Key_D));
    MenuItemAnkunftplanDrucken = MenueAktion(this, m, "MenuItemAnkunftplanDrucken", "A&nkunftplan drucken...");
    m->addSeparator();
    PopupItemHpLegende = MenueAktion(this, m, "PopupItemHpLegende", "Abweichende &Haltepunkte",
                                     QKeySequence(Qt::CTRL | Qt::Key_H));
    PopupItemFNLegende =
        MenueAktion(this, m, "PopupItemFNLegende", "F&ußnotenerklärung", QKeySequence(Qt::CTRL | Qt::Key_F));
    m->addSeparator();
    PopupItemBedienHaufigkeit = MenueAktion(this, m, "PopupItemBedienHaufigkeit",
                                            "Be&dienungshäufigkeit nach Zeitintervallen...",
                                            QKeySequence(Qt::CTRL | Qt::Key_B));
    m->addSeparator();
    QMenu* fenster = m->addMenu(AnsiZuQString("&Fenster"));
    fenster->setObjectName(QStringLiteral("SubMenuFenster"));
    PopupItemNachstesFenster = MenueAktion(this, fenster, "PopupItemNachstesFenster", "&Nächstes Fenster",
                                           QKeySequence(Qt::CTRL | Qt::Key_Tab));
    PopupItemVorigesFenster = MenueAktion(this, fenster, "PopupItemVorigesFenster", "&Voriges Fenster",
                                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab));
    PopupItemFensterListe = MenueAktion(this, fenster, "PopupItemFensterListe", "&Liste...",
                                        QKeySequence(Qt::CTRL | Qt::Key_F12));
    fenster->addSeparator();
    PopupItemHauptfenster =
        MenueAktion(this, fenster, "PopupItemHauptfenster", "&Hauptfenster", QKeySequence(Qt::Key_F12));
    PopupItemClose = MenueAktion(this, m, "PopupItemClose", "S&chließen");
    // Each plain action is also added to the window itself with a window-wide context, so its
    // shortcut works while the popup menu is closed; separators and submenu entries are skipped.
    for (QAction* a : m->actions() + fenster->actions()) {
        if (a->isSeparator() || a->menu()) continue;
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }

    connect(PopupItemEchtzeit, &QAction::triggered, this, &TAbAnPlanForm::PopupItemEchtzeitClick);
    connect(SpeedButtonEchtzeit, &QToolButton::clicked, this, &TAbAnPlanForm::PopupItemEchtzeitClick);
    connect(PopupItemFruheFahrten, &QAction::triggered, this, &TAbAnPlanForm::PopupItemFruheFahrtenClick);
    connect(SpeedButtonFruheFahrten, &QToolButton::clicked, this, &TAbAnPlanForm::PopupItemFruheFahrtenClick);
    connect(PopupItemSpateFahrten, &QAction::triggered, this, &TAbAnPlanForm::PopupItemSpateFahrtenClick);
    connect(SpeedButtonSpateFahrten, &QToolButton::clicked, this, &TAbAnPlanForm::PopupItemSpateFahrtenClick);
    connect(PopupItemFarbig, &QAction::triggered, this, &TAbAnPlanForm::PopupItemFarbigClick);
    connect(SpeedButtonFarbig, &QToolButton::clicked, this, &TAbAnPlanForm::PopupItemFarbigClick);
    connect(PopupItemAbfahrtplanDrucken, &QAction::triggered, this, [this] { PopupItemAbfahrtplanDruckenClick(false); });
    connect(SpeedButtonAbfahrtplanDrucken, &QToolButton::clicked, this,
            [this] { PopupItemAbfahrtplanDruckenClick(true); });
    connect(MenuItemAnkunftplanDrucken, &QAction::triggered, this, [this] { MenuItemAnkunftplanDruckenClick(false); });
    connect(SpeedButtonAnkunftplanDrucken, &QToolButton::clicked, this,
            [this] { MenuItemAnkunftplanDruckenClick(true); });
    connect(PopupItemHpLegende, &QAction::triggered, this, &TAbAnPlanForm::PopupItemHpLegendeClick);
    connect(SpeedButtonHpLegende, &QToolButton::clicked, this, &TAbAnPlanForm::PopupItemHpLegendeClick);
    connect(PopupItemFNLegende, &QAction::triggered, this, &TAbAnPlanForm::PopupItemFNLegendeClick);
    connect(SpeedButtonFNLegende, &QToolButton::clicked, this, &TAbAnPlanForm::PopupItemFNLegendeClick);
    connect(PopupItemBedienHaufigkeit, &QAction::triggered, this, &TAbAnPlanForm::PopupItemBedienHaufigkeitClick);
    connect(SpeedButtonBedienHaufigkeit, &QToolButton::clicked, this,
            &TAbAnPlanForm::PopupItemBedienHaufigkeitClick);
    FensterlistenBefehleVerbinden(this, PopupItemNachstesFenster, PopupItemVorigesFenster, PopupItemFensterListe, PopupItemHauptfenster);
    connect(PopupItemClose, &QAction::triggered, this, &QWidget::close);

    if (GrundEinstellungen) SpeedButtonsFlachSetzen(this, GrundEinstellungen->FlacheSpeedButtons);
    if (DesktopEinstellungen)
        FormGrenzenSetzen(this, DesktopEinstellungen->AbAnPlanForm.GetBounds(),
                          DesktopEinstellungen->AbAnPlanForm.GetState(), false);
    // With no plan yet, the columns get their single-stop-point widths; PlanAnzeigen sets them
    // again when the plan has several stop points.
    SpaltenSetzen();
    FFarbig = EditorEinstellungen ? EditorEinstellungen->AbAnPlanAnsichtFarbig : true;
    FEchtzeit = EditorEinstellungen ? EditorEinstellungen->AbAnPlanAnsichtEchtzeit : false;
    FarbenSetzen();
    DruckHinweiseAktualisieren();
    // Both legends stay disabled until PlanAnzeigen finds stop points or footnotes to explain.
    PopupItemHpLegende->setEnabled(false);
    SpeedButtonHpLegende->setEnabled(false);
    PopupItemFNLegende->setEnabled(false);
    SpeedButtonFNLegende->setEnabled(false);
}

// The timer is stopped first, so no tick reaches a window that is being torn down.
TAbAnPlanForm::~TAbAnPlanForm() {
    TimerLampen->stop();
    if (EditorEinstellungen) {
        EditorEinstellungen->AbAnPlanAnsichtFarbig = FFarbig;
        EditorEinstellungen->AbAnPlanAnsichtEchtzeit = FEchtzeit;
    }
    if (DesktopEinstellungen) {
        DesktopEinstellungen->AbAnPlanForm.SetBounds(FormGrenzenLesen(this));
        DesktopEinstellungen->AbAnPlanForm.SetState(isMaximized() ? TWindowData::StateMaximiert
                                                                  : TWindowData::StateNormal);
    }
}

// The width of each column depends on whether the plan has several stop points. The window is made
// wide enough for every column plus one pixel per grid line, the vertical scroll bar and a small
// margin. For example, columns summing to 600 pixels across 8 columns give summe 608 and a width
// of 612 plus the scroll bar. A height of 200 or less becomes 560.
void TAbAnPlanForm::SpaltenSetzen() {
    const bool mehrere = FPlan && FPlan->MehrereHaltepunkte();
    DrawGridPlan->SetColCount(AbAnPlanSpalte::Anzahl);
    int summe = 0;
    for (int c = 0; c < AbAnPlanSpalte::Anzahl; ++c) {
        const int breite = DpiScaleX(AbAnPlanSpaltenBreite(c, mehrere));
        DrawGridPlan->SetColWidth(c, breite);
        summe += breite + 1;
    }
    DrawGridPlan->SetDefaultRowHeight(DpiScaleY(18));
    const int breite = summe + 1 + DrawGridPlan->verticalScrollBar()->sizeHint().width() + 3;
    resize(breite, height() > 200 ? height() : 560);
}

// The timer is stopped, and the selection cleared, before the old plan is replaced, because both
// point into that plan.
void TAbAnPlanForm::PlanAnzeigen(std::unique_ptr<TAbAnPlan> plan) {
    TimerLampen->stop();
    FGewaehlt = nullptr;
    FPartner = nullptr;
    FPlan = std::move(plan);
    if (!FPlan) return;
    FAnimation = std::make_unique<TAbAnPlanAnimation>(*FPlan);
    // One row per entry plus the header row, so entry i is drawn in row i + 1.
    DrawGridPlan->SetRowCount(FPlan->Count() + 1);
    setWindowTitle(AnsiZuQString(AbAnPlanFensterTitel(*FPlan)));
    TFarbe text = clBlack, grund = clWhite;
    // AbAnPlanVTagText gives the label's text and also fills in its text and background colours.
    LabelVTag->setText(AnsiZuQString(AbAnPlanVTagText(*FPlan, text, grund)));
    QPalette farben = LabelVTag->palette();
    farben.setColor(QPalette::Window, FarbeAlsQColor(grund));
    farben.setColor(QPalette::WindowText, FarbeAlsQColor(text));
    LabelVTag->setPalette(farben);
    // Whether the late trips after midnight are animated is chosen from the current time.
    FAnimation->SpaeteFahrtenSetzen(TAbAnPlanAnimation::SpaeteFahrtenWaehlen(*FPlan, UhrzeitHHMM()));
    FruehSpaetAnzeigen();
    const bool mehrere = FPlan->MehrereHaltepunkte();
    PopupItemHpLegende->setEnabled(mehrere);
    SpeedButtonHpLegende->setEnabled(mehrere);
    if (mehrere) SpaltenSetzen();
    const bool fussnoten = FPlan->Fussnoten.Count() > 0;
    PopupItemFNLegende->setEnabled(fussnoten);
    SpeedButtonFNLegende->setEnabled(fussnoten);
    // Restores the saved real-time state; when it is on, this starts the timer.
    EchtzeitSetzen(FEchtzeit);
    // The grid scrolls to the current time even when real time is off.
    ZurAktuellenZeitRollen();
    DrawGridPlan->viewport()->update();
}

int TAbAnPlanForm::UhrzeitHHMM() const { return ZeitZuHHMM(JetztDatumZeit()); }

// ZielZeile gives the grid row for the time, or a negative value when there is none. A target at
// or above the top row, or 40 or more rows below it, is reached in one jump. A nearer target is
// approached one row at a time with a 15 ms pause, so the move can be seen: from top row 10 to row
// 25 takes 15 steps, about 225 ms. The loop stops when the grid no longer accepts the new top row,
// which happens at the end of the grid.
void TAbAnPlanForm::ZurAktuellenZeitRollen() {
    if (!FAnimation) return;
    const int ziel = FAnimation->ZielZeile(UhrzeitHHMM());
    if (ziel < 0) return;
    const int oben = DrawGridPlan->TopRow();
    if (oben >= ziel || ziel >= oben + AbAnPlanRollSprung) {
        DrawGridPlan->SetTopRow(ziel);
        return;
    }
    for (int zeile = oben + 1; zeile <= ziel; ++zeile) {
        DrawGridPlan->SetTopRow(zeile);
        if (DrawGridPlan->TopRow() != zeile) break;  // the grid's end
        DrawGridPlan->viewport()->repaint();
        Warten(AbAnPlanRollPause);
    }
}

void TAbAnPlanForm::FarbenSetzen() {
    // The palette depends only on FFarbig; the repaint applies it to every cell.
    FFarben = AbAnPlanFarbenSetzen(FFarbig);
    PopupItemFarbig->setChecked(FFarbig);
    SpeedButtonFarbig->setChecked(FFarbig);
    DrawGridPlan->viewport()->update();
}

void TAbAnPlanForm::PopupItemFarbigClick() {
    FFarbig = !FFarbig;
    FarbenSetzen();
}

void TAbAnPlanForm::FruehSpaetAnzeigen() {
    // With no animation, the early trips count as chosen.
    const bool spaet = FAnimation && FAnimation->SpaeteFahrten;
    PopupItemFruheFahrten->setChecked(!spaet);
    PopupItemSpateFahrten->setChecked(spaet);
    SpeedButtonFruheFahrten->setChecked(!spaet);
    SpeedButtonSpateFahrten->setChecked(spaet);
}

// The early and late choices can be changed only while real time is on. Turning it on resets the
// animation's positions before scrolling and starting the timer. Turning it off stops the timer
// before the lamps go out, so no tick lights them again.
void TAbAnPlanForm::EchtzeitSetzen(bool an) {
    FEchtzeit = an;
    PopupItemEchtzeit->setChecked(an);
    SpeedButtonEchtzeit->setChecked(an);
    PopupItemFruheFahrten->setEnabled(an);
    PopupItemSpateFahrten->setEnabled(an);
    SpeedButtonFruheFahrten->setEnabled(an);
    SpeedButtonSpateFahrten->setEnabled(an);
    PanelUhrzeit->setVisible(an);
    if (an) {
        if (FAnimation) FAnimation->PositionenZuruecksetzen();
        ZurAktuellenZeitRollen();
        TimerLampen->start();
    } else {
        TimerLampen->stop();
        if (FAnimation) FAnimation->AlleLampenAus();
        DrawGridPlan->viewport()->update();
    }
}

void TAbAnPlanForm::PopupItemEchtzeitClick() { EchtzeitSetzen(!FEchtzeit); }

void TAbAnPlanForm::PopupItemFruheFahrtenClick() {
    if (FAnimation) FAnimation->SpaeteFahrtenSetzen(false);
    FruehSpaetAnzeigen();
    // The animation's target row can change with the choice, so the grid scrolls again while real
    // time is on.
    if (FEchtzeit) ZurAktuellenZeitRollen();
}

void TAbAnPlanForm::PopupItemSpateFahrtenClick() {
    if (FAnimation) FAnimation->SpaeteFahrtenSetzen(true);
    FruehSpaetAnzeigen();
    if (FEchtzeit) ZurAktuellenZeitRollen();
}

// The callbacks are built again on each tick. The animation decides from the time passed to it
// which of them it calls.
void TAbAnPlanForm::TimerLampenTimer() {
    if (!FAnimation) return;
    TAbAnPlanAnimation::TRueckrufe r;
    r.SpaetUmgeschaltet = [this] { PopupItemSpateFahrtenClick(); };
    r.UhrzeitZeigen = [this](int hhmm) {
        PanelUhrzeit->setText(AnsiZuQString(UhrzeitZuText(hhmm, true, AbAnPlanDIN5008())));
    };
    r.ZurZeitRollen = [this] { ZurAktuellenZeitRollen(); };
    r.EintragGezeigt = [this](int eintrag) {
        // An entry's index is one less than its grid row because of the header. Only its arrival
        // and departure cells are invalidated; CellRect is empty for a cell out of view.
        const int zeile = eintrag + 1;
        for (const int c : {AbAnPlanSpalte::Ankunft, AbAnPlanSpalte::Abfahrt}) {
            const QRect zelle = DrawGridPlan->CellRect(c, zeile);
            if (!zelle.isEmpty()) DrawGridPlan->viewport()->update(zelle);
        }
        // Pending events are processed so the repaint shows at once. Returning whether the timer
        // is still active lets the animation stop when real time was turned off or the window
        // closed during that processing.
        EreignissePumpen();
        return TimerLampen->isActive();
    };
    FAnimation->Tick(JetztDatumZeit(), r);
}

void TAbAnPlanForm::DrawGridPlanClick() {
    if (!FPlan) return;
    const int zeile = DrawGridPlan->Row();
    // The header row, or a row past the entries, selects nothing. The partner of the chosen entry
    // is highlighted as well.
    FGewaehlt = zeile >= 1 && zeile <= FPlan->Count() ? FPlan->Eintrag(zeile - 1) : nullptr;
    FPartner = FGewaehlt ? FGewaehlt->Partner : nullptr;
    DrawGridPlan->viewport()->update();
    const std::string text = AbAnPlanStatusText(FGewaehlt);
    // An empty status text clears the status bar instead of showing a blank message.
    if (text.empty())
        StatusBar1->clearMessage();
    else
        StatusBar1->showMessage(AnsiZuQString(text));
}

// Draws through the grid's TCanvas using TEnhCanvas and returns when the grid supplies no canvas.
// Text sits on a baseline 3 pixels above the cell's bottom, with 3-pixel margins at left and
// right. The text helper draws at x for alignment 0, ends at x for 1, and for 2 centres in the
// cell, ignoring x.
void TAbAnPlanForm::DrawGridPlanDrawCell(QPainter& painter, int spalte, int zeile, const QRect& r, int) {
    TCanvas* canvas = DrawGridPlan->Canvas();
    if (!canvas) return;
    TEnhCanvas enh(canvas, SpecialCharacters);
    const QFont schrift = DrawGridPlan->font();
    const bool mehrere = FPlan && FPlan->MehrereHaltepunkte();
    const int grundlinie = r.bottom() + 1 - 3;
    const int links = r.left() + 3;
    const int rechts = r.right() + 1 - 3;
    auto text = [&](int x, const std::string& t, int ausrichtung) {
        const int breite = enh.EnhTextWidth(t);
        if (ausrichtung == 1) x -= breite;
        if (ausrichtung == 2) x = r.left() + (r.width() - breite) / 2;
        enh.EnhTextOut(x, grundlinie, t);
    };
    // The header row is drawn without a fill, in button-text colour, and centred.
    if (zeile == 0) {
        AbAnPlanZellSchrift(*canvas, schrift, false, clBtnText);
        enh.SetDefaults(&canvas->Font, &canvas->Brush);
        enh.SetTextAlign(TA_LEFT | TA_BASELINE);
        text(0, AbAnPlanKopfText(spalte, mehrere), 2);
        return;
    }
    // Rows beyond the entries stay blank.
    if (!FPlan || zeile > FPlan->Count()) return;
    const TAbAnPlanEintrag& e = *FPlan->Eintrag(zeile - 1);
    // The background reflects the selected entry and its partner, with clWindow as the fallback;
    // the text colour is then chosen to read on it.
    const TFarbe grund = AbAnPlanZellFarbe(FFarben, e, spalte, FGewaehlt, FPartner, clWindow);
    painter.fillRect(r, FarbeAlsQColor(grund));
    const bool hinweise = spalte == AbAnPlanSpalte::Hinweise;
    AbAnPlanZellSchrift(*canvas, schrift, hinweise, AbAnPlanTextFarbe(grund));
    enh.SetDefaults(&canvas->Font, &canvas->Brush);
    enh.SetTextAlign(TA_LEFT | TA_BASELINE);
    if (hinweise) {
        // The footnote numbers in bold, each in its colour where that reads on the row's colour.
        int x = links;
        for (const std::int32_t fn : AbAnPlanEintragFussnoten(e)) {
            const std::string zahl = AbAnPlanFussnotenZahl(fn);
            canvas->Font.Color = AbAnPlanFussnotenFarbe(fn, FPlan->FarbSystem(), grund);
            enh.SetDefaults(&canvas->Font, &canvas->Brush);
            enh.TextOut(x, grundlinie, zahl);
            // Each footnote number is followed by the width of one space.
            x += enh.TextWidth(zahl) + enh.TextWidth(" ");
        }
        return;
    }
    const auto lampen = [](int a, int b) { return SonderzeichenText(a) + SonderzeichenText(b); };
    // The lamps in a smaller size, so that they and the time fit the narrow time columns.
    const int normalGroesse = canvas->Font.Size();
    // Lamps are measured and drawn at 6 point, and the font is set back afterwards, so later text
    // in the cell keeps its size.
    const auto lampenBreite = [&](const std::string& t) {
        canvas->Font.SetSize(6);
        const int breite = enh.EnhTextWidth(t);
        canvas->Font.SetSize(normalGroesse);
        return breite;
    };
    const auto lampenZeichnen = [&](int x, const std::string& t, int ausrichtung) {
        canvas->Font.SetSize(6);
        text(x, t, ausrichtung);
        canvas->Font.SetSize(normalGroesse);
    };
    switch (spalte) {
        case AbAnPlanSpalte::Herkunft:
            text(links, enh.TruncateText(AbAnPlanHerkunftText(e), r.width() - 6, false), 0);
            break;
        case AbAnPlanSpalte::AnLinie:
            if (e.HatAnkunft()) text(0, e.FahrtLinie, 2);
            break;
        case AbAnPlanSpalte::AbLinie:
            if (e.HatAbfahrt()) text(0, e.FahrtLinie, 2);
            break;
        case AbAnPlanSpalte::Ankunft:
            if (e.HatAnkunft()) {
                const int raum = mehrere ? enh.TextWidth("W ") : 0;
                if (mehrere) text(links, AbAnPlanHaltepunktBuchstabe(*FPlan, e), 0);
                const std::string zeit = UhrzeitZuText(e.Zeit, false, AbAnPlanDIN5008());
                const std::string lampenText = lampen(e.Lampen[0], e.Lampen[1]);
                // The time ends where the lamps begin when the font leaves no room for both.
                const int ende = std::min(links + raum + enh.TextWidth(UhrzeitZuText(1200, false, AbAnPlanDIN5008())),
                                          rechts - lampenBreite(lampenText) - 1);
                text(ende, zeit, 1);
                lampenZeichnen(rechts, lampenText, 1);
            }
            break;
        case AbAnPlanSpalte::Abfahrt:
            if (e.HatAbfahrt()) {
                const int raum = mehrere ? enh.TextWidth(" W") : 0;
                if (mehrere) text(rechts, AbAnPlanHaltepunktBuchstabe(*FPlan, e), 1);
                const std::string lampenText = lampen(e.Lampen[2], e.Lampen[3]);
                const std::string zeit = UhrzeitZuText(e.Zeit, false, AbAnPlanDIN5008());
                // The departure time ends before the room for the stop-point letter at the right,
                // but never begins before a point 1 pixel past the lamps at the left; the larger
                // end point wins.
                text(std::max(rechts - raum, links + lampenBreite(lampenText) + 1 + enh.TextWidth(zeit)), zeit, 1);
                lampenZeichnen(links, lampenText, 0);
            }
            break;
        case AbAnPlanSpalte::AnPaar:
        case AbAnPlanSpalte::AbPaar: {
            TFarbe farbe = clBlack;
            // A zero sign means the cell stays empty; otherwise the function also sets the sign's
            // colour.
            if (const int zeichen = AbAnPlanPaarZeichen(e, spalte, farbe)) {
                canvas->Font.Color = farbe;
                enh.SetDefaults(&canvas->Font, &canvas->Brush);
                text(0, SonderzeichenText(zeichen), 2);
            }
            break;
        }
        case AbAnPlanSpalte::Richtung:
            text(links, enh.TruncateText(AbAnPlanRichtungText(e), r.width() - 6, false), 0);
            break;
        default:
            break;
    }
}

// The tooltips name the current printer. They are refreshed when the window becomes active and
// after printing, because the printer can change in between.
void TAbAnPlanForm::DruckHinweiseAktualisieren() {
    const std::string beschreibung = EnhPrinter().Description();
    SpeedButtonAbfahrtplanDrucken->setToolTip(AnsiZuQString(AbAnPlanDruckHinweis(false, beschreibung)));
    SpeedButtonAnkunftplanDrucken->setToolTip(AnsiZuQString(AbAnPlanDruckHinweis(true, beschreibung)));
}

void TAbAnPlanForm::Drucken(int modus, bool vomKnopf) {
    if (!FPlan) return;
    // A file chosen in the print dialog serves this print only. The tool button prints without asking, but
    // without a printer through the print dialog as well.
    const TDruckzielWahren ziel(EnhPrinter());
    // The menu command always asks through the print dialog. The tool button asks only where the
    // existing comment says. A cancelled dialog prints nothing.
    if (!DruckdialogFuerAuftrag(EnhPrinter(), FPlan->DruckTitel(modus), !vomKnopf)) return;
    AbAnPlanAufDruckerDrucken(*FPlan, modus);
    // The print dialog may have chosen another printer.
    DruckHinweiseAktualisieren();
}

void TAbAnPlanForm::PopupItemAbfahrtplanDruckenClick(bool vomKnopf) { Drucken(TAbAnPlan::Abfahrtplan, vomKnopf); }

void TAbAnPlanForm::MenuItemAnkunftplanDruckenClick(bool vomKnopf) { Drucken(TAbAnPlan::Ankunftplan, vomKnopf); }

void TAbAnPlanForm::PopupItemHpLegendeClick() {
    // This check repeats the enabled state that PlanAnzeigen set for the command.
    if (!FPlan || !FPlan->MehrereHaltepunkte()) return;
    MyMessageDlg(AbAnPlanHaltepunktLegende(*FPlan), mdInformation, Knopf(mbOK), 0);
}

void TAbAnPlanForm::PopupItemFNLegendeClick() {
    if (!FPlan || FPlan->Fussnoten.Count() == 0) return;
    MyMessageDlg(AbAnPlanFussnotenLegende(*FPlan), mdInformation, Knopf(mbOK), 0);
}

// Nothing happens when the frequency dialog is cancelled or no settings are loaded. The count is
// always shown in the page preview, even when saving the CSV was cancelled. The suggested file
// name includes the stop's file name, which is empty when the stop is not found. After saving, the
// folder is kept up to and including the last separator: C:\Daten\BedHauf_X.csv keeps C:\Daten\.
void TAbAnPlanForm::PopupItemBedienHaufigkeitClick() {
    if (!FPlan || !QuoradaEinstellungen) return;
    THStBedienungshaufigkeitenEinstellungen& e = QuoradaEinstellungen->HStBedienungshaufigkeiten();
    if (!BedienungshaufigkeitenDialogAusfuhren(this, e)) return;
    THStBedienungshaufigkeiten zaehlung;
    zaehlung.Zaehlen(*FPlan, e);
    if (e.AlsCSVSpeichern) {
        TModalAnfrage anfrage;
        anfrage.Art = TModalArt::DateiSpeichern;
        anfrage.Filter = "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*";
        anfrage.StandardEndung = "CSV";
        anfrage.Verzeichnis = e.ZielOrdner;
        std::string name;
        if (const THaltestelle* h = Haltestellen ? Haltestellen->GetHaltestelle(FPlan->HSt()) : nullptr)
            name = h->GetDateiname();
        anfrage.DateiName = "BedHauf_" + name + ".csv";
        if (ModalAusfuehren(anfrage) == mrOk && !anfrage.DateiName.empty()) {
            zaehlung.CSVSpeichern(anfrage.DateiName);
            const std::size_t p = anfrage.DateiName.find_last_of("\\/");
            if (p != std::string::npos) e.ZielOrdner = anfrage.DateiName.substr(0, p + 1);
        }
    }
    THStBedienungshaufigkeitenAusdruck ausdruck(zaehlung, e);
    ausdruck.Vorbereiten();
    SeitenansichtZeigen(ausdruck);
}

void TAbAnPlanForm::contextMenuEvent(QContextMenuEvent* e) { PopupMenuAbAnPlan->popup(e->globalPos()); }

void TAbAnPlanForm::changeEvent(QEvent* e) {
    // On becoming active, the printer tooltips are refreshed, since the printer may have been
    // changed in another window.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) DruckHinweiseAktualisieren();
    QWidget::changeEvent(e);
}

void TAbAnPlanForm::closeEvent(QCloseEvent* e) {
    // The timer is stopped on close as well; with WA_DeleteOnClose the window is deleted
    // afterwards.
    TimerLampen->stop();
    QWidget::closeEvent(e);
}

// The window has no parent and deletes itself when closed, so the pointer returned is valid only
// until then.
TAbAnPlanForm* AbAnPlanFormZeigen(std::unique_ptr<TAbAnPlan> plan) {
    auto* form = new TAbAnPlanForm(nullptr);
    form->PlanAnzeigen(std::move(plan));
    form->show();
    return form;
}

/*
 * Lets the user choose one stop of a timetable line from a five-column grid. A THStAusLinie built
 * on the global timetable objects computes the rows, the window caption and whether a reverse
 * direction exists; the dialog only copies its rows into the grid. Ausfuhren first asks for a line
 * with TLinieOffnenDialog, fills the grid, preselects the given stop and runs modally. OK writes
 * the chosen stop into the working copy FDaten, which goes back to the caller only when the dialog
 * is accepted. Bounds are restored from and saved to DesktopEinstellungen when those settings
 * exist.
 */
#include "shell/ui/auswahl/HStAusLinieDialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "foundation/SystemHelfer.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"

THStAusLinieDialog::THStAusLinieDialog(QWidget* parent)
    : QDialog(parent), FLinie(std::make_unique<THStAusLinie>(Gesamtfahrplan, Haltestellen, HaltestellenTabelle)) {
    setObjectName(QStringLiteral("HStAusLinieDialog"));
    setWindowTitle(AnsiZuQString("Haltestellen einer Linie"));
    setMinimumSize(400, 250);
    auto* haupt = new QVBoxLayout(this);
    StringGrid = Benannt(new QTableWidget(this), "StringGrid", 1300);
    StringGrid->setColumnCount(5);
    StringGrid->setHorizontalHeaderLabels({AnsiZuQString("MF"), AnsiZuQString("SA"), AnsiZuQString("SO"), AnsiZuQString("Haltestellen"), AnsiZuQString("Weitere Linien")});
    StringGrid->verticalHeader()->hide();
    StringGrid->verticalHeader()->setDefaultSectionSize(DpiScaleY(16));
    StringGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The wide last column keeps its caption in view.
    StringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid->horizontalHeader()->setMinimumSectionSize(DpiScaleX(22));
    for (int s = 0; s < 3; ++s) StringGrid->setColumnWidth(s, DpiScaleX(22));
    StringGrid->setColumnWidth(3, DpiScaleX(200));
    StringGrid->setColumnWidth(4, DpiScaleX(1000));
    StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid->setWordWrap(false);
    haupt->addWidget(StringGrid, 1);

    auto* unten = new QHBoxLayout;
    ButtonLinie = Benannt(new QPushButton(AnsiZuQString("Andere &Linie..."), this), "ButtonLinie", 1301);
    ButtonRichtung = Benannt(new QPushButton(AnsiZuQString("Andere &Richtung"), this), "ButtonRichtung", 1302);
    ButtonOK = Benannt(new QPushButton(AnsiZuQString("OK"), this), "ButtonOK", 1303);
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Benannt(new QPushButton(AnsiZuQString("Abbrechen"), this), "ButtonAbbrechen");
    unten->addWidget(ButtonLinie);
    unten->addWidget(ButtonRichtung);
    unten->addStretch(1);
    unten->addWidget(ButtonOK);
    unten->addSpacing(13);
    unten->addWidget(ButtonAbbrechen);
    unten->addSpacing(5);
    haupt->addLayout(unten);

    connect(ButtonOK, &QPushButton::clicked, this, &THStAusLinieDialog::ButtonOKClick);
    // A double click behaves like OK, so it closes the dialog only when a stop row is selected.
    connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this] { ButtonOKClick(); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonLinie, &QPushButton::clicked, this, &THStAusLinieDialog::ButtonLinieClick);
    connect(ButtonRichtung, &QPushButton::clicked, this, &THStAusLinieDialog::ButtonRichtungClick);

    // These default sizes apply unless FormGrenzenSetzen then sets stored bounds.
    resize(560, 420);
    if (DesktopEinstellungen)
        FormGrenzenSetzen(this, DesktopEinstellungen->HStAusLinieForm.GetBounds(),
                          DesktopEinstellungen->HStAusLinieForm.GetState(), false);
}

THStAusLinieDialog::~THStAusLinieDialog() {
    // The window's place is saved only when desktop settings exist.
    if (!DesktopEinstellungen) return;
    DesktopEinstellungen->HStAusLinieForm.SetBounds(FormGrenzenLesen(this));
    DesktopEinstellungen->HStAusLinieForm.SetState(isMaximized() ? TWindowData::StateMaximiert
                                                                 : TWindowData::StateNormal);
}

std::string THStAusLinieDialog::LinieErfragen(const std::string& vorgabe) {
    TLinieOffnenDialog dialog(this);
    const QRect hier = geometry();
    // The picker sits centred across and a third of the way down, each shifted by 20. For example,
    // a 560-wide dialog at left 100 with a 300-wide picker gives x = 100 + 130 + 20 = 250.
    dialog.move(hier.left() + (hier.width() - dialog.width()) / 2 + 20,
                hier.top() + (hier.height() - dialog.height()) / 3 + 20);
    // The picker's ways to open stops are hidden, and the day is fixed at 1.
    dialog.ButtonHaltestellen->hide();
    dialog.ActionHaltestellen->setVisible(false);
    dialog.Daten.Linie = vorgabe;
    dialog.Daten.VTag = 1;
    // Cancelling the picker gives an empty string, which callers read as "no line".
    if (!dialog.Ausfuhren()) return {};
    return dialog.Daten.Linie;
}

void THStAusLinieDialog::ZeilenAufbauen(const std::string& text) {
    // The grid is rebuilt completely from FLinie; the table owns the new items.
    FLinie->ZeilenAufbauen(text);
    setWindowTitle(AnsiZuQString(FLinie->Caption()));
    // The direction button is enabled only when FLinie reports that a reverse direction exists.
    ButtonRichtung->setEnabled(FLinie->RichtungMoeglich);
    const int zeilen = FLinie->GridZeilenAnzahl();
    StringGrid->clearContents();
    StringGrid->setRowCount(zeilen);
    for (int r = 0; r < zeilen; ++r) {
        const std::array<std::string, 5> zellen = FLinie->GridZeile(r);
        for (int s = 0; s < 5; ++s) StringGrid->setItem(r, s, new QTableWidgetItem(AnsiZuQString(zellen[static_cast<std::size_t>(s)])));
    }
}

void THStAusLinieDialog::HaltestelleWaehlen(std::int32_t hst) {
    const int zeile = FLinie->ZeileDerHaltestelle(hst);
    StringGrid->clearSelection();
    // A stop that is not found, including 0, leaves no row selected.
    if (zeile < 0) return;
    // The stop column becomes the current cell, because GewaehlteHaltestelle checks that this very
    // cell is selected.
    StringGrid->setCurrentCell(zeile, 3);
    StringGrid->selectRow(zeile);
    StringGrid->scrollToItem(StringGrid->item(zeile, 3));
}

std::int32_t THStAusLinieDialog::GewaehlteHaltestelle() const {
    // Returns 0 when there is no current row, the row is beyond FLinie's rows, or the stop cell is
    // not selected; 0 therefore means "nothing chosen".
    const int zeile = StringGrid->currentRow();
    if (zeile < 0 || zeile >= FLinie->Zeilen.Count()) return 0;
    if (!StringGrid->item(zeile, 3) || !StringGrid->item(zeile, 3)->isSelected()) return 0;
    return FLinie->Zeilen.Items(zeile)->AnzeigeHSt;
}

bool THStAusLinieDialog::Ausfuhren(THStAusLinieDaten& daten) {
    FDaten.Assign(daten);
    // If the picker is cancelled, the dialog returns false without ever showing the grid, and
    // daten stays unchanged.
    const std::string linie = LinieErfragen(FLinie->Schluessel);
    if (linie.empty()) return false;
    ZeilenAufbauen(linie);
    HaltestelleWaehlen(FDaten.HaltestelleNr);
    StringGrid->setFocus();
    if (DialogModalZeigen(this) != mrOk) return false;
    // daten is written only after OK.
    daten.Assign(FDaten);
    return true;
}

void THStAusLinieDialog::ButtonOKClick() {
    const std::int32_t hst = GewaehlteHaltestelle();
    if (hst == 0) return;  // no stop row selected ("Keine Haltestellen vorhanden" holds none)
    FDaten.HaltestelleNr = hst;
    done(mrOk);
}

void THStAusLinieDialog::ButtonLinieClick() {
    // The current stop is remembered so that it can stay selected on the new line.
    const std::int32_t gemerkt = GewaehlteHaltestelle();
    const std::string linie = LinieErfragen(FLinie->Schluessel);
    if (linie.empty()) return;
    ZeilenAufbauen(linie);
    // The stop is kept if it also appears on the new line; otherwise the selection is cleared.
    if (FLinie->Zeilen.IndexOfAnzeigeHSt(gemerkt, 0) >= 0) HaltestelleWaehlen(gemerkt);
    else HaltestelleWaehlen(0);
}

void THStAusLinieDialog::ButtonRichtungClick() {
    const std::int32_t gemerkt = GewaehlteHaltestelle();
    // No picker here: the current line key is switched to its reverse direction.
    ZeilenAufbauen(LinieGegenrichtung(FLinie->Schluessel));
    if (FLinie->Zeilen.IndexOfAnzeigeHSt(gemerkt, 0) >= 0) HaltestelleWaehlen(gemerkt);
    else HaltestelleWaehlen(0);
}

bool HaltestelleAusLinieWahlen(QWidget* owner, THStAusLinieDaten& daten) {
    THStAusLinieDialog dialog(owner);
    FormPositionieren(&dialog, owner, 1);
    // The dialog works on a copy, so daten changes only when a stop was chosen.
    THStAusLinieDaten kopie;
    kopie.Assign(daten);
    if (!dialog.Ausfuhren(kopie)) return false;
    daten.Assign(kopie);
    return true;
}

/*
 * Implements the "Öffnen" dialog, in which the user picks a timetable line by typing its name or
 * choosing it from a list, plus a small footnote dialog and the hook for the special-wishes
 * dialog. The list shows FAngezeigt, a sorted subset of FEigene, which is built once from
 * Linienliste; filters by stop, by footnotes or by ambiguous input refill it and show "Liste
 * zurücksetzen". Selecting rows writes their names into EditLinie, and OK resolves that text with
 * LinienTextAufloesen into Daten.Linie and Daten.VTag. Callers set Daten and call Ausfuhren, which
 * presets the input and shows the dialog modally; view style, column widths and bounds are kept in
 * DesktopEinstellungen.
 */
#include "shell/ui/auswahl/LinieOffnenDialog.h"

#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QFocusEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "planner/ui/SonderwunscheDialog.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/auswahl/UmsteigeknotenErsetzen.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

constexpr int MinBreite = 439;
constexpr int MinHoehe = 279;

// The data role of an item: its position in the own list.
constexpr int RolleLinie = Qt::UserRole + 1;

}  // namespace

TLinieOffnenDialog::TLinieOffnenDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LinieOffnenDialog"));
    setWindowTitle(AnsiZuQString("Öffnen"));
    setMinimumSize(MinBreite, MinHoehe);
    auto* haupt = new QVBoxLayout(this);

    auto* oben = new QHBoxLayout;
    // The filter label and the reset button stay hidden until a filter fills the list; Fuellen and
    // the two filter actions switch them.
    LabelHaltestelle = Benannt(new QLabel(this), "LabelHaltestelle");
    LabelHaltestelle->hide();
    ButtonReset = Benannt(new QPushButton(AnsiZuQString("Liste &zurücksetzen"), this), "ButtonReset");
    ButtonReset->hide();
    SpeedButtonListe = Benannt(new QToolButton(this), "SpeedButtonListe");
    SpeedButtonListe->setText(AnsiZuQString("Liste"));
    SpeedButtonListe->setCheckable(true);
    SpeedButtonDetails = Benannt(new QToolButton(this), "SpeedButtonDetails");
    SpeedButtonDetails->setText(AnsiZuQString("Details"));
    SpeedButtonDetails->setCheckable(true);
    oben->addWidget(LabelHaltestelle, 1);
    oben->addWidget(ButtonReset);
    oben->addSpacing(8);
    oben->addWidget(SpeedButtonListe);
    oben->addWidget(SpeedButtonDetails);
    haupt->addLayout(oben);

    ListViewLinien = Benannt(new QTreeWidget(this), "ListViewLinien", 902);
    ListViewLinien->setColumnCount(2);
    ListViewLinien->setHeaderLabels({AnsiZuQString("Linie"), AnsiZuQString("Verlauf")});
    ListViewLinien->setRootIsDecorated(false);
    ListViewLinien->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewLinien->setContextMenuPolicy(Qt::CustomContextMenu);
    ListViewLinien->header()->setSectionsClickable(true);
    haupt->addWidget(ListViewLinien, 1);

    auto* unten = new QHBoxLayout;
    LabelLinie = Benannt(new QLabel(AnsiZuQString("&Linie:"), this), "LabelLinie");
    EditLinie = Benannt(new QLineEdit(this), "EditLinie", 904);
    LabelLinie->setBuddy(EditLinie);
    ButtonFussnoten = Benannt(new QPushButton(AnsiZuQString("F&ußnoten..."), this), "ButtonFussnoten");
    ButtonHaltestellen = Benannt(new QPushButton(AnsiZuQString("&Haltestellen..."), this), "ButtonHaltestellen", 903);
    ButtonOK = Benannt(new QPushButton(AnsiZuQString("Ö&ffnen"), this), "ButtonOK");
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Benannt(new QPushButton(AnsiZuQString("Abbrechen"), this), "ButtonAbbrechen");
    unten->addWidget(LabelLinie);
    unten->addWidget(EditLinie, 1);
    unten->addSpacing(19);
    unten->addWidget(ButtonFussnoten);
    unten->addWidget(ButtonHaltestellen);
    unten->addWidget(ButtonOK);
    unten->addWidget(ButtonAbbrechen);
    haupt->addLayout(unten);

    // The pop-up menu of the list: view, line order, the two filters.
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    QMenu* ansicht = PopupMenu->addMenu(AnsiZuQString("&Ansicht"));
    auto* ansichtGruppe = new QActionGroup(this);
    // stil counts along with the loop, so each view item passes its own index 0..3 to
    // AnsichtSetzen; indices 2 and 3 are the ones the Liste and Details buttons use.
    int stil = 0;
    for (const char* text : {"&Große Symbole", "&Kleine Symbole", "&Liste", "&Details"}) {
        QAction* a = ansicht->addAction(AnsiZuQString(text));
        a->setCheckable(true);
        ansichtGruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, stil] { AnsichtSetzen(stil); });
        FAnsichtItems.push_back(a);
        ++stil;
    }
    QMenu* sortierung = PopupMenu->addMenu(AnsiZuQString("&Liniensortierung"));
    auto* sortGruppe = new QActionGroup(this);
    // Each sort item passes its index 0..2, the value SortierungSetzen stores as the line order.
    int art = 0;
    for (const char* text : {"&Standard", "&Numerisch", "&Alphabetisch"}) {
        QAction* a = sortierung->addAction(AnsiZuQString(text));
        a->setCheckable(true);
        sortGruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, art] { SortierungSetzen(art); });
        FSortierItems.push_back(a);
        ++art;
    }
    PopupMenu->addSeparator();
    ActionHaltestellen = PopupMenu->addAction(AnsiZuQString("&Haltestellen..."));
    ActionHaltestellen->setObjectName(QStringLiteral("ActionHaltestellen"));
    ActionFussnoten = PopupMenu->addAction(AnsiZuQString("F&ußnoten..."));
    ActionFussnoten->setObjectName(QStringLiteral("ActionFussnoten"));

    connect(ListViewLinien, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(ListViewLinien->viewport()->mapToGlobal(p)); });
    connect(ListViewLinien, &QTreeWidget::itemSelectionChanged, this, &TLinieOffnenDialog::AuswahlGeaendert);
    // A double-click acts as OK on the text its selection has just put into the edit.
    connect(ListViewLinien, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    // Only the header of the line column reverses the order; a click on the route column does
    // nothing.
    connect(ListViewLinien->header(), &QHeaderView::sectionClicked, this, [this](int spalte) {
        if (spalte == 0) SpalteLinieClick();
    });
    // Lets eventFilter keep the edit from selecting its preset text when it gets the focus.
    EditLinie->installEventFilter(this);
    connect(ButtonOK, &QPushButton::clicked, this, &TLinieOffnenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonReset, &QPushButton::clicked, this, &TLinieOffnenDialog::ButtonResetClick);
    connect(ButtonHaltestellen, &QPushButton::clicked, this, &TLinieOffnenDialog::ActionHaltestellenExecute);
    connect(ActionHaltestellen, &QAction::triggered, this, &TLinieOffnenDialog::ActionHaltestellenExecute);
    connect(ButtonFussnoten, &QPushButton::clicked, this, &TLinieOffnenDialog::ActionFussnotenExecute);
    connect(ActionFussnoten, &QAction::triggered, this, &TLinieOffnenDialog::ActionFussnotenExecute);
    connect(SpeedButtonListe, &QToolButton::clicked, this, [this] { AnsichtSetzen(2); });
    connect(SpeedButtonDetails, &QToolButton::clicked, this, [this] { AnsichtSetzen(3); });

    // Bounds, state and column widths of the last use.
    resize(520, 340);
    // The size 520×340 applies only when no desktop settings exist; column widths are kept at
    // least 20 pixels so a stored zero cannot hide a column. FStil is only read here and applied
    // in Vorbereiten.
    if (DesktopEinstellungen) {
        const TWindowData& fenster = DesktopEinstellungen->LinieOffnenForm;
        FormGrenzenSetzen(this, fenster.GetBounds(), fenster.GetState(), false);
        ListViewLinien->setColumnWidth(0, std::max(20, DesktopEinstellungen->LinieOffnenLinWidth));
        ListViewLinien->setColumnWidth(1, std::max(20, DesktopEinstellungen->LinieOffnenVerlWidth));
        FStil = DesktopEinstellungen->LinieOffnenViewStyle;
    }
    // The footnote button is shown only with system functions; the pop-up menu's footnote action
    // stays available regardless.
    ButtonFussnoten->setVisible(ErweiterteEinstellungen && ErweiterteEinstellungen->SystemFunktionen);
    // Without a line list FEigene stays empty, and ListeFullen then reports an empty list.
    if (Linienliste) FEigene = EigeneLinienliste(*Linienliste);
    const int sortierungNr = GrundEinstellungen ? GrundEinstellungen->LinienSortierung : 0;
    // The stored order is ticked only when it is a valid index 0..2; Sortieren still passes any
    // stored value to LinienVergleichen.
    if (sortierungNr >= 0 && sortierungNr < static_cast<int>(FSortierItems.size()))
        FSortierItems[static_cast<std::size_t>(sortierungNr)]->setChecked(true);
    // Filling already in the constructor means the "Linienliste ist leer" message appears before
    // the dialog is shown.
    ListeFullen();
}

TLinieOffnenDialog::~TLinieOffnenDialog() {
    GrenzenMerken();
}

// Bounds whose Left and Top are both negative are not stored, so the last stored bounds stay.
void TLinieOffnenDialog::GrenzenMerken() {
    if (!DesktopEinstellungen) return;
    const TFormRechteck r = FormGrenzenLesen(this);
    if (r.Left < 0 && r.Top < 0) return;
    TWindowData& fenster = DesktopEinstellungen->LinieOffnenForm;
    fenster.SetBounds(r);
    fenster.SetState(isMaximized() ? TWindowData::StateMaximiert : TWindowData::StateNormal);
}

// The flag also decides whether OK accepts one line or several, through the single-line argument
// of LinienTextAufloesen.
void TLinieOffnenDialog::SetMehrfachauswahl(bool mehrfach) {
    FMehrfach = mehrfach;
    ListViewLinien->setSelectionMode(mehrfach ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
    LabelLinie->setText(AnsiZuQString(mehrfach ? "&Linien:" : "&Linie:"));
}

// The wait cursor covers only sorting and rebuilding. The empty check tests FEigene, not the given
// lines, so a filter without hits shows an empty list without a message. The first row is made
// current and selected after Sortieren has cleared FFuellt, so AuswahlGeaendert writes its name
// into the edit.
void TLinieOffnenDialog::Fuellen(const std::vector<TLinienlisteRec*>& linien, bool gefiltert) {
    LabelHaltestelle->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FAngezeigt = linien;
    Sortieren();
    QApplication::restoreOverrideCursor();
    if (FEigene.empty())
        MyMessageDlg("Linienliste ist leer.", mdFehler, Knopf(mbOK), 0);
    ButtonReset->setVisible(gefiltert);
    if (ListViewLinien->topLevelItemCount() > 0) {
        ListViewLinien->setCurrentItem(ListViewLinien->topLevelItem(0));
        ListViewLinien->topLevelItem(0)->setSelected(true);
    }
}

// stable_sort keeps lines that compare equal in their previous order; FVorzeichen flips the
// direction, so a second click on the header restores the first order.
void TLinieOffnenDialog::Sortieren() {
    const int sortierung = GrundEinstellungen ? GrundEinstellungen->LinienSortierung : 0;
    std::stable_sort(FAngezeigt.begin(), FAngezeigt.end(),
                     [this, sortierung](const TLinienlisteRec* a, const TLinienlisteRec* b) {
                         return LinienVergleichen(sortierung, FVorzeichen, a, b) < 0;
                     });
    // The selected rows are remembered by the internal line name in RolleLinie and selected again
    // after the rebuild.
    std::vector<std::string> markiert;
    for (QTreeWidgetItem* item : ListViewLinien->selectedItems())
        markiert.push_back(QStringZuAnsi(item->data(0, RolleLinie).toString()));
    // FFuellt makes AuswahlGeaendert ignore the selection changes of clearing and reselecting, so
    // the edit keeps its text.
    FFuellt = true;
    ListViewLinien->clear();
    for (const TLinienlisteRec* rec : FAngezeigt) {
        // Column 0 shows EXTLIN and column 1 KURZVERL, while the data role holds LINIE, the name
        // every lookup in this dialog compares.
        auto* item = new QTreeWidgetItem(ListViewLinien, {AnsiZuQString(rec->EXTLIN), AnsiZuQString(rec->KURZVERL)});
        item->setData(0, RolleLinie, AnsiZuQString(rec->LINIE));
        if (std::find(markiert.begin(), markiert.end(), rec->LINIE) != markiert.end()) item->setSelected(true);
    }
    FFuellt = false;
}

void TLinieOffnenDialog::ListeFullen() {
    Fuellen(FEigene, false);
}

// Both filters pass true so the reset button appears; they differ only in how the lines are picked
// from FEigene.
void TLinieOffnenDialog::ListeFullenNachName(const std::string& name) {
    Fuellen(LinienMitNamen(FEigene, name), true);
}

void TLinieOffnenDialog::ListeFullenNachLinien(const std::vector<std::string>& interneNamen) {
    Fuellen(LinienAusNamen(FEigene, interneNamen), true);
}

// The internal names of the rows in their current display order.
std::vector<std::string> TLinieOffnenDialog::AngezeigteLinien() const {
    std::vector<std::string> namen;
    for (int i = 0; i < ListViewLinien->topLevelItemCount(); ++i)
        namen.push_back(QStringZuAnsi(ListViewLinien->topLevelItem(i)->data(0, RolleLinie).toString()));
    return namen;
}

// Collects the selected rows in display order and lets AuswahlText turn their internal names into
// the edit's text.
void TLinieOffnenDialog::AuswahlGeaendert() {
    if (FFuellt) return;
    std::vector<std::string> namen;
    for (int i = 0; i < ListViewLinien->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ListViewLinien->topLevelItem(i);
        if (item->isSelected()) namen.push_back(QStringZuAnsi(item->data(0, RolleLinie).toString()));
    }
    EditLinie->setText(AnsiZuQString(AuswahlText(namen)));
}

void TLinieOffnenDialog::AnsichtSetzen(int stil) {
    // Clamping keeps the index into the four view items valid; the style is written to the desktop
    // settings at once, not only on OK.
    FStil = std::clamp(stil, 0, 3);
    // The details show both columns with their header; the other views list the line names alone, the
    // symbol views with larger rows.
    const bool details = FStil == 3;
    ListViewLinien->setHeaderHidden(!details);
    ListViewLinien->setColumnHidden(1, !details);
    ListViewLinien->setIconSize(FStil == 0 ? QSize(32, 32) : QSize(16, 16));
    SpeedButtonListe->setChecked(FStil == 2);
    SpeedButtonDetails->setChecked(details);
    FAnsichtItems[static_cast<std::size_t>(FStil)]->setChecked(true);
    if (DesktopEinstellungen) DesktopEinstellungen->LinieOffnenViewStyle = FStil;
}

// The order is stored in the basic settings, from which Sortieren and the constructor read it
// back.
void TLinieOffnenDialog::SortierungSetzen(int sortierung) {
    if (GrundEinstellungen) GrundEinstellungen->LinienSortierung = sortierung;
    Sortieren();
}

void TLinieOffnenDialog::SpalteLinieClick() {
    FVorzeichen = -FVorzeichen;
    Sortieren();
}

// Forgetting the filter stop means the next stop choice starts without a preset; the list shows
// the whole own line list again.
void TLinieOffnenDialog::ButtonResetClick() {
    Daten.HSt = 0;
    ListeFullen();
}

// Three presets in order: text passed on in Daten.Eingabe, then a line with a traffic day,
// otherwise an empty input. Daten.Eingabe is cleared after use so it is taken only once, and
// FEingabeFortsetzen makes eventFilter keep the cursor after the text.
void TLinieOffnenDialog::Vorbereiten() {
    AnsichtSetzen(FStil);
    if (!Daten.Eingabe.empty()) {
        EditLinie->setText(AnsiZuQString(Daten.Eingabe));
        EditLinie->deselect();
        EditLinie->setCursorPosition(EditLinie->text().size());
        Daten.Eingabe.clear();
        EditLinie->setFocus();
        FEingabeFortsetzen = true;
        return;
    }
    // A line with VTag 0 presets nothing and falls through to the empty start.
    if (!Daten.Linie.empty() && Daten.VTag != 0) {
        EditLinie->setText(AnsiZuQString(Daten.Linie + " " + std::to_string(Daten.VTag)));
        EditLinie->selectAll();
        EditLinie->setFocus();
        // Only the first row with the wanted internal name is selected; the details view scrolls
        // it to the top.
        for (int i = 0; i < ListViewLinien->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = ListViewLinien->topLevelItem(i);
            if (QStringZuAnsi(item->data(0, RolleLinie).toString()) != Daten.Linie) continue;
            ListViewLinien->clearSelection();
            ListViewLinien->setCurrentItem(item);
            item->setSelected(true);
            ListViewLinien->scrollToItem(item, FStil == 3 ? QAbstractItemView::PositionAtTop
                                                          : QAbstractItemView::EnsureVisible);
            break;
        }
        return;
    }
    ListViewLinien->clearSelection();
    EditLinie->clear();
    EditLinie->setFocus();
}

bool TLinieOffnenDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only the first focus-in after a preset with typed text is handled; the flag is cleared
    // before the resend, so the resent event passes through this filter to the edit.
    if (objekt == EditLinie && ereignis->type() == QEvent::FocusIn && FEingabeFortsetzen) {
        FEingabeFortsetzen = false;
        // A shown dialog hands its focus widget the focus as a tab does, and an edit selects its whole
        // text on a tab's focus: the typed beginning then goes with the next key. It gets the focus
        // without that.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
            grund == Qt::ShortcutFocusReason) {
            QFocusEvent ohneAuswahl(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(EditLinie, &ohneAuswahl);
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Column widths and style are saved only on OK; the route column's width only while it is visible.
// Bounds are saved in the destructor for every result.
bool TLinieOffnenDialog::Ausfuhren() {
    Vorbereiten();
    if (DialogModalZeigen(this) != mrOk) return false;
    if (DesktopEinstellungen) {
        DesktopEinstellungen->LinieOffnenLinWidth = ListViewLinien->columnWidth(0);
        if (!ListViewLinien->isColumnHidden(1))
            DesktopEinstellungen->LinieOffnenVerlWidth = ListViewLinien->columnWidth(1);
        DesktopEinstellungen->LinieOffnenViewStyle = FStil;
    }
    return true;
}

// Empty text leaves the dialog open. Ambiguous text refills the list with the candidates as a
// filter and moves the focus there for a choice; any other result is taken and closes with OK.
void TLinieOffnenDialog::ButtonOKClick() {
    const TLinienTextErgebnis ergebnis = LinienTextAufloesen(QStringZuAnsi(EditLinie->text()), !FMehrfach, FEigene);
    if (ergebnis.Art == TLinienTextErgebnis::Leer) return;
    if (ergebnis.Art == TLinienTextErgebnis::Mehrdeutig) {
        Fuellen(ergebnis.Kandidaten, true);
        ListViewLinien->setFocus();
        return;
    }
    Daten.Linie = ergebnis.Linie;
    Daten.VTag = ergebnis.VTag;
    done(mrOk);
}

void TLinieOffnenDialog::ActionHaltestellenExecute() {
    std::int32_t hst = 0;
    {
        THaltestellenDialog dialog(this);
        FormPositionieren(&dialog, nullptr, 3);
        dialog.Vorbereiten(0, "Linie über Haltestelle wählen", false);
        dialog.ButtonLinien->hide();
        // The stop of an earlier stop filter presets the chooser as a category-1 place.
        if (Daten.HSt > 0) {
            dialog.Ort.Clear();
            dialog.Ort.Kategorie = 1;
            dialog.Ort.Nummer = Daten.HSt;
            dialog.Ort.Satznummer = Daten.HSt;
        }
        if (dialog.Ausfuhren() != mrCancel) hst = dialog.Ort.Nummer;
    }
    // The transfer-node replacement runs only for a chosen stop and with a loaded stop table.
    if (hst > 0 && HStWahlUmgebung.Haltestellen)
        hst = UmsteigeknotenErsetzen(hst, *HStWahlUmgebung.Haltestellen, HStWahlUmgebung.Umsteigeknoten);
    if (hst < 1) {
        EditLinie->setFocus();
        return;
    }
    TMyStringList linien;
    if (HaltestellenTabelle) HaltestellenTabelle->GetLinien(hst, linien);
    // The name comes from the global stop table; without one the stop number is shown instead.
    const std::string name = Haltestellen ? Haltestellen->GetKurzname(0, hst) : std::to_string(hst);
    if (linien.Count() == 0) {
        MyMessageDlg("Die Haltestelle " + name + " wird nicht bedient", mdInformation, Knopf(mbOK), 0);
        EditLinie->setFocus();
        return;
    }
    // The stop is kept in Daten.HSt for the next choice. A single line opens at once with no
    // traffic day; several lines become a filtered list with the stop's name above it.
    Daten.HSt = hst;
    if (linien.Count() == 1) {
        Daten.Linie = linien[0];
        Daten.VTag = 0;
        done(mrOk);
        return;
    }
    ListeFullenNachLinien(std::vector<std::string>(linien.begin(), linien.end()));
    LabelHaltestelle->setText(AnsiZuQString(name));
    LabelHaltestelle->show();
    ListViewLinien->setFocus();
}

void TLinieOffnenDialog::ActionFussnotenExecute() {
    // The footnote dialog starts empty each time, as this list is local.
    TIntegerList fussnoten;
    if (!LinienFussnotenWahlen(this, fussnoten)) {
        EditLinie->setFocus();
        return;
    }
    std::vector<std::string> linien;
    KurzMeldungZeigen(this, "Linien werden gesucht...");
    // The short message is closed even when the search throws, and the exception is passed on.
    try {
        // Without a timetable no lines are found, and the user is told that no line has these
        // footnotes.
        if (Gesamtfahrplan) linien = LinienMitFussnoten(*Gesamtfahrplan, fussnoten);
    } catch (...) {
        KurzMeldungSchliessen();
        throw;
    }
    KurzMeldungSchliessen();
    if (linien.empty()) {
        MyMessageDlg("Keine Linien mit diesen Fußnoten gefunden.", mdInformation, Knopf(mbOK), 0);
        EditLinie->setFocus();
        return;
    }
    // A single hit clears all of Daten, including the filter stop and traffic day, before taking
    // the line and closing with OK.
    if (linien.size() == 1) {
        Daten.Clear();
        Daten.Linie = linien.front();
        done(mrOk);
        return;
    }
    ListeFullenNachLinien(linien);
    LabelHaltestelle->setText(AnsiZuQString(FussnotenText(fussnoten)));
    LabelHaltestelle->show();
    ListViewLinien->setFocus();
}

// ---- footnote dialog ----------------------------------------------------------------------------------

TLinienFussnotenDialog::TLinienFussnotenDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LinienFussnotenDialog"));
    setWindowTitle(AnsiZuQString("Fußnoten für Linienauswahl"));
    auto* haupt = new QVBoxLayout(this);
    auto* label = Benannt(new QLabel(AnsiZuQString("&Fußnoten (durch Komma oder Leerzeichen getrennt):"), this), "LabelFussnoten");
    EditFussnoten = Benannt(new QLineEdit(this), "EditFussnoten");
    label->setBuddy(EditFussnoten);
    haupt->addWidget(label);
    haupt->addWidget(EditFussnoten);
    haupt->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, &TLinienFussnotenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    setMinimumWidth(360);
}

// Unreadable text keeps the dialog open with the focus on the field; on success Fussnoten is
// replaced wholly by the read numbers.
void TLinienFussnotenDialog::ButtonOKClick() {
    TIntegerList liste;
    if (!FussnotenTextLesen(QStringZuAnsi(EditFussnoten->text()), liste)) {
        MyMessageDlg("Fußnoten: Bitte geben Sie ganze Zahlen ein, getrennt durch Komma oder Leerzeichen.",
                     mdFehler, Knopf(mbOK), 0);
        EditFussnoten->setFocus();
        return;
    }
    Fussnoten.clear();
    for (int i = 0; i < liste.Count(); ++i) Fussnoten.push_back(liste[i]);
    done(mrOk);
}

// The edit is preset with the text of the given footnotes; only on OK is the caller's list
// replaced.
bool LinienFussnotenWahlen(QWidget* owner, TIntegerList& fussnoten) {
    TLinienFussnotenDialog dialog(owner);
    FormPositionieren(&dialog, owner, 1);
    dialog.EditFussnoten->setText(AnsiZuQString(FussnotenText(fussnoten)));
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    fussnoten.Clear();
    for (int n : dialog.Fussnoten) fussnoten.Add(n);
    return true;
}

// The multi-selection variant, titled "Linien hinzufügen" and with OK in place of "Öffnen"; empty
// on Cancel.
std::string LinienWahlen(QWidget* owner) {
    TLinieOffnenDialog dialog(owner);
    // Centred over the dialog that asks for the lines.
    FormPositionieren(&dialog, owner ? owner->window() : nullptr, 3);
    dialog.setWindowTitle(AnsiZuQString("Linien hinzufügen"));
    dialog.ButtonOK->setText(AnsiZuQString("OK"));
    dialog.SetMehrfachauswahl(true);
    if (!dialog.Ausfuhren()) return {};
    std::string text = dialog.Daten.Linie;
    // Commas become spaces: a line text of "12,34" comes back as "12 34".
    std::replace(text.begin(), text.end(), ',', ' ');
    return text;
}

void LinienWaehlenAnmelden() {
    // Gives the special-wishes dialog its line choice: the list is cleared first, an empty result
    // (Cancel) gives false, and otherwise the space-separated text goes to SetCommaText.
    TSonderwunscheDialog::LinienWahlen = [](QWidget* owner, TMyStringList& linien) {
        const std::string text = LinienWahlen(owner);
        linien.Clear();
        if (text.empty()) return false;
        linien.SetCommaText(text);
        return true;
    };
}

/*
 * Shows a copy of tariff points as a read-only table in a window of its own and sends them to the
 * print tray. When the window is shown, TarifpunkteZeilen turns Punkte into rows of text.
 * TarifpunktZelle then styles each cell, and the TTarifpunkteZellen delegate draws the underlines
 * and the column-group borders. The print commands each build a TTarifPunkteAusdruck from Punkte,
 * and after each command MenuStatusAktualisieren refreshes the enabled state and tooltips. The
 * window deletes itself on close, and its destructor stores its placement in the desktop settings.
 */
#include "fares/ui/TarifpunkteForm.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "fares/TarifPunkteAusdruck.h"
#include "foundation/SystemHelfer.h"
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
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Pixel margin used around the table and as the right inset of the button row in
// PanelButtonsResize.
constexpr int kRandBreite = 8;
// Data roles of the cells: a line along the cell's bottom.
constexpr int kUnterlinieRolle = Qt::UserRole + 1;

// Draws the cells as the table wants them: a bottom line where the role asks for it and the double
// lines that separate the column groups.
class TTarifpunkteZellen : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Lets the base class paint text and background first, so the lines drawn here sit on top and
    // are not painted over.
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(maler, option, index);
        const QRect r = option.rect;
        // Saves and restores the painter because the pen is changed here and the same painter is
        // used for the following cells.
        maler->save();
        maler->setPen(option.palette.color(QPalette::WindowText));
        if (index.data(kUnterlinieRolle).toBool())
            maler->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        // The right edge of each column listed here gets two adjacent one-pixel vertical lines, so
        // a double line appears between column groups. Every other column gets no vertical line at
        // all, because the grid is switched off.
        static constexpr int kGruppenEnde[] = {0, 1, 2, 3, 5, 6, 8, 12, 16, 20};
        for (int s : kGruppenEnde)
            if (index.column() == s) {
                maler->drawLine(r.right(), r.top(), r.right(), r.bottom());
                maler->drawLine(r.right() - 1, r.top(), r.right() - 1, r.bottom());
            }
        maler->restore();
    }
};

}  // namespace

// Builds the whole window in code: a table panel, a fixed-height button row positioned by hand,
// and a context menu whose actions also act as window shortcuts. It then restores any stored
// placement and sets the initial button and menu state.
TTarifpunkteForm::TTarifpunkteForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("TarifpunkteForm"));
    // Closing deletes the window, so the destructor runs and saves the placement; a pointer held
    // by a caller is not valid after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AnsiZuQString("Streckentarifierung (Tarifpunkte) - Quorada"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    PanelTabelle = Benannt(new QWidget(this), "PanelTabelle");
    auto* tabelle = new QVBoxLayout(PanelTabelle);
    tabelle->setContentsMargins(kRandBreite, kRandBreite, kRandBreite, kRandBreite);
    StringGrid1 = Benannt(new QTableWidget(PanelTabelle), "StringGrid1");
    // The column count, widths and headers all come from the same TarifpunkteSpalten tables;
    // changing one of them means changing all three.
    StringGrid1->setColumnCount(TarifpunkteSpalten);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are selected as a whole and never edited, since the cells only show derived values.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setShowGrid(false);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(DpiScaleY(16));
    StringGrid1->horizontalHeader()->setMinimumSectionSize(4);
    // The delegate is parented to the grid, so it is deleted together with it.
    StringGrid1->setItemDelegate(new TTarifpunkteZellen(StringGrid1));
    for (int s = 0; s < TarifpunkteSpalten; ++s) {
        StringGrid1->setColumnWidth(s, DpiScaleX(TarifpunkteSpaltenBreiten[static_cast<std::size_t>(s)]));
        StringGrid1->setHorizontalHeaderItem(
            s, new QTableWidgetItem(AnsiZuQString(TarifpunkteSpaltenKoepfe[static_cast<std::size_t>(s)])));
    }
    tabelle->addWidget(StringGrid1);
    spalte->addWidget(PanelTabelle, 1);

    PanelButtons = Benannt(new QWidget(this), "PanelButtons");
    // PanelButtons has no layout: the labels and buttons are placed by absolute moves, and
    // PanelButtonsResize redoes the right-aligned ones whenever the panel changes size.
    PanelButtons->setFixedHeight(29);
    Label1 = Benannt(
        new QLabel(AnsiZuQString(
                       "Zg: Zahlgrenzen, AB: Varnholm AB, Ts: Teilstrecken, Tz: Tarifzonen, Rg: Tarifringe, "
                       "Kr: Kreise für Schülerkarten,"),
                   PanelButtons),
        "Label1");
    Label2 = Benannt(
        new QLabel(AnsiZuQString("Tb: Tarifbereiche (Inn = Teilbereich Innenstadt, SV = Stadtverkehr, CB = "
                                 "City-Bereich). Alle Angaben ohne Gewähr."),
                   PanelButtons),
        "Label2");
    for (QLabel* l : {Label1, Label2}) {
        QFont f = l->font();
        // The small print of the two hint lines (they share the panel's width with the buttons).
        f.setPointSizeF(6.5);
        l->setFont(f);
        // adjustSize makes each label fit its smaller text before the fixed moves below.
        l->adjustSize();
    }
    Label1->move(8, 0);
    Label2->move(8, 15);
    ButtonSchliessen =
        Benannt(new QPushButton(AnsiZuQString("&Schließen"), PanelButtons), "ButtonSchliessen");
    ButtonSchliessen->setFixedSize(73, 24);
    ButtonSchliessen->setDefault(true);
    auto knopf = [this](const char* name, const char* text, const char* hinweis) {
        auto* k = Benannt(new QToolButton(PanelButtons), name);
        k->setText(AnsiZuQString(text));
        k->setToolTip(AnsiZuQString(hinweis));
        k->setFixedSize(24, 24);
        return k;
    };
    BitBtnDrucken = knopf("BitBtnDrucken", "Dr", "Drucken");
    BitBtnInDruckablageKopieren = knopf("BitBtnInDruckablageKopieren", "DA", "In Druckablage kopieren");
    BitBtnDruckablageDrucken = knopf("BitBtnDruckablageDrucken", "DD", "Druckablage drucken");
    spalte->addWidget(PanelButtons);
    // The panel's resize events reach eventFilter, which calls PanelButtonsResize; without it the
    // buttons would stay where the first resize put them.
    PanelButtons->installEventFilter(this);

    PopupMenuTarifPunkte = new QMenu(this);
    PopupMenuTarifPunkte->setObjectName(QStringLiteral("PopupMenuTarifPunkte"));
    // Each action is added both to its menu and to the window, so its shortcut works while the
    // menu is closed; the WindowShortcut context limits it to this window.
    auto eintrag = [this](QMenu* m, const char* name, const char* text, const QKeySequence& taste) {
        auto* a = new QAction(AnsiZuQString(text), this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WindowShortcut);
        m->addAction(a);
        addAction(a);
        return a;
    };
    PopupItemDrucken =
        eintrag(PopupMenuTarifPunkte, "PopupItemDrucken", "&Drucken...", QKeySequence(Qt::CTRL | Qt::Key_D));
    PopupItemInDruckablageKopieren = eintrag(PopupMenuTarifPunkte, "PopupItemInDruckablageKopieren",
                                             "In Druck&ablage kopieren", QKeySequence(Qt::CTRL | Qt::Key_U));
    PopupItemDruckablageDrucken = eintrag(PopupMenuTarifPunkte, "PopupItemDruckablageDrucken",
                                          "D&ruckablage drucken...", QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupItemDruckablageAnzeigen = eintrag(PopupMenuTarifPunkte, "PopupItemDruckablageAnzeigen",
                                           "Druckablage an&zeigen", QKeySequence(Qt::Key_F11));
    PopupMenuTarifPunkte->addSeparator();
    QMenu* fenster = PopupMenuTarifPunkte->addMenu(AnsiZuQString("&Fenster"));
    QAction* naechstes = eintrag(fenster, "PopupItemNachstesFenster", "&Nächstes Fenster",
                                QKeySequence(Qt::CTRL | Qt::Key_Tab));
    QAction* voriges = eintrag(fenster, "PopupItemVorigesFenster", "&Voriges Fenster",
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab));
    QAction* liste =
        eintrag(fenster, "PopupItemFensterListe", "&Liste...", QKeySequence(Qt::CTRL | Qt::Key_F12));
    fenster->addSeparator();
    QAction* haupt = eintrag(fenster, "PopupItemHauptfenster", "&Hauptfenster", QKeySequence(Qt::Key_F12));
    // Empty key sequence: the close item has no shortcut of its own, and Escape is handled by the
    // separate action further down.
    PopupItemClose = eintrag(PopupMenuTarifPunkte, "PopupItemClose", "S&chließen", {});

    // The menu items pass true and the tool buttons pass their own argument to the same handlers,
    // so menu and button can differ in whether a print dialog is shown.
    connect(PopupItemDrucken, &QAction::triggered, this, [this] { PopupItemDruckenClick(true); });
    connect(BitBtnDrucken, &QToolButton::clicked, this,
            [this] { PopupItemDruckenClick(::SymbolschriftErsatzname); });
    connect(PopupItemInDruckablageKopieren, &QAction::triggered, this,
            [this] { PopupItemInDruckablageKopierenClick(); });
    connect(BitBtnInDruckablageKopieren, &QToolButton::clicked, this,
            [this] { PopupItemInDruckablageKopierenClick(); });
    connect(PopupItemDruckablageDrucken, &QAction::triggered, this,
            [this] { PopupItemDruckablageDruckenClick(true); });
    connect(BitBtnDruckablageDrucken, &QToolButton::clicked, this,
            [this] { PopupItemDruckablageDruckenClick(false); });
    connect(PopupItemDruckablageAnzeigen, &QAction::triggered, this,
            [this] { PopupItemDruckablageAnzeigenClick(); });
    FensterlistenBefehleVerbinden(this, naechstes, voriges, liste, haupt);
    connect(PopupItemClose, &QAction::triggered, this, &QWidget::close);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QWidget::close);
    // An action with no text that is never put in a menu, so Escape closes the window without a
    // visible entry.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    // Default size, scaled for DPI, used when no placement is stored.
    resize(DpiScaleX(776), DpiScaleY(364));
    FGrenzen = geometry();
    // The stored placement is used only when its bounds are not empty; otherwise the default size
    // above stays.
    if (::DesktopEinstellungen && !::DesktopEinstellungen->TarifpunkteDlgForm.GetBounds().IstLeer())
        DialogPlatzieren(this, &::DesktopEinstellungen->TarifpunkteDlgForm, false);
    if (::GrundEinstellungen) SpeedButtonsFlachSetzen(this, ::GrundEinstellungen->FlacheSpeedButtons);
    // Called once here because the panel may not yet have sent a resize event through the filter.
    PanelButtonsResize();
    MenuStatusAktualisieren();
}

TTarifpunkteForm::~TTarifpunkteForm() {
    // Saves the current placement back into the same settings entry the constructor read it from.
    if (::DesktopEinstellungen) DialogPlatzMerken(this, &::DesktopEinstellungen->TarifpunkteDlgForm);
}

namespace {

using TTarifpunktZeilen = std::vector<std::array<std::string, TarifpunkteSpalten>>;

// No bounds check: r must be a valid row index and s a valid column index.
const std::string& ZellenText(const TTarifpunktZeilen& zeilen, int r, int s) {
    return zeilen[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)];
}

// A part-route or zone cell is underlined where the next row holds another value (neither of them blank).
bool WertWechseltNach(const TTarifpunktZeilen& zeilen, int r, int s) {
    // A cell counts as blank when it is empty or holds only spaces.
    auto leer = [](const std::string& x) { return x.find_first_not_of(' ') == std::string::npos; };
    const std::string& hier = ZellenText(zeilen, r, s);
    // The last row is compared with an empty string, so it is never underlined. Example: values
    // "3", "3", "4" down a column give an underline only on the second row, where "3" changes to
    // "4".
    const std::string weiter =
        r + 1 < static_cast<int>(zeilen.size()) ? ZellenText(zeilen, r + 1, s) : std::string();
    return !leer(hier) && !leer(weiter) && hier != weiter;
}

// The cell of column s of point r: the line in its colour, underlined at a change of line; a fare-stage
// pseudo stop in italics (grey with line colours), the ends of a line in bold; the part routes grey; the
// rings on their colours.
QTableWidgetItem* TarifpunktZelle(const TTarifPunkte& punkte, const TTarifpunktZeilen& zeilen, int r, int s,
                                  QFont f) {
    // Line colours and the grey for fare-stage points apply only when the settings exist and
    // enable them.
    const bool farben = ::GrundEinstellungen && ::GrundEinstellungen->LinienfarbenVerwenden;
    const QColor grau(128, 128, 128);
    auto* item = new QTableWidgetItem(AnsiZuQString(ZellenText(zeilen, r, s)));
    if (s == 0) item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (s == 1) {
        item->setForeground(FarbeAlsQColor(LinienSchriftfarbe(punkte.LinieAnPunkt(r))));
        // The flag comes from LinienwechselAn for the following point r + 1, so the line is drawn
        // below the last row before the change.
        item->setData(kUnterlinieRolle, punkte.LinienwechselAn(r + 1, nullptr, nullptr));
    }
    if (s == 2) {
        if (IstZahlgrenzenPunkt(punkte, r)) {
            f.setItalic(true);
            if (farben) item->setForeground(grau);
        }
        if (punkte.IstLinienanfang(r) || punkte.IstLinienende(r)) f.setBold(true);
    }
    if (s == 4 || s == 5) item->setForeground(grau);
    // Columns 4–5 and 9–12 are underlined where the value changes, using WertWechseltNach.
    if ((s >= 4 && s <= 5) || (s >= 9 && s <= 12))
        item->setData(kUnterlinieRolle, WertWechseltNach(zeilen, r, s));
    if (s >= 13 && s <= 16 && farben) {
        const int farbSystem = ::GrundEinstellungen ? ::GrundEinstellungen->GerateFarbSystem : 0;
        // Columns 13 to 16 map to ring slots 0 to 3 of the point's Tarifringe.
        const int ring = punkte.Items(r)->Tarifringe.Werte[static_cast<std::size_t>(s - 13)];
        item->setBackground(FarbeAlsQColor(TarifFarbe(ring, farbSystem, 0)));
    }
    item->setFont(f);
    return item;
}

}  // namespace

void TTarifpunkteForm::FormShow() {
    // Rebuilds every cell from Punkte each time the window is shown. It needs ::Haltestellen to be
    // set, because it is dereferenced here without a check.
    const TTarifpunktZeilen zeilen = TarifpunkteZeilen(Punkte, *::Haltestellen);
    // setRowCount drops or adds rows, and setItem then replaces every item, so no item from an
    // earlier fill remains.
    StringGrid1->setRowCount(static_cast<int>(zeilen.size()));
    for (int r = 0; r < static_cast<int>(zeilen.size()); ++r)
        for (int s = 0; s < TarifpunkteSpalten; ++s)
            StringGrid1->setItem(r, s, TarifpunktZelle(Punkte, zeilen, r, s, StringGrid1->font()));
}

// Aligns the buttons to the right from the close button leftwards. Example with a panel width of
// 776 and b = 24: rechts = 768, close at 695, DD at 695 − 72 = 623, DA at 599, Dr at 575.
void TTarifpunkteForm::PanelButtonsResize() {
    const int rechts = PanelButtons->width() - kRandBreite;
    ButtonSchliessen->move(rechts - ButtonSchliessen->width(), 2);
    const int b = BitBtnDrucken->width();
    BitBtnDruckablageDrucken->move(ButtonSchliessen->x() - 2 * b - b, 2);
    BitBtnInDruckablageKopieren->move(BitBtnDruckablageDrucken->x() - b, 2);
    BitBtnDrucken->move(BitBtnInDruckablageKopieren->x() - b, 2);
}

TDruckboxForm* TTarifpunkteForm::Druckablage() const {
    // Looks the tray up by object name each time; it returns null when no tray exists, and every
    // caller checks for that.
    return qobject_cast<TDruckboxForm*>(KomponenteSuchen("DruckboxForm"));
}

void TTarifpunkteForm::PopupItemDruckenClick(bool zeigeDialog) {
    if (TDruckboxForm* tray = Druckablage()) {
        // Each print gets its own TTarifPunkteAusdruck built from the current Punkte, and
        // ownership moves into the tray.
        auto ausdruck = std::make_unique<TTarifPunkteAusdruck>();
        ausdruck->Punkte.Assign(Punkte);
        ausdruck->KennungBerechnen();
        tray->EinzelobjektDrucken(std::move(ausdruck), zeigeDialog, "Tarifdaten");
    }
    // Runs even without a tray, because printing can change whether the tray's print item is
    // enabled.
    MenuStatusAktualisieren();
}

void TTarifpunkteForm::PopupItemInDruckablageKopierenClick() {
    TDruckboxForm* tray = Druckablage();
    // The printout is added only if the tray exists and GedruckteObjekteAbfragen returns true.
    if (tray && tray->GedruckteObjekteAbfragen()) {
        auto ausdruck = std::make_unique<TTarifPunkteAusdruck>();
        ausdruck->Punkte.Assign(Punkte);
        ausdruck->KennungBerechnen();
        tray->ObjektHinzufuegen("Streckentarifierung", 1, std::move(ausdruck), "Streckentarifierung");
    }
    MenuStatusAktualisieren();
}

void TTarifpunkteForm::PopupItemDruckablageDruckenClick(bool zeigeDialog) {
    if (TDruckboxForm* tray = Druckablage()) tray->Drucken(zeigeDialog);
    MenuStatusAktualisieren();
}

void TTarifpunkteForm::PopupItemDruckablageAnzeigenClick() {
    if (TDruckboxForm* tray = Druckablage()) {
        tray->show();
        tray->raise();
    }
}

void TTarifpunkteForm::MenuStatusAktualisieren() {
    const TDruckboxForm* tray = Druckablage();
    // The tray-print controls are enabled exactly when the tray's own print menu item exists and
    // is enabled.
    const bool druckbar = tray && tray->MenuItemDrucken && tray->MenuItemDrucken->isEnabled();
    PopupItemDruckablageDrucken->setEnabled(druckbar);
    BitBtnDruckablageDrucken->setEnabled(druckbar);
    // The printer description is appended to both print tooltips and refreshed on every status
    // update.
    const std::string drucker = EnhPrinter().Description();
    BitBtnDrucken->setToolTip(AnsiZuQString("Drucken" + drucker));
    BitBtnDruckablageDrucken->setToolTip(AnsiZuQString("Druckablage drucken" + drucker));
}

void TTarifpunkteForm::showEvent(QShowEvent* ereignis) {
    // The table is filled before the base handler runs, so it is current each time the window
    // appears.
    FormShow();
    QWidget::showEvent(ereignis);
}

void TTarifpunkteForm::resizeEvent(QResizeEvent* ereignis) {
    // A geometry whose x and y are both negative is not recorded in FGrenzen.
    if (!(x() < 0 && y() < 0)) FGrenzen = geometry();
    QWidget::resizeEvent(ereignis);
}

void TTarifpunkteForm::changeEvent(QEvent* ereignis) {
    // Refreshes on activation, since the tray's state may have changed while another window was
    // active.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) MenuStatusAktualisieren();
    QWidget::changeEvent(ereignis);
}

void TTarifpunkteForm::contextMenuEvent(QContextMenuEvent* ereignis) {
    PopupMenuTarifPunkte->popup(ereignis->globalPos());
}

bool TTarifpunkteForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only resize events of PanelButtons are handled; every event still goes on to the base
    // filter.
    if (objekt == PanelButtons && ereignis->type() == QEvent::Resize) PanelButtonsResize();
    return QWidget::eventFilter(objekt, ereignis);
}

// Punkte is assigned before show() because showEvent calls FormShow, which reads Punkte.
TTarifpunkteForm* TarifpunkteFormZeigen(QWidget* owner, const TTarifPunkte& punkte) {
    auto* form = new TTarifpunkteForm(owner);
    form->Punkte.Assign(punkte);
    form->show();
    return form;
}

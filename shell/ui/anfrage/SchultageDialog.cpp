/*
 * Shows the calendar lines of a calendar as a read-only table, one row per line, and returns the
 * date of the row the user picks. The constructor builds the grid hidden, along with the labels
 * and buttons. KalenderSetzen reads every line, fills the cells, sets the column widths and shows
 * the grid. Ausfuehren then selects the row of the held date and runs the dialog modally.
 * ButtonOKClick, reached by OK or a double click, copies the current row's date into FDaten and
 * closes with mrOk. KalenderSetzen must run before Ausfuehren: without lines, neither the row
 * selection nor OK does anything.
 */
#include "shell/ui/anfrage/SchultageDialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/Datum.h"
#include "shell/anfrage/SchultageRaster.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/kalender/AnzeigeSchultage.h"

namespace {

// Column of the weekday, which keeps its colour in the selected row too.
constexpr int TagSpalte = 2;

// Copies a cell's foreground colour into the palette's highlighted-text colour, so a red or blue
// weekday keeps its colour when its row is selected.
class TTagSpalteDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant farbe = index.data(Qt::ForegroundRole);
        // Only cells that were given a foreground (blue or red rows) change; the others keep the
        // highlighted-text colour of the palette.
        if (farbe.isValid()) option->palette.setColor(QPalette::HighlightedText, farbe.value<QBrush>().color());
    }
};

}  // namespace

TSchultageDaten::TSchultageDaten() : Datum(HeuteDatum()) {}

TSchultageDialog::TSchultageDialog(QWidget* parent, const TAnzeigeSchultage* tabelle)
    : QDialog(parent), FTabelle(tabelle ? tabelle : AnzeigeSchultage) {
    setObjectName(QStringLiteral("SchultageDialog"));
    setWindowTitle(AnsiZuQString("Kalender mit Schulferien"));

    LabelLander = Benannt(new QLabel(AnsiZuQString(LaenderText(FTabelle)), this), "LabelLander");
    LabelLander->setWordWrap(true);
    DrawGrid1 = Benannt(new QTableWidget(this), "DrawGrid1");
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrawGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawGrid1->verticalHeader()->setVisible(false);
    DrawGrid1->verticalHeader()->setDefaultSectionSize(DrawGrid1->fontMetrics().height() + 4);
    DrawGrid1->setItemDelegateForColumn(TagSpalte, new TTagSpalteDelegate(DrawGrid1));
    // Shown only once KalenderSetzen has laid out rows.
    DrawGrid1->setVisible(false);
    LabelLegende = Benannt(new QLabel(AnsiZuQString("F = Ferien       KW = Kalenderwoche, KT = Kalendertag"), this),
                           "LabelLegende");
    LabelGewaehr = Benannt(new QLabel(AnsiZuQString("Angaben ohne Gewähr"), this), "LabelGewaehr");
    ButtonOK = Benannt(Schaltflaeche(this, QString(), "OK"), "ButtonOK");
    ButtonAbbrechen = Benannt(Schaltflaeche(this, QString(), "Abbrechen"), "ButtonAbbrechen");
    ButtonOK->setDefault(true);
    ButtonAbbrechen->setAutoDefault(false);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(LabelGewaehr);
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonAbbrechen);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(LabelLander);
    haupt->addWidget(DrawGrid1, 1);
    haupt->addWidget(LabelLegende);
    haupt->addLayout(knoepfe);

    connect(ButtonOK, &QPushButton::clicked, this, &TSchultageDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // The row and column of the double click are dropped; ButtonOKClick reads the current row
    // itself.
    connect(DrawGrid1, &QTableWidget::cellDoubleClicked, this, [this] { ButtonOKClick(); });
    // At least 360 pixels wide; the height is fixed at 460.
    resize(std::max(sizeHint().width(), 360), 460);
}

TSchultageDialog::~TSchultageDialog() = default;

void TSchultageDialog::KalenderSetzen(TQuoradaKalender* kalender) {
    FKalender = kalender;
    // The old lines go first, so a null calendar or a failed read leaves FZeilen empty. That makes
    // ZeileWaehlen and ButtonOKClick no-ops.
    FZeilen.reset();
    if (!kalender) return;
    try {
        FZeilen = kalender->AlleZeilenLesen();
    } catch (const EInOutError&) {
        // A read error is swallowed; no rows are laid out and the function returns next.
        FZeilen.reset();
    }
    if (!FZeilen) return;

    const std::vector<std::string> kopf = SchultageKopfTexte(FTabelle);
    const std::vector<int> breiten = SchultageSpaltenBreiten(FTabelle);
    // The header decides the column count. The widths and each row's texts are indexed up to the
    // same count.
    const int spalten = static_cast<int>(kopf.size());
    DrawGrid1->clear();
    DrawGrid1->setColumnCount(spalten);
    DrawGrid1->setRowCount(FZeilen->Count());
    QStringList titel;
    for (const std::string& t : kopf) titel << AnsiZuQString(t);
    DrawGrid1->setHorizontalHeaderLabels(titel);
    for (int z = 0; z < FZeilen->Count(); ++z) {
        const TKalenderzeilendaten& zeile = *FZeilen->Items(z);
        const std::vector<std::string> texte = SchultageZeilenTexte(zeile, FTabelle);
        const TKalenderSchrift schrift = SchultageSchrift(zeile);
        for (int s = 0; s < spalten; ++s) {
            auto* zelle = new QTableWidgetItem(AnsiZuQString(texte[static_cast<std::size_t>(s)]));
            // The row's colour applies to every cell; the weekday delegate keeps it visible in the
            // selected row.
            if (schrift == TKalenderSchrift::Blau) zelle->setForeground(QColor(Qt::blue));
            if (schrift == TKalenderSchrift::Rot) zelle->setForeground(QColor(Qt::red));
            DrawGrid1->setItem(z, s, zelle);
        }
    }
    // The widths of the layout, widened where this font's texts need more.
    DrawGrid1->resizeColumnsToContents();
    int gesamt = 0;
    for (int s = 0; s < spalten; ++s) {
        // The larger of layout width and content width wins, e.g. layout 40 and content 52 gives
        // 52. One extra pixel per column is added to the total for the grid line.
        const int breite = std::max(breiten[static_cast<std::size_t>(s)], DrawGrid1->columnWidth(s));
        DrawGrid1->setColumnWidth(s, breite);
        gesamt += breite + 1;
    }
    // Leaves 18 pixels beyond the columns, plus the frame on both sides, as the grid's minimum
    // width.
    DrawGrid1->setMinimumWidth(gesamt + 18 + 2 * DrawGrid1->frameWidth());
    DrawGrid1->setVisible(true);
    // The wrapping country label is capped at the grid's width, so it cannot widen the dialog.
    LabelLander->setMaximumWidth(DrawGrid1->minimumWidth());
    adjustSize();
    // adjustSize fits the width to the grid; the height is then reset to 460.
    resize(width(), 460);
}

// zeile is 1-based. Values below 1 or above the line count are ignored.
void TSchultageDialog::ZeileWaehlen(int zeile) {
    if (!FZeilen || zeile < 1 || zeile > FZeilen->Count()) return;
    DrawGrid1->selectRow(zeile - 1);
    DrawGrid1->setCurrentCell(zeile - 1, 0);
    // Scrolls so that the row three above the chosen one is at the top. For example, zeile 10
    // gives oben 7: table row 6 is at the top, and the selected row 9 is the fourth visible row.
    // zeile 2 gives oben 1, so row 0 is at the top.
    const int oben = std::max(zeile - 4, 1);
    DrawGrid1->scrollToItem(DrawGrid1->item(oben - 1, 0), QAbstractItemView::PositionAtTop);
}

bool TSchultageDialog::Ausfuehren() {
    // The held date is today's date unless the caller set Daten().Datum before.
    if (FZeilen) ZeileWaehlen(SchultageZeileVonDatum(*FZeilen, FDaten.Datum));
    return DialogModalZeigen(this) == mrOk;
}

void TSchultageDialog::ButtonOKClick() {
    const int zeile = DrawGrid1->currentRow();
    // With no current row (-1) or no lines, the dialog stays open.
    if (!FZeilen || zeile < 0 || zeile >= FZeilen->Count()) return;
    FDaten.Datum = FZeilen->Items(zeile)->Datum;
    done(mrOk);
}

// Escape and closing the window give mrCancel, the same result as Abbrechen.
void TSchultageDialog::reject() { done(mrCancel); }

bool SchulferienKalenderZeigen(QWidget* owner, TQuoradaKalender* kalender) {
    TSchultageDialog dialog(owner);
    FormPositionieren(&dialog, owner, 1);
    // FDaten keeps today's date, so Ausfuehren selects today's row.
    dialog.KalenderSetzen(kalender);
    return dialog.Ausfuehren();
}

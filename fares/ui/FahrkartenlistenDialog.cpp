/*
 * Shows the fare rows of one period of the dialog's own table in two views that are rebuilt
 * together by Aufbauen: a category tree whose leaves feed the detail fields, and a flat list
 * painted in columns by a delegate. Tree leaves and list items carry a raw pointer to their fare
 * row under kZeileRolle; category nodes carry none. The column header is a row of labels placed by
 * hand at the same offsets the delegate paints at, so both use TListenSpalten. Changing the period
 * combo box rebuilds both views, and printing uses the same period and the window title.
 */
#include "fares/ui/FahrkartenlistenDialog.h"

#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "fares/Fahrkartenuebersicht.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/DruckzielWahren.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"

namespace {

// Item data role holding a pointer to the row's TQDSFahrpreis; the value is stored as void*
// because the row type is not registered with QVariant.
constexpr int kZeileRolle = Qt::UserRole + 1;

// Gives null for items without this role, such as category nodes, because QVariant::value returns
// a default value when it holds nothing convertible.
const TQDSFahrpreis* Zeile(const QVariant& v) {
    return static_cast<const TQDSFahrpreis*>(v.value<void*>());
}

// The columns of the list: level right-aligned, key centred, price right-aligned, name.
struct TListenSpalten {
    // Pixel offsets from the left edge of a row: right edge of the level, centre of the key, right
    // edge of the price, left edge of the name.
    int StufeEnde, TasteMitte, PreisEnde, Name;
    explicit TListenSpalten(const QFontMetrics& m) {
        // Each column at least as wide as its label.
        auto breite = [&](const char* muster, const char* kopf) {
            return std::max(m.horizontalAdvance(QString::fromLatin1(muster)),
                            m.horizontalAdvance(AnsiZuQString(kopf)));
        };
        // Example: level width 60, key width 40, price width 50 give StufeEnde 62, TasteMitte
        // 62+8+20 = 90, PreisEnde 62+8+40+8+50 = 168 and Name 178.
        StufeEnde = breite("000000", "Preisstufe") + 2;
        const int taste = breite("XXXXX", "Kürzel");
        TasteMitte = StufeEnde + 8 + taste / 2;
        PreisEnde = StufeEnde + 8 + taste + 8 + breite("0000,00", "  Preis");
        Name = PreisEnde + 10;
    }
};

// Paints one list row from the fare row behind its item, not from the item text. Each row has a
// fixed height that matches the header panel.
class TFahrkartenZeilen : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        // The style paints background, selection and focus only; clearing the text and passing an
        // empty index keeps it from drawing a text of its own over the columns.
        o.text.clear();
        QStyledItemDelegate::paint(maler, o, QModelIndex());
        const TQDSFahrpreis* z = Zeile(index.data(kZeileRolle));
        if (!z) return;
        // Recomputed per row from the row's own font so the columns match the header labels built
        // from the same rules.
        const TListenSpalten s(option.fontMetrics);
        const QRect r = option.rect;
        maler->save();
        maler->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                 : QPalette::Text));
        // Baseline that centres the text vertically. Example: height 20, ascent 12, descent 3 give
        // top + 14.
        const int basis =
            r.top() + (r.height() + option.fontMetrics.ascent() - option.fontMetrics.descent()) / 2;
        auto rechts = [&](int ende, const std::string& t) {
            const QString q = AnsiZuQString(t);
            maler->drawText(r.left() + ende - option.fontMetrics.horizontalAdvance(q), basis, q);
        };
        rechts(s.StufeEnde, z->EXTSTUFE);
        rechts(s.PreisEnde, GleitkommaZuText2(z->PREIS));
        maler->drawText(r.left() + s.Name, basis, AnsiZuQString(z->NAME));
        {
            // The key goes through the enhanced canvas, which handles the special characters, and
            // is centred on TasteMitte using that canvas's own width measure; the block ends the
            // canvas before the painter state is restored.
            TCanvas canvas(maler);
            TEnhCanvas c(&canvas, ::SpecialCharacters);
            c.Font().Name = o.font.family().toStdString();
            // Fonts sized in pixels report no point size, so 9 points is used instead.
            c.Font().SetSize(o.font.pointSize() > 0 ? o.font.pointSize() : 9);
            // Baseline alignment lets the key share the y value of the other columns.
            c.SetTextAlign(TA_BASELINE);
            const std::string taste = FahrkartenTaste(*z);
            c.EnhTextOut(r.left() + s.TasteMitte - c.EnhTextWidth(taste) / 2, basis, taste);
        }
        maler->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize g = QStyledItemDelegate::sizeHint(option, index);
        // Same height as the header panel in the constructor, font height + 4.
        g.setHeight(option.fontMetrics.height() + 4);
        return g;
    }
};

// Detail fields only display the selected ticket.
QLineEdit* DetailFeld(QWidget* eltern, const char* name) {
    auto* e = Benannt(new QLineEdit(eltern), name);
    e->setReadOnly(true);
    return e;
}

}  // namespace

// Builds the period row, both views, the detail panel and the buttons, then starts in tree view
// with an empty, neutrally coloured key label. No data is shown until TarifperiodenFuellen runs.
TFahrkartenlistenDialog::TFahrkartenlistenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FahrkartenlistenDialog"));
    setWindowTitle(AnsiZuQString("Ticketübersicht"));
    auto* haupt = new QVBoxLayout(this);

    auto* oben = new QHBoxLayout;
    auto* labelPeriode = new QLabel(AnsiZuQString("&Tarifstand:"), this);
    ComboBoxTarifperiode = Benannt(new QComboBox(this), "ComboBoxTarifperiode");
    ComboBoxTarifperiode->setMinimumContentsLength(24);
    labelPeriode->setBuddy(ComboBoxTarifperiode);
    ButtonAnsicht = Schaltflaeche(this, QStringLiteral("ButtonAnsicht"), "Als &Liste");
    oben->addWidget(labelPeriode);
    oben->addWidget(ComboBoxTarifperiode, 1);
    oben->addWidget(ButtonAnsicht);
    haupt->addLayout(oben);

    TreeView = Benannt(new QTreeWidget(this), "TreeView");
    TreeView->setHeaderHidden(true);
    TreeView->setMinimumSize(520, 300);
    haupt->addWidget(TreeView, 1);

    // The list with its column labels.
    ListenKopf = Benannt(new QWidget(this), "PanelListenKopf");
    {
        // Header labels are placed with setGeometry rather than a layout, so each lines up with
        // the column the delegate paints beneath it.
        const TListenSpalten s(fontMetrics());
        auto* kopf = ListenKopf;
        const int h = fontMetrics().height() + 4;
        kopf->setFixedHeight(h);
        auto setze = [&](const char* name, const char* text, int links, int breite, Qt::Alignment a) {
            auto* l = Benannt(new QLabel(AnsiZuQString(text), kopf), name);
            l->setAlignment(a | Qt::AlignVCenter);
            l->setGeometry(links, 0, breite, h);
        };
        // Shifts the labels right by the list's frame and item margin so they sit over the painted
        // columns.
        const int rand = 3;  // the list's frame and the item's margin
        setze("LabelSpalteStufe", "Preisstufe", rand, s.StufeEnde, Qt::AlignRight);
        const int tasteBreite = fontMetrics().horizontalAdvance(AnsiZuQString("Kürzel")) + 4;
        // The key label is centred on the key column's centre, the price label ends at the price
        // column's right edge.
        setze("LabelSpalteKurzel", "Kürzel", rand + s.TasteMitte - tasteBreite / 2, tasteBreite,
              Qt::AlignHCenter);
        const int preisBreite = fontMetrics().horizontalAdvance(AnsiZuQString("  Preis")) + 2;
        setze("LabelSpaltePreis", "  Preis", rand + s.PreisEnde - preisBreite, preisBreite, Qt::AlignRight);
        setze("LabelSpalteFahrkarte", "Fahrkarte", rand + s.Name,
              fontMetrics().horizontalAdvance(AnsiZuQString("Fahrkarte")) + 4, Qt::AlignLeft);
    }
    haupt->addWidget(ListenKopf);
    ListBox = Benannt(new QListWidget(this), "ListBox");
    ListBox->setItemDelegate(new TFahrkartenZeilen(ListBox));
    ListBox->setMinimumSize(520, 300);
    haupt->addWidget(ListBox, 1);

    Details = Benannt(new QWidget(this), "PanelDetails");
    auto* form = new QFormLayout(Details);
    form->setContentsMargins(0, 0, 0, 0);
    EditPreisstufe = DetailFeld(Details, "EditPreisstufe");
    EditPreis = DetailFeld(Details, "EditPreis");
    EditName = DetailFeld(Details, "EditName");
    LabelKurzel = Benannt(new QLabel(Details), "LabelKurzel");
    LabelKurzel->setAutoFillBackground(true);
    LabelKurzel->setAlignment(Qt::AlignCenter);
    LabelKurzel->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("XXXXXXXX")));
    auto* stufeZeile = new QHBoxLayout;
    stufeZeile->addWidget(EditPreisstufe);
    stufeZeile->addWidget(LabelKurzel);
    stufeZeile->addStretch();
    form->addRow(AnsiZuQString("Preisstufe:"), stufeZeile);
    form->addRow(AnsiZuQString("Preis:"), EditPreis);
    form->addRow(AnsiZuQString("Ticketname:"), EditName);
    haupt->addWidget(Details);

    auto* unten = new QHBoxLayout;
    unten->addWidget(new QLabel(AnsiZuQString("Angaben ohne Gewähr!"), this));
    unten->addStretch();
    ButtonDrucken = Schaltflaeche(this, QStringLiteral("ButtonDrucken"), "&Drucken...");
    ButtonSchliessen = Schaltflaeche(this, QStringLiteral("ButtonSchliessen"), "&Schließen");
    unten->addWidget(ButtonDrucken);
    unten->addWidget(ButtonSchliessen);
    haupt->addLayout(unten);

    AnsichtSetzen(1);
    // Every change of the selected period rebuilds tree, list and details.
    connect(ComboBoxTarifperiode, &QComboBox::currentIndexChanged, this, [this] { Aufbauen(); });
    connect(TreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* k, QTreeWidgetItem*) { TreeViewChange(k); });
    connect(ButtonAnsicht, &QPushButton::clicked, this, [this] {
        AnsichtSetzen(Ansicht == 1 ? 0 : 1);
        if (Ansicht == 1)
            TreeView->setFocus();
        else
            ListBox->setFocus();
    });
    connect(ButtonDrucken, &QPushButton::clicked, this, &TFahrkartenlistenDialog::ButtonDruckenClick);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the key label to the dialog's neutral colours before any ticket is selected.
    KuerzelFaerben(nullptr);
}

int TFahrkartenlistenDialog::Ausfuhren() {
    // Fills from the dialog's own copy, which also builds the views, before the modal loop starts.
    TarifperiodenFuellen(Fahrpreise);
    return DialogModalZeigen(this);
}

void TFahrkartenlistenDialog::TarifperiodenFuellen(const TFahrpreise& tabelle) {
    // Blocks the combo box's signals so clearing, adding and selecting do not each trigger
    // Aufbauen; it is called once at the end instead.
    const QSignalBlocker sperre(ComboBoxTarifperiode);
    ComboBoxTarifperiode->clear();
    TIntegerList perioden;
    tabelle.Perioden(&perioden);
    for (int i = 0; i < perioden.Count(); ++i)
        ComboBoxTarifperiode->addItem(AnsiZuQString(tabelle.StandText(perioden.Get(i))), perioden.Get(i));
    const int gewaehlt = ::GrundEinstellungen ? ::GrundEinstellungen->TarifPeriode : -1;
    // findData gives -1 when the set period is not in the table, leaving nothing selected, so the
    // views are built for period -1.
    ComboBoxTarifperiode->setCurrentIndex(ComboBoxTarifperiode->findData(gewaehlt));
    Aufbauen();
}

int TFahrkartenlistenDialog::GewaehlteTarifperiode() const {
    const int i = ComboBoxTarifperiode->currentIndex();
    return i < 0 ? -1 : ComboBoxTarifperiode->itemData(i).toInt();
}

void TFahrkartenlistenDialog::AnsichtSetzen(int modus) {
    Ansicht = modus;
    const bool baum = modus == 1;
    TreeView->setVisible(baum);
    Details->setVisible(baum);
    ListBox->setVisible(!baum);
    ListenKopf->setVisible(!baum);
    ButtonAnsicht->setText(AnsiZuQString(baum ? "Als &Liste" : "Als &Baum"));
}

void TFahrkartenlistenDialog::Aufbauen() {
    // Both views are emptied first, so no item keeps a pointer from an earlier build, and the
    // details are cleared explicitly.
    TreeView->clear();
    ListBox->clear();
    TreeViewChange(nullptr);
    // With an empty table the title is built for period -1, the error box is shown and both views
    // stay empty.
    if (Fahrpreise.Count() == 0) {
        setWindowTitle(AnsiZuQString(FahrkartenlistenTitel(Fahrpreise, -1)));
        MyMessageDlg("Keine Fahrpreise geladen.", mdFehler, Knopf(mbOK), 0);
        return;
    }
    const int p = GewaehlteTarifperiode();
    setWindowTitle(AnsiZuQString(FahrkartenlistenTitel(Fahrpreise, p)));
    for (const TQDSFahrpreis* z : FahrkartenListe(Fahrpreise, p)) {
        auto* eintrag = new QListWidgetItem(ListBox);
        eintrag->setData(kZeileRolle, QVariant::fromValue(const_cast<void*>(static_cast<const void*>(z))));
        eintrag->setToolTip(AnsiZuQString(z->NAME));
    }
    // A std::function lets the lambda call itself for nested categories. At each level the
    // subcategories come before the tickets.
    std::function<void(QTreeWidgetItem*, const TFahrkartenKategorie&)> einhaengen =
        [&](QTreeWidgetItem* knoten, const TFahrkartenKategorie& k) {
            for (const TFahrkartenKategorie& u : k.Unterkategorien) {
                auto* kind = new QTreeWidgetItem(knoten, {AnsiZuQString(u.Text)});
                einhaengen(kind, u);
            }
            for (const TQDSFahrpreis* z : k.Fahrkarten) {
                auto* blatt = new QTreeWidgetItem(knoten, {AnsiZuQString(z->NAME)});
                blatt->setData(0, kZeileRolle,
                               QVariant::fromValue(const_cast<void*>(static_cast<const void*>(z))));
            }
        };
    for (const TFahrkartenKategorie& k : FahrkartenKategorien(Fahrpreise, p)) {
        auto* knoten = new QTreeWidgetItem(TreeView, {AnsiZuQString(k.Text)});
        einhaengen(knoten, k);
    }
}

// Gives the key label the ticket's foreground and background from the colour tables in the device
// colour system of the basic settings (system 0 without them), black on white when tables are
// missing. Without a ticket or with an empty key it takes the dialog's text colour on its button
// colour.
void TFahrkartenlistenDialog::KuerzelFaerben(const TQDSFahrpreis* z) {
    QPalette p = LabelKurzel->palette();
    if (z && !z->TASTE.empty()) {
        const int system = ::GrundEinstellungen ? ::GrundEinstellungen->GerateFarbSystem : 0;
        const TFarbe vorne =
            ::FarbTabellen ? ::FarbTabellen->FarbeOderStandard(z->FARBEFG, system, clBlack) : clBlack;
        const TFarbe hinten =
            ::FarbTabellen ? ::FarbTabellen->FarbeOderStandard(z->FARBEBG, system, clWhite) : clWhite;
        p.setColor(QPalette::WindowText, FarbeAlsQColor(vorne));
        p.setColor(QPalette::Window, FarbeAlsQColor(hinten));
    } else {
        p.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        p.setColor(QPalette::Window, palette().color(QPalette::Button));
    }
    LabelKurzel->setPalette(p);
}

// A null node or a category node, which has no row pointer, empties all four detail fields and
// resets the key colours.
void TFahrkartenlistenDialog::TreeViewChange(QTreeWidgetItem* knoten) {
    const TQDSFahrpreis* z = knoten ? Zeile(knoten->data(0, kZeileRolle)) : nullptr;
    EditPreisstufe->setText(z ? AnsiZuQString(z->EXTSTUFE) : QString());
    EditPreis->setText(z ? AnsiZuQString(GleitkommaZuText(z->PREIS, 2, true)) : QString());
    EditName->setText(z ? AnsiZuQString(z->NAME) : QString());
    LabelKurzel->setText(z ? AnsiZuQString(z->TASTE) : QString());
    KuerzelFaerben(z);
}

// The print-target object lives for the whole method, so its destructor runs on every way out,
// including the early return when the print dialog is cancelled.
void TFahrkartenlistenDialog::ButtonDruckenClick() {
    TEnhPrinter& drucker = EnhPrinter();
    const TDruckzielWahren ziel(drucker);
    if (!DruckdialogFuerAuftrag(drucker, QStringZuAnsi(windowTitle()))) return;
    // Without extended settings the list prints in Arial.
    const std::string schrift = ::ErweiterteEinstellungen ? ::ErweiterteEinstellungen->SFSchriftart : "Arial";
    try {
        // At least one copy is printed even when the printer reports fewer; errors thrown while
        // printing are shown in an error box instead of leaving the slot.
        FahrpreislisteDrucken(drucker, Fahrpreise, GewaehlteTarifperiode(), QStringZuAnsi(windowTitle()),
                              std::max(1, drucker.Printer->copyCount()), schrift);
    } catch (const std::exception& fehler) {
        MyMessageDlg(fehler.what(), mdFehler, Knopf(mbOK), 0);
    }
}

// The dialog lives on the stack and works on a copy of the table, so the caller's table is
// untouched. adjustSize runs first so positioning uses the final size.
void FahrkartenlisteZeigen(QWidget* owner, const TFahrpreise& tabelle) {
    TFahrkartenlistenDialog dialog(owner);
    dialog.Fahrpreise.Assign(&tabelle);
    dialog.adjustSize();
    FormPositionieren(&dialog, owner, 1);
    dialog.Ausfuhren();
}

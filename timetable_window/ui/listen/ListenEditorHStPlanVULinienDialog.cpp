/*
 * Edits one line-related record for stop timetables: the lines, three logos (left, info, right)
 * and two footer lines. The constructor builds the logo rows from a small table. Each row gets an
 * editable combo box, filled from the info-logo list for the info row and from the side-logo list
 * for the other two, plus a framed label that previews the chosen logo. Each preview is redrawn
 * when the combo text changes and when a record is shown. The conversions go through
 * HStPlanVULinieEingabeAnzeigen and HStPlanVULinieEingabeUebernehmen.
 */
#include "timetable_window/ui/listen/ListenEditorHStPlanVULinienDialog.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable/linien/Betreiber.h"
#include "timetable_window/listen/LogoVorschau.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

namespace {

// Height of the logo previews, also used while a preview label has no height yet.
constexpr int LogoVorschauHoehe = 32;

}  // namespace

TListenEditorHStPlanVULinienDialog::TListenEditorHStPlanVULinienDialog(QWidget* parent)
    : TListenEditorDatensatzDialog("Linienbezogene Logo- und Textvorgaben für Haltestellenfahrpläne",
                                   std::make_unique<THStPlanVULinie>(), parent) {
    setObjectName(QStringLiteral("ListenEditorHStPlanVULinienDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    EditLinien = Eingabefeld(this, "EditLinien");
    g->addWidget(Beschriftung(this, "&Linien:", EditLinien), 0, 0);
    g->addWidget(EditLinien, 0, 1, 1, 2);

    // One entry per logo row; Feld and Bild point at the members that receive the created widgets.
    const struct {
        const char* Text;
        const char* Name;
        const char* BildName;
        const char* Hinweis;
        bool Info;
        QComboBox** Feld;
        QLabel** Bild;
    } logos[] = {
        {"Lin&kes Logo:", "ComboBoxLogoLinks", "ImageLogoLinks", "Vorschau Linkes Logo", false,
         &ComboBoxLogoLinks, &ImageLogoLinks},
        {"&Info-Logo:", "ComboBoxLogoInfo", "ImageLogoInfo", "Vorschau Info-Logo", true, &ComboBoxLogoInfo,
         &ImageLogoInfo},
        {"&Rechtes Logo:", "ComboBoxLogoRechts", "ImageLogoRechts", "Vorschau Rechtes Logo", false,
         &ComboBoxLogoRechts, &ImageLogoRechts},
    };
    // Row 0 holds the lines, rows 1 to 3 the logos, and the two rows after them the footers.
    int zeile = 1;
    for (const auto& logo : logos) {
        auto* feld = Benannt(new QComboBox(this), logo.Name);
        feld->setEditable(true);
        feld->setInsertPolicy(QComboBox::NoInsert);
        feld->setMinimumWidth(160);
        for (const std::string& name : logo.Info ? HStPlanInfologoListe() : HStPlanSeitenlogoListe())
            feld->addItem(AnsiZuQString(name));
        auto* bild = Benannt(new QLabel(this), logo.BildName);
        bild->setToolTip(AnsiZuQString(logo.Hinweis));
        // Scaled contents let the pixmap fill the label, whose width LogoVorschauZeigen sets to
        // match the image.
        bild->setScaledContents(true);
        bild->setFixedHeight(LogoVorschauHoehe);
        bild->setFrameShape(QFrame::Box);
        g->addWidget(Beschriftung(this, logo.Text, feld), zeile, 0);
        g->addWidget(feld, zeile, 1);
        g->addWidget(bild, zeile, 2, Qt::AlignLeft);
        // Four pixels above the preview height leave room for the box frame.
        g->setRowMinimumHeight(zeile, LogoVorschauHoehe + 4);
        *logo.Feld = feld;
        *logo.Bild = bild;
        // Each connection captures its own row's combo box and label, so one change redraws only
        // that preview.
        connect(feld, &QComboBox::currentTextChanged, this,
                [this, feld, bild] { LogoVorschauZeigen(feld, bild); });
        ++zeile;
    }
    EditTextOben = Eingabefeld(this, "EditTextOben");
    EditTextUnten = Eingabefeld(this, "EditTextUnten");
    g->addWidget(Beschriftung(this, "&Fußzeile 1:", EditTextOben), zeile, 0);
    g->addWidget(EditTextOben, zeile, 1, 1, 2);
    g->addWidget(Beschriftung(this, "F&ußzeile 2:", EditTextUnten), zeile + 1, 0);
    g->addWidget(EditTextUnten, zeile + 1, 1, 1, 2);
    g->setColumnStretch(2, 1);
    g->setColumnMinimumWidth(2, 220);
    layout->addLayout(g);
    KnopfzeileAnfuegen(layout);
}

void TListenEditorHStPlanVULinienDialog::LogoVorschauZeigen(QComboBox* feld, QLabel* vorschau) {
    // Before layout the label may report height 0; LogoVorschauHoehe (32) is used then.
    const int hoehe = vorschau->height() > 0 ? vorschau->height() : LogoVorschauHoehe;
    // The image is requested at most as wide as the combo box and at the chosen height.
    const QImage bild = LogoVorschauBild(QStringZuAnsi(feld->currentText()), feld->width(), hoehe);
    // The label width follows the image's width at that height, and is at least 1 pixel.
    vorschau->setFixedWidth(std::max(1, LogoVorschauBreite(bild, hoehe)));
    vorschau->setPixmap(QPixmap::fromImage(bild));
}

void TListenEditorHStPlanVULinienDialog::DatensatzAnzeigen() {
    const auto* zeile = dynamic_cast<const THStPlanVULinie*>(Datensatz.get());
    if (!zeile) return;
    const THStPlanVULinieEingabe e = HStPlanVULinieEingabeAnzeigen(*zeile);
    EditLinien->setText(AnsiZuQString(e.Linien));
    const auto setzen = [this](QComboBox* feld, QLabel* bild, const std::string& text) {
        const int pos = feld->findText(AnsiZuQString(text), Qt::MatchExactly);
        feld->setCurrentIndex(text.empty() ? -1 : pos);
        feld->setEditText(AnsiZuQString(text));
        // Called directly, because setting the same text again emits no change signal and the
        // preview would keep an earlier record's logo.
        LogoVorschauZeigen(feld, bild);
    };
    setzen(ComboBoxLogoLinks, ImageLogoLinks, e.LogoLinks);
    setzen(ComboBoxLogoInfo, ImageLogoInfo, e.LogoInfo);
    setzen(ComboBoxLogoRechts, ImageLogoRechts, e.LogoRechts);
    EditTextOben->setText(AnsiZuQString(e.TextOben));
    EditTextUnten->setText(AnsiZuQString(e.TextUnten));
}

THStPlanVULinieEingabe TListenEditorHStPlanVULinienDialog::Eingabe() const {
    return {QStringZuAnsi(EditLinien->text()),
            QStringZuAnsi(ComboBoxLogoLinks->currentText()),
            QStringZuAnsi(ComboBoxLogoInfo->currentText()),
            QStringZuAnsi(ComboBoxLogoRechts->currentText()),
            QStringZuAnsi(EditTextOben->text()),
            QStringZuAnsi(EditTextUnten->text())};
}

bool TListenEditorHStPlanVULinienDialog::FelderUebernehmen() {
    auto* zeile = dynamic_cast<THStPlanVULinie*>(Datensatz.get());
    if (!zeile) return false;
    // With a record of the right type this always returns true, whatever was typed.
    HStPlanVULinieEingabeUebernehmen(Eingabe(), *zeile);
    return true;
}

bool HStPlanVULinieDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                       bool mitNavigation) {
    return ListenEditorDatensatzBearbeiten<TListenEditorHStPlanVULinienDialog>(editor, datensatz, nurAnsicht,
                                                                               navigation, mitNavigation);
}

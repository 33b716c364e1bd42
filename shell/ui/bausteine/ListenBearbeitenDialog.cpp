/*
 * Builds the list editor's frame and carries out its buttons by calling the editor's virtual entry
 * operations, then refilling the list with ListeAnzeigen so that rows and entries stay aligned.
 * Row numbers of the list box are used directly as entry indexes. KnoepfeSetzen runs on every
 * change of the current row and after every refill.
 */
#include "shell/ui/bausteine/ListenBearbeitenDialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/ListenZeilen.h"
#include "shell/ui/bausteine/BlaetterndBearbeiten.h"
#include "shell/ui/bausteine/DialogHelfer.h"

TListenBearbeitenDialog::TListenBearbeitenDialog(const QString& objektName, const std::string& titel, int breite,
                                                 int hoehe, QWidget* parent)
    : QDialog(parent) {
    setObjectName(objektName);
    setWindowTitle(AnsiZuQString(titel));
    auto* haupt = new QHBoxLayout(this);
    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setMinimumSize(breite, hoehe);
    haupt->addWidget(ListBox, 1);
    FKnoepfe = new QVBoxLayout;
    haupt->addLayout(FKnoepfe);
    ButtonHinzufugen = Schaltflaeche(this, QStringLiteral("ButtonHinzufugen"), "&Hinzufügen...");
    ButtonBearbeiten = Schaltflaeche(this, QStringLiteral("ButtonBearbeiten"), "&Bearbeiten...");
    ButtonEntfernen = Schaltflaeche(this, QStringLiteral("ButtonEntfernen"), "&Entfernen");
    BitBtnNachOben = Schaltflaeche(this, QStringLiteral("BitBtnNachOben"), "Nach oben verschieben");
    BitBtnNachUnten = Schaltflaeche(this, QStringLiteral("BitBtnNachUnten"), "Nach unten verschieben");
    ButtonOK = Schaltflaeche(this, QStringLiteral("ButtonOK"), "OK");
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Schaltflaeche(this, QStringLiteral("ButtonAbbrechen"), "Abbrechen");
    for (QPushButton* b : {ButtonHinzufugen, ButtonBearbeiten, ButtonEntfernen, BitBtnNachOben, BitBtnNachUnten})
        FKnoepfe->addWidget(b);
    // KnopfAnfuegen inserts after FLetzterKnopf, so an editor's extra buttons land between the
    // move buttons and the stretch, in the order they are added.
    FLetzterKnopf = BitBtnNachUnten;
    FKnoepfe->addStretch(1);
    FKnoepfe->addWidget(ButtonOK);
    FKnoepfe->addWidget(ButtonAbbrechen);
    connect(ButtonHinzufugen, &QPushButton::clicked, this, &TListenBearbeitenDialog::ButtonHinzufugenClick);
    connect(ButtonBearbeiten, &QPushButton::clicked, this, &TListenBearbeitenDialog::ButtonBearbeitenClick);
    connect(ListBox, &QListWidget::itemDoubleClicked, this, &TListenBearbeitenDialog::ButtonBearbeitenClick);
    connect(ButtonEntfernen, &QPushButton::clicked, this, &TListenBearbeitenDialog::ButtonEntfernenClick);
    connect(BitBtnNachOben, &QPushButton::clicked, this, [this] { Verschieben(-1); });
    connect(BitBtnNachUnten, &QPushButton::clicked, this, [this] { Verschieben(1); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ListBox, &QListWidget::currentRowChanged, this, [this] { KnoepfeSetzen(); });
    // Called qualified: during construction only this version can run anyway, and with the list
    // still empty it disables the four row buttons.
    TListenBearbeitenDialog::KnoepfeSetzen();
}

void TListenBearbeitenDialog::KnopfAnfuegen(QPushButton* knopf) {
    // Index plus one puts the new button directly below the previous extra button; the tab order
    // is then chained from it on to OK.
    FKnoepfe->insertWidget(FKnoepfe->indexOf(FLetzterKnopf) + 1, knopf);
    setTabOrder(FLetzterKnopf, knopf);
    setTabOrder(knopf, ButtonOK);
    FLetzterKnopf = knopf;
}

void TListenBearbeitenDialog::ListeAnzeigen(int auswahl) {
    ListBox->clear();
    for (int i = 0; i < Anzahl(); ++i) ListBox->addItem(AnsiZuQString(EintragText(i)));
    ListenZeilenhoeheSetzen(ListBox);
    // Values outside the entries select nothing; for example removing the only entry passes min(0,
    // -1) = -1.
    ListBox->setCurrentRow(auswahl >= 0 && auswahl < Anzahl() ? auswahl : -1);
    KnoepfeSetzen();
}

// The list box holds one row per entry whenever the buttons are set: the count comes from it (the
// editor's entries are not there yet while the dialog is being built).
void TListenBearbeitenDialog::KnoepfeSetzen() {
    const int r = ListBox->currentRow();
    ButtonBearbeiten->setEnabled(r >= 0);
    ButtonEntfernen->setEnabled(r >= 0);
    BitBtnNachOben->setEnabled(r > 0);
    // Example: with 3 rows, row 2 enables "Nach oben" but not "Nach unten"; row -1 disables all
    // four.
    BitBtnNachUnten->setEnabled(r >= 0 && r < ListBox->count() - 1);
}

void TListenBearbeitenDialog::ButtonHinzufugenClick() {
    // The new entry is at the end, so the last row is selected after the refill.
    if (NeuenEintragHinzufuegen()) ListeAnzeigen(Anzahl() - 1);
}

void TListenBearbeitenDialog::ButtonBearbeitenClick() {
    // Anzahl() is read once here, so the loop's bounds assume that editing neither adds nor
    // removes entries.
    BlaetterndBearbeiten(
        ListBox, Anzahl(), [this](int r, int& schritt) { return EintragBearbeiten(r, schritt); },
        [this](int r) { ListeAnzeigen(r); });
}

void TListenBearbeitenDialog::ButtonEntfernenClick() {
    const int r = ListBox->currentRow();
    // Ignores a current row that lies beyond the entries.
    if (r < 0 || r >= Anzahl()) return;
    // Any answer other than Ja keeps the entry.
    if (MyMessageDlg(EntfernenFrage(r), mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes) return;
    EintragEntfernen(r);
    // The same row stays selected, now showing the following entry; removing the last entry
    // selects the new last one.
    ListeAnzeigen(std::min(r, Anzahl() - 1));
}

void TListenBearbeitenDialog::Verschieben(int richtung) {
    const int r = ListBox->currentRow();
    const int ziel = r + richtung;
    // Example: moving row 0 up gives ziel -1 and does nothing; otherwise the selection follows the
    // moved entry.
    if (r < 0 || ziel < 0 || ziel >= Anzahl()) return;
    EintraegeTauschen(r, ziel);
    ListeAnzeigen(ziel);
}

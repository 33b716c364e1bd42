/*
 * Lets the user pick one footnote from the global Fussnoten table. The list is filled once, in the
 * constructor, and each row stores its footnote number in Qt::UserRole. DatenAnzeigen preselects
 * the row for Nummer through FussnoteAusListeVorauswahl. DatenUbernehmen reads back the number of
 * the current row, but only while that row is selected. KnoepfeAktualisieren keeps OK enabled
 * under that same condition, and a double click goes through OK only when OK is enabled.
 * FussnoteAusListe sets Nummer before running the dialog and writes it back only on acceptance.
 */
#include "timetable_window/ui/editor/FussnoteAusListeDialog.h"

#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/editor/FussnoteAusListeEintraege.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TFussnoteAusListeDialog::TFussnoteAusListeDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FussnoteAusListeDialog"));
    setWindowTitle(AnsiZuQString("Fußnotenliste"));
    auto* spalte = new QVBoxLayout(this);
    ListBoxFussnoten = Benannt(new QListWidget(this), "ListBoxFussnoten");
    // Texts and numbers come from FussnoteAusListeEintraege. The number is kept in Qt::UserRole,
    // so the choice does not depend on the row order.
    for (const TNummerEintrag& e : FussnoteAusListeEintraege(Fussnoten)) {
        auto* eintrag = new QListWidgetItem(AnsiZuQString(e.Text), ListBoxFussnoten);
        eintrag->setData(Qt::UserRole, e.Nummer);
    }
    ListBoxFussnoten->setMinimumSize(360, 260);
    spalte->addWidget(ListBoxFussnoten);
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    // The current row and the selection can change independently, so both signals refresh the OK
    // button.
    connect(ListBoxFussnoten, &QListWidget::currentRowChanged, this, [this] { KnoepfeAktualisieren(); });
    connect(ListBoxFussnoten, &QListWidget::itemSelectionChanged, this, [this] { KnoepfeAktualisieren(); });
    connect(ListBoxFussnoten, &QListWidget::itemDoubleClicked, this,
            &TFussnoteAusListeDialog::ListBoxFussnotenDblClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TFussnoteAusListeDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Called once here so that OK starts out disabled while no row is current.
    KnoepfeAktualisieren();
}

void TFussnoteAusListeDialog::DatenAnzeigen() {
    std::vector<TNummerEintrag> eintraege;
    for (int i = 0; i < ListBoxFussnoten->count(); ++i)
        eintraege.push_back({ListBoxFussnoten->item(i)->data(Qt::UserRole).toInt(), {}});
    const int zeile = FussnoteAusListeVorauswahl(eintraege, Nummer);
    // The old selection is cleared before the current row is set. If FussnoteAusListeVorauswahl
    // returns -1, no row is current, no scroll happens and OK stays disabled.
    ListBoxFussnoten->clearSelection();
    ListBoxFussnoten->setCurrentRow(zeile);
    if (zeile >= 0) ListBoxFussnoten->scrollToItem(ListBoxFussnoten->item(zeile));
    KnoepfeAktualisieren();
}

bool TFussnoteAusListeDialog::DatenUbernehmen() {
    const QListWidgetItem* eintrag = ListBoxFussnoten->currentItem();
    if (!eintrag || !eintrag->isSelected()) return false;
    Nummer = eintrag->data(Qt::UserRole).toInt();
    return true;
}

bool TFussnoteAusListeDialog::Ausfuehren() {
    DatenAnzeigen();
    return EditorDialogAusfuehren(this);
}

void TFussnoteAusListeDialog::ButtonOKClick() {
    if (DatenUbernehmen()) accept();
}

void TFussnoteAusListeDialog::ListBoxFussnotenDblClick() {
    // The same condition as for OK, so a double click never accepts while nothing is selected.
    if (ButtonOK->isEnabled()) ButtonOKClick();
}

void TFussnoteAusListeDialog::KnoepfeAktualisieren() {
    const QListWidgetItem* eintrag = ListBoxFussnoten->currentItem();
    ButtonOK->setEnabled(eintrag && eintrag->isSelected());
}

bool FussnoteAusListe(QWidget* owner, int& nummer) {
    TFussnoteAusListeDialog dialog(owner);
    EditorDialogPlatzieren(&dialog, owner);
    // Nummer is set before Ausfuehren, whose DatenAnzeigen uses it for the preselection.
    dialog.Nummer = nummer;
    if (!dialog.Ausfuehren()) return false;
    nummer = dialog.Nummer;
    return true;
}

/*
 * Builds two modal dialogs: a one-line search prompt and a checklist that switches schools between
 * active and inactive. SuchtextEingeben creates the search dialog on the stack, fills in the
 * caller's text, places the dialog over the owner and writes the text back only on OK.
 * SchulenAktivieren never edits the caller's list directly. ListeSetzen copies the list into the
 * dialog's own TBPVSchulen and builds one checkable row per entry, HakenUebernehmen writes the
 * ticks into that copy, and only then are the Aktiv flags copied into the caller's list, position
 * by position.
 */
#include "school_statistics/ui/editoren/BPVSuchenDialog.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "shell/ui/bausteine/DialogHelfer.h"

// OK and Abbrechen end the dialog with mrOk and mrCancel, the codes that SuchtextEingeben compares
// with the result of DialogModalZeigen.
TBPVSuchenDialog::TBPVSuchenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("BPVSuchenDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(AnsiZuQString("&Suchen nach:"), this);
    EditFahrer = Benannt(new QLineEdit(this), "EditFahrer");
    EditFahrer->setMinimumWidth(260);
    // The buddy makes the label's "&S" shortcut move the focus into the edit.
    label->setBuddy(EditFahrer);
    layout->addWidget(label);
    layout->addWidget(EditFahrer);
    layout->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The text parameter is both the initial value and the result; on cancel it keeps its old value
// and the answer is false.
bool SuchtextEingeben(QWidget* owner, std::string& text, const std::string& titel) {
    TBPVSuchenDialog dialog(owner);
    dialog.setWindowTitle(AnsiZuQString(titel));
    dialog.EditFahrer->setText(AnsiZuQString(text));
    // The dialog is sized before it is positioned, so FormPositionieren works with the final size.
    dialog.adjustSize();
    FormPositionieren(&dialog, owner, 1);
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    text = QStringZuAnsi(dialog.EditFahrer->text());
    return true;
}

// Schulen is the dialog's working copy and stays empty until ListeSetzen fills it.
TBPVSchulenAktivierenDialog::TBPVSchulenAktivierenDialog(QWidget* owner)
    : QDialog(owner), Schulen(std::make_unique<TBPVSchulen>()) {
    setObjectName(QStringLiteral("BPVSchulenAktivierenDialog"));
    setWindowTitle(AnsiZuQString("Schulen aktivieren/deaktivieren"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(AnsiZuQString("&Schulen:"), this);
    CheckListBoxSchulen = Benannt(new QListWidget(this), "CheckListBoxSchulen");
    label->setBuddy(CheckListBoxSchulen);
    layout->addWidget(label);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(CheckListBoxSchulen, 1);
    auto* knoepfe = new QVBoxLayout;
    ButtonAlleAktivieren = Schaltflaeche(this, QStringLiteral("ButtonAlleAktivieren"), "Alle aktivieren");
    ButtonAlleDeaktivieren = Schaltflaeche(this, QStringLiteral("ButtonAlleDeaktivieren"), "Alle deaktivieren");
    ButtonAlleAktivieren->setToolTip(ButtonAlleAktivieren->text());
    ButtonAlleDeaktivieren->setToolTip(ButtonAlleDeaktivieren->text());
    knoepfe->addWidget(ButtonAlleAktivieren);
    knoepfe->addWidget(ButtonAlleDeaktivieren);
    knoepfe->addStretch();
    mitte->addLayout(knoepfe);
    layout->addLayout(mitte);
    auto* hinweis = Benannt(
        new QLabel(AnsiZuQString("In die Auswertung gehen nur aktivierte Schulen ein. Die Schulen können in\n"
                                 "der Schulliste aktiviert und deaktiviert werden. Für die jetzt zu erstellende\n"
                                 "Jobliste können einzelne Schulen auch in der Liste unten aktiviert und \n"
                                 "deaktiviert werden. Diese Auswahl wird jedoch nicht in der Schulliste\n"
                                 "gespeichert."),
                   this),
        "LabelHinweis");
    layout->addWidget(hinweis);
    layout->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonAlleAktivieren, &QPushButton::clicked, this, [this] { AlleSetzen(true); });
    connect(ButtonAlleDeaktivieren, &QPushButton::clicked, this, [this] { AlleSetzen(false); });
}

TBPVSchulenAktivierenDialog::~TBPVSchulenAktivierenDialog() = default;

// The rows are rebuilt to match the copy by index (row i shows Items(i)), and HakenUebernehmen and
// SchulenAktivieren depend on that. A null entry still gets a row, empty and unchecked, so the
// later rows stay aligned.
void TBPVSchulenAktivierenDialog::ListeSetzen(const TBPVSchulen& schulen) {
    Schulen->Assign(&schulen);
    CheckListBoxSchulen->clear();
    for (int i = 0; i < Schulen->Count(); ++i) {
        const TBPVSchule* s = Schulen->Items(i);
        auto* item = new QListWidgetItem(AnsiZuQString(s ? s->Schulname : std::string()), CheckListBoxSchulen);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(s && s->Aktiv ? Qt::Checked : Qt::Unchecked);
    }
}

// The loop stops at the shorter of the two counts, and rows whose entry is null are skipped.
void TBPVSchulenAktivierenDialog::HakenUebernehmen() {
    for (int i = 0; i < Schulen->Count() && i < CheckListBoxSchulen->count(); ++i)
        if (TBPVSchule* s = Schulen->Items(i)) s->Aktiv = CheckListBoxSchulen->item(i)->checkState() == Qt::Checked;
}

// Only the check boxes change; the copy's flags are updated later, when HakenUebernehmen runs
// after OK.
void TBPVSchulenAktivierenDialog::AlleSetzen(bool aktiv) {
    for (int i = 0; i < CheckListBoxSchulen->count(); ++i)
        CheckListBoxSchulen->item(i)->setCheckState(aktiv ? Qt::Checked : Qt::Unchecked);
}

// Flags are transferred by position, so the caller's list must keep the same order it had when
// ListeSetzen copied it. For example, with 5 schools in the caller's list and 5 in the copy, each
// index 0 to 4 is copied unless either side is null. Only Aktiv is taken over; every other field
// of the copy is discarded.
bool SchulenAktivieren(QWidget* owner, TBPVSchulen& schulen) {
    TBPVSchulenAktivierenDialog dialog(owner);
    dialog.ListeSetzen(schulen);
    dialog.adjustSize();
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    dialog.HakenUebernehmen();
    for (int i = 0; i < schulen.Count() && i < dialog.Schulen->Count(); ++i)
        if (schulen.Items(i) && dialog.Schulen->Items(i)) schulen.Items(i)->Aktiv = dialog.Schulen->Items(i)->Aktiv;
    return true;
}

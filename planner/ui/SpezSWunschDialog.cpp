/*
 * Edits four search switches of a special-wish set through a modal dialog. The constructor stacks
 * a hint label, four check boxes and an OK/Cancel button box in one vertical layout, and every
 * child gets a fixed object name. SpezSonderwunscheBearbeiten builds the dialog on the stack,
 * loads the wish set and the four switch states into it, and runs it through ModalAusfuehren
 * rather than calling exec directly. Only after an OK result are the box states written back into
 * the caller's set.
 */
#include "planner/ui/SpezSWunschDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"

namespace {

// The check box is created with eltern as its Qt parent, so it is deleted together with the
// dialog; both the caption and the object name pass through AnsiZuQString, and an "&" in the
// caption marks the keyboard accelerator letter.
QCheckBox* Box(QWidget* eltern, const char* name, const char* text) {
    auto* box = new QCheckBox(AnsiZuQString(text), eltern);
    box->setObjectName(AnsiZuQString(name));
    return box;
}

}  // namespace

// Each child gets a fixed object name, so it can be found with findChild by that name.
TSpezSWunschDialog::TSpezSWunschDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SpezSWunschDialog"));
    setWindowTitle(AnsiZuQString("Weitere Sonderwünsche"));
    auto* layout = new QVBoxLayout(this);
    auto* hinweis = new QLabel(AnsiZuQString("Nur für internen Gebrauch und Testzwecke."), this);
    hinweis->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(hinweis);
    CheckBoxNurUSAR = Box(this, "CheckBoxNurUSAR", "&Fahrt muss mit U, S, A oder R beginnen");
    CheckBoxKeinUmstiegRuckrichtung = Box(this, "CheckBoxKeinUmstiegRuckrichtung", "Kein Umstieg in andere &Richtung derselben Linie");
    CheckBoxKeinUmstiegBusSchiff = Box(this, "CheckBoxKeinUmstiegBusSchiff", "Kein Umstieg &innerhalb Bus/Schiff");
    CheckBoxKeineRueckwaertssuche = Box(this, "CheckBoxKeineRueckwaertssuche", "&Keine Rückwärtssuche bei Suchverfahren A");
    // The order of this list is the top-to-bottom order of the boxes under the hint label.
    for (QCheckBox* b : {CheckBoxNurUSAR, CheckBoxKeinUmstiegRuckrichtung, CheckBoxKeinUmstiegBusSchiff, CheckBoxKeineRueckwaertssuche})
        layout->addWidget(b);
    auto* knoepfe = new QDialogButtonBox(this);
    auto* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    auto* abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    // The button roles reach the dialog's result code only through these two connections; without
    // them OK and Abbrechen would not close the dialog.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
}

// The dialog lives on the stack: its boxes are read after ModalAusfuehren returns and before it is
// destroyed at the end of this function.
bool SpezSonderwunscheBearbeiten(QWidget* owner, TSonderwunsche& wunsche) {
    TSpezSWunschDialog dialog(owner);
    // The whole set is taken in first; between the two Assign calls only the four switch fields
    // are overwritten, so every other field goes back as it came in.
    dialog.Sonderwunsche.Assign(wunsche);
    dialog.CheckBoxNurUSAR->setChecked(wunsche.NurUSARAmAnfang);
    dialog.CheckBoxKeinUmstiegRuckrichtung->setChecked(wunsche.KeinUmstiegInEigeneRuckrichtungBusSchiff);
    dialog.CheckBoxKeinUmstiegBusSchiff->setChecked(wunsche.KeinUmstiegInnerhalbBusSchiff);
    dialog.CheckBoxKeineRueckwaertssuche->setChecked(wunsche.KeineASternRuckwartssuche);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = &dialog;
    // Any result other than mrOk, such as Cancel or closing the window, returns before wunsche is
    // touched.
    if (ModalAusfuehren(anfrage) != mrOk) return false;
    dialog.Sonderwunsche.NurUSARAmAnfang = dialog.CheckBoxNurUSAR->isChecked();
    dialog.Sonderwunsche.KeinUmstiegInEigeneRuckrichtungBusSchiff = dialog.CheckBoxKeinUmstiegRuckrichtung->isChecked();
    dialog.Sonderwunsche.KeinUmstiegInnerhalbBusSchiff = dialog.CheckBoxKeinUmstiegBusSchiff->isChecked();
    dialog.Sonderwunsche.KeineASternRuckwartssuche = dialog.CheckBoxKeineRueckwaertssuche->isChecked();
    // The set is copied back only after all four fields have been read from the boxes.
    wunsche.Assign(dialog.Sonderwunsche);
    return true;
}

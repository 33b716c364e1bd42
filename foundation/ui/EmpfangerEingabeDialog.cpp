/*
 * Builds the header data dialog in code with six labelled line edits and carries a
 * TEmpfangerEingabeDaten in and out of it. EmpfaengerDatenAbfragen places the dialog over the
 * tray, enables the fields for the header kind, copies the caller's data into the dialog's own
 * Daten and runs it through the modal seam. The caller's data changes only after the dialog
 * returns true, and ButtonOKClick is the only place that reads the edits back into Daten.
 */
#include "foundation/ui/EmpfangerEingabeDialog.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"

TEmpfangerEingabeDialog::TEmpfangerEingabeDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("EmpfangerEingabeDialog"));
    setWindowTitle(AnsiZuQString("Angaben für persönlichen Fahrplan"));
    setFixedSize(393, 233);
    struct TFeld {
        QLineEdit** Edit;
        const char* Name;
        const char* Text;
        int Y;
    };
    // Each row creates one edit, stores it through its member pointer, names it and places it at
    // its Y. labels_ receives the labels in the same order, so labels_[0] belongs to EditZusatz
    // and labels_[1] to labels_[5] belong to the sender and address lines; ModusSetzen depends on
    // this order.
    const TFeld felder[] = {
        {&EditZusatz, "EditZusatz", "&Zusatztext:", 16},
        {&EditAbsender, "EditAbsender", "A&bsender:", 48},
        {&EditAnschrift1, "EditAnschrift1", "&Anschrift 1:", 80},
        {&EditAnschrift2, "EditAnschrift2", "A&nschrift 2:", 104},
        {&EditAnschrift3, "EditAnschrift3", "An&schrift 3:", 128},
        {&EditAnschrift4, "EditAnschrift4", "Ans&chrift 4:", 156},
    };
    int i = 0;
    for (const TFeld& f : felder) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(f.Name));
        edit->setGeometry(80, f.Y, 297, 21);
        auto* label = new QLabel(AnsiZuQString(f.Text), this);
        // The buddy lets the ampersand key of the label move focus to its edit.
        label->setBuddy(edit);
        label->setGeometry(8, f.Y + 3, 72, 16);
        *f.Edit = edit;
        labels_[i++] = label;
    }
    auto* hinweis1 = new QLabel(AnsiZuQString("Das Ausgabeformat kann in den"), this);
    hinweis1->setGeometry(8, 186, 242, 16);
    auto* hinweis2 = new QLabel(AnsiZuQString("Quorada-Einstellungen gewählt werden."), this);
    hinweis2->setGeometry(8, 202, 242, 16);
    ButtonOK = new QPushButton(AnsiZuQString("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(252, 196, 65, 25);
    ButtonOK->setDefault(true);
    ButtonAbbrechen = new QPushButton(AnsiZuQString("Abbrechen"), this);
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    ButtonAbbrechen->setGeometry(322, 196, 65, 25);
    connect(ButtonOK, &QPushButton::clicked, this, &TEmpfangerEingabeDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TEmpfangerEingabeDialog::ModusSetzen(int kopfart) {
    // Kinds 1 and 3 enable only the additional line, and kind 2 only the five address lines. Any
    // other kind, such as 0, disables all six fields and their labels.
    const bool zusatz = kopfart == 1 || kopfart == 3;
    const bool anschrift = kopfart == 2;
    EditZusatz->setEnabled(zusatz);
    labels_[0]->setEnabled(zusatz);
    QLineEdit* adresse[] = {EditAbsender, EditAnschrift1, EditAnschrift2, EditAnschrift3, EditAnschrift4};
    for (int i = 0; i < 5; ++i) {
        adresse[i]->setEnabled(anschrift);
        labels_[i + 1]->setEnabled(anschrift);
    }
}

void TEmpfangerEingabeDialog::DatenAnzeigen(const TEmpfangerEingabeDaten& d) {
    EditZusatz->setText(AnsiZuQString(d.Zusatz));
    EditAbsender->setText(AnsiZuQString(d.Absender));
    EditAnschrift1->setText(AnsiZuQString(d.Anschrift1));
    EditAnschrift2->setText(AnsiZuQString(d.Anschrift2));
    EditAnschrift3->setText(AnsiZuQString(d.Anschrift3));
    EditAnschrift4->setText(AnsiZuQString(d.Anschrift4));
}

// Always returns true. It copies all six texts, including empty ones.
bool TEmpfangerEingabeDialog::DatenUebernehmen(TEmpfangerEingabeDaten& d) const {
    d.Zusatz = QStringZuAnsi(EditZusatz->text());
    d.Absender = QStringZuAnsi(EditAbsender->text());
    d.Anschrift1 = QStringZuAnsi(EditAnschrift1->text());
    d.Anschrift2 = QStringZuAnsi(EditAnschrift2->text());
    d.Anschrift3 = QStringZuAnsi(EditAnschrift3->text());
    d.Anschrift4 = QStringZuAnsi(EditAnschrift4->text());
    return true;
}

bool TEmpfangerEingabeDialog::Ausfuehren() {
    DatenAnzeigen(Daten);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = this;
    anfrage.Titel = QStringZuAnsi(windowTitle());
    return ModalAusfuehren(anfrage) == mrOk;
}

// Daten is written only here, just before accept. Cancelling therefore leaves it as DatenAnzeigen
// showed it.
void TEmpfangerEingabeDialog::ButtonOKClick() {
    DatenUebernehmen(Daten);
    accept();
}

bool EmpfaengerDatenAbfragen(QWidget* tray, TEmpfangerEingabeDaten& daten, int kopfart) {
    TEmpfangerEingabeDialog dialog(tray);
    FormPositionieren(&dialog, tray, 1);
    dialog.ModusSetzen(kopfart);
    // The dialog works on its own copy, so cancelling leaves the caller's data untouched.
    dialog.Daten.Assign(daten);
    if (!dialog.Ausfuehren()) return false;
    daten.Assign(dialog.Daten);
    return true;
}

/*
 * Builds the operator record dialog as four group boxes of labelled line fields and maps between
 * those fields and a TVerkehrsunternehmenEingabe. DatensatzAnzeigen fills the fields from the
 * record through VerkehrsunternehmenEingabeAnzeigen. Eingabe reads them back, and
 * FelderUebernehmen lets VerkehrsunternehmenEingabeUebernehmen write them into the record.
 * VerkehrsunternehmenDatensatzBearbeiten runs the dialog through the list editors' shared
 * template.
 */
#include "timetable_window/ui/listen/VerkehrsunternehmenDialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable/linien/Betreiber.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TVerkehrsunternehmenDialog::TVerkehrsunternehmenDialog(QWidget* parent)
    : TListenEditorDatensatzDialog("Verkehrsunternehmen", std::make_unique<TVerkehrsunternehmen>(), parent) {
    setObjectName(QStringLiteral("VerkehrsunternehmenDialog"));
    LabelNurAnsicht->setObjectName(QStringLiteral("LabelReadOnly1"));
    ButtonVoriger->setObjectName(QStringLiteral("BitBtnPrior"));
    ButtonNaechster->setObjectName(QStringLiteral("BitBtnNext"));
    auto* layout = new QVBoxLayout(this);
    // Adds one group box with one grid row per label/field pair. The label goes in column 0, at
    // least 110 wide, and the field in the stretching column 1. Boxes stack in call order, so the
    // order of the four calls below is the order on screen.
    const auto gruppe = [this, layout](const char* titel, const char* name,
                                       std::initializer_list<std::pair<const char*, QLineEdit**>> felder) {
        auto* box = Benannt(new QGroupBox(AnsiZuQString(titel), this), name);
        auto* g = new QGridLayout(box);
        int zeile = 0;
        // Each field pointer is dereferenced here, so every field must already be created when
        // gruppe runs.
        for (const auto& [text, feld] : felder) {
            g->addWidget(Beschriftung(box, text, *feld), zeile, 0);
            g->addWidget(*feld, zeile, 1);
            ++zeile;
        }
        g->setColumnMinimumWidth(0, 110);
        g->setColumnStretch(1, 1);
        layout->addWidget(box);
    };
    // Created before the gruppe calls because those place the fields through their pointers.
    EditVU = Eingabefeld(this, "EditVU");
    EditName = Eingabefeld(this, "EditName");
    EditAbk = Eingabefeld(this, "EditAbk");
    EditStrasse = Eingabefeld(this, "EditStrasse");
    EditOrt = Eingabefeld(this, "EditOrt");
    EditTelefon = Eingabefeld(this, "EditTelefon");
    EditTelefax = Eingabefeld(this, "EditTelefax");
    EditInternet = Eingabefeld(this, "EditInternet");
    EditEMail = Eingabefeld(this, "EditEMail");
    EditName->setMinimumWidth(300);
    gruppe("Allgemein", "GroupBoxAllgemein",
           {{"&Internes Kürzel:", &EditVU}, {"&Name:", &EditName}, {"&Abkürzung:", &EditAbk}});
    gruppe("Anschrift", "GroupBoxAnschrift", {{"&Straße:", &EditStrasse}, {"&Ort:", &EditOrt}});
    gruppe("Telefon", "GroupBoxTelefon", {{"Tele&fon:", &EditTelefon}, {"Telefa&x:", &EditTelefax}});
    gruppe("Internet", "GroupBoxInternet", {{"&Homepage:", &EditInternet}, {"E-&Mail:", &EditEMail}});
    // Added after the four groups, so the button row sits below them.
    KnopfzeileAnfuegen(layout);
}

// A record that is not a TVerkehrsunternehmen leaves the fields untouched.
void TVerkehrsunternehmenDialog::DatensatzAnzeigen() {
    const auto* vu = dynamic_cast<const TVerkehrsunternehmen*>(Datensatz.get());
    if (!vu) return;
    const TVerkehrsunternehmenEingabe e = VerkehrsunternehmenEingabeAnzeigen(*vu);
    EditVU->setText(AnsiZuQString(e.VU));
    EditName->setText(AnsiZuQString(e.Name));
    EditAbk->setText(AnsiZuQString(e.Abk));
    EditStrasse->setText(AnsiZuQString(e.Strasse));
    EditOrt->setText(AnsiZuQString(e.Ort));
    EditTelefon->setText(AnsiZuQString(e.Telefon));
    EditTelefax->setText(AnsiZuQString(e.Telefax));
    EditInternet->setText(AnsiZuQString(e.Internet));
    EditEMail->setText(AnsiZuQString(e.EMail));
}

// Only reads the controls, converting each text with QStringZuAnsi; checking and normalising are
// left to the taking-over step.
TVerkehrsunternehmenEingabe TVerkehrsunternehmenDialog::Eingabe() const {
    TVerkehrsunternehmenEingabe e;
    e.VU = QStringZuAnsi(EditVU->text());
    e.Name = QStringZuAnsi(EditName->text());
    e.Abk = QStringZuAnsi(EditAbk->text());
    e.Strasse = QStringZuAnsi(EditStrasse->text());
    e.Ort = QStringZuAnsi(EditOrt->text());
    e.Telefon = QStringZuAnsi(EditTelefon->text());
    e.Telefax = QStringZuAnsi(EditTelefax->text());
    e.Internet = QStringZuAnsi(EditInternet->text());
    e.EMail = QStringZuAnsi(EditEMail->text());
    return e;
}

// False when the record has the wrong type or when VerkehrsunternehmenEingabeUebernehmen refuses
// the input.
bool TVerkehrsunternehmenDialog::FelderUebernehmen() {
    auto* vu = dynamic_cast<TVerkehrsunternehmen*>(Datensatz.get());
    return vu && VerkehrsunternehmenEingabeUebernehmen(Eingabe(), *vu);
}

// Instantiates the shared template with this dialog; navigation is passed through by reference.
bool VerkehrsunternehmenDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht,
                                            int& navigation, bool mitNavigation) {
    return ListenEditorDatensatzBearbeiten<TVerkehrsunternehmenDialog>(editor, datensatz, nurAnsicht,
                                                                       navigation, mitNavigation);
}

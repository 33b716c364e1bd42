/*
 * Edits the list of quick-dial lines in one line of text. KurzwahlLinienBearbeiten builds and
 * places the dialog, loads the comma text into Linien, and calls Ausfuehren. Ausfuehren writes
 * Linien into the edit through DatenAnzeigen and then runs the dialog modally. "OK" reaches
 * ButtonOKClick, which parses the edit back into Linien and accepts, so the caller reads the new
 * comma text. "Abbrechen" rejects and the caller's text stays as it was. "+" appends a line picked
 * in the line chooser.
 */
#include "timetable_window/ui/fenster/KurzwahlLinienDialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "timetable_window/fenster/KurzwahlLinien.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TKurzwahlLinienDialog::TKurzwahlLinienDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("KurzwahlLinienDialog"));
    setWindowTitle(AnsiZuQString("Kurzwahllinien"));
    // With an edit that does not select on focus, the caret stays at the end where DatenAnzeigen
    // put it, so typing adds to the lines instead of replacing them.
    EditLinien = Benannt(new TNichtMarkierendesEdit(this), "EditLinien");
    ButtonLinieHinzufugen = KleinerKnopf(this, "ButtonLinieHinzufugen", QStringLiteral("+"));
    ButtonLinieHinzufugen->setToolTip(AnsiZuQString("Linien hinzufügen"));
    auto* eingabe = new QHBoxLayout;
    eingabe->addWidget(Beschriftung(this, "&Linien:", EditLinien));
    eingabe->addWidget(EditLinien, 1);
    eingabe->addWidget(ButtonLinieHinzufugen);
    auto* hilfe = new QLabel(
        AnsiZuQString("Geben Sie hier die Linien ein, die in der Symbolleiste angezeigt werden, um sie\n"
                      "per Mausklick direkt öffnen zu können. Optional kann die Richtung jeweils\n"
                      "mit H oder R vorgegeben werden, z. B. 112R. Die einzelnen Linien müssen\n"
                      "mit Kommas oder Leerzeichen getrennt werden. Es müssen die internen Linien-\n"
                      "bezeichnungen benutzt werden. Nutzen Sie im Zweifel den + -Button."),
        this);
    hilfe->setObjectName(QStringLiteral("LabelHilfe"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(eingabe);
    spalte->addWidget(hilfe);
    spalte->addSpacing(6);
    // OkAbbrechenZeile fills ButtonOK and ButtonAbbrechen through their references; they are
    // nullptr until then, so the connects below must follow this line.
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, &TKurzwahlLinienDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonLinieHinzufugen, &QToolButton::clicked, this,
            &TKurzwahlLinienDialog::ButtonLinieHinzufugenClick);
}

void TKurzwahlLinienDialog::DatenAnzeigen() {
    EditLinien->setText(AnsiZuQString(KurzwahlLinienText(Linien)));
    // The caret goes to the end, so new lines are typed after the existing ones.
    EditLinien->setCursorPosition(static_cast<int>(EditLinien->text().size()));
}

bool TKurzwahlLinienDialog::DatenUbernehmen() {
    KurzwahlLinienLesen(QStringZuAnsi(EditLinien->text()), Linien);
    return true;
}

bool TKurzwahlLinienDialog::Ausfuehren() {
    // The edit is filled from Linien here, so Linien must be set before Ausfuehren is called.
    DatenAnzeigen();
    return EditorDialogAusfuehren(this);
}

void TKurzwahlLinienDialog::ButtonOKClick() {
    if (DatenUbernehmen()) accept();
}

void TKurzwahlLinienDialog::ButtonLinieHinzufugenClick() {
    const std::string gewaehlt = LinienWahlen(this);
    // The chosen line is appended after a blank: text "112R" and choice "5" give "112R 5". An
    // empty result leaves the text unchanged.
    if (!gewaehlt.empty()) EditLinien->setText(EditLinien->text() + AnsiZuQString(" " + gewaehlt));
    EditLinien->setFocus();
}

bool KurzwahlLinienBearbeiten(QWidget* owner, std::string& linien) {
    TKurzwahlLinienDialog dialog(owner);
    EditorDialogPlatzieren(&dialog, owner);
    // Linien is filled only after placement, which depends on the layout alone.
    dialog.Linien.SetCommaText(linien);
    if (!dialog.Ausfuehren()) return false;
    // Reached only after OK, when DatenUbernehmen has parsed the edit into Linien.
    linien = dialog.Linien.GetCommaText();
    return true;
}

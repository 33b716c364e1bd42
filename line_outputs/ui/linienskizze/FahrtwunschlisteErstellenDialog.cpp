/*
 * Provides the modal dialog that edits a TFahrtwunschlisteErstellenDaten: start stop number, date,
 * time, and whether that time is a departure or an arrival. DatenAnzeigen copies the Daten member
 * into the fields. OK runs DatenUebernehmen, which checks the three texts and writes Daten only
 * after all pass. FahrtwunschlisteBearbeiten wraps these steps around one modal run; Cancel
 * rejects without touching Daten.
 */
#include "line_outputs/ui/linienskizze/FahrtwunschlisteErstellenDialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Formateinstellungen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "foundation/zeit/Uhrzeit.h"
#include "shell/ui/bausteine/DialogHelfer.h"

namespace {

QString SkFQ(const std::string& text) {
    return AnsiZuQString(text);
}

QLineEdit* SkFEdit(QWidget* p, const char* name) {
    auto* e = new QLineEdit(p);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

}  // namespace

TFahrtwunschlisteErstellenDialog::TFahrtwunschlisteErstellenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FahrtwunschlisteErstellenDialog"));
    setWindowTitle(SkFQ("Fahrtwunschliste erstellen"));
    auto* haupt = new QVBoxLayout(this);
    auto* raster = new QGridLayout();
    haupt->addLayout(raster);
    EditDatum = SkFEdit(this, "EditDatum");
    EditStartNr = SkFEdit(this, "EditStartNr");
    EditSZZeit = SkFEdit(this, "EditSZZeit");
    // Adds one grid row, with the label in column 0 and the field in column 1; the buddy makes the
    // label's & shortcut move focus to the field.
    const auto zeile = [&](int r, const char* text, QWidget* feld) {
        auto* l = new QLabel(SkFQ(text), this);
        l->setBuddy(feld);
        raster->addWidget(l, r, 0);
        raster->addWidget(feld, r, 1);
    };
    zeile(0, "&Datum:", EditDatum);
    zeile(1, "Nr. der Start&hst.:", EditStartNr);
    // The two radio buttons share the dialog as parent and are therefore mutually exclusive.
    RadioButtonAbfahrt = new QRadioButton(SkFQ("A&bfahrt ab"), this);
    RadioButtonAbfahrt->setObjectName(QStringLiteral("RadioButtonAbfahrt"));
    RadioButtonAnkunft = new QRadioButton(SkFQ("A&nkunft bis"), this);
    RadioButtonAnkunft->setObjectName(QStringLiteral("RadioButtonAnkunft"));
    auto* art = new QHBoxLayout();
    art->addWidget(RadioButtonAbfahrt);
    art->addWidget(RadioButtonAnkunft);
    haupt->addLayout(art);
    auto* uhr = new QHBoxLayout();
    uhr->addWidget(EditSZZeit);
    auto* lUhr = new QLabel(SkFQ("&Uhr"), this);
    lUhr->setBuddy(EditSZZeit);
    uhr->addWidget(lUhr);
    uhr->addStretch();
    haupt->addLayout(uhr);
    ButtonOK = new QPushButton(SkFQ("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    // As default button, OK is pressed by Enter in any field, which runs the same checks as a
    // click.
    ButtonOK->setDefault(true);
    ButtonAbbrechen = new QPushButton(SkFQ("Abbrechen"), this);
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    auto* unten = new QHBoxLayout();
    unten->addStretch();
    unten->addWidget(ButtonOK);
    unten->addWidget(ButtonAbbrechen);
    haupt->addLayout(unten);
    connect(ButtonOK, &QPushButton::clicked, this, &TFahrtwunschlisteErstellenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TFahrtwunschlisteErstellenDialog::DatenAnzeigen() {
    // A start number or date of zero or less shows as an empty field rather than as a number.
    EditStartNr->setText(Daten.StartNr > 0 ? SkFQ(std::to_string(Daten.StartNr)) : QString());
    EditDatum->setText(Daten.Datum > 0 ? SkFQ(KurzDatumText(Daten.Datum)) : QString());
    (Daten.Zeitart == 1 ? RadioButtonAnkunft : RadioButtonAbfahrt)->setChecked(true);
    // The time is always written, even when it is zero.
    EditSZZeit->setText(SkFQ(HHMMZuPunktText(Daten.Zeit)));
}

bool TFahrtwunschlisteErstellenDialog::DatenUebernehmen() {
    // All three texts are trimmed first, so surrounding blanks do not make a check fail.
    const std::string nr = Getrimmt(QStringZuAnsi(EditStartNr->text()));
    const std::string datum = Getrimmt(QStringZuAnsi(EditDatum->text()));
    const std::string zeit = Getrimmt(QStringZuAnsi(EditSZZeit->text()));
    // The checks run in this order and stop at the first failure, each with its own message, so
    // the user sees one error at a time. Daten is untouched unless all three pass.
    if (!GanzeZahlPruefen(nr, "Nummer der Starthaltestelle")) return false;
    if (!DatumPruefen(datum, "Datum")) return false;
    if (!UhrzeitPruefen(zeit, "Uhrzeit")) return false;
    // Reached only after all three checks have accepted their texts.
    Daten.StartNr = std::stoi(nr);
    TDateTime d = 0;
    // If DatumLesen still fails, Daten.Datum keeps its previous value.
    if (DatumLesen(datum, ProgrammFormat(), d)) Daten.Datum = d;
    int fehler = 0;
    Daten.Zeit = UhrzeitLesen(zeit, fehler);
    // Stores arrival as 1 and departure as 0, the same coding DatenAnzeigen reads.
    Daten.Zeitart = RadioButtonAnkunft->isChecked() ? 1 : 0;
    return true;
}

// accept is called only after the data were taken over, so a failed check leaves the dialog open
// with the user's input intact.
void TFahrtwunschlisteErstellenDialog::ButtonOKClick() {
    if (DatenUebernehmen()) accept();
}

// The dialog lives on the stack and is destroyed on return. The caller's daten changes only on OK,
// by Assign from the dialog's copy.
bool FahrtwunschlisteBearbeiten(QWidget* owner, TFahrtwunschlisteErstellenDaten& daten) {
    TFahrtwunschlisteErstellenDialog dialog(owner);
    // The dialog is positioned relative to the owner only when an owner is given.
    if (owner) FormPositionieren(&dialog, owner, 1);
    dialog.Daten.Assign(daten);
    dialog.DatenAnzeigen();
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    daten.Assign(dialog.Daten);
    return true;
}

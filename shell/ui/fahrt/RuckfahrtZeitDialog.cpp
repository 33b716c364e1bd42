/*
 * Runs the dialog for the time of a return journey: a departure time, an arrival time, or a stay
 * in minutes after the outbound journey's arrival. The caller sets the arrival time, caption and
 * header with Vorbereiten and presets the kind and time with WerteSetzen. ModusSetzen enables the
 * fields the chosen mode uses. On OK, the active field's text and AnkunftZeit go to the
 * RuckfahrtZeit parsers. Only when these succeed are ErgebnisZeit and ErgebnisZeitart stored and
 * the dialog accepted, and the caller reads them afterwards.
 */
#include "shell/ui/fahrt/RuckfahrtZeitDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/Benannt.h"
#include "foundation/zeit/Zeittexte.h"
#include "shell/fahrt/RuckfahrtZeit.h"

TRuckfahrtZeitDialog::TRuckfahrtZeitDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RuckfahrtZeitDialog"));
    setWindowTitle(AnsiZuQString("Uhrzeit eingeben (Rückfahrt)"));
    auto* spalte = new QVBoxLayout(this);
    // The zeros stay until Vorbereiten sets the real arrival text.
    LabelAnkunft = Benannt(new QLabel(AnsiZuQString("Ankunft an Haltestelle am 00.00.00 um 00.00 Uhr"), this), "LabelAnkunft");
    spalte->addWidget(LabelAnkunft);
    auto* gitter = new QGridLayout;
    RadioButtonAb = Benannt(new QRadioButton(AnsiZuQString("A&bfahrt ab"), this), "RadioButtonAb");
    RadioButtonAn = Benannt(new QRadioButton(AnsiZuQString("A&nkunft bis"), this), "RadioButtonAn");
    RadioButtonAbIn = Benannt(new QRadioButton(AnsiZuQString("&Aufenthalt:"), this), "RadioButtonAbIn");
    EditZeit = Benannt(new QLineEdit(AnsiZuQString("00.00"), this), "EditZeit");
    LabelZeit = new QLabel(AnsiZuQString("&Uhr"), this);
    LabelZeit->setBuddy(EditZeit);
    EditMin = Benannt(new QLineEdit(AnsiZuQString("0"), this), "EditMin");
    LabelMin = new QLabel(AnsiZuQString("&Minuten"), this);
    LabelMin->setBuddy(EditMin);
    gitter->addWidget(RadioButtonAb, 0, 0);
    gitter->addWidget(RadioButtonAn, 1, 0);
    // One time field spans both rows, so it serves both departure and arrival.
    gitter->addWidget(EditZeit, 0, 1, 2, 1);
    gitter->addWidget(LabelZeit, 0, 2, 2, 1);
    gitter->addWidget(RadioButtonAbIn, 2, 0);
    gitter->addWidget(EditMin, 2, 1);
    gitter->addWidget(LabelMin, 2, 2);
    spalte->addLayout(gitter);
    CheckBoxTag = Benannt(new QCheckBox(AnsiZuQString("Am &selben Tag wie die Hinfahrt"), this), "CheckBoxTag");
    spalte->addWidget(CheckBoxTag);
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    for (QRadioButton* r : {RadioButtonAb, RadioButtonAn, RadioButtonAbIn})
        connect(r, &QRadioButton::toggled, this, [this] { ModusSetzen(); });
    connect(ButtonOK, &QPushButton::clicked, this, &TRuckfahrtZeitDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // A dialog shown without a call to WerteSetzen still has kind 0 checked and a consistent
    // enabling.
    WerteSetzen(0, 1200);
}

void TRuckfahrtZeitDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    QLineEdit* feld = RadioButtonAbIn->isChecked() ? EditMin : EditZeit;
    feld->setFocus(Qt::OtherFocusReason);
    feld->selectAll();
}

void TRuckfahrtZeitDialog::Vorbereiten(const std::string& haltestelle, std::int32_t ankunftZeit,
                                       const std::string& titel, const std::string& tag) {
    // OK's parsers use the stored value, so this must be called before the dialog is shown.
    AnkunftZeit = ankunftZeit;
    setWindowTitle(AnsiZuQString(titel));
    LabelAnkunft->setText(AnsiZuQString("Ankunft an " + haltestelle + " am " + tag + " um " +
                            UhrzeitZuText(ankunftZeit, true, false) + " Uhr"));
}

void TRuckfahrtZeitDialog::WerteSetzen(std::uint8_t zeitart, std::int32_t zeit) {
    EditMin->setText(QStringLiteral("0"));
    EditZeit->setText(AnsiZuQString(Getrimmt(UhrzeitZuText(zeit, true, false))));
    RadioButtonAbIn->setChecked(false);
    (zeitart == 1 ? RadioButtonAn : RadioButtonAb)->setChecked(true);
    // These are the results until OK succeeds, so after a cancel the caller reads back what it
    // preset.
    ErgebnisZeitart = zeitart;
    ErgebnisZeit = zeit;
    // Called explicitly because toggled does not fire when the checked button stays the same.
    ModusSetzen();
}

void TRuckfahrtZeitDialog::ModusSetzen() {
    const bool aufenthalt = RadioButtonAbIn->isChecked();
    EditZeit->setEnabled(!aufenthalt);
    LabelZeit->setEnabled(!aufenthalt);
    CheckBoxTag->setEnabled(!aufenthalt);
    EditMin->setEnabled(aufenthalt);
    LabelMin->setEnabled(aufenthalt);
}

void TRuckfahrtZeitDialog::ButtonOKClick() {
    const bool aufenthalt = RadioButtonAbIn->isChecked();
    // In time mode, whether RadioButtonAb is checked tells the parser departure from arrival.
    const TRuckfahrtZeit r = aufenthalt
                                 ? RueckfahrtAufenthaltLesen(QStringZuAnsi(EditMin->text()), AnkunftZeit)
                                 : RueckfahrtZeitLesen(QStringZuAnsi(EditZeit->text()), RadioButtonAb->isChecked(),
                                                      AnkunftZeit);
    // On an error the message is shown, the field gets the parser's EditText and the focus, and
    // the results stay unchanged.
    if (!r.Fehler.empty()) {
        MyMessageDlg(r.Fehler, mdFehler, Knopf(mbOK), 0);
        QLineEdit* edit = aufenthalt ? EditMin : EditZeit;
        edit->setText(AnsiZuQString(r.EditText));
        edit->setFocus();
        return;
    }
    ErgebnisZeit = r.Zeit;
    ErgebnisZeitart = r.Zeitart;
    accept();
}

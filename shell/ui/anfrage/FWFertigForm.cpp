/*
 * Builds the last wizard page as a modal dialog with three rows, each a button beside a two-line
 * explanation, then the two search-method boxes with an info button, then the closing buttons. The
 * constructor only lays out and connects. The caller sets the boxes and the line-preset button
 * before the modal run and reads the boxes after it. Special wishes and the line preset are edited
 * in nested dialogs on the request the page holds by reference. Each of the three row buttons ends
 * by asking the parent to repaint.
 */
#include "shell/ui/anfrage/FWFertigForm.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/ui/SonderwunscheDialog.h"
#include "shell/anfrage/LinienvorgabeBearbeitung.h"
#include "shell/ui/anfrage/LinienvorgabeForm.h"
#include "shell/ui/bausteine/DialogHelfer.h"

TFWFertigForm::TFWFertigForm(TFahrtwunsch& wunsch, const TPlanerUmgebung& umgebung, QWidget* parent)
    : QDialog(parent), FWunsch(wunsch), FUmgebung(umgebung) {
    setObjectName(QStringLiteral("FWFertigForm"));
    setWindowTitle(AnsiZuQString("Weitere Eingaben"));
    auto* haupt = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    // Puts the button in column 0, top-aligned so it stays level with the first line of its label,
    // and in column 1 a label showing text1 and text2 on two lines; the label gets the given
    // object name.
    auto zeile = [&](int r, QPushButton* knopf, const char* name, const char* text1, const char* text2) {
        raster->addWidget(knopf, r, 0, Qt::AlignTop);
        auto* label = new QLabel(AnsiZuQString(std::string(text1) + "\n" + text2), this);
        label->setObjectName(QLatin1String(name));
        raster->addWidget(label, r, 1);
    };
    ButtonSonderwuensche = Benannt(new QPushButton(AnsiZuQString("Sonder&wünsche..."), this), "ButtonSonderwuensche");
    ButtonLinienvorgabe = Benannt(new QPushButton(AnsiZuQString("&Linienvorgabe..."), this), "ButtonLinienvorgabe");
    ButtonUberHaltestelle =
        Benannt(new QPushButton(AnsiZuQString("\"&Über\"-Haltestelle..."), this), "ButtonUberHaltestelle");
    zeile(0, ButtonSonderwuensche, "LabelSonderwunsche",
          "In den Sonderwünschen können Sie Verkehrsmittel und Linien",
          "ausschalten sowie die Umsteigezeit ändern.");
    zeile(1, ButtonLinienvorgabe, "LabelLinienvorgabe",
          "Mit der Linienvorgabe können Sie die Linien vorgeben, mit denen",
          "Sie fahren wollen. Nur möglich zwischen echten Haltestellen.");
    zeile(2, ButtonUberHaltestelle, "LabelUberHaltestelle",
          "Sie können eine Haltestelle wählen, über die die Fahrt führen soll.",
          "Dauert etwas länger, benötigt Suchverfahren A.");
    // Only the text column takes extra width when the dialog grows; the buttons keep their size.
    raster->setColumnStretch(1, 1);
    haupt->addLayout(raster);

    auto* verfahren = new QHBoxLayout;
    verfahren->addWidget(Benannt(new QLabel(AnsiZuQString("Suchverfahren:"), this), "LabelSuchverfahren"));
    CheckBoxSuchverfahrenAVerwenden = Benannt(new QCheckBox(AnsiZuQString("&A"), this), "CheckBoxSuchverfahrenAVerwenden");
    CheckBoxSuchverfahrenBVerwenden = Benannt(new QCheckBox(AnsiZuQString("&B"), this), "CheckBoxSuchverfahrenBVerwenden");
    ButtonInfo = Benannt(new QPushButton(AnsiZuQString("Inf&o"), this), "ButtonInfo");
    ButtonInfo->setToolTip(AnsiZuQString("Informationen zu den drei Suchverfahren"));
    verfahren->addWidget(CheckBoxSuchverfahrenAVerwenden);
    verfahren->addWidget(CheckBoxSuchverfahrenBVerwenden);
    verfahren->addWidget(ButtonInfo);
    verfahren->addStretch(1);
    haupt->addLayout(verfahren);

    auto* unten = new QHBoxLayout;
    ButtonZuruck = Benannt(new QPushButton(AnsiZuQString("<  &Zurück"), this), "ButtonZuruck");
    ButtonSuchen = Benannt(new QPushButton(AnsiZuQString("&Suchen"), this), "ButtonSuchen");
    // As the default button, Suchen is pressed by Enter from anywhere in the dialog.
    ButtonSuchen->setDefault(true);
    ButtonAbbrechen = Benannt(new QPushButton(AnsiZuQString("Abbrechen"), this), "ButtonAbbrechen");
    ButtonHilfe = Benannt(new QPushButton(AnsiZuQString("&Hilfe"), this), "ButtonHilfe");
    // Hilfe is shown but disabled, and no handler is connected to it.
    ButtonHilfe->setEnabled(false);
    unten->addStretch(1);
    for (QPushButton* b : {ButtonZuruck, ButtonSuchen, ButtonAbbrechen, ButtonHilfe}) unten->addWidget(b);
    haupt->addLayout(unten);

    connect(ButtonSonderwuensche, &QPushButton::clicked, this, &TFWFertigForm::ButtonSonderwuenscheClick);
    connect(ButtonLinienvorgabe, &QPushButton::clicked, this, &TFWFertigForm::ButtonLinienvorgabeClick);
    connect(ButtonUberHaltestelle, &QPushButton::clicked, this, &TFWFertigForm::ButtonUberHaltestelleClick);
    connect(ButtonInfo, &QPushButton::clicked, this, &TFWFertigForm::ButtonInfoClick);
    // The three closing buttons end the modal run with three different results: mrOk for Suchen,
    // mrRetry for Zurück and mrCancel for Abbrechen.
    connect(ButtonSuchen, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonZuruck, &QPushButton::clicked, this, [this] { done(mrRetry); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TFWFertigForm::LinienvorgabeFreigeben(bool an) {
    ButtonLinienvorgabe->setEnabled(an);
}

bool TFWFertigForm::GetSuchverfahrenA() const {
    return CheckBoxSuchverfahrenAVerwenden->isChecked();
}

void TFWFertigForm::SetSuchverfahrenA(bool an) {
    CheckBoxSuchverfahrenAVerwenden->setChecked(an);
}

bool TFWFertigForm::GetSuchverfahrenB() const {
    return CheckBoxSuchverfahrenBVerwenden->isChecked();
}

void TFWFertigForm::SetSuchverfahrenB(bool an) {
    CheckBoxSuchverfahrenBVerwenden->setChecked(an);
}

// Without a parent widget nothing is repainted.
void TFWFertigForm::OwnerNeuZeichnen() {
    if (parentWidget()) parentWidget()->update();
}

void TFWFertigForm::ButtonSonderwuenscheClick() {
    {
        TSonderwunscheDialog dialog(FUmgebung, this);
        // The dialog gets a plain pointer taken from the request's smart pointer, so the request
        // keeps holding the special wishes.
        dialog.SetSonderwunsche(FWunsch.Sonderwunsche.get());
        DialogModalZeigen(&dialog);
    }
    OwnerNeuZeichnen();
}

void TFWFertigForm::ButtonLinienvorgabeClick() {
    {
        TLinienvorgabeForm form(this);
        // A missing start or destination is passed as stop number 0, so the form still opens on an
        // incomplete request.
        form.Oeffnen(FWunsch.Start ? FWunsch.Start->Nummer : 0, FWunsch.Ziel ? FWunsch.Ziel->Nummer : 0,
                     FWunsch.Linienvorgabe, FWunsch.UberHSt);
        const int ergebnis = DialogModalZeigen(&form);
        // The modal result and the form's preset both go to LinienvorgabeAntwortUebernehmen, which
        // decides from the result what the request takes.
        LinienvorgabeAntwortUebernehmen(FWunsch, form.Vorgabe(), ergebnis);
    }
    OwnerNeuZeichnen();
}

void TFWFertigForm::ButtonUberHaltestelleClick() {
    // If the caller set no hook, the button only repaints the parent.
    if (UberHaltestelleWahl) UberHaltestelleWahl();
    OwnerNeuZeichnen();
}

void TFWFertigForm::ButtonInfoClick() {
    // Shows the explanation of the search methods as an information message with a single OK
    // button.
    MyMessageDlg(SuchverfahrenText(), mdInformation, Knopf(mbOK), 0);
}

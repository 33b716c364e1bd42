/*
 * Dialog for the basic data of a line timetable: numeric fields, three combo boxes of numbered
 * entries, and three long text fields. DatenAnzeigen copies Daten into the controls and keeps the
 * validity text as it was filled. DatenUbernehmen collects raw texts and selected numbers into a
 * TGrunddatenEingabe. It then lets GrunddatenUebernehmen check them and write Daten, and moves the
 * focus to the field named in a refusal. The Fokus code must be set before the dialog is shown,
 * because showEvent uses it to choose the first focused control.
 */
#include "timetable_window/ui/editor/GrunddatenEingebenDialog.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/editor/FussnoteEingabePruefen.h"
#include "timetable_window/ui/editor/FussnoteAusListeDialog.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

namespace {

// Decimal text of a number, used for every numeric field.
QString Zahltext(int zahl) {
    return QString::number(zahl);
}

}  // namespace

TGrunddatenEingebenDialog::TGrunddatenEingebenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("GrunddatenEingebenDialog"));
    setWindowTitle(AnsiZuQString("Fahrplandaten"));

    EditLinie = Eingabefeld(this, "EditLinie");
    // The entries of the traffic-day list depend on the global ErweiterteEinstellungen at the time
    // the dialog is built.
    ComboBoxVTag = NummernListe(this, "ComboBoxVTag", GrunddatenVerkehrstage(ErweiterteEinstellungen));
    EditGZeit = Eingabefeld(this, "EditGZeit");
    EditLinFussnote = Eingabefeld(this, "EditLinFussnote");
    ButtonFussnoteWaehlen = KleinerKnopf(this, "ButtonFussnoteWaehlen", QStringLiteral("..."));
    ButtonFussnoteWaehlen->setToolTip(AnsiZuQString("Fußnote wählen..."));
    EditExtLinie = Eingabefeld(this, "EditExtLinie");
    ComboBoxVMittel = NummernListe(this, "ComboBoxVMittel", GrunddatenVerkehrsmittel());
    ComboBoxForm = NummernListe(this, "ComboBoxForm", GrunddatenSymbolformen());
    EditFarbe = Eingabefeld(this, "EditFarbe");
    EditFarbe2 = Eingabefeld(this, "EditFarbe2");
    EditSpecSymbol = Eingabefeld(this, "EditSpecSymbol");
    EditVerlauf = Eingabefeld(this, "EditVerlauf");
    ButtonVerlaufHilfe = KleinerKnopf(this, "ButtonVerlaufHilfe", QStringLiteral("?"));
    EditKurzverlauf = Eingabefeld(this, "EditKurzverlauf");
    EditAliasLinien = Eingabefeld(this, "EditAliasLinien");
    EditVerlauf->setMinimumWidth(420);

    auto* gitter = new QGridLayout;
    // Puts the label in column spalte and the field in spalte + 1. With a button, the field and
    // button share that cell, and the field takes the spare width. Two blocks are built this way,
    // in columns 0–1 and 2–3.
    auto zeile = [&](int r, int spalte, const char* text, QWidget* feld, QWidget* knopf = nullptr) {
        gitter->addWidget(Beschriftung(this, text, feld), r, spalte);
        if (!knopf) {
            gitter->addWidget(feld, r, spalte + 1);
            return;
        }
        auto* mitKnopf = new QHBoxLayout;
        mitKnopf->addWidget(feld, 1);
        mitKnopf->addWidget(knopf);
        gitter->addLayout(mitKnopf, r, spalte + 1);
    };
    zeile(0, 0, "&Linie:", EditLinie);
    zeile(1, 0, "&Verkehrstag:", ComboBoxVTag);
    zeile(2, 0, "&Geltungszeit:", EditGZeit);
    zeile(3, 0, "&Fußnote:", EditLinFussnote, ButtonFussnoteWaehlen);
    zeile(4, 0, "E&xterne Linie:", EditExtLinie);
    zeile(0, 2, "Verkehrs&mittel:", ComboBoxVMittel);
    zeile(1, 2, "S&ymbolform:", ComboBoxForm);
    zeile(2, 2, "Fa&rbe:", EditFarbe);
    zeile(3, 2, "&2. Farbe:", EditFarbe2);
    zeile(4, 2, "&Sonderzeichen:", EditSpecSymbol);
    // Column 2 holds the labels of the right block, so this width also separates the two blocks.
    gitter->setColumnMinimumWidth(2, 20);
    auto* texte = new QGridLayout;
    // The long text rows use one three-column grid: label, field, and an optional button in column
    // 2.
    auto langeZeile = [&](int r, const char* text, QWidget* feld, QWidget* knopf = nullptr) {
        texte->addWidget(Beschriftung(this, text, feld), r, 0);
        texte->addWidget(feld, r, 1);
        if (knopf) texte->addWidget(knopf, r, 2);
    };
    langeZeile(0, "Linienverla&uf:", EditVerlauf, ButtonVerlaufHilfe);
    langeZeile(1, "&Kurzverlauf:", EditKurzverlauf);
    langeZeile(2, "&Alias-Linien:", EditAliasLinien);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(gitter);
    spalte->addSpacing(6);
    spalte->addLayout(texte);
    spalte->addSpacing(6);
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));

    connect(ButtonOK, &QPushButton::clicked, this, &TGrunddatenEingebenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonVerlaufHilfe, &QToolButton::clicked, this,
            &TGrunddatenEingebenDialog::ButtonVerlaufHilfeClick);
    connect(ButtonFussnoteWaehlen, &QToolButton::clicked, this,
            &TGrunddatenEingebenDialog::ActionFussnoteWaehlenExecute);
}

void TGrunddatenEingebenDialog::DatenAnzeigen() {
    EditLinie->setText(AnsiZuQString(Daten.Linie));
    // NummerWaehlen selects the item whose data equals the number. An unknown number gives index
    // -1 and leaves the box empty, so GewaehlteNummer later yields no value.
    NummerWaehlen(ComboBoxVTag, Daten.VTag);
    EditGZeit->setText(AnsiZuQString(Daten.Geltungszeit));
    EditLinFussnote->setText(Zahltext(Daten.LinFussnote));
    EditExtLinie->setText(AnsiZuQString(Daten.ExtLinie));
    NummerWaehlen(ComboBoxVMittel, Daten.VMittel);
    NummerWaehlen(ComboBoxForm, Daten.Form);
    EditFarbe->setText(Zahltext(Daten.Farbe));
    EditFarbe2->setText(Zahltext(Daten.Farbe2));
    EditSpecSymbol->setText(Zahltext(Daten.SpecSymbol));
    EditVerlauf->setText(AnsiZuQString(Daten.Verlauf));
    EditKurzverlauf->setText(AnsiZuQString(Daten.Kurzverlauf));
    EditAliasLinien->setText(AnsiZuQString(Daten.AliasLinien));
    // Kept for DatenUbernehmen, which passes it to GrunddatenUebernehmen next to the edited text.
    GeltungBeimFuellen = Daten.Geltungszeit;
}

bool TGrunddatenEingebenDialog::DatenUbernehmen() {
    // Every field is collected unchecked: texts stay strings and combo boxes give an optional
    // number.
    TGrunddatenEingabe e;
    e.Linie = QStringZuAnsi(EditLinie->text());
    e.VTag = GewaehlteNummer(ComboBoxVTag);
    e.Geltungszeit = QStringZuAnsi(EditGZeit->text());
    e.LinFussnote = QStringZuAnsi(EditLinFussnote->text());
    e.ExtLinie = QStringZuAnsi(EditExtLinie->text());
    e.VMittel = GewaehlteNummer(ComboBoxVMittel);
    e.Form = GewaehlteNummer(ComboBoxForm);
    e.Farbe = QStringZuAnsi(EditFarbe->text());
    e.Farbe2 = QStringZuAnsi(EditFarbe2->text());
    e.SpecSymbol = QStringZuAnsi(EditSpecSymbol->text());
    e.Verlauf = QStringZuAnsi(EditVerlauf->text());
    e.Kurzverlauf = QStringZuAnsi(EditKurzverlauf->text());
    e.AliasLinien = QStringZuAnsi(EditAliasLinien->text());
    const TEingabeErgebnis ergebnis = GrunddatenUebernehmen(e, GeltungBeimFuellen, Daten);
    // gfKeines means no field is to blame, so the focus stays where it is.
    if (!ergebnis.Ok && ergebnis.Fokus != gfKeines) FokusFeld(ergebnis.Fokus)->setFocus();
    return ergebnis.Ok;
}

bool TGrunddatenEingebenDialog::Ausfuehren() {
    DatenAnzeigen();
    return EditorDialogAusfuehren(this);
}

// No focus code leads to EditAliasLinien or to the two buttons.
QWidget* TGrunddatenEingebenDialog::FokusFeld(int fokus) const {
    switch (fokus) {
        case gfVTag:
            return ComboBoxVTag;
        case gfGeltungszeit:
            return EditGZeit;
        case gfFussnote:
            return EditLinFussnote;
        case gfExtLinie:
            return EditExtLinie;
        case gfVMittel:
            return ComboBoxVMittel;
        case gfForm:
            return ComboBoxForm;
        case gfFarbe:
            return EditFarbe;
        case gfFarbe2:
            return EditFarbe2;
        case gfSpecSymbol:
            return EditSpecSymbol;
        case gfVerlauf:
            return EditVerlauf;
        case gfKurzverlauf:
            return EditKurzverlauf;
        default:
            return EditLinie;
    }
}

// The base handler runs first, so the dialog is shown before the focus is set.
void TGrunddatenEingebenDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    FokusFeld(Fokus)->setFocus();
}

void TGrunddatenEingebenDialog::ButtonOKClick() {
    if (DatenUbernehmen()) accept();
}

// Shows a fixed information message about writing the course text, with a single OK button.
void TGrunddatenEingebenDialog::ButtonVerlaufHilfeClick() {
    MyMessageDlg(
        "Einzelne Teile trennen mit #BBB\\#bbb (Backslash), #BBB@#bbb am Anfang macht einen Teil fett.",
        mdInformation, Knopf(mbOK), 0);
}

// Unlike the trip footnote dialog, the picked number only fills the edit. It is checked with the
// other fields on OK.
void TGrunddatenEingebenDialog::ActionFussnoteWaehlenExecute() {
    int nummer = FussnoteAusFeld(QStringZuAnsi(EditLinFussnote->text()));
    if (FussnoteAusListe(this, nummer)) EditLinFussnote->setText(Zahltext(nummer));
}

bool GrunddatenEingeben(QWidget* owner, int fokus, TGrunddatenEingebenDaten& daten) {
    TGrunddatenEingebenDialog dialog(owner);
    EditorDialogPlatzieren(&dialog, owner);
    // Set before the modal run, so showEvent focuses the requested field.
    dialog.Fokus = fokus;
    return EditorDatenAbfragen(dialog, daten);
}

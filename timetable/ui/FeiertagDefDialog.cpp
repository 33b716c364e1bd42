/*
 * Builds the dialog for one holiday rule and moves a TFeiertagDef in and out of its controls. The
 * constructor lays out the name, the two traffic-day lists and a group of four radio buttons, each
 * beside the spin boxes or lists that belong to it. Clicking any of the four enables only the
 * inputs of the checked kind. FeiertagDefBearbeiten copies the caller's rule into Regel, and
 * Ausfuehren shows it through RegelAnzeigen and runs the dialog through the modal seam. OK writes
 * the controls back into Regel through RegelUebernehmen before that copy is assigned to the
 * caller's rule.
 */
#include "timetable/ui/FeiertagDefDialog.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"

namespace {

// Every caption and list entry goes through the same ANSI conversion that is used for the rule's
// name.
QString QFeiertagText(std::string_view text) {
    return AnsiZuQString(std::string(text));
}

// QSpinBox clamps a value set outside [von, bis]. A rule day of 40 therefore shows as 31, and
// because RegelUebernehmen reads every spin box, OK stores it as 31.
QSpinBox* Spin(QWidget* parent, const char* name, int von, int bis) {
    auto* spin = Benannt(new QSpinBox(parent), name);
    spin->setRange(von, bis);
    return spin;
}

// The index of a combo box for a value, -1 when the value has no entry.
int Index(const QComboBox* box, int wert) {
    return wert >= 0 && wert < box->count() ? wert : -1;
}

}  // namespace

TFeiertagDefDialog::TFeiertagDefDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FeiertagDefDialog"));
    setWindowTitle(QFeiertagText("Feiertag definieren"));
    auto* haupt = new QVBoxLayout(this);

    auto* oben = new QFormLayout;
    EditName = Benannt(new QLineEdit(this), "EditName");
    // A longer name taken from the rule is cut to 32 characters by setText, so OK stores the
    // shortened name.
    EditName->setMaxLength(32);
    auto* labelName = new QLabel(QFeiertagText("&Name:"), this);
    labelName->setBuddy(EditName);
    oben->addRow(labelName, EditName);
    ComboBoxTagesArt = Benannt(new QComboBox(this), "ComboBoxTagesArt");
    ComboBoxTagesartV = Benannt(new QComboBox(this), "ComboBoxTagesartV");
    // Both lists are filled from the same table, so an entry's index is the stored TgArt or TgArtV
    // value (offset 0 in RegelUebernehmen).
    for (std::string_view t : TgArtTexte) {
        ComboBoxTagesArt->addItem(QFeiertagText(t));
        ComboBoxTagesartV->addItem(QFeiertagText(t));
    }
    auto* labelArt = new QLabel(QFeiertagText("&Verkehrstag:"), this);
    labelArt->setBuddy(ComboBoxTagesArt);
    oben->addRow(labelArt, ComboBoxTagesArt);
    haupt->addLayout(oben);
    haupt->addWidget(new QLabel(QFeiertagText("Verkehrstag als Folgetag für Nachtbus-Spätfahrten:"), this));
    haupt->addWidget(ComboBoxTagesartV);

    auto* gruppe = Benannt(new QGroupBox(this), "GroupBoxDefArt");
    auto* raster = new QGridLayout(gruppe);
    RadioButtonDatum =
        Benannt(new QRadioButton(QFeiertagText("&Datum (Tag/Monat):"), gruppe), "RadioButtonDatum");
    SpinEditTag = Spin(gruppe, "SpinEditTag", 1, 31);
    SpinEditMonat = Spin(gruppe, "SpinEditMonat", 1, 12);
    raster->addWidget(RadioButtonDatum, 0, 0);
    auto* datumZeile = new QHBoxLayout;
    datumZeile->addWidget(SpinEditTag);
    datumZeile->addWidget(SpinEditMonat);
    datumZeile->addStretch();
    raster->addLayout(datumZeile, 0, 1);

    RadioButtonOstern =
        Benannt(new QRadioButton(QFeiertagText("Tage nach &Ostersonntag:"), gruppe), "RadioButtonOstern");
    // A negative offset names a day before Easter Sunday.
    SpinEditTageNachOstern = Spin(gruppe, "SpinEditTageNachOstern", -366, 366);
    raster->addWidget(RadioButtonOstern, 1, 0);
    // With AlignLeft the spin box keeps its natural width instead of filling the stretched column.
    raster->addWidget(SpinEditTageNachOstern, 1, 1, Qt::AlignLeft);
    raster->addWidget(
        Benannt(
            new QLabel(QFeiertagText("Ostersonntag nach der Gaußschen Osterformel (Jahre 1582 bis 2399)."),
                       gruppe),
            "LabelOsternHinweis"),
        2, 1);

    RadioButtonAdvent =
        Benannt(new QRadioButton(QFeiertagText("Tage vor 1. &Advent:"), gruppe), "RadioButtonAdvent");
    SpinEditTageVorAdvent = Spin(gruppe, "SpinEditTageVorAdvent", -366, 366);
    raster->addWidget(RadioButtonAdvent, 3, 0);
    raster->addWidget(SpinEditTageVorAdvent, 3, 1, Qt::AlignLeft);
    raster->addWidget(
        Benannt(new QLabel(QFeiertagText("1. Advent am 4. Sonntag vor dem 25. Dezember."), gruppe),
                "LabelAdventHinweis"),
        4, 1);

    RadioButtonWochentagImMonat = Benannt(new QRadioButton(QFeiertagText("&Wochentag im Monat:"), gruppe),
                                          "RadioButtonWochentagImMonat");
    raster->addWidget(RadioButtonWochentagImMonat, 5, 0);
    auto* wochentagZeile = new QHBoxLayout;
    wochentagZeile->addWidget(new QLabel(QFeiertagText("Am"), gruppe));
    ComboBoxTagX = Benannt(new QComboBox(gruppe), "ComboBoxTagX");
    // TagX is stored as the index itself, while the weekday (Monday first) and month lists map to
    // 1-based rule values.
    for (std::string_view t : TagXTexte) ComboBoxTagX->addItem(QFeiertagText(t));
    ComboBoxWochentag = Benannt(new QComboBox(gruppe), "ComboBoxWochentag");
    for (std::string_view t : WochentagsnamenAbMontag) ComboBoxWochentag->addItem(QFeiertagText(t));
    ComboBoxImMonat = Benannt(new QComboBox(gruppe), "ComboBoxImMonat");
    for (std::string_view t : MonatsnamenLang) ComboBoxImMonat->addItem(QFeiertagText(t));
    wochentagZeile->addWidget(ComboBoxTagX);
    wochentagZeile->addWidget(ComboBoxWochentag);
    wochentagZeile->addWidget(new QLabel(QFeiertagText("im"), gruppe));
    wochentagZeile->addWidget(ComboBoxImMonat);
    wochentagZeile->addStretch();
    raster->addLayout(wochentagZeile, 5, 1);
    raster->setColumnStretch(1, 1);
    haupt->addWidget(gruppe);
    // All four buttons share one handler. clicked fires only on a user action, not on setChecked,
    // so RegelAnzeigen calls the handler itself.
    for (QRadioButton* r :
         {RadioButtonDatum, RadioButtonOstern, RadioButtonAdvent, RadioButtonWochentagImMonat})
        connect(r, &QRadioButton::clicked, this, &TFeiertagDefDialog::RadioButtonDatumClick);

    // OkAbbrechenZeile fills ButtonOK and ButtonAbbrechen, so the connects must follow it.
    haupt->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    // OK goes through ButtonOKClick rather than straight to accept, so the controls reach Regel
    // first.
    connect(ButtonOK, &QPushButton::clicked, this, &TFeiertagDefDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TFeiertagDefDialog::RegelAnzeigen(const TFeiertagDef& r) {
    EditName->setText(AnsiZuQString(r.Name));
    ComboBoxTagesArt->setCurrentIndex(Index(ComboBoxTagesArt, r.TgArt));
    ComboBoxTagesartV->setCurrentIndex(Index(ComboBoxTagesartV, r.TgArtV));
    SpinEditTag->setValue(r.DTag);
    SpinEditMonat->setValue(r.DMon);
    SpinEditTageNachOstern->setValue(r.TgNOst);
    SpinEditTageVorAdvent->setValue(r.TgVAdv);
    ComboBoxTagX->setCurrentIndex(Index(ComboBoxTagX, r.TagX));
    // Example: WTag 1 gives index 0, the first weekday, and WTag 0 gives -1, which means no
    // selection.
    ComboBoxWochentag->setCurrentIndex(Index(ComboBoxWochentag, r.WTag - 1));
    ComboBoxImMonat->setCurrentIndex(Index(ComboBoxImMonat, r.ImMon - 1));
    // Any DefArt other than the three listed checks the date button. The radio buttons share one
    // parent, so checking one unchecks the others.
    switch (r.DefArt) {
        case fdaOstern:
            RadioButtonOstern->setChecked(true);
            break;
        case fdaAdvent:
            RadioButtonAdvent->setChecked(true);
            break;
        case fdaWochentagImMonat:
            RadioButtonWochentagImMonat->setChecked(true);
            break;
        default:
            RadioButtonDatum->setChecked(true);
            break;
    }
    // setChecked emits no clicked signal, so the enabled states are set here.
    RadioButtonDatumClick();
}

void TFeiertagDefDialog::RegelUebernehmen(TFeiertagDef& r) const {
    r.Name = QStringZuAnsi(EditName->text());
    // If no button is checked, the rule becomes fdaDatum.
    if (RadioButtonOstern->isChecked())
        r.DefArt = fdaOstern;
    else if (RadioButtonAdvent->isChecked())
        r.DefArt = fdaAdvent;
    else if (RadioButtonWochentagImMonat->isChecked())
        r.DefArt = fdaWochentagImMonat;
    else
        r.DefArt = fdaDatum;
    // Every kind's values are stored, whichever kind is checked. A rule switched to another kind
    // and back therefore keeps its earlier numbers.
    r.DTag = SpinEditTag->value();
    r.DMon = SpinEditMonat->value();
    r.TgNOst = SpinEditTageNachOstern->value();
    r.TgVAdv = SpinEditTageVorAdvent->value();
    // A list without a selection (the rule held a value it has no entry for) keeps the rule's value.
    const auto uebernehmen = [](const QComboBox* box, std::int32_t& feld, int versatz) {
        if (box->currentIndex() >= 0) feld = box->currentIndex() + versatz;
    };
    uebernehmen(ComboBoxTagX, r.TagX, 0);
    uebernehmen(ComboBoxWochentag, r.WTag, 1);
    uebernehmen(ComboBoxImMonat, r.ImMon, 1);
    uebernehmen(ComboBoxTagesArt, r.TgArt, 0);
    uebernehmen(ComboBoxTagesartV, r.TgArtV, 0);
}

// Only the inputs of the checked kind are enabled. The others keep their values and are still
// saved by RegelUebernehmen.
void TFeiertagDefDialog::RadioButtonDatumClick() {
    const bool datum = RadioButtonDatum->isChecked();
    SpinEditTag->setEnabled(datum);
    SpinEditMonat->setEnabled(datum);
    SpinEditTageNachOstern->setEnabled(RadioButtonOstern->isChecked());
    SpinEditTageVorAdvent->setEnabled(RadioButtonAdvent->isChecked());
    const bool wochentag = RadioButtonWochentagImMonat->isChecked();
    ComboBoxTagX->setEnabled(wochentag);
    ComboBoxWochentag->setEnabled(wochentag);
    ComboBoxImMonat->setEnabled(wochentag);
}

// The caller fills Regel before this call. Only the mrOk result, reached through ButtonOKClick's
// accept, counts as OK; cancelling or closing returns false.
bool TFeiertagDefDialog::Ausfuehren() {
    RegelAnzeigen(Regel);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = this;
    anfrage.Titel = QStringZuAnsi(windowTitle());
    return ModalAusfuehren(anfrage) == mrOk;
}

// Regel is written before accept, so it already holds the controls' values when Ausfuehren
// returns.
void TFeiertagDefDialog::ButtonOKClick() {
    RegelUebernehmen(Regel);
    accept();
}

bool FeiertagDefBearbeiten(QWidget* owner, TFeiertagDef& regel) {
    TFeiertagDefDialog dialog(owner);
    // The size is fixed before positioning, so FormPositionieren works with the final dialog size.
    dialog.adjustSize();
    FormPositionieren(&dialog, owner, 1);
    // The dialog works on a copy, so cancelling leaves the caller's rule unchanged.
    dialog.Regel.Assign(regel);
    if (!dialog.Ausfuehren()) return false;
    regel.Assign(dialog.Regel);
    return true;
}

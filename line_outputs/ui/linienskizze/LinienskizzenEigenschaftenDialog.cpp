/*
 * Provides the modal dialog that edits a TLinienskizzenEigenschaften: stop-label kind, screen font
 * and size, five on/off options, and the label level from 0 to 5. The properties live in the
 * Eigenschaften member. EigenschaftenAnzeigen pushes them into the controls, and
 * ButtonStandardClick resets them to defaults and shows them again. OK runs
 * EigenschaftenUebernehmen, which accepts only after the font size passes its integer check.
 * LinienskizzenEigenschaftenBearbeiten wraps one modal run and copies the result back on OK.
 */
#include "line_outputs/ui/linienskizze/LinienskizzenEigenschaftenDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "foundation/druck/SchriftNamen.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "shell/ui/bausteine/DialogHelfer.h"

namespace {

QString SkEQ(const std::string& text) {
    return AnsiZuQString(text);
}

QCheckBox* SkECheck(QWidget* p, const char* name, const std::string& text) {
    auto* c = new QCheckBox(SkEQ(text), p);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

}  // namespace

TLinienskizzenEigenschaftenDialog::TLinienskizzenEigenschaftenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("LinienskizzenEigenschaftenDialog"));
    setWindowTitle(SkEQ("Einstellungen für grafischen Linienverlauf"));
    auto* haupt = new QVBoxLayout(this);
    auto* raster = new QGridLayout();
    haupt->addLayout(raster);

    ComboBoxBeschriftungsart = new QComboBox(this);
    ComboBoxBeschriftungsart->setObjectName(QStringLiteral("ComboBoxBeschriftungsart"));
    // The item index is the stored value: 0 keine, 1 Name, 2 Brechpunkt, 3 Nummer equal
    // Beschriftungsart. Reordering the items changes what stored values mean.
    for (const char* art : {"keine", "Name", "Brechpunkt", "Nummer"}) ComboBoxBeschriftungsart->addItem(SkEQ(art));
    auto* lArt = new QLabel(SkEQ("Haltestellen&beschriftung:"), this);
    lArt->setBuddy(ComboBoxBeschriftungsart);
    raster->addWidget(lArt, 0, 0);
    raster->addWidget(ComboBoxBeschriftungsart, 0, 1, 1, 2);

    ComboBoxSchriftart = new QComboBox(this);
    ComboBoxSchriftart->setObjectName(QStringLiteral("ComboBoxSchriftart"));
    // FSchriften keeps the fonts in the combo box's order, so SchriftPosition can turn a stored
    // font name into an item index.
    FSchriften = AngeboteneSchriften();
    for (const std::string& schrift : FSchriften) ComboBoxSchriftart->addItem(SkEQ(schrift));
    ComboBoxSchriftgrosse = new QComboBox(this);
    ComboBoxSchriftgrosse->setObjectName(QStringLiteral("ComboBoxSchriftgrosse"));
    // The box is editable, so any size can be typed, not only the six offered;
    // EigenschaftenUebernehmen checks the typed text.
    ComboBoxSchriftgrosse->setEditable(true);
    for (const char* g : {"6", "7", "8", "10", "12", "14"}) ComboBoxSchriftgrosse->addItem(SkEQ(g));
    auto* lSchrift = new QLabel(SkEQ("Schrift&art (Bildschirm):"), this);
    lSchrift->setBuddy(ComboBoxSchriftart);
    raster->addWidget(lSchrift, 1, 0);
    raster->addWidget(ComboBoxSchriftart, 1, 1);
    raster->addWidget(ComboBoxSchriftgrosse, 1, 2);

    CheckBoxStadtgrenze = SkECheck(this, "CheckBoxStadtgrenze", "&Stadtgrenze Varnholm");
    CheckBoxGrossraum = SkECheck(this, "CheckBoxGrossraum", "&Großraum Varnholm");
    CheckBoxKreiskennzeichen = SkECheck(this, "CheckBoxKreiskennzeichen", "&Kreiskennzeichen");
    CheckBoxAusdruckFarbig = SkECheck(this, "CheckBoxAusdruckFarbig", "Ausdruck &farbig");
    CheckBoxRahmen = SkECheck(this, "CheckBoxRahmen", "&Rahmen");
    for (QCheckBox* c : {CheckBoxStadtgrenze, CheckBoxGrossraum, CheckBoxKreiskennzeichen, CheckBoxAusdruckFarbig,
                         CheckBoxRahmen})
        haupt->addWidget(c);

    SpinEditHStAbZOrder = new QSpinBox(this);
    SpinEditHStAbZOrder->setObjectName(QStringLiteral("SpinEditHStAbZOrder"));
    // The range 0 to 5 matches the clamp used by the sketch window's H+ and H- commands.
    SpinEditHStAbZOrder->setRange(0, 5);
    auto* lEbene = new QLabel(SkEQ("Namen bis zur &Ebene"), this);
    lEbene->setBuddy(SpinEditHStAbZOrder);
    auto* ebene = new QHBoxLayout();
    ebene->addWidget(lEbene);
    ebene->addWidget(SpinEditHStAbZOrder);
    ebene->addWidget(new QLabel(SkEQ("zeigen"), this));
    ebene->addStretch();
    haupt->addLayout(ebene);

    ButtonStandard = new QPushButton(SkEQ("S&tandard wiederherstellen"), this);
    ButtonStandard->setObjectName(QStringLiteral("ButtonStandard"));
    // Without auto-default, Enter pressed while this button has focus still goes to OK instead of
    // resetting the settings.
    ButtonStandard->setAutoDefault(false);
    ButtonOK = new QPushButton(SkEQ("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonAbbrechen = new QPushButton(SkEQ("Abbrechen"), this);
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    auto* unten = new QHBoxLayout();
    unten->addWidget(ButtonStandard);
    unten->addStretch();
    unten->addWidget(ButtonOK);
    unten->addWidget(ButtonAbbrechen);
    haupt->addLayout(unten);
    connect(ButtonStandard, &QPushButton::clicked, this, &TLinienskizzenEigenschaftenDialog::ButtonStandardClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TLinienskizzenEigenschaftenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TLinienskizzenEigenschaftenDialog::EigenschaftenAnzeigen() {
    const TLinienskizzenEigenschaften& e = Eigenschaften;
    // A value outside 0..3 clears the selection (index -1). EigenschaftenUebernehmen then skips
    // the negative index, so the stored value survives unchanged.
    ComboBoxBeschriftungsart->setCurrentIndex(e.Beschriftungsart >= 0 && e.Beschriftungsart <= 3 ? e.Beschriftungsart : -1);
    ComboBoxSchriftart->setCurrentIndex(SchriftPosition(FSchriften, e.Schriftart));
    // On the editable box this shows any stored size, for example 9, even though it is not one of
    // the six items.
    ComboBoxSchriftgrosse->setCurrentText(SkEQ(std::to_string(e.Schriftgrosse)));
    SpinEditHStAbZOrder->setValue(e.HStAbZOrder);
    CheckBoxStadtgrenze->setChecked(e.Stadtgrenze);
    CheckBoxGrossraum->setChecked(e.GroBraum);
    CheckBoxKreiskennzeichen->setChecked(e.Kreisnamen);
    CheckBoxAusdruckFarbig->setChecked(e.AusdruckFarbig);
    CheckBoxRahmen->setChecked(e.Rahmen);
}

void TLinienskizzenEigenschaftenDialog::ButtonStandardClick() {
    // Resets only the dialog's copy; the caller's properties change only if OK follows.
    Eigenschaften.SetDefaults();
    EigenschaftenAnzeigen();
}

bool TLinienskizzenEigenschaftenDialog::EigenschaftenUebernehmen() {
    // Only the size is checked because it is the one free-text entry; the other controls cannot
    // hold an out-of-range value.
    const std::string groesse = Getrimmt(QStringZuAnsi(ComboBoxSchriftgrosse->currentText()));
    if (!GanzeZahlPruefen(groesse, "Schriftgröße")) return false;
    TLinienskizzenEigenschaften& e = Eigenschaften;
    e.Schriftgrosse = std::stoi(groesse);
    // A negative index means no selection; the previous label kind then stays.
    if (ComboBoxBeschriftungsart->currentIndex() >= 0) e.Beschriftungsart = ComboBoxBeschriftungsart->currentIndex();
    if (ComboBoxSchriftart->currentIndex() >= 0) e.Schriftart = QStringZuAnsi(ComboBoxSchriftart->currentText());
    e.HStAbZOrder = SpinEditHStAbZOrder->value();
    e.Stadtgrenze = CheckBoxStadtgrenze->isChecked();
    e.GroBraum = CheckBoxGrossraum->isChecked();
    e.Kreisnamen = CheckBoxKreiskennzeichen->isChecked();
    e.AusdruckFarbig = CheckBoxAusdruckFarbig->isChecked();
    e.Rahmen = CheckBoxRahmen->isChecked();
    return true;
}

void TLinienskizzenEigenschaftenDialog::ButtonOKClick() {
    if (EigenschaftenUebernehmen()) accept();
}

// Works on a copy in a stack dialog, positioned over the owner when one is given. The copy is
// assigned back only when the modal run returns mrOk.
bool LinienskizzenEigenschaftenBearbeiten(QWidget* owner, TLinienskizzenEigenschaften& eigenschaften) {
    TLinienskizzenEigenschaftenDialog dialog(owner);
    if (owner) FormPositionieren(&dialog, owner, 1);
    dialog.Eigenschaften.Assign(eigenschaften);
    dialog.EigenschaftenAnzeigen();
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    eigenschaften.Assign(dialog.Eigenschaften);
    return true;
}

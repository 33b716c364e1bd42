/*
 * Builds and runs the "Eigenschaften des Tages" dialog: a traffic-day list plus one control per
 * day-switch slot, whose labels and meanings come from the special-day mapping in the extended
 * settings. Values pass through FSondertage: SondertageSetzen copies a set in and ticks the
 * controls through a TTagesSchalter, and SondertageHolen reads the ticks back into the same set.
 * Einrichten relabels and unticks every control, so it has to run before values are set. The
 * constructor calls it once, and the "Anpassen" handler calls it again after the mapping changes
 * and then re-applies the kept set.
 */
#include "timetable_window/ui/kalender/HeutigeSTDialog.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"
#include "timetable_window/ui/kalender/SondertagedlgEinstellungenDialog.h"

namespace {

// Milliseconds between two visibility toggles of the warning arrow, so one full on-off blink takes
// one second.
constexpr int WarnungIntervall = 500;

}  // namespace

THeutigeSTDialog::THeutigeSTDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("HeutigeSTDialog"));
    setWindowTitle(AnsiZuQString("Eigenschaften des Tages"));
    ComboBoxVTag = Benannt(new QComboBox(this), "ComboBoxVTag");
    LabelWarnung = Benannt(new QLabel(QStringLiteral("<==="), this), "LabelWarnung");
    QFont fett = LabelWarnung->font();
    fett.setBold(true);
    LabelWarnung->setFont(fett);
    QPalette rot = LabelWarnung->palette();
    rot.setColor(QPalette::WindowText, Qt::red);
    LabelWarnung->setPalette(rot);
    // Stays hidden until TimerWarnung is started; TimerWarnungTimer then toggles it on each tick.
    LabelWarnung->hide();
    // The arrow's room stays while it is hidden, so the row does not move when it blinks.
    QSizePolicy platz = LabelWarnung->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    LabelWarnung->setSizePolicy(platz);

    GroupBoxWochentag = Benannt(new QGroupBox(AnsiZuQString("&Wochentag"), this), "GroupBoxWochentag");
    GroupBoxSchultage = Benannt(new QGroupBox(AnsiZuQString("&Schultage"), this), "GroupBoxSchultage");
    GroupBoxBesondereTage =
        Benannt(new QGroupBox(AnsiZuQString("&Besondere Tage"), this), "GroupBoxBesondereTage");
    auto* wochentage = new QVBoxLayout(GroupBoxWochentag);
    // Object names count from 1 (RadioButtonWTag1 to RadioButtonWTag7), that is, the array
    // position + 1.
    for (std::size_t i = 0; i < RadioButtonWTag.size(); ++i) {
        const std::string name = "RadioButtonWTag" + std::to_string(i + 1);
        RadioButtonWTag[i] = new QRadioButton(GroupBoxWochentag);
        RadioButtonWTag[i]->setObjectName(QString::fromStdString(name));
        wochentage->addWidget(RadioButtonWTag[i]);
    }
    wochentage->addStretch();
    auto* schultage = new QVBoxLayout(GroupBoxSchultage);
    for (std::size_t i = 0; i < CheckBoxSchTag.size(); ++i) {
        CheckBoxSchTag[i] = new QCheckBox(GroupBoxSchultage);
        CheckBoxSchTag[i]->setObjectName(QString::fromStdString("CheckBoxSchTag" + std::to_string(i + 1)));
        schultage->addWidget(CheckBoxSchTag[i]);
    }
    schultage->addStretch();
    auto* besondere = new QVBoxLayout(GroupBoxBesondereTage);
    for (std::size_t i = 0; i < CheckBoxBesTag.size(); ++i) {
        CheckBoxBesTag[i] = new QCheckBox(GroupBoxBesondereTage);
        CheckBoxBesTag[i]->setObjectName(QString::fromStdString("CheckBoxBesTag" + std::to_string(i + 1)));
        besondere->addWidget(CheckBoxBesTag[i]);
    }
    besondere->addStretch();

    ButtonEinstellungen =
        Benannt(new QPushButton(AnsiZuQString("&Anpassen..."), this), "ButtonEinstellungen");
    TimerWarnung = new QTimer(this);
    TimerWarnung->setObjectName(QStringLiteral("TimerWarnung"));
    TimerWarnung->setInterval(WarnungIntervall);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(Beschriftung(this, "&Verkehrstag:", ComboBoxVTag));
    kopf->addWidget(ComboBoxVTag, 1);
    kopf->addWidget(LabelWarnung);
    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(GroupBoxWochentag);
    gruppen->addWidget(GroupBoxSchultage);
    gruppen->addWidget(GroupBoxBesondereTage);
    QHBoxLayout* knoepfe = OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen);
    knoepfe->insertWidget(0, ButtonEinstellungen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(kopf);
    spalte->addLayout(gruppen);
    spalte->addSpacing(6);
    spalte->addLayout(knoepfe);

    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonEinstellungen, &QPushButton::clicked, this, &THeutigeSTDialog::ButtonEinstellungenClick);
    connect(TimerWarnung, &QTimer::timeout, this, &THeutigeSTDialog::TimerWarnungTimer);

    // Runs only after every slot control exists, because Einrichten reaches each one through
    // Schalter and dereferences it.
    Einrichten();
    EditorDialogPlatzieren(this, nullptr, 3);
}

TSondertagZuordnung THeutigeSTDialog::Zuordnung() const {
    // Without extended settings a default-constructed mapping is returned; the result is a copy,
    // so a later change to the settings is seen only by calling again.
    return ErweiterteEinstellungen ? ErweiterteEinstellungen->Sondertagenummern : TSondertagZuordnung{};
}

// Maps a slot to its control by the three group ranges; for example slot SchultagSchalter.Erster +
// 2 gives CheckBoxSchTag[2]. A slot in no range gives nullptr, which the loops over
// 1..TagesSchalterAnzahl do not check, so every slot in that range has to lie in one group.
QAbstractButton* THeutigeSTDialog::Schalter(int slot) const {
    if (slot >= WochentagSchalter.Erster && slot < WochentagSchalter.Erster + WochentagSchalter.Anzahl)
        return RadioButtonWTag[static_cast<std::size_t>(slot - WochentagSchalter.Erster)];
    if (slot >= SchultagSchalter.Erster && slot < SchultagSchalter.Erster + SchultagSchalter.Anzahl)
        return CheckBoxSchTag[static_cast<std::size_t>(slot - SchultagSchalter.Erster)];
    if (slot >= BesondererTagSchalter.Erster &&
        slot < BesondererTagSchalter.Erster + BesondererTagSchalter.Anzahl)
        return CheckBoxBesTag[static_cast<std::size_t>(slot - BesondererTagSchalter.Erster)];
    return nullptr;
}

void THeutigeSTDialog::Einrichten() {
    ComboBoxVTag->clear();
    // Exactly three traffic-day types, so the item index is type - 1, the rule VTagSetzen and
    // VTagHolen rely on.
    for (int vtag = 1; vtag <= 3; ++vtag)
        ComboBoxVTag->addItem(AnsiZuQString(VerkehrstagName(vtag, ErweiterteEinstellungen)));
    ComboBoxVTag->setCurrentIndex(0);
    const TSondertagZuordnung zuordnung = Zuordnung();
    // An empty switch set unticks every control before the new labels are applied.
    SchalterZeigen(TTagesSchalter());
    for (int slot = 1; slot <= TagesSchalterAnzahl; ++slot) {
        QAbstractButton* schalter = Schalter(slot);
        const std::string text = TagesSchalterText(slot, zuordnung, Sondertage);
        schalter->setText(AnsiZuQString(text));
        // A control whose slot has no text is hidden but still read by SchalterLesen and set by
        // SchalterZeigen.
        schalter->setVisible(!text.empty());
    }
}

TTagesSchalter THeutigeSTDialog::SchalterLesen() const {
    TTagesSchalter schalter;
    for (int slot = 1; slot <= TagesSchalterAnzahl; ++slot)
        if (Schalter(slot)->isChecked()) schalter.Setzen(slot, true);
    return schalter;
}

void THeutigeSTDialog::SchalterZeigen(const TTagesSchalter& schalter) {
    // An exclusive button cannot be switched off on its own: the group is opened while the states are set.
    for (QRadioButton* r : RadioButtonWTag) r->setAutoExclusive(false);
    for (int slot = 1; slot <= TagesSchalterAnzahl; ++slot) Schalter(slot)->setChecked(schalter.An(slot));
    for (QRadioButton* r : RadioButtonWTag) r->setAutoExclusive(true);
}

void THeutigeSTDialog::SondertageSetzen(const TSondertagesatz& satz) {
    // FSondertage is cleared before the copy, so passing FSondertage itself would empty it first;
    // ButtonEinstellungenClick therefore passes a copy.
    FSondertage.Clear();
    FSondertage.AddList(satz);
    SondertagesatzFurTabelle(FSondertage, Sondertage);
    // The ticks shown now are the starting state that TTagesSchalter::SondertageSetzen updates
    // from the set under the current mapping.
    TTagesSchalter schalter = SchalterLesen();
    schalter.SondertageSetzen(FSondertage, Zuordnung());
    SchalterZeigen(schalter);
}

const TSondertagesatz& THeutigeSTDialog::SondertageHolen() {
    // The returned reference points into the dialog: it is valid only while the dialog lives and
    // changes with the next SondertageSetzen or SondertageHolen.
    SchalterLesen().SondertageHolen(FSondertage, Zuordnung());
    return FSondertage;
}

void THeutigeSTDialog::VTagSetzen(int vtag) {
    // Out-of-range types select nothing: vtag 2 selects item 1, while vtag 4 with three items or
    // vtag 0 gives index -1, and VTagHolen then returns 0.
    ComboBoxVTag->setCurrentIndex(vtag - 1 < ComboBoxVTag->count() ? vtag - 1 : -1);
}

int THeutigeSTDialog::VTagHolen() const {
    return ComboBoxVTag->currentIndex() + 1;
}

void THeutigeSTDialog::TimerWarnungTimer() {
    // Because the arrow keeps its size while hidden, the combo box beside it keeps its width on
    // every toggle.
    LabelWarnung->setVisible(!LabelWarnung->isVisible());
}

void THeutigeSTDialog::ButtonEinstellungenClick() {
    TSondertagedlgEinstellungenDialog dialog(this);
    const TSondertagZuordnung alt = Zuordnung();
    // The mapping is indexed by slot number, so a group's numbers are the Anzahl entries starting
    // at position Erster.
    auto gruppe = [&](const TTagesSchalterGruppe& g) {
        return std::vector<std::int32_t>(alt.begin() + g.Erster, alt.begin() + g.Erster + g.Anzahl);
    };
    dialog.WochentageSetzen(gruppe(WochentagSchalter));
    dialog.SchultageSetzen(gruppe(SchultagSchalter));
    dialog.BesondereTageSetzen(gruppe(BesondererTagSchalter));
    EditorDialogPlatzieren(&dialog, nullptr, 3);
    if (DialogModalZeigen(&dialog) != mrOk || !ErweiterteEinstellungen) return;
    // The current ticks are read into FSondertage while the old mapping is still in force; read
    // after the new numbers are stored, they would be attributed to the new special days.
    SondertageHolen();
    // Each returned vector is read for Anzahl numbers of its group.
    auto speichern = [](const TTagesSchalterGruppe& g, const std::vector<std::int32_t>& nummern) {
        for (int i = 0; i < g.Anzahl; ++i)
            ErweiterteEinstellungen->Sondertagenummern[static_cast<std::size_t>(g.Erster + i)] =
                nummern[static_cast<std::size_t>(i)];
    };
    speichern(WochentagSchalter, dialog.WochentageHolen());
    speichern(SchultagSchalter, dialog.SchultageHolen());
    speichern(BesondererTagSchalter, dialog.BesondereTageHolen());
    // A copy, because SondertageSetzen clears FSondertage before copying from its argument.
    const TSondertagesatz satz = FSondertage;
    // Relabels and unticks the controls under the new mapping; SondertageSetzen then ticks them
    // again from the kept values.
    Einrichten();
    SondertageSetzen(satz);
}

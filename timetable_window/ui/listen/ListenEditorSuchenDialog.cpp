/*
 * Shows the list editor's search options and hands them back. ListenEditorSuchenDialogAusfuehren
 * copies the caller's TListenEditorSuchenDaten into the dialog, and DatenAnzeigen spreads it over
 * the combo, three radio pairs and three check boxes. On OK, DatenUebernehmen collects the
 * settings again and the search text enters the history. Only an accepted dialog writes back to
 * the caller, so a cancel leaves the caller's data as it was.
 */
#include "timetable_window/ui/listen/ListenEditorSuchenDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable_window/listen/ListenEditorSuche.h"

namespace {

// Creates a button of type B with its caption and object name; it serves for both the radio
// buttons and the check boxes.
template <class B>
B* Schalter(QWidget* eltern, const char* name, const char* text) {
    return Benannt(new B(AnsiZuQString(text), eltern), name);
}

QGroupBox* Gruppe(QWidget* eltern, const char* name, const char* titel, QWidget* a, QWidget* b,
                  QWidget* c = nullptr) {
    auto* gruppe = Benannt(new QGroupBox(AnsiZuQString(titel), eltern), name);
    auto* layout = new QVBoxLayout(gruppe);
    // Up to three widgets move into the group, and c may be null. Reparenting matters for the
    // radio buttons: auto-exclusive buttons exclude only siblings with the same parent, so each
    // group box forms its own pair.
    for (QWidget* w : {a, b, c}) {
        if (!w) continue;
        w->setParent(gruppe);
        layout->addWidget(w);
    }
    return gruppe;
}

}  // namespace

TListenEditorSuchenDialog::TListenEditorSuchenDialog(QWidget* parent, bool textAnsicht)
    : QDialog(parent), TextAnsicht(textAnsicht) {
    setObjectName(QStringLiteral("ListenEditorSuchenDialog"));
    setWindowTitle(AnsiZuQString("Suchen"));
    auto* layout = new QVBoxLayout(this);
    auto* zeile = new QHBoxLayout;
    ComboBoxSuchtext = Benannt(new QComboBox(this), "ComboBoxSuchtext");
    ComboBoxSuchtext->setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the list. The history comes only from
    // SuchTextHistory and grows through SuchtextMerken after OK.
    ComboBoxSuchtext->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxSuchtext->setMinimumWidth(260);
    auto* label = Benannt(new QLabel(AnsiZuQString("&Suchen nach"), this), "LabelSuchtext");
    label->setBuddy(ComboBoxSuchtext);
    zeile->addWidget(label);
    zeile->addWidget(ComboBoxSuchtext, 1);
    layout->addLayout(zeile);

    RadioButtonAlleSpalten = Schalter<QRadioButton>(this, "RadioButtonAlleSpalten", "A&lle Spalten");
    RadioButtonAktuelleSpalte = Schalter<QRadioButton>(this, "RadioButtonAktuelleSpalte", "A&ktuelle Spalte");
    RadioButtonVonVorne = Schalter<QRadioButton>(this, "RadioButtonVonVorne", "V&on vorne");
    RadioButtonAbHier = Schalter<QRadioButton>(this, "RadioButtonAbHier", "Ab &hier");
    RadioButtonRueckwaerts = Schalter<QRadioButton>(this, "RadioButtonRueckwaerts", "&Rückwärts");
    RadioButtonVorwaerts = Schalter<QRadioButton>(this, "RadioButtonVorwaerts", "&Vorwärts");
    CheckBoxGrossKlein = Schalter<QCheckBox>(this, "CheckBoxGrossKlein", "&Groß-/Kleinschreibung beachten");
    CheckBoxGanzeZellen = Schalter<QCheckBox>(this, "CheckBoxGanzeZellen", "Nur ganze &Zellen suchen");
    CheckBoxAuflisten = Schalter<QCheckBox>(this, "CheckBoxAuflisten", "&Alle suchen und auflisten");
    GroupBoxBereich =
        Gruppe(this, "GroupBoxBereich", "Bereich", RadioButtonAlleSpalten, RadioButtonAktuelleSpalte);
    GroupBoxBeginn = Gruppe(this, "GroupBoxBeginn", "Beginn", RadioButtonVonVorne, RadioButtonAbHier);
    GroupBoxRichtung =
        Gruppe(this, "GroupBoxRichtung", "Richtung", RadioButtonRueckwaerts, RadioButtonVorwaerts);
    GroupBoxOptionen = Gruppe(this, "GroupBoxOptionen", "Optionen", CheckBoxGrossKlein, CheckBoxGanzeZellen,
                              CheckBoxAuflisten);
    auto* gruppen = new QGridLayout;
    gruppen->addWidget(GroupBoxBereich, 0, 0);
    gruppen->addWidget(GroupBoxBeginn, 0, 1);
    gruppen->addWidget(GroupBoxRichtung, 0, 2);
    gruppen->addWidget(GroupBoxOptionen, 1, 0, 1, 3);
    layout->addLayout(gruppen);
    layout->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    // Cancel closes without DatenUebernehmen, so Daten keeps what was shown.
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });

    // In the text view only the start and the case count.
    for (QWidget* w : {static_cast<QWidget*>(GroupBoxBereich), static_cast<QWidget*>(GroupBoxRichtung),
                       static_cast<QWidget*>(CheckBoxGanzeZellen), static_cast<QWidget*>(CheckBoxAuflisten)})
        w->setEnabled(!textAnsicht);
}

void TListenEditorSuchenDialog::DatenAnzeigen() {
    ComboBoxSuchtext->clear();
    // SuchTextHistory is dereferenced here, so it must be set before this is called.
    for (const std::string& text : *Daten.SuchTextHistory) ComboBoxSuchtext->addItem(AnsiZuQString(text));
    // Index -1 keeps the combo from showing the first history entry, so the edit text set next is
    // the one displayed.
    ComboBoxSuchtext->setCurrentIndex(-1);
    ComboBoxSuchtext->setEditText(AnsiZuQString(Daten.SuchText));
    // The text is selected so that typing replaces it at once. Each radio pair below is set by one
    // test: any value other than the one named checks the other button, so a Bereich other than
    // BereichAktuelleSpalte checks "all columns".
    ComboBoxSuchtext->lineEdit()->selectAll();
    (Daten.Bereich == TListenEditorSuchenDaten::BereichAktuelleSpalte ? RadioButtonAktuelleSpalte
                                                                      : RadioButtonAlleSpalten)
        ->setChecked(true);
    (Daten.Beginn == TListenEditorSuchenDaten::BeginnAnfang ? RadioButtonVonVorne : RadioButtonAbHier)
        ->setChecked(true);
    (Daten.Richtung == TListenEditorSuchenDaten::RichtungRueckwaerts ? RadioButtonRueckwaerts
                                                                     : RadioButtonVorwaerts)
        ->setChecked(true);
    CheckBoxGrossKlein->setChecked(Daten.GrossKlein);
    CheckBoxGanzeZellen->setChecked(Daten.GanzeZellen);
    CheckBoxAuflisten->setChecked(Daten.SuchenUndAuflisten);
}

void TListenEditorSuchenDialog::DatenUebernehmen() {
    // For an editable combo, currentText is the edit text, so a typed text that is not in the
    // history is taken over too.
    Daten.SuchText = QStringZuAnsi(ComboBoxSuchtext->currentText());
    // Each pair reads only one button, since exclusivity within its group box keeps the other
    // button in the opposite state.
    Daten.Bereich = RadioButtonAktuelleSpalte->isChecked() ? TListenEditorSuchenDaten::BereichAktuelleSpalte
                                                           : TListenEditorSuchenDaten::BereichAlleSpalten;
    Daten.Beginn = RadioButtonVonVorne->isChecked() ? TListenEditorSuchenDaten::BeginnAnfang
                                                    : TListenEditorSuchenDaten::BeginnAktuelleZelle;
    Daten.Richtung = RadioButtonRueckwaerts->isChecked() ? TListenEditorSuchenDaten::RichtungRueckwaerts
                                                         : TListenEditorSuchenDaten::RichtungVorwaerts;
    Daten.GrossKlein = CheckBoxGrossKlein->isChecked();
    Daten.GanzeZellen = CheckBoxGanzeZellen->isChecked();
    Daten.SuchenUndAuflisten = CheckBoxAuflisten->isChecked();
}

void TListenEditorSuchenDialog::ButtonOKClick() {
    // An empty text shows an error and returns without done, so the dialog stays open for another
    // try.
    if (ComboBoxSuchtext->currentText().isEmpty()) {
        MyMessageDlg("Es wurde kein Suchtext eingegeben.", mdFehler, Knopf(mbOK), 0);
        return;
    }
    DatenUebernehmen();
    // Only a confirmed, non-empty text is remembered in the shared history.
    SuchtextMerken(*Daten.SuchTextHistory, Daten.SuchText);
    done(mrOk);
}

bool ListenEditorSuchenDialogAusfuehren(QWidget* editor, TListenEditorSuchenDaten& daten, bool textAnsicht) {
    TListenEditorSuchenDialog dialog(editor, textAnsicht);
    // The caller's data is copied in, so all edits act on the dialog's copy until OK.
    dialog.Daten.Assign(daten);
    dialog.DatenAnzeigen();
    // The dialog is sized to its contents before FormPositionieren, so the placement uses the
    // final size.
    dialog.adjustSize();
    FormPositionieren(&dialog, editor, 1);
    // Any result other than mrOk returns false and leaves daten untouched.
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    daten.Assign(dialog.Daten);
    return true;
}

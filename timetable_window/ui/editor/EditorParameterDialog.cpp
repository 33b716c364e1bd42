/*
 * Edits the five parameters of the editor's automatic time entry, each in a spin box. Each box
 * takes its minimum, maximum and step from a range record of TEditorParameter. DatenAnzeigen
 * writes the parameter values into the boxes, and Ausfuehren calls it before the dialog runs. On
 * OK, DatenUbernehmen reads all five back and accept() closes the dialog. EditorParameterEingeben
 * creates the dialog, places it at the owner and passes it with the caller's parameters to
 * EditorDatenAbfragen.
 */
#include "timetable_window/ui/editor/EditorParameterDialog.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "foundation/system/Text1252.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

namespace {

// Unpacks one TParameterBereich into Drehfeld, so a field's bounds and step cannot drift apart
// from its range record; each box below names only its record.
QSpinBox* Parameterfeld(QWidget* eltern, const char* name, const char* editName, const TParameterBereich& b) {
    return Drehfeld(eltern, name, editName, b.Min, b.Max, b.Schritt);
}

}  // namespace

TEditorParameterDialog::TEditorParameterDialog(QWidget* owner) : QDialog(owner) {
    using P = TEditorParameter;
    setObjectName(QStringLiteral("EditorParameterDialog"));
    setWindowTitle(AnsiZuQString("Editor-Parameter"));
    UpDownTakt = Parameterfeld(this, "UpDownTakt", "EditTakt", P::TaktBereich);
    UpDownNormSpalteRel =
        Parameterfeld(this, "UpDownNormSpalteRel", "EditNormSpalteRel", P::NormSpalteRelBereich);
    UpDownUebersprung = Parameterfeld(this, "UpDownUebersprung", "EditUebersprung", P::UebersprungBereich);
    UpDownAutoZeileOben =
        Parameterfeld(this, "UpDownAutoZeileOben", "EditAutoZeileOben", P::AutoZeileObenBereich);
    UpDownVerlegung = Parameterfeld(this, "UpDownVerlegung", "EditVerlegung", P::VerlegungBereich);
    // The label order here is the on-screen order of the fields. The underlined letters (T, R, b,
    // Z, V) serve as keyboard shortcuts.
    FelderMitOkAbbrechen(this,
                         {{"&Takt:", UpDownTakt},
                          {"Rel. &Referenzfahrt:", UpDownNormSpalteRel},
                          {"Ü&bersprung:", UpDownUebersprung},
                          {"&Zeile nach Automatik:", UpDownAutoZeileOben},
                          {"Zeitliche &Verlegung:", UpDownVerlegung}},
                         ButtonOK, ButtonAbbrechen);
    connect(ButtonOK, &QPushButton::clicked, this, &TEditorParameterDialog::ButtonOKClick);
}

void TEditorParameterDialog::DatenAnzeigen() {
    UpDownTakt->setValue(Daten.Takt);
    UpDownNormSpalteRel->setValue(Daten.NormSpalteRel);
    UpDownUebersprung->setValue(Daten.Uebersprung);
    UpDownAutoZeileOben->setValue(Daten.AutoZeileOben);
    UpDownVerlegung->setValue(Daten.Verlegung);
}

bool TEditorParameterDialog::DatenUbernehmen() {
    // The fields are copied in the same order as DatenAnzeigen, one to one, with no conversion;
    // each value is whatever its spin box currently holds.
    Daten.Takt = UpDownTakt->value();
    Daten.NormSpalteRel = UpDownNormSpalteRel->value();
    Daten.Uebersprung = UpDownUebersprung->value();
    Daten.AutoZeileOben = UpDownAutoZeileOben->value();
    Daten.Verlegung = UpDownVerlegung->value();
    return true;
}

bool TEditorParameterDialog::Ausfuehren() {
    DatenAnzeigen();
    return EditorDialogAusfuehren(this);
}

void TEditorParameterDialog::ButtonOKClick() {
    if (DatenUbernehmen()) accept();
}

// The dialog is a local object, so each call starts from the constructor's state; the caller's
// parameters supply the values it shows.
bool EditorParameterEingeben(QWidget* owner, TEditorParameter& parameter) {
    TEditorParameterDialog dialog(owner);
    EditorDialogPlatzieren(&dialog, owner);
    return EditorDatenAbfragen(dialog, parameter);
}

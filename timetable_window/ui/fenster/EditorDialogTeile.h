#pragma once
// What the editing dialogs of the line-timetable editor share to build themselves: labels with their
// buddy, the labelled column of fields over "OK" and "Abbrechen", fixed drop-down lists of numbered items,
// edits with a spin button, the picture button "Keine Fußnote", and the modal run through the modal seam.
#include <QtWidgets/QLineEdit>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "timetable_window/editor/GrunddatenEingebenDaten.h"

class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;

// An edit that does not select its text when it gets the focus (the caret stays where it was put).
class TNichtMarkierendesEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* ereignis) override;
};

// A label whose accelerator gives the control the focus.
QLabel* Beschriftung(QWidget* eltern, const std::string& text, QWidget* buddy);

// A grid of the fields one below the other, each with its label on the left (Beschriftung).
QGridLayout* BeschrifteteFelder(QWidget* eltern,
                                std::initializer_list<std::pair<const char*, QWidget*>> felder);
// The body of a small editing dialog: BeschrifteteFelder, a gap of 6 pixels and the row of "OK" and
// "Abbrechen" (OkAbbrechenZeile). "Abbrechen" rejects the dialog; "OK" is left to the dialog's own
// handler. The controls are made in this order, which is their tab order: fields (made by the caller),
// labels, buttons.
void FelderMitOkAbbrechen(QDialog* dialog, std::initializer_list<std::pair<const char*, QWidget*>> felder,
                          QPushButton*& ok, QPushButton*& abbrechen);

// A line edit with its component name.
QLineEdit* Eingabefeld(QWidget* eltern, const char* name);

// A fixed drop-down list with its component name, filled with the items (their numbers as item data).
QComboBox* NummernListe(QWidget* eltern, const char* name, const std::vector<TNummerEintrag>& eintraege);
// Selects the item of that number; no item when none has it.
void NummerWaehlen(QComboBox* liste, int nummer);
// The number of the selected item, none when no item is selected.
std::optional<int> GewaehlteNummer(const QComboBox* liste);

// An edit with an attached spin button: the spin box carries the spin button's name, its edit the edit's.
QSpinBox* Drehfeld(QWidget* eltern, const char* name, const char* editName, int min, int max,
                   int schritt = 1);

// The picture button of the action "Keine Fußnote": a crossed-out footnote mark, no caption, the hint
// "Keine Fußnote".
QPushButton* KeineFussnoteKnopf(QWidget* eltern, const char* name);

// A small button beside an edit ("...", "?", "+"): as wide as its caption, not as wide as a dialog button.
QToolButton* KleinerKnopf(QWidget* eltern, const char* name, const QString& text);

// Gives the dialog the size its layout asks for and places it with FormPositionieren over the owner
// (mode 1 by default); mode 3 without an owner centres it on the screen.
void EditorDialogPlatzieren(QDialog* dialog, const QWidget* owner, int modus = 1);

// Shows the dialog modally through the modal seam; true when it closed with OK.
bool EditorDialogAusfuehren(QDialog* dialog);

// The run of an editing dialog over a data record: the dialog takes a copy of the record, runs (its
// Ausfuehren shows the data and the dialog), and on OK the record takes the dialog's data back (true);
// on cancel the record is left as it was.
template <class TDialog, class TDaten>
bool EditorDatenAbfragen(TDialog& dialog, TDaten& daten) {
    dialog.Daten.Assign(daten);
    if (!dialog.Ausfuehren()) return false;
    daten.Assign(dialog.Daten);
    return true;
}

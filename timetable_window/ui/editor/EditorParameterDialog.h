#pragma once
// TEditorParameterDialog "Editor-Parameter": the parameters of the editor's automatic time entry, each in
// an edit with a spin button.
#include <QtWidgets/QDialog>

#include "timetable_window/editor/EditorParameter.h"

class QPushButton;
class QSpinBox;

class TEditorParameterDialog : public QDialog {
    Q_OBJECT
public:
    explicit TEditorParameterDialog(QWidget* owner = nullptr);

    void DatenAnzeigen();
    // Reads the spin buttons back; always true.
    bool DatenUbernehmen();
    bool Ausfuehren();
    void ButtonOKClick();

    TEditorParameter Daten;

    QSpinBox* UpDownTakt = nullptr;
    QSpinBox* UpDownNormSpalteRel = nullptr;
    QSpinBox* UpDownUebersprung = nullptr;
    QSpinBox* UpDownAutoZeileOben = nullptr;
    QSpinBox* UpDownVerlegung = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// The parameter dialog over the owner; on OK the parameters take the five values (true).
bool EditorParameterEingeben(QWidget* owner, TEditorParameter& parameter);

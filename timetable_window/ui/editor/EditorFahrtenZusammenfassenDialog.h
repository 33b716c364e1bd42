#pragma once
// TEditorFahrtenZusammenfassenDialog "Fahrten zusammenfassen": the two footnotes whose trips are merged
// and the footnote of the merged trips.
#include <QtWidgets/QDialog>

#include "timetable_window/editor/EditorFahrtenZusammenfassenDaten.h"

class QLineEdit;
class QPushButton;

class TEditorFahrtenZusammenfassenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TEditorFahrtenZusammenfassenDialog(QWidget* owner = nullptr);

    void DatenAnzeigen();
    bool DatenUbernehmen();
    bool Ausfuehren();
    void ButtonOKClick();

    TEditorFahrtenZusammenfassenDaten Daten;

    QLineEdit* EditFussnoteA = nullptr;
    QLineEdit* EditFussnoteB = nullptr;
    QLineEdit* EditFussnoteNeu = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// The merge dialog over the owner; on OK the data take the three numbers (true).
bool FahrtenZusammenfassenAbfragen(QWidget* owner, TEditorFahrtenZusammenfassenDaten& daten);

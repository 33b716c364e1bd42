#pragma once
// TFeiertagDefsDialog "Feiertagsschemaeditor": creates, opens, edits and saves holiday schemes (".fts"),
// the rules of which the calendar editor applies to new days. The rules are edited in the rule dialog
// (timetable/ui/FeiertagDefDialog.h); unsaved changes are asked about before another scheme replaces them
// and when the dialog closes.
#include <QtWidgets/QDialog>
#include <map>
#include <string>

#include "timetable_window/kalender/FeiertagsschemaBearbeitung.h"

class QAction;
class QLabel;
class QTableWidget;

class TFeiertagDefsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFeiertagDefsDialog(QWidget* owner);

    // The grid, title and action states from the scheme.
    void Anzeigen();
    void ZustaendeSetzen();
    // "Änderungen an #BBB...#bbb speichern?": true when the scheme may be dropped.
    bool SpeichernAbfragen();
    bool Speichern();
    bool SpeichernUnter();

    void ActionNeuExecute();
    void ActionOeffnenExecute();
    void ActionSpeichernExecute() { Speichern(); }
    void ActionSpeichernUnterExecute() { SpeichernUnter(); }
    void ActionHinzufuegenExecute();
    void ActionBearbeitenExecute();
    void ActionEntfernenExecute();
    void ActionVerschiebenExecute(int richtung);

    QAction* Aktion(const char* name) const;

    TFeiertagsschemaBearbeitung Schema;
    std::map<std::string, QAction*> Aktionen;
    QTableWidget* StringGrid = nullptr;
    QLabel* LabelHinweis = nullptr;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;

private:
    void ZeigerVomGrid();
};

// Opens the editor modally over the owner.
void FeiertagsschemaBearbeiten(QWidget* owner);

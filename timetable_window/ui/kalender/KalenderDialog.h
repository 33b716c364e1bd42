#pragma once
// TKalenderDialog "Kalender bearbeiten": the calendar's days (rows) by special days (columns) in colours,
// with the column and selection commands of its menus "Kalender", "Bearbeiten", "Setzen" and "Tools". It
// works on a copy of the calendar lines (TKalenderBearbeitung); nothing reaches the file before the
// caller saves it. KalenderBefehl is the timetable window's command "Kalender": read, edit, and write the
// program calendar or save it elsewhere.
#include <QtWidgets/QDialog>
#include <map>
#include <string>

#include "timetable_window/kalender/KalenderBearbeitung.h"

class QAction;
class QLabel;
class QPushButton;
class QTableWidget;

class TKalenderDialog : public QDialog {
    Q_OBJECT
public:
    explicit TKalenderDialog(QWidget* owner);

    // Fills the grid anew (TKalenderBearbeitung::GitterFuellen, which may ask) and shows it.
    void GitterFuellen();
    // Shows the working copy in the grid.
    void GitterZeichnen();
    void LabelsAktualisieren();
    void ZustaendeSetzen();
    // The cursor and block from the grid.
    void AuswahlVomGrid();

    void ActionTageManuellExecute();
    void ActionTageHinzufugenExecute();
    void ActionMusterbitfeldExecute();

    QAction* Aktion(const char* name) const;

    TKalenderBearbeitung Kalender;
    std::map<std::string, QAction*> Aktionen;
    QTableWidget* DrawGridKalender = nullptr;
    QLabel* LabelSondertagName = nullptr;
    QLabel* LabelSondertag = nullptr;
    QLabel* LabelDatum = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

private:
    // Runs a command of the working copy and shows the result.
    template <class F>
    void Befehl(F&& befehl);
    bool FZeichnet = false;
};

// Edits the lines in the dialog over the window; on OK the lines take the working copy (true).
bool KalenderBearbeiten(QWidget* fenster, TKalenderTagesListe& zeilen, const TSondertage* sondertage);

// "Kalender speichern unter": the save dialog, then the lines into the chosen file (the program calendar
// keeps its own file); an error is shown and the save dialog comes back. False when no file was chosen.
bool KalenderSpeichernUnter(TQuoradaKalender& kalender, const TKalenderTagesListe& zeilen);

// The timetable window's command "Kalender" on the program calendar and the special-day table.
void KalenderBefehl(QWidget* fenster);

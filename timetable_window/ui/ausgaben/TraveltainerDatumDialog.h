#pragma once
// TTraveltainerDatumDialog "Daten für Traveltainer-Abfrage": line, date and trip number of a trip whose
// page the timetable window opens in the outside passenger-information service, with the traffic-day type
// of the plan the trip comes from.
#include <QtWidgets/QDialog>

#include "timetable_window/ausgaben/TraveltainerAbfrageDaten.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TUpDown;

class TTraveltainerDatumDialog : public QDialog {
    Q_OBJECT
public:
    explicit TTraveltainerDatumDialog(QWidget* owner = nullptr);

    // The date as "d.m.yyyy", line and trip number (without their change handlers), and the short name
    // of the traffic-day type in its colour.
    void DatenAnzeigen();
    bool DatenUbernehmen();
    bool Ausfuehren();

    void ButtonOKClick();
    void ActionHeuteExecute();
    void ActionGesternExecute();
    void UpDownDatumClick(bool hoch);
    // Line or trip number edited: the type labels hide.
    void EditChange();

    TTraveltainerAbfrageDaten Daten;

    QLineEdit* EditLinie = nullptr;
    QLineEdit* EditDatum = nullptr;
    TUpDown* UpDownDatum = nullptr;
    QLineEdit* EditFahrtNr = nullptr;
    QLabel* LabelVTag1 = nullptr;
    QLabel* LabelVTag = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    QPushButton* ButtonHeute = nullptr;
    QPushButton* ButtonGestern = nullptr;
};

// The query dialog over the owner; on OK the data take date, line and trip number (true).
bool TraveltainerDatumAbfragen(QWidget* owner, TTraveltainerAbfrageDaten& daten);

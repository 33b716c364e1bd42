#pragma once
// TSchultageDialog ("Kalender mit Schulferien"): the program calendar day by day with calendar week, day
// of the year, weekday, date, the school holidays of each federal state of the school-day display table
// and the timetable period; its result is one date (TSchultageDaten). What it shows is computed in
// shell/anfrage/SchultageRaster.h.
#include <QtWidgets/QDialog>
#include <memory>

#include "foundation/zeit/DatumZeit.h"
#include "timetable/kalender/QuoradaKalender.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TAnzeigeSchultage;

// One date; today's date after creation.
class TSchultageDaten {
public:
    TSchultageDaten();
    void Assign(const TSchultageDaten& andere) { Datum = andere.Datum; }
    TDateTime Datum = 0;
};

class TSchultageDialog : public QDialog {
    Q_OBJECT
public:
    // tabelle: the school-day display table (nullptr: the program's).
    explicit TSchultageDialog(QWidget* parent = nullptr, const TAnzeigeSchultage* tabelle = nullptr);
    ~TSchultageDialog() override;

    // Reads every calendar line and lays out the grid; without a calendar, or when its lines cannot be
    // read, the grid stays hidden.
    void KalenderSetzen(TQuoradaKalender* kalender);
    // Selects the row of the held date, shows the dialog modally through the modal seam; true on OK, when
    // the held date has become that of the chosen row.
    bool Ausfuehren();

    TSchultageDaten& Daten() { return FDaten; }
    const TKalenderTagesListe* Zeilen() const { return FZeilen.get(); }

    // OK or a double click on the grid: the selected row's date, closing with OK; stays open without a line.
    void ButtonOKClick();
    void reject() override;

    QLabel* LabelLander = nullptr;
    QLabel* LabelLegende = nullptr;
    QLabel* LabelGewaehr = nullptr;
    QTableWidget* DrawGrid1 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

private:
    void ZeileWaehlen(int zeile);

    const TAnzeigeSchultage* FTabelle = nullptr;
    TQuoradaKalender* FKalender = nullptr;
    std::unique_ptr<TKalenderTagesListe> FZeilen;
    TSchultageDaten FDaten;
};

// The main window's "Kalender mit Schulferien": the grid placed over the owner with today's row selected;
// true when it closed with OK (the chosen row is not used further).
bool SchulferienKalenderZeigen(QWidget* owner, TQuoradaKalender* kalender);

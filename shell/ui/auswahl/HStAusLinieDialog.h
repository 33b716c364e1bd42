#pragma once
// "Haltestellen einer Linie": a stop picked from the stops of a line direction. The line is asked for
// first with the line chooser; the grid lists the stops merged over the line's timetables of the three day
// types, marks the day types each stop is served on and names the other lines there.
#include <QtWidgets/QDialog>
#include <memory>
#include <string>

#include "shell/auswahl/HStAusLinie.h"

class QPushButton;
class QTableWidget;

class THStAusLinieDialog : public QDialog {
    Q_OBJECT
public:
    explicit THStAusLinieDialog(QWidget* parent = nullptr);
    ~THStAusLinieDialog() override;

    // Asks for a line (none: false without showing the grid), builds the rows, selects the row of the
    // data's stop and shows the dialog modally (through the modal seam); true on OK.
    bool Ausfuhren(THStAusLinieDaten& daten);
    // The line chooser placed over this dialog with "&Haltestellen..." hidden, preset with the key and
    // day type 1; the chosen line, or an empty text on Cancel.
    std::string LinieErfragen(const std::string& vorgabe);
    // Builds the rows of the text's line and shows them.
    void ZeilenAufbauen(const std::string& text);

    // Handlers.
    void ButtonOKClick();
    void ButtonLinieClick();
    void ButtonRichtungClick();

    const THStAusLinie& Linie() const { return *FLinie; }

    QTableWidget* StringGrid;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonLinie;
    QPushButton* ButtonRichtung;

private:
    void HaltestelleWaehlen(std::int32_t hst);
    std::int32_t GewaehlteHaltestelle() const;

    std::unique_ptr<THStAusLinie> FLinie;
    THStAusLinieDaten FDaten;
};

// Runs the chooser over the owner on a copy of the data; on OK the copy's stop is written back (true).
bool HaltestelleAusLinieWahlen(QWidget* owner, THStAusLinieDaten& daten);

#pragma once
// The window side of building and printing a graphical timetable in the program: the wait window
// "Bildfahrplan erstellen" over the active window, and the program's printer with its print dialog through
// the modal seam and the progress window "Drucken" centred on the screen.
#include <memory>
#include <string>

#include "line_outputs/bildfahrplan/Bildfahrplan.h"

class QWidget;
class TAllgAnzeigeForm;
class TDBDruckForm;

class TBildfahrplanWarteFenster : public TBildfahrplanWarteAnzeige {
public:
    explicit TBildfahrplanWarteFenster(QWidget* owner);
    ~TBildfahrplanWarteFenster() override;
    void Zeigen(const std::string& titel, const std::string& text) override;
    void TextSetzen(const std::string& text) override;
    void Schliessen() override;

private:
    QWidget* FOwner;
    std::unique_ptr<TAllgAnzeigeForm> FForm;
};

class TBildfahrplanDruckFensterQt : public TBildfahrplanDruckFenster {
public:
    explicit TBildfahrplanDruckFensterQt(QWidget* owner);
    ~TBildfahrplanDruckFensterQt() override;
    TDruckAusgabe& Drucker() override;
    bool DruckerWaehlen() override;
    TDruckFortschritt& FortschrittOeffnen() override;
    void FortschrittSchliessen() override;

private:
    QWidget* FOwner;
    std::unique_ptr<TDBDruckForm> FFortschritt;
};

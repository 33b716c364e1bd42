#pragma once
// TBuchfahrplanDruckAusgabe: a loaded book-form line timetable as the timetable window uses it - handed to
// the print tray as a printable object, or printed at once as a timetable-book page, or exported to a file
// or the clipboard in the formats 1, 2, 3, 4 and 8 (other formats answer that this version lacks them).
#include <memory>
#include <string>
#include <vector>

#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

class TBuchfahrplan;

class TBuchfahrplanDruckAusgabe : public TBuchfahrplanAusgabe {
public:
    explicit TBuchfahrplanDruckAusgabe(std::unique_ptr<TBuchfahrplan> buch);
    ~TBuchfahrplanDruckAusgabe() override;

    // Loads the line key and type with the marks and the options the dialog left in the editor settings;
    // nullptr (after a message) when the store has no such plan.
    static std::unique_ptr<TBuchfahrplanDruckAusgabe> Laden(const std::string& linie, int vtag,
                                                            const std::vector<int>& markierteHSt,
                                                            const std::vector<int>& markierteFahrten);

    std::unique_ptr<TDruckObjekt> DruckObjekt() override;
    void Exportieren(const std::string& datei, int code) override;
    void InZwischenablage(int format) override;
    void FahrplanbuchseiteDrucken() override;

private:
    std::unique_ptr<TBuchfahrplan> Buch;
};

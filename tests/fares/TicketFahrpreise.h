#pragma once
// A small RUR fare table for the ticket assistant's tests, written with the table's own writer into a
// temporary folder and read back as the program reads FPREISE.LST.
#include <map>
#include <memory>
#include <string>

#include "tests/common/TempOrdner.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/tarif/Fahrpreise.h"

struct TTicketPreis {
    std::string Stufe;
    double Preis;
    std::string Name;
    std::string Taste = {};
};

class TicketFahrpreise {
public:
    // Rows of one period; an empty name stays empty (a row the window does not show).
    void Zeilen(int periode, const std::vector<TTicketPreis>& zeilen) {
        for (const TTicketPreis& z : zeilen) {
            auto rec = std::make_unique<TQDSFahrpreis>();
            rec->TARIFSYS = "RUR";
            rec->TARIFPER = periode;
            rec->QDSTUFE = z.Stufe;
            rec->EXTSTUFE = z.Stufe;
            rec->TASTE = z.Taste.empty() ? z.Stufe : z.Taste;
            rec->PREIS = z.Preis;
            rec->NAME = z.Name;
            schreiben.Add(std::move(rec));
        }
    }
    // Writes the file and reads it back.
    const TFahrpreise& Laden() {
        schreiben.SaveToFile(ordner.Text() + TFahrpreise::DateiName);
        preise.Clear();
        preise.LoadFromFile(ordner.Text() + TFahrpreise::DateiName, "RUR");
        return preise;
    }

    TempOrdner ordner;
    TFahrpreise schreiben;
    TFahrpreise preise;
};

// The levels of price range 9 ("2 Tarifringe") with the supplements, priced so that the cases of a test
// decide: single 10, child single K10, day tickets T10/G10, children's day U10, group F10, supplements.
inline std::vector<TTicketPreis> Bereich9Preise(double einzel, double tag) {
    return {
        {"Stand", 0, "Preisstand 1.1.2026"},
        {"10", einzel, "Einzelticket Preisstufe 10"},
        {"K10", 1.0, "Kinderticket Preisstufe 10"},
        {"T10", tag * 0.8, "9-Uhr-Tagesticket Preisstufe 10"},
        {"G10", tag, "Ganztagesticket Preisstufe 10"},
        {"U10", 2.0, "Kindertagesticket Preisstufe 10"},
        {"F10", 12.0, "Gruppentagesticket Preisstufe 10"},
        {"Z13", 1.2, "Zuschlag 1. Klasse"},
        {"C13", 2.6, "Tageszuschlag 1. Klasse"},
        {"Z15", 1.8, "Zuschlag 1. Klasse (ab 4 Ringe)"},
        {"C15", 3.7, "Tageszuschlag 1. Klasse (ab 4 Ringe)"},
        {"F", 3.5, "Fahrradtageskarte"},
    };
}

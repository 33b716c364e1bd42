#pragma once
// TKursGlobalEinstellungen: the fixed folders and texts of the course-timetable conversion, created and
// freed with the other global objects. It is no part of the settings aggregate and is never stored.
#include <string>

#include "foundation/zeit/DatumZeit.h"

class TKursGlobalEinstellungen {
public:
    // Sets the defaults; the reference day is today.
    TKursGlobalEinstellungen();
    TKursGlobalEinstellungen(const TKursGlobalEinstellungen&) = delete;
    TKursGlobalEinstellungen& operator=(const TKursGlobalEinstellungen&) = delete;

    std::string VDVPfad = "JQVQPF\\VDV";
    std::string KursDatei;
    std::string UmlaufDatei;
    std::string KonvPfad = "JQVQPF\\KONV";
    std::string DatenPfad = "JQVQPF\\DATA\\";
    std::string BasisPfad = "JQVQPF\\";
    std::string ZielPfad = "JQVQPF\\DATA\\";
    TDateTime Stichtag = 0;
    std::string TextGestern = "Gestern";
    std::string TextHeute = "Heute";
    std::string TextMorgen = "Morgen";
};

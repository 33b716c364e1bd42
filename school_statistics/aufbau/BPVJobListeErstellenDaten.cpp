/*
 * Formats a run name from a start time and checks a run name against characters that file names
 * refuse.
 */
#include "school_statistics/aufbau/BPVJobListeErstellenDaten.h"

#include <cstdio>

const char* const LaufnameFehlerText =
    "Der Laufname muss für Dateinamen geeignet sein und darf die Zeichen #BBB\\ / : * ? \"  < > |#bbb sowie "
    "das Leerzeichen nicht enthalten.";

std::string LaufnameVonZeit(TDateTime zeit) {
    int jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0, milli = 0;
    DatumZerlegen(zeit, jahr, monat, tag);
    ZeitZerlegen(zeit, stunde, minute, sekunde, milli);
    char puffer[32];
    // The 13 characters plus the terminator fit in 32 bytes, and snprintf truncates rather than
    // overruns.
    std::snprintf(puffer, sizeof puffer, "%04d%02d%02d_%02d%02d", jahr, monat, tag, stunde, minute);
    return puffer;
}

bool LaufnameGueltig(const std::string& laufname) {
    // Each byte is checked in turn, and any listed character refuses the whole name.
    for (const char c : laufname) {
        switch (c) {
            case ' ': case '"': case '*': case '/': case ':': case '<': case '>': case '?': case '\\': case '|':
                return false;
            default:
                break;
        }
    }
    return true;
}

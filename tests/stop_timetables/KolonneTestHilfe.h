#pragma once
// Trip types for route-column tests.
#include <initializer_list>

#include "stop_timetables/modell/Kolonne.h"

// A trip type of the stops given by number; running minutes schritt per stop (lowest), one more highest.
inline TFahrtTyp TestFahrtTyp(char buchstabe, std::initializer_list<int> halte, int schritt = 2) {
    TFahrtTyp t;
    t.Buchstabe = buchstabe;
    int minuten = 0;
    for (int h : halte) {
        minuten += schritt;
        t.Halte.push_back({h, 0, 0, minuten, minuten + 1});
    }
    return t;
}

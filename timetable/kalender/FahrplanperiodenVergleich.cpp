/*
 * Orders timetable-period keys first by the year FahrplanperiodeJahr reads and then by the rank of
 * the kind, and turns any exception from reading a key into PeriodenUnvergleichbar.
 */
#include "timetable/kalender/FahrplanperiodenVergleich.h"

#include <exception>

#include "foundation/zeit/Fahrplanperiode.h"

// Ranks are letters so that plain char comparison orders the kinds, and unknown kinds sort last.
char FahrplanperiodeRang(char art) {
    switch (art) {
        case '1':
            return 'A';
        case '0':
        case 'J':
            return 'B';
        case 'S':
            return 'C';
        case '2':
            return 'D';
        case 'W':
            return 'E';
        default:
            return 'Z';
    }
}

int FahrplanperiodenVergleich(const std::string& a, const std::string& b) {
    if (a == b) return PeriodenGleich;
    try {
        const int jahrA = FahrplanperiodeJahr(a);
        const int jahrB = FahrplanperiodeJahr(b);
        // A year of 0 from either key counts as no period key.
        if (jahrA == 0 || jahrB == 0) return PeriodenUnvergleichbar;
        if (jahrA > jahrB) return PeriodeSpaeter;
        if (jahrA < jahrB) return PeriodeFrueher;
        const char rangA = FahrplanperiodeRang(FahrplanperiodeArt(a));
        const char rangB = FahrplanperiodeRang(FahrplanperiodeArt(b));
        if (rangA > rangB) return PeriodeSpaeter;
        if (rangA < rangB) return PeriodeFrueher;
        // Same year and same rank: '0' and 'J' share rank B, so such keys of one year end here.
        return PeriodenUnvergleichbar;
    } catch (const std::exception&) {
        return PeriodenUnvergleichbar;
    }
}

#pragma once
// Format settings for the conversion between dates or numbers and texts. The program runs with one fixed
// set, whatever the machine's locale: date separator ".", short date format "d.m.yyyy", decimal comma.
#include <string>

struct TFormatEinstellungen {
    char DatumsTrenner = '.';
    // The short date format; reading a date takes the order of day, month and year from it.
    std::string KurzesDatumsFormat = "d.m.yyyy";
    char DezimalTrenner = ',';
};

// The program's format settings (fixed for the whole run).
inline const TFormatEinstellungen& ProgrammFormat() {
    static const TFormatEinstellungen format;
    return format;
}

#pragma once
// The texts of the hint about an implausible request: a night time (codes 1-4), a special date or a date
// outside the timetable period (11-15), or a start, destination or via stop that cannot be served
// (21-24, 31-34, 41-44). The dialog paints the lines and shows the picture named here.
#include <functional>
#include <string>
#include <vector>

// The fare association's web address named in the hints of Christmas Eve and New Year's Eve.
extern const char* const RURWebAdresse;

// What the texts need from outside the hint.
struct THinweisUmfeld {
    std::function<std::string(int)> HaltestellenName;  // the name of a stop number
    std::function<std::string(int)> VTagLangname;      // the long name of a traffic-day type
    bool EingeschraenkterFahrplanHinweis = false;       // the edition's short form of codes 11 and 12
    bool NachDIN5008 = false;                           // the colon form of times
};

// The lines in order; an empty text is an empty line. Bold is marked with #BBB ... #bbb.
std::vector<std::string> HinweisZeilen(int code, int wert, const THinweisUmfeld& umfeld);

// The dialog's caption for a code ("Hinweis" for via stops and unknown codes).
std::string HinweisTitel(int code);

// The picture's name for a code (NACH27, VOR3, ...); empty: no picture.
std::string HinweisBildName(int code);

// The x position of line i (0-based): 60 beside the picture for the first line (and the second for
// codes 21-44), else 20.
int HinweisZeilenX(int code, int zeile);

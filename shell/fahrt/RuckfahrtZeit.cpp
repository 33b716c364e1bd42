/*
 * Parses the return-journey dialog's input into a TRuckfahrtZeit, either as a signed time or as a
 * stay added to the arrival time. A non-empty Fehler tells the caller to refuse the input and put
 * EditText back into the edit. In both modes 2900 (29:00 in hhmm) is the upper bound.
 */
#include "shell/fahrt/RuckfahrtZeit.h"

#include "foundation/text/Nummerntexte.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Uhrzeit.h"

const char* const RueckfahrtZeitUngueltigText = "Ungültige Uhrzeit. Gültige Werte: 0.00 bis 29.00";
const char* const RueckfahrtTageslaengeText = "Tageslänge wird überschritten.";

namespace {
constexpr std::int32_t Tagesende = 2900;
}

TRuckfahrtZeit RueckfahrtZeitLesen(const std::string& text, bool abfahrtGewaehlt, std::int32_t ankunftZeit) {
    TRuckfahrtZeit r;
    std::string rest = text;
    char vorzeichen = 0;
    // Example: "-1730" gives the sign '-', then "1730" is parsed, and the result is time 1730 as
    // an arrival.
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        vorzeichen = rest[0];
        rest.erase(0, 1);
    }
    int fehler = 0;
    std::int32_t zeit = UhrzeitLesen(rest, fehler);
    if (fehler != UhrzeitOk) zeit = ankunftZeit;
    // Minutes of 60 and more are refused like a time past the end of the day, not carried.
    if (zeit > Tagesende || UhrzeitMinutenUeber59(rest)) {
        r.Fehler = RueckfahrtZeitUngueltigText;
        r.EditText = rest;
        return r;
    }
    r.Zeit = zeit;
    if (vorzeichen == '-') r.Zeitart = 1;
    else if (vorzeichen == '+') r.Zeitart = 0;
    else r.Zeitart = abfahrtGewaehlt ? 0 : 1;
    return r;
}

TRuckfahrtZeit RueckfahrtAufenthaltLesen(const std::string& minuten, std::int32_t ankunftZeit) {
    TRuckfahrtZeit r;
    int fehler = 0;
    const int m = ZiffernZuZahl(minuten, fehler);
    // Example: arrival 2830 with "45" sums to 2915, which exceeds 2900 and is refused. "0", a
    // negative number or an unreadable one keeps the arrival time.
    const std::int32_t zeit = fehler != 0 || m <= 0 ? ankunftZeit : HHMMSumme(ankunftZeit, MinutenZuHHMM(m));
    if (zeit > Tagesende) {
        r.Fehler = RueckfahrtTageslaengeText;
        r.EditText = minuten;
        return r;
    }
    r.Zeit = zeit;
    r.Zeitart = 0;
    return r;
}

std::string RueckfahrtTagText(bool nurTagesart, std::int32_t vTag, TDateTime datum,
                             const std::array<std::string, 7>& vTageNamen) {
    // A day index outside 0 to 6 falls back to the date, even when only a day type applies.
    if (nurTagesart && vTag >= 0 && vTag < static_cast<std::int32_t>(vTageNamen.size()))
        return vTageNamen[static_cast<std::size_t>(vTag)];
    return KurzDatumText(datum);
}

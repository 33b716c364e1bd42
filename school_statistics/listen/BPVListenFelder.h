#pragma once
// The field forms that the school-transport lists share: clock times as hhmm integers (-1: no time),
// durations in minutes, and the text order of their sorts.
#include <cstdint>
#include <string>

// A clock-time column: the hhmm of the time of day that the time text names (seconds dropped, 24 hours
// and more wrap to the same day, so 25:10 gives 110); -1 for 0:00, an empty or an unreadable text.
std::int32_t BPVUhrzeitLesen(const std::string& text);
// A negative value (no time) gives an empty text, any other the clock time as hh:mm:ss.
std::string BPVUhrzeitText(std::int32_t hhmm);

// A duration column: the time text converted to minutes and rounded (a bare number counts as hours);
// 0 for an empty or unreadable text.
std::int32_t BPVMinutenLesen(const std::string& text);
// That many minutes as hh:mm:ss (15 gives "00:15:00").
std::string BPVMinutenText(std::int32_t minuten);

// The order of texts in the lists' sorts: the letters a-z count as A-Z, every other character by its
// code ("a" equals "A", "ä" does not equal "Ä"). Negative, 0 or positive.
int BPVTextVergleich(const std::string& a, const std::string& b);

// a + b held within the 32-bit range (pupil counts of files that may be damaged never overflow).
std::int32_t BPVSummeBegrenzt(std::int32_t a, std::int32_t b);

// The most pupils a job or its result (the VIEL column) can stand for. A job stands for the pupils of one
// school who ride the same trip from the same stop, so it holds at most the pupils of one school; the
// largest schools teach a few tens of thousands. A count above this is a damaged file, not a school.
constexpr std::int32_t BPVSchuelerJeJobHoechstens = 100000;

// A VIEL column: a decimal integer, an unreadable text keeps vorgabe. A count above
// BPVSchuelerJeJobHoechstens raises EConvertError naming the file line (none for line 0).
std::int32_t BPVVielLesen(const std::string& text, std::int32_t vorgabe, std::int32_t zeile);

// Refuses a damaged line of a list file: EConvertError with the reason after "Zeile <n>: " (no line
// named for line 0).
[[noreturn]] void BPVZeileAblehnen(std::int32_t zeile, const std::string& grund);

// A compare of records by several keys in turn: the first key that differs decides.
template <class R, int (*... Schluessel)(const R*, const R*)>
int BPVNacheinander(const R* a, const R* b) {
    int c = 0;
    ((c = Schluessel(a, b), c != 0) || ...);
    return c;
}

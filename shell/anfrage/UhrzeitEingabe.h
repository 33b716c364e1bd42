#pragma once
// What the time dialog computes: filling its edits from a request's time part, checking and reading an
// entry back, the spin steps and the current-time line. Times are hhmm integers whose hours run up to 29.
#include <string>

// The latest time that can be entered: 29.00.
constexpr int MaxEingabeUhrzeit = 2900;
// The minutes edit of "Abfahrt in" runs from -1740 to 1740 (29 hours).
constexpr int MaxEingabeMinuten = 1740;

// The time part of a request: kind (0 departure, 1 arrival) and a single time (first = second) or a range.
struct TUhrzeitWerte {
    int Art = 0;
    int Zeit1 = 0;
    int Zeit2 = 0;
    bool operator==(const TUhrzeitWerte&) const = default;
};

// Which radio button of the dialog is checked.
enum class TUhrzeitModus { Ab, An, AbIn, ZRAbfahrt, ZRAnkunft };

// The dialog's entry as texts, as the user left them.
struct TUhrzeitFelder {
    TUhrzeitModus Modus = TUhrzeitModus::Ab;
    std::string Zeit = "00.00";
    std::string Min = "0";
    std::string ZRVon = "00.00";
    std::string ZRBis = "00.00";
};

// The edits of a request's time part (ZeitSetzen): a second time below the first becomes the first; a
// range checks the range button of its kind, else the single-time button of the kind.
TUhrzeitFelder UhrzeitFelderFuellen(const TUhrzeitWerte& werte, bool nachDIN5008);

// The edit that gets the focus after a refused entry.
enum class TUhrzeitFeld { Keins, Zeit, Min, ZRVon, ZRBis };

struct TUhrzeitPruefung {
    bool Abgelehnt = false;
    std::string Meldung;                         // the error box's text when refused
    TUhrzeitFeld Fokus = TUhrzeitFeld::Keins;    // the edit to focus when refused
    std::string ZeitText;                        // single time refused: the edit's text without its sign
    TUhrzeitWerte Werte;                         // the values read when accepted
};

// Checks and reads the entry (EingabePruefen). A time text that holds no usable time is refused with the
// time field's message; jetzt (the current time, hours 0-2 as 24-26) is the base of "Abfahrt in" and is
// taken for an empty minutes edit.
TUhrzeitPruefung UhrzeitEingabePruefen(const TUhrzeitFelder& felder, int jetzt);

// A time text read as the dialog reads it: the current time when it holds no usable time.
int UhrzeitTextLesen(const std::string& text, int jetzt);

// The spin buttons of the time edits: up adds the step (minutes) and caps at 29.00; down subtracts it and
// gives 0.00 when the time is not later than the step. The result is written with hours past 23.
std::string ZeitSpinSchritt(const std::string& text, int schrittMinuten, bool hoch, int jetzt,
                            bool nachDIN5008);
// The spin of the minutes edit: +/- the step (the step alone when the edit holds no digits), within
// -1740..1740.
std::string MinutenSpinSchritt(const std::string& text, int schrittMinuten, bool hoch);

// "Es ist jetzt 25.30 Uhr (1.30 Uhr am Folgetag)." for the clock's hour and minute (hours below 3 count
// as the previous day's 24-26).
std::string JetztAnzeigeText(int stunde, int minute, bool nachDIN5008);

// Captions of the quick buttons for their minutes.
std::string KnopfXText(int minuten);
std::string KnopfYText(int minuten);

/*
 * Holds the time dialog's logic apart from the dialog itself. UhrzeitFelderFuellen turns stored
 * values into edit texts and a checked mode. UhrzeitEingabePruefen reads the edits back by mode
 * and returns either the values or a message with the edit to focus. The spin and caption helpers
 * produce new edit texts. Arithmetic on hhmm times goes through minutes with HHMMZuMinuten and
 * MinutenZuHHMM, so steps carry across the hour. An unreadable time text is refused by the checks,
 * but UhrzeitTextLesen and the time spin take the current time instead.
 */
#include "shell/anfrage/UhrzeitEingabe.h"

#include <algorithm>

#include "foundation/system/Fehler.h"
#include "foundation/text/Nummerntexte.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"

namespace {

// The first message is used for every refused time text. The second is used only when "Abfahrt in"
// passes 29.00.
const char* const kUngueltigeUhrzeit = "Ungültige Uhrzeit. Gültige Werte: 0.00 bis 29.00";
const char* const kTageslaenge = "Tageslänge wird überschritten.";

std::string ZeitText(int hhmm, bool din) {
    return UhrzeitZuText(hhmm, true, din);
}

// The time a text holds; false when it holds no usable time (no digits, too many, a bad decimal
// number, or minutes of 60 and more, which would silently carry into the hours).
bool ZeitLesbar(const std::string& text, int& zeit) {
    // This test comes before reading because the reader would carry extra minutes into the hours;
    // for example "12.75" would become 1315.
    if (UhrzeitMinutenUeber59(text)) return false;
    try {
        int fehler = 0;
        zeit = UhrzeitLesen(text, fehler);
        // Any error code other than UhrzeitOk counts as unreadable. The exception path catches
        // digit strings too long to convert.
        return fehler == UhrzeitOk;
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

TUhrzeitFelder UhrzeitFelderFuellen(const TUhrzeitWerte& werte, bool nachDIN5008) {
    TUhrzeitFelder f;
    const int zeit1 = werte.Zeit1;
    // A second time below the first is raised to it. For example {0, 900, 800} gives a single
    // departure at 9.00 rather than a reversed range.
    const int zeit2 = std::max(werte.Zeit2, werte.Zeit1);
    f.Min = "0";
    f.Zeit = ZeitText(zeit1, nachDIN5008);
    f.ZRVon = ZeitText(zeit1, nachDIN5008);
    f.ZRBis = ZeitText(zeit2, nachDIN5008);
    const bool bereich = zeit1 < zeit2;
    if (werte.Art == 1)
        f.Modus = bereich ? TUhrzeitModus::ZRAnkunft : TUhrzeitModus::An;
    else
        f.Modus = bereich ? TUhrzeitModus::ZRAbfahrt : TUhrzeitModus::Ab;
    return f;
}

int UhrzeitTextLesen(const std::string& text, int jetzt) {
    try {
        int fehler = 0;
        const int zeit = UhrzeitLesen(text, fehler);
        return fehler == UhrzeitOk ? zeit : jetzt;
    } catch (const EConvertError&) {
        // Too many digits for a number: as unreadable as no digits at all.
        return jetzt;
    }
}

namespace {

TUhrzeitPruefung Ablehnung(const char* meldung, TUhrzeitFeld fokus) {
    TUhrzeitPruefung p;
    p.Abgelehnt = true;
    p.Meldung = meldung;
    p.Fokus = fokus;
    return p;
}

// "ab" or "an" with a time; a leading sign chooses departure (+) or arrival (-) instead of the mode.
TUhrzeitPruefung ZeitpunktPruefen(const TUhrzeitFelder& felder) {
    std::string text = felder.Zeit;
    char vorzeichen = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        vorzeichen = text[0];
        text.erase(0, 1);
    }
    // An unreadable text is refused like a time out of range: it is not taken as now.
    int zeit = 0;
    // A readable time above 2900 gets the same refusal. The text is returned without its sign.
    if (!ZeitLesbar(text, zeit) || zeit > MaxEingabeUhrzeit) {
        TUhrzeitPruefung p = Ablehnung(kUngueltigeUhrzeit, TUhrzeitFeld::Zeit);
        p.ZeitText = text;
        return p;
    }
    TUhrzeitPruefung p;
    // A sign overrides the checked button, so "-8.15" with Ab checked is read as an arrival at
    // 815.
    if (vorzeichen == '-')
        p.Werte.Art = 1;
    else if (vorzeichen == '+')
        p.Werte.Art = 0;
    else
        p.Werte.Art = felder.Modus == TUhrzeitModus::Ab ? 0 : 1;
    p.Werte.Zeit1 = p.Werte.Zeit2 = zeit;
    return p;
}

// "ab in" minutes from now; unreadable minutes mean now.
TUhrzeitPruefung AbInPruefen(const TUhrzeitFelder& felder, int jetzt) {
    int fehler = 0;
    int minuten = 0;
    try {
        minuten = ZiffernZuZahl(felder.Min, fehler);
    } catch (const EConvertError&) {
        fehler = 1;
    }
    // Unreadable minutes fall back to jetzt without a message; only passing 29.00 refuses. For
    // example jetzt 2345 with 30 minutes is 1425 + 30 = 1455 minutes, which gives 2415.
    const int zeit = fehler != 0 ? jetzt : MinutenZuHHMM(HHMMZuMinuten(jetzt) + minuten);
    if (zeit > MaxEingabeUhrzeit) return Ablehnung(kTageslaenge, TUhrzeitFeld::Min);
    TUhrzeitPruefung p;
    p.Werte = {0, zeit, zeit};
    return p;
}

// A departure or arrival period from and to; an end before the start is the start.
TUhrzeitPruefung ZeitraumPruefen(const TUhrzeitFelder& felder) {
    int von = 0;
    int bis = 0;
    const bool vonLesbar = ZeitLesbar(felder.ZRVon, von);
    const bool bisLesbar = ZeitLesbar(felder.ZRBis, bis);
    // The end is raised before the limit test. Because von is then never above bis, the test on
    // bis also covers von.
    bis = std::max(bis, von);
    if (!vonLesbar || !bisLesbar || bis > MaxEingabeUhrzeit)
        return Ablehnung(kUngueltigeUhrzeit,
                         vonLesbar && !bisLesbar ? TUhrzeitFeld::ZRBis : TUhrzeitFeld::ZRVon);
    TUhrzeitPruefung p;
    p.Werte = {felder.Modus == TUhrzeitModus::ZRAbfahrt ? 0 : 1, von, bis};
    return p;
}

}  // namespace

TUhrzeitPruefung UhrzeitEingabePruefen(const TUhrzeitFelder& felder, int jetzt) {
    switch (felder.Modus) {
        case TUhrzeitModus::Ab:
        case TUhrzeitModus::An:
            return ZeitpunktPruefen(felder);
        case TUhrzeitModus::AbIn:
            return AbInPruefen(felder, jetzt);
        case TUhrzeitModus::ZRAbfahrt:
        case TUhrzeitModus::ZRAnkunft:
            return ZeitraumPruefen(felder);
    }
    return {};
}

std::string ZeitSpinSchritt(const std::string& text, int schrittMinuten, bool hoch, int jetzt,
                            bool nachDIN5008) {
    const int zeit = UhrzeitTextLesen(text, jetzt);
    int neu = 0;
    if (hoch) {
        // Going up is capped at 2900; for example 28.50 plus 15 minutes gives 2905, which becomes
        // 2900.
        neu = std::min(MinutenZuHHMM(HHMMZuMinuten(zeit) + schrittMinuten), MaxEingabeUhrzeit);
    } else {
        // Going down never gives a negative time; for example 0.10 minus 15 minutes gives 0.00.
        neu = HHMMZuMinuten(zeit) <= schrittMinuten ? 0 : MinutenZuHHMM(HHMMZuMinuten(zeit) - schrittMinuten);
    }
    return ZeitText(neu, nachDIN5008);
}

std::string MinutenSpinSchritt(const std::string& text, int schrittMinuten, bool hoch) {
    int fehler = 0;
    int minuten = 0;
    try {
        minuten = ZiffernZuZahl(text, fehler);
    } catch (const EConvertError&) {
        fehler = 1;
    }
    // An unreadable text counts as 0, so one step from an empty edit gives the step itself or its
    // negative.
    if (fehler != 0) minuten = 0;
    minuten += hoch ? schrittMinuten : -schrittMinuten;
    minuten = std::clamp(minuten, -MaxEingabeMinuten, MaxEingabeMinuten);
    return std::to_string(minuten);
}

std::string JetztAnzeigeText(int stunde, int minute, bool nachDIN5008) {
    // Clock hours 0 to 2 count as 24 to 26 of the previous day. For example 1:30 becomes 2530, and
    // the suffix shows 1.30 on the following day.
    if (stunde < 3) stunde += 24;
    const int hhmm = stunde * 100 + minute;
    std::string text = "Es ist jetzt " + ZeitText(hhmm, nachDIN5008) + " Uhr";
    if (stunde >= 24)
        text += " (" + ZeitText(hhmm - 2400, nachDIN5008) + " Uhr am Folgetag).";
    else
        text += ".";
    return text;
}

// The & marks the accelerator letter: "i" for button X and "t" for button Y, so the two buttons
// get different keys.
std::string KnopfXText(int minuten) {
    return "&in " + std::to_string(minuten) + " Minuten";
}

std::string KnopfYText(int minuten) {
    return "in " + std::to_string(minuten) + " Minu&ten";
}

/*
 * Defines the thirteen columns of the travel-time table and its loading. Each entry of Felder
 * pairs a header name with a member and, for numbers, a reader that keeps the field when the text
 * does not convert. Reading a record first forgets the previous line's error. The table load runs
 * the base load, then reports the errors collected in the rows.
 */
#include "planner/fahrt/Reisezeiten.h"

#include <array>
#include <cmath>

#include "timetable/grund/QDSZeilenPruefung.h"

namespace {

// A real column: a value that is no number keeps the field and is noted; an empty one keeps it silently.
template <double TReisezeitUbersichtRec::*Feld>
void ZahlSpalte(TReisezeitUbersichtRec& rec, const char* spalte, const std::string& text) {
    // The NaN default marks text that did not convert: "abc" gives NaN and is noted, while "" also
    // gives NaN but is passed over silently.
    const double wert = TextZuZahl(text, std::nan(""));
    if (!std::isnan(wert)) {
        rec.*Feld = wert;
    } else if (!text.empty()) {
        LesefehlerAnhaengen(rec.Lesefehler, std::string(spalte) + " '" + text + "' ist keine Zahl");
    }
}

template <std::int32_t TReisezeitUbersichtRec::*Feld>
constexpr TQDSFeld<TReisezeitUbersichtRec> GanzzahlFeld(const char* name) {
    return {name, Feld, &OptionaleGanzzahlSpalte<Feld>};
}

template <double TReisezeitUbersichtRec::*Feld>
constexpr TQDSFeld<TReisezeitUbersichtRec> KoordinatenFeld(const char* name) {
    return {name, Feld, &ZahlSpalte<Feld>,
            [](const TReisezeitUbersichtRec& rec) { return ZahlZuText(rec.*Feld, 8); }};
}

using ReisezeitRec = TReisezeitUbersichtRec;

}  // namespace

// The entries follow the header order set in the constructor; the two name columns give only a
// name and a member.
const std::array<TQDSFeld<TReisezeitUbersichtRec>, 13> TReisezeitUbersichtRec::Felder = {{
    {"STARTNAME", &ReisezeitRec::STARTNAME},
    GanzzahlFeld<&ReisezeitRec::STARTNR>("STARTNR"),
    GanzzahlFeld<&ReisezeitRec::STARTGKX>("STARTGKX"),
    GanzzahlFeld<&ReisezeitRec::STARTGKY>("STARTGKY"),
    KoordinatenFeld<&ReisezeitRec::STARTLAT>("STARTLAT"),
    KoordinatenFeld<&ReisezeitRec::STARTLON>("STARTLON"),
    {"ZIELNAME", &ReisezeitRec::ZIELNAME},
    GanzzahlFeld<&ReisezeitRec::ZIELNR>("ZIELNR"),
    GanzzahlFeld<&ReisezeitRec::ZIELGKX>("ZIELGKX"),
    GanzzahlFeld<&ReisezeitRec::ZIELGKY>("ZIELGKY"),
    KoordinatenFeld<&ReisezeitRec::ZIELLAT>("ZIELLAT"),
    KoordinatenFeld<&ReisezeitRec::ZIELLON>("ZIELLON"),
    GanzzahlFeld<&ReisezeitRec::DAUER>("DAUER"),
}};

TReisezeitUbersichtRec::TReisezeitUbersichtRec(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSFelderRec(tag, tabelle) {
    // Clear sets only DAUER, so a new record starts with the duration -1 and the other members at
    // their defaults.
    Clear();
}

void TReisezeitUbersichtRec::Clear() { DAUER = -1; }

void TReisezeitUbersichtRec::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    // Lesefehler collects messages by appending, so it is emptied first; otherwise a reused record
    // would carry the previous line's errors.
    Lesefehler.clear();
    TQDSFelderRec::ReadFields(werte, kopf);
}

TReisezeitUbersicht::TReisezeitUbersicht() : TQDSTabelle(0, &QDSRecErzeugen<TReisezeitUbersichtRec>) {
    Header.SetSemicolonText(
        "STARTNAME;STARTNR;STARTGKX;STARTGKY;STARTLAT;STARTLON;ZIELNAME;ZIELNR;ZIELGKX;ZIELGKY;ZIELLAT;ZIELLON;DAUER");
}

std::int32_t TReisezeitUbersicht::LoadFromFile(const std::string& dateiName) {
    // The base load's result is returned unchanged. The report comes after it, so the rows already
    // read stay in the table even when errors are reported.
    const std::int32_t alter = TQDSTabelle::LoadFromFile(dateiName);
    QDSLesefehlerMelden<TReisezeitUbersichtRec>(*this, dateiName);
    return alter;
}

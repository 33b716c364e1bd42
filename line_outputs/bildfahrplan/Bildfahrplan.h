#pragma once
// TBildfahrplan: the graphical (time-distance) timetable of one line on one traffic-day type. The line's
// break points (the stops where trips start, end or wait) stand as vertical bars side by side in route
// order, time runs downwards, and every trip of both directions is a line from bar to bar. Erstellen
// gathers the plans of the line's directions from the store, finds and merges the break points (positions
// in percent of the width), collects the trips as sequences of (break point, arrival, departure) and lays
// out a time axis on which departures at one break point are never closer than 20 units. Zeichnen draws
// the picture on Leinwand in units of 1000 across and Zeitachsenlaenge + 200 down; Drucken spreads it over
// landscape pages.
//
// All work arrays are fixed parts of the object (15 break points, 2250 trips of up to 15 entries, 1801
// axis minutes from 0:00 to 30:00), so a build allocates nothing per trip or break point. Arrays of break
// points and trips are indexed from 1 as their numbers are; index 0 is unused.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "timetable/kalender/QuoradaKalender.h"

class TDruckAusgabe;
class TDruckFortschritt;
class TEnhCanvas;
class TKurstabelle;
class TLinienPlan;

// The small wait window of the build ("Bildfahrplan erstellen" with a line of text); the build runs
// headless without one.
class TBildfahrplanWarteAnzeige {
public:
    virtual ~TBildfahrplanWarteAnzeige() = default;
    virtual void Zeigen(const std::string& titel, const std::string& text) = 0;
    virtual void TextSetzen(const std::string& text) = 0;
    virtual void Schliessen() = 0;
};

// What printing needs of its surroundings: the printer, its print dialog and the progress window.
class TBildfahrplanDruckFenster {
public:
    virtual ~TBildfahrplanDruckFenster() = default;
    virtual TDruckAusgabe& Drucker() = 0;
    // The print dialog; false when the user cancels.
    virtual bool DruckerWaehlen() = 0;
    // Shows the progress window "Drucken"; it stays until FortschrittSchliessen.
    virtual TDruckFortschritt& FortschrittOeffnen() = 0;
    virtual void FortschrittSchliessen() = 0;
};

// One break point: a stop of the line in both directions, with the rows it has in each plan.
struct TBildfahrplanBrechpunkt {
    std::int32_t HStNummer = 0;         // first stop-number column of the plan
    std::int32_t AnzeigeHStNummer = 0;  // second stop-number column
    char Haltepunkt = 0;                // stopping-point letter, 0 none
    // First and second row per direction 1..3 (index 0 unused); 0: the direction lacks the break point.
    std::array<std::int32_t, 4> Zeile1{};
    std::array<std::int32_t, 4> Zeile2{};
    std::string Kurztext;         // at most 4 characters; "???" when the stop has no break-point text
    std::string Name;             // at most 40 characters
    std::int32_t ErsteZeit = 0;   // hhmm
    std::int32_t LetzteZeit = 0;  // hhmm
    std::int32_t Position = 0;    // percent of the route, 0..100
};

// One break point a trip reaches: its number and the times at its first and second row (0: none).
struct TBildfahrplanEintrag {
    std::uint8_t Brechpunkt = 0;
    std::int32_t Ankunft = 0;
    std::int32_t Abfahrt = 0;
};

// The link of a trip's start or end to another run of its course: 0 none; at the start 1 (a run of this
// line) or 2 (of another line); at the end also 3 and 4 (another trip of this timetable, solid or dotted).
struct TBildfahrplanVerknuepfung {
    std::int32_t Art = 0;
    std::int32_t Referenz = 0;
    std::string HStText;  // at most 4 characters
    std::string Linie;    // at most 5 characters
};

struct TBildfahrplanFahrt {
    static constexpr int MaxEintraege = 15;
    std::string Kurs;  // at most 10 characters
    std::int32_t Fussnote = 0;
    std::int32_t Fussnote2 = 0;
    std::int32_t Anzahl = 0;
    std::array<TBildfahrplanEintrag, MaxEintraege + 1> Eintraege{};  // 1..Anzahl
    TBildfahrplanVerknuepfung Start;
    TBildfahrplanVerknuepfung Ende;
};

class TBildfahrplan {
public:
    static constexpr int MaxBrechpunkte = 15;
    static constexpr int MaxFahrten = 2250;
    static constexpr int AchsenMinuten = 1800;  // 30:00
    static constexpr int LetzteAchsenZeit = 3000;
    // The default of the highlighted course: no trip carries it.
    static constexpr const char* KeinKurs = "-----";

    // The course table of the timetable window for the day (not owned, may be nullptr).
    explicit TBildfahrplan(const TKurstabelle* kurstabelle);
    ~TBildfahrplan();
    TBildfahrplan(const TBildfahrplan&) = delete;
    TBildfahrplan& operator=(const TBildfahrplan&) = delete;

    // Builds the object: 0 done, 1 no plan, 2 no break point, 3 no trip. Only trips whose first stop lies
    // before "bis" and whose last stop lies after "von" (both hhmm) are taken.
    int Erstellen(const std::string& linie, int vtag, const std::string& kurs, int bis, int von,
                  const TSondertagesatz& sondertage);

    // Draws header, hour grid, bars and trips on Leinwand for a drawing of the width and height (device
    // units), shifted up by the offset.
    void Zeichnen(int breite, int versatz, int hoehe);
    // Asks for a printer and prints on landscape pages, one per 500 axis units.
    void Drucken(TBildfahrplanDruckFenster& fenster);

    // The window's commands: the time axis stretched or compressed by 1.5.
    void Strecken();
    void Stauchen();

    // The trip links from the course table, and the time axis from the trips and their links (steps of
    // Erstellen, callable again after links were set).
    void FahrtenVerknuepfen();
    void ZeitachseAnpassen();

    // The axis unit of a time (hhmm) in the drawing: 100 at ErsteZeit.
    int AchsenEinheit(int hhmm) const;
    // The bar centre of a break point, 125..875 of 1000.
    static int BalkenMitte(int position);

    std::string Linie;
    std::int32_t VTag = 0;
    std::string Fahrplanperiode;      // at most 7 characters
    std::string HervorgehobenerKurs;  // at most 10 characters
    std::array<TBildfahrplanBrechpunkt, MaxBrechpunkte + 1> Brechpunkte{};
    std::int32_t BrechpunktAnzahl = 0;
    std::int32_t Zeitachsenlaenge = 0;
    std::int32_t ErsteZeit = 0;
    std::int32_t LetzteZeit = 0;
    std::array<std::int32_t, AchsenMinuten + 1> Zeitachse{};
    std::array<TBildfahrplanFahrt, MaxFahrten + 1> Fahrten{};
    std::int32_t FahrtAnzahl = 0;
    TEnhCanvas* Leinwand = nullptr;  // not owned; set by the window or the print
    const TKurstabelle* Kurstabelle = nullptr;
    TSondertagesatz Sondertage;
    TIntegerList GenannteSondertage;
    std::string Tageskennung;  // at most 26 characters
    // The wait window of the build (not owned, may be nullptr).
    TBildfahrplanWarteAnzeige* Anzeige = nullptr;
    // Font sizes are divided by this: the screen's pixels per inch / 96.
    double Schriftfaktor = 1.0;

private:
    struct TRichtungsplan;
    // The build after the plans are read: break points of each direction, merged and spread out, then
    // the trips, their links and the time axis. The result as for Erstellen.
    int Bauen(TRichtungsplan* plaene, int anzahl, int bis, int von);
    // The break points of direction d (1..3), when its plan has more than one row: for every row r and every
    // trip that counts, r is a candidate when it is the trip's first row, when it is not the last row and
    // the trip has times at r and at the next row of the same stopping point, and when it is the trip's last
    // row. The times are rounded to the hours around them.
    std::vector<TBildfahrplanBrechpunkt> RichtungsBrechpunkte(const TLinienPlan& plan, int d, int bis,
                                                              int von);
    // Stores the merged break points, their number and the earliest first and latest last time.
    void BrechpunkteUebernehmen(const std::vector<TBildfahrplanBrechpunkt>& gesamt);
    // Fills the next trip record with trip f of direction d: an entry per break point at which the trip has
    // a time on the axis at its first row (arrival) or second row (departure), then its course and
    // footnotes (FA moves into the first when footnote 1 is 0) and its entries in time order. False when
    // the trip reaches no break point.
    bool FahrtAufnehmen(const TLinienPlan& plan, int d, int f);
    void AnzeigeText(const std::string& text);
    bool FahrtZaehlt(const TLinienPlan& plan, int fahrt, int bis, int von);
    void SondertageMerken(const TLinienPlan& plan, int fahrt);
    void SchriftGroesse(double punkte);

    // The drawing's scale on the device (BildfahrplanZeichnen.cpp).
    struct TMassstab;
    // The header: the line at the left, the day's abbreviation in the middle in the day's colour (blue for
    // type 2, red 3, purple 4, olive 5, teal 6, else black), the period at the right, a rule below; then
    // the restrictions when special days are named.
    void KopfZeichnen(const TMassstab& m);
    // "Einschränkungen: " and the name of each named special day, underlined in green when it applies on
    // the day, struck out in red when it does not, plain black otherwise; a rule below.
    void EinschraenkungenZeichnen(const TMassstab& m);
    // A short silver tick and the hour's number at both edges for every full hour after the first time up to
    // the last time.
    void StundenrasterZeichnen(const TMassstab& m);
    // A bar per break point from its first to its last time (a top above the page at -10, the bottom at most
    // at the largest device coordinate), then the labels of every bar.
    void BalkenZeichnen(const TMassstab& m);
    // The short text centred above the highest top and below the lowest bottom of all bars, and again at the
    // bar's own top or bottom when that lies more than 200 units away; a bar without a short text gets its
    // name turned upright above its top, and below its bottom when the bar is long enough for it.
    void BalkenBeschriften(const TMassstab& m, const TBildfahrplanBrechpunkt& b, int kleinsteOben,
                           int groessteUnten);
    // The bar centre of break point number k, in units of 1000.
    int BrechpunktX(int brechpunkt) const;
    // A trip in red when it runs the highlighted course, else in black: its start link, its first
    // departure, a line through its break points (the last one ends at the bar's near edge; a stop with a
    // departure goes down to it) and its end link.
    void FahrtZeichnen(const TMassstab& m, const TBildfahrplanFahrt& fahrt);
    // A start link of kind 1 or 2: its text at the edge the trip comes from (the right edge for a trip
    // towards higher break points), from where a dotted line leads to the first bar.
    void FahrtAnfangVerbinden(const TMassstab& m, const TBildfahrplanFahrt& fahrt, bool steigend);
    // The first departure: its time and the course beside the first bar on the side the trip comes from,
    // and a solid tick across the bar.
    void FahrtAbfahrtZeichnen(const TMassstab& m, const TBildfahrplanFahrt& fahrt, bool steigend,
                              bool verbunden);
    // An end link of kind 1 or 2 leads dotted to the edge the trip runs towards and writes its text there;
    // kinds 3 (solid) and 4 (dotted) lead to the first departure of the linked trip.
    void FahrtEndeVerbinden(const TMassstab& m, const TBildfahrplanFahrt& fahrt);

    // The answers of the operating-day expressions, emptied at the start of each build.
    TIntegerList FAntworten;
};

// The text of a result of Erstellen.
std::string BildfahrplanFehlertext(int code);

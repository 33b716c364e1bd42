#pragma once
// The rows of the result window's detail list as short codes: the kind letter and its parameter. The
// painting, the clipboard texts and the calendar entry all start from these codes.
//
//   "E"            empty first row (1 pixel high)
//   "P"n           point n of the journey (departure, intermediate stop or arrival; n counts from 1)
//   "U"n           transfer after arrival point n
//   "D"            travel time and distance
//   "G"            validity (day and timetable period)
//   "F"i"-"f       footnote with display number i and footnote number f
//   "N"            trip only on telephone registration
//   "B"            request stop for alighting only
//   "W"text        vehicle change, with its note
//   "K"            request stop
//   "M1", "M2"     tight, very tight transfer
//   "I"            WLAN in the vehicle
//   "R"            bicycles allowed
//   "C"letters     departure areas ("A B")
//   "L"            track information notice
//   "A"name": "txt note of the start or destination place
//   "T", "Z", "S"  single-ticket, season-ticket, pupil-ticket fare
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/druck/Farben.h"

// The colours of the detail rows' marks and texts (red, green, blue bytes), for their texts and painting.
namespace Detailfarben {
inline const TFarbe Rot = PaletteRGB(0xff, 0, 0);
inline const TFarbe Goldrute = PaletteRGB(0xda, 0xa5, 0x20);
inline const TFarbe Dunkelgoldrute = PaletteRGB(0xb8, 0x86, 0x0b);
inline const TFarbe Orange = PaletteRGB(0xff, 0xa5, 0);
inline const TFarbe Dunkelorange = PaletteRGB(0xff, 0x8c, 0);
inline const TFarbe Marine = PaletteRGB(0, 0, 0x80);
inline const TFarbe Purpur = PaletteRGB(0x80, 0, 0x80);
inline const TFarbe Petrol = PaletteRGB(0, 0x80, 0x80);
inline const TFarbe Gruen = PaletteRGB(0, 0x80, 0);
inline const TFarbe Silber = PaletteRGB(0xc0, 0xc0, 0xc0);
inline const TFarbe Oliv = PaletteRGB(0x80, 0x80, 0);
}  // namespace Detailfarben

class TAnzeigeFahrt;
class TFahrt;

// The trip byte of a trip that runs only on telephone registration.
constexpr std::int32_t FahrtNurTelefonisch = 0x40;

// What the codes read of one point of a journey.
struct TDetailPunkt {
    int Art = 0;                  // 1 departure, 2 intermediate stop, 3 arrival
    std::int32_t FahrtByte = 0;   // FahrtNurTelefonisch
    std::int32_t HStByte = 0;     // bit 2 request stop; bits 9-13 the stop-point letter
    std::int32_t LB = 0;          // leg flags: 1 bicycles, 2 WLAN
    std::int32_t KnappHinweis = 0;
    bool BedarfHaltAus = false;   // request stop for alighting only
    bool FahrzeugWechsel = false;
    std::string FahrzeugWechselText;
    std::string Gleis;
    // What the point row shows.
    std::int32_t HSt = 0;
    std::int32_t WHSt = 0;            // the real stop (coordinates)
    int VMittel = 0;                  // 14 footpath
    std::int32_t Zeit = 0;            // hhmm
    std::string Linie;                // line key with direction letter
    std::string LinienText;           // the trip's line text, else the line's display name
    std::string FahrtAttributLinie;   // the trip's own line text (may be empty)
    std::int32_t Endstation = 0;
    std::int32_t FahrtNr = 0;
    std::int32_t Fussnote = 0, LinFussnote = 0, FussnoteFA = 0;
    std::int32_t HStAttr = 0;         // low 16 bits: the stop's footnote
    std::int32_t MinUmstZeitOhneErh = 0;  // departure: the leg's minimum transfer time in minutes
    char Einstieg = ' ';
    // A departure: the leg goes on in the vehicle of the leg before (BleibtImFahrzeug).
    bool Weiterfahrt = false;
};

// What the codes read of the whole journey.
struct TDetailDaten {
    std::vector<TDetailPunkt> Punkte;  // point n is Punkte[n - 1]
    int TeilFahrtenAnzahl = 0;
    std::vector<std::int32_t> Fussnoten;  // footnote numbers in display order
    std::string StartName, StartHinweis;  // the start place's name and note (empty: no row)
    std::string ZielName, ZielHinweis;
    bool StartIstHaltestelle = true, ZielIstHaltestelle = true;
    std::int32_t UberHSt = 0;
    bool EinzelkarteVorhanden = false;   // a refusal text or a price above 0
    bool ZeitkarteVorhanden = false;     // a refusal text or a ticket kind
    bool SchuelerkarteVorhanden = false;  // a refusal text or a ticket kind
};

// The ticks of the window that decide some rows.
struct TDetailOptionen {
    bool Fahrradhinweise = false;   // "Hinweise zur &Fahrradmitnahme"
    bool Abfahrtsbereiche = false;  // "Abfahrtsberei&che"
    bool Gleise = false;            // "&Gleise"
};

// The codes in their order; none without points.
std::vector<std::string> DetailzeilenCodes(const TDetailDaten& daten, const TDetailOptionen& optionen);

// The points and the summaries as a journey holds them: per leg its departure, its intermediate stops and
// its arrival; the footnotes of the lines, the trips, the trip attributes and the stops, each once.
TDetailDaten DetailDatenAusFahrt(const TFahrt& fahrt);

class TFussnoten;

// The marked-up text of a note row ("A", "B", "C", "F", "I", "K", "L", "M1", "M2", "N", "R", "W");
// fokus: the row is selected and the list has the focus (no colour marks then). Footnote texts come from
// the table (none: the number only).
std::string HinweiszeileText(const std::string& code, bool fokus, const TFussnoten* fussnoten);

// The text of the transfer row after arrival point n: the waiting time (empty for a stay in the vehicle),
// red when shorter than the minimum and not increased, green when increased, and the tight-transfer mark.
// erhoehung: the transfer-time increase of the arrival's stop.
std::string UmstiegszeileText(const TDetailDaten& daten, int n, int erhoehung, bool fokus);

// "Fahrzeit: 1 h 5 min,  Distanz: 12,3 km"; the explanation lines of the distance statistics are filled
// anew when the distance is known (left as they were otherwise).
std::string FahrzeitzeileText(const TDetailDaten& daten, const TFahrt& fahrt, std::vector<std::string>& distanzinfo);

// "Gültig am 11.3.2026 (Montag - Freitag)" and its night and day-type forms, followed by ", " and the
// timetable period unless that is empty or already part of the text (the year of the date). nachtTrenner
// joins the two abbreviations of a journey that starts in the night before ("So | Mo-Fr").
std::string GueltigkeitszeileText(const TFahrt& fahrt, const std::vector<std::string>& vtageNamen,
                                  const std::vector<std::string>& vtageAbk, const std::string& nachtTrenner = " | ");

class TErweiterteEinstellungen;
// The names and abbreviations of the traffic-day types of the extended settings, index 0 "--" (both
// empty without settings).
void VTageTexte(const TErweiterteEinstellungen* erweitert, std::vector<std::string>& namen,
                std::vector<std::string>& abk);

// The travel time of the points (hhmm): last minus first, when the first is a departure and the last an
// arrival; else 0.
int DetailFahrzeit(const TDetailDaten& daten);

class THaltestellen;
// Point n (1-based) stands for a place that is no stop: the first point of a start, or the last point of a
// destination, that is no stop place.
bool PunktIstOrt(const TDetailDaten& daten, int n);
// The short name of the point's stop under its transport mode (the number without a stop list).
std::string PunktKurzname(const TDetailPunkt& punkt, const THaltestellen* haltestellen);
// The display number of a footnote (its position in the journey's footnote list + 1), 0 when not listed.
int FussnotenNummer(const TDetailDaten& daten, std::int32_t fussnote);
// The direction of the point's trip: the destination's name; with the journey's via stop "via -
// destination" for the rail modes 1 to 4, else "destination ü. via".
std::string RichtungsText(const TDetailDaten& daten, const TDetailPunkt& punkt, const THaltestellen* haltestellen);

// The names of a season-ticket kind (the zone-count code) and of a pupil-ticket kind; empty outside the
// tables.
std::string ZeitkartenName(int code);
std::string SchuelerkartenName(int art);

// Departure point n continues the vehicle of the arrival before it (same line, trip, stop and the same
// trip footnotes as the leg before, BleibtImFahrzeug): its row shows no line badge, direction or marks.
bool FaehrtWeiter(const TDetailDaten& daten, int n);
// Arrival point n lies inside one ride: the departure after it goes on in the same vehicle (FaehrtWeiter).
// The passenger stays seated: no transfer row follows it.
bool FaehrtDurch(const TDetailDaten& daten, int n);
// FaehrtDurch, and the vehicle leaves at the minute it arrives: the stop has one row, the arrival's, shown
// like an intermediate stop; the departure after it has none.
bool FaehrtDurchOhneAufenthalt(const TDetailDaten& daten, int n);
// The word before the name in the row of point n: "ab" at a departure, "an" at an arrival, and at an
// intermediate stop (or a stop that FaehrtDurchOhneAufenthalt) "an" or "ab" when the next or previous point
// is the same stop and stop point, else a bar " | ".
std::string PunktVorsatz(const TDetailDaten& daten, int n);

// The same from the display model of the journey (its points with the intermediate stops it shows, its
// footnotes, places and fare data); the journey gives the via stop.
TDetailDaten DetailDatenAusAnzeigeFahrt(const TAnzeigeFahrt& anzeige, const TFahrt& fahrt);

// The row's kind letter, "M1"/"M2" as one kind, and the number after "P" or "U" (0 otherwise).
std::string DetailzeilenArt(const std::string& code);
int DetailzeilenNummer(const std::string& code);

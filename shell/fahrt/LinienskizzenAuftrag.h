#pragma once
// What "&Grafischer Linienverlauf" of the result window hands to the line sketch ("Grafischer
// Linienverlauf" of the line-output windows): the legs of the shown journey with the plan each rides, and
// the sketch's titles in its two symbol variants (0 black and white, 1 in the lines' colours).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TAnzeigeFahrt;
class TErweiterteEinstellungen;
class TGrundEinstellungen;
class THaltestellen;

struct TLinienskizzenTeil {
    // Part flags of a leg.
    static constexpr int Erster = 1;
    static constexpr int Letzter = 2;
    static constexpr int Mitte = 4;

    std::string Linie;             // line key with direction letter
    std::int32_t Verkehrstag = 0;  // the plan's traffic-day type (FahrtImFahrplanVTag)
    int Teile = 0;                 // 1 first, 2 last, 3 the only leg, 4 a leg in between
    bool Fussweg = false;
    std::int32_t Einstieg = 0;  // boarding row in the plan
    std::int32_t Ausstieg = 0;  // alighting row
    std::int32_t Fahrt = 0;     // trip number
};

struct TLinienskizzenAuftrag {
    std::vector<TLinienskizzenTeil> Teile;
    std::array<std::string, 2> Titel;       // start, special character 30, destination
    std::array<std::string, 2> Untertitel;  // "Abfahrt ..., Ankunft ..., day, lines"
};

// The day text: "Nacht Mo-Fr auf Sa" for a journey that ends after midnight, "Nacht So auf Mo-Fr" for one
// that begins in the night before, else the travel day's abbreviation.
std::string LinienskizzenTagText(const TAnzeigeFahrt& anzeige, const TErweiterteEinstellungen* erweitert);

// The order for the shown journey: every leg (a departure point up to the next arrival point) with its plan,
// and the titles of both variants (start and destination as the first leg's boarding and the last leg's
// alighting stop for stop places, else the places' names, with the rail symbols; the lines as symbols, a
// footpath as "Fußweg", joined by " – "; a leg that goes on in the vehicle of the one before adds no line).
TLinienskizzenAuftrag LinienskizzenAuftragBilden(const TAnzeigeFahrt& anzeige,
                                                 const THaltestellen* haltestellen,
                                                 const TErweiterteEinstellungen* erweitert,
                                                 const TGrundEinstellungen* grund);

/*
 * Builds what the line sketch needs from a displayed journey. A first pass collects each leg from
 * a start point to the next end point. A second pass sets each leg's part flags and adds its line
 * symbol text for both symbol variants. The titles combine the start and destination names, and
 * the subtitles the departure and arrival times, the day text and those line lists. Day
 * abbreviations come from the extended settings; without them every day text is empty.
 */
#include "shell/fahrt/LinienskizzenAuftrag.h"

#include "foundation/zeit/Zeittexte.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/FahrtImFahrplan.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// The special character between start and destination in the titles.
constexpr int TitelPfeil = 30;

// Missing settings, or a day type outside 0..VTageAnzahl-1, give an empty abbreviation instead of
// an index error.
std::string Abk(const TErweiterteEinstellungen* erweitert, std::int32_t vtag) {
    if (!erweitert || vtag < 0 || vtag >= TErweiterteEinstellungen::VTageAnzahl) return {};
    return erweitert->VTageAbk[static_cast<std::size_t>(vtag)];
}

// The first point's stop (start) or the last point's (destination) for a stop place, else the place's name.
std::string OrtsName(const TAnzeigeFahrt& anzeige, bool start, const THaltestellen* haltestellen) {
    // Category 1 with a stop list uses the cleaned name of the point's WHSt stop. Otherwise the
    // place's own name is used, which is empty when there is no place.
    const TOrt* ort = start ? anzeige.Start.get() : anzeige.Ziel.get();
    const TFahrtPunkt* punkt = anzeige.Punkt(start ? 1 : anzeige.Anzahl());
    if (ort && ort->Kategorie == 1 && punkt && haltestellen)
        return HaltestellenNameBereinigen(haltestellen->GetName(punkt->WHSt), 1);
    return ort ? ort->GetName() : std::string();
}

}  // namespace

// The after-midnight case is checked first, so a journey flagged both ways gets the VTag/FTag
// text.
std::string LinienskizzenTagText(const TAnzeigeFahrt& anzeige, const TErweiterteEinstellungen* erweitert) {
    if (anzeige.EndetNachMitternacht)
        return "Nacht " + Abk(erweitert, anzeige.VTag) + " auf " + Abk(erweitert, anzeige.FTag);
    if (anzeige.BeginntInDerNacht)
        return "Nacht " + Abk(erweitert, anzeige.VTagV) + " auf " + Abk(erweitert, anzeige.VTag);
    return Abk(erweitert, anzeige.VTag);
}

TLinienskizzenAuftrag LinienskizzenAuftragBilden(const TAnzeigeFahrt& anzeige,
                                                 const THaltestellen* haltestellen,
                                                 const TErweiterteEinstellungen* erweitert,
                                                 const TGrundEinstellungen* grund) {
    TLinienskizzenAuftrag a;
    const int farbSystem = grund ? grund->GerateFarbSystem : 0;
    // Per leg: it goes on in the vehicle of the leg before, whose line names the ride.
    std::vector<bool> weiterfahrten;
    // The legs: a departure point and the next arrival point.
    for (int i = 1; i <= anzeige.Anzahl(); ++i) {
        const TFahrtPunkt* ab = anzeige.Punkt(i);
        // Only start points open a leg. When no end point follows, an may be null and the
        // alighting row then equals the boarding row.
        if (ab->Art != TFahrtPunkt::ArtStart) continue;
        int j = i + 1;
        while (j <= anzeige.Anzahl() && anzeige.Punkt(j)->Art != TFahrtPunkt::ArtEnde) ++j;
        const TFahrtPunkt* an = anzeige.Punkt(j);
        TLinienskizzenTeil teil;
        teil.Linie = ab->Linie;
        teil.Verkehrstag = FahrtImFahrplanVTag(anzeige, i);
        teil.Fussweg = ab->VMittel == vmFussweg;
        teil.Einstieg = ab->Pos;
        teil.Ausstieg = an ? an->Pos : ab->Pos;
        teil.Fahrt = ab->FahrtNr;
        a.Teile.push_back(teil);
        weiterfahrten.push_back(ab->Weiterfahrt);
    }
    const std::size_t n = a.Teile.size();
    std::array<std::string, 2> linien;
    for (std::size_t i = 0; i < n; ++i) {
        TLinienskizzenTeil& teil = a.Teile[i];
        // A single leg gets flags 1|2, which is 3. Three legs get 1, 4 and 2, because a leg with
        // neither flag becomes Mitte.
        teil.Teile =
            (i == 0 ? TLinienskizzenTeil::Erster : 0) | (i + 1 == n ? TLinienskizzenTeil::Letzter : 0);
        if (teil.Teile == 0) teil.Teile = TLinienskizzenTeil::Mitte;
        // A leg that goes on in the previous vehicle keeps its flags but adds no line, so each
        // ride is listed once, joined by " – ".
        if (weiterfahrten[i]) continue;
        // Variant 0 is black and white; variant 1 passes true as the third argument of
        // LinienSymbolText, for the lines' colours.
        for (std::size_t v = 0; v < 2; ++v) {
            if (!linien[v].empty()) linien[v] += " – ";
            linien[v] += teil.Fussweg ? std::string("Fußweg")
                                      : LinienSymbolText(teil.Linie, false, v == 1, farbSystem, 0);
        }
    }
    const TFahrtPunkt* erster = anzeige.Punkt(1);
    const TFahrtPunkt* letzter = anzeige.Punkt(anzeige.Anzahl());
    const bool din = grund && grund->UhrzeitNachDIN5008;
    // A time is empty only when its point is missing.
    const std::string abfahrt = erster ? UhrzeitZuText(erster->Zeit, true, din) : std::string();
    const std::string ankunft = letzter ? UhrzeitZuText(letzter->Zeit, true, din) : std::string();
    const std::string tag = LinienskizzenTagText(anzeige, erweitert);
    const std::string start = OrtsName(anzeige, true, haltestellen);
    const std::string ziel = OrtsName(anzeige, false, haltestellen);
    for (std::size_t v = 0; v < 2; ++v) {
        a.Titel[v] = BahnSymboleEinfuegenStandard(start, false, v == 1) + " " +
                     SonderzeichenText(TitelPfeil) + " " + BahnSymboleEinfuegenStandard(ziel, false, v == 1);
        a.Untertitel[v] = "Abfahrt " + abfahrt + ", Ankunft " + ankunft + ", " + tag + ", " + linien[v];
    }
    return a;
}

/*
 * Turns a sketch's routes into two exports: a sorted, semicolon-separated stop list and a script
 * for the Leaflet map library. Both scan the routes point by point and skip gaps and support
 * points when listing stops. The map script converts Gauss-Krüger coordinates to WGS84 and writes
 * markers once per signed stop number, then writes polylines that break wherever a point has no
 * position. The helpers in the anonymous namespace handle quoting, number formatting and escaping.
 */
#include "line_outputs/linienskizze/SkizzenExporte.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "foundation/listen/MyStringList.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/zeit/DatumZeit.h"
#include "line_outputs/linienskizze/SkizzenPolygone.h"
#include "timetable/grund/Geodaesie.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// A field of the stop list: quoted (inner quotes doubled) when it holds ";" or a double quote.
std::string SkFeld(const std::string& text) {
    // For example, a;b becomes "a;b", and say"x" becomes "say""x""".
    if (text.find_first_of(";\"") == std::string::npos) return text;
    std::string q = "\"";
    for (char c : text) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// Six decimals with a point, whatever the locale.
std::string SkKoordinateText(double wert) {
    char puffer[64];
    // to_chars ignores the locale, so 9.5 always becomes 9.500000 with a point, never a comma.
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 6);
    return std::string(puffer, ergebnis.ptr);
}

// HTML first ("&", "<", ">"), then as the content of a JavaScript string in double quotes.
std::string SkPopupText(const std::string& name) {
    // HTML escaping runs first, because it adds no characters that JavaScript escaping has to
    // change. For example, A<"B" becomes A&lt;\"B\".
    std::string html;
    for (char c : name) {
        if (c == '&')
            html += "&amp;";
        else if (c == '<')
            html += "&lt;";
        else if (c == '>')
            html += "&gt;";
        else
            html += c;
    }
    std::string js;
    for (char c : html) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\')
            js += "\\\\";
        else if (c == '"')
            js += "\\\"";
        else if (c == '\n')
            js += "\\n";
        else if (c == '\r')
            js += "\\r";
        else if (c == '\t')
            js += "\\t";
        else if (b < 0x20 || b == 0x7F) {
            // Any remaining control character becomes a hex escape: a byte of 1 is written as
            // \x01.
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\x%02X", b);
            js += puffer;
        } else {
            js += c;
        }
    }
    return js;
}

// Picks the marker icon's name suffix; any fill other than the two named colours uses the "Rot"
// icon.
std::string SkFarbWort(TFarbe fuellung) {
    if (fuellung == SkizzeGruen) return "Grun";
    if (fuellung == SkizzeSchwarz) return "Blau";
    return "Rot";
}

}  // namespace

std::vector<std::string> SkizzenHaltestellenListe(const TPolygone& routen, const THaltestellen& hst) {
    std::vector<std::string> zeilen;
    for (int r = 0; r < routen.Count(); ++r) {
        const TPolygon& route = *routen.Items(r);
        for (int i = 0; i < route.Count(); ++i) {
            const std::int32_t nr = std::abs(route.Items(i)->Nummer);
            // Numbers from SkizzeStutzpunktNummern up are support points, and 0 is a gap; neither
            // is a stop.
            if (nr == 0 || nr >= SkizzeStutzpunktNummern) continue;
            const THaltestelle* h = hst.GetHaltestelle(nr);
            if (!h) continue;
            const std::string zeile = SkFeld(HaltestellenNameBereinigen(h->GetLangname(), 1)) + ";" +
                                      SkFeld(HaltestellenNameBereinigen(h->Name, 1)) + ";" +
                                      SkFeld(HaltestellenNameBereinigen(h->GetZielname(), 1)) + ";" +
                                      std::to_string(h->X) + ";" + std::to_string(h->Y) + ";" +
                                      std::to_string(nr) + ";";
            // Duplicates are compared as whole lines, so a stop that appears in several routes is
            // listed once.
            if (std::find(zeilen.begin(), zeilen.end(), zeile) == zeilen.end()) zeilen.push_back(zeile);
        }
    }
    // The lines are sorted before the header goes in, so the header stays first.
    std::sort(zeilen.begin(), zeilen.end());
    zeilen.insert(zeilen.begin(), SkizzenHaltestellenKopf);
    return zeilen;
}

std::string LeafletScript(const TPolygone& routen, const THaltestellen& hst, double jetzt) {
    int jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0, milli = 0;
    DatumZerlegen(jetzt, jahr, monat, tag);
    ZeitZerlegen(jetzt, stunde, minute, sekunde, milli);
    char uhr[16];
    std::snprintf(uhr, sizeof uhr, "%d.%02d", stunde, minute);
    // The month index assumes DatumZerlegen gives 1 to 12.
    std::string text = "/* Erstellt von Quorada 5.4s am " + std::to_string(tag) + ". " +
                       std::string(MonatsnamenLang[static_cast<std::size_t>(monat - 1)]) + " " +
                       std::to_string(jahr) + " um " + uhr + " Uhr */\r\n\r\n";

    // A point without coordinates (0 or less) has no position either: converted, it would lie near the
    // equator.
    const auto wgs = [](const TPolygonPunkt& p, double& breite, double& laenge) {
        if (p.X < 1 || p.Y < 1) return false;
        const TGeoKoordinate g = GaussKruegerNachWGS84(p.X, p.Y);
        breite = g.Breite;
        laenge = g.Laenge;
        return std::isfinite(breite) && std::isfinite(laenge);
    };
    std::set<std::int32_t> geschrieben;
    for (int r = 0; r < routen.Count(); ++r) {
        const TPolygon& route = *routen.Items(r);
        for (int i = 0; i < route.Count(); ++i) {
            const TPolygonPunkt& p = *route.Items(i);
            const std::int32_t n = p.Nummer;
            // Markers are keyed by the signed number, so a stop can get one marker as n and
            // another as -n.
            if (n == 0 || std::abs(n) >= SkizzeStutzpunktNummern || geschrieben.count(n)) continue;
            double breite = 0, laenge = 0;
            if (!wgs(p, breite, laenge)) continue;
            // A number is recorded only after its conversion succeeds, so a later point with the
            // same number but a valid position can still write the marker.
            geschrieben.insert(n);
            const std::string name = n < 0 ? "markerUSAR" + std::to_string(-n) : "marker" + std::to_string(n);
            text += "var " + name + " = L.marker([" + SkKoordinateText(breite) + "," + SkKoordinateText(laenge) +
                    "], {icon: iconPunkt" + SkFarbWort(p.Fuellfarbe) + "}).addTo(map);\r\n";
            // Negative numbers get a different long-name kind from the stop list than positive
            // ones.
            const std::string langname = n < 0 ? hst.GetLangname(1, -n) : hst.GetLangname(11, n);
            text += name + ".bindPopup(\"" + SkPopupText(langname) + "\");\r\n";
        }
    }

    // Polylines: a gap or a point without a position ends one and the next point starts another.
    std::vector<std::string> linien;
    // Polylines keep support points, unlike the markers, so they follow the full course of each
    // route, and each route starts its own polylines.
    for (int r = 0; r < routen.Count(); ++r) {
        const TPolygon& route = *routen.Items(r);
        std::string aktuell;
        const auto abschliessen = [&] {
            if (!aktuell.empty()) linien.push_back("[" + aktuell + "]");
            aktuell.clear();
        };
        for (int i = 0; i < route.Count(); ++i) {
            const TPolygonPunkt& p = *route.Items(i);
            double breite = 0, laenge = 0;
            // A gap or an unconvertible point closes the current polyline. Consecutive breaks
            // create no empty polylines, because abschliessen ignores an empty one.
            if (p.Nummer == 0 || !wgs(p, breite, laenge)) {
                abschliessen();
                continue;
            }
            if (!aktuell.empty()) aktuell += ",";
            aktuell += "[" + SkKoordinateText(breite) + "," + SkKoordinateText(laenge) + "]";
        }
        abschliessen();
    }
    // The marker part is closed by an empty line when it holds markers.
    if (!geschrieben.empty()) text += "\r\n";
    text += "var latlngs = [\r\n";
    // Polylines are comma-separated, with no comma after the last; with no polylines the array is
    // empty.
    for (std::size_t i = 0; i < linien.size(); ++i) text += linien[i] + (i + 1 < linien.size() ? ",\r\n" : "\r\n");
    text += "];\r\n";
    return text;
}
